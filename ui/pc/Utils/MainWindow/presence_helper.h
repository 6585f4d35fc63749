#pragma once

#include "Utils/Menu/session_state_watcher_enabler.h"

#include <Orq/Sessions/SubSession.h>
#include <Orq/Utils/Location/Info.h>

#include <QObject>
#include <QPointer>

#include <memory>

class QEvent;
class QMenu;

namespace Dialogs {
class LocationPublish;
}

namespace Orq {
namespace Presence {
class PresenceData;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {

class AggregationVoter;

namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu

// The user's own availability: its state and text for QML, the availability menu (Available,
// Away, Busy, Offline), the words shown for presence states, and the location the presence
// carries ("My Location"). One per signed-in session with presence, made by the providers factory.
class PresenceHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ownPresenceState READ ownPresenceState NOTIFY ownPresenceChanged)
    Q_PROPERTY(QString ownStatusText READ ownStatusText NOTIFY ownPresenceChanged)
    // The availability entries for a QML popup.
    Q_PROPERTY(Utils::Menu::MenuModel* menuModel READ menuModel CONSTANT)
    Q_PROPERTY(QMenu* availabilityMenu READ availabilityMenu CONSTANT)
public:
    // The states the user can choose.
    enum OwnState : int { Available = 12, Away = 7, Busy = 19, Offline = 2 };
    Q_ENUM(OwnState)

    PresenceHelper(
        Orq::Sessions::SessionManagerBase* sessionManager, Orq::Presence::PresenceData* ownPresence, QObject* parent);
    ~PresenceHelper() override;

    int ownPresenceState() const;
    QString ownStatusText() const;

    // The word for a presence state, "" for states outside 1 to 21. allStates false keeps only the
    // activity words (call, meeting, ...); the manual form needs both isManual and indicateIfManual.
    Q_INVOKABLE QString availabilityText(
        int state, bool indicateIfManual = false, bool isManual = false, bool allStates = true) const;
    // The state's word as a label or a menu entry shows it, starting with a capital ("Available").
    Q_INVOKABLE QString availabilityDisplayText(int state) const;

    // The menu of the four states, the entry of the current state checked. It has no parent: the
    // tray and the popups that show it do not own it.
    QMenu* availabilityMenu() const;
    // The same menu as an entry of a menu bar, owned by the helper.
    Menu::MenuItem* availabilityMenuItem() const { return m_Menu; }
    Menu::MenuModel* menuModel() const;
    bool isAvailabilityMenuEnabled() const;
    // Adds "Availability Rules" after a separator, once; it triggers configureActionTriggered.
    void createConfigureAction();
    bool isAlwaysOnTop() const { return m_AlwaysOnTop; }

    // Opens "My Location", set from the user's last answers.
    Q_INVOKABLE void showLocationPublish();
    // Puts the location into the own presence and announces it; unless forced, a blank location
    // is not published over a blank one.
    void setLocation(const Orq::Utils::Location::Info& info, bool force);

public slots:
    // Publishes one of the four states of OwnState as the user's choice; any other code is refused.
    void setOwnPresence(int code);
    // The text shown beside the user's availability; white space around it is dropped.
    void setOwnStatusText(const QString& text);
    void menuItemTriggered(Utils::Menu::MenuItem* item);
    void setAvailabilityMenuEnabled(bool enabled);
    // The stay-on-top flag for the windows this helper opens.
    void setAlwaysOnTop(bool onTop);
    // After a reconnection the next location data is handled as the first.
    void sessionReconnectionStateChanged(Orq::Sessions::SessionManagerBase* sessionManager, bool reconnecting);
    void onSubSessionStateChanged(Orq::Sessions::SessionManagerBase* sessionManager,
        const Orq::Sessions::SubSession* subSession, Orq::Sessions::SubSession::State state);
    // The presence server's copy of the own location.
    void onOwnLocationReceived(Orq::Utils::Location::Info info);
    // The location found from the network for the client's address.
    void cbSoapActionLocationReceived(Orq::Utils::Location::Info info);
    // The location last published over XMPP.
    void cbXmppLocationReceived(Orq::Utils::Location::Info info);
    // The user's answer in "My Location".
    void cbSetLocation(Orq::Utils::Location::Info info, bool dontAskAgain, bool accepted);

signals:
    void ownPresenceChanged();
    // The entry is to be enabled only while the sub-session of the type serves it.
    void connectItem(Utils::SessionStateWatcherEnabler::Type type, Utils::Menu::MenuItem* menuItem);
    void configureActionTriggered();
    void ownLocationChanged();
    void locationsReceived(Orq::Utils::Location::Info automatic, Orq::Utils::Location::Info manual);

protected:
    bool event(QEvent* e) override;

private:
    void createAvailabilityMenuModel();
    void retranslate();
    void updateCheckedEntry();
    void createLocationPublish();
    // Publishes the network location, the user's last own location or none, or asks the user.
    void handleLocations();

    QPointer<Orq::Presence::PresenceData> m_OwnPresence;
    Menu::MenuItem* m_Menu = nullptr;
    Menu::MenuItem* m_ConfigureItem = nullptr;
    AggregationVoter* m_Voter = nullptr;
    QPointer<QMenu> m_AvailabilityMenu;
    QPointer<Orq::Sessions::SessionManagerBase> m_SessionManager;
    bool m_AlwaysOnTop = false;
    bool m_LocationsHandled = false;
    bool m_UseSuperPresence = false;
    bool m_OwnLocationReceived = false;
    QPointer<Dialogs::LocationPublish> m_LocationPublishDialog;
    std::unique_ptr<Orq::Utils::Location::Info> m_SoapLocation;
    std::unique_ptr<Orq::Utils::Location::Info> m_XmppLocation;
};

} // namespace Utils
