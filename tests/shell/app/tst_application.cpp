/*
 * Drives one shared softphone application object through its life with Qt Test: construction,
 * settings seeding and migration, a failed and then a successful start, and the behaviour of the
 * started, signed-out program. Qt Test runs the private slots in declaration order, and many cases
 * rely on what earlier ones left behind, so moving a slot can break others. The static helpers of
 * Application are tested on temporary folders, the rest on the shared instance returned by app().
 * Dialogs are answered by MessageBoxAnswerer and opened links are caught by UrlRecorder, so no
 * case waits for a person or starts another program.
 */
#include "demosession.h"
#include "testmain.h"

#include "demosession.h"
#include "messagebox_answerer.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/preferences_watcher.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Shell/command_line.h"
#include "Utils/Shell/link_opener.h"
#include "Utils/Shell/zorv_url_handler.h"
#include "application.h"
#include "i18n.h"
#include "libqml/components/connector_notification.h"
#include "libqml/components/loginwindow.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Utils/CrashHandling/CrashReporter.h>
#include <Orq/Utils/Path.h>
#include <Os/Registry.h>
#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QWindow>

using Config = Orq::Configuration::ConfigId;

namespace {

using Buttons = QDialogButtonBox::StandardButtons;
using Button = QDialogButtonBox::StandardButton;

using TestSupport::Demo::app;

QString dataFolder()
{
    return Orq::Utils::Path::writableDataPath();
}

// The QSettings object is local, so its destructor writes pending values to disk before the
// function returns. Callers can therefore hand the path straight to the code under test.
void writeIni(const QString& file, const QVariantMap& values)
{
    QSettings settings(file, QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

// Runs call inside an event loop; returns 0 when the application was asked to quit, 1 otherwise.
int runAndSeeWhetherItQuits(const std::function<void()>& call)
{
    QEventLoop loop;
    // The call starts from a zero timer so that the loop is already running when it asks to quit;
    // a quit requested before exec() would not be seen as a result here. The exit with 1 is queued
    // once the call has returned, so a quit made inside it ends the loop first with 0. Both timers
    // use the loop as context, so a leftover one dies with it.
    QTimer::singleShot(0, &loop, [&] {
        call();
        QTimer::singleShot(0, &loop, [&] { loop.exit(1); });
    });
    const int result = loop.exec();
    if (result == 0) {
        // A quit makes every later event loop return at once until the application's own loop
        // has run; run it briefly so the next test starts clean.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    return result;
}

// Records the URLs the program asks the desktop to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // The default scheme is the one used by the addresses in the disclaimer and new version cases;
    // pass another, such as "file", to catch those links instead.
    explicit UrlRecorder(const QString& scheme = "softphone-test")
        : m_Scheme(scheme)
    {
        QDesktopServices::setUrlHandler(m_Scheme, this, "open");
    }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(m_Scheme); }
    const QString m_Scheme;
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

class CredentialsReceiver : public QObject
{
    Q_OBJECT
public:
    QStringList received;
    // Counts deliveries separately from their content, so that a test can tell "not answered yet"
    // from "answered with two empty strings".
    int calls = 0;

public slots:
    void onCredentials(const QString& user, const QString& password)
    {
        ++calls;
        received << user << password;
    }
};

} // namespace

// A slot named x_data fills the table for the slot x, which Qt Test then runs once per row; the
// column names must match the QFETCH names and types. The shared application is not reset between
// rows or cases, so a case that changes settings, logging, the registry or the session has to put
// back what later ones need.
class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    // Checks what construction alone has done, so it must run ahead of initialize(): the last
    // check requires that there is no configuration yet.
    void constructorSeedsSettingsAndStores()
    {
        const QString file = dataFolder() + "/application_setting.ini";
        QVERIFY(QFile::exists(file));
        QVERIFY(QFileInfo(file).isWritable());
        QCOMPARE(Orq::Settings::path(Orq::Settings::ApplicationSettings), dataFolder());
        QCOMPARE(Orq::Settings::path(Orq::Settings::ProxySettings), dataFolder());
        QCOMPARE(Orq::Settings::path(Orq::Settings::ConfRoomSettings), Orq::Utils::Path::confRoomAppDataPath());
        // The working directory is reported with symbolic links resolved, so the data folder is
        // made canonical before the comparison.
        QCOMPARE(QDir::currentPath(), QDir(dataFolder()).canonicalPath());
        QCOMPARE(QCoreApplication::applicationName(), QString("Quorvandel Softphone"));
        QCOMPARE(QCoreApplication::organizationName(), QString("Quorvandel"));
        QVERIFY(!app()->getConfig()); // no client before initialize
    }

    // An invalid QVariant in fileValue means the file lacks the key, and in expected that the key
    // must be absent afterwards. The rows fix the rule: a missing file takes the seed, an existing
    // file gains the key when the seed says true, and a value already in the file wins, so false
    // stays false against a seed of true.
    void seeding_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QVariant>("fileValue");
        QTest::addColumn<bool>("seedValue");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("no file: seed copied") << false << QVariant() << true << QVariant(true);
        QTest::newRow("file without key, seed true") << true << QVariant() << true << QVariant(true);
        QTest::newRow("file without key, seed false") << true << QVariant() << false << QVariant();
        QTest::newRow("file false stays") << true << QVariant(false) << true << QVariant(false);
    }

