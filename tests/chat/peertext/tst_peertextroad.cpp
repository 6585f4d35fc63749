// What another person controls reaches the user as text: a directory entry whose name and status
// are markup with a remote image calls and chats through the simulated service, and every place
// that shows them (toasters, the call's tab and view, the chat, the contact list, the history)
// shows the characters as typed, while the image's server never hears from the program.
#include "../../common/demosession.h"
#include "../../common/eventturns.h"
#include "../../common/logwatch.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"
#include "notificationmanager.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using TestSupport::click;
using TestSupport::findItem;
using TestSupport::Road::mainWindow;

namespace {
// Text.PlainText of Qt Quick's text items.
const int KPlainText = 0;
const char* const KMarker = "Mallory";

using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;
using TestSupport::Demo::setConfig;
using TestSupport::Demo::toasters;

QQuickItem* rootItem(QQuickWindow* window)
{
    auto* view = qobject_cast<QQuickView*>(window);
    return view ? qobject_cast<QQuickItem*>(view->rootObject()) : nullptr;
}

QML::CommunicationNotification* toaster(CommunicationSession* session, int type)
{
    return qobject_cast<QML::CommunicationNotification*>(toasters()->findNotification(session, type));
}

void textItems(QQuickItem* item, QList<QQuickItem*>& found)
{
    if (!item)
        return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit"))
        found << item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        textItems(child, found);
}

// What the window's visible text items show of the marked text. A text item must show it plain;
// the chat's message body, the one rich text, must show it escaped. Problems go to problems.
QStringList shownPieces(QQuickWindow* window, QStringList* problems)
{
    QList<QQuickItem*> items;
    textItems(window ? window->contentItem() : nullptr, items);
    QStringList shown;
    for (QQuickItem* item : qAsConst(items)) {
        const QString text = item->property("text").toString();
        if (!item->isVisible() || !text.contains(QLatin1String(KMarker)))
            continue;
        shown << text;
        const int format = item->property("textFormat").toInt();
        // A rich text item's text is its document's HTML: the peer's tags stay escaped in it, and
        // no image of the peer's became part of it.
        const bool escaped = text.contains(QLatin1String("&lt;b&gt;")) && !text.contains(QLatin1String("src=\"http"));
        if (format != KPlainText && !(item->inherits("QQuickTextEdit") && escaped))
            *problems << QStringLiteral("%1 \"%2\" shows format %3").arg(item->objectName(), text).arg(format);
    }
    return shown;
}

// A click in the middle of an item of the main window, whose drop area lies over its lists and
// lets clicks through.
bool clickInMainWindow(QQuickItem* item)
{
    if (!item || !QTest::qWaitFor([item] { return item->isVisible() && item->width() > 0; }))
        return false;
    QTest::mouseClick(app()->getMainWindow(), Qt::LeftButton, Qt::NoModifier,
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    return true;
}

} // namespace

class TestPeerTextRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;
    // Where the markup's images point; no view may ever connect to it.
    QTcpServer m_ImageServer;
    int m_Connections = 0;
    QString m_Name;
    QString m_Status;
    QString m_Address;

    QString image(const char* file) const
    {
        return QStringLiteral("<img src=\"http://127.0.0.1:%1/%2\">").arg(m_ImageServer.serverPort()).arg(file);
    }

    // Lets the calls the views queued run (a fetch starts from them), then checks that nothing reached the
    // network.
    bool imageServerUntouched() { return TestSupport::queuedCallsRan() && m_Connections == 0; }

