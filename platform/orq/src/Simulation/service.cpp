#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Simulation/AddressVerification.h>
#include <Orq/Simulation/DemoBranding.h>
#include <Orq/Simulation/LogUploadServer.h>
#include <Orq/Simulation/Refusals.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Utils/Location/Handler.h>
#include <Orq/Utils/Path.h>
#include <Orq/Vek/VekCallHistoryController.h>
#include <Orq/Vek/VekCredentialsControl.h>

#include "orqlog.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace Orq {
namespace Simulation {

const QString Service::KDefaultDomain = QStringLiteral("demo.quorvandel.example");

Service::Service(QObject* parent)
    : QObject(parent)
{
}

void Service::addAccount(const Account& account)
{
    m_Accounts.insert(account.userName, account);
}

bool Service::hasAccount(const QString& userName) const
{
    return m_Accounts.contains(userName);
}

Account Service::account(const QString& userName) const
{
    return m_Accounts.value(userName);
}

AddressVerification* Service::addressVerification()
{
    if (!m_AddressVerification) {
        m_AddressVerification = new AddressVerification(
            [this](const QString& typed, const QString& password) {
                // The credentials name the user as signed in, with or without the domain.
                const QString userName
                    = typed.contains(QLatin1Char('@')) ? typed : typed + QLatin1Char('@') + KDefaultDomain;
                return hasAccount(userName) && account(userName).password == password ? userName : QString();
            },
            this);
    }
    return m_AddressVerification;
}

QStringList Service::accountNames() const
{
    QStringList names = m_Accounts.keys();
    names.sort();
    return names;
}

void Service::announceNewVersion(bool mandatory, const QUrl& url)
{
    emit newVersionFound(mandatory, url);
}

void Service::requestDisclaimer()
{
    emit disclaimerRequested();
}

void Service::requestProxyCredentials(bool error, const QString& userName, const QString& password, bool secured,
    QObject* caller, const QString& callback)
{
    emit proxyCredentialsRequested(error, userName, password, secured, caller, callback);
}

void Service::announcePasswordExpiry(int days)
{
    if (m_Session)
        m_Session->credentialsControl()->setExpiryNotification(days);
    emit passwordExpiryAnnounced(days);
}

namespace {

// Long enough for the user to see the request being sent.
const int KPasswordAnswerMs = 600;

// The first rule of the account that the change breaks, with the server's text and code; a code of
// 0 when the change keeps them all.
Vek::VekErrorInfo brokenPasswordRule(const Account& account, const Service::PasswordChangeRequest& request)
{
    const PasswordRules& rules = account.passwordRules;
    if (request.currentPassword != account.password)
        return {QStringLiteral("The current password is not correct."), 1201};
    if (request.newPassword == account.password)
        return {QStringLiteral("Password was used before."), 1204};
    if (request.newPassword.size() < rules.minimumLength)
        return {QStringLiteral("The new password must have at least %1 characters.").arg(rules.minimumLength), 1202};
    if (rules.needsDigit
        && !std::any_of(request.newPassword.cbegin(), request.newPassword.cend(), [](QChar c) { return c.isDigit(); }))
        return {QStringLiteral("The new password must contain a digit."), 1203};
    return {};
}

} // namespace

void Service::receivePasswordChange(const QString& userName, const QString& currentPassword, const QString& newPassword)
{
    m_LastPasswordChange = PasswordChangeRequest{userName, currentPassword, newPassword, ++m_PasswordChangesReceived};
    if (!m_NetworkAvailable) {
        ORQ_LOG(3) << "Password change of " << userName << " cannot reach the server";
        // Later, as a real request would fail: the sender has not finished sending yet.
        QTimer::singleShot(0, this, [this] { emit passwordChangeNetworkError(); });
        return;
    }
    ORQ_LOG(2) << "Password change requested for " << userName;
    m_PasswordChanges.append(m_LastPasswordChange);
    int refusal = 0;
    if (Refusals::take(QStringLiteral("password"), &refusal)) {
        const int serial = m_LastPasswordChange.serial;
        QTimer::singleShot(KPasswordAnswerMs, this, [this, serial, refusal] {
            if (!m_PasswordChanges.isEmpty() && m_PasswordChanges.first().serial == serial)
                answerPasswordChange(false, Vek::VekErrorInfo{Refusals::serverText(), refusal});
        });
        return;
    }
    if (account(userName).passwordRules.enforced) {
        const int serial = m_LastPasswordChange.serial;
        QTimer::singleShot(KPasswordAnswerMs, this, [this, serial] { answerByRules(serial); });
    }
}

void Service::answerByRules(int serial)
{
    // A driver may have answered it meanwhile.
    if (m_PasswordChanges.isEmpty() || m_PasswordChanges.first().serial != serial)
        return;
    const Vek::VekErrorInfo broken
        = brokenPasswordRule(account(m_PasswordChanges.first().userName), m_PasswordChanges.first());
    answerPasswordChange(broken.code == 0, broken);
}

bool Service::answerPasswordChange(bool success, const Orq::Vek::VekErrorInfo& error)
{
    if (m_PasswordChanges.isEmpty())
        return false;
    const PasswordChangeRequest request = m_PasswordChanges.takeFirst();
    if (success && m_Accounts.contains(request.userName))
        m_Accounts[request.userName].password = request.newPassword;
    ORQ_LOG(2) << "Password change of " << request.userName
               << (success ? QStringLiteral(" done") : QStringLiteral(" refused: %1").arg(error.code));
    emit passwordChangeAnswered(success, error, request.userName, request.newPassword);
    return true;
}

bool Service::failPasswordChangeNetwork()
{
    if (m_PasswordChanges.isEmpty())
        return false;
    ORQ_LOG(3) << "Password change of " << m_PasswordChanges.takeFirst().userName << " lost on the way";
    emit passwordChangeNetworkError();
    return true;
}

void Service::setNetworkAvailable(bool available)
{
    if (available == m_NetworkAvailable)
        return;
    m_NetworkAvailable = available;
    ORQ_LOG(2) << "Network " << (available ? "available" : "unavailable");
    setConnected(available);
}

void Service::setSession(Sessions::SessionManagerBase* session)
{
    // Refusals belong to the session whose events set them.
    if (session != m_Session)
        Refusals::clearAll();
    m_Session = session;
}

void Service::setConnected(bool connected)
{
    if (!m_Session || m_Session->state() != Sessions::SessionManagerBase::Operating) {
        ORQ_LOG(2) << "No open session to " << (connected ? "reconnect" : "disconnect");
        return;
    }
    if (connected && !m_NetworkAvailable) {
        ORQ_LOG(3) << "Cannot reconnect while the network is unavailable";
        return;
    }
    for (int type = Sessions::SubSession::Sip; type <= Sessions::SubSession::Vek; ++type) {
        if (Sessions::SubSession* subSession = m_Session->getSubSession(type))
            subSession->setState(connected ? Sessions::SubSession::Connected : Sessions::SubSession::Disconnected);
    }
    m_Session->setReconnecting(!connected);
}

void Service::setConnectionState(int type, int state)
{
    Sessions::SubSession* subSession = m_Session ? m_Session->getSubSession(type) : nullptr;
    if (!subSession) {
        ORQ_LOG(3) << "No connection of type " << type;
        return;
    }
    subSession->setState(Sessions::SubSession::State(state));
}

void Service::setDirectoryAuthenticated(bool authenticated, bool rejected)
{
    if (m_Session)
        m_Session->setLdapAuthenticated(authenticated, rejected);
}

void Service::setContactListReadOnly(bool readOnly)
{
    if (!m_Session)
        return;
    if (Utils::SharedPointer<Contacts::Contacts> contacts = m_Session->contactsManager())
        contacts->setReadOnly(readOnly);
}

void Service::failCallHistoryRetrieval()
{
    if (m_Session)
        m_Session->vekCallHistoryController()->failRetrieval(
            Vek::VekComponent::NetworkError, Vek::VekErrorInfo{QStringLiteral("call logs unavailable"), 503});
}

void Service::retrieveCallHistory()
{
    if (m_Session)
        m_Session->vekCallHistoryController()->deliverCallLogs(Vek::TimeLineInfoList());
}

void Service::dropConnection()
{
    setConnected(false);
}

void Service::restoreConnection()
{
    setConnected(true);
    if (m_Session && m_Session->isOnline())
        reportNetworkLocation();
}

void Service::setNetworkLocation(const Utils::Location::Info& info)
{
    m_NetworkLocation = info;
    if (m_Session && m_Session->state() == Sessions::SessionManagerBase::Operating)
        reportNetworkLocation();
}

void Service::reportNetworkLocation()
{
    Utils::Location::Handler* handler = m_Session ? m_Session->locationHandler() : nullptr;
    if (!handler || m_NetworkLocation.ipAddress.isEmpty())
        return;
    handler->reportNetworkLocation(m_NetworkLocation);
}

void Service::forceLogout()
{
    if (!m_Session) {
        ORQ_LOG(2) << "No session to log out";
        return;
    }
    ORQ_LOG(2) << "Forcing logout of " << m_Session->userName();
    emit m_Session->forceLogout();
}

void Service::failVekAuthorization()
{
    if (!m_Session) {
        ORQ_LOG(2) << "No session to refuse";
        return;
    }
    ORQ_LOG(2) << "Server interface refuses the credentials of " << m_Session->userName();
    emit m_Session->vekAuthorizationFailed();
}

void Service::loseSession(int error)
{
    if (!m_Session) {
        ORQ_LOG(2) << "No session to lose";
        return;
    }
    ORQ_LOG(2) << "Session lost with error " << error;
    emit sessionLost(error);
}

namespace {

// Far beyond any directory the program is tried with, well within memory.
const int KMaxGeneratedSize = 10000000;
// The demo banner's height in pixels: one line of news.
const int KDemoBannerHeight = 36;
// A list of the demo company's people for an account that is not one of its demo users: as many people
// as the company has, in its first departments, and a history of a few hours with them.
const int KDemoPeopleCount = 24;
const int KDemoGroupCount = 4;
const int KDemoHistoryCount = 30;
// The conference bridge asks for PINs of at least this many digits.
const int KMinimumPinLength = 4;
// A new password of a demo account has at least this many characters, one of them a digit.
const int KMinimumPasswordLength = 6;
const int KPasswordWarningDays = 14;

QVariantMap webLink(const QString& name, const QString& url, const QString& target)
{
    return QVariantMap{
        {QStringLiteral("name"), name}, {QStringLiteral("url"), url}, {QStringLiteral("target"), target}};
}

QVariantMap webLinks()
{
    const QString main = QStringLiteral("main");
    const QString external = QStringLiteral("external");
    const QVariantList company{
        webLink(QStringLiteral("Intranet"),
            QStringLiteral("https://intranet.demo.quorvandel.example/home?user=%(UserName)&lang=%(Language)"), main),
        webLink(QStringLiteral("Expenses"),
            QStringLiteral("https://expenses.demo.quorvandel.example/login?token=%(LoginToken)"), external)};
    const QVariantList help{webLink(QStringLiteral("Service desk"),
        QStringLiteral("https://help.demo.quorvandel.example/ask?name=%(DisplayName)"), external)};
    return QVariantMap{{QStringLiteral("tooltip"), QStringLiteral("Company Links")},
        {QStringLiteral("groups"),
            QVariantList{
                QVariantMap{{QStringLiteral("name"), QStringLiteral("Company")}, {QStringLiteral("links"), company}},
                QVariantMap{{QStringLiteral("name"), QStringLiteral("Help")}, {QStringLiteral("links"), help}}}}};
}

Account demoAccount(const QString& name, const QString& displayName)
{
    Account account;
    account.userName = name + QLatin1Char('@') + Service::KDefaultDomain;
    account.password = name;
    account.displayName = displayName;
    account.configuration = {
        {10, true}, // presence
        {371, true}, // the presence carries the user's location
        {336, true}, // show-offline switch
        {314, true}, // desktop sharing
        {318, true}, // participants may share into the user's sessions
        {131, true}, // voicemail
        {221, true}, // the voicemail settings on the server are watched
        // The test call's numbers, by language.
        {92, QVariantList{QStringList{QStringLiteral("en"), QStringLiteral("+15550100")}}},
        {133, QStringLiteral("+15550100")}, // the voicemail number the user calls
        {106, true}, // voicemail is called with this computer's audio, not from the desk phone
        {101, true}, // an audio call shows its controls as soon as it starts
        {134, true}, // chat
        {149, true}, // the chat history is kept in step across the user's devices
        {136, QStringLiteral("xmpp")}, // My Room invitations name the room's chat, so a link joins it
        {176, true}, // files are sent to people of the directory
        // File types that may not be sent.
        {182, QStringList{QStringLiteral("exe"), QStringLiteral("bat"), QStringLiteral("cmd"), QStringLiteral("scr")}},
        // The names the service gives callers who withhold their number, first the one it uses itself.
        {224, QStringList{QStringLiteral("Restricted"), QStringLiteral("Anonymous")}},
        {225, QStringList{QStringLiteral("Unknown"), QStringLiteral("Unavailable")}},
        {90, true}, // calls grow into conferences the user moderates
        {94, true}, // calls are transferred
        {95, QStringLiteral("full")}, // a call is handed on at once, or after talking to the new party first
        {100, true}, // calls are parked and taken back with the service's codes
        {99, true}, // a call on the desk phone is pulled over to the program
        {97, true}, // calls are recorded when the user says so
        // A running call's row in the main window offers transfer, conference and park at a click.
        {166, true},
        {167, true},
        {168, true},
        {352, QStringLiteral("https://vek.demo.quorvandel.example/profile")}, // the account's profile on the server
        {160, true}, // the enterprise directory and its view
        {198, 2}, // directory searches start from two characters
        {82, true}, // the chat rooms list
        {83, true}, // creating chat rooms
        {84, 20}, // the messages a newcomer sees in a room with history
        {81, true}, // the user's My Room
        // The quick call-settings menu with do not disturb, every forwarding kind, remote office,
        // the anywhere locations, simultaneous ring, hiding the number and the call settings pages.
        {376, true},
        {377, true},
        {378, true},
        {379, true},
        {380, true},
        {381, true},
        {382, true},
        {383, true},
        {384, true},
        {385, true},
        {386, true},
        {387, true},
        // The incoming-call settings kept on the server: forwarding, answer confirmation of the
        // simultaneous-ring numbers and an editable web-pop address.
        {204, true},
        {208, true},
        {209, true},
        {210, true},
        {211, true},
        {215, true},
        {427, true},
        {428, true},
        // The web button: the company's pages, one of them signed in with a login token.
        {388, true},
        {389, webLinks()},
    };
    // The contact card: every field but the phonetic names and the company's own user id (items 24
    // to 50 say which fields exist, 51 to 78 which of them the user may edit; 68 and 77 are not the
    // card's).
    for (int item = 24; item <= 50; ++item)
        account.configuration.insert(item, item != 43 && item != 44 && item != 49);
    for (int item = 51; item <= 78; ++item) {
        if (item != 68 && item != 77)
            account.configuration.insert(item, true);
    }
    // Where a room device sends its logs.
    const LogUploadServer::Account logServer = LogUploadServer::provisionedAccount();
    account.configuration.insert(Configuration::ConfigId::LogUploadHost, logServer.host);
    account.configuration.insert(Configuration::ConfigId::LogUploadUser, logServer.user);
    account.configuration.insert(Configuration::ConfigId::LogUploadPassword, logServer.password);
    account.configuration.insert(Configuration::ConfigId::MinimumPinLength, KMinimumPinLength);
    account.passwordRules = PasswordRules{true, KMinimumPasswordLength, true};
    account.callSecurityLevels = QStringList{QStringLiteral("Unclassified"), QStringLiteral("Restricted"),
        QStringLiteral("Confidential"), QStringLiteral("Secret")};
    // The notice of a password about to expire shows from two weeks ahead.
    account.configuration.insert(Configuration::ConfigId::PasswordExpiryWarningDays, KPasswordWarningDays);
    // A password that expires is changed from the preferences too (General, Login).
    account.configuration.insert(Configuration::ConfigId::PasswordUpdate, true);
    return account;
}

QList<PresenceRule> demoPresenceRules()
{
    return {{12, 0, QString()}, {7, 1, QStringLiteral("+15550123")}, {19, 2, QString()}, {2, 3, QString()}};
}

AgentDetails demoAgent()
{
    AgentDetails agent;
    agent.assigned = true;
    agent.unavailableCodes = {{QStringLiteral("1"), QStringLiteral("Lunch")},
        {QStringLiteral("2"), QStringLiteral("Meeting")}, {QStringLiteral("3"), QStringLiteral("Training")}};
    agent.defaultUnavailableReason = QStringLiteral("2");
    agent.status = QStringLiteral("Available");
    agent.queues = {{QStringLiteral("sales@demo.quorvandel.example"), QStringLiteral("Sales"),
                        QStringLiteral("+15550140"), true, true},
        {QStringLiteral("support@demo.quorvandel.example"), QStringLiteral("Support"), QStringLiteral("+15550141"),
            false, true},
        {QStringLiteral("escalations@demo.quorvandel.example"), QString(), QStringLiteral("+15550142"), true, false}};
    return agent;
}

// A size from the environment, for benchmarks and for trying the program at other scales.
int sizeFromEnvironment(const char* name, int fallback)
{
    if (!qEnvironmentVariableIsSet(name))
        return fallback;
    bool valid = false;
    const int size = qEnvironmentVariableIntValue(name, &valid);
    if (!valid || size < 0 || size > KMaxGeneratedSize) {
        ORQ_LOG(3) << name << " is not a size from 0 to " << KMaxGeneratedSize << "; using " << fallback;
        return fallback;
    }
    return size;
}

} // namespace

void addDemoAccounts(Service& service)
{
    // Alice answers calls for two call-centre queues and has her availability rules on the server.
    Account alice = demoAccount(QStringLiteral("alice"), QStringLiteral("Alice Marsh"));
    alice.configuration.insert(Configuration::ConfigId::PresenceRules, true);
    alice.configuration.insert(Configuration::ConfigId::CallCenterQueues, true);
    alice.presenceRules = demoPresenceRules();
    alice.agent = demoAgent();
    service.addAccount(alice);
    // Bob watches his colleagues' lines on the team telephony service.
    Account bob = demoAccount(QStringLiteral("bob"), QStringLiteral("Bob Tennant"));
    bob.configuration.insert(Configuration::ConfigId::TeamTelephony, true);
    bob.configuration.insert(Configuration::ConfigId::TeamLineCallerText, true);
    bob.configuration.insert(Configuration::ConfigId::TeamLinePickup, true);
    bob.configuration.insert(Configuration::ConfigId::PresenceRules, true);
    bob.presenceRules = demoPresenceRules();
    service.addAccount(bob);
    // A big directory and history, for trying the program at scale.
    Account carol = demoAccount(QStringLiteral("carol"), QStringLiteral("Carol Whitby"));
    carol.generatedContacts = sizeFromEnvironment("QUORVANDEL_GENERATED_CONTACTS", 5000);
    carol.generatedGroups = sizeFromEnvironment("QUORVANDEL_GENERATED_GROUPS", 50);
    carol.generatedHistory = sizeFromEnvironment("QUORVANDEL_GENERATED_HISTORY", 10000);
    carol.generatedChatMessages = sizeFromEnvironment("QUORVANDEL_GENERATED_CHAT_MESSAGES", 1000);
    carol.generatedDirectory = sizeFromEnvironment("QUORVANDEL_GENERATED_DIRECTORY", 50000);
    service.addAccount(carol);
    // Dave's provider verifies his emergency address at every sign-in and from the menu.
    Account dave = demoAccount(QStringLiteral("dave"), QStringLiteral("Dave Okafor"));
    dave.configuration.insert(Configuration::ConfigId::EmergencyAddressAtSignin, true);
    dave.configuration.insert(Configuration::ConfigId::EmergencyAddress, true);
    dave.configuration.insert(Configuration::ConfigId::EmergencyAddressRequired, true);
    service.addAccount(dave);
    // Erin assists two executives and places calls for them.
    Account erin = demoAccount(QStringLiteral("erin"), QStringLiteral("Erin Shaw"));
    erin.configuration.insert(Configuration::ConfigId::ExecutiveAssistant, true);
    erin.executives = QStringList{QStringLiteral("rafael.moreno@") + Service::KDefaultDomain,
        QStringLiteral("chloe.dubois@") + Service::KDefaultDomain};
    // Her company shows a line of news above her lists; the page comes from the provider's banner server.
    erin.configuration.insert(Configuration::ConfigId::ConfiguredBanner, true);
    erin.configuration.insert(Configuration::ConfigId::ConfiguredBannerHeight, KDemoBannerHeight);
    // And a hub: a view of the main window, and a page beside a conversation with one person that shows
    // whom it is with; the provider's hub server serves both.
    erin.configuration.insert(Configuration::ConfigId::Hub, true);
    erin.configuration.insert(Configuration::ConfigId::CommsHub, true);
    // Her web button shows the company's meeting-rooms page, whose links join colleagues' rooms.
    erin.meetingRoomsWebButton = true;
    service.addAccount(erin);
    // Frank's program starts minimised: after sign-in the main window waits in the task bar.
    Account frank = demoAccount(QStringLiteral("frank"), QStringLiteral("Frank Nadler"));
    frank.configuration.insert(Configuration::ConfigId::StartMinimized, true);
    // His presence server keeps one presence for all his devices and echoes his location back.
    frank.superPresence = true;
    // A call starting shows no controls at once, and the platform may bring his program to the front.
    frank.configuration.insert(Configuration::ConfigId::ShowCallControlsAtOnce, false);
    // His company's hub shows a banner above his lists, whose links open the hub view or a page.
    frank.configuration.insert(Configuration::ConfigId::Hub, true);
    frank.configuration.insert(Configuration::ConfigId::HubBanner, true);
    frank.configuration.insert(Configuration::ConfigId::HubBannerHeight, KDemoBannerHeight);
    service.addAccount(frank);
    // Grace calls from this computer, with video and from her desk phone: Calls > Dialing Service picks
    // the kind of her calls, and the desk phone can take a parked call back. Her calls carry a security
    // level from her company's own list, and she has the test call and the calls list of the history in the Window
    // menu.
    Account grace = demoAccount(QStringLiteral("grace"), QStringLiteral("Grace Lindqvist"));
    grace.configuration.insert(Configuration::ConfigId::VideoCalls, true);
    grace.configuration.insert(Configuration::ConfigId::DeskPhoneCalls, true);
    grace.configuration.insert(Configuration::ConfigId::CallSecurity, true);
    grace.callSecurityLevels = QStringList{QStringLiteral("Public"), QStringLiteral("Internal"),
        QStringLiteral("Partner Confidential"), QStringLiteral("Strictly Confidential"), QStringLiteral("Board Only")};
    // Add-ins are allowed; the calls they start, as those she starts herself, open with their dial pad.
    // She works in the demo company, whose people the add-ins' requests of the demo events name.
    grace.configuration.insert(Configuration::ConfigId::ApiProvider, true);
    grace.generatedContacts = KDemoPeopleCount;
    grace.generatedGroups = KDemoGroupCount;
    grace.configuration.insert(Configuration::ConfigId::DialpadShowPolicy, QStringLiteral("always"));
    grace.configuration.insert(Configuration::ConfigId::TestCall, true);
    grace.configuration.insert(Configuration::ConfigId::CallHistory, true);
    service.addAccount(grace);
    // Henry's provider uses the program only to keep him signed in: after sign-in no window shows.
    Account henry = demoAccount(QStringLiteral("henry"), QStringLiteral("Henry Castell"));
    henry.configuration.insert(Configuration::ConfigId::NoMainWindow, true);
    service.addAccount(henry);
    // Ivy's service offers plain calls only: no chat, no chat rooms, no My Room, no presence and no
    // voicemail; a call is handed on only at once, and a running call has no add or park button.
    Account ivy = demoAccount(QStringLiteral("ivy"), QStringLiteral("Ivy Marchetti"));
    for (const Configuration::ConfigId::Id off :
        {Configuration::ConfigId::Chat, Configuration::ConfigId::ChatRooms, Configuration::ConfigId::ChatRoomCreation,
            Configuration::ConfigId::MyRoom, Configuration::ConfigId::Presence, Configuration::ConfigId::Voicemail,
            Configuration::ConfigId::ConferenceButton, Configuration::ConfigId::CallParkButton})
        ivy.configuration.insert(off, false);
    ivy.configuration.remove(Configuration::ConfigId::VoicemailNumber);
    ivy.configuration.insert(Configuration::ConfigId::CallTransferKind, QStringLiteral("blind"));
    // The demo company's people, to hand her calls on to.
    ivy.generatedContacts = KDemoPeopleCount;
    ivy.generatedGroups = KDemoGroupCount;
    service.addAccount(ivy);
    // Jade's service offers chat and presence without her location, and no calls (audio or video) from
    // this computer. She works in the demo company: her list holds its people and her history calls with
    // them, where a user looks for a way into a call.
    Account jade = demoAccount(QStringLiteral("jade"), QStringLiteral("Jade Pemberton"));
    jade.generatedContacts = KDemoPeopleCount;
    jade.generatedGroups = KDemoGroupCount;
    jade.generatedHistory = KDemoHistoryCount;
    for (const Configuration::ConfigId::Id off : {Configuration::ConfigId::SoftphoneCalls,
             Configuration::ConfigId::VideoCalls, Configuration::ConfigId::Location})
        jade.configuration.insert(off, false);
    service.addAccount(jade);
    // The account of a meeting-room device, with its organisation's colours and logo.
    Account room = demoAccount(QStringLiteral("room"), QStringLiteral("Harbour Room"));
    // Its colours and logo: where they are and their version are given at its sign-in, which also
    // writes the demo's own files the first time; no other start pays for them.
    room.configuration.insert(Configuration::ConfigId::BrandingColors, QLatin1String(DemoBranding::KColorsName));
    room.configuration.insert(Configuration::ConfigId::BrandingLogo, QLatin1String(DemoBranding::KLogoName));
    service.addAccount(room);
    // A room that calls reach by its address only; its organisation keeps no server for the rooms' logs.
    Account boardroom = demoAccount(QStringLiteral("boardroom"), QStringLiteral("Board Room"));
    for (const Configuration::ConfigId::Id none : {Configuration::ConfigId::LogUploadHost,
             Configuration::ConfigId::LogUploadUser, Configuration::ConfigId::LogUploadPassword})
        boardroom.configuration.remove(none);
    service.addAccount(boardroom);

    Utils::Location::Info here;
    here.ipAddress = QStringLiteral("198.51.100.23");
    here.city = QStringLiteral("Lisbon");
    here.country = QStringLiteral("PORTUGAL");
    here.timeZone = QStringLiteral("+00:00");
    service.setNetworkLocation(here);
}

} // namespace Simulation
} // namespace Orq
