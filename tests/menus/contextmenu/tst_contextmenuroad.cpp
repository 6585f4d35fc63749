// Context menus and the menu bar's keyboard state of a signed-in user's windows. Context menus are drawn by the
// window's QML from the widget menu handed to openMenu: entries as the menu has them (plain text, check marks, greyed
// disabled ones, separators, a submenu to the side), picked with the mouse or the keyboard, closed with Escape or a
// click elsewhere, the widget menu deleted once the drawn one is gone; with QML menus switched off the widget menu
// itself pops up. A tap of Alt gives the bar the keys (underlined letters, a lit header), which a click in the window
// or Escape take back.
#include "../../common/demosession.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Settings.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QRect>
#include <QRectF>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;

namespace {

const char* const KUseQmlMenus = "settings/use_qml_menus";

void setUseQmlMenus(bool use)
{
    Orq::Settings(Orq::Settings::ApplicationSettings).setValue(QString::fromLatin1(KUseQmlMenus), use);
}

// A context menu as a popup handler builds one, with an entry for every kind the drawn menu shows.
struct TestMenu
{
    QPointer<QMenu> menu = new QMenu;
    QAction* call = menu->addAction(QStringLiteral("&Call <b>Ann</b>"));
    QAction* disabled = menu->addAction(QStringLiteral("&Delete"));
    QAction* separator = menu->addSeparator();
    QAction* favourite = menu->addAction(QStringLiteral("F&avourite"));
    QMenu* more = menu->addMenu(QStringLiteral("&More"));
    QAction* inner = more->addAction(QStringLiteral("&Inner"));

    TestMenu()
    {
        disabled->setEnabled(false);
        favourite->setCheckable(true);
        favourite->setChecked(true);
        call->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    }
    ~TestMenu() { delete menu; }

    QAction* byName(const QString& name) const
    {
        for (QAction* action : {call, disabled, favourite, inner}) {
            if (action->text().remove(QLatin1Char('&')).startsWith(name))
                return action;
        }
        return nullptr;
    }
};

// The open menu popups of the application, innermost last.
QList<QWindow*> openPopups()
{
    QList<QWindow*> popups;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && QByteArray(window->metaObject()->className()).contains("MenuPopupWindow"))
            popups << window;
    }
    return popups;
}

using TestSupport::drawnEntries;

bool popupStillVisible(const QPointer<QObject>& menu)
{
    return menu && menu->property("__popupVisible").toBool();
}

// The texts drawn in the item tree under item.
void drawnTexts(QQuickItem* item, QStringList& texts)
{
    if (!item || !item->isVisible())
        return;
    const QVariant text = item->property("text");
    if (item->inherits("QQuickText") && !text.toString().isEmpty())
        texts << text.toString();
    for (QQuickItem* child : item->childItems())
        drawnTexts(child, texts);
}

// Whether the innermost open menu has the keys, as a menu takes them once it is on screen.
bool menuHasTheKeys()
{
    return QTest::qWaitFor([] {
        const QList<QWindow*> popups = openPopups();
        return !popups.isEmpty() && QGuiApplication::focusWindow() == popups.constLast();
    });
}

// A key as the user presses it, to the window that has the keys. The release goes to the window
// in front then, as a menu may close on the press.
void pressKey(int key, const QString& text = QString())
{
    QWindow* target = QGuiApplication::focusWindow();
    QVERIFY(target);
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key(key), text, Qt::NoModifier);
    if (QWindow* front = QGuiApplication::focusWindow())
        QTest::sendKeyEvent(QTest::Release, front, Qt::Key(key), text, Qt::NoModifier);
}

} // namespace

class TestContextMenuRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QPointer<QML::CommunicationsWindow> m_CommsWindow;

    QML::Window* window(const QString& which) const
    {
        if (which == QLatin1String("communications"))
            return m_CommsWindow;
        return app()->getMainWindow();
    }

    static QObject* drawnMenu(QML::Window* window)
    {
        QQuickItem* host = findItem(window->contentItem(), QStringLiteral("contextMenuHost"));
        return host ? host->property("menu").value<QObject*>() : nullptr;
    }

    // Hands the menu to the window as a popup handler does; the drawn menu once it shows.
    QObject* open(QML::Window* window, QMenu* menu, QPoint pos = QPoint(20, 40))
    {
        // A menu closed just before hands the keys back to its window a moment later, which can come
        // after this request: ask again until the window has them.
        const bool active = QTest::qWaitFor([window] {
            if (!window->isActive())
                window->requestActivate();
            return window->isActive();
        });
        if (!active)
            return nullptr;
        window->openMenu(menu, pos);
        QObject* drawn = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            drawn = drawnMenu(window);
            return popupStillVisible(drawn);
        });
        return shown && menuHasTheKeys() ? drawn : nullptr;
    }

    static QQuickItem* visualOf(QObject* drawn, int row)
    {
        QObject* entry = drawnEntries(drawn).value(row);
        return entry ? entry->property("__visualItem").value<QQuickItem*>() : nullptr;
    }

    // Clicks the drawn entry of the row once the popup has grown to show it.
    static bool clickEntry(QObject* drawn, int row)
    {
        QQuickItem* visual = visualOf(drawn, row);
        if (!visual)
            return false;
        const auto centre = [visual] { return visual->mapToScene(QPointF(visual->width() / 2, visual->height() / 2)); };
        const bool shown = QTest::qWaitFor([&] {
            return visual->window() && visual->isVisible() && visual->height() > 0
                && QRectF(QPointF(0, 0), visual->window()->size()).contains(centre());
        });
        if (!shown)
            return false;
        // The pointer comes there first, as a hand brings it: the drawn menu picks the entry under
        // the pointer, which a press alone does not set where a previous menu was clicked.
        QTest::mouseMove(visual->window(), QPoint(0, 0));
        QTest::mouseMove(visual->window(), centre().toPoint());
        QTest::mouseClick(visual->window(), Qt::LeftButton, Qt::NoModifier, centre().toPoint());
        return true;
    }

    static void addWindows()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("main window") << QStringLiteral("main");
        QTest::newRow("communications window") << QStringLiteral("communications");
    }

