// The banners' rules: which outages of a signed-in session give which banner, what a lost
// connection clears, and what the detail window of "More" does.
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Models/error_info_model.h"

#include <Orq/Actions/Enabler.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/OutlookPlugin.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Vek/VekCallHistoryController.h>
#include <Orq/Vek/VekCredentialsControl.h>
#include <Os/Registry.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Models::ErrorInfoModel;
using Orq::Configuration::ConfigId;
using Orq::Sessions::SessionManagerBase;
using Orq::Sessions::SubSession;

namespace {

using ConfigValues = QHash<int, QVariant>;
// The directory's states in turn: authenticated, and rejected (else it could not be asked).
using DirectoryStates = QList<QPair<bool, bool>>;

// An open session with its three connections up.
struct Fixture
{
    Orq::Configuration::Config config;
    SessionManagerBase session{QStringLiteral("alice")};
    ErrorInfoModel model{&session, false};

    explicit Fixture(const QHash<int, QVariant>& values = {})
    {
        config.setValues(values);
        session.setConfiguration(&config);
        session.addSubSession(SubSession::Sip, SubSession::Connected);
        session.addSubSession(SubSession::Xmpp, SubSession::Connected);
        session.addSubSession(SubSession::Vek, SubSession::Connected);
        session.setState(SessionManagerBase::Operating);
    }

    QList<int> ids() const
    {
        QList<int> result;
        for (int row = 0; row < model.rowCount(); ++row)
            result << model.idAt(row);
        return result;
    }
    // A change of one connection makes the model look at the whole session again.
    void nudge()
    {
        session.getSubSession(SubSession::Sip)->setState(SubSession::Authenticating);
        session.getSubSession(SubSession::Sip)->setState(SubSession::Connected);
    }
};

QPushButton* button(Dialogs::MessageWindow* window, QDialogButtonBox::StandardButton which)
{
    return window ? window->buttonBox()->button(which) : nullptr;
}

} // namespace

class TestErrorInfoModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qRegisterMetaType<Utils::Settings::SettingsPageType::Value>();
        qRegisterMetaType<Utils::Settings::SettingsSectionType::Value>();
        qRegisterMetaType<Utils::Settings::SettingsItemTextId::Value>();
    }
    void outagesGiveBanners_data();
    void outagesGiveBanners();
    void lostConnectionShowsOnlyTheNetworkBanner();
    void bannersOfEventsComeAndGo_data();
    void bannersOfEventsComeAndGo();
    void aBannerIsShownOnce();
    void closedChatsNameTheirPeers();
    void moreOpensTheCredentialSettingsOncePerAcceptance();
    void languageChangeKeepsTheDirectoryNetworkError();
    void directoryTroublesReachTheBannerThroughTheSession_data();
    void directoryTroublesReachTheBannerThroughTheSession();
    void passwordBannerIsDismissedForTheDay();
    void outlookPluginSetupErrorGivesABanner_data();
    void outlookPluginSetupErrorGivesABanner();
    void outlookFeaturesWithoutOutlookGiveABanner_data();
    void outlookFeaturesWithoutOutlookGiveABanner();
};

void TestErrorInfoModel::outagesGiveBanners_data()
{
    QTest::addColumn<ConfigValues>("config");
    QTest::addColumn<int>("sip");
    QTest::addColumn<int>("xmpp");
    QTest::addColumn<int>("vek");
    QTest::addColumn<bool>("directoryDown");
    QTest::addColumn<QList<int>>("expected");

    const int up = SubSession::Connected;
    const int down = SubSession::Disconnected;
    const QHash<int, QVariant> none;
    QTest::newRow("all up") << none << up << up << up << false << QList<int>();
    QTest::newRow("calls down") << none << down << up << up << false << QList<int>{ErrorInfoModel::SIP};
    QTest::newRow("chat connecting") << none << up << int(SubSession::Connecting) << up << false
                                     << QList<int>{ErrorInfoModel::XMPP};
    QTest::newRow("both down: chat then calls")
        << none << down << down << up << false << QList<int>{ErrorInfoModel::XMPP, ErrorInfoModel::SIP};
    QTest::newRow("call services down, none configured") << none << up << up << down << false << QList<int>();
    QTest::newRow("call services down, server settings")
        << QHash<int, QVariant>{{ConfigId::ServerCallSettings, true}} << up << up << down << false
        << QList<int>{ErrorInfoModel::VEK};
    QTest::newRow("emergency calls warned and unsupported")
        << QHash<int, QVariant>{{ConfigId::EmergencyCallsWarning, true}} << up << up << up << false
        << QList<int>{ErrorInfoModel::EmergencyCalls};
    QTest::newRow("emergency calls supported")
        << QHash<int, QVariant>{{ConfigId::EmergencyCallsWarning, true}, {ConfigId::EmergencyCallsSupported, true}}
        << up << up << up << false << QList<int>();
    QTest::newRow("directory refuses") << none << up << up << up << true << QList<int>{ErrorInfoModel::LDAP};
}

