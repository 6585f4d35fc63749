#pragma once

#include <Orq/Sessions/SubSession.h>
#include <Orq/Utils/Credentials/UserCredentials.h>
#include <Orq/Utils/SharedPointer.h>

#include <QObject>
#include <QPointer>

class QAbstractItemModel;

namespace Orq {
class OutlookPlugin;
namespace Configuration {
class Config;
}
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
namespace Controllers {
class BlfController;
class CommsSessionController;
class XmppChatController;
class SecurityClassificationController;
class ExecutiveHandler;
class IPresenceController;
namespace Search {
class SearchController;
}
} // namespace Controllers
namespace Databases {
class UserLocalData;
}
namespace MediaEngine {
class CallController;
}
namespace Models {
class TimelineData;
}
namespace MyRoom {
class Controller;
}
namespace Presence {
class PresenceOnDemandHandler;
}
namespace Services {
class CalendarManager;
class CallCenterAgentHandler;
class CallSettingsHandler;
class ShortcutDialController;
class VoicemailSettingsHandler;
namespace Xmpp {
class XmppContactDataService;
class XmppGuestHandler;
} // namespace Xmpp
} // namespace Services
namespace Simulation {
class CommsStore;
class PresenceRulesServer;
} // namespace Simulation
namespace Utils {
class ScreensaverHandler;
namespace Credentials {
class SessionCredentialsManager;
}
namespace Location {
class Handler;
}
} // namespace Utils
namespace Vek {
class TokenRetriever;
class VekCallHistoryController;
class VekCredentialsControl;
class VekCallController;
} // namespace Vek
namespace Sessions {
class HubLogin;
namespace Sip {
namespace Utils {
class BlfHolder;
}
} // namespace Sip

// The signed-in session. Its states, errors and sub-sessions grow with the sign-in road.
class SessionManagerBase : public QObject
{
    Q_OBJECT
public:
    // Sign-in runs through 1 to 13 in order (1 and 2 before the service is reached), 14 is the open
    // session, 15 its end.
    enum State : int {
        Idle = 0,
        DetectingProxy = 1,
        AwaitingProxyCredentials = 2,
        Connecting = 3,
        Authenticating = 4,
        RetrievingConfiguration = 5,
        RegisteringDevice = 6,
        RegisteringSip = 7,
        ConnectingXmpp = 8,
        ConnectingVek = 9,
        LoadingContacts = 10,
        LoadingHistory = 11,
        StartingMedia = 12,
        OpeningSession = 13,
        Operating = 14,
        SigningOut = 15
    };
    Q_ENUM(State)
    enum Error : int {
        ConfigurationError = 0,
        NetworkUnavailable = 1,
        AuthenticationFailed = 2,
        ServerConnectionFailed = 3,
        ServerUnavailable = 4,
        InvalidConfiguration = 5,
        DeviceNotRegistered = 6
    };
    Q_ENUM(Error)

    // Makes the session's contacts, history, presence and communications controllers (empty).
    explicit SessionManagerBase(const QString& userName, QObject* parent = nullptr);
    // A session of a conference-room device: its communications controller keeps one meeting.
    SessionManagerBase(const QString& userName, bool conferenceRoomMode, QObject* parent);
    ~SessionManagerBase() override;

    const QString& userName() const { return m_UserName; }
    State state() const { return m_State; }
    // Driver of the sign-in road: announces the state with stateChanged when it changed.
    void setState(State state);
    // 1 = an ordinary user session.
    int kind() const { return 1; }

