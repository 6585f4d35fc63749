// An account without presence, chat and calls keeps the left pane's history badges at nothing: a
// missed call stays in the history as new, but no badge counts it.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Models/left_pane_buttons_model.h"
#include "Utils/MainWindow/badge_handler.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/Timeline.h>

#include <QPointer>
#include <QTest>

namespace {

using Config = Orq::Configuration::ConfigId;
using TestSupport::Demo::address;
using TestSupport::Demo::comms;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

} // namespace

// Signs alice in with presence, chat and both kinds of call switched off, then lets one simulated
// caller ring and hang up unanswered. The timeline and the badge handler are read side by side:
// the timeline must gain one new call while the handler's counts and the drawn badge stay at
// nothing. The sign-in in initTestCase has to come first, since the test works on the main window
// it leaves shown.
class TestBadgeUncountedRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        const TestSupport::Demo::AccountConfig uncounted{{Config::Presence, false}, {Config::Chat, false},
            {Config::SoftphoneCalls, false}, {Config::VideoCalls, false}};
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("alice"), uncounted));
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void missedCallRaisesNoBadge()
    {
        // Created before the call so that QML messages from the whole run are collected for the
        // check at the end.
        TestSupport::QmlMessages qml(mainWindow()->engine());
        Utils::BadgeHandler* badges = mainWindow()->getBadgeHandler();
        QVERIFY(badges);
        Orq::Models::Timeline* timeline = mainWindow()->getTimelineModel();
        // The history may already hold new calls, so the timeline is compared with this start
        // value and the badges with plain zero: with 2 before, the wait ends at 3 and both badge
        // counts must still read 0.
        const int before = timeline->newCallsCount();

        QPointer<Orq::Controllers::CommunicationSession> session
            = comms()->simulateIncomingCall(address(QStringLiteral("hannah.lindqvist")));
        QVERIFY(session);
        QVERIFY(comms()->simulatePeerHangUp(session));
        // The badges are read once, without waiting, so this wait must come first; earlier, a zero
        // could just mean that the call had not been counted yet.
        QTRY_COMPARE(timeline->newCallsCount(), before + 1);

        QCOMPARE(badges->missedCallCount(), 0);
        QCOMPARE(badges->badgeCount(), 0);
        const QString name = QStringLiteral("leftPaneBadge%1").arg(Models::LeftPaneButtonsModel::CallHistoryButton);
        QQuickItem* badge = item(name);
        // A badge item that was never created passes as well as a hidden one.
        QVERIFY2(!badge || !badge->isVisible(), "the call history's badge stays hidden");
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestBadgeUncountedRoad)
#include "tst_badgeuncountedroad.moc"
