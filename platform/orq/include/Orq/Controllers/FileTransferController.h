#pragma once

#include <QHash>
#include <QObject>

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
class FileTransferController : public QObject
{
    Q_OBJECT
public:
    // The session's controller (a child of the session), made on first use; null without a session.
    static FileTransferController* forSession(Sessions::SessionManagerBase* session);

    explicit FileTransferController(QObject* parent = nullptr);
    ~FileTransferController() override;

    // Whether a file of that path may be sent: its extension is not one the service prohibits
    // (ConfigId::ProhibitedFileExtensions, compared without case).
    bool isAcceptedFile(const QString& path) const;

    // Null without a contact.
    Models::FTModel* getCreateFTModel(Contacts::IContact* contact);

    // Drivers of the simulated service. The new transfer, owned by the contact's model; null without
    // a contact. An incoming transfer completes into a file under the temporary folder.
    Data::FTAdapter* simulateIncomingFile(Contacts::IContact* contact, const QString& fileName, qlonglong size);
    Data::FTAdapter* sendFile(Contacts::IContact* contact, const QString& localPath);

private:
    QHash<int, Models::FTModel*> m_Models; // by contact id
    int m_NextId = 1;
};

} // namespace Controllers
} // namespace Orq
