/*
 * Builds the hub and team telephony items of the settings page and answers the page's questions
 * about item texts and choices by text id. populateSection stores the session, then hands over to
 * one populate method for the section's type. The hub and window switches are tied in both
 * directions to stored values through SettingsValueBool, while the ring signal is written directly
 * through Orq::Settings. The team telephony items are made later, when blfControllerReady first
 * reports ready; it fills m_Ringers, from which updateRingSignals loads m_RingSignals and
 * m_RingSignal. getText, getValues, setText and playRingSignal work on those two members.
 */
#include "services_page_handler.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Calls/team_telephony_settings.h"
#include "Utils/Menu/session_state_watcher_enabler.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/Sounds/temporary_file_player.h"
#include "application.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/BlfController.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Services/CallCenterAgentHandler.h>
#include <Orq/Services/CallCenterAgentQueue.h>
#include <Orq/Services/PresenceRulesHandler.h>
#include <Orq/Sessions/Sip/BlfHolder.h>
#include <Orq/Settings.h>
#include <Orq/Utils/SettingsValue.h>

#include <QEvent>

namespace Utils {
namespace Settings {

namespace {

using Helpers::RingSignalHelper;

// Kept in the application settings, whereas the key below is kept in those of the session's user.
// Both read as true when nothing is stored.
const char KHubServiceEnabledKey[] = "settings/hub/hub_service_enabled";
const char KHubViewVisibleKey[] = "settings/hub/hub_view_visible";
// Holds the file of the chosen ring signal. The choice of no sound is not written here but as
// false under KPlayAlert, so the last file stays stored.
const QString KTeamTelephonyRingerKey = QStringLiteral("settings/sounds/defaultTeamTelephony");
const QString KTeamTelephonyDefaultFlag = QStringLiteral("defaultTeamTelephony");

// The window options of the team telephony section, in the order shown.
struct TeamTelephonyOption
{
    SettingsItemTextId::Value textId;
    // The address of the key's variable, not its value: the table can be initialised without
    // reading a key defined elsewhere. blfControllerReady dereferences it.
    const char* const* key;
};

// A new row also needs a text in teamTelephonyDescription; without one getDescriptionText goes on
// to the presence and queue texts. A switch whose key is not stored yet starts as on.
const TeamTelephonyOption KTeamTelephonyOptions[] = {
    {SettingsItemTextId::ShowTeamTelephonyWindow, &TeamTelephonySettings::KShowWindow},
    {SettingsItemTextId::AlwaysOnTop, &TeamTelephonySettings::KAlwaysOnTop},
    {SettingsItemTextId::OpenWhenTeamMemberRings, &TeamTelephonySettings::KOpenWindowWhenLineRings},
    {SettingsItemTextId::BringToFrontWhenLineRings, &TeamTelephonySettings::KBringToFrontWhenRings},
    {SettingsItemTextId::AlwaysAskBeforeClosingWindow, &TeamTelephonySettings::KConfirmClose},
};

// Null before the main window exists and where the page lives without the program around it.
QML::MainWindow* mainWindow()
{
    const Application* application = Application::instance();
    return application ? application->getMainWindow() : nullptr;
}

} // namespace

ServicesPageHandler::ServicesPageHandler(QObject* parent)
    : PageContentProvider(parent)
{
    // A queued signal can carry the list only when its type is registered at run time.
    qRegisterMetaType<QList<Orq::Services::CallCenterAgentQueue*>>();
    // Qt sends LanguageChange to the application and its windows, not to just any QObject, and
    // event() below depends on it.
    Utils::QObjectLanguageChange::registerObject(this);
}

ServicesPageHandler::~ServicesPageHandler()
{
    // Deleted here because the clean-up of QObject children runs after this class's members are
    // gone. The pointer is null when no rules section was populated, and deleting null does
    // nothing.
    delete m_PresenceRulesHandler;
    // The list holds plain pointers without a parent's clean-up to rely on here: this object owns
    // the queues.
    qDeleteAll(m_Queues);
}

void ServicesPageHandler::activate(bool active)
{
    // Set before the two calls, since sendPresenceRulesRequest returns at once while it is false.
    // Leaving the page therefore requests no rules.
    m_Active = active;
    sendPresenceRulesRequest();
    sendCallCenterAgentDetailsRequest();
}

void ServicesPageHandler::populateSection(
    SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent)
{
    APP_ASSERT(session);
    // Further sections with the same session reuse the two enablers. Session and enablers have to
    // be in place before the switch below: populateHub reads its settings through m_Session, and
    // populatePresenceRules takes the column's first state from m_XmppStateEnabler.
    if (session != m_Session) {
        m_Session = session;
        APP_CHECK(!m_XmppStateEnabler && !m_NetworkEnabler);
        delete m_XmppStateEnabler;
        delete m_NetworkEnabler;
        m_XmppStateEnabler = new SessionStateWatcherEnabler(session, SessionStateWatcherEnabler::EXmppSession, this);
        m_NetworkEnabler = new SessionStateWatcherEnabler(session, SessionStateWatcherEnabler::EVekSession, this);
    }
    switch (section->getType()) {
    case SettingsSectionType::TeamTelephony:
        populateTeamTelephony(section, itemParent);
        break;
    case SettingsSectionType::PresenceRules:
        populatePresenceRules(section, itemParent);
        break;
    case SettingsSectionType::Queues:
        populateQueues(section, itemParent);
        break;
    case SettingsSectionType::Hub:
        populateHub(section, itemParent);
        break;
    default:
        APP_ASSERT(false);
    }
}

bool ServicesPageHandler::event(QEvent* event)
{
    // The ring signals and agent states are kept as lists with their shown names, so a new
    // language means loading them again. An empty m_Ringers or a null handler means that the
    // section has nothing loaded yet. The event goes on to the base class in either case.
    if (event->type() == QEvent::LanguageChange) {
        if (!m_Ringers.isEmpty())
            updateRingSignals();
        if (m_CallCenterAgentHandler)
            updateAgentStates();
    }
    return PageContentProvider::event(event);
}

// Hub

void ServicesPageHandler::populateHub(SettingsSection* section, QObject* itemParent)
{
    const QString serviceKey = QString::fromLatin1(KHubServiceEnabledKey);
    const bool serviceEnabled = Orq::Settings(Orq::Settings::ApplicationSettings).value(serviceKey, true).toBool();
    auto* enableHub
        = new SettingsItem(SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::EnableHub, itemParent);
    // Set before onChanged is connected below, so that the stored state cannot come back as a
    // change by the user.
    enableHub->setOn(serviceEnabled);
    auto* enableHubValue = new Orq::Utils::SettingsValueBool(
        Orq::Settings::ApplicationSettings, serviceKey, serviceEnabled, m_Session, this);
    CHECKED_CONNECT(enableHubValue, &Orq::Utils::SettingsValueBool::valueChanged, enableHub, &SettingsItem::setOn);

    const QString visibleKey = QString::fromLatin1(KHubViewVisibleKey);
    // Unlike the service switch this is read with the user's local data, so two users of one
    // computer can differ here.
    const bool visible
        = Orq::Settings(Orq::Settings::UserSettings, m_Session->userLocalData()).value(visibleKey, true).toBool();
    auto* preferHubVisibleValue
        = new Orq::Utils::SettingsValueBool(Orq::Settings::UserSettings, visibleKey, visible, m_Session, this);
    // The sessions read the user's wish when the service comes on, so it is stored first.
    CHECKED_CONNECT(
        enableHub, &SettingsItem::onChanged, preferHubVisibleValue, &Orq::Utils::SettingsValueBool::setValue);
    // Qt calls directly connected slots in the order of their connection, so this line must stay
    // below the one above. Swapped, the service flag would be written while the old wish is still
    // stored.
    CHECKED_CONNECT(enableHub, &SettingsItem::onChanged, enableHubValue, &Orq::Utils::SettingsValueBool::setValue);
    // A change made elsewhere carries the user's wish and the main window along.
    CHECKED_CONNECT(enableHubValue, &Orq::Utils::SettingsValueBool::valueChanged, preferHubVisibleValue,
        [preferHubVisibleValue](bool enabled) {
            // preferHubVisibleValue is also the context of the connection, which ends with it, so
            // the captured pointer is not used after its deletion.
            preferHubVisibleValue->setValue(enabled);
            if (QML::MainWindow* main = mainWindow())
                main->setHubEnabled(enabled);
        });
    section->addItem(enableHub);

    auto* linkHubDesc = new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::LinkHubDesc, enableHub);
    // The bool of onChanged goes straight into setEnabled: switching the hub off disables the
    // label and, by the same connection below, the link.
    CHECKED_CONNECT(enableHub, &SettingsItem::onChanged, linkHubDesc, &SettingsItem::setEnabled);
    auto* linkHub = new SettingsItem(SettingsItemType::Link, this, SettingsItemTextId::LinkHub, enableHub);
    CHECKED_CONNECT(enableHub, &SettingsItem::onChanged, linkHub, &SettingsItem::setEnabled);
    CHECKED_CONNECT(linkHub, &SettingsItem::clicked, this, [] {
        if (QML::MainWindow* main = mainWindow())
            main->showHub();
    });
    enableHub->addChildItem(linkHubDesc);
    enableHub->addChildItem(linkHub);
}

// Team telephony

void ServicesPageHandler::populateTeamTelephony(SettingsSection* section, QObject* itemParent)
{
    // Passed on from signal to signal, so the play button made later in blfControllerReady can
    // listen to this object. Without a call controller the button just keeps its first state.
    if (Orq::MediaEngine::CallController* calls = m_Session->callController())
        CHECKED_CONNECT(calls, &Orq::MediaEngine::CallController::activeCalls, this, &ServicesPageHandler::activeCalls);
    // Without a holder no column is added and blfControllerReady is not connected, which is why
    // that slot may insist on a column.
    Orq::Sessions::Sip::Utils::BlfHolder* holder = m_Session->getBlf();
    if (!holder)
        return;
    auto* column = new SettingsItem(SettingsItemType::Column, this, SettingsItemTextId::None, itemParent);
    m_TeamTelephonyColumn = column;
    // Connected before setEnabled(false) below, because the section is hidden through this signal.
    // With the two swapped, the section would miss the change and stay as it was.
    CHECKED_CONNECT(column, &SettingsItem::enabledChanged, section, &SettingsSection::setVisible);
    // Until the monitored lines are there the section is hidden.
    column->setEnabled(false);
    section->addItem(column);
    CHECKED_CONNECT(holder, &Orq::Sessions::Sip::Utils::BlfHolder::blfControllerAvailable, this,
        &ServicesPageHandler::blfControllerReady);
    // The connection above tells of later changes; a controller that is ready already is handled
    // by a direct call. Should the signal come as well, the column is filled by then and nothing
    // is added twice.
    Orq::Controllers::BlfController* controller = holder->blfController();
    if (controller && controller->isControllerReady())
        blfControllerReady(true);
}

void ServicesPageHandler::blfControllerReady(bool ready)
{
    SettingsItem* column = m_TeamTelephonyColumn;
    APP_ASSERT(column);
    // Once shown the section stays: a line service that comes and goes would make the page jump.
    column->setEnabled(column->isEnabled() || ready);
    // The items are built on the first ready and kept. For the calls false, true, false, true: the
    // first leaves the column disabled and empty, the second enables and fills it, the third
    // leaves both as they are, and the fourth finds the children and returns.
    if (!ready || !column->childItemList().isEmpty())
        return;

    // m_Session is a QPointer and may have become null by the time the signal arrives, hence the
    // test here and further down.
    const Orq::Settings settings(Orq::Settings::UserSettings, m_Session ? m_Session->userLocalData() : nullptr);
    for (const TeamTelephonyOption& option : KTeamTelephonyOptions) {
        const QString key = QString::fromLatin1(*option.key);
        auto* item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, option.textId, column);
        const bool on = settings.value(key, true).toBool();
        // As with the hub, the stored state is set before the connections, so building the switch
        // writes nothing back.
        item->setOn(on);
        auto* value = new Orq::Utils::SettingsValueBool(Orq::Settings::UserSettings, key, on, m_Session, this);
        CHECKED_CONNECT(value, &Orq::Utils::SettingsValueBool::valueChanged, item, &SettingsItem::setOn);
        CHECKED_CONNECT(item, &SettingsItem::onChanged, value, &Orq::Utils::SettingsValueBool::setValue);
        column->addChildItem(item);
    }

