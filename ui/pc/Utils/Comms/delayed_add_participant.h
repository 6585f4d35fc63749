#pragma once

// Holds the people a drop asked to add until the user answers the question: the answer's button
// adds them to the session, closing the question without it forgets them.

#include <QObject>
#include <QPointer>
#include <QString>

namespace Orq {
namespace Controllers {
class CommunicationSession;
}
} // namespace Orq

namespace Utils {

class DelayedAddParticipant : public QObject
{
    Q_OBJECT
public:
    explicit DelayedAddParticipant(QObject* parent);

    void setSession(Orq::Controllers::CommunicationSession* session);
    // Contact ids joined by ",".
    void setIds(const QString& ids);

signals:
    void participantsAdded();
    void aborted();

public slots:
    void addParticipants();
    void abort();

private:
    QPointer<Orq::Controllers::CommunicationSession> m_Session;
    QString m_Ids;
};

} // namespace Utils
