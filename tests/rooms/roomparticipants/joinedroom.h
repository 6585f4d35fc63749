// A room of the user's on the simulated room server, with two other members, joined through the
// program as a user joins it.
#pragma once

#include "../../common/demosession.h"
#include "Utils/Actions/participant_menu_actions.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"

#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/XmppChatController.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Models/CommsSessionParticipants.h>

#include <QPointer>
#include <QTest>

namespace RoomFixture {

using Orq::Controllers::CommunicationSession;
using Orq::Controllers::XmppChatController;
using Orq::Data::CommsSessionParticipant;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;

const QString KYukiName = QStringLiteral("Yuki Tanaka");

// Goes through the current session, so the test must have signed in before calling this or
// anything below that uses it.
inline XmppChatController* rooms()
{
    return app()->currentSession()->xmppChatController();
}

inline QString yuki()
{
    return address(QStringLiteral("yuki.tanaka"));
}

inline QString ines()
{
    return address(QStringLiteral("ines.carvalho"));
}

inline QString self()
{
    return address(QStringLiteral("alice"));
}

struct JoinedRoom
{
    // Turns null by itself when the session object is destroyed, unlike the plain pointer below.
    QPointer<CommunicationSession> session;
    Utils::CommunicationSessionUiData* uiData = nullptr;

    // Registers the room on the server first, then opens a chat on its address and looks for the
    // session that results. Returns false if no live session has that address or the wait times
    // out. The accessors below dereference what this sets, so call them only after it returns
    // true.
    bool join(const QString& userPart, const QString& owner = self())
    {
        XmppChatController::Room room;
        room.jid = rooms()->roomAddress(userPart);
        room.name = userPart;
        room.owner = owner;
        room.membersOnly = true;
        // The user is listed whoever the owner is, so a room owned by someone else can still be
        // joined.
        room.members = QStringList{self(), yuki(), ines()};
        rooms()->addRoom(room);
        comms()->createGroupChat(room.jid, Orq::Controllers::ChatType::Room);
        for (CommunicationSession* candidate : comms()->sessions()) {
            // Ended sessions are skipped, so joining the same address again doesn't pick up the
            // earlier one.
            if (!candidate->hasEnded() && candidate->address() == room.jid)
                session = candidate;
        }
        // Polls while events run, fetching uiData afresh each time. The room lists three members,
        // but the count awaited is two: Yuki and Ines, without the user.
        return session && QTest::qWaitFor([this] {
            uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
            // Shown, so that the room's window or tab has taken its place.
            return uiData && uiData->isUiVisible() && session->getChat()->getParticipants()->rowCount() == 2;
        });
    }

    Orq::Models::CommsSessionParticipants* people() const { return session->getChat()->getParticipants(); }
    CommsSessionParticipant* person(const QString& address) const { return people()->find(address); }
    Utils::Actions::ParticipantMenuActions* actions() const { return uiData->participantMenuActions(); }
    QString jid() const { return session->address(); }
};

} // namespace RoomFixture
