#include "testmain.h"

#include "logwatch.h"

#include "Providers/menu_action_provider.h"
#include "tray.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageLogContext>
#include <QPointer>
#include <QSignalSpy>
#include <QSystemTrayIcon>

#include <memory>

namespace {

const char* const KAppName = "Tray Test";
const char* const KMissingTrayRecord = "No system tray available; the tray icon is not shown";

// The application's actions, the two session menus and a tray over them, built as the application does.
struct TrayFixture
{
    TrayFixture()
        : provider(new Providers::MenuActionProvider(nullptr))
        , availability(new QMenu(QStringLiteral("Availability")))
        , defaultCall(new QMenu(QStringLiteral("Dialing Service")))
    {
        provider->retranslate();
        tray.reset(new Tray(action(Providers::ActionSignOut), action(Providers::ActionQuit),
            action(Providers::ActionAbout), action(Providers::ActionOpenApplication), nullptr));
    }
    ~TrayFixture()
    {
        tray.reset();
        delete availability;
        delete defaultCall;
    }

    QAction* action(int id) const { return provider->getAction(id); }
    QSystemTrayIcon* icon() const { return tray->findChild<QSystemTrayIcon*>(); }
    QMenu* contextMenu() const { return icon() ? icon()->contextMenu() : nullptr; }

    // The context menu as text: "-" for a separator, ">title" for a submenu.
    QStringList entries() const
    {
        QStringList result;
        const QMenu* menu = contextMenu();
        if (!menu)
            return {QStringLiteral("<no context menu>")};
        for (const QAction* a : menu->actions()) {
            if (a->isSeparator())
                result << QStringLiteral("-");
            else if (a->menu())
                result << QLatin1Char('>') + a->menu()->title();
            else
                result << a->text();
        }
        return result;
    }

    void run(const QString& step)
    {
        if (step == QLatin1String("addAvailability"))
            tray->addMenu(availability);
        else if (step == QLatin1String("addDefaultCall"))
            tray->addMenu(defaultCall);
        else if (step == QLatin1String("addNull"))
            tray->addMenu(nullptr);
        else if (step == QLatin1String("clear"))
            tray->clearMenus();
        else if (step == QLatin1String("deleteAvailability"))
            delete availability;
        else if (step == QLatin1String("deleteOpenApplication"))
            delete action(Providers::ActionOpenApplication);
        else if (step == QLatin1String("deleteSignOut"))
            delete action(Providers::ActionSignOut);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }

    std::unique_ptr<Providers::MenuActionProvider> provider;
    QPointer<QMenu> availability;
    QPointer<QMenu> defaultCall;
    std::unique_ptr<Tray> tray;
};

QStringList withBase(const QStringList& first = {})
{
    return first
        + QStringList{QStringLiteral("Open Application"), QStringLiteral("-"),
            QStringLiteral("&About ") + QLatin1String(KAppName), QStringLiteral("-"), QStringLiteral("&Sign Out"),
            QStringLiteral("Exit")};
}

// Collects Qt's warnings while it lives.
class WarningCatcher
{
public:
    explicit WarningCatcher(QStringList* warnings)
    {
        s_Warnings = warnings;
        m_Previous = qInstallMessageHandler(&WarningCatcher::handle);
    }
    ~WarningCatcher()
    {
        qInstallMessageHandler(m_Previous);
        s_Warnings = nullptr;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg && s_Warnings)
            s_Warnings->append(message);
    }

    static QStringList* s_Warnings;
    QtMessageHandler m_Previous = nullptr;
};

QStringList* WarningCatcher::s_Warnings = nullptr;

} // namespace

class TestTray : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void contextMenu_data();
    void contextMenu();
    void clearingKeepsOthersObjects();
    void destroyingTrayKeepsOthersObjects();

    void toolTipAndIcon();

    void activation_data();
    void activation();
    void doubleClickWithoutOpenApplication();

    void withoutSystemTray();

private:
    std::unique_ptr<TestSupport::LogWatch> m_Log;
};

void TestTray::initTestCase()
{
    QCoreApplication::setApplicationName(QLatin1String(KAppName));
    QVERIFY(TestSupport::startLog());
    m_Log.reset(new TestSupport::LogWatch);
}

void TestTray::contextMenu_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");

    const QString availability = QStringLiteral(">Availability");
    const QString defaultCall = QStringLiteral(">Dialing Service");
    const QString sep = QStringLiteral("-");

    QTest::newRow("signed out") << QStringList{} << withBase();
    QTest::newRow("availability") << QStringList{"addAvailability"} << withBase({availability, sep});
    QTest::newRow("default call") << QStringList{"addDefaultCall"} << withBase({defaultCall, sep});
    QTest::newRow("both, in registration order")
        << QStringList{"addAvailability", "addDefaultCall"} << withBase({availability, sep, defaultCall, sep});
    QTest::newRow("registered twice") << QStringList{"addAvailability", "addDefaultCall", "addAvailability"}
                                      << withBase({availability, sep, defaultCall, sep});
    QTest::newRow("null menu") << QStringList{"addNull"} << withBase();
    QTest::newRow("cleared") << QStringList{"addAvailability", "addDefaultCall", "clear"} << withBase();
    QTest::newRow("signed in again") << QStringList{"addAvailability", "addDefaultCall", "clear", "addAvailability",
        "addDefaultCall"} << withBase({availability, sep, defaultCall, sep});
    QTest::newRow("menu deleted before the next rebuild")
        << QStringList{"addAvailability", "deleteAvailability", "addDefaultCall"} << withBase({defaultCall, sep});
    QTest::newRow("open application deleted")
        << QStringList{"deleteOpenApplication", "clear"} << QStringList(withBase().mid(2));
    QTest::newRow("sign out deleted") << QStringList{"addDefaultCall", "deleteSignOut", "clear"}
                                      << QStringList(withBase().mid(0, 4) << QStringLiteral("Exit"));
}

