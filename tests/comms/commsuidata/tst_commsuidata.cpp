/*
 * Checks the object that stands between a communication session and the scenes showing it: its
 * title, participant names, call facts, panes, dial pad, initials and the question asked before
 * closing. Each test builds its own fixture, makes a session, wraps it in a UI data object, then
 * moves the session or its call and reads what the UI object reports or signals. Sessions come
 * either from the fixture, owned by the test, or from the comms controller when the test needs a
 * session that really ends. Settings live in temporary folders shared by the whole run, so stored
 * values pass from one test to the next.
 */
#include "testmain.h"

#include "messagebox_answerer.h"

#include "Dialogs/message_window.h"
#include "Providers/factory.h"
#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communication_session_ui_helper.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>
#include <QMetaProperty>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using Utils::CommunicationSessionUiData;

namespace {

using TestSupport::openMessageBoxes;

// These addresses mean a person only after UiDataFixture has added the contacts; until then they
// are plain strings like any unknown address.
const QString KBob = QStringLiteral("bob@demo.example");
const QString KCarol = QStringLiteral("carol@demo.example");
const QString KMallory = QStringLiteral("mallory@demo.example");
const QString KTennant = QStringLiteral("tennant@demo.example");
const QString KHarriet = QStringLiteral("harriet@demo.example");
const QString KKit = QStringLiteral("kit@demo.example");
// A name that would turn bold, or swallow the rest, if anything read it as markup.
const QString KMarkupName = QStringLiteral("<b>Mallory</b> & <i>co");

// A signed-in session with its providers factory, as the window manager hands them to each UI object.
struct UiDataFixture
{
    // Adds contacts that differ in which name fields are filled, since the expected titles and
    // initials depend on that choice. Bob, Carol and Mallory have a display name alone, Harriet
    // has all three names, and Kit has no display name at all.
    UiDataFixture()
    {
        manager.setConfiguration(&config);
        // The factory gets plain pointers to the manager and its contacts, so it must not outlive
        // them; the order of the members below sees to that.
        factory = std::make_unique<Providers::Factory>(&manager, manager.contactsManager(), nullptr);
        Orq::Contacts::ContactInfo bob;
        bob.displayName = QStringLiteral("Bob Stone");
        bob.imAddress = KBob;
        contacts().addContact(bob, nullptr);
        Orq::Contacts::ContactInfo carol;
        carol.displayName = QStringLiteral("carol Vance");
        carol.imAddress = KCarol;
        contacts().addContact(carol, nullptr);
        Orq::Contacts::ContactInfo mallory;
        mallory.displayName = KMarkupName;
        mallory.imAddress = KMallory;
        contacts().addContact(mallory, nullptr);
        // A display name with quotes, as a From header gives it.
        Orq::Contacts::ContactInfo tennant;
        // The quotes are part of the name, so the text starts with a quote and not with a letter,
        // which matters for the initials.
        tennant.displayName = QStringLiteral("\"Bob\" Tennant");
        tennant.imAddress = KTennant;
        contacts().addContact(tennant, nullptr);
        // Names that the display name gives in the other order.
        Orq::Contacts::ContactInfo harriet;
        // First and last name together give "Harriet Tennant" while the display name reads
        // "Tennant, Harriet", so a result shows which source was used.
        harriet.firstName = QStringLiteral("Harriet");
        harriet.lastName = QStringLiteral("Tennant");
        harriet.displayName = QStringLiteral("Tennant, Harriet");
        harriet.imAddress = KHarriet;
        contacts().addContact(harriet, nullptr);
        // Known by the address alone, with the name the person chose at the service.
        Orq::Contacts::ContactInfo kit;
        kit.imAddress = KKit;
        kit.alternateName = QStringLiteral("Kit Ames");
        contacts().addContact(kit, nullptr);
    }

    Orq::Contacts::Contacts& contacts() { return *manager.contactsManager(); }
    Orq::Controllers::CommsSessionController& comms() { return *manager.commsSessionController(); }
    Utils::CommunicationSessionUiHelper* helper() { return factory->getCommunicationSessionUiHelper(); }

    // A session of the test's own making, whose flags the test moves by hand.
    std::unique_ptr<CommunicationSession> session(uint state, const QString& address)
    {
        // The comms controller does not know this session: the caller owns it and decides when it
        // dies, which lets a test destroy it under a living UI object.
        auto session = std::make_unique<CommunicationSession>(state);
        session->setContacts(manager.contactsManager());
        session->setAddress(address);
        return session;
    }

    // The caller owns the result. It can be called repeatedly for one session, as panes() does to
    // see what a new UI object starts with.
    std::unique_ptr<CommunicationSessionUiData> uiData(CommunicationSession* session)
    {
        return std::make_unique<CommunicationSessionUiData>(session, factory.get(), &manager, nullptr, nullptr);
    }

