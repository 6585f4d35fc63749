// The user's own presence as the user sets it: the availability in the header opens the chooser,
// a typed status message and a chosen state reach the service and show in the header.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/IPresenceController.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QQuickItem>
#include <QTest>

namespace {

using TestSupport::Demo::app;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

Orq::Presence::PresenceData* ownPresence()
{
    return app()->currentSession()->presenceController()->getOwnPresence();
}

// True only once the panel is really visible. Failure is returned rather than checked here, so
// that the calling test's QVERIFY stops that test.
bool openChooser()
{
    if (!TestSupport::click(mainWindow(), item(QStringLiteral("presenceSelector"))))
        return false;
    QQuickItem* panel = item(QStringLiteral("presenceChooser"));
    return panel && QTest::qWaitFor([panel] { return panel->isVisible(); });
}

// Keys go to the window, which passes them to the item with active focus, so the field must be
// focused first. toLatin1() limits the text to Latin-1 characters.
void type(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(mainWindow(), c.toLatin1());
}

// Looks the item up on each call, so the waiting checks see the current text at every attempt.
QString headerText()
{
    return item(QStringLiteral("ownPresenceText"))->property("text").toString();
}

} // namespace

// One sign-in serves both tests. The second checks only the start of the header, so a status
// message left by the first does not disturb it.
class TestPresenceRoad : public QObject
{
    Q_OBJECT
    // The theme the windows read their colours and fonts from.
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
        QVERIFY(ownPresence());
    }
    void typedStatusMessageReachesTheService();
    void chosenStateReachesTheService();
};

void TestPresenceRoad::typedStatusMessageReachesTheService()
{
    TestSupport::QmlMessages qml(mainWindow()->engine());
    QVERIFY(openChooser());
    QQuickItem* field = item(QStringLiteral("statusMessageField"));
    QVERIFY(TestSupport::click(mainWindow(), field));
    // Typing before the field has focus would send the characters elsewhere.
    QTRY_VERIFY(field->hasActiveFocus());
    type(QStringLiteral("Out to <i>lunch</i>"));
    QTest::keyClick(mainWindow(), Qt::Key_Return);

    QTRY_COMPARE(ownPresence()->statusText(), QStringLiteral("Out to <i>lunch</i>"));
    // Checked without waiting: the chooser must be closed by the time the message has reached the
    // presence.
    QVERIFY(!item(QStringLiteral("presenceChooser"))->isVisible());
    QTRY_VERIFY2(headerText().endsWith(QStringLiteral(" - Out to <i>lunch</i>")), qPrintable(headerText()));

    // Escape leaves the message as it was.
    QVERIFY(openChooser());
    // The pointer from the first opening is used again, which relies on the chooser being hidden
    // and not destroyed when it closes.
    QVERIFY(TestSupport::click(mainWindow(), field));
    type(QStringLiteral(" and more"));
    QTest::keyClick(mainWindow(), Qt::Key_Escape);
    QTRY_VERIFY(!item(QStringLiteral("presenceChooser"))->isVisible());
    // The typed addition must be dropped, not published on closing.
    QCOMPARE(ownPresence()->statusText(), QStringLiteral("Out to <i>lunch</i>"));
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

void TestPresenceRoad::chosenStateReachesTheService()
{
    TestSupport::QmlMessages qml(mainWindow()->engine());
    QVERIFY(openChooser());
    // The number in the object name is the state it chooses, here 19, which the next check
    // expects.
    QVERIFY(TestSupport::click(mainWindow(), item(QStringLiteral("presenceChoice19"))));
    QTRY_COMPARE(ownPresence()->state(), 19);
    // The flag tells a state chosen by the user from one set by the service.
    QVERIFY(ownPresence()->isManual());
    QTRY_VERIFY2(headerText().startsWith(QStringLiteral("Busy")), qPrintable(headerText()));
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestPresenceRoad)
#include "tst_presenceroad.moc"
