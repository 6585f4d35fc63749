// The Voicemail page: its items follow the server's voicemail settings and send the user's changes,
// show the server's request state and errors, and handle the ring count as text.
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"

#include "../../common/logwatch.h"
#include "../../common/testmain.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Services/VoicemailSettingsHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QSignalSpy>
#include <QTest>

using namespace Utils::Settings;
using Id = SettingsItemTextId;
using Orq::Services::VoicemailSettings;
using Orq::Services::VoicemailSettingsHandler;

// Lets QTest data columns carry pointers to members, so that one row can name the settings field
// it is about. addColumn and QFETCH need a type known to Qt's meta-type system, and the macro has
// to stand outside any namespace, before the first use of the type.
Q_DECLARE_METATYPE(bool VoicemailSettings::*)
Q_DECLARE_METATYPE(QString VoicemailSettings::*)

namespace {

// The Voicemail page of a signed-in session whose server holds the given settings; the values
// fetched, the server answering only when the test says so.
struct VoicemailFixture
{
    // Order matters here. The configuration is in place before the session is asked for anything,
    // and the server holds its settings before the fetch, so the first fetch already brings the
    // values a test passed in. The page is configured last, so its items can be compared with the
    // server's values at once.
    explicit VoicemailFixture(const VoicemailSettings& server = VoicemailSettings())
        : session(QStringLiteral("alice@example.com"))
        , page(SettingsPageType::Voicemail, &apiController, nullptr)
    {
        config.setValue(Orq::Configuration::ConfigId::VoicemailSettings, true);
        session.setConfiguration(&config);
        voicemail()->setAnswerDelay(-1);
        voicemail()->setServerSettings(server);
        voicemail()->fetchSettings();
        // Runs the event loop until the values are there or the wait times out. The outcome is
        // kept for the test to check, because a QVERIFY here would only leave the constructor and
        // the test would go on.
        fetched = QTest::qWaitFor([this] { return voicemail()->isFetched(); });
        page.configure(&session);
    }

    VoicemailSettingsHandler* voicemail() { return session.getVoicemailSettingsHandler(); }

    // Returns the one top-level item, from which the other items are found. It is null unless the
    // page has exactly one section holding exactly one item, so a test that checks the result also
    // checks that shape.
    SettingsItem* service() const
    {
        const QList<SettingsSection*> sections = page.getSections();
        return sections.size() == 1 && sections.first()->getItemsList().size() == 1
            ? sections.first()->getItemsList().first()
            : nullptr;
    }

    // Searches depth first, the item itself before its children, and returns the first match or
    // null. For DisconnectCallAfterGreeting it goes from the service switch into
    // DoNotAllowCallerToLeaveMessage, through its child with the id None, and finds the radio
    // there.
    static SettingsItem* find(SettingsItem* item, Id::Value id)
    {
        // A null item and a match share this return: a null start gives null back, so item() may
        // pass on a null service().
        if (!item || item->getTextId() == id)
            return item;
        for (SettingsItem* child : item->childItemList()) {
            if (SettingsItem* found = find(child, id))
                return found;
        }
        return nullptr;
    }

    SettingsItem* item(Id::Value id) const { return find(service(), id); }

    // The order of these members is a rule. The page is given the address of apiController, and
    // later that of the session, which in turn is given the address of config. Members are
    // destroyed in reverse order, so the page goes first and each of the others outlives what was
    // given its address.
    Orq::ApiProvider::Controller apiController;
    Orq::Configuration::Config config;
    Orq::Sessions::SessionManagerBase session;
    bool fetched = false;
    SettingsPage page;
};

// Lists the direct children only, in page order. Comparing the whole list therefore fails on an
// added, missing or moved item, not just on a wrong one. The item must not be null.
QList<int> childIds(const SettingsItem* item)
{
    QList<int> ids;
    for (const SettingsItem* child : item->childItemList())
        ids << child->getTextId();
    return ids;
}

} // namespace