    // Members are destroyed in reverse order, so the factory goes first, while the manager it
    // points to is still alive. Keep the manager first and the factory last.
    Orq::Sessions::SessionManagerBase manager{QStringLiteral("alice")};
    Orq::Configuration::Config config;
    std::unique_ptr<Providers::Factory> factory;
};

// Marks every text of the session texts, so that a test sees which texts were set anew.
class MarkingTranslator : public QTranslator
{
public:
    // Wraps a source text in angle brackets, so "On Hold" becomes "<On Hold>". For other contexts
    // the null string tells Qt that there is no translation here, and the lookup goes on to the
    // source text.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "Utils::CommunicationSessionUiHelper") != 0)
            return {};
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    // No translation file is loaded, so the base class would call this translator empty, and Qt
    // sends no language change event when an empty translator is installed.
    bool isEmpty() const override { return false; }
};

// Stores the choice in the settings under this manager's user data, so the fixture must exist
// first. Tests call it before closeUi(), whose answer depends on it.
void setAskBeforeEnding(Orq::Sessions::SessionManagerBase& manager, bool ask)
{
    Orq::Settings(Orq::Settings::UserSettings, manager.userLocalData())
        .setValue(QStringLiteral("settings/confirmations/endCommunication"), ask);
}

} // namespace

// Qt Test runs the private slots as tests and calls a test once for each row of the slot with the
// same name plus _data. The cleanup slot runs after each row, also when a check failed.
class TestCommsUiData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void callStateTexts_data();
    void callStateTexts();
    void titles_data();
    void titles();
    void participantList_data();
    void participantList();
    void titleFollowsTheSession();
    void groupChatTitleFollowsItsMembers();
    void closing_data();
    void closing();
    void repeatedCloseRaisesTheOneQuestion();
    void acceptingTheQuestionEndsTheSessionAtOnce();
    void plainPropertiesNotifyOnlyOnChange_data();
    void plainPropertiesNotifyOnlyOnChange();
    void panes();
    void endingTheCallClosesTheDialPad();
    void stateFacts_data();
    void stateFacts();
    void stateFactsFollowTheCall();
    void answerAndDeclineReachTheCall();
    void callStartAndTonesReachTheScenes();
    void callStateTextFollowsTheLanguage();
    void initials_data();
    void initials();

private:
    // Both folders live as long as the test object and are deleted with it. What one test stores
    // is still there for the next, which is why some tests remove a key before they start.
    QTemporaryDir m_UserFolder;
    QTemporaryDir m_AppFolder;
};

void TestCommsUiData::initTestCase()
{
    // A failure here makes Qt Test skip all the tests, so none of them runs against the real
    // settings of the person at the machine.
    QVERIFY(m_UserFolder.isValid() && m_AppFolder.isValid());
    // The paths must be set before a fixture or a test opens any settings.
    Orq::Settings::setPath(Orq::Settings::UserSettings, m_UserFolder.path());
    Orq::Settings::setPath(Orq::Settings::ApplicationSettings, m_AppFolder.path());
}

// Keeps a message box left by one test from being counted by the next, since openMessageBoxes() is
// asked for the boxes of the whole program.
void TestCommsUiData::cleanup()
{
    for (Dialogs::MessageWindow* box : openMessageBoxes())
        box->close();
    // Objects passed to deleteLater() normally wait for an event loop to delete them. Sending the
    // deferred deletes by hand, with null for every receiver, clears them before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestCommsUiData::callStateTexts_data()
{
    // The value streamed into a column must have exactly the column's type, hence the int() casts
    // around the enum values in the rows.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::newRow("calling out") << int(CallBase::Calling) << "Calling";
    QTest::newRow("ringing in") << int(CallBase::Ringing) << "Incoming Call";
    QTest::newRow("connected") << int(CallBase::Connected) << "Call Active";
    QTest::newRow("held") << int(CallBase::Held) << "On Hold";
    QTest::newRow("ended") << int(CallBase::Ended) << "Disconnected";
    QTest::newRow("idle") << int(CallBase::Idle) << "Disconnected";
    // A number that stands for no state still gives a text, the same as for an ended call, so the
    // helper never has to fail.
    QTest::newRow("unknown") << -1 << "Disconnected";
    // The platform's other numbers for the same states.
    QTest::newRow("active, second form") << 5 << "Call Active";
    QTest::newRow("ended, second form") << 6 << "Disconnected";
    QTest::newRow("held, last form") << 10 << "On Hold";
    QTest::newRow("calling, second form") << 11 << "Calling";
    QTest::newRow("ringing, second form") << 12 << "Incoming Call";
    // One above the highest number with a state of its own here, 12, the fallback text applies
    // again.
    QTest::newRow("past the last") << 13 << "Disconnected";
}

// Asks the helper directly with a bare number; no session or call is involved.
void TestCommsUiData::callStateTexts()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    UiDataFixture f;
    QCOMPARE(f.helper()->getCallStateText(state), text);
}

