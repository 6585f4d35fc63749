#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QTimer;

namespace Orq {
namespace Controllers {
class ChatInterface;
class CommsSessionController;
} // namespace Controllers
namespace Sessions {
class SessionManagerBase;
}
namespace Webcollab {
class WebcollabNew;
}
namespace Utils {
class NativeEventObserver;
}
namespace Simulation {

class Service;

// Plays a text file of timed events against the signed-in session, so that a person trying the
// program can reach every window by hand. One event a line, '#' starts a comment:
//   <seconds after sign-in> presence <address> <available|away|busy|offline> [status text...]
//   <seconds> call <address>            an incoming call
//   <seconds> chat <address> <text...>  an incoming chat message
//   <seconds> teamline <address> <offline|available|ringing|outgoing|busy> [caller]
//                                       a monitored team line changes; a ringing one names its caller
//   <seconds> teamlinename <line address>  the service asks for the directory's name of a line's person
//   <seconds> room <room> <member> <subject...>   a member brings the user into a chat room
//   <seconds> subject <room> <subject...>         a member changes the room's subject
//   <seconds> kick <room> <member's name...>      a member dismisses the user from the room
//   <seconds> share <address> <start|stop|close|kick|idle|gone|fail>
//                                                 the share of the open call with the address
//   <seconds> leave <address> <participant>       a participant leaves the call's conference
//   <seconds> disconnect | reconnect | forcelogout
//   <seconds> newversion <optional|mandatory> <url>  the service offers a newer program
//   <seconds> disclaimer                          the service asks for the emergency-calling disclaimer
//   <seconds> proxy <http|https> [user]           a proxy on the way asks for credentials
//   <seconds> keystorage <extension|chat|options> data kept under the key storage is lost
//   <seconds> addin myroom [ids]                  an add-in opens the user's My Room, inviting the ids
//   <seconds> addin joinroom <address> [ids]      an add-in joins the contact's My Room
//   <seconds> addin <request> [arguments]         another add-in request (guestlink, call, chat, share,
//                                                 voicemail, presence, freetext, activate, controls,
//                                                 showwindow) or a new add-in (connector)
//   <seconds> signinerror <code>                  the next sign-in fails with the error
//   <seconds> losesession [code]                  the session is lost with the error (1 by default)
//   <seconds> network <down|up>                   the network goes away or comes back
//   <seconds> authfail                            the server interface refuses the credentials
//   <seconds> passwordexpiry <days>               the password expires in the days (negative: expired)
//   <seconds> emergencyserver <down|up>           others hold every connection of the emergency
//                                                 address verification server, or let them go
//   <seconds> readonlycontacts <on|off>           the contact list stops or starts taking edits
//   <seconds> callhistoryfail                     a retrieval of the server's call history fails
//   <seconds> directory <authfail|networkfail|ok> the corporate directory refuses the credentials,
//                                                 cannot be asked, or accepts them again
//   <seconds> voicemailfail <delete|read>         the service refuses to delete voicemail, or to mark
//                                                 it heard or new
//   <seconds> roomserver <host>                   the room server moves to the host
//   <seconds> desktop <hidden|visible>            the desktop hides (the session is locked) or shows again
//   <seconds> location <address> <place...>       another device of the user publishes the place as location
//   <seconds> backgroundactivate                  the platform brings the client to the front
//   <seconds> execcall <executive> <caller> [deskphone]   a caller of the executive rings at the assistant
//   <seconds> groupcall <address> <participant>...        a conference calls the user in
//   <seconds> call <address> autoanswer <seconds>         a call that the service answers by itself
//   <seconds> callerror <address> <kind>          an error of the open call with the address: transfer,
//                                                 audioinput, audiooutput, samplerate, joinroom, video,
//                                                 addparticipant or webservice
//   <seconds> transferred <address> <new party>   the peer hands the open call on to the new party
//   <seconds> othercaller <address> <caller>      a call rings whose caller the service also knows by
//                                                 the caller's address
//   <seconds> addvideo <address>                  the peer of the open call asks to add video
//   <seconds> earlymedia <address>                the far end of the outgoing call plays its own sound
//   <seconds> broadcast <address>[,<address>...] <text...>
//                                                 a broadcast from the first address (to a group of
//                                                 the sender's, or to the people listed after it)
//   <seconds> roomrefuse <room> <next|off>        the room server refuses the next moderator request
//   <seconds> muteallveto <room> <on|off>         the room forbids or allows silencing everyone
//   <seconds> roomjoin <room> <member>            the member dials in to the room's audio conference
//   <seconds> sessionactivate <address> <background|share>
//                                                 the session comes to the front, or its share asks
//                                                 for the user's attention
//   <seconds> refuse <request> [<error>] [<count>]  the next requests of that name the user makes fail
//                                                 with the error; off takes the refusal back
// The demo's events file lists the others. Lines that do not read as an event are logged and skipped.
class EventPlayer : public QObject
{
    Q_OBJECT
public:
    struct Event
    {
        int msecs = 0;
        QString name;
        // The request of an event that makes several (addin), as its line names it.
        QString kind;
        QStringList args;
    };

