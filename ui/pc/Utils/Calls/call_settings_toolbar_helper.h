/*
 * Declares the QObject that presents one session's call-service states in two ways: as properties
 * and signals for QML, and as entries in a menu model. The getters report current state and the
 * NOTIFY signals tell bindings to read it again, while the public slots take in service readiness,
 * reconnection changes and menu clicks. The session and the menu entries are held through guarded
 * pointers, so the helper can outlive them. Requests for a settings page leave as a signal, which
 * keeps the settings window out of this interface.
 */
#pragma once

#include "Utils/Settings/settings_vocabulary.h"

#include <Orq/Configuration/ConfigId.h>
#include <QList>
#include <QObject>
#include <QPointer>

namespace Orq {
namespace Controllers {
class MorvessantAnywhereController;
class SimultaneousRingController;
} // namespace Controllers
namespace Sessions {
class SessionManagerBase;
}
namespace Services {
class CallSettingsHandler;
class CallSettingsObject;
class VoicemailSettingsHandler;
} // namespace Services
} // namespace Orq

namespace Utils {

class AggregationEnabler;

namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu

// The main window's quick call-settings menu and the state behind its call-settings button (badge
// and tooltip). One entry per service the configuration offers; an entry shows once the server
// has reported its service.
class CallSettingsToolbarHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool sessionOffline READ getSessionOffline NOTIFY sessionOfflineChanged)
    Q_PROPERTY(bool toolbarEnabled READ getToolbarEnabled CONSTANT)
    Q_PROPERTY(bool remoteOfficeActive READ getRemoteOfficeActive NOTIFY remoteOfficeActiveChanged)
    Q_PROPERTY(bool callForwardAlwaysActive READ getCallForwardingAlwaysActive NOTIFY callForwardingAlwaysActiveChanged)
    Q_PROPERTY(bool doNotDisturbActive READ getDoNotDisturbActive NOTIFY doNotDisturbActiveChanged)
    Q_PROPERTY(bool hideNumberActive READ getHideNumberActive NOTIFY hideNumberActiveChanged)
    Q_PROPERTY(bool voiceMessagingActive READ getVoiceMessagingActive NOTIFY voiceMessagingActiveChanged)
    Q_PROPERTY(bool noAnswerNumberOfRingsAreInvalid READ getNoAnswerNumberOfRingsAreInvalid NOTIFY
            noAnswerNumberOfRingsAreInvalidChanged)
    Q_PROPERTY(Utils::Menu::MenuModel* menuModel READ getMenuModel CONSTANT)

public:
    CallSettingsToolbarHelper(Orq::Sessions::SessionManagerBase* session, QObject* parent);

    // Appends the quick menu's entries (shared, not copied) to target.
    void addItemsToMenu(Utils::Menu::MenuModel* target);

    bool getSessionOffline() const { return m_SessionOffline; }
    // The property is CONSTANT, so a QML binding is never told of a later change; the value has to
    // be settled before QML first reads it.
    bool getToolbarEnabled() const { return m_ToolbarEnabled; }
    bool getRemoteOfficeActive() const;
    bool getCallForwardingAlwaysActive() const;
    bool getDoNotDisturbActive() const;
    bool getHideNumberActive() const;
    bool getVoiceMessagingActive() const;
    bool getNoAnswerNumberOfRingsAreInvalid() const;
    // CONSTANT covers the pointer alone: the same model must stay in place for the helper's life,
    // while its entries may come and go.
    Utils::Menu::MenuModel* getMenuModel() const { return m_MenuModel; }
    // This getter and the three after it back no property and are not invokable, so only C++
    // callers reach them; a QML binding would need a Q_PROPERTY with a NOTIFY signal.
    bool getCallForwardingActive() const;
    bool getMorvessantAnywhereActive() const;
    bool hasSimultaneousRingNumbers() const;
    bool getSimultaneousRingActive() const;

    // The services that are on, one line each; empty when none is.
    Q_INVOKABLE QString getCallSettingsTooltip();

    bool event(QEvent* e) override;