void TestCommsUiData::titles_data()
{
    // The members column counts only for rows with the Chat flag, because titles() leaves the
    // participants alone for the others.
    QTest::addColumn<uint>("state");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("associatedFirstCall");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QString>("title");

    const uint chat = CommunicationSession::Chat;
    const uint call = CommunicationSession::Call;
    const uint group = CommunicationSession::Group;
    QTest::newRow("contact") << call << KBob << false << QStringList() << "Bob Stone";
    QTest::newRow("transfer consultation") << call << KBob << true << QStringList() << "Transfer Call: Bob Stone";
    // With no contact for the address, the address itself becomes the title.
    QTest::newRow("number of nobody") << call << "+3581234" << false << QStringList() << "+3581234";
    QTest::newRow("name before the display name") << call << KHarriet << false << QStringList() << "Harriet Tennant";
    QTest::newRow("group chat, names before display names")
        << (chat | group) << QString() << false << QStringList{KHarriet} << "Chat (Harriet Tennant)";
    // The title must hold the tags and the ampersand just as the contact has them, neither escaped
    // nor removed.
    QTest::newRow("markup in a name stays text") << chat << KMallory << false << QStringList() << KMarkupName;
    // The members go in as Carol, Bob and come out as Bob, Carol, so the list is sorted and not
    // kept in the order of joining.
    QTest::newRow("group chat, sorted case-sensitively")
        << (chat | group) << QString() << false << QStringList{KCarol, KBob} << "Chat (Bob Stone, carol Vance)";
    QTest::newRow("group chat, markup in a member")
        << (chat | group) << QString() << false << QStringList{KMallory} << QString("Chat (%1)").arg(KMarkupName);
    // With nobody to name, the brackets go too: "Chat", not "Chat ()".
    QTest::newRow("group chat of the user alone") << (chat | group) << QString() << false << QStringList() << "Chat";
    // Without the Chat flag there are no chat members to list, so a fixed word is the title.
    QTest::newRow("group without chat") << (call | group) << QString() << false << QStringList() << "Group";
}

void TestCommsUiData::titles()
{
    QFETCH(uint, state);
    QFETCH(QString, address);
    QFETCH(bool, associatedFirstCall);
    QFETCH(QStringList, members);
    QFETCH(QString, title);

    UiDataFixture f;
    auto session = f.session(state, address);
    // Everything is set on the session before the UI object exists, so this test covers the title
    // worked out at the start; titleFollowsTheSession() covers later changes.
    session->setHasAssociatedFirstCall(associatedFirstCall);
    if (state & CommunicationSession::Chat) {
        QVERIFY(session->getChat());
        // The participants are given as addresses; the contacts turn them into the names that the
        // title shows.
        session->getChat()->getParticipants()->setContacts(f.manager.contactsManager());
        session->getChat()->getParticipants()->setInitialParticipants(members);
    }
    auto uiData = f.uiData(session.get());
    QCOMPARE(uiData->getTitle(), title);
    // Scenes read the title by property name, so the property must agree with the getter.
    QCOMPARE(uiData->property("title").toString(), title);
}

void TestCommsUiData::participantList_data()
{
    QTest::addColumn<QStringList>("jids");
    QTest::addColumn<QString>("names");

    const QString own = QStringLiteral("alice@demo.example");
    QTest::newRow("nobody") << QStringList() << "";
    // The user is left out even when alone, which leaves an empty text and not the user's own
    // name.
    QTest::newRow("the user alone") << QStringList{own} << "";
    QTest::newRow("the user among others, sorted") << QStringList{KCarol, own, KBob} << "Bob Stone, carol Vance";
    QTest::newRow("the user's address in capitals")
        << QStringList{QStringLiteral("Alice@Demo.Example"), KBob} << "Bob Stone";
    QTest::newRow("name before the display name") << QStringList{KHarriet} << "Harriet Tennant";
    // Kit has neither a first, last nor display name, so the alternate name is used ahead of the
    // address.
    QTest::newRow("no name: the alternate name") << QStringList{KKit} << "Kit Ames";
    QTest::newRow("no contact: the address") << QStringList{QStringLiteral("zed@demo.example")} << "zed@demo.example";
}

// The participants a session lists by IM address, named for the user, who is never among them.
void TestCommsUiData::participantList()
{
    QFETCH(QStringList, jids);
    QFETCH(QString, names);
    UiDataFixture f;
    // Gives the user a contact with a real display name. If the user were wrongly listed, "Alice
    // Marsh" would show up in the result.
    Orq::Contacts::ContactInfo alice;
    alice.displayName = QStringLiteral("Alice Marsh");
    alice.imAddress = QStringLiteral("alice@demo.example");
    f.contacts().setOwnContact(alice);
    QCOMPARE(f.helper()->formParticipantList(jids), names);
}

void TestCommsUiData::titleFollowsTheSession()
{
    UiDataFixture f;
    auto session = f.session(CommunicationSession::Call, KBob);
    auto uiData = f.uiData(session.get());
    // The spy starts after the UI object was made, so the first title is not among the signals it
    // counts.
    QSignalSpy titles(uiData.get(), &CommunicationSessionUiData::titleChanged);
    QCOMPARE(uiData->getTitle(), QStringLiteral("Bob Stone"));

    // The service ties a first call only to the consultation of a transfer; another call
    // running beside an ordinary one makes no transfer of it.
    f.comms().simulateIncomingCall(QStringLiteral("+15550177"));
    QCOMPARE(uiData->getTitle(), QStringLiteral("Bob Stone"));
    // The flag alone decides the prefix: set, it adds "Transfer Call: " and announces the new
    // title; cleared, the plain name comes back.
    session->setHasAssociatedFirstCall(true);
    QCOMPARE(uiData->getTitle(), QStringLiteral("Transfer Call: Bob Stone"));
    session->setHasAssociatedFirstCall(false);
    QCOMPARE(uiData->getTitle(), QStringLiteral("Bob Stone"));

    Orq::Contacts::IContact* bob = f.contacts().getContactByJid(KBob);
    // This is a copy, so changing it leaves the contact as it is; the new name takes effect
    // through updateContact().
    Orq::Contacts::ContactInfo renamed = bob->info();
    renamed.displayName = QStringLiteral("Robert Stone");
    f.contacts().updateContact(bob->getId(), renamed);
    QCOMPARE(uiData->getTitle(), QStringLiteral("Robert Stone"));

    // A state change that keeps the title announces nothing.
    const int before = titles.count();
    // Adding the Chat flag without Group leaves "Robert Stone" as the title, so the count must
    // stay the same.
    session->setState(CommunicationSession::Call | CommunicationSession::Chat);
    QCOMPARE(titles.count(), before);

    // One signal each for the prefix added, the prefix removed and the contact renamed. The
    // incoming call and the last state change add none.
    QCOMPARE(titles.count(), 3);
    // The signal carries the new title as its first argument.
    QCOMPARE(titles.last().first().toString(), QStringLiteral("Robert Stone"));
}

