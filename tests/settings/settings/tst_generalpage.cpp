/*
 * Fills settings sections directly through the page handler, without a page around them, and
 * checks which items appear, how they follow stored values and what they write back. The fixture
 * provides a session with configuration and stored credentials, fills the sections in its
 * constructor and finds items by their id. Startup state lives in registry values and autostart
 * files, password changes go out through the session's PasswordChange object, and the tests play
 * both the user and the server. State that an item should start from has to be written before the
 * fixture is created. The stores outlive a single test, so startup state and the sign-in keys are
 * cleared before each row.
 */
#include "Utils/Settings/PageContentProviders/general_page_handler.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "i18n.h"

#include "../../common/testmain.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/PasswordChange.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>
#include <Orq/Utils/KeyHelper.h>
#include <Os/Registry.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using Config = Orq::Configuration::ConfigId;

using namespace Utils::Settings;
using Id = SettingsItemTextId;
using Credentials = Orq::Utils::Credentials::CredentialsManager;

namespace {

// The autostart folders must be temporary before anything asks for them: the user's own and the
// machine-wide ones are never touched.
struct AutostartFolders
{
    AutostartFolders()
    {
        // Both variables are read by QStandardPaths on Linux desktops: the first names the user's
        // configuration folder, the second the machine-wide ones. The members below are already
        // constructed when this body runs, so their paths exist.
        qputenv("XDG_CONFIG_HOME", QDir(user.path()).absolutePath().toUtf8());
        qputenv("XDG_CONFIG_DIRS", QDir(machine.path()).absolutePath().toUtf8());
    }
    QTemporaryDir user;
    QTemporaryDir machine;
};
// Being a global, it is constructed before main() runs, and so before the application object or a
// test can look up a folder. Its temporary folders are removed again when the program ends.
AutostartFolders g_Folders;

// The value name under the Run and StartupApproved keys below. The MSConfig key is different:
// there the tests write a value called "hkey".
const QString KName = QStringLiteral("Quorvandel Softphone");
const QString KUserRun = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString KUserApproved
    = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run");
const QString KMachineRun = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString KMachineMsConfig
    = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSConfig\\startupreg\\Tarnovessial");
// Ends in Run32 where the user's key ends in Run, so one can't be derived from the other by
// swapping the root.
const QString KMachineApproved = QStringLiteral(
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run32");
// Names both the session and the stored credentials; storedPassword() looks the password up under
// the same name.
const QString KUser = QStringLiteral("alice@example.com");

// Takes the file name from the handler, so that the test's machine entry has the name the handler
// looks for.
QString machineAutostartFile()
{
    return QDir(g_Folders.machine.path()).absolutePath() + "/autostart/" + GeneralPageHandler::autostartFileName();
}

// The parent folder is created first, since QFile does not create folders and the temporary ones
// start without "autostart". A failed QVERIFY leaves only this helper: the test is marked as
// failed, but its caller runs on.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A signed-in session with stored sign-in credentials and the handler's sections built on it.
struct GeneralPageFixture
{
    // Signed out, only the login section is filled, so the other two stay empty. The default flag
    // brings out the password items that the password tests fetch without checking for null.
    explicit GeneralPageFixture(bool withSession = true, QList<int> flags = {423})
        : session(KUser)
        , credentials(dir.path() + "/key", dir.path() + "/credentials")
        , login(SettingsSectionType::Login, nullptr)
        , notifications(SettingsSectionType::Notifications, nullptr)
        , accessibility(SettingsSectionType::Accessibility, nullptr)
        , handler(nullptr)
    {
        for (int flag : flags)
            config.setValue(flag, true);
        session.setConfiguration(&config);
        // Credentials are complete and handed to the session's PasswordChange before any section
        // is filled, so the handler finds them in place. The password "old" is the one the tests
        // must type as the current one.
        credentials.setSavePassword(true);
        credentials.setLoginUsername(KUser);
        Orq::Utils::Credentials::CredentialsData data;
        data.setUsername(KUser);
        data.setPassword("old");
        Orq::Utils::Credentials::UserCredentials user;
        user.setCredentials(Orq::Utils::Credentials::VEK, data);
        credentials.addCredentials(user);
        change()->setCredentialsManager(&credentials);
        // The session object exists in both cases; signed out just means that the handler gets a
        // null pointer.
        Orq::Sessions::SessionManagerBase* s = withSession ? &session : nullptr;
        handler.populateSection(&login, s, &login);
        if (withSession) {
            handler.populateSection(&notifications, s, &notifications);
            handler.populateSection(&accessibility, s, &accessibility);
        }
    }

    // The tests use it to see what was sent and to give the server's answer through answer().
    Orq::Sessions::PasswordChange* change() { return Orq::Sessions::PasswordChange::of(&session); }

    // Looks through the top items and one level of children, which is where the password fields
    // sit, under UpdatePassword. Returns null if the id is not there, so a caller that
    // dereferences the result must first choose flags that produce the item.
    SettingsItem* item(Id::Value id) const
    {
        for (auto* section : {&login, &notifications, &accessibility}) {
            for (SettingsItem* top : section->getItemsList()) {
                if (top->getTextId() == id)
                    return top;
                for (SettingsItem* child : top->childItemList())
                    if (child->getTextId() == id)
                        return child;
            }
        }
        return nullptr;
    }

    // Reads through the credentials manager instead of the fields, so it tells what was really
    // stored after a password change.
    QString storedPassword() const
    {
        Orq::Utils::Credentials::UserCredentials user;
        credentials.getCredentials(KUser, user);
        return user.getCredentials(Orq::Utils::Credentials::VEK).getPassword();
    }

    // Types and accepts a password field's text as the control does.
    void enter(Id::Value id, const QString& text)
    {
        // The edited text alone already enables or disables the following fields; setting the
        // value stands for accepting the input. Typing comes first, as it would for a user.
        item(id)->setEditedText(text);
        item(id)->setValue(text);
    }

    // Members are constructed in this order: the folder must exist before the credentials take
    // their file paths from it. Destruction runs backwards, so the handler goes before the
    // sections, credentials and session it worked on.
    QTemporaryDir dir;
    Orq::Configuration::Config config;
    Orq::Sessions::SessionManagerBase session;
    Credentials credentials;
    SettingsSection login;
    SettingsSection notifications;
    SettingsSection accessibility;
    GeneralPageHandler handler;
};

// Keeps the order and turns the ids into int, so the result can be compared with the QList<int>
// columns of the data rows.
QList<int> ids(const QList<SettingsItem*>& items)
{
    QList<int> result;
    for (auto* item : items)
        result << item->getTextId();
    return result;
}

// Covers each place that runOnStartupShowsStoredState() may write to. A new source of startup
// state has to be removed here too, or it would leak into the next row.
void clearStartup()
{
    for (const QString& key : {KUserRun, KUserApproved, KMachineRun, KMachineApproved})
        Os::Registry::remove(key, KName);
    Os::Registry::remove(KMachineMsConfig, "hkey");
    QFile::remove(GeneralPageHandler::userAutostartFile());
    QFile::remove(machineAutostartFile());
}

} // namespace

class TestGeneralPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Stores;

private slots:
    void initTestCase()
    {
        // The two stores get different folders, so user and application values cannot end up in
        // the same file.
        Orq::Settings::setPath(Orq::Settings::UserSettings, m_Stores.path() + "/user");
        Orq::Settings::setPath(Orq::Settings::ApplicationSettings, m_Stores.path());
        I18N::initLanguages();
    }

