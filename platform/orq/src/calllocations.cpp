/*
 * Provides the number lists behind two call services, Anywhere and simultaneous ring. Each
 * controller is found or made as a child of its session and owns a LocationListModel, which in
 * turn owns the location objects shown in its rows. Numbers are added and removed through the
 * controller, and status and location changes are announced from the event loop, after the caller
 * has returned.
 */
#include "locationlistmodel.h"

#include <Orq/Controllers/MorvessantAnywhereController.h>
#include <Orq/Controllers/SimultaneousRingController.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QTimer>

#include "orqlog.h"

namespace Orq {
namespace Controllers {

namespace {

// The new controller becomes a direct child of the session, so the next call finds it and it is
// destroyed with the session. A null session gives null.
template <typename Controller> Controller* childOf(Sessions::SessionManagerBase* session)
{
    if (!session)
        return nullptr;
    auto* controller = session->findChild<Controller*>(QString(), Qt::FindDirectChildrenOnly);
    return controller ? controller : new Controller(session);
}

} // namespace

LocationListModel::LocationListModel(int objectRole, QObject* parent)
    : QAbstractListModel(parent)
    , m_ObjectRole(objectRole)
{
}

int LocationListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Objects.size();
}

QVariant LocationListModel::data(const QModelIndex& index, int role) const
{
    // The model answers one role only, the one given at construction, which lets both controllers
    // share the class with their own role numbers.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != m_ObjectRole)
        return QVariant();
    return QVariant::fromValue(m_Objects.at(index.row()));
}

QHash<int, QByteArray> LocationListModel::roleNames() const
{
    return {{m_ObjectRole, "location"}};
}

QObject* LocationListModel::at(int row) const
{
    // A row outside the list gives null.
    return m_Objects.value(row, nullptr);
}

void LocationListModel::append(QObject* object)
{
    // The model takes ownership, which is why the controllers create their objects without a
    // parent.
    object->setParent(this);
    beginInsertRows(QModelIndex(), m_Objects.size(), m_Objects.size());
    m_Objects.append(object);
    endInsertRows();
}

void LocationListModel::remove(int row)
{
    if (row < 0 || row >= m_Objects.size())
        return;
    // The list must change between the begin and end calls, or views would lose track of their
    // rows. The object is deleted only after its row is gone.
    beginRemoveRows(QModelIndex(), row, row);
    QObject* object = m_Objects.takeAt(row);
    endRemoveRows();
    // Menus may still hold the object in this turn.
    object->deleteLater();
}

QYRLocation::QYRLocation(const QString& phoneNumber, const QString& description, bool active, QObject* parent)
    : QObject(parent)
    , m_PhoneNumber(phoneNumber)
    , m_Description(description)
    , m_Active(active)
{
}

void QYRLocation::setActive(bool active)
{
    if (m_Active == active)
        return;
    m_Active = active;
    ORQ_LOG(2) << "Anywhere location " << m_PhoneNumber << (active ? " on" : " off");
    // The location is the timer's context, so nothing is emitted if it is destroyed first.
    // Switching on and off again in one turn sends two signals, and both listeners' reads then see
    // the final state, off.
    QTimer::singleShot(0, this, [this] { emit locationChanged(this); });
}

MorvessantAnywhereController::MorvessantAnywhereController(QObject* parent)
    : QObject(parent)
    , m_Locations(new LocationListModel(KLocationRole, this))
{
}

MorvessantAnywhereController* MorvessantAnywhereController::ofSession(Sessions::SessionManagerBase* session)
{
    return childOf<MorvessantAnywhereController>(session);
}

QAbstractItemModel* MorvessantAnywhereController::getLocations() const
{
    return m_Locations;
}

void MorvessantAnywhereController::requestServiceStatus()
{
    // Deferred, so a caller may connect to the signal after making the request.
    QTimer::singleShot(0, this, [this] { emit serviceStatusReady(); });
}

QYRLocation* MorvessantAnywhereController::addLocation(
    const QString& phoneNumber, const QString& description, bool active)
{
    auto* location = new QYRLocation(phoneNumber, description, active, nullptr);
    m_Locations->append(location);
    return location;
}

void MorvessantAnywhereController::removeLocation(int row)
{
    m_Locations->remove(row);
}

SimultaneousRingDetail::SimultaneousRingDetail(const QString& phoneNumber, QObject* parent)
    : QObject(parent)
    , m_PhoneNumber(phoneNumber)
{
}

SimultaneousRingController::SimultaneousRingController(QObject* parent)
    : QObject(parent)
    , m_Locations(new LocationListModel(KDetailRole, this))
{
}

SimultaneousRingController* SimultaneousRingController::ofSession(Sessions::SessionManagerBase* session)
{
    return childOf<SimultaneousRingController>(session);
}

QAbstractItemModel* SimultaneousRingController::getLocations() const
{
    return m_Locations;
}

void SimultaneousRingController::requestServiceStatus()
{
    QTimer::singleShot(0, this, [this] { emit serviceStatusReady(); });
}

SimultaneousRingDetail* SimultaneousRingController::addNumber(const QString& phoneNumber)
{
    auto* detail = new SimultaneousRingDetail(phoneNumber, nullptr);
    m_Locations->append(detail);
    return detail;
}

void SimultaneousRingController::removeNumber(int row)
{
    m_Locations->remove(row);
}

void SimultaneousRingController::setActive(bool active)
{
    if (m_Active == active)
        return;
    m_Active = active;
    ORQ_LOG(2) << "Simultaneous ring " << (active ? "on" : "off");
    // A change is reported as a new service status, so listeners need just that one signal to
    // refresh. Setting the same value reports nothing.
    requestServiceStatus();
}

} // namespace Controllers
} // namespace Orq
