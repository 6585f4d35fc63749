// A chat room as a user meets it in the program: a member's message brings it up, the user opens
// it from its toaster into a tab or a window of its own, and the titles there follow the room's
// subject as members change it; a member who dismisses the user ends the user's part in the chat,
// and a box tells the user who did it.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"
#include "notificationmanager.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>

#include <QPointer>
#include <QQuickItem>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using TestSupport::click;
using TestSupport::collect;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::setConfig;
using TestSupport::Demo::toasters;

namespace {
const QString KRoom = QStringLiteral("planning@rooms.demo.quorvandel.example");
using TestSupport::Demo::commsManager;

// The texts of the main window's tab titles.
QStringList tabTitles()
{
    QList<QQuickItem*> titles;
    collect(qobject_cast<QQuickItem*>(app()->getMainWindow()->rootObject()), QStringLiteral("tabTitle"), titles);
    QStringList texts;
    for (QQuickItem* title : titles)
        if (title->isVisible())
            texts << title->property("text").toString();
    return texts;
}

} // namespace

class TestSessionUiRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;
    QPointer<CommunicationSession> m_Session;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
    }

    void init() { commsManager()->onDesktopVisibleChanged(true); }

    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
        QTRY_VERIFY(commsManager()->getCommsWindows().isEmpty());
    }

    void titlesFollowTheRoomSubject_data();
    void titlesFollowTheRoomSubject();
    void dismissedFromTheChatRoom();

private:
    // The room chat, opened from its toaster's chat icon; shown where the window policy says.
    Utils::CommunicationSessionUiData* openRoomFromToaster(const QString& subject);
};

Utils::CommunicationSessionUiData* TestSessionUiRoad::openRoomFromToaster(const QString& subject)
{
    m_Session = comms()->simulateIncomingRoomChat(
        KRoom, subject, address(QStringLiteral("tomasz.wielgosz")), QStringLiteral("Agenda is up"));
    auto* toaster = qobject_cast<QML::CommunicationNotification*>(
        toasters()->findNotification(m_Session, QML::CommunicationNotification::ChatNotification));
    if (!toaster || !QTest::qWaitForWindowExposed(toaster))
        return nullptr;
    QQuickItem* icon = findItem(qobject_cast<QQuickItem*>(toaster->rootObject()), QStringLiteral("chatIcon"));
    if (!icon || !click(toaster, icon))
        return nullptr;
    Utils::CommunicationSessionUiData* uiData = commsManager()->getCommsSessionUiData(m_Session);
    if (!uiData || !QTest::qWaitFor([uiData] { return uiData->getUiShowMode() != Utils::CommsUIDefs::NoUiShown; }))
        return nullptr;
    return uiData;
}

void TestSessionUiRoad::titlesFollowTheRoomSubject_data()
{
    QTest::addColumn<QString>("policy");
    QTest::addColumn<bool>("inWindow");
    QTest::newRow("tab") << QString() << false;
    QTest::newRow("window of its own") << QStringLiteral("always") << true;
}

void TestSessionUiRoad::titlesFollowTheRoomSubject()
{
    QFETCH(QString, policy);
    QFETCH(bool, inWindow);
    setConfig(Config::CommsWindowPolicy, policy);
    TestSupport::QmlMessages qml(app()->getMainWindow()->engine());

    // Markup in a subject is someone else's text: it shows as typed.
    const QString first = QStringLiteral("Q3 <b>planning</b>");
    Utils::CommunicationSessionUiData* uiData = openRoomFromToaster(first);
    QVERIFY(uiData);
    QCOMPARE(uiData->getUiShowMode(), inWindow ? Utils::CommsUIDefs::ShownInWindow : Utils::CommsUIDefs::ShownInTab);
    QCOMPARE(uiData->getTitle(), first);

    const QString second = QStringLiteral("Q4 planning & review");
    m_Session->getChat()->setSubject(second);
    QCOMPARE(uiData->getTitle(), second);
    if (inWindow) {
        QCOMPARE(commsManager()->getCommsWindows().size(), 1);
        QML::CommunicationsWindow* window = commsManager()->getCommsWindows().first();
        QTRY_COMPARE(window->windowTitle(), second);
        QTRY_VERIFY(tabTitles().isEmpty());
    } else {
        QTRY_COMPARE(tabTitles(), QStringList{second});
    }
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

void TestSessionUiRoad::dismissedFromTheChatRoom()
{
    setConfig(Config::CommsWindowPolicy, QString());
    Utils::CommunicationSessionUiData* uiData = openRoomFromToaster(QStringLiteral("Release"));
    QVERIFY(uiData);
    QQuickWindow* mainWindow = app()->getMainWindow();
    QTRY_VERIFY(TestSupport::Road::shownSceneItem(mainWindow, uiData, QStringLiteral("messageField")));

    TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
    m_Session->getChat()->kick(QStringLiteral("Tomasz <i>W</i>"));

    // The box names who did it; the room holds nothing but its chat, so the session ends with it.
    QTRY_COMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Dismissed from Chat"));
    QCOMPARE(answerer.seen().first().text, QStringLiteral("You have been dismissed from chat by Tomasz <i>W</i>."));
    QTRY_VERIFY(!m_Session);
    QTRY_VERIFY(tabTitles().isEmpty());
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestSessionUiRoad)
#include "tst_sessionuiroad.moc"