    // Clears only what several tests depend on. The language and the confirmation switches are
    // left alone here, because the tests that read them set or remove their own keys first.
    void init()
    {
        clearStartup();
        Orq::Settings store(Orq::Settings::ApplicationSettings);
        store.remove("login/savepassword");
        store.remove("login/autologin");
    }

    // Shows that the environment set by AutostartFolders has reached the handler. A path outside
    // the temporary folder would mean that the startup tests write and delete the real entry of
    // whoever runs them.
    void autostartStaysInTheTemporaryFolder()
    {
        QVERIFY(GeneralPageHandler::userAutostartFile().startsWith(QDir(g_Folders.user.path()).absolutePath()));
    }

    void loginItems_data()
    {
        QTest::addColumn<bool>("withSession");
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QList<int>>("top");
        QTest::addColumn<QList<int>>("children");
        const QList<int> base = {Id::RememberPassword, Id::SignInAutomatically, Id::RunOnStartup};
        // The flag is set here and the password item is still missing: it takes a session as well
        // as the option.
        QTest::newRow("signed out") << false << QList<int>{Config::PasswordUpdate} << base << QList<int>{};
        QTest::newRow("no password update") << true << QList<int>{} << base << QList<int>{};
        QTest::newRow("password update") << true << QList<int>{Config::PasswordUpdate}
                                         << (base + QList<int>{Id::UpdatePassword})
                                         << QList<int>{Id::CurrentPassword, Id::ForgotPassword, Id::NewPassword,
                                                Id::VerifyNewPassword};
    }

