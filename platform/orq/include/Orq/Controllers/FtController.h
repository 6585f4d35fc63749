#pragma once

#include <QHash>
#include <QObject>

class QFile;

namespace Orq {
namespace Contacts {
class IContact;
}
namespace Data {
class FTAdapter;
}
namespace Models {
class FTModel;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Controllers {

// The file transfers of the signed-in session: one transfer model per contact, made on first use.
class FtController : public QObject
{
    Q_OBJECT
public:
    // The session's controller (a child of the session), made on first use; null without a session.
    static FtController* forSession(Sessions::SessionManagerBase* session);

    explicit FtController(QObject* parent = nullptr);
    ~FtController() override;

    // Whether a file of that path may be sent or received: its extension is not one the service
    // prohibits (ConfigId::ProhibitedFileExtensions, compared without case), judged on the name as
    // typeCheckedName() gives it.
    bool isAcceptedFile(const QString& path) const;

    // The name a peer's file is shown and saved under: cut at the first NUL, without any folder.
    static QString receivedFileName(const QString& name);
    // The name whose extension decides the type: without invisible characters (format characters
    // such as a zero-width space, fillers such as U+2800; UnicodeHelper::rendersInvisible) and
    // characters that a font may draw as nothing (private use, unassigned, U+FFFC;
    // UnicodeHelper::mayRenderBlank), without
    // blanks at either end and without trailing dots, which file systems and programs drop when they
    // open the file.
    static QString typeCheckedName(const QString& name);

    // Null without a contact.
    Models::FTModel* getCreateFTModel(Contacts::IContact* contact);

    // Drivers of the simulated service. The new transfer, owned by the contact's model; null without
    // a contact. An incoming transfer of an accepted type completes into a new file of the user's
    // download folder, readable by the user only; one of a prohibited type is rejected unsaved.
    Data::FTAdapter* simulateIncomingFile(Contacts::IContact* contact, const QString& fileName, qlonglong size);
    Data::FTAdapter* sendFile(Contacts::IContact* contact, const QString& localPath);

private:
    // Opens a new file for the received name in the download folder; its path, empty on failure.
    static QString createReceivedFile(QFile& file, const QString& name);

    QHash<int, Models::FTModel*> m_Models; // by contact id
    int m_NextId = 1;
};

} // namespace Controllers
} // namespace Orq
