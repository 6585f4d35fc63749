/*
 * Checks how one running instance takes over messages from later starts, in two settings. In one,
 * Peer runs helper processes as primary, sender or squatter and reads their one-line reports;
 * deliver() starts a sender, gathers the reports of both sides, and the VERIFY_DELIVERED and
 * STOP_PRIMARY macros judge them. In the other, this test process is itself the primary and raw
 * local sockets send it hand-made frames, with TestLimits and LogCapture changing process-wide
 * state and putting it back when they go out of scope. The frame reader is also tested alone,
 * without sockets. Client, server and child processes share one event loop, so waits on the
 * primary or a peer have to keep that loop running.
 */
#include "qtsingleapplication.h"
#include "singleinstanceframe.h"
#include "testmain.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageLogContext>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>
#include <QtEndian>

#include <memory>
#include <vector>

#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// Needed for a Status to travel through QVariant as a test data column; the macro has to stand
// outside the unnamed namespace and before the first QFETCH of that type.
Q_DECLARE_METATYPE(SingleInstanceFrame::Reader::Status)

namespace {

// An upper bound for a single wait. The waits return as soon as their condition holds, so a larger
// value only slows down failing runs.
constexpr int kTimeoutMs = 5000;
// How long QtSingleApplication::sendMessage waits for a primary's acknowledgement unless told otherwise.
constexpr int kSenderWaitMs = 5000;

// The cast is unchecked. It holds because the entry point creates a QtSingleApplication before any
// test runs.
QtSingleApplication* singleApp()
{
    return static_cast<QtSingleApplication*>(QCoreApplication::instance());
}

// Odd characters on purpose: the id ends up in socket and file names only through a hash.
QString uniqueAppId()
{
    // Function name and data row together keep the primaries of different rows apart. A test
    // without data has no tag, so its id simply ends in the blank.
    return QStringLiteral("tst/single app:%1 %2")
        .arg(QString::fromLatin1(QTest::currentTestFunction()), QString::fromUtf8(QTest::currentDataTag()));
}

// Whether the primary has taken in every byte its clients sent: none waits in its sockets, nor in the kernel
// for them.
bool primaryReadEverything()
{
    // The search is recursive, so it relies on accepted sockets being descendants of the
    // application object, at whatever depth.
    for (const QLocalSocket* socket : singleApp()->findChildren<QLocalSocket*>()) {
        int queued = 0;
        const qintptr descriptor = socket->socketDescriptor();
        // Bytes can wait in two places: in Qt's read buffer, or still in the kernel, where
        // FIONREAD counts them. A closed socket has a negative descriptor and is asked only for
        // its buffer.
        if (socket->bytesAvailable() > 0
            || (descriptor >= 0 && ::ioctl(int(descriptor), FIONREAD, &queued) == 0 && queued > 0))
            return false;
    }
    return true;
}

// The length prefix of the wire format, four bytes with the highest first: header(100) gives 00 00
// 00 64. Nothing ties it to a real payload, so tests can announce lengths they never send.
QByteArray header(quint32 length)
{
    // Leaving the bytes uninitialised is fine, because the next statement writes all four.
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(length, bytes.data());
    return bytes;
}

// A well-formed message: frame("abc") is 00 00 00 03 followed by the three letters, 7 bytes in
// all.
QByteArray frame(const QByteArray& payload)
{
    return header(quint32(payload.size())) + payload;
}

// Starts from this process's current environment, including the lock folder that the entry point
// exports. Without an argument a peer therefore shares that folder; with one it gets a folder that
// the test can inspect by itself.
QProcessEnvironment peerEnvironment(const QString& lockDir = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A platform chosen by the caller wins; otherwise peers run offscreen and need no display.
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!lockDir.isEmpty())
        env.insert(QStringLiteral("QTSINGLEAPP_LOCK_DIR"), lockDir);
    return env;
}

