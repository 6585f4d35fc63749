// jade's service offers no calls from this computer, neither audio nor video: no way of the main window
// into a call offers one or starts one, walked with the mouse and the keys as a user tries them.
#include "../../common/demosession.h"
#include "../../common/eventturns.h"
#include "../../common/hoverpointer.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/TimelineEntry.h>

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QSet>
#include <QTest>

#include <functional>

using Gesture = std::function<bool()>;
Q_DECLARE_METATYPE(Gesture)

namespace {

using TestSupport::Road::item;
using TestSupport::Road::mainWindow;
namespace Hover = TestSupport::Hover;
namespace MenuBar = Utils::MenuBar;

// What the menus would read for a call started from this computer or for one that leads to it.
const QSet<QString> KCallEntries{QStringLiteral("Call"), QStringLiteral("Video Call"),
    QStringLiteral("Call from Desk Phone"), QStringLiteral("Call from Phone"), QStringLiteral("Test Call"),
    QStringLiteral("Pull Call"), QStringLiteral("Retrieve Parked Call"), QStringLiteral("Dialing Service")};

// The calls the service holds that have not ended.
int runningCalls()
{
    int calls = 0;
    for (const Orq::Controllers::CommunicationSession* session : TestSupport::Demo::comms()->sessions()) {
        if (!session->hasEnded() && session->getCall())
            ++calls;
    }
    return calls;
}

// The entries of a drawn menu and its submenus that the user sees and that offer a call.
QStringList shownCallEntries(QObject* menu)
{
    QStringList found;
    for (QObject* entry : TestSupport::drawnEntries(menu)) {
        if (!entry->property("visible").toBool())
            continue;
        const QString text = entry->property("text").toString().remove(QLatin1Char('&'));
        if (KCallEntries.contains(text))
            found << text;
        if (entry->property("items").isValid())
            found << shownCallEntries(entry);
    }
    return found;
}

// A point of the row left of the buttons it may carry at its right end.
QPoint pointOn(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 3, item->height() / 2)).toPoint();
}

bool showView(int button, const QString& view)
{
    QQuickItem* shown = item(QStringLiteral("leftPaneButton%1").arg(button));
    return shown && TestSupport::click(mainWindow(), shown) && QTest::qWaitFor([view] {
        QQuickItem* active = item(QStringLiteral("activeView"));
        return active && active->state() == view;
    });
}

// The first person of the list with a number to call, selected with a click; the drawn row, or null.
QQuickItem* selectedContactRow()
{
    if (!showView(0, QStringLiteral("contactsView")))
        return nullptr;
    const int row = Hover::firstContactRow(mainWindow(), [](const Orq::Contacts::IContact* contact) {
        return contact->getId() > 0 && !contact->callableAddress().isEmpty();
    });
    QQuickItem* drawn = row >= 0 ? Hover::shownRow(item(QStringLiteral("contactList")), row) : nullptr;
    if (!drawn)
        return nullptr;
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, pointOn(drawn));
    const QAbstractItemModel* model = mainWindow()->contactModel();
    const int selected = model->roleNames().key("selected", -1);
    return QTest::qWaitFor([&] { return model->index(row, 0).data(selected).toBool(); }) ? drawn : nullptr;
}

// The first call of the call history, drawn; or null.
QQuickItem* historyCallRow()
{
    if (!showView(2, QStringLiteral("callHistoryView")))
        return nullptr;
    QQuickItem* list = item(QStringLiteral("historyView"));
    const auto* model = list ? list->property("model").value<QAbstractItemModel*>() : nullptr;
    if (!model || !QTest::qWaitFor([model] { return model->rowCount() > 0; }))
        return nullptr;
    const int type = model->roleNames().key("entryType", -1);
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(type).toInt() == Orq::Models::TimelineEntry::Call)
            return Hover::shownRow(list, row);
    }
    return nullptr;
}

// The context menu that the right click on the row opened, once it shows with its entries.
QObject* rowMenu(QQuickItem* row)
{
    QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier, pointOn(row));
    QQuickItem* host = item(QStringLiteral("contextMenuHost"));
    QObject* menu = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        menu = host ? host->property("menu").value<QObject*>() : nullptr;
        return menu && menu->property("__popupVisible").toBool() && !TestSupport::drawnEntries(menu).isEmpty();
    });
    return shown ? menu : nullptr;
}

