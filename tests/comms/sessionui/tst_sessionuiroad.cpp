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

#include <QFont>
#include <QFontMetricsF>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <algorithm>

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

// The shown tab titles of the main window.
QList<QQuickItem*> shownTabTitles()
{
    QList<QQuickItem*> titles;
    collect(qobject_cast<QQuickItem*>(app()->getMainWindow()->rootObject()), QStringLiteral("tabTitle"), titles);
    titles.erase(
        std::remove_if(titles.begin(), titles.end(), [](const QQuickItem* title) { return !title->isVisible(); }),
        titles.end());
    return titles;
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
    void tabTitlesShareOneSize();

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
// Five chats narrow the tabs of the main window until the longer names no longer fit at the body's
// size while the short ones still do: every title then takes the same smaller size, and none stands
// out in a size of its own.
void TestSessionUiRoad::tabTitlesShareOneSize()
{
    setConfig(Config::CommsWindowPolicy, QString());
    app()->getMainWindow()->show();
    QList<QPointer<CommunicationSession>> sessions;
    const QStringList people{QStringLiteral("lea.vogt"), QStringLiteral("hannah.lindqvist"), QStringLiteral("mei.chen"),
        QStringLiteral("priya.raman"), QStringLiteral("erin")};
    for (const QString& person : people) {
        QPointer<CommunicationSession> session;
        QVERIFY2(TestSupport::Road::openChatFromToaster(person, QStringLiteral("Hello"), session), qPrintable(person));
        sessions << session;
    }
    QTRY_COMPARE(shownTabTitles().size(), people.size());
    // At the size of the body's large text some titles fit their tabs and some do not.
    QFont large(m_Style.fontFamily());
    large.setPixelSize(m_Style.fontSizes()->property("bodyLarge").toInt());
    large.setWeight(QFont::DemiBold);
    const QFontMetricsF metrics(large);
    const auto fitting = [&metrics] {
        int fit = 0;
        const QList<QQuickItem*> titles = shownTabTitles();
        for (const QQuickItem* title : titles)
            fit += metrics.horizontalAdvance(title->property("text").toString()) <= title->width() ? 1 : 0;
        return fit;
    };
    QTRY_VERIFY2(fitting() > 0 && fitting() < people.size(), qPrintable(QString::number(fitting())));

    const QList<QQuickItem*> titles = shownTabTitles();
    const int size = titles.constFirst()->property("font").value<QFont>().pixelSize();
    for (const QQuickItem* title : titles)
        QVERIFY2(title->property("font").value<QFont>().pixelSize() == size,
            qPrintable(QStringLiteral("%1: %2, not %3")
                           .arg(title->property("text").toString())
                           .arg(title->property("font").value<QFont>().pixelSize())
                           .arg(size)));
    TestSupport::saveShot(app()->getMainWindow(), QStringLiteral("five-chat-tabs"));
}

#include "tst_sessionuiroad.moc"
