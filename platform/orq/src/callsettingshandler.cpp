/*
 * Simulates a server that holds call settings such as forwarding. The handler creates one settings
 * object per provisioned type and then reports the services ready. Switching an object on or off
 * shows at once, and a later answer confirms it or puts it back to the value the server last
 * accepted. Tests or demos can hold answers back or make the next one fail.
 */
#include <Orq/Services/CallSettingsHandler.h>

#include <QTimer>

#include "orqlog.h"

namespace Orq {
namespace Services {

namespace {

// The demo server's forwarding destination, so that forwarding can be switched on at once.
const QString KDemoForwardTo = QStringLiteral("+15550199");

} // namespace

CallSettingsObject::CallSettingsObject(Type type, QObject* parent)
    : QObject(parent)
    , m_Type(type)
{
}

void CallSettingsObject::setActive(bool active)
{
    if (m_Active != active) {
        m_Active = active;
        ORQ_LOG(2) << "Call service " << int(m_Type) << (active ? " on" : " off");
        emit activeChanged(active);
    }
    // A request opens even when the value is unchanged, and m_Done stays false until it is
    // answered. With a negative m_AnswerDelay no timer starts, and the request waits for
    // answerPendingRequest.
    if (m_Done) {
        m_Done = false;
        emit doneChanged(false);
    }
    if (m_AnswerDelay >= 0)
        QTimer::singleShot(m_AnswerDelay, this, &CallSettingsObject::answer);
}

int CallSettingsObject::getError(int& code, QString& message) const
{
    code = m_ErrorCode;
    message = m_ErrorMessage;
    return m_ErrorKind;
}

bool CallSettingsObject::answerPendingRequest()
{
    // False means that no request was open.
    if (m_Done)
        return false;
    answer();
    return true;
}

void CallSettingsObject::failNextRequest(int kind, int code, const QString& message)
{
    m_FailKind = kind;
    m_FailCode = code;
    m_FailMessage = message;
}

void CallSettingsObject::reportContents()
{
    emit activeChanged(m_Active);
}

void CallSettingsObject::answer()
{
    // Several changes in a row are answered together, by the first answer.
    if (m_Done)
        return;
    // The prepared failure is taken and cleared before any signal, so it refuses one request only,
    // and a slot that calls failNextRequest meanwhile prepares the following one.
    int kind = m_FailKind;
    int code = m_FailCode;
    QString message = m_FailMessage;
    m_FailKind = 0;
    m_FailCode = 0;
    m_FailMessage.clear();
    if (kind) {
        ORQ_LOG(3) << "Call service " << int(m_Type) << " refused, error " << kind;
        // If the server has off and the user switched on, a refusal sets m_Active back to off and
        // emits activeChanged(false).
        if (m_Active != m_ServerActive) {
            m_Active = m_ServerActive;
            emit activeChanged(m_Active);
        }
    } else {
        m_ServerActive = m_Active;
    }
    // A success after a failure also gets here, with kind 0, and so clears the old error for
    // listeners.
    if (m_ErrorKind != kind || m_ErrorCode != code || m_ErrorMessage != message) {
        m_ErrorKind = kind;
        m_ErrorCode = code;
        m_ErrorMessage = message;
        emit errorChanged(kind, code, message);
    }
    // Comes last, so whoever reacts to doneChanged finds the active state and error already
    // settled.
    m_Done = true;
    emit doneChanged(true);
}

void CallSettingsObject::setForwardToPhoneNumber(const QString& number)
{
    m_ForwardTo = number;
    reportDone();
}

void CallSettingsObject::setRemoteOfficeNumber(const QString& number)
{
    m_RemoteOfficeNumber = number;
    reportDone();
}

void CallSettingsObject::setNumberOfRings(int rings)
{
    if (m_NumberOfRings == rings)
        return;
    m_NumberOfRings = rings;
    emit numberOfRingsChanged(rings);
}

void CallSettingsObject::reportDone()
{
    // Only emits the signal: m_Done and any open on/off request stay as they are.
    QTimer::singleShot(0, this, [this] { emit doneChanged(true); });
}

void CallSettingsHandler::requestServices()
{
    QTimer::singleShot(0, this, [this] {
        ORQ_LOG(1) << "Call-settings services received";
        // The objects must exist before servicesReady, as getCallSettingsObject gives null for a
        // type without one.
        provision();
        m_Ready = true;
        emit servicesReady();
    });
}

CallSettingsObject* CallSettingsHandler::getCallSettingsObject(int type) const
{
    return m_Objects.value(type, nullptr);
}

void CallSettingsHandler::withdrawService(int type)
{
    // Removing the type as well keeps a later provision from creating the object again.
    m_Provisioned.removeAll(type);
    if (CallSettingsObject* object = m_Objects.take(type))
        object->deleteLater();
}

void CallSettingsHandler::fetchAllServicesContents()
{
    QTimer::singleShot(0, this, [this] {
        for (CallSettingsObject* object : qAsConst(m_Objects))
            object->reportContents();
    });
}

void CallSettingsHandler::provision()
{
    for (int type : qAsConst(m_Provisioned)) {
        // Existing objects are kept, so a repeated request leaves their state and callers'
        // pointers intact.
        if (m_Objects.contains(type))
            continue;
        auto* object = new CallSettingsObject(CallSettingsObject::Type(type), this);
        // This range test relies on the forwarding types being consecutive in the enum.
        if (type >= CallSettingsObject::CallForwardingAlways && type <= CallSettingsObject::CallForwardingNoAnswer)
            object->setForwardToPhoneNumber(KDemoForwardTo);
        m_Objects.insert(type, object);
    }
}

} // namespace Services
} // namespace Orq
