/*
 * Shows the user's own presence in an availability menu and publishes the state picked there. The
 * constructor builds the menu from KEntries, registers for language changes and follows the
 * presence data, so that each change moves the check to the matching entry. A click goes the other
 * way: setOwnPresence publishes the entry's state, then the check is set again from the presence
 * data. choiceOf serves both directions, as it maps reported states to entries and decides which
 * codes may be published. Without presence data the state reads as 0.
 */
#include "presence_helper.h"

#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Menu/menu_adapter.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/qobject_language_change.h"
#include "app_logging.h"

#include <Orq/Presence/PresenceData.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>

namespace Utils {

namespace {

// One menu entry: the state it publishes and the shortcut that triggers it.
struct Entry
{
    int state;
    KeyboardShortcuts::Shortcut shortcut;
};

// The order here is the order in the menu. A state added here must be one that choiceOf maps to
// itself, or setOwnPresence refuses it and updateCheckedEntry leaves it unchecked.
const Entry KEntries[] = {
    {PresenceHelper::Available, KeyboardShortcuts::sPresenceAvailable},
    {PresenceHelper::Away, KeyboardShortcuts::sPresenceAway},
    {PresenceHelper::Busy, KeyboardShortcuts::sPresenceBusy},
    {PresenceHelper::Offline, KeyboardShortcuts::sPresenceOffline},
};

// The chosen state that a reported state belongs to: a state set by the service (away after
// inactivity, busy in a meeting, ...) still checks the entry of its kind. 0 for activity states.
int choiceOf(int state)
{
    // For example, 8 gives Away, while 5 (mobile) and 14 (meeting) fall through to 0. The groups
    // are the same as those that depend on allStates in availabilityText, so a new state code may
    // need a place in both.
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
    // Comes first because retranslate and updateCheckedEntry both assert that the action group
    // exists, and either may run once the steps below are done.
    createAvailabilityMenu();
    QObjectLanguageChange::registerObject(this);
    if (m_OwnPresence) {
        // Direct connections run in the order they were made, so listeners of ownPresenceChanged
        // may still find the old entry checked.
        CHECKED_CONNECT(
            m_OwnPresence.data(), &Orq::Presence::PresenceData::changed, this, &PresenceHelper::ownPresenceChanged);
        CHECKED_CONNECT(
            m_OwnPresence.data(), &Orq::Presence::PresenceData::changed, this, &PresenceHelper::updateCheckedEntry);
    }
    // The signal reports later changes; the state that holds at construction has to be read once
    // by hand.
    updateCheckedEntry();
}

PresenceHelper::~PresenceHelper()
{
    // The menu was made without a parent, so it has to be deleted here, whereas the action group
    // is a child and goes with this object.
    APP_LOG(1) << "Destruct.";
    // The tray may be showing the menu right now.
    if (m_AvailabilityMenu)
        m_AvailabilityMenu->deleteLater();
}

int PresenceHelper::ownPresenceState() const
{
    return m_OwnPresence ? m_OwnPresence->state() : 0;
}

QString PresenceHelper::ownStatusText() const
{
    return m_OwnPresence ? m_OwnPresence->statusText() : QString();
}

QString PresenceHelper::availabilityText(int state, bool indicateIfManual, bool isManual, bool allStates) const
{
    // The manual wording needs both: a caller that asks for it and a state set by hand.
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
        // Without allStates the four kinds that a user can choose give an empty text, and just
        // pending and the activity states are named. State 9 thus gives nothing, "available" with
        // allStates, or "manual available" when manual holds too.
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

QMenu* PresenceHelper::availabilityMenu() const
{
    return m_AvailabilityMenu;
}

bool PresenceHelper::isAvailabilityMenuEnabled() const
{
    return m_Entries && m_Entries->isEnabled();
}

void PresenceHelper::setOwnPresence(int code)
{
    APP_TRACE_SCOPE();
    // A code passes when choiceOf maps it to itself. Mobile (5) maps to 0, so it is logged and
    // refused.
    if (choiceOf(code) != code) {
        APP_LOG(3) << "Refusing to publish presence state " << code;
        return;
    }
    // Asserted after the refusal, so a refused code does not need presence data.
    APP_ASSERT(m_OwnPresence);
    m_OwnPresence->publishInternalPresence(code);
}

void PresenceHelper::setAvailabilityMenuEnabled(bool enabled)
{
    APP_ASSERT(m_Entries);
    // Disables the entries through their group; the menu itself can still be opened.
    m_Entries->setEnabled(enabled);
}

void PresenceHelper::setAlwaysOnTop(bool onTop)
{
    m_AlwaysOnTop = onTop;
}

bool PresenceHelper::event(QEvent* e)
{
    // Just the texts are renewed here, and the event still goes on to the base class.
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::event(e);
}

void PresenceHelper::createAvailabilityMenu()
{
    m_AvailabilityMenu = new QMenu;
    m_Entries = new QActionGroup(this);
    // An activity state (on a call, in a meeting) checks none of the four.
    m_Entries->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const Entry& entry : KEntries) {
        // An action whose parent is an action group joins that group, which is how the loops over
        // m_Entries->actions() find it later.
        auto* action = new QAction(m_Entries);
        action->setCheckable(true);
        action->setData(entry.state);
        action->setShortcut(KeyboardShortcuts::getShortcut(entry.shortcut));
        m_AvailabilityMenu->addAction(action);
        const int state = entry.state;
        CHECKED_CONNECT(action, &QAction::triggered, this, [this, state] {
            setOwnPresence(state);
            // Clicking toggled the entry; the check shows the published state, not the click.
            updateCheckedEntry();
        });
    }
    // The first texts and those after a language change come from the same place. The actions must
    // be in the group by now, or they would stay without text.
    retranslate();
    m_MenuItem = new Menu::MenuItem(this, uint(MenuBar::WindowContext::EAllContexts));
    new Menu::MenuItemAdapter(m_MenuItem, m_AvailabilityMenu.data());
}

void PresenceHelper::retranslate()
{
    APP_ASSERT(m_AvailabilityMenu && m_Entries);
    m_AvailabilityMenu->setTitle(tr("&Availability"));
    for (QAction* action : m_Entries->actions())
        action->setText(availabilityText(action->data().toInt()));
}

void PresenceHelper::updateCheckedEntry()
{
    APP_ASSERT(m_Entries);
    const int choice = choiceOf(ownPresenceState());
    // setChecked emits toggled but not triggered, so moving the check does not publish a state
    // again.
    for (QAction* action : m_Entries->actions())
        action->setChecked(action->data().toInt() == choice);
}

} // namespace Utils
