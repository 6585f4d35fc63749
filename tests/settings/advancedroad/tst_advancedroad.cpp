// The Advanced and Extensions pages as a user works them: signed in, the preferences opened from
// the menu bar, the controls clicked and typed into, and what the program then stored.

#include "logwatch.h"
#include "messagebox_answerer.h"
#include "preferencesroad.h"
#include "qmlwarnings.h"
#include "testmain.h"

#include "Utils/Base/app_logging.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <Orq/ApiProvider/ConnectorData.h>
#include <Orq/ApiProvider/Controller.h>
#include <Orq/Client.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>
#include <Orq/Utils/Credentials/SessionCredentialsManager.h>
#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QFile>
#include <QPointer>

#include <memory>

using namespace TestSupport::Preferences;
using Orq::ApiProvider::ConnectorData;
using TestSupport::Demo::app;

namespace {

// The full address, as the SIP account shows it. The stored credentials and the server account go
// by the bare "alice" instead.
QString alice()
{
    return TestSupport::Demo::address(QStringLiteral("alice"));
}

Orq::Settings appStore()
{
    return Orq::Settings(Orq::Settings::ApplicationSettings);
}

// The file belongs to the signed-in user, so a current session must exist before this is called:
// the session pointer is used unchecked.
Orq::Settings userStore()
{
    return Orq::Settings(Orq::Settings::UserSettings, app()->currentSession()->userLocalData());
}

// Every drawn control of that name for the item with that text id, in the order they show.
QList<QQuickItem*> controls(const QString& name, SettingsItemTextId::Value textId)
{
    // Several controls can share an object name or a text id, so both are compared, and hidden
    // ones are left out. Nothing found gives an empty list; callers then take value(0), which
    // yields a null pointer to check, where at(0) would assert.
    QList<QQuickItem*> found;
    TestSupport::collect(rootItem(), name, found);
    QList<QQuickItem*> result;
    for (QQuickItem* item : found) {
        if (item->property("settingsTextId").toInt() == textId && item->isVisible())
            result << item;
    }
    return result;
}

// The drawn switch that reads text.
QQuickItem* switchReading(const QString& text)
{
    // Add-in switches are told apart by the text they show, the name of the add-in. The first
    // visible match wins, and null means there is none.
    QList<QQuickItem*> found;
    TestSupport::collect(rootItem(), QStringLiteral("settingsSwitch"), found);
    for (QQuickItem* item : found) {
        if (item->property("text").toString() == text && item->isVisible())
            return item;
    }
    return nullptr;
}

// Clicks into a text field, replaces its text by typing, and leaves it with Tab.
bool typeIntoItem(QQuickItem* field, const QString& text)
{
    // The field is a wrapper whose real editor sits in its textInput property, so the keyboard
    // focus is awaited there; keys sent earlier could go to another item. True means that the keys
    // were sent, not that the field took them: callers check the text or the stored value
    // themselves.
    if (!clickOn(field))
        return false;
    auto* input = field->property("textInput").value<QQuickItem*>();
    if (!input || !QTest::qWaitFor([input] { return input->hasActiveFocus(); }))
        return false;
    // Select all and delete, so that the typed text replaces what the field held instead of
    // joining it. The Tab at the end moves the focus out of the field, as a user who is done with
    // it would.
    QTest::keyClick(mainWindow(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(mainWindow(), Qt::Key_Backspace);
    TestSupport::typeText(mainWindow(), text);
    QTest::keyClick(mainWindow(), Qt::Key_Tab);
    return true;
}

// Whether a label that reads text is shown.
bool labelShown(const QString& text)
{
    // The whole text has to match, so "Connected: No" and "Connected: Yes" are different labels.
    QList<QQuickItem*> labels;
    TestSupport::collect(rootItem(), QStringLiteral("settingsLabel"), labels);
    for (QQuickItem* label : labels) {
        if (label->isVisible() && label->property("text").toString() == text)
            return true;
    }
    return false;
}

// A file that cannot be opened reads as empty. A check that some text is missing therefore proves
// something only together with one that finds another text in the same reading.
QString logContent()
{
    QFile file(ZQ::Core::Logging::ApacheLogger::currentLogFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// One signed-in session serves all the tests: initTestCase() prepares it once, and each test then
// opens its page anew through openPage(). Stored settings, credentials and add-ins stay from one
// test to the next, while the watch for QML warnings starts afresh for each.
class TestAdvancedRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;
    // The controller creates the connector and hands out a pointer; QPointer turns null should the
    // object be deleted elsewhere.
    QPointer<ConnectorData> m_Installed;
    // Every road works the pages without a QML warning.
    std::unique_ptr<TestSupport::QmlMessages> m_Qml;

    // A failed check in here ends this helper alone. The calling test goes on to its next line,
    // although the failure is already recorded.
    void openPage(SettingsPageType::Value page)
    {
        // The menu and the typed keys need an active window, so activation is asked for and
        // awaited before the menu is opened.
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        QVERIFY(openFromMenu());
        QVERIFY(choosePage(page));
    }

private slots:
    void initTestCase()
    {
        // The log starts before the application does. Account setting and add-in are both in place
        // before the sign-in, so the session begins with them.
        QVERIFY(TestSupport::startLog());
        QVERIFY(app()->initialize());
        // The service lets add-ins in; one is installed and already decided on.
        QVERIFY(TestSupport::Demo::configureAccount(
            QStringLiteral("alice"), {{Orq::Configuration::ConfigId::ApiProvider, true}}));
        m_Installed = app()->apiProviderController()->addConnector(QStringLiteral("Calendar Bridge"),
            QStringLiteral("Northwind Tools"), QStringLiteral("Puts calls in the diary"), QStringLiteral("2.1"));
        // The state is set outright so that extensionConnectors() can later check that switching
        // another add-in left this one alone.
        m_Installed->setState(ConnectorData::Rejected);
        QVERIFY(TestSupport::Demo::signInAgain());
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void init() { m_Qml = std::make_unique<TestSupport::QmlMessages>(app()->getMainWindow()->engine()); }

    void cleanup()
    {
        // The messages are copied and the recorder is dropped before the check, because a failing
        // QVERIFY2 returns at once and would leave the recorder in place.
        const QStringList seen = m_Qml->seen();
        m_Qml.reset();
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
    }

    void loggingOnAndLogsCleared()
    {
        openPage(SettingsPageType::Advanced);
        using ZQ::Core::Logging::ApacheLogger;
        // The first click is meant to switch logging off, so the test has to start with logging
        // on.
        QVERIFY(ApacheLogger::isRunning());

        QVERIFY(clickOn(control(QStringLiteral("settingsSwitch"), SettingsItemTextId::EnableBasicLogging)));
        QTRY_VERIFY(!ApacheLogger::isRunning());
        QCOMPARE(appStore().value(QStringLiteral("settings/loggingenabled")).toBool(), false);
        // Detailed logging went off with basic logging and waits for it.
        QQuickItem* detailed = control(QStringLiteral("settingsSwitch"), SettingsItemTextId::EnableAdvancedLogging);
        // The same item is used again after basic logging returns, so its enabled state is
        // followed through both changes.
        QVERIFY(detailed);
        QTRY_VERIFY(!detailed->isEnabled());

        QVERIFY(clickOn(control(QStringLiteral("settingsSwitch"), SettingsItemTextId::EnableBasicLogging)));
        QTRY_VERIFY(ApacheLogger::isRunning());
        QCOMPARE(appStore().value(QStringLiteral("settings/loggingenabled")).toBool(), true);
        QTRY_VERIFY(detailed->isEnabled());
        QVERIFY(clickOn(detailed));
        QTRY_COMPARE(appStore().value(QStringLiteral("settings/advloggingenabled")).toBool(), true);

        // The marker is first shown to be in the file. Without that, its absence after the
        // clearing would prove nothing.
        APP_LOG(2) << "Written before the logs were cleared";
        QVERIFY(logContent().contains(QLatin1String("Written before the logs were cleared")));
        QVERIFY(clickOn(control(QStringLiteral("settingsButton"), SettingsItemTextId::ClearAllLogs)));
        Dialogs::MessageWindow* box = nullptr;
        // The assignment sits inside the polled condition, so box ends up as the window that
        // finally appeared. The extra parentheses mark the assignment as intended.
        QTRY_VERIFY((box = TestSupport::shownMessageWindow()));
        QPushButton* remove = TestSupport::buttonLabelled(box, QStringLiteral("Delete Logs"));
        QVERIFY(remove);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QVERIFY(remove->isVisible());
        remove->click();
        QTRY_VERIFY(!TestSupport::shownMessageWindow());
        // Both checks use one reading of the file. The marker is gone, yet the new first message
        // is there, which also proves that the file could be read and that logging went on after
        // the deletion.
        const QString after = logContent();
        QVERIFY(!after.contains(QLatin1String("Written before the logs were cleared")));
        QVERIFY(after.contains(QLatin1String("Log files removed. Starting over!!!")));
        QVERIFY(ApacheLogger::isRunning());
    }

    void manualProxyStored()
    {
        openPage(SettingsPageType::Advanced);
        Orq::Settings proxy(Orq::Settings::ProxySettings);
        // The three choices and both fields share one text id, so the object name separates the
        // kinds and the position separates the choices. The stored type follows the position in
        // the cases tried here: choice 2 stores 2 and choice 0 stores 0.
        const QList<QQuickItem*> choices
            = controls(QStringLiteral("proxyChoice"), SettingsItemTextId::ProxyRestartText);
        QCOMPARE(choices.size(), 3);
        QVERIFY(choices.at(0)->property("checked").toBool());
        QQuickItem* server
            = controls(QStringLiteral("proxyServerField"), SettingsItemTextId::ProxyRestartText).value(0);
        QVERIFY(server);
        // With no proxy chosen the server field is locked, so the choice has to come before any
        // typing.
        QVERIFY(!server->isEnabled());

        QVERIFY(clickOn(choices.at(2)));
        QTRY_COMPARE(proxy.value(QStringLiteral("proxy_settings/type")).toInt(), 2);
        // "Use client proxy" puts the keyboard into the server field.
        auto* serverInput = server->property("textInput").value<QQuickItem*>();
        QTRY_VERIFY(serverInput->hasActiveFocus());
        QVERIFY(server->isEnabled());

        // Blanks are dropped; the port takes digits only.
        QVERIFY(typeIntoItem(server, QStringLiteral("proxy .example.com")));
        // Typed as "proxy .example.com" and stored as "proxy.example.com": the blank is lost and
        // the rest is kept in order.
        QTRY_COMPARE(
            proxy.value(QStringLiteral("proxy_settings/httpserver")).toString(), QStringLiteral("proxy.example.com"));
        QQuickItem* port = controls(QStringLiteral("proxyPortField"), SettingsItemTextId::ProxyRestartText).value(0);
        QVERIFY(typeIntoItem(port, QStringLiteral("80a80")));
        QTRY_COMPARE(proxy.value(QStringLiteral("proxy_settings/httpport")).toString(), QStringLiteral("8080"));
        // The typed "80a80" gives "8080" in the field as well, so what the user sees agrees with
        // what is stored.
        QCOMPARE(port->property("text").toString(), QStringLiteral("8080"));

        // Back to no proxy: the servers stay stored for a later return.
        QVERIFY(clickOn(choices.at(0)));
        QTRY_COMPARE(proxy.value(QStringLiteral("proxy_settings/type")).toInt(), 0);
        // Only the type went back to 0. The server name is still the one typed before, though its
        // field is locked again.
        QCOMPARE(
            proxy.value(QStringLiteral("proxy_settings/httpserver")).toString(), QStringLiteral("proxy.example.com"));
        QTRY_VERIFY(!server->isEnabled());
    }

    void serviceAndDirectoryCredentials()
    {
        openPage(SettingsPageType::Advanced);
        // The service's accounts show their user names and cannot be edited.
        QQuickItem* sip = control(QStringLiteral("credentialsUsernameField"), SettingsItemTextId::SIPCredentials);
        QVERIFY(sip);
        // The service's SIP account appears under its full address, is read-only and has no
        // password field at all.
        QCOMPARE(sip->property("text").toString(), alice());
        QVERIFY(sip->property("readOnly").toBool());
        QVERIFY(controls(QStringLiteral("credentialsPasswordField"), SettingsItemTextId::SIPCredentials).isEmpty());
        // The property alone does not prove the lock, so a key is really typed into the field and
        // the text has to stay as it was.
        QVERIFY(clickOn(sip));
        TestSupport::typeText(mainWindow(), QStringLiteral("x"));
        QCOMPARE(sip->property("text").toString(), alice());
        QQuickItem* account = control(QStringLiteral("credentialsUsernameField"), SettingsItemTextId::VEKCredentials);
        QVERIFY(account);
        // The server account reads as the user signed in.
        QCOMPARE(account->property("text").toString(), QStringLiteral("alice"));

        // The directory's: a user name, then the password that goes with it.
        QQuickItem* user = control(QStringLiteral("credentialsUsernameField"), SettingsItemTextId::LDAPCredentials);
        QQuickItem* password = control(QStringLiteral("credentialsPasswordField"), SettingsItemTextId::LDAPCredentials);
        QVERIFY(user);
        QVERIFY(password);
        // The password waits for a user name: its field opens once "alice.dir" has been entered,
        // and that is polled for because the change need not be immediate.
        QVERIFY(!password->isEnabled());
        QVERIFY(typeIntoItem(user, QStringLiteral("alice.dir")));
        QTRY_VERIFY(password->isEnabled());
        QVERIFY(typeIntoItem(password, QStringLiteral("dirpass")));

        // Filled through the reference parameter. The && reads the password only after the call
        // has reported success, and QTRY_VERIFY repeats both until the entry has arrived.
        Orq::Utils::Credentials::CredentialsData current;
        QTRY_VERIFY(
            app()->currentSession()->credentialsManager()->getCurrentCredentials(Orq::Utils::Credentials::LDAP, current)
            && current.getPassword() == QLatin1String("dirpass"));
        QCOMPARE(current.getUsername(), QStringLiteral("alice.dir"));
        // The session's credentials and those the client keeps under the user name are two places,
        // and the new entry has to reach both.
        Orq::Utils::Credentials::UserCredentials stored;
        QVERIFY(app()->client()->getCredentialsManager()->getCredentials(QStringLiteral("alice"), stored));
        QCOMPARE(stored.getCredentials(Orq::Utils::Credentials::LDAP).getUsername(), QStringLiteral("alice.dir"));
        // The password is masked (TextInput.Password).
        QCOMPARE(password->property("echoMode").toInt(), 2);
    }

    void myRoomPinChanged()
    {
        openPage(SettingsPageType::Advanced);
        // The service's data of the room is shown.
        QQuickItem* number = control(QStringLiteral("settingsInputField"), SettingsItemTextId::MyRoomDialInNumber);
        QVERIFY(number);
        // Any text will do here: the test needs to know that the room's data arrived, not which
        // number it is.
        QVERIFY(!number->property("text").toString().isEmpty());
        QQuickItem* pin = control(QStringLiteral("settingsInputField"), SettingsItemTextId::MyRoomPin1);
        QVERIFY(pin);

        // Letters never reach a PIN: the field takes the digits alone.
        QVERIFY(typeIntoItem(pin, QStringLiteral("12ab34")));
        // "12ab34" leaves "1234". The PIN is looked up as a secret of the user and must not turn
        // up in the plain user settings, which the next check makes sure of.
        QTRY_COMPARE(app()->client()->getCredentialsManager()->getSecret(
                         app()->currentSession()->userName(), QStringLiteral("security/myRoomPin1")),
            QStringLiteral("1234"));
        QVERIFY(!userStore().contains(QStringLiteral("security/myRoomPin1")));
        QCOMPARE(pin->property("text").toString(), QStringLiteral("1234"));
    }

    void extensionConnectors()
    {
        // An add-in installed while the program runs joins the list.
        const QPointer<ConnectorData> later = app()->apiProviderController()->addConnector(QStringLiteral("Recorder"),
            QStringLiteral("Contoso Audio"), QStringLiteral("Records calls"), QStringLiteral("1.0"));
        // Rejected before the page opens, so that the switch starts in the off position and the
        // first click turns it on.
        later->setState(ConnectorData::Rejected);
        openPage(SettingsPageType::Extensions);
        QVERIFY(switchReading(QStringLiteral("Calendar Bridge")));
        QQuickItem* recorder = switchReading(QStringLiteral("Recorder"));
        QVERIFY(recorder);

        // Switched on, the add-in is accepted and its details show under it.
        QVERIFY(clickOn(recorder));
        // state() is compared as an int, so the enumerator is converted: QCOMPARE wants the same
        // type on both sides.
        QTRY_COMPARE(later->state(), int(ConnectorData::Accepted));
        QTRY_VERIFY(labelShown(QStringLiteral("Description: Records calls")));
        QVERIFY(labelShown(QStringLiteral("Vendor Name: Contoso Audio")));
        QVERIFY(labelShown(QStringLiteral("Connected: No")));
        // The add-in connects: its details are read anew.
        later->setConnected(true);
        QTRY_VERIFY(labelShown(QStringLiteral("Connected: Yes")));

        // The second click takes the acceptance back. Calendar Bridge has been rejected since
        // initTestCase() and must still be so, which shows that each switch works on its own
        // add-in.
        QVERIFY(clickOn(recorder));
        QTRY_COMPARE(later->state(), int(ConnectorData::Rejected));
        QCOMPARE(m_Installed->state(), int(ConnectorData::Rejected));
    }
};

// The test class carries Q_OBJECT inside a .cpp file, so the moc output has to be included after
// the class.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestAdvancedRoad)
#include "tst_advancedroad.moc"
