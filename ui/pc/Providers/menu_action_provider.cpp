/*
 * Keeps one QAction per application command and adjusts its text, visibility, enabled state and
 * check mark to the session and the settings. The constructor creates the actions, initialize
 * links some of them to platform actions, and the update methods show or hide them by
 * configuration. Since the two retrieve commands are named by which of them is visible, a change
 * of visibility is followed by retranslate. updateSessionActions also stores m_Session, which
 * decides the settings store that updateSortChecks reads, so it has to run before the contact-list
 * update for the marks to come from the user's store.
 */
#include "menu_action_provider.h"
#include "profile_picture_helper.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Menu/keyboard_shortcuts.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionId.h>
#include <Orq/Actions/ActionsProviderFactory.h>
#include <Orq/Actions/Enabler.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Models/Helper.h>
#include <Orq/Services/CallCenterAgentHandler.h>
#include <Orq/Services/Xmpp/XmppGuestHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <qtsingleapplication.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace Providers {

namespace {

const char* const KSortKey = "contactlist/sort";
// The one value that is compared. Any other stored text, and a missing one, counts as sorting by
// last name.
const char* const KSortByFirstName = "first name";
const char* const KShowOfflineKey = "contactlist/showOfflineContacts";

using Config = Orq::Configuration::ConfigId;
using PlatformAction = Orq::Actions::ActionIds;

// The source type under which the platform sees the application menu.
const int KSourceType = 9;

// Application commands that follow a platform action, in linking order. The platform carries out
// those it performs itself (the service's codes for parked and pulled calls); the application
// carries out the others.
const struct
{
    // A key into m_Actions, while platformAction comes from the platform's own numbering. Both are
    // plain ints, so the compiler does not notice when they are swapped.
    int id;
    int platformAction;
    bool platformPerforms;
} KLinkedActions[] = {
    {ActionRetrieveParkedCall, PlatformAction::RetrieveParkedCall, true},
    {ActionRetrieveParkedCallOnPhone, PlatformAction::RetrieveParkedCallOnPhone, true},
    {ActionPullCall, PlatformAction::PullCall, true},
    {ActionNewContact, PlatformAction::AddContact, false},
    {ActionTestCall, PlatformAction::TestCall, false},
    {ActionCopyGuestJoinLink, PlatformAction::CopyGuestJoinLink, false},
    {ActionResetGuestJoinLink, PlatformAction::ResetGuestJoinLink, false},
    {ActionCallCenter, PlatformAction::CallCenter, false},
};

} // namespace

MenuActionProvider::MenuActionProvider(QtSingleApplication* parent)
    : Orq::Actions::Source(parent)
    , m_AcceptedActions{PlatformAction::RetrieveParkedCall, PlatformAction::RetrieveParkedCallOnPhone,
          PlatformAction::PullCall, PlatformAction::AddContact, PlatformAction::TestCall, PlatformAction::CallCenter}
{
    // Fills the map for each id from 0 to ActionCount - 1, that is 0 to 21. Other methods use
    // m_Actions.value(...) for a named id without a null check and rely on this, so a new id has
    // to stay below ActionCount with no gap in the numbering.
    for (int id = 0; id < ActionCount; ++id) {
        delete m_Actions.value(id);
        m_Actions.insert(id, new QAction(this));
    }
    // After the pick's receivers have written the store.
    for (int id : {ActionSortByFirstName, ActionSortByLastName, ActionShowOfflineContacts, ActionShowProfilePhotos})
        CHECKED_CONNECT(m_Actions.value(id), &QAction::triggered, this, &MenuActionProvider::updateSortChecks,
            Qt::QueuedConnection);
}

QList<Orq::Actions::ActionData> MenuActionProvider::getActions() const
{
    QList<Orq::Actions::ActionData> actions;
    for (int id : m_AcceptedActions) {
        Orq::Actions::ActionData data;
        data.id = id;
        actions.append(data);
    }
    return actions;
}

