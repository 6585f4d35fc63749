// The session UI object's rules for titles over the kinds of sessions, for closing with a room and
// a share, for the contact card's modes and for following a chat peer's presence.
#include "testmain.h"

#include "messagebox_answerer.h"

#include "Dialogs/message_window.h"
#include "Providers/factory.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communication_session_ui_helper.h"
#include "Utils/Comms/contact_card_data.h"
#include "Utils/Network/hub_url_loader.h"

#include <Orq/Actions/Enabler.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/ExecutiveHandler.h>
#include <Orq/Controllers/IPresenceController.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using Orq::Webcollab::WebcollabNew;
using Utils::CommunicationSessionUiData;
namespace ChatType = Orq::Controllers::ChatType;

namespace {

using TestSupport::openMessageBoxes;

// The host is shared on purpose: the executive tests build their call URIs at demo.example too,
// and the title rules treat a number there differently from the same number at another host.
const QString KOwn = QStringLiteral("alice@demo.example");
const QString KBob = QStringLiteral("bob@demo.example");
const QString KCarol = QStringLiteral("carol@demo.example");
// A bare number without a host. It is the only address the executive's contact has, and
// getContactByJid finds the contact by it.
const QString KExecutive = QStringLiteral("3001");
// The codes serve twice: the fixture hands them to the call services enabler, and the title rows
// use them as a session's address. A session to *88 is then titled "Retrieve Parked Call", one to
// *11 "Pull Call".
const QString KParkCode = QStringLiteral("*88");
const QString KPullCode = QStringLiteral("*11");

// A signed-in user with three contacts, built anew for each data row so that modes, settings and
// sessions do not carry over. Tests declare it before their sessions and UI objects, which
// therefore go first when the test returns and never outlive the manager and factory they point
// to.
struct SessionUiFixture
{
    SessionUiFixture()
    {
        // The configuration is set before the factory is built on the manager.
        // hubPanelNeedsItsConfiguration changes values in this same config member later, but
        // before it creates its UI object.
        manager.setConfiguration(&config);
        factory = std::make_unique<Providers::Factory>(&manager, manager.contactsManager(), nullptr);
        Orq::Contacts::ContactInfo own;
        own.displayName = QStringLiteral("Alice Own");
        own.imAddress = KOwn;
        contacts().setOwnContact(own);
        // Signed in a while ago: the server's profile has come.
        contacts().loadOwnProfile(own);
        // Bob and Carol have only a chat address and Erin only a number, so a title that shows one
        // of these names proves which kind of lookup found the contact.
        add(QStringLiteral("Bob Stone"), KBob, QString());
        add(QStringLiteral("carol Vance"), KCarol, QString());
        add(QStringLiteral("Erin Exec"), QString(), KExecutive);
        factory->getCallServicesEnabler()->setRetrieveCallParkCode(KParkCode);
        factory->getCallServicesEnabler()->setCallPullCode(KPullCode);
    }

    // An empty im or number leaves that way of reaching the contact blank. The tests look the
    // contact up again by whichever address it has.
    void add(const QString& name, const QString& im, const QString& number)
    {
        Orq::Contacts::ContactInfo info;
        info.displayName = name;
        info.imAddress = im;
        info.phoneNumber = number;
        contacts().addContact(info, nullptr);
    }

    Orq::Contacts::Contacts& contacts() { return *manager.contactsManager(); }
    Orq::Controllers::CommsSessionController& comms() { return *manager.commsSessionController(); }

    // A session made outside the comms controller and owned by the caller. That is enough to check
    // titles and modes; tests in which the UI must end the session take one from comms() instead.
    std::unique_ptr<CommunicationSession> session(uint state, const QString& address)
    {
        auto session = std::make_unique<CommunicationSession>(state);
        session->setContacts(manager.contactsManager());
        session->setAddress(address);
        return session;
    }

    // The UI object gets a plain pointer to the session, so the caller keeps the session alive or,
    // as in closing(), watches it with a QPointer. Most of its state is read from the session, so
    // tests usually prepare the session first.
    std::unique_ptr<CommunicationSessionUiData> uiData(CommunicationSession* session)
    {
        return std::make_unique<CommunicationSessionUiData>(session, factory.get(), &manager, nullptr, nullptr);
    }