    Utils::SharedPointer<Contacts::Contacts> contactsManager() const;
    Controllers::CommsSessionController* commsSessionController() const { return m_CommsSessionController; }
    Controllers::IPresenceController* presenceController() const { return m_PresenceController; }
    // The sources of the user's location.
    Utils::Location::Handler* locationHandler() const { return m_LocationHandler; }
    // The room server of the session's chat service.
    Controllers::XmppChatController* xmppChatController() const { return m_XmppChatController; }
    // The security classifications of the user's calls.
    Controllers::SecurityClassificationController* securityClassificationController() const
    {
        return m_SecurityClassificationController;
    }
    // The directory searches; made with the configuration (setConfiguration), null before.
    Controllers::Search::SearchController* searchController() const { return m_SearchController; }
    Models::TimelineData* timelineData() const { return m_TimelineData; }
    MediaEngine::CallController* callController() const { return m_CallController; }
    Services::CallSettingsHandler* getCallSettingsHandler() const { return m_CallSettingsHandler; }
    Services::VoicemailSettingsHandler* getVoicemailSettingsHandler() const { return m_VoicemailSettingsHandler; }
    // The calls of the user's desk phone.
    Vek::VekCallController* vekCallController() const { return m_VekCallController; }
    // A session that only serves a conference room.
    bool isConferenceRoomMode() const { return m_ConferenceRoomMode; }
    // The room's screen saver; null outside conference-room mode.
    Utils::ScreensaverHandler* screensaverHandler() const;
    // The room's calendar account; null outside conference-room mode.
    Services::CalendarManager* calendarManager() const;
    void setCalendarManager(Services::CalendarManager* manager);
    // The code that picks up a call ringing at a colleague's phone; empty when the service has none.
    QString getCallPickupCode() const { return m_CallPickupCode; }
    void setCallPickupCode(const QString& code) { m_CallPickupCode = code; }

    // The server's token service; null when the session has none (or no more).
    QPointer<Vek::TokenRetriever> getTokenRetriever() const { return m_TokenRetriever; }
    // The login to the hub; null when the session has none.
    HubLogin* hubLogin() const;
    // Drivers of the simulated service: the session gets the service (once; later calls return it).
    Vek::TokenRetriever* addTokenRetriever();
    HubLogin* addHubLogin();

    // The busy-lamp-field service; null when the user's service has none.
    Sip::Utils::BlfHolder* getBlf() const;
    // The holder's controller while it is ready, else null.
    Controllers::BlfController* getBlfController() const;
    // Driver of the simulated service: the session gets the service (once; later calls return it).
    Sip::Utils::BlfHolder* addBlf();

    // Set while the operating system ends its session.
    bool m_ShuttingDown = false;

    // The application's controller, stored here for the session's use; not owned.
    Services::ShortcutDialController* shortcutDialController() const;
    void setShortcutDialController(Services::ShortcutDialController* controller);
    Databases::UserLocalData* userLocalData() const { return m_UserData; }

    // The call-centre agent service; null when the user's service has none.
    Services::CallCenterAgentHandler* callCenterAgentHandler() const;
    // The handler of guests of the user's room; null when the user's service has none.
    Services::Xmpp::XmppGuestHandler* guestHandler() const;
    // Drivers of the simulated service: the session gets the service (once; later calls return it).
    Services::CallCenterAgentHandler* addCallCenterAgentHandler();
    Services::Xmpp::XmppGuestHandler* addGuestHandler();
    // The server side of the user's presence rules; null when the user's service has none.
    Simulation::PresenceRulesServer* presenceRulesServer() const;
    Simulation::PresenceRulesServer* addPresenceRulesServer();
    // The user's My Room; null when the user's service has none.
    MyRoom::Controller* myroomController() const;
    MyRoom::Controller* addMyRoomController();
    // The dial-in data of the contact's My Room as one text; false when the room has no number.
    bool getMyRoomAudioInfo(const Contacts::IContact* contact, QString& info) const;
    // Hands a guest join link (empty when none could be had) to whoever asked for it.
    void notifyGuestJoinLinkReceived(const QString& link);
    // Where the service's own rooms serve the user (configuration value 80), the dial-in number
    // and PINs the user once typed in for the room are dropped.
    void clearManualMyRoomConfigIfOjt();

    // Opens the store of the user's chats: the key in keyStorePath, the messages in storePath.
    // Chats of this session are kept there and come back as earlier history in later sessions.
    // A key that cannot be kept is reported as lost chat history. False when no store is open.
    bool initCommsDb(const QString& keyStorePath, const QString& storePath, const QString& password);
    // The open store; null before initCommsDb or when it failed.
    Simulation::CommsStore* commsStore() const;
    // The chat server's contact data, kept across reconnections; reached through the chat connection.
    Services::Xmpp::XmppContactDataService* addXmppContactDataService();
    // The executive service of an assistant; null when the user is none. The driver adds it.
    Controllers::ExecutiveHandler* getExecutiveHandler() const;
    Controllers::ExecutiveHandler* addExecutiveHandler();

