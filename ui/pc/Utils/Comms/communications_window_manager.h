#pragma once

#include "Models/tabbed_communications_model.h"
#include "Utils/Settings/settings_vocabulary.h"

#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Utils/ContactCardModes.h>
#include <Orq/Utils/SharedPointer.h>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>

class NotificationManager;

namespace Orq {
namespace Actions {
class ContactSourceComposite;
class Provider;
} // namespace Actions
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
namespace Models {
class SmileysPtr;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Preferences {
class Watcher;
}

namespace Providers {
class Factory;
}

namespace QML {
class CommunicationsWindow;
}

namespace Utils {

class CommunicationSessionUiData;
class WindowManagerCallHelper;
namespace Actions {
class CommunicationsWindowMenuActions;
}
class WindowManagerChatHelper;

// The one object per signed-in session that turns the platform library's communication sessions
// into user interface: a UI object per session, listed in the communications models, shown in a
// window of its own or as a tab of the main window, and torn down when the library destroys the
// session.
class CommunicationsWindowManager : public QObject
{
    Q_OBJECT
public:
    using SessionStates = Orq::Controllers::CommunicationSession::SessionSubStates;

    CommunicationsWindowManager(NotificationManager* notificationManager,
        Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, Preferences::Watcher* preferencesWatcher);
    ~CommunicationsWindowManager() override;

    // False, and nothing kept or connected, without a session.
    bool Initialize(Orq::Sessions::SessionManagerBase* session, Providers::Factory* providersFactory,
        Orq::Models::SmileysPtr* smileys);
    bool Initialize(Orq::Sessions::SessionManagerBase& session, Providers::Factory* providersFactory,
        Orq::Models::SmileysPtr* smileys);

    Orq::Sessions::SessionManagerBase* getSession() const;
    Providers::Factory* getProvidersFactory() const;
    Orq::Models::SmileysPtr* getSmileys() const;
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> getContacts() const { return m_Contacts; }
    NotificationManager* getNotificationManager() const { return m_NotificationManager; }

    CommunicationSessionUiData* getCommsSessionUiData(Orq::Controllers::CommunicationSession* session) const;
    QList<CommunicationSessionUiData*> getAllCommsSessionUiData() const;
    QML::CommunicationsWindow* getCommsWindow(Orq::Controllers::CommunicationSession* session) const;
    QList<QML::CommunicationsWindow*> getCommsWindows() const;
    // The session's own actions; null without a UI object for it.
    Actions::CommunicationsWindowMenuActions* getMenuActions(Orq::Controllers::CommunicationSession* session) const;
    Models::CommunicationsModel* getCommunicationsModel() const { return m_CommsModel; }
    Models::TabbedCommunicationsModel* getTabbedCommunicationsModel() const { return m_TabbedCommsModel; }
    WindowManagerChatHelper* getChatHelper() const { return m_ChatHelper; }
    WindowManagerCallHelper* getCallHelper() const { return m_CallHelper; }
    // The contact that carries the voicemail number; null when the service configures none.
    Orq::Contacts::IContact* getVoiceMailContact() const { return m_VoiceMailContact; }

    // Announces an incoming session's medias (Call, Chat) and flashes the window that holds it.
    void showNotification(CommunicationSessionUiData* uiData, SessionStates mediasToNotify);
    // Whether the user has to be alerted to a call in the session: not while it is in front.
    bool needsAlert(CommunicationSessionUiData* uiData) const;