    // The order of the members matters: factory is declared last and so is destroyed first, while
    // the manager and contacts it was built with still exist.
    Orq::Sessions::SessionManagerBase manager{QStringLiteral("alice")};
    Orq::Configuration::Config config;
    std::unique_ptr<Providers::Factory> factory;
};

// Takes both forms used below, a bare "sip:user@host" and one with a quoted display name and angle
// brackets.
ZQ::Sip::UriPtr uri(const QString& text)
{
    return ZQ::Sip::Uri::parse(text);
}

} // namespace

class TestSessionUi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void titles_data();
    void titles();
    void executiveCallerNames_data();
    void executiveCallerNames();
    void executiveNumberAtAnotherHostIsNobody();
    void closing_data();
    void closing();
    void contactCardModes_data();
    void contactCardModes();
    void closingTheCardOfAnEmptySessionEndsIt();
    void chatPeerPresenceIsFollowed_data();
    void chatPeerPresenceIsFollowed();
    void dismissals_data();
    void dismissals();
    void hubPanelNeedsItsConfiguration_data();
    void hubPanelNeedsItsConfiguration();

private:
    // The folders last as long as the test object and are removed with it, so the settings paths
    // set in initTestCase stay valid for every test.
    QTemporaryDir m_UserFolder;
    QTemporaryDir m_AppFolder;
};

void TestSessionUi::initTestCase()
{
    // QTemporaryDir reports a failed creation only through isValid. Without this check the
    // settings would be pointed at an unusable path.
    QVERIFY(m_UserFolder.isValid() && m_AppFolder.isValid());
    // As the QML engine does before it reads model properties.
    qRegisterMetaType<QAbstractItemModel*>();
    // Both scopes are redirected before any fixture exists. closing() writes a confirmation
    // setting, which would otherwise land in the settings of whoever runs the tests.
    Orq::Settings::setPath(Orq::Settings::UserSettings, m_UserFolder.path());
    Orq::Settings::setPath(Orq::Settings::ApplicationSettings, m_AppFolder.path());
}

