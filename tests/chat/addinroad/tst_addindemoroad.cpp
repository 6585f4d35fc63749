// The add-in lines of the shipped demo events, played for the demo account whose service allows
// add-ins (grace): each is taken, in the file's order, and what the add-in asked for shows.
#include "../../common/demosession.h"
#include "../../common/eventplaying.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/preferencesroad.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Settings/settings_vocabulary.h"
#include "application.h"
#include "libqml/components/connector_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using Sight = std::function<bool(const QStringList& args)>;
using Orq::Controllers::CommunicationSession;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;

namespace {

// Entry 0 of the contact store is taken as the account's own contact. Callers that poll must
// accept null, which comes back while there is no session or no contacts manager.
Orq::Contacts::IContact* ownContact()
{
    const Orq::Sessions::SessionManagerBase* session = app()->currentSession();
    return session && session->contactsManager() ? session->contactsManager()->getContact(0) : nullptr;
}

// The open session with the address (a person's or a room's chat), or null.
CommunicationSession* openSession(const QString& address)
{
    for (CommunicationSession* session : comms()->sessions()) {
        if (!session->hasEnded() && session->address().compare(address, Qt::CaseInsensitive) == 0)
            return session;
    }
    return nullptr;
}

// The session with the address once the program shows it; the test's wait, not the service's.
bool sessionShown(const QString& address, const std::function<bool(CommunicationSession*)>& what = {})
{
    // The session is looked up again on every poll and not kept, as it may appear, end or be
    // replaced while events run. The order of the conditions matters: what is called only with a
    // session that has ui data and is visible, and an empty what asks for nothing more.
    return QTest::qWaitFor([&] {
        CommunicationSession* session = openSession(address);
        const Utils::CommunicationSessionUiData* uiData = session ? TestSupport::Demo::uiData(session) : nullptr;
        return uiData && uiData->isUiVisible() && (!what || what(session));
    });
}

QString roomOf(const QString& address)
{
    return QStringLiteral("room-") + address.section(QLatin1Char('@'), 0, 0) + QStringLiteral("@myroom.")
        + address.section(QLatin1Char('@'), 1);
}

// The New Add-ins window is on the screen and lists the add-in.
bool addInsWindowLists(const QString& name)
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* addIns = qobject_cast<QML::ConnectorNotification*>(window);
        QAbstractItemModel* model = addIns && addIns->isVisible() ? addIns->addinsModel() : nullptr;
        // The default match flags compare the start of the text and ignore case, so Diary would
        // also find an entry called diary 2. Pass a name that no other listed add-in begins with.
        if (model && !model->match(model->index(0, 0), Qt::DisplayRole, name).isEmpty())
            return true;
    }
    return false;
}

bool newAddInsWindowShows(const QString& name)
{
    return QTest::qWaitFor([name] { return addInsWindowLists(name); });
}

// What each request of an add-in shows once taken; its words after the request's name are the args.
Sight sightOf(const QString& request)
{
    // Built once, on the first call, and shared by all rows. The entries capture nothing, so they
    // carry no state from row to row; each works from its arguments and what the program shows
    // now.
    static const QHash<QString, Sight> sights{
        {QStringLiteral("joinroom"), [](const QStringList& args) { return sessionShown(roomOf(args.value(0))); }},
        {QStringLiteral("myroom"),
            [](const QStringList&) { return sessionShown(app()->currentSession()->myroomController()->room().chat); }},
        {QStringLiteral("guestlink"),
            [](const QStringList&) {
                return QTest::qWaitFor([] { return !app()->apiProviderController()->guestJoinLink().isEmpty(); });
            }},
        {QStringLiteral("presence"),
            [](const QStringList& args) {
                return args.value(0) == QLatin1String("busy")
                    && QTest::qWaitFor([] { return ownContact() && ownContact()->presenceState() == 19; });
            }},
        {QStringLiteral("freetext"),
            [](const QStringList& args) {
                const QString text = args.join(QLatin1Char(' '));
                return QTest::qWaitFor([text] { return ownContact() && ownContact()->statusText() == text; });
            }},
        // Grace's calls open with their dial pad, also while an add-in shows the call's controls.
        {QStringLiteral("call"),
            [](const QStringList& args) {
                return sessionShown(args.value(0), [](CommunicationSession* session) {
                    return session->getCall() && TestSupport::Demo::uiData(session)->dialpadVisible();
                });
            }},
        {QStringLiteral("activate"),
            [](const QStringList& args) {
                return sessionShown(
                    args.value(0), [](CommunicationSession* session) { return bool(session->getCall()); });
            }},
        {QStringLiteral("controls"),
            [](const QStringList& args) {
                // Read at once, not polled, so the request must have taken effect by the time
                // play() returns. An argument other than "on" expects the controls to be off.
                return comms()->hasApiCommunicationControls() == (args.value(0) == QLatin1String("on"));
            }},
        {QStringLiteral("chat"),
            [](const QStringList& args) {
                return sessionShown(
                    args.value(0), [](CommunicationSession* session) { return session->getChat() != nullptr; });
            }},
        {QStringLiteral("share"),
            [](const QStringList& args) {
                return QTest::qWaitFor([&args] {
                    for (CommunicationSession* session : comms()->sessions()) {
                        if (!session->hasEnded()
                            && session->address().contains(args.value(0).section(QLatin1Char('@'), 0, 0)))
                            return true;
                    }
                    return false;
                });
            }},
        // The add-in's calls still run, so the program asks before it calls the voicemail.
        {QStringLiteral("voicemail"),
            [](const QStringList&) {
                Dialogs::MessageWindow* box = nullptr;
                // The poll also stores the box it finds, because its Yes button is needed next.
                // The call's session is waited for only after that click.
                if (!QTest::qWaitFor([&box] { return (box = TestSupport::shownMessageWindow()) != nullptr; }))
                    return false;
                QPushButton* yes = box->buttonBox()->button(QDialogButtonBox::Yes);
                if (!yes)
                    return false;
                QTest::mouseClick(yes, Qt::LeftButton);
                return sessionShown(QStringLiteral("+15550100"));
            }},
        {QStringLiteral("showwindow"),
            [](const QStringList&) {
                return QTest::qWaitFor(
                    [] { return mainWindow()->isVisible() && !(mainWindow()->windowStates() & Qt::WindowMinimized); });
            }},
        {QStringLiteral("connector"), [](const QStringList& args) { return newAddInsWindowShows(args.value(0)); }},
    };
    // An unknown request gives an empty function, which must not be called; the test checks for
    // that before it plays the line.
    return sights.value(request);
}

} // namespace

