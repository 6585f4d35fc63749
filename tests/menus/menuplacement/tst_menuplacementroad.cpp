// Menus open where the user can read all of them: a chat window's Communication menu opens below
// its bar, or above it when the window sits low on the screen, never over the bar nor past the
// screen's edge, and scrolls only when it fits nowhere; a menu that went behind the bar's overflow
// button still opens by its letter.
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Windows/windowmanager.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommunicationSession.h>

#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QVariant>

namespace {

using Orq::Controllers::CommunicationSession;
using TestSupport::Road::mainWindow;
namespace MenuBar = Utils::MenuBar;

QString describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The window a drawn menu shows in, once it is on the screen; null when it never came.
QQuickWindow* popupOf(QObject* menu)
{
    auto* content = menu ? menu->property("__contentItem").value<QQuickItem*>() : nullptr;
    QQuickWindow* popup = content ? content->window() : nullptr;
    return popup && QTest::qWaitForWindowExposed(popup) && TestSupport::nextFrame(popup) ? popup : nullptr;
}

QRect globalRect(QQuickItem* item)
{
    return QRect(item->mapToGlobal(QPointF(0, 0)).toPoint(), item->size().toSize());
}

// The header of the bar that opens the menu.
QQuickItem* headerOf(QQuickItem* bar, Utils::MenuBarHandler* store, MenuBar::MenuId::Value menu)
{
    auto* model = qobject_cast<Utils::Menu::MenuModel*>(bar->property("menuModel").value<QObject*>());
    Utils::Menu::MenuItem* entry = store->getMenuItem(menu);
    return model && entry ? TestSupport::findItem(bar, QStringLiteral("menuBarHeader%1").arg(model->indexOf(entry)))
                          : nullptr;
}

} // namespace

class TestMenuPlacementRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QPointer<CommunicationSession> m_Session;

private slots:
    void initTestCase() { QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown)); }

    void cleanup()
    {
        QVERIFY(TestSupport::closeMenus());
        QVERIFY(TestSupport::Road::endCommunications());
    }

    // Every menu of a chat window's bar, the window near the top of the screen or so low that the
    // longer menus have no room below the bar.
    void barMenusKeepClearOfTheirBar_data()
    {
        QTest::addColumn<bool>("low");
        QTest::newRow("window at the top") << false;
        QTest::newRow("window low on the screen") << true;
    }

    void barMenusKeepClearOfTheirBar()
    {
        QFETCH(bool, low);
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::openChatFromToaster(QStringLiteral("bob"), QStringLiteral("Menus?"), m_Session);
        QVERIFY(uiData);
        QML::CommunicationsWindow* window = TestSupport::Road::shownSessionWindow(uiData);
        QVERIFY(window);
        TestSupport::QmlMessages qml(window->engine());
        const QRect area = Utils::WindowManager::availableGeometry();
        const int top = low ? area.bottom() - window->height() / 3 : area.top() + 40;
        window->setPosition(area.left() + 40, top);
        QTRY_COMPARE(window->position(), QPoint(area.left() + 40, top));

        QQuickItem* bar = TestSupport::menuBarOf(window);
        QVERIFY(bar);
        int opened = 0;
        for (QQuickItem* header : TestSupport::menuBarHeaders(bar)) {
            auto* entry = header->property("entry").value<Utils::Menu::MenuItem*>();
            if (!header->isVisible() || !entry || !header->property("isMenu").toBool() || !entry->isEnabled())
                continue;
            const QString name = entry->getText();
            QObject* menu = TestSupport::openBarMenu(window, entry);
            QVERIFY2(menu, qPrintable(name));
            QQuickWindow* popup = popupOf(menu);
            QVERIFY2(popup, qPrintable(name));
            ++opened;
            // The popup settles once its entries are laid out.
            QTRY_VERIFY2(area.contains(popup->geometry()),
                qPrintable(name + QLatin1Char(' ') + describe(popup->geometry()) + " off " + describe(area)));
            const QRect onBar = globalRect(header);
            const QRect shown = popup->geometry();
            QVERIFY2(!shown.intersects(onBar),
                qPrintable(name + QLatin1Char(' ') + describe(shown) + " covers its header at " + describe(onBar)));
            const int below = area.bottom() - onBar.bottom();
            const int above = onBar.top() - area.top();
            QVariant natural;
            QVERIFY(QMetaObject::invokeMethod(menu, "naturalHeight", Q_RETURN_ARG(QVariant, natural)));
            const bool opensBelow = natural.toInt() <= below || below >= above;
            const bool fits = natural.toInt() <= (opensBelow ? below : above);
            if (opensBelow)
                QCOMPARE(shown.top(), onBar.bottom() + 1);
            else if (fits)
                QCOMPARE(shown.bottom(), onBar.top() - 1);
            else
                QVERIFY2(shown.bottom() < onBar.top(), qPrintable(name + QLatin1Char(' ') + describe(shown)));
            // It scrolls only when the side it opened to cannot hold it.
            QCOMPARE(TestSupport::menuScrollArrow(popup->contentItem(), Qt::DownArrow) != nullptr, !fits);
            QVERIFY(TestSupport::closeMenus());
        }
        QVERIFY(opened > 1);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The main window is narrow: Help is reached behind the overflow button, and Alt+H opens it.
    void overflowedMenuOpensByItsLetter()
    {
        QML::MainWindow* main = mainWindow();
        main->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QQuickItem* bar = TestSupport::menuBarOf(main);
        QVERIFY(bar);
        auto* store = qobject_cast<Utils::MenuBarHandler*>(
            main->context()->contextProperty(QStringLiteral("menuBarHandler")).value<QObject*>());
        QVERIFY(store);
        QQuickItem* help = headerOf(bar, store, MenuBar::MenuId::EHelp);
        QVERIFY(help);
        QQuickItem* overflow = TestSupport::findItem(bar, QStringLiteral("menuBarOverflow"));
        QVERIFY(overflow);
        QTRY_VERIFY2(overflow->isVisible() && !help->isVisible(), "Help does not sit behind the overflow button");
        QCOMPARE(help->property("mnemonic").toString(), QStringLiteral("H"));

        QTest::keyPress(main, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyClick(main, Qt::Key_H, Qt::AltModifier);
        QTest::keyRelease(main, Qt::Key_Alt);
        auto* menu = help->property("menu").value<QObject*>();
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("__popupVisible").toBool());
        QQuickWindow* popup = popupOf(menu);
        QVERIFY(popup);
        const QRect area = Utils::WindowManager::availableGeometry();
        QTRY_VERIFY2(area.contains(popup->geometry()), qPrintable(describe(popup->geometry())));
        // What it lists is the Help menu's own.
        const QList<QObject*> entries = TestSupport::drawnEntries(menu);
        QVERIFY(!entries.isEmpty());
        QCOMPARE(entries.size(), store->getMenuItem(MenuBar::MenuId::EHelp)->getMenuModel()->getItems().size());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestMenuPlacementRoad)
#include "tst_menuplacementroad.moc"
