// A call or a chat message from a person of the user's list shows a toaster that names the person, for
// the demo users with a hand-made directory and for the one with a generated directory alike; the
// people the demo events bring in are in both.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/testmain.h"

#include "Providers/menu_action_provider.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "notificationmanager.h"

#include <Orq/Client.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Service.h>

#include <QAction>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using QML::CommunicationNotification;

namespace {

using TestSupport::Demo::app;
using TestSupport::Demo::comms;

// Yields an empty string when the item isn't found, so the test can poll it while the scene is
// still coming up. The empty string can't pass for a match, as the test has already required a
// non-empty name.
QString header(CommunicationNotification* toaster)
{
    QQuickItem* item = TestSupport::findItem(
        toaster ? qobject_cast<QQuickItem*>(toaster->rootObject()) : nullptr, QStringLiteral("toasterHeader"));
    return item ? item->property("text").toString() : QString();
}

// Signs the demo user in, signing out whoever else is signed in first; true once the main window is there.
bool signedInAs(const QString& user)
{
    Orq::Sessions::SessionManagerBase* session = app()->currentSession();
    // Rows of the same user stand next to each other in the data, so a sign-in can serve several
    // of them. A session without a main window does not count and goes through sign-out and a
    // fresh sign-in.
    if (session && app()->getMainWindow() && session->userName() == TestSupport::Demo::address(user))
        return true;
    if (session) {
        app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        // The session goes away some time after the action is triggered, so signing in has to wait
        // for it; if it never goes, the row fails here and not in a half-ended session.
        if (!QTest::qWaitFor([] { return !app()->currentSession(); }))
            return false;
    }
    return TestSupport::Demo::signInAgain(user);
}

} // namespace

class TestToasterNameRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(app()->initialize());
        // A generated directory of modest size: the names are what matters, not the numbers.
        Orq::Simulation::Service* service = app()->client()->service();
        // The edits below touch a local copy; only addAccount hands them to the service, under the
        // same user name. This has to come after initialize(), which the client is taken from, and
        // before the first row signs carol in.
        Orq::Simulation::Account carol = service->account(TestSupport::Demo::address(QStringLiteral("carol")));
        QCOMPARE(carol.userName, TestSupport::Demo::address(QStringLiteral("carol")));
        // Makes sure carol really is the account with a generated directory; otherwise her rows
        // would test the same thing as alice's.
        QVERIFY(carol.generatedContacts > 0);
        carol.generatedContacts = 40;
        carol.generatedGroups = 4;
        carol.generatedHistory = 20;
        carol.generatedChatMessages = 3;
        carol.generatedDirectory = 10;
        service->addAccount(carol);
    }

    // Runs after each row, failed ones included. The session UI data is waited for so that the
    // next row does not start beside what this one left.
    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(TestSupport::Demo::commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    void toasterNamesTheContact_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("type");
        // Who calls or writes: a person the demo events bring in, or (empty) the last of the user's list.
        QTest::addColumn<QString>("peer");
        // Kept as plain int because the values streamed into a row must have the type its column
        // declares.
        const int call = CommunicationNotification::CallNotification;
        const int chat = CommunicationNotification::ChatNotification;
        const QString hannah = QStringLiteral("hannah.lindqvist");
        const QString tomasz = QStringLiteral("tomasz.wielgosz");
        QTest::newRow("alice, call from the demo events") << "alice" << call << hannah;
        QTest::newRow("alice, chat from the demo events") << "alice" << chat << tomasz;
        QTest::newRow("alice, call from the last contact") << "alice" << call << QString();
        QTest::newRow("carol, call from the demo events") << "carol" << call << hannah;
        QTest::newRow("carol, chat from the demo events") << "carol" << chat << tomasz;
        QTest::newRow("carol, call from a generated contact") << "carol" << call << QString();
        QTest::newRow("carol, chat from a generated contact") << "carol" << chat << QString();
    }

    void toasterNamesTheContact()
    {
        QFETCH(QString, user);
        QFETCH(int, type);
        QFETCH(QString, peer);
        QVERIFY(signedInAs(user));
        QCOMPARE(app()->currentSession()->userName(), TestSupport::Demo::address(user));
        const auto contacts = app()->currentSession()->contactsManager();
        // An empty peer picks the last contact, but only from a list that has one: constLast()
        // must not be called on an empty list. In that case the lookup by address runs instead and
        // the check below decides.
        const Orq::Contacts::IContact* person = peer.isEmpty() && !contacts->contacts().isEmpty()
            ? contacts->contacts().constLast()
            : contacts->getContactByJid(TestSupport::Demo::address(peer));
        QVERIFY2(person, "the user's list holds the person");
        const QString name = person->displayName();
        // A name with an "@" would be an address. Without this check, a toaster showing the bare
        // address could match a display name that is one too, and the row would prove nothing.
        QVERIFY2(!name.isEmpty() && !name.contains(QLatin1Char('@')), qPrintable(name));

        // Set up before the call or chat starts, so that warnings given while the toaster's scene
        // is being built are collected as well.
        TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
        const QPointer<CommunicationSession> session = type == CommunicationNotification::CallNotification
            ? comms()->simulateIncomingCall(person->imAddress())
            : comms()->simulateIncomingChat(person->imAddress(), QStringLiteral("Got a minute?"));
        QVERIFY(session);
        CommunicationNotification* toaster = nullptr;
        // The assignment is part of the polled expression: each try looks the toaster up again,
        // and the one found stays in the variable for the checks below.
        QTRY_VERIFY(toaster
            = qobject_cast<CommunicationNotification*>(TestSupport::Demo::toasters()->findNotification(session, type)));
        QVERIFY(QTest::qWaitForWindowExposed(toaster));
        // Polled, since the header may get its text after the window is exposed.
        QTRY_COMPARE(header(toaster), name);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestToasterNameRoad)
#include "tst_toasternameroad.moc"
