// The left pane: every button's icons, the hub button's rule, the unread badges' handler (counts
// and triangle image) and the history buttons of the signed-in main window, whose badges rise
// with missed calls, chats and voicemail and fall when the user has seen them.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Models/left_pane_button_filter.h"
#include "Models/left_pane_buttons_model.h"
#include "Utils/MainWindow/badge_handler.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QDateTime>
#include <QImage>
#include <QMetaObject>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSize>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

namespace {

using Orq::Models::TimelineEntry;
using TestSupport::findItem;
using TestSupport::Demo::app;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

enum Button { ContactsButton = 0, CallHistoryButton = 2, ChatHistoryButton = 3 };

// Reports message waiting as the platform's voicemail source does.
class VoicemailSource : public QObject
{
    Q_OBJECT
signals:
    void messages(QVariant voice, QVariant video);
};

QQuickItem* badge(int buttonType)
{
    return item(QStringLiteral("leftPaneBadge%1").arg(buttonType));
}

QString badgeText(int buttonType)
{
    QQuickItem* b = badge(buttonType);
    return b && b->isVisible() ? b->property("label").toString() : QString();
}

// A click in the middle of a left-pane button. The window's drop area lies over the pane without
// taking clicks, so the click goes to the point rather than through TestSupport::click.
bool clickButton(int buttonType)
{
    QQuickItem* button = item(QStringLiteral("leftPaneButton%1").arg(buttonType));
    if (!button || !button->isVisible())
        return false;
    const QPointF centre(button->width() / 2, button->height() / 2);
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, button->mapToScene(centre).toPoint());
    return true;
}

Orq::Models::TimelineData* history()
{
    return app()->currentSession()->timelineData();
}

TimelineEntry* addNew(int type, int direction, const QString& name)
{
    return history()->addEntry(
        type, direction, QDateTime::currentDateTime(), 0, nullptr, name, QStringLiteral("+15550777"), true);
}

} // namespace

class TestLeftPane : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

    // The handler of the signed-in window must start from nothing new.
    void markEverythingSeen() { mainWindow()->getTimelineModel()->clearMissedHistory(); }