// Qt Test runs this after each data row, not only after each function, so a box left by a failed
// row cannot be counted or answered in the next one.
void TestSessionUi::cleanup()
{
    for (Dialogs::MessageWindow* box : openMessageBoxes())
        box->close();
    // Objects under deleteLater are normally deleted only when control returns to an event loop.
    // Asking for DeferredDelete by name, with no receiver given, deletes all those pending now,
    // before the next row starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Session kinds by their flags, chat, the room's data and the call; title: what the helper forms.
void TestSessionUi::titles_data()
{
    // A chatType of -1 leaves the chat's type as it was created. The chat columns from chatType to
    // members, apart from myRoom, have no effect on a session without a chat object.
    QTest::addColumn<uint>("state");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("chatType");
    QTest::addColumn<bool>("broadcast");
    QTest::addColumn<bool>("myRoom");
    QTest::addColumn<bool>("roomOwner");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("roomName");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QString>("title");

    const uint chat = CommunicationSession::Chat;
    const uint call = CommunicationSession::Call;
    const uint group = CommunicationSession::Group;
    const QStringList none;
    const QString room = QStringLiteral("weekly@rooms.demo.example");
    // clang-format off
    QTest::newRow("room: its subject")              << (chat | group) << room << int(ChatType::Room) << false << false << false << "Weekly <b>sync</b>" << "" << none << "Weekly <b>sync</b>";
    QTest::newRow("room owned by the user")         << (chat | group) << room << int(ChatType::Room) << false << false << true  << "Weekly" << "" << none << "Weekly (Owner)";
    // Without a subject the title falls back to a plain word and does not show the room's address,
    // unlike the meeting rooms further down.
    QTest::newRow("room without subject")           << (chat | group) << room << int(ChatType::Room) << false << false << false << "" << "" << none << "Group";
    // The members' names stand in for a missing subject, and the owner's mark still comes last.
    QTest::newRow("ad-hoc chat owned by the user")  << (chat | group) << room << int(ChatType::AdHoc) << false << false << true << "" << "" << QStringList{KBob} << "Chat (Bob Stone) (Owner)";
    // The members are given as Carol, Bob but come out as Bob, carol: the title orders the names
    // itself and keeps their spelling.
    QTest::newRow("broadcast to chosen people")     << (chat | group) << room << int(ChatType::Broadcast) << false << false << false << "" << "" << QStringList{KCarol, KBob} << "Broadcast (Bob Stone, carol Vance)";
    QTest::newRow("broadcast to nobody yet")        << (chat | group) << room << int(ChatType::Broadcast) << false << false << false << "" << "" << none << "Broadcast";
    // Here the name comes from the session's address, not from the members, which are empty. In
    // the next row the address belongs to no contact, so the brackets are dropped altogether.
    QTest::newRow("broadcast to a contact's group") << (chat | group) << KBob << int(ChatType::GroupBroadcast) << false << false << false << "" << "" << none << "Broadcast (Bob Stone)";
    QTest::newRow("group broadcast, no contact")    << (chat | group) << room << int(ChatType::GroupBroadcast) << false << false << false << "" << "" << none << "Broadcast";
    // The address is Bob's, yet the title names Carol: in a broadcast the chosen members count,
    // not the address of the session.
    QTest::newRow("one-to-one broadcast chat")      << chat << KBob << int(ChatType::Broadcast) << true << false << false << "" << "" << QStringList{KCarol} << "Broadcast (carol Vance)";
    // The owner's mark follows from the address being the user's own; the roomOwner column is
    // false here.
    QTest::newRow("the user's own meeting room")    << (call | group) << KOwn << -1 << false << true << false << "" << "" << none << "My Room (Owner)";
    QTest::newRow("another person's meeting room")  << (call | group) << KBob << -1 << false << true << false << "" << "" << none << "Room - Bob Stone";
    // A meeting room is titled by the contact at its address, by its room name, or by the bare
    // address. This row and the next differ only in the name, which wins over the address when it
    // is there.
    QTest::newRow("meeting room by its name")       << (chat | group) << room << -1 << false << true << false << "" << "Team" << none << "Room - Team";
    QTest::newRow("meeting room by its address")    << (chat | group) << room << -1 << false << true << false << "" << "" << none << "Room - " + room;
    QTest::newRow("retrieving a parked call")       << call << KParkCode << -1 << false << false << false << "" << "" << none << "Retrieve Parked Call";
    QTest::newRow("pulling a call")                 << call << KPullCode << -1 << false << false << false << "" << "" << none << "Pull Call";
    // clang-format on
}

void TestSessionUi::titles()
{
    QFETCH(uint, state);
    QFETCH(QString, address);
    QFETCH(int, chatType);
    QFETCH(bool, broadcast);
    QFETCH(bool, myRoom);
    QFETCH(bool, roomOwner);
    QFETCH(QString, subject);
    QFETCH(QString, roomName);
    QFETCH(QStringList, members);
    QFETCH(QString, title);

    SessionUiFixture f;
    auto session = f.session(state, address);
    session->setMyRoomSession(myRoom);
    // Call sessions may have no chat, so the chat's columns are applied only where there is one.
    if (Orq::Controllers::ChatInterface* chat = session->getChat()) {
        if (chatType >= 0)
            chat->setChatType(chatType);
        chat->setBroadcast(broadcast);
        chat->setRoomOwner(roomOwner);
        chat->setSubject(subject);
        chat->setRoomName(roomName);
        chat->getParticipants()->setContacts(f.manager.contactsManager());
        chat->getParticipants()->setInitialParticipants(members);
    }
    // Every row checks the helper directly. The UI object is compared as well for groups and
    // broadcasts, which leaves out only the parked-call and pull-call rows.
    QCOMPARE(f.factory->getCommunicationSessionUiHelper()->formCommunicationTitle(session.get()), title);
    // Rooms, groups and broadcasts take the same title for their session.
    if ((state & CommunicationSession::Group) || broadcast)
        QCOMPARE(f.uiData(session.get())->getTitle(), title);
}

void TestSessionUi::executiveCallerNames_data()
{
    // The two modes choose separately how the name and the number are presented. callingFor
    // matters to the outgoing rows, where the user calls in the executive's name.
    QTest::addColumn<bool>("incoming");
    QTest::addColumn<QString>("remote");
    QTest::addColumn<int>("nameMode");
    QTest::addColumn<int>("numberMode");
    QTest::addColumn<bool>("callingFor");
    QTest::addColumn<QString>("title");

    using Handler = Orq::Controllers::ExecutiveHandler;
    const QString named = QStringLiteral("\"Dan Caller\" <sip:5550100@demo.example>");
    // With no display name the user part takes its place, so 5550100 appears twice in that row's
    // title: once as the name, once as the number in brackets.
    const QString unnamed = QStringLiteral("sip:5550100@demo.example");
    // clang-format off
    QTest::newRow("caller by name, executive's name mode")  << true << named << int(Handler::NameExecutive) << int(Handler::NumberOriginator) << false << "Dan Caller (5550100)";
    QTest::newRow("caller without name: the user part")     << true << unnamed << int(Handler::NameExecutive) << int(Handler::NumberOriginator) << false << "5550100 (5550100)";
    QTest::newRow("executive's number hides the caller's")  << true << named << int(Handler::NameExecutive) << int(Handler::NumberExecutive) << false << "Dan Caller";
    // Name and number modes combine freely: the originator name mode adds "is calling for Erin
    // Exec", while the number mode alone decides whether "(5550100)" is shown.
    QTest::newRow("originator mode names the executive")    << true << named << int(Handler::NameOriginator) << int(Handler::NumberOriginator) << false << "Dan Caller (5550100) is calling for Erin Exec";
    QTest::newRow("originator mode, executive's number")    << true << named << int(Handler::NameOriginator) << int(Handler::NumberExecutive) << false << "Dan Caller is calling for Erin Exec";
    // For an outgoing call the title names the session's address, Bob, and not the remote URI,
    // which still says Dan Caller.
    QTest::newRow("outgoing on behalf of the executive")    << false << named << int(Handler::NameExecutive) << int(Handler::NumberOriginator) << true << "Bob Stone on behalf of Erin Exec";
    QTest::newRow("outgoing for nobody")                    << false << named << int(Handler::NameExecutive) << int(Handler::NumberOriginator) << false << "Bob Stone";
    // clang-format on
}

void TestSessionUi::executiveCallerNames()
{
    QFETCH(bool, incoming);
    QFETCH(QString, remote);
    QFETCH(int, nameMode);
    QFETCH(int, numberMode);
    QFETCH(bool, callingFor);
    QFETCH(QString, title);

    SessionUiFixture f;
    Orq::Controllers::ExecutiveHandler& handler = *f.manager.addExecutiveHandler();
    // The contact is found by its number, and its id ties the modes to it. If the lookup failed,
    // the title checks would say nothing about the executive, so the test stops here.
    Orq::Contacts::IContact* executive = f.contacts().getContactByJid(KExecutive);
    QVERIFY(executive);
    handler.setModes(executive->getId(), nameMode, numberMode);
    if (callingFor)
        handler.setExecutiveCallContact(executive);

    auto session = f.session(CommunicationSession::Call, KBob);
    // The call's state and its incoming flag are set separately and have to agree: Ringing for an
    // incoming call, Calling for an outgoing one.
    auto* call = new CallBase(1, incoming ? CallBase::Ringing : CallBase::Calling, false);
    call->setIncoming(incoming);
    call->setRemoteUri(uri(remote));
    // The number is at the user's own host and marked user=phone, which lets it be matched with
    // Erin's contact.
    call->setExecutiveCall(uri(QStringLiteral("sip:%1@demo.example;user=phone").arg(KExecutive)));
    // The call is complete before the session gets it, and the UI object is made after that, so
    // the title is formed once from the full data and needs no waiting.
    session->setCall(call);
    QCOMPARE(f.uiData(session.get())->getTitle(), title);
}

// The executive's number at a host other than the user's own is no telephone number: the call is
// for nobody the user knows.
void TestSessionUi::executiveNumberAtAnotherHostIsNobody()
{
    SessionUiFixture f;
    Orq::Controllers::ExecutiveHandler& handler = *f.manager.addExecutiveHandler();
    Orq::Contacts::IContact* executive = f.contacts().getContactByJid(KExecutive);
    QVERIFY(executive);
    using Handler = Orq::Controllers::ExecutiveHandler;
    // The same modes give "Dan Caller (5550100) is calling for Erin Exec" when the executive is
    // recognised. Here both additions are missing, so the known contact and its modes were not
    // applied.
    handler.setModes(executive->getId(), Handler::NameOriginator, Handler::NumberOriginator);

    auto session = f.session(CommunicationSession::Call, KBob);
    auto* call = new CallBase(1, CallBase::Ringing, false);
    call->setIncoming(true);
    call->setRemoteUri(uri(QStringLiteral("\"Dan Caller\" <sip:5550100@demo.example>")));
    call->setExecutiveCall(uri(QStringLiteral("sip:%1@attacker.example;user=phone").arg(KExecutive)));
    session->setCall(call);
    QCOMPARE(f.uiData(session.get())->getTitle(), QStringLiteral("Dan Caller"));
}

void TestSessionUi::closing_data()
{
    // The question comes only when all of these hold: the user owns a group or My Room, there is a
    // share that has not ended, the user is not presenting with the floor, and asking is on. Each
    // row that expects no question breaks one of them.
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("myRoom");
    QTest::addColumn<bool>("owner");
    QTest::addColumn<int>("shareState");
    QTest::addColumn<bool>("floorHolder");
    QTest::addColumn<bool>("ask");
    QTest::addColumn<bool>("asks");

    // Here -1 means that no share object is created at all, which differs from a share that exists
    // but has ended.
    const int none = -1;
    const int viewing = 3;
    // clang-format off
    QTest::newRow("owner of a group with a share")        << true  << false << true  << viewing << false << true  << true;
    QTest::newRow("owner of a group, asking off")         << true  << false << true  << viewing << false << false << false;
    QTest::newRow("owner presenting with the floor")      << true  << false << true  << int(WebcollabNew::Presenting) << true  << true << false;
    QTest::newRow("owner presenting, floor elsewhere")    << true  << false << true  << int(WebcollabNew::Presenting) << false << true << true;
    QTest::newRow("owner, share ended")                   << true  << false << true  << int(WebcollabNew::Ended) << false << true << false;
    QTest::newRow("owner of a group without a share")     << true  << false << true  << none    << false << true  << false;
    QTest::newRow("member of a group with a share")       << true  << false << false << viewing << false << true  << false;
    QTest::newRow("owner of My Room with a share")        << false << true  << true  << viewing << false << true  << true;
    QTest::newRow("owner of a one-to-one with a share")   << false << false << true  << viewing << false << true  << false;
    // clang-format on
}

void TestSessionUi::closing()
{
    QFETCH(bool, group);
    QFETCH(bool, myRoom);
    QFETCH(bool, owner);
    QFETCH(int, shareState);
    QFETCH(bool, floorHolder);
    QFETCH(bool, ask);
    QFETCH(bool, asks);

    SessionUiFixture f;
    // Written before closeUi is called, under the same user data folder the manager uses, so that
    // the UI object finds this row's choice.
    Orq::Settings(Orq::Settings::UserSettings, f.manager.userLocalData())
        .setValue(QStringLiteral("settings/confirmations/endCommunication"), ask);
    CommunicationSession* created = f.comms().simulateIncomingChat(KBob, QStringLiteral("hi"));
    // The session belongs to the controller's side and is deleted when it ends. The QPointer turns
    // null then, which is how the test sees that closing took effect.
    QPointer<CommunicationSession> session(created);
    if (group)
        created->setState(created->getState() | CommunicationSession::Group);
    created->setMyRoomSession(myRoom);
    created->setSessionOwner(owner);
    if (shareState != -1) {
        auto* share = new WebcollabNew;
        share->setState(shareState);
        share->setFloorHolder(floorHolder);
        created->setWebCollab(share);
    }
    auto uiData = f.uiData(session);
    // It has to exist before closeUi, so that it is ready when the box opens. It answers Cancel,
    // the choice that must leave the session alone.
    TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Cancel});

    // The return value comes before any answer: true means the closing went ahead, false that it
    // waits for the question.
    QCOMPARE(uiData->closeUi(), !asks);
    if (!asks) {
        // The session is deleted from the event loop, so the check waits. Only then is it certain
        // that no box was shown on the way.
        QTRY_VERIFY(!session);
        QVERIFY(answerer.seen().isEmpty());
        return;
    }
    QTRY_COMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Ending Communication"));
    QCOMPARE(answerer.seen().first().text,
        QStringLiteral("Closing a communication ends corresponding calls and sharing. In some configurations closing "
                       "a communication ends the session for all participants."));
    QTRY_VERIFY(openMessageBoxes().isEmpty());
    // Cancel was pressed and the box is gone, yet the session is still there: a refused closing
    // changes nothing.
    QVERIFY(session);
}

