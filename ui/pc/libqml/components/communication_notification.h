#pragma once

#include "libqml/window/qml_window.h"

#include <Orq/Contacts/IContact.h>

#include <QPoint>
#include <QPointer>

namespace Orq {
namespace Controllers {
class CommunicationSession;
}
namespace MediaEngine {
class CallBase;
}
} // namespace Orq

namespace Utils {
class CommunicationSessionUiData;
class CommunicationSessionUiHelper;
} // namespace Utils

namespace QML {

// The toaster: a small frameless stay-on-top window that announces an incoming call, chat
// message, file transfer or guest of one communication session. It deletes itself when closed.
class CommunicationNotification : public Window
{
    Q_OBJECT
    Q_PROPERTY(QObject* session READ getSessionObject CONSTANT)
    Q_PROPERTY(NotificationType type READ getType CONSTANT)
    Q_PROPERTY(QPoint mousePos READ getMousePos)
    Q_PROPERTY(QObject* contact READ getGuestContactObject NOTIFY guestContactChanged)
    Q_PROPERTY(QObject* commsSessionUiHelper READ getCommsSessionUiHelper CONSTANT)
    // Whom the toaster announces, as every view shows another person's text: the contact (the
    // guest of a guest toaster), else the name the call carries. A caller at a host other than the
    // user's own domain comes with that host, so that a chosen name cannot pass for a colleague's.
    Q_PROPERTY(QString peerName READ getPeerName NOTIFY peerNameChanged)
    // The session's newest message as the toaster shows it: another person's text, whose direction
    // controls cannot make it read as something else.
    Q_PROPERTY(QString lastMessage READ getLastMessage NOTIFY lastMessageChanged)
    // The executive an incoming executive call is for; empty for other calls.
    Q_PROPERTY(QString executiveName READ getExecutiveName NOTIFY peerNameChanged)
    // What a call toaster offers besides answering: answering with video (the call offers video, the
    // service allows a video call and a camera is there), a chat instead, and the caller's page.
    Q_PROPERTY(bool videoAnswerOffered READ isVideoAnswerOffered NOTIFY offersChanged)
    Q_PROPERTY(bool chatOffered READ isChatOffered NOTIFY offersChanged)
    Q_PROPERTY(bool moreInformationOffered READ isMoreInformationOffered NOTIFY offersChanged)
    Q_PROPERTY(bool moreInformationAvailable READ isMoreInformationAvailable NOTIFY offersChanged)
    Q_PROPERTY(QString moreInformationToolTip READ getMoreInformationToolTip NOTIFY offersChanged)

public:
    enum NotificationType {
        CallNotification = 0,
        ChatNotification = 1,
        FiletransferNotification = 2,
        GuestNotification = 3,
    };
    Q_ENUM(NotificationType)

    CommunicationNotification(Utils::CommunicationSessionUiData* uiData, int type,
        Utils::CommunicationSessionUiHelper* helper, QWindow* parent = nullptr);
    ~CommunicationNotification() override;

    // Loads the scene of the toaster's type; false when it cannot be loaded.
    bool activate();

    // Null once the UI object or its session is gone.
    Orq::Controllers::CommunicationSession* getSession() const;
    NotificationType getType() const { return m_Type; }

    void setGuestContact(const Orq::Contacts::ContactPtr& contact);
    Orq::Contacts::ContactPtr getGuestContact() const { return m_GuestContact; }

    // The pointer's position in the toaster's coordinates.
    QPoint getMousePos() const;

    bool isVideoAnswerOffered() const;
    bool isChatOffered() const;
    bool isMoreInformationOffered() const;
    bool isMoreInformationAvailable() const;
    QString getMoreInformationToolTip() const;
    QString getPeerName() const;
    QString getLastMessage() const;
    QString getExecutiveName() const;

    // The call is left unanswered and the user chats with the caller instead.
    Q_INVOKABLE void startChat();
    // Opens the caller's page that the service offers.
    Q_INVOKABLE void showMoreInformation();

public slots:
    // Closes the toaster even while a modal box blocks it (such a window never gets its close
    // event, and a toaster must not outlive what it announces).
    void dismiss();

signals:
    void guestContactChanged();
    void offersChanged();
    void peerNameChanged();
    void lastMessageChanged();

private:
    QObject* getSessionObject() const;
    QObject* getGuestContactObject() const;
    QObject* getCommsSessionUiHelper() const;
    Orq::MediaEngine::CallBase* call() const;
    bool actionEnabled(int id) const;
    void watchOffers();
    void watchPeerName();

    QPointer<Utils::CommunicationSessionUiData> m_UiData;
    NotificationType m_Type;
    Orq::Contacts::ContactPtr m_GuestContact;
    Utils::CommunicationSessionUiHelper* m_SessionUiHelper;
};

} // namespace QML