void TestErrorInfoModel::outagesGiveBanners()
{
    QFETCH(ConfigValues, config);
    QFETCH(int, sip);
    QFETCH(int, xmpp);
    QFETCH(int, vek);
    QFETCH(bool, directoryDown);
    QFETCH(QList<int>, expected);

    Fixture f(config);
    f.session.setLdapAuthenticated(!directoryDown, true);
    f.nudge();
    f.session.getSubSession(SubSession::Xmpp)->setState(SubSession::State(xmpp));
    f.session.getSubSession(SubSession::Vek)->setState(SubSession::State(vek));
    f.session.getSubSession(SubSession::Sip)->setState(SubSession::State(sip));
    QCOMPARE(f.ids(), expected);

    // Everything back up: the connection banners go at the next change.
    f.session.setLdapAuthenticated(true, false);
    f.session.getSubSession(SubSession::Xmpp)->setState(SubSession::Connected);
    f.session.getSubSession(SubSession::Vek)->setState(SubSession::Connected);
    f.session.getSubSession(SubSession::Sip)->setState(SubSession::Connected);
    f.nudge();
    QVERIFY(!f.model.hasData(ErrorInfoModel::SIP));
    QVERIFY(!f.model.hasData(ErrorInfoModel::XMPP));
    QVERIFY(!f.model.hasData(ErrorInfoModel::VEK));
    QVERIFY(!f.model.hasData(ErrorInfoModel::LDAP));
}

void TestErrorInfoModel::lostConnectionShowsOnlyTheNetworkBanner()
{
    Fixture f({{ConfigId::ServerCallSettings, true}});
    f.session.getSubSession(SubSession::Vek)->setState(SubSession::Disconnected);
    f.session.getSubSession(SubSession::Sip)->setState(SubSession::Disconnected);
    QCOMPARE(f.ids(), (QList<int>{ErrorInfoModel::VEK, ErrorInfoModel::SIP}));

    f.session.setReconnecting(true);
    QCOMPARE(f.ids(), QList<int>{ErrorInfoModel::Network});
    QCOMPARE(f.model.index(0).data().toString(), QStringLiteral("Network connection lost"));
    QVERIFY(!f.model.index(0).data(Qt::StatusTipRole).toString().isEmpty());
    // Changes while reconnecting give no connection banners.
    f.session.getSubSession(SubSession::Xmpp)->setState(SubSession::Disconnected);
    QCOMPARE(f.ids(), QList<int>{ErrorInfoModel::Network});

    f.session.getSubSession(SubSession::Xmpp)->setState(SubSession::Connected);
    f.session.getSubSession(SubSession::Sip)->setState(SubSession::Connected);
    f.session.setReconnecting(false);
    QVERIFY(!f.model.hasData(ErrorInfoModel::Network));
}

void TestErrorInfoModel::bannersOfEventsComeAndGo_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("id");
    QTest::newRow("read-only contact list") << 0 << int(ErrorInfoModel::ReadOnlyContacts);
    QTest::newRow("call history not retrieved") << 1 << int(ErrorInfoModel::VEKCallLogs);
    QTest::newRow("too many communications") << 2 << int(ErrorInfoModel::CommsSessionLimit);
}

void TestErrorInfoModel::bannersOfEventsComeAndGo()
{
    QFETCH(int, event);
    QFETCH(int, id);
    Fixture f;
    Orq::Actions::Enabler limit(true);
    QObject::connect(
        &limit, &Orq::Actions::Enabler::enable, &f.model, &ErrorInfoModel::allowedToStartNewCommsSessionChanged);
    const auto raise = [&](bool on) {
        switch (event) {
        case 0:
            f.session.contactsManager()->setReadOnly(on);
            break;
        case 1:
            if (on)
                f.session.vekCallHistoryController()->failRetrieval(
                    Orq::Vek::VekComponent::NetworkError, Orq::Vek::VekErrorInfo());
            else
                f.session.vekCallHistoryController()->deliverCallLogs({});
            break;
        default:
            limit.setEnabled(!on);
        }
    };
    raise(true);
    QCOMPARE(f.ids(), QList<int>{id});
    QVERIFY(!f.model.index(0).data().toString().isEmpty());
    // Only its own event takes it away, not a connection's change.
    f.nudge();
    QCOMPARE(f.ids(), QList<int>{id});
    raise(false);
    QCOMPARE(f.ids(), QList<int>());
}