void TestSessionUi::contactCardModes_data()
{
    // The column mode is what the session asks for and cardMode what the card takes on. They
    // differ when the contact list is read-only: AddMode becomes ReadOnlyMode and the title stays
    // "Bob Stone".
    QTest::addColumn<uint>("state");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("infoPane");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("cardMode");

    using Modes = Orq::Utils::ContactCardModes;
    const uint chat = CommunicationSession::Chat;
    const uint group = CommunicationSession::Group;
    // clang-format off
    QTest::newRow("viewing the peer")            << chat << int(Modes::ViewMode)    << false << true  << true  << "Bob Stone" << int(Modes::ViewMode);
    QTest::newRow("adding the peer")             << chat << int(Modes::AddMode)     << false << true  << true  << "New Contact" << int(Modes::AddMode);
    QTest::newRow("adding, list read-only")      << chat << int(Modes::AddMode)     << true  << true  << true  << "Bob Stone" << int(Modes::ReadOnlyMode);
    // With nothing else in the session there is no side pane to open: the window is brought up and
    // titled "New Contact", but the info pane stays hidden.
    QTest::newRow("adding from an empty session")<< 0u   << int(Modes::AddMode)     << false << false << true  << "New Contact" << int(Modes::AddMode);
    QTest::newRow("closed card")                 << chat << int(Modes::None)        << false << false << false << "Bob Stone" << int(Modes::None);
    // A group keeps its title and its panes: its card is the members' list.
    QTest::newRow("group")                       << (chat | group) << int(Modes::AddMode) << false << true << false << "Chat" << int(Modes::AddMode);
    // clang-format on
}

