// The Outgoing Calls page: which switches it holds, the server services behind two of them (busy
// and error states included) and the highlight-to-call hot key kept in the user's settings.
#include "Utils/Settings/PageContentProviders/outgoing_calls_handler.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"

#include "../../common/testmain.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Services/ShortcutDialController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QKeySequence>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace Utils::Settings;
using Id = SettingsItemTextId;
using Orq::Configuration::ConfigId;
using Orq::Services::CallSettingsObject;
using Orq::Services::ShortcutDialController;

namespace {

// Opens the user settings anew on each call, so no test holds on to an object. The directory
// behind it is set in initTestCase(), which therefore has to run before the first call.
Orq::Settings userStore()
{
    return Orq::Settings(Orq::Settings::UserSettings);
}

// The page of a session with the configuration values and the server services of a case; the
// server answers changes only when the test says so.
struct OutgoingPageFixture
{
    // The order of the steps matters: configuration, hot-key controller and services are all in
    // the session before configure() builds the page, so the tests start from a complete page.
    // servicesReportedAfterThePageIsBuilt() needs the opposite order and so sets up its objects by
    // hand.
    explicit OutgoingPageFixture(const QList<int>& flags = {ConfigId::SoftphoneCalls},
        const QList<int>& services = {CallSettingsObject::AutomaticCallback, CallSettingsObject::HideNumber})
        : session(QStringLiteral("alice@example.com"))
        , page(SettingsPageType::OutgoingCalls, &apiController, nullptr)
    {
        // Only the listed flags are set to true; the others keep whatever a fresh Config gives
        // them.
        for (int flag : flags)
            config.setValue(flag, true);
        session.setConfiguration(&config);
        session.setShortcutDialController(&dialController);
        session.getCallSettingsHandler()->setProvisionedTypes(services);
        QSignalSpy ready(session.getCallSettingsHandler(), &Orq::Services::CallSettingsHandler::servicesReady);
        session.getCallSettingsHandler()->requestServices();
        // QSignalSpy::wait() counts only signals that arrive while it runs, so true means the
        // report came through the event loop after requestServices() had returned. The result is
        // kept for a test to check.
        servicesReady = ready.wait();
        // The delay is set on the service objects themselves, so this comes after the wait for the
        // report. From here on a request stays pending until answerPendingRequest() is called,
        // which lets a test look at the state in between.
        for (int type : services)
            service(type)->setResponseDelay(-1);
        page.configure(&session);
    }

    CallSettingsObject* service(int type) const
    {
        return session.getCallSettingsHandler()->getCallSettingsObject(type);
    }

    // The cast gives null if the page was built with a provider of another type.
    OutgoingCallsHandler* handler() const { return qobject_cast<OutgoingCallsHandler*>(page.getContentProvider()); }

    // Lists the top-level items of the first section. A page without sections gives an empty list,
    // because first() must not be called on an empty QList.
    QList<SettingsItem*> items() const
    {
        const QList<SettingsSection*> sections = page.getSections();
        return sections.isEmpty() ? QList<SettingsItem*>() : sections.first()->getItemsList();
    }

    // Looks two levels deep: each top-level item, then its children, before the next top-level
    // item. HighlightCallKeySequence, for example, is found as a child of HighlightCall. An id
    // that is on neither level gives null.
    SettingsItem* item(Id::Value id) const
    {
        for (SettingsItem* top : items()) {
            if (top->getTextId() == id)
                return top;
            for (SettingsItem* child : top->childItemList()) {
                if (child->getTextId() == id)
                    return child;
            }
        }
        return nullptr;
    }

