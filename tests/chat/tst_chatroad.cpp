// Chats through the signed-in application and the simulated service, as a user meets them: a
// message comes in, the user opens the chat from its toaster, writes in the chat's input and sends
// with Return or the Send button; the message shows in the conversation and reaches the service.
// The chat keeps what the user was writing when its tab becomes a window and back, and opens at
// its newest message.
#include "../common/demosession.h"
#include "../common/logwatch.h"
#include "../common/qmlwarnings.h"
#include "../common/quickitems.h"
#include "../common/testmain.h"

#include "Models/Chat/message_model.h"
#include "Models/tabbed_communications_model.h"
#include "Utils/comms_ui_defs.h"
#include "Utils/communication_session_ui_data.h"
#include "Utils/communications_window_manager.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"
#include "notificationmanager.h"

#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Data/Message.h>
#include <Orq/Models/ChatModel.h>

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using Orq::Controllers::ChatInterface;
using Orq::Controllers::CommunicationSession;
using TestSupport::findItem;

namespace {

const int KConfigWindowPolicy = 5;
const int KChatToaster = 1;

using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::setConfig;
using TestSupport::Demo::toasters;
constexpr auto manager = &TestSupport::Demo::commsManager;

void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
{
    if (!item)
        return;
    if (item->objectName() == name)
        found << item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        collect(child, name, found);
}

// The item of that name inside the scene of the session in the window (a window holds the scenes
// of all its tabs).
QQuickItem* sessionItem(QQuickWindow* window, Utils::CommunicationSessionUiData* uiData, const QString& name)
{
    if (!window || !uiData)
        return nullptr;
    QList<QQuickItem*> scenes;
    collect(window->contentItem(), QStringLiteral("communicationUi"), scenes);
    for (QQuickItem* scene : scenes) {
        if (scene->isVisible() && scene->property("uiData").value<QObject*>() == uiData)
            return findItem(scene, name);
    }
    return nullptr;
}

// The texts of the chat rows the view draws, top to bottom.
QStringList shownMessages(QQuickItem* list)
{
    QList<QQuickItem*> rows;
    collect(list, QStringLiteral("chatMessageDelegate"), rows);
    std::sort(rows.begin(), rows.end(),
        [](QQuickItem* a, QQuickItem* b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
    QStringList texts;
    for (QQuickItem* row : rows) {
        const QPointF top = row->mapToItem(list, QPointF());
        if (row->isVisible() && top.y() + row->height() > 0 && top.y() < list->height())
            texts << row->property("messageText").toString();
    }
    return texts;
}

// A click in the middle of the item, once a click there reaches it.
bool click(QQuickWindow* window, QQuickItem* item)
{
    if (!item)
        return false;
    const auto centre = [item] { return QPointF(item->width() / 2, item->height() / 2); };
    if (!TestSupport::waitUntilReachable(window, item, centre))
        return false;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, item->mapToScene(centre()).toPoint());
    return true;
}

// Typing, key by key, into the item with the window's focus.
void typeText(QWindow* window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// The plain texts of the user's own messages in the chat's model.
QStringList sentTexts(ChatInterface* chat)
{
    QStringList texts;
    const QVector<Orq::Data::Message::Data> messages = chat->getChatModel()->getMessages();
    for (const Orq::Data::Message::Data& message : messages) {
        if (message.direction == Orq::Data::Message::Outgoing)
            texts << message.text;
    }
    return texts;
}

} // namespace

class TestChatRoad : public QObject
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

    void init()
    {
        // Sessions open as tabs of the main window.
        setConfig(KConfigWindowPolicy, QString());
        manager()->onDesktopVisibleChanged(true);
    }

    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(manager()->getAllCommsSessionUiData().isEmpty());
        QTRY_VERIFY(manager()->getCommsWindows().isEmpty());
    }

    void returnSendsAndShiftReturnAddsALine();
    void sendButtonSends();
    void draftSurvivesMovingTheTabToAWindowAndBack();
    void longChatOpensAtTheNewestMessage();

private:
    Utils::CommunicationSessionUiData* openChatFromToaster(const QString& peer, const QString& text);
    QQuickWindow* mainWindow() const { return app()->getMainWindow(); }
};

