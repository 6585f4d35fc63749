// The conference-room window as a room's account meets it: signed in through the application, at
// the screen sizes of room displays, with the service's outages shown as banners and cleared when
// the service returns, and the log upload behind its shortcut, sent and refused, its password and
// script kept from the machine's other users.
#include "../../common/demosession.h"
#include "../../common/eventplaying.h"
#include "../../common/logwatch.h"
#include "../../common/qmlwarnings.h"
#include "../../common/testmain.h"
#include "confroomitems.h"

#include "Models/conf_room_error_info_model.h"
#include "Utils/Windows/conference_room_size_helper.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "libqml/components/ConferenceRoom/logs_uploader_dialog.h"
#include "libqml/utils/style.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Simulation/LogUploadServer.h>

#include <QCursor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPoint>
#include <QPointF>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QRectF>
#include <QScopeGuard>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QSize>
#include <QSizeF>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using TestSupport::findItem;
using TestSupport::ConfRoom::itemOf;
using TestSupport::ConfRoom::saveShot;
using TestSupport::ConfRoom::textOf;
using TestSupport::Demo::app;
namespace Upload = Orq::Simulation::LogUploadServer;

// openRoom() passes the screen size to the window through this environment variable, as width, "x"
// and height, for example "1920x1080". cleanup() unsets it, so one test's size does not carry over
// into the next.
const char* const KScreenVariable = "QUORVANDEL_ROOM_SCREEN_SIZE";

// The window's timer that hides an idle pointer: its only one-shot timer of its own.
QTimer* idleTimer(QObject* window)
{
    // A second one-shot timer gives null rather than a guess, so the caller's check stops the test
    // instead of letting it watch the wrong timer. Only direct children are searched, so timers of
    // nested objects do not count.
    QTimer* found = nullptr;
    for (QTimer* timer : window->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!timer->isSingleShot())
            continue;
        if (found)
            return nullptr;
        found = timer;
    }
    return found;
}

// Every right beyond the owner's. A file with mode 0600 or 0700 leaves nothing under this mask,
// while 0640 leaves ReadGroup and so counts as exposed.
const QFile::Permissions KGroupOrOthers
    = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

QString configured(Orq::Configuration::ConfigId::Id id)
{
    // Without a configuration the result is an empty string, the same as for an empty value, so a
    // test that relies on the value has to check for that itself.
    const Orq::Configuration::Config* config = app()->currentSession()->configuration();
    return config ? config->value(id).toString() : QString();
}

