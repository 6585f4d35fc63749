/*
 * Keeps the targets of the window's actions in step with what is selected in the contacts, active
 * sessions and history lists, and starts the default action on them. The three selection slots
 * feed two shared composites, one of contacts and history entries and one of sessions, and clear
 * the lists that may not stay selected beside their own. History rows are first turned into the
 * people they are with. triggerDefaultAction() flushes a delayed search before it picks the
 * action, and actedHistoryEntries() compares the history's selection with the composite to tell
 * whether the action really concerns the history.
 */
#include "libqml/window/main_window.h"
#include "libqml/window/main_window_internal.h"

#include "Dialogs/group_name_input.h"
#include "Dialogs/message_window.h"
#include "Models/dialpad_buttons_model.h"
#include "Models/error_info_model.h"
#include "Models/left_pane_button_filter.h"
#include "Models/left_pane_buttons_model.h"
#include "Models/peer_text_model.h"
#include "Models/timeline_tabs_model.h"
#include "Providers/config_xml.h"
#include "Providers/factory.h"
#include "Providers/media_volume_helper.h"
#include "Providers/menu_action_provider.h"
#include "Providers/profile_picture_helper.h"
#include "Utils/Actions/actions_helper.h"
#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/functor.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/MainWindow/presence_helper.h"
#include "Utils/MainWindow/timeline_ui_helper.h"
#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_bar_layout_filter.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/textfield_actions_handler.h"
#include "Utils/Selection/active_selection_handler.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/Selection/timeline_selection_handler.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Windows/windowmanager.h"
#include "application.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionData.h>
#include <Orq/Actions/ActionId.h>
#include <Orq/Actions/ActiveCommsSourceComposite.h>
#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/IPresenceController.h>
#include <Orq/Controllers/XmppChatController.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Models/ActiveCommsFilter.h>
#include <Orq/Models/ActiveCommsModel.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Models/ContactGroupSortProxy.h>
#include <Orq/Models/Groups.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/SearchFilter.h>
#include <Orq/Models/SearchGroups.h>
#include <Orq/Models/SelectionHandler.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Models/TimelineFilter.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QAction>
#include <QCoreApplication>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSystemTrayIcon>