    // Has to be filled before updateRingSignals, which loads the choices from it. A filled list is
    // also what makes event() load them again after a language change.
    m_Ringers.clear();
    RingSignalHelper::readRingSignals(m_Ringers, KTeamTelephonyDefaultFlag);
    // The drop-down does not exist yet and misses these signals; getValues and getText answer from
    // the members filled here.
    updateRingSignals();

    auto* row = new SettingsItem(SettingsItemType::SideBySideItems, this, SettingsItemTextId::ChooseSoundLabel, column);
    column->addChildItem(row);
    auto* sound = new SettingsItem(SettingsItemType::DropDown, this, SettingsItemTextId::ChooseSound, row);
    // 0.75 here and 0.25 for the play button add up to the whole row, so change them together.
    sound->setWidthRatio(0.75);
    CHECKED_CONNECT(this, &ServicesPageHandler::ringSignalsChanged, sound, &SettingsItem::valuesChanged);
    CHECKED_CONNECT(this, &ServicesPageHandler::ringSignalChanged, sound, &SettingsItem::valueChanged);
    // The way to a sound file of the user's own: setText emits openFileDialog, the drop-down takes
    // it over, and its fileSelected comes back to ringSignalFileSelected.
    CHECKED_CONNECT(this, &ServicesPageHandler::openFileDialog, sound, &SettingsItem::openFileDialog);
    CHECKED_CONNECT(sound, &SettingsItem::fileSelected, this, &ServicesPageHandler::ringSignalFileSelected);
    row->addChildItem(sound);
    auto* play = new SettingsItem(SettingsItemType::Button, this, SettingsItemTextId::ChooseSoundPlayButton, row);
    play->setWidthRatio(0.25);
    CHECKED_CONNECT(play, &SettingsItem::clicked, this, &ServicesPageHandler::playRingSignal);
    CHECKED_CONNECT(this, &ServicesPageHandler::activeCalls, play, &SettingsItem::setDisabled);
    // The ringer has the audio device while calls are there.
    const Orq::MediaEngine::CallController* calls = m_Session ? m_Session->callController() : nullptr;
    // activeCalls reports later changes, so calls that are already there are asked for once. No
    // session or no controller counts as no calls and leaves the button usable.
    play->setDisabled(calls && calls->hasCalls());
    row->addChildItem(play);
}

