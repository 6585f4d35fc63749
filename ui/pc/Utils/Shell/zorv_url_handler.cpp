/*
 * Turns a link payload into a question to the user and, on consent, into the signal that joins the
 * room. initialize() takes the link apart, finds the room address and notes which connections the
 * join depends on. When only a contact is known and the contact list has no room, the address
 * comes later through requestVCard() and vCardReceived(). State changes and late addresses lead to
 * checkReady(), which asks once an address is there and no awaited flag is false; if that takes
 * too long, onTimeout() reports the failure. The three ready flags are shared by all these steps,
 * and an invalid one means that nothing waits for it.
 */
#include "Utils/Shell/zorv_url_handler.h"

#include "Dialogs/message_window.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Shell/zorv_link.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/Properties.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Services/Xmpp/XmppContactDataService.h>
#include <Orq/Services/Xmpp/XmppJidValidator.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QByteArray>
#include <QXmppVCardIq.h>

namespace Utils {

namespace {
const int KWaitForSessionMs = 20000;

// Three states in one QVariant: invalid means the link does not need this connection and counts as
// ready, false means still waiting, true means up. A link without a call leaves m_CallReady
// invalid, so the SIP connection cannot hold it back.
bool isReady(const QVariant& flag)
{
    return !flag.isValid() || flag.toBool();
}

QString debugName(const QObject* object)
{
    return object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("null");
}
} // namespace

// Only stores the payload and sets up the timer; decoding waits for initialize(), and the timer
// first starts in checkReady().
ZorvUrlHandler::ZorvUrlHandler(const QString& payload)
    : m_Payload(payload)
{
    m_Timer.setInterval(KWaitForSessionMs);
    m_Timer.setSingleShot(true);
    CHECKED_CONNECT(&m_Timer, &QTimer::timeout, this, &ZorvUrlHandler::onTimeout);
}

ZorvUrlHandler::~ZorvUrlHandler()
{
    // A question of a replaced link must not join anything.
    if (m_Question)
        m_Question->deleteLater();
}

QString ZorvUrlHandler::decodePayload(const QString& payload)
{
    return decodeZorvPayload(payload);
}

QString ZorvUrlHandler::getAttribute(const QString& text, const QString& name)
{
    return zorvAttribute(text, name);
}

bool ZorvUrlHandler::isValidCall(const QString& call)
{
    return isValidZorvCall(call);
}

bool ZorvUrlHandler::isValidAddress(const QString& address)
{
    return isValidZorvAddress(address);
}

void ZorvUrlHandler::initialize(Orq::Sessions::SessionManagerBase* session)
{
    // A refusal is final: a later call with another session does not parse the payload again.
    if (!session || m_Refused)
        return;
    m_ContactsManager = session->contactsManager().data();
    m_XmppSession = session->xmppSession();

    const ZorvLink link = parseZorvLink(m_Payload);
    if (link.refusal == ZorvLink::Refusal::TooLong) {
        m_Refused = true;
        APP_LOG(3) << "Link refused: payload of " << m_Payload.size() << " characters";
        return;
    }
    if (link.isRefused()) {
        m_Refused = true;
        APP_LOG(3) << "Link refused: a value is not of its kind";
        return;
    }
    APP_LOG(2) << "uri: " << zorvTextForLog(link.text);
    m_Call = link.call;
    m_Webcollab = link.webcollab;
    m_ContactJid = link.contactJid;
    // Logged without escaping, unlike the raw text above: a value that passed parseZorvLink()
    // holds only the characters of the address pattern.
    APP_LOG(2) << "m_ContactJid: " << m_ContactJid;
    m_Chat = link.chat;
    if (!m_ContactJid.isEmpty()) {
        const Orq::Contacts::IContact* contact
            = m_ContactsManager ? m_ContactsManager->getContactByJid(m_ContactJid) : nullptr;
        if (contact) {
            m_Chat = contact->getContactProperty(Orq::Contacts::Properties::MyRoomChat).toString();
            APP_LOG(2) << "m_Chat: " << m_Chat;
        }
        // The contact's property gets the same check as an address from the link. A bad one is
        // cleared, which leads to the vCard request below.
        if (!isValidAddress(m_Chat))
            m_Chat.clear();
        // The owner's vCard has the room when the list does not; the server is asked once the
        // chat connection is up.
        if (m_Chat.isEmpty() && !requestVCard() && m_XmppSession)
            CHECKED_CONNECT(m_XmppSession.data(), &Orq::Sessions::XmppSession::connected, this,
                &ZorvUrlHandler::requestVCard, Qt::UniqueConnection);
    }

    Orq::Controllers::CommsSessionController* controller = session->commsSessionController();
    if (!controller)
        return;
    // The signal is connected before checkReady() can open the question, so the answer finds its
    // receiver. Qt::UniqueConnection keeps a second initialize() with the same controller from
    // joining twice.
    CHECKED_CONNECT(this, &ZorvUrlHandler::createMyRoomSession, controller,
        &Orq::Controllers::CommsSessionController::createMyRoomSession, Qt::UniqueConnection);
    if (!m_Call.isEmpty())
        addSubsession(session->sipSession(), m_CallReady);
    // While the room is still unknown and there is no webcollab, the chat connection is not
    // awaited: m_ImReady stays invalid and does not delay the question once the vCard brings the
    // address.
    if (!m_Chat.isEmpty() || !m_Webcollab.isEmpty())
        addSubsession(m_XmppSession, m_ImReady);
    Orq::MyRoom::Controller* room = session->myroomController();
    if (room && room->isMyRoomChat(m_Chat)) {
        m_Watched << room;
        m_MyRoomReady = room->isReady();
        APP_LOG(2) << "is MyRoom: " << debugName(room) << " ready: " << m_MyRoomReady.toBool();
        CHECKED_CONNECT(room, &Orq::MyRoom::Controller::myRoomReady, this, &ZorvUrlHandler::onMyRoomReady);
    }
    // With everything up already, this asks at once; otherwise it starts the timer.
    checkReady();
}

// Makes the link wait for a connection: assigning the flag makes it valid, and from then on
// isReady() goes by its value. For a missing or disabled connection the flag stays invalid and
// counts as ready.
void ZorvUrlHandler::addSubsession(Orq::Sessions::SubSession* subsession, QVariant& flag)
{
    // A connection that is switched off never comes up: waiting for it would only end in the failure.
    if (!subsession || !subsession->isEnabled())
        return;
    m_Watched << subsession;
    flag = subsession->getState() == Orq::Sessions::SubSession::Connected;
    APP_LOG(2) << "Subsession included: " << debugName(subsession) << " (" << int(subsession->getType())
               << ")  ready: " << flag.toBool();
    // The signal carries only the state, so the lambda adds the connection it came from. The
    // QPointer turns null if that object goes, which onStateChanged() tests for.
    const QPointer<Orq::Sessions::SubSession> guarded(subsession);
    CHECKED_CONNECT(subsession, &Orq::Sessions::SubSession::stateChanged, this,
        [this, guarded](Orq::Sessions::SubSession::State state) { onStateChanged(guarded, state); });
}

// Does nothing until a room address is known, so neither the timer nor the question can start
// without one. Each call restarts the full 20 seconds: with a change at second 15, the failure
// comes at second 35 at the earliest.
void ZorvUrlHandler::checkReady()
{
    if (m_Chat.isEmpty())
        return;
    m_Timer.start();
    if (isReady(m_CallReady) && isReady(m_ImReady) && isReady(m_MyRoomReady)) {
        stopWaiting();
        askToJoin();
    }
}

// Ends the waiting for good or ill. The watched objects are disconnected first, so that a
// connection dropping and coming back later does not ask the same question again.
void ZorvUrlHandler::stopWaiting()
{
    for (const QPointer<QObject>& object : qAsConst(m_Watched)) {
        if (object)
            disconnect(object, nullptr, this, nullptr);
    }
    m_Watched.clear();
    m_Timer.stop();
}

void ZorvUrlHandler::askToJoin()
{
    // A link may come from anyone: nothing is joined without the user's consent.
    m_Question = Dialogs::MessageWindow::asynch_question(tr("Join Room"),
        tr("Do you want to join %1's room?").arg(ownerName()), false, QDialogButtonBox::Yes | QDialogButtonBox::No);
    if (!m_Question)
        return;
    // No has the focus, so a stray Enter does not join the room.
    m_Question->setFocusButton(QDialogButtonBox::No);
    CHECKED_CONNECT(m_Question.data(), &Dialogs::MessageWindow::accepted, this, [this](bool accepted, bool) {
        if (!accepted) {
            APP_LOG(2) << "The user declined to join " << m_Chat;
            return;
        }
        emit createMyRoomSession(m_Call, m_Chat, m_Webcollab);
    });
}

// Takes the room address from the owner's vCard, where it is stored as Base64. Decoding is strict
// here: a wrong character gives an empty text, which passes the address check as empty and makes
// checkReady() return without asking.
void ZorvUrlHandler::vCardReceived(QString jid, QXmppVCardIq vcard)
{
    // The service reports the vCards of other contacts too; those are ignored and the connection
    // stays until the right one arrives.
    if (jid != m_ContactJid)
        return;
    m_Chat = QString::fromUtf8(QByteArray::fromBase64(
        Orq::Services::Xmpp::confChat(vcard).toLatin1(), QByteArray::AbortOnBase64DecodingErrors));
    APP_LOG(2) << "m_Chat: " << m_Chat;
    if (!isValidAddress(m_Chat)) {
        APP_LOG(3) << "Link refused: the owner's room address is not of its kind";
        m_Chat.clear();
    }
    checkReady();
    // One answer is enough: later vCards of this contact must not change the room or ask again.
    if (sender())
        disconnect(sender(), nullptr, this, nullptr);
}

// Runs directly from initialize() and again as the slot of connected() when there was no service
// yet. The result tells initialize() whether it has to wait for that signal.
bool ZorvUrlHandler::requestVCard()
{
    Orq::Services::Xmpp::XmppContactDataService* service
        = m_XmppSession ? m_XmppSession->getXmppContactDataService() : nullptr;
    if (!service)
        return false;
    // The request goes out now, so a reconnect must not send another.
    if (m_XmppSession)
        disconnect(m_XmppSession.data(), &Orq::Sessions::XmppSession::connected, this, &ZorvUrlHandler::requestVCard);
    // A queued connection stores copies of its arguments until the event loop delivers them, so
    // the type must be known to the meta-type system.
    qRegisterMetaType<QXmppVCardIq>("QXmppVCardIq");
    CHECKED_CONNECT(service, &Orq::Services::Xmpp::XmppContactDataService::vCardReceived, this,
        &ZorvUrlHandler::vCardReceived, Qt::QueuedConnection);
    service->requestVCard(m_ContactJid, false);
    return true;
}

void ZorvUrlHandler::onStateChanged(const Orq::Sessions::SubSession* subsession, Orq::Sessions::SubSession::State state)
{
    if (!subsession)
        return;
    APP_LOG(2) << debugName(subsession) << " (" << int(subsession->getType())
               << ") in state: " << Orq::Sessions::SubSession::sessionStateToString(state);
    const bool up = state == Orq::Sessions::SubSession::Connected;
    // Only a flag that is already valid is updated; setting an invalid one would make the link
    // wait for a connection it does not need.
    if (qobject_cast<const Orq::Sessions::SipSession*>(subsession) && m_CallReady.isValid())
        m_CallReady = up;
    else if (qobject_cast<const Orq::Sessions::XmppSession*>(subsession) && m_ImReady.isValid())
        m_ImReady = up;
    checkReady();
}

void ZorvUrlHandler::onMyRoomReady()
{
    APP_LOG(2) << "My Room ready: " << debugName(sender());
    m_MyRoomReady = true;
    checkReady();
}

// The best name at hand for the messages: the contact's display name, else the owner's address
// taken from the room address, else the room address itself.
QString ZorvUrlHandler::ownerName() const
{
    QString name = Orq::Services::Xmpp::XmppJidValidator::getRoomJidPart(
        m_Chat, Orq::Services::Xmpp::XmppJidValidator::OwnerJid);
    if (!name.isEmpty() && m_ContactsManager) {
        if (const Orq::Contacts::IContact* contact = m_ContactsManager->getContactByJid(name))
            name = contact->displayName();
    }
    return name.isEmpty() ? m_Chat : name;
}

// Reached only after checkReady() started the timer, so m_Chat is set and ownerName() has
// something to show. The second argument of each tr() is a note for translators; only the
// description has %1 filled in.
void ZorvUrlHandler::onTimeout()
{
    stopWaiting();
    Dialogs::MessageWindow::asynch_information(
        tr("Failed to Join Room",
            "ERROR TITLE for Failed to join %1's room due to network connection issues. Please try again after the "
            "connection is restored"),
        tr("Failed to join %1's room due to network connection issues. Please try again after the connection is "
           "restored",
            "ERROR DESCRIPTION Failed to join %1's room due to network connection issues. Please try again after "
            "the connection is restored")
            .arg(ownerName()),
        false, 0);
}

} // namespace Utils
