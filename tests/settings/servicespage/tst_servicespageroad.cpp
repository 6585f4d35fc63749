// End to end: alice opens the Services page from the menu bar and works her availability rules
// and her call-centre agent state and queues; the simulated service receives what she chooses.
#include "servicesroad.h"

#include "../../common/eventplaying.h"
#include "../../common/sceneturns.h"
#include "../../common/testmain.h"

#include "Utils/Settings/settings_model.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <Orq/Services/CallCenterAgentHandler.h>
#include <Orq/Simulation/PresenceRulesServer.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace ServicesRoad;
using TestSupport::Demo::app;
using Id = Utils::Settings::SettingsItemTextId;

namespace {

Orq::Simulation::PresenceRulesServer* rulesServer()
{
    return app()->currentSession()->presenceRulesServer();
}

Orq::Services::CallCenterAgentHandler* agent()
{
    return app()->currentSession()->callCenterAgentHandler();
}

bool checked(QQuickItem* item)
{
    return item && item->property("checked").toBool();
}

// Whether a part of the page waits for the service: its veil takes the clicks until the answer is applied.
bool waitingForTheService(const QQuickItem* item)
{
    const auto* settingsItem = item->property("settingsItem").value<QObject*>();
    if (settingsItem && settingsItem->property("waiting").toBool())
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(
        children.cbegin(), children.cend(), [](const QQuickItem* child) { return waitingForTheService(child); });
}

// The page is drawn with every answer of the service applied, so that a click reaches the control.
bool pageSettled()
{
    return QTest::qWaitFor([] { return !waitingForTheService(rootItem()); }) && TestSupport::sceneSettled(mainWindow());
}

} // namespace

class TestServicesPageRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QTemporaryDir m_Events;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Events::useQuietEventsFile(m_Events));
        QVERIFY(TestSupport::Demo::signIn());
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        // Quick answers, but still later than the click, as a real server's.
        rulesServer()->setAnswerDelay(50);
        agent()->setAnswerDelay(50);
    }

    // Busy forwarded to a number, then back to no rule; a refused change shows the server's reason.
    void switchAnAvailabilityRule()
    {
        TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
        QVERIFY(openServices());
        QQuickItem* busyForward = shown(QStringLiteral("settingsRadioButton"), Id::PresenceRuleBusyForwardTo);
        QVERIFY(busyForward);
        QTRY_VERIFY(checked(shown(QStringLiteral("settingsRadioButton"), Id::PresenceRuleBusySilentAlertMode)));

        QVERIFY(clickOn(busyForward));
        QTRY_VERIFY(checked(busyForward));
        QQuickItem* number = shown(QStringLiteral("settingsInputField"), Id::PresenceRuleBusyForwardToSetNumber);
        QVERIFY(number);
        QTRY_VERIFY(number->isEnabled());
        QVERIFY(clickOn(number));
        QTRY_VERIFY(number->hasActiveFocus() || number->isAncestorOf(mainWindow()->activeFocusItem()));
        const int fetches = rulesServer()->fetchCount();
        // Pasted as people write it: the blanks go, the number stays.
        QGuiApplication::clipboard()->setText(QStringLiteral("+1 555 0177"));
        QTest::keyClick(mainWindow(), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(number->property("text").toString(), QStringLiteral("+15550177"));
        QTest::keyClick(mainWindow(), Qt::Key_Tab);
        QTRY_COMPARE(rulesServer()->rule(19).action, 1);
        QCOMPARE(rulesServer()->rule(19).param, QStringLiteral("+15550177"));
        // The page reads the stored rules back before it takes the next change.
        QTRY_VERIFY(rulesServer()->fetchCount() > fetches);

        rulesServer()->failNextRequest(5, 4020, QStringLiteral("Rules are managed by your administrator."));
        QQuickItem* busyNone = shown(QStringLiteral("settingsRadioButton"), Id::PresenceRuleBusyNoRules);
        QTRY_VERIFY(busyNone->isEnabled() && !control(QStringLiteral("settingsErrorText"), Id::PresenceRulesHelpText));
        QVERIFY(pageSettled());
        QVERIFY(clickOn(busyNone));
        QQuickItem* error = shown(QStringLiteral("settingsErrorText"), Id::PresenceRulesHelpText);
        QVERIFY(error);
        QCOMPARE(error->property("text").toString(),
            QStringLiteral("Rules are managed by your administrator.\nError Code: 4020"));
        QTRY_VERIFY(checked(busyForward));
        QCOMPARE(rulesServer()->rule(19).action, 1);

        QTRY_VERIFY(rulesServer()->fetchCount() > fetches + 1);
        QVERIFY(pageSettled());
        QVERIFY(clickOn(busyNone));
        QTRY_COMPARE(rulesServer()->rule(19).action, 0);
        QTRY_VERIFY(!control(QStringLiteral("settingsErrorText"), Id::PresenceRulesHelpText));
        QVERIFY2(preferencesWarnings(qml.seen()).isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Leaves the Sales queue, joins Support, goes to lunch; the status line follows the state.
    void joinAndLeaveAQueue()
    {
        TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
        QVERIFY(openServices());
        QList<QQuickItem*> memberships;
        QTRY_COMPARE(
            (memberships = shownAll(QStringLiteral("settingsDropDown"), Id::QueuesLineAvailability)).size(), 3);
        QCOMPARE(memberships.at(0)->property("currentText").toString(), QStringLiteral("In"));
        // Each queue's name, the unnamed one's long id included, stays beside its drop-down.
        const QList<QQuickItem*> names = shownAll(QStringLiteral("settingsLabel"), Id::QueuesLineName);
        QCOMPARE(names.size(), 3);
        for (QQuickItem* name : names)
            QVERIFY2(name->property("contentWidth").toReal() <= name->width(),
                qPrintable(name->property("text").toString()));
        // Below the name, the queue's number reads as numbers read elsewhere, in groups. A long id is
        // shortened on its line, not broken in the middle of a word onto the next.
        for (QQuickItem* name : names) {
            const QStringList lines = name->property("text").toString().split(QLatin1Char('\n'));
            QCOMPARE(lines.size(), 2);
            QVERIFY2(name->property("lineCount").toInt() == 2, qPrintable(lines.at(0)));
            QVERIFY2(lines.at(1).startsWith(QLatin1String("+1 ")), qPrintable(lines.at(1)));
        }
        QVERIFY(!memberships.at(2)->isEnabled() || !memberships.at(2)->parentItem()->isEnabled()
            || memberships.at(2)->opacity() < 1 || !qobject_cast<QQuickItem*>(memberships.at(2))->isEnabled());

        QVERIFY(choose(memberships.at(0), QStringLiteral("Out")));
        QTRY_VERIFY(!agent()->serverDetails().queues.at(0).joined);
        QTRY_COMPARE(
            (memberships = shownAll(QStringLiteral("settingsDropDown"), Id::QueuesLineAvailability)).size(), 3);
        // Each drop-down shows its choice whole.
        QTRY_COMPARE(memberships.at(0)->property("currentText").toString(), QStringLiteral("Out"));
        for (QQuickItem* membership : qAsConst(memberships)) {
            QQuickItem* shownText = TestSupport::findItem(membership, QStringLiteral("dropDownText"));
            QVERIFY(shownText);
            QVERIFY2(!shownText->property("truncated").toBool(), qPrintable(shownText->property("text").toString()));
        }
        QTRY_VERIFY(memberships.at(1)->isEnabled());
        QVERIFY(choose(memberships.at(1), QStringLiteral("In")));
        QTRY_VERIFY(agent()->serverDetails().queues.at(1).joined);

        QQuickItem* states = shown(QStringLiteral("settingsDropDown"), Id::QueuesStates);
        QVERIFY(states);
        QTRY_VERIFY(states->isEnabled());
        QVERIFY(pageSettled());
        QVERIFY(choose(states, QStringLiteral("Unavailable: Lunch")));
        QTRY_COMPARE(agent()->serverDetails().status, QStringLiteral("Unavailable"));
        QCOMPARE(agent()->serverDetails().unavailableCode, QStringLiteral("1"));
        QQuickItem* status = shown(QStringLiteral("settingsLabel"), Id::QueuesStatusText);
        QVERIFY(status);
        QTRY_COMPARE(
            status->property("text").toString(), QStringLiteral("You are not available to receive calls: Lunch"));
        QVERIFY2(preferencesWarnings(qml.seen()).isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The service refuses the next publish on demand: the queues say so, and the next change clears it.
    void refusedPublishShowsTheError()
    {
        TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
        QVERIFY(openServices());
        QList<QQuickItem*> memberships;
        QTRY_COMPARE(
            (memberships = shownAll(QStringLiteral("settingsDropDown"), Id::QueuesLineAvailability)).size(), 3);
        QVERIFY(pageSettled());
        const bool joined = agent()->serverDetails().queues.at(1).joined;
        const QString wanted = joined ? QStringLiteral("Out") : QStringLiteral("In");
        QVERIFY(TestSupport::Events::play(QStringLiteral("0 refuse queuestatus 4722")));
        const auto errorShown = [] {
            QQuickItem* error = shown(QStringLiteral("settingsErrorText"), Id::ShowQueuesWindow);
            return error ? error->property("text").toString() : QString();
        };
        QCOMPARE(errorShown(), QString());

        QVERIFY(choose(memberships.at(1), wanted));
        QTRY_VERIFY(errorShown().startsWith(QStringLiteral("Error: There was an error saving your changes.")));
        QCOMPARE(agent()->serverDetails().queues.at(1).joined, joined);

        QVERIFY(pageSettled());
        QTRY_COMPARE(
            (memberships = shownAll(QStringLiteral("settingsDropDown"), Id::QueuesLineAvailability)).size(), 3);
        // The next choice goes through, whichever the drop-down shows now.
        const bool out = memberships.at(1)->property("currentText").toString() == QStringLiteral("Out");
        QVERIFY(choose(memberships.at(1), out ? QStringLiteral("In") : QStringLiteral("Out")));
        QTRY_COMPARE(agent()->serverDetails().queues.at(1).joined, out);
        QTRY_COMPARE(errorShown(), QString());
        QVERIFY2(preferencesWarnings(qml.seen()).isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestServicesPageRoad)
#include "tst_servicespageroad.moc"
