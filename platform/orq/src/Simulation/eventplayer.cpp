/*
 * Plays a script of timed events against a session, so that calls, chats, contact changes and
 * failures can be brought about at set times. parse turns the text's lines into events sorted by
 * time; start then hands control to playNext, which plays what is due and sets one timer for the
 * next. parseLine checks the words and lays them out in args, and play and its helpers read args
 * by position without checking again, so the two sides have to change together. load or parse has
 * to come before start. m_Next and m_StartedAt carry the position and the time base from one turn
 * of the timer to the next.
 */
#include <Orq/Simulation/EventPlayer.h>

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/BlfController.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/FtController.h>
#include <Orq/Controllers/XmppChatController.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Simulation/AddressVerification.h>
#include <Orq/Simulation/LocalHttpServer.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Simulation/TestPattern.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>
#include <Orq/Utils/NativeEventObserver.h>
#include <Orq/Utils/System.h>
#include <Orq/Vek/VekCallController.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include "orqlog.h"

#include <QDateTime>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QHostAddress>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <memory>

namespace Orq {
namespace Simulation {

namespace {

// Longest delay an event may have: a day.
const double KMaxSeconds = 24 * 60 * 60;
// Most people one chats event brings.
const int KMaxChatsAtOnce = 1000;
// What a chats event's address pattern numbers its people with.
const QLatin1String KPeerNumber("%n");
// The size of the picture that a peer's share shows.
const QSize KPeerShareFrame(1280, 720);
// The answer slot of a proxy event, in the form a string-based connect takes.
const char* const KProxyAnswerSlot = "1proxyCredentialsProvided(const QString&, const QString&)";

// Key-storage kind of a keystorage event's word; -1 for others.
int keyStorageKind(const QString& word)
{
    static const QHash<QString, int> kinds{{QStringLiteral("extension"), Utils::KeyStorage::ExtensionConfiguration},
        {QStringLiteral("chat"), Utils::KeyStorage::ChatHistory},
        {QStringLiteral("options"), Utils::KeyStorage::SavedOptions}};
    // parseLine refuses a word that gives -1, which is why play can cast the result straight to a
    // KeyType.
    return kinds.value(word.toLower(), -1);
}

// The events that take one word of a few, and their words.
const QHash<QString, QStringList> KOneOfWords{
    {QStringLiteral("network"), {QStringLiteral("down"), QStringLiteral("up")}},
    {QStringLiteral("emergencyserver"), {QStringLiteral("down"), QStringLiteral("up")}},
    {QStringLiteral("readonlycontacts"), {QStringLiteral("on"), QStringLiteral("off")}},
    {QStringLiteral("directory"), {QStringLiteral("authfail"), QStringLiteral("networkfail"), QStringLiteral("ok")}},
    {QStringLiteral("voicemailfail"), {QStringLiteral("delete"), QStringLiteral("read")}},
    {QStringLiteral("desktop"), {QStringLiteral("hidden"), QStringLiteral("visible")}},
    {QStringLiteral("withheldcall"), {QStringLiteral("private"), QStringLiteral("unavailable")}}};

// The add-in requests an addin line may name, as the player's log reports them.
const QLatin1String KAddInForms(
    "myroom [ids], joinroom <address> [ids], guestlink, call <address> [video], chat <address>, "
    "share <address>[,<address>...], voicemail, presence <available|away|busy|offline>, freetext <text>, "
    "activate <address>, controls <on|off>, showwindow, connector <name> <vendor> [version]");

// Reads the words after "addin" into the event's kind and arguments; false when they name no request.
bool readAddInEvent(const QStringList& words, const QString& line, EventPlayer::Event& event)
{
    // The kind is set before the words are checked, so after a false result the event is half
    // filled and has to be dropped, as parse does.
    const QString kind = words.value(0).toLower();
    const QStringList rest = words.mid(1);
    event.kind = kind;
    if (kind == QLatin1String("myroom") && rest.size() <= 1) {
        // The empty first argument stands where joinroom has the owner's address, and
        // playAddInRoomRequest tells the two requests apart by it. A bare "myroom" gives two empty
        // strings.
        event.args = QStringList{QString(), rest.value(0)};
    } else if (kind == QLatin1String("joinroom") && (rest.size() == 1 || rest.size() == 2)) {
        event.args = QStringList{rest.at(0), rest.value(1)};
    } else if ((kind == QLatin1String("guestlink") || kind == QLatin1String("voicemail")
                   || kind == QLatin1String("showwindow"))
        && rest.isEmpty()) {
        event.args.clear();
    } else if (kind == QLatin1String("call") && (rest.size() == 1 || rest.size() == 2)) {
        // Any second word but "video" refuses the line, rather than playing it as a call without
        // video. At play time a non-empty second argument means video.
        if (rest.size() == 2 && rest.at(1).toLower() != QLatin1String("video"))
            return false;
        event.args = QStringList{rest.at(0), rest.size() == 2 ? QStringLiteral("video") : QString()};
    } else if ((kind == QLatin1String("chat") || kind == QLatin1String("share") || kind == QLatin1String("activate"))
        && rest.size() == 1) {
        // A share's addresses stay together as one word here and playAddIn splits them at the
        // commas. "a,b" is therefore two addresses, while "a, b" is two words and is refused.
        event.args = rest;
    } else if (kind == QLatin1String("presence") && rest.size() == 1 && EventPlayer::presenceCode(rest.at(0)) >= 0) {
        // The condition has looked the word up with presenceCode, so the lookup that playAddIn
        // repeats cannot give -1.
        event.args = QStringList{rest.at(0).toLower()};
    } else if (kind == QLatin1String("freetext") && !rest.isEmpty()) {
        // The text keeps its own spacing: everything after the request's word.
        const QRegularExpression head(QStringLiteral("^\\S+\\s+\\S+\\s+\\S+\\s*"));
        // Three words are cut off: the time, "addin" and "freetext". From "5 addin freetext Back
        // at ten" this leaves "Back  at ten" with both of its blanks, which joining the split
        // words again would lose.
        event.args = QStringList{line.mid(head.match(line).capturedLength()).trimmed()};
    } else if (kind == QLatin1String("controls") && rest.size() == 1
        && (rest.at(0).toLower() == QLatin1String("on") || rest.at(0).toLower() == QLatin1String("off"))) {
        event.args = QStringList{rest.at(0).toLower()};
    } else if (kind == QLatin1String("connector") && (rest.size() == 2 || rest.size() == 3)) {
        // Name, vendor and version in that order; value gives an empty version when the line has
        // only two words.
        event.args = QStringList{rest.at(0), rest.at(1), rest.value(2)};
    } else {
        // Unknown requests and known ones with a wrong number of words both end here, so the
        // caller answers either with the full list of forms.
        return false;
    }
    return true;
}

// The open communication with the address; null, logged, when there is none.
Controllers::CommunicationSession* openSession(Controllers::CommsSessionController* comms, const QString& address)
{
    const QList<Controllers::CommunicationSession*> sessions = comms->sessions();
    // The address has to match exactly, capitals included, unlike in roomChat. Ended sessions can
    // still be in the list, so they are passed over; of several open ones the first is taken.
    auto open = std::find_if(sessions.cbegin(), sessions.cend(), [&](Controllers::CommunicationSession* session) {
        return session->address() == address && !session->hasEnded();
    });
    if (open == sessions.cend()) {
        ORQ_LOG(3) << "No open communication with " << address;
        return nullptr;
    }
    return *open;
}

// Connections held open on a server without a request, as clients that never send one hold them.
// The server closes each after its time for a request, and it is taken again at once; one the
// server refuses as it comes is tried again after a pause, so that a full server is not flooded.
class HeldConnections : public QObject
{
public:
    // Used in two ways: a connection has to last this long to count as held, and one that did not
    // is tried again after the same time.
    static constexpr int KRefusedPauseMs = 500;

