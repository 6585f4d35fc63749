// The chat side of a session through the signed-in application, the simulated service and the real
// windows: deleting the chat's history after the question, files dropped on the conversation (a
// type the service refuses is turned away and its box lists the refused types; a file over the
// service's size limit stays with the user), a guest asking to join from a toaster, and the chat
// toaster's time, which is when the peer wrote.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Models/Chat/message_model.h"
#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/qml_helper.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"
#include "notificationmanager.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/FtController.h>
#include <Orq/Data/FTAdapter.h>
#include <Orq/Data/Message.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Models/FTModel.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QMetaObject>
#include <QMimeData>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QRectF>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QUrl>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using TestSupport::click;
using TestSupport::collect;
using TestSupport::findItem;
using TestSupport::shownMessageWindow;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::setConfig;
using TestSupport::Demo::toasters;
using TestSupport::Road::mainWindow;
using TestSupport::Road::shownSceneItem;

namespace {
const int KGuestToaster = 3;
const char* const KHistoryRecordKey = "settings/confirmations/historyRecord";
using TestSupport::Demo::commsManager;

QString shownText(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text.remove(QLatin1Char('&'));
}

// An entry of the main window's menu bar, found along the path of texts the user reads, picked
// as the menu does when it is clicked; false when it is not shown or not enabled.
bool chooseMenuBarPath(QQuickWindow* window, const QStringList& path)
{
    auto* view = qobject_cast<QQuickView*>(window);
    QQuickItem* bar = view ? findItem(qobject_cast<QQuickItem*>(view->rootObject()), "menuBar") : nullptr;
    QObject* menu = bar;
    QObject* item = nullptr;
    for (const QString& text : path) {
        auto* model = menu ? qobject_cast<QAbstractItemModel*>(menu->property("menuModel").value<QObject*>()) : nullptr;
        item = nullptr;
        for (int row = 0; model && row < model->rowCount() && !item; ++row) {
            QObject* entry = model->index(row, 0).data(Utils::Menu::MenuModel::MenuItemRole).value<QObject*>();
            if (entry && entry->property("visible").toBool() && shownText(entry->property("text").toString()) == text)
                item = entry;
        }
        if (!item)
            return false;
        menu = item;
    }
    if (!item || !item->property("enabled").toBool())
        return false;
    return QMetaObject::invokeMethod(item, "deferredTrigger");
}

Orq::Settings userSettings()
{
    return Orq::Settings(Orq::Settings::UserSettings, app()->currentSession()->userLocalData());
}

// Sends a drag of the files over the point of the window and drops them, as the desktop does.
void dropFiles(QQuickWindow* window, const QPointF& at, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint point = at.toPoint();
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
}

} // namespace

class TestSessionChatRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QPointer<CommunicationSession> m_Session;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        // The chat history's commands.
        setConfig(Config::Chat, true);
    }

    void init()
    {
        setConfig(Config::CommsWindowPolicy, QString());
        commsManager()->onDesktopVisibleChanged(true);
        userSettings().setValue(KHistoryRecordKey, true);
    }

    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
        while (Dialogs::MessageWindow* box = shownMessageWindow())
            box->close();
    }

    void deletingHistoryAsksFirst_data();
    void deletingHistoryAsksFirst();
    void droppedFilesAreSentUnlessRefused();
    void fileOverTheLimitIsNotSent();
    void guestIsAnsweredFromTheToaster_data();
    void guestIsAnsweredFromTheToaster();
    void chatToasterShowsWhenTheMessageWasSent();
    void addInCanSilenceIncomingMessages_data();
    void addInCanSilenceIncomingMessages();

private:
    // The peer's message opened from its toaster as the main window's tab, once the conversation is drawn.
    Utils::CommunicationSessionUiData* openChat(const QString& peer, const QString& text);
    // The chat's tab made a window of its own, once it shows the conversation.
    QQuickWindow* moveToWindow(Utils::CommunicationSessionUiData* uiData);
};

Utils::CommunicationSessionUiData* TestSessionChatRoad::openChat(const QString& peer, const QString& text)
{
    Utils::CommunicationSessionUiData* uiData = TestSupport::Road::openChatFromToaster(peer, text, m_Session);
    if (!uiData || !QTest::qWaitFor([this, uiData] {
            return shownSceneItem(mainWindow(), uiData, QStringLiteral("messageList"));
        }))
        return nullptr;
    return uiData;
}