// The folders of the upload task in the temporary folder.
QStringList taskFolders()
{
    // QDir::temp() follows TMPDIR, which initTestCase() points at the test's own folder. The
    // directory filter keeps out the links of plantLinks(), whose names also begin with "conf_"
    // but which lead to a file.
    return QDir::temp().entryList({QStringLiteral("conf_*")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

// What in the running upload task another user of the machine could read, change or foresee.
QStringList exposedTaskFiles(const QString& password)
{
    // Exactly one folder is expected while a task runs. Any other count is returned as a finding
    // of its own, because an empty result would read as "nothing exposed" although nothing had
    // been inspected.
    const QStringList folders = taskFolders();
    if (folders.size() != 1)
        return {QStringLiteral("task folders: %1").arg(folders.join(QLatin1Char(',')))};
    QStringList exposed;
    const QFileInfo folder(QDir::temp().filePath(folders.constFirst()));
    // The link test comes on top of the permissions because Qt reads permissions through a link,
    // so a link to a private folder would otherwise pass.
    if (folder.isSymLink() || folder.permissions() & KGroupOrOthers)
        exposed << folder.filePath();
    int scripts = 0;
    // Hidden files have to be asked for, or a dot file holding the password would escape the
    // check. The iterator does not go into subfolders.
    QDirIterator files(folder.filePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        if (file.isSymLink() || file.permissions() & KGroupOrOthers)
            exposed << file.filePath();
        if (file.suffix() != QLatin1String("ps1"))
            continue;
        ++scripts;
        QFile script(file.filePath());
        // The script has to be executable, readable by this process and free of the password's
        // UTF-8 bytes. One that cannot be opened is reported too, since its content could not be
        // checked.
        if (!file.isExecutable() || !script.open(QIODevice::ReadOnly) || script.readAll().contains(password.toUtf8()))
            exposed << QStringLiteral("script %1").arg(file.filePath());
    }
    // With no script the loop above would find nothing wrong, so the count is checked as well:
    // none gives "0 scripts", two give "2 scripts".
    if (scripts != 1)
        exposed << QStringLiteral("%1 scripts").arg(scripts);
    return exposed;
}

// Links at every name the script could get from a generator seeded with the current millisecond.
QStringList plantLinks(const QString& target)
{
    // The order of the letters matters, because each name is built from indexes into this string.
    // It has 62 characters, so a generated value of 63 gives index 1, the letter B.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QStringList links;
    // A generator gives the same sequence for the same seed, so the seeds 0 to 999 cover every
    // name that a seed taken from the milliseconds of the clock could lead to.
    for (quint32 millisecond = 0; millisecond < 1000; ++millisecond) {
        QRandomGenerator generator(millisecond);
        QString name;
        for (int i = 0; i < 6; ++i)
            name += letters.at(int(generator.generate() % quint32(letters.size())));
        links << QDir::temp().filePath(QStringLiteral("conf_%1.ps1").arg(name));
        // link() does not replace an existing file, so if two seeds gave the same name the first
        // link would simply stay.
        QFile::link(target, links.constLast());
    }
    return links;
}

} // namespace

// All tests share the one session that initTestCase() signs in. Each test opens its own window
// with openRoom(), and cleanup() takes down the window, the screen size and the upload server's
// settings after each test and each data row. A test that changes the session's configuration has
// to restore it itself.
class TestConfRoomRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;
    // Owns the window. openRoom() replaces it and cleanup() destroys it, so the pointers the tests
    // hold are good only until then.
    QScopedPointer<QML::ConferenceRoomAppWindow> m_Window;
    // The QML warnings of the latest load, copied out of openRoom(), whose collector ends with the
    // call.
    QStringList m_QmlWarnings;
    // The program's temporary files go here, so that copies of the test running at once do not
    // see each other's upload scripts.
    QTemporaryDir m_Temp;
    // The events file of the session, which plays only what a test gives it.
    QTemporaryDir m_Events;

    // The room's window, signed in, laid out for that screen; null when it did not load.
    QML::ConferenceRoomAppWindow* openRoom(const QSize& screen);
    // The Upload logs window as its shortcut on the room's window opens it; null when it did not show.
    static QML::LogsUploaderDialog* openUploader(QML::ConferenceRoomAppWindow* window);

private slots:
    void initTestCase();
    void cleanup();
    void windowFitsEachScreen_data();
    void windowFitsEachScreen();
    void outageBannerShownAndCleared();
    void onlyOutageBannersAreShown();
    void logUploadSucceeds();
    void logUploadFails();
    void logUploadKeepsItsSecrets();
    void logUploadRunnerFailureIsShown();
    void logUploadWithoutAccountSaysSo();
    void scriptExitCodeGivesState_data();
    void scriptExitCodeGivesState();
    void refusedUploadShowsItsExitCode_data();
    void refusedUploadShowsItsExitCode();
    void pointerHidesWhenIdleButNotDuringUpload();
};

void TestConfRoomRoad::initTestCase()
{
    QVERIFY(m_Temp.isValid());
    // Set before the log and the session start, so that what they and the upload task put in the
    // temporary folder from here on lands in the test's own one.
    qputenv("TMPDIR", m_Temp.path().toLocal8Bit());
    QVERIFY(TestSupport::startLog());
    QVERIFY(TestSupport::Events::useQuietEventsFile(m_Events));
    QVERIFY(TestSupport::Demo::signIn());
}

void TestConfRoomRoad::cleanup()
{
    // Qt Test calls this after a failed test as well, so settings such as an unreachable server do
    // not spoil the tests that follow.
    m_Window.reset();
    qunsetenv(KScreenVariable);
    Upload::reset();
    // The override cursor belongs to the application and outlives the window, so a pointer hidden
    // in one test would still be hidden in the next. The window is destroyed first and can no
    // longer hide it again.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

QML::ConferenceRoomAppWindow* TestConfRoomRoad::openRoom(const QSize& screen)
{
    // Set before the window is constructed, so that the size is in place whenever the window reads
    // it.
    qputenv(KScreenVariable, QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toUtf8());
    m_Window.reset(new QML::ConferenceRoomAppWindow(true, false));
    // The collector is attached to the engine before initialize(), or the warnings of the load
    // itself would be missed.
    TestSupport::QmlWarnings warnings(m_Window->engine());
    m_Window->initialize();
    m_Window->setSessionManager(app()->currentSession());
    if (!QTest::qWaitForWindowExposed(m_Window.data()))
        return nullptr;
    // Activation is only requested here. openUploader() waits for it, because its shortcut depends
    // on it.
    m_Window->requestActivate();
    m_QmlWarnings = warnings.seen;
    // A window can be exposed although its QML did not load, so the root object is what shows that
    // there is content to test.
    return m_Window->rootObject() ? m_Window.data() : nullptr;
}

QML::LogsUploaderDialog* TestConfRoomRoad::openUploader(QML::ConferenceRoomAppWindow* window)
{
    // A null window is accepted so that callers can write openUploader(openRoom(...)) and check
    // one result. The wait is needed because a shortcut works only in the active window.
    if (!window || !QTest::qWaitForWindowActive(window))
        return nullptr;
    QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QML::LogsUploaderDialog* dialog = window->logsUploader();
    // The dialog is asked for after the key press, and stays null if the shortcut opened nothing.
    return dialog && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

void TestConfRoomRoad::windowFitsEachScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("small panel") << QSize(1280, 720);
    QTest::newRow("full HD") << QSize(1920, 1080);
    QTest::newRow("4K") << QSize(3840, 2160);
}

void TestConfRoomRoad::windowFitsEachScreen()
{
    QFETCH(QSize, screen);
    QML::ConferenceRoomAppWindow* window = openRoom(screen);
    QVERIFY(window);
    // A failed binding leaves the window running, so it would go unnoticed by the checks below
    // unless the warnings were looked at here.
    QVERIFY2(m_QmlWarnings.isEmpty(), qPrintable(m_QmlWarnings.join(QLatin1Char('\n'))));
    QCOMPARE(window->size(), screen);

    const Orq::Contacts::IContact* own = app()->currentSession()->contactsManager()->getContact(0);
    QVERIFY(own);
    QCOMPARE(textOf(window, QStringLiteral("roomName")), own->displayName());
    // Two empty strings would also have compared equal above, so the name has to hold something.
    QVERIFY(!own->displayName().isEmpty());

    // Text grows with the display; the room's name keeps inside the content column.
    QQuickItem* name = itemOf(window, QStringLiteral("roomName"));
    // The fraction is cut off, not rounded: 720 gives 23 (from 23.76), 1080 gives 35 (from 35.64)
    // and 2160 gives 71 (from 71.28).
    const int expectedFont = int(screen.height() * 0.033);
    QCOMPARE(name->property("font").value<QFont>().pixelSize(), expectedFont);
    for (const QString& item : {QStringLiteral("roomName"), QStringLiteral("clock"), QStringLiteral("version")}) {
        QQuickItem* shown = itemOf(window, item);
        QVERIFY2(shown && shown->isVisible(), qPrintable(item));
        // The item's own rectangle is mapped to the scene because its position is relative to its
        // parent. On a 1920 wide screen, an item 200 wide that starts at 1800 would end at 2000
        // and fail.
        const QRectF box = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
        QVERIFY2(QRectF(QPointF(0, 0), QSizeF(screen)).contains(box), qPrintable(item));
    }
    saveShot(window, QStringLiteral("room-%1x%2").arg(screen.width()).arg(screen.height()));
}

void TestConfRoomRoad::outageBannerShownAndCleared()
{
    QML::ConferenceRoomAppWindow* window = openRoom(QSize(1920, 1080));
    QVERIFY(window);
    QQuickItem* banners = itemOf(window, QStringLiteral("sessionErrorsBox"));
    QVERIFY(banners);
    // The box has to be flat at the start, so that the height seen later comes from the outage.
    QCOMPARE(banners->height(), 0.0);

    app()->client()->service()->dropConnection();
    const QString networkText = QStringLiteral(
        "All network-based features are unavailable. Check your network connection. If the problem persists, "
        "contact your administrator.");
    // The banners as the window shows them, top down.
    const auto shownTexts = [window] {
        QStringList texts;
        // The banners are found by numbered names, sessionError0, sessionError1 and so on. The
        // loop ends at the first number without an item, so no banners give an empty list.
        for (int row = 0; QQuickItem* banner = itemOf(window, QStringLiteral("sessionError%1").arg(row)); ++row)
            texts << findItem(banner, QStringLiteral("sessionErrorText"))->property("text").toString();
        return texts;
    };
    // The outage reaches the window through the event loop, so the texts are read again until the
    // banner appears. On failure the message lists what was shown instead.
    QTRY_VERIFY2(shownTexts().contains(networkText), qPrintable(shownTexts().join(QLatin1Char('\n'))));
    QVERIFY(!shownTexts().contains(QStringLiteral("Network connection lost")));
    auto* model = qobject_cast<Models::ErrorInfoModel*>(window->errorInfoModel());
    QVERIFY(model && model->hasData(Models::ErrorInfoModel::Network));
    // The rows must carry no status tip either, whichever banners the outage brought besides the
    // network one.
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->data(model->index(row, 0), Qt::StatusTipRole).toString(), QString());
    // The height is waited for separately, since the box may still be growing when its texts are
    // already there.
    QTRY_VERIFY(banners->height() > 0);
    saveShot(window, QStringLiteral("room-banner"));
    QVERIFY(window->sessionOffline());
    QVERIFY(itemOf(window, QStringLiteral("offlineNotice"))->isVisible());

    app()->client()->service()->restoreConnection();
    // The model empties first and the box follows, so each has its own wait. The offline flag is
    // read only after both.
    QTRY_COMPARE(window->errorInfoModel()->rowCount(), 0);
    QTRY_COMPARE(banners->height(), 0.0);
    QVERIFY(!window->sessionOffline());
}

void TestConfRoomRoad::onlyOutageBannersAreShown()
{
    // The model is tried on its own, without a window, so what is refused or kept here is the
    // model's decision and not the display's.
    Models::ConfRoomErrorInfoModel model(app()->currentSession(), true, nullptr);
    const QList<int> others = {Models::ErrorInfoModel::VEK, Models::ErrorInfoModel::LDAP,
        Models::ErrorInfoModel::Outlook, Models::ErrorInfoModel::VEKCredentials};
    for (int id : others) {
        Models::ErrorInfoModel::Data entry(id, QString(), QString());
        model.setDataTexts(entry);
        model.addData(entry);
    }
    QCOMPARE(model.rowCount(), 0);
    // The same two calls with an outage entry do add a row. Without this half, a model that
    // accepted nothing at all would pass the check above.
    Models::ErrorInfoModel::Data calls(Models::ErrorInfoModel::XMPPAndSIP, QString(), QString());
    model.setDataTexts(calls);
    model.addData(calls);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0)).toString(),
        QStringLiteral(
            "Calls and chat are currently unavailable. If the problem persists, contact your administrator."));
}

