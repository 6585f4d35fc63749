// Contacts looked up by address for a session's participants (found, or made for the moment), and
// the actions a session's UI object runs for them: a participant's own actions and the call to the
// number picked for an attended transfer.
#include "testmain.h"

#include "Providers/factory.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communication_session_ui_helper.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QSignalSpy>

#include <memory>

using Orq::Actions::Action;
using Orq::Contacts::IContact;
using Orq::Controllers::CommunicationSession;
using Utils::CommunicationSessionUiData;

namespace {

const QString KBob = QStringLiteral("bob@demo.example");
const QString KCarol = QStringLiteral("carol@demo.example");
const QString KDanaNumber = QStringLiteral("+15550100101");
const QString KStranger = QStringLiteral("zed@elsewhere.example");
const QString KPeer = QStringLiteral("peer@elsewhere.example");

// A signed-in session with its providers factory and a few contacts.
struct Fixture
{
    Fixture()
    {
        // The services are set up before the factory is built on them, and the contacts come last.
        // Bob and Carol have an IM address and no number, Dana a number and no IM address, so a
        // lookup by one kind of address cannot succeed through the other.
        manager.setConfiguration(&config);
        manager.commsSessionController()->setPeerAnswerDelay(-1);
        factory = std::make_unique<Providers::Factory>(&manager, manager.contactsManager(), nullptr);
        Orq::Contacts::ContactInfo own;
        own.displayName = QStringLiteral("Alice Marsh");
        own.imAddress = QStringLiteral("alice@demo.example");
        contacts().setOwnContact(own);
        add(QStringLiteral("Bob Stone"), KBob, QString());
        add(QStringLiteral("Carol Vance"), KCarol, QString());
        add(QStringLiteral("Dana Field"), QString(), KDanaNumber);
    }

    IContact* add(const QString& name, const QString& imAddress, const QString& number)
    {
        Orq::Contacts::ContactInfo info;
        info.displayName = name;
        info.imAddress = imAddress;
        info.phoneNumber = number;
        return contacts().addContact(info, nullptr);
    }

    Orq::Contacts::Contacts& contacts() { return *manager.contactsManager(); }
    Orq::Controllers::CommsSessionController& comms() { return *manager.commsSessionController(); }

    // The fixture owns the returned object and holds one at a time: a second call deletes the
    // first, so a pointer from an earlier call must not be used after it.
    CommunicationSessionUiData* uiDataFor(CommunicationSession* session)
    {
        uiData.reset(new CommunicationSessionUiData(session, factory.get(), &manager, nullptr, nullptr));
        return uiData.get();
    }

    // A call the user answered, with its UI object.
    CommunicationSessionUiData* connectedCall(const QString& peer)
    {
        // The call is answered before the UI object is made, so the tests get an object built on a
        // call already answered rather than one that lives through the ringing.
        CommunicationSession* session = comms().simulateIncomingCall(peer);
        session->getCall()->answer();
        return uiDataFor(session);
    }

    // Tests take this count before an action and compare it afterwards; that is how they see
    // whether the action opened a session.
    int sessionCount() { return comms().sessions().size(); }
    // The address of the session the service opened last.
    QString newestAddress() { return comms().sessions().isEmpty() ? QString() : comms().sessions().last()->address(); }

    // Members are destroyed in reverse order, so uiData goes first, then factory, both before the
    // manager whose pointers they were given. Keep manager above them.
    Orq::Sessions::SessionManagerBase manager{QStringLiteral("alice")};
    Orq::Configuration::Config config;
    std::unique_ptr<Providers::Factory> factory;
    std::unique_ptr<CommunicationSessionUiData> uiData;
};

// The parameter type makes the variant hold a plain QObject pointer whatever the object's class
// is. A participant and a session therefore arrive in the same form, and the receiver has to tell
// them apart by itself.
QVariant asVariant(QObject* object)
{
    return QVariant::fromValue(object);
}

} // namespace

class TestParticipantActions : public QObject
{
    Q_OBJECT

private slots:
    void getCreateContact_data();
    void getCreateContact();
    void strangersAreNamedByAddress();
    void addParticipantByAddress_data();
    void addParticipantByAddress();
    void inviteToMyRoom_data();
    void inviteToMyRoom();
    void participantAction_data();
    void participantAction();
    void attendedCallNumber_data();
    void attendedCallNumber();
};