    void seeding()
    {
        QFETCH(bool, fileExists);
        QFETCH(QVariant, fileValue);
        QFETCH(bool, seedValue);
        QFETCH(QVariant, expected);
        QTemporaryDir folder;
        const QString seed = folder.path() + "/seed.ini";
        // The extra key "seed/only" marks a copy of the entire seed. Without it, copying the file
        // and adding the single setting would look the same.
        writeIni(seed, {{"settings/simplifiedSslHandling", seedValue}, {"seed/only", "x"}});
        const QString data = folder.path() + "/data";
        const QString file = data + "/application_setting.ini";
        // When the row says there is no file, the data folder is missing too, so seedSettingsFile
        // has to create the folder as well as the file.
        if (fileExists) {
            QVERIFY(QDir().mkpath(data));
            // A row without a value still writes an unrelated key, so that the file really exists
            // and merely lacks the setting.
            writeIni(file,
                fileValue.isValid() ? QVariantMap{{"settings/simplifiedSslHandling", fileValue}}
                                    : QVariantMap{{"other/key", 1}});
        }

        Application::seedSettingsFile(data, seed);

        QSettings result(file, QSettings::IniFormat);
        // The second argument to readBool is the opposite of the expected value, so a fallback to
        // it cannot pass for a stored value. With true expected the fallback is false, and a
        // missing key would then fail the comparison.
        if (expected.isValid())
            QCOMPARE(Application::readBool(result.value("settings/simplifiedSslHandling"), !expected.toBool()),
                expected.toBool());
        else
            QVERIFY(!result.contains("settings/simplifiedSslHandling"));
        // Only a missing file takes the whole seed.
        QCOMPARE(result.contains("seed/only"), !fileExists);
    }

    // Each row lists the file before the migration and the keys to be found after it; the removal
    // of the three old keys is checked for every row. An old "true" for the connectors becomes
    // "all" and "false" becomes "first-party".
    void migration_data()
    {
        QTest::addColumn<QVariantMap>("before");
        QTest::addColumn<QVariantMap>("after");
        QTest::newRow("connectors on") << QVariantMap{{"security/api_provider_enabled", "true"}}
                                       << QVariantMap{{"settings/api_provider_allow_connectors", "all"}};
        QTest::newRow("connectors off") << QVariantMap{{"security/api_provider_enabled", "false"}}
                                        << QVariantMap{{"settings/api_provider_allow_connectors", "first-party"}};
        // The old key alone would give "all", but the new key is already there with "first-party"
        // and must not be overwritten.
        QTest::newRow("new key kept") << QVariantMap{{"security/api_provider_enabled", "true"},
            {"settings/api_provider_allow_connectors", "first-party"}}
                                      << QVariantMap{{"settings/api_provider_allow_connectors", "first-party"}};
        QTest::newRow("no confirmations") << QVariantMap{{"settings/api_provider_noconfirmations", "true"}}
                                          << QVariantMap{{"settings/api_connection_no_confirmation", "true"}};
        // "maybe" is no readable boolean, so each setting falls back to its own default. The two
        // defaults differ: no-confirmation becomes false here, while accept-by-default becomes
        // true in the next row.
        QTest::newRow("unreadable confirmations default false")
            << QVariantMap{{"settings/api_provider_noconfirmations", "maybe"}}
            << QVariantMap{{"settings/api_connection_no_confirmation", "false"}};
        QTest::newRow("unreadable accept default true")
            << QVariantMap{{"settings/api_provider_confirmations_accept", "maybe"}}
            << QVariantMap{{"settings/api_connection_accept_by_default", "true"}};
        QTest::newRow("accept false") << QVariantMap{{"settings/api_provider_confirmations_accept", "false"}}
                                      << QVariantMap{{"settings/api_connection_accept_by_default", "false"}};
        QTest::newRow("nothing to migrate") << QVariantMap{{"other/key", "1"}} << QVariantMap{{"other/key", "1"}};
    }

    void migration()
    {
        QFETCH(QVariantMap, before);
        QFETCH(QVariantMap, after);
        QTemporaryDir folder;
        const QString file = folder.path() + "/application_setting.ini";
        writeIni(file, before);

        Application::migrateSettingsFile(file);

        QSettings result(file, QSettings::IniFormat);
        for (const char* old : {"security/api_provider_enabled", "settings/api_provider_noconfirmations",
                 "settings/api_provider_confirmations_accept"})
            QVERIFY2(!result.contains(old), old);
        // Only the listed keys are compared, and as strings, because an INI file gives its values
        // back as text.
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QCOMPARE(result.value(it.key()).toString(), it.value().toString());
    }

    void migrationOfMissingFileCreatesNothing()
    {
        QTemporaryDir folder;
        // A file left behind here would count as an existing one for seedSettingsFile, which then
        // takes over the single setting at most instead of the whole seed.
        Application::migrateSettingsFile(folder.path() + "/application_setting.ini");
        QVERIFY(!QFile::exists(folder.path() + "/application_setting.ini"));
    }

