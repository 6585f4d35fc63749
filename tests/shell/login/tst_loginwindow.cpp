/*
 * Drives the login window's QML scene and checks what it shows, what it writes to the settings and
 * the credential store, and what it emits. A LoginFixture holds the stores in a temporary folder;
 * a test fills them, calls load(), then acts either on scene items found by object name or on the
 * window itself. The QML engine, the style and the application settings are shared between the
 * tests. So initTestCase() must create the style and register the types before a window loads, and
 * init() must remove the login keys before a test or data row starts.
 */
#include "sceneturns.h"
#include "testmain.h"

#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"

#include <Orq/Client.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>

#include <QCoreApplication>
#include <QFile>
#include <QMessageLogContext>
#include <QMetaObject>
#include <QPointF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSize>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

using Orq::Sessions::SessionManagerBase;
using Orq::Utils::Credentials::CredentialsData;
using Orq::Utils::Credentials::CredentialsManager;
using Orq::Utils::Credentials::UserCredentials;
using QML::LoginWindow;

namespace {

// Settings keys that the tests preset or read back. init() removes them, so a value one test
// leaves behind does not decide the outcome of the next.
const QString KAutologin = QStringLiteral("login/autologin");
const QString KSavePassword = QStringLiteral("login/savepassword");
const QString KDmConfigFile = QStringLiteral("defaults/dm_config_file");

// Gives a new settings object on each call. What a test reads or writes therefore goes through
// another object than the window's, and a value seen here has left the window.
Orq::Settings appSettings()
{
    return Orq::Settings(Orq::Settings::ApplicationSettings);
}

// Warnings of the QML engine, and every message of the QML and script categories, while it lives.
class QmlWarnings
{
public:
    // The list and the forwarding target are static, shared by all instances, so only one object
    // may live at a time. A second one would empty the first one's list, and would get handler()
    // back as the previous handler, which would then forward to itself without end.
    explicit QmlWarnings(QQmlEngine* engine)
    {
        s_Seen.clear();
        // Qt takes a plain function here, with no place for an object pointer, which is why
        // handler() and the data it uses are static.
        m_Previous = qInstallMessageHandler(&QmlWarnings::handler);
        s_Previous = m_Previous;
        // Connected without a receiver object, so nothing ends the connection when this object
        // goes. The handle is kept for the destructor to do it, as the shared engine lives on.
        m_Connection = QObject::connect(engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings)
                s_Seen << warning.toString();
        });
    }
    // Both hooks must go: a connection left behind would keep adding to the static list, and a
    // handler left installed would stay active for the tests that follow.
    ~QmlWarnings()
    {
        QObject::disconnect(m_Connection);
        qInstallMessageHandler(m_Previous);
    }
    QStringList seen() const { return s_Seen; }

private:
    // Keeps a message if it is a warning or worse and either its category starts with qml or js,
    // or its text names a QML file. A console.log() in a scene is a debug message and is passed
    // over; a warning of the default category counts only if it mentions, say, "qrc:/Login.qml".
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        const QByteArray category(context.category ? context.category : "");
        const bool qmlCategory = category.startsWith("qml") || category.startsWith("js");
        const bool aboutQml = message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String(".qml"));
        if (type != QtDebugMsg && type != QtInfoMsg && (qmlCategory || aboutQml))
            s_Seen << message;
        // Forwarded whether kept or not, so that messages still reach the handler installed
        // before, which during a run is the one of QTest.
        if (s_Previous)
            s_Previous(type, context, message);
    }

    static QStringList s_Seen;
    static QtMessageHandler s_Previous;
    // The handler to put back at the end. The static copy beside it exists because handler()
    // cannot reach a member.
    QtMessageHandler m_Previous = nullptr;
    QMetaObject::Connection m_Connection;
};

QStringList QmlWarnings::s_Seen;
QtMessageHandler QmlWarnings::s_Previous = nullptr;

// A window on credential stores of its own.
struct LoginFixture
{
    // The order of the members matters. The folder comes first because the paths of the manager
    // are built from it, and destruction runs backwards: the window goes before the model and the
    // manager it was given pointers to, and the folder is removed last.
    QTemporaryDir dir;
    CredentialsManager manager{dir.filePath("credentials_encrypted.db"), dir.filePath("credentials.dat")};
    Utils::Settings::SettingsModel settingsModel{nullptr, nullptr};
    std::unique_ptr<LoginWindow> window;

    LoginFixture() { settingsModel.configure(nullptr); }

    // Builds the window and loads its scene. The fixture keeps ownership, so the pointer is valid
    // until the next load() or the end of the fixture. Null means that the scene did not load;
    // tests check this before they call item(), which needs the root object. Stored users and
    // settings that the window should find at its start have to be in place before this call.
    LoginWindow* load(QObject* model = nullptr)
    {
        window.reset(new LoginWindow(&manager, model ? model : &settingsModel, nullptr));
        if (!window->loadQml())
            return nullptr;
        return window.get();
    }