void TestConfRoomRoad::logUploadSucceeds()
{
    // The delay keeps the upload running long enough for the "in progress" text to be seen.
    // Without it the status could go straight to success between two polls.
    Upload::setStepDelay(50);
    QML::ConferenceRoomAppWindow* window = openRoom(QSize(1920, 1080));
    QML::LogsUploaderDialog* dialog = openUploader(window);
    QVERIFY(dialog);
    QCOMPARE(dialog->width(), 480);
    QCOMPARE(textOf(dialog, QStringLiteral("uploadLogsCloseButton")), QStringLiteral("Cancel"));

    dialog->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // Typed keys go to the item with the focus, so typing any earlier could lose the first letters
    // of the description.
    QTRY_VERIFY(itemOf(dialog, QStringLiteral("uploadLogsDescription"))->hasActiveFocus());
    TestSupport::typeText(dialog, QStringLiteral("No sound in the room"));
    saveShot(dialog, QStringLiteral("upload-description"));
    QVERIFY(TestSupport::click(dialog, itemOf(dialog, QStringLiteral("uploadLogsUploadButton"))));
    QTRY_COMPARE(textOf(dialog, QStringLiteral("uploadLogsStatus")), QStringLiteral("Log upload is in progress."));
    // Once the upload has started the button no longer offers to cancel, it only closes the
    // window.
    QCOMPARE(textOf(dialog, QStringLiteral("uploadLogsCloseButton")), QStringLiteral("Close"));
    QTRY_COMPARE(textOf(dialog, QStringLiteral("uploadLogsStatus")), QStringLiteral("Logs successfully uploaded."));
    saveShot(dialog, QStringLiteral("upload-success"));
    QCOMPARE(dialog->state(), QML::LogsUploaderDialog::Success);

    const QList<Upload::Upload> received = Upload::uploads();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.constFirst().description, QStringLiteral("No sound in the room"));
    // Host and user are compared with the session's configuration rather than with fixed texts, so
    // the test holds whatever the demo configures.
    QCOMPARE(received.constFirst().host, configured(Orq::Configuration::ConfigId::LogUploadHost));
    QCOMPARE(received.constFirst().user, configured(Orq::Configuration::ConfigId::LogUploadUser));
    QVERIFY(received.constFirst().files.size() > 1);

    // Closing hides the window for the next time, empty again.
    QVERIFY(TestSupport::click(dialog, itemOf(dialog, QStringLiteral("uploadLogsCloseButton"))));
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(dialog->state(), QML::LogsUploaderDialog::None);
    QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QTRY_VERIFY(dialog->isVisible());
    // The same object comes back, so the empty description below shows that closing cleared it and
    // not that a new dialog was built.
    QCOMPARE(window->logsUploader(), dialog);
    QCOMPARE(itemOf(dialog, QStringLiteral("uploadLogsDescription"))->property("text").toString(), QString());
}

