/*
 * Exercises the settings stores and the code built on them: change signals, typed setting values,
 * configuration, registry and path helpers, and client start-up over damaged credential files.
 * Most tests write through a short-lived Settings object, then read back through a fresh one or
 * through a plain QSettings on the file. They share one temporary folder for the whole run, and
 * init() points the four stores back into it before each test. Paths changed by a test are
 * therefore undone, but stored values stay, which is why tests use keys of their own. Tests that
 * plant broken files make a separate temporary folder.
 */
#include "testmain.h"
#include "tst_signin_fixture.h"

#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/DestructionObserver.h>
#include <Orq/Utils/Path.h>
#include <Orq/Utils/SettingsValue.h>
#include <Orq/Utils/SharedPointer.h>
#include <Os/Registry.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using Config = Orq::Configuration::ConfigId;

using Orq::Settings;

namespace {

// Keeps the address of each object reported as destroyed. The objects are gone once the list is
// read, so the entries may be counted or compared but not dereferenced.
class RecordingObserver : public Orq::Utils::DestructionObserver
{
public:
    QList<QObject*> destroyed;

protected:
    void objectDestroyed(QObject* object) override { destroyed << object; }
};

} // namespace

class TestOrqSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row. That lets a test leave a
    // store on another path, even on a folder that has since been deleted, without upsetting the
    // next one.
    void init()
    {
        QVERIFY(m_Folder.isValid());
        Settings::setPath(Settings::UserSettings, m_Folder.path() + "/user");
        // Application and proxy settings share one folder and so one file; the user and conference
        // room stores get subfolders of their own.
        Settings::setPath(Settings::ApplicationSettings, m_Folder.path());
        Settings::setPath(Settings::ProxySettings, m_Folder.path());
        Settings::setPath(Settings::ConfRoomSettings, m_Folder.path() + "/confroom");
    }

    // The kind column is the number that storeKinds() casts to Settings::SettingsType, so these
    // rows also pin the enum's numeric values.
    void storeKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");
        QTest::newRow("user") << 0 << "/user/application_setting.ini";
        QTest::newRow("application") << 1 << "/application_setting.ini";
        QTest::newRow("proxy") << 2 << "/application_setting.ini";
        QTest::newRow("conference room") << 3 << "/confroom/application_setting.ini";
    }

    void storeKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, file);
        // Application and proxy rows end in the same file, so the kind is part of the key: row 1
        // uses test/kind1 and row 2 test/kind2, and neither can see the other's value.
        const QString key = QStringLiteral("test/kind%1").arg(kind);
        // The key has to be absent at first, otherwise the later "stored" could be left over from
        // somewhere else.
        QCOMPARE(Settings(Settings::SettingsType(kind)).value(key, "default").toString(), QString("default"));

        Settings(Settings::SettingsType(kind)).setValue(key, "stored");

        QCOMPARE(Settings(Settings::SettingsType(kind)).value(key, "default").toString(), QString("stored"));
        QVERIFY(Settings(Settings::SettingsType(kind)).contains(key));
        // Written through to the kind's own file at once.
        QCOMPARE(QSettings(m_Folder.path() + file, QSettings::IniFormat).value(key).toString(), QString("stored"));

        Settings(Settings::SettingsType(kind)).remove(key);
        QVERIFY(!Settings(Settings::SettingsType(kind)).contains(key));
    }

    void userStoreWithoutFolderKeepsNothing()
    {
        // A null path leaves the user store without a file. The write of 5 is dropped without an
        // error, and the read returns the caller's default of 7.
        Settings::setPath(Settings::UserSettings, QString());
        Settings(Settings::UserSettings).setValue("a/b", 5);
        QCOMPARE(Settings(Settings::UserSettings).value("a/b", 7).toInt(), 7);
        QVERIFY(Settings(Settings::UserSettings).fileName().isEmpty());
    }

    // Goes from /user to /other and back. A store that kept its old values in memory after
    // setPath() would still contain "who" in the new folder; one that lost them would fail the
    // last check.
    void movingAStoreRereadsTheNewFolder()
    {
        Settings(Settings::UserSettings).setValue("who", "first");
        Settings::setPath(Settings::UserSettings, m_Folder.path() + "/other");
        QVERIFY(!Settings(Settings::UserSettings).contains("who"));
        Settings::setPath(Settings::UserSettings, m_Folder.path() + "/user");
        QCOMPARE(Settings(Settings::UserSettings).value("who").toString(), QString("first"));
    }

    // Five calls give three signals: storing 1, changing it to 2, and the first remove. Storing 1
    // again and removing an absent key change nothing and stay silent.
    void notifierReportsChangesOnly()
    {
        QSignalSpy spy(Settings::getNotifier(), &Orq::SettingsNotifier::settingsChanged);
        Settings(Settings::ApplicationSettings).setValue("notify/x", 1);
        Settings(Settings::ApplicationSettings).setValue("notify/x", 1);
        Settings(Settings::ApplicationSettings).setValue("notify/x", 2);
        Settings(Settings::ApplicationSettings).remove("notify/x");
        Settings(Settings::ApplicationSettings).remove("notify/x");
        QCOMPARE(spy.count(), 3);
        // The signal's arguments are the store kind, the key and the new value. A removal carries
        // an invalid QVariant, which sets it apart from storing an empty value.
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        QCOMPARE(spy.at(0).at(1).toString(), QString("notify/x"));
        QCOMPARE(spy.at(1).at(2).toInt(), 2);
        QVERIFY(!spy.at(2).at(2).isValid());
    }

    // Each write replaces the whole file and waits for the disk: the value the file holds already
    // is not written again.
    void heldValueLeavesTheFileAlone_data()
    {
        // The columns are QVariant so that a number, a text and a bool each reach setValue() in
        // their own type. An INI file holds only text, so recognising an unchanged value has to
        // work across that difference.
        QTest::addColumn<QVariant>("held");
        QTest::addColumn<QVariant>("other");
        QTest::newRow("number") << QVariant(3) << QVariant(4);
        QTest::newRow("text") << QVariant("three") << QVariant("four");
        QTest::newRow("switch") << QVariant(true) << QVariant(false);
    }

    void heldValueLeavesTheFileAlone()
    {
        QFETCH(QVariant, held);
        QFETCH(QVariant, other);
        const QString key = QStringLiteral("held/%1").arg(QTest::currentDataTag());
        Settings store(Settings::ApplicationSettings);
        store.setValue(key, held);
        const QString file = store.fileName();
        // Identifies the file by its inode number. A write that replaces the whole file puts a new
        // inode under the same name, so an equal number means no write took place; timestamps
        // could be too coarse to show this.
        const auto fileIdentity = [&file] {
            struct stat info = {};
            return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? qint64(info.st_ino) : qint64(-1);
        };
        const qint64 written = fileIdentity();
        // A failed stat gives -1. Without this check two failures would compare equal and pass as
        // an untouched file.
        QVERIFY(written >= 0);

        store.setValue(key, held);
        QCOMPARE(fileIdentity(), written);

        store.setValue(key, other);
        QVERIFY(fileIdentity() != written);
        // QSettings reads INI values back as strings, so the expected value is turned into text
        // too: 4 is compared as "4" and false as "false".
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(key), QVariant(other.toString()));
    }

    // The windows of an opening session store what they show (a user's first session stores every
    // default): the user's file takes it all in one write, once they are done, while readers
    // through the settings see each value at once.
    void sessionOpeningWritesTheUserFileOnce()
    {
        TestSupport::SigninFixture fixture;
        QString file;
        QStringList readWhileOpening;
        QByteArray onDiskWhileOpening;
        // Connected before signedIn(), so the slot runs while the session is opening. It stands in
        // for a window that stores its defaults, and copies what it sees into the locals for the
        // checks after sign-in.
        QObject::connect(fixture.client.data(), &Orq::Client::sessionOpened, fixture.client.data(),
            [&](Orq::Sessions::SessionManagerBase&) {
                Settings store(Settings::UserSettings);
                store.setValue("opening/first", 1);
                store.setValue("opening/second", 2);
                file = store.fileName();
                readWhileOpening << store.value("opening/first").toString() << store.value("opening/second").toString();
                // The file itself: a QSettings of the same file in this process shares what is not written yet.
                QFile onDisk(file);
                // A file that cannot be opened, for instance because it does not exist yet, counts
                // as empty: nothing has been written in that case either.
                onDiskWhileOpening = onDisk.open(QIODevice::ReadOnly) ? onDisk.readAll() : QByteArray();
            });

        QVERIFY(fixture.signedIn());

        QCOMPARE(readWhileOpening, QStringList({"1", "2"}));
        // The part of a key before the slash becomes an INI section, so opening/first would show
        // up as first=1 below [opening]. The section name must be missing during opening, and both
        // entries present afterwards.
        QVERIFY2(!onDiskWhileOpening.contains("opening"), onDiskWhileOpening.constData());
        QFile onDisk(file);
        QVERIFY(onDisk.open(QIODevice::ReadOnly));
        const QByteArray written = onDisk.readAll();
        QVERIFY2(written.contains("first=1") && written.contains("second=2"), written.constData());
    }

    void loginUserName()
    {
        Settings::setLoginUsername("carol@example.test");
        QCOMPARE(Settings::getLoginUsername(), QString("carol@example.test"));
    }

    void valueBoolRoundTrip_data()
    {
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("setTo");
        QTest::addColumn<int>("changes");
        QTest::newRow("default false, set true") << false << true << 1;
        QTest::newRow("default true, set false") << true << false << 1;
        // Storing the default over an absent key still makes the key present: one change.
        QTest::newRow("default true, set true") << true << true << 1;
    }

    // Two value objects watch the same key, and only one of them is written to. The other must
    // report the change and return the new value as well, so an object cannot rely on its own
    // setter alone to notice changes.
    void valueBoolRoundTrip()
    {
        QFETCH(bool, defaultValue);
        QFETCH(bool, setTo);
        QFETCH(int, changes);
        const QString key = QStringLiteral("switch/%1").arg(QTest::currentDataTag());
        Orq::Utils::SettingsValueBool value(Settings::ApplicationSettings, key, defaultValue);
        Orq::Utils::SettingsValueBool other(Settings::ApplicationSettings, key, defaultValue);
        QCOMPARE(value.getValue(), defaultValue);
        QSignalSpy ownSpy(&value, &Orq::Utils::SettingsValueBool::valueChanged);
        QSignalSpy otherSpy(&other, &Orq::Utils::SettingsValueBool::valueChanged);

        value.setValue(setTo);
        // The repeated write must not signal again; the expected count of one covers both calls.
        value.setValue(setTo);

        QCOMPARE(ownSpy.count(), changes);
        QCOMPARE(otherSpy.count(), changes);
        QCOMPARE(ownSpy.first().first().toBool(), setTo);
        QCOMPARE(other.getValue(), setTo);
        QCOMPARE(Settings(Settings::ApplicationSettings).value(key).toBool(), setTo);
    }

    // A change concerns a value object only if both store kind and key match. The first write has
    // the right key in the wrong store, the second the right store with the wrong key.
    void valueBoolIgnoresOtherKindsAndKeys()
    {
        Orq::Utils::SettingsValueBool value(Settings::ApplicationSettings, "same/key", false);
        QSignalSpy spy(&value, &Orq::Utils::SettingsValueBool::valueChanged);
        Settings(Settings::UserSettings).setValue("same/key", true);
        Settings(Settings::ApplicationSettings).setValue("other/key", true);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(value.getValue(), false);
    }

    void valueIntCarriesText()
    {
        // Despite its name the type hands out text: the bool default reads as "false", and
        // getIntValue() converts the stored "42" to a number.
        Orq::Utils::SettingsValueInt value(Settings::UserSettings, "shortcut/key", QVariant(false));
        QCOMPARE(value.getValue(), QString("false"));
        QSignalSpy spy(&value, &Orq::Utils::SettingsValueInt::valueChanged);
        value.setValue("42");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), QString("42"));
        QCOMPARE(value.getIntValue(), 42);
        // A removed key falls back to the default text.
        Settings(Settings::UserSettings).remove("shortcut/key");
        QCOMPARE(spy.last().first().toString(), QString("false"));
    }

    // The broken file says loggingenabled=false, yet the read must return the caller's default of
    // true, so nothing is taken from a file with a format error. The next write produces a
    // readable file, and the broken one stays beside it under a .bad- name.
    void unreadableFileStartsWithDefaultsAndIsKept()
    {
        QTemporaryDir folder;
        const QString file = folder.path() + "/application_setting.ini";
        {
            QFile broken(file);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            // A section header that never closes is a format error for the INI reader.
            broken.write("[settings\nloggingenabled=false\n\x01\x02\xff\xfe garbage\n");
        }
        // The path is set only after the inner block has closed the file, so the store meets the
        // complete broken content.
        Settings::setPath(Settings::ConfRoomSettings, folder.path());
        QCOMPARE(Settings(Settings::ConfRoomSettings).value("settings/loggingenabled", true).toBool(), true);
        Settings(Settings::ConfRoomSettings).setValue("after", "ok");
        QCOMPARE(QSettings(file, QSettings::IniFormat).value("after").toString(), QString("ok"));
        QCOMPARE(QDir(folder.path()).entryList({"application_setting.ini.bad-*"}).size(), 1);
    }

    void dataFolderFollowsEnvironment()
    {
        // The variable may carry a trailing slash or doubled separators, so it is cleaned before
        // the comparison.
        QCOMPARE(Orq::Utils::Path::writableDataPath(),
            QDir::cleanPath(QString::fromLocal8Bit(qgetenv("QUORVANDEL_DATA_DIR"))));
        // The added slash demands a real subfolder: for a data path of /tmp/a, a sibling such as
        // /tmp/ab would otherwise match.
        QVERIFY(Orq::Utils::Path::confRoomAppDataPath().startsWith(Orq::Utils::Path::writableDataPath() + "/"));
    }

    // An unset entry reads as an invalid QVariant, and setting the same value twice signals once,
    // the same rule the settings notifier follows.
    void config()
    {
        Orq::Configuration::Config config;
        QSignalSpy spy(&config, &Orq::Configuration::Config::configurationChanged);
        QVERIFY(!config.value(Config::EmergencyDisclaimerPolicy).isValid());
        config.setValue(Config::EmergencyDisclaimerPolicy, "exit");
        config.setValue(Config::EmergencyDisclaimerPolicy, "exit");
        QCOMPARE(config.value(Config::EmergencyDisclaimerPolicy).toString(), QString("exit"));
        QCOMPARE(spy.count(), 1);
    }

    // Attaching an object twice must still report its destruction once, and a detached object must
    // not be reported at all. By the last check watched is a stale address, good only for a
    // lookup.
    void destructionObserver()
    {
        RecordingObserver observer;
        auto* watched = new QObject;
        auto* detached = new QObject;
        observer.attach(watched);
        observer.attach(watched);
        observer.attach(detached);
        observer.detach(detached);
        delete watched;
        delete detached;
        QCOMPARE(observer.destroyed.size(), 1);
        QVERIFY(!observer.isAttached(watched));
    }

    // The pointer does not keep its object alive: deleting the object directly turns the original
    // and its copy null alike.
    void sharedPointerReadsNullAfterDeletion()
    {
        auto* object = new QObject;
        Orq::Utils::SharedPointer<QObject> first(object);
        Orq::Utils::SharedPointer<QObject> copy = first;
        QVERIFY(copy);
        delete object;
        QVERIFY(first.isNull());
        QVERIFY(!copy);
    }

    void registryRoundTrip()
    {
        const QString key = "HKEY_CURRENT_USER\\Software\\Test";
        QVERIFY(!Os::Registry::contains(key, "Value"));
        Os::Registry::setValue(key, "Value", "3084");
        QCOMPARE(Os::Registry::value(key, "Value").toString(), QString("3084"));
        // Removing the value lets the test start from an absent one again if the same data folder
        // is reused.
        Os::Registry::remove(key, "Value");
        QVERIFY(!Os::Registry::contains(key, "Value"));
        QVERIFY(Os::Registry::fileName().startsWith(Orq::Utils::Path::writableDataPath()));
    }

    // A credential store that cannot be used is set aside like a settings file, and the client
    // starts on a new one; only a store that cannot be made at all stops it.
    void clientInitialization_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("planted"); // "folder", "pipe", "unreadable", or empty for nothing
        QTest::addColumn<bool>("expected");

        QTest::newRow("stores can be opened") << "credentials.dat" << QString() << true;
        QTest::newRow("store is a folder") << "credentials.dat"
                                           << "folder" << true;
        QTest::newRow("key store is a folder") << "credentials_encrypted.db"
                                               << "folder" << true;
        QTest::newRow("store is a pipe") << "credentials.dat"
                                         << "pipe" << true;
        QTest::newRow("store is unreadable") << "credentials.dat"
                                             << "unreadable" << true;
        // Here the parent folder of both stores is a regular file, so no store can be created
        // below it and setting something aside does not help. This is the one row where
        // initialization has to fail.
        QTest::newRow("data folder is a file") << "data/credentials.dat"
                                               << "folder is a file" << false;
    }

    // Plants an obstacle at one store's path, starts a client on both stores and checks three
    // things: the result, a regular file at that path, and exactly one set-aside entry with one
    // matching signal if something was planted.
    void clientInitialization()
    {
        QFETCH(QString, store);
        QFETCH(QString, planted);
        QFETCH(bool, expected);
        QTemporaryDir base;
        const QString storePath = base.filePath(store);
        if (planted == "folder") {
            QVERIFY(QDir().mkdir(storePath));
        } else if (planted == "pipe") {
            // Opening a pipe for reading normally blocks until a writer appears. Start-up that
            // opened the path without checking what it is could hang here instead of failing.
            QCOMPARE(::mkfifo(QFile::encodeName(storePath).constData(), 0600), 0);
        } else if (planted == "unreadable") {
            // File permissions do not stop root, so the store would be readable and the row would
            // test nothing.
            if (::geteuid() == 0)
                QSKIP("root reads every file");
            QFile file(storePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.setPermissions(QFileDevice::Permissions()));
        } else if (planted == "folder is a file") {
            QFile file(base.filePath("data"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Usually the temporary folder itself, but its "data" entry in the last row. Both store
        // paths are built from it, so the store that is not planted lies next to the planted one.
        const QString folder = QFileInfo(storePath).path();
        // Listens before the client exists, so a signal sent during construction or Initialize()
        // is counted.
        QSignalSpy setAside(Orq::Settings::getNotifier(), &Orq::SettingsNotifier::settingsFileSetAside);
        QAction signOut, exit;
        Orq::Client client(&signOut, &exit, QString(), false);
        QCOMPARE(client.Initialize(folder + "/credentials_encrypted.db", folder + "/credentials.dat"), expected);
        QCOMPARE(client.isInitialized(), expected);
        QVERIFY(client.getConfig());
        if (!expected)
            return;
        QVERIFY(QFileInfo(storePath).isFile());
        // The set-aside entry keeps its type, so it may be a folder or a pipe. QDir lists pipes
        // only with the System filter; without it the pipe row would find nothing.
        const QStringList kept = QDir(folder).entryList(
            {QFileInfo(storePath).fileName() + ".bad-*"}, QDir::AllEntries | QDir::System | QDir::Hidden);
        QCOMPARE(kept.size(), planted.isEmpty() ? 0 : 1);
        QCOMPARE(setAside.count(), planted.isEmpty() ? 0 : 1);
        if (!planted.isEmpty()) {
            // The signal gives the original path first and the new one second. The size checks
            // above return on failure, so at(0) and constFirst() have an element here.
            QCOMPARE(setAside.at(0).at(0).toString(), storePath);
            QCOMPARE(setAside.at(0).at(1).toString(), QDir(folder).filePath(kept.constFirst()));
        }
    }

private:
    // Lives as long as the test object, so values stored by one test are still on disk for the
    // next.
    QTemporaryDir m_Folder;
};

SOFTPHONE_TEST_MAIN_GUI(TestOrqSettings)
#include "tst_orqsettings.moc"