    HeldConnections(quint16 port, int count, QObject* parent)
        : QObject(parent)
        , m_Port(port)
    {
        // Each socket is a child of this object, so deleting the object closes them all. That is
        // how holdVerificationServer lets the server go.
        for (int i = 0; i < count; ++i)
            hold(new QTcpSocket(this));
    }

private:
    void hold(QTcpSocket* socket)
    {
        // Measures how long the socket's current connection has lasted. Both lambdas below share
        // it, and it stays invalid until a connection is made.
        auto connectedFor = std::make_shared<QElapsedTimer>();
        connect(socket, &QTcpSocket::connected, this, [connectedFor] { connectedFor->start(); });
        connect(
            socket, &QTcpSocket::stateChanged, this, [this, socket, connectedFor](QAbstractSocket::SocketState state) {
                // A refused attempt and a connection that the server closed both end in the
                // unconnected state, so this one test covers them; the states on the way there
                // need no action.
                if (state != QAbstractSocket::UnconnectedState)
                    return;
                // An attempt that never connected left the timer invalid and counts as refused. So
                // does a connection that was accepted but closed again after, say, 20 ms.
                const bool wasHeld = connectedFor->isValid() && connectedFor->elapsed() >= KRefusedPauseMs;
                // Without this, a later attempt that is refused outright would be judged by the
                // time of the connection before it and be repeated with no pause.
                connectedFor->invalidate();
                // Even with a wait of 0 the new attempt runs from the event loop, not inside the
                // socket's own state change. The socket is the timer's context, so a retry still
                // waiting is dropped when the socket is deleted.
                QTimer::singleShot(wasHeld ? 0 : KRefusedPauseMs, socket,
                    [this, socket] { socket->connectToHost(QHostAddress(QHostAddress::LocalHost), m_Port); });
            });
        socket->connectToHost(QHostAddress(QHostAddress::LocalHost), m_Port);
    }

    quint16 m_Port;
};

} // namespace

// Nothing plays until start is called. The timer is a child of the player and goes with it.
EventPlayer::EventPlayer(Service* service, Sessions::SessionManagerBase* session, QObject* parent)
    : QObject(parent)
    , m_Service(service)
    , m_Session(session)
    , m_Timer(new QTimer(this))
{
    // playNext works out the wait to the next event each time, so a timer that repeated by itself
    // would fire at times that belong to no event.
    m_Timer->setSingleShot(true);
    connect(m_Timer, &QTimer::timeout, this, &EventPlayer::playNext);
}

// Returns -1 for an unknown word; capitals do not matter. parseLine refuses such words, so play
// passes the state on unchecked.
int EventPlayer::teamLineState(const QString& word)
{
    static const QHash<QString, int> states{{QStringLiteral("offline"), Contacts::IContact::BlfOffline},
        {QStringLiteral("available"), Contacts::IContact::BlfAvailable},
        {QStringLiteral("ringing"), Contacts::IContact::BlfIncomingCall},
        {QStringLiteral("outgoing"), Contacts::IContact::BlfOutgoingCall},
        {QStringLiteral("busy"), Contacts::IContact::BlfBusyInCall}};
    return states.value(word.toLower(), -1);
}

// Gives the number that Contacts::setPresence and the add-in controller take for a presence word,
// or -1 for other words. The parser uses it to check a line and play uses it again to get the
// number, so a word added here is accepted and played without further changes, apart from the
// texts that list the words.
int EventPlayer::presenceCode(const QString& word)
{
    const QString lower = word.toLower();
    if (lower == QLatin1String("available"))
        return 12;
    if (lower == QLatin1String("away"))
        return 7;
    if (lower == QLatin1String("busy"))
        return 19;
    if (lower == QLatin1String("offline"))
        return 2;
    return -1;
}

// Returns true once the file has been read, even if each of its lines was skipped; the log tells
// how many were. When the file cannot be opened, the events loaded before stay as they are, since
// parse is not reached.
bool EventPlayer::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ORQ_LOG(4) << "Events file " << path << " cannot be read: " << file.errorString();
        return false;
    }
    const int skipped = parse(QString::fromUtf8(file.readAll()));
    ORQ_LOG(2) << "Events file " << path << ": " << m_Events.size() << " events, " << skipped << " lines skipped";
    return true;
}