    // The rows follow the order of preference: the installer's language, the stored one, the full
    // locale, its two-letter part, then "en". For example "fr_BE" is not available itself and
    // gives "fr", while for "pt_BR" neither form is available and the result is "en". An
    // unsupported stored value such as "xx" is passed over rather than returned.
    void languageChoice_data()
    {
        QTest::addColumn<QString>("installer");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("installer wins") << "fr_CA"
                                        << "de"
                                        << "it_IT"
                                        << "fr_CA";
        QTest::newRow("stored next") << ""
                                     << "de"
                                     << "it_IT"
                                     << "de";
        QTest::newRow("unsupported stored") << ""
                                            << "xx"
                                            << "zh_CN"
                                            << "zh_CN";
        QTest::newRow("two-letter locale") << ""
                                           << ""
                                           << "fr_BE"
                                           << "fr";
        QTest::newRow("nothing supported") << ""
                                           << "xx"
                                           << "pt_BR"
                                           << "en";
        QTest::newRow("empty locale") << ""
                                      << ""
                                      << ""
                                      << "en";
    }

    void languageChoice()
    {
        QFETCH(QString, installer);
        QFETCH(QString, stored);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        I18N::initLanguages();
        QCOMPARE(Application::chooseLanguage(installer, stored, locale, I18N::availableLanguages()), expected);
    }

    void languageTable()
    {
        I18N::initLanguages();
        const auto& languages = I18N::availableLanguages();
        // In a full run the table has been initialised several times by the rows before this one,
        // so the exact size also shows that repeating initLanguages() adds no entries.
        QCOMPARE(languages.size(), 10);
        QCOMPARE(languages.value("ja"), QString::fromUtf8("日本語"));
        QCOMPARE(I18N::languageLcids().value("es_419"), QString("22538"));
    }

    // The registry value is a Windows language identifier written as decimal text: "3084" stands
    // for fr_CA. An unknown number, an empty text and a missing value all give an empty language,
    // which chooseLanguage treats as no installer choice.
    void installerLanguage_data()
    {
        QTest::addColumn<QVariant>("registry");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fr_CA") << QVariant("3084") << "fr_CA";
        QTest::newRow("unknown lcid") << QVariant("9999") << "";
        QTest::newRow("empty") << QVariant("") << "";
        QTest::newRow("missing") << QVariant() << "";
    }

    void installerLanguage()
    {
        QFETCH(QVariant, registry);
        QFETCH(QString, expected);
        I18N::initLanguages();
        const QString key = QString::fromLatin1(I18N::KInstallerLanguageKey);
        // The missing row deletes the value explicitly, since one left in the registry would
        // otherwise be read as the installer's choice.
        if (registry.isValid())
            Os::Registry::setValue(key, "Installer Language", registry);
        else
            Os::Registry::remove(key, "Installer Language");
        QCOMPARE(I18N::getInstallerLanguage(), expected);
        // setInstallerLanguage() below checks that the value is absent after a refused language,
        // so nothing may remain here.
        Os::Registry::remove(key, "Installer Language");
    }

    void setInstallerLanguage()
    {
        I18N::initLanguages();
        const QString key = QString::fromLatin1(I18N::KInstallerLanguageKey);
        // "pt" is not among the supported languages, so there is no identifier to store and the
        // registry stays untouched. "es_419" has one and is written as "22538", the same form
        // getInstallerLanguage reads.
        I18N::setInstallerLanguage("pt");
        QVERIFY(!Os::Registry::contains(key, "Installer Language"));
        I18N::setInstallerLanguage("es_419");
        QCOMPARE(Os::Registry::value(key, "Installer Language").toString(), QString("22538"));
        Os::Registry::remove(key, "Installer Language");
    }

    void instanceMessage()
    {
        // Without arguments the message is just the request to activate; otherwise the arguments
        // are joined with single spaces. onMessageReceived and urlPayloadsOfMessage work on text
        // in this form.
        QCOMPARE(Utils::CommandLine::instanceMessage({}), QString("activate!"));
        QCOMPARE(Utils::CommandLine::instanceMessage({"--zorv:abc", "--other"}), QString("--zorv:abc --other"));
    }