// A known address gives the stored contact; an unknown one a temporary contact that the store
// keeps for that address, or nothing when none is to be made.
void TestParticipantActions::getCreateContact_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("withAddress");
    // A filled name means the lookup must end at a stored contact, and the columns after it are
    // then not checked. With an empty name, made decides between a new temporary contact and null.
    QTest::addColumn<QString>("stored"); // the stored contact's name, or empty
    QTest::addColumn<bool>("made");
    QTest::addColumn<QString>("imAddress");
    QTest::addColumn<QString>("number");

    // clang-format off
    QTest::newRow("IM address in other case")     << QStringLiteral("Bob@Demo.Example") << true  << false << "Bob Stone"  << false << "" << "";
    QTest::newRow("known, nothing to make")        << KCarol                              << false << false << "Carol Vance" << false << "" << "";
    // Dana is stored as +15550100101. Without spaces, brackets and hyphen, +1 (555) 010-0101 gives
    // the same digits, so the lookup must compare numbers without their separators.
    QTest::newRow("number with separators")        << QStringLiteral("+1 (555) 010-0101") << false << false << "Dana Field"  << false << "" << "";
    // The user's own contact was set through setOwnContact() rather than added, yet it must be
    // found too, and no temporary contact made although create is true.
    QTest::newRow("the user's own address")        << QStringLiteral("alice@demo.example") << true << false << "Alice Marsh" << false << "" << "";
    QTest::newRow("unknown, not to be made")       << KStranger                           << false << false << ""            << false << "" << "";
    // Without withAddress the new contact has neither IM address nor callable number, but the
    // store must still find it again by the address it was asked for.
    QTest::newRow("unknown, made bare")            << KStranger                           << true  << false << ""            << true  << "" << "";
    QTest::newRow("unknown, made with IM address") << KStranger                           << true  << true  << ""            << true  << KStranger << "";
    QTest::newRow("unknown number, made with it")  << QStringLiteral("+15550199")          << true  << true  << ""            << true  << "" << "+15550199";
    // An empty address gives null even though create is true; otherwise all callers without an
    // address would share one nameless contact.
    QTest::newRow("no address")                    << QString()                           << true  << true  << ""            << false << "" << "";
    // clang-format on
}

void TestParticipantActions::getCreateContact()
{
    QFETCH(QString, address);
    QFETCH(bool, create);
    QFETCH(bool, withAddress);
    QFETCH(QString, stored);
    QFETCH(bool, made);
    QFETCH(QString, imAddress);
    QFETCH(QString, number);

    Fixture f;
    // Taken before the lookup and compared right after it, for found and made contacts alike:
    // getCreateContact() must never grow the contact list.
    const int listed = f.contacts().contacts().size();
    IContact* contact = f.contacts().getCreateContact(address, create, withAddress);
    QCOMPARE(f.contacts().contacts().size(), listed);
    if (!stored.isEmpty()) {
        QVERIFY(contact);
        QCOMPARE(contact->name(), stored);
        // This compares pointers, so a copy with the right name would not pass.
        QCOMPARE(contact, f.contacts().getContactByJid(address));
        return;
    }
    QCOMPARE(contact != nullptr, made);
    if (!made)
        return;
    QVERIFY(contact->isTemporary());
    QVERIFY2(contact->getId() > 0, "the service takes contacts by id");
    // The lookup by id finds the temporary contact, while the list and getContactByJid() do not.
    // Code that needs such a contact by address has to go through getCreateContact().
    QCOMPARE(f.contacts().getContact(contact->getId()), contact);
    QVERIFY2(!f.contacts().isListed(contact), "a temporary contact is in no list");
    QVERIFY(!f.contacts().getContactByJid(address));
    QCOMPARE(contact->imAddress(), imAddress);
    QCOMPARE(contact->getContactProperty(IContact::CallableNumber).toString(), number);
    // Asked again, in other case too, the store gives the same contact and makes no other.
    QCOMPARE(f.contacts().getCreateContact(address.toUpper(), false, false), contact);
    QCOMPARE(f.contacts().getCreateContact(address, true, false), contact);
}

