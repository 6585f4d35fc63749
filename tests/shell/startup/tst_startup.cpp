#include "testmain.h"

#include "qmlwarnings.h"

#include "Utils/Shell/shared_qml_engine.h"
#include "Utils/Shell/web_engine.h"
#include "application.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSValue>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <memory>

#include <sys/types.h>

namespace {

// Where the QML engine's run-time cache keeps the compiled form of a source (Qt's own naming).
QString cacheFileOf(const QString& source)
{
    const QString hash
        = QString::fromLatin1(QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha1).toHex());
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/qmlcache/" + hash + ".qmlc";
}

// Compiles url on a fresh engine, as a window does when it opens.
bool compile(const QUrl& url, QString* errors)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/modules"));
    QQmlComponent component(&engine, url);
    if (!QTest::qWaitFor([&component] { return !component.isLoading(); }, 30000)) {
        *errors = QStringLiteral("still loading");
        return false;
    }
    *errors = component.errorString();
    return component.isReady();
}

const char KTunablesVariable[] = "GLIBC_TUNABLES";
const char KLoggingRulesVariable[] = "QT_LOGGING_RULES";
const char KPlatformVariable[] = "QT_QPA_PLATFORM";
// How the C library's tunables are set from outside; the program itself must never touch them.
const char KDynamicLoader[] = "/lib64/ld-linux-x86-64.so.2";

// How the program is started: by its own name, through the dynamic loader or through a symbolic link
// in another folder, and with which C library tunables (none for a null value).
struct Start
{
    bool throughLoader = false;
    QByteArray tunables;
    QByteArray loggingRules; // left as given for a null value
    bool throughLink = false;
};