// Here the members change after the UI object was made, unlike in titles(), so each new title has
// to come from following the participants.
void TestCommsUiData::groupChatTitleFollowsItsMembers()
{
    UiDataFixture f;
    auto session = f.session(CommunicationSession::Chat | CommunicationSession::Group, QString());
    QVERIFY(session->getChat());
    Orq::Models::CommsSessionParticipants* members = session->getChat()->getParticipants();
    members->setContacts(f.manager.contactsManager());
    auto uiData = f.uiData(session.get());
    // As the window manager does for a session with a chat.
    uiData->activateChat();
    // The chat starts with no members, which gives the bare word; the first member brings the
    // brackets.
    QCOMPARE(uiData->getTitle(), QStringLiteral("Chat"));

    members->addParticipants({KBob});
    QCOMPARE(uiData->getTitle(), QStringLiteral("Chat (Bob Stone)"));
    members->addParticipants({KCarol});
    QCOMPARE(uiData->getTitle(), QStringLiteral("Chat (Bob Stone, carol Vance)"));
    // When Bob leaves, the title is formed again from those who remain, so both his name and the
    // comma must go.
    members->removeParticipant(
        KBob, Orq::Data::CommsSessionParticipant::Member, Orq::Data::CommsSessionParticipant::LeftByThemselves);
    QCOMPARE(uiData->getTitle(), QStringLiteral("Chat (carol Vance)"));
}

void TestCommsUiData::closing_data()
{
    // The question is expected only if there is a call and the setting is on: true with true gives
    // true, and the other three pairs give false.
    QTest::addColumn<bool>("withCall");
    QTest::addColumn<bool>("ask");
    QTest::addColumn<bool>("asks");
    QTest::newRow("chat only, asking on") << false << true << false;
    QTest::newRow("chat only, asking off") << false << false << false;
    QTest::newRow("ringing call, asking on") << true << true << true;
    QTest::newRow("ringing call, asking off") << true << false << false;
}

void TestCommsUiData::closing()
{
    QFETCH(bool, withCall);
    QFETCH(bool, ask);
    QFETCH(bool, asks);

    UiDataFixture f;
    // Written in every row, also for false, because the stored value could otherwise be one left
    // by an earlier row.
    setAskBeforeEnding(f.manager, ask);
    // The controller makes these sessions and removes them when they end. A QPointer turns null at
    // that moment, so the test can watch for it without touching a dead object.
    CommunicationSession* created
        = withCall ? f.comms().simulateIncomingCall(KBob) : f.comms().simulateIncomingChat(KBob, QStringLiteral("hi"));
    QPointer<CommunicationSession> session(created);
    auto uiData = f.uiData(session);
    // The answerer must exist before closeUi(), so that it is ready when the box appears; it
    // presses Cancel and records the title and text it saw.
    TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Cancel});

    // True means that the UI may close right away; false means that the question is up and the
    // window has to wait for the answer.
    QCOMPARE(uiData->closeUi(), !asks);
    if (!asks) {
        // The session is deleted from the event loop and not inside closeUi(), so the check is
        // repeated until the pointer is null.
        QTRY_VERIFY(!session);
        QVERIFY(answerer.seen().isEmpty());
        return;
    }
    QTRY_COMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Ending Communication"));
    QCOMPARE(
        answerer.seen().first().text, QStringLiteral("Closing a communication ends corresponding calls and sharing."));
    // Cancelled: the session stays, and the window may close again later.
    QTRY_VERIFY(openMessageBoxes().isEmpty());
    QVERIFY(session);
    // Cancelling must also reset the closing mark. Were it to stay, the next closeUi() would not
    // ask again, and the second box expected below would never come.
    QVERIFY(!uiData->isClosing());
    QCOMPARE(uiData->closeUi(), false);
    QTRY_COMPARE(answerer.seen().size(), 2);
}

// Two requests in a row, with no answer between them, must share one box, and both must tell the
// window to wait.
void TestCommsUiData::repeatedCloseRaisesTheOneQuestion()
{
    UiDataFixture f;
    setAskBeforeEnding(f.manager, true);
    QPointer<CommunicationSession> session(f.comms().simulateIncomingCall(KBob));
    auto uiData = f.uiData(session);

    QCOMPARE(uiData->closeUi(), false);
    QCOMPARE(uiData->closeUi(), false);
    // Lets a second box, had one been requested, come up before the boxes are counted.
    QCoreApplication::processEvents();
    QCOMPARE(openMessageBoxes().size(), 1);

    // The question dies with the object it asks for.
    QPointer<Dialogs::MessageWindow> box(openMessageBoxes().first());
    uiData.reset();
    QTRY_VERIFY(!box || !box->isVisible());
    // Losing the question is not a yes: the session goes on.
    QVERIFY(session);
}