void TestConfRoomRoad::logUploadFails()
{
    Upload::setStepDelay(50);
    // Set before the upload starts, so the script runs and fails at the transfer, which gives 301.
    // The reset in cleanup() makes the server reachable again.
    Upload::setReachable(false);
    QML::ConferenceRoomAppWindow* window = openRoom(QSize(1920, 1080));
    QML::LogsUploaderDialog* dialog = openUploader(window);
    QVERIFY(dialog);
    const TestSupport::LogWatch log;

    // A second press while the script runs starts nothing more.
    QVERIFY(TestSupport::click(dialog, itemOf(dialog, QStringLiteral("uploadLogsUploadButton"))));
    // The dialog is called directly to stand for the second press. The level 2 record checked
    // below shows that the call arrived and was turned away.
    dialog->uploadLogs(QString());
    QTRY_COMPARE(textOf(dialog, QStringLiteral("uploadLogsStatus")), QStringLiteral("Log upload failed. (301)"));
    QCOMPARE(dialog->state(), QML::LogsUploaderDialog::FailedUploadFailure);
    saveShot(dialog, QStringLiteral("upload-failed"));
    QVERIFY(Upload::uploads().isEmpty());
    QVERIFY(log.texts(2).contains(QStringLiteral("Task is already started/running")));
    // The record gives the reason in words, while the window shows the user only the number.
    QVERIFY(log.texts(4).contains(QStringLiteral("SFTP connection/action error. Uploading failed.")));

    // Escape closes it; the temporary script is gone.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(taskFolders(), QStringList());
}