void TestSessionUi::contactCardModes()
{
    QFETCH(uint, state);
    QFETCH(int, mode);
    QFETCH(bool, readOnly);
    QFETCH(bool, infoPane);
    QFETCH(bool, shown);
    QFETCH(QString, title);
    QFETCH(int, cardMode);

    SessionUiFixture f;
    f.contacts().setReadOnly(readOnly);
    auto session = f.session(state, (state & CommunicationSession::Group) ? QString() : KBob);
    auto uiData = f.uiData(session.get());
    // The signal is overloaded, so qOverload picks the variant with a bool. The spy is in place
    // before the mode changes and counts only what that change causes.
    QSignalSpy shows(uiData.get(), qOverload<bool>(&CommunicationSessionUiData::showAndActivateWindow));

    // The test raises the session's own signal in place of the user's command. The UI object
    // answers within the emit, so the checks below need no waiting.
    emit session->contactCardModeChanged(Orq::Utils::ContactCardModes::Mode(mode));
    QCOMPARE(int(uiData->getContactCardData()->getMode()), cardMode);
    QCOMPARE(uiData->isInfoPaneVisible(), infoPane);
    QCOMPARE(shows.size(), shown ? 1 : 0);
    QCOMPARE(uiData->getTitle(), title);
}

void TestSessionUi::closingTheCardOfAnEmptySessionEndsIt()
{
    SessionUiFixture f;
    QPointer<CommunicationSession> session = f.comms().simulateIncomingChat(KBob, QStringLiteral("hi"));
    auto uiData = f.uiData(session);
    emit session->contactCardModeChanged(Orq::Utils::ContactCardModes::ViewMode);
    QVERIFY(uiData->isInfoPaneVisible());

    // With its chat the session outlives its card.
    emit uiData->getContactCardData()->close();
    QVERIFY(!uiData->isInfoPaneVisible());
    // An ending may be queued rather than immediate. Running the pending events first gives a
    // wrong ending the chance to show before the test claims there is none.
    QCoreApplication::processEvents();
    QVERIFY(session && !session->hasEnded());

    // Clearing the flags removes the chat, so only the card is left. Closing it now ends the
    // session, where the same step above did not.
    session->setState(0);
    emit session->contactCardModeChanged(Orq::Utils::ContactCardModes::ViewMode);
    emit uiData->getContactCardData()->close();
    // The ended session may already be deleted, so the null pointer is tested first and counts as
    // ended too.
    QTRY_VERIFY(!session || session->hasEnded());
}

