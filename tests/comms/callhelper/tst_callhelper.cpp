// The call side of the communications window manager over a signed-in session of the simulated
// service: caller names, the ringback and the ringer, the call toaster, the question before an
// incoming call holds the running one, and the boxes that report call errors.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Providers/factory.h"
#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Comms/window_manager_call_helper.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "notificationmanager.h"

#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Service.h>
#include <ZQ/Sip/Uri.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommsSessionController;
using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using Utils::CommunicationSessionUiData;
using Utils::WindowManagerCallHelper;

namespace {
// setHoldCallQuestion() writes this setting: init() turns it on before every row, and
// holdConfirmation() then sets it as its row says.
const char* const KHoldCallKey = "settings/confirmations/holdCall";
// A caller name the call had before the helper looked at it.
const char* const KEarlierName = "Earlier Name";

using TestSupport::openMessageBoxes;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;
using TestSupport::Demo::setConfig;
using TestSupport::Demo::toasters;

// Asks the window manager at each use instead of keeping a pointer. initTestCase() checks once,
// after sign-in, that the helper is there, and the tests use the result without a null check.
WindowManagerCallHelper* helper()
{
    return commsManager()->getCallHelper();
}

// Goes through currentSession() without a check, so it works only after sign-in.
Orq::MediaEngine::CallController* callController()
{
    return app()->currentSession()->callController();
}

// The plain pointer inside what contactsManager() returns. The tests use it at once and never
// delete it.
Orq::Contacts::Contacts* contactStore()
{
    return app()->currentSession()->contactsManager().data();
}

// Writes into the settings of the signed-in user, found by userLocalData(), so it must run after
// sign-in. The Settings object lives for this one write only.
void setHoldCallQuestion(bool ask)
{
    Orq::Settings settings(Orq::Settings::UserSettings, app()->currentSession()->userLocalData());
    settings.setValue(QString::fromLatin1(KHoldCallKey), ask);
}

// Finds a sound action by its object name among the helper's children. An unknown name gives null,
// and a QSignalSpy made on null records nothing, so a renamed action shows up in the tests as a
// sound that was never played or stopped.
QAction* soundAction(const char* name)
{
    return helper()->findChild<QAction*>(QLatin1String(name));
}

// The titles are sorted, so the result does not depend on the order in which the boxes opened.
// Expected lists must therefore be in alphabetical order: "Input Device Error" stands before
// "Output Device Error".
QStringList openBoxTitles()
{
    QStringList titles;
    for (Dialogs::MessageWindow* box : openMessageBoxes())
        titles << box->windowTitle();
    titles.sort();
    return titles;
}

// An empty text gives a null pointer instead of a parsed address. This is how a data row says that
// a call has no remote or no transferred address.
ZQ::Sip::UriPtr uri(const QString& text)
{
    return text.isEmpty() ? ZQ::Sip::UriPtr() : ZQ::Sip::Uri::parse(text);
}

// A ringing incoming call with the name's address.
CommunicationSession* incomingCall(const QString& name, bool video = false)
{
    return comms()->simulateIncomingCall(address(name), QString(), false, video);
}

// A call in a session of its own, outside the service, for the name rules.
struct CallFixture
{
    // Makes a ringing incoming call inside a session with the given address. The counter is raised
    // before use, so the first argument of CallBase runs 9001, 9002 and so on, and no two fixtures
    // share it.
    explicit CallFixture(const QString& sessionAddress)
        : session(new CommunicationSession(CommunicationSession::Call))
        , call(new CallBase(9000 + ++s_Count, CallBase::Ringing, false))
    {
        // The address and the contacts together let getContact() of the session find a contact;
        // contactName() depends on it.
        session->setAddress(sessionAddress);
        session->setContacts(app()->currentSession()->contactsManager());
        session->setCall(call);
        call->setIncoming(true);
        // A name given beforehand shows whether the helper wrote one: the row with the matching
        // pickup code expects this name to survive setCallerName().
        call->setCallerName(QString::fromLatin1(KEarlierName));
    }

    std::unique_ptr<CommunicationSession> session;
    // A plain pointer for short access in the tests. The fixture's destructor frees the session
    // and does nothing with this one.
    CallBase* call;
    static int s_Count;
};

int CallFixture::s_Count = 0;

} // namespace

// Drives the helper with simulated calls and hand-emitted signals, and checks what the user would
// see or hear: names, sound actions, toasters and message boxes. The tests share one signed-in
// session, so init() puts the options back to fixed values before each row, and cleanup() closes
// boxes, ends sessions and removes added contacts after it. A slot ending in _data fills the rows
// for the slot of the same name, which Qt Test runs once per row.
class TestCallHelper : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;
    // Ids noted by addContact() and used up by cleanup(), so that no row meets a contact added by
    // an earlier one.
    QList<int> m_AddedContacts;

    // A contact of the directory that the service knows by its IM address.
    Orq::Contacts::IContact* knownContact() const
    {
        // The list is const so that the range-for does not detach it, which would copy a shared
        // list.
        const QList<Orq::Contacts::IContact*> contacts = contactStore()->contacts();
        for (Orq::Contacts::IContact* contact : contacts) {
            // The tests need an address to put into a call and a name to expect from it, so a
            // contact that lacks either is passed over.
            if (contact->getId() > 0 && !contact->imAddress().isEmpty() && !contact->name().isEmpty())
                return contact;
        }
        // Both callers check the result with QVERIFY, so a directory without a fitting contact
        // fails their row instead of crashing it.
        return nullptr;
    }

    // Adds a contact to the user's store and notes its id for cleanup(). The temporary mark is set
    // after the contact was stored; contactName() shows that the helper renames only contacts with
    // this mark.
    Orq::Contacts::IContact* addContact(const QString& displayName, const QString& imAddress, bool temporary)
    {
        Orq::Contacts::ContactInfo info;
        info.displayName = displayName;
        info.imAddress = imAddress;
        Orq::Contacts::IContact* contact = contactStore()->addContact(info, nullptr);
        contact->setTemporary(temporary);
        m_AddedContacts << contact->getId();
        return contact;
    }