void ServicesPageHandler::updateRingSignals()
{
    // Works with what is stored under the two keys, so a new choice has to be stored before this
    // is called, as ringSignalFileSelected does.
    RingSignalHelper::loadRingSignals(m_RingSignals, m_RingSignal, m_Ringers, KTeamTelephonyRingerKey,
        QString::fromLatin1(TeamTelephonySettings::KPlayAlert), m_Session);
    // The list goes out before the selection, so a receiver already has the new choices when it is
    // told which of them is current.
    emit ringSignalsChanged(RingSignalHelper::getRingSignalNames(m_RingSignals));
    emit ringSignalChanged(m_RingSignal);
}

void ServicesPageHandler::ringSignalFileSelected(QUrl fileUrl)
{
    // An empty url or one of another scheme than "file" is dropped, and the stored choice stays.
    if (!fileUrl.isLocalFile())
        return;
    m_RingSignal = fileUrl.toLocalFile();
    Orq::Settings settings(Orq::Settings::UserSettings, m_Session ? m_Session->userLocalData() : nullptr);
    settings.setValue(KTeamTelephonyRingerKey, m_RingSignal);
    updateRingSignals();
}

void ServicesPageHandler::playRingSignal()
{
    // m_RingSignal is what the drop-down shows, so it is first turned into a file by means of the
    // choices. An empty result and the entry for no sound leave nothing to play.
    const QString file = RingSignalHelper::getRingSignalFile(m_RingSignal, m_RingSignals);
    if (file.isEmpty() || file == RingSignalHelper::KNoneFile)
        return;
    Sounds::TemporaryFilePlayer::playPreview(file, this, true);
}

