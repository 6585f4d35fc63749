#pragma once

#include <QObject>
#include <QStringList>

namespace Orq {
namespace Webcollab {

// The share (web collaboration) of a communication session. The session owns it.
class WebcollabNew : public QObject
{
    Q_OBJECT
public:
    // The states a session's closing rules look at; the service moves through others in between.
    enum State : int { Idle = 0, Presenting = 6, Ended = 13 };

    explicit WebcollabNew(QObject* parent = nullptr);

    int getState() const { return m_State; }
    // The user holds the floor: what is shown is the user's.
    bool isFloorHolder() const { return m_FloorHolder; }
    bool isOwner() const { return m_Owner; }
    // The share runs in a room of its own that people can be taken out of.
    bool hasRoom() const { return m_State != Idle && m_State != Ended; }
    // Takes the person (chat address) out of the share's room.
    void kickParticipant(const QString& jid);
    // Driver: whom the user took out of the share, oldest first.
    QStringList kickedParticipants() const { return m_Kicked; }

    // Drivers of the simulated service.
    void setState(int state);
    void setFloorHolder(bool holder);
    void setOwner(bool owner) { m_Owner = owner; }
    // The presenter dismisses the user from the share.
    void kick();
    // A share that runs ends: state Ended and shareStopped.
    void stop();

signals:
    void stateChanged();
    void isFloorHolderChanged();
    void kicked();
    void shareStopped();

private:
    int m_State = Idle;
    bool m_FloorHolder = false;
    bool m_Owner = false;
    QStringList m_Kicked;
};

} // namespace Webcollab
} // namespace Orq