void TestSessionUi::chatPeerPresenceIsFollowed_data()
{
    QTest::addColumn<uint>("state");
    QTest::addColumn<int>("presence");
    QTest::addColumn<bool>("followed");
    // By the row names, 0 is an unknown presence and 12 an available one. Only a one-to-one peer
    // whose presence is unknown needs to be followed.
    QTest::newRow("peer of unknown presence") << uint(CommunicationSession::Chat) << 0 << true;
    QTest::newRow("peer known to be available") << uint(CommunicationSession::Chat) << 12 << false;
    QTest::newRow("group chat") << uint(CommunicationSession::Chat | CommunicationSession::Group) << 0 << false;
}

void TestSessionUi::chatPeerPresenceIsFollowed()
{
    QFETCH(uint, state);
    QFETCH(int, presence);
    QFETCH(bool, followed);

    SessionUiFixture f;
    Orq::Contacts::IContact* bob = f.contacts().getContactByJid(KBob);
    QVERIFY(bob && bob->presence());
    // Set before the chat starts, because the decision to follow depends on what is known of the
    // peer at that moment.
    bob->presence()->setState(presence, QString());
    Orq::Controllers::IPresenceController* presenceController = f.manager.presenceController();
    QVERIFY(presenceController);

    // The session starts empty and the UI object is attached first, so the setState below is seen
    // as the start of a chat and not as a state already present.
    auto session = f.session(0, KBob);
    auto uiData = f.uiData(session.get());
    session->setState(state);
    QCOMPARE(presenceController->followsContactPresence(bob), followed);
    // One directed presence goes to the followed peer and none otherwise, so the chat's count has
    // to agree with the presence controller.
    QCOMPARE(session->getChat()->directedPresenceCount(), followed ? 1 : 0);

    // The chat's end lets the peer go.
    session->setState(0);
    QVERIFY(!presenceController->followsContactPresence(bob));
}