    void loginItems()
    {
        QFETCH(bool, withSession);
        QFETCH(QList<int>, flags);
        QFETCH(QList<int>, top);
        QFETCH(QList<int>, children);
        GeneralPageFixture f(withSession, flags);
        QCOMPARE(ids(f.login.getItemsList()), top);
        // Only the "password update" row has children. Its two new-password fields start disabled
        // because no current password has been typed yet.
        if (!children.isEmpty()) {
            SettingsItem* update = f.item(Id::UpdatePassword);
            QCOMPARE(ids(update->childItemList()), children);
            QVERIFY(!f.item(Id::NewPassword)->isEnabled());
            QVERIFY(!f.item(Id::VerifyNewPassword)->isEnabled());
            QCOMPARE(update->getDescription(false), QStringLiteral("Update password"));
        }
    }

    void languagesListAndStoreTheChoice()
    {
        Orq::Settings store(Orq::Settings::ApplicationSettings);
        // Written before the section is filled, so the item has to start from the stored code. The
        // list shows each language under its own name while the store keeps the code: "fr" appears
        // as "Français", and choosing "Deutsch" stores "de".
        store.setValue("settings/language/active", "fr");
        SettingsSection section(SettingsSectionType::Language, nullptr);
        GeneralPageHandler handler(nullptr);
        handler.populateSection(&section, nullptr, &section);
        QCOMPARE(section.getItemsList().size(), 1);
        SettingsItem* item = section.getItemsList().first();
        QCOMPARE(item->getValues(false),
            (QStringList{"Deutsch", "English", "Español", "Español (América Latina)", "Français", "Français canadien",
                "Italiano", "中文(简体)", "日本語", "한국어"}));
        // Name and code are checked separately, since the item exposes both.
        QCOMPARE(item->getValue(false), QStringLiteral("Français"));
        QCOMPARE(item->getLanguageCode(), QStringLiteral("fr"));

        item->setValue("Deutsch");
        QCOMPARE(store.value("settings/language/active").toString(), QStringLiteral("de"));
        // A name that is not offered is refused and changes nothing.
        item->setValue("Klingon");
        QCOMPARE(item->getValue(false), QStringLiteral("Deutsch"));
        QCOMPARE(store.value("settings/language/active").toString(), QStringLiteral("de"));
    }

