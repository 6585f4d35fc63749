#include "testmain.h"

#include "qmlwarnings.h"

#include "Utils/Shell/huge_page_heap.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "Utils/Shell/web_engine.h"
#include "application.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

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

// The program as a user starts it, with a data folder of its own, until the test ends.
class RunningProgram
{
public:
    RunningProgram()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUORVANDEL_DATA_DIR", m_Data.path());
        environment.insert("QTSINGLEAPP_LOCK_DIR", m_Data.path());
        environment.insert("XDG_CACHE_HOME", m_Data.path());
        m_Program.setProcessEnvironment(environment);
        m_Program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_Program.start(QStringLiteral(SOFTPHONE_PROGRAM), QStringList());
    }
    ~RunningProgram()
    {
        m_Program.kill();
        m_Program.waitForFinished();
    }

    bool reachesLoginWindow()
    {
        QFile log(m_Data.path() + "/logs/softphone.log");
        const auto shown = [&] {
            if (!log.isOpen() && !log.open(QIODevice::ReadOnly))
                return false;
            log.seek(0);
            return log.readAll().contains("Application initialization is complete");
        };
        return m_Program.waitForStarted()
            && QTest::qWaitFor([&] { return shown() || m_Program.state() != QProcess::Running; }, 60000)
            && m_Program.state() == QProcess::Running;
    }

    bool maps(const QByteArray& library) const { return procFile("maps").contains(library); }

    QString listedName() const { return QString::fromLocal8Bit(procFile("comm").trimmed()); }

    // Whether a part of the heap is one the kernel may back with huge pages.
    bool heapTakesHugePages() const
    {
        // A mapping's first line starts with its address range, its fields with a name.
        static const QRegularExpression mappingStart("^[0-9a-f]+-[0-9a-f]+ ");
        bool inHeap = false;
        for (QByteArray line : procFile("smaps").split('\n')) {
            line = line.trimmed();
            if (mappingStart.match(QString::fromLatin1(line)).hasMatch())
                inHeap = line.endsWith("[heap]");
            else if (inHeap && line.startsWith("THPeligible:") && line.endsWith("1"))
                return true;
        }
        return false;
    }

private:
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

    // The program reaches its login window without loading the web engine.
    void loginWindowComesUpWithoutTheWebEngine()
    {
        RunningProgram program;
        QVERIFY(program.reachesLoginWindow());
        QVERIFY2(!program.maps("libQt5WebEngineCore"), "the web engine was loaded for the login window");
    }

    void hugePageHeapTunables_data()
    {
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<QString>("kernelMode");
        QTest::addColumn<QString>("expected");
        const QString onRequest = "always [madvise] never";
        QTest::newRow("none set") << QByteArray() << onRequest << "glibc.malloc.hugetlb=1";
        QTest::newRow("empty") << QByteArray("") << onRequest << "glibc.malloc.hugetlb=1";
        QTest::newRow("the user's kept") << QByteArray("glibc.malloc.arena_max=2") << onRequest
                                         << "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1";
        QTest::newRow("started again already") << QByteArray("glibc.malloc.hugetlb=1") << onRequest << "";
        QTest::newRow("the user said no") << QByteArray("glibc.malloc.hugetlb=0") << onRequest << "";
        QTest::newRow("kernel gives them unasked") << QByteArray() << "[always] madvise never"
                                                   << "";
        QTest::newRow("kernel never gives them") << QByteArray() << "always madvise [never]"
                                                 << "";
        QTest::newRow("no such kernel setting") << QByteArray() << ""
                                                << "";
    }
    void hugePageHeapTunables()
    {
        QFETCH(QByteArray, current);
        QFETCH(QString, kernelMode);
        QFETCH(QString, expected);
        const std::string tunables
            = Utils::hugePageHeapTunables(current.isNull() ? nullptr : current.constData(), kernelMode.toStdString());
        QCOMPARE(QString::fromStdString(tunables), expected);
    }

    // Where the kernel has huge pages at all, the program's heap can take them, whether it had to
    // start again for it or not.
    void programHeapCanTakeHugePages()
    {
        QFile modeFile("/sys/kernel/mm/transparent_hugepage/enabled");
        if (!modeFile.open(QIODevice::ReadOnly) || modeFile.readAll().contains("[never]"))
            QSKIP("this kernel gives no huge pages");
        RunningProgram program;
        QVERIFY(program.reachesLoginWindow());
        // Started again or not, the system lists it under its own name (at most 15 characters).
        QCOMPARE(program.listedName(), QFileInfo(SOFTPHONE_PROGRAM).fileName().left(15));
#ifdef __SANITIZE_ADDRESS__
        QSKIP("AddressSanitizer's allocator keeps a heap of its own, which the C library's tunable does not reach");
#endif
        QVERIFY2(program.heapTakesHugePages(), "the heap takes no huge pages");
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
    QTemporaryDir m_Cache;
};

SOFTPHONE_TEST_MAIN_GUI(TestStartup)
#include "tst_startup.moc"