int MenuActionProvider::getSourceType() const
{
    return KSourceType;
}

Orq::Actions::DefaultEmailAppEnabler* MenuActionProvider::getEmailEnabler() const
{
    return m_EmailEnabler;
}

void MenuActionProvider::initialize(Orq::Actions::ActionsProviderFactory* factory)
{
    APP_ASSERT(factory);
    // A later session replaces the provider of the earlier one, which is destroyed before its
    // successor is created. On the first call the pointer is null and delete does nothing.
    delete m_Provider;
    m_Provider = factory->createActionsProvider(this, true);
    APP_ASSERT(m_Provider);
    m_Provider->setAcceptedActions(m_AcceptedActions, false);
    for (const auto& link : KLinkedActions) {
        QAction* action = m_Actions.value(link.id);
        Orq::Actions::Action* platformAction = m_Provider->getActionById(link.platformAction);
        // A platform action that the provider does not return is skipped, and its command gets no
        // link to this provider.
        if (action && platformAction)
            platformAction->linkQAction(action, link.platformPerforms);
    }
    m_Provider->setActionSource(this);
    // A factory without an enabler leaves the earlier pointer as it is. Being a QPointer, it
    // becomes null by itself when the object it points to is deleted.
    if (Orq::Actions::DefaultEmailAppEnabler* enabler = factory->getDefaultEmailAppEnabler())
        m_EmailEnabler = enabler;
    // The links may have withdrawn a retrieve command, which renames the other.
    retranslate();
}

QAction* MenuActionProvider::getAction(int id) const
{
    return m_Actions.value(id);
}

QString MenuActionProvider::getActionText(int id) const
{
    const QString appName = QCoreApplication::applicationName();
    // The two retrieve commands read as a submenu pair only while both are offered.
    const bool bothRetrieveShown = m_Actions.value(ActionRetrieveParkedCall)
        && m_Actions.value(ActionRetrieveParkedCall)->isVisible() && m_Actions.value(ActionRetrieveParkedCallOnPhone)
        && m_Actions.value(ActionRetrieveParkedCallOnPhone)->isVisible();
    // A negative id turns into a very large unsigned number, matches no case and ends at the log
    // line below, as does an id of 22 or more.
    switch (static_cast<unsigned>(id)) {
    case ActionAbout:
        return tr("&About %1", "In File/ and application_name/ menus, %1 is the application name").arg(appName);
    case ActionPreferences:
        return tr("&Options...", "In File/ and application_name/ menus");
    case ActionCallCenter:
        return tr("Call Ce&nter", "In Window/ menu");
    case ActionIncomingCalls:
        return tr("Incoming Calls", "In Calls/ menu");
    case ActionOutgoingCalls:
        return tr("Outgoing Calls", "In Calls/ menu");
    case ActionOpenApplication:
        return tr("Open Application");
    case ActionNewContact:
        return tr("New Contact");
    case ActionRetrieveParkedCall:
        // With both commands visible the pair reads "With <application name>" and "With Phone"
        // below a submenu title. Once either is hidden, the remaining one reads "Retrieve Parked
        // Call" and makes sense on its own.
        return bothRetrieveShown
            ? tr("With %1", "In ../Retrieve Parked Call/ menu, %1 is the application name").arg(appName)
            : tr("&Retrieve Parked Call", "In Calls/ menu");
    case ActionRetrieveParkedCallOnPhone:
        return bothRetrieveShown ? tr("With Phone", "In ../Retrieve Parked Call/ menu")
                                 : tr("&Retrieve Parked Call", "In Calls/ menu");
    case ActionPullCall:
        return tr("&Pull Call", "In Calls/ menu");
    case ActionSortByFirstName:
        return tr("Sort by First Name", "In Contacts/ menu");
    case ActionSortByLastName:
        return tr("Sort by Last Name", "In Contacts/ menu");
    case ActionShowOfflineContacts:
        return tr("Show Offline Contacts", "In Contacts/ menu");
    case ActionShowProfilePhotos:
        return tr("Show Profile Photos", "In Contacts/ menu");
    case ActionSignOut:
        return tr("&Sign Out");
    case ActionQuit:
        return tr("Exit");
    case ActionHelp:
        return tr("&Help", "In Help/ menu");
    case ActionUpdateEmergencyAddress:
        return tr("Update Emergency Address", "In File/ and application_name/ menus");
    case ActionAlwaysOnTop:
        return tr("Always on Top");
    case ActionCopyGuestJoinLink:
        return tr("Copy &Guest Join Link", "In ../My Room Invitations/ menu");
    case ActionResetGuestJoinLink:
        return tr("&Reset Guest Join Link", "In ../My Room Invitations/ menu");
    case ActionTestCall:
        return tr("&Test Call", "In Calls/ menu");
    }
    APP_LOG(4) << "no such action: " << id;
    return QString();
}