    // Fetches the presence of people outside the user's list; null until the service enabled it.
    Presence::PresenceOnDemandHandler* presenceOnDemandHandler() const;
    // Driver of the simulated service: the service enables the feature (once; later calls return
    // the handler), announced with presenceOnDemandFeatureEnabled.
    Presence::PresenceOnDemandHandler* enablePresenceOnDemand();

    // The server connections of the session; null for a kind the session has none of.
    SubSession* getSubSession(int type) const;
    SipSession* sipSession() const;
    XmppSession* xmppSession() const;
    VekSession* vekSession() const;
    // False while the session has lost the service and is reconnecting.
    bool isOnline() const { return m_Online; }
    // Whether the computer sleeps; the service holds back its work meanwhile.
    bool isSleeping() const { return m_Sleeping; }
    // Driver of the simulated system: the computer goes to sleep or wakes up.
    void setSleeping(bool sleeping);
    // The chat service has sent the user's contact list since the chat connection came up.
    bool isXmppRosterReceived() const { return m_XmppRosterReceived; }
    // Driver of the simulated service.
    void setXmppRosterReceived(bool received) { m_XmppRosterReceived = received; }

    // Drivers of the simulated service. Adding replaces a sub-session of the same kind. A removed
    // sub-session reads null at once and is deleted on a later turn.
    SubSession* addSubSession(SubSession::Type type, SubSession::State state);
    void removeSubSession(SubSession::Type type);
    // The sub-sessions as a list model (roles in SubSessionModel), made as the session's child on first use.
    QAbstractItemModel* subSessionModel();
    void setReconnecting(bool reconnecting);

    // The service's numbered configuration values for this session; null when it has none.
    const Configuration::Config* configuration() const;
    // The session does not own the configuration; sign-in (or a test) hands it over.
    void setConfiguration(Configuration::Config* configuration);
    // The control of the server account's credentials (password expiry notices), made as the
    // session's child on first use.
    Vek::VekCredentialsControl* credentialsControl();
    // The server call history's retrieval, made as the session's child on first use.
    Vek::VekCallHistoryController* vekCallHistoryController();
    // The credentials the session works with; null until sign-in hands them over.
    Utils::Credentials::SessionCredentialsManager* credentialsManager() const;
    // Takes the manager over as the session's child.
    void setCredentialsManager(Utils::Credentials::SessionCredentialsManager* manager);
    // Outlook's integration on this computer; null where Outlook is not installed. A session
    // opens with it where its add-in is registered; a driver adds it too.
    OutlookPlugin* outlookPlugin() const;
    OutlookPlugin* addOutlookPlugin();
    // Whether Outlook serves the features the user switched on: false only while the Outlook
    // contact search or calendar is offered and on, and Outlook's integration is missing.
    bool isOutlookAvailable() const;
    // Whether the corporate directory accepts the user's credentials; rejected is set when the
    // directory answered and refused them (not set while it could not be asked).
    bool isLdapAuthenticated(bool& rejected) const;
    // Driver of the simulated service.
    void setLdapAuthenticated(bool authenticated, bool rejected);
    // The object told of the directory's troubles: its ldapQueryAuthenticationFailed(bool
    // networkError) and ldapQueryAuthenticationFixed() are called when they start and end.
    void setErrorInfoHandler(QObject* handler);

public slots:
    // The operating system ends its session: the calls and chats end at once.
    void handleAboutToShutdown();
    void preferencesChanged();
    // The user's own room is opened, inviting the contacts of the comma-separated ids.
    void createMyRoomSession(const QString& ids);

signals:
    // The operating system ends its session; windows close without asking.
    void aboutToShutdown();
    // The service signed the user out because the account signed in elsewhere.
    void forceLogout();
    // The server interface no longer accepts the user's credentials.
    void vekAuthorizationFailed();
    // A call starts; accepted is false while an incoming call still rings.
    void callStarting(int callId, bool accepted);
    void guestJoinLinkReceived(QString link);
    void presenceOnDemandFeatureEnabled(Orq::Presence::PresenceOnDemandHandler* handler);
    void stateChanged(Orq::Sessions::SessionManagerBase::State state);
    void subSessionStateChanged(Orq::Sessions::SessionManagerBase* session, const Orq::Sessions::SubSession* subSession,
        Orq::Sessions::SubSession::State state);
    void reconnectionStateChanged(Orq::Sessions::SessionManagerBase* session, bool reconnecting);
    void sleepingChanged(bool sleeping);
    // The session is back online after losing the service.
    void reconnectingFinished();
    // A sub-session was added or removed.
    void subSessionsChanged();
    // The user switched sending analytics of the hub on or off.
    void hubAnalyticsChanged();
    // The user's answer to whether Outlook's contacts and calendar may be used; the session keeps
    // it as the Outlook search and calendar settings.
    void outlookFirstRunDialogAccepted(bool accepted, bool dontAskAgain);
    // The user changed the credentials of one account type; old is what the type held before.
    void credentialsChanged(const Orq::Utils::Credentials::UserCredentials& newCredentials,
        const Orq::Utils::Credentials::CredentialsData& oldCredentials, Orq::Utils::Credentials::Type type);

private:
    void storeOutlookAnswer(bool accepted);