// The upload's password is the configuration's and reaches the script through a file of the
// task's own folder; neither the command line nor the script holds it, and a link that another
// user planted at a name the script could take is not followed.
void TestConfRoomRoad::logUploadKeepsItsSecrets()
{
    // The task's folder is there only while the task runs, so the run is slowed down to leave time
    // to inspect it.
    Upload::setStepDelay(50);
    const QString password = configured(Orq::Configuration::ConfigId::LogUploadPassword);
    // An empty password would make the searches below meaningless, as every text contains the
    // empty string.
    QVERIFY(!password.isEmpty());
    const QString victim = QDir::temp().filePath(QStringLiteral("room-notes.txt"));
    {
        QFile notes(victim);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("the room's own notes");
    }
    // The permissions are kept as well as the content, because a script written through a link
    // would also make the link's target executable.
    const QFile::Permissions victimPermissions = QFileInfo(victim).permissions();
    // The links have to be in place before the upload starts, since that is when the task chooses
    // its names.
    const QStringList links = plantLinks(victim);
    QML::ConferenceRoomAppWindow* window = openRoom(QSize(1920, 1080));
    QML::LogsUploaderDialog* dialog = openUploader(window);
    QVERIFY(dialog);

    bool inspected = false;
    QStringList exposed;
    // The files are inspected inside the signal, while the task is still running. After the
    // success text they are already gone.
    connect(dialog, &QML::LogsUploaderDialog::taskStateChanged, this, [&] {
        if (!dialog->isTaskRunning() || inspected)
            return;
        // One inspection is enough, and the flag is checked later on: had the signal never come,
        // the empty list of exposed files would look like a pass.
        inspected = true;
        exposed = exposedTaskFiles(password);
    });
    QVERIFY(TestSupport::click(dialog, itemOf(dialog, QStringLiteral("uploadLogsUploadButton"))));
    QTRY_COMPARE(textOf(dialog, QStringLiteral("uploadLogsStatus")), QStringLiteral("Logs successfully uploaded."));
    QCOMPARE(Upload::uploads().size(), 1);

    QVERIFY(inspected);
    QVERIFY2(exposed.isEmpty(), qPrintable(exposed.join(QLatin1Char('\n'))));
    // An empty command line would pass the next check without proving anything.
    QVERIFY(!Upload::lastCommandLine().isEmpty());
    QVERIFY2(!Upload::lastCommandLine().contains(password), qPrintable(Upload::lastCommandLine()));
    QFile notes(victim);
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), QByteArray("the room's own notes"));
    QCOMPARE(QFileInfo(victim).permissions(), victimPermissions);
    QCOMPARE(taskFolders(), QStringList());
    // Removing a link removes the link itself and not the file it leads to, so the target needs
    // its own removal afterwards.
    for (const QString& link : links)
        QFile::remove(link);
    QFile::remove(victim);
}

