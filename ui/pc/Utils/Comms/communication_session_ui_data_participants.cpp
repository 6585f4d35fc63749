/*
 * Builds the chain of models behind a session's participant list and carries out what the
 * session's window asks for participants and calls: menus, adding, transfer, consultation and
 * recording icons. Rows run from the source participants through the sorting m_Participants and
 * the text model m_ShownParticipants to m_ParticipantsSelection, which the view receives.
 * createParticipantModels() has to come first, because setParticipants() does nothing until the
 * chain exists. The panes for adding, transferring and parking exclude one another, so their
 * setters call each other. Menus are filled here and handed on by signal, while pane and button
 * changes are announced only when the value really changes.
 */
#include "Utils/Comms/communication_session_ui_data.h"

#include <Orq/Models/FTModel.h>

#include "Dialogs/message_window.h"
#include "Models/Chat/message_model.h"
#include "Models/Chat/sorted_message_model.h"
#include "Models/peer_text_model.h"
#include "Providers/config_xml.h"
#include "Providers/factory.h"
#include "Providers/media_volume_helper.h"
#include "Providers/profile_picture_helper.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Actions/participant_menu_actions.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Chat/text_selection_helper.h"
#include "Utils/Comms/communication_session_ui_helper.h"
#include "Utils/Comms/contact_card_data.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_bar_layout_filter.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/textfield_actions_handler.h"
#include "Utils/Selection/participant_selection_handler.h"
#include "application.h"

#include <Orq/Actions/Provider.h>
#include <Orq/Actions/SourceComposite.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Models/CommsSessionParticipantsSort.h>
#include <Orq/Models/Helper.h>
#include <Orq/Models/SearchFilter.h>
#include <Orq/Models/SelectionHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Settings.h>

#include <QAction>
#include <QEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QQmlEngine>
#include <QTimer>
#include <QWindow>

using Orq::Controllers::CommunicationSession;