// The counterpart of the cancelled case in closing(): nothing answers by itself here, and the test
// presses the button.
void TestCommsUiData::acceptingTheQuestionEndsTheSessionAtOnce()
{
    UiDataFixture f;
    setAskBeforeEnding(f.manager, true);
    QPointer<CommunicationSession> session(f.comms().simulateIncomingCall(KBob));
    auto uiData = f.uiData(session);
    QCOMPARE(uiData->closeUi(), false);
    QTRY_COMPARE(openMessageBoxes().size(), 1);

    // The button is found by its visible text. If the label changes, this stays null and the check
    // after the loop stops the test before the click.
    QPushButton* end = nullptr;
    for (QPushButton* button : openMessageBoxes().first()->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("End"))
            end = button;
    QVERIFY(end);
    // The click runs its handlers before it returns. The checks below do not wait, which proves
    // that the session ends within the click and not on a later pass of the event loop.
    end->click();
    QVERIFY(session->hasEnded());
    // The session has left the controller's list although the object still exists; its deletion
    // follows in the event loop, as the last check shows.
    QVERIFY(!f.comms().sessions().contains(session));
    QVERIFY(uiData->isClosing());
    QTRY_VERIFY(!session);
}

void TestCommsUiData::plainPropertiesNotifyOnlyOnChange_data()
{
    // The initial value must be what a new UI object reports, because the test first writes it
    // back and expects no signal. The changed value must differ from it.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("initial");
    QTest::addColumn<QVariant>("changed");
    // The initial title is no fixed default: it comes from the contact for the session's address.
    QTest::newRow("title") << QByteArray("title") << QVariant(QString("Bob Stone")) << QVariant(QString("x"));
    QTest::newRow("showOwnVideo") << QByteArray("showOwnVideo") << QVariant(true) << QVariant(false);
    QTest::newRow("uiVisible") << QByteArray("uiVisible") << QVariant(false) << QVariant(true);
    QTest::newRow("dialpadVisible") << QByteArray("dialpadVisible") << QVariant(false) << QVariant(true);
    QTest::newRow("isActiveTab") << QByteArray("isActiveTab") << QVariant(false) << QVariant(true);
    QTest::newRow("infoPaneVisible") << QByteArray("infoPaneVisible") << QVariant(false) << QVariant(true);
    QTest::newRow("rightPaneWidth") << QByteArray("rightPaneWidth") << QVariant(248) << QVariant(300);
    // Enum values are stored as int, and the test converts what it reads to the same type before
    // comparing.
    QTest::newRow("commsUIState") << QByteArray("commsUIState") << QVariant(int(Utils::CommsUIDefs::CommsNone))
                                  << QVariant(int(Utils::CommsUIDefs::CommsRemoteVideo));
    QTest::newRow("uiShowMode") << QByteArray("uiShowMode") << QVariant(int(Utils::CommsUIDefs::NoUiShown))
                                << QVariant(int(Utils::CommsUIDefs::ShownInTab));
}

void TestCommsUiData::plainPropertiesNotifyOnlyOnChange()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, initial);
    QFETCH(QVariant, changed);

    // The width outlives the UI object in the application settings, so the row that writes 300
    // would spoil the starting value of 248 for a later one. It must be removed before the UI
    // object is made.
    Orq::Settings(Orq::Settings::ApplicationSettings).remove(QStringLiteral("commsUi/rightPaneWidth"));
    UiDataFixture f;
    auto session = f.session(CommunicationSession::Call, KBob);
    auto uiData = f.uiData(session.get());
    // An unknown name gives index -1 and an invalid property, which the next check catches before
    // anything is read or written.
    const QMetaProperty property
        = uiData->metaObject()->property(uiData->metaObject()->indexOfProperty(name.constData()));
    QVERIFY(property.isValid() && property.hasNotifySignal());
    // QSignalSpy expects the text that the SIGNAL() macro makes, which is the signature with a
    // leading "2". Finding the signal through the property lets one test serve every row.
    const QByteArray notifier = QByteArray("2") + property.notifySignal().methodSignature();
    QSignalSpy spy(uiData.get(), notifier.constData());

    auto read = [&]() {
        QVariant value = property.read(uiData.get());
        // An enum property reads as its own type, which would not compare equal to the int in the
        // table.
        value.convert(initial.userType());
        return value;
    };
    QCOMPARE(read(), initial);
    // Signals so far after each write: 0 for the value it already has, 1 for the new one, and
    // still 1 when the new one is written again.
    QVERIFY(property.write(uiData.get(), initial));
    QCOMPARE(spy.count(), 0);
    QVERIFY(property.write(uiData.get(), changed));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(read(), changed);
    QVERIFY(property.write(uiData.get(), changed));
    QCOMPARE(spy.count(), 1);
}