#include <algorithm>
namespace QML {

using namespace MainWindowInternal;

// Selection

namespace {

// An address counts as a room when the controller knows it, or when all that follows its first "@"
// is the room server's name, whatever the case. The check for an empty server name matters for
// phone numbers: they have no "@", so their server part is empty too and would equal an empty
// name.
bool isChatRoomAddress(const QString& address, const Orq::Controllers::XmppChatController* rooms)
{
    if (!rooms)
        return false;
    const QString server = rooms->mucServer();
    return rooms->hasRoom(address)
        || (!server.isEmpty() && address.section(QLatin1Char('@'), 1).compare(server, Qt::CaseInsensitive) == 0);
}

// The person a history entry is with: the stored contact, else the store's temporary contact for the
// entry's address, so that chats and calls reach people who are no contacts of the user's too. A
// chat room's entry has no one person to act on.
Orq::Contacts::IContact* historyPeerOf(
    const Orq::Models::TimelineEntry* entry, Orq::Sessions::SessionManagerBase* session)
{
    // With no session there is no store to ask, so the result is then whatever contact the entry
    // has, possibly null.
    if (entry->contact() || !session)
        return entry->contact();
    const QString address = entry->address().trimmed();
    Orq::Contacts::Contacts* store = session->contactsManager().data();
    if (!store || address.isEmpty() || isChatRoomAddress(address, session->xmppChatController()))
        return nullptr;
    Orq::Contacts::IContact* peer = store->getCreateContact(address, true, true);
    // Made earlier for a call with the person, it may know no address to chat with.
    if (peer && peer->isTemporary() && peer->imAddress().isEmpty()
        && !Orq::Utils::PhoneNumberParser::isValidPhoneNumber(address)) {
        // The info is copied, changed in one field and set again, so the contact's other details
        // stay as they were. Phone numbers do not get this far, as they are no address to chat
        // with.
        Orq::Contacts::ContactInfo info = peer->info();
        info.imAddress = address;
        peer->setInfo(info);
    }
    return peer;
}

// Collects the contacts behind the selected rows, each once and in the order first met. A row's
// object is either a contact or a history entry, which historyPeerOf() resolves; rows that give
// neither are left out. Three entries with the same person therefore yield one contact, and a
// room's entry without a stored contact yields none.
QList<Orq::Contacts::IContact*> contactsOf(
    const QItemSelection& selection, int role, Orq::Sessions::SessionManagerBase* session)
{
    QList<Orq::Contacts::IContact*> found;
    for (const QModelIndex& index : selection.indexes()) {
        QObject* object = index.data(role).value<QObject*>();
        Orq::Contacts::IContact* contact = qobject_cast<Orq::Contacts::IContact*>(object);
        if (!contact) {
            if (auto* entry = qobject_cast<Orq::Models::TimelineEntry*>(object))
                contact = historyPeerOf(entry, session);
        }
        if (contact && !found.contains(contact))
            found << contact;
    }
    return found;
}

// Reads the whole current selection, not a change to it. A session that turns up in several
// selected rows or columns is listed once.
QList<Orq::Controllers::CommunicationSession*> sessionsOf(const QItemSelectionModel* selectionModel)
{
    QList<Orq::Controllers::CommunicationSession*> found;
    for (const QModelIndex& index : selectionModel->selectedIndexes()) {
        auto* session = qobject_cast<Orq::Controllers::CommunicationSession*>(
            index.data(Orq::Models::SessionRole).value<QObject*>());
        if (session && !found.contains(session))
            found << session;
    }
    return found;
}

} // namespace

void MainWindow::contactSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // The slot finds its selection model through sender(), so it has to be reached by that model's
    // signal. Called directly it would find no model and empty the contacts.
    auto* selection = qobject_cast<QItemSelectionModel*>(sender());
    if (!selection || !selection->hasSelection()) {
        m_ContactSourceComposite->setContacts({});
        return;
    }
    // Without Ctrl a click in the contacts drops the selected sessions; with Ctrl both lists stay
    // selected, so an action can take contacts and sessions together.
    if (!(m_ContactSelectionHandler->getLastModifiers() & Qt::ControlModifier)) {
        m_ActiveSelectionHandler->clearSelection();
        m_ActiveCommsSourceComposite->setSessions({});
    }
    // Selected contacts take the place of a typed number and of history entries, or the next
    // action would also reach those.
    if (m_TypedNumberContact)
        m_ContactSourceComposite->removeContact(m_TypedNumberContact);
    m_ContactSourceComposite->setTimelineEntries({});
    // Only the change is applied here: contacts of deselected rows go first, then those of newly
    // selected rows come in. In this order a contact that is in both ends up in the composite, as
    // when the selection moves between two rows of the same person.
    for (Orq::Contacts::IContact* contact : contactsOf(deselected, Orq::Models::ContactRole, session()))
        m_ContactSourceComposite->removeContact(contact);
    for (Orq::Contacts::IContact* contact : contactsOf(selected, Orq::Models::ContactRole, session()))
        m_ContactSourceComposite->addContact(contact);
}

void MainWindow::activeSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    auto* selection = qobject_cast<QItemSelectionModel*>(sender());
    if (!selection || !selection->hasSelection()) {
        m_ActiveCommsSourceComposite->setSessions({});
        return;
    }
    // The counterpart of the rule in contactSelectionChanged(): only Ctrl lets selected contacts
    // stay beside the sessions.
    if (!(m_ActiveSelectionHandler->getLastModifiers() & Qt::ControlModifier)) {
        m_ContactSelectionHandler->clearSelection();
        m_ContactSourceComposite->setContacts({});
    }
    // History and sessions do not combine, with Ctrl or without; timelineSelectionChanged() clears
    // the sessions in the same way.
    m_TimelineSelectionHandler->clearSelection();
    // The sessions are set anew from the full selection, so the two change arguments are not
    // needed.
    m_ActiveCommsSourceComposite->setSessions(sessionsOf(selection));
}