    // A payload is what follows the scheme up to the next piece, with surrounding spaces dropped,
    // and payloads keep their order. The scheme is matched in any letter case. Without dashes it
    // has to begin a word, so "xzorv:abc" gives nothing, whereas "x--zorv:a" still gives "a"
    // because the dashes start a new piece.
    void urlPayloadsOfMessage_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("payloads");
        QTest::newRow("one") << "--zorv:abc" << QStringList{"abc"};
        QTest::newRow("two in order") << "--zorv:abc --zorv:def" << QStringList{"abc", "def"};
        QTest::newRow("any letter case") << "--ZoRv: abc  --ZORV:def" << QStringList{"abc", "def"};
        QTest::newRow("among others") << "--disable-breakpad --zorv:x=" << QStringList{"x="};
        // A desktop may hand the clicked link over as it is, without the option's dashes.
        QTest::newRow("bare link before a dashed one") << "zorv:abc --zorv:def" << QStringList{"abc", "def"};
        QTest::newRow("bare link") << "zorv:abc" << QStringList{"abc"};
        QTest::newRow("bare link among options") << "--minimized ZORV:abc" << QStringList{"abc"};
        QTest::newRow("scheme inside a word") << "xzorv:abc" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("only dashes") << "----" << QStringList{};
        QTest::newRow("dashes at start of piece") << "x--zorv:a" << QStringList{"a"};
        // The length is given so that the bytes are taken as they are: one control character,
        // seven for "--zorv:" and two of payload make 10. The control character in front is
        // ignored, but the one at the end belongs to the payload and is kept.
        QTest::newRow("binary") << QString::fromLatin1("\x01--zorv:\xff\x02", 10)
                                << QStringList{QString::fromLatin1("\xff\x02")};
    }

    void urlPayloadsOfMessage()
    {
        QFETCH(QString, message);
        QFETCH(QStringList, payloads);
        QCOMPARE(Application::urlPayloadsOfMessage(message), payloads);
    }

    void messageReceivedHandsLinksOver()
    {
        // Both links of the message go to the handler in turn, and it holds one payload, so the
        // second replaces the first. The messages in the loop, among them an empty one and one of
        // 100000 characters, must not clear or replace it.
        app()->onMessageReceived("--zorv:first --ZORV:second");
        QVERIFY(app()->urlHandler());
        QCOMPARE(app()->urlHandler()->payload(), QString("second"));
        // Anything else leaves the pending link alone.
        for (const QString& message :
            {QString(), QString("activate!"), QString("ACTIVATE!now"), QString(100000, 'x'), QString("--other")})
            app()->onMessageReceived(message);
        QCOMPARE(app()->urlHandler()->payload(), QString("second"));
    }

    void zorvPayloadDecoding()
    {
        const QString text = "call=\"123\";chat=\"room@conf\";webcollab=\"wc1\"";
        // A link carries its text as UTF-8 encoded in Base64, and the decoded text is a list of
        // name="value" pairs. getAttribute gives an empty string both for a name that is not there
        // and for a value whose closing quote is missing.
        const QString payload = QString::fromLatin1(text.toUtf8().toBase64());
        QCOMPARE(Utils::ZorvUrlHandler::decodePayload(payload), text);
        QCOMPARE(Utils::ZorvUrlHandler::getAttribute(text, "chat"), QString("room@conf"));
        QCOMPARE(Utils::ZorvUrlHandler::getAttribute(text, "jid"), QString());
        QCOMPARE(Utils::ZorvUrlHandler::getAttribute("call=\"open", "call"), QString());
        // A link that still carries its scheme decodes to noise followed by the intact text.
        const QString withScheme = Utils::ZorvUrlHandler::decodePayload("zorv:" + payload);
        // The text survives because "zorv" is four Base64 digits, which decode to exactly three
        // bytes, while the colon is not a digit and is skipped. The real payload thus still begins
        // on a group boundary; a prefix of another length could garble it.
        QVERIFY(withScheme.endsWith(text));
        QCOMPARE(Utils::ZorvUrlHandler::getAttribute(withScheme, "webcollab"), QString("wc1"));
    }

    // A data folder that cannot hold the credential stores at all (an unusable store in it is only
    // set aside) stops the start.
    void initializeFailsWhenTheClientCannotStart()
    {
        QTemporaryDir scratch;
        // Opening the file for writing creates it. A path below a regular file, here "file/data",
        // can never become a folder, which makes the start fail whatever the user's permissions
        // are.
        QFile blocker(scratch.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        const QByteArray dataDir = qgetenv("QUORVANDEL_DATA_DIR");
        qputenv("QUORVANDEL_DATA_DIR", QFile::encodeName(scratch.filePath("file/data")));
        // The error box is modal, so its answer has to be prepared before initialize() is called.
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
        const bool initialized = app()->initialize();
        // The old data folder is restored before the first check, because a failing check leaves
        // the function at once and every later case would run against the unusable path.
        qputenv("QUORVANDEL_DATA_DIR", dataDir);
        QVERIFY(!initialized);
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().text, QString("Initialization of the application failed!"));
        QCOMPARE(answerer.seen().first().title, QString("Quorvandel Softphone: Initialization Error"));
    }

    void initialize()
    {
        // With no stored language initialize() has to choose one itself and store it, which is
        // checked further down. The start succeeds on the same object that failed in the previous
        // case, so a failed attempt must leave it able to try again.
        Orq::Settings(Orq::Settings::ApplicationSettings).remove(Application::KLanguageKey);
        QVERIFY(app()->initialize());
        QVERIFY(app()->getConfig());
        // The tray comes once the login window is on screen.
        QTRY_VERIFY(app()->tray());
        QVERIFY(app()->notificationManager());
        QVERIFY(app()->loginWindow());
        QTRY_VERIFY(app()->loginWindow()->isVisible());
        // The program lives on in the tray, so closing its last window must not end the process.
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());

        // The chosen language is stored, and the translator slots exist (no custom catalogue here).
        const QString language
            = Orq::Settings(Orq::Settings::ApplicationSettings).value(Application::KLanguageKey).toString();
        QVERIFY(I18N::availableLanguages().contains(language));
        QVERIFY(app()->translator(0));
        QVERIFY(app()->translator(1));
        // There are two translator slots, 0 and 1; an index beyond them gives null.
        QVERIFY(!app()->translator(2));

        // The links are registered once the login window is on screen.
        const QString scheme = "HKEY_CURRENT_USER\\SOFTWARE\\CLASSES\\zorv";
        QTRY_COMPARE(Os::Registry::value(scheme, "Default").toString(), QString("URL:ZORV Protocol"));
        QVERIFY(Os::Registry::contains(scheme, "URL Protocol"));
        // The shell puts the clicked link in place of %l, so the program is started with an
        // argument such as "--zorv:abc", the form urlPayloadsOfMessage recognises.
        QCOMPARE(Os::Registry::value(scheme + "\\shell\\open\\command", "Default").toString(),
            "\"" + QCoreApplication::applicationFilePath() + "\" --%l");

        // Installing the translators announced a language change: the application actions have texts.
        QCOMPARE(app()->getMenuActionProvider()->getAction(Providers::ActionQuit)->text(), QString("Exit"));

        // One announcement for a burst of settings changes.
        QVERIFY(app()->preferencesWatcher());
        // The spy counts only signals emitted after it was created, so it has to exist before the
        // first write. The two writes go through separate settings objects and must still lead to
        // one announcement.
        QSignalSpy changes(app()->preferencesWatcher(), &Preferences::Watcher::preferencesChanged);
        Orq::Settings(Orq::Settings::ApplicationSettings).setValue("test/burst", 1);
        Orq::Settings(Orq::Settings::ApplicationSettings).setValue("test/burst", 2);
        QTRY_COMPARE(changes.count(), 1);

        // Logging choices reach the client.
        app()->enableAdvancedLogging(true);
        QVERIFY(app()->client()->advancedLogging());
    }

    // The add-ins window is made when an add-in first waits for the user, not at every start.
    void connectorWindowComesWithTheFirstConnector()
    {
        // Looks through the top-level windows, hidden ones included, so a null result means that
        // the window does not exist, not merely that it is out of sight.
        const auto connectorWindow = []() -> QML::ConnectorNotification* {
            for (QWindow* window : QGuiApplication::topLevelWindows()) {
                if (auto* connectors = qobject_cast<QML::ConnectorNotification*>(window))
                    return connectors;
            }
            return nullptr;
        };
        QVERIFY(app()->loginWindow());
        QVERIFY2(!connectorWindow(), "the add-ins window was made at start");
        // Nor by the sign-in of a user whom add-ins may serve.
        QVERIFY(TestSupport::Demo::signInAgain(QStringLiteral("grace")));
        // The result is kept and checked after the sign-out. Failing right here would leave the
        // user signed in, and the following cases expect a signed-out program.
        const bool madeAtSignin = connectorWindow() != nullptr;
        app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        // Sign-out is complete when the session is gone and the login window is back, so both are
        // awaited together.
        QTRY_VERIFY(!app()->currentSession() && app()->loginWindow());
        QVERIFY2(!madeAtSignin, "the add-ins window was made at sign-in");

        Orq::ApiProvider::Controller* controller = app()->apiProviderController();
        QVERIFY(controller);
        Orq::ApiProvider::ConnectorData* connector
            = controller->addConnector("Desk Helper", "Vendor of Desk Helper", "Helps at the desk", "1.0");
        QTRY_VERIFY(connectorWindow());
        // QPointer turns null if the window is deleted. The last check still calls the window
        // after the connector is removed, so the window has to be hidden then, not destroyed.
        QPointer<QML::ConnectorNotification> window = connectorWindow();
        QTRY_VERIFY(window->isVisible());

        controller->removeConnector(connector);
        QTRY_VERIFY(!window->isVisible());
    }

    // The model of a signed-out program has no Voicemail page, and 42 is no page at all; both lead
    // to General. The pages are plain integers so that a row can hold a value outside the
    // enumeration.
    void openPreferences_data()
    {
        using namespace Utils::Settings;
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("expectedPage");
        QTest::newRow("a page the signed-out model lacks opens the default")
            << int(SettingsPageType::Voicemail) << int(SettingsSectionType::Voicemail)
            << int(SettingsPageType::General);
        QTest::newRow("unknown page opens the default")
            << 42 << int(SettingsSectionType::Audio) << int(SettingsPageType::General);
        QTest::newRow("advanced") << int(SettingsPageType::Advanced) << -1 << int(SettingsPageType::Advanced);
    }

    void openPreferences()
    {
        using namespace Utils::Settings;
        QFETCH(int, page);
        QFETCH(int, section);
        QFETCH(int, expectedPage);
        app()->openPreferences(SettingsPageType::Value(page), SettingsSectionType::Value(section));
        QCOMPARE(app()->settingsModel()->activePageType(), expectedPage);
        // The request travels in the Options action and is used up.
        QAction* options = app()->getMenuActionProvider()->getAction(Providers::ActionPreferences);
        // A dynamic property that is not set reads as an invalid QVariant. One left on the action
        // would send the next plain click on Options to the old page, which the following case
        // rules out.
        for (const char* property :
            {"SettingsPageTypeProperty", "SettingsSectionTypeProperty", "SettingsItemTextIdProperty"})
            QVERIFY2(!options->property(property).isValid(), property);
    }

    void optionsFromAMenuOpensTheDefaultPage()
    {
        // Another page than General is requested first, so the model has to move back when the
        // action is triggered without a page request.
        app()->openPreferences(Utils::Settings::SettingsPageType::Media);
        app()->getMenuActionProvider()->getAction(Providers::ActionPreferences)->trigger();
        QCOMPARE(app()->settingsModel()->activePageType(), int(Utils::Settings::SettingsPageType::General));
    }

    // The comparison is case-sensitive, so "Always" does not match. "api" does not match while
    // nobody is signed in, and an empty policy matches nothing.
    void showPolicy_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<bool>("matches");
        QTest::newRow("always") << "always" << true;
        QTest::newRow("capital") << "Always" << false;
        QTest::newRow("api signed out") << "api" << false;
        QTest::newRow("empty") << "" << false;
    }

    void showPolicy()
    {
        QFETCH(QString, policy);
        QFETCH(bool, matches);
        QCOMPARE(app()->matchesShowPolicy(policy), matches);
    }

    void gettersWhileSignedOut()
    {
        QVERIFY(app()->getNativeEventObserver());
        QVERIFY(!app()->currentSession());
        QVERIFY(!app()->isWindowAlwaysOnTop());
    }

    void translatorReloadKeepsOneTranslator()
    {
        // Loading another language has to reuse the translator object, so the pointer is compared
        // rather than the texts. Setting a slot out of range, here 2, is ignored and creates
        // nothing.
        QTranslator* before = app()->translator(0);
        app()->setTranslator(0, "ui_de", ":/translations");
        QCOMPARE(app()->translator(0), before);
        app()->setTranslator(2, "ui_custom_de", ":/translations");
        QVERIFY(!app()->translator(2));
        // The cases after this one read English texts.
        app()->setTranslator(0, "ui_en", ":/translations");
        QCOMPARE(app()->translator(0), before);
    }

    void userSettingsFolder()
    {
        QDir dir;
        // The call fills in dir and also points the user settings at the same folder, so settings
        // opened for the user afterwards are found there.
        app()->ensureUserSettingsDirExists(dir, "dave");
        QCOMPARE(dir.path(), dataFolder() + "/dave");
        QCOMPARE(Orq::Settings::path(Orq::Settings::UserSettings), dataFolder() + "/dave");
    }

    void proxyRequestWithErrorAnswersEmptyOnNextTurn()
    {
        CredentialsReceiver receiver;
        // The slot is passed as text, and the leading 1 is the code that Qt's SLOT() macro puts
        // before a slot's signature; without it the name could not be resolved as a slot.
        app()->client()->service()->requestProxyCredentials(
            true, "u", "p", true, &receiver, "1onCredentials(const QString &, const QString &)");
        // Nothing may arrive while the request is still running: the answer comes from the event
        // loop, once, and with empty strings in place of the "u" and "p" that were passed in.
        QCOMPARE(receiver.calls, 0);
        QTRY_COMPARE(receiver.calls, 1);
        QCOMPARE(receiver.received, QStringList({QString(), QString()}));
    }

    // In serviceAnswer 1 means accepted, -1 refused and 0 that the service was told nothing.
    // Closing the box counts as Cancel. Under the "exit" policy a refusal opens the page and
    // quits, leaving the answer at 0; under "disabled" there is just an Ok button, which accepts.
    void disclaimer_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("serviceAnswer");
        QTest::addColumn<bool>("quits");
        QTest::addColumn<bool>("opensAddress");
        QTest::addColumn<QString>("page");
        const int okCancel = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
        const QString page = QStringLiteral("softphone-test://rejected");
        QTest::newRow("accepted") << "" << int(QDialogButtonBox::Ok) << okCancel << 1 << false << false << page;
        QTest::newRow("rejected") << "" << int(QDialogButtonBox::Cancel) << okCancel << -1 << false << true << page;
        QTest::newRow("closed") << "" << int(QDialogButtonBox::NoButton) << okCancel << -1 << false << true << page;
        QTest::newRow("exit policy rejected")
            << "exit" << int(QDialogButtonBox::Cancel) << okCancel << 0 << true << true << page;
        QTest::newRow("disabled policy") << "disabled" << int(QDialogButtonBox::Ok) << int(QDialogButtonBox::Ok) << 1
                                         << false << false << page;
        // Without a page of its own the disclaimer's Cancel leads nowhere, and says nothing of a link.
        QTest::newRow("rejected without a page")
            << "" << int(QDialogButtonBox::Cancel) << okCancel << -1 << false << false << QString();
    }

    void disclaimer()
    {
        QFETCH(QString, policy);
        QFETCH(int, answer);
        QFETCH(int, buttons);
        QFETCH(int, serviceAnswer);
        QFETCH(bool, quits);
        QFETCH(bool, opensAddress);
        QFETCH(QString, page);
        Orq::Client* client = app()->client();
        client->configuration()->setValue(Config::EmergencyDisclaimerPolicy, policy);
        client->configuration()->setValue(Config::EmergencyDisclaimerUrl, page);
        // The client is shared by all rows, so the answer of the previous row is reset. Otherwise
        // an expected 1 or -1 could be left over, and the 0 of the exit row could not be
        // recognised.
        client->service()->setDisclaimerAnswer(0);
        UrlRecorder urls;
        TestSupport::MessageBoxAnswerer answerer({Button(answer)});

        const int loopResult = runAndSeeWhetherItQuits([&] { app()->onShowDisclaimerDialog(); });

        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, QString("E911 Disclosure"));
        QCOMPARE(int(answerer.seen().first().buttons), buttons);
        QCOMPARE(client->service()->disclaimerAnswer(), serviceAnswer);
        QCOMPARE(loopResult == 0, quits);
        QCOMPARE(urls.opened.size(), opensAddress ? 1 : 0);
        QVERIFY2(!Utils::LinkOpener::noProgramBox(), "no box about a link no program opened");
    }

    // A mandatory version ends the program whatever the answer, an optional one only when it is
    // accepted. Accepting opens the download address and brings up a second box, hence 2 boxes in
    // those rows; declining leaves it at one.
    void newVersion_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<bool>("quits");
        QTest::addColumn<bool>("opensAddress");
        QTest::newRow("mandatory rejected") << true << int(QDialogButtonBox::Close) << 1 << true << false;
        QTest::newRow("mandatory accepted") << true << int(QDialogButtonBox::Yes) << 2 << true << true;
        QTest::newRow("optional declined") << false << int(QDialogButtonBox::No) << 1 << false << false;
        QTest::newRow("optional accepted") << false << int(QDialogButtonBox::Yes) << 2 << true << true;
    }

    void newVersion()
    {
        QFETCH(bool, mandatory);
        QFETCH(int, answer);
        QFETCH(int, boxes);
        QFETCH(bool, quits);
        QFETCH(bool, opensAddress);
        UrlRecorder urls;
        // The second answer is for the box that follows an acceptance; in the rows with one box it
        // stays unused.
        TestSupport::MessageBoxAnswerer answerer({Button(answer), QDialogButtonBox::Ok});

        const int loopResult = runAndSeeWhetherItQuits(
            [&] { app()->client()->service()->announceNewVersion(mandatory, QUrl("softphone-test://download")); });

        QCOMPARE(answerer.seen().size(), boxes);
        QCOMPARE(loopResult == 0, quits);
        QCOMPARE(urls.opened, opensAddress ? QList<QUrl>{QUrl("softphone-test://download")} : QList<QUrl>{});
    }

    // Kinds 1 to 3 each have their own warning; the values on either side, 0 and 4, must show no
    // box, which the empty text stands for.
    void keyGenerationError_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "";
        QTest::newRow("extension") << 1 << "Extension configuration data lost, please go to Options to re-configure.";
        QTest::newRow("chat") << 2 << "Chat history lost, due to \"key storage\" corruption.";
        QTest::newRow("options") << 3 << "Saved options lost, please re-configure.";
        QTest::newRow("4") << 4 << "";
    }

    void keyGenerationError()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
        app()->onKeyGenerationError(Orq::Utils::KeyStorage::KeyType(kind));
        // The warning shows once the call it queued has run, and nothing else does.
        const int boxes = text.isEmpty() ? 0 : 1;
        // Gives the queued call its turn before the count is read. In the rows that expect no box
        // the count is 0 from the beginning, so QTRY_COMPARE would pass at once without waiting
        // for a box that comes late.
        QCoreApplication::processEvents();
        QTRY_COMPARE(answerer.seen().size(), boxes);
        QVERIFY(TestSupport::openMessageBoxes().isEmpty());
        if (!text.isEmpty())
            QCOMPARE(answerer.seen().first().text, text);
    }

    void deleteLogFiles_data()
    {
        QTest::addColumn<bool>("basic");
        QTest::addColumn<bool>("advanced");
        QTest::newRow("both off") << false << false;
        QTest::newRow("basic on") << true << false;
        QTest::newRow("advanced on") << false << true;
    }

    void deleteLogFiles()
    {
        QFETCH(bool, basic);
        QFETCH(bool, advanced);
        Orq::Settings settings(Orq::Settings::ApplicationSettings);
        settings.setValue("settings/loggingenabled", basic);
        settings.setValue("settings/advloggingenabled", advanced);
        // The logger is restarted so that it takes up the two settings just written; the record
        // that follows is then logged under the row's own choices.
        ZQ::Core::Logging::ApacheLogger::ReStart();
        APP_LOG(2) << "a record before clearing";
        // The client counts clearings over its whole life, so the test compares against the count
        // before the call: one more, not an absolute number.
        const int cleared = app()->client()->logClearCount();
        QSignalSpy spy(app(), &Application::clearLogs);

        app()->deleteLogFiles();

        QCOMPARE(spy.count(), 1);
        QCOMPARE(app()->client()->logClearCount(), cleared + 1);
        QCOMPARE(ZQ::Core::Logging::ApacheLogger::isRunning(), basic || advanced);
        QFile log(ZQ::Core::Logging::ApacheLogger::currentLogFile());
        // The log may be gone or may have been started afresh, and both are right as long as the
        // old record is not in it. With both kinds of logging off, no file may be left to open.
        QVERIFY(!log.open(QIODevice::ReadOnly) || !log.readAll().contains("a record before clearing"));
        // Basic logging is switched on again for the cases that follow, whichever row ran last.
        settings.setValue("settings/loggingenabled", true);
        ZQ::Core::Logging::ApacheLogger::ReStart();
    }

    void openLogFolderOpensTheLogsFolder()
    {
        // Catching the "file" scheme keeps the desktop from opening a file manager and records the
        // folder that was asked for.
        UrlRecorder files("file");
        app()->openLogFolder();
        QCOMPARE(files.opened, QList<QUrl>{QUrl::fromLocalFile(dataFolder() + "/logs")});
    }

    void crashReporting_data()
    {
        QTest::addColumn<bool>("shipped");
        QTest::newRow("executables missing") << false;
        QTest::newRow("executables shipped") << true;
    }

    void crashReporting()
    {
        QFETCH(bool, shipped);
        const QString folder = QCoreApplication::applicationDirPath();
        // The order matters: the first entry is the one compared with crashReporterExe() below.
        // The reporter looks for both programs beside the running executable.
        const QStringList files{folder + "/crashreporter.exe", folder + "/ZorvCrashService.exe"};
        if (shipped) {
            for (const QString& path : files) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("#!/bin/sh\n");
                file.close();
                // A newly created file has no execute permission, so it is added to make the file
                // pass as a program.
                QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
            }
        }
        // Reporters made earlier are children of the application and would be counted with the new
        // one in the check for exactly one.
        qDeleteAll(app()->findChildren<Orq::Utils::CrashHandling::CrashReporter*>());

        app()->setupBreakpad();

        // The files are deleted before any check, since a failing one returns at once and would
        // leave them beside the executable for later runs, where the "missing" row must not find
        // them.
        for (const QString& path : files)
            QFile::remove(path);
        const auto reporters = app()->findChildren<Orq::Utils::CrashHandling::CrashReporter*>();
        QCOMPARE(reporters.size(), 1);
        Orq::Utils::CrashHandling::CrashReporter* reporter = reporters.first();
        // The records waiting for the log are written at a crash whether or not crashes are reported.
        QVERIFY(reporter->isInstalled());
        QCOMPARE(reporter->crashReporterExe().isEmpty(), !shipped);
        if (shipped) {
            QCOMPARE(reporter->crashReporterExe(), files.first());
            QCOMPARE(reporter->restartProgram(), QCoreApplication::applicationFilePath());
            // The first argument is the program's own path, which restartProgram() already holds,
            // so only the rest is passed on.
            QCOMPARE(reporter->restartArguments(), QCoreApplication::arguments().mid(1));
            QCOMPARE(reporter->buildVersion(), QCoreApplication::applicationVersion());
        }
        delete reporter;
    }

    void shutdownTriggersExit()
    {
        QAction* exit = app()->getMenuActionProvider()->getAction(Providers::ActionQuit);
        QSignalSpy spy(exit, &QAction::triggered);
        // The count is read without going back to the event loop, so the Quit action has to be
        // triggered while the signal is being emitted, not in a queued call.
        emit app()->aboutToShutdown();
        QCOMPARE(spy.count(), 1);
    }

    void fileLogging()
    {
        // The test framework replaced the program's message handler; take it back for this test.
        const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
        // Qt has no function to read the current message handler; installing null and getting the
        // old one back is the way to learn it. It is put back at once, and the copy is used at the
        // end so that later output reaches the test framework again.
        qInstallMessageHandler(testHandler);
        app()->enableBasicLogging(true);
        const QString log = ZQ::Core::Logging::ApacheLogger::currentLogFile();
        QVERIFY(log.startsWith(dataFolder() + "/logs/"));
        QVERIFY(ZQ::Core::Logging::ApacheLogger::isRunning());
        qWarning("a Qt warning for the log");
        QFile file(log);
        // The file is read directly after the warning, so the record must have been written to
        // disk by then and not be waiting in a buffer.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("a Qt warning for the log"));

        // Logging switched off in the settings: enabling does not restart it, the client still hears.
        QSignalSpy spy(app(), &Application::basicLoggingEnabled);
        Orq::Settings(Orq::Settings::ApplicationSettings).setValue("settings/loggingenabled", false);
        app()->enableBasicLogging(true);
        QVERIFY(!ZQ::Core::Logging::ApacheLogger::isRunning());
        // The Advanced page's switch follows the store first; the request itself comes last.
        QVERIFY(!spy.isEmpty());
        // Several signals may have come in, so the last one is examined: it carries the requested
        // true even though the logger itself is not running.
        QCOMPARE(spy.last().first().toBool(), true);

        // With the setting on again the same call does start the logger, so it was the stored
        // setting, not the earlier call, that kept it off.
        Orq::Settings(Orq::Settings::ApplicationSettings).setValue("settings/loggingenabled", true);
        app()->enableBasicLogging(true);
        QVERIFY(ZQ::Core::Logging::ApacheLogger::isRunning());
        qInstallMessageHandler(testHandler);
    }
};

// The classes with Q_OBJECT are defined in this source file rather than in a header, so the
// generated moc code has to be included after them.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestApplication)
#include "tst_application.moc"