    void notificationItemsFollowConfiguration_data()
    {
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QList<int>>("expected");
        // The question about deleting a contact needs no option, so it heads the list in each row.
        QTest::newRow("none") << QList<int>{} << QList<int>{Id::AskBeforeDeletingContact};
        QTest::newRow("314 only") << QList<int>{Config::ScreenSharing}
                                  << QList<int>{Id::AskBeforeDeletingContact, Id::AskBeforeEndingCommunication};
        // ScreenSharing is not among these flags and the question about ending a communication
        // still appears, so more than one option can bring it out.
        QTest::newRow("all") << QList<int>{Config::Chat, Config::Location, Config::SoftphoneCalls}
                             << QList<int>{Id::AskBeforeDeletingContact, Id::AskBeforeDeletingHistoryInformation,
                                    Id::AskBeforePublishingLocation, Id::AskBeforeEndingCommunication,
                                    Id::AskBeforeHoldingCall};
    }

    void notificationItemsFollowConfiguration()
    {
        QFETCH(QList<int>, flags);
        QFETCH(QList<int>, expected);
        GeneralPageFixture f(true, flags);
        QCOMPARE(ids(f.notifications.getItemsList()), expected);
        // The accessibility items do not depend on the flags: the same two are expected in each
        // row.
        QCOMPARE(ids(f.accessibility.getItemsList()), (QList<int>{Id::EnablePopupErrors, Id::EnableTooltips}));
    }

    // The device's key, in a label the user can select to copy, the same each time it is asked.
    void deviceIdShowsTheDeviceKey()
    {
        GeneralPageHandler handler(nullptr);
        SettingsSection section(SettingsSectionType::DeviceID, nullptr);
        handler.populateSection(&section, nullptr, &section);
        QCOMPARE(ids(section.getItemsList()), QList<int>{Id::DeviceId});
        SettingsItem* label = section.getItemsList().first();
        QCOMPARE(label->getType(), SettingsItemType::SelectableLabel);
        const QString key = Orq::Utils::KeyHelper::getDeviceLockKey();
        QVERIFY(!key.isEmpty());
        QCOMPARE(Orq::Utils::KeyHelper::getDeviceLockKey(), key);
        // The handler is asked directly for the label's text, which must be the key itself with
        // nothing added.
        QCOMPARE(handler.getDescriptionText(*label, false), key);
    }

