#pragma once

#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Vek/VekCallback.h>

#include <QList>
#include <QObject>
#include <QPointer>

namespace Orq {
namespace Vek {

// Calls of the user's desk phone, which the program controls through the server. A desk-phone call
// rings in state Idle; accepting it here lets the desk phone take it. The controller owns its calls
// and lets each go on a later turn once it has ended.
class VekCallController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The calls that have not ended, in order of arrival.
    QList<Orq::MediaEngine::Call> getCalls() const;

    // Driver of the simulated service: a call from the address rings at the desk phone.
    Orq::MediaEngine::CallBase* simulateIncomingCall(const QString& address);
    // Driver: the user talks with the address on the desk phone, a call another device may pull.
    Orq::MediaEngine::CallBase* simulateConnectedCall(const QString& address);
    // The service hands the oldest connected desk-phone call to another device of the user: the
    // call ends here; the address of its far end, empty when the desk phone has no such call.
    QString handOverConnectedCall();

signals:
    void incomingCall(Orq::MediaEngine::Call call);
    void confirmIncomingCall(Orq::MediaEngine::Call call, Orq::MediaEngine::Call otherCall);
    void requestVekCallErrorDialog(Orq::Vek::VekCallback::Error error);

private:
    QList<QPointer<Orq::MediaEngine::CallBase>> m_Calls;
    int m_LastCallId = 0;
};

} // namespace Vek

namespace Controllers {
// The desk-phone calls as the call sections name them.
using VekCallController = Vek::VekCallController;
} // namespace Controllers

} // namespace Orq