void TestCommsUiData::panes()
{
    // Starts without a stored width, so that the 320 read below can come only from this test.
    Orq::Settings(Orq::Settings::ApplicationSettings).remove(QStringLiteral("commsUi/rightPaneWidth"));
    UiDataFixture f;
    auto session = f.session(CommunicationSession::Chat, KBob);
    auto uiData = f.uiData(session.get());

    // The width the user gave one session is where the next one starts.
    uiData->setRightPaneWidth(320);
    // A second UI object is made for the same session and dropped at once; it must start with the
    // width the first one stored.
    QCOMPARE(f.uiData(session.get())->getRightPaneWidth(), 320);

    // Hub and info pane share the place: opening one closes the other, and the choice is kept.
    uiData->setHubVisible(true);
    QVERIFY(uiData->isHubVisible());
    // Opening the info pane goes through the same rule as opening the hub, in the other direction;
    // the test tries both.
    uiData->setInfoPaneVisible(true);
    QVERIFY(!uiData->isHubVisible());
    const Orq::Settings userSettings(Orq::Settings::UserSettings, f.manager.userLocalData());
    // The default given is true, so a missing key would fail the check. The false must really have
    // been stored when the info pane closed the hub.
    QCOMPARE(userSettings.value(QStringLiteral("settings/hub/hub_view_visible"), true).toBool(), false);
    uiData->setHubVisible(true);
    QVERIFY(!uiData->isInfoPaneVisible());

    // A group session opens with its info pane.
    auto group = f.session(CommunicationSession::Group | CommunicationSession::Call, QString());
    QVERIFY(f.uiData(group.get())->isInfoPaneVisible());
}

void TestCommsUiData::endingTheCallClosesTheDialPad()
{
    UiDataFixture f;
    auto session = f.session(CommunicationSession::Call, KBob);
    session->setCall(new CallBase(1, CallBase::Connected, false));
    auto uiData = f.uiData(session.get());
    uiData->setDialpadVisible(true);

    // One call directly replaces another, so the session is never without a call and the pad stays
    // open.
    session->setCall(new CallBase(2, CallBase::Connected, false));
    QVERIFY(uiData->dialpadVisible());
    // With no call left there is nothing to send tones to, so the pad closes without being asked.
    session->setCall(nullptr);
    QVERIFY(!uiData->dialpadVisible());
}

void TestCommsUiData::stateFacts_data()
{
    // A call counts only when the session has both the Call flag and a call object; the rows with
    // just one of the two expect no call and an empty text.
    QTest::addColumn<uint>("state");
    QTest::addColumn<int>("callState");
    QTest::addColumn<bool>("hasChat");
    QTest::addColumn<bool>("hasCall");
    QTest::addColumn<bool>("calling");
    QTest::addColumn<bool>("ringing");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("onHold");
    QTest::addColumn<QString>("text");

    const uint chat = CommunicationSession::Chat;
    const uint call = CommunicationSession::Call;
    // Here -1 means that no call object is made at all, unlike in callStateTexts_data(), where it
    // is passed on as a state.
    const int none = -1;
    // clang-format off
    QTest::newRow("calling")            << call << int(CallBase::Calling)   << false << true  << true  << false << false << false << "Calling";
    // Each second form must give the same facts as the enum value of the same name, so the facts
    // cannot rest on comparing with the enum value alone.
    QTest::newRow("calling, 2nd form")  << call << 11                       << false << true  << true  << false << false << false << "Calling";
    QTest::newRow("ringing")            << call << int(CallBase::Ringing)   << false << true  << false << true  << false << false << "Incoming Call";
    QTest::newRow("ringing, 2nd form")  << call << 12                       << false << true  << false << true  << false << false << "Incoming Call";
    QTest::newRow("active")             << call << int(CallBase::Connected) << false << true  << false << false << true  << false << "Call Active";
    QTest::newRow("active, 2nd form")   << call << 5                        << false << true  << false << false << true  << false << "Call Active";
    QTest::newRow("held")               << call << int(CallBase::Held)      << false << true  << false << false << false << true  << "On Hold";
    QTest::newRow("held, last form")    << call << 10                       << false << true  << false << false << false << true  << "On Hold";
    // An ended call is still a call until it is taken from the session: hasCall stays true while
    // the four state facts are false.
    QTest::newRow("ended")              << call << int(CallBase::Ended)     << false << true  << false << false << false << false << "Disconnected";
    QTest::newRow("call with chat")     << (call | chat) << int(CallBase::Connected) << true << true << false << false << true << false << "Call Active";
    QTest::newRow("chat only")          << chat << none                     << true  << false << false << false << false << false << "";
    QTest::newRow("call flag, no call") << call << none                     << false << false << false << false << false << false << "";
    // The call is connected, but without the flag neither its facts nor its text may show.
    QTest::newRow("call, no call flag") << chat << int(CallBase::Connected) << true  << false << false << false << false << false << "";
    // The suffix makes the zero a uint, as the column requires.
    QTest::newRow("nothing yet")        << 0u   << none                     << false << false << false << false << false << false << "";
    // clang-format on
}