// One signed-in session serves the whole run. Qt Test calls the slots in the order they are
// declared, and the last test needs the connector line that an earlier row played, so running it
// alone or moving it up leaves it without its add-in.
class TestAddInDemoRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QTemporaryDir m_Events;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Events::useQuietEventsFile(m_Events));
        // Nothing in this test allows add-ins but grace's service.
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("grace")));
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        QVERIFY(app()->apiProviderController() && app()->apiProviderController()->session());
    }

    // Runs once after the last test and not between rows, which lets the sessions add up over the
    // file.
    void cleanupTestCase() { QVERIFY(TestSupport::Road::endCommunications()); }

    // Each row keeps what the rows before it opened, as the file does.
    void demoFileAddInLine_data()
    {
        QTest::addColumn<QString>("line");

        QFile file(QFINDTESTDATA("../../../demo/demo-events.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QRegularExpression addIn(QStringLiteral("^\\S+\\s+(addin\\s.*)$"));
        int lines = 0;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = addIn.match(line.trimmed());
            // The running number counts add-in lines, not file lines. It keeps row names distinct
            // when the same request stands in the file twice.
            if (match.hasMatch())
                QTest::newRow(qPrintable(QString::number(++lines) + QLatin1Char(' ') + match.captured(1)))
                    << match.captured(1);
        }
        // At least eleven lines must be found, so a file that no longer fits the pattern can't
        // pass with a nearly empty table.
        QVERIFY(lines > 10);
    }

    void demoFileAddInLine()
    {
        QFETCH(QString, line);

        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const Sight sight = sightOf(words.value(1));
        QVERIFY2(sight, qPrintable(QStringLiteral("nothing to see of ") + words.value(1)));
        QVERIFY(TestSupport::Events::play(QStringLiteral("0 ") + line));
        // Gathered before the wait begins, so a failure message lists the sessions, ended ones
        // included, as they stood just after the line was played.
        QStringList open;
        for (CommunicationSession* session : comms()->sessions())
            open << session->address();
        QVERIFY2(sight(words.mid(2)),
            qPrintable(line + QStringLiteral(" (open: ") + open.join(QLatin1Char(' ')) + QLatin1Char(')')));
    }

    // The add-in that asked to connect (the file's connector line, played above) has its switch on
    // grace's Extensions page: switched on, it is enabled and no longer waits in the New Add-ins window.
    void extensionsPageSwitchesTheAddInOn()
    {
        using namespace TestSupport::Preferences;
        QVERIFY(newAddInsWindowShows(QStringLiteral("Diary")));
        QVERIFY(openFromMenu());
        QVERIFY(choosePage(SettingsPageType::Extensions));
        QQuickItem* toggle = nullptr;
        QTRY_VERIFY((toggle = control(QStringLiteral("settingsSwitch"), SettingsItemTextId::ConnectorName)));
        // The lookup goes by the kind of switch and not by add-in, so the text confirms that this
        // one is Diary's.
        QCOMPARE(toggle->property("text").toString(), QStringLiteral("Diary"));
        QVERIFY(!toggle->property("checked").toBool());
        QVERIFY(clickOn(toggle));
        QTRY_VERIFY(toggle->property("checked").toBool());
        QTRY_VERIFY(!addInsWindowLists(QStringLiteral("Diary")));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestAddInDemoRoad)
#include "tst_addindemoroad.moc"