// Dismissed from the chat or the share of a call with a chat: the box says by whom and from what,
// and the user's chat and share end while the call goes on.
void TestSessionUi::dismissals_data()
{
    // fromShare chooses which object reports the dismissal. It is set only together with sharing,
    // since there is no running share to be dismissed from otherwise.
    QTest::addColumn<bool>("sharing");
    QTest::addColumn<bool>("fromShare");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("from the chat") << false << false << "Dismissed from Chat"
                                   << "You have been dismissed from chat by <b>Bob</b>.";
    QTest::newRow("from the chat while sharing") << true << false << "Dismissed from Chat and Share"
                                                 << "You have been dismissed from chat and share by <b>Bob</b>.";
    QTest::newRow("from the share") << true << true << "Dismissed from Share"
                                    << "You have been dismissed from share.";
}

void TestSessionUi::dismissals()
{
    QFETCH(bool, sharing);
    QFETCH(bool, fromShare);
    QFETCH(QString, title);
    QFETCH(QString, text);

    SessionUiFixture f;
    QPointer<CommunicationSession> session = f.comms().simulateIncomingCall(KBob);
    session->setState(session->getState() | CommunicationSession::Chat);
    // The share object exists in every row. Without sharing it keeps its initial Idle state, which
    // must count as no share: the title then says only "Chat".
    QPointer<WebcollabNew> share = new WebcollabNew;
    if (sharing)
        share->setState(3);
    session->setWebCollab(share);
    auto uiData = f.uiData(session);
    uiData->activateChat();
    // The spy starts after the share is set up, so it records only the change made by the
    // dismissal.
    QSignalSpy shareStates(uiData.get(), &CommunicationSessionUiData::shareStateChanged);
    TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});

    if (fromShare)
        share->kick();
    else
        session->getChat()->kick(QStringLiteral("<b>Bob</b>"));
    QTRY_COMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, title);
    QCOMPARE(answerer.seen().first().text, text);
    QVERIFY(session);
    // The state equals Call exactly, so the Chat flag is gone, even where the dismissal came from
    // the share.
    QCOMPARE(session->getState(), uint(CommunicationSession::Call));
    QVERIFY(session->getCall());
    // A running share goes to Ended, while an idle one is left as it was and reports no change.
    // Exactly one signal with false is expected in the first case and none in the second.
    QCOMPARE(share->getState(), sharing ? int(WebcollabNew::Ended) : int(WebcollabNew::Idle));
    QCOMPARE(shareStates.size(), sharing ? 1 : 0);
    if (sharing)
        QCOMPARE(shareStates.first().first().toBool(), false);
}