    // Searches the QObject tree below the root and gives null if nothing has that name.
    // settingsPanel() uses the null to tell that the preferences do not exist at the moment.
    QObject* item(const char* name) const { return window->rootObject()->findChild<QObject*>(name); }

    // Items of the scene by object name through the visual tree, where delegates live.
    QList<QQuickItem*> items(const QString& name, QQuickItem* below = nullptr) const
    {
        // Walks depth first through childItems(), since a delegate has a visual parent but need
        // not be a QObject child that findChild() would reach. Without a start item the walk
        // begins at the root, which is not itself compared. Matches inside other matches are
        // listed too.
        QList<QQuickItem*> found;
        for (QQuickItem* child : (below ? below : qobject_cast<QQuickItem*>(window->rootObject()))->childItems()) {
            if (child->objectName() == name)
                found << child;
            found << items(name, child);
        }
        return found;
    }

    // Stores one user in the manager under the VEK credentials. It has to return void, because a
    // failing QVERIFY leaves by a plain return. That ends only this helper: the test is marked as
    // failed, but its body goes on.
    void storeUser(const QString& name, const QString& password, const QString& dmUrl, bool savePassword = true,
        const QString& displayName = QString())
    {
        CredentialsData data;
        data.setUsername(name);
        data.setDisplayname(displayName);
        data.setPassword(password);
        data.setDmUrl(dmUrl);
        UserCredentials credentials;
        credentials.setCredentials(Orq::Utils::Credentials::VEK, data);
        // Set before the user is added, so that the add already runs under this choice. The "no
        // stored password" row of autoSigninAtStart_data() passes false and expects that no
        // sign-in follows.
        manager.setSavePassword(savePassword);
        QVERIFY(manager.addCredentials(credentials));
    }

    // Makes the user the last one signed in, in both places that keep it: the manager gets the
    // full form of the name, the settings get the name as passed. toFullUri() changes its argument
    // in place, hence the copy.
    void signedInAs(const QString& name)
    {
        QString fullUri = name;
        CredentialsManager::toFullUri(fullUri);
        manager.setLoginUsername(fullUri);
        Orq::Settings::setLoginUsername(&manager, name);
    }