    // Checks the window: its texts show the marked text plain, one of them with the expected text.
    void checkShows(QQuickWindow* window, const QString& expected)
    {
        QStringList problems;
        QStringList shown;
        QVERIFY(QTest::qWaitFor([&] {
            problems.clear();
            shown = shownPieces(window, &problems);
            return std::any_of(
                shown.cbegin(), shown.cend(), [&expected](const QString& text) { return text.contains(expected); });
        }));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_ImageServer.listen(QHostAddress::LocalHost));
        // Each caller is turned away at once, so that a view that did fetch fails fast.
        connect(&m_ImageServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_ImageServer.nextPendingConnection()) {
                ++m_Connections;
                socket->abort();
                socket->deleteLater();
            }
        });
        m_Name = QStringLiteral("<b>%1</b>").arg(QLatin1String(KMarker)) + image("name.png");
        m_Status = QStringLiteral("<i>%1 is out</i>").arg(QLatin1String(KMarker)) + image("status.png");
        m_Address = address(QStringLiteral("mallory"));

        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        Orq::Contacts::Contacts* contacts = app()->currentSession()->contactsManager().data();
        QVERIFY(contacts && !contacts->groups().isEmpty());
        Orq::Contacts::ContactInfo info;
        // Titles take the contact's name before its display name: both carry the markup.
        info.firstName = m_Name;
        info.displayName = m_Name;
        info.imAddress = m_Address;
        info.phoneNumber = QStringLiteral("+15550199");
        info.statusText = m_Status;
        QVERIFY(contacts->addContact(info, contacts->groups().first()));
        comms()->setPeerAnswerDelay(-1);
    }

    void init()
    {
        setConfig(Config::CommsWindowPolicy, QString());
        commsManager()->onDesktopVisibleChanged(true);
    }

    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
        QVERIFY(imageServerUntouched());
    }

    void callShowsTheCallerAsText();
    void chatShowsSenderAndMessageAsText();
    void contactListShowsNameAndStatusAsText();
    void historyShowsTheNameAsText();
    void boxShowsTheNameAsText();
};