// Someone with no contact is named by the address, which their temporary contact then holds.
void TestParticipantActions::strangersAreNamedByAddress()
{
    Fixture f;
    Utils::CommunicationSessionUiHelper* helper = f.factory->getCommunicationSessionUiHelper();
    // The stranger is passed first but comes out last, so the text does not simply follow the
    // order of the input.
    QCOMPARE(helper->formParticipantList({KStranger, KBob}), QStringLiteral("Bob Stone, ") + KStranger);
    // With create false this can only find a contact, so it depends on formParticipantList() above
    // having made one. Swapping the two steps would give null here.
    IContact* stranger = f.contacts().getCreateContact(KStranger, false, false);
    QVERIFY(stranger && stranger->isTemporary());
    QCOMPARE(stranger->imAddress(), KStranger);
    // The temporary contact exists by now and holds this address, and still the display name must
    // stay empty.
    QVERIFY2(helper->getDisplayNameFromJid(KStranger).isEmpty(), "a stranger is no contact of the list");
    QCOMPARE(helper->getDisplayNameFromJid(QStringLiteral("CAROL@demo.example")), QStringLiteral("Carol Vance"));
}

// An address without a contact joins the call through a temporary contact that is called at it;
// a contact's address through the contact.
void TestParticipantActions::addParticipantByAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("temporary");
    QTest::newRow("a stranger's address") << KStranger << true;
    QTest::newRow("a number") << QStringLiteral("+15550177") << true;
    QTest::newRow("a contact's address") << KBob << false;
}

void TestParticipantActions::addParticipantByAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, temporary);

    Fixture f;
    // The call starts with KPeer alone, so the conference state checked below comes from the
    // participant added here.
    CommunicationSessionUiData* uiData = f.connectedCall(KPeer);
    CommunicationSession* session = uiData->getSession();
    uiData->addParticipant(address, -1);
    // Asking with create false makes nothing, so for a stranger a contact here proves that
    // addParticipant() made it. For Bob the stored contact comes back, which is not temporary.
    IContact* contact = f.contacts().getCreateContact(address, false, false);
    QVERIFY(contact);
    QCOMPARE(contact->isTemporary(), temporary);
    if (temporary)
        QCOMPARE(contact->getContactProperty(IContact::CallableNumber).toString(), address);
    QVERIFY(session->getCall()->isConferenceCall());
    QVERIFY2(session->getParticipants()->find(address), qPrintable(address));
}

// The members of a chat that have contacts are invited to the user's room by contact id.
void TestParticipantActions::inviteToMyRoom_data()
{
    QTest::addColumn<QStringList>("members");
    // Holds addresses because contact ids exist only once the fixture is built; the test turns
    // them into ids. An empty list means that no invitation goes out at all.
    QTest::addColumn<QStringList>("invited");
    QTest::newRow("members with contacts") << QStringList{KBob, KCarol} << QStringList{KBob, KCarol};
    QTest::newRow("members without contacts") << QStringList{KStranger} << QStringList();
    QTest::newRow("some with, some without") << QStringList{KStranger, KCarol} << QStringList{KCarol};
}

void TestParticipantActions::inviteToMyRoom()
{
    QFETCH(QStringList, members);
    QFETCH(QStringList, invited);

    Fixture f;
    // The first member comes with the simulated chat and the rest are added after it, so a row
    // needs at least one member. With a single member, mid(1) is empty and adds nobody.
    CommunicationSession* room = f.comms().simulateIncomingRoomChat(
        QStringLiteral("project@rooms.demo.example"), QStringLiteral("Project"), members.first(), QStringLiteral("hi"));
    room->getChatInterface()->getParticipants()->addParticipants(members.mid(1));
    CommunicationSessionUiData* uiData = f.uiDataFor(room);
    // The spy has to be connected before the invitation, or it would miss the signal.
    QSignalSpy started(uiData, &CommunicationSessionUiData::startAndInviteToMyRoom);
    uiData->inviteParticipantsToMyRoom();
    // With nobody to invite the signal must stay away; one sent with an empty id list would fail
    // here.
    if (invited.isEmpty()) {
        QCOMPARE(started.count(), 0);
        return;
    }
    // The signal carries the ids as one comma-separated string in member order. For Zed and Carol
    // it is Carol's id alone, with no gap or comma left for Zed.
    QStringList ids;
    for (const QString& address : invited)
        ids << QString::number(f.contacts().getContactByJid(address)->getId());
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().first().toString(), ids.join(QLatin1Char(',')));
}