// Apart from wrongSectionOrNoSession, each test builds its own VoicemailFixture, so no setting or
// error carries over from one row to the next. The usual course is to change an item, let the
// server answer with answerPendingRequests(), then compare the server's settings with what the
// page shows. A slot ending in _data fills the rows for the slot of the same name, which QTest
// runs once per row.
class TestVoicemailPage : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this once before the tests and skips them if it fails.
    void initTestCase() { QVERIFY(TestSupport::startLog()); }

    void itemTree()
    {
        VoicemailFixture f;
        QVERIFY(f.fetched);
        SettingsItem* service = f.service();
        QVERIFY(service);
        QCOMPARE(service->getType(), SettingsItemType::SwitchWithColumn);
        QCOMPARE(service->getTextId(), Id::VoicemailService);
        // The order is part of the check, so an item added to the page or moved within it needs
        // the same change here.
        QCOMPARE(childIds(service),
            (QList<int>{Id::SendAllCallsToVoicemail, Id::SendBusyCallsToVoicemail, Id::SendUnansweredCallsToVoicemail,
                Id::WhenAMessageArrives, Id::NotifyOfAnyNewMessages, Id::EmailACarbonCopyOfMessageTo,
                Id::PressZeroToTransferTo, Id::NumberOfRingsBeforeGreeting, Id::DoNotAllowCallerToLeaveMessage}));
        QCOMPARE(childIds(f.item(Id::WhenAMessageArrives)),
            (QList<int>{Id::UseUnifiedMessaging, Id::ForwardItToThisEmailAddress}));
        QCOMPARE(childIds(f.item(Id::UseUnifiedMessaging)), QList<int>{Id::UsePhoneMessageWaitingIndicator});
        QCOMPARE(childIds(f.item(Id::ForwardItToThisEmailAddress)), QList<int>{Id::ForwardItToThisEmailAddressInput});
        // The two radios hang under an item without a text of its own, hence the id None. This
        // check also guards the next one: it leaves the test if the list is empty, before first()
        // is called on it.
        QCOMPARE(childIds(f.item(Id::DoNotAllowCallerToLeaveMessage)), QList<int>{Id::None});
        QCOMPARE(childIds(f.item(Id::DoNotAllowCallerToLeaveMessage)->childItemList().first()),
            (QList<int>{Id::DisconnectCallAfterGreeting, Id::ForwardCallAfterGreetingTo}));
        QCOMPARE(f.item(Id::NumberOfRingsBeforeGreeting)->getType(), SettingsItemType::NumberOfRingsDropDown);
        QCOMPARE(f.item(Id::EmailACarbonCopyOfMessageTo)->getDescription(false),
            QStringLiteral("E-mail a carbon copy of message to"));
        // The address fields are not among the lists compared above; f.item() finds this one
        // deeper in the tree.
        QCOMPARE(f.item(Id::EmailACarbonCopyOfMessageToEmailAddress)->getDescription(false),
            QStringLiteral("set e-mail address"));
    }

    // Ids are stored as int and turned back into Id::Value in the test. The radios
    // ForwardItToThisEmailAddress and ForwardCallAfterGreetingTo have no row, because they are on
    // when their flag is false; radiosAreTwoFacesOfOneFlag covers them.
    void flagsFollowTheServerBothWays_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool VoicemailSettings::*>("field");
        QTest::newRow("service") << int(Id::VoicemailService) << &VoicemailSettings::active;
        QTest::newRow("all calls") << int(Id::SendAllCallsToVoicemail) << &VoicemailSettings::alwaysRedirectToVoiceMail;
        QTest::newRow("busy calls") << int(Id::SendBusyCallsToVoicemail) << &VoicemailSettings::busyRedirectToVoiceMail;
        QTest::newRow("unanswered calls")
            << int(Id::SendUnansweredCallsToVoicemail) << &VoicemailSettings::noAnswerRedirectToVoiceMail;
        QTest::newRow("unified messaging")
            << int(Id::UseUnifiedMessaging) << &VoicemailSettings::useUnifiedVoiceAndEmailMessaging;
        QTest::newRow("waiting indicator")
            << int(Id::UsePhoneMessageWaitingIndicator) << &VoicemailSettings::usePhoneMessageWaitingIndicator;
        QTest::newRow("notify") << int(Id::NotifyOfAnyNewMessages) << &VoicemailSettings::sendNotifyEmail;
        QTest::newRow("carbon copy") << int(Id::EmailACarbonCopyOfMessageTo) << &VoicemailSettings::sendCarbonCopy;
        QTest::newRow("transfer on 0") << int(Id::PressZeroToTransferTo) << &VoicemailSettings::useTransferOnZero;
        QTest::newRow("no deposit") << int(Id::DoNotAllowCallerToLeaveMessage)
                                    << &VoicemailSettings::disableMessageDeposit;
        QTest::newRow("disconnect after greeting")
            << int(Id::DisconnectCallAfterGreeting) << &VoicemailSettings::disconnectAfterGreeting;
    }

    void flagsFollowTheServerBothWays()
    {
        QFETCH(int, id);
        QFETCH(bool VoicemailSettings::*, field);

        VoicemailFixture f;
        SettingsItem* item = f.item(Id::Value(id));
        QVERIFY(item);
        // The starting value is read rather than assumed, so a row works whichever way its flag
        // starts. With false, the item is switched on, the server must then hold true, and the
        // later change from outside takes both back to false.
        const bool initial = f.voicemail()->serverSettings().*field;
        QCOMPARE(item->isOn(), initial);

        // The user's choice goes to the server; the page waits until it has answered.
        item->setOn(!initial);
        // Can be seen only because the server holds its answer back until the next line asks for
        // it.
        QVERIFY(f.service()->isWaiting());
        QVERIFY(f.voicemail()->answerPendingRequests());
        QCOMPARE(f.voicemail()->serverSettings().*field, !initial);
        QVERIFY(!f.service()->isWaiting());

        // A change made elsewhere reaches the item.
        VoicemailSettings server = f.voicemail()->serverSettings();
        // Starts from a copy of all the current settings, so only the field under test differs.
        server.*field = initial;
        f.voicemail()->setServerSettings(server);
        // The change reaches the item through the event loop, so the check is repeated until it
        // holds or times out.
        QTRY_COMPARE(item->isOn(), initial);
    }

    // Each pair of radios is one flag of the server: choosing either sends it.
    void radiosAreTwoFacesOfOneFlag_data()
    {
        QTest::addColumn<int>("onRadio");
        QTest::addColumn<int>("offRadio");
        QTest::addColumn<bool VoicemailSettings::*>("field");
        QTest::newRow("message arrival") << int(Id::UseUnifiedMessaging) << int(Id::ForwardItToThisEmailAddress)
                                         << &VoicemailSettings::useUnifiedVoiceAndEmailMessaging;
        QTest::newRow("after greeting") << int(Id::DisconnectCallAfterGreeting) << int(Id::ForwardCallAfterGreetingTo)
                                        << &VoicemailSettings::disconnectAfterGreeting;
    }

    // Both flags must start as true, which the first checks make sure of. Choosing the second
    // radio then has to send false and turn the first one off; choosing the first again sends true
    // and turns the second off.
    void radiosAreTwoFacesOfOneFlag()
    {
        QFETCH(int, onRadio);
        QFETCH(int, offRadio);
        QFETCH(bool VoicemailSettings::*, field);

        VoicemailFixture f;
        SettingsItem* on = f.item(Id::Value(onRadio));
        SettingsItem* off = f.item(Id::Value(offRadio));
        QVERIFY(f.voicemail()->serverSettings().*field);
        QVERIFY(on->isOn());
        QVERIFY(!off->isOn());

        off->setOn(true);
        // Being true here shows that a request was waiting, so the second radio sends a change
        // although it has no flag of its own.
        QVERIFY(f.voicemail()->answerPendingRequests());
        QCOMPARE(f.voicemail()->serverSettings().*field, false);
        QVERIFY(!on->isOn());

        on->setOn(true);
        QVERIFY(f.voicemail()->answerPendingRequests());
        QCOMPARE(f.voicemail()->serverSettings().*field, true);
        QVERIFY(!off->isOn());
    }

    void fieldsFollowTheServerBothWays_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString VoicemailSettings::*>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("delivery address") << int(Id::ForwardItToThisEmailAddressInput)
                                          << &VoicemailSettings::deliveryEmailAddress << "alice@example.com";
        QTest::newRow("notification address") << int(Id::NotifyOfAnyNewMessagesEmailAddress)
                                              << &VoicemailSettings::notifyEmailAddress << "alice@example.com";
        QTest::newRow("carbon-copy address") << int(Id::EmailACarbonCopyOfMessageToEmailAddress)
                                             << &VoicemailSettings::carbonCopyEmailAddress << "copy@example.com";
        QTest::newRow("transfer number") << int(Id::PressZeroToTransferToNumber)
                                         << &VoicemailSettings::transferPhoneNumber << "+15550123";
        QTest::newRow("greeting forward number") << int(Id::ForwardCallAfterGreetingToNumber)
                                                 << &VoicemailSettings::greetingOnlyForwardNumber << "+15550124";
    }

    void fieldsFollowTheServerBothWays()
    {
        QFETCH(int, id);
        QFETCH(QString VoicemailSettings::*, field);
        QFETCH(QString, text);

        VoicemailFixture f;
        SettingsItem* item = f.item(Id::Value(id));
        QVERIFY(item);
        QCOMPARE(item->getType(), SettingsItemType::InputField);
        item->setValue(text);
        // The field shows the user's text at once, before the server has answered.
        QCOMPARE(item->getValue(false), text);
        QVERIFY(f.voicemail()->answerPendingRequests());
        QCOMPARE(f.voicemail()->serverSettings().*field, text);

        VoicemailSettings server = f.voicemail()->serverSettings();
        // The prefix makes a value that differs from the one just sent, so there is a change to
        // announce: "+15550123" becomes "9+15550123".
        server.*field = QStringLiteral("9") + text;
        // Created after the user's own edit, so that edit's signals are not counted, and before
        // the server's change, so that one cannot be missed.
        QSignalSpy shown(item, &SettingsItem::valueChanged);
        f.voicemail()->setServerSettings(server);
        // wait() counts only signals that arrive while it runs, so the test relies on the change
        // being announced later, from the event loop, and not inside setServerSettings().
        QVERIFY(shown.wait());
        QCOMPARE(shown.last().at(0).toString(), server.*field);
    }

    // The column "sent" is the count the server holds at the end. For refused texts that is 3, the
    // count it started with.
    void ringCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("sent");
        QTest::newRow("a number") << "4" << true << 4;
        QTest::newRow("none") << "0" << true << 0;
        QTest::newRow("not a number") << "four" << false << 3;
        QTest::newRow("empty") << "" << false << 3;
    }

    // Traced for "4": valueChanged comes once, nothing is logged about converting, and the server
    // ends with 4. For "four" there is no signal, the log has "not able to convert four to
    // integer", and the server keeps 3. "0" is a valid count and must not be treated like an empty
    // text.
    void ringCount()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(int, sent);

        VoicemailFixture f;
        SettingsItem* rings = f.item(Id::NumberOfRingsBeforeGreeting);
        QCOMPARE(rings->getValue(false), QStringLiteral("3"));
        TestSupport::LogWatch log;
        QSignalSpy announced(rings, &SettingsItem::valueChanged);
        rings->setValue(text);
        QCOMPARE(announced.count(), accepted ? 1 : 0);
        QCOMPARE(log.texts(4).contains(QStringLiteral("not able to convert %1 to integer").arg(text)), !accepted);
        f.voicemail()->answerPendingRequests();
        QCOMPARE(f.voicemail()->serverNoAnswerNumberOfRings(), sent);
    }

    // The server's count reaches the drop-down as text, whether the control offers it or not.
    void ringCountFromTheServer()
    {
        VoicemailFixture f;
        SettingsItem* rings = f.item(Id::NumberOfRingsBeforeGreeting);
        f.voicemail()->setServerNoAnswerNumberOfRings(5);
        QTRY_COMPARE(rings->getValue(false), QStringLiteral("5"));
        // A second, different count shows that the drop-down keeps following the server after the
        // first update.
        f.voicemail()->setServerNoAnswerNumberOfRings(1);
        QTRY_COMPARE(rings->getValue(false), QStringLiteral("1"));
    }

    // A refused change shows its error under the service switch and goes back to the server's
    // value; the next change that succeeds clears the error.
    void refusedChanges_data()
    {
        // A kind of 0 would mean that the test injects no failure. The expected text depends on
        // the row: a message from the server is followed by a line with its code, while the
        // network row, with no message and code 0, shows its text alone.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("server's own text") << 5 << 403 << "Not allowed by your administrator"
                                           << "copy@example.com"
                                           << "Not allowed by your administrator\nError Code: 403";
        QTest::newRow("network") << 3 << 0 << QString() << "copy@example.com"
                                 << "Network error";
    }

    void refusedChanges()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(QString, address);
        QFETCH(QString, shown);

        VoicemailSettings server;
        server.sendCarbonCopy = true;
        server.carbonCopyEmailAddress = QStringLiteral("old@example.com");
        VoicemailFixture f(server);
        SettingsItem* field = f.item(Id::EmailACarbonCopyOfMessageToEmailAddress);
        // Has to come before the edit, since it applies to the next request.
        if (kind)
            f.voicemail()->failNextRequest(kind, code, message);
        field->setValue(address);
        // A refusal is an answer too, so this is true although the change fails.
        QVERIFY(f.voicemail()->answerPendingRequests());
        QCOMPARE(f.service()->getErrorTextId(), Id::VoicemailServiceError);
        QCOMPARE(f.service()->getErrorText(false), shown);
        QCOMPARE(f.voicemail()->serverSettings().carbonCopyEmailAddress, QStringLiteral("old@example.com"));
        // The field drops the refused text, unlike a malformed address, which stays for the user
        // to correct.
        QCOMPARE(field->getValue(false), QStringLiteral("old@example.com"));

        // The failure was set for one request only, so this edit succeeds without any reset.
        field->setValue(QStringLiteral("new@example.com"));
        QVERIFY(f.voicemail()->answerPendingRequests());
        QCOMPARE(f.service()->getErrorTextId(), Id::NoError);
        QCOMPARE(f.voicemail()->serverSettings().carbonCopyEmailAddress, QStringLiteral("new@example.com"));
    }

    void malformedAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("malformed address") << "not-an-address";
        QTest::newRow("address without a domain") << "alice@";
        QTest::newRow("domain without a dot") << "alice@example";
        QTest::newRow("blank inside") << "alice copy@example.com";
    }

    // A text that is no address never reaches the server: it stays in the field with the reason
    // under the field, and the page has no server error; an address then goes through.
    void malformedAddresses()
    {
        QFETCH(QString, address);

        VoicemailSettings server;
        server.sendCarbonCopy = true;
        server.carbonCopyEmailAddress = QStringLiteral("old@example.com");
        VoicemailFixture f(server);
        SettingsItem* field = f.item(Id::EmailACarbonCopyOfMessageToEmailAddress);
        field->setValue(address);
        // False means that no request was waiting: the text was stopped before it could be sent.
        QVERIFY(!f.voicemail()->answerPendingRequests());
        QCOMPARE(field->getErrorTextId(), Id::InvalidEmailAddress);
        QCOMPARE(field->getErrorText(false), QStringLiteral("This is not a valid e-mail address."));
        // The error belongs to the field here. The service item carries only what the server
        // refused.
        QCOMPARE(f.service()->getErrorTextId(), Id::NoError);
        QCOMPARE(f.voicemail()->serverSettings().carbonCopyEmailAddress, QStringLiteral("old@example.com"));
        QCOMPARE(field->getValue(false), address);

        field->setValue(QStringLiteral("new@example.com"));
        QVERIFY(f.voicemail()->answerPendingRequests());
        QCOMPARE(field->getErrorTextId(), Id::NoError);
        QCOMPARE(f.service()->getErrorTextId(), Id::NoError);
        QCOMPARE(f.voicemail()->serverSettings().carbonCopyEmailAddress, QStringLiteral("new@example.com"));
        QCOMPARE(field->getValue(false), QStringLiteral("new@example.com"));
    }

    // An address in use cannot be emptied; one that is not in use can.
    void emptyAddress_data()
    {
        QTest::addColumn<bool>("inUse");
        QTest::newRow("copies sent") << true;
        QTest::newRow("no copies") << false;
    }

    void emptyAddress()
    {
        QFETCH(bool, inUse);
        VoicemailSettings server;
        server.sendCarbonCopy = inUse;
        server.carbonCopyEmailAddress = QStringLiteral("old@example.com");
        VoicemailFixture f(server);
        f.item(Id::EmailACarbonCopyOfMessageToEmailAddress)->setValue(QString());
        QVERIFY(f.voicemail()->answerPendingRequests());
        QCOMPARE(f.service()->getErrorTextId(), inUse ? Id::VoicemailServiceError : Id::NoError);
        QCOMPARE(f.voicemail()->serverSettings().carbonCopyEmailAddress.isEmpty(), !inUse);
    }

    // Showing the page asks the server again; what changed there meanwhile is shown.
    void activationFetches()
    {
        VoicemailFixture f;
        VoicemailSettings server = f.voicemail()->serverSettings();
        server.alwaysRedirectToVoiceMail = true;
        // Changed without telling the client, as a portal would between two fetches.
        f.voicemail()->setServerSettings(server);
        f.page.pageChanged(&f.page);
        QTRY_VERIFY(f.item(Id::SendAllCallsToVoicemail)->isOn());
    }

    // Configures sections directly with the page's content provider, breaking one half of the
    // condition at a time: first a section of another type with a valid session, then the right
    // type with no session. Both must stay without items.
    void wrongSectionOrNoSession()
    {
        Orq::ApiProvider::Controller apiController;
        SettingsPage page(SettingsPageType::Voicemail, &apiController, nullptr);
        Orq::Sessions::SessionManagerBase session(QStringLiteral("alice@example.com"));
        SettingsSection wrong(SettingsSectionType::OutgoingCalls, nullptr);
        TestSupport::LogWatch log;
        wrong.configure(page.getContentProvider(), &session);
        QVERIFY(wrong.getItemsList().isEmpty());
        SettingsSection noSession(SettingsSectionType::Voicemail, nullptr);
        noSession.configure(page.getContentProvider(), nullptr);
        QVERIFY(noSession.getItemsList().isEmpty());
        // Holds the wording of the asserted condition itself, so a change to that condition has to
        // be repeated here.
        const QString assertion = QStringLiteral(
            "session && section->getType() == SettingsSectionType::Voicemail failed. Returning from failed assertion");
        // One message for each of the two refused calls; the log watch is created before both of
        // them.
        QCOMPARE(log.texts(4).count(assertion), 2);
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
SOFTPHONE_TEST_MAIN_GUI(TestVoicemailPage)
#include "tst_voicemailpage.moc"