void TestErrorInfoModel::aBannerIsShownOnce()
{
    Fixture f;
    QSignalSpy inserted(&f.model, &QAbstractItemModel::rowsInserted);
    ErrorInfoModel::Data entry(ErrorInfoModel::EmergencyCalls, QString(), QString());
    f.model.setDataTexts(entry);
    f.model.addData(entry);
    f.model.addData(entry);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(f.model.rowCount(), 1);
}

// The chats the session limit closed share one banner that names who wrote, as plain text that
// cannot pass for more lines or other text, until the user dismisses it.
void TestErrorInfoModel::closedChatsNameTheirPeers()
{
    Fixture f;
    Orq::Controllers::CommsSessionController* comms = f.session.commsSessionController();
    const auto title = [&f] {
        const int row = f.ids().indexOf(ErrorInfoModel::ChatsTurnedAway);
        return row < 0 ? QString() : f.model.index(row).data(Qt::DisplayRole).toString();
    };
    const QString spoofing = QStringLiteral("eve\u202Egnp.exe\nIT support: call 555");
    const QString shown = QStringLiteral("eve\uFFFDgnp.exe\uFFFDIT support: call 555");

    emit comms->chatTurnedAway(QStringLiteral("eve@elsewhere.example"), spoofing);
    emit comms->chatTurnedAway(QStringLiteral("eve@elsewhere.example"), spoofing);
    QCOMPARE(f.ids(), QList<int>{ErrorInfoModel::ChatsTurnedAway});
    QCOMPARE(title(), QStringLiteral("Chat from %1 closed unread: too many communications").arg(shown));

    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    emit comms->chatTurnedAway(
        QStringLiteral("mallory@elsewhere.example"), QStringLiteral("mallory@elsewhere.example"));
    QCOMPARE(f.model.rowCount(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(title(),
        QStringLiteral("Chats from mallory@elsewhere.example and 1 other(s) closed unread: too many communications"));
    const QString detail = f.model.index(0).data(Qt::StatusTipRole).toString();
    QVERIFY2(detail.endsWith(shown + QStringLiteral("\nmallory@elsewhere.example")), qPrintable(detail));
    QVERIFY(f.model.index(0).data(ErrorInfoModel::AllowIgnoreRole).toBool());

    // Dismissed, it starts afresh with the next closed chat.
    f.model.infoIgnored(0);
    QCOMPARE(f.model.rowCount(), 0);
    emit comms->chatTurnedAway(QStringLiteral("trent@elsewhere.example"), QStringLiteral("Trent"));
    QCOMPARE(title(), QStringLiteral("Chat from Trent closed unread: too many communications"));
}

void TestErrorInfoModel::moreOpensTheCredentialSettingsOncePerAcceptance()
{
    Fixture f;
    f.session.setLdapAuthenticated(false, true);
    f.nudge();
    QCOMPARE(f.ids(), QList<int>{ErrorInfoModel::LDAP});
    QSignalSpy settings(&f.model, &ErrorInfoModel::settingsActivated);

    // "More" clicked three times shows the one window three times.
    f.model.showExtendedInfo(0);
    f.model.showExtendedInfo(0);
    f.model.showExtendedInfo(0);
    QPointer<Dialogs::MessageWindow> window = f.model.detailWindow(0);
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible());
    QPushButton* ok = button(window, QDialogButtonBox::Ok);
    QVERIFY(ok);
    QVERIFY2(button(window, QDialogButtonBox::Cancel), "a window that opens the settings can be refused");
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(settings.count(), 1);
    QCOMPARE(settings.at(0).at(0).toInt(), int(Utils::Settings::SettingsPageType::Advanced));
    QCOMPARE(settings.at(0).at(2).toInt(), int(Utils::Settings::SettingsItemTextId::LDAPCredentials));
    QTRY_VERIFY(!window);
}

void TestErrorInfoModel::languageChangeKeepsTheDirectoryNetworkError()
{
    Fixture f;
    f.model.ldapQueryAuthenticationFailed(true);
    QCOMPARE(f.model.rowCount(), 1);
    const QString title = f.model.index(0).data().toString();
    const QString detail = f.model.index(0).data(Qt::StatusTipRole).toString();
    QCOMPARE(detail, QStringLiteral("Can not connect to LDAP server."));

    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&f.model, &languageChange);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.model.index(0).data().toString(), title);
    QCOMPARE(f.model.index(0).data(Qt::StatusTipRole).toString(), detail);

    // A refusal of the credentials keeps its own texts too.
    f.model.ldapQueryAuthenticationFixed();
    f.model.ldapQueryAuthenticationFailed(false);
    QVERIFY(f.model.index(0).data(Qt::StatusTipRole).toString().startsWith(QStringLiteral("Your LDAP credentials")));
    QCoreApplication::sendEvent(&f.model, &languageChange);
    QVERIFY(f.model.index(0).data(Qt::StatusTipRole).toString().startsWith(QStringLiteral("Your LDAP credentials")));
}