    EventPlayer(Service* service, Sessions::SessionManagerBase* session, QObject* parent = nullptr);

    // Reads the events of the file; false when it cannot be read. Bad lines are skipped.
    bool load(const QString& path);
    // Reads the events of text; returns how many lines were skipped as bad.
    int parse(const QString& text);
    QList<Event> events() const { return m_Events; }
    // What desktop events hide and show.
    void setDesktop(Utils::NativeEventObserver* desktop);

    // Plays the events from the one at that index, timed from now as the file goes on from the
    // event before it; from the first when the index is out of the list.
    void start(int from = 0);
    void stop();
    // The index of the next event to play; the size of the list once all played or stopped.
    int position() const { return m_Next; }

    // Presence code of a presence word (available 12, away 7, busy 19, offline 2); -1 for others.
    static int presenceCode(const QString& word);
    // IContact::BlfState of a team-line state word; -1 for others.
    static int teamLineState(const QString& word);

    // What the user answered to the last proxy event: the user name and whether a password came;
    // empty until an answer, and an empty name when the user cancelled.
    QString proxyUser() const { return m_ProxyUser; }
    bool proxyPasswordGiven() const { return m_ProxyPasswordGiven; }

public slots:
    // The answer to a proxy event.
    void proxyCredentialsProvided(const QString& userName, const QString& password);

signals:
    void proxyCredentialsAnswered();
    // After each event played, with its line's event name.
    void eventPlayed(const QString& name);
    void finished();

private:
    bool parseLine(const QString& line, Event& event, QString& problem) const;
    void playNext();
    void play(const Event& event);
    // The call events (callevents.cpp): whether the line's words make one, reading them, playing it.
    static bool isCallEvent(const QString& name, const QStringList& words);
    static bool parseCallEvent(const QStringList& words, Event& event, QString& problem);
    void playCallEvent(const Event& event);
    // The error of the kind on the open call with the address.
    void playCallError(Controllers::CommsSessionController* comms, const QString& address, const QString& kind);
    // A caller who withholds the number rings, named as the service names such callers.
    void playWithheldCall(Controllers::CommsSessionController* comms, bool isPrivate);
    // An add-in's request of an addin event.
    void playAddIn(const Event& event);
    // An add-in asks for a My Room session: the owner's room, or the user's own for an empty owner.
    void playAddInRoomRequest(const QString& ownerAddress, const QString& ids);
    // Holds every connection the emergency address verification server takes, or lets them go.
    void holdVerificationServer(bool hold);
    // The graphics context of the window in front is lost, as a failing graphics driver loses it.
    static void failWindowContent();
    // The events of sessions' chats, rooms and shares (sessionevents.cpp).
    static bool isSessionEvent(const QString& name);
    static bool parseSessionEvent(const QStringList& words, const QString& line, Event& event, QString& problem);
    void playSessionEvent(const Event& event);
    // What the service does to the share of a share event other than start, stop and close.
    static void playShareTrouble(Webcollab::WebcollabNew* share, const QString& kind);
    // The call connection signs in again, so that the session takes the directory's answer.
    void reauthenticateCalls();
    // The events of the user's own line (ownlineevents.cpp): ownnumber.
    static bool isOwnLineEvent(const QString& name);
    static bool parseOwnLineEvent(const QStringList& words, Event& event, QString& problem);
    void playOwnLineEvent(const Event& event);
    // The events of the session's own conditions (eventplayer_session.cpp): location, backgroundactivate.
    static bool isClientEvent(const QString& name);
    static bool parseClientEvent(const QStringList& words, const QString& line, Event& event, QString& problem);
    void playClientEvent(const Event& event);
    // The refuse line (refusals.cpp): the service refuses requests of a name on demand.
    static bool isRefusalEvent(const QString& name);
    static bool parseRefusalEvent(const QStringList& words, Event& event, QString& problem);
    void playRefusalEvent(const Event& event);
    // Another device of the user at the address published the place as the user's location.
    void playOwnLocation(const QString& address, const QString& place);
    // The service switches off the session's connection of the type, then the link of the room (its
    // chat address) reaches the program.
    void playRoomLinkWithConnectionOff(const QString& room, int type);
    // The chat of the open room with that address; null when the user is in no such room.
    static Controllers::ChatInterface* roomChat(Controllers::CommsSessionController* comms, const QString& room);

    QPointer<Service> m_Service;
    QPointer<Sessions::SessionManagerBase> m_Session;
    QList<Event> m_Events;
    int m_Next = 0;
    QTimer* m_Timer;
    qint64 m_StartedAt = 0;
    QString m_ProxyUser;
    bool m_ProxyPasswordGiven = false;
    QObject* m_HeldConnections = nullptr;
    QPointer<Utils::NativeEventObserver> m_Desktop;
};

} // namespace Simulation
} // namespace Orq
