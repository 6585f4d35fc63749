/*
 * Turns menu clicks into published presence states, mirrors the published state back into the menu
 * marks, and decides which location goes out with the presence. A click carries its state in the
 * item's data to setOwnPresence, and the presence object's changed signal leads back to
 * updateCheckedEntry. Location data comes in through three slots in no fixed order; they store it
 * and call handleLocations once the network location is there. That method weighs it against the
 * answers kept in the user settings, then calls setLocation or opens the dialog, whose answer
 * returns through cbSetLocation.
 */
#include "Utils/MainWindow/presence_helper.h"

#include "Dialogs/location_publish.h"
#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Menu/menu_adapter.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <Orq/Controllers/IPresenceController.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QVector>

namespace Utils {

namespace {

// One row of the availability menu, turned into a menu item by createAvailabilityMenuModel.
struct Entry
{
    // An OwnState value. It becomes the item's data, by which clicks, texts and check marks find
    // their entry later.
    int state;
    const char* icon;
    KeyboardShortcuts::Shortcut shortcut;
};

// Built on the first call and shared after that. The order of the rows is the order of the entries
// in the menu.
const QVector<Entry>& entries()
{
    static const QVector<Entry> table = {
        {PresenceHelper::Available, "/presence/presence_present.png", KeyboardShortcuts::sPresenceAvailable},
        {PresenceHelper::Away, "/presence/presence_away.png", KeyboardShortcuts::sPresenceAway},
        {PresenceHelper::Busy, "/presence/presence_busy.png", KeyboardShortcuts::sPresenceBusy},
        {PresenceHelper::Offline, "/presence/presence_inactive.png", KeyboardShortcuts::sPresenceOffline},
    };
    return table;
}

// The chosen state that a reported state belongs to: a state set by the service (away after
// inactivity, busy in a meeting, ...) still checks the entry of its kind. 0 for activity states.
int choiceOf(int state)
{
    // Each OwnState value must map to itself (2, 7, 12 and 19 do), because setOwnPresence refuses
    // a code that comes back changed. A new choice needs its own case here as well as a row in
    // entries().
    switch (state) {
    case 2:
    case 3:
        return PresenceHelper::Offline;
    case 4:
    case 7:
    case 8:
        return PresenceHelper::Away;
    case 9:
    case 12:
        return PresenceHelper::Available;
    case 13:
    case 18:
    case 19:
    case 20:
    case 21:
        return PresenceHelper::Busy;
    default:
        return 0;
    }
}

} // namespace

PresenceHelper::PresenceHelper(
    Orq::Sessions::SessionManagerBase* sessionManager, Orq::Presence::PresenceData* ownPresence, QObject* parent)
    : QObject(parent)
    , m_OwnPresence(ownPresence)
    , m_SessionManager(sessionManager)
{
    APP_LOG(1) << "Construct";
    // The voter has to exist before the menu is built, since createAvailabilityMenuModel adds the
    // aggregator of each entry to it.
    m_Voter = new AggregationVoter(this);
    createAvailabilityMenuModel();
    createLocationPublish();
    QObjectLanguageChange::registerObject(this);
    Orq::Controllers::IPresenceController* controller
        = m_SessionManager ? m_SessionManager->presenceController() : nullptr;
    // Read before the connections below, because it decides whether sub-session changes are
    // followed. Without a controller it stays false, and the network location is then handled
    // without waiting for the server's copy of the own location.
    if (controller)
        m_UseSuperPresence = controller->usesSuperPresence();
    else
        APP_LOG(4) << "sm->presenceController() not initialized, check xmpp config!";
    if (m_SessionManager) {
        CHECKED_CONNECT(m_SessionManager.data(), &Orq::Sessions::SessionManagerBase::reconnectionStateChanged, this,
            &PresenceHelper::sessionReconnectionStateChanged);
        if (m_UseSuperPresence)
            CHECKED_CONNECT(m_SessionManager.data(), &Orq::Sessions::SessionManagerBase::subSessionStateChanged, this,
                &PresenceHelper::onSubSessionStateChanged);
    }
    if (m_OwnPresence) {
        CHECKED_CONNECT(
            m_OwnPresence.data(), &Orq::Presence::PresenceData::changed, this, &PresenceHelper::ownPresenceChanged);
        // Connected in addition to the notify signal above, so a state set elsewhere, such as by
        // the service, moves the check mark too.
        CHECKED_CONNECT(
            m_OwnPresence.data(), &Orq::Presence::PresenceData::changed, this, &PresenceHelper::updateCheckedEntry);
    }
    // The presence may already have a state that no changed signal will report, so the first mark
    // is set here.
    updateCheckedEntry();
}

PresenceHelper::~PresenceHelper()
{
    APP_LOG(1) << "Destruct.";
    // The dialog is created without this helper as its parent, so it is deleted by hand. The
    // QPointer is null if the dialog is already gone, and deleting null does nothing.
    delete m_LocationPublishDialog.data();
    // The tray may be showing the menu right now.
    if (m_AvailabilityMenu)
        m_AvailabilityMenu->deleteLater();
}

int PresenceHelper::ownPresenceState() const
{
    // Without a presence object the state is 0, which choiceOf maps to 0, so no entry of the menu
    // gets checked.
    return m_OwnPresence ? m_OwnPresence->state() : 0;
}

QString PresenceHelper::ownStatusText() const
{
    return m_OwnPresence ? m_OwnPresence->statusText() : QString();
}

QString PresenceHelper::availabilityText(int state, bool indicateIfManual, bool isManual, bool allStates) const
{
    // Affects the offline, away, available and busy words alone. State 8 with both flags set gives
    // "manual away", while state 16 stays "call".
    const bool manual = indicateIfManual && isManual;
    switch (state) {
    case 1:
        return tr("pending");
    case 2:
    case 3:
        return !allStates ? QString() : manual ? tr("manual offline") : tr("offline");
    case 4:
    case 7:
    case 8:
        return !allStates ? QString() : manual ? tr("manual away") : tr("away");
    case 5:
    case 11:
        return tr("mobile");
    case 6:
    case 16:
    case 17:
        return tr("call");
    case 9:
    case 12:
        return !allStates ? QString() : manual ? tr("manual available") : tr("available");
    case 10:
        return tr("deskphone");
    case 13:
    case 18:
    case 19:
    case 20:
    case 21:
        return !allStates ? QString() : manual ? tr("manual busy") : tr("busy");
    case 14:
    case 15:
        return tr("meeting");
    default:
        return QString();
    }
}

QString PresenceHelper::availabilityDisplayText(int state) const
{
    // Uses the default arguments, so labels and menu entries get the plain word, without the
    // manual form.
    QString word = availabilityText(state);
    // A state without a word gives an empty string, which has no first character to change.
    if (!word.isEmpty())
        word[0] = word.at(0).toUpper();
    return word;
}

QMenu* PresenceHelper::availabilityMenu() const
{
    return m_AvailabilityMenu;
}

Menu::MenuModel* PresenceHelper::menuModel() const
{
    return m_Menu ? m_Menu->getMenuModel() : nullptr;
}

bool PresenceHelper::isAvailabilityMenuEnabled() const
{
    return m_Voter && m_Voter->isEnabled();
}

void PresenceHelper::setOwnPresence(int code)
{
    APP_TRACE_SCOPE();
    // A reported state that merely belongs to a choice is refused: 4 maps to 7 and 13 maps to 19,
    // so neither passes, while 7 maps to 7 and does.
    if (choiceOf(code) != code) {
        APP_LOG(3) << "Refusing to publish presence state " << code;
        return;
    }
    APP_ASSERT(m_OwnPresence);
    m_OwnPresence->publishInternalPresence(code, true);
    // A click toggled the entry; the check shows the published state, not the click.
    updateCheckedEntry();
}

void PresenceHelper::setOwnStatusText(const QString& text)
{
    APP_ASSERT(m_OwnPresence);
    m_OwnPresence->setStatusText(text.trimmed());
}

void PresenceHelper::menuItemTriggered(Menu::MenuItem* item)
{
    APP_TRACE_SCOPE();
    // Has to come before the comparison below: until createConfigureAction has run,
    // m_ConfigureItem is null too and would equal a null item.
    if (!item)
        return;
    if (item == m_ConfigureItem) {
        emit configureActionTriggered();
        return;
    }
    // Entries without data stand for no state and publish nothing.
    if (item->getData().isValid())
        setOwnPresence(item->getData().toInt());
}

void PresenceHelper::setAvailabilityMenuEnabled(bool enabled)
{
    APP_ASSERT(m_Voter);
    // One vote covers every entry, as each entry's aggregator was added to this voter;
    // isAvailabilityMenuEnabled reads the same voter.
    m_Voter->setEnabled(enabled);
}

void PresenceHelper::createConfigureAction()
{
    APP_ASSERT(m_Menu);
    if (m_ConfigureItem)
        return;
    Menu::MenuModel* model = m_Menu->getCreateMenuModel(false);
    model->addSeparator();
    // The item gets no data, which keeps it out of the state texts and check marks. Its clicks
    // arrive through the model's triggered signal, connected when the menu was built.
    m_ConfigureItem = model->createMenuItem(tr("Availability Rules"));
    model->addMenuItem(m_ConfigureItem);
    // Whoever ties the item to the session must be connected to this signal before
    // createConfigureAction is called, as it is emitted once.
    emit connectItem(SessionStateWatcherEnabler::EXmppSession, m_ConfigureItem);
    m_Voter->addAggregator(m_ConfigureItem->getAggregator(), true, false);
}

void PresenceHelper::setAlwaysOnTop(bool onTop)
{
    m_AlwaysOnTop = onTop;
    if (m_LocationPublishDialog)
        m_LocationPublishDialog->setAlwaysOnTop(onTop);
}

void PresenceHelper::createLocationPublish()
{
    delete m_LocationPublishDialog.data();
    m_LocationPublishDialog = new Dialogs::LocationPublish(m_SessionManager);
    // The dialog is wired both ways: its answer comes back to cbSetLocation, and locationsReceived
    // hands it the locations it works with.
    CHECKED_CONNECT(m_LocationPublishDialog.data(), &Dialogs::LocationPublish::locationChanged, this,
        &PresenceHelper::cbSetLocation);
    CHECKED_CONNECT(this, &PresenceHelper::locationsReceived, m_LocationPublishDialog.data(),
        &Dialogs::LocationPublish::locationsReceived);
}

void PresenceHelper::showLocationPublish()
{
    if (!m_LocationPublishDialog)
        return;
    // Prepared before it is shown, so the window appears with its content set. The calls after
    // show also bring forward a dialog that is already open but hidden behind other windows.
    m_LocationPublishDialog->prepare();
    m_LocationPublishDialog->show();
    m_LocationPublishDialog->raise();
    m_LocationPublishDialog->activateWindow();
}

void PresenceHelper::setLocation(const Orq::Utils::Location::Info& info, bool force)
{
    APP_LOG(2) << "Time Zone: " << info.timeZone;
    APP_LOG(2) << "Country: " << info.country;
    APP_LOG(2) << "City: " << info.city;
    APP_LOG(2) << "State: " << info.state;
    APP_LOG(2) << "Manual Location: " << info.manualLocation;
    APP_ASSERT(m_OwnPresence);
    const Orq::Utils::Location::Info current = m_OwnPresence->getLocationInfo();
    // Both conditions must hold to skip. A location that is not blank is published again even if
    // it equals the current one.
    if (!force && Dialogs::LocationPublish::isBlank(current) && Dialogs::LocationPublish::sameLocation(current, info))
        return;
    APP_LOG(2) << "Can be used for own location.";
    m_OwnPresence->setLocation(info);
    emit ownLocationChanged();
}

void PresenceHelper::cbSetLocation(Orq::Utils::Location::Info info, bool dontAskAgain, bool accepted)
{
    {
        // handleLocations reads these two answers when the next location data is handled. The
        // block ends the settings object before setLocation emits ownLocationChanged.
        Orq::Settings settings(
            Orq::Settings::UserSettings, m_SessionManager ? m_SessionManager->userLocalData() : nullptr);
        settings.setValue(Dialogs::LocationPublish::KDontAskAgain, dontAskAgain);
        settings.setValue(Dialogs::LocationPublish::KAccepted, accepted);
    }
    // A refusal is forced through, so it is published even when the current location is blank
    // already.
    setLocation(info, !accepted);
}

void PresenceHelper::sessionReconnectionStateChanged(Orq::Sessions::SessionManagerBase*, bool reconnecting)
{
    APP_LOG(2) << "Reconnecting: " << int(reconnecting);
    // The flags are cleared when the reconnection starts, before new data comes in. The stored
    // locations are kept, so a first own location or an XMPP location can be handled at once with
    // the network location already held.
    if (!reconnecting)
        return;
    m_OwnLocationReceived = false;
    m_LocationsHandled = false;
}

void PresenceHelper::onSubSessionStateChanged(Orq::Sessions::SessionManagerBase*,
    const Orq::Sessions::SubSession* subSession, Orq::Sessions::SubSession::State state)
{
    // Other sub-sessions and other states leave the flags alone. This slot is connected only when
    // super presence is in use.
    if (!subSession || subSession->getType() != Orq::Sessions::SubSession::Xmpp || int(state) != 1)
        return;
    APP_LOG(2) << "XMPP session went to initialized state";
    m_OwnLocationReceived = false;
    m_LocationsHandled = false;
}

void PresenceHelper::onOwnLocationReceived(Orq::Utils::Location::Info info)
{
    if (!m_UseSuperPresence) {
        APP_LOG(4) << "m_UseSuperPresence failed. Returning from failed assertion";
        return;
    }
    // Done before the check for a first reception, so later copies from the server still refresh
    // the remembered text and time zone.
    if (!info.manualLocation.isEmpty()) {
        Orq::Settings settings(
            Orq::Settings::UserSettings, m_SessionManager ? m_SessionManager->userLocalData() : nullptr);
        settings.setValue(Dialogs::LocationPublish::KLastPublishedManualLocation, info.manualLocation);
        settings.setValue(Dialogs::LocationPublish::KLastPublishedTimezone, info.timeZone);
    }
    // Later copies start no further handling until a reconnection or a newly initialized XMPP
    // session clears the flag.
    if (m_OwnLocationReceived)
        return;
    m_OwnLocationReceived = true;
    if (m_SoapLocation && !m_LocationsHandled) {
        APP_LOG(2) << "We have SOAP Action data already. Handle initial location data.";
        handleLocations();
    }
}

void PresenceHelper::cbSoapActionLocationReceived(Orq::Utils::Location::Info info)
{
    if (m_SoapLocation)
        APP_LOG(2) << "We already had SOAP Action location data.";
    const QString lastAddress
        = Orq::Settings(Orq::Settings::UserSettings, m_SessionManager ? m_SessionManager->userLocalData() : nullptr)
              .value(Dialogs::LocationPublish::KLastReceivedIpAddress)
              .toString();
    // Stored before the test below, because handleLocations works from this member and gives up
    // without it.
    m_SoapLocation = std::make_unique<Orq::Utils::Location::Info>(info);
    // With super presence the network location waits for the server's copy, and
    // onOwnLocationReceived then does the handling. Once handled, the same address is ignored, but
    // if address A is stored and B arrives, handling runs again.
    if ((!m_UseSuperPresence || m_OwnLocationReceived) && (!m_LocationsHandled || lastAddress != info.ipAddress)) {
        APP_LOG(2) << "Handle " << (m_LocationsHandled ? "new ip address" : "initial") << " location data.";
        handleLocations();
    }
}

void PresenceHelper::cbXmppLocationReceived(Orq::Utils::Location::Info info)
{
    if (m_XmppLocation)
        APP_LOG(2) << "We already had XMPP location data.";
    m_XmppLocation = std::make_unique<Orq::Utils::Location::Info>(info);
    // A blank location counts as the user's own choice too: it means that none is to be shown, and
    // it must not be replaced by the network location.
    const bool manual = !info.manualLocation.isEmpty() || Dialogs::LocationPublish::isBlank(info);
    {
        Orq::Settings settings(
            Orq::Settings::UserSettings, m_SessionManager ? m_SessionManager->userLocalData() : nullptr);
        settings.setValue(Dialogs::LocationPublish::KManuallyPublished, manual);
        // For a location that is not manual the old text and time zone stay stored, but
        // handleLocations ignores them while KManuallyPublished is false.
        if (manual) {
            settings.setValue(Dialogs::LocationPublish::KLastPublishedManualLocation, info.manualLocation);
            // A time zone of "-" is saved as empty, which handleLocations takes as no time zone
            // given.
            settings.setValue(Dialogs::LocationPublish::KLastPublishedTimezone,
                info.timeZone == QLatin1String("-") ? QString() : info.timeZone);
        }
    }
    if (m_SoapLocation && !m_LocationsHandled) {
        APP_LOG(2) << "We have SOAP Action data already. Handle initial location data.";
        handleLocations();
    }
}

void PresenceHelper::handleLocations()
{
    APP_LOG(2) << "About to publish location";
    if (!m_SoapLocation) {
        APP_LOG(4) << "m_SoapLocation failed. Returning from failed assertion";
        return;
    }
    // Set before any signal goes out, so data arriving meanwhile is not taken for the first again.
    // It also stays set when the user is only asked.
    m_LocationsHandled = true;
    const Orq::Utils::Location::Info automatic = *m_SoapLocation;
    Orq::Settings settings(Orq::Settings::UserSettings, m_SessionManager ? m_SessionManager->userLocalData() : nullptr);
    // Compared before the new address is written further down. With nothing stored yet, any
    // address that is not empty counts as new.
    const bool newAddress
        = settings.value(Dialogs::LocationPublish::KLastReceivedIpAddress).toString() != automatic.ipAddress;
    if (newAddress)
        APP_LOG(2) << "Found new ip address.";

    // The XMPP location goes along only while the address is unchanged; after a move the dialog
    // gets a blank second location.
    if (!m_XmppLocation || newAddress) {
        APP_LOG(2) << "SOAP Action location available";
        emit locationsReceived(automatic, Orq::Utils::Location::Info());
    } else {
        APP_LOG(2) << "Combine SOAP Action and XMPP location.";
        emit locationsReceived(automatic, *m_XmppLocation);
    }

    // Only a user who said yes before is asked about a new place; the others keep their answer.
    if (newAddress && !settings.value(Dialogs::LocationPublish::KDontAskAgain, false).toBool()
        && settings.value(Dialogs::LocationPublish::KAccepted, false).toBool()) {
        APP_LOG(2) << "Lets publish.";
        // Nothing is published yet and the address is not stored on this path; the user's answer
        // goes on through cbSetLocation.
        showLocationPublish();
        return;
    }
    // The default here is true, while the test above uses false. On a first run with no answers
    // stored, the user is therefore not asked, and the network location is published and its
    // address remembered.
    if (settings.value(Dialogs::LocationPublish::KAccepted, true).toBool()) {
        Orq::Utils::Location::Info location = automatic;
        if (settings.value(Dialogs::LocationPublish::KManuallyPublished, false).toBool()) {
            APP_LOG(2) << "Has been manually given.";
            // Starts from an empty location so that the city or country found from the network
            // does not mix with the user's own text.
            location = Orq::Utils::Location::Info();
            location.manualLocation = settings.value(Dialogs::LocationPublish::KLastPublishedManualLocation).toString();
            const QString timeZone = settings.value(Dialogs::LocationPublish::KLastPublishedTimezone).toString();
            if (!timeZone.isEmpty())
                location.timeZone = timeZone;
        }
        if (newAddress) {
            APP_LOG(2) << "Updating new ip address: " << automatic.ipAddress;
            settings.setValue(Dialogs::LocationPublish::KLastReceivedIpAddress, automatic.ipAddress);
        }
        APP_LOG(2) << "Setting location: " << (Dialogs::LocationPublish::isBlank(location) ? 0 : 1);
        setLocation(location, false);
        return;
    }
    // The user chose no location; with super presence the server keeps that already.
    if (!m_UseSuperPresence)
        setLocation(Orq::Utils::Location::Info(), true);
}

bool PresenceHelper::event(QEvent* e)
{
    // Qt sends LanguageChange to the application and to widgets, not to a plain QObject, hence the
    // registration in the constructor.
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::event(e);
}

void PresenceHelper::createAvailabilityMenuModel()
{
    if (m_Menu) {
        APP_LOG(4) << "!m_Menu failed. Returning from failed assertion";
        return;
    }
    m_Menu = new Menu::MenuItem(this, uint(MenuBar::WindowContext::EAllContexts));
    Menu::MenuModel* model = m_Menu->getCreateMenuModel(false);
    for (const Entry& entry : entries()) {
        // Created without text; retranslate at the end fills in all the texts, so first build and
        // language change share one path.
        Menu::MenuItem* item = model->createMenuItem(QString());
        model->addMenuItem(item);
        item->setData(entry.state);
        item->setIconSource(QString::fromLatin1(entry.icon));
        item->setShortcut(KeyboardShortcuts::getShortcut(entry.shortcut));
        item->setIsCheckable(true);
        m_Voter->addAggregator(item->getAggregator(), true, false);
    }
    m_AvailabilityMenu = new QMenu;
    new Menu::MenuAdapter(m_Menu, m_AvailabilityMenu.data(), int(MenuBar::WindowContext::EAllContexts));
    CHECKED_CONNECT(model, &Menu::MenuModel::triggered, this, &PresenceHelper::menuItemTriggered);
    retranslate();
}

void PresenceHelper::retranslate()
{
    if (!m_Menu) {
        APP_LOG(4) << "m_Menu failed. Returning from failed assertion";
        return;
    }
    m_Menu->setText(tr("&Availability"));
    if (m_AvailabilityMenu)
        m_AvailabilityMenu->setTitle(m_Menu->getText());
    for (Menu::MenuItem* item : m_Menu->getCreateMenuModel(false)->getItems()) {
        // The text is derived from the stored state, so entries without data are left out here.
        if (item->getData().isValid())
            item->setText(availabilityDisplayText(item->getData().toInt()));
    }
    if (m_ConfigureItem)
        m_ConfigureItem->setText(tr("Availability Rules"));
}

void PresenceHelper::updateCheckedEntry()
{
    if (!m_Menu)
        return;
    // Reported states are reduced to their choice first: 4 checks the Away entry (7), while 16, a
    // call, gives 0 and leaves all the entries unchecked.
    const int choice = choiceOf(ownPresenceState());
    for (Menu::MenuItem* item : m_Menu->getCreateMenuModel(false)->getItems()) {
        if (item->getData().isValid())
            item->setIsChecked(item->getData().toInt() == choice);
    }
    // A click toggles the menu's own mark even where the entry's state stays the same.
    if (m_AvailabilityMenu) {
        for (QAction* action : m_AvailabilityMenu->actions()) {
            // QAction::setChecked emits toggled but not triggered, so correcting the mark does not
            // count as another click.
            if (action->isCheckable())
                action->setChecked(action->data().toInt() == choice);
        }
    }
}

} // namespace Utils