QQuickWindow* TestSessionChatRoad::moveToWindow(Utils::CommunicationSessionUiData* uiData)
{
    emit uiData->detachTab();
    QQuickWindow* window = nullptr;
    if (!QTest::qWaitFor([&] { return (window = commsManager()->getCommsWindow(m_Session)) != nullptr; })
        || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    if (!QTest::qWaitFor([&] { return shownSceneItem(window, uiData, QStringLiteral("messageList")); }))
        return nullptr;
    return window;
}

// The question comes from the Communication menu of the chat's window; No keeps the history whatever the box says, Yes
// deletes it, and "Never ask again" holds only with Yes.
void TestSessionChatRoad::deletingHistoryAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");

    QTest::newRow("no") << int(QDialogButtonBox::No) << false;
    QTest::newRow("yes") << int(QDialogButtonBox::Yes) << true;
}

void TestSessionChatRoad::deletingHistoryAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, deleted);

    Utils::CommunicationSessionUiData* uiData = openChat(QStringLiteral("tomasz.wielgosz"), QStringLiteral("Old news"));
    QVERIFY(uiData);
    Orq::Models::ChatModel* history = m_Session->getChat()->getChatModel();
    QCOMPARE(history->getMessages().size(), 1);

    QQuickWindow* window = moveToWindow(uiData);
    QVERIFY(window);
    QVERIFY(chooseMenuBarPath(window, {QStringLiteral("Communication"), QStringLiteral("Delete Chat History")}));
    Dialogs::MessageWindow* box = nullptr;
    QTRY_VERIFY((box = shownMessageWindow()));
    QCOMPARE(box->windowTitle(), QStringLiteral("Confirm Removal"));
    QCOMPARE(box->text(), QStringLiteral("Are you sure you want to delete the chat history?"));
    QCOMPARE(box->buttonBox()->standardButtons(), QDialogButtonBox::Yes | QDialogButtonBox::No);
    auto* neverAsk = box->findChild<QCheckBox*>();
    QVERIFY(neverAsk && neverAsk->isVisible());
    QTest::mouseClick(neverAsk, Qt::LeftButton, Qt::NoModifier, QPoint(4, neverAsk->height() / 2));
    QVERIFY(neverAsk->isChecked());
    box->buttonBox()->button(QDialogButtonBox::StandardButton(answer))->click();
    QTRY_VERIFY(!shownMessageWindow());

    QCOMPARE(history->getMessages().isEmpty(), deleted);
    QCOMPARE(userSettings().value(KHistoryRecordKey, true).toBool(), !deleted);

    // Without the question the next deletion happens at once.
    if (deleted) {
        m_Session->getChat()->receiveMessage(address(QStringLiteral("tomasz.wielgosz")), QStringLiteral("Again"));
        QCOMPARE(history->getMessages().size(), 1);
        QVERIFY(chooseMenuBarPath(window, {QStringLiteral("Communication"), QStringLiteral("Delete Chat History")}));
        QTRY_VERIFY(history->getMessages().isEmpty());
        QVERIFY(!shownMessageWindow());
    }
}