    // The column kind is the number of a SettingsType and is cast back in the test: 1 for the
    // remembered password, 0 for the rest. The default is what counts while the key is missing,
    // and inverted marks a key that holds the opposite of what the switch shows.
    void switchesAreBoundToTheirKeys_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("inverted");
        QTest::newRow("remember") << int(Id::RememberPassword) << 1 << "login/savepassword" << false << false;
        QTest::newRow("contact") << int(Id::AskBeforeDeletingContact) << 0 << "settings/confirmations/removeContact"
                                 << true << false;
        QTest::newRow("history") << int(Id::AskBeforeDeletingHistoryInformation) << 0
                                 << "settings/confirmations/historyRecord" << true << false;
        // The inverted case: the missing key counts as true, so the switch starts off. Turning it
        // on must store false, and writing true from elsewhere must turn it off again.
        QTest::newRow("location") << int(Id::AskBeforePublishingLocation) << 0
                                  << "presence/location_publish/dontAskAgain" << true << true;
        QTest::newRow("end") << int(Id::AskBeforeEndingCommunication) << 0 << "settings/confirmations/endCommunication"
                             << true << false;
        QTest::newRow("hold") << int(Id::AskBeforeHoldingCall) << 0 << "settings/confirmations/holdCall" << true
                              << false;
        QTest::newRow("popups") << int(Id::EnablePopupErrors) << 0 << "settings/accessibility/enablePopupErrors"
                                << false << false;
        QTest::newRow("tooltips") << int(Id::EnableTooltips) << 0 << "settings/accessibility/enableTooltips" << true
                                  << false;
    }

    void switchesAreBoundToTheirKeys()
    {
        QFETCH(int, id);
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(bool, defaultValue);
        QFETCH(bool, inverted);
        // A second session with the same user name, needed because the key has to be removed from
        // the user's store before the fixture builds its items.
        Orq::Sessions::SessionManagerBase owner(KUser);
        Orq::Settings store(static_cast<Orq::Settings::SettingsType>(kind), owner.userLocalData());
        store.remove(key);
        // Together these flags have to bring out each confirmation named in the rows, otherwise
        // item() returns null.
        GeneralPageFixture f(true, {134, 371, 106});
        SettingsItem* item = f.item(static_cast<Id::Value>(id));
        QVERIFY(item);
        // For "contact" this is true != false, so on; for "location" it is true != true, so off.
        QCOMPARE(item->isOn(), defaultValue != inverted);

        item->setOn(!item->isOn());
        // Holds for inverted keys as well: flipping the switch flips the stored value in both
        // cases, so it always ends up opposite to the default.
        QCOMPARE(store.value(key).toBool(), !defaultValue);
        // A change made elsewhere shows on the switch.
        store.setValue(key, defaultValue);
        QCOMPARE(item->isOn(), defaultValue != inverted);
    }

    void rememberPasswordControlsAutomaticSignIn()
    {
        Orq::Settings store(Orq::Settings::ApplicationSettings);
        // Both values are stored before the fixture is created, so automatic sign-in starts
        // enabled and on, and the change below has something to take away.
        store.setValue("login/savepassword", true);
        store.setValue("login/autologin", true);
        GeneralPageFixture f;
        SettingsItem* remember = f.item(Id::RememberPassword);
        SettingsItem* autoLogin = f.item(Id::SignInAutomatically);
        QVERIFY(autoLogin->isEnabled());
        QVERIFY(autoLogin->isOn());

        // Forgetting the password also has to switch automatic sign-in off, in the item and in the
        // store, and the credentials manager has to stop saving.
        remember->setOn(false);
        QVERIFY(!autoLogin->isEnabled());
        QVERIFY(!autoLogin->isOn());
        QCOMPARE(store.value("login/autologin").toBool(), false);
        QCOMPARE(f.credentials.getSavePassword(), false);

        remember->setOn(true);
        QVERIFY(autoLogin->isEnabled());
        // Remembering the password again makes the item available but does not bring back the
        // earlier choice; the user has to switch it on anew.
        QVERIFY(!autoLogin->isOn());
        QCOMPARE(f.credentials.getSavePassword(), true);
    }

    void automaticSignInStartsDisabledWithoutRememberedPassword()
    {
        // init() has removed the stored choice, and remembering the password is off by default.
        GeneralPageFixture f(false);
        QVERIFY(!f.item(Id::SignInAutomatically)->isEnabled());
    }

    // An empty string or an invalid QVariant means that this source is not written at all. The
    // last two columns are the expected result: whether the switch shows on, and whether the user
    // may change it.
    void runOnStartupShowsStoredState_data()
    {
        QTest::addColumn<QString>("userRun");
        QTest::addColumn<QVariant>("userApproved");
        QTest::addColumn<bool>("userDesktop");
        QTest::addColumn<QString>("machineRun");
        QTest::addColumn<bool>("machineDesktop");
        QTest::addColumn<QString>("msconfig");
        QTest::addColumn<QVariant>("machineApproved");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("enabled");
        const QVariant none;
        QTest::newRow("nothing") << "" << none << false << "" << false << "" << none << false << true;
        QTest::newRow("user run") << "C:\\p.exe" << none << false << "" << false << "" << none << true << true;
        // The length is given because the array contains a zero byte, at which a plain string
        // literal would end. A first byte of 3 turns an existing Run entry off; the next row shows
        // that 2 leaves it on.
        QTest::newRow("user run disabled by 03") << "C:\\p.exe" << QVariant(QByteArray("\x03\x00", 2)) << false << ""
                                                 << false << "" << none << false << true;
        QTest::newRow("user run approved 02")
            << "C:\\p.exe" << QVariant(QByteArray("\x02\x00", 2)) << false << "" << false << "" << none << true << true;
        // An autostart file of the user counts the same as a Run value: on and changeable.
        QTest::newRow("user autostart entry") << "" << none << true << "" << false << "" << none << true << true;
        // A machine-wide entry starts the program too, but the switch is read-only for it.
        QTest::newRow("machine run") << "" << none << false << "C:\\p.exe" << false << "" << none << true << false;
        // Disabling the machine entry changes the shown state to off, yet the switch stays
        // read-only, because the Run entry is still there.
        QTest::newRow("machine run disabled 03")
            << "" << none << false << "C:\\p.exe" << false << "" << QVariant(QByteArray("\x03", 1)) << false << false;
        QTest::newRow("machine autostart entry") << "" << none << false << "" << true << "" << none << true << false;
        // An MSConfig entry for HKLM shows as off and also locks the switch.
        QTest::newRow("msconfig HKLM") << "" << none << false << "" << false << "HKLM" << none << false << false;
        // Without a Run entry, an approval value whose first byte is 0 shows as on, and here the
        // switch stays changeable, unlike in the other machine rows that show on.
        QTest::newRow("machine approved only")
            << "" << none << false << "" << false << "" << QVariant(QByteArray("\x00", 1)) << true << true;
    }

    void runOnStartupShowsStoredState()
    {
        QFETCH(QString, userRun);
        QFETCH(QVariant, userApproved);
        QFETCH(bool, userDesktop);
        QFETCH(QString, machineRun);
        QFETCH(bool, machineDesktop);
        QFETCH(QString, msconfig);
        QFETCH(QVariant, machineApproved);
        QFETCH(bool, on);
        QFETCH(bool, enabled);
        // Everything is written before the fixture exists, because the item takes its state when
        // the section is filled. Absent sources are skipped instead of being written empty, since
        // an empty value would still be an entry.
        if (!userRun.isEmpty())
            Os::Registry::setValue(KUserRun, KName, userRun);
        if (userApproved.isValid())
            Os::Registry::setValue(KUserApproved, KName, userApproved);
        if (userDesktop)
            writeFile(GeneralPageHandler::userAutostartFile(), "[Desktop Entry]\nType=Application\n");
        if (!machineRun.isEmpty())
            Os::Registry::setValue(KMachineRun, KName, machineRun);
        if (machineDesktop)
            writeFile(machineAutostartFile(), "[Desktop Entry]\nType=Application\n");
        if (!msconfig.isEmpty())
            Os::Registry::setValue(KMachineMsConfig, "hkey", msconfig);
        if (machineApproved.isValid())
            Os::Registry::setValue(KMachineApproved, KName, machineApproved);

        // No session is needed: the startup item belongs to the ones shown signed out.
        GeneralPageFixture f(false);
        SettingsItem* item = f.item(Id::RunOnStartup);
        QCOMPARE(item->isOn(), on);
        QCOMPARE(item->isEnabled(), enabled);
        // Showing the state writes nothing.
        QCOMPARE(Os::Registry::value(KUserRun, KName).toString(), userRun);
        QCOMPARE(QFile::exists(GeneralPageHandler::userAutostartFile()), userDesktop);
    }

    // Starts from an entry for another program path that an approval value of 3 holds off, so
    // switching on has to replace the one and get rid of the other.
    void runOnStartupSwitchWritesUserEntry()
    {
        Os::Registry::setValue(KUserApproved, KName, QByteArray("\x03", 1));
        Os::Registry::setValue(KUserRun, KName, "C:\\old.exe");
        GeneralPageFixture f(false);
        SettingsItem* item = f.item(Id::RunOnStartup);
        QVERIFY(!item->isOn());

        item->setOn(true);
        // The handler has to write the path with native separators; on Windows the forward slashes
        // Qt uses become backslashes.
        const QString path = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
        QCOMPARE(Os::Registry::value(KUserRun, KName).toString(), path);
        // The old approval value must go, because its 3 would keep the fresh Run entry switched
        // off.
        QVERIFY(!Os::Registry::contains(KUserApproved, KName));
        QFile desktop(GeneralPageHandler::userAutostartFile());
        QVERIFY(desktop.open(QIODevice::ReadOnly));
        const QByteArray entry = desktop.readAll();
        // Closed before the switch is turned off below, as Windows refuses to delete a file that
        // is still open.
        desktop.close();
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        // The quotes keep a path with spaces together as one program name in the Exec line.
        QVERIFY(entry.contains("Exec=\"" + path.toUtf8() + "\"\n"));

        // Switching off removes the Run value and the file but leaves the approval value as it
        // stands, here the 2 written just before.
        Os::Registry::setValue(KUserApproved, KName, QByteArray("\x02", 1));
        item->setOn(false);
        QVERIFY(!Os::Registry::contains(KUserRun, KName));
        QVERIFY(!QFile::exists(GeneralPageHandler::userAutostartFile()));
        QCOMPARE(Os::Registry::value(KUserApproved, KName).toByteArray(), QByteArray("\x02", 1));
    }

    void runOnStartupReadOnlyWritesNothing()
    {
        // A machine-wide entry makes the item read-only and lets it start on. Hence setOn(false)
        // comes first below: setOn(true) alone might pass simply because nothing changed.
        writeFile(machineAutostartFile(), "[Desktop Entry]\nType=Application\n");
        GeneralPageFixture f(false);
        SettingsItem* item = f.item(Id::RunOnStartup);
        QVERIFY(!item->isEnabled());
        item->setOn(false);
        item->setOn(true);
        QVERIFY(!Os::Registry::contains(KUserRun, KName));
        QVERIFY(!QFile::exists(GeneralPageHandler::userAutostartFile()));
    }

    void newPasswordFieldsFollowCurrentPassword()
    {
        GeneralPageFixture f;
        SettingsItem* current = f.item(Id::CurrentPassword);
        SettingsItem* fresh = f.item(Id::NewPassword);
        SettingsItem* verify = f.item(Id::VerifyNewPassword);
        // The typed text is compared with the stored password "old" on each edit, without being
        // accepted: "ol" is not enough, "old" unlocks the new password, and any text there unlocks
        // the field to verify it.
        current->setEditedText("ol");
        QVERIFY(!fresh->isEnabled());
        current->setEditedText("old");
        QVERIFY(fresh->isEnabled());
        QVERIFY(!verify->isEnabled());
        fresh->setEditedText("n");
        QVERIFY(verify->isEnabled());
        // One character too many locks both fields again, although the new password still holds
        // its "n".
        current->setEditedText("olde");
        QVERIFY(!fresh->isEnabled());
        QVERIFY(!verify->isEnabled());
    }

    void passwordUpdateRefusedLocally_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("verify");
        QTest::addColumn<int>("currentError");
        QTest::addColumn<int>("verifyError");
        QTest::newRow("wrong current") << "bad"
                                       << "new"
                                       << "new" << int(Id::CurrentPasswordWrong) << int(Id::NoError);
        // An empty current password is refused without an error text, unlike a wrong one.
        QTest::newRow("empty current") << ""
                                       << "new"
                                       << "new" << int(Id::NoError) << int(Id::NoError);
        // The current password is right here, so the error belongs to the verifying field and the
        // current one stays without.
        QTest::newRow("mismatch") << "old"
                                  << "new"
                                  << "other" << int(Id::NoError) << int(Id::VerifyPasswordDifferentFromNewPassword);
    }

    void passwordUpdateRefusedLocally()
    {
        QFETCH(QString, current);
        QFETCH(QString, fresh);
        QFETCH(QString, verify);
        QFETCH(int, currentError);
        QFETCH(int, verifyError);
        GeneralPageFixture f;
        // The handler's signal and the session's pending requests are both watched, so a request
        // that got out by either way would be noticed.
        QSignalSpy sent(&f.handler, &GeneralPageHandler::updatePassword);
        f.item(Id::UpdatePassword)->setOn(true);
        // The later fields are enabled as they would be after a correct current password.
        f.item(Id::NewPassword)->setEnabled(true);
        f.item(Id::VerifyNewPassword)->setEnabled(true);
        f.enter(Id::CurrentPassword, current);
        f.enter(Id::NewPassword, fresh);
        f.enter(Id::VerifyNewPassword, verify);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(f.change()->pendingCount(), 0);
        QCOMPARE(int(f.item(Id::CurrentPassword)->getErrorTextId()), currentError);
        QCOMPARE(int(f.item(Id::VerifyNewPassword)->getErrorTextId()), verifyError);
        // Waiting starts only with a request that was sent; a refusal must leave the item usable.
        QVERIFY(!f.item(Id::UpdatePassword)->isWaiting());
    }

    void passwordUpdateSucceedsWithTheSentPassword()
    {
        GeneralPageFixture f;
        SettingsItem* update = f.item(Id::UpdatePassword);
        update->setOn(true);
        f.enter(Id::CurrentPassword, "old");
        f.enter(Id::NewPassword, "new");
        // Accepting this field sends the request, since now the current password is right and both
        // new ones agree.
        f.enter(Id::VerifyNewPassword, "new");
        QCOMPARE(f.change()->pendingCount(), 1);
        QCOMPARE(f.change()->lastCurrentPassword(), QStringLiteral("old"));
        QCOMPARE(f.change()->lastNewPassword(), QStringLiteral("new"));
        QVERIFY(update->isWaiting());

        // Accepting the same text again sends nothing more.
        f.item(Id::VerifyNewPassword)->setValue("new");
        QCOMPARE(f.change()->pendingCount(), 1);

        // The user edits the field while the answer is on its way.
        f.enter(Id::NewPassword, "typo");
        QVERIFY(f.change()->answer(true));
        QVERIFY(!update->isWaiting());
        // The field reads "typo" by now, but "new" is what the server accepted. Storing the
        // field's text would leave credentials that no longer match the account.
        QCOMPARE(f.storedPassword(), QStringLiteral("new"));
        QVERIFY(update->isOn());
    }

    void passwordUpdateFailureShowsServerError()
    {
        GeneralPageFixture f;
        SettingsItem* update = f.item(Id::UpdatePassword);
        update->setOn(true);
        f.enter(Id::CurrentPassword, "old");
        f.enter(Id::NewPassword, "new");
        f.enter(Id::VerifyNewPassword, "new");
        Orq::Vek::VekErrorInfo info;
        info.message = "Password too short";
        info.code = 4011;
        QVERIFY(f.change()->answer(false, info));
        QVERIFY(!update->isWaiting());
        QCOMPARE(update->getErrorTextId(), Id::PasswordUpdateFailed);
        // The server's message comes first and its code follows on a line of its own.
        QCOMPARE(update->getErrorText(false), QStringLiteral("Password too short\nError Code: 4011"));
        // After a refusal the account still has its old password, so the stored one must not
        // change.
        QCOMPARE(f.storedPassword(), QStringLiteral("old"));

        // Switching the item off resets the whole attempt: the server's error goes, and the three
        // fields lose their text and errors, so no password stays behind for the next try.
        update->setOn(false);
        QCOMPARE(update->getErrorTextId(), Id::NoError);
        for (auto id : {Id::CurrentPassword, Id::NewPassword, Id::VerifyNewPassword}) {
            QVERIFY(f.item(id)->getValue(false).isEmpty());
            QCOMPARE(f.item(id)->getErrorTextId(), Id::NoError);
        }
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestGeneralPage)
#include "tst_generalpage.moc"