// An empty result tells getDescriptionText that the id is not one of the hub's, so a hub text must
// not be empty.
QString ServicesPageHandler::hubDescription(SettingsItemTextId::Value textId)
{
    switch (textId) {
    case SettingsItemTextId::EnableHub:
        return tr("Enable %1").arg(StringHelper::hubName(true));
    case SettingsItemTextId::LinkHubDesc:
        return tr("Go to %1 Settings to Enable Apps").arg(StringHelper::hubName(true));
    case SettingsItemTextId::LinkHub:
        return tr("%1 Settings").arg(StringHelper::hubName(true));
    default:
        return QString();
    }
}

// Empty means "not mine" here too. ChooseSound has no case because the drop-down has no
// description; getDescriptionText sorts it out before its assertion.
QString ServicesPageHandler::teamTelephonyDescription(SettingsItemTextId::Value textId) const
{
    switch (textId) {
    case SettingsItemTextId::ShowTeamTelephonyWindow:
        return tr("Show window");
    case SettingsItemTextId::AlwaysOnTop:
        return tr("Set to be always on top");
    case SettingsItemTextId::OpenWhenTeamMemberRings:
        return tr("Open when a team member rings");
    case SettingsItemTextId::BringToFrontWhenLineRings:
        return tr("Bring to front when line rings");
    case SettingsItemTextId::AlwaysAskBeforeClosingWindow:
        return tr("Always ask before closing window");
    case SettingsItemTextId::ChooseSoundLabel:
        return tr("Ring signal for team member line");
    case SettingsItemTextId::ChooseSoundPlayButton:
        return tr("Play");
    default:
        return QString();
    }
}