// A room whose organisation names no log server (the demo's Board Room) starts no script: the window
// says the upload failed, with the state's number.
void TestConfRoomRoad::logUploadWithoutAccountSaysSo()
{
    using Id = Orq::Configuration::ConfigId;
    const QString host = configured(Id::LogUploadHost);
    TestSupport::Demo::setConfig(Id::LogUploadHost, QString());
    // A failed check returns from the test at once, so the host is put back by a guard. The
    // session is shared, and the later uploads need the host.
    const auto restore = qScopeGuard([host] { TestSupport::Demo::setConfig(Id::LogUploadHost, host); });
    QML::ConferenceRoomAppWindow* window = openRoom(QSize(1920, 1080));
    QML::LogsUploaderDialog* dialog = openUploader(window);
    QVERIFY(dialog);
    // The spy is set up before the press. A count of 0 at the end shows that no task started even
    // briefly, which isTaskRunning() alone could not tell.
    QSignalSpy runs(dialog, &QML::LogsUploaderDialog::taskStateChanged);
    QVERIFY(TestSupport::click(dialog, itemOf(dialog, QStringLiteral("uploadLogsUploadButton"))));
    QTRY_COMPARE(textOf(dialog, QStringLiteral("uploadLogsStatus")), QStringLiteral("Log upload failed. (6)"));
    QCOMPARE(dialog->state(), QML::LogsUploaderDialog::NoUploadAccountFailure);
    QCOMPARE(runs.count(), 0);
    QVERIFY(Upload::uploads().isEmpty());
    QCOMPARE(taskFolders(), QStringList());
}

// A script that cannot be started ends the upload with a failure the window shows.
void TestConfRoomRoad::logUploadRunnerFailureIsShown()
{
    // The account is configured here, so the upload gets past the check that gives 6 and fails at
    // starting the script, which gives 5.
    Upload::setScriptRunnable(false);
    QML::ConferenceRoomAppWindow* window = openRoom(QSize(1920, 1080));
    QML::LogsUploaderDialog* dialog = openUploader(window);
    QVERIFY(dialog);

    QVERIFY(TestSupport::click(dialog, itemOf(dialog, QStringLiteral("uploadLogsUploadButton"))));
    QTRY_COMPARE(dialog->state(), QML::LogsUploaderDialog::NoRunnerFailure);
    QTRY_COMPARE(textOf(dialog, QStringLiteral("uploadLogsStatus")), QStringLiteral("Log upload failed. (5)"));
    // After the failure the upload button is gone, so the same dialog offers no second try until
    // it has been closed.
    QVERIFY(!itemOf(dialog, QStringLiteral("uploadLogsUploadButton"))->isVisible());
    QVERIFY(!dialog->isTaskRunning());
    QVERIFY(Upload::uploads().isEmpty());
    QCOMPARE(taskFolders(), QStringList());
}

