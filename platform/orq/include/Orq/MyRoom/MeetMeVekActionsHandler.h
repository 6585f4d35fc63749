#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

namespace Orq {
namespace Data {
class CommsSessionParticipant;
}
namespace Models {
class CommsSessionParticipants;
}
namespace MyRoom {

// Why a moderator's request failed.
enum MeetMeErrorType : int {
    DismissParticipantFailed = 0,
    LockConferenceFailed = 1,
    UnlockConferenceFailed = 2,
    MuteParticipantFailed = 3,
    UnmuteParticipantFailed = 4
};

// What the moderator of a conference does to its participants. The service carries each request
// out on the conference's participants, or reports errorReceived on them.
class MeetMeVekActionsHandler : public QObject
{
    Q_OBJECT
public:
    explicit MeetMeVekActionsHandler(Models::CommsSessionParticipants* participants);

    // Mutes a participant who speaks and unmutes a muted one.
    void muteParticipant(Data::CommsSessionParticipant* participant);
    // unmute false mutes them all, true unmutes them all.
    void setParticipantsMute(const QList<Data::CommsSessionParticipant*>& participants, bool unmute);
    // Takes the participants out of the conference call.
    void dismiss(const QList<Data::CommsSessionParticipant*>& participants);
    void lockConference(bool lock);
    bool isConferenceLocked() const { return m_Locked; }

    // Driver: the next request fails with that error instead of being carried out; -1 for none.
    void failNextRequest(int error) { m_FailNext = error; }
    // Driver: the service refuses the next request with the error of that request; false takes it back.
    void refuseNextRequest(bool refuse) { m_RefuseNext = refuse; }

signals:
    // The service took or lifted the lock.
    void conferenceLockedChanged(bool locked);

private:
    bool failed(MeetMeErrorType error);

    QPointer<Models::CommsSessionParticipants> m_Participants;
    bool m_Locked = false;
    int m_FailNext = -1;
    bool m_RefuseNext = false;
};

} // namespace MyRoom
} // namespace Orq

Q_DECLARE_METATYPE(Orq::MyRoom::MeetMeErrorType)
