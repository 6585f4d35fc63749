/*
 * Checks how three stores of settings (application, user and registry) treat damaged, good,
 * serialised and unchanged files, how named mutexes behave while another process holds a lock, and
 * whether QSettings and the program's own INI format read each other's text. Before each test row,
 * init() makes a new numbered folder, points both settings paths at it and clears the registry
 * file. The store tests go through read() and write(), which turn a store into the matching API
 * call, and judge by file contents, inode numbers, a signal and the log text added since a
 * LogRecords was made. The log therefore has to be running, which initTestCase() sees to, before
 * any of them starts.
 */
#include "testmain.h"

#include <Orq/Settings.h>
#include <Orq/Utils/Path.h>
#include <Os/Registry.h>
#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QCryptographicHash>
#include <QDataStream>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using Orq::Settings;

namespace {

// The values travel through the test tables as int, which needs no metatype declaration, and are
// cast back with Store(store) where they are used.
enum Store { ApplicationStore, UserStore, RegistryStore };
// Garbage, Oversize and NoReadPermission leave an ordinary file whose bytes can be compared
// afterwards; Folder and LinkLoop put something else at the path and need checks of their own.
enum Damage { Garbage, Folder, Oversize, NoReadPermission, LinkLoop };

// Every store is probed through the same key; its damaged files all say "false" there, the default
// is true.
const char KGroup[] = "probe";
const char KName[] = "value";
// Spells out KGroup and KName by hand, so a change of either has to be made here too.
const char KProbeLines[] = "[probe]\nvalue=false\n";

// Gives "probe/value", the slash form that Settings takes; read() splits it again for the
// registry.
QString probeKey()
{
    return QStringLiteral("%1/%2").arg(KGroup, KName);
}

// The type of defaultValue matters as well as its value: the test of serialised values uses it to
// say which type the reader expects.
QVariant read(Store store, const QVariant& defaultValue, const QString& key = probeKey())
{
    // The registry wants path and name apart. The last slash divides them: "probe/value" gives
    // "probe" and "value", and "a/b/c" would give "a/b" and "c".
    if (store == RegistryStore)
        return Os::Registry::value(key.section('/', 0, -2), key.section('/', -1), defaultValue);
    return Settings(store == UserStore ? Settings::UserSettings : Settings::ApplicationSettings)
        .value(key, defaultValue);
}

// Callers look at the file on disk as soon as this returns, so the value has to be there by then.
// The temporary Settings object is already destroyed at that point.
void write(Store store, const QVariant& value)
{
    if (store == RegistryStore)
        Os::Registry::setValue(KGroup, KName, value);
    else
        Settings(store == UserStore ? Settings::UserSettings : Settings::ApplicationSettings)
            .setValue(probeKey(), value);
}

// A file that can't be opened gives the same empty array as an empty file, so a comparison with
// expected bytes fails in either case.
QByteArray contents(const QString& file)
{
    QFile device(file);
    return device.open(QIODevice::ReadOnly) ? device.readAll() : QByteArray();
}

// WriteOnly truncates, so nothing of an earlier file remains. A short write counts as failure, and
// the local QFile closes the file on return.
bool writeFile(const QString& file, const QByteArray& data)
{
    QFile device(file);
    return device.open(QIODevice::WriteOnly) && device.write(data) == data.size();
}

// The program's own log records (any logger) written after construction.
class LogRecords
{
public:
    // Takes the size the log has now as the starting point, so the object belongs after the set-up
    // and directly before the action under test. A log file that doesn't exist yet counts as size
    // 0.
    LogRecords()
        : m_Offset(QFile(ZQ::Core::Logging::ApacheLogger::currentLogFile()).size())
    {
    }

