// Dialling from the search field while the phone line is down: no call starts, a line under the
// field says why and the typed number stays; once the line is back the same keys place the call.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Simulation/Service.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>

using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

namespace {

// Its characters are sent as single key presses, and the last one, '2', is pressed again after the
// Backspace in the test below.
constexpr auto KDialled = "5550102";

// Ended sessions are skipped, so an empty list means that no call is in progress, even while the
// controller still holds finished ones.
QStringList dialledAddresses()
{
    QStringList addresses;
    for (Orq::Controllers::CommunicationSession* session : comms()->sessions()) {
        if (!session->hasEnded())
            addresses << session->address();
    }
    return addresses;
}

// The state the service reports for the phone line, as the banners read it.
bool phoneLineUp()
{
    // A missing sub-session counts as down, and so does any state but Connected, so waiting for
    // the line ends only on a real connection.
    const Orq::Sessions::SubSession* sip = app()->currentSession()->getSubSession(Orq::Sessions::SubSession::Sip);
    return sip && sip->getState() == Orq::Sessions::SubSession::Connected;
}

// The centre is mapped to the scene because mouseClick takes window coordinates. Inside this
// function the parameter hides the item() lookup.
void clickMiddle(QQuickItem* item)
{
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier,
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

enum class Dial { ReturnKey, OfferClick };

} // namespace

// Needed for the type to serve as a test data column; the macro has to stand outside the anonymous
// namespace.
Q_DECLARE_METATYPE(Dial)

class TestOfflineDialRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

    void typeSearch(const QString& text)
    {
        QQuickItem* field = item(QStringLiteral("searchField"));
        QVERIFY(field);
        clickMiddle(field);
        auto* input = field->property("textInput").value<QQuickItem*>();
        QVERIFY(input);
        // Key events go to whichever item has the focus, so typing before the inner input has it
        // would lose digits.
        QTRY_VERIFY(input->hasActiveFocus());
        for (const QChar c : text)
            QTest::keyClick(mainWindow(), c.toLatin1());
    }

    // Both ways wait for the offer first, so Return is not pressed before the field has taken the
    // number in. Return also relies on the focus still being in the field.
    void dial(Dial how)
    {
        QQuickItem* offer = item(QStringLiteral("typedNumberOffer"));
        QVERIFY(offer);
        QTRY_VERIFY(offer->isVisible());
        if (how == Dial::ReturnKey)
            QTest::keyClick(mainWindow(), Qt::Key_Return);
        else
            clickMiddle(offer);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
        mainWindow()->resize(900, 700);
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    // Runs after failed rows too. The line comes back first, since one test leaves it down; then
    // the text and any live call go, so the next row starts with no notice and no session.
    void cleanup()
    {
        app()->client()->service()->restoreConnection();
        QTRY_VERIFY(phoneLineUp());
        mainWindow()->clearSearchField();
        QTRY_VERIFY(mainWindow()->searchText().isEmpty());
        comms()->endAllSessions();
        QTRY_VERIFY(dialledAddresses().isEmpty());
    }

    void offlineDialSaysWhyAndCallsOnceBack_data()
    {
        QTest::addColumn<Dial>("how");
        QTest::newRow("return in the field") << Dial::ReturnKey;
        QTest::newRow("click on the offer") << Dial::OfferClick;
    }

    void offlineDialSaysWhyAndCallsOnceBack()
    {
        QFETCH(Dial, how);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QQuickItem* notice = item(QStringLiteral("dialNotice"));
        QVERIFY(notice);
        QVERIFY(!notice->isVisible());

        app()->client()->service()->dropConnection();
        // Dialling before the drop has reached the session would place a real call.
        QTRY_VERIFY(!phoneLineUp());
        typeSearch(QString::fromLatin1(KDialled));
        dial(how);
        QTRY_VERIFY(notice->isVisible());
        QVERIFY(notice->height() > 0);
        QVERIFY(notice->property("text").toString().contains(QStringLiteral("offline")));
        // Checked only after the notice shows: by then the dial has been handled, whereas an
        // earlier look would find no call in any case.
        QVERIFY2(dialledAddresses().isEmpty(), qPrintable(dialledAddresses().join(", ")));
        QCOMPARE(mainWindow()->searchText(), QString::fromLatin1(KDialled));

        // Editing the number takes the explanation away: it was about the text that was there.
        QTest::keyClick(mainWindow(), Qt::Key_Backspace);
        QTRY_VERIFY(!notice->isVisible());
        // Puts back what Backspace took: "555010" and '2' make "5550102" again.
        QTest::keyClick(mainWindow(), KDialled[qstrlen(KDialled) - 1]);

        app()->client()->service()->restoreConnection();
        QTRY_VERIFY(phoneLineUp());
        dial(how);
        // Exactly one address is expected, so the refused attempt must not have been queued and
        // placed as a second call on reconnection.
        QTRY_COMPARE(dialledAddresses(), QStringList{QString::fromLatin1(KDialled)});
        QVERIFY(!notice->isVisible());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The service itself refuses a call on a line that is down, whoever asks for it.
    void serviceRefusesCallsWhileOffline()
    {
        app()->client()->service()->dropConnection();
        QTRY_VERIFY(!phoneLineUp());
        // Goes straight to the controller, past the search field and its own checks.
        comms()->createCall(QString::fromLatin1(KDialled), false);
        // Lets queued events run, so that a call started late would be seen by the next check.
        QCoreApplication::processEvents();
        QVERIFY(dialledAddresses().isEmpty());
        QTRY_VERIFY(item(QStringLiteral("dialNotice"))->isVisible());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestOfflineDialRoad)
#include "tst_offlinedialroad.moc"