    // Gives an empty string also when the file cannot be opened. A caller that checks for the
    // absence of some text must first check that the content is not empty, or a missing file would
    // pass.
    QString storeContent() const
    {
        QFile file(dir.filePath("credentials.dat"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

// Asks QML itself, by compiling a small object that reads an enum value of the type. If the import
// fails, create() gives null; if the name does not resolve, the property does not receive the
// value. Both count as unknown.
bool loginWindowTypeKnown()
{
    QQmlComponent probe(Utils::SharedQmlEngineHelper::engine());
    probe.setData(
        "import QtQml 2.0\nimport Kelvandor 2.0\nQtObject { property int state: LoginWindow.SigningIn }", QUrl());
    std::unique_ptr<QObject> object(probe.create());
    return object && object->property("state").toInt() == LoginWindow::SigningIn;
}

} // namespace

// QTest calls the private slots itself: initTestCase() and cleanupTestCase() once around all
// tests, init() before each test and again before each data row. A slot whose name ends in _data
// supplies the rows for the slot of the same name.
class TestLoginWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void registeredForQml();
    void loadsWithoutWarnings();
    void controlsFollowThemeChanges();
    void loginStatesFollowTheClient_data();
    void loginStatesFollowTheClient();
    void choicesAreStoredAtOnce_data();
    void choicesAreStoredAtOnce();
    void obsoleteKeysAreRemoved();
    void signinCarriesTheTypedValues_data();
    void signinCarriesTheTypedValues();
    void anotherUserClearsPasswordAndChoices();
    void userNamesOfTheServerAddress_data();
    void userNamesOfTheServerAddress();
    void storedUserIsFilledIn_data();
    void storedUserIsFilledIn();
    void autoSigninAtStart_data();
    void autoSigninAtStart();
    void rememberPasswordOffClearsThePassword();
    void passwordsAreNeverStoredInPlainText();
    void quittingWindowIgnoresTheEndOfTheSession();
    void settingsPanel();

private:
    // Owned by this class from initTestCase() to cleanupTestCase(). One style serves all tests, so
    // a test that changes a colour has to put it back.
    QML::Style* m_Style = nullptr;
    bool m_RegisteredByProgram = false;
};

void TestLoginWindow::initTestCase()
{
    m_Style = new QML::Style;
    Application::registerQmlTypes();
    // Must be probed before the registration below. After that the type is known in any case, and
    // registeredForQml() could no longer tell whether the program had done it.
    m_RegisteredByProgram = loginWindowTypeKnown();
    // Until the program registers the type, the remaining tests register it themselves.
    if (!m_RegisteredByProgram)
        qmlRegisterUncreatableType<LoginWindow>("Kelvandor", 2, 0, "LoginWindow", QStringLiteral("test"));
}

void TestLoginWindow::cleanupTestCase()
{
    delete m_Style;
}

// Besides the three keys used now, this clears the two old ones that obsoleteKeysAreRemoved()
// writes, so that a failure there does not spread.
void TestLoginWindow::init()
{
    Orq::Settings settings = appSettings();
    for (const QString& key : {KAutologin, KSavePassword, KDmConfigFile, QStringLiteral("login/username"),
             QStringLiteral("login/displayname")})
        settings.remove(key);
}

void TestLoginWindow::registeredForQml()
{
    QVERIFY2(m_RegisteredByProgram, "Application::registerQmlTypes does not make LoginWindow known to QML");
}

void TestLoginWindow::loadsWithoutWarnings()
{
    LoginFixture fixture;
    // Installed before load(), so that messages from compiling and creating the scene are caught
    // as well.
    QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
    LoginWindow* window = fixture.load();
    QVERIFY(window);
    // Minimum and maximum equal the size, which means that the user cannot resize the window.
    QCOMPARE(window->size(), QSize(285, 445));
    QCOMPARE(window->minimumSize(), QSize(285, 445));
    QCOMPARE(window->maximumSize(), QSize(285, 445));
    QCOMPARE(window->title(), QCoreApplication::applicationName());
    QCOMPARE(window->helpContext(), QString("loginWindow"));

    // Every part of the scene shows once: the menu bar with its entries, progress, the options.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QObject* menuBar = fixture.item("menuBar");
    QVERIFY(menuBar);
    QVERIFY(menuBar->property("menuModel").value<QObject*>());
    QVERIFY(qobject_cast<QQuickItem*>(menuBar)->height() > 0);
    window->setSettingsVisible(true);
    // The preferences appear only some time after the panel is made visible, so the test waits for
    // them instead of looking once.
    QTRY_VERIFY(fixture.item("preferencesView"));
    QVERIFY(!fixture.items("settingsSection").isEmpty());
    window->setSettingsVisible(false);
    // The numbers are those of loginStatesFollowTheClient_data(): 2 is detecting a proxy, 14
    // signed in, 15 signing out, 0 signed out; 5 lies between 3 and 8, which both stand for
    // signing in. A frame is awaited after each state, so that warnings that arise only when a
    // state is shown are caught too.
    for (int state : {2, 5, 14, 15, 0}) {
        window->sessionStateChange(nullptr, SessionManagerBase::State(state));
        QVERIFY(TestSupport::nextFrame(window));
    }

    QCOMPARE(warnings.seen(), QStringList());
}

void TestLoginWindow::controlsFollowThemeChanges()
{
    LoginFixture fixture;
    QVERIFY(fixture.load());
    // With both a user and a password the button is enabled, which the check below makes sure of
    // before its colour is compared.
    fixture.item("usernameBox")->setProperty("editText", "alice@demo.example");
    fixture.item("passwordField")->setProperty("text", "secret");
    QObject* button = fixture.item("signInButton");
    QVERIFY(button->property("enabled").toBool());
    QCOMPARE(button->property("color").value<QColor>(), m_Style->getColor("PrimaryButton"));

    const QColor original = m_Style->getColor("PrimaryBackground");
    m_Style->changeColor("PrimaryBackground", "#123456");
    // The colour is read while the change is in force, but compared only after the original is
    // back. A failing QCOMPARE returns at once, and comparing here would leave the changed colour
    // in the shared style for later tests.
    const QColor changed = button->property("color").value<QColor>();
    m_Style->changeColor("PrimaryBackground", original.name());

    QCOMPARE(changed, QColor("#123456"));
}

void TestLoginWindow::loginStatesFollowTheClient_data()
{
    // The state is a plain int so that rows can hold numbers without a state of their own: 16 and
    // -1 are both expected to end as SignedOut.
    QTest::addColumn<int>("platformState");
    QTest::addColumn<int>("expected");
    QTest::newRow("idle") << 0 << int(LoginWindow::SignedOut);
    QTest::newRow("detecting proxy") << 1 << int(LoginWindow::DetectingProxy);
    QTest::newRow("proxy credentials") << 2 << int(LoginWindow::DetectingProxy);
    QTest::newRow("connecting") << 3 << int(LoginWindow::SigningIn);
    QTest::newRow("connecting xmpp") << 8 << int(LoginWindow::SigningIn);
    QTest::newRow("opening session") << 13 << int(LoginWindow::SigningIn);
    QTest::newRow("operating") << 14 << int(LoginWindow::SignedIn);
    QTest::newRow("signing out") << 15 << int(LoginWindow::SigningOut);
    QTest::newRow("unknown") << 16 << int(LoginWindow::SignedOut);
    QTest::newRow("negative") << -1 << int(LoginWindow::SignedOut);
}

// Sends states through the signal of a real client object, so the connection to the window's slot
// is tested together with the mapping. The scene and the menu bar are then compared with the state
// reached.
void TestLoginWindow::loginStatesFollowTheClient()
{
    QFETCH(int, platformState);
    QFETCH(int, expected);
    LoginFixture fixture;
    LoginWindow* window = fixture.load();
    QVERIFY(window);
    Orq::Client client(nullptr, nullptr, QString(), false);
    QVERIFY(QObject::connect(&client, &Orq::Client::sessionStateChange, window, &LoginWindow::sessionStateChange));
    // Start from a state that differs from the expected one, so that every row is a change.
    const auto start = SessionManagerBase::State(expected == LoginWindow::SigningIn ? 14 : 4);
    emit client.sessionStateChange(nullptr, start);
    // Watches only from here on, so the change to the start state is not counted.
    QSignalSpy changes(window, &LoginWindow::loginStateChanged);

    // Sent twice on purpose: the repeated state must not be announced again, so the count below is
    // 1 and not 2.
    emit client.sessionStateChange(nullptr, SessionManagerBase::State(platformState));
    emit client.sessionStateChange(nullptr, SessionManagerBase::State(platformState));

    QCOMPARE(window->loginState(), expected);
    QCOMPARE(changes.count(), 1);
    // The form gives way to the progress while the client works.
    const bool signedOut = expected == LoginWindow::SignedOut;
    QCOMPARE(fixture.item("form")->property("visible").toBool(), signedOut);
    QCOMPARE(fixture.item("progress")->property("visible").toBool(), !signedOut);
    const bool cancellable = expected == LoginWindow::DetectingProxy || expected == LoginWindow::SigningIn;
    // A session the window shows (one without a main window) is signed out from its button.
    const bool signedIn = expected == LoginWindow::SignedIn;
    // Worked through for "operating": cancellable is false and signedIn is true, so the button
    // shows and reads "Sign Out". For "signing out" both are false and the button is hidden,
    // although the progress still shows.
    QCOMPARE(fixture.item("cancelButton")->property("visible").toBool(), cancellable || signedIn);
    if (cancellable || signedIn)
        QCOMPARE(fixture.item("cancelButton")->property("text").toString(),
            cancellable ? QStringLiteral("Cancel") : QStringLiteral("Sign Out"));
    // So do the Sign In and Cancel Sign In entries of the menu bar.
    auto* handler
        = qobject_cast<Utils::MenuBarHandler*>(window->context()->contextProperty("menuBarHandler").value<QObject*>());
    QVERIFY(handler);
    Utils::Menu::MenuItem* signIn = handler->getMenuItem(Utils::MenuBar::ActionId::ESignIn);
    Utils::Menu::MenuItem* cancel = handler->getMenuItem(Utils::MenuBar::ActionId::ECancelSignIn);
    QVERIFY(signIn && cancel);
    // Of the two entries exactly one shows. Visible does not mean usable: in "operating" and
    // "signing out" the cancel entry is shown but disabled, as there is no sign-in left to cancel.
    QCOMPARE(signIn->isVisible(), signedOut);
    QCOMPARE(cancel->isVisible(), !signedOut);
    QCOMPARE(cancel->isEnabled(), cancellable);
}

void TestLoginWindow::choicesAreStoredAtOnce_data()
{
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QString>("key");
    QTest::newRow("remember password") << "rememberPasswordBox" << KSavePassword;
    QTest::newRow("sign in automatically") << "autologinBox" << KAutologin;
}

void TestLoginWindow::choicesAreStoredAtOnce()
{
    QFETCH(QString, checkBox);
    QFETCH(QString, key);
    LoginFixture fixture;
    LoginWindow* window = fixture.load();
    QVERIFY(window);
    QObject* box = fixture.item(checkBox.toLatin1().constData());
    QVERIFY(box);
    // The window's property has another name than the settings key, so it is picked by the key of
    // the row.
    const char* property = key == KSavePassword ? "rememberPasswordChecked" : "autologinChecked";

    // A click in the form reaches the window and the store at once.
    QVERIFY(QMetaObject::invokeMethod(box, "toggled", Q_ARG(bool, true)));
    QVERIFY(window->property(property).toBool());
    // The test only emitted the signal and never set checked, so the tick has to follow from what
    // the handlers did with it.
    QVERIFY(box->property("checked").toBool());
    // Compared as text, because a boolean may come back from the settings either as a bool or as
    // the word; toString() gives "true" for both.
    QCOMPARE(appSettings().value(key).toString(), QString("true"));

    QVERIFY(QMetaObject::invokeMethod(box, "toggled", Q_ARG(bool, false)));
    QCOMPARE(appSettings().value(key).toString(), QString("false"));

    // A change made elsewhere reaches the form.
    appSettings().setValue(key, true);
    // Checked without running the event loop in between: a value written through another settings
    // object has to be in the window by the time setValue() returns.
    QVERIFY(window->property(property).toBool());
    QVERIFY(box->property("checked").toBool());
}

// Written after init() has run, so the keys are really there when the window loads. They must be
// gone once load() returns, without any sign-in.
void TestLoginWindow::obsoleteKeysAreRemoved()
{
    appSettings().setValue("login/username", "old@demo.example");
    appSettings().setValue("login/displayname", "Old");
    LoginFixture fixture;
    QVERIFY(fixture.load());
    QVERIFY(!appSettings().contains("login/username"));
    QVERIFY(!appSettings().contains("login/displayname"));
}

void TestLoginWindow::signinCarriesTheTypedValues_data()
{
    QTest::addColumn<QString>("typedUser");
    QTest::addColumn<QString>("typedPassword");
    QTest::addColumn<QString>("typedAddress");
    QTest::addColumn<bool>("emitted");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("address");
    QTest::newRow("plain") << "alice@demo.example"
                           << "pa ss"
                           << "https://dm.example" << true << "alice@demo.example"
                           << "https://dm.example";
    // Name and address lose their outer blanks, but the password keeps them, since a blank can be
    // part of it: " pw " is expected exactly as typed.
    QTest::newRow("blanks trimmed") << "  bob  "
                                    << " pw "
                                    << " https://dm.example " << true << "bob"
                                    << "https://dm.example";
    QTest::newRow("no address") << "carol"
                                << "pw"
                                << "" << true << "carol"
                                << "";
    // Where nothing is emitted, the expected user and address are left empty; the test returns
    // before it reads them.
    QTest::newRow("no password") << "carol"
                                 << ""
                                 << "https://dm.example" << false << ""
                                 << "";
    QTest::newRow("blank user") << "   "
                                << "pw"
                                << "https://dm.example" << false << ""
                                << "";
}

void TestLoginWindow::signinCarriesTheTypedValues()
{
    QFETCH(QString, typedUser);
    QFETCH(QString, typedPassword);
    QFETCH(QString, typedAddress);
    QFETCH(bool, emitted);
    QFETCH(QString, user);
    QFETCH(QString, address);
    LoginFixture fixture;
    LoginWindow* window = fixture.load();
    QVERIFY(window);
    QSignalSpy signins(window, QOverload<QString, QString, QString>::of(&LoginWindow::signin));

    // The user has to come first: a change of user clears the password and both choices, as
    // anotherUserClearsPasswordAndChoices() shows, so values entered earlier would be lost.
    fixture.item("usernameBox")->setProperty("editText", typedUser);
    fixture.item("passwordField")->setProperty("text", typedPassword);
    fixture.item("addressField")->setProperty("text", typedAddress);
    QObject* rememberBox = fixture.item("rememberPasswordBox");
    QVERIFY(QMetaObject::invokeMethod(rememberBox, "toggled", Q_ARG(bool, true)));
    // Calls the function of the scene directly rather than clicking the button, so that incomplete
    // input reaches it as well.
    QVERIFY(QMetaObject::invokeMethod(window->rootObject(), "signIn"));

    QCOMPARE(signins.count(), emitted ? 1 : 0);
    if (!emitted)
        return;
    QCOMPARE(signins.first().at(0).toString(), user);
    QCOMPARE(signins.first().at(1).toString(), typedPassword);
    QCOMPARE(signins.first().at(2).toString(), address);
    QCOMPARE(appSettings().value(KSavePassword).toString(), QString("true"));
    // The box was never touched and init() had removed the key, so the "false" was written by the
    // window. A choice not made is stored too, not left out.
    QCOMPARE(appSettings().value(KAutologin).toString(), QString("false"));
    // An empty address leaves no key at all, rather than a key with an empty value.
    QCOMPARE(appSettings().contains(KDmConfigFile), !address.isEmpty());
    if (!address.isEmpty())
        QCOMPARE(appSettings().value(KDmConfigFile).toString(), address);
}

void TestLoginWindow::anotherUserClearsPasswordAndChoices()
{
    LoginFixture fixture;
    LoginWindow* window = fixture.load();
    QVERIFY(window);
    window->setUsername("alice");
    window->setPassword("secret");
    window->setRememberPassword(true);
    window->setAutologin(true);

    // Blanks around the same name are no other user.
    window->setUsername("  alice ");
    // The name is compared and kept in its trimmed form, so "  alice " equals "alice" and nothing
    // is cleared.
    QCOMPARE(window->username(), QString("alice"));
    QCOMPARE(window->password(), QString("secret"));

    window->setUsername("bob");
    QCOMPARE(window->password(), QString());
    QVERIFY(!window->rememberPasswordChecked());
    QVERIFY(!window->autologinChecked());
    // The cleared choices are stored at once as "false", so those made for alice do not carry over
    // to bob at the next start.
    QCOMPARE(appSettings().value(KSavePassword).toString(), QString("false"));
    QCOMPARE(appSettings().value(KAutologin).toString(), QString("false"));
    QCOMPARE(fixture.item("passwordField")->property("text").toString(), QString());
}

void TestLoginWindow::userNamesOfTheServerAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("expected");
    // The users are stored as zed, alice, bob but listed in alphabetical order, and alice appears
    // under her display name. The others have none and appear under their user name.
    QTest::newRow("first server") << "https://a.example"
                                  << QStringList{"Alice", "bob@demo.example", "zed@demo.example"};
    QTest::newRow("second server") << "https://b.example" << QStringList{"carol@demo.example"};
    QTest::newRow("unknown server") << "https://c.example" << QStringList();
    // Without an address the list is empty; it does not fall back to the users of all servers.
    QTest::newRow("no address") << "" << QStringList();
}

void TestLoginWindow::userNamesOfTheServerAddress()
{
    QFETCH(QString, address);
    QFETCH(QStringList, expected);
    LoginFixture fixture;
    fixture.storeUser("zed@demo.example", "z", "https://a.example");
    fixture.storeUser("alice@demo.example", "a", "https://a.example", true, "Alice");
    fixture.storeUser("bob@demo.example", "b", "https://a.example");
    fixture.storeUser("carol@demo.example", "c", "https://b.example");
    LoginWindow* window = fixture.load();
    QVERIFY(window);
    // Begins at the second server, so that the rows for another address have to replace a list
    // that already holds carol.
    window->setVekAddress("https://b.example");

    fixture.item("addressField")->setProperty("text", address);

    QCOMPARE(window->usernames(), expected);
    QCOMPARE(fixture.item("usernameBox")->property("count").toInt(), expected.size());
}

void TestLoginWindow::storedUserIsFilledIn_data()
{
    QTest::addColumn<bool>("savePasswordKey");
    QTest::addColumn<QString>("storedDmUrl");
    QTest::addColumn<bool>("lastUserKnown");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("password kept") << true << "https://a.example" << true << "alice@demo.example"
                                   << "a-pw";
    // An empty stored address matches any server, so the password is filled in. In "other server"
    // the stored address differs from the configured one: the name is still filled in, the
    // password is not.
    QTest::newRow("kept for any server") << true << "" << true << "alice@demo.example"
                                         << "a-pw";
    QTest::newRow("remember off") << false << "https://a.example" << true << "alice@demo.example"
                                  << "";
    QTest::newRow("other server") << true << "https://b.example" << true << "alice@demo.example"
                                  << "";
    // Here alice was the last to sign in but has no stored credentials, so the window falls back
    // to bob, who signed in before her, with his password.
    QTest::newRow("last user gone") << true << "https://a.example" << false << "bob@demo.example"
                                    << "b-pw";
}

void TestLoginWindow::storedUserIsFilledIn()
{
    QFETCH(bool, savePasswordKey);
    QFETCH(QString, storedDmUrl);
    QFETCH(bool, lastUserKnown);
    QFETCH(QString, user);
    QFETCH(QString, password);
    LoginFixture fixture;
    appSettings().setValue(KDmConfigFile, "https://a.example");
    appSettings().setValue(KSavePassword, savePasswordKey);
    appSettings().setValue(KAutologin, true);
    fixture.storeUser("bob@demo.example", "b-pw", "https://a.example");
    // The order of the two sign-ins counts: bob first, then alice, which makes alice the last user
    // and bob the earlier one to fall back to.
    fixture.signedInAs("bob@demo.example");
    if (lastUserKnown)
        fixture.storeUser("alice@demo.example", "a-pw", storedDmUrl);
    fixture.signedInAs("alice@demo.example");

    LoginWindow* window = fixture.load();
    QVERIFY(window);

    QCOMPARE(window->vekAddress(), QString("https://a.example"));
    QCOMPARE(window->username(), user);
    QCOMPARE(window->password(), password);
    // The box follows the password that was filled in, not the stored key alone: in "other server"
    // the key is true, yet the box stays clear. The autologin choice is kept even without a
    // password.
    QCOMPARE(window->rememberPasswordChecked(), !password.isEmpty());
    QVERIFY(window->autologinChecked());
    QCOMPARE(fixture.item("usernameBox")->property("editText").toString(), user);
    QCOMPARE(fixture.item("passwordField")->property("text").toString(), password);
    // The user name is there: the keys wait in the password field.
    auto* passwordField = qobject_cast<QQuickItem*>(fixture.item("passwordField"));
    QVERIFY(passwordField);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Only an active window has a reliable focus item, hence the wait above. The item may be an
    // inner part of the password field, so descendants of the field are accepted too.
    QQuickItem* keys = window->activeFocusItem();
    QVERIFY2(keys && (keys == passwordField || passwordField->isAncestorOf(keys)),
        keys ? qPrintable(keys->objectName() + QLatin1Char(' ') + keys->metaObject()->className()) : "no item");
}

void TestLoginWindow::autoSigninAtStart_data()
{
    QTest::addColumn<bool>("autologinKey");
    QTest::addColumn<bool>("passwordStored");
    QTest::addColumn<bool>("requested");
    QTest::addColumn<int>("signins");
    // All three conditions are needed for a sign-in: the stored choice, a stored password and the
    // request by the caller. Each further row takes away exactly one of them.
    QTest::newRow("signs in") << true << true << true << 1;
    QTest::newRow("not requested") << true << true << false << 0;
    QTest::newRow("auto sign-in off") << false << true << true << 0;
    QTest::newRow("no stored password") << true << false << true << 0;
}

void TestLoginWindow::autoSigninAtStart()
{
    QFETCH(bool, autologinKey);
    QFETCH(bool, passwordStored);
    QFETCH(bool, requested);
    QFETCH(int, signins);
    LoginFixture fixture;
    appSettings().setValue(KAutologin, autologinKey);
    appSettings().setValue(KSavePassword, true);
    fixture.storeUser("alice@demo.example", "a-pw", QString(), passwordStored);
    fixture.signedInAs("alice@demo.example");
    LoginWindow* window = fixture.load();
    QVERIFY(window);
    QSignalSpy spy(window, QOverload<QString, QString, QString>::of(&LoginWindow::signin));

    // The count is compared right after this call, without an event loop in between, so the
    // sign-in must be emitted before showWindow() returns. The window has to show in every row.
    window->showWindow(requested, false);

    QVERIFY(window->isVisible());
    QCOMPARE(spy.count(), signins);
    if (signins)
        QCOMPARE(spy.first().mid(0, 2), QVariantList({"alice@demo.example", "a-pw"}));
}

void TestLoginWindow::rememberPasswordOffClearsThePassword()
{
    LoginFixture fixture;
    fixture.storeUser("alice@demo.example", "a-pw", "https://a.example");
    LoginWindow* window = fixture.load();
    QVERIFY(window);
    window->setVekAddress("https://a.example");
    window->setUsername("alice@demo.example");
    window->setPassword("a-pw");
    // Turned off last, after the user and the password are set, because a change of user resets
    // this choice.
    window->setRememberPassword(false);

    // Called directly in place of a real session. This is the point where the choice reaches the
    // credential store: the password goes, while the user and the server address stay.
    window->cbSessionOpened();

    UserCredentials stored;
    QVERIFY(fixture.manager.getCredentials("alice@demo.example", stored));
    const CredentialsData data = stored.getCredentials(Orq::Utils::Credentials::VEK);
    QCOMPARE(data.getPassword(), QString());
    QVERIFY(!data.getSavePassword());
    QCOMPARE(data.getDmUrl(), QString("https://a.example"));
    // Gone from the disk too: a new start finds no password.
    CredentialsManager reopened(
        fixture.dir.filePath("credentials_encrypted.db"), fixture.dir.filePath("credentials.dat"));
    QVERIFY(reopened.getCredentials("alice@demo.example", stored));
    QCOMPARE(stored.getCredentials(Orq::Utils::Credentials::VEK).getPassword(), QString());
}

void TestLoginWindow::passwordsAreNeverStoredInPlainText()
{
    LoginFixture fixture;
    const QString password = QStringLiteral("correct horse battery staple");
    fixture.storeUser("alice@demo.example", password, "https://a.example");

    QVERIFY(!fixture.storeContent().isEmpty());
    QVERIFY(!fixture.storeContent().contains(password));
    // Also rules out the password being merely encoded, which the comparison with the plain text
    // alone would miss.
    QVERIFY(!fixture.storeContent().contains(QString::fromLatin1(password.toUtf8().toBase64())));

    // The same installation reads it back; without the installation's key it is lost, not garbled.
    CredentialsManager reopened(
        fixture.dir.filePath("credentials_encrypted.db"), fixture.dir.filePath("credentials.dat"));
    UserCredentials stored;
    QVERIFY(reopened.getCredentials("alice@demo.example", stored));
    QCOMPARE(stored.getCredentials(Orq::Utils::Credentials::VEK).getPassword(), password);

    QTemporaryDir otherInstall;
    // Only this one file is copied, so the other installation does not have the database of the
    // first. The user and the address can still be read there, but the password comes back empty.
    QVERIFY(QFile::copy(fixture.dir.filePath("credentials.dat"), otherInstall.filePath("credentials.dat")));
    CredentialsManager copied(
        otherInstall.filePath("credentials_encrypted.db"), otherInstall.filePath("credentials.dat"));
    QVERIFY(copied.getCredentials("alice@demo.example", stored));
    QCOMPARE(stored.getCredentials(Orq::Utils::Credentials::VEK).getPassword(), QString());
    QCOMPARE(stored.getCredentials(Orq::Utils::Credentials::VEK).getDmUrl(), QString("https://a.example"));
}

void TestLoginWindow::quittingWindowIgnoresTheEndOfTheSession()
{
    LoginFixture fixture;
    fixture.storeUser("alice@demo.example", "a-pw", QString());
    fixture.signedInAs("alice@demo.example");
    LoginWindow* window = fixture.load();
    QVERIFY(window);
    appSettings().setValue(KSavePassword, true);

    // Called with false, it must leave the stored choice as it was.
    window->cbActionQuit(false);
    QCOMPARE(appSettings().value(KSavePassword).toString(), QString("true"));
    window->setUsername("typed-while-quitting");
    window->cbActionQuit(true);
    // The typed name is another user than alice, and a change of user already sets the choice to
    // false, as in anotherUserClearsPasswordAndChoices().
    QCOMPARE(appSettings().value(KSavePassword).toString(), QString("false"));
    QCOMPARE(window->loginState(), int(LoginWindow::SigningOut));

    // The end of the session may arrive while the program is already quitting. It must then
    // neither replace the typed name nor take the window out of SigningOut.
    window->cbSessionClosed();
    QCOMPARE(window->username(), QString("typed-while-quitting"));
    QCOMPARE(window->loginState(), int(LoginWindow::SigningOut));
}

void TestLoginWindow::settingsPanel()
{
    LoginFixture fixture;
    LoginWindow* window = fixture.load();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QSignalSpy visibility(window, &LoginWindow::settingsVisibleChanged);
    QObject* panel = fixture.item("settingsPanel");
    // The preferences do not exist until the panel is first opened.
    QVERIFY(!fixture.item("preferencesView"));

    // Opening the panel shows the signed-out preferences on their first page.
    window->showSettings();
    // The panel is already open from the line above, so this must not announce a second change:
    // the count stays at 1.
    window->setSettingsVisible(true);
    QCOMPARE(visibility.count(), 1);
    QVERIFY(panel->property("visible").toBool());
    QTRY_VERIFY(fixture.item("preferencesView"));
    QCOMPARE(fixture.settingsModel.activePageType(), int(Utils::Settings::SettingsPageType::General));
    QCOMPARE(fixture.item("pageSelectorTitle")->property("text").toString(), QStringLiteral("General"));
    QCOMPARE(window->helpContext(), QStringLiteral("general"));

    // A click on a page of the list asks the model to show that page.
    auto* selector = qobject_cast<QQuickItem*>(fixture.item("pageSelector"));
    // mouseClick() expects window coordinates, so the middle of the item is first mapped to the
    // scene, which fills the window.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
        selector->mapToScene(QPointF(selector->width() / 2, selector->height() / 2)).toPoint());
    auto* list = qobject_cast<QQuickItem*>(fixture.item("pageList"));
    QTRY_VERIFY(list->isVisible());
    // Two pages of 30 each and a border of 1 above and below: 62 in all. The click below lands at
    // 1 + 30 + 15 = 46, the middle of the second row, which is Advanced.
    QCOMPARE(list->height(), 2 * 30.0 + 2);
    QTest::mouseClick(
        window, Qt::LeftButton, Qt::NoModifier, list->mapToScene(QPointF(list->width() / 2, 1 + 30 + 15)).toPoint());
    QCOMPARE(fixture.settingsModel.activePageType(), int(Utils::Settings::SettingsPageType::Advanced));
    QCOMPARE(fixture.item("pageSelectorTitle")->property("text").toString(), QStringLiteral("Advanced"));