    // Reads the file anew at each call, so one object can be asked again and again while a QTRY
    // macro waits for a record. The match is a case-sensitive part of a line, and a line counts
    // once however often the text occurs in it.
    QStringList containing(const QString& text) const
    {
        QFile file(ZQ::Core::Logging::ApacheLogger::currentLogFile());
        if (!file.open(QIODevice::ReadOnly) || !file.seek(m_Offset))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n').filter(text);
    }

private:
    qint64 m_Offset;
};

// The lock file of a named mutex in the folder.
QByteArray mutexLockIn(const QString& folder, const QString& name)
{
    // Sixteen hexadecimal digits are the first 8 of the 20 SHA-1 bytes: any name, whatever its
    // length or characters, gives a short valid file name. The code that takes the lock must
    // derive the name in the same way, or the tests would probe a file that nobody locks.
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    // Encoded as the file system's bytes because the result goes straight to ::open(); whoever
    // passes it to a QProcess or QFile decodes it again.
    return QFile::encodeName(QDir(folder).filePath(QStringLiteral("quorvandel-mutex-") + QString::fromLatin1(hash)))
        + ".lock";
}

// Whether another open file of the lock holds it.
bool mutexHeldElsewhere(const QByteArray& lock)
{
    // A new descriptor is essential: flock() locks belong to the open file, so a separate open
    // conflicts even with a lock this same process took. Without O_CREAT the probe doesn't make
    // the file, and a file that can't be opened counts as not held.
    const int fd = ::open(lock.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // LOCK_NB makes a conflict fail at once instead of waiting. A free lock is taken here for a
    // moment and given up by the close() that follows.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

// Another process that makes the lock file and holds it until its input ends; as root it runs as
// nobody, as another user of the computer would.
bool holdLock(QProcess& holder, const QByteArray& lock)
{
    // A missing flock program, a holder that doesn't start and a lock not seen within ten seconds
    // all return false, on which the caller skips its test.
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (flock.isEmpty())
        return false;
    // flock makes the file if needed, locks it and runs cat, which lasts until its standard input
    // ends. Closing the holder's write channel is thus what frees the lock.
    const QStringList command{flock, QFile::decodeName(lock), QStringLiteral("cat")};
    // Switching to another user needs root; started by an ordinary user, the holder keeps that
    // user's id.
    if (::geteuid() == 0)
        holder.start(QStringLiteral("setpriv"),
            QStringList{
                QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")}
                + command);
    else
        holder.start(command.first(), command.mid(1));
    // A started process has not necessarily locked yet, so the lock itself is polled. flock waits
    // for a busy lock, so a probe that has it for an instant only delays the holder.
    return holder.waitForStarted() && QTest::qWaitFor([&lock] { return mutexHeldElsewhere(lock); }, 10000);
}

// A type whose reading from a stream is counted: a stored value of it must never be decoded
// unless the reader asks for it.
struct Probe
{
    int value = 0;
};
// Shared by the whole program, so the test sets it to zero after the file is made and before the
// read it measures.
int g_ProbesRead = 0;

// Writing isn't counted, because iniOf() has to serialise a Probe to make the file in the first
// place.
QDataStream& operator<<(QDataStream& stream, const Probe& probe)
{
    return stream << probe.value;
}

// Counts before it reads, so that a decoding that fails half-way is noticed too.
QDataStream& operator>>(QDataStream& stream, Probe& probe)
{
    ++g_ProbesRead;
    return stream >> probe.value;
}

// The INI text QSettings writes for value.
QByteArray iniOf(const QString& folder, const QVariant& value)
{
    const QString file = folder + "/written.ini";
    QFile::remove(file);
    {
        // The inner scope ends before the file is read, since QSettings may hold the change back
        // until its destructor writes it out.
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(probeKey(), value);
    }
    return contents(file);
}

} // namespace

// Lets a QVariant carry a Probe. The macro specialises a Qt template, so it has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Probe)

class TestSettingsFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        using ZQ::Core::Logging::ApacheLogger;
        const QString data = Orq::Utils::Path::writableDataPath();
        QVERIFY(ApacheLogger::CopyLogConfiguration(data, data));
        // The configuration has to be in place before the restart, and the log must run before a
        // LogRecords measures the current log file.
        ApacheLogger::ReStart();
        QVERIFY(ApacheLogger::isRunning());
        // Without registered stream operators QSettings couldn't store a Probe in its @Variant
        // form, and no decoding would reach the counting operator.
        qRegisterMetaTypeStreamOperators<Probe>("Probe");
    }

    // QTest calls this before each data row as well as each plain test, so ++m_Rows gives every
    // run a path not used before; neither files nor settings remembered for an older path can leak
    // in.
    void init()
    {
        QVERIFY(m_Folder.isValid());
        m_Row = QDir(m_Folder.path()).filePath(QString::number(++m_Rows));
        // mkpath() makes missing parents too, so this one call provides the row's folder and the
        // user's folder inside it.
        QVERIFY(QDir().mkpath(m_Row + "/user"));
        Settings::setPath(Settings::ApplicationSettings, m_Row);
        Settings::setPath(Settings::UserSettings, m_Row + "/user");
        // The registry file is the data folder's; every test starts without one.
        const QDir data(Orq::Utils::Path::writableDataPath());
        // The trailing * takes in files set aside earlier, whose names go on after registry.ini.
        // AllEntries includes folders, and System includes links that lead nowhere, such as the
        // one to itself. QFile::remove() deals with files and links, removeRecursively() with the
        // folders it refuses.
        for (const QString& name : data.entryList({"registry.ini*"}, QDir::AllEntries | QDir::System))
            QVERIFY(QFile::remove(data.filePath(name)) || QDir(data.filePath(name)).removeRecursively());
    }

    void damagedFileIsSetAside_data()
    {
        QTest::addColumn<int>("store");
        QTest::addColumn<int>("damage");
        const QList<QPair<int, QByteArray>> stores{
            {ApplicationStore, "application settings"}, {UserStore, "user settings"}, {RegistryStore, "registry"}};
        const QList<QPair<int, QByteArray>> damages{{Garbage, "garbage"}, {Folder, "folder in its place"},
            {Oversize, "oversize"}, {NoReadPermission, "no read permission"}, {LinkLoop, "link to itself"}};
        // Three stores by five damages make 15 rows, with names such as "user settings, oversize".
        for (const auto& store : stores) {
            for (const auto& damage : damages)
                QTest::newRow((store.second + ", " + damage.second).constData()) << store.first << damage.first;
        }
    }

    // Damages the store's file, then reads, writes and reads again. The first read must give the
    // default, the write must start a new file and the second read must find the written value.
    // Setting aside happens once for the three calls together, hence exactly one log record and
    // one signal.
    void damagedFileIsSetAside()
    {
        QFETCH(int, store);
        QFETCH(int, damage);
        const QString file = fileOf(Store(store));
        QByteArray original = KProbeLines;
        switch (damage) {
        case Garbage:
            // Readable lines among bytes of an image: not a settings file, whatever QSettings makes of it.
            original += QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20) + "\nloose words\n";
            // The length of 20 given above counts the NUL bytes; taken as a C string, the piece
            // would end after its first 8 bytes.
            QVERIFY(writeFile(file, original));
            break;
        case Folder:
            QVERIFY(QDir().mkpath(file));
            // Found again later, this file proves that the folder was moved with its contents.
            QVERIFY(writeFile(file + "/inside", "kept"));
            break;
        case Oversize:
            original += "[padding]\n";
            // Grows the text until it passes the limit, by one line at most; the first line has
            // 1006 bytes: "key0=", 1000 times x and the line end. The lines are valid INI, so size
            // is the one thing wrong with the file.
            for (int i = 0; original.size() <= Settings::KMaxFileSize; ++i)
                original += "key" + QByteArray::number(i) + '=' + QByteArray(1000, 'x') + '\n';
            QVERIFY(writeFile(file, original));
            break;
        case NoReadPermission:
            if (geteuid() == 0)
                QSKIP("Running as root, who reads a file without read permission");
            QVERIFY(writeFile(file, original));
            // With the write permission alone left, opening for reading fails.
            QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
            break;
        case LinkLoop:
            // The target is the bare file name, which resolves in the link's own folder, back to
            // the link: following it never reaches a file.
            QVERIFY(QFile::link(QFileInfo(file).fileName(), file));
            break;
        }

        // Spy and log mark are made after the damage but before the first read, because that read
        // is expected to set the file aside.
        QSignalSpy setAside(Settings::getNotifier(), &Orq::SettingsNotifier::settingsFileSetAside);
        const LogRecords log;

        QCOMPARE(read(Store(store), true).toBool(), true);
        write(Store(store), "written");
        QCOMPARE(read(Store(store), true).toString(), QString("written"));

        // The blank after the name keeps out longer names that begin alike, such as the kept
        // copy's with ".bad-" added.
        QCOMPARE(log.containing(file + " ").size(), 1);
        QCOMPARE(setAside.count(), 1);
        // The signal carries the original path first and the path of the kept copy second.
        QCOMPARE(setAside.first().at(0).toString(), file);
        const QString keptAs = setAside.first().at(1).toString();
        QVERIFY2(keptAs.startsWith(file + ".bad-"), qPrintable(keptAs));
        QVERIFY(Settings::setAsideFiles().contains(file));
        switch (damage) {
        case Folder:
            QCOMPARE(contents(keptAs + "/inside"), QByteArray("kept"));
            break;
        case LinkLoop:
            QVERIFY(QFileInfo(keptAs).isSymLink());
            break;
        default:
            // The file may still be unreadable under its new name, and contents() would then
            // return nothing to compare.
            QFile::setPermissions(keptAs, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QCOMPARE(contents(keptAs), original);
        }
        // The later write made a good file in the damaged one's place.
        QVERIFY(QFileInfo(file).isFile());
        QVERIFY2(contents(file).contains("value=written"), contents(file).constData());
    }

    void goodFilesAreUsedAsTheyAre_data()
    {
        QTest::addColumn<int>("store");
        QTest::newRow("application settings") << int(ApplicationStore);
        QTest::newRow("user settings") << int(UserStore);
        QTest::newRow("registry") << int(RegistryStore);
    }

    void goodFilesAreUsedAsTheyAre()
    {
        QFETCH(int, store);
        // A comment line written by hand must not count as damage. As the default is true, the
        // false expected below can come from this file alone.
        QVERIFY(writeFile(fileOf(Store(store)), QByteArray("; a comment\n") + KProbeLines));
        QSignalSpy setAside(Settings::getNotifier(), &Orq::SettingsNotifier::settingsFileSetAside);
        QCOMPARE(read(Store(store), true).toBool(), false);
        QCOMPARE(setAside.count(), 0);
    }

    void serialisedValueIsReadOnlyAsTheExpectedType_data()
    {
        QTest::addColumn<int>("store");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QVariant>("expected");
        const QVariant probe = QVariant::fromValue(Probe{7});
        const QVariantMap map{{"nested", QRect(1, 2, 3, 4)}};
        const QDate date(2020, 2, 29);
        // The user store is left out: read() reaches it through the same Settings class as the
        // application store.
        for (int store : {int(ApplicationStore), int(RegistryStore)}) {
            const QByteArray name = store == RegistryStore ? "registry: " : "settings: ";
            QTest::newRow((name + "a type of its own where a boolean is expected").constData())
                << store << probe << QVariant(true) << QVariant(true);
            QTest::newRow((name + "a type of its own where text is expected").constData())
                << store << probe << QVariant("text") << QVariant("text");
            QTest::newRow((name + "a map where a size is expected").constData())
                << store << QVariant(map) << QVariant(QSize(5, 6)) << QVariant(QSize(5, 6));
            // An invalid default names no type, so even a harmless map is expected to stay
            // undecoded and the invalid value to come back.
            QTest::newRow((name + "a map where nothing is expected").constData())
                << store << QVariant(map) << QVariant() << QVariant();
            QTest::newRow((name + "a map where a map is expected").constData())
                << store << QVariant(map) << QVariant(QVariantMap()) << QVariant(map);
            QTest::newRow((name + "a date where a date is expected").constData())
                << store << QVariant(date) << QVariant(QDate()) << QVariant(date);
        }
    }

    void serialisedValueIsReadOnlyAsTheExpectedType()
    {
        QFETCH(int, store);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, defaultValue);
        QFETCH(QVariant, expected);
        const QByteArray ini = iniOf(m_Row, stored);
        // Guards the premise: if QSettings wrote the value in another form, the rest would pass
        // without testing any serialised value.
        QVERIFY2(ini.contains("@Variant("), ini.constData());
        QVERIFY(writeFile(fileOf(Store(store)), ini));
        g_ProbesRead = 0;
        const LogRecords log;

        const QVariant value = read(Store(store), defaultValue);

        QCOMPARE(value, expected);
        // In no row is a Probe the expected type, so a single decoding is already a failure.
        QCOMPARE(g_ProbesRead, 0);
        // A value that falls back to the default says so.
        QCOMPARE(log.containing("holds a serialised value").size(), expected == defaultValue ? 1 : 0);
    }

