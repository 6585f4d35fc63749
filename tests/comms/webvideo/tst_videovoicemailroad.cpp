// A video voicemail as the history lists it and as it plays: the length the list gives is the length
// of what the Watch button plays.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/items/full_screen_video.h"
#include "libqml/utils/style.h"
#include "libqml/window/full_screen_video_window.h"
#include "libqml/window/main_window.h"

#include <Orq/Models/TimelineFilter.h>

#include <QMediaPlayer>
#include <QQuickItem>
#include <QStringList>
#include <QTest>

using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

namespace {

// The first shown Watch button of the history.
QQuickItem* shownWatchButton()
{
    QList<QQuickItem*> buttons;
    TestSupport::collect(TestSupport::Road::rootItem(), QStringLiteral("historyWatchVideoButton"), buttons);
    for (QQuickItem* button : qAsConst(buttons)) {
        if (button->isVisible() && button->width() > 0)
            return button;
    }
    return nullptr;
}

// The texts drawn under the item.
QStringList drawnTexts(QQuickItem* item)
{
    QStringList texts;
    if (!item || !item->isVisible())
        return texts;
    if (item->inherits("QQuickText"))
        texts << item->property("text").toString();
    for (QQuickItem* child : item->childItems())
        texts << drawnTexts(child);
    return texts;
}

// "m:ss", as the history and the player write a length.
QString minutesAndSeconds(qint64 milliseconds)
{
    const qint64 seconds = qRound64(milliseconds / 1000.0);
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

class TestVideoVoicemailRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase() { QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown)); }

    void listedLengthIsPlayedLength();
};

// The voicemail tab of the history lists the video message with its length; Watch plays a message
// of that length.
void TestVideoVoicemailRoad::listedLengthIsPlayedLength()
{
    TestSupport::QmlMessages qml(mainWindow()->engine());
    QVERIFY(TestSupport::click(mainWindow(), item(QStringLiteral("leftPaneButton2"))));
    QQuickItem* voicemailTab = nullptr;
    QTRY_VERIFY((voicemailTab = item(QStringLiteral("historyTab%1").arg(Orq::Models::TimelineFilter::VoiceMail))));
    QVERIFY(TestSupport::click(mainWindow(), voicemailTab));
    QQuickItem* watch = nullptr;
    QTRY_VERIFY((watch = shownWatchButton()));
    const QStringList listed = drawnTexts(watch->parentItem());

    auto* video = qobject_cast<QML::FullScreenVideo*>(item(QStringLiteral("voicemailFullScreenVideo")));
    QVERIFY(video);
    QVERIFY(TestSupport::click(mainWindow(), watch));
    QML::FullScreenVideoWindow* window = nullptr;
    QTRY_VERIFY((window = video->fullScreenWindow()) && window->isVisible());
    QQuickItem* player = TestSupport::findItem(
        qobject_cast<QQuickItem*>(window->rootObject()), QStringLiteral("fullScreenVideoPlayer"));
    QVERIFY(player);
    // The first Watch of the session plays, as every later one does.
    QTRY_COMPARE(player->property("playbackState").toInt(), int(QMediaPlayer::PlayingState));
    QTRY_VERIFY_WITH_TIMEOUT(player->property("position").toLongLong() > 500, 10000);
    QVERIFY(player->property("duration").toLongLong() > 0);
    const QString played = minutesAndSeconds(player->property("duration").toLongLong());
    QVERIFY2(
        listed.contains(played), qPrintable(played + QStringLiteral(" not in ") + listed.join(QLatin1String(", "))));

    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestVideoVoicemailRoad)
#include "tst_videovoicemailroad.moc"