void MainWindow::timelineSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    auto* selection = qobject_cast<QItemSelectionModel*>(sender());
    if (!selection || !selection->hasSelection()) {
        m_ContactSourceComposite->setContacts({});
        return;
    }
    m_ActiveSelectionHandler->clearSelection();
    m_ActiveCommsSourceComposite->setSessions({});
    // historyPeerOf() may hand out a temporary contact of the store for an entry's address.
    // Removing works on the contact that the same lookup gives for the deselected entry.
    for (Orq::Contacts::IContact* contact : contactsOf(deselected, Orq::Models::TimelineEntryRole, session()))
        m_ContactSourceComposite->removeContact(contact);
    for (Orq::Contacts::IContact* contact : contactsOf(selected, Orq::Models::TimelineEntryRole, session()))
        m_ContactSourceComposite->addContact(contact);
    // The history's popup acts on the entries themselves (voicemail, missed state).
    QList<Orq::Models::TimelineEntry*> entries;
    // Unlike the contacts above, the entries are collected from the full selection, since
    // setTimelineEntries() is given the list as a whole. Entries without a person to act on are
    // part of it too.
    for (const QModelIndex& index : selection->selectedIndexes()) {
        if (auto* entry
            = qobject_cast<Orq::Models::TimelineEntry*>(index.data(Orq::Models::TimelineEntryRole).value<QObject*>()))
            entries << entry;
    }
    m_ContactSourceComposite->setTimelineEntries(entries);
}

// The popup's group commands for a selection of several contacts.
void MainWindow::addContactsToGroupTriggered(int groupId)
{
    // The group id has to name a group of the current store; the assertion below states this
    // precondition, and a missing store gives a null group as well.
    Orq::Contacts::Contacts* store = contacts();
    Orq::Contacts::IGroup* group = store ? store->getGroup(groupId) : nullptr;
    APP_ASSERT(group);
    for (Orq::Contacts::IContact* contact : m_ContactSourceComposite->contacts())
        store->addToGroup(store->storedContact(contact), group);
}

bool MainWindow::canDropContactsOnGroup(QObject* group) const
{
    const Orq::Contacts::Contacts* store = contacts();
    const auto* target = qobject_cast<const Orq::Contacts::IGroup*>(group);
    // Fixed groups and the two built-in ids take no drops. The last test compares pointers: the
    // object handed over must be the very group the store has under that id, not another one that
    // merely shares the number.
    return store && target && !store->isReadOnly() && !target->isFixed()
        && target->getId() != Utils::ActionsHelper::KMyContactsGroupId
        && target->getId() != Utils::ActionsHelper::KFavoritesGroupId && store->getGroup(target->getId()) == target;
}

void MainWindow::dropContactsOnGroup(const QString& ids, QObject* group)
{
    APP_ASSERT(canDropContactsOnGroup(group));
    Orq::Contacts::Contacts* store = contacts();
    auto* target = qobject_cast<Orq::Contacts::IGroup*>(group);
    // The ids come as a comma-separated text. For "12,,abc" the empty part is skipped and "abc"
    // fails to convert, which leaves 12. The conversion flag is needed because toInt() returns 0
    // on failure, and 0 is the id of the user's own contact.
    for (const QString& id : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        Orq::Contacts::IContact* contact = store->getContact(id.toInt(&ok));
        // Search results and the user's own contact belong to no group of the user's.
        if (!ok || !contact || contact->getId() <= 0 || contact->isTemporary() || contact->isDirectoryContact())
            continue;
        // A contact that is already a member is left alone, so dropping it on its own group
        // changes nothing.
        if (!store->groupsOf(contact).contains(target))
            store->addToGroup(contact, target);
    }
}