// Replaces the events held so far and returns the number of lines it refused. Empty lines and
// comments are not counted as refused. The position in the list is not touched, so start has to be
// called to play the new events.
int EventPlayer::parse(const QString& text)
{
    m_Events.clear();
    int skipped = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // A # starts a comment anywhere in the line, also inside free text: "3 chat peer Room #5"
        // sends just "Room".
        const int hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        // A fresh event for each line, so that nothing a refused line filled in reaches the next
        // one.
        Event event;
        QString problem;
        if (parseLine(line, event, problem)) {
            m_Events.append(event);
        } else {
            ++skipped;
            ORQ_LOG(3) << "Events line " << (i + 1) << " skipped: " << problem;
        }
    }
    // Played in time order; lines of the same time keep their order.
    std::stable_sort(
        m_Events.begin(), m_Events.end(), [](const Event& a, const Event& b) { return a.msecs < b.msecs; });
    return skipped;
}

// Fills the event and returns true, or returns false with the reason in problem; the event may
// then be partly filled. The name is matched from the top down and the first branch that fits
// takes the line. What a branch puts in args, and in which order, is what the branch of the same
// name in play reads.
bool EventPlayer::parseLine(const QString& line, Event& event, QString& problem) const
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    // Used to check and pick single words. Free text is cut from the line itself instead, because
    // the split loses the spacing between words.
    QStringList words = line.split(spaces, Qt::SkipEmptyParts);
    bool ok = false;
    const double seconds = words.value(0).toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > KMaxSeconds) {
        problem = QStringLiteral("no time in seconds at the start");
        return false;
    }
    if (words.size() < 2) {
        problem = QStringLiteral("no event");
        return false;
    }
    // "1.5" becomes 1500. The longest delay, a day, is 86,400,000 ms and fits an int well, which
    // playNext needs when it hands the wait to the timer.
    event.msecs = int(std::lround(seconds * 1000));
    event.name = words.at(1).toLower();
    words = words.mid(2);

    if (event.name == QLatin1String("presence")) {
        // The status text may be missing, in which case the third argument is an empty string and
        // play sets the presence with no text.
        if (words.size() < 2 || presenceCode(words.at(1)) < 0) {
            problem = QStringLiteral("presence needs an address and available, away, busy or offline");
            return false;
        }
        // The status text keeps its own spacing: everything after the presence word.
        const QRegularExpression head(QStringLiteral("^\\S+\\s+\\S+\\s+\\S+\\s+\\S+\\s*"));
        event.args = QStringList{words.at(0), words.at(1), line.mid(head.match(line).capturedLength()).trimmed()};
    } else if (event.name == QLatin1String("request")) {
        if (words.size() < 2) {
            problem = QStringLiteral("request needs an address and a name");
            return false;
        }
        const QRegularExpression head(QStringLiteral("^\\S+\\s+\\S+\\s+\\S+\\s*"));
        // The pattern covers the time, the event's word and the address. The count above has made
        // sure that a word follows, so the name is never empty.
        event.args = QStringList{words.at(0), line.mid(head.match(line).capturedLength()).trimmed()};
    } else if (isCallEvent(event.name, words)) {
        // Asked before the plain call branch and with the words as well as the name, so a line it
        // claims does not meet the one-address check below. play asks the same question in the
        // same place, there with the stored arguments.
        return parseCallEvent(words, event, problem);
    } else if (event.name == QLatin1String("call") || event.name == QLatin1String("deskcall")
        || event.name == QLatin1String("deskphone")) {
        if (words.size() != 1) {
            problem = event.name + QStringLiteral(" needs one address");
            return false;
        }
        event.args = words;
    } else if (event.name == QLatin1String("teamline")) {
        // Stays -1 when there are too few words, so a missing state and an unknown one give the
        // same message.
        const int state = words.size() >= 2 ? teamLineState(words.at(1)) : -1;
        const bool ringing = state == Contacts::IContact::BlfIncomingCall;
        // A ringing line needs its caller as a third word, and the other states must not have one:
        // "2 teamline L ringing C" is taken, "2 teamline L busy C" is refused.
        if (state < 0 || words.size() != (ringing ? 3 : 2)) {
            problem = QStringLiteral("teamline needs an address, a state and, for ringing, the caller");
            return false;
        }
        event.args = words;
    } else if (event.name == QLatin1String("teamlinename") || event.name == QLatin1String("roomserver")) {
        if (words.size() != 1) {
            problem = event.name == QLatin1String("roomserver") ? QStringLiteral("roomserver needs one host")
                                                                : QStringLiteral("teamlinename needs one line address");
            return false;
        }
        event.args = words;
    } else if (event.name == QLatin1String("chat")) {
        if (words.size() < 2) {
            problem = event.name + QStringLiteral(" needs an address and a text");
            return false;
        }
        const QRegularExpression head(QStringLiteral("^\\S+\\s+\\S+\\s+\\S+\\s*"));
        event.args = QStringList{words.at(0), line.mid(head.match(line).capturedLength()).trimmed()};
    } else if (event.name == QLatin1String("chats")) {
        const int count = words.value(0).toInt(&ok);
        // The address has to hold %n, or all the people would have the same address. Counts of 1
        // and 1000 are taken; 0, 1001 and words that are no number are refused.
        if (words.size() < 3 || !ok || count < 1 || count > KMaxChatsAtOnce || !words.at(1).contains(KPeerNumber)) {
            problem = QStringLiteral("chats needs a count from 1 to %1, an address with %n and a text")
                          .arg(KMaxChatsAtOnce);
            return false;
        }
        const QRegularExpression head(QStringLiteral("^\\S+\\s+\\S+\\s+\\S+\\s+\\S+\\s*"));
        event.args = QStringList{words.at(0), words.at(1), line.mid(head.match(line).capturedLength()).trimmed()};
    } else if (event.name == QLatin1String("file")) {
        if (words.size() < 2) {
            problem = QStringLiteral("file needs an address and a file name");
            return false;
        }
        const QRegularExpression head(QStringLiteral("^\\S+\\s+\\S+\\s+\\S+\\s*"));
        event.args = QStringList{words.at(0), line.mid(head.match(line).capturedLength()).trimmed()};
    } else if (event.name == QLatin1String("guest")) {
        if (words.size() < 3) {
            problem = QStringLiteral("guest needs the chat's address, the guest's address and a name");
            return false;
        }
        const QRegularExpression head(QStringLiteral("^\\S+\\s+\\S+\\s+\\S+\\s+\\S+\\s*"));
        event.args = QStringList{words.at(0), words.at(1), line.mid(head.match(line).capturedLength()).trimmed()};
    } else if (event.name == QLatin1String("room") || event.name == QLatin1String("subject")
        || event.name == QLatin1String("kick")) {
        // The number of words between the event's own and the text: room has the room and a
        // member, subject and kick have just the room.
        const int fixed = event.name == QLatin1String("room") ? 2 : 1;
        if (words.size() < fixed + 1) {
            problem = event.name == QLatin1String("room") ? QStringLiteral("room needs a room, a member and a subject")
                                                          : event.name + QStringLiteral(" needs a room and a text");
            return false;
        }
        // The text keeps its own spacing: everything after the fixed words.
        const QRegularExpression head(QStringLiteral("^(\\S+\\s+){%1}").arg(fixed + 2));
        // With room, fixed is 2 and the pattern repeats four times, for the time, the event's
        // word, the room and the member; "7 room R M New  plan" leaves "New  plan". With subject
        // and kick it repeats three times.
        event.args = words.mid(0, fixed);
        event.args << line.mid(head.match(line).capturedLength()).trimmed();
    } else if (event.name == QLatin1String("callername")) {
        if (words.size() < 2) {
            problem = QStringLiteral("callername needs the call's address and a name");
            return false;
        }
        const QRegularExpression head(QStringLiteral("^\\S+\\s+\\S+\\s+\\S+\\s*"));
        event.args = QStringList{words.at(0), line.mid(head.match(line).capturedLength()).trimmed()};
    } else if (event.name == QLatin1String("share")) {
        const QStringList kinds{QStringLiteral("start"), QStringLiteral("stop"), QStringLiteral("close"),
            QStringLiteral("kick"), QStringLiteral("idle"), QStringLiteral("gone"), QStringLiteral("fail")};
        // These words have to be in small letters as written, since play compares the stored words
        // with small ones. The count is tested first, so that at(1) is not reached on a shorter
        // line.
        if (words.size() != 2 || !kinds.contains(words.at(1))) {
            problem = QStringLiteral("share needs an address and start, stop, close, kick, idle, gone or fail");
            return false;
        }
        event.args = words;
    } else if (event.name == QLatin1String("resync")) {
        if (words.size() != 1) {
            problem = QStringLiteral("resync needs a contact's address");
            return false;
        }
        event.args = words;
    } else if (event.name == QLatin1String("leave")) {
        if (words.size() != 2) {
            problem = QStringLiteral("leave needs the call's address and the participant's");
            return false;
        }
        event.args = words;
    } else if (event.name == QLatin1String("newversion")) {
        const QStringList kinds{QStringLiteral("optional"), QStringLiteral("mandatory")};
        if (words.size() != 2 || !kinds.contains(words.at(0).toLower()) || !QUrl(words.at(1)).isValid()) {
            problem = QStringLiteral("newversion needs optional or mandatory and the download address");
            return false;
        }
        // The first word is stored in small letters because play compares it with "mandatory" as
        // it stands; the download address keeps its capitals.
        event.args = QStringList{words.at(0).toLower(), words.at(1)};
    } else if (event.name == QLatin1String("proxy")) {
        const QStringList kinds{QStringLiteral("http"), QStringLiteral("https")};
        if (words.isEmpty() || words.size() > 2 || !kinds.contains(words.at(0).toLower())) {
            problem = QStringLiteral("proxy needs http or https and at most a user name");
            return false;
        }
        // Without a user name the second argument is an empty string, so play can read it by
        // position in either case.
        event.args = QStringList{words.at(0).toLower(), words.value(1)};
    } else if (event.name == QLatin1String("keystorage")) {
        if (words.size() != 1 || keyStorageKind(words.at(0)) < 0) {
            problem = QStringLiteral("keystorage needs extension, chat or options");
            return false;
        }
        event.args = QStringList{words.at(0).toLower()};
    } else if (event.name == QLatin1String("addin")) {
        if (!readAddInEvent(words, line, event)) {
            problem = QStringLiteral("addin needs one of: ") + KAddInForms;
            return false;
        }
    } else if (event.name == QLatin1String("signinerror") || event.name == QLatin1String("losesession")) {
        // A lost session says by default that the client cannot reach the server.
        if (event.name == QLatin1String("losesession") && words.isEmpty())
            words << QString::number(Sessions::SessionManagerBase::NetworkUnavailable);
        // A signinerror without a code fails here, because an empty string is no number. A
        // losesession without one has just been given the default and passes.
        const int error = words.value(0).toInt(&ok);
        if (words.size() != 1 || !ok || error < Sessions::SessionManagerBase::ConfigurationError
            || error > Sessions::SessionManagerBase::DeviceNotRegistered) {
            problem = event.name + QStringLiteral(" needs an error code from 0 to 6");
            return false;
        }
        // Stored as the number that was read, not as typed, so play can turn it back without
        // checking.
        event.args = QStringList{QString::number(error)};
    } else if (event.name == QLatin1String("passwordexpiry")) {
        const int days = words.value(0).toInt(&ok);
        if (words.size() != 1 || !ok) {
            problem = QStringLiteral("passwordexpiry needs the days left, negative when expired");
            return false;
        }
        event.args = QStringList{QString::number(days)};
    } else if (isSessionEvent(event.name)) {
        // Here and in the three branches below, the same test of the name sends the event to the
        // matching play method in play. A name added to such a group has to be known on both
        // sides.
        if (!parseSessionEvent(words, line, event, problem))
            return false;
    } else if (isClientEvent(event.name)) {
        if (!parseClientEvent(words, line, event, problem))
            return false;
    } else if (isOwnLineEvent(event.name)) {
        if (!parseOwnLineEvent(words, event, problem))
            return false;
    } else if (isRefusalEvent(event.name)) {
        if (!parseRefusalEvent(words, event, problem))
            return false;
    } else if (KOneOfWords.contains(event.name)) {
        // An entry in the table is all that the parser needs for a new event of this sort. It
        // still needs its branch in play; without one it would be logged and reported as played
        // with nothing done.
        const QStringList kinds = KOneOfWords.value(event.name);
        if (words.size() != 1 || !kinds.contains(words.at(0).toLower())) {
            problem = event.name + QStringLiteral(" needs one of: ") + kinds.join(QLatin1String(", "));
            return false;
        }
        event.args = QStringList{words.at(0).toLower()};
    } else if (event.name == QLatin1String("disconnect") || event.name == QLatin1String("reconnect")
        || event.name == QLatin1String("forcelogout") || event.name == QLatin1String("disclaimer")
        || event.name == QLatin1String("authfail") || event.name == QLatin1String("callhistoryfail")
        || event.name == QLatin1String("contentfailure")) {
        // Words after these events are refused rather than ignored, so that a line meant to do
        // something else is noticed in the log.
        if (!words.isEmpty()) {
            problem = event.name + QStringLiteral(" takes no arguments");
            return false;
        }
    } else {
        problem = QStringLiteral("unknown event ") + event.name;
        return false;
    }
    return true;
}