    // Every write replaces the whole file and waits for the disk: a value the file holds already
    // must not write it again.
    void unchangedValueLeavesTheFileAlone_data()
    {
        QTest::addColumn<int>("store");
        QTest::newRow("application") << int(ApplicationStore);
        QTest::newRow("user") << int(UserStore);
        QTest::newRow("registry") << int(RegistryStore);
    }

    void unchangedValueLeavesTheFileAlone()
    {
        QFETCH(int, store);
        // A file replaced by a new one shows another inode number, while one left alone keeps its
        // own. Zero stands for a file that isn't there.
        const auto inode = [this, store] {
            struct stat info;
            return ::stat(QFile::encodeName(fileOf(Store(store))).constData(), &info) == 0 ? info.st_ino : ino_t(0);
        };
        write(Store(store), QStringLiteral("first"));
        const ino_t written = inode();
        QVERIFY(written != 0);
        write(Store(store), QStringLiteral("first"));
        QCOMPARE(inode(), written);
        // The counter-check: a store that rewrote its file in place would keep the inode at each
        // write, and the comparison above would prove nothing.
        write(Store(store), QStringLiteral("second"));
        QVERIFY(inode() != written);
        QCOMPARE(read(Store(store), QString()).toString(), QStringLiteral("second"));
    }

