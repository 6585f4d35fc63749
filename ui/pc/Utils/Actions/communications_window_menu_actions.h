#pragma once

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Utils/SharedPointer.h>
#include <ZQ/Sip/Uri.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QEvent;
class QWidget;

namespace Orq {
namespace Contacts {
class Contacts;
}
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
namespace MediaEngine {
class CallBase;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace QML {
class Window;
}

namespace Utils {
class CommunicationSessionUiData;

namespace Actions {

// The QActions that act on one communication session: ending it, mute, hold, transfer,
// conference, recording, own video, chat history, window and tab handling. Their texts and
// enabled states follow the session and its call; menus, buttons and the menu bar only show them.
class CommunicationsWindowMenuActions : public QObject
{
    Q_OBJECT
public:
    enum ActionType : int {
        ActionInvalid = -1,
        ActionEndCommunications = 0,
        ActionInviteToMyRoom = 1,
        ActionMuteMic = 2,
        ActionHoldCall = 3,
        ActionTransferCall = 4,
        ActionTransferCallNew = 5,
        ActionAddParticipants = 6,
        ActionAddParticipantsNew = 7,
        ActionCallPark = 8,
        ActionCallRecordSubmenu = 9,
        ActionCallRecordStart = 10,
        ActionCallRecordStop = 11,
        ActionShowOwnVideo = 12,
        ActionDeleteChatHistory = 13,
        ActionEditRoom = 14,
        ActionJoinRoom = 15,
        ActionInviteToMyRoomOne2OneSession = 16,
        ActionJoinHangout = 17,
        ActionViewProfile = 18,
        ActionAddContact = 19,
        ActionEditProfile = 20,
        ActionOpenTabOrWindow = 21,
        ActionCloseTabOrWindow = 22,
        ActionHideAudioOnlyWindow = 23,
        ActionAlwaysOnTop = 24,
        ActionWebPop = 25
    };
    Q_ENUM(ActionType)

    // The session UI object passes itself as commsSessionUiData and as parent.
    CommunicationsWindowMenuActions(Orq::Sessions::SessionManagerBase* sessionManager,
        Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contactsManager,
        Orq::Controllers::CommsSessionController* commsSessionController,
        CommunicationSessionUiData* commsSessionUiData, QObject* parent);
    ~CommunicationsWindowMenuActions() override;

    void createActions();
    // Null when the session has no action of that type.
    QAction* getAction(ActionType type) const;
    CommunicationSessionUiData* getCommsSessionUiData() const;
    QString getActionText(ActionType type) const;
    // Follows the session's call from now on.
    void activateCall();
    void addAlwaysOnTopAction(QML::Window* window);
    void removeAlwaysOnTopAction();

    static QString enumToString(ActionType type);

    // The targets of a transfer (ActionTransferCall) or a conference (ActionAddParticipants) of the
    // session's active call: an action per session the platform lets it go to or join, each asking
    // the session controller to carry it out; for an executive call, the executive's team instead.
    QList<QAction*> getSessionActions(
        Orq::Controllers::CommunicationSession* session, ActionType type, QObject* parent);
    // The executive first, then the other members of the team; picking one pushes the call back
    // to the executive or hands it to that member. A QMenu parent gets separators around the first.
    QList<QAction*> getExecutiveTransferActions(
        Orq::Controllers::CommunicationSession* session, const ZQ::Sip::UriPtr& executiveAddress, QObject* parent);
    // Whether an executive call goes back to its executive by itself (a desk-phone call) rather than
    // through the communications-session controller; every menu that hands a call back asks this.
    static bool goesBackToExecutiveByItself(const Orq::MediaEngine::CallBase& call);
    // The Transfer To and Conference With menus (type ActionInvalid: both) with their targets and
    // "New"; as submenus of the Transfer to and Conference with actions, or their entries flat.
    QList<QAction*> getTransferConferenceMenus(
        QWidget* parent, Orq::Controllers::CommunicationSession* session, int type, bool asSubmenu);

public slots:
    void sessionStateChanged(
        Orq::Controllers::CommunicationSession* session, uint oldState, uint newState, bool incoming);
    void refreshChatSpecificActions();
    void refreshCallSpecificActions();
    void refreshContactSpecificActions();
    void refreshEndCommsAction();
    void setActionTexts();
    void holdTriggered();
    void muteMicrophoneTriggered();
    void endCommunicationsTriggered();
    void onUiShowModeChanged();

protected:
    bool event(QEvent* event) override;

private:
    QAction* createAction(ActionType type);
    void createRecordingActions(Orq::Controllers::CommunicationSession* session);
    bool isBroadcast() const;
    bool configValue(Orq::Configuration::ConfigId::Id id) const;
    QString callerIdentity() const;
    void setActionText(ActionType type);
    void setEnabled(ActionType type, bool enabled);

    CommunicationSessionUiData* m_CommsSessionUiData;
    QMap<ActionType, QAction*> m_Actions;
    QPointer<Orq::Controllers::CommunicationSession> m_Session;
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_ContactsManager;
    QPointer<Orq::Controllers::CommsSessionController> m_CommsSessionController;
    QPointer<Orq::Sessions::SessionManagerBase> m_SessionManager;
};

} // namespace Actions
} // namespace Utils