    // The order of these members is a rule. The session is handed pointers to config and
    // dialController, and the page one to apiController. Members are destroyed in reverse, so the
    // page goes first, then the session, and the objects they were given go last.
    Orq::ApiProvider::Controller apiController;
    Orq::Configuration::Config config;
    ShortcutDialController dialController;
    Orq::Sessions::SessionManagerBase session;
    bool servicesReady = false;
    SettingsPage page;
};

// Keeps the order of the items, so a comparison with an expected list checks their places on the
// page as well as their presence. Children are not included; pass childItemList() to list those.
QList<int> ids(const QList<SettingsItem*>& items)
{
    QList<int> result;
    for (const SettingsItem* item : items)
        result << item->getTextId();
    return result;
}

// Key names as a German desktop shows them.
class KeyNamesTranslator : public QTranslator
{
public:
    // A null string tells Qt that there is no translation, and it falls back to the source text.
    // So Ctrl+Shift+C becomes Strg+Umschalt+C, while Alt or any other text stays as it was.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // QShortcut is the context in which QKeySequence looks up the names of the modifier keys.
        if (qstrcmp(context, "QShortcut") != 0)
            return QString();
        if (qstrcmp(sourceText, "Ctrl") == 0)
            return QStringLiteral("Strg");
        if (qstrcmp(sourceText, "Shift") == 0)
            return QStringLiteral("Umschalt");
        return QString();
    }
    // A QTranslator that has loaded no catalogue calls itself empty, and installTranslator() then
    // returns false. Without this override the check in hotKeyStoredUntranslated() would fail.
    bool isEmpty() const override { return false; }
};

// Native text depends on the platform and on the installed translator, so most expected values are
// computed here instead of being written out.
QString native(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::NativeText);
}

} // namespace

// The tests share one settings store, while each builds its own page and session. A test that
// needs a stored hot key has to write it before it creates the fixture, since the page reads the
// store while it is being built.
class TestOutgoingCallsPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Store;