// Starts at the event with the index from; an index outside the list, or 0, starts at the first.
// With events at 1000, 5000 and 9000 ms and from at 2, the start is set 5000 ms back, so the third
// event plays 4000 ms from now. Events due at once are played before this returns, and an empty
// list emits finished at once.
void EventPlayer::start(int from)
{
    m_Next = from > 0 && from < m_Events.size() ? from : 0;
    // The times go on from the event before, as if the file had played without a break.
    m_StartedAt = QDateTime::currentMSecsSinceEpoch() - (m_Next > 0 ? m_Events.at(m_Next - 1).msecs : 0);
    playNext();
}

// Puts the position at the end, so that a playNext still to come or already running finds nothing
// left. It emits nothing itself; when an event being played calls it, playNext then emits
// finished.
void EventPlayer::stop()
{
    m_Timer->stop();
    m_Next = m_Events.size();
}

// Plays all that is due in one go and then waits for the next event, so lines with the same time
// follow each other without a turn of the event loop between them. Events that became due late are
// caught up with, not dropped.
void EventPlayer::playNext()
{
    while (m_Next < m_Events.size()) {
        const qint64 due = m_StartedAt + m_Events.at(m_Next).msecs;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // A timer may fire slightly early. The event is then still ahead, and the timer is set
        // again for the rest of the time.
        if (due > now) {
            m_Timer->start(int(due - now));
            return;
        }
        // A copy, with the position already moved on, so the event stays whole and is not played
        // twice if playing it calls stop, start or parse.
        const Event event = m_Events.at(m_Next++);
        play(event);
        // An event may have ended the session, and this player with it.
        if (!m_Session || m_Next >= m_Events.size())
            break;
    }
    if (m_Next >= m_Events.size())
        emit finished();
}