    QString m_UserName;
    bool m_ConferenceRoomMode;
    QPointer<Services::CalendarManager> m_CalendarManager;
    State m_State = Idle;
    Databases::UserLocalData* m_UserData;
    QPointer<SubSession> m_SubSessions[3];
    QAbstractItemModel* m_SubSessionModel = nullptr;
    bool m_Online = true;
    bool m_Sleeping = false;
    bool m_XmppRosterReceived = false;
    bool m_LdapAuthenticated = true;
    bool m_LdapRejected = false;
    QPointer<QObject> m_ErrorInfoHandler;
    QPointer<Configuration::Config> m_Configuration;
    Contacts::Contacts* m_Contacts;
    Models::TimelineData* m_TimelineData;
    MediaEngine::CallController* m_CallController;
    Services::CallSettingsHandler* m_CallSettingsHandler;
    Services::VoicemailSettingsHandler* m_VoicemailSettingsHandler;
    QString m_CallPickupCode;
    Controllers::IPresenceController* m_PresenceController;
    Utils::Location::Handler* m_LocationHandler;
    Controllers::CommsSessionController* m_CommsSessionController;
    Controllers::XmppChatController* m_XmppChatController;
    Controllers::SecurityClassificationController* m_SecurityClassificationController;
    Vek::VekCallController* m_VekCallController;
    Controllers::Search::SearchController* m_SearchController = nullptr;
    QPointer<Services::ShortcutDialController> m_ShortcutDialController;
    QPointer<Controllers::ExecutiveHandler> m_ExecutiveHandler;
    QPointer<Services::CallCenterAgentHandler> m_CallCenterAgentHandler;
    QPointer<Simulation::PresenceRulesServer> m_PresenceRulesServer;
    QPointer<Services::Xmpp::XmppGuestHandler> m_GuestHandler;
    QPointer<MyRoom::Controller> m_MyRoomController;
    QPointer<Sip::Utils::BlfHolder> m_Blf;
    QPointer<Vek::TokenRetriever> m_TokenRetriever;
    QPointer<HubLogin> m_HubLogin;
    QPointer<Utils::Credentials::SessionCredentialsManager> m_CredentialsManager;
    QPointer<OutlookPlugin> m_OutlookPlugin;
    QPointer<Services::Xmpp::XmppContactDataService> m_XmppContactDataService;
    QPointer<Presence::PresenceOnDemandHandler> m_PresenceOnDemandHandler;
    QPointer<Simulation::CommsStore> m_CommsStore;
};

} // namespace Sessions
} // namespace Orq