    void registryEntriesAreWrittenTogether()
    {
        Os::Registry::setValue("HKEY_CURRENT_USER\\A", "kept", "old");
        // One batch mixes an entry that is there already with the same value, a new one and a null
        // string in a subkey. The last is checked with contains(), since its value alone could not
        // be told from a missing entry.
        Os::Registry::setValues({{"HKEY_CURRENT_USER\\A", "kept", "old"}, {"HKEY_CURRENT_USER\\A", "new", "1"},
            {"HKEY_CURRENT_USER\\A\\Sub", "Default", QString()}});
        QCOMPARE(Os::Registry::value("HKEY_CURRENT_USER\\A", "kept").toString(), QStringLiteral("old"));
        QCOMPARE(Os::Registry::value("HKEY_CURRENT_USER\\A", "new").toString(), QStringLiteral("1"));
        QVERIFY(Os::Registry::contains("HKEY_CURRENT_USER\\A\\Sub", "Default"));
    }

    // Another user makes the lock's file in the shared temporary folder first and holds it there:
    // the program's lock is in the user's private runtime folder, out of that user's reach.
    void namedMutexOutOfOtherUsersReach()
    {
        // The process id keeps apart the names of test programs that run at the same time.
        const QString name = QStringLiteral("settings files test shared %1").arg(QCoreApplication::applicationPid());
        const QByteArray shared = mutexLockIn(QDir::tempPath(), name);
        QProcess holder;
        if (!holdLock(holder, shared))
            QSKIP("no flock program to hold the lock with");
        const LogRecords log;
        QVERIFY(Os::createNamedMutex(name));
        // The probe opens the file anew and so sees the lock of this very process, here in the
        // folder that the environment variable names.
        QVERIFY(mutexHeldElsewhere(mutexLockIn(qEnvironmentVariable("QTSINGLEAPP_LOCK_DIR"), name)));
        QVERIFY2(log.containing(QStringLiteral("is not taken")).isEmpty(),
            qPrintable(log.containing(QStringLiteral("is not taken")).join('\n')));
        // Held until here, the shared lock covered the whole createNamedMutex() call. The file is
        // removed once the holder has ended.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished());
        QFile::remove(QFile::decodeName(shared));
    }