private slots:
    // Runs once, before the first init(). When a check in it fails, Qt Test runs none of the test
    // functions, which is why the others can use the session and the helper unchecked.
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        QVERIFY(helper());
        // Sign-in gives the user a folder of settings of its own.
        QVERIFY(!Orq::Settings::path(Orq::Settings::UserSettings).isEmpty());
        // ringback() needs a call that stays unanswered until the test itself has the peer answer
        // or hang up.
        comms()->setPeerAnswerDelay(-1);
        // QSignalSpy can record arguments only of types the meta-type system knows.
        // sessionToFront() reads an AlertType back out of its spy.
        qRegisterMetaType<CommunicationSession*>();
        qRegisterMetaType<CommunicationSessionUiData::AlertType>();
    }

    // Runs before each row, so a test may change any of these options without restoring it. The
    // starting point is: no alert hidden or muted, call controls shown at once, the hold question
    // asked, no pickup code, and the desktop visible.
    void init()
    {
        setConfig(Config::HideNotificationAlerts, QString());
        setConfig(Config::MuteAlerts, QString());
        setConfig(Config::ShowCallControlsAtOnce, true);
        setHoldCallQuestion(true);
        app()->currentSession()->setCallPickupCode(QString());
        commsManager()->onDesktopVisibleChanged(true);
    }

    // Runs after each row, a failed one included. A failed check returns from its test at once and
    // can leave boxes and calls behind, which must not reach the next row.
    void cleanup()
    {
        for (Dialogs::MessageWindow* box : openMessageBoxes())
            box->close();
        // Carries out pending deleteLater() calls now. Without it, a box closed above that is
        // waiting for its deletion could still exist when the next row starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        comms()->endAllSessions();
        // The contacts go after the sessions have ended, as a session can refer to its contact.
        // qAsConst keeps the loop from detaching the list.
        for (int id : qAsConst(m_AddedContacts))
            contactStore()->removeContact(id);
        m_AddedContacts.clear();
    }

    // The words count in any letter case but only as the whole name: "ANONYMOUS" is replaced,
    // "anonymous2" is not. An empty name counts as unknown too.
    void replaceUnknown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("empty") << ""
                               << "Unknown" << true;
        QTest::newRow("anonymous") << "anonymous"
                                   << "Unknown" << true;
        QTest::newRow("ANONYMOUS") << "ANONYMOUS"
                                   << "Unknown" << true;
        QTest::newRow("Unavailable") << "Unavailable"
                                     << "Unknown" << true;
        QTest::newRow("a name") << "Carol Jones"
                                << "Carol Jones" << false;
        QTest::newRow("a name that starts like one") << "anonymous2"
                                                     << "anonymous2" << false;
    }

    // The function under test changes its argument in place and returns whether it did. The name
    // from QFETCH is thus both input and output, and must be compared after the call.
    void replaceUnknown()
    {
        QFETCH(QString, name);
        QFETCH(QString, result);
        QFETCH(bool, replaced);
        QCOMPARE(WindowManagerCallHelper::replaceUnknown(name), replaced);
        QCOMPARE(name, result);
    }

    // The name a call gets from its addresses; "%KNOWN%" stands for the address of a directory
    // contact and "%KNOWNNAME%" for that contact's name.
    void callerName_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("transferred");
        QTest::addColumn<bool>("anonymous");
        QTest::addColumn<QString>("pickupCode");
        QTest::addColumn<QString>("expected");

        // A display name goes before the user part, which here would give "cj".
        QTest::newRow("display name") << "\"Carol Jones\" <sip:cj@far.example>"
                                      << "" << false << ""
                                      << "Carol Jones";
        // Without a display name the user part, the text before the @, becomes the name.
        QTest::newRow("no display name") << "sip:dave.miller@far.example"
                                         << "" << false << ""
                                         << "dave.miller";
        // "Transfer" as a display name says nothing about the caller, so the user part is taken
        // instead. The next two rows show that the letter case of the word does not matter.
        QTest::newRow("Transfer") << "\"Transfer\" <sip:bob.smith@far.example>"
                                  << "" << false << ""
                                  << "bob.smith";
        QTest::newRow("TRANSFER") << "\"TRANSFER\" <sip:bob.smith@far.example>"
                                  << "" << false << ""
                                  << "bob.smith";
        QTest::newRow("tRaNsFeR") << "\"tRaNsFeR\" <sip:bob.smith@far.example>"
                                  << "" << false << ""
                                  << "bob.smith";
        // The display name and the user part are the same escaped text. The name shown is decoded:
        // %20 becomes a blank.
        QTest::newRow("display name repeats the user name") << "\"john%20doe\" <sip:john%20doe@far.example>"
                                                            << "" << false << ""
                                                            << "john doe";
        QTest::newRow("Anonymous display name") << "\"Anonymous\" <sip:anonymous@anonymous.invalid>"
                                                << "" << false << ""
                                                << "Unknown";
        // The user part "c" is present, yet the name is not taken from it: a display name that
        // means anonymous makes the caller unknown, unlike "Transfer" above.
        QTest::newRow("ANONYMOUS display name") << "\"ANONYMOUS\" <sip:c@far.example>"
                                                << "" << false << ""
                                                << "Unknown";
        // The words for an unknown caller also count when they stand in the user part.
        QTest::newRow("unavailable user") << "sip:unavailable@far.example"
                                          << "" << false << ""
                                          << "Unknown";
        // uri() turns the empty text into a null pointer, so the helper has to cope with a call
        // that has no remote address.
        QTest::newRow("no address") << ""
                                    << "" << false << ""
                                    << "Unknown";
        // The same address as in the first row. Only the anonymous flag differs, and it goes
        // before any name in the address.
        QTest::newRow("caller withheld its identity") << "\"Carol Jones\" <sip:cj@far.example>"
                                                      << "" << true << ""
                                                      << "Unknown";
        // The transferred address names the call. Without it the result would be "frank", by the
        // rule of the Transfer rows.
        QTest::newRow("transferred party") << "\"Transfer\" <sip:frank@far.example>"
                                           << "\"Eve Adams\" <sip:eve@far.example>" << false << ""
                                           << "Eve Adams";
        // The user part *98200 begins with the pickup code *98, so the call keeps the name it had,
        // in spite of the display name. The next row has the same address but the code *77, and
        // there the display name is taken.
        QTest::newRow("picked up with the code") << "\"Carol Jones\" <sip:*98200@far.example>"
                                                 << "" << false << "*98" << KEarlierName;
        QTest::newRow("another pickup code") << "\"Carol Jones\" <sip:*98200@far.example>"
                                             << "" << false << "*77"
                                             << "Carol Jones";
        // The stored name of a contact goes before the display name that the caller sends along.
        QTest::newRow("a known contact's name wins") << "\"Someone Else\" <sip:%KNOWN%>"
                                                     << "" << false << ""
                                                     << "%KNOWNNAME%";
    }

    void callerName()
    {
        QFETCH(QString, remote);
        QFETCH(QString, transferred);
        QFETCH(bool, anonymous);
        QFETCH(QString, pickupCode);
        QFETCH(QString, expected);
        // The rows cannot name a contact of the directory, so the first one that fits is looked up
        // here, and its address is put into the remote address.
        if (remote.contains(QLatin1String("%KNOWN%"))) {
            const Orq::Contacts::IContact* known = knownContact();
            QVERIFY(known);
            remote.replace(QLatin1String("%KNOWN%"), known->imAddress());
            // Replaces the whole expected text; "%KNOWNNAME%" itself is never searched for.
            expected = known->name();
        }
        // Must be set before setCallerName() runs. init() empties it again for the next row.
        app()->currentSession()->setCallPickupCode(pickupCode);

        // No expected name is made from this session address, so a name taken from the session
        // instead of the call fails the row.
        CallFixture fixture(address(QStringLiteral("nobody.known")));
        fixture.call->setRemoteUri(uri(remote));
        fixture.call->setTransferredUri(uri(transferred));
        fixture.call->setAnonymous(anonymous);
        helper()->setCallerName(fixture.session.get());
        QCOMPARE(fixture.call->getCallerName(), expected);

        // getDisplayName() has to give the same name as setCallerName() wrote, and raise its flag
        // exactly when that name is "Unknown". Rows with the anonymous flag or a pickup code are
        // left out, so those two rules are checked on setCallerName() alone.
        if (!anonymous && pickupCode.isEmpty()) {
            bool unknown = false;
            QCOMPARE(helper()->getDisplayName(fixture.session->getCall(), &unknown), expected);
            QCOMPARE(unknown, expected == QLatin1String("Unknown"));
        }
    }

    // Addresses made to pass for a contact's: the call gets that contact's name only when its address,
    // decoded once, is the contact's address. "bob" is a contact of the signed-in user.
    void callerNameOfHostileAddress_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("other"); // another address the call came with
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("bob"); // the call belongs to bob's contact

        // Several rows put this address inside another one, where it must not be found. The honest
        // rows use the same address, or bob's number at the service's host, and must find him.
        const QString bob = address(QStringLiteral("bob"));
        const QString kwame = address(QStringLiteral("kwame.asante"));
        // %25 stands for the percent sign, so decoding %2562ob once gives %62ob. Only a second
        // decoding would give "bob", and the expected name shows that it does not happen.
        QTest::newRow("encoded twice") << "sip:%2562ob@demo.quorvandel.example"
                                       << ""
                                       << "%62ob" << false;
        // %00 decodes to a NUL, at which a C string would end, leaving just "bob". No user part is
        // taken from such an address: the name is its whole text, still escaped.
        QTest::newRow("NUL after the user") << "sip:bob%00.attacker@demo.quorvandel.example"
                                            << ""
                                            << "sip:bob%00.attacker@demo.quorvandel.example" << false;
        // Decoding bob%2500 once gives bob%00, which is six ordinary characters and no NUL. It is
        // therefore shown as a user name, but it is not bob's.
        QTest::newRow("NUL encoded twice") << "sip:bob%2500@demo.quorvandel.example"
                                           << ""
                                           << "bob%00" << false;
        // The NUL rule holds for numbers as well: the number is not cut at the %00, and the whole
        // text becomes the name.
        QTest::newRow("NUL after the number") << "sip:+15550102%00x@far.example"
                                              << ""
                                              << "sip:+15550102%00x@far.example" << false;
        // The escapes are the UTF-8 bytes of U+212A, the Kelvin sign, which Unicode case folding
        // turns into a plain k. A comparison by folded case would take this caller for the contact
        // kwame; the expected name keeps the sign.
        QTest::newRow("Kelvin sign") << "sip:%E2%84%AAwame.asante@demo.quorvandel.example"
                                     << "" << QString::fromUtf8("\u212Awame.asante") << false;
        // The contact's address stands within the host of the bracketed address. Nothing in such
        // an address serves as a name.
        QTest::newRow("'<' in the host") << "<sip:m@evil.example<" + bob + ">>"
                                         << ""
                                         << "Unknown" << false;
        // The text before the bracket, where a display name belongs, is itself an address. Neither
        // that text nor the bracketed address names the caller.
        QTest::newRow("an address for a name") << "sip:m@evil.example<sip:" + bob + ">"
                                               << ""
                                               << "Unknown" << false;
        // The second column reaches the call through setOtherCallerUris(). Decoded once it gives
        // %62ob, which is no contact, so the name comes from the remote address.
        QTest::newRow("other address encoded twice") << "sip:m@evil.example"
                                                     << "sip:%2562ob@demo.quorvandel.example"
                                                     << "m" << false;
        // Here the contact's address is in brackets after a semicolon, behind a complete address,
        // and it must not be picked out of there.
        QTest::newRow("other address with an address for a name") << "sip:m@evil.example"
                                                                  << "sip:m@evil.example;<" + bob + ">"
                                                                  << "m" << false;
        // The other side of the rule: an address that really is the contact's must still find him,
        // in the plain form here and in the spellings of the rows that follow.
        QTest::newRow("honest") << "sip:" + bob << ""
                                << "Bob Tennant" << true;
        // Scheme, user and host all differ in letter case from the contact's address, and it still
        // matches.
        QTest::newRow("honest, letter case") << "SIP:Bob@Demo.Quorvandel.EXAMPLE"
                                             << ""
                                             << "Bob Tennant" << true;
        // %62 is the letter b, so a single decoding gives the contact's address. The first row
        // needs two and finds nobody.
        QTest::newRow("honest, escaped once") << "sip:%62ob@demo.quorvandel.example"
                                              << ""
                                              << "Bob Tennant" << true;
        // The contact's name goes before the display name sent along, and parameters inside or
        // behind the brackets do not disturb the match.
        QTest::newRow("honest, name and parameters") << "\"Robert\" <sip:" + bob + ";transport=tls>;tag=9"
                                                     << ""
                                                     << "Bob Tennant" << true;
        QTest::newRow("honest, blank before the parameters") << "sip:" + bob + " ;tag=9"
                                                             << ""
                                                             << "Bob Tennant" << true;
        // A number leads to the contact at the service's own host. The same number at a different
        // host, in the next row, stays a bare number.
        QTest::newRow("honest number") << "sip:+15550102@demo.quorvandel.example;user=phone"
                                       << ""
                                       << "Bob Tennant" << true;
        // Anyone may put a contact's number in front of their own host.
        QTest::newRow("number at another host") << "sip:+15550102@far.example;user=phone"
                                                << ""
                                                << "+15550102" << false;
        // The remote address belongs to no contact, but the other address is exactly the
        // contact's, and this is enough for both the name and the contact.
        QTest::newRow("honest other address") << "sip:m@evil.example"
                                              << "sip:" + bob << "Bob Tennant" << true;
        // A different contact gets his own name, so the last column is false although a contact
        // was found.
        QTest::newRow("someone else") << "sip:" + kwame << ""
                                      << "Kwame Asante" << false;
    }

    // Checks two results apart: the name written into the call and the contact that getContact()
    // ties to it. A wrong contact behind a correct name would go unnoticed if only the name were
    // compared.
    void callerNameOfHostileAddress()
    {
        QFETCH(QString, remote);
        QFETCH(QString, other);
        QFETCH(QString, expected);
        QFETCH(bool, bob);

        CallFixture fixture(address(QStringLiteral("nobody.known")));
        fixture.call->setRemoteUri(uri(remote));
        // An empty column leaves the list as it is instead of adding one empty address.
        if (!other.isEmpty())
            fixture.call->setOtherCallerUris({other});
        helper()->setCallerName(fixture.session.get());
        QCOMPARE(fixture.call->getCallerName(), expected);
        const Orq::Utils::SharedPointer<Orq::Contacts::IContact> contact
            = helper()->getContact(fixture.session->getCall());
        // The null check comes first, so a call without a contact counts as "not bob" and
        // imAddress() is never called on null.
        QCOMPARE(contact && contact->imAddress() == address(QStringLiteral("bob")), bob);
    }

    // What the contact of a caller's session is called afterwards.
    void contactName_data()
    {
        QTest::addColumn<QString>("contactName");
        QTest::addColumn<bool>("temporary");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<bool>("anonymous");
        QTest::addColumn<QString>("expected");

        const QString carol = QStringLiteral("\"Carol Jones\" <sip:cj@far.example>");
        // A temporary contact whose name is just a number takes the better name that the call
        // brings.
        QTest::newRow("a number takes a name") << "555 0100" << true << carol << false << "Carol Jones";
        // The call brings only a number as well, which is no gain, so the contact keeps its own.
        QTest::newRow("a number keeps against another number")
            << "555 0100" << true << "sip:+4930555019988@far.example" << false << "555 0100";
        QTest::newRow("a proper name stays") << "Zed Proper" << true << carol << false << "Zed Proper";
        // An unknown caller takes even a proper name away from a temporary contact. The next row
        // does the same with the anonymous flag.
        QTest::newRow("an unknown caller") << "Zed Proper" << true << "" << false << "Unknown";
        QTest::newRow("an anonymous caller") << "Zed Proper" << true << carol << true << "Unknown";
        // The same call and contact name as in the first row, but the contact is not temporary, so
        // its name stays.
        QTest::newRow("a stored contact is not renamed") << "555 0100" << false << carol << false << "555 0100";
        QTest::newRow("a stored contact of an anonymous caller")
            << "Zed Proper" << false << carol << true << "Zed Proper";
    }

    // The contact and the session share one address, which is how the session comes to its
    // contact. setCallerName() gets only the session and has to reach the contact through it.
    void contactName()
    {
        QFETCH(QString, contactName);
        QFETCH(bool, temporary);
        QFETCH(QString, remote);
        QFETCH(bool, anonymous);
        QFETCH(QString, expected);

        const QString contactAddress = address(QStringLiteral("temporary.caller"));
        // The contact is stored before the fixture is built, so it is already there when the
        // session gets its address and contacts.
        Orq::Contacts::IContact* contact = addContact(contactName, contactAddress, temporary);
        CallFixture fixture(contactAddress);
        // Checks the set-up. Without this link, the rows that expect an unchanged name would pass
        // without testing anything.
        QCOMPARE(fixture.session->getContact(), contact);
        fixture.call->setRemoteUri(uri(remote));
        fixture.call->setAnonymous(anonymous);
        helper()->setCallerName(fixture.session.get());
        QCOMPARE(contact->displayName(), expected);
    }

    // An outgoing call being set up plays the ringback until the far end answers, hangs up,
    // sends early media or the call runs.
    void ringback_data()
    {
        QTest::addColumn<QString>("stopper");
        QTest::newRow("answered") << "answered";
        QTest::newRow("hung up") << "hung up";
        QTest::newRow("early media") << "early media";
        QTest::newRow("state 5") << "state 5";
        QTest::newRow("call closed") << "call closed";
    }

    // Brings an outgoing call to ringing, checks that the ringback plays and has not stopped, then
    // ends it in the row's way. The spies watch the helper's sound actions, so the test needs no
    // sound output.
    void ringback()
    {
        QFETCH(QString, stopper);
        // Both spies exist before the call is made, so a trigger during createCall() is not
        // missed.
        QSignalSpy play(soundAction("playOutgoingSound"), &QAction::triggered);
        QSignalSpy stop(soundAction("stopOutgoingSound"), &QAction::triggered);

        comms()->createCall(address(QStringLiteral("callee")), false);
        // The new session is the last in the list. The QPointer becomes null should the session be
        // deleted.
        QPointer<CommunicationSession> session = comms()->sessions().constLast();
        const Orq::MediaEngine::CallBasePtr call = session->getCall();
        QVERIFY(call);
        QCOMPARE(call->getCallState(), int(CallBase::Calling));
        // The signal is emitted by hand while the call is in the state Calling, the one in which
        // the ringback plays.
        emit session->ringing(call);
        // More than one start is accepted, but a stop before the row's event is not.
        QVERIFY(play.size() >= 1);
        QCOMPARE(stop.size(), 0);

        if (stopper == QLatin1String("answered")) {
            QVERIFY(comms()->simulatePeerAnswer(session));
        } else if (stopper == QLatin1String("hung up")) {
            QVERIFY(comms()->simulatePeerHangUp(session));
        } else if (stopper == QLatin1String("early media")) {
            emit session->earlymediaReceived();
        } else if (stopper == QLatin1String("state 5")) {
            // The state is changed before the signal goes out, so that a receiver which asks the
            // call for its state also finds 5.
            call->setCallState(5);
            emit session->callStateChanged(call.data(), 5);
        } else {
            // Reached by the "call closed" row.
            emit call->closed();
        }
        // Waits with the event loop running, so a stop that arrives a little later still counts.
        QTRY_VERIFY(stop.size() >= 1);
    }

    // Only an outgoing call that is being set up rings back.
    void noRingbackForOtherStates()
    {
        QSignalSpy play(soundAction("playOutgoingSound"), &QAction::triggered);
        CommunicationSession* session = incomingCall(QStringLiteral("caller"));
        QVERIFY(session && session->getCall());
        // First the call is incoming and ringing, later the same call is answered. The ringing
        // signal must start no ringback in either state.
        emit session->ringing(session->getCall());
        QCOMPARE(play.size(), 0);
        QVERIFY(session->getCall()->answer());
        emit session->ringing(session->getCall());
        QCOMPARE(play.size(), 0);
    }

    // The toaster and the ringer of an incoming call each follow their own option.
    void incomingAlert_data()
    {
        // Each option holds the kind of alert it suppresses. "call" and "all" cover an incoming
        // call; "message" and an empty value do not.
        QTest::addColumn<QString>("hideNotification");
        QTest::addColumn<QString>("muteAlert");
        QTest::addColumn<bool>("toaster");
        QTest::addColumn<bool>("rings");
        QTest::newRow("no options") << ""
                                    << "" << true << true;
        QTest::newRow("calls hidden") << "call"
                                      << "" << false << true;
        QTest::newRow("all hidden") << "all"
                                    << "" << false << true;
        QTest::newRow("messages hidden") << "message"
                                         << "" << true << true;
        QTest::newRow("calls muted") << ""
                                     << "call" << true << false;
        QTest::newRow("all muted") << ""
                                   << "all" << true << false;
        QTest::newRow("messages muted") << ""
                                        << "message" << true << true;
        QTest::newRow("calls hidden and muted") << "call"
                                                << "call" << false << false;
    }

    // The options are set before the call comes in, as the alert is decided when it arrives. The
    // test triggers nothing else by hand.
    void incomingAlert()
    {
        QFETCH(QString, hideNotification);
        QFETCH(QString, muteAlert);
        QFETCH(bool, toaster);
        QFETCH(bool, rings);
        setConfig(Config::HideNotificationAlerts, hideNotification);
        setConfig(Config::MuteAlerts, muteAlert);
        QSignalSpy playing(helper(), &WindowManagerCallHelper::playingIncomingCallAlert);
        QSignalSpy play(soundAction("playIncomingSound"), &QAction::triggered);
        TestSupport::LogWatch log;

        CommunicationSession* session = incomingCall(QStringLiteral("caller"));
        QVERIFY(session);
        // The check does not wait: the toaster has to exist, or be left out, by the time
        // simulateIncomingCall() returns.
        QCOMPARE(toasters()->findNotification(session, QML::CommunicationNotification::CallNotification) != nullptr,
            toaster);
        // The helper's signal and its sound action have to agree. Only empty or not is compared,
        // so the number of starts does not matter.
        QCOMPARE(!playing.isEmpty(), rings);
        QCOMPARE(!play.isEmpty(), rings);
        // An alert that is left out has to be explained in the log with the option's value, as in
        // "hideNotification is call -> not showing toaster".
        if (!toaster)
            QVERIFY(log.texts(1).contains(
                QStringLiteral("hideNotification is %1 -> not showing toaster").arg(hideNotification)));
        if (!rings)
            QVERIFY(log.texts(1).contains(QStringLiteral("muteAlert is %1 -> not playing ring tone").arg(muteAlert)));
    }

    // A call that must not ring, or whose alert the service withholds, stays silent.
    void silentCall_data()
    {
        QTest::addColumn<bool>("noRing");
        QTest::addColumn<int>("alertInfo");
        QTest::addColumn<bool>("rings");
        // The only combination that rings. Each of the next two rows changes one value, and that
        // alone silences the call.
        QTest::newRow("alert") << false << 1 << true;
        QTest::newRow("no ring") << true << 1 << false;
        QTest::newRow("no alert") << false << 0 << false;
    }

    // Calls startIncomingRinger() directly, because the call has already arrived, with its usual
    // alert, before the row's values can be set on it.
    void silentCall()
    {
        QFETCH(bool, noRing);
        QFETCH(int, alertInfo);
        QFETCH(bool, rings);
        CommunicationSession* session = incomingCall(QStringLiteral("caller"));
        CallBase* call = session->getCall().data();
        QVERIFY(call);
        call->setNoRing(noRing);
        call->setAlertInfo(alertInfo);
        // The spies are made after the call came in, so the ring on arrival is not counted.
        QSignalSpy playing(helper(), &WindowManagerCallHelper::playingIncomingCallAlert);
        QSignalSpy stopping(helper(), &WindowManagerCallHelper::stoppingIncomingCallAlert);
        helper()->startIncomingRinger(call);
        QCOMPARE(playing.size(), rings ? 1 : 0);

        // However often it started (the first time when the call came in), the ringer stops once
        // when the call ends.
        helper()->startIncomingRinger(call);
        // The silent rows expect one stop as well, because their call began to ring on arrival,
        // before its values were changed.
        QVERIFY(call->decline());
        QCOMPARE(stopping.size(), 1);
    }

    // Answering from the toaster, or anywhere else, stops the ringer and shows the session, an
    // audio-only one only when the service asks for that.
    void acceptCall_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("audioUiAtOnce");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("shown");
        QTest::newRow("toaster, audio") << "toaster" << true << false << true;
        // With the option off, an audio call is answered but its window stays hidden. The next row
        // has the option off too, and there the video makes the window appear.
        QTest::newRow("toaster, audio held back") << "toaster" << false << false << false;
        QTest::newRow("toaster, video") << "toaster" << false << true << true;
        QTest::newRow("elsewhere, audio") << "elsewhere" << true << false << true;
        QTest::newRow("elsewhere, audio held back") << "elsewhere" << false << false << false;
    }

    // The two ways of answering must end alike. In the toaster rows the test emits
    // callNotificationAccepted itself; in the others that signal has to follow from answer(),
    // because the toaster is still up.
    void acceptCall()
    {
        QFETCH(QString, where);
        QFETCH(bool, audioUiAtOnce);
        QFETCH(bool, video);
        QFETCH(bool, shown);
        setConfig(Config::ShowCallControlsAtOnce, audioUiAtOnce);

        CommunicationSession* session = incomingCall(QStringLiteral("caller"), video);
        QVERIFY(session);
        QPointer<CommunicationSessionUiData> uiData = commsManager()->getCommsSessionUiData(session);
        QVERIFY(uiData);
        QVERIFY(toasters()->findNotification(session, QML::CommunicationNotification::CallNotification));
        // Nothing is shown while the call rings, so a window seen later comes from the answer.
        QVERIFY(!uiData->isUiVisible());
        QSignalSpy stop(soundAction("stopIncomingSound"), &QAction::triggered);
        QSignalSpy accepted(uiData.data(), &CommunicationSessionUiData::callNotificationAccepted);

        if (where == QLatin1String("toaster"))
            emit uiData->callNotificationAccepted();
        else
            QVERIFY(session->getCall()->answer());

        // In the toaster rows this one signal is the test's own. Were it emitted again when the
        // call is answered, the count would be 2.
        QCOMPARE(accepted.size(), 1);
        QVERIFY(!stop.isEmpty());
        QCOMPARE(uiData->isUiVisible(), shown);
        // The toaster may take some turns of the event loop to go, while the checks above must
        // hold at once.
        QTRY_VERIFY(!toasters()->findNotification(session, QML::CommunicationNotification::CallNotification));
    }

    // Once the toaster is gone, an answer no longer counts as an answer in the toaster.
    void answerAfterToasterClosed()
    {
        CommunicationSession* session = incomingCall(QStringLiteral("caller"));
        CommunicationSessionUiData* uiData = commsManager()->getCommsSessionUiData(session);
        QVERIFY(uiData);
        QVERIFY(toasters()->findNotification(session, QML::CommunicationNotification::CallNotification));
        toasters()->closeCallNotification(session);
        // The toaster has to be gone before the call is answered, or the answer would still count
        // as given in it.
        QTRY_VERIFY(!toasters()->findNotification(session, QML::CommunicationNotification::CallNotification));
        QSignalSpy accepted(uiData, &CommunicationSessionUiData::callNotificationAccepted);
        QVERIFY(session->getCall()->answer());
        // The same answer() with the toaster up gives one signal in acceptCall().
        QCOMPARE(accepted.size(), 0);
    }

    // Answering a call while another runs: the user is asked first unless the setting says not to.
    void holdConfirmation_data()
    {
        QTest::addColumn<bool>("ask");
        QTest::addColumn<bool>("audioUiAtOnce");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("shown");
        QTest::newRow("asked, yes") << true << true << int(QDialogButtonBox::Yes) << true << true;
        QTest::newRow("asked, no") << true << true << int(QDialogButtonBox::No) << false << false;
        // Yes connects the call all the same; only its window stays hidden, as for an audio call
        // in acceptCall().
        QTest::newRow("asked, yes, audio held back") << true << false << int(QDialogButtonBox::Yes) << true << false;
        // NoButton marks the rows in which no box may open; the test then checks that the answerer
        // saw none.
        QTest::newRow("not asked") << false << true << int(QDialogButtonBox::NoButton) << true << true;
        QTest::newRow("not asked, audio held back")
            << false << false << int(QDialogButtonBox::NoButton) << true << false;
    }

    // Connects a first call, answers a second one and follows both. After a Yes, or with the
    // question switched off, the second is Connected and the first Held. After a No the second is
    // still Ringing and the first still Connected.
    void holdConfirmation()
    {
        QFETCH(bool, ask);
        QFETCH(bool, audioUiAtOnce);
        QFETCH(int, answer);
        QFETCH(bool, answered);
        QFETCH(bool, shown);
        setHoldCallQuestion(ask);
        setConfig(Config::ShowCallControlsAtOnce, audioUiAtOnce);

        CommunicationSession* first = incomingCall(QStringLiteral("first"));
        QVERIFY(first->getCall()->answer());
        QCOMPARE(first->getCall()->getCallState(), int(CallBase::Connected));
        QPointer<CommunicationSession> second = incomingCall(QStringLiteral("second"));
        // This and the other QPointers become null if their object is deleted while the waits
        // below run the event loop.
        QPointer<CallBase> secondCall = second->getCall().data();
        QPointer<CommunicationSessionUiData> uiData = commsManager()->getCommsSessionUiData(second);
        // Points to this very toaster, so its end can be told from a new toaster for the same
        // session.
        const QPointer<QObject> ringingToaster
            = toasters()->findNotification(second, QML::CommunicationNotification::CallNotification);
        QVERIFY(ringingToaster);

        QSignalSpy confirm(callController(), &Orq::MediaEngine::CallController::confirmIncomingCall);
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::StandardButton(answer)});
        // The result is true even in the row that ends with No: it does not say that the call is
        // connected.
        QVERIFY(secondCall->answer());
        // The controller asks for confirmation in every row, the ones without a question included.
        // The setting decides whether a box opens, not whether this signal comes.
        QCOMPARE(confirm.size(), 1);
        // The toaster of the call in question goes at once; after a No a new one may already be
        // back by the time this looks.
        QTRY_VERIFY(!ringingToaster);

        if (answered) {
            QTRY_COMPARE(secondCall->getCallState(), int(CallBase::Connected));
            QCOMPARE(first->getCall()->getCallState(), int(CallBase::Held));
            QCOMPARE(uiData->isUiVisible(), shown);
        } else {
            // No keeps the caller waiting: the call rings on, with its toaster back.
            QTRY_VERIFY(
                second && toasters()->findNotification(second, QML::CommunicationNotification::CallNotification));
            QCOMPARE(secondCall->getCallState(), int(CallBase::Ringing));
            QCOMPARE(first->getCall()->getCallState(), int(CallBase::Connected));
        }
        // Looked at after both calls have reached their final state, so a box opened on the way
        // there is counted.
        QCOMPARE(answerer.seen().size(), ask ? 1 : 0);
        if (ask) {
            QCOMPARE(answerer.seen().first().title, QStringLiteral("Confirm Call"));
            QCOMPARE(answerer.seen().first().text,
                QStringLiteral("Answering a call will put ongoing call on hold. Continue?"));
            QCOMPARE(answerer.seen().first().buttons, QDialogButtonBox::Yes | QDialogButtonBox::No);
        }
    }

    // A second answer while the question is open: the open question comes to the front and is
    // still the user's to answer; the second call is left ringing and can be answered later.
    void secondConfirmationWhileOneIsOpen()
    {
        CommunicationSession* first = incomingCall(QStringLiteral("first"));
        QVERIFY(first->getCall()->answer());
        CommunicationSession* second = incomingCall(QStringLiteral("second"));
        CommunicationSession* third = incomingCall(QStringLiteral("third"));
        CallBase* secondCall = second->getCall().data();
        CallBase* thirdCall = third->getCall().data();
        QVERIFY(toasters()->findNotification(third, QML::CommunicationNotification::CallNotification));

        // No answerer exists yet, so the question stays open while the third call is answered.
        QVERIFY(secondCall->answer());
        QTRY_COMPARE(openMessageBoxes().size(), 1);
        QPointer<Dialogs::MessageWindow> question = openMessageBoxes().first();
        QTRY_VERIFY(question->isVisible());

        QVERIFY(thirdCall->answer());
        QTRY_COMPARE(QApplication::activeWindow(), question.data());
        // The list must hold the same single box as before: the third call adds none.
        QCOMPARE(openMessageBoxes(), QList<Dialogs::MessageWindow*>({question.data()}));
        // The question blocks the toaster, and the toaster goes all the same.
        QTRY_VERIFY(!toasters()->findNotification(third, QML::CommunicationNotification::CallNotification));
        // As long as the question is open, no call changes its state, the running one included.
        QCOMPARE(secondCall->getCallState(), int(CallBase::Ringing));
        QCOMPARE(thirdCall->getCallState(), int(CallBase::Ringing));
        QCOMPARE(first->getCall()->getCallState(), int(CallBase::Connected));

        // The user answers the question about the second call only.
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Yes, QDialogButtonBox::Yes});
        QTRY_COMPARE(secondCall->getCallState(), int(CallBase::Connected));
        QCOMPARE(first->getCall()->getCallState(), int(CallBase::Held));
        QCOMPARE(thirdCall->getCallState(), int(CallBase::Ringing));
        // Two answers were ready and just one was used. The third call's earlier answer was
        // dropped, not queued behind the first question.
        QCOMPARE(answerer.seen().size(), 1);

        // The third call is asked about again when it is answered again.
        QVERIFY(thirdCall->answer());
        QTRY_COMPARE(thirdCall->getCallState(), int(CallBase::Connected));
        QCOMPARE(answerer.seen().size(), 2);
        // By now the second call is the running one, so it is the one put on hold by the third.
        QCOMPARE(secondCall->getCallState(), int(CallBase::Held));
    }

    // One box per kind of missing device, never two of the same kind; -1 is the media handler's
    // report without a kind.
    void audioDeviceErrors_data()
    {
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("text");
        QTest::newRow("no device") << QList<int>{0} << QStringList{"Audio Device Error"}
                                   << "Could not detect a working audio device. Please confirm that your audio "
                                      "device is connected and working.";
        QTest::newRow("no device, without kind") << QList<int>{-1} << QStringList{"Audio Device Error"}
                                                 << "Could not detect a working audio device. Please confirm that "
                                                    "your audio device is connected and working.";
        QTest::newRow("no output") << QList<int>{1} << QStringList{"Output Device Error"}
                                   << "Could not detect a working output device. Please confirm that your audio "
                                      "device is connected and working.";
        QTest::newRow("no input") << QList<int>{2} << QStringList{"Input Device Error"}
                                  << "Could not detect a working input device. Please confirm that your audio "
                                     "device is connected and working.";
        // Kind 3 reports no missing device, so the list of expected titles is empty.
        QTest::newRow("all devices there") << QList<int>{3} << QStringList{} << "";
        // Here and in the next two rows an empty text means that the text is not compared, as
        // these rows are about the number of boxes.
        QTest::newRow("two output errors") << QList<int>{1, 1} << QStringList{"Output Device Error"} << "";
        // The report without a kind shares the box of kind 0, so the two together open one.
        QTest::newRow("kind given and not") << QList<int>{0, -1} << QStringList{"Audio Device Error"} << "";
        // The output error is reported first, but the titles are listed in the sorted order of
        // openBoxTitles().
        QTest::newRow("output and input")
            << QList<int>{1, 2} << QStringList{"Input Device Error", "Output Device Error"} << "";
    }

    // Emits all the row's reports before it looks at any box, so a second report comes while
    // nobody has closed the box of the first.
    void audioDeviceErrors()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(QStringList, titles);
        QFETCH(QString, text);
        for (int kind : kinds) {
            // A negative number never reaches the cast to a kind below; it only selects the signal
            // that has no argument.
            if (kind < 0)
                emit callController()->GetMediaHandlerAudio()->audioDeviceError();
            else
                emit callController()->audioDeviceError(
                    Orq::MediaEngine::IMediaHandlerAudio::AvailableAudioDevices(kind));
        }
        // Lets queued events run before counting, so a box that opens late is noticed in the rows
        // that expect none or just one.
        QCoreApplication::processEvents();
        QCOMPARE(openBoxTitles(), titles);
        // Each row that has a text expects a single box, so the first one is the right one.
        if (!text.isEmpty())
            QCOMPARE(openMessageBoxes().first()->text(), text);
    }

    // The other call failures each have their box; a failed transfer shows one box however often
    // it fails, and the box goes with the call.
    void errorBoxes_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("emergency call") << "emergency"
                                        << "Call Failed"
                                        << "Emergency calls are not supported. Please use another phone.";
        // errorBoxes() puts the name of the contact it picks in place of %1.
        QTest::newRow("room") << "room"
                              << "Error Joining Room"
                              << "%1's room is not available.";
        QTest::newRow("video") << "video"
                               << "Video Call Failed"
                               << "Unable to start video, please check that other applications are not using the "
                                  "camera. Please also ensure that your web-camera drivers are up to date.";
        QTest::newRow("sample rate") << "sample rate"
                                     << "Audio Device Error"
                                     << "The current output device is not supported. Check your device settings to "
                                        "ensure that the sample rate is no more than 96 kHz or change output device.";
        QTest::newRow("transfer, twice") << "transfer"
                                         << "Error Transferring Call"
                                         << "There was an error while transferring your call. Please check the "
                                            "number and try again.";
    }

    // Emits the row's signal and expects one box with the given title and text, and OK as its only
    // button. The session stays null except in the transfer row, where the box must also go away
    // with the call.
    void errorBoxes()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, title);
        QFETCH(QString, text);
        CommunicationSession* session = nullptr;
        if (trigger == QLatin1String("emergency")) {
            emit comms()->emergencyCallNotification();
        } else if (trigger == QLatin1String("room")) {
            Orq::Contacts::IContact* contact = knownContact();
            QVERIFY(contact);
            text = text.arg(contact->name());
            emit comms()->errorJoiningRoom(contact);
        } else if (trigger == QLatin1String("video")) {
            emit callController()->failedToStartVideo();
        } else if (trigger == QLatin1String("sample rate")) {
            emit callController()->GetMediaHandlerAudio()->audioOutputSampleRateNotSupported();
        } else {
            session = incomingCall(QStringLiteral("caller"));
            emit session->transferFailed(session->getCall(), 404);
            // Waits for the first box, so that the second failure finds it open and must not add
            // another.
            QTRY_COMPARE(openMessageBoxes().size(), 1);
            emit session->transferFailed(session->getCall(), 404);
        }
        QTRY_COMPARE(openMessageBoxes().size(), 1);
        // The wait above ends as soon as there is one box. Running the events once more gives an
        // unwanted second one the chance to appear.
        QCoreApplication::processEvents();
        QCOMPARE(openMessageBoxes().size(), 1);
        QCOMPARE(openMessageBoxes().first()->windowTitle(), title);
        QCOMPARE(openMessageBoxes().first()->text(), text);
        QCOMPARE(openMessageBoxes().first()->buttonBox()->standardButtons(), QDialogButtonBox::Ok);
        if (session) {
            // Nobody presses OK here: declining the call has to close the box.
            QVERIFY(session->getCall()->decline());
            QTRY_COMPARE(openMessageBoxes().size(), 0);
        }
    }

    // Call events that bring the session's window or tab to the front.
    void sessionToFront_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("raised");
        QTest::addColumn<bool>("alerted");
        QTest::newRow("video starting") << "video 1" << true << false;
        QTest::newRow("video running") << "video 2" << true << false;
        QTest::newRow("video changing") << "video 3" << true << false;
        QTest::newRow("video off") << "video 0" << false << false;
        QTest::newRow("video requested") << "video request" << true << true;
        QTest::newRow("transferred") << "transferred" << true << false;
        // The signal is the same as in the row before, but the call has no transferor, so the
        // window stays where it is.
        QTest::newRow("transfer announced for a call that was not transferred") << "not transferred" << false << false;
    }

    // The event's text selects the action: "video" with a number sets that video state, "video
    // request" emits a request, and the rest announces a transfer.
    void sessionToFront()
    {
        QFETCH(QString, event);
        QFETCH(bool, raised);
        QFETCH(bool, alerted);
        CommunicationSession* session = incomingCall(QStringLiteral("caller"));
        CallBase* call = session->getCall().data();
        // Answered before the spies are made, so the window shown for the answer is not taken for
        // the row's own event.
        QVERIFY(call->answer());
        CommunicationSessionUiData* uiData = commsManager()->getCommsSessionUiData(session);
        QVERIFY(uiData);
        // QOverload picks the variant that takes a bool, as the bare name of an overloaded method
        // is ambiguous.
        QSignalSpy toFront(uiData, QOverload<bool>::of(&CommunicationSessionUiData::showAndActivateWindow));
        QSignalSpy alert(uiData, &CommunicationSessionUiData::alertUser);

        if (event.startsWith(QLatin1String("video "))) {
            // Drops the six characters of "video ", which leaves "request" or the number of a
            // video state.
            const QString what = event.mid(6);
            if (what == QLatin1String("request")) {
                emit session->addVideoRequest(session->getCall());
            } else {
                // A call starts without video; it has to change to report 0.
                if (what == QLatin1String("0"))
                    call->setVideoState(CallBase::ActiveVideo);
                // Forgets the signals caused by switching the video on just above, which would
                // otherwise count as raised for state 0.
                toFront.clear();
                call->setVideoState(what.toInt());
            }
        } else {
            if (event == QLatin1String("transferred"))
                call->setTransferredFrom(QStringLiteral("sip:transferor@far.example"));
            emit comms()->callTransferred(session);
            // Has to hold in the "transferred" row too, although a transferor was set just before
            // the signal.
            QVERIFY(!call->isTransferred());
        }
        QCOMPARE(!toFront.isEmpty(), raised);
        // Read only when a signal is expected, since first() needs a list that is not empty.
        if (raised)
            QCOMPARE(toFront.first().first().toBool(), false);
        // Of all these events only the video request also alerts the user, and it does so once.
        QCOMPARE(alert.size(), alerted ? 1 : 0);
        if (alerted)
            QCOMPARE(alert.first().first().value<CommunicationSessionUiData::AlertType>(),
                CommunicationSessionUiData::AlertCall);
    }

    // A box that the user closed no longer stands in for a new one, even before it is deleted.
    void closedBoxIsNotReused()
    {
        using Audio = Orq::MediaEngine::IMediaHandlerAudio;
        emit callController()->audioDeviceError(Audio::NoOutputDevice);
        QTRY_COMPARE(openMessageBoxes().size(), 1);
        openMessageBoxes().first()->close();
        // Checked without running any events, so the closed box can still exist as an object when
        // the second error is reported.
        QCOMPARE(openMessageBoxes().size(), 0);
        emit callController()->audioDeviceError(Audio::NoOutputDevice);
        // If the helper took the closed box for an open one, no new box would come and this wait
        // would run out.
        QTRY_COMPARE(openBoxTitles(), QStringList{"Output Device Error"});
    }

    // Adding a participant to a conference reports a refusal (403) and only logs other failures.
    void sipCallError_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("box");
        QTest::newRow("403") << 403 << true;
        QTest::newRow("404") << 404 << false;
        QTest::newRow("486") << 486 << false;
        QTest::newRow("500") << 500 << false;
    }

    // The log line is expected for every code, the box for 403 alone.
    void sipCallError()
    {
        QFETCH(int, code);
        QFETCH(bool, box);
        TestSupport::LogWatch log;
        emit callController()->addingParticipantCallToConferenceFailed(code, QStringLiteral("Bob Jones"));
        // Runs queued events first, so that a box opened late would be counted in the rows that
        // expect none.
        QCoreApplication::processEvents();
        QVERIFY(log.texts(1).contains(QStringLiteral("Error: %1 on user: Bob Jones").arg(code)));
        QCOMPARE(openMessageBoxes().size(), box ? 1 : 0);
        if (box) {
            QCOMPARE(openMessageBoxes().first()->windowTitle(), QStringLiteral("Action Failed"));
            QCOMPARE(openMessageBoxes().first()->text(),
                QStringLiteral("Adding Bob Jones to the conference failed. Try again later or contact your service "
                               "provider for more information."));
        }
    }
};

// The test class with its Q_OBJECT is defined in this source file, so the moc output has to be
// included below, after the class.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestCallHelper)

#include "tst_callhelper.moc"