void MenuActionProvider::retranslate()
{
    // The map key is the command id, so the text can be worked out again from it at any time.
    // Besides a language change, a change in the visibility of a retrieve command needs this call
    // too.
    for (auto it = m_Actions.cbegin(); it != m_Actions.cend(); ++it)
        it.value()->setText(getActionText(it.key()));
}

void MenuActionProvider::updateSortActions()
{
    // When the helper reports furigana, both sort commands are hidden. The two show commands keep
    // the visibility that updateContactListActions gave them.
    const bool furigana = Orq::Models::Helper::furiganaSelected(QVariant(QStringLiteral("en")));
    m_Actions.value(ActionSortByFirstName)->setVisible(!furigana);
    m_Actions.value(ActionSortByLastName)->setVisible(!furigana);
    retranslate();
    updateSortChecks();
}

void MenuActionProvider::updateSessionActions(Orq::Sessions::SessionManagerBase* session)
{
    // Kept for updateSortChecks. A null session clears it, and the marks then come from the
    // application's settings instead of the user's.
    m_Session = session;
    const Orq::Configuration::Config* config = session ? session->configuration() : nullptr;
    // Without a session or a configuration each flag is false, so signing out hides the commands
    // that depend on one instead of leaving the last session's choice on screen.
    const auto flag = [config](int id) { return config && config->value(id).toBool(); };
    // With SoftphoneCalls and CallPark on and DeskPhoneCalls off, for example, this command is
    // shown and its phone counterpart hidden, so retranslate at the end gives this one the full
    // name.
    setActionVisible(ActionRetrieveParkedCall, flag(Config::SoftphoneCalls) && flag(Config::CallPark));
    setActionVisible(ActionRetrieveParkedCallOnPhone, flag(Config::DeskPhoneCalls) && flag(Config::CallPark));
    setActionVisible(ActionPullCall, flag(Config::SoftphoneCalls) && flag(Config::CallPull));
    setActionVisible(ActionTestCall, flag(Config::SoftphoneCalls) && flag(Config::TestCall));

    // Hidden first, so that a session without an agent handler does not keep the command of the
    // session before.
    setActionVisible(ActionCallCenter, false);
    if (Orq::Services::CallCenterAgentHandler* agent = session ? session->callCenterAgentHandler() : nullptr) {
        setActionVisible(ActionCallCenter, agent->isServiceAssigned());
        // Once per handler, however often the session is updated.
        disconnect(agent, nullptr, this, nullptr);
        // The state read above covers an assignment that has already been made; this signal covers
        // one that is made or withdrawn later in the session.
        connect(agent, &Orq::Services::CallCenterAgentHandler::callCenterServiceAssigned, this,
            &MenuActionProvider::showCallCenterAction);
    }

    Orq::Services::Xmpp::XmppGuestHandler* guestHandler = session ? session->guestHandler() : nullptr;
    // The pointer converts to bool: both guest commands are visible exactly when the session has a
    // guest handler. Whether they can be picked is decided separately by enableGuestActions and
    // invitationReady.
    setActionVisible(ActionCopyGuestJoinLink, guestHandler);
    setActionVisible(ActionResetGuestJoinLink, guestHandler);
    setActionVisible(ActionUpdateEmergencyAddress, flag(Config::EmergencyAddress));
    if (guestHandler) {
        // Removes whatever connections lead from this handler to this object, so both signals have
        // to be connected again below. Without it, a second update of the same session would make
        // each slot run twice per signal.
        disconnect(guestHandler, nullptr, this, nullptr);
        if (!QObject::connect(guestHandler, &Orq::Services::Xmpp::XmppGuestHandler::invitationGenerated, this,
                &MenuActionProvider::invitationReady))
            APP_LOG(4)
                << "QObject::connect( guestHandler, &Orq::Services::Xmpp::XmppGuestHandler::invitationGenerated, "
                   "this, &MenuActionProvider::invitationReady ) failed";
        if (!QObject::connect(guestHandler, &Orq::Services::Xmpp::XmppGuestHandler::enableFeatureActions, this,
                &MenuActionProvider::enableGuestActions))
            APP_LOG(4)
                << "QObject::connect( guestHandler, &Orq::Services::Xmpp::XmppGuestHandler::enableFeatureActions, "
                   "this, &MenuActionProvider::enableGuestActions ) failed";
        // The service may have turned the guest features on, or made an invitation, before the
        // session's commands were set up.
        enableGuestActions(guestHandler->areFeatureActionsEnabled());
        // Has to follow enableGuestActions, which may just have disabled the copy command. With
        // the features off but an invitation at hand, the copy command ends up enabled and the
        // reset command disabled.
        if (!guestHandler->invitation().isEmpty())
            invitationReady(QString(), guestHandler->invitation());
    }
    // The visibility of the retrieve commands was set above, and their names depend on it.
    retranslate();
}

