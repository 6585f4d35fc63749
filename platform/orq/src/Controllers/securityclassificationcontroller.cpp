/*
 * Offers the list of classifications to views and marks the level of the current call. The level
 * itself is kept by the CommunicationSession; the controller listens to the sessions, works out
 * the current call anew on a change and hands its level to the model. m_Current holds the level
 * last handed on, so update can skip repeats.
 */
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/SecurityClassificationController.h>
#include <Orq/MediaEngine/CallBase.h>

#include <QStringListModel>

#include "orqlog.h"

namespace Orq {
namespace Controllers {

// The levels, with the mark of the one in force.
class CallClassificationsModel : public QStringListModel
{
public:
    explicit CallClassificationsModel(QObject* parent)
        : QStringListModel(parent)
    {
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != SecurityClassificationController::IsCurrentRole)
            return QStringListModel::data(index, role);
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        // Compared on each read, so no row has to be remembered. An empty level marks nothing,
        // even if the list holds an empty entry.
        return !m_Current.isEmpty() && stringList().at(index.row()) == m_Current;
    }

    QHash<int, QByteArray> roleNames() const override
    {
        // Added to the base names, so QML delegates can read the mark as isCurrent.
        QHash<int, QByteArray> names = QStringListModel::roleNames();
        names.insert(SecurityClassificationController::IsCurrentRole, "isCurrent");
        return names;
    }

    void setCurrent(const QString& current)
    {
        m_Current = current;
        // The mark may leave one row and enter another, so the whole range is announced, limited
        // to the one role. An empty list is skipped, as its last row would be -1.
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), {SecurityClassificationController::IsCurrentRole});
    }

private:
    QString m_Current;
};

SecurityClassificationController::SecurityClassificationController(CommsSessionController* sessions, QObject* parent)
    : QObject(parent)
    , m_Sessions(sessions)
    , m_Model(new CallClassificationsModel(this))
{
    if (!sessions)
        return;
    // Sessions opened before this controller existed have already sent sessionCreated, so they are
    // taken up here.
    for (CommunicationSession* session : sessions->sessions())
        watch(session);
    connect(sessions, &CommsSessionController::sessionCreated, this,
        [this](CommunicationSession* session) { watch(session); });
    connect(sessions, &CommsSessionController::sessionRemoved, this, &SecurityClassificationController::update);
}

SecurityClassificationController::~SecurityClassificationController() = default;

QStringListModel* SecurityClassificationController::getCallClassificationsModel() const
{
    return m_Model;
}

QStringList SecurityClassificationController::classifications() const
{
    return m_Model->stringList();
}

CommunicationSession* SecurityClassificationController::currentCallSession() const
{
    if (!m_Sessions)
        return nullptr;
    // A connected call wins wherever it stands in the list; without one the first held call
    // counts. With A and B held and C connected the answer is C, and without C it is A. Calls in
    // other states are passed over.
    CommunicationSession* held = nullptr;
    for (CommunicationSession* session : m_Sessions->sessions()) {
        const MediaEngine::CallBasePtr call = session->hasEnded() ? MediaEngine::CallBasePtr() : session->getCall();
        if (!call)
            continue;
        if (call->getCallState() == MediaEngine::CallBase::Connected)
            return session;
        if (call->getCallState() == MediaEngine::CallBase::Held && !held)
            held = session;
    }
    return held;
}

QString SecurityClassificationController::currentClassification() const
{
    const CommunicationSession* session = currentCallSession();
    return session ? session->getCurrentCallSecurityClassification() : QString();
}

void SecurityClassificationController::setClassifications(const QStringList& classifications)
{
    // The model keeps its current level over a new list, so the mark appears on the matching row
    // without another call.
    m_Model->setStringList(classifications);
}

void SecurityClassificationController::setCallClassification(
    CommunicationSession* session, const QString& classification)
{
    if (!session || session->hasEnded() || !session->getCall()) {
        ORQ_LOG(3) << "No call to classify as " << classification;
        return;
    }
    ORQ_LOG(2) << "The service classifies the call with " << session->address() << " as " << classification;
    // The model is not touched here: the mark follows from the session's
    // securityClassificationChanged signal, connected in watch.
    session->setCurrentCallSecurityClassification(classification);
}

void SecurityClassificationController::watch(CommunicationSession* session)
{
    if (!session)
        return;
    connect(session, &CommunicationSession::callStateChanged, this, &SecurityClassificationController::update);
    connect(session, &CommunicationSession::callChanged, this, &SecurityClassificationController::update);
    // A confirmed level redraws the marks even when it is the one in force: a menu that has
    // toggled its own mark on a click is put back in line.
    connect(session, &CommunicationSession::securityClassificationChanged, this, [this] {
        // Done directly because update returns early on an unchanged level. The level comes from
        // the current call, not from the sender, which may be another session.
        m_Current = currentClassification();
        m_Model->setCurrent(m_Current);
    });
    connect(session, &CommunicationSession::aboutToBeDestroyed, this, &SecurityClassificationController::update);
    // The session may already have a connected call when it is taken up.
    update();
}

void SecurityClassificationController::update()
{
    const QString current = currentClassification();
    if (current == m_Current)
        return;
    m_Current = current;
    m_Model->setCurrent(current);
}

} // namespace Controllers
} // namespace Orq