// The text interface

QString ServicesPageHandler::getDescriptionText(const SettingsItem& item, bool quiet) const
{
    // Four sources are asked in turn and the first that knows the id wins. The first two show it
    // by a text that is not empty. The other two use a flag, because an item they know may rightly
    // have no text, like the column of the presence rules.
    const SettingsItemTextId::Value textId = item.getTextId();
    const QString hub = hubDescription(textId);
    if (!hub.isEmpty())
        return hub;
    const QString teamTelephony = teamTelephonyDescription(textId);
    if (!teamTelephony.isEmpty())
        return teamTelephony;
    bool known = false;
    QString text = presenceRulesDescription(item, known);
    if (known)
        return text;
    text = queuesDescription(item, known);
    if (known)
        return text;
    // Plain columns and the sound drop-down have no description, which is no mistake, so they
    // leave before the assertion.
    if (textId == SettingsItemTextId::None || textId == SettingsItemTextId::ChooseSound)
        return QString();
    textIdAssertion(quiet, Q_FUNC_INFO, textId);
    return QString();
}

QString ServicesPageHandler::getText(const SettingsItem& item, bool quiet) const
{
    const SettingsItemTextId::Value textId = item.getTextId();
    if (textId == SettingsItemTextId::ChooseSound)
        return m_RingSignal;
    switch (textId) {
    case SettingsItemTextId::PresenceRuleAvailableForwardToSetNumber:
    case SettingsItemTextId::PresenceRuleAwayForwardToSetNumber:
    case SettingsItemTextId::PresenceRuleBusyForwardToSetNumber:
    case SettingsItemTextId::PresenceRuleOfflineForwardToSetNumber:
        // A state without an entered number gives an empty string.
        return m_ForwardToNumbers.value(textId);
    case SettingsItemTextId::QueuesStates:
        // The index is -1 without a choice and could lie past the end of a shorter list. With
        // three states, 0 to 2 give a name, while -1 and 3 give an empty string.
        return m_SelectedAgentState >= 0 && m_SelectedAgentState < m_AgentStates.size()
            ? m_AgentStates.at(m_SelectedAgentState).name
            : QString();
    case SettingsItemTextId::QueuesLineAvailability: {
        const Orq::Services::CallCenterAgentQueue* queue = queueOf(item);
        if (!queue)
            return QString();
        return queue->getAvailable() ? tr("In") : tr("Out");
    }
    default:
        textIdAssertion(quiet, Q_FUNC_INFO, textId);
        return QString();
    }
}

