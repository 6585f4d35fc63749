// The events of calls: calls of kinds the plain call event does not bring, and what the service and
// the media engine report about an open call.
#include <Orq/Simulation/EventPlayer.h>

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Vek/VekCallController.h>

#include "orqlog.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace Orq {
namespace Simulation {

namespace {

const QLatin1String KAutoAnswer("autoanswer");
const QLatin1String KDeskPhone("deskphone");
// Longest wait before a call answers itself: an hour.
const double KMaxAutoAnswerSeconds = 60 * 60;
// What the service answers a transfer it cannot carry out with.
const int KTransferNotFound = 404;
// What the service answers a participant it may not add with.
const int KAddingForbidden = 403;

// The events on the open call with an address, and how many words each takes after the address.
const QHash<QString, int> KOnOpenCall{{QStringLiteral("callerror"), 1}, {QStringLiteral("transferred"), 1},
    {QStringLiteral("addvideo"), 0}, {QStringLiteral("earlymedia"), 0}};

// The kinds a callerror line may name, in lower case. parseCallEvent checks the word against this
// list and playCallError branches on the same spellings, so a kind added here also needs a branch
// there; without one the line parses and then does nothing.
const QStringList KErrorKinds{QStringLiteral("transfer"), QStringLiteral("audioinput"), QStringLiteral("audiooutput"),
    QStringLiteral("samplerate"), QStringLiteral("joinroom"), QStringLiteral("video"), QStringLiteral("addparticipant"),
    QStringLiteral("webservice")};

// The open session with the address whose call is in one of the states; null, logged, when none.
Controllers::CommunicationSession* openCall(
    Controllers::CommsSessionController* comms, const QString& address, const QList<int>& states)
{
    const QList<Controllers::CommunicationSession*> sessions = comms->sessions();
    // A session may have no call, so that is tested before the state is read. When several
    // sessions match, the first in the controller's list is taken.
    auto open = std::find_if(sessions.cbegin(), sessions.cend(), [&](Controllers::CommunicationSession* session) {
        return !session->hasEnded() && session->getCall() && states.contains(session->getCall()->getCallState())
            && session->address().compare(address, Qt::CaseInsensitive) == 0;
    });
    if (open == sessions.cend()) {
        ORQ_LOG(3) << "No call with " << address << " in a state for the event";
        return nullptr;
    }
    return *open;
}

// Why a line of an event on an open call does not read as one.
QString openCallProblem(const QString& name)
{
    if (name == QLatin1String("callerror"))
        return QStringLiteral("callerror needs an address and one of: ") + KErrorKinds.join(QLatin1String(", "));
    if (name == QLatin1String("transferred"))
        return QStringLiteral("transferred needs an address and the new party's");
    // Reached by the events that take no word after the address, such as addvideo.
    return name + QStringLiteral(" needs one address");
}

} // namespace

// The words are those after the event's name. "call" with an address alone gives false and is left
// to the plain call event, while "call" with an address, autoanswer and 5 gives true.
bool EventPlayer::isCallEvent(const QString& name, const QStringList& words)
{
    return KOnOpenCall.contains(name) || name == QLatin1String("execcall") || name == QLatin1String("groupcall")
        || name == QLatin1String("othercaller") || (name == QLatin1String("call") && words.size() > 1);
}

// Expects a name that isCallEvent accepted. The word counts are settled here because playCallEvent
// indexes the arguments without checking them again. On false, problem holds the text to show, and
// event.args has already been replaced.
bool EventPlayer::parseCallEvent(const QStringList& words, Event& event, QString& problem)
{
    const QString& name = event.name;
    event.args = words;
    if (name == QLatin1String("execcall")) {
        if (words.size() == 2 || (words.size() == 3 && words.at(2).toLower() == KDeskPhone))
            return true;
        problem = QStringLiteral("execcall needs the executive's address, the caller's and at most deskphone");
    } else if (name == QLatin1String("groupcall")) {
        if (words.size() >= 2)
            return true;
        problem = QStringLiteral("groupcall needs the conference's address and its participants");
    } else if (name == QLatin1String("othercaller")) {
        if (words.size() == 2)
            return true;
        problem = QStringLiteral("othercaller needs the call's address and the caller's other address");
    } else if (name == QLatin1String("call")) {
        bool ok = false;
        // value(2) yields an empty string when there is no third word, so ok turns false instead
        // of the index running past the end.
        const double seconds = words.value(2).toDouble(&ok);
        if (words.size() == 3 && words.at(1).toLower() == KAutoAnswer && ok && std::isfinite(seconds) && seconds >= 0
            && seconds <= KMaxAutoAnswerSeconds) {
            // The seconds are handed on as whole milliseconds: 2.5 becomes "2500". The bound of an
            // hour keeps the figure at 3600000 or below, which fits the int that playCallEvent
            // reads back.
            event.args = QStringList{words.at(0), KAutoAnswer, QString::number(std::lround(seconds * 1000))};
            return true;
        }
        problem = QStringLiteral("call takes one address, or an address, autoanswer and the seconds");
    } else if (words.size() != 1 + KOnOpenCall.value(name)
        || (name == QLatin1String("callerror") && !KErrorKinds.contains(words.at(1).toLower()))) {
        // The line needs the address plus the words KOnOpenCall gives: two in all for callerror
        // and transferred, one for addvideo and earlymedia. The size is tested first, so the kind
        // is looked at only when it is there.
        problem = openCallProblem(name);
    } else {
        // playCallError compares the kind case-sensitively, so "Transfer" has to be lowered here
        // to match.
        if (name == QLatin1String("callerror"))
            event.args[1] = words.at(1).toLower();
        return true;
    }
    return false;
}

// Takes only events that parseCallEvent accepted, as the indexes into the arguments rest on its
// checks. Events that name an open call go through openCall and end there, with a log line, when
// no call fits.
void EventPlayer::playCallEvent(const Event& event)
{
    using MediaEngine::CallBase;
    Controllers::CommsSessionController* comms = m_Session->commsSessionController();
    const QString& name = event.name;
    const QString& address = event.args.at(0);
    if (name == QLatin1String("execcall")) {
        // The service routes an executive's callers only to the executive's assistants.
        const Utils::SharedPointer<Contacts::Contacts> contacts = m_Session->contactsManager();
        const Contacts::IContact* executive = contacts ? contacts->getContactByJid(address) : nullptr;
        if (!executive || !executive->info().executive) {
            ORQ_LOG(3) << "The user assists no executive " << address;
            return;
        }
        // The line gives the executive first and then the caller, but this call is given the
        // caller first. After parsing, a third word can only be deskphone, so the count alone sets
        // the flag.
        comms->simulateIncomingExecutiveCall(event.args.at(1), address, event.args.size() == 3);
    } else if (name == QLatin1String("groupcall")) {
        comms->simulateIncomingConferenceCall(address, event.args.mid(1));
    } else if (name == QLatin1String("othercaller")) {
        const QString other = event.args.at(1);
        // The callback holds the other address by reference, so it has to run before this branch
        // ends. An address without the scheme gets it: "bob@host" becomes "sip:bob@host".
        comms->simulateIncomingCall(address, QString(), false, false, [&other](CallBase* call) {
            call->setOtherCallerUris(
                {other.startsWith(QLatin1String("sip:")) ? other : QStringLiteral("sip:") + other});
        });
    } else if (name == QLatin1String("call")) {
        Controllers::CommunicationSession* session = comms->simulateIncomingCall(address);
        // Without a session or a call there is nothing to set the delay on, and the event ends
        // quietly.
        if (session && session->getCall())
            session->getCall()->setAnswerAfter(event.args.at(2).toInt());
    } else if (name == QLatin1String("transferred")) {
        // Only a call that is connected or on hold can be moved to another party by its peer.
        Controllers::CommunicationSession* session = openCall(comms, address, {CallBase::Connected, CallBase::Held});
        if (session)
            comms->simulateCallTransferredByPeer(session, event.args.at(1));
    } else if (name == QLatin1String("addvideo")) {
        Controllers::CommunicationSession* session = openCall(comms, address, {CallBase::Connected});
        if (session)
            emit session->addVideoRequest(session->getCall());
    } else if (name == QLatin1String("earlymedia")) {
        Controllers::CommunicationSession* session = openCall(comms, address, {CallBase::Calling});
        if (session)
            emit session->earlymediaReceived();
    } else if (name == QLatin1String("callerror")) {
        playCallError(comms, address, event.args.at(1));
    }
}

// Expects the kind in lower case, as parseCallEvent leaves it. Each kind sends the signal from the
// object that owns it: the session, the call controller, its audio handler, the session controller
// or the server call interface.
void EventPlayer::playCallError(Controllers::CommsSessionController* comms, const QString& address, const QString& kind)
{
    using MediaEngine::CallBase;
    Controllers::CommunicationSession* session
        = openCall(comms, address, {CallBase::Calling, CallBase::Ringing, CallBase::Connected, CallBase::Held});
    MediaEngine::CallController* calls = m_Session->callController();
    // Both are required whatever the kind, so even an error that uses just one of them is dropped
    // when the other is missing.
    if (!session || !calls)
        return;
    const MediaEngine::CallBasePtr call = session->getCall();
    using Audio = MediaEngine::IMediaHandlerAudio;
    if (kind == QLatin1String("transfer")) {
        // The user's transfer of the call finds no one: the call stays.
        emit session->transferFailed(call, KTransferNotFound);
    } else if (kind == QLatin1String("audioinput")) {
        // The signal carries no call: for the audio kinds the address only makes sure that a call
        // is open.
        emit calls->audioDeviceError(Audio::NoInputDevice);
    } else if (kind == QLatin1String("audiooutput")) {
        emit calls->audioDeviceError(Audio::NoOutputDevice);
    } else if (kind == QLatin1String("samplerate")) {
        emit calls->GetMediaHandlerAudio()->audioOutputSampleRateNotSupported();
    } else if (kind == QLatin1String("joinroom")) {
        const Utils::SharedPointer<Contacts::Contacts> contacts = m_Session->contactsManager();
        Contacts::IContact* owner = session->getContact();
        // The session's own contact comes first, then a look-up by address. Both can fail, so the
        // signal may carry a null owner.
        if (!owner && contacts)
            owner = contacts->getContactByJid(address);
        emit comms->errorJoiningRoom(owner);
    } else if (kind == QLatin1String("video")) {
        // The camera does not start: the call goes on without video.
        call->setVideoState(CallBase::NoVideo);
        // Sent after the state is set, so a listener that asks the call for its video state
        // already finds NoVideo.
        emit calls->failedToStartVideo();
    } else if (kind == QLatin1String("addparticipant")) {
        Contacts::IContact* person = session->getContact();
        // A caller without a contact is named by the address from the event.
        emit calls->addingParticipantCallToConferenceFailed(KAddingForbidden, person ? person->name() : address);
    } else if (kind == QLatin1String("webservice")) {
        if (Vek::VekCallController* server = m_Session->vekCallController())
            emit server->requestVekCallErrorDialog(Vek::VekCallback::NetworkError);
        else
            ORQ_LOG(3) << "No server call interface to fail";
    }
}

} // namespace Simulation
} // namespace Orq