// What the scenes bind to follows the session's flags and its call's state.
void TestCommsUiData::stateFacts()
{
    QFETCH(uint, state);
    QFETCH(int, callState);
    QFETCH(bool, hasChat);
    QFETCH(bool, hasCall);
    QFETCH(bool, calling);
    QFETCH(bool, ringing);
    QFETCH(bool, connected);
    QFETCH(bool, onHold);
    QFETCH(QString, text);

    UiDataFixture f;
    auto session = f.session(state, KBob);
    // The call is put in place before the UI object is made, so this test covers the facts as
    // first read; stateFactsFollowTheCall() covers their changes.
    if (callState != -1) {
        auto* call = new CallBase(1, callState, false);
        call->setIncoming(true);
        session->setCall(call);
    }
    auto uiData = f.uiData(session.get());
    QCOMPARE(uiData->property("hasChat").toBool(), hasChat);
    QCOMPARE(uiData->property("hasCall").toBool(), hasCall);
    QCOMPARE(uiData->property("calling").toBool(), calling);
    QCOMPARE(uiData->property("ringing").toBool(), ringing);
    QCOMPARE(uiData->property("connected").toBool(), connected);
    QCOMPARE(uiData->property("onHold").toBool(), onHold);
    QCOMPARE(uiData->property("callStateText").toString(), text);
}

// The facts move with the call, announce themselves only when they change, and clear when the
// session goes.
void TestCommsUiData::stateFactsFollowTheCall()
{
    UiDataFixture f;
    auto session = f.session(CommunicationSession::Call, KBob);
    auto uiData = f.uiData(session.get());
    QSignalSpy changes(uiData.get(), &CommunicationSessionUiData::stateFactsChanged);
    QVERIFY(!uiData->hasCall());

    auto* call = new CallBase(1, CallBase::Ringing, false);
    call->setIncoming(true);
    session->setCall(call);
    // Having a call and ringing both became true in one step, and one signal covers them. The
    // steps that follow count on one signal for each change, however many facts it moves.
    QCOMPARE(changes.count(), 1);
    QVERIFY(uiData->hasCall() && uiData->isRinging());

    QVERIFY(call->answer());
    QCOMPARE(changes.count(), 2);
    QVERIFY(uiData->isConnected() && !uiData->isRinging());

    // Muting leaves the call's state alone, yet it is one of the facts and is announced like the
    // others.
    QVERIFY(call->mute());
    QCOMPARE(changes.count(), 3);
    QVERIFY(uiData->isMicrophoneMuted());

    QVERIFY(call->hold());
    QCOMPARE(changes.count(), 4);
    // On hold and connected exclude each other, so a scene can bind to either without checking
    // both.
    QVERIFY(uiData->isOnHold() && !uiData->isConnected());
    QCOMPARE(uiData->getCallStateText(), QStringLiteral("On Hold"));

    // A chat beside the call.
    session->setState(CommunicationSession::Call | CommunicationSession::Chat);
    QCOMPARE(changes.count(), 5);
    QVERIFY(uiData->hasChat());
    // Nothing that the scenes see changed.
    session->setHasAssociatedFirstCall(true);
    QCOMPARE(changes.count(), 5);

    // A call taken from the session stops counting, also when it moves on.
    QPointer<CallBase> old = call;
    session->setCall(nullptr);
    // Taking the call away clears the call, hold and mute facts together and makes one signal, not
    // three.
    QCOMPARE(changes.count(), 6);
    QVERIFY(!uiData->hasCall() && !uiData->isOnHold() && !uiData->isMicrophoneMuted());

    auto* second = new CallBase(2, CallBase::Connected, false);
    session->setCall(second);
    QVERIFY(uiData->isConnected());
    // The second call added signals of its own, so the count is taken anew before the session
    // goes.
    const int before = changes.count();
    // The session dies before its UI object. The UI object must notice, announce it once and
    // answer from then on as if there were neither call nor chat.
    session.reset();
    QCOMPARE(changes.count(), before + 1);
    QVERIFY(!uiData->hasCall() && !uiData->hasChat() && !uiData->isConnected());
}

// Answer and decline in a scene act on the call and tell the rest of the program as a toaster does.
void TestCommsUiData::answerAndDeclineReachTheCall()
{
    UiDataFixture f;
    // Each turn gets a new session, call and UI object, since a call that was answered or ended
    // cannot ring again for the other case.
    for (const bool answer : {true, false}) {
        auto session = f.session(CommunicationSession::Call, KBob);
        auto* call = new CallBase(1, CallBase::Ringing, false);
        call->setIncoming(true);
        session->setCall(call);
        auto uiData = f.uiData(session.get());
        QSignalSpy accepted(uiData.get(), &CommunicationSessionUiData::callNotificationAccepted);
        QSignalSpy ignored(uiData.get(), &CommunicationSessionUiData::callNotificationIgnored);
        // Called by name, as a scene would; invokeMethod() returns false if there is no such
        // method or it cannot be invoked.
        QVERIFY(QMetaObject::invokeMethod(uiData.get(), answer ? "answerCall" : "declineCall"));
        QCOMPARE(call->getCallState(), int(answer ? CallBase::Connected : CallBase::Ended));
        // Exactly one of the two signals comes in each turn: accepted for an answer, ignored for a
        // decline.
        QCOMPARE(accepted.count(), answer ? 1 : 0);
        QCOMPARE(ignored.count(), answer ? 0 : 1);
    }
}

