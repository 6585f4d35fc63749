// What the credential store keeps of a sign-in through the login window, seen by the next start of
// the program; and the modes of the files and folders that start makes.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/quickitems.h"
#include "../../common/testmain.h"

#include "Providers/menu_action_provider.h"
#include "application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>
#include <Orq/Utils/Path.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointF>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using Orq::Utils::Credentials::CredentialsData;
using Orq::Utils::Credentials::CredentialsManager;
using Orq::Utils::Credentials::UserCredentials;

namespace {

using TestSupport::Demo::app;

// Gives null when the application has no login window, which typeInto() turns into a false return.
QQuickItem* formItem(const char* name)
{
    QML::LoginWindow* window = app()->loginWindow();
    return window ? TestSupport::findItem(window->contentItem(), QString::fromLatin1(name)) : nullptr;
}

// The item must belong to the login window. Mouse events take window coordinates, so the centre is
// mapped from the item to the scene first: an unscaled 100 by 20 item at (30, 40) is clicked at
// (80, 50).
void click(QQuickItem* item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(app()->loginWindow(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Replaces a field's text the way a user does: click, select all, type.
bool typeInto(const char* name, const QString& text)
{
    QQuickItem* field = formItem(name);
    // A hidden field is refused, since a click at its place would land on whatever is shown there.
    if (!field || !field->isVisible())
        return false;
    // The click gives the field the focus; the key events below go to the window, which passes
    // them to the focused item.
    click(field);
    QTest::keyClick(app()->loginWindow(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(app()->loginWindow(), Qt::Key_Delete);
    // Each character is sent as one Latin-1 key, so test texts must stay within that set. An empty
    // text sends none and leaves the field cleared.
    for (const QChar c : text)
        QTest::keyClick(app()->loginWindow(), c.toLatin1());
    // Reading the text back shows up keystrokes that were lost or changed. The user name box holds
    // its text in another property than the plain fields. Wrapping one side in QByteArray compares
    // the characters, where two plain pointers would compare addresses.
    return field->property(name == QByteArray("usernameBox") ? "editText" : "text").toString() == text;
}

// Keeps the permission bits with setuid, setgid and sticky, and drops the file type. A path that
// cannot be examined gives -1, which equals no expected mode.
int modeOf(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// What a new start of the program on the data folder offers at its login window.
QJsonObject offeredAfterRestart(const QString& dataFolder)
{
    // The probe gets a lock folder of its own, apart from that of the running test; it is removed
    // on return.
    QTemporaryDir lockDir;
    // setProcessEnvironment() replaces the whole environment, so the two changes go on top of a
    // copy of the current one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORVANDEL_DATA_DIR"), dataFolder);
    environment.insert(QStringLiteral("QTSINGLEAPP_LOCK_DIR"), lockDir.path());
    QProcess probe;
    probe.setProcessEnvironment(environment);
    // Error output goes to the test's own, which leaves standard output for the report parsed
    // below.
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(CREDENTIALS_PROBE), {QStringLiteral("--disable-breakpad")});
    // A probe that does not start, runs over two minutes, crashes or exits with an error gives an
    // empty object, which callers take as failure.
    if (!probe.waitForFinished(120000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return {};
    // Only the last line is the report; anything printed before it is ignored. Trimming keeps a
    // final newline from becoming an empty last line.
    const QList<QByteArray> lines = probe.readAllStandardOutput().trimmed().split('\n');
    return QJsonDocument::fromJson(lines.last()).object();
}

} // namespace

class TestSigninPassword : public QObject
{
    Q_OBJECT

private:
    QML::Style m_Style;
    // The mask in force before the tests, put back by cleanupTestCase(); the value here only
    // stands until initTestCase() stores the real one.
    mode_t m_Umask = 022;

    // Signs in through the login window; true once the outcome (main window or error box) is there.
    bool signInThroughTheWindow(const QString& user, const QString& password, const QString& server, bool remember)
    {
        QML::LoginWindow* window = app()->loginWindow();
        if (!window || !QTest::qWaitForWindowExposed(window))
            return false;
        if (!typeInto("usernameBox", user) || !typeInto("passwordField", password) || !typeInto("addressField", server))
            return false;
        QQuickItem* box = formItem("rememberPasswordBox");
        // A click toggles the box, so it is clicked only when it differs from the wanted state.
        // The window's own view of the box is then checked too.
        if (box->property("checked").toBool() != remember)
            click(box);
        if (window->rememberPasswordChecked() != remember)
            return false;
        // Must exist before the click, so that an error box opened by the sign-in is answered and
        // noted.
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
        click(formItem("signInButton"));
        // True for success and for an error box alike; callers tell them apart by whether there is
        // a main window.
        return QTest::qWaitFor([&answerer] { return app()->getMainWindow() || !answerer.seen().isEmpty(); });
    }

    // Waits for the session to end and then for the login window to be back, because the next
    // signInThroughTheWindow() needs it visible.
    void signOut()
    {
        app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        QTRY_VERIFY(!app()->currentSession());
        QTRY_VERIFY(app()->loginWindow() && app()->loginWindow()->isVisible());
    }

private slots:
    void initTestCase()
    {
        // The usual mask, under which a file or folder made without care is open to everyone.
        m_Umask = ::umask(022);
        QVERIFY(TestSupport::startLog());
        QVERIFY(app()->initialize());
        app()->client()->service()->setStepDelay(0);
    }

    void cleanupTestCase() { ::umask(m_Umask); }

    void outcomeDecidesTheStoredPassword_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<bool>("storedBefore");
        QTest::addColumn<bool>("accepted");
        // Empty means that no password may remain; the expected save flag is derived from this
        // column as well.
        QTest::addColumn<QString>("kept");
        QTest::newRow("accepted, remembered") << "bob"
                                              << "bob"
                                              << "" << true << false << true << "bob";
        // Signing in with the box cleared must drop the password remembered before.
        QTest::newRow("accepted, not remembered") << "alice"
                                                  << "alice"
                                                  << "" << false << true << true << "";
        // A refused password is not stored, and the one remembered earlier goes too.
        QTest::newRow("refused, remembered") << "alice"
                                             << "Wr0ng-pass#1"
                                             << "" << true << true << false << "";
        // The space in the host and the port above 65535 make this address unusable, so the
        // sign-in fails before any server judges the password.
        QTest::newRow("server unreachable, remembered") << "alice"
                                                        << "Typed-n0t-sent"
                                                        << "http://exa mple:99999" << true << false << false << "";
        // Unlike a refusal, an unreachable server says nothing about the password, so the accepted
        // one stays.
        QTest::newRow("server unreachable, accepted one kept")
            << "alice"
            << "Typed-n0t-sent"
            << "http://exa mple:99999" << true << true << false << "alice";
    }

    void outcomeDecidesTheStoredPassword()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, server);
        QFETCH(bool, remember);
        QFETCH(bool, storedBefore);
        QFETCH(bool, accepted);
        QFETCH(QString, kept);
        if (storedBefore) {
            // The demo accounts used here have their user name as password. The main window is
            // checked separately because the helper also returns true for an error box.
            QVERIFY(signInThroughTheWindow(user, user, QString(), true));
            QVERIFY(app()->getMainWindow());
            signOut();
        }

        TestSupport::LogWatch log;
        QVERIFY(signInThroughTheWindow(user, password, server, remember));
        QCOMPARE(app()->getMainWindow() != nullptr, accepted);
        if (accepted)
            signOut();
        QTRY_COMPARE(app()->loginWindow()->loginState(), int(QML::LoginWindow::SignedOut));
        // A password equal to the user name would match any line naming the user, so only the
        // distinct ones are searched for.
        if (password != user) {
            for (const QString& line : log.texts())
                QVERIFY2(!line.contains(password), qPrintable(line));
        }

        // The store on disk: the password only when kept, the rest of the entry as the user left it.
        const QString data = Orq::Utils::Path::writableDataPath();
        // A second manager on the same two files reads what is on disk, not what the running
        // application holds in memory.
        CredentialsManager store(data + "/credentials_encrypted.db", data + "/credentials.dat");
        UserCredentials stored;
        QVERIFY(store.getCredentials(user, stored));
        const CredentialsData entry = stored.getCredentials(Orq::Utils::Credentials::VEK);
        QCOMPARE(entry.getPassword(), kept);
        // Follows the outcome and not the box: in the refused row the box is ticked, yet the flag
        // must be off.
        QCOMPARE(entry.getSavePassword(), !kept.isEmpty());
        QCOMPARE(entry.getUsername(), user);
        QCOMPARE(entry.getDmUrl(), server);
        QCOMPARE(store.getLoginUsername(false, false), user);

        // The next start offers the user, and the password only when kept.
        const QJsonObject offered = offeredAfterRestart(data);
        QVERIFY2(!offered.isEmpty(), "the second start did not report its login window");
        QCOMPARE(offered.value("username").toString(), user);
        QCOMPARE(offered.value("password").toString(), kept);
        QCOMPARE(offered.value("remember").toBool(), !kept.isEmpty());
        QVERIFY(!offered.value("signingIn").toBool());
    }

    void startMakesPrivateFilesAndFolders_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new data folder") << false;
        QTest::newRow("folders and store open to others") << true;
    }

    void startMakesPrivateFilesAndFolders()
    {
        QFETCH(bool, existing);
        QTemporaryDir dir;
        // Neither level of this path exists yet, so in the first row the program has to create
        // both.
        const QString data = dir.filePath("Quorvandel/Quorvandel Softphone");
        if (existing) {
            QVERIFY(QDir().mkpath(data + "/logs"));
            QFile store(data + "/credentials.dat");
            QVERIFY(store.open(QIODevice::WriteOnly));
            store.close();
            // With the mask 022 a folder gets 0777 less 022, which is 0755, and a file 0666 less
            // 022, which is 0644. Checking this first proves that the start has something to
            // tighten.
            QCOMPARE(modeOf(data), 0755);
            QCOMPARE(modeOf(data + "/logs"), 0755);
            QCOMPARE(modeOf(data + "/credentials.dat"), 0644);
        }

        // Only the start itself matters here; what the login window offers is ignored.
        QVERIFY2(!offeredAfterRestart(data).isEmpty(), "the program did not start");

        // The empty path is the data folder itself. The encrypted database is not prepared in
        // either row, so the start has to create it.
        const struct
        {
            const char* path;
            int mode;
        } expected[] = {{"", 0700}, {"/logs", 0700}, {"/credentials.dat", 0600}, {"/credentials_encrypted.db", 0600}};
        QStringList wrong;
        for (const auto& item : expected) {
            const QString path = data + QLatin1String(item.path);
            // Wrong modes are gathered so that one run reports them together, printed in octal as
            // chmod takes them: 493 reads as 755.
            if (modeOf(path) != item.mode)
                wrong << QStringLiteral("%1 has mode %2").arg(path).arg(modeOf(path), 0, 8);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestSigninPassword)
#include "tst_signinpassword.moc"