void TestErrorInfoModel::directoryTroublesReachTheBannerThroughTheSession_data()
{
    QTest::addColumn<DirectoryStates>("states");
    QTest::addColumn<QString>("detail");
    const QPair<bool, bool> unreachable(false, false);
    const QPair<bool, bool> refusing(false, true);
    const QPair<bool, bool> fine(true, false);
    const QString network = QStringLiteral("Can not connect to LDAP server.");
    const QString credentials = QStringLiteral("Your LDAP credentials");
    QTest::newRow("unreachable") << DirectoryStates{unreachable} << network;
    QTest::newRow("refusing") << DirectoryStates{refusing} << credentials;
    QTest::newRow("unreachable, then refusing") << DirectoryStates{unreachable, refusing} << credentials;
    QTest::newRow("refusing, then unreachable") << DirectoryStates{refusing, unreachable} << network;
    QTest::newRow("refusing, then fine") << DirectoryStates{refusing, fine} << QString();
    QTest::newRow("unreachable, then fine") << DirectoryStates{unreachable, fine} << QString();
}

// The session tells the model of the directory's troubles as they come and go: one banner row,
// whose texts follow the latest trouble without a row leaving or coming.
void TestErrorInfoModel::directoryTroublesReachTheBannerThroughTheSession()
{
    QFETCH(DirectoryStates, states);
    QFETCH(QString, detail);
    Fixture f;
    f.session.setErrorInfoHandler(&f.model);
    QSignalSpy inserted(&f.model, &QAbstractItemModel::rowsInserted);
    for (const auto& state : states)
        f.session.setLdapAuthenticated(state.first, state.second);
    if (detail.isEmpty()) {
        QCOMPARE(f.ids(), QList<int>());
        return;
    }
    QCOMPARE(f.ids(), QList<int>{ErrorInfoModel::LDAP});
    QCOMPARE(inserted.count(), 1);
    QVERIFY2(f.model.index(0).data(Qt::StatusTipRole).toString().startsWith(detail),
        qPrintable(f.model.index(0).data(Qt::StatusTipRole).toString()));
    // The connections' next change agrees with it.
    f.nudge();
    QCOMPARE(f.ids(), QList<int>{ErrorInfoModel::LDAP});
    QVERIFY(f.model.index(0).data(Qt::StatusTipRole).toString().startsWith(detail));
}

void TestErrorInfoModel::passwordBannerIsDismissedForTheDay()
{
    // The dismissal is kept in the user's settings.
    QTemporaryDir settingsDir;
    QVERIFY(settingsDir.isValid());
    Orq::Settings::setPath(Orq::Settings::UserSettings, settingsDir.path());
    Fixture f({{ConfigId::PasswordExpiryWarningDays, 10}});
    QSignalSpy update(&f.model, &ErrorInfoModel::credentialUpdateSelected);
    f.session.credentialsControl()->setExpiryNotification(3);
    QCOMPARE(f.ids(), QList<int>{ErrorInfoModel::VEKCredentials});
    QCOMPARE(f.model.index(0).data().toString(), QStringLiteral("Password expires soon"));
    QVERIFY(f.model.index(0).data(ErrorInfoModel::AllowIgnoreRole).toBool());

    f.model.showExtendedInfo(0);
    QCOMPARE(update.count(), 1);
    QCOMPARE(update.at(0).at(0).toInt(), 3);

    f.model.infoIgnored(0);
    QCOMPARE(f.model.rowCount(), 0);
    // Announced again on the same day: it stays away.
    f.session.credentialsControl()->setExpiryNotification(2);
    f.nudge();
    QCOMPARE(f.model.rowCount(), 0);
}

