// What the signed-in main window takes from the session and from the user's keys: the call logs
// fetched again once the call services are ready, the system's mute and volume passed to voicemail
// playback, a caller's name found by the service in the call's tab, the hover card put away by
// typing, the rooms list filtered at each key, the warning triangle of active call services, and
// the image a contact drag carries.
#include "../../common/demosession.h"
#include "../../common/hoverpointer.h"
#include "../../common/logwatch.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Models/left_pane_buttons_model.h"
#include "Providers/factory.h"
#include "Providers/media_volume_helper.h"
#include "Utils/MainWindow/badge_handler.h"
#include "Utils/Selection/selection_handler_base.h"
#include "application.h"
#include "libqml/items/declarative_drag_area.h"
#include "libqml/items/full_screen_video.h"
#include "libqml/utils/style.h"
#include "libqml/window/contact_mouse_over.h"
#include "libqml/window/full_screen_video_window.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/XmppChatController.h>
#include <Orq/Models/ChatRoomsFilter.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineFilter.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Services/CallSettingsObject.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <algorithm>

namespace {

using Orq::Controllers::CommunicationSession;
using Orq::Services::CallSettingsObject;
using TestSupport::collect;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;
using Buttons = Models::LeftPaneButtonsModel;

const Qt::KeyboardModifiers KCtrlAltShift = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

Orq::Sessions::SessionManagerBase* session()
{
    return app()->currentSession();
}

QPoint middleOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

bool clickButton(int type)
{
    QQuickItem* button = item(QStringLiteral("leftPaneButton%1").arg(type));
    if (!button || !TestSupport::waitUntilReachable(mainWindow(), button, [button] {
            return QPointF(button->width() / 2, button->height() / 2);
        }))
        return false;
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, middleOf(button));
    return true;
}

// The search field has the keys, empty.
bool focusEmptySearch()
{
    QQuickItem* field = item(QStringLiteral("searchField"));
    if (!field)
        return false;
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, middleOf(field));
    if (!QTest::qWaitFor([field] { return field->hasActiveFocus(); }))
        return false;
    QTest::keyClick(mainWindow(), Qt::Key_Escape);
    return QTest::qWaitFor([field] { return field->property("text").toString().isEmpty(); });
}

// The visible rows of that name.
QList<QQuickItem*> shownRowItems(const QString& name)
{
    QList<QQuickItem*> rows;
    collect(mainWindow()->contentItem(), name, rows);
    QList<QQuickItem*> shown;
    for (QQuickItem* row : qAsConst(rows)) {
        if (row->isVisible() && row->height() > 0)
            shown << row;
    }
    return shown;
}

// A column of the contacts the contact list shows under the "Directory" header, in their order.
QStringList directoryColumn(int role)
{
    const QAbstractItemModel* model = mainWindow()->contactModel();
    QStringList rows;
    bool inDirectory = false;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(Orq::Models::IsGroupHeaderRole).toBool())
            inDirectory = index.data(Orq::Models::DisplayNameRole).toString() == QLatin1String("Directory");
        else if (inDirectory)
            rows << index.data(role).toString();
    }
    return rows;
}