    // Closing the panel lets the pages know that none is shown any more.
    window->hideSettings();
    QVERIFY(!panel->property("visible").toBool());
    // One change for opening and one for closing; the repeated open call added none.
    QCOMPARE(visibility.count(), 2);
    QTRY_VERIFY(!fixture.item("preferencesView"));
    // The model drops its active page on closing, yet the reopening below comes back to Advanced,
    // so the page last shown is remembered apart from the active one.
    QCOMPARE(fixture.settingsModel.activePageType(), int(Utils::Settings::SettingsPageType::Invalid));
    QCOMPARE(window->helpContext(), QStringLiteral("loginWindow"));

    // Opened again, the panel returns to the page last shown.
    window->setSettingsVisible(true);
    QTRY_VERIFY(fixture.item("preferencesView"));
    QCOMPARE(fixture.settingsModel.activePageType(), int(Utils::Settings::SettingsPageType::Advanced));
    window->hideSettings();

    // Only the signed-out window opens its options.
    window->sessionStateChange(nullptr, SessionManagerBase::State(3));
    // State 3 is the "connecting" row, which means signing in. The request is ignored then, not
    // kept for later.
    window->showSettings();
    QVERIFY(!window->settingsVisible());
}

// The test class is declared in this source file, so the meta-object code generated for it has to
// be included after it, as the last line does.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestLoginWindow)
#include "tst_loginwindow.moc"
