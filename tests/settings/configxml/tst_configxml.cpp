// The session's configuration as QML reads it: each property from its numbered item, the
// transfer kind by its exact text, the banner's loader, and the three call-control flags read anew.
#include "../../common/testmain.h"

#include "Providers/config_xml.h"
#include "Utils/Network/url_loader.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QTest>
#include <QUrl>

using Config = Orq::Configuration::ConfigId;

using Orq::Sessions::SessionManagerBase;
using Values = QHash<int, QVariant>;

namespace {

// Every property QML reads, with what it holds when nothing is configured.
const char* const FlagNames[] = {"playingFileIntoCall", "offlineMsgIndicatorEnabled", "conferenceBridgeAutoDetect",
    "roomsUseOJT", "conferenceModeratorControls", "presenceEnabled", "locationEnabled", "projectRoomsEnabled",
    "myRoomEnabled", "voiceMailEnabled", "visualVoiceMailEnabled", "chatEnabled", "chatImSyncEnabled",
    "audioCallsEnabled", "transferButtonEnabled", "conferenceButtonEnabled", "callParkButtonEnabled"};

} // namespace

// Checks Providers::ConfigXML against small in-memory configurations. A test fills a
// configuration, hands its address to a session, and only then builds the provider on that
// session, because most values are read at that moment and a later change would go unseen. Results
// are read through the Qt property system, as QML would do it, or through the getters directly.
// Functions ending in _data supply the rows for the test of the same name, and no state is carried
// from one row or test to the next.
class TestConfigXml : public QObject
{
    Q_OBJECT

private slots:
    // Pairs an item with the one property it must switch. voiceMailEnabled has no row, since it
    // follows the voicemail number and not a switch; derived() covers it. Config::Voicemail
    // belongs to visualVoiceMailEnabled instead.
    void flags_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QByteArray>("property");