void TestSessionUi::hubPanelNeedsItsConfiguration_data()
{
    QTest::addColumn<bool>("configured");
    QTest::addColumn<uint>("state");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("enabled");
    const uint chat = CommunicationSession::Chat;
    QTest::newRow("not configured") << false << chat << QString() << false;
    QTest::newRow("configured, one-to-one")
        << true << chat << "https://hub.demo.example/u/alice%40demo.example" << true;
    // A group's info pane takes the side.
    QTest::newRow("configured, group") << true << (chat | CommunicationSession::Group)
                                       << "https://hub.demo.example/u/alice%40demo.example" << false;
}

void TestSessionUi::hubPanelNeedsItsConfiguration()
{
    QFETCH(bool, configured);
    QFETCH(uint, state);
    QFETCH(QString, url);
    QFETCH(bool, enabled);

    SessionUiFixture f;
    // The UI object decides on its hub loader when it is created, so both values have to be set
    // before that.
    f.config.setValue(Orq::Configuration::ConfigId::CommsHub, configured);
    f.config.setValue(
        Orq::Configuration::ConfigId::CommsHubUrl, QStringLiteral("https://hub.demo.example/u/%(UserName)"));
    auto session = f.session(state, (state & CommunicationSession::Group) ? QString() : KBob);
    auto uiData = f.uiData(session.get());
    // Read as a property, the way a scene gets it. When no hub is configured the pointer is null
    // and qobject_cast passes the null on, so the row without configuration can use the same line.
    auto* loader = qobject_cast<Utils::HubUrlLoader*>(uiData->property("hubUrlLoader").value<QObject*>());
    QCOMPARE(bool(loader), configured);
    // The hub's own query items follow the address; the platform fills in the user's address.
    if (loader)
        QCOMPARE(loader->url().adjusted(QUrl::RemoveQuery), QUrl(url));
    // A loader alone does not enable the panel: the group row has one with the right address and
    // still expects false.
    QCOMPARE(uiData->isHubEnabled(), enabled);
    // The objects the scenes bind to are there from the start.
    QVERIFY(uiData->property("contactCardData").value<QObject*>());
    QVERIFY(uiData->getActionsProvider());
    // The property and the getter must give the same model. Reading it as QAbstractItemModel*
    // relies on the type registered in initTestCase.
    QCOMPARE(uiData->property("actionsProvider").value<QAbstractItemModel*>(), uiData->getActionsProvider());
    QVERIFY(uiData->property("attendedCallActionsProvider").value<QObject*>());
    QVERIFY(uiData->property("deviceWatcher").value<QObject*>());
}

SOFTPHONE_TEST_MAIN_GUI(TestSessionUi)
#include "tst_sessionui.moc"