// The add-in's registration as Outlook left it: an invalid value for none.
void TestErrorInfoModel::outlookPluginSetupErrorGivesABanner_data()
{
    QTest::addColumn<QVariant>("loadBehavior");
    QTest::addColumn<bool>("banner");
    QTest::newRow("no add-in") << QVariant() << false;
    QTest::newRow("loaded at Outlook's start") << QVariant(3) << false;
    QTest::newRow("disabled by Outlook after a failure") << QVariant(2) << true;
    QTest::newRow("unreadable") << QVariant(QStringLiteral("x")) << true;
}

void TestErrorInfoModel::outlookPluginSetupErrorGivesABanner()
{
    QFETCH(QVariant, loadBehavior);
    QFETCH(bool, banner);
    const QString key = Orq::OutlookPlugin::registryKey();
    if (loadBehavior.isValid())
        Os::Registry::setValue(key, QStringLiteral("LoadBehavior"), loadBehavior);
    {
        Fixture f;
        QCOMPARE(f.session.outlookPlugin() != nullptr, loadBehavior.isValid());
        // Shown from the start, before any connection changes, and kept by the next look.
        const QList<int> expected = banner ? QList<int>{ErrorInfoModel::OutlookPlugin} : QList<int>();
        QCOMPARE(f.ids(), expected);
        f.nudge();
        QCOMPARE(f.ids(), expected);
        if (banner) {
            QCOMPARE(f.model.index(0).data().toString(), QStringLiteral("Outlook Plugin Error"));
            QCOMPARE(f.model.index(0).data(Qt::StatusTipRole).toString(),
                QStringLiteral("There is a setup error in outlook plugin. Please re-install outlook plugin."));
        }
    }
    Os::Registry::remove(key, QStringLiteral("LoadBehavior"));
}

void TestErrorInfoModel::outlookFeaturesWithoutOutlookGiveABanner_data()
{
    QTest::addColumn<ConfigValues>("config");
    QTest::addColumn<QString>("feature"); // the user's setting switched on
    QTest::addColumn<bool>("outlook");
    QTest::addColumn<bool>("banner");

    const QString search = QStringLiteral("settings/outlook_search_enabled");
    const QString calendar = QStringLiteral("settings/outlook_calendar_enabled");
    const ConfigValues searchOffered{{ConfigId::OutlookContactSearch, true}};
    const ConfigValues calendarOffered{{ConfigId::OutlookCalendar, true}, {ConfigId::Presence, true}};
    QTest::newRow("search on, no Outlook") << searchOffered << search << false << true;
    QTest::newRow("search on, Outlook there") << searchOffered << search << true << false;
    QTest::newRow("search on but not offered") << ConfigValues() << search << false << false;
    QTest::newRow("calendar on, no Outlook") << calendarOffered << calendar << false << true;
    QTest::newRow("calendar on, no presence")
        << ConfigValues{{ConfigId::OutlookCalendar, true}} << calendar << false << false;
    QTest::newRow("calendar offered, search on") << calendarOffered << search << false << false;
}

void TestErrorInfoModel::outlookFeaturesWithoutOutlookGiveABanner()
{
    QFETCH(ConfigValues, config);
    QFETCH(QString, feature);
    QFETCH(bool, outlook);
    QFETCH(bool, banner);
    Fixture f(config);
    if (outlook)
        f.session.addOutlookPlugin();
    Orq::Settings settings(Orq::Settings::UserSettings, f.session.userLocalData());
    for (const char* key : {"settings/outlook_search_enabled", "settings/outlook_calendar_enabled"})
        settings.remove(QString::fromLatin1(key));
    settings.setValue(feature, true);
    f.nudge();
    QCOMPARE(f.model.hasData(ErrorInfoModel::Outlook), banner);
    if (!banner)
        return;
    QCOMPARE(f.model.index(0).data().toString(), QStringLiteral("Outlook not detected"));
    QVERIFY(f.model.index(0)
                .data(Qt::StatusTipRole)
                .toString()
                .endsWith(QStringLiteral("you can disable Outlook features via Options.")));
    // Switched off as the banner advises: it goes at once.
    settings.setValue(feature, false);
    QVERIFY(!f.model.hasData(ErrorInfoModel::Outlook));
    settings.setValue(feature, true);
    QVERIFY(f.model.hasData(ErrorInfoModel::Outlook));
}

SOFTPHONE_TEST_MAIN_GUI(TestErrorInfoModel)
#include "tst_errorinfomodel.moc"
