#pragma once

#include <Orq/Controllers/LocationListModel.h>
#include <Orq/Simulation/PendingRequests.h>
#include <Orq/Vek/VekCallback.h>
#include <Orq/Vek/VekErrorInfo.h>

#include <QObject>
#include <QString>

class QAbstractItemModel;

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
namespace Controllers {

// One phone of the user's own (a mobile, a home line) that the service rings for the user's
// calls while the location is active. Its setters change the client's copy only, except setActive,
// which also stores the flag on the server; the controller's saveLocationDetails stores the rest.
class QYRLocation : public QObject
{
    Q_OBJECT
public:
    // An empty, inactive location, as QML makes one.
    explicit QYRLocation(QObject* parent = nullptr);
    QYRLocation(const QString& phoneNumber, const QString& description, bool active, QObject* parent);

    bool getActive() const { return m_Active; }
    QString getPhoneNumber() const { return m_PhoneNumber; }
    QString getDescription() const { return m_Description; }
    bool getUseDiversionInhibitor() const { return m_UseDiversionInhibitor; }
    bool getAnswerConfirmationRequired() const { return m_AnswerConfirmationRequired; }
    bool getMorvessantCallControl() const { return m_CallControl; }

    void setOnlyActive(bool active);
    void setPhoneNumber(const QString& phoneNumber) { m_PhoneNumber = phoneNumber; }
    void setDescription(const QString& description) { m_Description = description; }
    void setUseDiversionInhibitor(bool use) { m_UseDiversionInhibitor = use; }
    void setAnswerConfirmationRequired(bool required) { m_AnswerConfirmationRequired = required; }
    void setMorvessantCallControl(bool callControl) { m_CallControl = callControl; }

public slots:
    // Sent to the server; locationChanged follows once it has stored the change.
    void setActive(bool active);

signals:
    void activeChanged(bool active);
    void locationChanged(Orq::Controllers::QYRLocation* location);

private:
    QString m_PhoneNumber;
    QString m_Description;
    bool m_Active;
    bool m_UseDiversionInhibitor = false;
    bool m_AnswerConfirmationRequired = false;
    bool m_CallControl = false;
};

// The anywhere locations, in the server's order.
class QYRLocationList : public LocationListModel
{
    Q_OBJECT
public:
    using LocationListModel::LocationListModel;

    QList<QYRLocation*> getList() const { return objectsAs<QYRLocation>(); }
};

// The user's anywhere locations on the server. The list is known once the server has answered the
// session's request (serviceStatusReady). Every request is answered after the server's delay; the
// controller is not done (doneChanged(false)) meanwhile, and a refusal is reported with
// operationFailed.
class MorvessantAnywhereController : public QObject
{
    Q_OBJECT
public:
    // Each row of the locations hands out its QYRLocation as a QObject* under this role.
    static const int KLocationRole = 268;

    explicit MorvessantAnywhereController(QObject* parent);

    // The session's controller, made as the session's child on first use; null without a session.
    static MorvessantAnywhereController* ofSession(Sessions::SessionManagerBase* session);

    // A QYRLocationList.
    QAbstractItemModel* getLocations() const;
    bool getAlertAll() const { return m_AlertAll; }
    bool isDone() const { return m_Requests.isDone(); }

    // Asks the server for the service; serviceStatusReady comes from the event loop.
    void fetchServiceStatus();
    // Requests: a new location (newLocationAdded; refused for a text that is no phone number or a
    // number listed already), a removal (locationDeleted), storing a location's details
    // (operationSucceeded and locationChanged) and the server's details of a location
    // (detailsReady).
    void addLocation(const QString& phoneNumber, bool active);
    void removeLocation(QYRLocation* location);
    void saveLocationDetails(QYRLocation* location, bool fetchAfterSave, bool notifyOthers);
    void fetchLocationDetails(QYRLocation* location);

    // Drivers of the simulated service: a location added or removed elsewhere (a web portal), and
    // how long the server takes to answer (milliseconds).
    QYRLocation* addLocation(const QString& phoneNumber, const QString& description, bool active);
    // Driver: the alert-all flag as the server kept it from an earlier session; nothing is announced.
    void restoreAlertAll(bool alertAll) { m_AlertAll = alertAll; }
    void removeLocation(int row);
    void setResponseDelay(int milliseconds) { m_Requests.setDelay(milliseconds); }

public slots:
    void setAlertAll(bool alertAll);

signals:
    void serviceStatusReady();
    void alertAllChanged(bool alertAll);
    void doneChanged(bool done);
    void newLocationAdded(Orq::Controllers::QYRLocation* location);
    void locationDeleted(Orq::Controllers::QYRLocation* location);
    void detailsReady(Orq::Controllers::QYRLocation* location);
    void operationSucceeded(Orq::Controllers::QYRLocation* location);
    void operationFailed(
        Orq::Controllers::QYRLocation* location, Orq::Vek::VekCallback::Error error, Orq::Vek::VekErrorInfo info);

private:
    template <typename Answer> void request(Answer answer);
    // The refusal of a number the server cannot store for location (null: a new one).
    Vek::VekErrorInfo checkNumber(const QString& phoneNumber, const QYRLocation* location) const;

    QYRLocationList* m_Locations;
    bool m_AlertAll = false;
    Simulation::PendingRequests m_Requests;
};

} // namespace Controllers
} // namespace Orq