bool ServicesPageHandler::setText(const SettingsItem& item, const QString& text)
{
    switch (item.getTextId()) {
    case SettingsItemTextId::ChooseSound: {
        // The first entry is no sound but the way to the file dialog. Nothing is stored and
        // m_RingSignal keeps its value until ringSignalFileSelected gets a file.
        if (!m_RingSignals.isEmpty() && text == m_RingSignals.first().first) {
            emit openFileDialog(tr("Open Sound File"), QString(), QStringList{tr("Sound files (*.wav)")});
            return true;
        }
        m_RingSignal = text;
        const QString file = RingSignalHelper::getRingSignalFile(text, m_RingSignals);
        // Choosing no sound stores false under KPlayAlert and leaves the ringer key alone;
        // choosing a sound stores true and its file.
        const bool on = file != RingSignalHelper::KNoneFile;
        Orq::Settings settings(Orq::Settings::UserSettings, m_Session ? m_Session->userLocalData() : nullptr);
        settings.setValue(QString::fromLatin1(TeamTelephonySettings::KPlayAlert), on);
        if (on)
            settings.setValue(KTeamTelephonyRingerKey, file);
        return true;
    }
    case SettingsItemTextId::PresenceRuleAvailableForwardToSetNumber:
    case SettingsItemTextId::PresenceRuleAwayForwardToSetNumber:
    case SettingsItemTextId::PresenceRuleBusyForwardToSetNumber:
    case SettingsItemTextId::PresenceRuleOfflineForwardToSetNumber:
        // Kept under the id of its own state and not sent from here. presenceRuleChanged looks the
        // number up when an item of the rule reports a change.
        m_ForwardToNumbers.insert(item.getTextId(), text);
        return true;
    case SettingsItemTextId::QueuesStates:
        // The state is found by its shown name, so of two equal names the first is taken. Choosing
        // the current state again returns false; a name that is not in the list leaves the
        // selection as it is.
        for (int index = 0; index < m_AgentStates.size(); ++index) {
            if (m_AgentStates.at(index).name != text)
                continue;
            if (index == m_SelectedAgentState)
                return false;
            m_SelectedAgentState = index;
            return true;
        }
        return true;
    case SettingsItemTextId::QueuesLineAvailability: {
        Orq::Services::CallCenterAgentQueue* queue = queueOf(item);
        if (!queue)
            return true;
        // Compared with the translated word, so a text other than this one means out. The queue is
        // touched just when its availability really changes.
        const bool joined = text == tr("In");
        if (joined == queue->getAvailable())
            return false;
        queue->setAvailable(joined);
        return true;
    }
    default:
        textIdAssertion(false, Q_FUNC_INFO, item.getTextId());
        return false;
    }
}

QStringList ServicesPageHandler::getValues(const SettingsItem& item, bool quiet) const
{
    switch (item.getTextId()) {
    case SettingsItemTextId::ChooseSound:
        return RingSignalHelper::getRingSignalNames(m_RingSignals);
    case SettingsItemTextId::QueuesStates: {
        QStringList names;
        for (const AgentState& state : m_AgentStates)
            names.append(state.name);
        return names;
    }
    case SettingsItemTextId::QueuesLineAvailability:
        // The same two translated words as in getText and setText. All three places must change
        // together, or a choice would no longer be recognised. An item without a queue offers no
        // choices.
        return queueOf(item) ? QStringList{tr("In"), tr("Out")} : QStringList();
    default:
        textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
        return QStringList();
    }
}

} // namespace Settings
} // namespace Utils