void MainWindow::removeContactsFromGroupTriggered(int groupId)
{
    // As for adding, the id must belong to a group of the current store.
    Orq::Contacts::Contacts* store = contacts();
    Orq::Contacts::IGroup* group = store ? store->getGroup(groupId) : nullptr;
    APP_ASSERT(group);
    for (Orq::Contacts::IContact* contact : m_ContactSourceComposite->contacts())
        store->removeFromGroup(store->storedContact(contact), group);
}

// Maps the two flags to a list: contact wins even when timeline is set as well, and with neither
// set the active sessions are meant. The selection commands below all choose their list this way,
// so (false, true) moves within the history.
Utils::SelectionHandlerBase* MainWindow::selectionHandlerFor(bool contact, bool timeline) const
{
    if (contact)
        return m_ContactSelectionHandler;
    if (timeline)
        return m_TimelineSelectionHandler;
    return m_ActiveSelectionHandler;
}

void MainWindow::moveSelection(bool up, bool contact, bool timeline)
{
    selectionHandlerFor(contact, timeline)->moveSelection(up);
}

void MainWindow::selectFirst(bool contact, bool timeline)
{
    selectionHandlerFor(contact, timeline)->selectFirst();
}

void MainWindow::selectFirstItem(bool contact, bool timeline)
{
    selectionHandlerFor(contact, timeline)->selectFirstItem();
}

void MainWindow::moveSelectionBy(int rows, bool contact, bool timeline)
{
    selectionHandlerFor(contact, timeline)->moveSelectionBy(rows);
}

void MainWindow::selectLast(bool contact, bool timeline)
{
    selectionHandlerFor(contact, timeline)->selectLast();
}

// History

// Leaving the calls list, by another tab or another view: what it showed counts as seen.
void MainWindow::markCallLogsSeen()
{
    if (!m_TimelineModel)
        return;
    // The time of the visit is stored and the missed calls are cleared in one go, so that both
    // tell the same about what was seen.
    m_TimelineModel->setLastCallLogsVisitedTime(QDateTime::currentDateTime());
    m_TimelineModel->clearMissedCalls();
}

void MainWindow::setTimelineFilter(int filterType)
{
    // The type still held in m_TimelineFilterType is the one being left, so this has to run before
    // the new type is stored. Choosing Calls fetches the logs, even if Calls was already shown;
    // going from Calls to another type marks them as seen; other changes do neither.
    if (filterType == Orq::Models::TimelineFilter::Calls) {
        emit fetchCallLogs();
    } else if (m_TimelineFilterType == Orq::Models::TimelineFilter::Calls) {
        markCallLogsSeen();
    }
    m_TimelineFilterType = filterType;
    emit timelineFilterFlagChanged();
    if (!m_TimelineFilter) {
        // The filter is made on the first call and kept. Later calls only reset its type below and
        // leave the source models as they are.
        m_TimelineFilter = new Orq::Models::TimelineFilter(this);
        m_TimelineFilter->setSourceModel(m_TimelineModel);
        // The history view shows the filter; it exists only from here on.
        if (m_ShownTimeline)
            m_ShownTimeline->setSourceModel(m_TimelineFilter);
    }
    m_TimelineFilter->resetFilter(filterType);
    if (m_TimeLineTabsModel)
        m_TimeLineTabsModel->setActiveFilterType(filterType);
}

void MainWindow::setFilterForTimelineTab(int index)
{
    if (!m_TimeLineTabsModel || !m_TimeLineTabsSorted)
        return;
    // The tab bar counts in sorted rows; the tabs model in its own.
    const QModelIndex source = m_TimeLineTabsSorted->mapToSource(m_TimeLineTabsSorted->index(index, 0));
    // The third tab on screen, row 2, may be row 0 of the tabs model, hence the mapping. A
    // position that maps to no row is passed on as -1.
    setTimelineFilter(m_TimeLineTabsModel->tabTypeAt(source.isValid() ? source.row() : -1));
}

void MainWindow::deleteVoicemailsFailed()
{
    // Without a providers factory the message is shown as for a window that is not always on top.
    if (m_TimelineUiHelper)
        m_TimelineUiHelper->showDeleteError(m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop());
}

