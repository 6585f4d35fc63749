/*
 * Decides whether something dropped on an active conversation may join it, and carries the drop
 * out. checkDropAllowed() only answers; handleDropOnActiveComm() acts: several ids are added at
 * once, a single one goes through handleSingleDrop() to a question with buttons. Ids are contact
 * ids joined by commas, and a session is found by the id of its contact. The question keeps them
 * as a payload, from which the button handlers look the sessions up again.
 */
#include "Utils/Selection/active_comms_drag_drop_handler.h"

#include "Dialogs/message_window.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Comms/communication_session_ui_helper.h"
#include "Utils/Comms/delayed_add_participant.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QPushButton>

namespace Utils {

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;

namespace {

const QChar KSeparator = QLatin1Char(',');

// False for a null session and for one without a call, so callers that accept a missing call must
// test getCall() first.
bool connectedOrHeld(const CommunicationSession* session)
{
    const Orq::MediaEngine::CallBasePtr call = session ? session->getCall() : Orq::MediaEngine::CallBasePtr();
    return call && (call->getCallState() == CallBase::Connected || call->getCallState() == CallBase::Held);
}

// Desk-phone calls merge only with desk-phone calls.
bool isVekCall(const CommunicationSession* session)
{
    const int type = session->getCall()->getCallType();
    return type == CallBase::Vek || type == CallBase::VekConference;
}

} // namespace

ActiveCommsDragDropHandler::ActiveCommsDragDropHandler(Orq::Sessions::SessionManagerBase* session, bool transferEnabled,
    CommunicationSessionUiHelper* uiHelper, QObject* parent)
    : QObject(parent)
    , m_CommsSessionController(session ? session->commsSessionController() : nullptr)
    , m_Contacts(session ? session->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>())
    , m_UiHelper(uiHelper)
    , m_TransferEnabled(transferEnabled)
{
}

// "12" and "7,9" give "12,7,9"; an empty side adds no comma, which would later read as an empty
// id.
QString ActiveCommsDragDropHandler::mergeSelections(const QString& actives, const QString& contacts) const
{
    if (actives.isEmpty())
        return contacts;
    if (contacts.isEmpty())
        return actives;
    return actives + KSeparator + contacts;
}

CommunicationSession* ActiveCommsDragDropHandler::sessionForId(const QString& id) const
{
    bool ok = false;
    const int contactId = id.toInt(&ok);
    // An id that is no number, such as an empty one, gives null instead of a lookup with 0.
    return ok && m_CommsSessionController ? m_CommsSessionController->getSession(contactId) : nullptr;
}

// Every known contact must be reachable by what the session carries: a call needs a number to
// call, a chat an address to write to. Ids the store does not know are left to the service.
bool ActiveCommsDragDropHandler::contactsCanJoin(CommunicationSession* session, const QStringList& ids) const
{
    for (const QString& id : ids) {
        const Orq::Contacts::IContact* contact = m_Contacts ? m_Contacts->getContact(id.toInt()) : nullptr;
        if (!contact)
            continue;
        // The state is a set of flags: a session with both call and chat needs both addresses.
        if ((session->getState() & CommunicationSession::Call) && contact->callableAddress().isEmpty())
            return false;
        if ((session->getState() & CommunicationSession::Chat) && contact->imAddress().isEmpty())
            return false;
    }
    return true;
}

// The refusals come first; a pair that passes them still needs two active chats or two calls of
// the same kind.
bool ActiveCommsDragDropHandler::canMerge(CommunicationSession* target, CommunicationSession* dragged) const
{
    const auto roomWithoutCall = [](const CommunicationSession* s) { return s->isMyRoomSession() && !s->getCall(); };
    if (roomWithoutCall(target) || roomWithoutCall(dragged))
        return false;
    if (dragged->isMyRoomSession() && target->isOwnMyRoomSession())
        return false;
    if (target->isMyRoomSession() && !target->isOwnMyRoomSession())
        return false;
    // A target's call that is neither connected nor held, such as one still ringing, blocks the
    // merge unless the target allows invitations. For the dragged call below there is no such
    // exception.
    if (!target->isAllowedToInvite() && target->getCall() && !connectedOrHeld(target))
        return false;
    if (dragged->getCall() && !connectedOrHeld(dragged))
        return false;
    if (target->chatActive() && dragged->chatActive())
        return true;
    // Vek with VekConference passes, since isVekCall() is true for both; Vek with another type
    // does not.
    return target->getCall() && dragged->getCall() && isVekCall(target) == isVekCall(dragged);
}

bool ActiveCommsDragDropHandler::checkDropAllowed(
    CommunicationSession* session, const QString& ids, bool containsContacts) const
{
    if (!session || ids.isEmpty())
        return false;
    const QStringList list = ids.split(KSeparator);
    // Several ids, or one that is a contact, are treated as an invitation; a single id of another
    // row is a merge of two sessions.
    if (list.size() > 1 || containsContacts)
        return session->isAllowedToInvite() && contactsCanJoin(session, list);
    CommunicationSession* dragged = sessionForId(ids);
    if (!dragged || dragged == session)
        return false;
    return canMerge(session, dragged);
}

void ActiveCommsDragDropHandler::handleDropOnActiveComm(
    CommunicationSession* session, const QString& ids, bool containsContacts)
{
    if (!session)
        return;
    QStringList list = ids.split(KSeparator, Qt::SkipEmptyParts);
    if (list.size() > 1) {
        // The target may be one of the dragged rows: it cannot join itself, and its chat stays.
        const Orq::Contacts::IContact* own = session->getContact();
        // Target contact 5 and ids "5,7,9" leave "7,9"; ids "5,5" leave nothing and the drop ends.
        if (own)
            list.removeAll(QString::number(own->getId()));
        if (list.isEmpty())
            return;
        for (const QString& id : qAsConst(list)) {
            // Dragged rows have their active chats closed before their ids are added to the
            // target; for plain contacts no session is looked up.
            CommunicationSession* dragged = containsContacts ? nullptr : sessionForId(id);
            if (dragged && dragged != session && dragged->chatActive())
                dragged->closeChat();
        }
        session->addParticipants(list.join(KSeparator), QString());
        return;
    }
    // One id is not added at once: the user is asked first, and without m_TransferEnabled no
    // transfer is offered.
    if (list.size() == 1)
        handleSingleDrop(session, list.first(), !m_TransferEnabled);
}

void ActiveCommsDragDropHandler::handleSingleDrop(CommunicationSession* target, const QString& id, bool refuseTransfer)
{
    const Orq::Contacts::IContact* targetContact = target->getContact();
    // Target first, dragged second, as in "5,7". Without a target contact it is ",7": the first
    // part is then empty and the button handlers find no target session.
    const QString payload = (targetContact ? QString::number(targetContact->getId()) : QString()) + KSeparator + id;
    bool conference = target->isAllowedToInvite();
    bool transfer = !refuseTransfer && target->getCall();

    const Orq::Contacts::IContact* draggedContact = m_Contacts ? m_Contacts->getContact(id.toInt()) : nullptr;
    if (!draggedContact)
        return;
    CommunicationSession* dragged = sessionForId(id);
    if (!dragged || !dragged->getCall())
        transfer = false;

    QString draggedTitle;
    if (dragged && dragged->isMyRoomSession()) {
        conference = false;
        draggedTitle = m_UiHelper ? m_UiHelper->formCommunicationTitle(dragged) : QString();
    } else {
        draggedTitle = draggedContact->displayName();
    }
    QString targetTitle;
    if (target->isMyRoomSession() || target->isGroup()) {
        conference = !target->isMyRoomSession();
        // When isSessionOwner() holds for the target, a transfer is offered into a room but not
        // into a group; otherwise it stays as decided above.
        if (transfer && target->isSessionOwner())
            transfer = target->isMyRoomSession();
        targetTitle = m_UiHelper ? m_UiHelper->formCommunicationTitle(target) : QString();
    } else if (targetContact) {
        targetTitle = targetContact->displayName();
    }
    if (conference || transfer)
        createTransferOrConferenceDialog(target, dragged, draggedTitle, targetTitle, payload, conference, transfer);
}

void ActiveCommsDragDropHandler::createTransferOrConferenceDialog(CommunicationSession* target,
    CommunicationSession* dragged, const QString& draggedTitle, const QString& targetTitle, const QString& payload,
    bool conference, bool transfer)
{
    // Changes just the wording: without an active call on either side the box speaks of a chat
    // room.
    const bool chatRoom = !target->callActive() && !(dragged && dragged->callActive());
    QString title;
    QString text;
    if (conference && transfer) {
        title = tr("Transfer or Conference");
        text = tr("Do you want to transfer %1 to %2 or start a conference?").arg(draggedTitle, targetTitle);
    } else if (conference) {
        title = chatRoom ? tr("Chat room") : tr("Conference");
        text = target->isGroup()
            ? tr("Add %1 to %2?").arg(draggedTitle, chatRoom ? tr("chat room") : tr("conference call"))
            : tr("Do you want to %1?").arg(chatRoom ? tr("create a chat room") : tr("start a conference call"));
    } else {
        title = tr("Transfer");
        text = tr("Do you want to transfer %1 to %2?").arg(draggedTitle, targetTitle);
    }
    Dialogs::MessageWindow* box
        = Dialogs::MessageWindow::asynch_question(title, text, false, QDialogButtonBox::Cancel, false, false, nullptr);
    if (!box)
        return;
    m_Question = box;
    // The question has no point once either call has closed, so that closes the box. The dragged
    // session may be null, and either may have no call.
    for (CommunicationSession* session : {target, dragged}) {
        if (CallBase* call = session ? session->getCall().data() : nullptr)
            CHECKED_CONNECT(call, &CallBase::closed, box, &QWidget::close);
    }
    if (transfer) {
        QPushButton* button = box->addButton(tr("Transfer"), QDialogButtonBox::AcceptRole, false);
        // Captures the ids, not the sessions: a session can end while the box is open, and the
        // click looks it up again.
        CHECKED_CONNECT(button, &QPushButton::clicked, this, [this, payload] { transferButtonClicked(payload); });
    }
    if (conference) {
        QPushButton* button = box->addButton(chatRoom ? tr("Chat") : tr("Conference"), QDialogButtonBox::NoRole, false);
        if (target->isGroup()) {
            // The helper gets the session and the ids now, and the click sets it going. When the
            // box is destroyed it is told to abort, and its aborted signal frees it.
            auto* adder = new DelayedAddParticipant(this);
            adder->setSession(target);
            adder->setIds(payload);
            CHECKED_CONNECT(button, &QPushButton::clicked, adder, &DelayedAddParticipant::addParticipants);
            CHECKED_CONNECT(box, &QObject::destroyed, adder, &DelayedAddParticipant::abort);
            CHECKED_CONNECT(adder, &DelayedAddParticipant::aborted, adder, &QObject::deleteLater);
        } else {
            CHECKED_CONNECT(button, &QPushButton::clicked, this, [this, payload] { conferenceButtonClicked(payload); });
        }
    }
    box->setFocusButton(QDialogButtonBox::Cancel);
}

void ActiveCommsDragDropHandler::transferButtonClicked(const QString& payload)
{
    const QStringList parts = payload.split(KSeparator);
    if (parts.size() < 2)
        return;
    CommunicationSession* target = sessionForId(parts.at(0));
    CommunicationSession* dragged = sessionForId(parts.at(1));
    if (!target || !dragged)
        return;
    // The sessions are tied to each other in both directions before the transfer starts; it is the
    // dragged call that is transferred.
    target->setCallTransferAssociatedSession(dragged, false);
    dragged->setCallTransferAssociatedSession(target, true);
    dragged->transferCall(QString());
}

void ActiveCommsDragDropHandler::conferenceButtonClicked(const QString& payload)
{
    const QStringList parts = payload.split(KSeparator);
    if (parts.size() < 2)
        return;
    // Unlike a drop of several ids, this hands on the whole payload, the target's own id included:
    // for "5,7" both 5 and 7.
    if (CommunicationSession* target = sessionForId(parts.at(0)))
        target->addParticipants(payload, QString());
}

} // namespace Utils
