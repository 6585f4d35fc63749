// Calls as a user places and works them, through the signed-in application and the simulated
// service: the selected contact is called from the menu bar, its shortcut and its row; the call
// time goes on when the call moves from its tab to a window; the in-call keypad sends its digits
// to the call while the caller's name and time stay in sight; a finished call heads the history;
// a second caller is named as such, and a transfer's consultation as that.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "../../main/activelist/activelistitems.h"

#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Selection/selection_handler_base.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"
#include "notificationmanager.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractItemModel>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QJSValue>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QRectF>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <functional>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::collect;
using TestSupport::findItem;
using TestSupport::Road::mainWindow;

namespace {

using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;
using TestSupport::Demo::setConfig;
using TestSupport::Demo::toasters;

// The item of that name inside the shown scene of the session in the window.
QQuickItem* itemIn(QQuickWindow* window, Utils::CommunicationSessionUiData* uiData, const QString& name)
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

QString textOf(QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}

// The seconds a duration text ("·  1:05", "·  1:02:03") shows; -1 when it shows none.
int shownSeconds(QQuickItem* duration)
{
    if (!duration || !duration->isVisible())
        return -1;
    const QString text = textOf(duration).section(QLatin1Char(' '), -1);
    if (text.isEmpty())
        return -1;
    int seconds = 0;
    for (const QString& part : text.split(QLatin1Char(':'))) {
        bool ok = false;
        seconds = seconds * 60 + part.toInt(&ok);
        if (!ok)
            return -1;
    }
    return seconds;
}

// The item a press at the scene point goes to, as the window delivers it: the topmost item there
// that takes the left button; items that take no mouse (a drop area over a pane) let it through.
QQuickItem* pressTarget(QQuickItem* item, const QPointF& scene)
{
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    const QPointF local = item->mapFromScene(scene);
    if (item->clip() && !item->contains(local))
        return nullptr;
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QQuickItem* target = pressTarget(*it, scene))
            return target;
    }
    return item->contains(local) && (item->acceptedMouseButtons() & Qt::LeftButton) ? item : nullptr;
}

bool reachable(QQuickWindow* window, QQuickItem* item)
{
    if (!window || !item || !item->isVisible())
        return false;
    QQuickItem* target
        = pressTarget(window->contentItem(), item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    return target && (target == item || item->isAncestorOf(target));
}

// A click in the middle of the item, once a click there reaches it.
bool clickIn(QQuickWindow* window, QQuickItem* item)
{
    if (!item || !QTest::qWaitFor([window, item] { return reachable(window, item); }))
        return false;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    return true;
}

QRectF sceneRect(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// All texts drawn inside the item.
QStringList textsIn(QQuickItem* item)
{
    QStringList texts;
    if (!item || !item->isVisible())
        return texts;
    if (item->inherits("QQuickText"))
        texts << textOf(item);
    for (QQuickItem* child : item->childItems())
        texts << textsIn(child);
    return texts;
}

int firstContactRow(const QAbstractItemModel* model)
{
    const int headerRole = model->roleNames().key("isGroupHeader", -1);
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!model->index(row, 0).data(headerRole).toBool())
            return row;
    }
    return -1;
}

QString roleText(const QAbstractItemModel* model, int row, const QByteArray& role)
{
    return model->index(row, 0).data(model->roleNames().key(role, -1)).toString();
}

// The menu bar's header of that text ("&Contacts" shows as "Contacts").
QQuickItem* menuHeader(QQuickItem* bar, const QString& text)
{
    // The header whose entry reads the text, mnemonic ampersands left out.
    QList<QQuickItem*> headers;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        auto* entry = item->property("entry").value<QObject*>();
        if (item->objectName().startsWith(QLatin1String("menuBarHeader")) && item->isVisible() && entry
            && entry->property("text").toString().remove(QLatin1Char('&')) == text)
            headers << item;
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(bar);
    return headers.value(0);
}

// The popup window of an open menu.
QQuickWindow* openMenuWindow(QWindow* owner)
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (quick && quick != owner && quick->isVisible() && (quick->flags() & Qt::Popup) == Qt::Popup)
            return quick;
    }
    return nullptr;
}

// The entry of the open menu whose label reads text, mnemonic marks aside.
QQuickItem* menuEntry(QQuickWindow* menu, const QString& text)
{
    QQuickItem* found = nullptr;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (found || !item->isVisible())
            return;
        // A menu label draws its mnemonic letter apart, in a row of texts that holds the whole text.
        if (item->inherits("QQuickText") || item->inherits("QQuickRow")) {
            QString label = textOf(item);
            label.remove(QRegularExpression(QStringLiteral("<[^>]*>"))).remove(QLatin1Char('&'));
            if (label == text) {
                found = item;
                return;
            }
        }
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(menu->contentItem());
    return found;
}

} // namespace

class TestCallControlRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
        // Room for the contacts beside a call's tab.
        mainWindow()->resize(1000, 700);
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void init()
    {
        // Sessions open as tabs of the main window.
        setConfig(Config::CommsWindowPolicy, QString());
        setConfig(Config::ShowCallControlsAtOnce, true);
        commsManager()->onDesktopVisibleChanged(true);
    }

    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    // The selected contact is called from the menu bar's Contacts > Call, from its shortcut and
    // from the call button of its row; each places one call to that contact.
    void callSelectedContact_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Contacts > Call") << "menu";
        QTest::newRow("its shortcut") << "shortcut";
        QTest::newRow("the row's call button") << "row";
    }

    void callSelectedContact()
    {
        QFETCH(QString, how);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QQuickItem* root = qobject_cast<QQuickItem*>(mainWindow()->rootObject());
        mainWindow()->showContactList();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        QQuickItem* list = findItem(root, "contactList");
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible() && list->property("count").toInt() > 0);
        const QAbstractItemModel* contacts = mainWindow()->contactModel();
        const int row = firstContactRow(contacts);
        QVERIFY(row >= 0);
        const QString name = roleText(contacts, row, "displayName");
        QVERIFY(!name.isEmpty());
        QQuickItem* delegate = nullptr;
        QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate), Q_ARG(int, row))
            && delegate);
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier,
            delegate->mapToScene(QPointF(delegate->width() / 3, delegate->height() / 2)).toPoint());
        auto* selection = qobject_cast<Utils::SelectionHandlerBase*>(
            qmlContext(root)->contextProperty(QStringLiteral("selectionHandler")).value<QObject*>());
        QVERIFY(selection);
        QTRY_COMPARE(selection->currentIndex(), row);
        QTRY_VERIFY(list->hasActiveFocus());

        const int before = comms()->sessions().size();
        if (how == "menu") {
            QQuickItem* header = menuHeader(findItem(root, "menuBar"), QStringLiteral("Contacts"));
            QVERIFY(clickIn(mainWindow(), header));
            QQuickWindow* menu = nullptr;
            QTRY_VERIFY((menu = openMenuWindow(mainWindow())));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QQuickItem* entry = nullptr;
            QTRY_VERIFY((entry = menuEntry(menu, QStringLiteral("Call"))));
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)).toPoint());
        } else if (how == "shortcut") {
            QTest::keyClick(mainWindow(), Qt::Key_2, Qt::ControlModifier);
        } else {
            QVERIFY(clickIn(mainWindow(), findItem(delegate, "contactCallButton")));
        }
        QTRY_COMPARE(comms()->sessions().size(), before + 1);
        CommunicationSession* session = comms()->sessions().constLast();
        QVERIFY(session->getCall());
        QVERIFY(!session->getCall()->isIncoming());
        QVERIFY(session->getContact());
        QCOMPARE(session->getContact()->displayName(), name);
        // The toolkit's menu popup warns of itself at every opening (the menus' own work mends
        // that); nothing else may warn.
        QStringList seen = qml.seen();
        seen.erase(std::remove_if(seen.begin(), seen.end(),
                       [](const QString& line) { return line.contains(QLatin1String("/MenuContentItem.qml:")); }),
            seen.end());
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
    }

    // Every control's caption shows whole at the theme's size: a two-word label takes two lines rather
    // than a smaller font.
    void captionsShowWholeAtOneSize()
    {
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("ines.carvalho"), session);
        QVERIFY(uiData);
        QQuickItem* controls = nullptr;
        QTRY_VERIFY((controls = itemIn(mainWindow(), uiData, QStringLiteral("callControls"))));
        QList<QQuickItem*> captions;
        collect(controls, QStringLiteral("callControlCaption"), captions);
        const int size = m_Style.fontSizes()->property("small").toInt();
        QVERIFY(size > 0);
        int shown = 0;
        for (QQuickItem* caption : qAsConst(captions)) {
            if (!caption->parentItem()->isVisible())
                continue;
            ++shown;
            const QString text = textOf(caption);
            QVERIFY2(!caption->property("truncated").toBool(), qPrintable(text + " is cut"));
            const int drawn = caption->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
            QVERIFY2(drawn == size, qPrintable(QStringLiteral("%1 drawn at %2 px").arg(text).arg(drawn)));
        }
        QVERIFY(shown >= 4);
    }

    // The call's time counts from its start: the window the tab becomes shows at least the time
    // the call had run when it moved.
    void timerKeepsCountingAcrossTabToWindow()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("ines.carvalho"), session);
        QVERIFY(uiData);
        const QDateTime start = session->getCall()->getStartTime();
        QVERIFY(start.isValid());

        QQuickItem* tabDuration = nullptr;
        QTRY_VERIFY((tabDuration = itemIn(mainWindow(), uiData, QStringLiteral("callDuration"))));
        // Once the tab shows a running time, the call moves.
        QTRY_VERIFY(shownSeconds(tabDuration) >= 1);
        emit uiData->detachTab();
        const qint64 elapsedAtMove = start.secsTo(QDateTime::currentDateTime());
        QVERIFY(elapsedAtMove >= 1);
        QTRY_VERIFY(commsManager()->getCommsWindow(session));
        QML::CommunicationsWindow* window = commsManager()->getCommsWindow(session);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QQuickItem* windowDuration = nullptr;
        QTRY_VERIFY((windowDuration = itemIn(window, uiData, QStringLiteral("callDuration"))));
        QTRY_VERIFY(shownSeconds(windowDuration) >= 0);
        const int shown = shownSeconds(windowDuration);
        QVERIFY2(shown >= elapsedAtMove,
            qPrintable(QStringLiteral("shows %1 s, the call had run %2 s").arg(shown).arg(elapsedAtMove)));
        // And never more than the call has run.
        QVERIFY(shown <= start.secsTo(QDateTime::currentDateTime()) + 1);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Digits typed with the keypad open go to the call as tones; the search field gets none, and
    // the caller's name, the call's state and its time stay in sight above the keys.
    void keypadDigitsGoToTheCall()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("kwame.asante"), session);
        QVERIFY(uiData);
        QQuickItem* search = findItem(qobject_cast<QQuickItem*>(mainWindow()->rootObject()), "searchField");
        QVERIFY(search);
        // Where the keyboard was before the keypad opened.
        QVERIFY(clickIn(mainWindow(), search));
        QTRY_VERIFY(search->hasActiveFocus());

        QQuickItem* keypadButton = nullptr;
        QTRY_VERIFY((keypadButton = itemIn(mainWindow(), uiData, QStringLiteral("dialpadButton"))));
        QVERIFY(clickIn(mainWindow(), keypadButton));
        QQuickItem* pad = itemIn(mainWindow(), uiData, QStringLiteral("dialPad"));
        QVERIFY(pad);
        QTRY_VERIFY(pad->isVisible());

        for (const char key : {'1', '2', '3', '#', '*', '0'})
            QTest::keyClick(mainWindow(), key);
        QCOMPARE(session->getCall()->getSentDtmf(), QStringLiteral("123#*0"));
        QCOMPARE(textOf(search), QString());
        QCOMPARE(textOf(itemIn(mainWindow(), uiData, QStringLiteral("dialpadDisplay"))), QStringLiteral("123#*0"));

        // The caller's name, state and time are shown, clear of the keys.
        const QRectF keys = sceneRect(pad);
        for (const char* name : {"callTitle", "callState", "callDuration"}) {
            QQuickItem* item = itemIn(mainWindow(), uiData, QString::fromLatin1(name));
            QVERIFY2(item && item->isVisible(), name);
            QVERIFY2(!sceneRect(item).intersects(keys), name);
        }
        QCOMPARE(textOf(itemIn(mainWindow(), uiData, QStringLiteral("callTitle"))), QStringLiteral("Kwame Asante"));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Ctrl+V on the call's keypad, and on the call's row of the main window's list, sends the
    // clipboard's dial-pad characters to the call as tones; the keypad shows them as typed.
    void pastedDigitsGoToTheCall_data()
    {
        QTest::addColumn<bool>("onRow");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("tones");
        QTest::newRow("keypad") << false << QStringLiteral("Ext. 12 (34)#") << QStringLiteral("1234#");
        QTest::newRow("keypad, pause kept") << false << QStringLiteral("*5, 6") << QStringLiteral("*5,6");
        QTest::newRow("row") << true << QStringLiteral("PIN: 98-76 #") << QStringLiteral("9876#");
    }

    void pastedDigitsGoToTheCall()
    {
        QFETCH(bool, onRow);
        QFETCH(QString, clipboard);
        QFETCH(QString, tones);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("kwame.asante"), session);
        QVERIFY(uiData);
        QGuiApplication::clipboard()->setText(clipboard);

        if (onRow) {
            QQuickItem* row = TestSupport::ActiveList::rowOf(session);
            QVERIFY(row);
            const QPoint at = TestSupport::ActiveList::settledPointOn(row);
            QVERIFY(!at.isNull());
            QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, at);
            QTRY_VERIFY(TestSupport::ActiveList::activeList()->hasActiveFocus());
        } else {
            QQuickItem* keypadButton = nullptr;
            QTRY_VERIFY((keypadButton = itemIn(mainWindow(), uiData, QStringLiteral("dialpadButton"))));
            QVERIFY(clickIn(mainWindow(), keypadButton));
            QQuickItem* pad = itemIn(mainWindow(), uiData, QStringLiteral("dialPad"));
            QVERIFY(pad);
            QTRY_VERIFY(pad->isVisible() && pad->hasActiveFocus());
        }
        QTest::keyClick(mainWindow(), Qt::Key_V, Qt::ControlModifier);

        QTRY_COMPARE(session->getCall()->getSentDtmf(), tones);
        if (!onRow)
            QCOMPARE(textOf(itemIn(mainWindow(), uiData, QStringLiteral("dialpadDisplay"))), tones);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Hung up, the call heads the history view, with the person called.
    void finishedCallHeadsTheHistory()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("priya.raman"), session);
        QVERIFY(uiData);
        QQuickItem* hangUp = nullptr;
        QTRY_VERIFY((hangUp = itemIn(mainWindow(), uiData, QStringLiteral("hangUpButton"))));
        QTRY_VERIFY(hangUp->isEnabled());
        QVERIFY(clickIn(mainWindow(), hangUp));
        QTRY_VERIFY(!session);

        mainWindow()->showCallHistory();
        QQuickItem* history = findItem(qobject_cast<QQuickItem*>(mainWindow()->rootObject()), "historyView");
        QVERIFY(history);
        QTRY_VERIFY(history->isVisible() && history->property("count").toInt() > 0);
        history->setProperty("contentY", 0);
        QQuickItem* top = nullptr;
        QTRY_VERIFY(
            QMetaObject::invokeMethod(history, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, top), Q_ARG(int, 0)) && top);
        QVERIFY2(textsIn(top).contains(QStringLiteral("Priya Raman")), qPrintable(textsIn(top).join(" | ")));
        QVERIFY(reachable(mainWindow(), top));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A call that rings while another runs is titled by its caller, in its toaster and in its
    // view once answered: it is no transfer.
    void secondCallerIsNamed()
    {
        QPointer<CommunicationSession> first;
        QVERIFY(TestSupport::Road::shownCall(QStringLiteral("hannah.lindqvist"), first));

        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Yes});
        QPointer<CommunicationSession> second = comms()->simulateIncomingCall(address("yuki.tanaka"));
        auto* toaster = qobject_cast<QML::CommunicationNotification*>(
            toasters()->findNotification(second, QML::CommunicationNotification::CallNotification));
        QVERIFY(toaster);
        QQuickItem* toasterRoot = qobject_cast<QQuickItem*>(toaster->rootObject());
        QTRY_COMPARE(textOf(findItem(toasterRoot, "toasterHeader")), QStringLiteral("Yuki Tanaka"));
        QVERIFY(clickIn(toaster, findItem(toasterRoot, "acceptButton")));
        QTRY_COMPARE(second->getCall()->getCallState(), int(CallBase::Connected));

        Utils::CommunicationSessionUiData* uiData = commsManager()->getCommsSessionUiData(second);
        QVERIFY(uiData);
        QCOMPARE(uiData->getTitle(), QStringLiteral("Yuki Tanaka"));
        QTRY_VERIFY(uiData->isActiveTab());
        QQuickItem* title = nullptr;
        QTRY_VERIFY((title = itemIn(mainWindow(), uiData, QStringLiteral("callTitle"))));
        QTRY_COMPARE(textOf(title), QStringLiteral("Yuki Tanaka"));
        // The first call, now held, keeps its own name.
        QCOMPARE(commsManager()->getCommsSessionUiData(first)->getTitle(), QStringLiteral("Hannah Lindqvist"));
    }

    // The consultation of a transfer, which the service ties to the call to hand on, is titled as
    // such in its view; that call keeps its caller's name.
    void consultationIsTitledAsATransfer()
    {
        QPointer<CommunicationSession> first;
        QVERIFY(TestSupport::Road::shownCall(QStringLiteral("hannah.lindqvist"), first));
        QPointer<CommunicationSession> consultation
            = comms()->createConsultationCall(first, address(QStringLiteral("yuki.tanaka")));
        QVERIFY(consultation);
        Utils::CommunicationSessionUiData* uiData = nullptr;
        QTRY_VERIFY((uiData = commsManager()->getCommsSessionUiData(consultation)) && uiData->isActiveTab());
        QQuickItem* title = nullptr;
        QTRY_VERIFY((title = itemIn(mainWindow(), uiData, QStringLiteral("callTitle"))));
        QTRY_COMPARE(textOf(title), QStringLiteral("Transfer Call: Yuki Tanaka"));
        QCOMPARE(commsManager()->getCommsSessionUiData(first)->getTitle(), QStringLiteral("Hannah Lindqvist"));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCallControlRoad)
#include "tst_callcontrolroad.moc"
