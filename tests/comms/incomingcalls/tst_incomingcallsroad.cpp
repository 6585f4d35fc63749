// The Incoming Calls page as a user works it: opened from the menu bar's Options, its switches,
// fields and rows worked with the mouse and keys, and what reached the simulated service.
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "../mediapage/mediapage.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Settings/PageContentProviders/incomingcalls.h"
#include "libqml/utils/style.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/MorvessantAnywhereController.h>
#include <Orq/Controllers/SimultaneousRingController.h>
#include <Orq/Services/CallSettingsHandler.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QScopedPointer>

using namespace TestSupport::Demo;
using MediaPage::choosePage;
using MediaPage::clickOn;
using MediaPage::mainWindow;
using MediaPage::rootItem;
using Orq::Controllers::MorvessantAnywhereController;
using Orq::Controllers::QYRLocation;
using Orq::Controllers::QYRLocationList;
using Orq::Controllers::SimultaneousRingController;
using Orq::Controllers::SimultaneousRingDetail;
using Orq::Controllers::SimultaneousRingDetailList;
using Orq::Services::CallSettingsObject;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsPageType;

namespace {

using TestSupport::Road::mainWindow;

CallSettingsObject* serviceObject(int type)
{
    return app()->currentSession()->getCallSettingsHandler()->getCallSettingsObject(type);
}

SimultaneousRingController* ring()
{
    return SimultaneousRingController::ofSession(app()->currentSession());
}

MorvessantAnywhereController* anywhere()
{
    return MorvessantAnywhereController::ofSession(app()->currentSession());
}

QStringList ringNumbers()
{
    QStringList numbers;
    for (SimultaneousRingDetail* detail : qobject_cast<SimultaneousRingDetailList*>(ring()->getLocations())->getList())
        numbers << detail->getPhoneNumber();
    return numbers;
}

QYRLocation* locationOf(const QString& number)
{
    for (QYRLocation* location : qobject_cast<QYRLocationList*>(anywhere()->getLocations())->getList()) {
        if (location->getPhoneNumber() == number)
            return location;
    }
    return nullptr;
}

// Every service has its answer from the server: no busy veil lies over the page.
bool serverDone()
{
    return QTest::qWaitFor([] {
        for (int type : {CallSettingsObject::DoNotDisturb, CallSettingsObject::CallForwardingAlways,
                 CallSettingsObject::CallForwardingBusy, CallSettingsObject::CallForwardingNoAnswer,
                 CallSettingsObject::CallForwardingNotReachable}) {
            if (!serviceObject(type)->getDone())
                return false;
        }
        return ring()->isDone() && anywhere()->isDone();
    });
}

// The shown controls of that name drawn for items with that text id, in the order of the page.
QList<QQuickItem*> controls(const QString& name, SettingsItemTextId::Value textId)
{
    QList<QQuickItem*> found;
    TestSupport::collect(rootItem(), name, found);
    QList<QQuickItem*> shown;
    for (QQuickItem* item : found) {
        if (item->property("settingsTextId").toInt() == textId && item->isVisible() && item->width() > 0)
            shown << item;
    }
    std::stable_sort(shown.begin(), shown.end(),
        [](QQuickItem* a, QQuickItem* b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
    return shown;
}

// The one shown control of that name and text id whose text is that; null while there is none or more.
QQuickItem* shownWithText(const QString& name, SettingsItemTextId::Value textId, const QString& text)
{
    QList<QQuickItem*> found;
    for (QQuickItem* item : controls(name, textId)) {
        if (item->property("text").toString() == text)
            found << item;
    }
    return found.size() == 1 ? found.first() : nullptr;
}

QQuickItem* controlAt(const QString& name, SettingsItemTextId::Value textId, int index = 0)
{
    return controls(name, textId).value(index);
}

// Focus scrolls the page to the item, as a Tab would; where it has not, the user turns the wheel
// over the page, one notch at a time, until the item shows.
bool bringIntoView(QQuickItem* item)
{
    const auto shown = [item] {
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return item->isVisible() && !area.isEmpty() && mainWindow()->contentItem()->boundingRect().contains(area);
    };
    item->forceActiveFocus();
    if (QTest::qWaitFor(shown, 500))
        return true;
    QQuickItem* page = TestSupport::findItem(rootItem(), QStringLiteral("preferencesContent"));
    if (!page)
        return false;
    const QPoint at = page->mapToScene(QPointF(page->width() / 2, page->height() / 2)).toPoint();
    static ulong time = 0;
    for (int notch = 0; notch < 40 && !shown(); ++notch) {
        const bool below = item->mapToScene(QPointF()).y() > at.y();
        QWheelEvent wheel(QPointF(at), QPointF(mainWindow()->mapToGlobal(at)), QPoint(), QPoint(0, below ? -120 : 120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Far apart in time, as a hand turns it: one notch scrolls a step.
        time += 300;
        wheel.setTimestamp(time);
        QGuiApplication::sendEvent(mainWindow(), &wheel);
        // The notch's glide comes to rest before the user looks again.
        if (!QTest::qWaitFor([page] { return !page->property("moving").toBool(); }))
            return false;
    }
    // A turned wheel leaves the page gliding for a moment; the user clicks once it rests.
    return QTest::qWaitFor([page] { return !page->property("moving").toBool(); }, 2000) && QTest::qWaitFor(shown, 1000);
}

// The clear button of a number field, clicked once the page has settled.
bool clickClear(QQuickItem* field)
{
    const QPointer<QQuickItem> guarded(field);
    if (!serverDone() || !guarded || !bringIntoView(field))
        return false;
    QList<QQuickItem*> clear;
    TestSupport::collect(field, QStringLiteral("settingsNumberClear"), clear);
    return clear.size() == 1 && clickOn(clear.first());
}

// The field's text replaced by typing, then Tab, which finishes the editing.
bool typeInto(QQuickItem* field, const QString& text)
{
    // The page rebuilds rows when the server reports; a row gone meanwhile is not typed into.
    const QPointer<QQuickItem> guarded(field);
    const auto focused = [&guarded] {
        QQuickItem* focus = mainWindow()->activeFocusItem();
        return guarded && focus && (focus == guarded || guarded->isAncestorOf(focus));
    };
    // A click that landed on another row, the page still settling under the pointer, is given again.
    bool clicked = false;
    for (int attempt = 0; attempt < 3 && !clicked; ++attempt) {
        if (!serverDone() || !guarded || !bringIntoView(field) || !clickOn(field))
            return false;
        clicked = QTest::qWaitFor(focused, 1000);
    }
    if (!clicked)
        return false;
    TestSupport::retypeAndLeave(mainWindow(), text);
    return true;
}

// The error shown under the item with that text id.
QString errorShown(SettingsItemTextId::Value textId)
{
    QList<QQuickItem*> found;
    TestSupport::collect(rootItem(), QStringLiteral("settingsErrorText"), found);
    for (QQuickItem* item : found) {
        if (item->property("settingsTextId").toInt() == textId && item->isVisible())
            return item->property("text").toString();
    }
    return QString();
}

bool switchOn(SettingsItemTextId::Value textId)
{
    QQuickItem* toggle = controlAt(QStringLiteral("settingsSwitch"), textId);
    if (!toggle)
        return false;
    if (!toggle->property("checked").toBool() && (!serverDone() || !clickOn(toggle)))
        return false;
    return QTest::qWaitFor([toggle] { return toggle->property("checked").toBool(); });
}

// The options from the menu bar, as the user opens them, then the page from the page list.
bool openIncomingCalls()
{
    auto* top = qobject_cast<Utils::Menu::MenuItem*>(
        mainWindow()->getMenuBarHandler()->getMenuItem(Utils::MenuBar::MenuId::EFileOrAppName));
    Utils::Menu::MenuItem* options = top ? TestSupport::findShown(top->getMenuModel(),
                                         Utils::MenuBar::WindowContext::EMainWindow, QStringLiteral("&Options..."))
                                         : nullptr;
    if (!options || !TestSupport::clickBarEntry(mainWindow(), options))
        return false;
    QObject* loader = rootItem()->findChild<QObject*>(QStringLiteral("settingsView"));
    if (!loader || !QTest::qWaitFor([loader] { return loader->property("status").toInt() == 1; }))
        return false;
    return choosePage(SettingsPageType::IncomingCalls) && serverDone();
}

bool pageListed(SettingsPageType::Value type)
{
    QAbstractItemModel* model = app()->settingsModel();
    for (int i = 0; i < model->rowCount(); ++i) {
        if (model->index(i, 0).data(Utils::Settings::SettingsModel::TypeRole).toInt() == type)
            return true;
    }
    return false;
}

} // namespace

class TestIncomingCallsRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(signIn());
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        QVERIFY(QTest::qWaitFor([] { return serviceObject(CallSettingsObject::DoNotDisturb) != nullptr; }));
    }

    void init()
    {
        // The old watcher goes first: it puts back the message handler it found.
        m_Qml.reset();
        m_Qml.reset(new TestSupport::QmlMessages(mainWindow()->engine()));
        QVERIFY(openIncomingCalls());
    }

    void cleanup() { QVERIFY2(m_Qml->seen().isEmpty(), qPrintable(m_Qml->seen().join(QLatin1Char('\n')))); }

    void doNotDisturbOnAndOff()
    {
        QQuickItem* toggle = controlAt(QStringLiteral("settingsSwitch"), SettingsItemTextId::DoNotDisturb);
        QVERIFY(toggle);
        QTRY_VERIFY(!toggle->property("checked").toBool());
        QVERIFY(clickOn(toggle));
        QTRY_VERIFY(serviceObject(CallSettingsObject::DoNotDisturb)->getActive());
        QTRY_VERIFY(serviceObject(CallSettingsObject::DoNotDisturb)->getDone());
        QVERIFY(toggle->property("checked").toBool());
        // The service refuses calls now.
        QVERIFY(!comms()->simulateIncomingCall(address(QStringLiteral("bob"))));

        QVERIFY(serverDone());
        QVERIFY(clickOn(toggle));
        QTRY_VERIFY(!serviceObject(CallSettingsObject::DoNotDisturb)->getActive());
        QTRY_VERIFY(!toggle->property("checked").toBool());
    }

    void callForwardingAlwaysToANumber()
    {
        CallSettingsObject* always = serviceObject(CallSettingsObject::CallForwardingAlways);
        QVERIFY(switchOn(SettingsItemTextId::CallForwarding));
        QQuickItem* number
            = controlAt(QStringLiteral("forwardingNumberField"), SettingsItemTextId::CallForwardingAlways);
        QVERIFY(number);

        // A number the service refuses: its text and code show under the item, the number stays.
        const QString before = always->getForwardToPhoneNumber();
        QVERIFY(typeInto(number, QStringLiteral("12ab")));
        QTRY_VERIFY(errorShown(SettingsItemTextId::CallForwardingAlways).contains(QStringLiteral("Error Code: 4010")));
        QVERIFY(
            errorShown(SettingsItemTextId::CallForwardingAlways).contains(QStringLiteral("not a valid phone number")));
        QCOMPARE(always->getForwardToPhoneNumber(), before);
        QTRY_COMPARE(number->property("text").toString(), before);

        QVERIFY(typeInto(number, QStringLiteral("+15550123")));
        QTRY_COMPARE(always->getForwardToPhoneNumber(), QStringLiteral("+15550123"));
        QTRY_COMPARE(errorShown(SettingsItemTextId::CallForwardingAlways), QString());
        QVERIFY(serverDone());
        QVERIFY(clickOn(controlAt(QStringLiteral("forwardingCheckBox"), SettingsItemTextId::CallForwardingAlways)));
        QTRY_VERIFY(always->getActive());
        QSignalSpy forwarded(comms(), &Orq::Controllers::CommsSessionController::incomingCallForwarded);
        QVERIFY(!comms()->simulateIncomingCall(address(QStringLiteral("bob"))));
        QCOMPARE(forwarded.count(), 1);
        QCOMPARE(forwarded.first().at(1).toString(), QStringLiteral("+15550123"));

        // The clear button empties the number, and the service stops forwarding.
        QVERIFY(clickClear(number));
        QTRY_COMPARE(always->getForwardToPhoneNumber(), QString());
        QTRY_VERIFY(!always->getActive());
        QCOMPARE(number->property("text").toString(), QString());
        QTRY_VERIFY(!controlAt(QStringLiteral("forwardingCheckBox"), SettingsItemTextId::CallForwardingAlways)
                         ->property("checked")
                         .toBool());
    }

    void simultaneousRingNumberAddedAndRemoved()
    {
        QVERIFY(switchOn(SettingsItemTextId::SimultaneousRing));
        QTRY_VERIFY(ring()->getActive());
        QVERIFY(serverDone());
        QTRY_COMPARE(controls(QStringLiteral("ringNumberField"), SettingsItemTextId::SimultaneousRingDetail).size(),
            ringNumbers().size() + 1);
        const QStringList before = ringNumbers();
        QQuickItem* entry
            = controls(QStringLiteral("ringNumberField"), SettingsItemTextId::SimultaneousRingDetail).last();
        QCOMPARE(entry->property("text").toString(), QString());

        QVERIFY(typeInto(entry, QStringLiteral("+15550188")));
        QTRY_COMPARE(ringNumbers(), before + QStringList{QStringLiteral("+15550188")});
        // A row for it and a fresh entry row.
        QTRY_COMPARE(controls(QStringLiteral("ringNumberField"), SettingsItemTextId::SimultaneousRingDetail).size(),
            before.size() + 2);
        QVERIFY(serverDone());
        // The row that shows the number, once the page has rebuilt its rows for it: until then the
        // entry row typed into shows the number itself, and emptying it takes nothing away. Rows of an
        // earlier build may linger for a moment.
        QQuickItem* added = nullptr;
        const auto numberRowBuilt = [&added] {
            const QList<QQuickItem*> rows
                = controls(QStringLiteral("ringNumberField"), SettingsItemTextId::SimultaneousRingDetail);
            added = shownWithText(QStringLiteral("ringNumberField"), SettingsItemTextId::SimultaneousRingDetail,
                QStringLiteral("+15550188"));
            return added && !rows.isEmpty() && rows.last() != added
                && rows.last()->property("text").toString().isEmpty();
        };
        QTRY_VERIFY(numberRowBuilt());
        // Emptied with the keys: the number goes.
        QVERIFY(typeInto(added, QString()));
        QTRY_COMPARE(ringNumbers(), before);
        QTRY_COMPARE(controls(QStringLiteral("ringNumberField"), SettingsItemTextId::SimultaneousRingDetail).size(),
            before.size() + 1);
        QVERIFY(ring()->getActive());
    }

    void anywhereLocationAddedEditedDeleted()
    {
        const SettingsItemTextId::Value id = SettingsItemTextId::MorvessantAnywhereLocation;
        QVERIFY(switchOn(SettingsItemTextId::MorvessantAnywhere));
        QVERIFY(serverDone());
        const int rows = anywhere()->getLocations()->rowCount();
        QTRY_COMPARE(controls(QStringLiteral("locationNumberField"), id).size(), rows + 1);

        // Added from the entry row, off.
        QVERIFY(typeInto(controls(QStringLiteral("locationNumberField"), id).last(), QStringLiteral("+15550166")));
        QTRY_VERIFY(locationOf(QStringLiteral("+15550166")));
        QVERIFY(!locationOf(QStringLiteral("+15550166"))->getActive());
        QTRY_COMPARE(controls(QStringLiteral("locationNumberField"), id).size(), rows + 2);
        QTRY_COMPARE(
            controls(QStringLiteral("locationNumberField"), id).last()->property("text").toString(), QString());

        // Its details: a description, stored on the server.
        QQuickItem* row = controls(QStringLiteral("locationNumberField"), id).at(rows);
        QCOMPARE(row->property("text").toString(), QStringLiteral("+15550166"));
        QVERIFY(serverDone());
        QVERIFY(clickOn(controls(QStringLiteral("locationExpand"), id).at(rows)));
        QTRY_VERIFY(controlAt(QStringLiteral("locationDescriptionField"), id));
        QVERIFY(typeInto(controlAt(QStringLiteral("locationDescriptionField"), id), QStringLiteral("Desk")));
        QTRY_COMPARE(locationOf(QStringLiteral("+15550166"))->getDescription(), QStringLiteral("Desk"));

        // A number the server refuses: the location keeps its number and says why.
        QVERIFY(typeInto(controls(QStringLiteral("locationNumberField"), id).at(rows), QStringLiteral("12ab")));
        QTRY_VERIFY(!errorShown(id).isEmpty());
        QVERIFY(serverDone());
        QVERIFY(locationOf(QStringLiteral("+15550166")));
        QCOMPARE(locationOf(QStringLiteral("+15550166"))->getDescription(), QStringLiteral("Desk"));
        QCOMPARE(anywhere()->getLocations()->rowCount(), rows + 1);
        QTRY_COMPARE(controls(QStringLiteral("locationNumberField"), id).at(rows)->property("text").toString(),
            QStringLiteral("+15550166"));

        // A new number: the location moves to it with its description.
        QVERIFY(typeInto(controls(QStringLiteral("locationNumberField"), id).at(rows), QStringLiteral("+15550167")));
        QTRY_VERIFY(!locationOf(QStringLiteral("+15550166")));
        QTRY_VERIFY(locationOf(QStringLiteral("+15550167")));
        QTRY_COMPARE(locationOf(QStringLiteral("+15550167"))->getDescription(), QStringLiteral("Desk"));
        QTRY_COMPARE(anywhere()->getLocations()->rowCount(), rows + 1);

        // Cleared: deleted.
        QTRY_COMPARE(controls(QStringLiteral("locationNumberField"), id).size(), rows + 2);
        QQuickItem* moved = controls(QStringLiteral("locationNumberField"), id).at(rows);
        QTRY_COMPARE(moved->property("text").toString(), QStringLiteral("+15550167"));
        QVERIFY(clickClear(moved));
        QTRY_VERIFY(!locationOf(QStringLiteral("+15550167")));
        QTRY_COMPARE(anywhere()->getLocations()->rowCount(), rows);
        QTRY_COMPARE(controls(QStringLiteral("locationNumberField"), id).size(), rows + 1);
    }

    // Last: signs in again with an account whose service keeps no call settings.
    void pageOnlyWhenConfigurationAllows()
    {
        QVERIFY(pageListed(SettingsPageType::IncomingCalls));
        app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        QTRY_VERIFY(!app()->currentSession());
        QVERIFY(TestSupport::Demo::configureAccount(
            QStringLiteral("alice"), {{Orq::Configuration::ConfigId::ServerCallSettings, false}}));
        QVERIFY(TestSupport::Demo::signInAgain());
        QTRY_VERIFY(pageListed(SettingsPageType::General));
        QVERIFY(!pageListed(SettingsPageType::IncomingCalls));
    }

private:
    QScopedPointer<TestSupport::QmlMessages> m_Qml;
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestIncomingCallsRoad)
#include "tst_incomingcallsroad.moc"