bool sortedByName(const QStringList& names)
{
    return std::is_sorted(names.cbegin(), names.cend(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

// The first shown Watch button of the history.
QQuickItem* watchButton()
{
    QList<QQuickItem*> buttons;
    collect(TestSupport::Road::rootItem(), QStringLiteral("historyWatchVideoButton"), buttons);
    for (QQuickItem* button : qAsConst(buttons)) {
        if (button->isVisible() && button->width() > 0)
            return button;
    }
    return nullptr;
}

// Saved for a look when MAIN_SESSION_SHOTS_DIR names a folder.
void shot(const QImage& image, const char* name)
{
    const QString folder = qEnvironmentVariable("MAIN_SESSION_SHOTS_DIR");
    if (!folder.isEmpty())
        image.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// Whether the colour is the theme's, allowing for the edge of a drawn shape.
bool near(QColor seen, QColor wanted)
{
    return qAbs(seen.red() - wanted.red()) < 24 && qAbs(seen.green() - wanted.green()) < 24
        && qAbs(seen.blue() - wanted.blue()) < 24;
}

} // namespace

class TestMainSessionRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(
            TestSupport::Road::Log | TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown));
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        QVERIFY(session()->getCallSettingsHandler());
        QTRY_VERIFY(session()->getCallSettingsHandler()->areServicesReady());
    }

    void cleanup()
    {
        QCursor::setPos(TestSupport::Hover::nowhere());
        QVERIFY(TestSupport::Road::endCommunications());
        if (mainWindow()->activeView() != QLatin1String("contactsView"))
            QVERIFY(clickButton(Buttons::ContactsButton));
        QTRY_COMPARE(mainWindow()->activeView(), QStringLiteral("contactsView"));
    }

    // The call logs come with the call services: the calls list asks for them again whenever the
    // services are ready anew; a list of chats does not.
    void callLogsFetchedWhenServicesReady_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("fetches");
        QTest::newRow("calls") << int(Buttons::CallHistoryButton) << int(Orq::Models::TimelineFilter::Calls) << 1;
        QTest::newRow("chats") << int(Buttons::ChatHistoryButton) << int(Orq::Models::TimelineFilter::Chats) << 0;
    }

    void callLogsFetchedWhenServicesReady()
    {
        QFETCH(int, button);
        QFETCH(int, filter);
        QFETCH(int, fetches);
        QVERIFY(clickButton(button));
        QTRY_COMPARE(mainWindow()->timelineFilterFlag(), filter);
        QSignalSpy fetched(mainWindow(), &QML::MainWindow::fetchCallLogs);
        QSignalSpy ready(session()->getCallSettingsHandler(), &Orq::Services::CallSettingsHandler::servicesReady);
        session()->getCallSettingsHandler()->requestServices();
        QVERIFY(ready.wait());
        QCOMPARE(fetched.count(), fetches);
    }

    // A video message plays as loud as the system says, and silent while the system is muted.
    void systemMuteAndVolumeReachVoicemailPlayback()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        Providers::MediaVolumeHelper* volume = app()->providersFactory()->getMediaVolumeHelper();
        QVERIFY(volume);
        const bool wasMuted = volume->systemMute();
        const int wasVolume = volume->systemVolume();
        const auto restore = qScopeGuard([&] {
            volume->setSystemMute(wasMuted);
            volume->setSystemVolume(wasVolume);
        });

        QVERIFY(clickButton(Buttons::CallHistoryButton));
        QQuickItem* voicemailTab = nullptr;
        QTRY_VERIFY((voicemailTab = item(QStringLiteral("historyTab%1").arg(Orq::Models::TimelineFilter::VoiceMail))));
        QVERIFY(TestSupport::click(mainWindow(), voicemailTab));
        QQuickItem* watch = nullptr;
        QTRY_VERIFY((watch = watchButton()));
        auto* video = qobject_cast<QML::FullScreenVideo*>(item(QStringLiteral("voicemailFullScreenVideo")));
        QVERIFY(video);
        QVERIFY(TestSupport::click(mainWindow(), watch));
        QML::FullScreenVideoWindow* window = nullptr;
        QTRY_VERIFY((window = video->fullScreenWindow()) && window->isVisible());
        QQuickItem* player = TestSupport::findItem(
            qobject_cast<QQuickItem*>(window->rootObject()), QStringLiteral("fullScreenVideoPlayer"));
        QVERIFY(player);

        volume->setSystemMute(!wasMuted);
        QTRY_COMPARE(player->property("muted").toBool(), !wasMuted);
        volume->setSystemMute(wasMuted);
        QTRY_COMPARE(player->property("muted").toBool(), wasMuted);
        const int quieter = wasVolume > 40 ? wasVolume - 30 : wasVolume + 30;
        volume->setSystemVolume(quieter);
        QTRY_COMPARE(qRound(player->property("volume").toReal() * 100), quieter);

        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A call to a number the user has no contact for: once the service finds the number in its
    // directory, the tab names the person, and the window tells its titles to read again.
    void callerNameReachesTheTab()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const QString number = QStringLiteral("+15550198");
        QPointer<CommunicationSession> call;
        Utils::CommunicationSessionUiData* uiData = TestSupport::Road::shownCall(number, call);
        QVERIFY(uiData);
        QQuickItem* tab = TestSupport::Road::tabOf(uiData);
        QVERIFY(tab);
        QQuickItem* title = TestSupport::findItem(tab, QStringLiteral("tabTitle"));
        QVERIFY(title);
        // The number reads as numbers do everywhere in the program.
        QTRY_COMPARE(title->property("text").toString(), QStringLiteral("+1 555 0198"));
        auto* communications = mainWindow()->property("communicationsModel").value<QAbstractItemModel*>();
        QVERIFY(communications);
        QCOMPARE(communications->rowCount(), 1);

        QSignalSpy titles(mainWindow(), &QML::MainWindow::formCommunicationTitleChangePropertyChanged);
        QVERIFY(comms()->simulateCallContactSynchronized(call, QStringLiteral("Dana Whitfield")));
        QCOMPARE(titles.count(), 1);
        QTRY_COMPARE(title->property("text").toString(), QStringLiteral("Dana Whitfield"));

        // The call debug shortcut is the window's, whichever item has the keys.
        QSignalSpy debug(mainWindow(), &QML::MainWindow::showCallDebugInfoWindow);
        QTest::keyClick(mainWindow(), Qt::Key_I, KCtrlAltShift);
        QCOMPARE(debug.count(), 1);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The card of the contact under the pointer goes as soon as the user types a search.
    void typingHidesTheHoverCard()
    {
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        QVERIFY(focusEmptySearch());
        const QList<int> rows = TestSupport::Hover::contactRows(mainWindow());
        QVERIFY(rows.size() > 1);
        QML::ContactMouseOver* card = TestSupport::Hover::restOnContact(mainWindow(), rows.at(1));
        QVERIFY2(card, "the card of the contact under the pointer shows");
        QTest::keyClick(mainWindow(), Qt::Key_P);
        QVERIFY2(!card->isVisible(), "the first key stroke puts the card away");
        QTest::keyClick(mainWindow(), Qt::Key_Escape);
    }

    // The sort order is the user's, set wherever the user set it: the directory's results follow
    // it once the directory is shown.
    void directoryFollowsTheSortOrder()
    {
        Orq::Settings sortSetting(Orq::Settings::UserSettings, session()->userLocalData());
        const QString before = sortSetting.value(QStringLiteral("contactlist/sort")).toString();
        // Another window changes the order while the contacts are shown.
        sortSetting.setValue(QStringLiteral("contactlist/sort"), QStringLiteral("first name"));
        QVERIFY(clickButton(Buttons::DirectoryButton));
        QTRY_COMPARE(mainWindow()->activeView(), QStringLiteral("directoryView"));
        QVERIFY(focusEmptySearch());
        for (const QChar c : QStringLiteral("ar"))
            QTest::keyClick(mainWindow(), c.toLatin1());
        QTRY_VERIFY(mainWindow()->isSearchView() && directoryColumn(Orq::Models::FirstNameRole).size() > 5);
        QVERIFY2(sortedByName(directoryColumn(Orq::Models::FirstNameRole)),
            qPrintable(directoryColumn(Orq::Models::DisplayNameRole).join(QLatin1String(", "))));
        QVERIFY(!sortedByName(directoryColumn(Orq::Models::LastNameRole)));
        QTest::keyClick(mainWindow(), Qt::Key_Escape);
        sortSetting.setValue(QStringLiteral("contactlist/sort"), before);
    }

    // In the rooms view each key stroke filters the rooms at once, without the search's pause.
    void roomsFilterFollowsEachKey()
    {
        Orq::Controllers::XmppChatController* rooms = session()->xmppChatController();
        QVERIFY(rooms);
        Orq::Controllers::XmppChatController::Room quarterly;
        quarterly.jid = rooms->roomAddress(QStringLiteral("quarterly"));
        quarterly.name = QStringLiteral("Quarterly Review");
        quarterly.owner = TestSupport::Demo::address(QStringLiteral("alice"));
        Orq::Controllers::XmppChatController::Room launch = quarterly;
        launch.jid = rooms->roomAddress(QStringLiteral("launch"));
        launch.name = QStringLiteral("Launch Plan");
        rooms->addRoom(quarterly);
        rooms->addRoom(launch);
        rooms->fetchChatRoomList();
        int withQ = 0;
        for (const QString& jid : rooms->roomJids())
            withQ += rooms->room(jid).name.contains(QLatin1Char('q'), Qt::CaseInsensitive) ? 1 : 0;

        QQuickItem* roomsButton = item(QStringLiteral("leftPaneRoomsButton"));
        QVERIFY2(roomsButton && roomsButton->isVisible(), "the left pane offers the rooms");
        QVERIFY(TestSupport::waitUntilReachable(mainWindow(), roomsButton,
            [roomsButton] { return QPointF(roomsButton->width() / 2, roomsButton->height() / 2); }));
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, middleOf(roomsButton));
        QTRY_COMPARE(mainWindow()->activeView(), QStringLiteral("roomsView"));
        Orq::Models::ChatRoomsFilter* filter = rooms->getChatRoomsFilter();
        QVERIFY(filter);
        const int all = rooms->roomJids().size();
        QTRY_COMPARE(filter->rowCount(), all);
        QVERIFY(focusEmptySearch());
        QTRY_COMPARE(mainWindow()->activeView(), QStringLiteral("roomsView"));

        QTest::keyClick(mainWindow(), Qt::Key_Q);
        QCOMPARE(filter->rowCount(), withQ);
        QList<QQuickItem*> shown;
        QTRY_VERIFY((shown = shownRowItems(QStringLiteral("roomRow"))).size() == withQ);
        QStringList names;
        for (QQuickItem* row : qAsConst(shown))
            names << row->property("roomName").toString();
        QVERIFY2(names.contains(quarterly.name) && !names.contains(launch.name), qPrintable(names.join(", ")));
        QTest::keyClick(mainWindow(), Qt::Key_Backspace);
        QCOMPARE(filter->rowCount(), all);
        rooms->removeRoom(quarterly.jid);
        rooms->removeRoom(launch.jid);
    }

    // While a call service keeps calls away the services' button carries a red warning triangle,
    // drawn by the window's badge images; it goes when the service is switched off.
    void callServiceAlertShowsTheTriangle()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        CallSettingsObject* dnd
            = session()->getCallSettingsHandler()->getCallSettingsObject(CallSettingsObject::DoNotDisturb);
        QVERIFY(dnd);
        QQuickItem* badge = item(QStringLiteral("callSettingsBadge"));
        QVERIFY(badge);
        QVERIFY(!badge->isVisible());
        dnd->setActive(true);
        QTRY_VERIFY(badge->isVisible());
        QCOMPARE(badge->property("source").toUrl(), QUrl(QStringLiteral("image://badge/infoBadgeActive")));
        QTRY_COMPARE(badge->property("status").toInt(), 1);

        QCOMPARE(badge->property("sourceSize").toSize(), QSize(18, 18));
        // On a display that can grab the window, the button as the user sees it.
        const QImage frame = mainWindow()->grabWindow();
        if (!frame.isNull()) {
            const QRectF button = badge->parentItem()->mapRectToScene(
                QRectF(0, 0, badge->parentItem()->width(), badge->parentItem()->height()));
            shot(frame.copy(button.adjusted(-8, -8, 8, 8).toRect()).scaled(192, 216), "call-settings-button");
        }

        // What the image shows: the window's badge provider draws a red triangle with its apex at
        // the top middle and its foot along the bottom, the corners above clear.
        auto* provider
            = dynamic_cast<QQuickImageProvider*>(mainWindow()->engine()->imageProvider(QStringLiteral("badge")));
        QVERIFY(provider);
        QSize size;
        const QImage image = provider->requestPixmap(QStringLiteral("infoBadgeActive"), &size, QSize(18, 18)).toImage();
        shot(image.scaled(144, 144), "call-settings-badge");
        QCOMPARE(size, QSize(18, 18));
        const QColor red = m_Style.getColor(QStringLiteral("SymbolicRed"));
        QVERIFY(near(image.pixelColor(9, 4), red));
        QVERIFY(near(image.pixelColor(2, 16), red));
        QVERIFY(near(image.pixelColor(15, 16), red));
        QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
        QCOMPARE(image.pixelColor(16, 1).alpha(), 0);

        // Pressed, it shows the triangle of the open menu.
        QQuickItem* mouse = item(QStringLiteral("callSettingsMouse"));
        QTest::mousePress(mainWindow(), Qt::LeftButton, Qt::NoModifier, middleOf(mouse));
        QTRY_COMPARE(badge->property("source").toUrl(), QUrl(QStringLiteral("image://badge/infoBadge")));
        QTest::mouseRelease(mainWindow(), Qt::LeftButton, Qt::NoModifier, middleOf(mouse));
        QTest::keyClick(mainWindow(), Qt::Key_Escape);

        dnd->setActive(false);
        QTRY_VERIFY(!badge->isVisible());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A drag of selected contacts carries a picture naming each of them, one row per person.
    void contactDragCarriesItsImage()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QList<QQuickItem*> rows;
        QTRY_VERIFY((rows = shownRowItems(QStringLiteral("contactDragArea"))).size() >= 2);
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, middleOf(rows.at(0)));
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::ControlModifier, middleOf(rows.at(1)));
        auto* selection = qobject_cast<Utils::SelectionHandlerBase*>(
            mainWindow()->context()->contextProperty("selectionHandler").value<QObject*>());
        QVERIFY(selection);
        QCOMPARE(selection->selection().size(), 2);

        auto* area = qobject_cast<DeclarativeDragArea*>(rows.at(1));
        QVERIFY(area);
        QSignalSpy started(area, &DeclarativeDragArea::startDrag);
        const QPoint from = middleOf(rows.at(1));
        const int far = QGuiApplication::styleHints()->startDragDistance() + 5;
        QTest::mousePress(mainWindow(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(mainWindow(), from - QPoint(0, far));
        QTest::mouseRelease(mainWindow(), Qt::LeftButton, Qt::NoModifier, from - QPoint(0, far));
        QCOMPARE(started.count(), 1);
        QCOMPARE(area->property("contacts").value<QList<QObject*>>().size(), 2);

        const QPixmap picture = started.at(0).at(2).value<QPixmap>();
        QVERIFY2(!picture.isNull(), "the drag carries a picture");
        QVERIFY(picture.width() >= 200);
        QCOMPARE(picture.height() % 2, 0);
        const QImage image = picture.toImage();
        shot(image, "contact-drag");
        // Each person's row has something drawn on it.
        for (int half = 0; half < 2; ++half) {
            bool drawn = false;
            for (int y = half * image.height() / 2; y < (half + 1) * image.height() / 2 && !drawn; ++y) {
                for (int x = 0; x < image.width() && !drawn; ++x)
                    drawn = qAlpha(image.pixel(x, y)) > 0;
            }
            QVERIFY2(drawn, qPrintable(QStringLiteral("row %1 of the picture is empty").arg(half)));
        }
        selection->clearSelection();
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestMainSessionRoad)
#include "tst_mainsessionroad.moc"