// Finds the chat of an open group session by the room's address, whatever its capitals. Null when
// the room is not open, which the caller logs.
Controllers::ChatInterface* EventPlayer::roomChat(Controllers::CommsSessionController* comms, const QString& room)
{
    for (Controllers::CommunicationSession* session : comms->sessions()) {
        if (!session->hasEnded() && session->isGroup() && session->getChat()
            && session->address().compare(room, Qt::CaseInsensitive) == 0)
            return session->getChat();
    }
    return nullptr;
}

// Needs an event that parseLine accepted, since args are read by position. Some branches return
// early when their target is missing, such as presence without a contact, and skip eventPlayed.
// Others only log, such as teamlinename, and still reach it. The signal therefore does not say
// that the event had an effect.
void EventPlayer::play(const Event& event)
{
    // Either may be gone while events are still waiting; those are then logged and dropped.
    if (!m_Session || !m_Service) {
        ORQ_LOG(3) << "Event " << event.name << " without a session";
        return;
    }
    ORQ_LOG(2) << "Playing event " << event.name << ' ' << event.args.join(QLatin1Char(' '));
    Controllers::CommsSessionController* comms = m_Session->commsSessionController();
    if (event.name == QLatin1String("presence")) {
        const Utils::SharedPointer<Contacts::Contacts> contacts = m_Session->contactsManager();
        Contacts::IContact* contact = contacts ? contacts->getContactByJid(event.args.at(0)) : nullptr;
        if (!contact) {
            ORQ_LOG(3) << "No contact " << event.args.at(0);
            return;
        }
        contacts->setPresence(contact->getId(), presenceCode(event.args.at(1)), event.args.at(2));
    } else if (event.name == QLatin1String("request")) {
        if (const Utils::SharedPointer<Contacts::Contacts> contacts = m_Session->contactsManager()) {
            // Unlike a presence event, this needs no contact in the list: the person is made up
            // from the line's address and name.
            Contacts::ContactInfo person;
            person.imAddress = event.args.at(0);
            person.displayName = event.args.at(1);
            contacts->receivePresenceRequest(person);
        }
    } else if (isCallEvent(event.name, event.args)) {
        playCallEvent(event);
    } else if (event.name == QLatin1String("call")) {
        comms->simulateIncomingCall(event.args.at(0));
    } else if (event.name == QLatin1String("withheldcall")) {
        playWithheldCall(comms, event.args.at(0) == QLatin1String("private"));
    } else if (event.name == QLatin1String("deskcall")) {
        if (Vek::VekCallController* deskPhone = m_Session->vekCallController())
            deskPhone->simulateIncomingCall(event.args.at(0));
    } else if (event.name == QLatin1String("deskphone")) {
        if (Vek::VekCallController* deskPhone = m_Session->vekCallController())
            deskPhone->simulateConnectedCall(event.args.at(0));
    } else if (event.name == QLatin1String("teamline")) {
        Controllers::BlfController* lines = m_Session->getBlfController();
        Contacts::IContact* line = lines ? lines->findLine(event.args.at(0)) : nullptr;
        if (!line) {
            ORQ_LOG(3) << "No monitored team line " << event.args.at(0);
            return;
        }
        // The third argument is there only for a ringing line; for other states value gives an
        // empty caller.
        lines->setLineState(line, teamLineState(event.args.at(1)), event.args.value(2));
    } else if (event.name == QLatin1String("teamlinename")) {
        Controllers::BlfController* lines = m_Session->getBlfController();
        if (!lines || !lines->requestSync(lines->findLine(event.args.at(0))))
            ORQ_LOG(3) << "No monitored team line " << event.args.at(0);
    } else if (event.name == QLatin1String("chat")) {
        comms->simulateIncomingChat(event.args.at(0), event.args.at(1));
    } else if (event.name == QLatin1String("chats")) {
        const int count = event.args.at(0).toInt();
        for (int i = 1; i <= count; ++i) {
            // Taken anew on each pass because replace changes the string in place. With a count of
            // 3, "peer%n" gives peer1, peer2 and peer3; without the fresh copy the second pass
            // would find no %n left.
            QString address = event.args.at(1);
            comms->simulateIncomingChat(address.replace(KPeerNumber, QString::number(i)), event.args.at(2));
        }
    } else if (event.name == QLatin1String("file")) {
        const Utils::SharedPointer<Contacts::Contacts> contacts = m_Session->contactsManager();
        Contacts::IContact* contact = contacts ? contacts->getContactByJid(event.args.at(0)) : nullptr;
        // Checked before the chat is opened, so an unknown address leaves no chat behind without
        // its file.
        if (!contact) {
            ORQ_LOG(3) << "No contact " << event.args.at(0);
            return;
        }
        // Files come within a chat: the peer's message opens it, then the file arrives there.
        comms->simulateIncomingChat(event.args.at(0), QStringLiteral("Sending you %1").arg(event.args.at(1)));
        // A small file; its contents are the service's own.
        Controllers::FtController::forSession(m_Session)->simulateIncomingFile(contact, event.args.at(1), 48 * 1024);
    } else if (event.name == QLatin1String("guest")) {
        // The guest asks to join the open chat with the address.
        const QList<Controllers::CommunicationSession*> sessions = comms->sessions();
        // Not openSession, since a session without a chat, such as a mere call with the same
        // address, has to be passed over here.
        auto chat = std::find_if(sessions.cbegin(), sessions.cend(), [&](Controllers::CommunicationSession* session) {
            return session->address() == event.args.at(0) && session->getChat() && !session->hasEnded();
        });
        if (chat == sessions.cend()) {
            ORQ_LOG(3) << "No open chat with " << event.args.at(0);
            return;
        }
        (*chat)->simulateGuestRequest(event.args.at(2), event.args.at(1));
    } else if (event.name == QLatin1String("room")) {
        // The call takes the subject before the member, while the line and args have the member
        // first.
        comms->simulateIncomingRoomChat(
            event.args.at(0), event.args.at(2), event.args.at(1), QStringLiteral("Welcome to the room."));
    } else if (event.name == QLatin1String("subject") || event.name == QLatin1String("kick")) {
        Controllers::ChatInterface* chat = roomChat(comms, event.args.at(0));
        if (!chat) {
            ORQ_LOG(3) << "No room " << event.args.at(0);
            return;
        }
        if (event.name == QLatin1String("subject"))
            chat->setSubject(event.args.at(1));
        else
            chat->kick(event.args.at(1));
    } else if (event.name == QLatin1String("share")) {
        // openSession has logged a missing session already, hence the bare return.
        Controllers::CommunicationSession* open = openSession(comms, event.args.at(0));
        if (!open)
            return;
        // Asked for before the kind of event is looked at, so also a stop or close works on an
        // existing share object rather than on null.
        Webcollab::WebcollabNew* share = open->ensureWebCollab();
        if (event.args.at(1) == QLatin1String("start"))
            share->presentFrame(testPattern(KPeerShareFrame, 0, Qt::darkCyan, event.args.at(0)), event.args.at(0));
        else if (event.args.at(1) == QLatin1String("stop"))
            share->endPeerShare();
        else if (event.args.at(1) == QLatin1String("close"))
            share->closeRoom();
        else
            playShareTrouble(share, event.args.at(1));
    } else if (event.name == QLatin1String("callername")) {
        Controllers::CommunicationSession* open = openSession(comms, event.args.at(0));
        if (!open || !comms->simulateCallContactSynchronized(open, event.args.at(1)))
            ORQ_LOG(3) << "No call with " << event.args.at(0);
    } else if (event.name == QLatin1String("resync")) {
        const Utils::SharedPointer<Contacts::Contacts> contacts = m_Session->contactsManager();
        Contacts::IContact* contact = contacts ? contacts->getContactByJid(event.args.at(0)) : nullptr;
        // A negative result is taken as a refusal and logged like a missing contact.
        if (!contact || contacts->resynchronizeContact(contact->getId()) < 0) {
            ORQ_LOG(3) << "No listed contact " << event.args.at(0);
            return;
        }
    } else if (event.name == QLatin1String("leave")) {
        Controllers::CommunicationSession* open = openSession(comms, event.args.at(0));
        // A session without participants is passed over without a log line; one that has no open
        // session was logged by openSession.
        Models::CommsSessionParticipants* participants = open ? open->getParticipants() : nullptr;
        if (participants && !participants->leaveCall(event.args.at(1), Data::CommsSessionParticipant::LeftByThemselves))
            ORQ_LOG(3) << event.args.at(1) << " is not in the call with " << event.args.at(0);
    } else if (event.name == QLatin1String("disconnect")) {
        m_Service->dropConnection();
    } else if (event.name == QLatin1String("reconnect")) {
        m_Service->restoreConnection();
    } else if (event.name == QLatin1String("forcelogout")) {
        m_Service->forceLogout();
    } else if (event.name == QLatin1String("newversion")) {
        m_Service->announceNewVersion(event.args.at(0) == QLatin1String("mandatory"), QUrl(event.args.at(1)));
    } else if (event.name == QLatin1String("disclaimer")) {
        m_Service->requestDisclaimer();
    } else if (event.name == QLatin1String("proxy")) {
        // The answer comes back later through proxyCredentialsProvided. It is named by a string,
        // so renaming that method or changing its parameters without changing KProxyAnswerSlot
        // still compiles and fails only when the connection is made.
        m_Service->requestProxyCredentials(
            false, event.args.at(1), QString(), event.args.at(0) == QLatin1String("https"), this, KProxyAnswerSlot);
    } else if (event.name == QLatin1String("addin")) {
        playAddIn(event);
    } else if (event.name == QLatin1String("signinerror")) {
        m_Service->failNextSignin(event.args.at(0).toInt());
    } else if (event.name == QLatin1String("losesession")) {
        m_Service->loseSession(event.args.at(0).toInt());
    } else if (event.name == QLatin1String("network")) {
        m_Service->setNetworkAvailable(event.args.at(0) == QLatin1String("up"));
    } else if (event.name == QLatin1String("authfail")) {
        m_Service->failVekAuthorization();
    } else if (event.name == QLatin1String("passwordexpiry")) {
        m_Service->announcePasswordExpiry(event.args.at(0).toInt());
    } else if (event.name == QLatin1String("keystorage")) {
        Utils::Credentials::CredentialsManager::reportKeyStorageLoss(
            Utils::KeyStorage::KeyType(keyStorageKind(event.args.at(0))));
    } else if (event.name == QLatin1String("emergencyserver")) {
        holdVerificationServer(event.args.at(0) == QLatin1String("down"));
    } else if (event.name == QLatin1String("readonlycontacts")) {
        m_Service->setContactListReadOnly(event.args.at(0) == QLatin1String("on"));
    } else if (event.name == QLatin1String("contentfailure")) {
        failWindowContent();
    } else if (event.name == QLatin1String("callhistoryfail")) {
        m_Service->failCallHistoryRetrieval();
    } else if (event.name == QLatin1String("directory")) {
        const QString& state = event.args.at(0);
        // The two flags tell three states apart: "ok" gives true and false, "authfail" gives false
        // and true, and "networkfail" gives false for both.
        m_Service->setDirectoryAuthenticated(state == QLatin1String("ok"), state == QLatin1String("authfail"));
        // Has to follow the line above, because the new state is taken up when the connection
        // signs in again.
        reauthenticateCalls();
    } else if (event.name == QLatin1String("roomserver")) {
        if (Controllers::XmppChatController* rooms = m_Session->xmppChatController())
            rooms->setMucServer(event.args.at(0));
    } else if (event.name == QLatin1String("desktop")) {
        if (m_Desktop)
            m_Desktop->setDesktopVisible(event.args.at(0) == QLatin1String("visible"));
        else
            ORQ_LOG(3) << "No desktop to hide or show";
    } else if (isSessionEvent(event.name)) {
        playSessionEvent(event);
    } else if (isClientEvent(event.name)) {
        playClientEvent(event);
    } else if (isOwnLineEvent(event.name)) {
        playOwnLineEvent(event);
    } else if (isRefusalEvent(event.name)) {
        playRefusalEvent(event);
    } else if (event.name == QLatin1String("voicemailfail")) {
        if (Models::TimelineData* history = m_Session->timelineData()) {
            if (event.args.at(0) == QLatin1String("delete"))
                history->failVoicemailDelete();
            else
                history->failVoicemailReadStatus();
        }
    }
    emit eventPlayed(event.name);
}