        const struct
        {
            int item;
            const char* property;
        } table[] = {{Config::PlayingFileIntoCall, "playingFileIntoCall"},
            {Config::OfflineMessageIndicator, "offlineMsgIndicatorEnabled"},
            {Config::MyRoomDataReadOnly, "conferenceBridgeAutoDetect"}, {Config::MyRoomPinsPrivate, "roomsUseOJT"},
            {Config::ConferenceModeration, "conferenceModeratorControls"}, {Config::Presence, "presenceEnabled"},
            {Config::Location, "locationEnabled"}, {Config::ChatRooms, "projectRoomsEnabled"},
            {Config::MyRoom, "myRoomEnabled"}, {Config::Voicemail, "visualVoiceMailEnabled"},
            {Config::Chat, "chatEnabled"}, {Config::ChatImSync, "chatImSyncEnabled"},
            {Config::SoftphoneCalls, "audioCallsEnabled"}, {Config::TransferButton, "transferButtonEnabled"},
            {Config::ConferenceButton, "conferenceButtonEnabled"}, {Config::CallParkButton, "callParkButtonEnabled"}};
        // The property name doubles as the row name, so a failing row can be run alone by it. The
        // explicit QByteArray matches the column type, which QFETCH requires exactly.
        for (const auto& row : table)
            QTest::newRow(row.property) << row.item << QByteArray(row.property);
    }

    // One item switches its property and no other flag.
    void flags()
    {
        QFETCH(int, item);
        QFETCH(QByteArray, property);

        // Locals are destroyed in reverse order, so the provider goes before the configuration and
        // the session it was built on. Keep this order of declaration.
        SessionManagerBase session(QStringLiteral("alice"));
        Orq::Configuration::Config values;
        values.setValue(item, true);
        session.setConfiguration(&values);
        Providers::ConfigXML config(&session, nullptr);
        // Walks through all the flags, not just the expected one, so an item wired to two
        // properties fails. With the Presence item set, presenceEnabled must be true and the other
        // sixteen false. An unknown property name reads as an invalid variant, hence false, so a
        // misspelling shows up only in the row that expects true.
        for (const char* name : FlagNames)
            QVERIFY2(config.property(name).toBool() == (property == name), name);
    }

    void transferType_data()
    {
        // A QVariant column rather than a string one, so that the last row can hold no value at
        // all.
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<int>("expected");

        QTest::newRow("talk-first") << QVariant(QStringLiteral("talk-first")) << int(QML::ConfigXML::TalkFirstCT);
        QTest::newRow("blind") << QVariant(QStringLiteral("blind")) << int(QML::ConfigXML::BlindCT);
        QTest::newRow("full") << QVariant(QStringLiteral("full")) << int(QML::ConfigXML::FullCT);
        // Matching is case-sensitive and does not trim: this text and the next, with its leading
        // space, both fall back to NoCT.
        QTest::newRow("Blind") << QVariant(QStringLiteral("Blind")) << int(QML::ConfigXML::NoCT);
        QTest::newRow(" blind") << QVariant(QStringLiteral(" blind")) << int(QML::ConfigXML::NoCT);
        QTest::newRow("unset") << QVariant() << int(QML::ConfigXML::NoCT);
    }

    void transferType()
    {
        QFETCH(QVariant, text);
        QFETCH(int, expected);

        SessionManagerBase session(QStringLiteral("alice"));
        Orq::Configuration::Config values;
        // For the unset row this stores an invalid variant under the item; withoutConfiguration()
        // covers a session that has no configuration.
        values.setValue(Config::CallTransferKind, text);
        session.setConfiguration(&values);
        Providers::ConfigXML config(&session, nullptr);
        QCOMPARE(config.property("callTransferType").toInt(), expected);
    }

    // The number alone decides voiceMail, and a single space counts as a number because it is not
    // empty. vekOnly starts out true and is turned off by any one of chat, softphone calls,
    // presence or screen sharing; voicemail leaves it true.
    void derived_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<bool>("voiceMail");
        QTest::addColumn<bool>("vekOnly");

        QTest::newRow("nothing") << Values{} << false << true;
        QTest::newRow("a blank voicemail number")
            << Values{{Config::VoicemailNumber, QStringLiteral(" ")}} << true << true;
        QTest::newRow("visual voicemail without a number")
            << Values{{Config::Voicemail, true}, {Config::VoicemailNumber, QString()}} << false << true;
        QTest::newRow("chat") << Values{{Config::Chat, true}} << false << false;
        QTest::newRow("softphone calls") << Values{{Config::SoftphoneCalls, true}} << false << false;
        QTest::newRow("presence") << Values{{Config::Presence, true}} << false << false;
        QTest::newRow("screen sharing") << Values{{Config::ScreenSharing, true}} << false << false;
    }

    void derived()
    {
        // The alias is needed here: the comma in QHash<int, QVariant> would split the macro's
        // arguments.
        QFETCH(Values, values);
        QFETCH(bool, voiceMail);
        QFETCH(bool, vekOnly);

        SessionManagerBase session(QStringLiteral("alice"));
        Orq::Configuration::Config config;
        config.setValues(values);
        session.setConfiguration(&config);
        Providers::ConfigXML flags(&session, nullptr);
        QCOMPARE(flags.voiceMailEnabled(), voiceMail);
        QCOMPARE(flags.isVekOnly(), vekOnly);
    }

    void banner_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<bool>("hub");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("height");

        const Values templates{{Config::ConfiguredBannerUrl, QStringLiteral("https://banner.example/ad")},
            {Config::ConfiguredBannerHeight, 60},
            {Config::HubBannerUrl, QStringLiteral("https://hub.example/banner?pw=%(PASSWORD)")},
            {Config::HubBannerHeight, 80}};
        // Both rows start from the same addresses and heights, so the switches alone make the
        // difference: 368 by itself gives the configured banner with height 60, while 397 added to
        // it gives the hub's with height 80.
        Values hub = templates;
        hub.insert(397, true);
        hub.insert(368, true);
        Values configured = templates;
        configured.insert(368, true);
        // Switched on but without an address: a loader is still expected, with an empty URL, and
        // the height of 40 still applies.
        Values emptyTemplate{{Config::ConfiguredBanner, true}, {Config::ConfiguredBannerHeight, 40}};

        // The hub's banner carries the hub's own items (analytics off: no identifiers).
        QTest::newRow("hub wins") << hub << true
                                  << QStringLiteral("https://hub.example/banner?pw=&serviceProviderId=&resellerId="
                                                    "&companyId=&nohubmetrics=yes&app_name=%1&lang=")
                                         .arg(QCoreApplication::applicationName())
                                  << 80;
        QTest::newRow("configured") << configured << false << "https://banner.example/ad" << 60;
        QTest::newRow("empty template") << emptyTemplate << false << QString() << 40;
    }

    // The loader has its address as soon as the object exists.
    void banner()
    {
        QFETCH(Values, values);
        QFETCH(bool, hub);
        QFETCH(QString, url);
        QFETCH(int, height);

        SessionManagerBase session(QStringLiteral("alice"));
        Orq::Configuration::Config config;
        config.setValues(values);
        session.setConfiguration(&config);
        Providers::ConfigXML flags(&session, nullptr);
        // The property arrives as a plain QObject pointer. A missing property or an object of
        // another class gives null here, which the next check catches before the pointer is used.
        auto* loader = qobject_cast<Utils::UrlLoader*>(flags.property("bannerUrlLoader").value<QObject*>());
        QVERIFY(loader);
        // The provider is the parent and so deletes the loader with itself; callers must not
        // delete it or keep it longer.
        QCOMPARE(loader->parent(), &flags);
        QCOMPARE(loader->property("hub").toBool(), hub);
        QCOMPARE(loader->url().toString(), url);
        QCOMPARE(flags.property("bannerHeight").toInt(), height);
    }

    // Addresses and heights without a switch are not enough: there is no loader, and the height is
    // 0 rather than 60 or 80.
    void noBanner()
    {
        SessionManagerBase session(QStringLiteral("alice"));
        Orq::Configuration::Config config;
        config.setValues({{Config::ConfiguredBannerUrl, QStringLiteral("https://banner.example/ad")},
            {Config::ConfiguredBannerHeight, 60}, {Config::HubBannerUrl, QStringLiteral("x")},
            {Config::HubBannerHeight, 80}});
        session.setConfiguration(&config);
        Providers::ConfigXML flags(&session, nullptr);
        QVERIFY(!flags.bannerUrlLoader());
        QCOMPARE(flags.bannerHeight(), 0);
    }

    // Most values are kept from the start of the session; the call-control flags follow the service.
    void readOnceOrAnew()
    {
        SessionManagerBase session(QStringLiteral("alice"));
        Orq::Configuration::Config config;
        config.setValues({{Config::Presence, true}, {Config::TransferButton, false}});
        session.setConfiguration(&config);
        Providers::ConfigXML flags(&session, nullptr);
        // Both values are flipped after the provider exists. Presence keeps its old true, while
        // the transfer button goes from false to true, which also shows that the session refers to
        // this configuration object and not to a copy.
        config.setValues({{Config::Presence, false}, {Config::TransferButton, true}});
        QCOMPARE(flags.presenceEnabled(), true);
        QCOMPARE(flags.transferButtonEnabled(), true);
    }

    void withoutConfiguration()
    {
        SessionManagerBase session(QStringLiteral("alice"));
        Providers::ConfigXML flags(&session, nullptr);
        for (const char* name : FlagNames)
            QVERIFY2(!flags.property(name).toBool(), name);
        QCOMPARE(flags.property("callTransferType").toInt(), int(QML::ConfigXML::NoCT));
        // Differs from the "nothing" row of derived(), where an empty configuration gives true:
        // with no configuration at all the answer is false.
        QCOMPARE(flags.property("isVekOnly").toBool(), false);
        QVERIFY(!flags.bannerUrlLoader());
        // This flag is looked up at the time of the call, so the getter itself has to cope with a
        // null session, not just the constructor.
        Providers::ConfigXML noSession(nullptr, nullptr);
        QVERIFY(!noSession.transferButtonEnabled());
    }

    // QML compares the transfer kind with the enumeration of the registered type.
    void fromQml()
    {
        // Must come before the component is compiled, or its import of TestConfig fails.
        // Uncreatable is enough, as the QML text needs just the enumeration names and gets the
        // object itself from the context.
        qmlRegisterUncreatableType<QML::ConfigXML>("TestConfig", 1, 0, "ConfigXML", QStringLiteral("no"));
        SessionManagerBase session(QStringLiteral("alice"));
        Orq::Configuration::Config config;
        config.setValues({{Config::CallTransferKind, QStringLiteral("full")}, {Config::Presence, true}});
        session.setConfiguration(&config);
        Providers::ConfigXML flags(&session, nullptr);

        // Declared after the provider so that the engine, and the bindings that read the provider,
        // are gone first. A context property does not pass ownership to the engine.
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("configXml"), &flags);
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.2\nimport TestConfig 1.0\nQtObject {\n"
                          "  property bool full: configXml.callTransferType === ConfigXML.FullCT\n"
                          "  property bool blind: configXml.callTransferType === ConfigXML.BlindCT\n"
                          "  property bool presence: configXml.presenceEnabled\n}",
            QUrl());
        // The caller owns what create() returns. It is null when the text does not compile, and
        // the check below then reports the component's own errors.
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("full").toBool(), true);
        QCOMPARE(object->property("blind").toBool(), false);
        QCOMPARE(object->property("presence").toBool(), true);
    }
};

// The generated moc code is included after this because the Q_OBJECT class is defined in a source
// file, and that code needs the full class definition.
SOFTPHONE_TEST_MAIN_GUI(TestConfigXml)

#include "tst_configxml.moc"
