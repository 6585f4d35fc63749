#pragma once

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/ChatError.h>
#include <Orq/Utils/SharedPointer.h>
#include <ZQ/Core/Refcounting/SmartPtr.h>

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QXmppDataForm.h>

class NotificationManager;

namespace Dialogs {
class ConfigureRoom;
}

namespace Orq {
namespace Contacts {
class Contacts;
}
namespace Controllers {
class ChatInterface;
class CommunicationSession;
class XmppChatController;
using XmppChat = ChatInterface;
} // namespace Controllers
namespace Models {
class SmileysPtr;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Providers {
class Factory;
}

namespace Utils {

class CommunicationSessionUiData;
namespace Sounds {
class IncomingMessagePlayer;
}

// The chat side of the communications window manager: the message model of every chat session,
// chat and guest toasters, the incoming-message sound and the errors of chats and rooms.
class WindowManagerChatHelper : public QObject
{
    Q_OBJECT
public:
    WindowManagerChatHelper(NotificationManager* notificationManager, QObject* parent = nullptr);
    ~WindowManagerChatHelper() override;

    void Initialize(Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts,
        Orq::Sessions::SessionManagerBase* sessionManager, Providers::Factory* providersFactory,
        ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr> smileys);

    // False, with nothing made, for a one-to-one chat without a contact.
    bool setupChat(Utils::CommunicationSessionUiData* uiData);
    void showChatNotification(Utils::CommunicationSessionUiData* uiData, NotificationManager* manager);
    void showGuestNotification(Utils::CommunicationSessionUiData* uiData, NotificationManager* manager,
        const Orq::Contacts::ContactPtr& guest);
    // True when the sound was due (the service's configuration does not mute it).
    bool playIncomingMessageSound();
    // Asks the room server for its list of rooms.
    void fetchChatRoomList();
    // The open configuration dialog of the room; null for none.
    Dialogs::ConfigureRoom* roomDialog(const QString& roomJid) const { return m_RoomDialogs.value(roomJid); }

signals:
    void passwordEntered(QString roomJid, QString password);
    void passwordEnterCanceled(QString roomJid);
    void xmppRoomListFetched(QMap<QString, QString> rooms);
    void roomConfigured(QString roomJid, QXmppDataForm configuration);
    void projectRoomCreated();
    void chatAccepted(Orq::Controllers::CommunicationSession* session, bool forceShowWindow = false);

public slots:
    void xmppRoomConfigReceived(
        const QString& roomJid, const QXmppDataForm& configuration, Orq::Controllers::XmppChat* chat);
    void roomConfigAccepted(const QString& roomJid, const QXmppDataForm& configuration, bool createMode);
    void roomConfigDestroyed(QObject* window);
    void onMemberListReceived(const QString& roomJid, const QStringList& members);
    void deleteRoom(QString roomJid, QString roomName);
    void handleAuthFailError(const QString& roomJid, Orq::Controllers::ChatError::ChatRoomJoinError error);
    void roomDestructionFailed();
    void roomConfigurationForbidden();
    void failedToAddContacts(QStringList contactNames);
    void onMessageSendingFailed();

protected slots:
    void chatNotificationAccepted();

private:
    bool stayOnTop() const;
    void showPasswordDialog(const QString& roomJid, int error);
    void closeWithHelper(QObject* box);

    Orq::Controllers::XmppChatController* chatController() const;
    QVariant configValue(Orq::Configuration::ConfigId::Id id) const;

    NotificationManager* m_NotificationManager;
    QHash<QString, Dialogs::ConfigureRoom*> m_RoomDialogs;
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_Contacts;
    QPointer<Orq::Sessions::SessionManagerBase> m_SessionManager;
    ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr> m_Smileys;
    QPointer<Providers::Factory> m_ProvidersFactory;
    Sounds::IncomingMessagePlayer* m_IncomingMessageSound = nullptr;
};

} // namespace Utils
