// Dates, numbers and names as a signed-in user reads them: every list writes a moment and a phone
// number one way, whichever window shows it, and the history names a caller who withheld the
// number as such, whatever name the service gave.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Providers/factory.h"
#include "Utils/Base/string_helper.h"
#include "Utils/MainWindow/presence_helper.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Models/TimelineFilter.h>

#include <QAbstractItemModel>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QRegularExpression>
#include <QTest>

namespace {

using Orq::Controllers::CommunicationSession;
using Orq::Models::TimelineFilter;
using TestSupport::findItem;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

// The texts the history's rows show under the given object name.
QStringList shownTexts(const QString& name)
{
    QList<QQuickItem*> found;
    TestSupport::collect(item(QStringLiteral("historyView")), name, found);
    QStringList texts;
    for (QQuickItem* text : found) {
        if (text->isVisible())
            texts << text->property("text").toString();
    }
    return texts;
}

// The name the history's first row shows, with the list at its top; the list reuses its rows, so the
// order of its children says nothing.
QString newestEntryName()
{
    QQuickItem* list = item(QStringLiteral("historyView"));
    QQuickItem* row = nullptr;
    if (!list || !QMetaObject::invokeMethod(list, "positionViewAtBeginning")
        || !QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, 0)) || !row)
        return QString();
    QQuickItem* name = findItem(row, QStringLiteral("historyEntryName"));
    return name ? name->property("text").toString() : QString();
}

// The moment of each entry the history lists, in its order, written by the shared formatter.
QStringList listedMoments()
{
    QStringList moments;
    const QAbstractItemModel* model = mainWindow()->proxyTimelineModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        moments << Utils::StringHelper::dateTimeText(
            model->index(row, 0).data(Orq::Models::TimeRole).toDateTime(), QDate::currentDate());
    }
    return moments;
}

bool showHistory(int filter)
{
    mainWindow()->showCallHistory();
    QQuickItem* tab = item(QStringLiteral("historyTab%1").arg(filter));
    if (!TestSupport::click(mainWindow(), tab))
        return false;
    return QTest::qWaitFor([&] {
        return mainWindow()->timelineFilterFlag() == filter
            && !shownTexts(QStringLiteral("historyEntryTime")).isEmpty();
    });
}

QQuickItem* rootOf(QQuickWindow* window)
{
    return window ? window->contentItem() : nullptr;
}

QString windowTextOf(QQuickWindow* window, const QString& name)
{
    QQuickItem* text = findItem(rootOf(window), name);
    return text ? text->property("text").toString() : QString();
}

// The drawn menu of the bar's top entry, opened with the mouse by its header or, where the window
// is too narrow for the header, through the bar's overflow button; null when it did not open.
QObject* openTopMenu(Utils::Menu::MenuItem* top)
{
    QQuickItem* bar = TestSupport::menuBarOf(mainWindow());
    auto* model = bar ? qobject_cast<Utils::Menu::MenuModel*>(bar->property("menuModel").value<QObject*>()) : nullptr;
    const int row = model ? model->indexOf(top) : -1;
    QQuickItem* header = row >= 0 ? findItem(bar, QStringLiteral("menuBarHeader%1").arg(row)) : nullptr;
    if (!header)
        return nullptr;
    if (header->isVisible())
        return TestSupport::openBarMenu(mainWindow(), top);
    QQuickItem* overflow = findItem(bar, QStringLiteral("menuBarOverflow"));
    if (!overflow || !TestSupport::waitUntilReachable(mainWindow(), overflow, [overflow] {
            return QPointF(overflow->width() / 2, overflow->height() / 2);
        }))
        return nullptr;
    TestSupport::clickNow(mainWindow(), overflow);
    QObject* overflowMenu = overflow->findChild<QObject*>(QStringLiteral("menuBarOverflowMenu"));
    if (!overflowMenu || !QTest::qWaitFor([overflowMenu] { return overflowMenu->property("__popupVisible").toBool(); }))
        return nullptr;
    return TestSupport::Road::openSubmenu(overflowMenu, row);
}

} // namespace

class TestTextsRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase() { QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown)); }

    void historyMoments_data()
    {
        QTest::addColumn<int>("filter");

        QTest::newRow("calls") << int(TimelineFilter::Call);
        QTest::newRow("voicemail") << int(TimelineFilter::VoiceMail);
    }

    // Calls and voicemail write their moments as the chat does: no seconds, and the locale's short
    // date for entries older than yesterday, at the top of the list and at its end.
    void historyMoments()
    {
        QFETCH(int, filter);

        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(TestSupport::click(mainWindow(), item(QStringLiteral("leftPaneButton2"))));
        QVERIFY(showHistory(filter));
        const QStringList listed = listedMoments();
        QVERIFY(!listed.isEmpty());
        // The view has taken the tab's rows once its first row is the list's first entry.
        QTRY_COMPARE(shownTexts(QStringLiteral("historyEntryTime")).value(0), listed.first());
        static const QRegularExpression seconds(QStringLiteral("\\d:\\d\\d:\\d\\d"));
        const auto older = [](const QString& text) {
            return !text.startsWith(QLatin1String("Today")) && !text.startsWith(QLatin1String("Yesterday"));
        };
        QStringList shown = shownTexts(QStringLiteral("historyEntryTime"));
        QVERIFY(!shown.isEmpty());
        QVERIFY2(!older(shown.first()), qPrintable(shown.first()));

        // The demo history reaches back more than a week; its oldest entries are at the end.
        QQuickItem* list = item(QStringLiteral("historyView"));
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
        QTRY_VERIFY(older(shownTexts(QStringLiteral("historyEntryTime")).last()));
        shown += shownTexts(QStringLiteral("historyEntryTime"));
        for (const QString& text : qAsConst(shown)) {
            QVERIFY2(!seconds.match(text).hasMatch(), qPrintable(text));
            QVERIFY2(listed.contains(text), qPrintable(text));
        }
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtBeginning"));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void availabilityMenu();
    void toastersShareOneEdgeAndColour();

    void numbers_data()
    {
        QTest::addColumn<QString>("caller");

        QTest::newRow("written together") << "+15550177";
        QTest::newRow("written with dashes") << "+1-555-0177";
    }

    // A caller known only by number reads "+1 555 0177", as the contacts' numbers do, on the
    // toaster, on the answered call's tab and view, and afterwards in the history.
    void numbers()
    {
        QFETCH(QString, caller);
        const QString written = QStringLiteral("+1 555 0177");

        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> session = TestSupport::Demo::comms()->simulateIncomingCall(caller);
        QVERIFY(session);
        QML::CommunicationNotification* toaster
            = TestSupport::Road::shownToaster(session, QML::CommunicationNotification::CallNotification);
        QVERIFY(toaster);
        QTRY_COMPARE(windowTextOf(toaster, QStringLiteral("toasterHeader")), written);
        QVERIFY2(!windowTextOf(toaster, QStringLiteral("toasterDetail")).contains(caller),
            qPrintable(windowTextOf(toaster, QStringLiteral("toasterDetail"))));

        QVERIFY(TestSupport::click(toaster, findItem(rootOf(toaster), QStringLiteral("acceptButton"))));
        QTRY_COMPARE(session->getCall()->getCallState(), int(Orq::MediaEngine::CallBase::Connected));
        QTRY_COMPARE(windowTextOf(mainWindow(), QStringLiteral("callTitle")), written);
        QCOMPARE(windowTextOf(mainWindow(), QStringLiteral("tabTitle")), written);

        QVERIFY(TestSupport::Road::endCommunications());
        QVERIFY(TestSupport::click(mainWindow(), item(QStringLiteral("leftPaneButton2"))));
        QVERIFY(showHistory(TimelineFilter::Call));
        QTRY_COMPARE(shownTexts(QStringLiteral("historyEntryName")).value(0), written);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void withheldCaller_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("serviceName");
        QTest::addColumn<QString>("shown");

        QTest::newRow("private") << "anonymous@anonymous.invalid"
                                 << "Anonymous"
                                 << "Private";
        QTest::newRow("unavailable") << "unavailable@unknown.invalid"
                                     << "Unknown"
                                     << "Unavailable";
    }

    // The service names a caller without a number by its configuration's lists; the missed call's
    // history entry says "Private" or "Unavailable".
    void withheldCaller()
    {
        QFETCH(QString, address);
        QFETCH(QString, serviceName);
        QFETCH(QString, shown);

        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> session
            = TestSupport::Demo::comms()->simulateIncomingCall(address, serviceName, true, false);
        QVERIFY(session);
        QVERIFY(TestSupport::Road::shownToaster(session, QML::CommunicationNotification::CallNotification));
        QVERIFY(TestSupport::Road::endCommunications());
        QVERIFY(TestSupport::click(mainWindow(), item(QStringLiteral("leftPaneButton2"))));
        QVERIFY(showHistory(TimelineFilter::Call));
        QTRY_COMPARE(newestEntryName(), shown);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

// A chat toaster and a call toaster stand one above the other with one width and one left edge,
// and the caller's initials sit on the colour the answered call's view gives them.
void TestTextsRoad::toastersShareOneEdgeAndColour()
{
    TestSupport::QmlMessages qml(mainWindow()->engine());
    QPointer<CommunicationSession> chat = TestSupport::Demo::comms()->simulateIncomingChat(
        TestSupport::Demo::address(QStringLiteral("priya.raman")), QStringLiteral("Lunch?"));
    QVERIFY(chat && chat->getChat());
    chat->getChat()->setPeerAnswers(false);
    QML::CommunicationNotification* chatToaster
        = TestSupport::Road::shownToaster(chat, QML::CommunicationNotification::ChatNotification);
    QVERIFY(chatToaster);
    QPointer<CommunicationSession> call
        = TestSupport::Demo::comms()->simulateIncomingCall(TestSupport::Demo::address(QStringLiteral("bob")));
    QVERIFY(call);
    QML::CommunicationNotification* callToaster
        = TestSupport::Road::shownToaster(call, QML::CommunicationNotification::CallNotification);
    QVERIFY(callToaster);

    // The stack settles once the newcomer has slid in.
    QTRY_VERIFY(callToaster->geometry().bottom() < chatToaster->geometry().top()
        || chatToaster->geometry().bottom() < callToaster->geometry().top());
    QCOMPARE(callToaster->width(), chatToaster->width());
    QTRY_COMPARE(callToaster->x(), chatToaster->x());
    QCOMPARE(callToaster->geometry().right(), chatToaster->geometry().right());
    // Every button of the call toaster lies inside it.
    for (const QString& name : {QStringLiteral("acceptButton"), QStringLiteral("declineButton")}) {
        QQuickItem* button = findItem(rootOf(callToaster), name);
        QVERIFY(button);
        const QRectF bounds = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        QVERIFY2(QRectF(0, 0, callToaster->width(), callToaster->height()).contains(bounds), qPrintable(name));
    }

    QQuickItem* toasterFill = findItem(rootOf(callToaster), QStringLiteral("toasterAvatarFill"));
    QVERIFY(toasterFill);
    const QColor toasterColour = toasterFill->property("color").value<QColor>();
    QVERIFY(TestSupport::click(callToaster, findItem(rootOf(callToaster), QStringLiteral("acceptButton"))));
    QTRY_COMPARE(call->getCall()->getCallState(), int(Orq::MediaEngine::CallBase::Connected));
    QTRY_VERIFY(findItem(rootOf(mainWindow()), QStringLiteral("callAvatar")));
    QQuickItem* callFill
        = findItem(findItem(rootOf(mainWindow()), QStringLiteral("callAvatar")), QStringLiteral("avatarInitials"));
    QVERIFY(callFill);
    QTRY_COMPARE(callFill->property("color").value<QColor>(), toasterColour);
    QVERIFY(TestSupport::Road::endCommunications());
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

// The Availability submenu of the main window's bar, opened with the mouse, names the states as
// every label does, and picking one by what it reads sets it.
void TestTextsRoad::availabilityMenu()
{
    TestSupport::QmlMessages qml(mainWindow()->engine());
    Utils::PresenceHelper* presence = TestSupport::Demo::app()->providersFactory()->getPresenceHelper();
    QVERIFY(presence);
    Utils::Menu::MenuItem* availability = presence->availabilityMenuItem();
    Utils::Menu::MenuItem* windowMenu = mainWindow()->getMenuBarHandler()->getMenuItem(Utils::MenuBar::MenuId::EWindow);
    QVERIFY(availability && windowMenu);
    const int row = windowMenu->getMenuModel()->indexOf(availability);
    QVERIFY(row >= 0);

    QObject* menu = openTopMenu(windowMenu);
    QVERIFY(menu);
    QObject* submenu = TestSupport::Road::openSubmenu(menu, row);
    QVERIFY(submenu);
    QStringList texts;
    for (QObject* entry : TestSupport::drawnEntries(submenu))
        texts << entry->property("text").toString().remove(QLatin1Char('&'));
    QCOMPARE(texts.mid(0, 4), (QStringList{"Available", "Away", "Busy", "Offline"}));
    QVERIFY(TestSupport::Road::clickDrawnEntry(submenu, QStringLiteral("Away")));
    QTRY_COMPARE(presence->ownPresenceState(), int(Utils::PresenceHelper::Away));
    QTRY_VERIFY(TestSupport::openPopups().isEmpty());

    // The chooser in the header reads the same word.
    QTRY_VERIFY2(item(QStringLiteral("ownPresenceText"))->property("text").toString().startsWith(QLatin1String("Away")),
        qPrintable(item(QStringLiteral("ownPresenceText"))->property("text").toString()));
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestTextsRoad)
#include "tst_textsroad.moc"
