// On a desktop without a notification area (this platform has none), the program says once, when it
// goes out of sight, that it keeps running and that starting it again brings its window back; the
// second start does, and a session without a main window can then be signed out.
#include "../../common/demosession.h"
#include "../../common/eventplaying.h"
#include "../../common/eventturns.h"
#include "../../common/loginform.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/quickitems.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Service.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QSystemTrayIcon>
#include <QTest>

#include <functional>

namespace {

using TestSupport::Demo::app;
using Step = std::function<bool()>;

// Each row runs in a process of its own: the program says it once per run.
const char* const KRowVariable = "SOFTPHONE_NO_TRAY_ROW";

bool signedInAs(const QString& user)
{
    const Orq::Sessions::SessionManagerBase* session = app()->client()->currentSession();
    return session && session->state() == Orq::Sessions::SessionManagerBase::Operating
        && session->userName() == TestSupport::Demo::address(user);
}

bool mainWindowClosed()
{
    QML::MainWindow* window = app()->getMainWindow();
    if (!window || !QTest::qWaitForWindowExposed(window))
        return false;
    window->close();
    return window->windowState() == Qt::WindowMinimized;
}

bool mainWindowBack()
{
    QML::MainWindow* window = app()->getMainWindow();
    return window && window->isVisible() && window->windowState() != Qt::WindowMinimized;
}

// A session without a main window closes the login window.
bool loginWindowClosed()
{
    return QTest::qWaitFor([] { return !app()->loginWindow() || !app()->loginWindow()->isVisible(); });
}

QQuickItem* signOutButton()
{
    QQuickItem* button = TestSupport::Login::formItem("cancelButton");
    return button && button->isVisible() && button->property("text").toString() == QLatin1String("Sign Out") ? button
                                                                                                             : nullptr;
}

bool loginWindowBackWithSignOut()
{
    QML::LoginWindow* window = app()->loginWindow();
    return window && window->isVisible() && window->loginState() == QML::LoginWindow::SignedIn && signOutButton();
}

} // namespace

class TestNoTrayRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

private slots:
    void saysOnceAndComesBack_data()
    {
        QTest::addColumn<QString>("user");
        // What takes the program out of sight; true once it is.
        QTest::addColumn<Step>("outOfSight");
        // What the second start brings back.
        QTest::addColumn<Step>("back");

        QTest::newRow("main window closed")
            << QStringLiteral("alice") << Step(mainWindowClosed) << Step(mainWindowBack);
        QTest::newRow("session without main window")
            << QStringLiteral("henry") << Step(loginWindowClosed) << Step(loginWindowBackWithSignOut);
    }

    void saysOnceAndComesBack()
    {
        QFETCH(QString, user);
        QFETCH(Step, outOfSight);
        QFETCH(Step, back);
        const QByteArray row = QTest::currentDataTag();
        if (qgetenv(KRowVariable) != row) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(KRowVariable), QString::fromLatin1(row));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                {QString(QLatin1String(SOFTPHONE_TEST_NAME.data(), int(SOFTPHONE_TEST_NAME.size()))),
                    QStringLiteral("saysOnceAndComesBack:") + QString::fromLatin1(row)});
            QVERIFY(child.waitForFinished(240000));
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, child.readAll().constData());
            return;
        }
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("this desktop has a notification area");

        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok, QDialogButtonBox::Ok});
        QVERIFY(app()->initialize());
        app()->client()->service()->setStepDelay(0);
        app()->signin(user, user, QString());
        QTRY_VERIFY_WITH_TIMEOUT(signedInAs(user), TestSupport::Demo::KSlowStepMs);

        QVERIFY(outOfSight());
        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().constFirst().title, QStringLiteral("No Notification Area"));
        QVERIFY2(answerer.seen().constFirst().text.contains(QStringLiteral("start Quorvandel Softphone again")),
            qPrintable(answerer.seen().constFirst().text));

        // The program is started again.
        app()->onMessageReceived(QStringLiteral("activate!"));
        QTRY_VERIFY(back());

        // Once is enough: out of sight again, nothing more is said.
        if (user == QLatin1String("henry")) {
            QVERIFY(TestSupport::click(app()->loginWindow(), signOutButton()));
            QTRY_VERIFY(!app()->client()->currentSession());
            QTRY_COMPARE(app()->loginWindow()->loginState(), int(QML::LoginWindow::SignedOut));
            app()->signin(user, user, QString());
            QTRY_VERIFY_WITH_TIMEOUT(signedInAs(user), TestSupport::Demo::KSlowStepMs);
        }
        QVERIFY(outOfSight());
        QVERIFY(TestSupport::queuedCallsRan());
        QCOMPARE(answerer.seen().size(), 1);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestNoTrayRoad)
#include "tst_notrayroad.moc"