// The scenes read the call's own start, announced with the connection, and send tones through the
// UI object only while the call is connected.
void TestCommsUiData::callStartAndTonesReachTheScenes()
{
    UiDataFixture f;
    auto session = f.session(CommunicationSession::Call, KBob);
    auto* call = new CallBase(1, CallBase::Ringing, false);
    call->setIncoming(true);
    session->setCall(call);
    auto uiData = f.uiData(session.get());
    // Zero means that the call has not started; scenes can test for it before showing a duration.
    QCOMPARE(uiData->property("callStartTime").toDouble(), 0.0);
    // The call is still ringing, so the tone is refused and the return value says so.
    QVERIFY(!uiData->sendDtmf(QStringLiteral("1")));

    QSignalSpy changes(uiData.get(), &CommunicationSessionUiData::stateFactsChanged);
    QVERIFY(call->answer());
    // The new state and the start time come with one signal, so a scene that reads both on it
    // never sees a connected call without its start.
    QCOMPARE(changes.count(), 1);
    QVERIFY(call->getStartTime().isValid());
    // The start is given as milliseconds since the epoch in a double, the number type that scripts
    // in a scene use.
    QCOMPARE(uiData->property("callStartTime").toDouble(), double(call->getStartTime().toMSecsSinceEpoch()));
    QVERIFY(QMetaObject::invokeMethod(uiData.get(), "sendDtmf", Q_ARG(QString, QStringLiteral("42#"))));
    QCOMPARE(call->getSentDtmf(), QStringLiteral("42#"));

    // Held and taken back, the call keeps its start.
    const double start = uiData->property("callStartTime").toDouble();
    QVERIFY(call->hold());
    // Refused while on hold, and not saved up either: after the call is resumed, the sent tones
    // are still "42#" without the 5.
    QVERIFY(!uiData->sendDtmf(QStringLiteral("5")));
    QVERIFY(call->resume());
    // Were the start set again on resuming, the duration shown would jump back to zero after each
    // hold.
    QCOMPARE(uiData->property("callStartTime").toDouble(), start);
    QCOMPARE(call->getSentDtmf(), QStringLiteral("42#"));
}

void TestCommsUiData::callStateTextFollowsTheLanguage()
{
    UiDataFixture f;
    auto session = f.session(CommunicationSession::Call, KBob);
    // A held call is used because its state does not move by itself, so the one signal counted
    // below can come only from the change of language.
    session->setCall(new CallBase(1, CallBase::Held, false));
    auto uiData = f.uiData(session.get());
    QCOMPARE(uiData->getCallStateText(), QStringLiteral("On Hold"));
    QSignalSpy changes(uiData.get(), &CommunicationSessionUiData::stateFactsChanged);

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The text may be renewed only once the event loop has delivered the language change, so the
    // check is repeated until it matches.
    QTRY_COMPARE(uiData->getCallStateText(), QStringLiteral("<On Hold>"));
    QCOMPARE(changes.count(), 1);
    // Removing a translator is a change of language too, and the text must return to its source
    // form. If a check above fails first, the destructor of QTranslator takes it out of the
    // application.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(uiData->getCallStateText(), QStringLiteral("On Hold"));
}

void TestCommsUiData::initials_data()
{
    QTest::addColumn<uint>("state");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("consultation");
    QTest::addColumn<QString>("initials");

    const uint call = CommunicationSession::Call;
    const uint chat = CommunicationSession::Chat;
    const uint group = CommunicationSession::Group;
    QTest::newRow("contact") << call << KBob << false << "BS";
    // The quote before "Bob" is skipped, which gives B and not a quotation mark.
    QTest::newRow("quoted first name") << call << KTennant << false << "BT";
    // Taken from the first and last name; the display name "Tennant, Harriet" would give the
    // letters the other way round.
    QTest::newRow("names in the other order") << call << KHarriet << false << "HT";
    // "carol Vance" gives "CV": the letters are raised to capitals whatever the name has.
    QTest::newRow("lower-case name") << chat << KCarol << false << "CV";
    // A second caller's title carries "Transfer Call:"; the avatar still shows the person.
    QTest::newRow("second caller") << call << KCarol << true << "CV";
    // The plus sign is passed over and the first digit stands alone, since the number has no
    // second word.
    QTest::newRow("number of nobody") << call << "+3581234" << false << "3";
    // A group has no single person to show, so the initials are empty.
    QTest::newRow("group") << (chat | group) << QString() << false << "";
}

void TestCommsUiData::initials()
{
    QFETCH(uint, state);
    QFETCH(QString, address);
    QFETCH(bool, consultation);
    QFETCH(QString, initials);

    UiDataFixture f;
    auto session = f.session(state, address);
    session->setHasAssociatedFirstCall(consultation);
    auto uiData = f.uiData(session.get());
    // Makes sure that the title really has the prefix in this row; without it, the check below
    // would not show that the initials leave the prefix out.
    if (consultation)
        QVERIFY(uiData->getTitle().startsWith(QStringLiteral("Transfer Call: ")));
    QCOMPARE(uiData->property("initials").toString(), initials);
}

// The tests show message boxes and press buttons, so they need a GUI application. The moc include
// has to follow the class, because a Q_OBJECT class defined in a source file gets its meta-object
// code from there.
SOFTPHONE_TEST_MAIN_GUI(TestCommsUiData)

#include "tst_commsuidata.moc"
