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
    reportDone();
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
    QTimer::singleShot(0, this, [this] { emit doneChanged(true); });
}

void CallSettingsHandler::requestServices()
{
    QTimer::singleShot(0, this, [this] {
        ORQ_LOG(1) << "Call-settings services received";
        provision();
        m_Ready = true;
        emit servicesReady();
    });
}

CallSettingsObject* CallSettingsHandler::getCallSettingsObject(int type) const
{
    return m_Objects.value(type, nullptr);
}

void CallSettingsHandler::provision()
{
    for (int type : qAsConst(m_Provisioned)) {
        if (m_Objects.contains(type))
            continue;
        auto* object = new CallSettingsObject(CallSettingsObject::Type(type), this);
        if (type >= CallSettingsObject::CallForwardingAlways && type <= CallSettingsObject::CallForwardingNoAnswer)
            object->setForwardToPhoneNumber(KDemoForwardTo);
        m_Objects.insert(type, object);
    }
}

} // namespace Services
} // namespace Orq
