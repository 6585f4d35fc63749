#include "Utils/MainWindow/avatar_chooser.h"

#include "Dialogs/message_window.h"
#include "Utils/Base/app_logging.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Databases/UserLocalData.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Utils/Path.h>

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <QUrl>

namespace Utils {

namespace {

Orq::Presence::PresenceData* ownPresence(Orq::Sessions::SessionManagerBase* session)
{
    Orq::Contacts::Contacts* contacts = session ? session->contactsManager().data() : nullptr;
    Orq::Contacts::IContact* own = contacts ? contacts->getContact(0) : nullptr;
    return own ? own->presence() : nullptr;
}

} // namespace

AvatarChooser::AvatarChooser(Orq::Sessions::SessionManagerBase* session, bool stayOnTop, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_StayOnTop(stayOnTop)
{
}

AvatarChooser::~AvatarChooser()
{
    delete m_Dialog;
}

QFileDialog* AvatarChooser::dialog() const
{
    return m_Dialog.data();
}

void AvatarChooser::choose()
{
    if (!m_Dialog) {
        m_Dialog = new QFileDialog(nullptr, tr("Choose Profile Photo"),
            QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
            tr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"));
        m_Dialog->setAttribute(Qt::WA_DeleteOnClose);
        m_Dialog->setFileMode(QFileDialog::ExistingFile);
        m_Dialog->setAcceptMode(QFileDialog::AcceptOpen);
        // The same look on every desktop, and one that a test can drive.
        m_Dialog->setOption(QFileDialog::DontUseNativeDialog);
        if (m_StayOnTop)
            m_Dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
        CHECKED_CONNECT(m_Dialog.data(), &QFileDialog::fileSelected, this, &AvatarChooser::setAvatarFromFile);
    }
    m_Dialog->show();
    m_Dialog->raise();
    m_Dialog->activateWindow();
}

bool AvatarChooser::setAvatarFromFile(const QString& path)
{
    Orq::Presence::PresenceData* presence = ownPresence(m_Session);
    APP_ASSERT_RETURN(presence, false);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        APP_LOG(3) << "No picture in " << path << ": " << reader.errorString();
        Dialogs::MessageWindow::asynch_information(tr("Profile Photo"),
            tr("The file %1 is not a picture that can be used.").arg(QFileInfo(path).fileName()), m_StayOnTop, 0);
        return false;
    }
    if (image.width() > KMaxSide || image.height() > KMaxSide)
        image = image.scaled(KMaxSide, KMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    // A new name for each picture, so that no view shows a cached older one.
    const QString user = m_Session && m_Session->userLocalData() ? m_Session->userLocalData()->userName() : QString();
    QDir folder(Orq::Utils::Path::writableDataPath() + QStringLiteral("/avatars"));
    if (!folder.mkpath(QStringLiteral(".")))
        APP_LOG(4) << "Cannot make the folder " << folder.path();
    const QString prefix = QString::number(qHash(user), 16) + QLatin1Char('-');
    const QStringList older = folder.entryList({prefix + QStringLiteral("*.png")}, QDir::Files);
    const QString file = folder.filePath(prefix + QString::number(QDateTime::currentMSecsSinceEpoch()) + ".png");
    if (!image.save(file, "PNG")) {
        APP_LOG(4) << "Cannot write the profile photo " << file;
        return false;
    }
    for (const QString& name : older)
        folder.remove(name);
    APP_LOG(2) << "Profile photo set from " << path;
    presence->setAvatarPath(QUrl::fromLocalFile(file).toString());
    return true;
}

} // namespace Utils