// A participant's action runs on that participant's contact; anything else does nothing.
void TestParticipantActions::participantAction_data()
{
    // Rows name the object by a key, since participants and session do not exist until the test
    // has built its fixture.
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("chatWith");
    QTest::newRow("a participant with a contact") << "bob" << KBob;
    // The service gives everyone present a contact: a temporary one for a person the user keeps none of.
    QTest::newRow("a participant the user keeps no contact of") << "peer" << KPeer;
    QTest::newRow("a participant without contact") << "no contact" << QString();
    QTest::newRow("an object that is no participant") << "session" << QString();
    QTest::newRow("nothing") << "none" << QString();
}

void TestParticipantActions::participantAction()
{
    QFETCH(QString, which);
    QFETCH(QString, chatWith);

    Fixture f;
    CommunicationSessionUiData* uiData = f.connectedCall(KPeer);
    CommunicationSession* session = uiData->getSession();
    uiData->addParticipant(KBob, -1);
    QVERIFY(session->getParticipants()->find(KBob));
    // For "none" no branch below matches and the variant stays invalid. "no contact" passes a
    // participant built with a null contact, to tell a missing contact from a missing participant.
    QVariant participant;
    if (which == QLatin1String("bob"))
        participant = asVariant(session->getParticipants()->find(KBob));
    else if (which == QLatin1String("peer"))
        participant = asVariant(session->getParticipants()->find(KPeer));
    else if (which == QLatin1String("session"))
        participant = asVariant(session);
    else if (which == QLatin1String("no contact"))
        participant = asVariant(new Orq::Data::CommsSessionParticipant(KStranger, KStranger, nullptr, session));

    // Counted after the call is up and Bob has joined, so the difference below comes from the
    // action alone.
    const int before = f.sessionCount();
    uiData->triggerParticipantAction(participant, Action::Chat);
    if (chatWith.isEmpty()) {
        QCOMPARE(f.sessionCount(), before);
        return;
    }
    QCOMPARE(f.sessionCount(), before + 1);
    QCOMPARE(f.newestAddress(), chatWith);
    // The state is a set of flags, so the chat bit is tested instead of comparing the whole value.
    QVERIFY(f.comms().sessions().last()->getState() & CommunicationSession::Chat);
}

// The attended-call provider calls the number picked for the transfer, and nothing without one.
void TestParticipantActions::attendedCallNumber_data()
{
    QTest::addColumn<int>("actionId");
    QTest::addColumn<bool>("video");
    QTest::newRow("call") << int(Action::Call) << false;
    QTest::newRow("video call") << int(Action::VideoCall) << true;
}

void TestParticipantActions::attendedCallNumber()
{
    QFETCH(int, actionId);
    QFETCH(bool, video);

    Fixture f;
    // A session of the test's own: no running call asks to be held first.
    CommunicationSession session(CommunicationSession::Chat);
    session.setContacts(f.manager.contactsManager());
    // The session's address is Bob's, while the number picked below is another. The newest
    // session's address therefore shows which of the two was called.
    session.setAddress(KBob);
    CommunicationSessionUiData* uiData = f.uiDataFor(&session);
    Orq::Actions::Provider* provider = uiData->getAttendedCallActionsProvider();
    QVERIFY(provider);
    // The same action object is kept through the whole test. Its enabled state has to follow
    // setAttendedCallNumber() without the provider being asked for it again.
    Action* action = provider->getActionById(actionId);
    QVERIFY(action);
    QVERIFY2(!action->isEnabled(), "nothing to call before a number is picked");

    const QString number = QStringLiteral("+15550142");
    uiData->setAttendedCallNumber(number);
    QVERIFY(action->isEnabled());
    const int before = f.sessionCount();
    provider->triggerAction(actionId);
    QCOMPARE(f.sessionCount(), before + 1);
    QCOMPARE(f.newestAddress(), number);
    QCOMPARE(f.comms().sessions().last()->getCall()->isVideo(), video);

    // Clearing the number must disable the action again, so a number from an earlier pick cannot
    // be called later.
    uiData->setAttendedCallNumber(QString());
    QVERIFY(!action->isEnabled());
}

SOFTPHONE_TEST_MAIN_GUI(TestParticipantActions)

#include "tst_participantactions.moc"
