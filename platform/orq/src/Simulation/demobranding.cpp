/*
 * Supplies a folder with a demo meeting room's colours and logo, and a version text for them.
 * folder() finds the folder and fills it when it has just made it; version() is given such a
 * folder and derives its text from the times of the two files.
 */
#include <Orq/Simulation/DemoBranding.h>

#include <Orq/Utils/Path.h>

#include "orqlog.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace Orq {
namespace Simulation {
namespace DemoBranding {

const char* const KColorsName = "room-colours.csv";
const char* const KLogoName = "room-logo.png";

namespace {

const char* const KFolderVariable = "QUORVANDEL_DEMO_BRANDING";
const int KLogoSize = 128;

} // namespace

QString folder()
{
    // A variable that is set wins even when empty, and nothing is written into the folder it
    // names.
    if (qEnvironmentVariableIsSet(KFolderVariable))
        return qEnvironmentVariable(KFolderVariable);
    const QString data = Utils::Path::writableDataPath();
    if (data.isEmpty())
        return QString();
    const QString made = QDir(data).filePath(QStringLiteral("demo-branding"));
    // An existing folder is returned untouched, so files changed or removed there are not written
    // again. The path is also returned when the folder cannot be made.
    if (QFileInfo::exists(made) || !QDir().mkpath(made))
        return made;
    // Like everything in the data folder, the user's own.
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    QFile::setPermissions(made, owner | QFile::ExeOwner);
    QFile colors(QDir(made).filePath(QLatin1String(KColorsName)));
    if (colors.open(QIODevice::WriteOnly | QIODevice::Text))
        colors.write("conferenceRoomBackground,#14323a\n"
                     "conferenceRoomHighlightText,#f2b134\n"
                     "conferenceRoomButtonActive,#1f8a70\n");
    colors.close();
    colors.setPermissions(owner);
    QImage logo(KLogoSize, KLogoSize, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#f2b134")));
    painter.drawEllipse(logo.rect());
    painter.setBrush(QColor(QStringLiteral("#1f8a70")));
    // Each side moves in by 32, which leaves a circle 64 wide in the middle of the 128 wide one.
    painter.drawEllipse(logo.rect().adjusted(KLogoSize / 4, KLogoSize / 4, -KLogoSize / 4, -KLogoSize / 4));
    painter.end();
    const QString logoPath = QDir(made).filePath(QLatin1String(KLogoName));
    if (!logo.save(logoPath))
        ORQ_LOG(3) << "The demo room's logo could not be written to " << made;
    QFile::setPermissions(logoPath, owner);
    return made;
}

QString version(const QString& folder)
{
    QDateTime newest;
    for (const char* name : {KColorsName, KLogoName}) {
        const QDateTime modified = QFileInfo(QDir(folder).filePath(QLatin1String(name))).lastModified();
        // A missing file has no valid time and is passed over; with both missing the version is
        // "1".
        if (modified.isValid() && (!newest.isValid() || modified > newest))
            newest = modified;
    }
    return newest.isValid() ? newest.toUTC().toString(Qt::ISODateWithMs) : QStringLiteral("1");
}

} // namespace DemoBranding
} // namespace Simulation
} // namespace Orq