// A singleapp_peer process, driven through the event loop so that several peers and the
// in-process server all make progress while the test waits.
class Peer
{
public:
    explicit Peer(const QProcessEnvironment& env)
    {
        m_Process.setProcessEnvironment(env);
        // Errors go straight to the test's own error output, which keeps standard output free for
        // the report lines that nextLine() parses.
        m_Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    // A failed check returns from the test at once, so this is what stops peers that are still
    // running. Waiting after the kill makes sure the process is gone before temporary folders
    // declared earlier are removed.
    ~Peer()
    {
        if (m_Process.state() != QProcess::NotRunning) {
            m_Process.kill();
            m_Process.waitForFinished();
        }
    }

    // Runs the peer as that user (root only).
    void setUser(uint uid) { m_User = QStringList{QStringLiteral("--uid"), QString::number(uid)}; }

    void startPrimary(const QString& appId) { start({QStringLiteral("primary"), appId}); }
    void startWhere(const QString& appId) { start({QStringLiteral("where"), appId}); }
    void startSquat(const QString& path) { start({QStringLiteral("squat"), path}); }

    void startSend(const QString& appId, const QString& message)
    {
        // Base64 lets a message with NULs, line breaks or any other character pass as a plain
        // argument: "a\0b" travels as "YQBi".
        const QByteArray encoded = message.toUtf8().toBase64();
        // Linux refuses a single argument over 128 KiB.
        const bool viaStdin = encoded.size() > 64 * 1024;
        // A lone dash stands for "the message comes on standard input". The limit applies to the
        // encoded text: the 1 MB row grows to 1398104 characters and takes that way.
        start({QStringLiteral("send"), appId, viaStdin ? QStringLiteral("-") : QString::fromLatin1(encoded)});
        if (viaStdin) {
            // The process may still be starting; QProcess keeps the data until it can be written.
            // Closing the channel takes effect after the last byte and gives the peer its end of
            // input.
            m_Process.write(encoded);
            m_Process.closeWriteChannel();
        }
    }

    // One line of output without its newline; null when none comes in time.
    QByteArray nextLine(int timeoutMs = kTimeoutMs)
    {
        (void)QTest::qWaitFor(
            [this] { return m_Process.canReadLine() || m_Process.state() == QProcess::NotRunning; }, timeoutMs);
        // Lines are looked for before the process state matters, so output left by a peer that has
        // already ended can still be read. deliver() depends on that. A last line without a
        // newline is not returned.
        return m_Process.canReadLine() ? m_Process.readLine().chopped(1) : QByteArray();
    }

    // True at once for a process that has already ended. On a time-out the peer keeps running and
    // is left to the destructor.
    bool finish(int timeoutMs = kTimeoutMs)
    {
        return QTest::qWaitFor([this] { return m_Process.state() == QProcess::NotRunning; }, timeoutMs);
    }

    // -1 when the process crashed or was killed.
    int exitCode() const { return m_Process.exitStatus() == QProcess::NormalExit ? m_Process.exitCode() : -1; }

    QProcess& process() { return m_Process; }

private:
    // The user option comes before the mode word, as in "--uid 65534 primary <id>", so setUser()
    // only has an effect when called before one of the start functions.
    void start(const QStringList& arguments) { m_Process.start(QStringLiteral(SINGLEAPP_PEER), m_User + arguments); }

    QProcess m_Process;
    QStringList m_User;
};

// What one hand-over looked like from both ends. An exit code of -2 means the sender never
// finished, which stays distinct from the -1 that Peer::exitCode() gives for a crash.
struct Delivery
{
    QByteArray received; // the primary's line
    QByteArray running;
    QByteArray sent;
    int exitCode = -2;
};

// Runs a sender peer for the message and collects what both sides report.
Delivery deliver(
    Peer& primary, const QString& appId, const QString& message, const QProcessEnvironment& env, int uid = -1)
{
    Peer sender(env);
    if (uid >= 0)
        sender.setUser(uint(uid));
    sender.startSend(appId, message);
    Delivery result;
    // This wait runs the event loop, which also feeds the sender's standard input and collects its
    // output, so both processes advance. If the primary prints nothing, the line is null and the
    // sender still gets its own time to finish.
    result.received = primary.nextLine();
    if (!sender.finish())
        return result;
    // The sender has ended by now and both of its lines are buffered; they must be read in the
    // order it prints them.
    result.running = sender.nextLine();
    result.sent = sender.nextLine();
    result.exitCode = sender.exitCode();
    return result;
}

// Undoes what the primary does to print a message: "MSG:YQBi" loses its four-character prefix and
// becomes "a\0b" again. The prefix is not checked here, so callers check it first.
QString decodeReceived(const QByteArray& line)
{
    const QByteArray utf8 = QByteArray::fromBase64(line.mid(4));
    // The QByteArray overload would stop at a NUL.
    return QString::fromUtf8(utf8.constData(), utf8.size());
}

// Small limits for this process's own primary, for the life of the object.
constexpr quint32 kTestFrameCap = 64 * 1024;
constexpr int kTestConnections = 8;
// Short enough that a test can run past one interval; abusiveClientsAreCutOff() works out from it
// how many log lines are allowed.
constexpr int kTestLogIntervalMs = 1000;
// Ten minutes, far longer than any wait in these tests, so a cut-off in a row that uses it cannot
// come from the frame time-out.
constexpr int kPatientMs = 10 * 60 * 1000;

// The limits belong to the one application object that all in-process tests share. Restoring them
// in the destructor also works when a failed check leaves the test early.
class TestLimits
{
public:
    explicit TestLimits(int frameTimeoutMs)
        : m_Saved(singleApp()->connectionLimits())
    {
        QtSingleApplication::ConnectionLimits limits;
        limits.maxFrameSize = kTestFrameCap;
        // Two and a half frames, 163840 bytes. Two nearly complete frames of 65539 bytes each fit;
        // a third would bring the total to 196617 and go over.
        limits.maxBufferedBytes = kTestFrameCap * 5 / 2;
        limits.maxConnections = kTestConnections;
        limits.frameTimeoutMs = frameTimeoutMs;
        limits.refusalLogIntervalMs = kTestLogIntervalMs;
        singleApp()->setConnectionLimits(limits);
    }
    ~TestLimits() { singleApp()->setConnectionLimits(m_Saved); }

private:
    QtSingleApplication::ConnectionLimits m_Saved;
};

// What the single-instance code logs while the object lives.
class LogCapture
{
public:
    LogCapture()
    {
        // The list is static and would otherwise still hold the lines of an earlier capture.
        s_Lines.clear();
        s_Previous = qInstallMessageHandler(&LogCapture::capture);
    }
    ~LogCapture() { qInstallMessageHandler(s_Previous); }
    QStringList lines() const { return s_Lines; }

private:
    static void capture(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Only the hand-over's own logging category is recorded; everything, recorded or not,
        // still goes on to the previous handler.
        if (qstrcmp(context.category, "qtsingleapp") == 0)
            s_Lines << message;
        if (s_Previous)
            s_Previous(type, context, message);
    }

    // A Qt message handler is a plain function without an object, so its state has to be static.
    // That allows one LogCapture at a time.
    static inline QStringList s_Lines;
    static inline QtMessageHandler s_Previous = nullptr;
};

// Repeats the pattern and trims the excess: filled("ab", 5) is "ababa". The pattern must not be
// empty, or the loop would never end.
QByteArray filled(const QByteArray& pattern, int size)
{
    QByteArray bytes;
    while (bytes.size() < size)
        bytes += pattern;
    return bytes.left(size);
}

// A reference for the frame format that owes nothing to the code under test. QDataStream writes a
// byte array as a big-endian length and its bytes, and a null one as the length 0xffffffff with
// nothing after it.
QByteArray dataStreamBytes(const QByteArrayList& payloads)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const QByteArray& payload : payloads)
        out << payload;
    return bytes;
}

// Cuts a stream at every possible place, so that each header and each payload arrives in
// fragments.
QByteArrayList bytewise(const QByteArray& bytes)
{
    QByteArrayList pieces;
    for (const char c : bytes)
        pieces << QByteArray(1, c);
    return pieces;
}

using FrameStatus = SingleInstanceFrame::Reader::Status;

// What a reader did with a whole stream: mostBuffered is the peak seen after any feed, while
// status is the state after the last one.
struct ReadResult
{
    QByteArrayList frames;
    qint64 taken = 0;
    qint64 mostBuffered = 0;
    FrameStatus status = FrameStatus::NeedMore;
};

// Hands the pieces to a reader as a connection would, taking every frame as soon as it is ready.
ReadResult readPieces(quint32 maxPayload, const QByteArrayList& pieces)
{
    SingleInstanceFrame::Reader reader(maxPayload);
    ReadResult result;
    for (const QByteArray& piece : pieces) {
        qint64 offset = 0;
        // A reader may take fewer bytes than it is offered, so the remainder is offered again
        // until the piece is used up.
        while (offset < piece.size()) {
            const qint64 taken = reader.feed(piece.constData() + offset, piece.size() - offset);
            offset += taken;
            result.taken += taken;
            result.mostBuffered = qMax(result.mostBuffered, reader.bufferedBytes());
            // A finished frame is taken out before the next feed. Otherwise, a feed that takes
            // nothing ends the piece; without that exit a reader that has refused an oversized
            // length would keep this loop spinning.
            if (reader.status() == FrameStatus::FrameReady)
                result.frames << reader.takeFrame();
            else if (taken == 0)
                break;
        }
    }
    result.status = reader.status();
    return result;
}