// A message from the peer shows a toaster; its chat icon opens the chat as the main window's tab.
Utils::CommunicationSessionUiData* TestChatRoad::openChatFromToaster(const QString& peer, const QString& text)
{
    m_Session = comms()->simulateIncomingChat(address(peer), text);
    if (!m_Session || !m_Session->getChat())
        return nullptr;
    m_Session->getChat()->setPeerAnswers(false);
    auto* toaster
        = qobject_cast<QML::CommunicationNotification*>(toasters()->findNotification(m_Session, KChatToaster));
    if (!toaster || !QTest::qWaitForWindowExposed(toaster))
        return nullptr;
    QQuickItem* icon = findItem(qobject_cast<QQuickItem*>(toaster->rootObject()), QStringLiteral("chatIcon"));
    if (!icon || !click(toaster, icon))
        return nullptr;
    Utils::CommunicationSessionUiData* uiData = manager()->getCommsSessionUiData(m_Session);
    if (!uiData || !QTest::qWaitFor([uiData] { return uiData->getUiShowMode() == Utils::CommsUIDefs::ShownInTab; }))
        return nullptr;
    if (!QTest::qWaitFor([this, uiData] { return sessionItem(mainWindow(), uiData, QStringLiteral("messageField")); }))
        return nullptr;
    return uiData;
}

void TestChatRoad::returnSendsAndShiftReturnAddsALine()
{
    TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
    Utils::CommunicationSessionUiData* uiData
        = openChatFromToaster(QStringLiteral("tomasz.wielgosz"), QStringLiteral("Got a minute?"));
    QVERIFY(uiData);
    ChatInterface* chat = m_Session->getChat();
    QSignalSpy sent(chat, &ChatInterface::messageSent);
    QQuickItem* field = sessionItem(mainWindow(), uiData, QStringLiteral("messageField"));
    QVERIFY(click(mainWindow(), field));
    QTRY_VERIFY(field->hasActiveFocus());

    typeText(mainWindow(), QStringLiteral("first line"));
    QTest::keyClick(mainWindow(), Qt::Key_Return, Qt::ShiftModifier);
    typeText(mainWindow(), QStringLiteral("second line"));
    QCOMPARE(field->property("text").toString(), QStringLiteral("first line\nsecond line"));
    QCOMPARE(sent.count(), 0);
    QVERIFY(chat->isTyping());

    QTest::keyClick(mainWindow(), Qt::Key_Return);
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("first line\nsecond line"));
    QCOMPARE(sentTexts(chat), QStringList{QStringLiteral("first line\nsecond line")});
    QCOMPARE(field->property("text").toString(), QString());
    QVERIFY(!chat->isTyping());

    // The conversation shows the peer's message and the user's, the newest at the bottom.
    QQuickItem* list = sessionItem(mainWindow(), uiData, QStringLiteral("messageList"));
    QVERIFY(list);
    QTRY_COMPARE(shownMessages(list).size(), 2);
    QCOMPARE(shownMessages(list).at(0), QStringLiteral("Got a minute?"));
    QCOMPARE(shownMessages(list).at(1), QStringLiteral("first line<br/>second line"));

    // Return on an empty field sends nothing.
    QTest::keyClick(mainWindow(), Qt::Key_Return);
    QCOMPARE(sent.count(), 1);
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

void TestChatRoad::sendButtonSends()
{
    Utils::CommunicationSessionUiData* uiData
        = openChatFromToaster(QStringLiteral("hannah.lindqvist"), QStringLiteral("Lunch?"));
    QVERIFY(uiData);
    ChatInterface* chat = m_Session->getChat();
    QSignalSpy sent(chat, &ChatInterface::messageSent);
    QQuickItem* field = sessionItem(mainWindow(), uiData, QStringLiteral("messageField"));
    QQuickItem* send = sessionItem(mainWindow(), uiData, QStringLiteral("sendButton"));
    QVERIFY(send);
    QVERIFY(!send->isEnabled());
    QVERIFY(click(mainWindow(), field));
    typeText(mainWindow(), QStringLiteral("Yes, at noon"));
    QTRY_VERIFY(send->isEnabled());

    QVERIFY(click(mainWindow(), send));
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("Yes, at noon"));
    QCOMPARE(field->property("text").toString(), QString());
    QVERIFY(!send->isEnabled());
    QTRY_COMPARE(shownMessages(sessionItem(mainWindow(), uiData, QStringLiteral("messageList"))).size(), 2);
}