void TestTray::contextMenu()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);

    TrayFixture f;
    for (const QString& step : steps)
        f.run(step);
    QCOMPARE(f.entries(), expected);
}

void TestTray::clearingKeepsOthersObjects()
{
    TrayFixture f;
    f.tray->addMenu(f.availability);
    f.tray->addMenu(f.defaultCall);
    f.tray->clearMenus();

    QVERIFY(f.availability);
    QVERIFY(f.defaultCall);
    QVERIFY(f.availability->menuAction());
    QCOMPARE(f.availability->menuAction()->text(), QStringLiteral("Availability"));
    for (int id :
        {Providers::ActionSignOut, Providers::ActionQuit, Providers::ActionAbout, Providers::ActionOpenApplication})
        QVERIFY2(f.action(id), qPrintable(QString::number(id)));

    // The same menus come back at the next sign-in.
    f.tray->addMenu(f.availability);
    QCOMPARE(f.entries().first(), QStringLiteral(">Availability"));
}

void TestTray::destroyingTrayKeepsOthersObjects()
{
    TrayFixture f;
    f.tray->addMenu(f.availability);
    f.tray->addMenu(f.defaultCall);
    QPointer<QMenu> context = f.contextMenu();
    QVERIFY(context);
    f.tray.reset();

    QVERIFY(!context);
    QVERIFY(f.availability);
    QVERIFY(f.defaultCall);
    QVERIFY(f.availability->menuAction());
    QVERIFY(f.action(Providers::ActionOpenApplication));
    QVERIFY(f.action(Providers::ActionQuit));
    QVERIFY(f.action(Providers::ActionQuit)->associatedWidgets().isEmpty());
}

void TestTray::toolTipAndIcon()
{
    TrayFixture f;
    QVERIFY(f.icon());
    QCOMPARE(f.icon()->toolTip(), QLatin1String(KAppName));
    QVERIFY(!f.icon()->icon().isNull());

    // The application refreshes the tool tip on every language change.
    QCoreApplication::setApplicationName(QStringLiteral("Renamed"));
    f.tray->updateToolTip();
    QCOMPARE(f.icon()->toolTip(), QStringLiteral("Renamed"));
    QCoreApplication::setApplicationName(QLatin1String(KAppName));
    f.tray->updateToolTip();
    QCOMPARE(f.icon()->toolTip(), QLatin1String(KAppName));
}

void TestTray::activation_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("opens");

    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << 1;
    QTest::newRow("click") << int(QSystemTrayIcon::Trigger) << 0;
    QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << 0;
    QTest::newRow("context") << int(QSystemTrayIcon::Context) << 0;
    QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << 0;
}

void TestTray::activation()
{
    QFETCH(int, reason);
    QFETCH(int, opens);

    TrayFixture f;
    QSignalSpy open(f.action(Providers::ActionOpenApplication), &QAction::triggered);
    QSignalSpy about(f.action(Providers::ActionAbout), &QAction::triggered);
    QSignalSpy signOut(f.action(Providers::ActionSignOut), &QAction::triggered);
    QSignalSpy quit(f.action(Providers::ActionQuit), &QAction::triggered);

    // Through the icon's own signal, as the platform delivers it.
    emit f.icon()->activated(QSystemTrayIcon::ActivationReason(reason));

    QCOMPARE(open.count(), opens);
    QCOMPARE(about.count(), 0);
    QCOMPARE(signOut.count(), 0);
    QCOMPARE(quit.count(), 0);
}

void TestTray::doubleClickWithoutOpenApplication()
{
    TrayFixture f;
    QSignalSpy about(f.action(Providers::ActionAbout), &QAction::triggered);
    delete f.action(Providers::ActionOpenApplication);

    emit f.icon()->activated(QSystemTrayIcon::DoubleClick);
    QCOMPARE(about.count(), 0);
}

void TestTray::withoutSystemTray()
{
    if (QSystemTrayIcon::isSystemTrayAvailable())
        QSKIP("this desktop has a system tray");

    QStringList warnings;
    {
        WarningCatcher catcher(&warnings);
        TrayFixture first;
        first.tray->addMenu(first.availability);
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));

    TrayFixture second;
    QCOMPARE(second.entries(), withBase());

    // Driving the menu still works: its entries trigger the application's actions.
    QSignalSpy signOut(second.action(Providers::ActionSignOut), &QAction::triggered);
    const QList<QAction*> actions = second.contextMenu()->actions();
    actions.at(4)->activate(QAction::Trigger);
    QCOMPARE(signOut.count(), 1);

    // Every tray of this run has been built by now; the missing tray is told once.
    QCOMPARE(m_Log->texts(2).count(QLatin1String(KMissingTrayRecord)), 1);
}

SOFTPHONE_TEST_MAIN_GUI(TestTray)
#include "tst_tray.moc"
