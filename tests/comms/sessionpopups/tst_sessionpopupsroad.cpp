// The context menus of the signed-in main window as the user opens them: a right click or the menu
// key on a session's tab offers the session's commands and they act on the service; a right click
// on the call-history button marks the missed calls as seen.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "libqml/utils/style.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Settings.h>

#include <QAction>
#include <QGuiApplication>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <algorithm>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using Orq::Models::TimelineEntry;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;
using TestSupport::Road::tabOf;
using WindowAction = Utils::Actions::CommunicationsWindowMenuActions;

namespace {

// The visible entries of the menu the window shows, a separator as "-".
QStringList shownEntries()
{
    QStringList texts;
    const Utils::Menu::MenuModel* model = mainWindow()->menuModel();
    if (!model)
        return texts;
    for (const Utils::Menu::MenuItem* entry : model->getItems()) {
        if (entry->isVisible())
            texts << (entry->isSeparator() ? QStringLiteral("-") : entry->getText());
    }
    return texts;
}

Utils::Menu::MenuItem* shownEntry(const QString& text)
{
    const Utils::Menu::MenuModel* model = mainWindow()->menuModel();
    if (!model)
        return nullptr;
    for (Utils::Menu::MenuItem* entry : model->getItems()) {
        if (entry->isVisible() && entry->getText() == text)
            return entry;
    }
    return nullptr;
}

// The item a press of the button at the scene point goes to: the topmost enabled one there that
// takes the button.
QQuickItem* receiverAt(QQuickItem* item, const QPointF& scene, Qt::MouseButton button)
{
    if (!item || !item->isVisible() || !item->isEnabled())
        return nullptr;
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QQuickItem* found = receiverAt(*it, scene, button))
            return found;
    }
    const bool inside = item->contains(item->mapFromScene(scene));
    return inside && (item->acceptedMouseButtons() & button) ? item : nullptr;
}

// A right click at the item's point once the window delivers it to receiver, or false.
bool rightClick(QQuickItem* target, const QPointF& local, QQuickItem* receiver)
{
    const bool reached = QTest::qWaitFor([&] {
        return receiverAt(mainWindow()->contentItem(), target->mapToScene(local), Qt::RightButton) == receiver;
    });
    if (reached) {
        const QPoint at = target->mapToScene(local).toPoint();
        QTest::mouseMove(mainWindow(), at);
        QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier, at);
    }
    return reached;
}

QQuickItem* menuArea(QQuickItem* tab)
{
    return TestSupport::findItem(tab, QStringLiteral("tabMenuArea"));
}

// The mouse area of a left-pane button.
QQuickItem* buttonArea(QQuickItem* button)
{
    for (QQuickItem* child : button->childItems()) {
        if (child->acceptedMouseButtons() & Qt::RightButton)
            return child;
    }
    return nullptr;
}

int newEntries(int type)
{
    int count = 0;
    for (const Orq::Models::TimelineRecord* entry : app()->currentSession()->timelineData()->records()) {
        if (entry->type == type && entry->isNew)
            ++count;
    }
    return count;
}

} // namespace

class TestSessionPopupsRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

    // A call from the caller answered in a tab of the main window.
    CommunicationSession* answeredCall(const QString& caller)
    {
        QPointer<CommunicationSession> session = comms()->simulateIncomingCall(TestSupport::Demo::address(caller));
        if (!session)
            return nullptr;
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
        if (!uiData)
            return nullptr;
        emit session->activated();
        uiData->answerCall();
        if (!QTest::qWaitFor([&] { return session && session->callActive() && tabOf(uiData); }))
            return nullptr;
        return session;
    }

    // The menu the window shows for the tab: the session's end, hold and mute on top, the tab's
    // own entry last.
    void checkTabMenu(CommunicationSession* session)
    {
        WindowAction* actions = TestSupport::Demo::commsManager()->getCommsSessionUiData(session)->getMenuActions();
        QVERIFY(actions);
        const auto top = [actions] {
            return QStringList{actions->getAction(WindowAction::ActionEndCommunications)->text(),
                actions->getAction(WindowAction::ActionHoldCall)->text(),
                actions->getAction(WindowAction::ActionMuteMic)->text(), QStringLiteral("-")};
        };
        // The end entry follows its action's text, which settles with the answered call's state.
        QTRY_VERIFY2(shownEntries().mid(0, top().size()) == top(), qPrintable(shownEntries().join(QLatin1Char('|'))));
        QCOMPARE(shownEntries().last(), actions->getAction(WindowAction::ActionCloseTabOrWindow)->text());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        // Sessions go to tabs of the main window.
        TestSupport::Demo::setConfig(Config::CommsWindowPolicy, QString());
        // A tab with a running call closes without the question whether to end it.
        Orq::Settings(Orq::Settings::UserSettings, app()->currentSession()->userLocalData())
            .setValue(QStringLiteral("settings/confirmations/endCommunication"), false);
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_COMPARE(TestSupport::Demo::commsManager()->getAllCommsSessionUiData().size(), 0);
    }

    void rightClickOnTabEndsCall()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> session = answeredCall(QStringLiteral("priya.raman"));
        QVERIFY(session);
        QQuickItem* tab = tabOf(TestSupport::Demo::commsManager()->getCommsSessionUiData(session));
        QVERIFY(tab);
        QTRY_VERIFY(tab->isVisible() && tab->width() > 60);

        QVERIFY(rightClick(tab, QPointF(30, tab->height() / 2), menuArea(tab)));
        QTRY_VERIFY(!shownEntries().isEmpty());
        checkTabMenu(session);
        if (QTest::currentTestFailed())
            return;

        Utils::Menu::MenuItem* end = shownEntry(shownEntries().first());
        QVERIFY(end);
        end->deferredTrigger();
        QTRY_VERIFY2(!session || !session->callActive(), "End reaches the service");
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void menuKeyOnTabClosesIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }

    void menuKeyOnTabClosesIt()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> session = answeredCall(QStringLiteral("tomasz.wielgosz"));
        QVERIFY(session);
        QPointer<Utils::CommunicationSessionUiData> uiData
            = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
        QQuickItem* tab = tabOf(uiData);
        QVERIFY(tab);
        tab->forceActiveFocus();
        QTRY_VERIFY(tab->hasActiveFocus());

        // The last test's menu may still be the window's: wait for the one this key opens.
        const QPointer<const Utils::Menu::MenuModel> before = mainWindow()->menuModel();
        QTest::keyClick(mainWindow(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(mainWindow()->menuModel() && mainWindow()->menuModel() != before.data());
        QTRY_VERIFY(!shownEntries().isEmpty());
        checkTabMenu(session);
        if (QTest::currentTestFailed())
            return;

        Utils::Menu::MenuItem* close = shownEntry(shownEntries().last());
        QVERIFY(close);
        close->deferredTrigger();
        QTRY_VERIFY2(!session, "closing the tab ends its session");
        QTRY_VERIFY(!tabOf(uiData));
        // Picked without the drawn menu, as when the far end ends the session while the menu is
        // open: the menu goes with the session and gives the keys back to the window.
        QTRY_VERIFY2(!mainWindow()->menuModel(), "the menu of an ended session stays drawn");
        QTRY_VERIFY(QGuiApplication::focusWindow() == mainWindow());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void callHistoryButtonMarksCallsViewed()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY2(newEntries(TimelineEntry::Call) > 0, "the demo history has a missed call not yet seen");
        const int voicemails = newEntries(TimelineEntry::Voicemail);
        QQuickItem* button = item(QStringLiteral("leftPaneButton2"));
        QVERIFY(button);
        QVERIFY(rightClick(button, QPointF(button->width() / 2, button->height() / 2), buttonArea(button)));
        QTRY_VERIFY(shownEntry(QStringLiteral("Mark Calls as Viewed")));
        QCOMPARE(shownEntries(),
            (QStringList{QStringLiteral("Mark All as Viewed"), QStringLiteral("-"),
                QStringLiteral("Mark Calls as Viewed"), QStringLiteral("Mark Voicemails as Viewed")}));
        shownEntry(QStringLiteral("Mark Calls as Viewed"))->deferredTrigger();
        QTRY_COMPARE(newEntries(TimelineEntry::Call), 0);
        QCOMPARE(newEntries(TimelineEntry::Voicemail), voicemails);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void contactsButtonOffersSorting()
    {
        QQuickItem* button = item(QStringLiteral("leftPaneButton0"));
        QVERIFY(button);
        QVERIFY(rightClick(button, QPointF(button->width() / 2, button->height() / 2), buttonArea(button)));
        QTRY_VERIFY(shownEntry(QStringLiteral("Sort by Last Name")));
        QVERIFY(shownEntry(QStringLiteral("Sort by First Name")));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestSessionPopupsRoad)
#include "tst_sessionpopupsroad.moc"