// Waits until a started process ends; its exit code, or -1 when it did not end by itself (a start
// that should have ended stays: a second primary, a program that loaded where it should not).
int exitCodeOf(QProcess& process)
{
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// A process environment of the test's own with a lock folder of its own: no running instance to meet.
QProcessEnvironment environmentWithLockFolder(const QTemporaryDir& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QTSINGLEAPP_LOCK_DIR", folder.path());
    return environment;
}

// The file names of the libraries that the dynamic loader loaded, from what LD_DEBUG=libs wrote: it
// initialises each one it loads, at the start or later.
QSet<QString> loadedLibraries(const QByteArray& loaderTrace)
{
    static const QRegularExpression initialised(QStringLiteral("calling init: (\\S+)"));
    QSet<QString> names;
    auto match = initialised.globalMatch(QString::fromLocal8Bit(loaderTrace));
    while (match.hasNext())
        names << QFileInfo(match.next().captured(1)).fileName();
    return names;
}

// The program as a user starts it, with a data folder of its own, until the test ends.
class RunningProgram
{
public:
    explicit RunningProgram(const Start& start = Start())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUORVANDEL_DATA_DIR", m_Data.path());
        environment.insert("QTSINGLEAPP_LOCK_DIR", m_Data.path());
        environment.insert("XDG_CACHE_HOME", m_Data.path());
        environment.remove(KTunablesVariable);
        if (!start.tunables.isNull())
            environment.insert(KTunablesVariable, QString::fromLatin1(start.tunables));
        if (!start.loggingRules.isNull())
            environment.insert(KLoggingRulesVariable, QString::fromLatin1(start.loggingRules));
        m_Program.setProcessEnvironment(environment);
        m_Program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QString program = QStringLiteral(SOFTPHONE_PROGRAM);
        if (start.throughLink) {
            const QString folder = m_Data.filePath("bin");
            program = folder + '/' + QFileInfo(program).fileName();
            if (!QDir().mkpath(folder) || !QFile::link(QStringLiteral(SOFTPHONE_PROGRAM), program))
                qWarning("cannot link the program into %s", qPrintable(folder));
        }
        if (start.throughLoader)
            m_Program.start(QString::fromLatin1(KDynamicLoader), {program});
        else
            m_Program.start(program, QStringList());
    }
    ~RunningProgram()
    {
        m_Program.kill();
        m_Program.waitForFinished();
    }

    bool reachesLoginWindow() { return logs("Application initialization is complete"); }

    // Whether the program has logged line and still runs, waiting until it does or ends.
    bool logs(const QByteArray& line)
    {
        QFile log(m_Data.path() + "/logs/softphone.log");
        const auto written = [&] {
            if (!log.isOpen() && !log.open(QIODevice::ReadOnly))
                return false;
            log.seek(0);
            return log.readAll().contains(line);
        };
        return m_Program.waitForStarted()
            && QTest::qWaitFor([&] { return written() || m_Program.state() != QProcess::Running; }, 60000)
            && m_Program.state() == QProcess::Running;
    }

    // Starts the program once more beside this one, in the same folders, until it ends; its exit code,
    // or -1 when it did not end by itself. A platform replaces the display the second start would use.
    int startAgain(const QStringList& arguments, const QString& platform = QString()) const
    {
        QProcess second;
        QProcessEnvironment environment = this->environment();
        if (!platform.isNull())
            environment.insert(KPlatformVariable, platform);
        second.setProcessEnvironment(environment);
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        return startAgain(second, arguments);
    }
    // The same in a process the caller has set up: its channels, and an environment made from environment().
    int startAgain(QProcess& second, const QStringList& arguments) const
    {
        second.start(QStringLiteral(SOFTPHONE_PROGRAM), arguments);
        // One that missed the running instance would open its own window and never end.
        return exitCodeOf(second);
    }

    QProcessEnvironment environment() const { return m_Program.processEnvironment(); }

    bool isRunning() const { return m_Program.state() == QProcess::Running; }

    // Sends the program a fatal signal; whether it ended by it.
    bool crash(int signalNumber)
    {
        if (::kill(pid_t(m_Program.processId()), signalNumber) != 0)
            return false;
        return m_Program.waitForFinished(60000) && m_Program.exitStatus() == QProcess::CrashExit;
    }

    QString logFolder() const { return m_Data.path() + "/logs"; }

    bool maps(const QByteArray& library) const { return procFile("maps").contains(library); }

    QString listedName() const { return QString::fromLocal8Bit(procFile("comm").trimmed()); }

    // The environment the program was given and the one its last exec left in its memory, entry by
    // entry. The C library may cut its tunables' text in place at their separators, so an added
    // tunable shows up as an entry of its own.
    QStringList givenEnvironment() const { return sorted(m_Program.processEnvironment().toStringList()); }
    QStringList startEnvironment() const
    {
        QStringList entries;
        for (const QByteArray& entry : procFile("environ").split('\0')) {
            if (!entry.isEmpty())
                entries << QString::fromLocal8Bit(entry);
        }
        return sorted(entries);
    }

private:
    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }

    // Read whole: a file of /proc tells no size, so it is at its end before it is read.
    QByteArray procFile(const char* name) const
    {
        QFile file(QStringLiteral("/proc/%1/%2").arg(m_Program.processId()).arg(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_Data;
    QProcess m_Program;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Cache.isValid());
        qputenv("XDG_CACHE_HOME", m_Cache.path().toUtf8());
        new Utils::SharedQmlEngineHelper(this);
        Application::registerQmlTypes();
    }

    // The program's QML comes compiled with the program: opening a window compiles nothing.
    void shippedQmlIsCompiledAheadOfTime_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::newRow("login window") << ":/windows/LoginWindow/LoginWindow.qml";
        QTest::newRow("main window") << ":/windows/MainWindow/MainWindow.qml";
        QTest::newRow("shared control") << ":/modules/Kelvandor/Controls/Button.qml";
    }
    void shippedQmlIsCompiledAheadOfTime()
    {
        QFETCH(QString, resource);
        QVERIFY2(QFile::exists(resource), qPrintable(resource + " is not in the resources"));
        QString errors;
        QVERIFY2(compile(QUrl("qrc" + resource), &errors), qPrintable(errors));
        QVERIFY2(!QFile::exists(cacheFileOf(resource)), qPrintable(resource + " was compiled at run time"));
    }

    // QML that did not come with the program still gets the run-time cache.
    void otherQmlStillUsesTheRunTimeCache()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("Extra.qml");
        QFile source(file);
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("import QtQuick 2.15\nItem { width: 10 }\n");
        source.close();
        QString errors;
        QVERIFY2(compile(QUrl::fromLocalFile(file), &errors), qPrintable(errors));
        QVERIFY2(QFile::exists(cacheFileOf(file)), "no run-time cache file for a QML file of the user's");
    }

    // The views' scripts are interpreted, not compiled to machine code; the choice stays inside the
    // program, so programs it starts run as their own.
    void viewsInterpretTheirScripts()
    {
        QVERIFY2(
            !qEnvironmentVariableIsSet("QV4_FORCE_INTERPRETER"), "the engine's choice was left in the environment");
        QCOMPARE(runHotFunction(Utils::SharedQmlEngineHelper::engine()), 9900);
        QVERIFY(!holdsCompiledScripts());
        // An engine of Qt's defaults compiles the same function, so the look above can see it.
        QQmlEngine plain;
        QCOMPARE(runHotFunction(&plain), 9900);
        if (!holdsCompiledScripts())
            QSKIP("Qt compiles no scripts to machine code on this system");
    }

    // Views show the program's icon in the sizes it comes in, scaled to the size they ask for.
    void viewsGetTheProgramIcon_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("as it comes") << "64" << QSize() << QSize(64, 64);
        QTest::newRow("smaller") << "64" << QSize(44, 44) << QSize(44, 44);
        QTest::newRow("width alone") << "64" << QSize(32, 0) << QSize(32, 32);
        QTest::newRow("height alone") << "16" << QSize(0, 48) << QSize(48, 48);
        QTest::newRow("a size it does not come in") << "17" << QSize() << QSize();
        QTest::newRow("not a size") << "large" << QSize(44, 44) << QSize();
    }
    void viewsGetTheProgramIcon()
    {
        QFETCH(QString, id);
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        auto* provider = dynamic_cast<QQuickImageProvider*>(
            Utils::SharedQmlEngineHelper::engine()->imageProvider(QStringLiteral("appicon")));
        QVERIFY(provider);
        QSize size;
        const QImage image = provider->requestImage(id, &size, requested);
        QCOMPARE(image.size(), expected.isValid() ? expected : QSize(0, 0));
        QCOMPARE(image.isNull(), !expected.isValid());
    }

    // The program reaches its login window without loading what only later windows, calls and
    // sounds need.
    void loginWindowComesUpWithoutLaterLibraries_data()
    {
        QTest::addColumn<QByteArray>("library");
        QTest::newRow("web engine") << QByteArray("libQt5WebEngineCore");
        QTest::newRow("camera back end") << QByteArray("libgstcamerabin");
        QTest::newRow("multimedia") << QByteArray("libQt5Multimedia");
        QTest::newRow("audio server client") << QByteArray("libpulse");
        QTest::newRow("image plugins") << QByteArray("/imageformats/");
    }

    void loginWindowComesUpWithoutLaterLibraries()
    {
        QFETCH(QByteArray, library);
        RunningProgram program;
        QVERIFY(program.reachesLoginWindow());
        QVERIFY2(!program.maps(library), (library + " was loaded for the login window").constData());
    }

    // The program runs as it was started and never executes itself again: the environment it was
    // started with, which the programs it starts inherit, keeps the C library's tunables as they were
    // given, and a start through the dynamic loader comes up like any other.
    void programRunsAsStarted_data()
    {
        QTest::addColumn<bool>("throughLoader");
        QTest::addColumn<QByteArray>("tunables");
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("none set") << false << QByteArray() << false;
        QTest::newRow("the user's own") << false << QByteArray("glibc.malloc.arena_max=2") << false;
        QTest::newRow("the user said no to huge pages") << false << QByteArray("glibc.malloc.hugetlb=0") << false;
        QTest::newRow("through the dynamic loader") << true << QByteArray() << false;
        // The program's library is found beside the file the link points to.
        QTest::newRow("through a link in another folder") << false << QByteArray() << true;
    }
    void programRunsAsStarted()
    {
        QFETCH(bool, throughLoader);
        QFETCH(QByteArray, tunables);
        QFETCH(bool, throughLink);
        if (throughLoader && !QFileInfo(QString::fromLatin1(KDynamicLoader)).isExecutable())
            QSKIP("no dynamic loader at the usual place on this system");
        RunningProgram program({throughLoader, tunables, QByteArray(), throughLink});
        QVERIFY(program.reachesLoginWindow());
        QCOMPARE(program.startEnvironment(), program.givenEnvironment());
        // Listed under the name it was started by (at most 15 characters).
        if (!throughLoader)
            QCOMPARE(program.listedName(), QFileInfo(SOFTPHONE_PROGRAM).fileName().left(15));
    }

    // A second start hands its command line to the running instance and ends, leaving that one running.
    void secondStartHandsOverAndEnds()
    {
        RunningProgram program;
        QVERIFY(program.reachesLoginWindow());
        QCOMPARE(program.startAgain(QStringList()), 0);
        QCOMPARE(program.startAgain({QStringLiteral("zorv:+15550100")}), 0);
        QVERIFY(program.isRunning());
    }

    // A second start hands its command line over before it sets up a display of its own: it ends with 0
    // where no display plugin can load, and the running instance takes exactly that command line.
    void secondStartHandsOverWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("a link") << QStringList{"zorv:+15550100"} << QStringLiteral("zorv:+15550100");
        QTest::newRow("a link from the desktop entry")
            << QStringList{"--zorv:Y2FsbD0rMTU1NTAxMDA="} << QStringLiteral("--zorv:Y2FsbD0rMTU1NTAxMDA=");
        QTest::newRow("two arguments") << QStringList{"--conference-room", "zorv:+15550100"}
                                       << QStringLiteral("--conference-room zorv:+15550100");
        QTest::newRow("nothing: the running one comes to the front") << QStringList() << QStringLiteral("activate!");
    }
    void secondStartHandsOverWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        RunningProgram program({false, QByteArray(), "qtsingleapp.debug=true"});
        QVERIFY(program.reachesLoginWindow());
        QCOMPARE(program.startAgain(arguments, QStringLiteral("no-such-display")), 0);
        const QByteArray taken = QStringLiteral("hand-over of %1 bytes taken").arg(message.toUtf8().size()).toLatin1();
        QVERIFY2(program.logs(taken), taken.constData());
    }

    // The executable a user starts holds nothing of the program proper: neither a start that only asks
    // for help nor one that hands over to the running instance loads more than Qt Core.
    void launcherLoadsNoneOfTheProgram_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("besideARunningInstance");
        QTest::newRow("--help") << QStringList{"--help"} << false;
        QTest::newRow("a hand-over") << QStringList{"zorv:+15550100"} << true;
    }
    void launcherLoadsNoneOfTheProgram()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, besideARunningInstance);
        QTemporaryDir lockFolder;
        std::unique_ptr<RunningProgram> running;
        if (besideARunningInstance) {
            running = std::make_unique<RunningProgram>();
            QVERIFY(running->reachesLoginWindow());
        }
        QProcessEnvironment environment = running ? running->environment() : environmentWithLockFolder(lockFolder);
        environment.insert("LD_DEBUG", "libs");
        QProcess start;
        start.setProcessEnvironment(environment);
        if (running) {
            QCOMPARE(running->startAgain(start, arguments), 0);
        } else {
            start.start(QStringLiteral(SOFTPHONE_PROGRAM), arguments);
            QCOMPARE(exitCodeOf(start), 0);
        }

        const QSet<QString> loaded = loadedLibraries(start.readAllStandardError());
        // The trace is read as the loader writes it: Qt Core is in it.
        QVERIFY2(std::any_of(
                     loaded.begin(), loaded.end(), [](const QString& name) { return name.startsWith("libQt5Core."); }),
            qPrintable(QStringList(loaded.values()).join(' ')));
        // Qt beyond Core, chat, sound, display and OpenGL libraries, the platform stand-ins, the program's library.
        static const QRegularExpression programOnly(
            QStringLiteral("^lib(Qt5(?!Core\\.)|QXmpp|pulse|asound|GL|EGL|X11|xcb|orq\\.|zq\\.|yrmclient\\.|quorvandel-"
                           "softphone\\.)"));
        for (const QString& name : loaded)
            QVERIFY2(!programOnly.match(name).hasMatch(), qPrintable(name + " was loaded"));
    }

    // The launcher loads the program from beside itself only: without the library there it says so on
    // stderr and ends with 1, even where the current folder or the library path offers one.
    // A crash of the program as a user runs it is noted beside its log, though no crash reporting
    // application ships here: the handler that also writes the records still waiting for the log is in place.
    void crashIsNotedBesideTheLog()
    {
        RunningProgram program;
        QVERIFY(program.reachesLoginWindow());
        QVERIFY(program.crash(SIGSEGV));
        const QDir logs(program.logFolder());
        const QStringList notes = logs.entryList({"crash-*.txt"}, QDir::Files);
        QCOMPARE(notes.size(), 1);
        QFile note(logs.filePath(notes.first()));
        QVERIFY(note.open(QIODevice::ReadOnly));
        const QByteArray text = note.readAll();
        QVERIFY2(text.contains("Signal: SIGSEGV"), text.constData());
        QFile log(logs.filePath("softphone.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("Crash handler installed"));
    }

    void launcherWithoutItsLibraryFails_data()
    {
        QTest::addColumn<bool>("inCurrentFolder");
        QTest::addColumn<bool>("onLibraryPath");
        QTest::newRow("offered nowhere") << false << false;
        QTest::newRow("offered in the current folder") << true << false;
        QTest::newRow("offered on the library path") << false << true;
    }
    void launcherWithoutItsLibraryFails()
    {
        QFETCH(bool, inCurrentFolder);
        QFETCH(bool, onLibraryPath);
        QTemporaryDir launcherFolder;
        QTemporaryDir offered;
        QTemporaryDir lockFolder;
        const QString launcher = launcherFolder.filePath(QFileInfo(SOFTPHONE_PROGRAM).fileName());
        QVERIFY(QFile::copy(QStringLiteral(SOFTPHONE_PROGRAM), launcher));
        const QString libraryName = QFileInfo(SOFTPHONE_PROGRAM_LIBRARY).fileName();
        QVERIFY(QFile::link(QStringLiteral(SOFTPHONE_PROGRAM_LIBRARY), offered.filePath(libraryName)));

        QProcessEnvironment environment = environmentWithLockFolder(lockFolder);
        // A launcher that took the offered library would end in the display's failure, not with 1.
        environment.insert(KPlatformVariable, "no-such-display");
        if (onLibraryPath)
            environment.insert("LD_LIBRARY_PATH", offered.path());
        QProcess start;
        start.setProcessEnvironment(environment);
        if (inCurrentFolder)
            start.setWorkingDirectory(offered.path());
        start.start(launcher, QStringList());
        const int exitCode = exitCodeOf(start);
        const QString errors = QString::fromLocal8Bit(start.readAllStandardError());
        QVERIFY2(exitCode == 1, qPrintable(QStringLiteral("exit code %1: %2").arg(exitCode).arg(errors)));
        QVERIFY2(errors.contains("cannot load the program") && errors.contains(launcherFolder.filePath(libraryName)),
            qPrintable(errors));
    }

    // A window that shows web content after the lean start gets a working web view.
    void webViewWorksWhenFirstNeeded()
    {
        QVERIFY(!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
        Utils::WebEngine::prepare();
        // Preparing twice is harmless: the second call finds what the first made.
        QCOMPARE(Utils::WebEngine::prepare(), Utils::WebEngine::isPrepared());

        QQmlEngine* engine = Utils::SharedQmlEngineHelper::engine();
        TestSupport::QmlWarnings warnings(engine);
        QQmlComponent component(engine);
        component.setData("import QtQuick 2.15\n"
                          "import QtQuick.Window 2.15\n"
                          "import QtWebEngine 1.10\n"
                          "Window {\n"
                          "    width: 320; height: 200; visible: true\n"
                          "    property alias view: web\n"
                          "    WebEngineView { id: web; anchors.fill: parent }\n"
                          "}\n",
            QUrl("qrc:/tst_startup/WebWindow.qml"));
        std::unique_ptr<QObject> window(component.create());
        QVERIFY2(window, qPrintable(component.errorString()));
        QObject* view = window->property("view").value<QObject*>();
        QVERIFY(view);
        view->setProperty("url", QUrl("data:text/html,<title>Directory</title><p>shown</p>"));
        QTRY_COMPARE_WITH_TIMEOUT(view->property("title").toString(), QString("Directory"), 60000);
        QCOMPARE(warnings.seen, QStringList());
    }

private:
    // Calls one function often enough for Qt to compile it, if the engine compiles scripts.
    static int runHotFunction(QQmlEngine* engine)
    {
        return engine
            ->evaluate(QStringLiteral("(function() { var twice = function(x) { return 2 * x; }; var sum = 0;"
                                      " for (var i = 0; i < 100; ++i) sum += twice(i); return sum; })()"))
            .toInt();
    }

    static bool holdsCompiledScripts()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("JITCode");
    }

    QTemporaryDir m_Cache;
};

SOFTPHONE_TEST_MAIN_GUI(TestStartup)
#include "tst_startup.moc"