void TestConfRoomRoad::scriptExitCodeGivesState_data()
{
    using State = QML::LogsUploaderDialog;
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("status");
    // The level under which the record is logged: 2 for success, 3 when there were no files to
    // send, 4 for the failures.
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("record");

    QTest::newRow("sent") << 0 << int(State::Success) << QStringLiteral("Logs successfully uploaded.") << 2
                          << QStringLiteral("Upload succeeded.");
    QTest::newRow("logs not collected") << 101 << int(State::CollectingLogsFailure)
                                        << QStringLiteral("Log upload failed. (101)") << 4
                                        << QStringLiteral("Could not collect files. Uploading failed.");
    QTest::newRow("no logs") << 102 << int(State::NoLogsFailure) << QStringLiteral("Log upload failed. (102)") << 3
                             << QStringLiteral("No files found. Uploading not done.");
    QTest::newRow("no module") << 105 << int(State::NoModuleFailure) << QStringLiteral("Log upload failed. (105)") << 4
                               << QStringLiteral("No ps module found. Uploading failed.");
    QTest::newRow("no zip") << 201 << int(State::NoZipToolFailure) << QStringLiteral("Log upload failed. (201)") << 4
                            << QStringLiteral("No zip component found or zip cmd error. Uploading failed.");
    QTest::newRow("transfer failed") << 301 << int(State::FailedUploadFailure)
                                     << QStringLiteral("Log upload failed. (301)") << 4
                                     << QStringLiteral("SFTP connection/action error. Uploading failed.");
    // A code the dialog does not know is shown as 302, whatever it was. Only the log keeps the
    // real one, here "Unknown error[7]".
    QTest::newRow("unknown") << 7 << int(State::UknownFailure) << QStringLiteral("Log upload failed. (302)") << 4
                             << QStringLiteral("Unknown error[7]. Uploading failed.");
    QTest::newRow("parameters refused") << 1 << int(State::UknownFailure) << QStringLiteral("Log upload failed. (302)")
                                        << 4 << QStringLiteral("Unknown error[1]. Uploading failed.");
}

// The script's end as the runner reports it, each exit code to the state and text it stands for;
// the shipped script's own run ends in success, which a script that refuses the window's options
// would turn into "(302)".
void TestConfRoomRoad::scriptExitCodeGivesState()
{
    QFETCH(int, exitCode);
    QFETCH(int, state);
    QFETCH(QString, status);
    QFETCH(int, level);
    QFETCH(QString, record);

    Upload::setStepDelay(0);
    QML::LogsUploaderDialog* dialog = openUploader(openRoom(QSize(1920, 1080)));
    QVERIFY(dialog);
    QVERIFY(TestSupport::click(dialog, itemOf(dialog, QStringLiteral("uploadLogsUploadButton"))));
    // A real run comes first and has to end in success before any exit code is tried by hand.
    QTRY_VERIFY(dialog->state() != QML::LogsUploaderDialog::None);
    QCOMPARE(textOf(dialog, QStringLiteral("uploadLogsStatus")), QStringLiteral("Logs successfully uploaded."));
    QTest::keyClick(dialog, Qt::Key_Escape);
    // Closing sets the state back to None, so the "sent" row has to reach Success again and cannot
    // pass on what the real run left.
    QTRY_COMPARE(dialog->state(), QML::LogsUploaderDialog::None);

    // The watch begins after the real run, so that run's own success record is not taken for the
    // one the "sent" row expects.
    const TestSupport::LogWatch log;
    // Called in place of the runner, which lets each exit code be tried without a script that
    // really ends with it.
    dialog->onPowerShellProcessFinished(exitCode, QStringLiteral("output"));
    QCOMPARE(int(dialog->state()), state);
    QCOMPARE(textOf(dialog, QStringLiteral("uploadLogsStatus")), status);
    QVERIFY2(log.texts(level).contains(record), qPrintable(log.texts().join(QLatin1Char('\n'))));
}

