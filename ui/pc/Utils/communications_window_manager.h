#pragma once

#include "Utils/Settings/settings_vocabulary.h"

#include <Orq/Utils/SharedPointer.h>

#include <QObject>
#include <QPointer>

class NotificationManager;
class QAbstractItemModel;

namespace Orq {
namespace Contacts {
class Contacts;
}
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

namespace Utils {

// The one object per signed-in session that turns the platform library's communication sessions
// into windows and tabs. It holds the session's factory and smiley table for that work; until
// sessions get a user interface of their own it shows nothing, and every question about a call's
// controls is answered for a call that has none.
class CommunicationsWindowManager : public QObject
{
    Q_OBJECT
public:
    CommunicationsWindowManager(NotificationManager* notificationManager,
        Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, Preferences::Watcher* preferencesWatcher);
    ~CommunicationsWindowManager() override;

    // False, and nothing kept, without a session.
    bool Initialize(Orq::Sessions::SessionManagerBase* session, Providers::Factory* providersFactory,
        Orq::Models::SmileysPtr* smileys);
    bool Initialize(Orq::Sessions::SessionManagerBase& session, Providers::Factory* providersFactory,
        Orq::Models::SmileysPtr* smileys);

    Orq::Sessions::SessionManagerBase* getSession() const;
    Providers::Factory* getProvidersFactory() const;
    Orq::Models::SmileysPtr* getSmileys() const;
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> getContacts() const { return m_Contacts; }
    NotificationManager* getNotificationManager() const { return m_NotificationManager; }

    // Whether any open communications window stays on top.
    bool isAnyWindowAlwaysOnTop() const;
    // Shows the controls of the call when they are visible (activate: forced to the front); true
    // when the call's own window or tab took care of it.
    bool ensureCommunicationControlsAreVisible(int callId, bool activate);
    bool areCommunicationControlsVisible(int callId) const;
    // Opens the dial pad of the call's visible controls; false when it has none.
    bool activateDialpad(int callId);
    // The sessions shown as tabs of the main window; null while sessions have no user interface.
    QAbstractItemModel* getTabbedCommunicationsModel() const;

signals:
    void primarySortFieldChanged();
    void openPreferences(Utils::Settings::SettingsPageType::Value page,
        Utils::Settings::SettingsSectionType::Value section, Utils::Settings::SettingsItemTextId::Value item);
    void openPreferences(
        Utils::Settings::SettingsPageType::Value page, Utils::Settings::SettingsSectionType::Value section);
    void openPreferences(Utils::Settings::SettingsPageType::Value page);

public slots:
    // Calls the voicemail; nothing while the session has no voicemail contact.
    void checkVoiceMails();

private:
    NotificationManager* m_NotificationManager;
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_Contacts;
    QPointer<Providers::Factory> m_ProvidersFactory;
    // Not owned: the application keeps the table of the session.
    QPointer<Orq::Models::SmileysPtr> m_Smileys;
    QPointer<Preferences::Watcher> m_PreferencesWatcher;
};

} // namespace Utils