private slots:
    // Sends the user settings to a temporary directory before anything reads them, so a run
    // neither depends on nor changes the settings of whoever runs it.
    void initTestCase()
    {
        QVERIFY(m_Store.isValid());
        Orq::Settings::setPath(Orq::Settings::UserSettings, m_Store.path());
    }

    // Qt Test calls this before every test function and every data row. Removing both values means
    // that no row starts with a hot key or a switch state left by the one before.
    void init()
    {
        userStore().remove(ShortcutDialController::KEnabledKey);
        userStore().remove(ShortcutDialController::KShortcutKey);
    }

    // The two conditions are independent. SoftphoneCalls or DeskPhoneCalls brings HighlightCall,
    // which ServerCallSettings alone does not; the services the server reports bring the other two
    // switches.
    void itemsFollowConfigurationAndServer_data()
    {
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QList<int>>("services");
        QTest::addColumn<QList<int>>("expected");
        const QList<int> both{CallSettingsObject::AutomaticCallback, CallSettingsObject::HideNumber};
        QTest::newRow("softphone, both services") << QList<int>{
            ConfigId::SoftphoneCalls} << both << QList<int>{Id::AutomaticCallback, Id::HighlightCall, Id::HideNumber};
        QTest::newRow("desk phone, hide number only")
            << QList<int>{ConfigId::DeskPhoneCalls} << QList<int>{CallSettingsObject::HideNumber}
            << QList<int>{Id::HighlightCall, Id::HideNumber};
        QTest::newRow("server settings only")
            << QList<int>{ConfigId::ServerCallSettings} << both << QList<int>{Id::AutomaticCallback, Id::HideNumber};
        QTest::newRow("softphone, no services")
            << QList<int>{ConfigId::SoftphoneCalls} << QList<int>{} << QList<int>{Id::HighlightCall};
    }

    void itemsFollowConfigurationAndServer()
    {
        QFETCH(QList<int>, flags);
        QFETCH(QList<int>, services);
        QFETCH(QList<int>, expected);
        OutgoingPageFixture f(flags, services);
        QVERIFY(f.servicesReady);
        QCOMPARE(ids(f.items()), expected);
    }

    // At sign-in the page is built before the server has reported its services; they are added
    // in their places once it has.
    void servicesReportedAfterThePageIsBuilt()
    {
        Orq::ApiProvider::Controller apiController;
        Orq::Configuration::Config config;
        config.setValue(ConfigId::SoftphoneCalls, true);
        Orq::Sessions::SessionManagerBase session(QStringLiteral("alice@example.com"));
        session.setConfiguration(&config);
        SettingsPage page(SettingsPageType::OutgoingCalls, &apiController, nullptr);
        // Nothing has been requested from the server yet, so the page can hold only HighlightCall,
        // which depends on no service.
        page.configure(&session);
        QCOMPARE(page.getSections().size(), 1);
        SettingsSection* section = page.getSections().first();
        QCOMPARE(ids(section->getItemsList()), QList<int>{Id::HighlightCall});

        QSignalSpy ready(session.getCallSettingsHandler(), &Orq::Services::CallSettingsHandler::servicesReady);
        session.getCallSettingsHandler()->requestServices();
        QVERIFY(ready.wait());
        // Comparing the pointers shows that the section was kept and filled, not replaced.
        // AutomaticCallback has to go in ahead of the item already there, so appending the late
        // items would fail the next check.
        QCOMPARE(page.getSections(), QList<SettingsSection*>{section});
        QCOMPARE(ids(section->getItemsList()), (QList<int>{Id::AutomaticCallback, Id::HighlightCall, Id::HideNumber}));
    }

    // A switch sends the choice, is veiled while the server works and shows what it answered.
    void serverSwitch_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("type");
        QTest::newRow("automatic callback") << int(Id::AutomaticCallback) << int(CallSettingsObject::AutomaticCallback);
        QTest::newRow("hide number") << int(Id::HideNumber) << int(CallSettingsObject::HideNumber);
    }

    void serverSwitch()
    {
        QFETCH(int, id);
        QFETCH(int, type);
        OutgoingPageFixture f;
        SettingsItem* item = f.item(Id::Value(id));
        CallSettingsObject* service = f.service(type);
        QVERIFY(item && service);
        QVERIFY(!item->isWaiting());

        item->setOn(true);
        // The service takes on the requested value at once, before the server has answered. What
        // tells a pending change from a confirmed one is the waiting state, not getActive().
        QVERIFY(service->getActive());
        QVERIFY(item->isWaiting());
        QVERIFY(service->answerPendingRequest());
        QVERIFY(!item->isWaiting());
        QVERIFY(item->isOn());

        // Each showing of the page asks the server again, and the switch shows its answer.
        item->setOn(false);
        // The change to off is answered before the spy is created, so the spy counts only what the
        // new showing of the page causes.
        QVERIFY(service->answerPendingRequest());
        QSignalSpy answered(service, &CallSettingsObject::activeChanged);
        f.page.pageChanged(&f.page);
        QVERIFY(item->isWaiting());
        QVERIFY(service->answerPendingRequest());
        // The signal comes once even though the value was false before and still is: an answer is
        // reported whether or not it changes anything.
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered.first().at(0).toBool(), false);
        QVERIFY(!item->isOn());
    }

    // A page built while the service is on shows it once the page is shown and the server answers.
    void switchShowsTheServerAnswer()
    {
        OutgoingPageFixture f;
        CallSettingsObject* service = f.service(CallSettingsObject::HideNumber);
        // The service is switched on directly, not through the page, so the switch can learn of it
        // only from the service.
        service->setActive(true);
        QVERIFY(service->answerPendingRequest());
        f.page.configure(&f.session);
        // Looked up after the second configure(), so that it is an item the page holds now.
        SettingsItem* item = f.item(Id::HideNumber);
        f.page.pageChanged(&f.page);
        QVERIFY(service->answerPendingRequest());
        QTRY_VERIFY(item->isOn());
    }

    void pendingRequestWhenThePageOpens()
    {
        OutgoingPageFixture busy;
        // The request is left unanswered while the page is configured again. The page therefore
        // has to take the waiting state from the service, as the start of the request was
        // signalled before.
        busy.service(CallSettingsObject::AutomaticCallback)->setActive(true);
        busy.page.configure(&busy.session);
        SettingsItem* item = busy.item(Id::AutomaticCallback);
        QVERIFY(item->isWaiting());
        // Waiting belongs to one service at a time, and configuring the page does not by itself
        // make a switch wait.
        QVERIFY(!busy.item(Id::HideNumber)->isWaiting());
        QVERIFY(busy.service(CallSettingsObject::AutomaticCallback)->answerPendingRequest());
        QVERIFY(!item->isWaiting());
    }

    void refusedChange_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // With both a message and a code, the text shown is the message, a line break and the
        // code.
        QTest::newRow("server's own text") << 5 << 403 << "Forbidden"
                                           << "Forbidden\nError Code: 403";
        QTest::newRow("authentication") << 2 << 0 << QString() << "Authentication failed";
        // A kind the page has no text for gives an empty text, yet the item still carries the
        // error id that refusedChange() checks.
        QTest::newRow("unknown kind") << 42 << 0 << QString() << QString();
    }

    void refusedChange()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        OutgoingPageFixture f;
        SettingsItem* item = f.item(Id::HideNumber);
        CallSettingsObject* service = f.service(CallSettingsObject::HideNumber);
        // Has to be set before the switch is moved, because it applies to the next request only.
        service->failNextRequest(kind, code, message);
        item->setOn(true);
        QVERIFY(service->answerPendingRequest());
        QCOMPARE(item->getErrorTextId(), Id::HideNumberError);
        QCOMPARE(item->getErrorText(false), shown);
        // The value taken on when the request was sent is rolled back by the refusal, in the
        // service and in the switch alike.
        QVERIFY(!service->getActive());
        QVERIFY(!item->isOn());

        // The failure was used up by the first request, so the same change now succeeds, and its
        // success clears the old error.
        item->setOn(true);
        QVERIFY(service->answerPendingRequest());
        QCOMPARE(item->getErrorTextId(), Id::NoError);
        QVERIFY(item->isOn());
    }

    void serviceGoneTakesItsSwitch()
    {
        OutgoingPageFixture f;
        // QPointer turns null when the item is deleted, which makes the deletion itself testable.
        // The check below retries because the deletion may wait for the event loop.
        QPointer<SettingsItem> item = f.item(Id::AutomaticCallback);
        f.session.getCallSettingsHandler()->withdrawService(CallSettingsObject::AutomaticCallback);
        QTRY_VERIFY(!item);
        QCOMPARE(ids(f.items()), (QList<int>{Id::HighlightCall, Id::HideNumber}));
    }

    // A switch and its error text lead to the same service. A type of -1 stands for an id without
    // a service, where null is expected.
    void objectForTextId_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("type");
        QTest::newRow("callback") << int(Id::AutomaticCallback) << int(CallSettingsObject::AutomaticCallback);
        QTest::newRow("callback error") << int(Id::AutomaticCallbackError)
                                        << int(CallSettingsObject::AutomaticCallback);
        QTest::newRow("hide number") << int(Id::HideNumber) << int(CallSettingsObject::HideNumber);
        QTest::newRow("hide number error") << int(Id::HideNumberError) << int(CallSettingsObject::HideNumber);
        QTest::newRow("other") << int(Id::HighlightCall) << -1;
    }

    void objectForTextId()
    {
        QFETCH(int, id);
        QFETCH(int, type);
        OutgoingPageFixture f;
        QCOMPARE(f.handler()->getCallSettingsObjectForTextId(Id::Value(id)), type < 0 ? nullptr : f.service(type));
    }

    void hotKeyChoices()
    {
        OutgoingPageFixture f;
        SettingsItem* keys = f.item(Id::HighlightCallKeySequence);
        QVERIFY(keys);
        QCOMPARE(keys->getType(), SettingsItemType::DropDown);
        // The order counts as well as the content: the first entry is the default hot key, and
        // highlightToCallKey() presses Down twice to reach the third, Ctrl+Shift+R.
        QCOMPARE(keys->getValues(false),
            (QStringList{native(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
                native(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)),
                native(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)),
                native(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)),
                native(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)),
                native(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_1)),
                native(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_6))}));
        QCOMPARE(ids(f.item(Id::HighlightCall)->childItemList()),
            (QList<int>{Id::HighlightCallHelpText, Id::HighlightCallKeySequence}));
    }

    // The first hot key by default, stored at once; a stored one is kept even when it is not
    // offered.
    void storedHotKey_data()
    {
        // An empty stored text means that nothing is written, so that row starts without a stored
        // hot key. Ctrl+F12 is not among the choices offered.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        const QString first = native(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        const QString sixth = native(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_1));
        QTest::newRow("none") << QString() << first;
        QTest::newRow("an offered one") << sixth << sixth;
        QTest::newRow("another one") << "Ctrl+F12"
                                     << "Ctrl+F12";
    }

    void storedHotKey()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        if (!stored.isEmpty())
            userStore().setValue(ShortcutDialController::KShortcutKey, stored);
        OutgoingPageFixture f;
        QCOMPARE(f.item(Id::HighlightCallKeySequence)->getValue(false), shown);
        // The row without a stored key shows here that building the page is enough to write the
        // default; no user action is needed.
        QCOMPARE(userStore().value(ShortcutDialController::KShortcutKey).toString(), shown);
    }

    // With the key names translated, the page shows them translated but stores the key in the form
    // every language reads back; a key stored translated by an earlier version is still read.
    void hotKeyStoredUntranslated()
    {
        KeyNamesTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Makes sure the translator is in effect; otherwise the checks below would say nothing
        // about translated names.
        QCOMPARE(native(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)), QStringLiteral("Strg+Umschalt+C"));
        {
            OutgoingPageFixture f;
            // The switch has to be on, because getShortcut() gives an empty sequence while it is
            // off.
            f.item(Id::HighlightCall)->setOn(true);
            SettingsItem* keys = f.item(Id::HighlightCallKeySequence);
            QCOMPARE(keys->getValue(false), QStringLiteral("Strg+Umschalt+C"));
            keys->setValue(QStringLiteral("Strg+Umschalt+M"));
            QCOMPARE(
                userStore().value(ShortcutDialController::KShortcutKey).toString(), QStringLiteral("Ctrl+Shift+M"));
            QCOMPARE(f.dialController.getShortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
        }
        // Written after the first fixture is gone, so that only the second page reads it. Building
        // that page also rewrites the stored text: Strg+Umschalt+R becomes Ctrl+Shift+R.
        userStore().setValue(ShortcutDialController::KShortcutKey, QStringLiteral("Strg+Umschalt+R"));
        OutgoingPageFixture f;
        QCOMPARE(f.item(Id::HighlightCallKeySequence)->getValue(false), QStringLiteral("Strg+Umschalt+R"));
        QCOMPARE(userStore().value(ShortcutDialController::KShortcutKey).toString(), QStringLiteral("Ctrl+Shift+R"));
        QVERIFY(QCoreApplication::removeTranslator(&translator));
    }

    // The switch and the choice reach the store, and the hot-key watcher reads them each time.
    void hotKeyReachesTheWatcher()
    {
        OutgoingPageFixture f;
        SettingsItem* highlight = f.item(Id::HighlightCall);
        SettingsItem* keys = f.item(Id::HighlightCallKeySequence);
        QVERIFY(!highlight->isOn());
        // Empty because the switch is off, although building the page has already stored the
        // default key.
        QVERIFY(f.dialController.getShortcut().isEmpty());
        QSignalSpy reread(&f.dialController, &ShortcutDialController::shortcutKeySequenceChanged);

        highlight->setOn(true);
        QCOMPARE(reread.count(), 1);
        QVERIFY(userStore().value(ShortcutDialController::KEnabledKey).toBool());
        QCOMPARE(f.dialController.getShortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));

        const QString chosen = native(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
        keys->setValue(chosen);
        QCOMPARE(userStore().value(ShortcutDialController::KShortcutKey).toString(), chosen);
        QCOMPARE(f.dialController.getShortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));

        // Counted afresh, since the test does not fix how many signals the choice of a key sends.
        // After this, each move of the switch must add exactly one.
        const int before = reread.count();
        highlight->setOn(false);
        QCOMPARE(reread.count(), before + 1);
        QVERIFY(f.dialController.getShortcut().isEmpty());
        highlight->setOn(true);
        QCOMPARE(reread.count(), before + 2);
        // Switching off hides the key from the watcher but does not forget it: Ctrl+Shift+M comes
        // back, not the default Ctrl+Shift+C.
        QCOMPARE(f.dialController.getShortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    }

    // HighlightCallKeySequence is a child item, so this also relies on item() searching below the
    // top level.
    void texts_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("callback") << int(Id::AutomaticCallback) << "Automatic Callback";
        QTest::newRow("highlight") << int(Id::HighlightCall) << "Highlight to Call";
        QTest::newRow("hot key") << int(Id::HighlightCallKeySequence) << "Set Hotkey";
        QTest::newRow("hide number") << int(Id::HideNumber) << "Block My Caller ID";
    }

    void texts()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        OutgoingPageFixture f;
        QCOMPARE(f.item(Id::Value(id))->getDescription(false), text);
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestOutgoingCallsPage)
#include "tst_outgoingcallspage.moc"