void EventPlayer::playWithheldCall(Controllers::CommsSessionController* comms, bool isPrivate)
{
    // The caller carries the first of the names the session's configuration gives such callers.
    const Configuration::Config* config = m_Session->configuration();
    // The two kinds of withheld caller differ in the list of names and in the address given below,
    // and in nothing else here.
    const Configuration::ConfigId::Id names
        = isPrivate ? Configuration::ConfigId::PrivateCallerNames : Configuration::ConfigId::UnavailableCallerNames;
    // The name is empty when there is no configuration or its list has no entries; the call comes
    // in all the same.
    const QString name = config ? config->value(names).toStringList().value(0) : QString();
    // A number the caller withheld, or one the network did not pass on.
    comms->simulateIncomingCall(
        isPrivate ? QStringLiteral("anonymous@anonymous.invalid") : QStringLiteral("unavailable@unknown.invalid"), name,
        true, false);
}

void EventPlayer::playAddIn(const Event& event)
{
    // Room requests leave before the look-up below because playAddInRoomRequest makes its own and
    // logs its own failure.
    if (event.kind == QLatin1String("myroom") || event.kind == QLatin1String("joinroom")) {
        playAddInRoomRequest(event.args.at(0), event.args.at(1));
        return;
    }
    ApiProvider::Controller* addIns = ApiProvider::Controller::serving(m_Session);
    if (!addIns) {
        ORQ_LOG(3) << "Add-in request " << event.kind << " not taken: add-ins are off";
        return;
    }
    const QString& kind = event.kind;
    // Stays true for the requests that give no answer, showwindow and connector, so those are
    // never logged as refused.
    bool asked = true;
    if (kind == QLatin1String("guestlink")) {
        asked = addIns->simulateRequestGuestJoinLink();
    } else if (kind == QLatin1String("call")) {
        asked = addIns->simulateCreateCall(event.args.at(0), !event.args.at(1).isEmpty());
    } else if (kind == QLatin1String("chat")) {
        asked = addIns->simulateCreateChat(event.args.at(0));
    } else if (kind == QLatin1String("share")) {
        // Undoes the joining that the parser kept: "a,b" becomes a list of two addresses, and a
        // single address a list of one.
        asked = addIns->simulateCreateWebCollabSession(event.args.at(0).split(QLatin1Char(',')));
    } else if (kind == QLatin1String("voicemail")) {
        asked = addIns->simulateCallVoicemail();
    } else if (kind == QLatin1String("presence")) {
        asked = addIns->simulateSetPresence(presenceCode(event.args.at(0)));
    } else if (kind == QLatin1String("freetext")) {
        asked = addIns->simulateSetFreeText(event.args.at(0));
    } else if (kind == QLatin1String("activate")) {
        // The add-in controller knows a call by its id, so the address leads to the open session,
        // that to its call, and the call to the id. If any step gives nothing, the request counts
        // as not taken.
        Controllers::CommunicationSession* open = openSession(m_Session->commsSessionController(), event.args.at(0));
        const MediaEngine::CallBasePtr call = open ? open->getCall() : nullptr;
        asked = call && addIns->simulateActivateSession(call->getCallId());
    } else if (kind == QLatin1String("controls")) {
        asked = addIns->simulateSetCommunicationControls(event.args.at(0) == QLatin1String("on"));
    } else if (kind == QLatin1String("showwindow")) {
        addIns->simulateShowClientWindow();
    } else if (kind == QLatin1String("connector")) {
        addIns->addConnector(event.args.at(0), event.args.at(1),
            QStringLiteral("Installed on this computer; asks to work with the program"), event.args.at(2));
    }
    if (!asked)
        ORQ_LOG(3) << "Add-in request " << kind << " not taken: " << event.args.join(QLatin1Char(' '));
}

