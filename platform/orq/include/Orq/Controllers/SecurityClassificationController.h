#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class QStringListModel;

namespace Orq {
namespace Controllers {

class CommsSessionController;
class CommunicationSession;
class CallClassificationsModel;

// The security classifications a call can carry. The service offers one list of levels; each call
// carries the level the user or the service gave it. The list model marks the level in force of the
// user's current call: the connected one, else a held one.
class SecurityClassificationController : public QObject
{
    Q_OBJECT
public:
    // Role of the list model: true for the level in force.
    enum Roles : int { IsCurrentRole = 351 };

    SecurityClassificationController(CommsSessionController* sessions, QObject* parent);
    ~SecurityClassificationController() override;

    // The levels (Qt::DisplayRole) with IsCurrentRole; owned by the controller.
    QStringListModel* getCallClassificationsModel() const;
    QStringList classifications() const;
    // The session whose call the model's mark follows; null without a connected or held call.
    CommunicationSession* currentCallSession() const;
    // The level in force of the current call; empty when it has none or there is no call.
    QString currentClassification() const;

    // Drivers of the simulated service: the levels it offers (the model resets), and a level it
    // gives a call on its own, as when the far end raises it.
    void setClassifications(const QStringList& classifications);
    void setCallClassification(CommunicationSession* session, const QString& classification);

private:
    void watch(CommunicationSession* session);
    void update();

    QPointer<CommsSessionController> m_Sessions;
    CallClassificationsModel* m_Model;
    QString m_Current;
};

} // namespace Controllers
} // namespace Orq