void MainWindow::settingVoicemailsReadStatusFailed()
{
    if (m_TimelineUiHelper)
        m_TimelineUiHelper->showReadStatusError(m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop());
}

QAbstractItemModel* MainWindow::timelinetabsSorted() const
{
    return m_TimeLineTabsSorted;
}

QAbstractItemModel* MainWindow::timelinetabsModel() const
{
    return m_TimeLineTabsModel;
}

QObject* MainWindow::configXml() const
{
    return m_ProvidersFactory ? m_ProvidersFactory->getConfigXML() : nullptr;
}

// Actions and dialing

void MainWindow::commActionTriggered(Orq::Actions::ActionData& data)
{
    APP_TRACE_SCOPE();
    if (data.getId() == Orq::Actions::ActionIds::Chat)
        showChatHistorySinceEntry(data.values.value(QStringLiteral("address")).toString());
    // Other actions leave the typed text alone, and so does a chat or call whose confirm state is
    // 1.
    if (isCommunicationAction(data.getId()) && data.getConfirmState() != 1)
        clearSearchField();
}

void MainWindow::setDefaultAction(int defaultAction)
{
    if (m_ActionsProvider)
        m_ActionsProvider->setDefaultAction(defaultAction);
}

void MainWindow::triggerDefaultAction(QString text, bool setText)
{
    // The text is stored before the delayed search is flushed, as searchTextChangedDelayed() works
    // from m_SearchText.
    if (setText)
        m_SearchText = text;
    // If Enter comes before the delay has passed, the typed number and its contact still belong to
    // the previous text. Running the search now makes the action take what is in the field.
    if (m_SearchTextChangedDelay.isActive()) {
        m_SearchTextChangedDelay.stop();
        searchTextChangedDelayed();
    }
    // This has to come before the action is chosen: defaultActionForSelection() uses the provider
    // without a check.
    if (!m_ActionsProvider)
        return;
    const int id = defaultActionForSelection();
    const Orq::Sessions::SessionManagerBase* current = session();
    const Orq::Controllers::CommsSessionController* comms = current ? current->commsSessionController() : nullptr;
    // A disabled call action would do nothing and say nothing.
    const bool call = id == Orq::Actions::Action::Call || id == Orq::Actions::Action::VideoCall;
    // The line is asked about only if there is a session controller; without one the action is
    // triggered as usual. VekCall is not held to the phone line here, although isCallAction()
    // counts it as a call.
    if (call && comms && !comms->isPhoneLineUp()) {
        setDialNotice(offlineDialNotice());
        return;
    }
    m_ActionsProvider->triggerAction(id);
    // A chat the session limit keeps closed says why; the menus grey it.
    const Orq::Actions::Action* chat
        = id == Orq::Actions::ActionIds::Chat ? m_ActionsProvider->getActionById(id) : nullptr;
    if (chat && !chat->isEnabled() && m_ErrorInfoModel)
        m_ErrorInfoModel->showExtendedInfoOf(Models::ErrorInfoModel::CommsSessionLimit);
}

// The history entries the actions act on: the history's selection, when it and nothing else (no
// contact, no number) is what the actions take.
QList<Orq::Models::TimelineEntry*> MainWindow::actedHistoryEntries() const
{
    // Resolving the selection goes through historyPeerOf(), so this query can make the store hand
    // out temporary contacts even though the method is const.
    const QItemSelectionModel* timeline = m_ProxyTimelineModel ? m_ProxyTimelineModel->selectionModel() : nullptr;
    if (!timeline || !timeline->hasSelection())
        return {};
    const QList<Orq::Contacts::IContact*> selected
        = contactsOf(timeline->selection(), Orq::Models::TimelineEntryRole, session());
    const QList<Orq::Contacts::IContact*> acted = m_ContactSourceComposite->contacts();
    // Equal sizes and no acted contact missing from the selection mean that both name the same
    // people. Two entries with one person give one contact on each side and match; a typed number
    // beside them makes it one against two, and the result is empty. If the selected entries have
    // no person and the composite is empty too, they count as a match.
    if (selected.size() != acted.size()
        || !std::all_of(acted.cbegin(), acted.cend(), [&](auto* contact) { return selected.contains(contact); }))
        return {};
    QList<Orq::Models::TimelineEntry*> entries;
    for (const QModelIndex& index : timeline->selectedIndexes()) {
        auto* entry
            = qobject_cast<Orq::Models::TimelineEntry*>(index.data(Orq::Models::TimelineEntryRole).value<QObject*>());
        if (entry)
            entries.append(entry);
    }
    return entries;
}