private slots:
    void initTestCase()
    {
        setUseQmlMenus(true);
        QVERIFY(TestSupport::Demo::signIn());
        app()->getMainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(app()->getMainWindow()));

        QPointer<CommunicationSession> session
            = comms()->simulateIncomingChat(address("hannah.lindqvist"), QStringLiteral("Lunch?"));
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = nullptr;
        QTRY_VERIFY((uiData = commsManager()->getCommsSessionUiData(session)));
        m_CommsWindow = commsManager()->getCommsWindow(session);
        if (!m_CommsWindow)
            m_CommsWindow = commsManager()->createAndShowCommsWindow(uiData, true);
        QVERIFY(m_CommsWindow);
        QVERIFY(QTest::qWaitForWindowExposed(m_CommsWindow));
    }

    void cleanup()
    {
        setUseQmlMenus(true);
        for (int i = 0; i < 5 && !openPopups().isEmpty(); ++i) {
            menuHasTheKeys();
            pressKey(Qt::Key_Escape);
        }
        QTRY_VERIFY(openPopups().isEmpty());
    }

    // Every entry is drawn as the widget menu has it, texts as they are written.
    void drawsTheEntries_data() { addWindows(); }
    void drawsTheEntries()
    {
        QFETCH(QString, which);
        TestSupport::QmlMessages qml(window(which)->engine());
        TestMenu test;
        QPointer<QObject> drawn = open(window(which), test.menu);
        QVERIFY(drawn);

        const QList<QObject*> entries = drawnEntries(drawn);
        QCOMPARE(entries.size(), 5);
        QVERIFY(entries.at(0)->property("enabled").toBool());
        QVERIFY(!entries.at(1)->property("enabled").toBool());
        QVERIFY(entries.at(2)->inherits("QQuickMenuSeparator1"));
        QVERIFY(entries.at(3)->property("checkable").toBool());
        QVERIFY(entries.at(3)->property("checked").toBool());
        QCOMPARE(entries.at(4)->property("title").toString(), QStringLiteral("&More"));

        const QList<QWindow*> popups = openPopups();
        QCOMPARE(popups.size(), 1);
        auto* popup = qobject_cast<QQuickWindow*>(popups.first());
        QVERIFY(popup);
        QStringList texts;
        QTRY_VERIFY(
            (texts.clear(), drawnTexts(popup->contentItem(), texts), texts.contains(QStringLiteral("all <b>Ann</b>"))));
        for (const QString& part :
            {QStringLiteral("C"), QStringLiteral("Ctrl+K"), QStringLiteral("\u2713"), QStringLiteral("\u25b8")})
            QVERIFY2(texts.contains(part), qPrintable(part + QStringLiteral(" not in ") + texts.join('|')));
        // Where it was asked for, in the window's own points.
        QCOMPARE(popup->position(), window(which)->mapToGlobal(QPoint(20, 40)));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A click on an entry runs its action once the drawn menu has closed, and the widget menu goes
    // after it; a click on a disabled entry does nothing.
    void clickPicks_data() { addWindows(); }
    void clickPicks()
    {
        QFETCH(QString, which);
        TestMenu test;
        QSignalSpy called(test.call, &QAction::triggered);
        QSignalSpy deleted(test.disabled, &QAction::triggered);
        QPointer<QObject> drawn = open(window(which), test.menu);
        QVERIFY(drawn);

        QVERIFY(clickEntry(drawn, 1));
        QCoreApplication::processEvents();
        QVERIFY(popupStillVisible(drawn));

        QVERIFY(clickEntry(drawn, 0));
        QTRY_COMPARE(called.count(), 1);
        QTRY_VERIFY(!test.menu);
        QCOMPARE(deleted.count(), 0);
        QVERIFY(openPopups().isEmpty());
        QVERIFY(!window(which)->menuModel());
    }

    // A check mark picked from the drawn menu changes the action's state both ways, as the widget
    // menu does.
    void clickTogglesACheckableEntry_data() { addWindows(); }
    void clickTogglesACheckableEntry()
    {
        QFETCH(QString, which);
        for (const bool wasChecked : {false, true}) {
            TestMenu test;
            test.favourite->setChecked(wasChecked);
            QSignalSpy toggled(test.favourite, &QAction::toggled);
            QPointer<QObject> drawn = open(window(which), test.menu);
            QVERIFY(drawn);
            QVERIFY(clickEntry(drawn, 3));
            QTRY_COMPARE(toggled.count(), 1);
            QCOMPARE(test.favourite->isChecked(), !wasChecked);
            QTRY_VERIFY(openPopups().isEmpty());
        }
    }

    // Up and Down pass over disabled entries and separators, Right opens the submenu, Return or
    // Space picks, a mnemonic letter picks its entry (or opens its submenu).
    void keysNavigateAndPick_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("picked");
        const QString main = QStringLiteral("main");
        QTest::newRow("Down, Return") << main << QList<int>{Qt::Key_Down, Qt::Key_Return} << QString() << "Call";
        QTest::newRow("past disabled and separator")
            << main << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Space} << QString() << "Favourite";
        QTest::newRow("Up from the end") << main
                                         << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up,
                                                Qt::Key_Return}
                                         << QString() << "Favourite";
        QTest::newRow("Right into the submenu")
            << main << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return} << QString()
            << "Inner";
        QTest::newRow("mnemonic") << main << QList<int>{} << QStringLiteral("a") << "Favourite";
        QTest::newRow("mnemonic of a submenu") << main << QList<int>{} << QStringLiteral("mi") << "Inner";
        QTest::newRow("communications window")
            << QStringLiteral("communications") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << QString()
            << "Favourite";
    }
    void keysNavigateAndPick()
    {
        QFETCH(QString, which);
        QFETCH(QList<int>, keys);
        QFETCH(QString, letters);
        QFETCH(QString, picked);
        TestMenu test;
        QAction* expected = test.byName(picked);
        QVERIFY(expected);
        QList<QAction*> triggered;
        for (QAction* action : {test.call, test.disabled, test.favourite, test.inner})
            connect(action, &QAction::triggered, this, [&triggered, action] { triggered << action; });
        QPointer<QObject> drawn = open(window(which), test.menu);
        QVERIFY(drawn);

        for (int key : keys) {
            const int popups = openPopups().size();
            pressKey(key);
            if (key == Qt::Key_Right) {
                QTRY_COMPARE(openPopups().size(), popups + 1);
                QVERIFY(menuHasTheKeys());
            }
        }
        for (QChar letter : letters) {
            const int popups = openPopups().size();
            pressKey(Qt::Key_A + (letter.toUpper().unicode() - 'A'), QString(letter));
            if (letter == QLatin1Char('m')) {
                QTRY_COMPARE(openPopups().size(), popups + 1);
                QVERIFY(menuHasTheKeys());
            }
        }
        QTRY_COMPARE(triggered, QList<QAction*>{expected});
        QTRY_VERIFY(openPopups().isEmpty());
        QTRY_VERIFY(!test.menu);
    }

    // The mnemonic of a disabled entry picks nothing.
    void disabledMnemonicPicksNothing()
    {
        TestMenu test;
        QSignalSpy deleted(test.disabled, &QAction::triggered);
        QObject* drawn = open(window(QStringLiteral("main")), test.menu);
        QVERIFY(drawn);
        pressKey(Qt::Key_D, QStringLiteral("d"));
        QCoreApplication::processEvents();
        QCOMPARE(deleted.count(), 0);
    }

    // Escape, or a click beside the menu, closes it without running anything, and the widget menu
    // goes with it.
    void closesWithoutPicking_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("escape");
        QTest::newRow("main, Escape") << QStringLiteral("main") << true;
        QTest::newRow("main, click beside") << QStringLiteral("main") << false;
        QTest::newRow("communications, Escape") << QStringLiteral("communications") << true;
        QTest::newRow("communications, click beside") << QStringLiteral("communications") << false;
    }
    void closesWithoutPicking()
    {
        QFETCH(QString, which);
        QFETCH(bool, escape);
        TestMenu test;
        QSignalSpy called(test.call, &QAction::triggered);
        QPointer<QObject> drawn = open(window(which), test.menu);
        QVERIFY(drawn);
        if (escape) {
            pressKey(Qt::Key_Escape);
        } else {
            QWindow* popup = openPopups().value(0);
            QVERIFY(popup);
            // Beside the menu, in the popup's coordinates, as the popup sees a press elsewhere.
            QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, QPoint(popup->width() + 20, popup->height() + 20));
        }
        QTRY_VERIFY(!popupStillVisible(drawn));
        QTRY_VERIFY(!test.menu);
        QCOMPARE(called.count(), 0);
    }

    // A menu handed over while another is drawn takes its place; the first widget menu goes.
    void newMenuReplacesTheOpenOne()
    {
        QML::Window* main = window(QStringLiteral("main"));
        TestSupport::QmlMessages qml(main->engine());
        TestMenu first;
        QVERIFY(open(main, first.menu));
        QPointer<QMenu> second = new QMenu;
        QAction* only = second->addAction(QStringLiteral("&Second"));
        QSignalSpy picked(only, &QAction::triggered);
        main->openMenu(second, QPoint(30, 60));
        QTRY_VERIFY(!first.menu);
        QPointer<QObject> drawn;
        QTRY_VERIFY(popupStillVisible(drawn = drawnMenu(main)));
        QCOMPARE(drawnEntries(drawn).size(), 1);
        QTRY_COMPARE(openPopups().size(), 1);
        QVERIFY(menuHasTheKeys());
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
        QTRY_COMPARE(picked.count(), 1);
        QTRY_VERIFY(!second);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A menu asked for at the null point opens at the mouse.
    void nullPointOpensAtTheMouse()
    {
        QML::Window* main = window(QStringLiteral("main"));
        main->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(main));
        // Where the mouse is; moving it here would move it over the window and its popups.
        const QPoint mouse = QCursor::pos();
        TestMenu test;
        main->openMenu(test.menu, QPoint(0, 0));
        QTRY_VERIFY(popupStillVisible(drawnMenu(main)));
        QWindow* popup = openPopups().value(0);
        QVERIFY(popup);
        QCOMPARE(popup->position(), mouse);
    }

    // Asked for at the window's far corner, the menu stays on the screen.
    void staysOnTheScreen()
    {
        QML::Window* main = window(QStringLiteral("main"));
        TestMenu test;
        const QRect screen = main->screen()->availableGeometry();
        const QPoint corner = main->mapFromGlobal(screen.bottomRight() - QPoint(2, 2));
        QVERIFY(open(main, test.menu, corner));
        QWindow* popup = openPopups().value(0);
        QVERIFY(popup);
        QTRY_VERIFY2(screen.contains(popup->geometry()),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(popup->x())
                           .arg(popup->y())
                           .arg(popup->width())
                           .arg(popup->height())));
    }

    // A tap of Alt lights the first header and gives the bar the keys; Left and Right move between
    // the headers, Escape gives the keys back to the item that had them.
    void altTapGivesTheBarTheKeys()
    {
        QML::Window* main = window(QStringLiteral("main"));
        TestSupport::QmlMessages qml(main->engine());
        QQuickItem* bar = findItem(main->contentItem(), QStringLiteral("menuBar"));
        QQuickItem* search = findItem(main->contentItem(), QStringLiteral("searchField"));
        QVERIFY(bar && search);
        main->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(main));
        search->forceActiveFocus();
        QTRY_VERIFY(search->hasActiveFocus());

        QTest::keyClick(main, Qt::Key_Alt);
        QTRY_VERIFY(main->altPressed());
        QVERIFY(bar->hasActiveFocus());
        QCOMPARE(bar->property("__keyIndex").toInt(), 0);
        QVERIFY(findItem(bar, QStringLiteral("menuBarHeader0"))->property("active").toBool());
        QTest::keyClick(main, Qt::Key_Right);
        QCOMPARE(bar->property("__keyIndex").toInt(), 1);
        QTest::keyClick(main, Qt::Key_Left);
        QTest::keyClick(main, Qt::Key_Left);
        QVERIFY(bar->property("__keyIndex").toInt() > 1);
        QTest::keyClick(main, Qt::Key_Escape);
        QVERIFY(!main->altPressed());
        QVERIFY(search->hasActiveFocus());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // From the bar's keyboard state, Down opens the lit header's menu, and a header's letter opens
    // its own; Alt held with the letter does the same from anywhere. Alt pressed with another key
    // is no tap.
    void keysOpenTheBarsMenus_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Alt, Down") << QStringLiteral("down");
        QTest::newRow("Alt, letter") << QStringLiteral("letter");
        QTest::newRow("Alt+letter") << QStringLiteral("alt+letter");
    }
    void keysOpenTheBarsMenus()
    {
        QFETCH(QString, how);
        QML::Window* main = window(QStringLiteral("main"));
        QQuickItem* bar = findItem(main->contentItem(), QStringLiteral("menuBar"));
        QVERIFY(bar);
        main->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QQuickItem* second = findItem(bar, QStringLiteral("menuBarHeader1"));
        QVERIFY(second);
        const QString letter = second->property("mnemonic").toString();
        QVERIFY2(!letter.isEmpty(), "the second menu of the bar has a letter");
        const auto key = Qt::Key(letter.at(0).unicode());
        // A text field has the keys, and takes neither Alt nor the letter as text.
        QQuickItem* search = findItem(main->contentItem(), QStringLiteral("searchField"));
        QVERIFY(search);
        search->forceActiveFocus();
        QTRY_VERIFY(search->hasActiveFocus());

        if (how == QLatin1String("alt+letter")) {
            QTest::keyPress(main, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyClick(main, key, Qt::AltModifier);
            QTest::keyRelease(main, Qt::Key_Alt);
        } else {
            QTest::keyClick(main, Qt::Key_Alt);
            QTRY_VERIFY(main->altPressed());
            if (how == QLatin1String("down")) {
                QTest::keyClick(main, Qt::Key_Right);
                QTest::keyClick(main, Qt::Key_Down);
            } else {
                QTest::keyClick(main, key, Qt::NoModifier);
            }
        }
        auto* menu = second->property("menu").value<QObject*>();
        QTRY_VERIFY(popupStillVisible(menu));
        QVERIFY(!main->altPressed());
        QCOMPARE(search->property("text").toString(), QString());
        QVERIFY(menu->property("underlineMnemonics").toBool());
    }

    void altWithAnotherKeyIsNoTap()
    {
        QML::Window* main = window(QStringLiteral("main"));
        main->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyPress(main, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyClick(main, Qt::Key_Tab, Qt::AltModifier);
        QTest::keyRelease(main, Qt::Key_Alt);
        QCoreApplication::processEvents();
        QVERIFY(!main->altPressed());
    }

    // A click in the window takes the keys from the bar, in every window.
    void clickLeavesTheBar_data() { addWindows(); }
    void clickLeavesTheBar()
    {
        QFETCH(QString, which);
        QML::Window* target = window(which);
        QQuickItem* bar = findItem(target->contentItem(), QStringLiteral("menuBar"));
        QVERIFY(bar);
        if (!bar->isVisible())
            QSKIP("the window shows no menu bar");
        target->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(target));
        QTest::keyClick(target, Qt::Key_Alt);
        QTRY_VERIFY(target->altPressed());
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(target->width() / 2, target->height() - 5));
        QTRY_VERIFY(!target->altPressed());
    }

    // With QML menus switched off, the widget menu itself pops up, and goes once it hides.
    void widgetModePopsUpTheMenu_data() { addWindows(); }
    void widgetModePopsUpTheMenu()
    {
        QFETCH(QString, which);
        setUseQmlMenus(false);
        TestMenu test;
        QSignalSpy called(test.call, &QAction::triggered);
        QML::Window* target = window(which);
        target->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(target));
        target->openMenu(test.menu, QPoint(20, 40));
        QTRY_COMPARE(QApplication::activePopupWidget(), test.menu.data());
        QCOMPARE(test.menu->pos(), target->mapToGlobal(QPoint(20, 40)));
        QVERIFY(!popupStillVisible(drawnMenu(target)));
        QTest::mouseClick(test.menu, Qt::LeftButton, Qt::NoModifier, test.menu->actionGeometry(test.call).center());
        QTRY_COMPARE(called.count(), 1);
        QTRY_VERIFY(!test.menu);
    }

    // A model that its owner hands over and then destroys takes the drawn menu with it.
    void destroyedModelClosesTheMenu()
    {
        QML::Window* main = window(QStringLiteral("main"));
        QPointer<QMenu> source = new QMenu;
        source->addAction(QStringLiteral("&Available"));
        source->addAction(QStringLiteral("&Busy"));
        QPointer<Utils::Menu::MenuModel> owned = Utils::Menu::MenuModel::createModelFromQMenu(source, nullptr);
        main->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(main));
        main->openMenu(nullptr, QPoint(20, 40), false, owned);
        QPointer<QObject> drawn;
        QTRY_VERIFY(popupStillVisible(drawn = drawnMenu(main)));
        delete owned;
        QTRY_VERIFY(!popupStillVisible(drawnMenu(main)));
        QTRY_VERIFY(openPopups().isEmpty());
        QTRY_COMPARE(QGuiApplication::focusWindow(), main);
        delete source;

        // The window is left able to draw the next menu.
        TestMenu next;
        QSignalSpy called(next.call, &QAction::triggered);
        QPointer<QObject> again = open(main, next.menu);
        QVERIFY(again);
        QVERIFY(clickEntry(again, 0));
        QTRY_COMPARE(called.count(), 1);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestContextMenuRoad)
#include "tst_contextmenuroad.moc"
