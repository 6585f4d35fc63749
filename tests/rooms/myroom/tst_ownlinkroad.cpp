// The user's own My Room invitation, handed back: the join link copied from the menu bar, started
// with as the desktop starts the program for a clicked link, joins the room once the user agrees.
// A connection that is switched off is not waited for.
#include "../../common/demosession.h"
#include "../../common/menuwalk.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Shell/zorv_url_handler.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using TestSupport::shownMessageWindow;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using Utils::Menu::MenuItem;
namespace MenuBar = Utils::MenuBar;

namespace {

Orq::Sessions::SessionManagerBase* session()
{
    return app()->currentSession();
}

Orq::MyRoom::Controller* myRoom()
{
    return session()->myroomController();
}

int myRoomSessionsWith(const QString& chat)
{
    int count = 0;
    for (Orq::Controllers::CommunicationSession* s : comms()->sessions())
        count += s->isMyRoomSession() && !s->hasEnded() && s->address() == chat;
    return count;
}

// Conversations / My Room Invitations / Copy, picked with the mouse; true once the menus closed.
bool copyInvitationFromTheMenuBar()
{
    MenuItem* entry = mainWindow()->getMenuBarHandler()->getMenuItem(MenuBar::ActionId::ECopyMyRoomInvitation);
    return entry && entry->isEnabled() && TestSupport::Road::clickNestedBarEntry(mainWindow(), entry);
}

// A second start of the program with the argument; true when it handed it over and ended.
bool secondStart(const QString& argument)
{
    QTemporaryDir data;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUORVANDEL_DATA_DIR"), data.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(SOFTPHONE_EXECUTABLE), {argument});
    // The running instance answers from this process's event loop.
    return QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 60000)
        && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool answerYes(Dialogs::MessageWindow* box)
{
    QPushButton* yes = box ? box->buttonBox()->button(QDialogButtonBox::Yes) : nullptr;
    if (!yes)
        return false;
    QTest::mouseClick(yes, Qt::LeftButton, Qt::NoModifier, yes->rect().center());
    return true;
}

} // namespace

class TestOwnLinkRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        // An account whose chat runs over XMPP, so that the invitation names the room's chat.
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("alice"), {{Config::ChatProtocols, QStringLiteral("xmpp")}}));
        QVERIFY(myRoom());
        QTRY_VERIFY(myRoom()->isReady());
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void cleanup()
    {
        QVERIFY(TestSupport::closeMenus());
        for (Dialogs::MessageWindow* box : TestSupport::openMessageBoxes())
            box->close();
        comms()->endAllSessions();
    }

    // The link as the invitation carries it, started with in both forms a desktop uses.
    void copiedLinkJoinsTheRoom_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::newRow("registered handler") << "--";
        QTest::newRow("bare link") << "";
    }

    void copiedLinkJoinsTheRoom()
    {
        QFETCH(QString, prefix);
        QGuiApplication::clipboard()->clear();
        QVERIFY(copyInvitationFromTheMenuBar());
        QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());
        const QString html = QGuiApplication::clipboard()->mimeData()->html();
        const QString link = QRegularExpression(QStringLiteral("href=\"(zorv:[^\"]+)\"")).match(html).captured(1);
        QVERIFY2(!link.isEmpty(), qPrintable(html));
        const QString chat = myRoom()->room().chat;
        QCOMPARE(myRoomSessionsWith(chat), 0);

        QVERIFY(secondStart(prefix + link));
        QPointer<Dialogs::MessageWindow> box;
        QTRY_VERIFY((box = shownMessageWindow()));
        QCOMPARE(box->windowTitle(), QStringLiteral("Join Room"));
        QVERIFY(answerYes(box));
        QTRY_COMPARE(myRoomSessionsWith(chat), 1);
    }

    // A link with a call and a room: a call connection that is switched off is not waited for,
    // and one that is on but down is.
    void switchedOffConnectionIsNotWaitedFor_data()
    {
        QTest::addColumn<bool>("callsEnabled");
        QTest::addColumn<bool>("waits");
        QTest::newRow("switched off") << false << false;
        QTest::newRow("on but down") << true << true;
    }

    void switchedOffConnectionIsNotWaitedFor()
    {
        QFETCH(bool, callsEnabled);
        QFETCH(bool, waits);
        Orq::Sessions::SubSession* calls = session()->sipSession();
        QVERIFY(calls);
        const Orq::Sessions::SubSession::State state = calls->getState();
        const auto restore = qScopeGuard([calls, state] {
            calls->setEnabled(true);
            calls->setState(state);
        });
        calls->setEnabled(callsEnabled);
        calls->setState(Orq::Sessions::SubSession::Disconnected);
        const QString chat = myRoom()->room().chat;
        const QString attributes
            = QStringLiteral("call=\"sip:+15550199@demo.quorvandel.example;42#\";chat=\"") + chat + QLatin1Char('"');
        const QString payload = QString::fromLatin1(attributes.toLatin1().toBase64());
        QVERIFY(secondStart(QStringLiteral("--zorv:") + payload));
        QTRY_VERIFY(app()->urlHandler() && app()->urlHandler()->payload() == payload);
        QCOMPARE(app()->urlHandler()->isWaiting(), waits);
        if (waits) {
            QVERIFY(!shownMessageWindow());
            calls->setState(Orq::Sessions::SubSession::Connected);
        }
        QPointer<Dialogs::MessageWindow> box;
        QTRY_VERIFY((box = shownMessageWindow()));
        QCOMPARE(box->windowTitle(), QStringLiteral("Join Room"));
        QVERIFY(answerYes(box));
        QTRY_COMPARE(myRoomSessionsWith(chat), 1);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestOwnLinkRoad)
#include "tst_ownlinkroad.moc"
