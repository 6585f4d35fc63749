/*
 * Copies a colour table and a logo from a configured local folder into the application's own
 * branding folder and announces the copies by signal. setClientResources must come before
 * downloadResources, which fetches the parts and then records the version, so that a later call
 * with the same version can skip the work. loadExistingColorsCsvFile announces what an earlier run
 * left in the folder, without needing a location.
 */
#include <Orq/Utils/BrandingHandler.h>
#include <Orq/Utils/Path.h>

#include "orqlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Orq {
namespace Utils {

namespace {

const char* const KColorsName = "colors.csv";
const char* const KLogoBaseName = "logo";
const char* const KVersionName = "version";

QString localPath(const QString& name)
{
    const QUrl url(name);
    if (url.isLocalFile())
        return url.toLocalFile();
    // "C:/..." reads as a URL of scheme "c"; anything else with a scheme is not on this machine.
    if (url.scheme().size() > 1)
        return QString();
    return name;
}

} // namespace

BrandingHandler::BrandingHandler(bool desktopClient, QObject* parent)
    : QObject(parent)
    , m_Folder(QDir(desktopClient ? Path::writableDataPath() : Path::confRoomAppDataPath())
                   .filePath(QStringLiteral("branding")))
{
}

void BrandingHandler::setClientResources(
    const QString& location, const QString& colorsFile, const QString& logoFile, const QString& version)
{
    m_Location = location.trimmed();
    m_ColorsFile = colorsFile.trimmed();
    m_LogoFile = logoFile.trimmed();
    m_Version = version.trimmed();
}

// A relative name is resolved against the location, while an absolute one is kept and left for
// insideLocation to judge. An empty folder has to be refused here, since QDir would take it for
// the working directory.
QString BrandingHandler::sourcePath(const QString& name) const
{
    const QString path = localPath(name);
    const QString folder = localPath(m_Location);
    if (path.isEmpty() || folder.isEmpty())
        return QString();
    return QDir::isAbsolutePath(path) ? path : QDir(folder).filePath(path);
}

QString BrandingHandler::insideLocation(const QString& name) const
{
    // Canonical paths: neither ".." nor a link may lead out of the branding folder.
    const QString folder = QFileInfo(localPath(m_Location)).canonicalFilePath();
    const QString file = QFileInfo(sourcePath(name)).canonicalFilePath();
    // A canonical path is empty when nothing exists at that place, so a missing file ends here
    // too.
    if (folder.isEmpty() || file.isEmpty())
        return QString();
    // The closing slash keeps siblings out: without it, "/srv/brand" would also match
    // "/srv/brand2/logo.png". A root folder already ends with one.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return file.startsWith(prefix) ? file : QString();
}

// Returns the path of the stored copy, or an empty string after downloadFailed was emitted with
// the name as configured. The size is checked before opening because the whole file is read into
// memory.
QString BrandingHandler::fetch(const QString& name, const QString& target)
{
    const QString source = insideLocation(name);
    const QFileInfo info(source);
    QFile in(source);
    if (source.isEmpty() || !info.isFile() || info.size() > KMaxFileSize || !in.open(QIODevice::ReadOnly)) {
        ORQ_LOG(3) << "The branding resource " << name << " cannot be fetched";
        emit downloadFailed(name);
        return QString();
    }
    const QString path = QDir(m_Folder).filePath(target);
    QSaveFile out(path);
    // The folder must exist before the save file can open in it. The target is replaced only by
    // commit, so a failure before that leaves an earlier copy as it was.
    if (!QDir().mkpath(m_Folder) || !out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0 || !out.commit()) {
        ORQ_LOG(3) << "The branding resource " << name << " cannot be stored in " << path;
        emit downloadFailed(name);
        return QString();
    }
    return path;
}

void BrandingHandler::downloadResources()
{
    QDir folder(m_Folder);
    QFile versionFile(folder.filePath(QLatin1String(KVersionName)));
    // An empty version never matches, so such branding is fetched at every call. A match returns
    // without any signal; the stored files are announced by loadExistingColorsCsvFile.
    if (!m_Version.isEmpty() && versionFile.open(QIODevice::ReadOnly)
        && QString::fromUtf8(versionFile.readAll()) == m_Version) {
        ORQ_LOG(2) << "The branding of version " << m_Version << " is there already";
        return;
    }
    // Windows does not let a file be replaced while it is open, and this one is rewritten below.
    versionFile.close();
    bool complete = true;
    if (!m_ColorsFile.isEmpty()) {
        const QString colors = fetch(m_ColorsFile, QLatin1String(KColorsName));
        complete = complete && !colors.isEmpty();
        if (!colors.isEmpty())
            emit colorsCsvFilePathChanged(QUrl::fromLocalFile(colors));
    }
    if (!m_LogoFile.isEmpty()) {
        // The stored logo keeps its suffix in lower case: "Brand.PNG" is stored as "logo.png".
        const QString suffix = QFileInfo(sourcePath(m_LogoFile)).suffix().toLower();
        const QString logo = fetch(m_LogoFile, QLatin1String(KLogoBaseName) + QLatin1Char('.') + suffix);
        complete = complete && !logo.isEmpty();
        if (!logo.isEmpty()) {
            // A logo of another kind from an earlier version would be found first at the next start.
            const QStringList earlier
                = folder.entryList({QLatin1String(KLogoBaseName) + QStringLiteral(".*")}, QDir::Files);
            for (const QString& name : earlier) {
                if (folder.filePath(name) != logo)
                    folder.remove(name);
            }
            setLogo(logo);
        }
    }
    // A failed part is fetched again at the next sign-in.
    if (complete && !m_Version.isEmpty()) {
        // Written last, so that a run cut short before this point leaves no matching version
        // behind and the parts are fetched again.
        QSaveFile out(folder.filePath(QLatin1String(KVersionName)));
        if (!out.open(QIODevice::WriteOnly) || out.write(m_Version.toUtf8()) < 0 || !out.commit())
            ORQ_LOG(3) << "The branding version cannot be stored in " << m_Folder;
    }
}

void BrandingHandler::loadExistingColorsCsvFile()
{
    const QDir folder(m_Folder);
    const QString colors = folder.filePath(QLatin1String(KColorsName));
    if (QFileInfo(colors).isFile())
        emit colorsCsvFilePathChanged(QUrl::fromLocalFile(colors));
    const QStringList logos = folder.entryList({QLatin1String(KLogoBaseName) + QStringLiteral(".*")}, QDir::Files);
    if (!logos.isEmpty())
        setLogo(folder.filePath(logos.first()));
}

void BrandingHandler::setLogo(const QString& path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    // The same file name with new content: the changed signal makes images load it again.
    m_LogoUrl = url;
    emit logoUrlChanged();
}

} // namespace Utils
} // namespace Orq
