// A thousand strangers write to a signed-in user at once, through the service's own events: past the
// session limit their chats close, the service keeps the messages of a bounded number of them, and
// the limit's banner tells the user how many messages from how many people were not kept.
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Models/error_info_model.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Actions/Enabler.h>
#include <Orq/Client.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Simulation/EventPlayer.h>

#include <QFontMetrics>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using Orq::Controllers::CommsSessionController;
using TestSupport::findItem;
using TestSupport::Demo::app;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

namespace {

const int KStrangers = 1000;

// The banner row whose title reads the text, as the main window draws it; null while there is none.
QQuickItem* bannerReading(const QString& text)
{
    const int rows = mainWindow()->getErrorInfoModel()->rowCount();
    for (int row = 0; row < rows; ++row) {
        QQuickItem* banner = item(QStringLiteral("errorInfoRow%1").arg(row));
        QQuickItem* title = findItem(banner, QStringLiteral("errorInfoTitle"));
        if (title && title->isVisible() && title->property("text").toString().contains(text))
            return banner;
    }
    return nullptr;
}

} // namespace

class TestFloodRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
        TestSupport::Demo::commsManager()->onDesktopVisibleChanged(true);
    }

    void bannerCountsWhatWasNotKept();
};

void TestFloodRoad::bannerCountsWhatWasNotKept()
{
    TestSupport::QmlMessages qml(mainWindow()->engine());
    const int limit = app()->providersFactory()->getCommsSessionWatcherEnabler()->limit();
    // Each stranger past the limit has one message held; those past the peers the service holds for
    // are let go.
    const int notKept = KStrangers - limit - CommsSessionController::KHeldPeers;
    QVERIFY(notKept > 0);

    Orq::Simulation::EventPlayer player(app()->client()->service(), app()->currentSession());
    QCOMPARE(player.parse(QStringLiteral("0 chats %1 stranger%n@elsewhere.example Hello").arg(KStrangers)), 0);
    QSignalSpy played(&player, &Orq::Simulation::EventPlayer::finished);
    player.start();
    QTRY_VERIFY(played.size() == 1);

    // The user opens the detail of the banner that names the closed chats.
    QQuickItem* banner = nullptr;
    QTRY_VERIFY((banner = bannerReading(QStringLiteral("closed unread"))));
    QQuickItem* more = findItem(banner, QStringLiteral("errorInfoMore"));
    QVERIFY(more && more->isVisible());
    // The banner area grows to its rows before the link can be clicked.
    QTRY_VERIFY(item(QStringLiteral("errorInfo"))->height() >= banner->y() + banner->height());
    QVERIFY(TestSupport::click(mainWindow(), more));
    Dialogs::MessageWindow* detail = nullptr;
    QTRY_VERIFY((detail = TestSupport::shownMessageWindow()));
    const QString expected = QStringLiteral("%1 more messages from %2 people were not kept.").arg(notKept).arg(notKept);
    QVERIFY2(detail->text().contains(expected), qPrintable(detail->text()));
    // The box's title bar shows its title whole, with room for its buttons; the banner's title, with
    // the names, leads the text.
    QVERIFY2(QFontMetrics(detail->font()).horizontalAdvance(detail->windowTitle()) <= detail->width() - 96,
        qPrintable(detail->windowTitle()));
    QVERIFY2(detail->text().contains(QStringLiteral("closed unread")), qPrintable(detail->text()));
    detail->close();
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestFloodRoad)
#include "tst_floodroad.moc"