void MenuActionProvider::updateContactListActions(Orq::Sessions::SessionManagerBase* session)
{
    const Orq::Configuration::Config* config = session ? session->configuration() : nullptr;
    const bool contactListStyle = config && config->value(Config::XmppEnabled).toBool();
    setActionVisible(ActionShowOfflineContacts, contactListStyle);
    setActionVisible(ActionShowProfilePhotos, contactListStyle);
    // Ends in updateSortChecks, which reads through m_Session and not through the session passed
    // in here, so updateSessionActions must have been given the same session before.
    updateSortActions();
}

void MenuActionProvider::setActionVisible(int id, bool visible)
{
    if (QAction* action = m_Actions.value(id))
        action->setVisible(visible);
}

void MenuActionProvider::updateSortChecks()
{
    // The session pointer is weak: after the session is deleted this falls back to the
    // application's settings by itself.
    Orq::Settings settings(m_Session ? Orq::Settings::UserSettings : Orq::Settings::ApplicationSettings,
        m_Session ? m_Session->userLocalData() : nullptr);
    const bool byFirstName
        = settings.value(QString::fromLatin1(KSortKey)).toString() == QLatin1String(KSortByFirstName);
    // A store that holds just "first name" under the sort key gives true, false, true, true: the
    // two sort marks exclude each other, and the show marks are on until the user turns them off.
    const struct
    {
        int id;
        bool checked;
    } entries[] = {
        {ActionSortByFirstName, byFirstName},
        {ActionSortByLastName, !byFirstName},
        {ActionShowOfflineContacts, settings.value(QString::fromLatin1(KShowOfflineKey), true).toBool()},
        {ActionShowProfilePhotos,
            settings.value(QString::fromLatin1(ProfilePictureHelper::ShowPhotosKey), true).toBool()},
    };
    // A pick toggles the mark of the entry it was made in; the store says which order and which
    // contacts the list shows, and changed() puts that on every entry, also where the action's own
    // mark already said so.
    for (const auto& entry : entries) {
        QAction* action = m_Actions.value(entry.id);
        if (!action)
            continue;
        // Neither branch emits triggered(), so the queued connection made in the constructor does
        // not start this method again.
        if (action->isChecked() == entry.checked)
            emit action->changed();
        else
            action->setChecked(entry.checked);
    }
}