// Contacts > Chat and its shortcut start a chat with the selected contact.
int MainWindow::defaultActionForSelection() const
{
    const QList<Orq::Models::TimelineEntry*> entries = actedHistoryEntries();
    // A single entry of another type is enough for the default action: two chats and a call give
    // the default, two chats alone give Chat. The emptiness test is needed because all_of() is
    // true for an empty list. The actions provider must exist when this is called.
    const bool chats = !entries.isEmpty() && std::all_of(entries.cbegin(), entries.cend(), [](const auto* entry) {
        return entry->entryType() == Orq::Models::TimelineEntry::Chat;
    });
    return chats ? int(Orq::Actions::ActionIds::Chat) : m_ActionsProvider->defaultAction();
}

// A chat opened from its history entry shows what was written since the entry, however long ago.
void MainWindow::showChatHistorySinceEntry(const QString& address)
{
    // Finds the earliest of the acted chat entries for this address. With entries from 14:00 and
    // 09:00 selected, since becomes 09:00, so the history reaches back far enough for both. It
    // stays invalid when no entry fits, and then nothing is widened.
    QDateTime since;
    for (const Orq::Models::TimelineEntry* entry : actedHistoryEntries()) {
        if (entry->entryType() == Orq::Models::TimelineEntry::Chat
            && entry->address().compare(address, Qt::CaseInsensitive) == 0
            && (!since.isValid() || entry->time() < since))
            since = entry->time();
    }
    Orq::Sessions::SessionManagerBase* current = session();
    Orq::Controllers::CommsSessionController* comms = current ? current->commsSessionController() : nullptr;
    if (!since.isValid() || !comms || !m_CommsWindowManager)
        return;
    // The age is widened in each open chat with the address; ended sessions and those without a
    // chat are passed over.
    for (Orq::Controllers::CommunicationSession* chat : comms->sessions()) {
        if (chat->hasEnded() || !chat->getChat() || chat->address().compare(address, Qt::CaseInsensitive) != 0)
            continue;
        if (Utils::CommunicationSessionUiData* uiData = m_CommsWindowManager->getCommsSessionUiData(chat))
            uiData->widenHistoryAge(Orq::Models::ChatModel::ageReaching(since));
    }
}

void MainWindow::setDialpadLastDialedNumber(QString number)
{
    APP_LOG(0) << "Dialpad text: " << number;
    // The text is kept as typed in the property, which lastDialedNumber() falls back on. The typed
    // number gets the callable form instead, empty for a name.
    setProperty("dialpadText", number);
    updateTypedNumber(callableAddress(number));
}

QString MainWindow::lastDialedNumber() const
{
    Orq::Sessions::SessionManagerBase* current = session();
    Orq::Controllers::CommsSessionController* comms = current ? current->commsSessionController() : nullptr;
    APP_LOG(0) << "Get number from internal call controller.";
    QString number = comms ? comms->getLastDialedNumber() : QString();
    // The sources are asked in turn, each only if the one before gave nothing: the session
    // controller, the last outgoing call of the history, then the dialpad's text. The result is
    // empty if all three are.
    if (number.isEmpty() && current && current->timelineData()) {
        APP_LOG(0) << "Get number from vek call history.";
        number = current->timelineData()->getLastOutgoingCallNumber();
    }
    if (number.isEmpty()) {
        APP_LOG(0) << "Get number from dialed history item.";
        number = property("dialpadText").toString();
    }
    APP_LOG(0) << "Last dialed: " << number;
    return number;
}

} // namespace QML
