/*
 * Offers a transfer when a call is dropped on a line, and carries it out once the user agrees.
 * checkDropAllowed() judges the drop, handleDrop() opens the question, and its button leads to
 * transferButtonClicked(). Between question and answer only ids are kept, so call and line are
 * looked up again before the transfer. Each stage finds the call through transferableCall().
 */
#include "Utils/Selection/blf_contacts_drag_drop_handler.h"

#include "Dialogs/message_window.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Comms/communication_session_ui_helper.h"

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

// Does two jobs: a comma in a dragged id means several items, and in a payload it parts the line's
// id from the call's.
const QChar KPayloadSeparator = QLatin1Char(',');

// Where a call handed to the line goes: the line's own address, else the person's.
QString transferAddress(const Orq::Contacts::IContact* contact)
{
    if (!contact)
        return {};
    const QString line = contact->getContactProperty(Orq::Contacts::IContact::LineAddress).toString();
    return line.isEmpty() ? contact->callableAddress() : line;
}

} // namespace

// Without a session manager the controller stays null, so transferableCall() finds nothing and
// checkDropAllowed() refuses each drop.
BlfContactsDragDropHandler::BlfContactsDragDropHandler(Orq::Sessions::SessionManagerBase* session, bool transferEnabled,
    CommunicationSessionUiHelper* uiHelper, QObject* parent)
    : QObject(parent)
    , m_CommsSessionController(session ? session->commsSessionController() : nullptr)
    , m_Contacts(session ? session->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>())
    , m_UiHelper(uiHelper)
    , m_TransferEnabled(transferEnabled)
{
}

Dialogs::MessageWindow* BlfContactsDragDropHandler::question() const
{
    return m_Question;
}

// Null unless the whole text is a number, a session exists for that contact id and its call is
// connected or held. A list such as "12,15" fails at toInt().
CommunicationSession* BlfContactsDragDropHandler::transferableCall(const QString& id) const
{
    bool number = false;
    const int contactId = id.toInt(&number);
    CommunicationSession* session
        = number && m_CommsSessionController ? m_CommsSessionController->getSession(contactId) : nullptr;
    const CallBase* call = session ? session->getCall().data() : nullptr;
    const bool running
        = call && (call->getCallState() == CallBase::Connected || call->getCallState() == CallBase::Held);
    return running ? session : nullptr;
}

bool BlfContactsDragDropHandler::checkDropAllowed(QObject* targetContact, const QString& id) const
{
    const auto* line = qobject_cast<const Orq::Contacts::IContact*>(targetContact);
    // An object that is not a contact casts to null, for which transferAddress() returns an empty
    // text, so the drop is refused.
    return !id.contains(KPayloadSeparator) && m_TransferEnabled && !transferAddress(line).isEmpty()
        && transferableCall(id) != nullptr;
}

void BlfContactsDragDropHandler::handleDrop(QObject* targetContact, const QString& id)
{
    // Only the call is checked again here; m_TransferEnabled and the line's address are weighed in
    // checkDropAllowed().
    if (CommunicationSession* session = transferableCall(id))
        askUserToTransfer(qobject_cast<const Orq::Contacts::IContact*>(targetContact), session, id);
}

void BlfContactsDragDropHandler::askUserToTransfer(
    const Orq::Contacts::IContact* line, CommunicationSession* session, const QString& id)
{
    const QString targetName = line ? line->name() : QString();
    QString draggedName;
    if (session->isMyRoomSession())
        draggedName = m_UiHelper ? m_UiHelper->formCommunicationTitle(session) : QString();
    else if (const Orq::Contacts::IContact* caller = session->getContact())
        draggedName = caller->name();
    // Also covers a null line, whose name stays empty; line->getId() below relies on this return.
    if (targetName.isEmpty() || draggedName.isEmpty())
        return;

    // arg() with two strings fills both places in one pass, so a name that itself contains "%2" is
    // shown as it is. Chained arg() calls would replace it.
    Dialogs::MessageWindow* box = Dialogs::MessageWindow::asynch_question(tr("Transfer"),
        tr("Do you want to transfer %1 to %2?").arg(draggedName, targetName), false, QDialogButtonBox::Cancel, false,
        false, nullptr);
    if (!box)
        return;
    m_Question = box;
    // The question closes with the call, since there is then nothing left to transfer.
    if (CallBase* call = session->getCall().data())
        CHECKED_CONNECT(call, &CallBase::closed, box, &QWidget::close);
    const QString payload = QString::number(line->getId()) + KPayloadSeparator + id;
    QPushButton* button = box->addButton(tr("Transfer"), QDialogButtonBox::AcceptRole, false);
    CHECKED_CONNECT(button, &QPushButton::clicked, this, [this, payload] { transferButtonClicked(payload); });
    box->setFocusButton(QDialogButtonBox::Cancel);
}

void BlfContactsDragDropHandler::transferButtonClicked(const QString& payload)
{
    const QStringList parts = payload.split(KPayloadSeparator);
    if (parts.size() < 2 || !m_Contacts)
        return;
    CommunicationSession* session = transferableCall(parts.at(1));
    const QString address = transferAddress(m_Contacts->getContact(parts.at(0).toInt()));
    if (!session || address.isEmpty())
        return;
    session->transferCall(address);
}

} // namespace Utils