// An empty owner address means the user's own room, otherwise the room of the person with that
// address. With add-ins off there is no controller, and neither is asked.
void EventPlayer::playAddInRoomRequest(const QString& ownerAddress, const QString& ids)
{
    ApiProvider::Controller* addIns = ApiProvider::Controller::serving(m_Session);
    const bool asked = addIns
        && (ownerAddress.isEmpty() ? addIns->simulateCreateMyRoomSession(ids)
                                   : addIns->simulateJoinMyRoomOf(ownerAddress, ids));
    if (!asked)
        ORQ_LOG(3) << "Add-in room request not taken (add-ins off, or no such contact): " << ownerAddress;
}

void EventPlayer::failWindowContent()
{
    // The window with the focus is preferred. The cast gives null for one that is no Quick window,
    // as for no focus at all, and the search below then takes over.
    auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::focusWindow());
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (auto it = windows.cbegin(); !window && it != windows.cend(); ++it) {
        // A visible window of another type also casts to null, so the loop goes on until it finds
        // a visible Quick window or runs out.
        if ((*it)->isVisible())
            window = qobject_cast<QQuickWindow*>(*it);
    }
    if (!window) {
        ORQ_LOG(3) << "No window shows content to lose";
        return;
    }
    // On the window's next turn, as the render loop reports it: what follows may end the session
    // that plays this.
    QMetaObject::invokeMethod(
        window,
        [window] {
            // The window is the context of the queued call, so if it is destroyed first the call
            // is dropped and the plain pointer captured here is not used.
            emit window->sceneGraphError(
                QQuickWindow::ContextNotAvailable, QStringLiteral("The graphics context was lost"));
        },
        Qt::QueuedConnection);
}

