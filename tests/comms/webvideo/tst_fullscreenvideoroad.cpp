// A video voicemail watched over the whole screen: the history's Watch button opens it playing, the
// message moves, Escape leaves and the message keeps where playback stood. Beside the road, the
// full-screen item's rules: what counts as an entry, when playback starts, where the position goes.
#include "../../common/eventturns.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "shots.h"

#include "application.h"
#include "libqml/items/full_screen_video.h"
#include "libqml/utils/style.h"
#include "libqml/window/full_screen_video_window.h"
#include "libqml/window/main_window.h"

#include <Orq/Models/TimelineEntry.h>
#include <Orq/Models/TimelineFilter.h>

#include <QDateTime>
#include <QMediaPlayer>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using Orq::Models::TimelineEntry;
using Orq::Models::TimelineEntryVoiceMail;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

namespace {

TimelineEntry* newEntry(int type, QObject* parent)
{
    return TimelineEntry::make(type, TimelineEntry::Incoming, QDateTime::currentDateTime(), 30, nullptr,
        QStringLiteral("Caller"), QStringLiteral("+15550123"), true, parent);
}

QQuickItem* playerOf(QML::FullScreenVideoWindow* window)
{
    return TestSupport::findItem(
        qobject_cast<QQuickItem*>(window->rootObject()), QStringLiteral("fullScreenVideoPlayer"));
}

// The first shown Watch button of the history.
QQuickItem* watchButton()
{
    QList<QQuickItem*> buttons;
    TestSupport::collect(TestSupport::Road::rootItem(), QStringLiteral("historyWatchVideoButton"), buttons);
    for (QQuickItem* button : qAsConst(buttons)) {
        if (button->isVisible() && button->width() > 0)
            return button;
    }
    return nullptr;
}

} // namespace

class TestFullScreenVideoRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase() { QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown)); }

    void entryIsAVoicemail_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("taken");
        QTest::newRow("voicemail") << int(TimelineEntry::Voicemail) << true;
        QTest::newRow("call") << int(TimelineEntry::Call) << false;
        QTest::newRow("chat") << int(TimelineEntry::Chat) << false;
    }

    void entryIsAVoicemail()
    {
        QFETCH(int, type);
        QFETCH(bool, taken);
        QObject owner;
        QML::FullScreenVideo video;
        TimelineEntry* voicemail = newEntry(TimelineEntry::Voicemail, &owner);
        video.setEntry(voicemail);
        QSignalSpy changed(&video, &QML::FullScreenVideo::entryChanged);
        TimelineEntry* entry = newEntry(type, &owner);
        video.setEntry(entry);
        QCOMPARE(video.entry(), taken ? entry : nullptr);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().value<QObject*>(), video.entry());
        // The same entry again changes nothing.
        video.setEntry(entry);
        QCOMPARE(changed.count(), 1);
    }

    void playbackStartsWhenAsked_data()
    {
        QTest::addColumn<bool>("continuePlayback");
        QTest::newRow("was playing") << true;
        QTest::newRow("was paused") << false;
    }

    // The window shows over the whole screen at once; the player is told to play a moment later,
    // once it has the source and the position.
    void playbackStartsWhenAsked()
    {
        QFETCH(bool, continuePlayback);
        QObject owner;
        QML::FullScreenVideo video;
        video.setEntry(newEntry(TimelineEntry::Voicemail, &owner));
        // Nothing of the player is made before the user asks for it.
        QVERIFY(!video.fullScreenWindow());
        QSignalSpy left(&video, &QML::FullScreenVideo::exitFullScreen);
        const TestSupport::SingleShotsStarted timers;
        emit video.enterFullScreen(continuePlayback);
        QML::FullScreenVideoWindow* window = video.fullScreenWindow();
        QVERIFY(window);
        QCOMPARE(window->entry(), video.entry());
        QSignalSpy play(window, &QML::FullScreenVideoWindow::playMedia);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowState(), Qt::WindowFullScreen);
        QCOMPARE(play.count(), 0);
        // The player is told from the window's own timer, once, and only when asked.
        QVERIFY(timers.fired());
        QCOMPARE(play.count(), continuePlayback ? 1 : 0);

        window->exitFullScreenAndHide(continuePlayback, false);
        QVERIFY(!window->isVisible());
        QCOMPARE(left.count(), 1);
        QCOMPARE(left.first().at(0).toBool(), continuePlayback);
        // A close request leaves full screen and keeps the window for the next time.
        emit video.enterFullScreen(false);
        QVERIFY(!window->close());
        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(video.fullScreenWindow(), window);
        QCOMPARE(left.count(), 2);
    }

    // The position goes to the entry and comes back from it; a new media path is taken at once.
    void positionAndSourceFollowTheEntry()
    {
        QObject owner;
        QML::FullScreenVideoWindow window;
        window.setMediaPosition(1200);
        QCOMPARE(window.mediaPosition(), 0);

        auto* entry = qobject_cast<TimelineEntryVoiceMail*>(newEntry(TimelineEntry::Voicemail, &owner));
        QSignalSpy sources(&window, &QML::FullScreenVideoWindow::mediaSourceChanged);
        QSignalSpy positions(&window, &QML::FullScreenVideoWindow::mediaPositionChanged);
        window.setEntry(entry);
        QCOMPARE(sources.count(), 1);
        QCOMPARE(window.mediaSource(), QUrl());
        window.setMediaPosition(1200);
        QCOMPARE(entry->getMediaPosition(), 1200);
        QCOMPARE(positions.last().first().toLongLong(), 1200);
        entry->setMediaFile(QStringLiteral("/tmp/message.avi"));
        QCOMPARE(sources.count(), 2);
        QCOMPARE(window.mediaSource(), QUrl::fromLocalFile(QStringLiteral("/tmp/message.avi")));

        // A replaced entry no longer reaches the window.
        window.setEntry(qobject_cast<TimelineEntryVoiceMail*>(newEntry(TimelineEntry::Voicemail, &owner)));
        const int before = sources.count();
        entry->setMediaFile(QStringLiteral("/tmp/other.avi"));
        QCOMPARE(sources.count(), before);
        QCOMPARE(window.mediaPosition(), 0);
    }

    // The road: the voicemail tab of the history, Watch on the video message; it plays over the
    // whole screen, Escape leaves, and the message keeps where it stood.
    void watchAndLeaveWithEscape()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(TestSupport::click(mainWindow(), item(QStringLiteral("leftPaneButton2"))));
        QQuickItem* voicemailTab = nullptr;
        QTRY_VERIFY((voicemailTab = item(QStringLiteral("historyTab%1").arg(Orq::Models::TimelineFilter::VoiceMail))));
        QVERIFY(TestSupport::click(mainWindow(), voicemailTab));
        QQuickItem* watch = nullptr;
        QTRY_VERIFY((watch = watchButton()));
        QCOMPARE(watch->property("text").toString(), QStringLiteral("Watch"));
        saveShot(mainWindow(), QStringLiteral("historywatch"));

        auto* video = qobject_cast<QML::FullScreenVideo*>(item(QStringLiteral("voicemailFullScreenVideo")));
        QVERIFY(video);
        // The sign-in and the history made no player: the first watch makes it.
        QVERIFY(!video->fullScreenWindow());
        QVERIFY(TestSupport::click(mainWindow(), watch));
        QML::FullScreenVideoWindow* window = nullptr;
        QTRY_VERIFY((window = video->fullScreenWindow()) && window->isVisible());
        QVERIFY(window->windowState() & Qt::WindowFullScreen);
        auto* entry = qobject_cast<TimelineEntryVoiceMail*>(video->entry());
        QVERIFY(entry);
        QVERIFY(entry->getMediaPath().endsWith(QStringLiteral(".avi")));
        QTRY_VERIFY(!entry->hasNewComms());
        QQuickItem* player = playerOf(window);
        QVERIFY(player);
        QCOMPARE(player->property("source").toUrl(), QUrl::fromLocalFile(entry->getMediaPath()));
        QTRY_COMPARE(player->property("playbackState").toInt(), int(QMediaPlayer::PlayingState));
        QTRY_VERIFY_WITH_TIMEOUT(player->property("position").toLongLong() > 500, 10000);
        QVERIFY(player->property("duration").toLongLong() > 4000);
        saveShot(window, QStringLiteral("fullscreenvideo"));

        QSignalSpy left(video, &QML::FullScreenVideo::exitFullScreen);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(left.count(), 1);
        QCOMPARE(left.first().at(0).toBool(), true);
        QCOMPARE(left.first().at(1).toBool(), false);
        QVERIFY(entry->getMediaPosition() > 500);
        QCOMPARE(player->property("playbackState").toInt(), int(QMediaPlayer::PausedState));

        // Watched again, it goes on from there.
        const qint64 stood = entry->getMediaPosition();
        QVERIFY(TestSupport::click(mainWindow(), watchButton()));
        QTRY_VERIFY(window->isVisible());
        QTRY_COMPARE(player->property("playbackState").toInt(), int(QMediaPlayer::PlayingState));
        QTRY_VERIFY(player->property("position").toLongLong() > stood);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Space);
        QTRY_COMPARE(player->property("playbackState").toInt(), int(QMediaPlayer::PausedState));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(left.last().at(0).toBool(), false);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestFullScreenVideoRoad)
#include "tst_fullscreenvideoroad.moc"