signals:
    // Bindings on sessionOffline ignore the argument and call the getter again, so the member must
    // hold the new value before this is emitted. The same order applies to the other NOTIFY
    // signals here.
    void sessionOfflineChanged(bool reconneting);
    void remoteOfficeActiveChanged(bool active);
    void callForwardingAlwaysActiveChanged(bool active);
    void doNotDisturbActiveChanged(bool active);
    void hideNumberActiveChanged(bool active);
    // Page, section and item together name the place to open; the receiver does the opening.
    void openCallSettings(Utils::Settings::SettingsPageType::Value page,
        Utils::Settings::SettingsSectionType::Value section, Utils::Settings::SettingsItemTextId::Value item);
    void voiceMessagingActiveChanged(bool active);
    // Carries no value, so a receiver asks the getter. For the same reason it does not fit
    // linkToggle(), whose parameter takes only signals with a single bool.
    void noAnswerNumberOfRingsAreInvalidChanged();

public slots:
    void callSettingsHandlerReady();
    void callSettingsObjectReady();
    void cbReconnectionStateChanged(Orq::Sessions::SessionManagerBase* session, bool reconnecting);
    void rebuildMorvessantAnywhereMenu();
    void morvessantAnywhereLocationChanged();
    void morvessantAnywhereLocationClicked();
    void morvessantAnywhereConfigureClicked();
    void remoteOfficeClicked();
    void remoteOfficeConfigureClicked();
    void callForwardingConfigureClicked();
    void rebuildSimultaneousRingingMenu();
    void simultaneousRingConfigureClicked();
    void simultaneousRingEnablerClicked();

private:
    Orq::Services::CallSettingsHandler* handler() const;
    Orq::Services::VoicemailSettingsHandler* voicemailHandler() const;
    Orq::Controllers::MorvessantAnywhereController* anywhereController() const;
    Orq::Controllers::SimultaneousRingController* simultaneousRingController() const;
    bool configValue(Orq::Configuration::ConfigId::Id id) const;
    bool serviceActive(int type) const;
    Utils::Menu::MenuItem* createEntry(Utils::Menu::MenuModel* model, const QString& text, bool checkable);
    Utils::Menu::MenuItem* createHiddenEntry(const QString& text);
    // Links the entry of an on/off service to its object, each link once however often the server
    // reports the services.
    void linkToggle(Utils::Menu::MenuItem* entry, Orq::Services::CallSettingsObject* service,
        void (CallSettingsToolbarHelper::*changed)(bool));
    void setUpRemoteOffice();
    void setUpCallForwarding();
    void voteCallsPagesItems();
    void retranslate();

    // This pointer and the model below have no default value, unlike the flags at the end, so the
    // constructor must set both before anything reads them.
    Utils::AggregationEnabler* m_SessionEnabler;
    Utils::Menu::MenuModel* m_MenuModel;
    // Becomes null by itself when the session is destroyed, so test it before each use.
    QPointer<Orq::Sessions::SessionManagerBase> m_SessionManager;
    // These pointers do not own the entries. Each turns null when its entry is deleted, so code
    // that updates an entry has to check it first.
    QPointer<Utils::Menu::MenuItem> m_DoNotDisturbItem;
    QPointer<Utils::Menu::MenuItem> m_CallForwardingItem;
    QPointer<Utils::Menu::MenuItem> m_MorvessantAnywhereItem;
    QPointer<Utils::Menu::MenuItem> m_RemoteOfficeItem;
    QPointer<Utils::Menu::MenuItem> m_SimultaneousRingItem;
    QPointer<Utils::Menu::MenuItem> m_HideNumberItem;
    QPointer<Utils::Menu::MenuItem> m_IncomingCallsItem;
    QPointer<Utils::Menu::MenuItem> m_OutgoingCallsItem;
    QList<int> m_CallForwardingTypes;
    bool m_SessionOffline = false;
    bool m_ToolbarEnabled = false;
    bool m_ShowCallsPagesItems = false;
};

} // namespace Utils