    // Another process's hold shows as another open file of the lock; it must be refused. Only this
    // name's lock is looked at: other programs and tests take and leave locks of their own meanwhile.
    void namedMutexIsHeldForTheProcess()
    {
        const QString name = QStringLiteral("settings files test %1").arg(QCoreApplication::applicationPid());
        const QByteArray lock = mutexLockIn(qEnvironmentVariable("QTSINGLEAPP_LOCK_DIR"), name);
        // Free at the start, so the hold seen at the end comes from the calls in between.
        QVERIFY(!mutexHeldElsewhere(lock));
        QVERIFY(Os::createNamedMutex(name));
        // Asking again for a name this process holds must succeed, although a second open file of
        // the lock would be refused.
        QVERIFY(Os::createNamedMutex(name));
        QVERIFY(mutexHeldElsewhere(lock));
    }

    // A lock another process holds is not taken, and the log says so.
    void namedMutexHeldElsewhereIsLogged()
    {
        const QString name = QStringLiteral("settings files test held %1").arg(QCoreApplication::applicationPid());
        const QByteArray lock = mutexLockIn(qEnvironmentVariable("QTSINGLEAPP_LOCK_DIR"), name);
        QProcess holder;
        const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
        if (flock.isEmpty())
            QSKIP("no flock program to hold the lock with");
        // Runs as the same user, without holdLock(), because this lock lies in the private folder
        // that another user couldn't reach.
        holder.start(flock, {QFile::decodeName(lock), QStringLiteral("cat")});
        QVERIFY(holder.waitForStarted());
        QTRY_VERIFY(mutexHeldElsewhere(lock));
        const LogRecords log;
        QVERIFY(!Os::createNamedMutex(name));
        // Waits, since the record may reach the file after the call has returned.
        QTRY_COMPARE(log.containing(QStringLiteral("is not taken: another process holds")).size(), 1);
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished());
    }

    void iniTextReadsTheSameInEitherReader_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        // For values that must come back just as they were stored.
        const auto same = [](const char* name, const QString& key, const QVariant& value) {
            QTest::newRow(name) << key << value << value;
        };
        same("plain text", "group/plain", "text");
        same("separators", "group/separators", "a, b; c = d");
        same("spaces at the ends", "group/padded", " padded ");
        same("quotes and backslashes", "group/quoted", "say \"hi\" \\ bye");
        same("control characters", "group/control", QString("line\nbreak\ttab\x01end"));
        // An escape such as \x0 takes in the hexadecimal digits after it, so a writer has to keep
        // "1f" from being read as part of the NUL's escape.
        same("digits after a NUL", "group/nul", QString(QChar(0)) + "1f");
        // In QSettings files a leading @ marks a special form; plain text that starts with one has
        // to be escaped, which QSettings does by doubling it.
        same("starts with @", "group/at", "@Variant(not really)");
        // The literal is cut after \x9f because the next letter, e, is a hexadecimal digit and
        // would be taken into the escape.
        same("beyond ASCII", "group/wide",
            QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                              "e \xe2\x82\xac \xe6\x97\xa5"));
        same("list", "group/list", QStringList{"a", "b, c", " d "});
        same("bytes", "group/bytes", QByteArray("\0\x01\xff", 3));
        same("rectangle", "group/rect", QRect(1, -2, 3, 4));
        same("size", "group/size", QSize(5, 6));
        same("point", "group/point", QPoint(-7, 8));
        same("key with spaces and symbols", QString::fromUtf8("odd group/k=y;z \xc3\xbc"), "v");
        same("key without a group", "toplevel", "v");
        // QSettings keeps keys without a group under [General], so a group really called General
        // needs a different spelling in the file for the two to stay apart.
        same("group named General", "General/x", "v");
        same("nested groups", "a/b/c", "v");
        // INI text doesn't record the type of a number or boolean, so these come back as strings;
        // an empty list comes back as an invalid value.
        QTest::newRow("number") << "group/number" << QVariant(42) << QVariant("42");
        QTest::newRow("boolean") << "group/bool" << QVariant(true) << QVariant("true");
        QTest::newRow("empty list") << "group/empty" << QVariant(QStringList()) << QVariant();
    }

    // Files written by QSettings (and by hand) keep working, and QSettings reads ours.
    void iniTextReadsTheSameInEitherReader()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        const QList<QPair<QString, QSettings::Format>> formats{
            {"qt", QSettings::IniFormat}, {"own", Settings::fileFormat()}};
        // Two writers by two readers give four combinations for each row.
        for (const auto& writer : formats) {
            const QString written = m_Row + "/" + writer.first + ".ini";
            // The temporary object is gone at the end of the statement and has written the file by
            // then.
            QSettings(written, writer.second).setValue(key, value);
            for (const auto& reader : formats) {
                // A fresh copy: QSettings keeps what it last read or wrote of a file in memory.
                const QString copy = written + "." + reader.first;
                QVERIFY(QFile::copy(written, copy));
                const QVariant read = QSettings(copy, reader.second).value(key);
                QVERIFY2(read == expected,
                    qPrintable(
                        QString("written by %1, read by %2: %3\n%4")
                            .arg(writer.first, reader.first, read.toString(), QString::fromLatin1(contents(written)))));
            }
        }
    }

private:
    // Has to agree with the paths init() passes to setPath(), and is valid only after init() has
    // set m_Row.
    QString fileOf(Store store) const
    {
        if (store == RegistryStore)
            return Os::Registry::fileName();
        return (store == UserStore ? m_Row + "/user/" : m_Row + "/") + Settings::KFileName;
    }

    // Removes itself with the folders of all rows when the test object is destroyed.
    QTemporaryDir m_Folder;
    QString m_Row;
    int m_Rows = 0;
};

SOFTPHONE_TEST_MAIN_GUI(TestSettingsFiles)
#include "tst_settingsfiles.moc"