// The bar's menu opened with the mouse.
QObject* barMenu(MenuBar::MenuId::Value id)
{
    Utils::Menu::MenuItem* top = mainWindow()->getMenuBarHandler()->getMenuItem(id);
    return top ? TestSupport::openBarMenu(mainWindow(), top) : nullptr;
}

bool noCallEntry(QObject* menu)
{
    const QStringList found = menu ? shownCallEntries(menu) : QStringList{QStringLiteral("(no menu)")};
    if (!found.isEmpty())
        qWarning() << "call entries shown:" << found;
    return TestSupport::closeMenus() && found.isEmpty();
}

// The search field with the text typed into it, once the search for it has run.
bool typedIntoSearch(const QString& text)
{
    QQuickItem* field = item(QStringLiteral("searchField"));
    auto* input = field ? field->property("textInput").value<QQuickItem*>() : nullptr;
    if (!input || !showView(0, QStringLiteral("contactsView")) || !TestSupport::click(mainWindow(), field)
        || !QTest::qWaitFor([input] { return input->hasActiveFocus(); }))
        return false;
    for (const QChar c : text)
        QTest::keyClick(mainWindow(), c.toLatin1());
    return QTest::qWaitFor([] { return mainWindow()->isSearchView(); }, TestSupport::Demo::KSlowStepMs);
}

} // namespace

class TestCallsOffRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("jade")));
        mainWindow()->resize(900, 700);
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        QTRY_VERIFY(!Hover::contactRows(mainWindow()).isEmpty());
    }

    void cleanup()
    {
        QVERIFY(TestSupport::closeMenus());
        QVERIFY(TestSupport::Road::endCommunications());
        mainWindow()->clearSearchField();
    }

    // Each way into a call: what it shows offers none, and what it does starts none.
    void noWayIntoACall_data()
    {
        QTest::addColumn<Gesture>("gesture");

        QTest::newRow("selected contact's call button") << Gesture([] {
            QQuickItem* row = selectedContactRow();
            QQuickItem* button = row ? TestSupport::findItem(row, QStringLiteral("contactCallButton")) : nullptr;
            return button && !button->isVisible();
        });
        QTest::newRow("contact's menu") << Gesture([] {
            QQuickItem* row = selectedContactRow();
            return row && noCallEntry(rowMenu(row));
        });
        QTest::newRow("history entry's menu") << Gesture([] {
            QQuickItem* row = historyCallRow();
            return row && noCallEntry(rowMenu(row));
        });
        QTest::newRow("history entry double-clicked") << Gesture([] {
            QQuickItem* row = historyCallRow();
            if (!row)
                return false;
            QTest::mouseDClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, pointOn(row));
            return true;
        });
        QTest::newRow("Return on a history entry") << Gesture([] {
            QQuickItem* row = historyCallRow();
            if (!row)
                return false;
            QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, pointOn(row));
            QTest::keyClick(mainWindow(), Qt::Key_Return);
            return true;
        });
        QTest::newRow("number typed into the search") << Gesture([] {
            if (!typedIntoSearch(QStringLiteral("5550123")))
                return false;
            QQuickItem* offer = item(QStringLiteral("typedNumberOffer"));
            const bool offered = !offer || offer->isVisible();
            QTest::keyClick(mainWindow(), Qt::Key_Return);
            return !offered;
        });
        QTest::newRow("Contacts menu") << Gesture(
            [] { return selectedContactRow() && noCallEntry(barMenu(MenuBar::MenuId::EContacts)); });
        QTest::newRow("Calls menu") << Gesture([] { return noCallEntry(barMenu(MenuBar::MenuId::ECalls)); });
        QTest::newRow("hot keys") << Gesture([] {
            if (!selectedContactRow())
                return false;
            for (const Qt::Key key : {Qt::Key_2, Qt::Key_3, Qt::Key_4})
                QTest::keyClick(mainWindow(), key, Qt::ControlModifier);
            return true;
        });
    }

    void noWayIntoACall()
    {
        QFETCH(Gesture, gesture);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(gesture());
        QVERIFY(TestSupport::queuedCallsRan());
        QCOMPARE(runningCalls(), 0);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCallsOffRoad)
#include "tst_callsoffroad.moc"