void MenuActionProvider::sessionStateChanged(bool)
{
}

QAction* MenuActionProvider::addCallParkActions(QMenu* menu, QMenu* retrieveMenu)
{
    using Utils::KeyboardShortcuts;
    // The three lookups are used without a null check because the constructor has created an
    // action for each of these ids.
    QAction* pull = m_Actions.value(ActionPullCall);
    QAction* withApp = m_Actions.value(ActionRetrieveParkedCall);
    QAction* withPhone = m_Actions.value(ActionRetrieveParkedCallOnPhone);

    pull->setShortcut(KeyboardShortcuts::getShortcut(KeyboardShortcuts::sPullCall));
    menu->addAction(pull);

    QMenu* target = menu;
    // The layout follows the visibility at the time of the call, so updateSessionActions has to
    // run first. With both commands visible they go into a submenu, the caller's if one was passed
    // and a new one otherwise; with one or none visible they are added straight to menu.
    if (withApp->isVisible() && withPhone->isVisible()) {
        if (retrieveMenu) {
            menu->addMenu(retrieveMenu);
            target = retrieveMenu;
        } else {
            target = menu->addMenu(tr("Retrieve Parked Call"));
        }
    }
    const QKeySequence retrieve = KeyboardShortcuts::getShortcut(KeyboardShortcuts::sRetrieveParkedCall);
    withApp->setShortcut(retrieve);
    // Both are added whatever their visibility, since a hidden QAction takes up no row in a menu.
    target->addAction(withApp);
    target->addAction(withPhone);
    if (!withApp->isVisible())
        withPhone->setShortcut(retrieve);
    return menu->addSeparator();
}

QMenu* MenuActionProvider::getSortContactsMenu(QMenu* menu, QWidget* parent)
{
    if (!menu) {
        menu = new QMenu(tr("Sort Contacts"), parent);
        // A new menu without a parent has no other owner, so it disposes of itself when it closes.
        // deleteLater waits for the event loop, because aboutToHide is emitted while the menu is
        // still at work. The commands survive this: addAction does not take ownership, and the
        // provider is their parent.
        if (!parent)
            CHECKED_CONNECT(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    }
    const int ids[]
        = {ActionSortByFirstName, ActionSortByLastName, -1, ActionShowOfflineContacts, ActionShowProfilePhotos};
    // The -1 is not a command id but marks the place of the separator between the sort and the
    // show commands.
    for (int id : ids) {
        if (id < 0) {
            menu->addSeparator();
            continue;
        }
        QAction* action = m_Actions.value(id);
        if (!action)
            continue;
        menu->addAction(action);
        // Has to happen before updateSortChecks below, since an action that is not checkable shows
        // no mark.
        action->setCheckable(true);
    }
    updateSortChecks();
    return menu;
}

void MenuActionProvider::invitationReady(QString, QString)
{
    // Both arguments are ignored; that an invitation exists is enough to make its link available
    // for copying. The reset command is left to enableGuestActions.
    m_Actions.value(ActionCopyGuestJoinLink)->setEnabled(true);
}

void MenuActionProvider::enableGuestActions(bool enabled)
{
    m_Actions.value(ActionCopyGuestJoinLink)->setEnabled(enabled);
    m_Actions.value(ActionResetGuestJoinLink)->setEnabled(enabled);
}

void MenuActionProvider::showCallCenterAction(bool assigned)
{
    // Runs at each change of the assignment, so the command also disappears again when the service
    // is withdrawn.
    m_Actions.value(ActionCallCenter)->setVisible(assigned);
}

MenuActionProvider* createMenuActionProvider(QtSingleApplication* application)
{
    return new MenuActionProvider(application);
}

} // namespace Providers