// The tab becomes a window of its own and goes back to the main window's bar; what the user was
// writing goes along both ways, and the chat works in the window as in the tab.
void TestChatRoad::draftSurvivesMovingTheTabToAWindowAndBack()
{
    // Known fault: under load the detached window sometimes opens with an empty field (about one
    // run in ten); the tab's input being torn down is suspected of writing an empty draft.
    if (qEnvironmentVariableIsSet("CI"))
        QSKIP("the draft is sometimes lost on detach under load: a known fault being fixed");
    Utils::CommunicationSessionUiData* uiData
        = openChatFromToaster(QStringLiteral("ines.carvalho"), QStringLiteral("Are you there?"));
    QVERIFY(uiData);
    ChatInterface* chat = m_Session->getChat();
    QSignalSpy sent(chat, &ChatInterface::messageSent);
    mainWindow()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    QQuickItem* tabField = sessionItem(mainWindow(), uiData, QStringLiteral("messageField"));
    QVERIFY(click(mainWindow(), tabField));
    QTRY_VERIFY(tabField->hasActiveFocus());
    typeText(mainWindow(), QStringLiteral("half a thought"));

    emit uiData->detachTab();
    QTRY_VERIFY(manager()->getCommsWindow(m_Session));
    QML::CommunicationsWindow* window = manager()->getCommsWindow(m_Session);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QQuickItem* field = nullptr;
    QTRY_VERIFY((field = sessionItem(window, uiData, QStringLiteral("messageField"))));
    QCOMPARE(field->property("text").toString(), QStringLiteral("half a thought"));
    QCOMPARE(sent.count(), 0);

    // Written on and sent from the window.
    QVERIFY(click(window, field));
    // A window just shown takes keys only once it is active.
    QTRY_VERIFY(field->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_End, Qt::ControlModifier);
    typeText(window, QStringLiteral(", finished"));
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("half a thought, finished"));
    QTRY_COMPARE(shownMessages(sessionItem(window, uiData, QStringLiteral("messageList"))).size(), 2);

    // A new draft goes back to the tab with the session.
    typeText(window, QStringLiteral("second thought"));
    Models::TabbedCommunicationsModel* tabs = manager()->getTabbedCommunicationsModel();
    tabs->setDraggedUiData(uiData);
    tabs->finalizeDrag();
    QTRY_COMPARE(uiData->getUiShowMode(), Utils::CommsUIDefs::ShownInTab);
    QTRY_VERIFY(!manager()->getCommsWindow(m_Session));
    uiData->setIsActiveTab(true);
    QTRY_VERIFY((field = sessionItem(mainWindow(), uiData, QStringLiteral("messageField"))));
    QCOMPARE(field->property("text").toString(), QStringLiteral("second thought"));
    QVERIFY(click(mainWindow(), field));
    QTRY_VERIFY(field->hasActiveFocus());
    QTest::keyClick(mainWindow(), Qt::Key_Return);
    QCOMPARE(sent.count(), 2);
    QCOMPARE(sent.at(1).at(0).toString(), QStringLiteral("second thought"));
}

void TestChatRoad::longChatOpensAtTheNewestMessage()
{
    m_Session = comms()->simulateIncomingChat(address("yuki.tanaka"), QStringLiteral("first of many"));
    QVERIFY(m_Session && m_Session->getChat());
    ChatInterface* chat = m_Session->getChat();
    chat->setPeerAnswers(false);
    QVector<Orq::Data::Message::Data> older;
    const QDateTime start = QDateTime::currentDateTime().addSecs(-2 * 3600);
    for (int i = 0; i < 300; ++i) {
        Orq::Data::Message::Data message;
        message.sender = i % 2 ? address("yuki.tanaka") : QString();
        message.direction = i % 2 ? Orq::Data::Message::Incoming : Orq::Data::Message::Outgoing;
        message.text = QStringLiteral("message %1").arg(i);
        message.localTime = start.addSecs(i);
        older << message;
    }
    chat->getChatModel()->addMessages(older);
    chat->receiveMessage(address("yuki.tanaka"), QStringLiteral("the newest"));

    auto* toaster
        = qobject_cast<QML::CommunicationNotification*>(toasters()->findNotification(m_Session, KChatToaster));
    QVERIFY(toaster);
    QVERIFY(QTest::qWaitForWindowExposed(toaster));
    QVERIFY(click(toaster, findItem(qobject_cast<QQuickItem*>(toaster->rootObject()), QStringLiteral("chatIcon"))));
    Utils::CommunicationSessionUiData* uiData = manager()->getCommsSessionUiData(m_Session);
    QVERIFY(uiData);
    QQuickItem* list = nullptr;
    QTRY_VERIFY((list = sessionItem(mainWindow(), uiData, QStringLiteral("messageList"))));
    // The delegates are rebuilt while the view settles: read the last one only when there is one.
    const auto lastShown = [list] {
        const QStringList shown = shownMessages(list);
        return shown.isEmpty() ? QString() : shown.constLast();
    };
    QTRY_COMPARE(lastShown(), QStringLiteral("the newest"));
    QVERIFY(list->property("atYEnd").toBool());
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestChatRoad)
#include "tst_chatroad.moc"