    // Whether an audio-only call shows its controls as soon as it starts (the service's option).
    bool audioCallUiAtOnce() const;
    // Whether any open communications window stays on top.
    bool isAnyWindowAlwaysOnTop() const;
    CommunicationSessionUiData* getCommsSessionUiDataByCallId(int callId) const;
    bool areCommunicationControlsVisible(int callId) const;
    // Opens the dial pad of the call's visible controls; false when they are not shown.
    bool activateDialpad(int callId);
    // Brings the call's controls to the front (activate: forced); false when the main window has
    // to show them instead.
    bool ensureCommunicationControlsAreVisible(int callId, bool activate);

signals:
    void primarySortFieldChanged();
    // A session got its UI object, which names the session's other party from now on.
    void commsSessionUiDataCreated(Utils::CommunicationSessionUiData* uiData);
    void openPreferences(Utils::Settings::SettingsPageType::Value page,
        Utils::Settings::SettingsSectionType::Value section, Utils::Settings::SettingsItemTextId::Value item);
    void openPreferences(
        Utils::Settings::SettingsPageType::Value page, Utils::Settings::SettingsSectionType::Value section);
    void openPreferences(Utils::Settings::SettingsPageType::Value page);

public slots:
    // Starts the user's My Room and invites the contacts of the comma-separated ids.
    void startAndInviteToMyRoom(QString ids);
    void sessionCreated(
        Orq::Controllers::CommunicationSession* session, bool incoming, Orq::Utils::ContactCardModes::Mode mode);
    void sessionStateChanged(
        Orq::Controllers::CommunicationSession* session, uint oldState, uint newState, bool incoming, bool transferred);
    QML::CommunicationsWindow* createAndShowCommsWindow(
        Utils::CommunicationSessionUiData* uiData, bool forceShowWindow);
    void onAssociatedFirstCallChanged();
    void comWindowDestroyed();
    void sessionDestroyed();
    void onDetachTab();
    void onPlayIncomingMessageSound(Utils::CommunicationSessionUiData* uiData);
    // A guest asks to join the user's room, or gave up asking.
    void displayGuestNotification(
        Orq::Controllers::CommunicationSession* session, const Orq::Contacts::ContactPtr& contact);
    void destroyGuestNotification(
        Orq::Controllers::CommunicationSession* session, const Orq::Contacts::ContactPtr& contact);
    void onDesktopVisibleChanged(bool desktopVisible);
    void showCommsUi(Orq::Controllers::CommunicationSession* session, bool forceShowWindow);
    void showCommsUi(Orq::Controllers::CommunicationSession* session);
    void showCommsUiForUiData(bool forceShowWindow);
    // Calls the voicemail; nothing while the session has no voicemail contact.
    void checkVoiceMails();
    void showCommsWindowsWithPendingAlert();
    void onChangeHubVisibility(Orq::Controllers::CommunicationSession* session, bool visible);

private:
    CommunicationSessionUiData* createCommsUiData(
        Orq::Controllers::CommunicationSession* session, Orq::Utils::ContactCardModes::Mode mode);
    void initVoiceMail();

    Models::CommunicationsModel* m_CommsModel;
    Models::TabbedCommunicationsModel* m_TabbedCommsModel;
    // Owned; a window leaves the list when it is destroyed, whoever deletes it.
    QList<QPointer<QML::CommunicationsWindow>> m_Windows;
    QHash<Orq::Controllers::CommunicationSession*, CommunicationSessionUiData*> m_SessionUiData;
    QPointer<Providers::Factory> m_ProvidersFactory;
    NotificationManager* m_NotificationManager;
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_Contacts;
    WindowManagerChatHelper* m_ChatHelper;
    WindowManagerCallHelper* m_CallHelper;
    // Owned; made once per session when the service configures a voicemail number.
    Orq::Contacts::IContact* m_VoiceMailContact = nullptr;
    Orq::Actions::ContactSourceComposite* m_VoiceMailSource = nullptr;
    Orq::Actions::Provider* m_VoiceMailProvider = nullptr;
    QList<QPair<QPointer<Orq::Controllers::CommunicationSession>, SessionStates>> m_PendingNotifications;
    bool m_DesktopVisible = true;
    // Not owned: the application keeps the table of the session.
    QPointer<Orq::Models::SmileysPtr> m_Smileys;
    QPointer<Preferences::Watcher> m_PreferencesWatcher;
};

} // namespace Utils
