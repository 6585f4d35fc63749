#pragma once

#include <Orq/Controllers/LocationListModel.h>
#include <Orq/Simulation/PendingRequests.h>
#include <Orq/Vek/VekCallback.h>
#include <Orq/Vek/VekErrorInfo.h>

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class QAbstractItemModel;

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
namespace Controllers {

class SimultaneousRingController;

// One number that rings together with the user's own phones. Its active flag asks the callee to
// confirm that a person answered before the call is put through.
class SimultaneousRingDetail : public QObject
{
    Q_OBJECT
public:
    SimultaneousRingDetail(const QString& phoneNumber, QObject* parent);

    QString getPhoneNumber() const { return m_PhoneNumber; }
    bool getActive() const { return m_Active; }

public slots:
    // Sent to the server; an empty number takes the detail off the server's list.
    void setPhoneNumber(const QString& phoneNumber);
    void setActive(bool active);

signals:
    void phoneNumberChanged(QString phoneNumber);
    void activeChanged(bool active);

private:
    friend class SimultaneousRingController;

    SimultaneousRingController* controller() const;

    QString m_PhoneNumber;
    bool m_Active = false;
};

// The numbers of the simultaneous-ring service, in the server's order.
class SimultaneousRingDetailList : public LocationListModel
{
    Q_OBJECT
public:
    using LocationListModel::LocationListModel;

    QList<SimultaneousRingDetail*> getList() const { return objectsAs<SimultaneousRingDetail>(); }
};

// The user's simultaneous-ring service: one switch for the whole list of numbers, known once the
// server has answered the session's request (serviceStatusReady). Every change goes to the server
// at once; the controller is not done (doneChanged(false)) until the server has answered, and a
// refused change is reported with operationFailed.
class SimultaneousRingController : public QObject
{
    Q_OBJECT
public:
    // Each row of the locations hands out its SimultaneousRingDetail as a QObject* under this role.
    static const int KDetailRole = 259;
    // The server keeps at most this many numbers.
    static const int KMaxNumbers = 10;

    explicit SimultaneousRingController(QObject* parent);

    // The session's controller, made as the session's child on first use; null without a session.
    static SimultaneousRingController* ofSession(Sessions::SessionManagerBase* session);

    // A SimultaneousRingDetailList.
    QAbstractItemModel* getLocations() const;
    bool getActive() const { return m_Active; }
    bool getDoNotRing() const { return m_DoNotRing; }
    bool isDone() const { return m_Requests.isDone(); }

    // Asks the server for the service; serviceStatusReady comes from the event loop.
    void fetchServiceStatus();
    // Asks the server to add a number (refused when it is no phone number or the list is full).
    void addNewLocation(const QString& phoneNumber, bool active);

    // Drivers of the simulated service: numbers added or removed elsewhere (a web portal), and how
    // long the server takes to answer (milliseconds).
    SimultaneousRingDetail* addNumber(const QString& phoneNumber);
    // Driver: the service as the server kept it from an earlier session, the numbers each with its
    // confirmation flag, taken before the client fetches it; nothing is announced.
    void restoreServerState(bool active, bool doNotRing, const QList<QPair<QString, bool>>& numbers);
    void removeNumber(int row);
    void setResponseDelay(int milliseconds) { m_Requests.setDelay(milliseconds); }

public slots:
    // Stored at once (activeChanged); serviceStatusReady follows once the server has answered.
    void setActive(bool active);
    void setDoNotRing(bool doNotRing);

signals:
    void serviceStatusReady();
    void activeChanged(bool active);
    void doNotRingChanged(bool doNotRing);
    void doneChanged(bool done);
    void operationFailed(Orq::Vek::VekCallback::Error error, Orq::Vek::VekErrorInfo info);

private:
    friend class SimultaneousRingDetail;

    // The server's answer after its delay: answer() gives the refusal, empty when it succeeded.
    template <typename Answer> void request(Answer answer);

    SimultaneousRingDetailList* m_Locations;
    bool m_Active = false;
    bool m_DoNotRing = false;
    Simulation::PendingRequests m_Requests;
};

} // namespace Controllers
} // namespace Orq
