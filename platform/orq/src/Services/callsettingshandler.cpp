/*
 * Simulates the server side of call services such as forwarding, do not disturb and remote office.
 * The handler creates one object for each provisioned type, and every object keeps its settings
 * and runs its requests through m_Requests, whose end is told by doneChanged. A request may be
 * refused by a planned failure or by its own checks; the error is then kept, and the stored value
 * is signalled again so that an input field can go back. On and off is switched locally at once,
 * while numbers and ring counts change when the answer arrives.
 */
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Simulation/Refusals.h>
#include <Orq/Utils/PhoneNumberParser.h>

#include <QTimer>

#include "orqlog.h"

namespace Orq {
namespace Services {

namespace {

// The demo server's forwarding destination, so that forwarding can be switched on at once.
const QString KDemoForwardTo = QStringLiteral("+15550199");
// The server's codes for refused numbers.
const int KInvalidNumberCode = 4010;
const int KMissingNumberCode = 4011;
const int KInvalidRingsCode = 4012;

// A range test over the enumerators, so it depends on their order: a type placed between these two
// would count as forwarding.
bool isForwarding(CallSettingsObject::Type type)
{
    return type >= CallSettingsObject::CallForwardingAlways && type <= CallSettingsObject::CallForwardingNoAnswer;
}

// The name an events line refuses the service's requests by.
QString refusalName(CallSettingsObject::Type type)
{
    static const QHash<int, QString> names{{CallSettingsObject::DoNotDisturb, QStringLiteral("donotdisturb")},
        {CallSettingsObject::AnonymousCallRejection, QStringLiteral("anonymousrejection")},
        {CallSettingsObject::CallForwardingAlways, QStringLiteral("forwardalways")},
        {CallSettingsObject::CallForwardingBusy, QStringLiteral("forwardbusy")},
        {CallSettingsObject::CallForwardingNoAnswer, QStringLiteral("forwardnoanswer")},
        {CallSettingsObject::CallForwardingNotReachable, QStringLiteral("forwardunreachable")},
        {CallSettingsObject::RemoteOffice, QStringLiteral("remoteoffice")},
        {CallSettingsObject::CallWaiting, QStringLiteral("callwaiting")},
        {CallSettingsObject::HideNumber, QStringLiteral("hidenumber")},
        {CallSettingsObject::AutomaticCallback, QStringLiteral("autocallback")}};
    // A type without an entry gives an empty name.
    return names.value(type);
}

} // namespace

// Ring counts exist for no-answer forwarding alone and start at 3 there; -1 marks a type without
// one, which setNumberOfRings and restoreServerState test for.
CallSettingsObject::CallSettingsObject(Type type, QObject* parent)
    : QObject(parent)
    , m_Type(type)
    , m_NumberOfRings(type == CallForwardingNoAnswer ? 3 : -1)
    , m_Requests(KDefaultResponseDelay)
{
}

int CallSettingsObject::getError(int& code, QString& text) const
{
    code = m_ErrorCode;
    text = m_ErrorText;
    return m_ErrorKind;
}

CallSettingsObject::ServerState CallSettingsObject::serverState() const
{
    return ServerState{m_ServerActive, m_ForwardTo, m_RemoteOfficeNumber, m_NumberOfRings};
}

void CallSettingsObject::restoreServerState(const ServerState& state)
{
    // Both flags are set together, so no switch is left waiting for an answer. Nothing here emits
    // a signal; fetch() can tell listeners the restored values.
    m_Active = m_ServerActive = state.active;
    m_ForwardTo = state.forwardTo;
    m_RemoteOfficeNumber = state.remoteOfficeNumber;
    // Only a kind that counts rings has a count to restore.
    if (m_NumberOfRings >= 0 && state.numberOfRings >= 0)
        m_NumberOfRings = state.numberOfRings;
}

// The answer runs when m_Requests decides, so the lambdas passed in copy their arguments and read
// members as they are at that time.
template <typename Answer> void CallSettingsObject::request(Answer answer)
{
    m_Requests.send(this, answer, [this](bool done) { emit doneChanged(done); });
}

// Holds for one request: refuseAsTold clears it when used. NoError as kind cancels a planned
// failure.
void CallSettingsObject::failNextRequest(int kind, int code, const QString& text)
{
    m_FailKind = kind;
    m_FailCode = code;
    m_FailText = text;
}

bool CallSettingsObject::refuseAsTold()
{
    int code = 0;
    // A failure planned on this object goes first; the shared refusals are asked just when there
    // is none, so theirs is not used up needlessly.
    if (m_FailKind == NoError && Simulation::Refusals::take(refusalName(m_Type), &code))
        failNextRequest(NetworkError, code, Simulation::Refusals::serverText());
    if (m_FailKind == NoError)
        return false;
    ORQ_LOG(3) << "Call service " << int(m_Type) << " refused, error " << m_FailKind;
    // Reported before the fields are reset below, as they carry the values to report.
    setError(m_FailKind, m_FailCode, m_FailText);
    m_FailKind = NoError;
    m_FailCode = 0;
    m_FailText.clear();
    return true;
}

void CallSettingsObject::setError(int kind, int code, const QString& text)
{
    // A repeated identical error emits nothing. A listener that must see every refusal cannot rely
    // on this signal alone.
    if (m_ErrorKind == kind && m_ErrorCode == code && m_ErrorText == text)
        return;
    m_ErrorKind = kind;
    m_ErrorCode = code;
    m_ErrorText = text;
    emit errorChanged(kind, code, text);
}

bool CallSettingsObject::setActive(bool active)
{
    // Forwarding without a destination is not switched on even for a moment: m_Active stays, no
    // activeChanged is sent, and the error comes with the answer.
    if (active && isForwarding(m_Type) && m_ForwardTo.isEmpty()) {
        request(
            [this] { setError(NetworkError, KMissingNumberCode, QStringLiteral("A forward-to number is required.")); });
        return true;
    }
    // The switch moves at once, ahead of the answer, while m_ServerActive keeps the confirmed
    // value to return to. Switching on and being refused thus sends activeChanged(true), then
    // activeChanged(false).
    if (m_Active != active) {
        m_Active = active;
        ORQ_LOG(2) << "Call service " << int(m_Type) << (active ? " on" : " off");
        emit activeChanged(active);
    }
    request([this, active] {
        if (refuseAsTold()) {
            // The switch goes back to what the server has stored.
            if (m_Active != m_ServerActive) {
                m_Active = m_ServerActive;
                emit activeChanged(m_Active);
            }
            return;
        }
        m_ServerActive = active;
        setError(NoError, 0, QString());
    });
    return true;
}

// Unlike the switch, the number is not taken over until the request is answered, so m_ForwardTo is
// still the old one when a refusal sends it back.
bool CallSettingsObject::setForwardToPhoneNumber(const QString& number)
{
    const QString trimmed = number.trimmed();
    request([this, trimmed] {
        if (refuseAsTold()) {
            emit forwardToPhoneNumberChanged(m_ForwardTo);
            return;
        }
        // An empty number is valid and means removing the destination.
        if (!trimmed.isEmpty() && !Utils::PhoneNumberParser::isValidPhoneNumber(trimmed)) {
            // Refused: the field goes back to the stored number.
            emit forwardToPhoneNumberChanged(m_ForwardTo);
            setError(NetworkError, KInvalidNumberCode,
                QStringLiteral("The forward-to number \"%1\" is not a valid phone number.").arg(trimmed));
            return;
        }
        setError(NoError, 0, QString());
        applyForwardToPhoneNumber(trimmed);
        // Without a destination nothing can be forwarded.
        if (trimmed.isEmpty() && m_Active) {
            m_Active = false;
            m_ServerActive = false;
            emit activeChanged(false);
        }
    });
    return true;
}

bool CallSettingsObject::setRemoteOfficeNumber(const QString& number)
{
    const QString trimmed = number.trimmed();
    // The field sends each edit twice, and sends back the stored number a refusal restores: an
    // unchanged number is no request, and leaves the refusal's error where it is.
    if (trimmed == m_RemoteOfficeNumber)
        return true;
    // Captures the trimmed text, so the same form is checked, stored and signalled.
    request([this, trimmed] {
        if (refuseAsTold()) {
            emit remoteOfficeNumberChanged(m_RemoteOfficeNumber);
            return;
        }
        if (!trimmed.isEmpty() && !Utils::PhoneNumberParser::isValidPhoneNumber(trimmed)) {
            emit remoteOfficeNumberChanged(m_RemoteOfficeNumber);
            setError(NetworkError, KInvalidNumberCode,
                QStringLiteral("The remote office number \"%1\" is not a valid phone number.").arg(trimmed));
            return;
        }
        setError(NoError, 0, QString());
        applyRemoteOfficeNumber(trimmed);
    });
    return true;
}

bool CallSettingsObject::setNumberOfRings(int rings)
{
    request([this, rings] {
        if (refuseAsTold()) {
            emit numberOfRingsChanged(m_NumberOfRings);
            return;
        }
        // Accepts 0 to 20 and needs a type that counts rings: 21 is refused for no-answer
        // forwarding, and 5 is refused for busy forwarding, whose count is -1.
        if (m_NumberOfRings < 0 || rings < 0 || rings > 20) {
            emit numberOfRingsChanged(m_NumberOfRings);
            setError(NetworkError, KInvalidRingsCode, QStringLiteral("The number of rings is out of range."));
            return;
        }
        setError(NoError, 0, QString());
        setServerNumberOfRings(rings);
    });
    return true;
}

// Signals all four values even if unchanged, so a new listener gets the full state. It also clears
// the last error and leaves a planned failure for the next setting request.
void CallSettingsObject::fetch()
{
    request([this] {
        setError(NoError, 0, QString());
        emit activeChanged(m_Active);
        emit forwardToPhoneNumberChanged(m_ForwardTo);
        emit remoteOfficeNumberChanged(m_RemoteOfficeNumber);
        emit numberOfRingsChanged(m_NumberOfRings);
    });
}

// Changes the value without a request and without touching the error; the signal is sent just for
// a real change.
void CallSettingsObject::applyForwardToPhoneNumber(const QString& number)
{
    if (m_ForwardTo == number)
        return;
    m_ForwardTo = number;
    emit forwardToPhoneNumberChanged(number);
}

void CallSettingsObject::applyRemoteOfficeNumber(const QString& number)
{
    if (m_RemoteOfficeNumber == number)
        return;
    m_RemoteOfficeNumber = number;
    emit remoteOfficeNumberChanged(number);
}

void CallSettingsObject::setServerForwardToPhoneNumber(const QString& number)
{
    applyForwardToPhoneNumber(number);
    // Sent on a later turn even if the number was the same, with the done state read at that time
    // and not at the call.
    QTimer::singleShot(0, this, [this] { emit doneChanged(getDone()); });
}

void CallSettingsObject::setServerRemoteOfficeNumber(const QString& number)
{
    applyRemoteOfficeNumber(number);
    QTimer::singleShot(0, this, [this] { emit doneChanged(getDone()); });
}

// Shared by a change from the server and an accepted setNumberOfRings; the range is checked by the
// latter, not here.
void CallSettingsObject::setServerNumberOfRings(int rings)
{
    if (m_NumberOfRings == rings)
        return;
    m_NumberOfRings = rings;
    emit numberOfRingsChanged(rings);
}

void CallSettingsHandler::requestServices()
{
    QTimer::singleShot(0, this, [this] {
        ORQ_LOG(1) << "Call-settings services received";
        // The objects must exist before the ready flag and the signal, since a slot may ask for
        // them straight away.
        provisionServices();
        m_Ready = true;
        emit servicesReady();
    });
}

CallSettingsObject* CallSettingsHandler::getCallSettingsObject(int type) const
{
    // Null for a type that is not provisioned, not created yet or withdrawn.
    return m_Objects.value(type, nullptr);
}

bool CallSettingsHandler::fetchServiceContent(int type)
{
    CallSettingsObject* object = getCallSettingsObject(type);
    if (!object)
        return false;
    object->fetch();
    return true;
}

void CallSettingsHandler::fetchAllServicesContents()
{
    for (CallSettingsObject* object : qAsConst(m_Objects))
        object->fetch();
}

void CallSettingsHandler::withdrawService(int type)
{
    // Removed from the provisioned types too, or the next requestServices would create the object
    // again.
    m_Provisioned.removeAll(type);
    // Taken out of the map at once, so lookups give null, but deleted later because the call may
    // come from one of the object's own signals.
    if (CallSettingsObject* object = m_Objects.take(type))
        object->deleteLater();
}

void CallSettingsHandler::setResponseDelay(int milliseconds)
{
    // Kept for objects created later; the loop covers those that exist.
    m_Delay = milliseconds;
    for (CallSettingsObject* object : qAsConst(m_Objects))
        object->setResponseDelay(milliseconds);
}

void CallSettingsHandler::provisionServices()
{
    for (int type : qAsConst(m_Provisioned)) {
        // Existing objects keep their settings when services are requested again; just the missing
        // ones are created.
        if (m_Objects.contains(type))
            continue;
        auto* object = new CallSettingsObject(CallSettingsObject::Type(type), this);
        object->setResponseDelay(m_Delay);
        // Without this destination, setActive(true) would be refused for a missing number.
        if (isForwarding(CallSettingsObject::Type(type)))
            object->applyForwardToPhoneNumber(KDemoForwardTo);
        m_Objects.insert(type, object);
    }
}

} // namespace Services
} // namespace Orq
