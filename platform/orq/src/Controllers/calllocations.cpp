/*
 * Plays the server's part for two call services, the Anywhere locations and the simultaneous ring
 * numbers. A request is wrapped in a closure and passed through the controller's request() to
 * m_Requests; refusals and number checks are worked out inside that closure, against the list as
 * it is when the answer is given. Results therefore come back as signals and not as return values.
 * Both controllers keep their entries in a LocationListModel, which becomes the parent of each
 * object appended to it. That parent chain, entry to list to controller, is also how a ring number
 * finds the controller its requests go through.
 */
#include <Orq/Controllers/LocationListModel.h>
#include <Orq/Controllers/MorvessantAnywhereController.h>
#include <Orq/Controllers/SimultaneousRingController.h>
#include <Orq/Services/CallSettingsObject.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Refusals.h>
#include <Orq/Utils/PhoneNumberParser.h>

#include <QTimer>

#include "orqlog.h"

namespace Orq {
namespace Controllers {

namespace {

// The server's codes for refused requests.
const int KInvalidNumberCode = 4010;
const int KDuplicateNumberCode = 4013;
const int KListFullCode = 4014;

// Keeps one controller of a type per session: the first call creates it as a child of the session,
// later calls find that child again, and it is destroyed with the session. The search stays on
// direct children, so a controller owned by some deeper object is not taken for the session's own.
// Without a session the result is null.
template <typename Controller> Controller* childOf(Sessions::SessionManagerBase* session)
{
    if (!session)
        return nullptr;
    auto* controller = session->findChild<Controller*>(QString(), Qt::FindDirectChildrenOnly);
    return controller ? controller : new Controller(session);
}

Vek::VekErrorInfo invalidNumber(const QString& phoneNumber)
{
    return {QStringLiteral("\"%1\" is not a valid phone number.").arg(phoneNumber), KInvalidNumberCode};
}

// The refusal an events line asked for of the request; no code when the request is answered.
Vek::VekErrorInfo refusalOf(const QString& request)
{
    int code = 0;
    // Called inside the answers, so a refusal is looked up when the reply is due and not when the
    // user asks. Callers read a code of 0 as leave to go on.
    if (!Simulation::Refusals::take(request, &code))
        return {};
    return {Simulation::Refusals::serverText(), code};
}

// The names under which refusals are looked up: the first by the Anywhere requests, the second by
// the simultaneous ring ones, so neither controller asks under the other's name.
const QString KAnywhereRequest = QStringLiteral("anywhere");
const QString KRingRequest = QStringLiteral("simultaneousring");

} // namespace

LocationListModel::LocationListModel(int objectRole, QObject* parent)
    : QAbstractListModel(parent)
    , m_ObjectRole(objectRole)
{
}

int LocationListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat. A valid parent is one of the rows, and answering with the size there would
    // make a tree view nest the whole list under each entry.
    return parent.isValid() ? 0 : m_Objects.size();
}

QVariant LocationListModel::data(const QModelIndex& index, int role) const
{
    // checkIndex also turns away indexes of other models and rows past the end, so at() below is
    // reached with a row that exists.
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
    // value() gives null for a negative row or one past the end, where at() would assert.
    return m_Objects.value(row, nullptr);
}

// Takes ownership: the object must not be null and becomes a child of the list, which
// SimultaneousRingDetail::controller() relies on to climb to its controller. The new row is
// announced before it is stored; with two objects in the list, both bounds are 2, the index the
// object then gets.
void LocationListModel::append(QObject* object)
{
    object->setParent(this);
    beginInsertRows(QModelIndex(), m_Objects.size(), m_Objects.size());
    m_Objects.append(object);
    endInsertRows();
}

// A row outside the list is ignored, so callers may hand over the -1 of a failed indexOf()
// unchecked.
void LocationListModel::remove(int row)
{
    if (row < 0 || row >= m_Objects.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    QObject* object = m_Objects.takeAt(row);
    endRemoveRows();
    // Menus may still hold the object in this turn.
    object->deleteLater();
}

QYRLocation::QYRLocation(QObject* parent)
    : QYRLocation(QString(), QString(), false, parent)
{
}

QYRLocation::QYRLocation(const QString& phoneNumber, const QString& description, bool active, QObject* parent)
    : QObject(parent)
    , m_PhoneNumber(phoneNumber)
    , m_Description(description)
    , m_Active(active)
{
}

// Changes the flag and tells views of it, but leaves out the log line and the locationChanged that
// setActive adds.
void QYRLocation::setOnlyActive(bool active)
{
    if (m_Active == active)
        return;
    m_Active = active;
    emit activeChanged(active);
}

void QYRLocation::setActive(bool active)
{
    if (m_Active == active)
        return;
    setOnlyActive(active);
    ORQ_LOG(2) << "Anywhere location " << m_PhoneNumber << (active ? " on" : " off");
    // locationChanged goes out from the event loop, after the caller has returned. With the
    // location as context the timer is dropped if the location is destroyed first.
    QTimer::singleShot(0, this, [this] { emit locationChanged(this); });
}

MorvessantAnywhereController::MorvessantAnywhereController(QObject* parent)
    : QObject(parent)
    , m_Locations(new QYRLocationList(KLocationRole, this))
    , m_Requests(Services::CallSettingsObject::KDefaultResponseDelay)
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

template <typename Answer> void MorvessantAnywhereController::request(Answer answer)
{
    m_Requests.send(this, answer, [this](bool done) { emit doneChanged(done); });
}

// Compares numbers in normalized form, so two spellings of one number count as duplicates. The
// location passed in is left out of the comparison, or a stored location would always clash with
// itself; a new one passes null and is compared with the whole list. A result with code 0 means
// the number may be used.
Vek::VekErrorInfo MorvessantAnywhereController::checkNumber(
    const QString& phoneNumber, const QYRLocation* location) const
{
    if (!Utils::PhoneNumberParser::isValidPhoneNumber(phoneNumber))
        return invalidNumber(phoneNumber);
    const QString normalized = Utils::PhoneNumberParser::normalizePhoneNumber(phoneNumber);
    for (QYRLocation* other : m_Locations->getList()) {
        if (other != location && Utils::PhoneNumberParser::normalizePhoneNumber(other->getPhoneNumber()) == normalized)
            return {QStringLiteral("The location %1 exists already.").arg(phoneNumber), KDuplicateNumberCode};
    }
    return {};
}

void MorvessantAnywhereController::fetchServiceStatus()
{
    request([this] { emit serviceStatusReady(); });
}

// The checks run in the answer, not here: when the same number is asked for twice, the second
// answer finds the entry the first one made and fails with 4013.
void MorvessantAnywhereController::addLocation(const QString& phoneNumber, bool active)
{
    const QString number = phoneNumber.trimmed();
    request([this, number, active] {
        Vek::VekErrorInfo refusal = refusalOf(KAnywhereRequest);
        if (refusal.code == 0)
            refusal = checkNumber(number, nullptr);
        if (refusal.code != 0) {
            // No location was made at this point, so the failure carries null instead of an
            // object.
            emit operationFailed(nullptr, Vek::VekCallback::ServerError, refusal);
            return;
        }
        ORQ_LOG(2) << "Anywhere location " << number << " added";
        QYRLocation* location = addLocation(number, QString(), active);
        emit newLocationAdded(location);
        emit operationSucceeded(location);
    });
}

// The location may be destroyed before the answer runs, hence the guarded pointer, and its row is
// looked up only then, as other answers may have shifted the list.
void MorvessantAnywhereController::removeLocation(QYRLocation* location)
{
    QPointer<QYRLocation> guarded(location);
    request([this, guarded] {
        const int row = guarded ? m_Locations->indexOf(guarded) : -1;
        const Vek::VekErrorInfo refusal = refusalOf(KAnywhereRequest);
        if (row >= 0 && refusal.code != 0) {
            emit operationFailed(guarded, Vek::VekCallback::ServerError, refusal);
            return;
        }
        if (row < 0) {
            emit operationFailed(nullptr, Vek::VekCallback::ServerError,
                {QStringLiteral("The location does not exist."), KInvalidNumberCode});
            return;
        }
        ORQ_LOG(2) << "Anywhere location " << guarded->getPhoneNumber() << " removed";
        // Announced while the location is still in the list, so receivers can look it up; this
        // signal is the success reply, and operationSucceeded is not sent for a removal.
        emit locationDeleted(guarded);
        removeLocation(row);
    });
}

// The location already carries the values to store, so the answer only checks its number and
// confirms. A location that was deleted or taken off the list in the meantime gets no reply beyond
// the done state.
void MorvessantAnywhereController::saveLocationDetails(QYRLocation* location, bool fetchAfterSave, bool notifyOthers)
{
    Q_UNUSED(fetchAfterSave)
    Q_UNUSED(notifyOthers)
    QPointer<QYRLocation> guarded(location);
    request([this, guarded] {
        if (!guarded || m_Locations->indexOf(guarded) < 0)
            return;
        Vek::VekErrorInfo refusal = refusalOf(KAnywhereRequest);
        if (refusal.code == 0)
            refusal = checkNumber(guarded->getPhoneNumber(), guarded);
        if (refusal.code != 0) {
            emit operationFailed(guarded, Vek::VekCallback::ServerError, refusal);
            return;
        }
        ORQ_LOG(2) << "Anywhere location " << guarded->getPhoneNumber() << " stored"
                   << (guarded->getActive() ? ", on" : ", off");
        emit guarded->locationChanged(guarded);
        emit operationSucceeded(guarded);
    });
}

void MorvessantAnywhereController::fetchLocationDetails(QYRLocation* location)
{
    QPointer<QYRLocation> guarded(location);
    request([this, guarded] {
        if (guarded && m_Locations->indexOf(guarded) >= 0)
            emit detailsReady(guarded);
    });
}

// The flag changes only in the answer, and it is compared there too, so an earlier answer that
// already set the same value makes this one silent.
void MorvessantAnywhereController::setAlertAll(bool alertAll)
{
    request([this, alertAll] {
        if (m_AlertAll == alertAll)
            return;
        m_AlertAll = alertAll;
        emit alertAllChanged(alertAll);
    });
}

// Adds at once and without checks; the request of the same name does those first. The location is
// created without a parent because append() adopts it.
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

// Null until the number has been appended to a list, and then the setters below do nothing.
SimultaneousRingController* SimultaneousRingDetail::controller() const
{
    return parent() ? qobject_cast<SimultaneousRingController*>(parent()->parent()) : nullptr;
}

// The old number stays in place until the answer accepts the new one, so a refusal needs no
// rollback.
void SimultaneousRingDetail::setPhoneNumber(const QString& phoneNumber)
{
    const QString number = phoneNumber.trimmed();
    SimultaneousRingController* ring = controller();
    if (!ring || number == m_PhoneNumber)
        return;
    QPointer<SimultaneousRingDetail> guarded(this);
    ring->request([ring, guarded, number]() -> Vek::VekErrorInfo {
        if (!guarded)
            return {};
        if (const Vek::VekErrorInfo refusal = refusalOf(KRingRequest); refusal.code != 0)
            return refusal;
        // An empty number means removal: a text of blanks is trimmed to nothing and takes the
        // entry off the list. This has to come before the validity check.
        if (number.isEmpty()) {
            ORQ_LOG(2) << "Simultaneous ring number " << guarded->m_PhoneNumber << " removed";
            ring->removeNumber(ring->m_Locations->indexOf(guarded));
            return {};
        }
        if (!Utils::PhoneNumberParser::isValidPhoneNumber(number))
            return invalidNumber(number);
        guarded->m_PhoneNumber = number;
        emit guarded->phoneNumberChanged(number);
        return {};
    });
}

// Unlike the number, the switch shows its new value at once and is put back if the answer is a
// refusal.
void SimultaneousRingDetail::setActive(bool active)
{
    SimultaneousRingController* ring = controller();
    if (!ring || active == m_Active)
        return;
    m_Active = active;
    emit activeChanged(active);
    QPointer<SimultaneousRingDetail> guarded(this);
    ring->request([guarded, active] {
        const Vek::VekErrorInfo refusal = refusalOf(KRingRequest);
        // Only a value that still stands is put back. If the user switched on and then off before
        // the first refusal came, that refusal finds the switch off and leaves it alone.
        if (refusal.code != 0 && guarded && guarded->m_Active == active) {
            guarded->m_Active = !active;
            emit guarded->activeChanged(!active);
        }
        return refusal;
    });
}

SimultaneousRingController::SimultaneousRingController(QObject* parent)
    : QObject(parent)
    , m_Locations(new SimultaneousRingDetailList(KDetailRole, this))
    , m_Requests(Services::CallSettingsObject::KDefaultResponseDelay)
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

// The answer returns an error instead of emitting signals, and this wrapper turns it into exactly
// one of the two: operationFailed for a code other than 0, serviceStatusReady otherwise. The
// number's setters above use this template before its body, which works because it is in the same
// source file.
template <typename Answer> void SimultaneousRingController::request(Answer answer)
{
    const auto reply = [this, answer] {
        const Vek::VekErrorInfo refusal = answer();
        if (refusal.code != 0)
            emit operationFailed(Vek::VekCallback::ServerError, refusal);
        else
            emit serviceStatusReady();
    };
    m_Requests.send(this, reply, [this](bool done) { emit doneChanged(done); });
}

void SimultaneousRingController::fetchServiceStatus()
{
    request([] { return Vek::VekErrorInfo(); });
}

void SimultaneousRingController::addNewLocation(const QString& phoneNumber, bool active)
{
    // The server lists every number it keeps as active; a new one asks for no confirmation.
    Q_UNUSED(active)
    const QString number = phoneNumber.trimmed();
    request([this, number]() -> Vek::VekErrorInfo {
        if (const Vek::VekErrorInfo refusal = refusalOf(KRingRequest); refusal.code != 0)
            return refusal;
        if (!Utils::PhoneNumberParser::isValidPhoneNumber(number))
            return invalidNumber(number);
        // Counted in the answer, after the number check: with a full list, a malformed number is
        // still reported as 4010 and a good one as 4014.
        if (m_Locations->rowCount() >= KMaxNumbers)
            return {
                QStringLiteral("No more than %1 numbers can ring at the same time.").arg(KMaxNumbers), KListFullCode};
        ORQ_LOG(2) << "Simultaneous ring number " << number << " added";
        addNumber(number);
        return {};
    });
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

// Replaces the whole state without sending a request. The two flags are set directly and their
// change signals are not emitted here; only the list announces its rows.
void SimultaneousRingController::restoreServerState(
    bool active, bool doNotRing, const QList<QPair<QString, bool>>& numbers)
{
    m_Active = active;
    m_DoNotRing = doNotRing;
    while (m_Locations->rowCount() > 0)
        removeNumber(0);
    // Written to the field, since setActive() on a listed number would send a request and could be
    // refused.
    for (const auto& number : numbers)
        addNumber(number.first)->m_Active = number.second;
}

void SimultaneousRingController::setActive(bool active)
{
    if (m_Active == active)
        return;
    m_Active = active;
    ORQ_LOG(2) << "Simultaneous ring " << (active ? "on" : "off");
    emit activeChanged(active);
    request([this, active] {
        const Vek::VekErrorInfo refusal = refusalOf(KRingRequest);
        // A refused switch goes back to what the server kept.
        if (refusal.code != 0 && m_Active == active) {
            m_Active = !active;
            emit activeChanged(m_Active);
        }
        return refusal;
    });
}

// Waits for the answer before changing anything, unlike setActive.
void SimultaneousRingController::setDoNotRing(bool doNotRing)
{
    request([this, doNotRing] {
        const Vek::VekErrorInfo refusal = refusalOf(KRingRequest);
        if (refusal.code != 0) {
            // The value has not changed, but a view that has already flipped its switch needs the
            // signal to show the kept value again.
            emit doNotRingChanged(m_DoNotRing);
            return refusal;
        }
        if (m_DoNotRing != doNotRing) {
            m_DoNotRing = doNotRing;
            emit doNotRingChanged(doNotRing);
        }
        return Vek::VekErrorInfo();
    });
}

} // namespace Controllers
} // namespace Orq