// The call toaster names the caller; answered, the call's tab and view do.
void TestPeerTextRoad::callShowsTheCallerAsText()
{
    TestSupport::QmlMessages qml(mainWindow()->engine());
    QPointer<CommunicationSession> session = comms()->simulateIncomingCall(m_Address);
    QVERIFY(session);
    QML::CommunicationNotification* call = toaster(session, QML::CommunicationNotification::CallNotification);
    QVERIFY(call);
    QVERIFY(QTest::qWaitForWindowExposed(call));
    checkShows(call, m_Name);
    QCOMPARE(call->title(), m_Name);

    QVERIFY(click(call, findItem(rootItem(call), QStringLiteral("acceptButton"))));
    QTRY_COMPARE(session->getCall()->getCallState(), int(Orq::MediaEngine::CallBase::Connected));
    Utils::CommunicationSessionUiData* uiData = commsManager()->getCommsSessionUiData(session);
    QVERIFY(uiData);
    QTRY_COMPARE(uiData->getUiShowMode(), Utils::CommsUIDefs::ShownInTab);
    QCOMPARE(uiData->getTitle(), m_Name);
    QTRY_VERIFY(findItem(rootItem(mainWindow()), QStringLiteral("callTitle")));
    // The call view fills in as its loader finishes, which under load comes after the item exists.
    QTRY_COMPARE(findItem(rootItem(mainWindow()), QStringLiteral("callTitle"))->property("text").toString(), m_Name);
    checkShows(mainWindow(), m_Name);
    QCOMPARE(findItem(rootItem(mainWindow()), QStringLiteral("tabTitle"))->property("text").toString(), m_Name);

    // Taken out as a window of its own, the call keeps the name in the window's title.
    emit uiData->detachTab();
    QML::CommunicationsWindow* window = nullptr;
    QTRY_VERIFY((window = commsManager()->getCommsWindow(session)));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    checkShows(window, m_Name);
    QTRY_COMPARE(window->title(), m_Name);
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

// The chat toaster shows who wrote and what; the opened chat shows the message as written.
void TestPeerTextRoad::chatShowsSenderAndMessageAsText()
{
    TestSupport::QmlMessages qml(mainWindow()->engine());
    const QString message = image("message.png") + QStringLiteral("<b>%1 says hi</b>").arg(QLatin1String(KMarker));
    QPointer<CommunicationSession> session = comms()->simulateIncomingChat(m_Address, message);
    QVERIFY(session && session->getChat());
    session->getChat()->setPeerAnswers(false);
    QML::CommunicationNotification* chat = toaster(session, QML::CommunicationNotification::ChatNotification);
    QVERIFY(chat);
    QVERIFY(QTest::qWaitForWindowExposed(chat));
    checkShows(chat, m_Name);
    checkShows(chat, message);

    QVERIFY(click(chat, findItem(rootItem(chat), QStringLiteral("chatIcon"))));
    Utils::CommunicationSessionUiData* uiData = commsManager()->getCommsSessionUiData(session);
    QVERIFY(uiData);
    QTRY_COMPARE(uiData->getUiShowMode(), Utils::CommsUIDefs::ShownInTab);
    QQuickItem* body = nullptr;
    QTRY_VERIFY((body = findItem(rootItem(mainWindow()), QStringLiteral("messageText"))));
    // The message body is the formatter's rich text: the peer's markup arrives escaped in it.
    QTRY_VERIFY(body->property("text").toString().contains(QStringLiteral("&lt;b&gt;Mallory says hi&lt;/b&gt;")));
    checkShows(mainWindow(), m_Name);
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

// Found by a search for the name, the contact's row shows name and status as typed.
void TestPeerTextRoad::contactListShowsNameAndStatusAsText()
{
    TestSupport::QmlMessages qml(mainWindow()->engine());
    mainWindow()->show();
    mainWindow()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    mainWindow()->showContactList();
    QQuickItem* field = findItem(rootItem(mainWindow()), QStringLiteral("searchField"));
    QVERIFY(clickInMainWindow(field));
    QTRY_VERIFY(field->hasActiveFocus());
    for (const QChar c : QStringLiteral("mallory"))
        QTest::keyClick(mainWindow(), c.toLatin1());
    QTRY_VERIFY(mainWindow()->isSearchView());
    checkShows(mainWindow(), m_Name);
    checkShows(mainWindow(), m_Status);
    mainWindow()->clearSearchField();
    QTRY_VERIFY(!mainWindow()->isSearchView());
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

// The service records a missed call from the contact; the history's newest row names it as typed.
void TestPeerTextRoad::historyShowsTheNameAsText()
{
    TestSupport::QmlMessages qml(mainWindow()->engine());
    Orq::Contacts::Contacts* contacts = app()->currentSession()->contactsManager().data();
    Orq::Contacts::IContact* mallory = contacts->lookupContact(m_Address, false, false).data();
    QVERIFY(mallory);
    app()->currentSession()->timelineData()->addEntry(Orq::Models::TimelineEntry::Call,
        Orq::Models::TimelineEntry::Missed, QDateTime::currentDateTime(), 0, mallory, m_Name, m_Address, true);

    mainWindow()->showContactList();
    QVERIFY(clickInMainWindow(findItem(rootItem(mainWindow()), QStringLiteral("leftPaneButton2"))));
    QQuickItem* list = findItem(rootItem(mainWindow()), QStringLiteral("historyView"));
    QVERIFY(list);
    QTRY_VERIFY(list->isVisible() && list->property("count").toInt() > 0);
    checkShows(mainWindow(), m_Name);
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

// The service cannot add the contact to a chat; the box that says so names it as typed.
void TestPeerTextRoad::boxShowsTheNameAsText()
{
    emit comms()->failedToAddContacts({m_Name});
    QPointer<Dialogs::MessageWindow> box;
    QVERIFY(QTest::qWaitFor([&box] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            auto* shown = qobject_cast<Dialogs::MessageWindow*>(window);
            if (shown && shown->isVisible() && shown->text().contains(QLatin1String(KMarker)))
                box = shown;
        }
        return !box.isNull();
    }));
    auto* label = box->findChild<QLabel*>(QStringLiteral("messageText"));
    QVERIFY(label);
    QVERIFY2(label->text().contains(m_Name), qPrintable(label->text()));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    box->close();
    QTRY_VERIFY(box.isNull());
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestPeerTextRoad)
#include "tst_peertextroad.moc"