// Two files dropped on the conversation: the allowed one goes to the peer, the refused type adds
// the refusal line, whose link opens the box with the refused types.
void TestSessionChatRoad::droppedFilesAreSentUnlessRefused()
{
    TestSupport::QmlMessages qml(app()->getMainWindow()->engine());

    Utils::CommunicationSessionUiData* uiData
        = openChat(QStringLiteral("hannah.lindqvist"), QStringLiteral("Send me the files"));
    QVERIFY(uiData);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString allowed = dir.filePath(QStringLiteral("notes.txt"));
    const QString refused = dir.filePath(QStringLiteral("setup.EXE"));
    for (const QString& path : {allowed, refused}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("content");
    }
    Orq::Controllers::FtController* transfers = Orq::Controllers::FtController::forSession(app()->currentSession());
    Orq::Models::FTModel* sent = transfers->getCreateFTModel(m_Session->getContact());
    QVERIFY(sent);
    QCOMPARE(sent->rowCount(), 0);

    QQuickWindow* window = moveToWindow(uiData);
    QVERIFY(window);
    QQuickItem* list = shownSceneItem(window, uiData, QStringLiteral("messageList"));
    dropFiles(window, list->mapToScene(QPointF(list->width() / 2, list->height() / 2)),
        {QUrl::fromLocalFile(allowed), QUrl::fromLocalFile(refused)});

    QCOMPARE(sent->rowCount(), 1);
    QCOMPARE(sent->index(0, 0).data(Qt::DisplayRole).toString().isEmpty(), false);
    QList<QQuickItem*> lines;
    QQuickItem* refusal = nullptr;
    QTRY_VERIFY([&] {
        lines.clear();
        collect(list, QStringLiteral("infoText"), lines);
        for (QQuickItem* line : lines) {
            if (line->isVisible() && line->property("text").toString().contains(QStringLiteral("not allowed")))
                refusal = line;
        }
        return refusal != nullptr;
    }());
    QQuickItem* link = findItem(refusal->parentItem(), QStringLiteral("readMoreLink"));
    QVERIFY(link && link->isVisible());
    QQuickItem* linkArea = findItem(link, QStringLiteral("readMoreArea"));
    QVERIFY(linkArea);
    // The new lines come in below the visible end of the list, which then moves to show them: the
    // link is clicked where the user sees it.
    QTRY_VERIFY(QRectF(0, 0, list->width(), list->height())
                    .contains(linkArea->mapRectToItem(list, QRectF(0, 0, linkArea->width(), linkArea->height()))));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
        linkArea->mapToScene(QPointF(linkArea->width() / 2, linkArea->height() / 2)).toPoint());

    Dialogs::MessageWindow* box = nullptr;
    QTRY_VERIFY((box = shownMessageWindow()));
    QCOMPARE(box->windowTitle(), QStringLiteral("File Type Not Allowed"));
    QCOMPARE(box->text(), QStringLiteral("Following file types are not allowed\n\nexe, bat, cmd, scr"));
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

// Files dropped on the conversation up to the service's limit go to the peer; one a byte over it
// stays with the user, and the conversation says so.
void TestSessionChatRoad::fileOverTheLimitIsNotSent()
{
    TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
    Utils::CommunicationSessionUiData* uiData
        = openChat(QStringLiteral("hannah.lindqvist"), QStringLiteral("Send me the recording"));
    QVERIFY(uiData);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString atLimit = dir.filePath(QStringLiteral("meeting.wav"));
    const QString overLimit = dir.filePath(QStringLiteral("meeting-full.wav"));
    for (const QString& path : {atLimit, overLimit}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sparse: the size is what counts, not the bytes on the disk.
        QVERIFY(file.resize(Orq::Data::FTAdapter::KMaxFileSize + (path == overLimit ? 1 : 0)));
    }
    Orq::Controllers::FtController* transfers = Orq::Controllers::FtController::forSession(app()->currentSession());
    Orq::Models::FTModel* sent = transfers->getCreateFTModel(m_Session->getContact());
    QVERIFY(sent);
    const int before = sent->rowCount();

    QQuickWindow* window = moveToWindow(uiData);
    QVERIFY(window);
    QQuickItem* list = shownSceneItem(window, uiData, QStringLiteral("messageList"));
    dropFiles(window, list->mapToScene(QPointF(list->width() / 2, list->height() / 2)),
        {QUrl::fromLocalFile(overLimit), QUrl::fromLocalFile(atLimit)});

    QCOMPARE(sent->rowCount(), before + 1);
    QCOMPARE(sent->index(before, 0).data(Orq::Models::FTModel::FileNameRole).toString(), QStringLiteral("meeting.wav"));
    QTRY_VERIFY([&] {
        QList<QQuickItem*> lines;
        collect(list, QStringLiteral("infoText"), lines);
        for (QQuickItem* line : lines) {
            if (line->isVisible()
                && line->property("text").toString()
                    == QStringLiteral(
                        "The file <b>meeting-full.wav</b> is larger than the service accepts and was not sent."))
                return true;
        }
        return false;
    }());
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

void TestSessionChatRoad::guestIsAnsweredFromTheToaster_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("accept") << QStringLiteral("acceptButton") << true;
    QTest::newRow("decline") << QStringLiteral("declineButton") << false;
}