// Two users of one machine, played by root: user A (nobody) with a home, and a temporary folder
// that everybody shares as they share /tmp. Another user is root itself or kUserB.
constexpr uint kUserA = 65534;
constexpr uint kUserB = 65533;

// Setting the mode explicitly gets exactly the requested bits, which creation alone would not,
// since the process's umask trims them. The user id doubles as the group id, and giving folders
// away takes root.
bool setOwnerAndMode(const QString& path, uint owner, mode_t mode)
{
    const QByteArray native = QFile::encodeName(path);
    return ::chown(native.constData(), owner, owner) == 0 && ::chmod(native.constData(), mode) == 0;
}

// The folder tree in which the two users meet. Peers started with environment() find every folder
// they look for below one temporary base, so nothing of the real machine's users is touched.
class TwoUsers
{
public:
    TwoUsers()
    {
        // The base is opened to 0755 so that user A can pass through it. The shared folder is
        // 01777, writable by everyone but with the sticky bit, and the home is closed to all but
        // A. The chain stops at the first step that fails.
        m_Valid = m_Base.isValid() && setOwnerAndMode(m_Base.path(), 0, 0755) && makeFolder("tmp", 0, 01777)
            && makeFolder("home-a", kUserA, 0700);
    }
    bool isValid() const { return m_Valid; }
    // An empty name gives the base folder itself, which runtimeFolderMustBePrivate() uses to turn
    // absolute paths into relative ones.
    QString path(const QString& name) const { return QDir(m_Base.path()).filePath(name); }
    QString tempFolder() const { return path(QStringLiteral("tmp")); }
    // The folders that user A may fall back to when there is no private runtime folder, by their
    // names in the test's data table.
    QString fallbackFolder(const QString& kind) const
    {
        if (kind == QLatin1String("cache"))
            return path(QStringLiteral("home-a/.cache/qtsingleapp"));
        if (kind == QLatin1String("data"))
            return path(QStringLiteral("home-a/.local/share/qtsingleapp"));
        // Reached for "temp" and for any kind not handled above; the path ends in
        // qtsingleapp-65534 inside the shared folder.
        return QDir(tempFolder()).filePath(QStringLiteral("qtsingleapp-%1").arg(kUserA));
    }

    bool makeFolder(const QString& name, uint owner, mode_t mode) const
    {
        // Missing parents are created too, but owner and mode are set on the last folder only. For
        // "home-a/.cache/qtsingleapp" a newly made .cache stays with the user running the test.
        return QDir(m_Base.path()).mkpath(name) && setOwnerAndMode(path(name), owner, mode);
    }

    // User A's environment, without runtime folder when it is empty.
    QProcessEnvironment environment(const QString& runtimeFolder) const
    {
        QProcessEnvironment env = peerEnvironment();
        // An inherited lock folder or XDG path would take the place of the folders under test.
        // With these gone, the cache and data locations follow from HOME.
        env.remove(QStringLiteral("QTSINGLEAPP_LOCK_DIR"));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.remove(QStringLiteral("XDG_CACHE_HOME"));
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        if (!runtimeFolder.isEmpty())
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
        env.insert(QStringLiteral("TMPDIR"), tempFolder());
        env.insert(QStringLiteral("HOME"), path(QStringLiteral("home-a")));
        return env;
    }

private:
    QTemporaryDir m_Base;
    bool m_Valid = false;
};

// The socket path a primary of appId uses (or would use) in that environment.
QString socketPathOf(const QString& appId, const QProcessEnvironment& env, int uid, const QString& tempFolder)
{
    // The path is asked of a separate process because it depends on the environment and the user.
    // Both must be the same as for the primary in question, or the answer is for another folder.
    Peer where(env);
    if (uid >= 0)
        where.setUser(uint(uid));
    where.startWhere(appId);
    // Stays empty when the peer prints nothing; callers check for that.
    const QString name = QString::fromUtf8(where.nextLine());
    (void)where.finish();
    // A bare name is one that QLocalServer puts in the temporary folder.
    return name.isEmpty() || QDir::isAbsolutePath(name) ? name : QDir(tempFolder).filePath(name);
}

// The System filter is what makes sockets show up, and Hidden does the same for dot files. A
// folder that does not exist gives an empty list as well.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The defaults of -1 match no real owner or mode, so a path that cannot be examined fails any
// comparison.
struct Owner
{
    qint64 uid = -1;
    int mode = -1;
};

Owner ownerOf(const QString& path)
{
    struct stat info = {};
    // lstat looks at the entry itself: a symbolic link would show its own owner and not that of
    // its target.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    // The mask drops the file type but keeps the set-id and sticky bits, so a comparison with 0700
    // also fails when one of those is set.
    return {qint64(info.st_uid), int(info.st_mode & 07777)};
}

} // namespace

// A macro because QSKIP returns from the function it stands in; inside a helper function it would
// end only the helper, and the test would carry on. The macros below that compare results have the
// same reason.
#define REQUIRE_ROOT()                                                                                                 \
    do {                                                                                                               \
        if (::getuid() != 0)                                                                                           \
            QSKIP("playing two users takes root");                                                                     \
    } while (false)

// The sender's view comes first, then the primary's. The prefix is verified before decoding, and a
// wrong line is cut to 80 characters for the report, since it may carry a message of 1 MB.
#define VERIFY_DELIVERED(delivery, message)                                                                            \
    do {                                                                                                               \
        QCOMPARE((delivery).running, QByteArray("RUNNING:1"));                                                         \
        QCOMPARE((delivery).sent, QByteArray("SENT:1"));                                                               \
        QCOMPARE((delivery).exitCode, 0);                                                                              \
        QVERIFY2((delivery).received.startsWith("MSG:"), (delivery).received.left(80).constData());                    \
        QCOMPARE(decodeReceived((delivery).received), (message));                                                      \
    } while (false)

// Ends a primary through the same hand-over that is under test, so each use also checks that the
// primary still takes messages. The user must be one whose sender can reach that primary's socket.
#define STOP_PRIMARY_AS(primary, appId, env, uid)                                                                      \
    do {                                                                                                               \
        const Delivery quit = deliver((primary), (appId), QStringLiteral("quit!"), (env), (uid));                      \
        VERIFY_DELIVERED(quit, QStringLiteral("quit!"));                                                               \
        QVERIFY((primary).finish());                                                                                   \
        QCOMPARE((primary).exitCode(), 0);                                                                             \
    } while (false)

// A user of -1 leaves the sender running as whoever runs the test.
#define STOP_PRIMARY(primary, appId, env) STOP_PRIMARY_AS(primary, appId, env, -1)

