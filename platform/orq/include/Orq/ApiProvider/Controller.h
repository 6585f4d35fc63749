#pragma once

#include <Orq/Contacts/IContact.h>
#include <Orq/Utils/SharedPointer.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAbstractItemModel;

namespace Orq {
namespace Configuration {
class Config;
}
namespace Contacts {
class Contacts;
}
namespace Sessions {
class SessionManagerBase;
}
namespace ApiProvider {

class ConnectorData;
class ConnectorModel;

// The local API through which add-ins reach the client.
class Controller : public QObject
{
    Q_OBJECT
public:
    enum ModelType {
        // Every connector known, decided or not.
        AllConnectors = 0,
        // The connectors that wait for the user's decision.
        PendingConnectors = 1
    };

    static constexpr const char* KDefaultDialServiceKey = "DefaultDialService";

    explicit Controller(QObject* parent = nullptr);
    ~Controller() override;

    bool InitializeController();
    void UninitializeController();
    bool isInitialized() const { return m_Initialized; }
    // Null for an unknown type.
    QAbstractItemModel* getModel(int type) const;
    // The client's reported settings as add-ins see them: key name to value text.
    QMap<QString, QString> settingCache() const { return m_SettingCache; }

    // Lends the signed-in session to the add-ins. Refused (false) when the controller is not
    // initialised, without a session or configuration, or when the API is off for this session:
    // "settings/api_provider_enabled" of the application store, by default configuration value 319.
    bool Initialize(const Utils::SharedPointer<Contacts::Contacts>& contactsManager,
        Sessions::SessionManagerBase* session, const Configuration::Config* config);
    // Takes the session back; add-ins can no longer act on it.
    void Uninitialize();
    Sessions::SessionManagerBase* session() const;
    // The controller that lets add-ins act on the session; null when none does. The simulated
    // add-ins of the events file find it here, as a real one reaches the running program.
    static Controller* serving(const Sessions::SessionManagerBase* session);
    // The last guest link the session handed over for an add-in.
    QString guestJoinLink() const { return m_GuestJoinLink; }

    // Drivers of the simulated add-ins.
    // An add-in asks to connect; it waits for the user's decision. Owned by the controller.
    ConnectorData* addConnector(
        const QString& name, const QString& vendor, const QString& description, const QString& version);
    // The add-in is uninstalled: it leaves both lists and is deleted later.
    void removeConnector(ConnectorData* connector);
    QList<ConnectorData*> connectors() const { return m_Connectors; }
    // What an add-in asks of the signed-in session. Each is refused (false) without one; the
    // requests that start a communication bring the client forward first.
    bool simulateCreateCall(const QString& address, bool video);
    bool simulateCreateChat(const QString& address);
    bool simulateCreateWebCollabSession(const QStringList& addresses);
    bool simulateCallVoicemail();
    bool simulateSetPresence(int state);
    bool simulateSetFreeText(const QString& text);
    bool simulateRequestGuestJoinLink();
    // An add-in opens the user's own room, or joins a contact's, inviting the contacts of the
    // comma-separated ids.
    bool simulateCreateMyRoomSession(const QString& ids);
    bool simulateJoinMyRoomOf(const QString& address, const QString& ids);
    bool simulateActivateSession(int callId);
    bool simulateSetCommunicationControls(bool shown);
    // Allowed with or without a session: the login window answers it while signed out.
    void simulateShowClientWindow();

public slots:
    void preferencesChanged(bool changedByUser);
    void languageChanged();
    void clearLogs();
    // One reported setting changed.
    void settingChanged(QString key, QString value);
    // All reported settings, after the preferences were rebuilt for a session.
    void setSettingCache(QMap<QString, QString> items);
    // The default call kind (a platform action id: Call, VideoCall or VekCall; 0 for none) as
    // add-ins see it under KDefaultDialServiceKey: "Call", "VideoCall", "CallFromPhone" or "None".
    void updateSettingCacheForDefaultDialService(int actionId);
    // The session's answer to requestGuestJoinLink.
    void guestJoinLinkReceived(QString link);

signals:
    // An add-in asks to see the client's window.
    void showClientWindowCommand();
    // An add-in is about to start a call; sent before the client comes forward for it.
    void aboutToCreateCall();
    // An add-in starts a communication: the client comes forward.
    void communicationAttempt();
    // True while the communication an add-in asked for is being set up.
    void initiatingCommunication(bool initiating);
    void createCall(const QString& address, bool video);
    void createChat(const QString& address);
    // An add-in shares the user's desktop with the people at the addresses.
    void createWebCollabSession(const QStringList& addresses);
    // An add-in asks to call the voicemail.
    void callVoicemail();
    // Presence of the signed-in user as an add-in sets it (a state code of the presence data).
    void setPresence(int state);
    void setFreeText(const QString& text);
    // An add-in wants the guest link of the user's room; answered through guestJoinLinkReceived.
    void requestGuestJoinLink();
    // An add-in joins the contact's My Room, asking the people of the comma-separated ids along.
    void createMyRoomSession(Orq::Contacts::ContactPtr contact, const QString& ids);
    // An add-in opens the user's own My Room, inviting the people of the comma-separated ids.
    void createMyRoomSession(const QString& ids);
    // An add-in asks to see the session of the call (its window or tab) in front.
    void activateSession(int callId);
    // An add-in shows call controls of its own (or no longer does): the client need not come
    // forward to show them.
    void setCommunicationControls(bool shown);

private:
    void onConnectorChanged();
    bool sessionRequest(const char* what) const;

    bool m_Initialized = false;
    ConnectorModel* m_AllConnectors;
    ConnectorModel* m_PendingConnectors;
    QList<ConnectorData*> m_Connectors;
    QMap<QString, QString> m_SettingCache;
    QPointer<Sessions::SessionManagerBase> m_Session;
    QString m_GuestJoinLink;
};

} // namespace ApiProvider
} // namespace Orq