void EventPlayer::holdVerificationServer(bool hold)
{
    // Connections held from before are let go first in either case, so "up" frees the server and a
    // second "down" starts again instead of adding a second set.
    delete m_HeldConnections;
    // The returns below may leave without making new ones, and a pointer left to the deleted
    // object would be deleted again at the next event.
    m_HeldConnections = nullptr;
    if (!hold)
        return;
    const Configuration::Config* config = m_Session->configuration();
    const QUrl server(
        config ? config->value(Configuration::ConfigId::EmergencyAddressServiceUrl).toString() : QString());
    // Only the simulated service's own server, which runs while its account is signed in.
    if (!m_Service->addressVerification()->isListening() || !QHostAddress(server.host()).isLoopback()
        || server.port() <= 0) {
        ORQ_LOG(3) << "No emergency address verification server of the session to hold";
        return;
    }
    // Opens as many connections as the server's own limit constant, so that no place is left for a
    // real request. As a child of the player, the holder goes with it at the latest.
    m_HeldConnections = new HeldConnections(quint16(server.port()), LocalHttpServer::KMaxConnections, this);
}

// Until this is called, desktop events are logged and do nothing. The player does not delete the
// observer.
void EventPlayer::setDesktop(Utils::NativeEventObserver* desktop)
{
    m_Desktop = desktop;
}

void EventPlayer::reauthenticateCalls()
{
    // The directory's answer is taken when a connection signs in again.
    const Sessions::SubSession* calls = m_Session->getSubSession(Sessions::SubSession::Sip);
    // Only a connection that is up is taken through the sign-in. Otherwise the steps below would
    // end by marking a lost connection as connected.
    if (!calls || calls->getState() != Sessions::SubSession::Connected) {
        ORQ_LOG(3) << "No connected call connection to sign in again";
        return;
    }
    // The order matters: the state has to leave Connected and come back to it for this to pass as
    // a new sign-in.
    m_Service->setConnectionState(Sessions::SubSession::Sip, Sessions::SubSession::Authenticating);
    m_Service->setConnectionState(Sessions::SubSession::Sip, Sessions::SubSession::Connected);
}

// Takes the answer to a proxy event; an empty user name is logged as a refusal. Of the password
// only whether one was given is kept, and neither the password nor that fact is logged.
void EventPlayer::proxyCredentialsProvided(const QString& userName, const QString& password)
{
    ORQ_LOG(2) << "Proxy credentials " << (userName.isEmpty() ? "refused" : "given for ") << userName;
    m_ProxyUser = userName;
    m_ProxyPasswordGiven = !password.isEmpty();
    // Emitted last, so that a receiver that reads the answer from the player finds both values
    // already set.
    emit proxyCredentialsAnswered();
}

} // namespace Simulation
} // namespace Orq