class TestSingleApplication : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs none of the test functions when this one fails, so they can count on this
    // process having found no other instance.
    void initTestCase()
    {
        // The malformed-client tests talk to this process's own server.
        QVERIFY(!singleApp()->isRunning());
    }

    void secondInstanceDeliversToPrimary_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("word") << QStringLiteral("activate!");
        QTest::newRow("options") << QStringLiteral("--zorv:abc --ZORV:def");
        // Empty but not null: a message without text still has to arrive as one.
        QTest::newRow("empty") << QString(QLatin1String(""));
        QTest::newRow("1 MB") << QString(1024 * 1024, QLatin1Char('m'));
        // The length is given explicitly, because the text would otherwise end at the NUL.
        QTest::newRow("embedded NUL") << QString(QLatin1String("a\0b", 3));
        // Mixes characters of two, three and four UTF-8 bytes; the no-break space near the end
        // would be lost if whitespace were trimmed carelessly.
        QTest::newRow("non-ASCII") << QString::fromUtf8(u8"Grüße — 日本語 ✓ 🎧 \u00a0end");
    }

    void secondInstanceDeliversToPrimary()
    {
        QFETCH(QString, message);
        const QString appId = uniqueAppId();
        const QProcessEnvironment env = peerEnvironment();

        Peer primary(env);
        primary.startPrimary(appId);
        // The sender may start only after this line, or it could look for a primary before there
        // is one.
        QCOMPARE(primary.nextLine(), QByteArray("PRIMARY"));

        const Delivery delivery = deliver(primary, appId, message, env);
        VERIFY_DELIVERED(delivery, message);
        STOP_PRIMARY(primary, appId, env);
    }

    void nextStartBecomesPrimaryAfterPrimaryEnds_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("clean exit") << false;
        QTest::newRow("killed") << true;
    }

    void nextStartBecomesPrimaryAfterPrimaryEnds()
    {
        QFETCH(bool, killed);
        QTemporaryDir lockDir;
        QVERIFY(lockDir.isValid());
        const QString appId = uniqueAppId();
        // A lock folder of its own, so the listings below show only what this test's primaries
        // leave there.
        const QProcessEnvironment env = peerEnvironment(lockDir.path());
        const QDir::Filters files = QDir::Files | QDir::Hidden | QDir::System;

        {
            Peer first(env);
            first.startPrimary(appId);
            QCOMPARE(first.nextLine(), QByteArray("PRIMARY"));
            // A kill gives the process no chance to tidy up, unlike the "quit!" message in the
            // other branch, after which the folder must be empty.
            if (killed) {
                first.process().kill();
                QVERIFY(first.finish());
                // Left behind, so the next start has to recognise it as stale.
                QVERIFY(!QDir(lockDir.path()).entryList(files).isEmpty());
            } else {
                STOP_PRIMARY(first, appId, env);
                QCOMPARE(QDir(lockDir.path()).entryList(files), QStringList());
            }
        }

        Peer next(env);
        next.startPrimary(appId);
        QCOMPARE(next.nextLine(), QByteArray("PRIMARY"));
        // Having the role is not enough: the delivery shows that the new primary can be reached
        // despite whatever the first one left behind.
        const Delivery delivery = deliver(next, appId, QStringLiteral("after restart"), env);
        VERIFY_DELIVERED(delivery, QStringLiteral("after restart"));
        STOP_PRIMARY(next, appId, env);
    }

    void sendWithoutPrimaryFailsQuickly()
    {
        Peer sender(peerEnvironment());
        sender.startSend(uniqueAppId(), QStringLiteral("anyone?"));
        // Timed from the sender's start-up on, which takes what the machine needs: from there on a sender
        // that waited for an acknowledgement would wait its whole time for it.
        QCOMPARE(sender.nextLine(), QByteArray("RUNNING:0"));
        QElapsedTimer sending;
        sending.start();
        // Waits twice as long as a sender would, 10 seconds. A sender that did wait for an
        // acknowledgement then still gets its line read, and the test fails on the measured time
        // rather than on missing output.
        QCOMPARE(sender.nextLine(2 * kSenderWaitMs), QByteArray("SENT:0"));
        QVERIFY2(sending.elapsed() < kSenderWaitMs, QByteArray::number(sending.elapsed()).constData());
        QVERIFY(sender.finish());
        // The sender's exit code mirrors its report: 0 for a delivered message, 1 for one that was
        // not.
        QCOMPARE(sender.exitCode(), 1);
    }

    void serverSurvivesMalformedClients_data()
    {
        QTest::addColumn<QByteArrayList>("chunks");
        QTest::addColumn<bool>("closeAfter");
        QTest::addColumn<bool>("expectDropped");
        QTest::addColumn<QStringList>("expected");

        // The size is explicit because of the NUL inside. 0xff and 0xfe never occur in UTF-8, 0xc3
        // lacks its second byte and 0x80 stands alone. The expected text comes from the same
        // QString conversion, so the replacement characters agree.
        const QByteArray invalidUtf8("\xff\xfe\xc3\x00\x80zz", 7);
        QByteArrayList bytewise;
        for (const char c : frame("split"))
            bytewise << QByteArray(1, c);

        QTest::newRow("connect and leave") << QByteArrayList() << true << false << QStringList();
        QTest::newRow("partial header") << QByteArrayList{QByteArray("\x00\x00", 2)} << true << false << QStringList();
        QTest::newRow("partial body, closed")
            << QByteArrayList{header(100) + "0123456789"} << true << false << QStringList();
        // The half-sent frame stays open while the well-behaved client below connects, so a
        // stalled connection must not block others.
        QTest::newRow("partial body, left open")
            << QByteArrayList{header(100) + "0123456789"} << false << false << QStringList();
        // Announces 2147483647 bytes and sends one. The connection has to be dropped on the
        // strength of the header, since the payload never comes.
        QTest::newRow("oversized length")
            << QByteArrayList{header(0x7fffffffu) + "x"} << false << true << QStringList();
        // The smallest length that is refused, taken from the limits in force, so the row follows
        // a change of the default.
        QTest::newRow("just over the default frame cap")
            << QByteArrayList{header(singleApp()->connectionLimits().maxFrameSize + 1) + "x"} << false << true
            << QStringList();
        QTest::newRow("invalid UTF-8") << QByteArrayList{frame(invalidUtf8)} << true << false
                                       << QStringList{QString::fromUtf8(invalidUtf8.constData(), invalidUtf8.size())};
        // The length 0xffffffff is QDataStream's mark for a null byte array. It counts as an empty
        // message and not as a payload of 4 GiB.
        QTest::newRow("null length marker")
            << QByteArrayList{header(0xffffffffu)} << true << false << QStringList{QString(QLatin1String(""))};
        QTest::newRow("two frames in one write") << QByteArrayList{frame("one") + frame("two")} << true << false
                                                 << QStringList{QStringLiteral("one"), QStringLiteral("two")};
        QTest::newRow("frame byte by byte") << bytewise << true << false << QStringList{QStringLiteral("split")};
    }

    void serverSurvivesMalformedClients()
    {
        QFETCH(QByteArrayList, chunks);
        QFETCH(bool, closeAfter);
        QFETCH(bool, expectDropped);
        QFETCH(QStringList, expected);
        // A new spy for each row, so the counts below include only messages from this row's two
        // clients.
        QSignalSpy received(singleApp(), &QtSingleApplication::messageReceived);

        QLocalSocket bad;
        bad.connectToServer(singleApp()->serverName());
        QVERIFY(bad.waitForConnected(kTimeoutMs));
        for (const QByteArray& chunk : chunks) {
            bad.write(chunk);
            QVERIFY(bad.waitForBytesWritten(kTimeoutMs));
            // The server sees each chunk as a read of its own.
            QTRY_VERIFY_WITH_TIMEOUT(primaryReadEverything(), kTimeoutMs);
        }
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), expected.size(), kTimeoutMs);
        // Each accepted message is answered with one byte, so the number of unread bytes equals
        // the number of messages. What the byte contains is not examined.
        QTRY_COMPARE_WITH_TIMEOUT(bad.bytesAvailable(), qint64(expected.size()), kTimeoutMs);
        if (expectDropped)
            QTRY_COMPARE_WITH_TIMEOUT(bad.state(), QLocalSocket::UnconnectedState, kTimeoutMs);
        if (closeAfter)
            bad.disconnectFromServer();

        QLocalSocket good;
        good.connectToServer(singleApp()->serverName());
        QVERIFY(good.waitForConnected(kTimeoutMs));
        good.write(frame("still alive"));
        // The good client's message comes on top of the expected ones. Comparing the full list
        // afterwards also checks the order and that nothing extra slipped in.
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), expected.size() + 1, kTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(good.bytesAvailable(), qint64(1), kTimeoutMs);

        QStringList messages;
        for (const QList<QVariant>& arguments : qAsConst(received))
            messages << arguments.at(0).toString();
        QCOMPARE(messages, expected + QStringList{QStringLiteral("still alive")});
    }
    void frameReader_data()
    {
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::addColumn<quint32>("maxPayload");
        QTest::addColumn<QByteArrayList>("frames");
        QTest::addColumn<FrameStatus>("status");
        QTest::addColumn<qint64>("taken");

        // These two take 7 and 6 bytes, which explains the 13 in the rows that send both.
        const QByteArray abc = frame("abc");
        const QByteArray de = frame("de");
        const QByteArray cap(16, 'c');

        QTest::newRow("one frame") << QByteArrayList{frame("hello")} << 16u << QByteArrayList{"hello"}
                                   << FrameStatus::NeedMore << qint64(9);
        QTest::newRow("two frames in one piece")
            << QByteArrayList{abc + de} << 16u << QByteArrayList{"abc", "de"} << FrameStatus::NeedMore << qint64(13);
        QTest::newRow("byte by byte") << bytewise(abc + de) << 16u << QByteArrayList{"abc", "de"}
                                      << FrameStatus::NeedMore << qint64(13);
        // The cuts fall inside the first header, after the first payload byte, and one byte short
        // of the end of the second header: pieces of 2, 3, 5 and 3 bytes.
        QTest::newRow("frames across pieces")
            << QByteArrayList{abc.left(2), abc.mid(2, 3), abc.mid(5) + de.left(3), de.mid(3)} << 16u
            << QByteArrayList{"abc", "de"} << FrameStatus::NeedMore << qint64(13);
        // The null and the empty array have different lengths on the wire, 0xffffffff and 0, yet
        // both come out as empty frames. The total is 21 bytes.
        QTest::newRow("as QDataStream writes them")
            << QByteArrayList{dataStreamBytes({"abc", QByteArray(), "", QByteArray("\0\xff", 2)})} << 16u
            << QByteArrayList{"abc", "", "", QByteArray("\0\xff", 2)} << FrameStatus::NeedMore
            << qint64(4 + 3 + 4 + 4 + 4 + 2);
        QTest::newRow("empty frame") << QByteArrayList{header(0)} << 16u << QByteArrayList{""} << FrameStatus::NeedMore
                                     << qint64(4);
        // The cap counts payload only: 16 bytes pass, and with the header 20 are taken.
        QTest::newRow("exactly the cap") << QByteArrayList{frame(cap)} << 16u << QByteArrayList{cap}
                                         << FrameStatus::NeedMore << qint64(20);
        // A length of 17 against a cap of 16 is refused as soon as the header is complete, so only
        // its 4 bytes are taken.
        QTest::newRow("one over the cap")
            << QByteArrayList{frame(cap + "c")} << 16u << QByteArrayList() << FrameStatus::TooLarge << qint64(4);
        // The refusal is final: neither the "zz" behind the bad header nor the good frame in the
        // next piece is taken, which leaves 7 + 4 = 11 bytes.
        QTest::newRow("over the cap after a good frame")
            << QByteArrayList{abc + header(17) + "zz", de} << 16u << QByteArrayList{"abc"} << FrameStatus::TooLarge
            << qint64(7 + 4);
        // Only 0xffffffff is special; one less is an ordinary length, and far over the cap.
        QTest::newRow("length next to the null marker") << QByteArrayList{header(0xfffffffeu) + "x"} << 16u
                                                        << QByteArrayList() << FrameStatus::TooLarge << qint64(4);
        QTest::newRow("partial header") << QByteArrayList{QByteArray("\0\0", 2)} << 16u << QByteArrayList()
                                        << FrameStatus::NeedMore << qint64(2);
        QTest::newRow("partial body") << QByteArrayList{header(10) + "abc"} << 16u << QByteArrayList()
                                      << FrameStatus::NeedMore << qint64(7);

        // Inputs that fuzz_singleinstance_frame found interesting.
        QTest::newRow("null marker, then a partial header")
            << QByteArrayList{QByteArray("\xff\xff\xff\xff\x04", 5)} << 255u << QByteArrayList{""}
            << FrameStatus::NeedMore << qint64(5);
        // Two null marks pass as empty frames even when no payload is allowed; the third header
        // announces a length above zero and stops the reader after 12 bytes.
        QTest::newRow("cap of nothing lets only empty frames through")
            << QByteArrayList{header(0xffffffffu), header(0xffffffffu), header(0x1ffffffeu)} << 0u
            << QByteArrayList{"", ""} << FrameStatus::TooLarge << qint64(12);
        // The zero byte is built with an explicit count, because a literal "\0" would turn into an
        // empty payload.
        const QByteArray oneByteFrames = frame("\x02") + frame(QByteArray(1, '\0')) + frame("\x01");
        QByteArrayList oddCuts;
        // The joined size of the pieces so far is the offset of the next one: 0, 2, 5, 7, 8, 10,
        // 12, 14. The cuts add up to the 15 bytes of three 5-byte frames.
        for (const int cut : {2, 3, 2, 1, 2, 2, 2, 1})
            oddCuts << oneByteFrames.mid(oddCuts.join().size(), cut);
        QTest::newRow("one-byte payloads cut across headers")
            << oddCuts << 24u << QByteArrayList{"\x02", QByteArray(1, '\0'), "\x01"} << FrameStatus::NeedMore
            << qint64(15);
    }

    // Frames out equal frames in however the stream is cut, and the reader never holds more than
    // one header and one payload of the cap.
    void frameReader()
    {
        QFETCH(QByteArrayList, pieces);
        QFETCH(quint32, maxPayload);
        QFETCH(QByteArrayList, frames);
        QFETCH(FrameStatus, status);
        QFETCH(qint64, taken);

        const ReadResult result = readPieces(maxPayload, pieces);
        QCOMPARE(result.frames, frames);
        QCOMPARE(result.status, status);
        QCOMPARE(result.taken, taken);
        // With the cap of 16 used in most rows the peak may be 20 bytes.
        QVERIFY2(result.mostBuffered <= SingleInstanceFrame::HeaderSize + qint64(maxPayload),
            QByteArray::number(result.mostBuffered).constData());
    }

    void senderWritesWhatQDataStreamWrites()
    {
        // A null payload is the exception: encode() has to write it with length 0, so it is
        // compared with what QDataStream makes of an empty array, not of a null one.
        for (const QByteArray& payload : {QByteArray(), QByteArray("--zorv:abc"), QByteArray(300, 'x')})
            QCOMPARE(SingleInstanceFrame::encode(payload), dataStreamBytes({payload.isNull() ? "" : payload}));
    }

    void abusiveClientsAreCutOff_data()
    {
        QTest::addColumn<int>("clients");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("drip");
        QTest::addColumn<int>("frameTimeoutMs");
        QTest::addColumn<int>("leastCut");

        // Recognisable text to look for in the log afterwards; none of it may show up there.
        const QByteArray secret("SECRET-PAYLOAD ");
        QTest::newRow("frame over the cap") << 1 << header(kTestFrameCap + 1) + secret << false << kPatientMs << 1;
        // 24 clients against room for 8, so at least 16 have to go.
        QTest::newRow("connection flood")
            << 3 * kTestConnections << QByteArray() << false << kPatientMs << 2 * kTestConnections;
        // Four unfinished frames of the cap, where two and a half fit.
        QTest::newRow("unfinished frames beyond the total")
            << 4 << header(kTestFrameCap) + filled(secret, int(kTestFrameCap) - 1) << false << kPatientMs << 2;
        // Dripped out it would take ten times the time-out.
        QTest::newRow("one-byte drip") << 1 << header(1000) + filled(secret, 1000) << true << 1000 << 1;
    }

    // Clients that break a limit are cut off, the cut-offs are logged at most once per interval
    // without what they sent, and a normal hand-over goes through afterwards.
    void abusiveClientsAreCutOff()
    {
        QFETCH(int, clients);
        QFETCH(QByteArray, data);
        QFETCH(bool, drip);
        QFETCH(int, frameTimeoutMs);
        QFETCH(int, leastCut);
        // Declared before the sockets, so the abusers are gone again before the normal limits come
        // back.
        const TestLimits limits(frameTimeoutMs);
        const LogCapture log;
        QSignalSpy received(singleApp(), &QtSingleApplication::messageReceived);
        QElapsedTimer elapsed;
        // Started before the first client connects, so the allowance for log lines computed later
        // covers the whole time in which cut-offs can happen.
        elapsed.start();

        std::vector<std::unique_ptr<QLocalSocket>> abusers;
        for (int i = 0; i < clients; ++i) {
            auto client = std::make_unique<QLocalSocket>();
            client->connectToServer(singleApp()->serverName());
            QVERIFY(client->waitForConnected(kTimeoutMs));
            if (!drip)
                client->write(data);
            // Lets the primary accept before the next one knocks.
            QCoreApplication::processEvents();
            abusers.push_back(std::move(client));
        }
        if (drip) {
            // A byte every hundredth of the time-out, each taken in by the primary before the next: the whole
            // frame would take ten times the time-out, and would arrive if arriving bytes put the cut off.
            QLocalSocket& client = *abusers.front();
            QTimer dripper;
            int dripped = 0;
            connect(&dripper, &QTimer::timeout, &client, [&] {
                // A tick is skipped while the previous byte is still unread. Bytes therefore reach
                // the primary one by one, not bunched together on a busy machine.
                if (dripped < data.size() && client.state() == QLocalSocket::ConnectedState
                    && primaryReadEverything()) {
                    client.write(data.constData() + dripped++, 1);
                    // Pushes the byte out now instead of leaving it in the socket's write buffer.
                    client.flush();
                }
            });
            dripper.start(frameTimeoutMs / 100);
            // Ends when the client is cut off or has sent everything, at the latest after 10 x
            // 1000 + 5000 ms. If everything was sent without a cut-off, the check after this block
            // decides.
            QTRY_VERIFY_WITH_TIMEOUT(client.state() != QLocalSocket::ConnectedState || dripped == data.size(),
                10 * frameTimeoutMs + kTimeoutMs);
        }
        const auto cutOff = [&abusers] {
            return int(std::count_if(abusers.begin(), abusers.end(), [](const std::unique_ptr<QLocalSocket>& client) {
                return client->state() == QLocalSocket::UnconnectedState;
            }));
        };
        // A lower bound, not an exact number: the primary may drop more connections than strictly
        // necessary.
        QTRY_VERIFY2_WITH_TIMEOUT(cutOff() >= leastCut, QByteArray::number(cutOff()).constData(), kTimeoutMs);

        // The tight limits still apply and abusers that were not cut off are still connected, so
        // this client has to get through beside them.
        QLocalSocket good;
        good.connectToServer(singleApp()->serverName());
        QVERIFY(good.waitForConnected(kTimeoutMs));
        good.write(frame("still alive"));
        // One message in total, so nothing the abusers sent was taken for a message.
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, kTimeoutMs);
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("still alive"));
        QTRY_COMPARE_WITH_TIMEOUT(good.bytesAvailable(), qint64(1), kTimeoutMs);

        QTRY_VERIFY_WITH_TIMEOUT(!log.lines().isEmpty(), kTimeoutMs);
        const QStringList lines = log.lines();
        // The good client's hand-over has a line of its own; the cut-offs share a rate limit.
        const QStringList cutOffLines = lines.filter(QStringLiteral("cut off"));
        // One line at once and one more for each full interval: after 2500 ms that makes 3.
        const qint64 allowed = 1 + elapsed.elapsed() / kTestLogIntervalMs;
        QVERIFY2(cutOffLines.size() <= allowed, qPrintable(lines.join(QLatin1Char('\n'))));
        // Looks at every recorded line, not just those about cut-offs.
        for (const QString& line : lines)
            QVERIFY2(!line.contains(QLatin1String("SECRET")), qPrintable(line));
    }

    // A primary whose socket cannot be set up says so, and stays the only instance.
    void primaryThatCannotListenSaysSo_data()
    {
        QTest::addColumn<bool>("longPath");
        QTest::newRow("socket path taken by a folder") << false;
        QTest::newRow("socket path too long") << true;
    }

    void primaryThatCannotListenSaysSo()
    {
        QFETCH(bool, longPath);
        QTemporaryDir base;
        QVERIFY(base.isValid());
        QString runtime = base.path();
        if (longPath) {
            // A folder name of 100 characters leaves too little of the 108 bytes that Linux allows
            // for a socket path.
            runtime = QDir(base.path()).filePath(QString(100, QLatin1Char('r')));
            QVERIFY(QDir().mkdir(runtime));
            // Only the length should be at fault here. With looser permissions the folder could be
            // refused as not private, and another one used.
            QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        QProcessEnvironment env = peerEnvironment();
        // With the inherited lock folder out of the way, the runtime folder set next decides where
        // things go.
        env.remove(QStringLiteral("QTSINGLEAPP_LOCK_DIR"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("TMPDIR"), base.path());
        const QString appId = uniqueAppId();
        if (!longPath) {
            const QString socket = socketPathOf(appId, env, -1, base.path());
            QVERIFY(!socket.isEmpty());
            // The inner folder keeps the one at the socket path from being empty, so it cannot
            // simply be removed like a leftover socket.
            QVERIFY(QDir().mkpath(QDir(socket).filePath(QStringLiteral("keep"))));
        }

        Peer primary(env);
        primary.startPrimary(appId);
        QCOMPARE(primary.nextLine(), QByteArray("PRIMARY:NOHANDOVER"));
        Peer second(env);
        second.startPrimary(appId);
        // The first peer is still alive and holds the role even though nobody can connect to it,
        // so the second must not become a primary too.
        QCOMPARE(second.nextLine(), QByteArray("SECONDARY"));
    }

    // User B learns where user A's primary will listen and listens there first: A's links must
    // still reach A, and B must hear nothing.
    void squatterOfAnotherUserReceivesNothing()
    {
        REQUIRE_ROOT();
        TwoUsers users;
        QVERIFY(users.isValid());
        QVERIFY(users.makeFolder(QStringLiteral("run-a"), kUserA, 0700));
        const QProcessEnvironment env = users.environment(users.path(QStringLiteral("run-a")));
        const QString appId = uniqueAppId();
        const QString target = socketPathOf(appId, env, kUserA, users.tempFolder());
        QVERIFY(!target.isEmpty());

        Peer squatter(env);
        // The squatter gets A's environment but B's user id: it knows every path and lacks only
        // the permissions.
        squatter.setUser(kUserB);
        squatter.startSquat(target);
        const QByteArray squatting = squatter.nextLine();
        // Both answers are acceptable. If B cannot create the socket there is nothing to overhear;
        // if it can, the primary has to cope with it.
        QVERIFY2(squatting == "SQUATTING" || squatting == "CANNOT", squatting.constData());

        Peer primary(env);
        primary.setUser(kUserA);
        primary.startPrimary(appId);
        QCOMPARE(primary.nextLine(), QByteArray("PRIMARY"));
        const QString link = QStringLiteral("--zorv:secret-meeting-link");
        const Delivery delivery = deliver(primary, appId, link, env, kUserA);
        VERIFY_DELIVERED(delivery, link);
        STOP_PRIMARY_AS(primary, appId, env, kUserA);

        squatter.process().kill();
        QVERIFY(squatter.finish());
        // Read only after the squatter has ended, so its output is complete.
        const QByteArray heard = squatter.process().readAll();
        QVERIFY2(!heard.contains("GOT:"), heard.constData());
    }

    // A socket of another owner in place of the primary's, while the primary's lock is held:
    // the later start connects, sees the owner and sends nothing.
    void socketOfAnotherOwnerGetsNothing()
    {
        REQUIRE_ROOT();
        TwoUsers users;
        QVERIFY(users.isValid());
        QVERIFY(users.makeFolder(QStringLiteral("run-a"), kUserA, 0700));
        const QProcessEnvironment env = users.environment(users.path(QStringLiteral("run-a")));
        const QString appId = uniqueAppId();

        Peer primary(env);
        primary.setUser(kUserA);
        primary.startPrimary(appId);
        QCOMPARE(primary.nextLine(), QByteArray("PRIMARY"));
        // Asked while the primary is running, with the same environment and user, so this is the
        // path a later start will try.
        const QString target = socketPathOf(appId, env, kUserA, users.tempFolder());
        QVERIFY(!target.isEmpty());

        // Root is the other owner here.
        QLocalServer impostor;
        // Open to A, or A's start could not even connect and the owner would go unchecked.
        impostor.setSocketOptions(QLocalServer::WorldAccessOption);
        // Takes away the primary's socket file, but neither its process nor its lock, so later
        // starts still see a running instance.
        QLocalServer::removeServer(target);
        QVERIFY2(impostor.listen(target), qPrintable(impostor.errorString()));
        int connections = 0;
        int closed = 0;
        qint64 bytes = 0;
        connect(&impostor, &QLocalServer::newConnection, &impostor, [&] {
            while (QLocalSocket* socket = impostor.nextPendingConnection()) {
                ++connections;
                connect(
                    socket, &QLocalSocket::readyRead, socket, [&bytes, socket] { bytes += socket->readAll().size(); });
                connect(socket, &QLocalSocket::disconnected, socket, [&closed] { ++closed; });
            }
        });

        Peer sender(env);
        sender.setUser(kUserA);
        sender.startSend(appId, QStringLiteral("--zorv:secret-meeting-link"));
        // The impostor lives in this process and can accept only while the event loop runs, which
        // finish() takes care of. Ten seconds leave room for a sender that uses up its full
        // 5-second wait.
        QVERIFY(sender.finish(2 * kTimeoutMs));
        QCOMPARE(sender.nextLine(), QByteArray("RUNNING:1"));
        QCOMPARE(sender.nextLine(), QByteArray("SENT:0"));
        // At least one connection shows that the sender really met the impostor. Waiting until all
        // have closed makes the byte count final before it is compared.
        QTRY_VERIFY_WITH_TIMEOUT(connections > 0 && closed == connections, kTimeoutMs);
        QCOMPARE(bytes, qint64(0));
    }

    void runtimeFolderMustBePrivate_data()
    {
        QTest::addColumn<int>("runtimeOwner"); // -1: no XDG_RUNTIME_DIR
        QTest::addColumn<int>("runtimeMode");
        // Fallback folders there before the start, by kind ("cache", "data", "temp"): owner and mode.
        QTest::addColumn<QVariantMap>("planted");
        QTest::addColumn<QString>("used"); // "runtime", a fallback kind, or empty for none

        const int a = int(kUserA);
        const int b = int(kUserB);
        const auto folder = [](int owner, int mode) { return QVariantList{owner, mode}; };
        QTest::newRow("private runtime folder") << a << 0700 << QVariantMap() << "runtime";
        // Owned by the right user but open to others, which is enough to refuse it.
        QTest::newRow("runtime folder open to all") << a << 0777 << QVariantMap() << "cache";
        QTest::newRow("runtime folder of another user") << 0 << 0700 << QVariantMap() << "cache";
        QTest::newRow("no runtime folder") << -1 << 0 << QVariantMap() << "cache";
        // The planted folder in the shared place does not matter here, because the cache folder is
        // tried before it.
        QTest::newRow("shared folder made by another user first")
            << -1 << 0 << QVariantMap{{"temp", folder(b, 0777)}} << "cache";
        QTest::newRow("cache folder made by another user")
            << -1 << 0 << QVariantMap{{"cache", folder(b, 0777)}} << "data";
        // Others could only read and enter this folder, not write to it, and it is refused all the
        // same.
        QTest::newRow("cache folder open to others") << -1 << 0 << QVariantMap{{"cache", folder(a, 0755)}} << "data";
        // Shows the last step of the order: cache, then data, then the per-user folder in the
        // shared place.
        QTest::newRow("only the shared folder left")
            << -1 << 0 << QVariantMap{{"cache", folder(b, 0700)}, {"data", folder(b, 0700)}} << "temp";
        QTest::newRow("no private folder at all")
            << -1 << 0 << QVariantMap{{"cache", folder(b, 0700)}, {"data", folder(b, 0700)}, {"temp", folder(b, 0777)}}
            << QString();
    }

    // Lock and socket go only into a folder that nobody but the user can reach into, and a later
    // start finds them there: no other user can make two instances run on the same data.
    void runtimeFolderMustBePrivate()
    {
        QFETCH(int, runtimeOwner);
        QFETCH(int, runtimeMode);
        QFETCH(QVariantMap, planted);
        QFETCH(QString, used);
        REQUIRE_ROOT();
        TwoUsers users;
        QVERIFY(users.isValid());
        QString runtime;
        // With a negative owner the path stays empty, and environment() then leaves
        // XDG_RUNTIME_DIR out.
        if (runtimeOwner >= 0) {
            QVERIFY(users.makeFolder(QStringLiteral("run-a"), uint(runtimeOwner), mode_t(runtimeMode)));
            runtime = users.path(QStringLiteral("run-a"));
        }
        for (auto folder = planted.cbegin(); folder != planted.cend(); ++folder) {
            const QVariantList ownerAndMode = folder.value().toList();
            const QString path = users.fallbackFolder(folder.key());
            // fallbackFolder() gives absolute paths while makeFolder() expects names below the
            // base, so the base is taken off again, leaving for example
            // "home-a/.cache/qtsingleapp".
            QVERIFY(users.makeFolder(QDir(users.path(QString())).relativeFilePath(path), ownerAndMode.at(0).toUInt(),
                mode_t(ownerAndMode.at(1).toInt())));
        }
        const QProcessEnvironment env = users.environment(runtime);
        const QString appId = uniqueAppId();

        Peer primary(env);
        primary.setUser(kUserA);
        primary.startPrimary(appId);
        if (used.isEmpty()) {
            QCOMPARE(primary.nextLine(), QByteArray("PRIMARY:NOHANDOVER"));
            // Even with no folder left to use, nothing may be written into the refused ones.
            for (const QString& kind : planted.keys())
                QCOMPARE(entriesOf(users.fallbackFolder(kind)), QStringList());
            return;
        }
        QCOMPARE(primary.nextLine(), QByteArray("PRIMARY"));
        const QString folder = used == QLatin1String("runtime") ? runtime : users.fallbackFolder(used);
        const QString socket = socketPathOf(appId, env, kUserA, users.tempFolder());
        // Compares the socket's own folder, so a socket in a subfolder or in the bare temporary
        // folder fails.
        QCOMPARE(QFileInfo(socket).path(), folder);
        QCOMPARE(ownerOf(folder).uid, qint64(kUserA));
        // Checked after the start, so it covers folders that the primary had to create as well as
        // those the test made.
        QCOMPARE(ownerOf(folder).mode, 0700);
        // Nothing of ours in a folder that was refused.
        if (!runtime.isEmpty() && folder != runtime)
            QCOMPARE(entriesOf(runtime), QStringList());
        // Planted folders are checked whether they were refused or never tried; only the one in
        // use may have contents.
        for (const QString& kind : planted.keys()) {
            if (users.fallbackFolder(kind) != folder)
                QCOMPARE(entriesOf(users.fallbackFolder(kind)), QStringList());
        }
        // A second start finds the first and hands its command line over.
        Peer second(env);
        second.setUser(kUserA);
        second.startPrimary(appId);
        QCOMPARE(second.nextLine(), QByteArray("SECONDARY"));
        const Delivery delivery = deliver(primary, appId, QStringLiteral("--zorv:abc"), env, kUserA);
        VERIFY_DELIVERED(delivery, QStringLiteral("--zorv:abc"));
        STOP_PRIMARY_AS(primary, appId, env, kUserA);
    }
};

SOFTPHONE_TEST_ENTRY(argc, argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    // Declared before the application so the lock is released before the folder goes.
    QTemporaryDir lockDir;
    // Has to be set before the application exists. Peers inherit it through peerEnvironment(),
    // which keeps their locks out of the real user's folders.
    qputenv("QTSINGLEAPP_LOCK_DIR", QFile::encodeName(lockDir.path()));
    QtSingleApplication app(QStringLiteral("tst_singleapplication"), argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSingleApplication tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_singleapplication.moc"