// A guest asks to join a chat the user has open; the toaster's answer reaches the service, which
// settles the request, and the toaster goes.
void TestSessionChatRoad::guestIsAnsweredFromTheToaster()
{
    QFETCH(QString, button);
    QFETCH(bool, accepted);

    QVERIFY(openChat(QStringLiteral("ines.carvalho"), QStringLiteral("A guest is coming")));
    const QString jid = QStringLiteral("robin.fell@guests.example");
    m_Session->simulateGuestRequest(QStringLiteral("Robin Fell"), jid);
    QPointer<QML::CommunicationNotification> toaster
        = qobject_cast<QML::CommunicationNotification*>(toasters()->findNotification(m_Session, KGuestToaster));
    QVERIFY(toaster);
    QVERIFY(QTest::qWaitForWindowExposed(toaster));
    auto* root = qobject_cast<QQuickItem*>(toaster->rootObject());
    QTRY_COMPARE(findItem(root, QStringLiteral("toasterMessage"))->property("text").toString(),
        QStringLiteral("Robin Fell (guest) requests to join your room."));
    QVERIFY(click(toaster, findItem(root, button)));

    QCOMPARE(m_Session->guestAnswers().size(), 1);
    QCOMPARE(m_Session->guestAnswers().first().jid, jid);
    QCOMPARE(m_Session->guestAnswers().first().accepted, accepted);
    QVERIFY(m_Session->pendingGuests().isEmpty());
    QTRY_VERIFY(toaster.isNull());
}

// A message held for the user while offline shows the time it was written, not the time it came.
void TestSessionChatRoad::chatToasterShowsWhenTheMessageWasSent()
{
    const QDateTime written(QDate::currentDate().addDays(-2), QTime(9, 15));
    m_Session = comms()->simulateIncomingChat(
        address(QStringLiteral("tomasz.wielgosz")), QStringLiteral("Written on Monday"), written);
    QVERIFY(m_Session);
    auto* toaster = qobject_cast<QML::CommunicationNotification*>(
        toasters()->findNotification(m_Session, QML::CommunicationNotification::ChatNotification));
    QVERIFY(toaster);
    QVERIFY(QTest::qWaitForWindowExposed(toaster));
    QQuickItem* detail = findItem(qobject_cast<QQuickItem*>(toaster->rootObject()), QStringLiteral("toasterDetail"));
    QVERIFY(detail);
    const QML::QmlHelper helper;
    QCOMPARE(detail->property("text").toString(), helper.formatDateTime(written));
}

void TestSessionChatRoad::addInCanSilenceIncomingMessages_data()
{
    QTest::addColumn<QList<int>>("disabledActions");
    QTest::addColumn<int>("alerts");

    QTest::newRow("alerts") << QList<int>() << 1;
    QTest::newRow("another action off") << QList<int>{2} << 1;
    QTest::newRow("message alert off") << QList<int>{3} << 0;
}

// An add-in that started the session through the API may keep its incoming messages quiet.
void TestSessionChatRoad::addInCanSilenceIncomingMessages()
{
    QFETCH(QList<int>, disabledActions);
    QFETCH(int, alerts);

    Utils::CommunicationSessionUiData* uiData = openChat(QStringLiteral("tomasz.wielgosz"), QStringLiteral("First"));
    QVERIFY(uiData);
    m_Session->setApiDisabledActions(disabledActions);
    QSignalSpy alerted(uiData, &Utils::CommunicationSessionUiData::alertUser);
    QSignalSpy sounded(uiData, &Utils::CommunicationSessionUiData::playIncomingMessageSound);
    comms()->simulateIncomingChat(address(QStringLiteral("tomasz.wielgosz")), QStringLiteral("Second"));
    QTRY_COMPARE(m_Session->getChat()->getChatModel()->getMessages().size(), 2);
    QCOMPARE(alerted.count(), alerts);
    QCOMPARE(sounded.count(), alerts);
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestSessionChatRoad)
#include "tst_sessionchatroad.moc"
