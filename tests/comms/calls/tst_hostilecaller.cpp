// A call rings in from an address made to pass for a contact's: its toaster names the caller by
// what the address says, decoded once, and never by the contact it imitates.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/quickitems.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "notificationmanager.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>

#include <QPointer>
#include <QQuickItem>
#include <QTest>

using Orq::Controllers::CommunicationSession;

namespace {

using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;
using TestSupport::Demo::toasters;

// Gives a fixed text instead of a null or empty result when the toaster or its header item can't
// be found. A polling comparison can therefore call it before the toaster exists, and a failure
// then reads differently from a header that is blank.
QString toasterHeader(CommunicationSession* session)
{
    auto* toaster = qobject_cast<QML::CommunicationNotification*>(
        toasters()->findNotification(session, QML::CommunicationNotification::CallNotification));
    QQuickItem* header = TestSupport::findItem(
        toaster ? qobject_cast<QQuickItem*>(toaster->rootObject()) : nullptr, QStringLiteral("toasterHeader"));
    return header ? header->property("text").toString() : QStringLiteral("(no toaster)");
}

} // namespace

class TestHostileCaller : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
    }

    void init() { commsManager()->onDesktopVisibleChanged(true); }

    void cleanup()
    {
        comms()->endAllSessions();
        // Runs after each data row, so the next row starts only once no session's window data is
        // left.
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    // The From address as the service hands it over, without a display name; Bob Tennant and
    // Kwame Asante are contacts of the signed-in user.
    void toasterNamesTheCaller_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("header");

        // "%25" decodes to "%", so one pass over "%2562ob" gives "%62ob". A second pass would turn
        // "%62" into "b" and produce the contact's user name.
        QTest::newRow("encoded twice") << "sip:%2562ob@demo.quorvandel.example"
                                       << "%62ob";
        // The address is expected back whole, with "%00" still spelled out. Decoded, it would put
        // a NUL after "bob", where code that stops at a NUL would read just the contact's name.
        QTest::newRow("NUL after the user") << "sip:bob%00.attacker@demo.quorvandel.example"
                                            << "sip:bob%00.attacker@demo.quorvandel.example";
        // One pass turns "%2500" into the three visible characters "%00", which must stay text and
        // not become a NUL.
        QTest::newRow("NUL encoded twice") << "sip:bob%2500@demo.quorvandel.example"
                                           << "bob%00";
        // U+212A lower-cases to a plain "k" under Unicode rules, so a comparison that folds case
        // that way would match the contact.
        QTest::newRow("Kelvin sign") << QString::fromUtf8("\u212Awame.asante@demo.quorvandel.example")
                                     << QString::fromUtf8("\u212Awame.asante");
        // The contact's real address sits inside the malformed host, so a parser that picked the
        // inner brackets would find it.
        QTest::newRow("'<' in the host") << "<sip:m@evil.example<" + address("bob") + ">>"
                                         << "Unknown";
        // From here on the contact must be recognised, so refusing every address can't pass the
        // test.
        QTest::newRow("honest") << "sip:" + address("bob") << "Bob Tennant";
        QTest::newRow("honest, letter case") << "sip:BOB@Demo.Quorvandel.Example"
                                             << "Bob Tennant";
        QTest::newRow("honest, blank before the parameters") << "sip:" + address("bob") + " ;tag=1"
                                                             << "Bob Tennant";
    }

    void toasterNamesTheCaller()
    {
        QFETCH(QString, from);
        QFETCH(QString, header);

        QPointer<CommunicationSession> session = comms()->simulateIncomingCall(from, QString(), false, false);
        QVERIFY(session);
        QTRY_COMPARE(toasterHeader(session), header);
        // The call must carry the same name as the toaster.
        QCOMPARE(session->getCall()->getCallerName(), header);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestHostileCaller)
#include "tst_hostilecaller.moc"