private slots:
    // Every button the configuration can bring has its icon in the four states the QML asks for.
    void everyButtonHasItsIcons()
    {
        Orq::Configuration::Config config;
        for (int id : {134, 160, 388, 394})
            config.setValue(id, true);
        Orq::Sessions::SessionManagerBase standalone(QStringLiteral("erin"));
        standalone.setConfiguration(&config);
        Models::LeftPaneButtonsModel model(&standalone, nullptr);
        QCOMPARE(model.rowCount(), 7);
        for (int row = 0; row < model.rowCount(); ++row) {
            QString base = model.index(row, 0).data(Qt::DisplayRole).toString();
            QVERIFY(base.startsWith(QLatin1String("qrc:")));
            base.remove(0, 3);
            for (const char* state : {"_normal", "_hover", "_active", "_active_hover"}) {
                const QString path = base + QLatin1String(state) + QLatin1String(".png");
                QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            }
        }
    }

    // The hub button shows only when the server offers the hub and the user has not switched it off.
    void hubButtonRule_data()
    {
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QVariant>("switchedOn");
        QTest::addColumn<bool>("shown");
        QTest::newRow("not offered") << false << QVariant(true) << false;
        QTest::newRow("offered, never switched") << true << QVariant() << true;
        QTest::newRow("offered, on") << true << QVariant(true) << true;
        QTest::newRow("offered, switched off") << true << QVariant(false) << false;
    }

    void hubButtonRule()
    {
        QFETCH(bool, offered);
        QFETCH(QVariant, switchedOn);
        QFETCH(bool, shown);
        const QString key = QString::fromLatin1(Models::LeftPaneButtonFilter::KHubServiceEnabledKey);
        Orq::Settings settings(Orq::Settings::ApplicationSettings);
        if (switchedOn.isValid())
            settings.setValue(key, switchedOn);
        else
            settings.remove(key);
        const auto restore = qScopeGuard([key] { Orq::Settings(Orq::Settings::ApplicationSettings).remove(key); });

        Orq::Configuration::Config config;
        config.setValue(Config::EnterpriseDirectory, true);
        config.setValue(Config::Hub, offered);
        Orq::Sessions::SessionManagerBase standalone(QStringLiteral("erin"));
        standalone.setConfiguration(&config);
        Models::LeftPaneButtonsModel model(&standalone, nullptr);
        Models::LeftPaneButtonFilter filter(&config, nullptr);
        filter.setSourceModel(&model);
        QList<int> types;
        for (int row = 0; row < filter.rowCount(); ++row)
            types << filter.index(row, 0).data(Models::LeftPaneButtonsModel::ButtonTypeRole).toInt();
        QCOMPARE(types.contains(Models::LeftPaneButtonsModel::HubButton), shown);
        // The other buttons pass whatever the hub does.
        QCOMPARE(types.size(), model.rowCount() - (offered && !shown ? 1 : 0));

        // Switching the hub over and telling the filter turns the button over too.
        if (offered) {
            settings.setValue(key, !shown);
            filter.invalidate();
            bool hub = false;
            for (int row = 0; row < filter.rowCount(); ++row)
                hub |= filter.index(row, 0).data(Models::LeftPaneButtonsModel::ButtonTypeRole).toInt()
                    == Models::LeftPaneButtonsModel::HubButton;
            QCOMPARE(hub, !shown);
        }
    }

    // Handler rules, without a session.

    void voicemailReportsEmitOnlyOnChange()
    {
        VoicemailSource source;
        Utils::BadgeHandler handler(nullptr, &source, QQmlImageProviderBase::Pixmap);
        QSignalSpy voicemail(&handler, &Utils::BadgeHandler::voiceMailCountChanged);
        QSignalSpy total(&handler, &Utils::BadgeHandler::badgeCountChanged);
        emit source.messages(3, 7);
        QCOMPARE(handler.voicemailCount(), 3);
        QCOMPARE(handler.badgeCount(), 3);
        QCOMPARE(voicemail.count(), 1);
        QCOMPARE(total.count(), 1);
        emit source.messages(3, 0);
        QCOMPARE(voicemail.count(), 1);
        QCOMPARE(total.count(), 1);
        emit source.messages(0, 0);
        QCOMPARE(handler.voicemailCount(), 0);
        QCOMPARE(voicemail.count(), 2);
    }

    // A timeline's report always reaches QML, even when its count stayed the same.
    void timelineReportsAlwaysEmit()
    {
        Orq::Models::Timeline timeline(nullptr, {}, 1, false, nullptr);
        Utils::BadgeHandler handler(&timeline, nullptr, QQmlImageProviderBase::Pixmap);
        QSignalSpy calls(&handler, &Utils::BadgeHandler::missedCallCountChanged);
        QSignalSpy chats(&handler, &Utils::BadgeHandler::missedChatCountChanged);
        QSignalSpy total(&handler, &Utils::BadgeHandler::badgeCountChanged);
        QMetaObject::invokeMethod(&timeline, "unreadCountChanged");
        QCOMPARE(calls.count(), 1);
        QCOMPARE(chats.count(), 1);
        QCOMPARE(total.count(), 2);
        QCOMPARE(handler.badgeCount(), 0);
    }

    // Without sources the counts stay 0, and the handler's going tells QML the badge is empty.
    void withoutSourcesNothingCounts()
    {
        auto* handler = new Utils::BadgeHandler(nullptr, nullptr, QQmlImageProviderBase::Pixmap);
        QCOMPARE(handler->missedCallCount(), 0);
        QCOMPARE(handler->missedChatCount(), 0);
        QCOMPARE(handler->voicemailCount(), 0);
        QSignalSpy total(handler, &Utils::BadgeHandler::badgeCountChanged);
        delete handler;
        QCOMPARE(total.count(), 1);
    }

    void triangle_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("info") << "infoBadge";
        QTest::newRow("active") << "infoBadgeActive";
    }

    // The triangle's apex lies a sixth down the middle; the corners above it stay clear.
    void triangle()
    {
        QFETCH(QString, id);
        Utils::BadgeHandler handler(nullptr, nullptr, QQmlImageProviderBase::Pixmap);
        QSize size;
        const QImage image = handler.requestPixmap(id, &size, QSize(18, 18)).toImage();
        QCOMPARE(size, QSize(18, 18));
        QCOMPARE(image.size(), QSize(18, 18));
        const QColor red = QML::Style::instance()->getColor(QStringLiteral("SymbolicRed"));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(17, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(9, 1).alpha(), 0);
        QCOMPARE(image.pixelColor(9, 10).rgb(), red.rgb());
        QCOMPARE(image.pixelColor(2, 16).rgb(), red.rgb());
        QVERIFY(image.pixelColor(9, 3).alpha() > 0);
    }

    // The signed-in window.

    void signIn()
    {
        // Chat brings the chat history and its button.
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("alice"), {{Config::Chat, true}}));
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        QVERIFY(mainWindow()->getBadgeHandler());
        QVERIFY(badge(CallHistoryButton));
        QVERIFY(badge(ChatHistoryButton));
        markEverythingSeen();
        QTRY_VERIFY(!badge(CallHistoryButton)->isVisible());
    }

    // However short the window, no view button runs under the buttons at the pane's foot: the view
    // buttons scroll where they do not fit.
    void viewButtonsStayClearOfTheFoot_data()
    {
        QTest::addColumn<int>("extraHeight");
        QTest::newRow("at the minimum height") << 0;
        QTest::newRow("a little taller") << 120;
        QTest::newRow("tall") << 600;
    }

    void viewButtonsStayClearOfTheFoot()
    {
        QFETCH(int, extraHeight);
        QML::MainWindow* window = mainWindow();
        const QSize before = window->size();
        auto restore = qScopeGuard([&] { window->resize(before); });
        QSignalSpy frame(window, &QQuickWindow::frameSwapped);
        window->resize(window->width(), window->minimumHeight() + extraHeight);
        QTRY_COMPARE(window->height(), window->minimumHeight() + extraHeight);
        // Columns place their items when the frame is made.
        QVERIFY(frame.wait());

        QQuickItem* pane = item(QStringLiteral("leftPaneButtons"));
        QVERIFY(pane);
        // What of the view buttons can be seen: the scrolling view where there is one, else the pane.
        QQuickItem* view = item(QStringLiteral("leftPaneButtonsView"));
        QQuickItem* clip = view ? view : pane->parentItem();
        const QRectF seen = clip->mapRectToScene(QRectF(0, 0, clip->width(), clip->height()));
        QList<QQuickItem*> foot;
        for (const char* name : {"myRoomButton", "callSettingsButton", "leftPaneSettingsMarker"}) {
            QQuickItem* button = item(QString::fromLatin1(name));
            if (button && button->isVisible())
                foot << button;
        }
        QVERIFY(!foot.isEmpty());
        int shown = 0;
        for (QQuickItem* button : pane->childItems()) {
            if (!button->isVisible() || button->height() <= 0)
                continue;
            const QRectF visible = button->mapRectToScene(QRectF(0, 0, button->width(), button->height())) & seen;
            if (visible.isEmpty())
                continue;
            ++shown;
            for (QQuickItem* other : qAsConst(foot)) {
                const QRectF footRect = other->mapRectToScene(QRectF(0, 0, other->width(), other->height()));
                QVERIFY2(!visible.intersects(footRect),
                    qPrintable(QStringLiteral("%1 runs under %2 at height %3")
                                   .arg(button->objectName(), other->objectName())
                                   .arg(window->height())));
            }
        }
        QVERIFY(shown > 0);
    }

    // At the height of a first start every view button shows whole: a short pane packs them closer
    // before it makes any scroll out of sight.
    void viewButtonsShowWholeAtTheFirstStartHeight()
    {
        QML::MainWindow* window = mainWindow();
        const QSize before = window->size();
        auto restore = qScopeGuard([&] { window->resize(before); });
        QSignalSpy frame(window, &QQuickWindow::frameSwapped);
        window->resize(window->width(), QML::MainWindow::KDefaultHeight);
        QTRY_COMPARE(window->height(), int(QML::MainWindow::KDefaultHeight));
        QVERIFY(frame.wait());

        QQuickItem* pane = item(QStringLiteral("leftPaneButtons"));
        QQuickItem* view = item(QStringLiteral("leftPaneButtonsView"));
        QVERIFY(pane && view);
        const QRectF seen = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        int shown = 0;
        for (QQuickItem* button : pane->childItems()) {
            if (!button->isVisible() || button->height() <= 0)
                continue;
            ++shown;
            const QRectF drawn = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            QVERIFY2(seen.contains(drawn), qPrintable(button->objectName() + QStringLiteral(" is cut off")));
        }
        QVERIFY(shown >= 6);
    }

    // At the smallest size the view buttons that do not fit are announced by an arrow below them,
    // whose click brings the last of them into sight, where a click opens its view.
    void viewButtonsBeyondTheColumnAreReachable()
    {
        QML::MainWindow* window = mainWindow();
        const QSize before = window->size();
        auto restore = qScopeGuard([&] { window->resize(before); });
        QSignalSpy frame(window, &QQuickWindow::frameSwapped);
        window->resize(window->minimumSize());
        QTRY_COMPARE(window->size(), window->minimumSize());
        QVERIFY(frame.wait());

        QQuickItem* pane = item(QStringLiteral("leftPaneButtons"));
        QQuickItem* view = item(QStringLiteral("leftPaneButtonsView"));
        QVERIFY(pane && view);
        QQuickItem* last = nullptr;
        for (QQuickItem* button : pane->childItems()) {
            if (button->isVisible() && button->height() > 0 && (!last || button->y() > last->y()))
                last = button;
        }
        QVERIFY(last);
        const auto whollySeen = [view, last] {
            const QRectF seen = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
            return seen.contains(last->mapRectToScene(QRectF(0, 0, last->width(), last->height())));
        };
        QVERIFY2(!whollySeen(), "every view button fits at the smallest size");

        QQuickItem* below = item(QStringLiteral("leftPaneMoreBelow"));
        QVERIFY2(below && below->isVisible(), "nothing shows that more view buttons lie below");
        QVERIFY(TestSupport::click(window, below));
        QTRY_VERIFY(whollySeen());
        QVERIFY(TestSupport::click(window, last));
        QTRY_VERIFY2(last->property("active").toBool(), qPrintable(last->objectName() + " shows no view"));

        // Back at a height where all fit, none stays scrolled away.
        window->resize(before);
        QTRY_COMPARE(view->property("contentY").toReal(), 0.0);
        QVERIFY(frame.wait());
    }

    // A missed call raises the call history's badge; looking at the calls and leaving lowers it.
    void missedCallSeenInTheHistory()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        addNew(TimelineEntry::Call, TimelineEntry::Missed, QStringLiteral("Missed Caller"));
        QTRY_COMPARE(badgeText(CallHistoryButton), QStringLiteral("1"));
        QCOMPARE(mainWindow()->getBadgeHandler()->missedCallCount(), 1);

        QVERIFY(clickButton(CallHistoryButton));
        QTRY_VERIFY(item(QStringLiteral("historyView"))->isVisible());
        QVERIFY(clickButton(ContactsButton));

        QTRY_COMPARE(mainWindow()->getBadgeHandler()->missedCallCount(), 0);
        QTRY_VERIFY(!badge(CallHistoryButton)->isVisible());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The call history's badge counts missed calls and new voicemail, shown up to "9+".
    void callBadgeCounts_data()
    {
        QTest::addColumn<int>("calls");
        QTest::addColumn<int>("voicemails");
        QTest::addColumn<QString>("label");
        QTest::newRow("voicemail only") << 0 << 2 << "2";
        QTest::newRow("both") << 3 << 4 << "7";
        QTest::newRow("nine") << 5 << 4 << "9";
        QTest::newRow("above nine") << 8 << 4 << "9+";
    }

    void callBadgeCounts()
    {
        QFETCH(int, calls);
        QFETCH(int, voicemails);
        QFETCH(QString, label);
        markEverythingSeen();
        for (int i = 0; i < calls; ++i)
            addNew(TimelineEntry::Call, TimelineEntry::Missed, QStringLiteral("Caller %1").arg(i));
        for (int i = 0; i < voicemails; ++i)
            addNew(TimelineEntry::Voicemail, TimelineEntry::Incoming, QStringLiteral("Voice %1").arg(i));
        QTRY_COMPARE(badgeText(CallHistoryButton), label);
        QCOMPARE(mainWindow()->getBadgeHandler()->badgeCount(), calls + voicemails);
        QVERIFY(!badge(ChatHistoryButton)->isVisible());
        markEverythingSeen();
        QTRY_VERIFY(!badge(CallHistoryButton)->isVisible());
    }

    // A missed chat shows on the chat history's button until it is read.
    void missedChatUntilRead()
    {
        TimelineEntry* chat = addNew(TimelineEntry::Chat, TimelineEntry::Incoming, QStringLiteral("Chatter"));
        QTRY_COMPARE(badgeText(ChatHistoryButton), QStringLiteral("1"));
        QVERIFY(!badge(CallHistoryButton)->isVisible());
        chat->markRead();
        QTRY_VERIFY(!badge(ChatHistoryButton)->isVisible());
        QCOMPARE(mainWindow()->getBadgeHandler()->missedChatCount(), 0);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestLeftPane)
#include "tst_leftpane.moc"