void TestConfRoomRoad::refusedUploadShowsItsExitCode_data()
{
    using State = QML::LogsUploaderDialog;
    // The line is an event for the simulated service, and its last number is the exit code. "0
    // refuse logupload 101" makes the upload end with 101.
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("status");

    QTest::newRow("logs not collected") << "0 refuse logupload 101" << int(State::CollectingLogsFailure)
                                        << QStringLiteral("Log upload failed. (101)");
    QTest::newRow("no logs") << "0 refuse logupload 102" << int(State::NoLogsFailure)
                             << QStringLiteral("Log upload failed. (102)");
    QTest::newRow("no module") << "0 refuse logupload 105" << int(State::NoModuleFailure)
                               << QStringLiteral("Log upload failed. (105)");
    QTest::newRow("no zip") << "0 refuse logupload 201" << int(State::NoZipToolFailure)
                            << QStringLiteral("Log upload failed. (201)");
    // Without a number the refusal counts as a failed transfer, so the window shows 301.
    QTest::newRow("transfer failed, by default")
        << "0 refuse logupload" << int(State::FailedUploadFailure) << QStringLiteral("Log upload failed. (301)");
    QTest::newRow("unknown") << "0 refuse logupload 7" << int(State::UknownFailure)
                             << QStringLiteral("Log upload failed. (302)");
}

// The service refuses the upload the user starts with the exit code of the line: the window shows
// the state that code stands for, and nothing reaches the server.
void TestConfRoomRoad::refusedUploadShowsItsExitCode()
{
    QFETCH(QString, line);
    QFETCH(int, state);
    QFETCH(QString, status);

    Upload::setStepDelay(0);
    QML::LogsUploaderDialog* dialog = openUploader(openRoom(QSize(1920, 1080)));
    QVERIFY(dialog);
    // Played before the press, because the refusal has to be waiting when the upload starts.
    QVERIFY(TestSupport::Events::play(line));
    QVERIFY(TestSupport::click(dialog, itemOf(dialog, QStringLiteral("uploadLogsUploadButton"))));
    QTRY_COMPARE(int(dialog->state()), state);
    QCOMPARE(textOf(dialog, QStringLiteral("uploadLogsStatus")), status);
    QVERIFY(Upload::uploads().isEmpty());
}

void TestConfRoomRoad::pointerHidesWhenIdleButNotDuringUpload()
{
    QML::ConferenceRoomAppWindow* window = openRoom(QSize(1920, 1080));
    QVERIFY(window);
    QTimer* idle = idleTimer(window);
    QVERIFY(idle);
    // The window hides the pointer through the application's override cursor. Nothing is moved or
    // pressed meanwhile, so the idle time runs out by itself, and 5000 ms is the limit for that.
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::overrideCursor(), 5000);
    // An override cursor alone could also be a busy pointer, so the shape is checked to be the
    // blank one.
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);

    // A key press leaves the pointer hidden, and only the mouse movement below brings it back.
    // Typing and moving are therefore tested apart.
    QTest::keyClick(window, Qt::Key_A);
    QVERIFY(QGuiApplication::overrideCursor());
    QTest::mouseMove(window, QPoint(100, 100));
    QTRY_VERIFY(!QGuiApplication::overrideCursor());

    QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QTRY_VERIFY(window->logsUploader() && window->logsUploader()->isVisible());
    // While the uploader shows, the pointer's idle time is not counted, whatever the user does.
    QVERIFY(!idle->isActive());
    QTest::mouseMove(window, QPoint(120, 120));
    QTest::keyClick(window, Qt::Key_A);
    QVERIFY(!idle->isActive());
    // Nor does anything hide it once the idle time has passed: a timer like the window's, started
    // now, runs out after any the window could have started.
    QTimer later;
    later.setSingleShot(true);
    // The timer type is copied because a coarse timer may fire a few per cent early or late. With
    // another type this one could run out before the window's.
    later.setTimerType(idle->timerType());
    later.setInterval(idle->interval());
    QSignalSpy passed(&later, &QTimer::timeout);
    later.start();
    // The wait is bounded at twice the interval, so with 2000 ms it gives up after 4000. The spy
    // was connected before the start, so the timeout cannot be missed.
    QVERIFY(passed.wait(2 * idle->interval()));
    QVERIFY(!QGuiApplication::overrideCursor());
}

// Supplies the program's main function for this test class. The moc output is included below it
// because a class with Q_OBJECT that is declared in a source file needs its generated code in that
// same file.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestConfRoomRoad)
#include "tst_confroomroad.moc"