namespace Utils {

namespace {

// The participant lists' item type for the selection handler.
const int KParticipantItemType = 3;
// The service's call states in which a consultation call may complete a transfer.
const int KFirstHeld = 7;
const int KSecondHeld = 8;
// Call types without media of this program, which have no statistics.
const int KCallTypeVek = 2;
const int KCallTypeVekConference = 5;

// The start action switches between the first three icons with the recording state, see
// getCallActionIcon(); the stop icon belongs to the stop action alone.
const char* const KRecordIcon = "qrc:/windows/CommunicationsWindow/advanced_call/record_call.png";
const char* const KResumeIcon = "qrc:/windows/CommunicationsWindow/advanced_call/resume_recording.png";
const char* const KPauseIcon = "qrc:/windows/CommunicationsWindow/advanced_call/pause_recording.png";
const char* const KStopIcon = "qrc:/windows/CommunicationsWindow/advanced_call/stop_recording.png";

using MenuActions = Actions::CommunicationsWindowMenuActions;
using Orq::Data::CommsSessionParticipant;

} // namespace

// Builds the chain from the inside out, since each model takes the previous one as its source, and
// only then picks the participants to fill it. Without a session the chain stays in place but
// empty, and a later setParticipants() can still fill it.
void CommunicationSessionUiData::createParticipantModels()
{
    const Orq::Configuration::Config* config = m_SessionManager ? m_SessionManager->configuration() : nullptr;
    // Phonetic sorting needs both the switch and a locale: PhoneticNames set to true with an empty
    // PhoneticLocale still gives false, as does a missing configuration.
    const bool phonetic = config && config->value(Orq::Configuration::ConfigId::PhoneticNames).toBool()
        && !config->value(Orq::Configuration::ConfigId::PhoneticLocale).toString().isEmpty();
    m_Participants = new Orq::Models::CommsSessionParticipantsSort(
        Orq::Models::Helper::getPrimarySortField(m_SessionManager), phonetic, false, this);
    m_ShownParticipants = new Models::PeerTextModel(m_Participants, this);
    m_ParticipantsSelection = new Orq::Models::SelectionHandler(m_ShownParticipants, KParticipantItemType, this);
    // The selection model is built on the outermost model, the one the view gets, because a
    // QItemSelectionModel works only with indexes of its own model.
    auto* selectionModel = new QItemSelectionModel(m_ParticipantsSelection, this);
    m_ParticipantSelectionHandler = new ParticipantSelectionHandler(m_ParticipantsSelection, selectionModel, this);
    m_ParticipantsSelection->setSelectionModel(selectionModel);
    Orq::Actions::Provider* provider
        = m_ProvidersFactory ? m_ProvidersFactory->createActionsProvider(this, true) : nullptr;
    m_ParticipantActions = new Actions::ParticipantMenuActions(m_SessionManager, provider, this);
    CHECKED_CONNECT(m_ParticipantActions, &Actions::ParticipantMenuActions::showParticipantProfile, this,
        &CommunicationSessionUiData::showParticipantContactCard);
    if (!m_Session)
        return;
    // A room's people are those of its chat; a call's are those of its conference.
    Orq::Controllers::ChatInterface* chat = m_Session->getChat();
    // A group chat with a running call takes the else branch as well, so its list shows the
    // session's participants and not the chat's.
    if (chat && chat->isGroupChat() && !m_Session->getCall())
        setParticipants(chat->getParticipants());
    else
        setParticipants(m_Session->getParticipants());
}

// Shows the card of the given participant. A variant that holds no participant, an empty one
// included, falls back to the session's own contact, or to none without a session.
void CommunicationSessionUiData::showParticipantContactCard(
    QVariant participant, Orq::Utils::ContactCardModes::Mode mode)
{
    APP_ASSERT(m_ContactCardData);
    if (auto* person = qobject_cast<CommsSessionParticipant*>(participant.value<QObject*>())) {
        m_ContactCardData->setContactAndMode(person->getContact(), mode);
    } else {
        m_ContactCardData->setMode(mode);
        m_ContactCardData->setContact(m_Session ? m_Session->getContact() : nullptr);
    }
    // The card shows in the information pane.
    if (mode != Orq::Utils::ContactCardModes::None && !(m_Session && m_Session->isGroup()))
        setInfoPaneVisible(true);
    // Sent in every mode, even for None and in group sessions, where the information pane is left
    // as it is.
    emit showAndActivateWindow(false);
}

// Puts another source under the existing chain, so the model the view holds stays the same object.
// Null, a missing chain and the source already in place are ignored; the last check also keeps a
// repeated call from making the connections below a second time.
void CommunicationSessionUiData::setParticipants(Orq::Models::CommsSessionParticipants* participants)
{
    if (!m_Participants || !participants
        || qobject_cast<Orq::Models::CommsSessionParticipants*>(m_Participants->sourceModel()) == participants)
        return;
    m_Participants->setSourceModel(participants);
    // A QSortFilterProxyModel keeps the order of its source until sort() has named a column, so
    // without this call the list would appear unsorted.
    m_Participants->sort(0, Qt::AscendingOrder);
    m_ParticipantsSelection->setSourceModel(m_ShownParticipants);
    // A fresh selection model starts empty, so rows selected in the former list do not count as
    // selected in the new one. The handler is tied to its selection model and therefore has to be
    // made anew with it.
    auto* selectionModel = new QItemSelectionModel(m_ParticipantsSelection, this);
    m_ParticipantSelectionHandler = new ParticipantSelectionHandler(m_ParticipantsSelection, selectionModel, this);
    m_ParticipantsSelection->setSelectionModel(selectionModel);
    // Sent after the handler has been replaced, so a listener that calls
    // getParticipantSelectionHandler() again receives the new one.
    emit participantsChanged();

    // Moderator hand-off: only the user's own room, or a session the user owns where the service
    // lets owners moderate, reports the failures of its requests and starts with the handler.
    const Orq::Configuration::Config* config = m_SessionManager ? m_SessionManager->configuration() : nullptr;
    const bool ownersModerate = config && config->value(Orq::Configuration::ConfigId::MyRoomPinsPrivate).toBool();
    // With MyRoomPinsPrivate off, owning an ordinary session is not enough and only the user's own
    // room passes; with it on, any session the user owns passes too.
    if (m_Session && (m_Session->isOwnMyRoomSession() || (ownersModerate && m_Session->isSessionOwner()))) {
        CHECKED_CONNECT(participants, &Orq::Models::CommsSessionParticipants::errorReceived, this,
            &CommunicationSessionUiData::onMeetMeErrorReceived);
        m_ParticipantActions->setMeetMeVekActionsHandler(participants->getMeetMeVekActionsHandler());
    }
    // Connected for every session, not only those that passed the test above, so a handler that
    // changes later still reaches the menu actions.
    CHECKED_CONNECT(participants, &Orq::Models::CommsSessionParticipants::vekActionsHandlerChanged,
        m_ParticipantActions, &Actions::ParticipantMenuActions::setMeetMeVekActionsHandler);
    // A new name can move a participant to another place in the list, and invalidate() makes the
    // proxy sort again.
    CHECKED_CONNECT(participants, &Orq::Models::CommsSessionParticipants::participantNameChanged, m_Participants,
        &QSortFilterProxyModel::invalidate);
    m_ParticipantActions->setParticipants(participants);
}

// Returns the end of the chain. setParticipants() changes only what lies beneath it, so the
// pointer stays valid when the participants are exchanged.
QAbstractItemModel* CommunicationSessionUiData::getParticipantsModel() const
{
    return m_ParticipantsSelection;
}

// Unlike the model, this object is replaced whenever setParticipants() takes a new source; callers
// have to read it again after participantsChanged().
QObject* CommunicationSessionUiData::getParticipantSelectionHandler() const
{
    return m_ParticipantSelectionHandler;
}

QObject* CommunicationSessionUiData::getParticipantActions() const
{
    return m_ParticipantActions;
}

// Passes a changed sort field on to the live list. Before the models exist nothing is lost,
// because createParticipantModels() reads the field itself.
void CommunicationSessionUiData::primarySortFieldChanged()
{
    if (m_Participants)
        m_Participants->changePrimarySortField(Orq::Models::Helper::getPrimarySortField(m_SessionManager));
}

// Keeps only the number of the error and signals every time, so the same failure twice in a row is
// announced twice. getMeetMeError() turns the number into text when it is read.
void CommunicationSessionUiData::onMeetMeErrorReceived(Orq::MyRoom::MeetMeErrorType error)
{
    m_MeetMeError = int(error);
    emit meetMeErrorChanged();
}

// Translates the last stored error at each read. Values outside the five cases give an empty text.
QString CommunicationSessionUiData::getMeetMeError() const
{
    switch (m_MeetMeError) {
    case Orq::MyRoom::DismissParticipantFailed:
        return tr("Dismiss participant failed", "ERROR");
    case Orq::MyRoom::LockConferenceFailed:
        return tr("Lock conference failed", "ERROR");
    case Orq::MyRoom::UnlockConferenceFailed:
        return tr("Unlock conference failed", "ERROR");
    case Orq::MyRoom::MuteParticipantFailed:
        return tr("Mute participant failed", "ERROR");
    case Orq::MyRoom::UnmuteParticipantFailed:
        return tr("Unmute participant failed", "ERROR");
    default:
        return QString();
    }
}

// Fills a menu for the user's own entry in the list. The announcement goes out before the menu is
// built, and so also when the menu turns out empty and nothing opens.
void CommunicationSessionUiData::showOwnParticipantPopupMenu(QPoint pos)
{
    if (!m_ParticipantActions || !m_Session)
        return;
    emit aboutToOpenMenu();
    // The menu has no parent, so nobody else would free it if it stays empty; a filled one leaves
    // with openMenu() and is not touched here again.
    auto* menu = new QMenu();
    m_ParticipantActions->addOwnParticipantMenuActions(menu, m_Session);
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    emit openMenu(menu, pos, true, nullptr);
}

// Builds one menu for all selected participants. Objects of another type are dropped first: of
// three objects with one foreign among them, the menu is made for two, and if none remains no menu
// is asked for.
void CommunicationSessionUiData::showParticipantPopupMenu(const QList<QObject*>& objects, QPoint pos)
{
    if (!m_ParticipantActions)
        return;
    emit aboutToOpenMenu();
    QList<CommsSessionParticipant*> participants;
    for (QObject* object : objects) {
        if (auto* participant = qobject_cast<CommsSessionParticipant*>(object))
            participants << participant;
    }
    QMenu* menu
        = participants.isEmpty() ? nullptr : m_ParticipantActions->createParticipantMenu(m_Session, participants);
    if (!menu)
        return;
    // A menu without entries would open as an empty frame.
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    emit openMenu(menu, pos, true, nullptr);
}

// Runs a menu action for one participant by way of the contact behind it. The new source has to be
// set before triggerAction(), which otherwise would still act on the previous contact.
void CommunicationSessionUiData::triggerParticipantAction(const QVariant& participant, int actionId)
{
    auto* data = qobject_cast<CommsSessionParticipant*>(participant.value<QObject*>());
    Orq::Contacts::IContact* contact = data ? data->getContact() : nullptr;
    if (!contact || !m_CallMenuActionsProvider)
        return;
    // The provider acts on one contact at a time: the one asked for last.
    Orq::Actions::Source* old = m_CallMenuActionsProvider->actionSource();
    // The provider is made the parent of the new source, and that parentage is the mark by which
    // the next call recognises a source it may dispose of. A source with another parent is left
    // alone. The old one goes only after it has been replaced, and through deleteLater(), so code
    // still running on it can finish.
    m_CallMenuActionsProvider->setActionSource(new Orq::Actions::ContactSource(contact, m_CallMenuActionsProvider));
    if (old && old->parent() == m_CallMenuActionsProvider)
        old->deleteLater();
    m_CallMenuActionsProvider->triggerAction(actionId);
}

// Sets the number on the contact of the attended call; without such a contact the number is
// dropped.
void CommunicationSessionUiData::setAttendedCallNumber(const QString& number)
{
    if (m_AttendedCallContact)
        m_AttendedCallContact->setContactProperty(Orq::Contacts::IContact::CallableNumber, number);
}

// Adds someone by contact id or, when the id is -1, by address. In that case the contact is looked
// up or created from the address first: if it has id 12, the session receives "12" together with
// the address. An id other than -1 skips the lookup altogether.
void CommunicationSessionUiData::addParticipant(const QString& uri, int contactId)
{
    if (!m_Session)
        return;
    if (contactId == -1) {
        const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts = m_SessionManager
            ? m_SessionManager->contactsManager()
            : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
        if (Orq::Contacts::IContact* contact = contacts ? contacts->getCreateContact(uri, true, false) : nullptr) {
            // A temporary contact is called at the address it was made for.
            if (contact->isTemporary())
                contact->setContactProperty(Orq::Contacts::IContact::CallableNumber, uri);
            contactId = contact->getId();
        }
        // Reached with -1 when there is no contacts manager or no contact came back. Nothing is
        // added then and the pane stays open for another try.
        if (contactId == -1)
            return;
    }
    m_Session->addParticipants(QString::number(contactId), uri);
    setAddParticipantsVisible(false);
}

// Finds the address to call for transferCallTo() and consultCallTo(). The address of a known
// contact wins over the typed text; an id of -1 or one that finds no contact falls back to the
// text without its outer blanks, so " 4711 " becomes "4711". The result can be empty.
QString CommunicationSessionUiData::callableAddress(const QString& uri, int contactId) const
{
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts
        = m_SessionManager ? m_SessionManager->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    if (Orq::Contacts::IContact* contact = contactId != -1 && contacts ? contacts->getContact(contactId) : nullptr)
        return contact->callableAddress();
    return uri.trimmed();
}

// Hands the call over to the target directly, without a consultation. The pane closes only on
// success, so after a refusal the user can choose another target in it.
bool CommunicationSessionUiData::transferCallTo(const QString& uri, int contactId)
{
    if (!m_Session || !m_Session->transferCall(callableAddress(uri, contactId)))
        return false;
    setCallTransferVisible(false);
    return true;
}

// Calls the target first, leaving the transfer itself to a later completeTransfer(). The call is
// created as the last part of the condition, so no call is started when the session, the
// controller or the address is missing.
bool CommunicationSessionUiData::consultCallTo(const QString& uri, int contactId)
{
    Orq::Controllers::CommsSessionController* controller
        = m_SessionManager ? m_SessionManager->commsSessionController() : nullptr;
    const QString address = callableAddress(uri, contactId);
    if (!m_Session || !controller || address.isEmpty() || !controller->createConsultationCall(m_Session, address))
        return false;
    setCallTransferVisible(false);
    return true;
}

// Ends a consultation by transferring with an empty address, as no new target is named. The check
// for the associated first call comes before it and has to stay there, because transferCall()
// would otherwise run without a call to join.
bool CommunicationSessionUiData::completeTransfer()
{
    return m_Session && m_Session->getHasAssociatedFirstCall() && m_Session->transferCall(QString());
}

// Turns the members of the chat into contact ids and asks for the user's room with them: contacts
// 4 and 9 become "4,9". Members without a contact are left out, and if no id remains no request is
// sent.
void CommunicationSessionUiData::inviteParticipantsToMyRoom()
{
    Orq::Controllers::ChatInterface* chat = m_Session ? m_Session->getChatInterface() : nullptr;
    Orq::Models::CommsSessionParticipants* members = chat ? chat->getParticipants() : nullptr;
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts
        = m_SessionManager ? m_SessionManager->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    if (!members || !contacts)
        return;
    QStringList ids;
    for (const CommsSessionParticipant* member : members->getParticipants()) {
        if (const Orq::Contacts::IContact* contact = contacts->getContactByJid(member->address()))
            ids << QString::number(contact->getId());
    }
    if (!ids.isEmpty())
        emit startAndInviteToMyRoom(ids.join(QLatin1Char(',')));
}

// Opening this pane closes the other two, while closing it touches neither. The flag is set before
// the others are closed, so a listener to their signals already reads the new state. With the
// transfer pane open, a call with true sends callTransferVisibleChanged() first and then
// addParticipantsVisibleChanged().
void CommunicationSessionUiData::setAddParticipantsVisible(bool visible)
{
    if (visible == m_AddParticipantsVisible)
        return;
    m_AddParticipantsVisible = visible;
    if (visible) {
        setCallTransferVisible(false);
        setCallParkVisible(false);
    }
    emit addParticipantsVisibleChanged();
}

// Follows the same exclusion as setAddParticipantsVisible(). The others are closed with false,
// which calls back into no further setter, so the three cannot run in a circle.
void CommunicationSessionUiData::setCallTransferVisible(bool visible)
{
    if (visible == m_CallTransferVisible)
        return;
    m_CallTransferVisible = visible;
    if (visible) {
        setAddParticipantsVisible(false);
        setCallParkVisible(false);
    }
    emit callTransferVisibleChanged();
}

// Third of the exclusive panes; a new pane of this kind would have to be closed in all three
// setters.
void CommunicationSessionUiData::setCallParkVisible(bool visible)
{
    if (visible == m_CallParkVisible)
        return;
    m_CallParkVisible = visible;
    if (visible) {
        setCallTransferVisible(false);
        setAddParticipantsVisible(false);
    }
    emit callParkVisibleChanged();
}

void CommunicationSessionUiData::addParticipantsTriggered()
{
    setAddParticipantsVisible(true);
}

void CommunicationSessionUiData::transferCallTriggered()
{
    setCallTransferVisible(true);
}

// Also asks for the window to be shown, which the add and transfer triggers do not.
void CommunicationSessionUiData::callParkTriggered()
{
    setCallParkVisible(true);
    emit showAndActivateWindow(false);
}

// Closes whichever pane is open; the setters stay silent for panes that are already closed.
void CommunicationSessionUiData::closeContactList()
{
    setCallTransferVisible(false);
    setCallParkVisible(false);
    setAddParticipantsVisible(false);
}

// Works out afresh whether a consultation can be completed. A held call in state 7 shows the
// button if it has an associated first call and hides it if not. The result is as fresh as the
// last call of this method, so it has to run after each change of call state or association.
void CommunicationSessionUiData::setCallTransferButtonVisibility()
{
    const Orq::MediaEngine::CallBasePtr call = m_Session ? m_Session->getCall() : Orq::MediaEngine::CallBasePtr();
    // The 0 is only a filler for a missing call, since the condition below tests the call itself
    // first.
    const int state = call ? call->getCallState() : 0;
    const bool visible = call && m_Session->getHasAssociatedFirstCall()
        && (state == Orq::MediaEngine::CallBase::Connected || state == KFirstHeld || state == KSecondHeld);
    if (visible == m_CallTransferButtonVisible)
        return;
    m_CallTransferButtonVisible = visible;
    emit callTransferButtonVisibleChanged();
}

bool CommunicationSessionUiData::contactsDroppable() const
{
    return m_Session && m_Session->isAllowedToInvite();
}

// Asks contactsDroppable() itself, so a drop is refused even if the caller did not check.
// dropped() is sent only when the ids went to the session.
void CommunicationSessionUiData::handleDroppedContacts(const QString& ids)
{
    if (!contactsDroppable() || ids.isEmpty())
        return;
    m_Session->addParticipants(ids, QString());
    emit dropped();
}

// Lists the entries under a call action. Transfer and add give the entry for a new target first
// and then the possible targets, so two targets make three entries; recording gives the actions of
// its ready-made submenu. Any other action gives an empty list.
QList<QObject*> CommunicationSessionUiData::getCallSubMenu(int actionId) const
{
    QList<QObject*> entries;
    if (m_MenuActions
        && (actionId == MenuActions::ActionTransferCall || actionId == MenuActions::ActionAddParticipants)) {
        const auto type = MenuActions::ActionType(actionId);
        // Without targets the list stays empty, so the entry for a new target never stands alone
        // in a submenu.
        const QList<QAction*> targets = m_MenuActions->getSessionActions(m_Session, type, getCallMenuAction(actionId));
        if (targets.isEmpty())
            return entries;
        const bool transfer = type == MenuActions::ActionTransferCall;
        if (QObject* newEntry
            = getCallMenuAction(transfer ? MenuActions::ActionTransferCallNew : MenuActions::ActionAddParticipantsNew))
            entries << newEntry;
        for (QAction* target : targets) {
            // An object without a parent that is handed to QML may be claimed by the engine and
            // deleted by its garbage collector; C++ ownership prevents that.
            QQmlEngine::setObjectOwnership(target, QQmlEngine::CppOwnership);
            entries << target;
        }
        return entries;
    }
    if (!m_MenuActions || actionId != MenuActions::ActionCallRecordSubmenu)
        return entries;
    QAction* submenu = m_MenuActions->getAction(MenuActions::ActionCallRecordSubmenu);
    if (!submenu || !submenu->menu())
        return entries;
    for (QAction* action : submenu->menu()->actions()) {
        QQmlEngine::setObjectOwnership(action, QQmlEngine::CppOwnership);
        entries << action;
    }
    return entries;
}

// Recognises the start and stop actions by identity and gives every other action an empty text.
// The start action also serves for pausing and resuming, so its icon shows what a click would do
// next.
QString CommunicationSessionUiData::getCallActionIcon(QObject* action) const
{
    if (!action || !m_MenuActions)
        return QString();
    // This comparison relies on the null check above: if getAction() returned null, a null action
    // would otherwise match and get the stop icon.
    if (action == m_MenuActions->getAction(MenuActions::ActionCallRecordStop))
        return QString::fromLatin1(KStopIcon);
    if (action != m_MenuActions->getAction(MenuActions::ActionCallRecordStart))
        return QString();
    const Orq::MediaEngine::CallBasePtr call = m_Session ? m_Session->getCall() : Orq::MediaEngine::CallBasePtr();
    if (!call)
        return QString::fromLatin1(KRecordIcon);
    using Call = Orq::MediaEngine::CallBase;
    // A paused recording offers to resume and a running one to pause. Before recording runs, the
    // session's mode decides: RecordAlways already shows the pause icon, other modes the record
    // icon.
    switch (call->getCallRecordingState()) {
    case Call::RecordingPaused:
        return QString::fromLatin1(KResumeIcon);
    case Call::Recording:
        return QString::fromLatin1(KPauseIcon);
    case Call::NotRecording:
    case Call::RecordingSetUp:
        return QString::fromLatin1(
            m_Session->getCallRecordMode() == CommunicationSession::RecordAlways ? KPauseIcon : KRecordIcon);
    default:
        return QString::fromLatin1(KRecordIcon);
    }
}

// Prefers the data of the chosen item to its visible text; an item with empty data and the text
// "Internal" sets "Internal".
void CommunicationSessionUiData::callClassificationsMenuTriggered(Utils::Menu::MenuItem* item)
{
    if (!item || !m_Session)
        return;
    QString classification = item->getData().toString();
    if (classification.isEmpty())
        classification = item->getText();
    m_Session->setCurrentCallSecurityClassification(classification);
}

} // namespace Utils
