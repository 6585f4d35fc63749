// The user's call services: the quick call-settings menu (its entries as the configuration and the
// server offer them, the switches, the badge and the tooltip) and what the service then does with
// calls; pasting numbers into the dial pad; the output volume kept for the next session.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Providers/media_volume_helper.h"
#include "Utils/Calls/call_settings_toolbar_helper.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "libqml/items/qml_tool_tip.h"
#include "libqml/items/tool_tip_view.h"
#include "libqml/utils/qml_clipboard_adapter.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Services/VoicemailSettingsHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QRectF>
#include <QSignalSpy>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Services::CallSettingsObject;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using Utils::CallSettingsToolbarHelper;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
using ConfigValues = QHash<int, QVariant>;

// The data columns carry this type through QVariant, which needs it known to the meta-type system.
// The alias also keeps the comma of QHash<int, QVariant> out of the macro's argument.
Q_DECLARE_METATYPE(ConfigValues)

namespace {

// Serves twice: as the list of services a server can offer in the cases, and in cleanup() as the
// list of services to switch off again.
const QList<int> KAllTypes{CallSettingsObject::DoNotDisturb, CallSettingsObject::CallForwardingAlways,
    CallSettingsObject::CallForwardingBusy, CallSettingsObject::CallForwardingNotReachable,
    CallSettingsObject::CallForwardingNoAnswer, CallSettingsObject::RemoteOffice, CallSettingsObject::HideNumber};

// A signed-in session of its own, with the configuration and the services of a case.
struct Session
{
    // Values first, then the configuration is given to the session, then the services are named.
    // The server does not report them yet: that takes servicesReady(). The session is handed the
    // address of the config member, so the values belong to this object.
    Session(const ConfigValues& values, const QList<int>& types)
    {
        config.setValues(values);
        session.setConfiguration(&config);
        handler()->setProvisionedTypes(types);
    }

    Orq::Services::CallSettingsHandler* handler() { return session.getCallSettingsHandler(); }
    Orq::Services::VoicemailSettingsHandler* voicemail() { return session.getVoicemailSettingsHandler(); }
    CallSettingsObject* service(int type) { return handler()->getCallSettingsObject(type); }

    // The server answers the request for the services (again, for a refresh).
    bool servicesReady()
    {
        // The spy exists before the request goes out. wait() runs the event loop and returns true
        // when the signal arrives during it; after the default five seconds it gives up with
        // false. Tests call this a second time to have the services reported again.
        QSignalSpy ready(handler(), &Orq::Services::CallSettingsHandler::servicesReady);
        handler()->requestServices();
        return ready.wait();
    }

    Orq::Sessions::SessionManagerBase session{QStringLiteral("alice")};
    Orq::Configuration::Config config;
};

// Separators and hidden entries are left out, disabled ones are kept: an entry that cannot be used
// still counts as shown.
QStringList shownTexts(const MenuModel* model)
{
    QStringList texts;
    for (MenuItem* entry : model->getItems()) {
        if (!entry->isSeparator() && entry->isVisible())
            texts << entry->getText();
    }
    return texts;
}

// Searches one level only, so an entry of a submenu is reached through getMenuModel() of its
// parent. Hidden and disabled entries are found too, and callers check those states themselves.
// Null means that no entry has the text.
MenuItem* entryNamed(const MenuModel* model, const QString& text)
{
    for (MenuItem* entry : model->getItems()) {
        if (entry->getText() == text)
            return entry;
    }
    return nullptr;
}

// The full quick menu of the demo server.
ConfigValues fullConfig()
{
    // Incoming Calls and Outgoing Calls show up in entriesFollowConfiguration() just in rows where
    // CallSettingsCommandsHidden is true. Voice messaging is not part of this set: the tests that
    // need it add their own key.
    return {{Config::QuickCallSettings, true}, {Config::CallSettingsCommandsHidden, true},
        {Config::QuickRemoteOffice, true}, {Config::QuickCallForwarding, true}, {Config::QuickForwardAlways, true},
        {Config::QuickForwardBusy, true}, {Config::QuickForwardNoAnswer, true},
        {Config::QuickForwardNotReachable, true}, {Config::QuickDoNotDisturb, true}, {Config::QuickHideNumber, true}};
}

// The drawn menus of the application, innermost last.
QList<QWindow*> openPopups()
{
    // The class is recognised by its name in the meta object, so no private header of Qt is needed
    // for it.
    QList<QWindow*> popups;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && QByteArray(window->metaObject()->className()).contains("MenuPopupWindow"))
            popups << window;
    }
    return popups;
}

// Waits until the innermost menu is the focus window. A key sent while a menu is still opening
// would go to the window behind it or to the outer menu. The check for an empty list also keeps
// constLast() from being called on one.
bool menuHasTheKeys()
{
    return QTest::qWaitFor([] {
        const QList<QWindow*> popups = openPopups();
        return !popups.isEmpty() && QGuiApplication::focusWindow() == popups.constLast();
    });
}

// A key as the user presses it, to the window that has the keys.
void pressKey(int key)
{
    // The press may open or close a menu, so the focus window is asked for again before the
    // release, which goes to whichever window is in front by then. If none has the focus, the
    // release is left out.
    QWindow* target = QGuiApplication::focusWindow();
    QVERIFY(target);
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key(key), QString(), Qt::NoModifier);
    if (QWindow* front = QGuiApplication::focusWindow())
        QTest::sendKeyEvent(QTest::Release, front, Qt::Key(key), QString(), Qt::NoModifier);
}

} // namespace

// Two kinds of test live here. Some build a Session and a toolbar helper of their own and look at
// the menu model without drawing anything; the end-to-end ones work the main window of the
// signed-in demo session with mouse and keys. The first kind leaves nothing behind in the demo
// session, the second relies on cleanup() to put the demo services back, so that each test starts
// with no service on and no badge.
class TestCallSettings : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

    // The helper behind the main window's button. Tests with their own Session declare a local
    // variable of the same name, which hides this method there.
    CallSettingsToolbarHelper* helper() const { return mainWindow()->getCallSettingsToolbarHelper(); }
    CallSettingsObject* demoService(int type) const
    {
        return app()->currentSession()->getCallSettingsHandler()->getCallSettingsObject(type);
    }
    QQuickItem* item(const QString& name) const { return findItem(mainWindow()->contentItem(), name); }

    QObject* drawnMenu() const
    {
        // Null both when the host item is not found and when it holds no menu, so callers can poll
        // it while the menu is being made.
        QQuickItem* host = item(QStringLiteral("contextMenuHost"));
        return host ? host->property("menu").value<QObject*>() : nullptr;
    }

    // The quick menu as the user opens it: a right click on the call-settings button.
    bool openQuickMenu()
    {
        QQuickItem* button = item(QStringLiteral("callSettingsButton"));
        // A button without height has not been laid out yet, and a position mapped from it would
        // miss.
        if (!button || !QTest::qWaitFor([button] { return button->isVisible() && button->height() > 0; }))
            return false;
        // A fixed point inside the button, turned into window coordinates because the events go to
        // the window.
        QTest::mouseMove(mainWindow(), button->mapToScene(QPointF(16, 19)).toPoint());
        QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier, button->mapToScene(QPointF(16, 19)).toPoint());
        // An existing menu object is not yet a shown one, so its popup flag is polled as well, and
        // after that the keyboard focus. On return the menu takes keys as well as clicks.
        return QTest::qWaitFor([this] {
            QObject* drawn = drawnMenu();
            return drawn && drawn->property("__popupVisible").toBool();
        }) && menuHasTheKeys();
    }

    // Clicks the drawn entry with the text, once the popup shows it.
    bool clickDrawnEntry(const QString& text)
    {
        QObject* drawn = drawnMenu();
        if (!drawn)
            return false;
        // The items list is read by its property name, so the C++ type of the menu does not matter
        // here.
        QQmlListReference items(drawn, "items");
        QQuickItem* visual = nullptr;
        for (int i = 0; i < items.count() && !visual; ++i) {
            // The drawn text may hold an ampersand that marks the shortcut letter. It is taken out
            // before comparing, so "&Do Not Disturb" matches "Do Not Disturb".
            if (items.at(i)->property("text").toString().remove(QLatin1Char('&')) == text)
                visual = items.at(i)->property("__visualItem").value<QQuickItem*>();
        }
        if (!visual)
            return false;
        // A lambda, not a stored point: the popup may still be growing or moving, so the centre is
        // worked out anew at each use.
        const auto centre = [visual] { return visual->mapToScene(QPointF(visual->width() / 2, visual->height() / 2)); };
        const bool shown = QTest::qWaitFor([&] {
            // The entry may have its size before the popup window is large enough to hold it. The
            // click waits until the centre lies inside the window, as otherwise it would land
            // outside the menu.
            return visual->window() && visual->isVisible() && visual->height() > 0
                && QRectF(QPointF(0, 0), visual->window()->size()).contains(centre());
        });
        if (!shown)
            return false;
        // The pointer goes to the corner first, so that the next move is a real one and enters the
        // entry.
        QTest::mouseMove(visual->window(), QPoint(0, 0));
        QTest::mouseMove(visual->window(), centre().toPoint());
        QTest::mouseClick(visual->window(), Qt::LeftButton, Qt::NoModifier, centre().toPoint());
        return true;
    }

    Orq::Services::VoicemailSettingsHandler* demoVoicemail() const
    {
        return app()->currentSession()->getVoicemailSettingsHandler();
    }

    // False when the badge is hidden and also when it is not found.
    bool badgeShown() const
    {
        QQuickItem* badge = item(QStringLiteral("callSettingsBadge"));
        return badge && badge->isVisible();
    }

private slots:
    void initTestCase()
    {
        // Written before initialize(), so that the setting is already stored when the application
        // starts.
        Orq::Settings(Orq::Settings::ApplicationSettings).setValue(QStringLiteral("settings/use_qml_menus"), true);
        QVERIFY(app()->initialize());
        // The recorder is attached to the shared engine before the sign-in, so it also catches
        // warnings from building the window and its menus.
        TestSupport::QmlMessages qml(Utils::SharedQmlEngineHelper::engine());
        QVERIFY(TestSupport::Demo::signIn());
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        QVERIFY(helper());
        // The quick menu shows its services once the server has reported them.
        QTRY_VERIFY(entryNamed(helper()->getMenuModel(), QStringLiteral("Do Not Disturb"))->isVisible());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void cleanup()
    {
        // Escape closes the menus from the inside outwards, as each key goes to the innermost one.
        // Five rounds are more than the two levels opened here need, and the limit keeps a menu
        // that stays open from hanging the run.
        for (int i = 0; i < 5 && !openPopups().isEmpty(); ++i) {
            menuHasTheKeys();
            pressKey(Qt::Key_Escape);
            QCoreApplication::processEvents();
        }
        // The demo session lives on between tests, so a service switched on in one would decide
        // over the calls of the next. A type the session does not have gives null and is passed
        // over.
        for (int type : KAllTypes) {
            if (CallSettingsObject* service = demoService(type))
                service->setActive(false);
        }
        // Back to voicemail on after three rings, the state without a warning. The values are set
        // on the server's side, so the wait makes sure the client has them before the next test
        // looks at the badge.
        demoVoicemail()->setServerActive(true);
        demoVoicemail()->setServerNoAnswerNumberOfRings(3);
        QTRY_COMPARE(demoVoicemail()->getNoAnswerNumberOfRings(), 3);
        // Tests that place or accept a call leave it running, and it ends here.
        comms()->endAllSessions();
    }

    // Which entries the quick menu shows once the server has reported its services, and whether
    // the button is there at all.
    void entriesFollowConfiguration_data()
    {
        // The columns are the configuration, the services the server offers, the texts expected in
        // order, and whether the button is enabled.
        QTest::addColumn<ConfigValues>("config");
        QTest::addColumn<QList<int>>("provisioned");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("toolbarEnabled");

        const QStringList all{QStringLiteral("Do Not Disturb"), QStringLiteral("Call Forwarding"),
            QStringLiteral("Remote Office"), QStringLiteral("Block My Caller ID"), QStringLiteral("Incoming Calls"),
            QStringLiteral("Outgoing Calls")};
        QTest::newRow("everything") << fullConfig() << KAllTypes << all << true;
        QTest::newRow("do not disturb only")
            << ConfigValues{{Config::QuickCallSettings, true}, {Config::QuickDoNotDisturb, true}} << KAllTypes
            << QStringList{QStringLiteral("Do Not Disturb")} << true;
        // Without QuickCallSettings the button is off, yet the model still has its entry: the two
        // are decided separately.
        QTest::newRow("do not disturb, no quick menu") << ConfigValues{{Config::QuickDoNotDisturb, true}} << KAllTypes
                                                       << QStringList{QStringLiteral("Do Not Disturb")} << false;
        // The configuration allows Do Not Disturb but the server offers just the hidden number, so
        // no entry is shown. The button stays enabled all the same, since it follows the
        // configuration.
        QTest::newRow("do not disturb not provisioned")
            << ConfigValues{{Config::QuickCallSettings, true}, {Config::QuickDoNotDisturb, true}}
            << QList<int>{CallSettingsObject::HideNumber} << QStringList() << true;
        QTest::newRow("forwarding without a kind")
            << ConfigValues{{Config::QuickCallSettings, true}, {Config::QuickCallForwarding, true}} << KAllTypes
            << QStringList() << false;
        // The forwarding step has no entry to fill; the services after it still get theirs.
        QTest::newRow("forwarding without a kind, then the rest")
            << ConfigValues{{Config::QuickCallSettings, true}, {Config::CallSettingsCommandsHidden, true},
                   {Config::QuickCallForwarding, true}, {Config::QuickHideNumber, true}}
            << QList<int>{CallSettingsObject::HideNumber}
            << QStringList{QStringLiteral("Block My Caller ID"), QStringLiteral("Outgoing Calls")} << true;
        // Hide number is neither configured nor offered in this row, and Outgoing Calls appears
        // nevertheless. Do Not Disturb is offered by the server but not configured for the quick
        // menu, so it has no entry of its own.
        QTest::newRow("outgoing calls from this computer's calls")
            << ConfigValues{{Config::QuickCallSettings, true}, {Config::CallSettingsCommandsHidden, true},
                   {Config::QuickCallForwarding, true}, {Config::SoftphoneCalls, true}}
            << QList<int>{CallSettingsObject::DoNotDisturb}
            << QStringList{QStringLiteral("Incoming Calls"), QStringLiteral("Outgoing Calls")} << true;
    }

    void entriesFollowConfiguration()
    {
        QFETCH(ConfigValues, config);
        QFETCH(QList<int>, provisioned);
        QFETCH(QStringList, shown);
        QFETCH(bool, toolbarEnabled);

        Session s(config, provisioned);
        // The helper gets the address of the session, so it is declared after it and destroyed
        // before it.
        CallSettingsToolbarHelper helper(&s.session, nullptr);
        // Compared before the server has answered: the button depends on the configuration alone.
        // The entries come after the answer, so they are compared last.
        QCOMPARE(helper.getToolbarEnabled(), toolbarEnabled);
        QVERIFY(s.servicesReady());
        QCOMPARE(shownTexts(helper.getMenuModel()), shown);
    }

    // Every forwarding kind the server has, in menu order; one without a destination cannot be
    // switched on.
    void forwardingSubmenu()
    {
        Session s(fullConfig(), KAllTypes);
        CallSettingsToolbarHelper helper(&s.session, nullptr);
        QVERIFY(s.servicesReady());
        // The services are already reported when the number is taken away on the server, so the
        // entry has to follow a later change. That takes a moment, hence the polling.
        s.service(CallSettingsObject::CallForwardingBusy)->setServerForwardToPhoneNumber(QString());
        QTRY_VERIFY(!entryNamed(entryNamed(helper.getMenuModel(), QStringLiteral("Call Forwarding"))->getMenuModel(),
            QStringLiteral("Call Forward Busy"))
                         ->isEnabled());

        const MenuModel* submenu = entryNamed(helper.getMenuModel(), QStringLiteral("Call Forwarding"))->getMenuModel();
        QVERIFY(submenu);
        // Call Forward Busy is still in the list although it is disabled, because a kind without a
        // destination is locked, not hidden. Configure closes the list.
        QCOMPARE(shownTexts(submenu),
            (QStringList{QStringLiteral("Call Forward Always"), QStringLiteral("Call Forward Busy"),
                QStringLiteral("Call Forward No Answer"), QStringLiteral("Call Forward Not Reachable"),
                QStringLiteral("Configure")}));
        // Losing the number of one kind must not lock the others.
        QVERIFY(entryNamed(submenu, QStringLiteral("Call Forward Always"))->isEnabled());
    }

    // However often the server reports its services, one click switches the service once.
    void oneClickSetsStateOnce_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("type");
        QTest::newRow("do not disturb") << QStringLiteral("Do Not Disturb") << int(CallSettingsObject::DoNotDisturb);
        QTest::newRow("hide number") << QStringLiteral("Block My Caller ID") << int(CallSettingsObject::HideNumber);
    }

    void oneClickSetsStateOnce()
    {
        QFETCH(QString, entry);
        QFETCH(int, type);

        Session s(fullConfig(), KAllTypes);
        CallSettingsToolbarHelper helper(&s.session, nullptr);
        QVERIFY(s.servicesReady());
        // Asked twice on purpose. If each report connected the entry again, a single click would
        // reach the service twice, and the counts below would show it.
        QVERIFY(s.servicesReady());
        MenuItem* toggle = entryNamed(helper.getMenuModel(), entry);
        QVERIFY(toggle);
        // The spies are created after both reports, so they count what the click causes and
        // nothing from the start.
        QSignalSpy stored(s.service(type), &CallSettingsObject::doneChanged);
        QSignalSpy dnd(&helper, &CallSettingsToolbarHelper::doNotDisturbActiveChanged);
        QSignalSpy hidden(&helper, &CallSettingsToolbarHelper::hideNumberActiveChanged);

        toggle->trigger();
        // The service and the check mark change at once with the click. Storing on the server
        // comes later and is awaited through doneChanged.
        QVERIFY(s.service(type)->getActive());
        QVERIFY(toggle->isChecked());
        // The server reports the request running (done false), then stored (done true) once.
        QTRY_VERIFY(!stored.isEmpty() && stored.last().at(0).toBool());
        // One request: busy once, stored once; a second one would start from the answer's turn or
        // a call it queued.
        QCoreApplication::processEvents();
        // Exactly two signals, done false and then done true. A second request would add another
        // pair, for example false, true, false, true, and the count would be 4.
        QCOMPARE(stored.count(), 2);
        QCOMPARE(stored.first().first().toBool(), false);
        QCOMPARE(stored.last().first().toBool(), true);
        // The two counts are added because the row decides which service is clicked: one signal in
        // total means that its own state was reported once and the other service stayed quiet.
        QCOMPARE(dnd.count() + hidden.count(), 1);
    }

    // The tooltip names the services that are on, one a line.
    void tooltip()
    {
        Session s(fullConfig(), KAllTypes);
        CallSettingsToolbarHelper helper(&s.session, nullptr);
        QVERIFY(s.servicesReady());
        // With no service on, the text is empty, without a heading or a line break.
        QCOMPARE(helper.getCallSettingsTooltip(), QString());
        s.service(CallSettingsObject::DoNotDisturb)->setActive(true);
        s.service(CallSettingsObject::RemoteOffice)->setActive(true);
        QCOMPARE(helper.getCallSettingsTooltip(), QStringLiteral("Do Not Disturb enabled\nRemote Office enabled"));
        // The click goes to one kind of forwarding, but the tooltip speaks of Call Forwarding as a
        // whole.
        entryNamed(entryNamed(helper.getMenuModel(), QStringLiteral("Call Forwarding"))->getMenuModel(),
            QStringLiteral("Call Forward Busy"))
            ->trigger();
        QVERIFY(helper.getCallForwardingActive());
        // The lines follow the order of the menu, not the order of switching on: forwarding came
        // last and stands second.
        QCOMPARE(helper.getCallSettingsTooltip(),
            QStringLiteral("Do Not Disturb enabled\nCall Forwarding enabled\nRemote Office enabled"));
    }

    // Voice messaging as the server reports it once asked, and the warning when an unanswered call
    // would reach no one.
    void voiceMessagingState_data()
    {
        QTest::addColumn<bool>("watched");
        QTest::addColumn<bool>("serverActive");
        QTest::addColumn<int>("serverRings");
        QTest::addColumn<int>("forwardingRings");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("invalid");
        QTest::addColumn<bool>("warned");

        // The rings are invalid when either count is 0, and the warning needs voicemail to be on
        // as well. Two rows show the difference: voicemail on after 0 rings is invalid and warned
        // of, voicemail off after 0 rings is invalid but brings no warning. The fourth row has 3
        // rings for voicemail and 0 for no-answer forwarding, which is enough for both.
        QTest::newRow("on after three rings") << true << true << 3 << 3 << true << false << false;
        QTest::newRow("on after no ring") << true << true << 0 << 3 << true << true << true;
        QTest::newRow("off after no ring") << true << false << 0 << 3 << false << true << false;
        QTest::newRow("no-answer forwarding after no ring") << true << true << 3 << 0 << true << true << true;
        // Not watched: the server is never asked, so nothing of its settings is known.
        QTest::newRow("not watched") << false << true << 0 << 3 << false << false << false;
    }

    void voiceMessagingState()
    {
        QFETCH(bool, watched);
        QFETCH(bool, serverActive);
        QFETCH(int, serverRings);
        QFETCH(int, forwardingRings);
        QFETCH(bool, active);
        QFETCH(bool, invalid);
        QFETCH(bool, warned);

        ConfigValues config = fullConfig();
        // The value under this key decides whether the voicemail settings are fetched; isFetched()
        // is compared with it further down.
        config.insert(221, watched);
        Session s(config, KAllTypes);
        // Set on the server's side before the helper exists, so that the first answer already
        // carries the values of the row.
        s.voicemail()->setServerActive(serverActive);
        s.voicemail()->setServerNoAnswerNumberOfRings(serverRings);
        CallSettingsToolbarHelper helper(&s.session, nullptr);
        // Nothing is known before the server answers.
        QVERIFY(!helper.getVoiceMessagingActive());
        QVERIFY(s.servicesReady());
        // Forwarding rings are set after the services were reported, and the results are read
        // right afterwards without polling.
        s.service(CallSettingsObject::CallForwardingNoAnswer)->setServerNumberOfRings(forwardingRings);
        QCOMPARE(s.voicemail()->isFetched(), watched);
        QCOMPARE(helper.getVoiceMessagingActive(), active);
        QCOMPARE(helper.getNoAnswerNumberOfRingsAreInvalid(), invalid);
        // Only the end of the text is compared, so lines about other services would not disturb
        // the check.
        QCOMPARE(helper.getCallSettingsTooltip().endsWith(
                     QStringLiteral("please check your call forwarding and voicemail settings.")),
            warned);
    }

    // A change made elsewhere reaches the button's state once.
    void voiceMessagingChangeIsReported()
    {
        ConfigValues config = fullConfig();
        config.insert(221, true);
        Session s(config, KAllTypes);
        CallSettingsToolbarHelper helper(&s.session, nullptr);
        // The first answer has to be in before the spies are created; otherwise it would be
        // counted as a change.
        QTRY_VERIFY(helper.getVoiceMessagingActive());
        QSignalSpy active(&helper, &CallSettingsToolbarHelper::voiceMessagingActiveChanged);
        QSignalSpy rings(&helper, &CallSettingsToolbarHelper::noAnswerNumberOfRingsAreInvalidChanged);

        // One change at a time, each awaited, so that every signal can be put down to its cause.
        s.voicemail()->setServerNoAnswerNumberOfRings(0);
        QVERIFY(rings.wait());
        QVERIFY(helper.getNoAnswerNumberOfRingsAreInvalid());
        s.voicemail()->setServerActive(false);
        QVERIFY(active.wait());
        QCOMPARE(active.first().at(0).toBool(), false);
        QVERIFY(!helper.getVoiceMessagingActive());
        // Lets anything still queued arrive before counting. Switching voicemail off must not
        // report the rings again: they are still 0 and therefore still invalid, so one signal each
        // is right.
        QCoreApplication::processEvents();
        QCOMPARE(rings.count(), 1);
        QCOMPARE(active.count(), 1);
    }

    // While the session reconnects nothing can be switched.
    void reconnectingDisablesEntries()
    {
        Session s(fullConfig(), KAllTypes);
        CallSettingsToolbarHelper helper(&s.session, nullptr);
        QVERIFY(s.servicesReady());
        MenuItem* dnd = entryNamed(helper.getMenuModel(), QStringLiteral("Do Not Disturb"));
        QVERIFY(dnd->isEnabled());
        s.session.setReconnecting(true);
        // The helper knows of the reconnecting at once, whereas the entries follow a little later
        // and are polled. The same holds for the way back, after which the entry can be used again
        // without a new report from the server.
        QVERIFY(helper.getSessionOffline());
        QTRY_VERIFY(!dnd->isEnabled());
        s.session.setReconnecting(false);
        QVERIFY(!helper.getSessionOffline());
        QTRY_VERIFY(dnd->isEnabled());
    }

    // The page entries and Configure ask for the preferences on their page.
    void entriesOpenPreferences_data()
    {
        // An entry in a submenu is written as a path with slashes. Page, section and item are the
        // numbers the helper's signal has to carry.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("item");
        // An item of -1 goes with the plain page entries. The two Configure entries lead to the
        // same page and section as Incoming Calls, 2 and 8, and differ from it and from each other
        // in the item alone.
        QTest::newRow("incoming calls") << QStringLiteral("Incoming Calls") << 2 << 8 << -1;
        QTest::newRow("outgoing calls") << QStringLiteral("Outgoing Calls") << 3 << 9 << -1;
        QTest::newRow("configure forwarding") << QStringLiteral("Call Forwarding/Configure") << 2 << 8 << 31;
        QTest::newRow("configure remote office") << QStringLiteral("Remote Office/Configure") << 2 << 8 << 40;
    }

    void entriesOpenPreferences()
    {
        QFETCH(QString, entry);
        QFETCH(int, page);
        QFETCH(int, section);
        QFETCH(int, item);

        Session s(fullConfig(), KAllTypes);
        CallSettingsToolbarHelper helper(&s.session, nullptr);
        QVERIFY(s.servicesReady());
        const MenuModel* model = helper.getMenuModel();
        MenuItem* target = nullptr;
        // Walks down one level for each part of the path: "Call Forwarding/Configure" first finds
        // Call Forwarding, then takes its submenu and looks for Configure there. A part that is
        // missing, or a parent without a submenu, gives null, and the failure names that part.
        for (const QString& text : entry.split(QLatin1Char('/'))) {
            target = model ? entryNamed(model, text) : nullptr;
            QVERIFY2(target, qPrintable(text));
            model = target->getMenuModel();
        }
        QSignalSpy requests(&helper, &CallSettingsToolbarHelper::openCallSettings);
        target->trigger();
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().at(0).toInt(), page);
        QCOMPARE(requests.first().at(1).toInt(), section);
        QCOMPARE(requests.first().at(2).toInt(), item);
    }

    // End to end: Do Not Disturb from the quick menu keeps the next call away, and the button
    // shows it.
    void doNotDisturbFromQuickMenu()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        // The badge has to be off at the start, or its appearance later would not prove that the
        // click caused it.
        QVERIFY(!badgeShown());
        QVERIFY(openQuickMenu());
        QVERIFY(clickDrawnEntry(QStringLiteral("Do Not Disturb")));
        // Service first, then badge: the click reaches the service before the button can show its
        // state, and both are polled.
        QTRY_VERIFY(demoService(CallSettingsObject::DoNotDisturb)->getActive());
        QTRY_VERIFY(badgeShown());
        QCOMPARE(helper()->getCallSettingsTooltip(), QStringLiteral("Do Not Disturb enabled"));

        QSignalSpy refused(comms(), &Orq::Controllers::CommsSessionController::incomingCallRefused);
        // The call has to fail in three ways at once: the simulation returns false, the refusal is
        // reported once, and no session is left. The spy is in place beforehand because the count
        // is read straight after the call.
        QVERIFY(!comms()->simulateIncomingCall(address(QStringLiteral("bob"))));
        QCOMPARE(refused.count(), 1);
        QVERIFY(comms()->sessions().isEmpty());

        // A second click switches it off again, and calls come through.
        QVERIFY(openQuickMenu());
        QVERIFY(clickDrawnEntry(QStringLiteral("Do Not Disturb")));
        // The service has to be off before the next call is simulated, or that call would be
        // refused like the first.
        QTRY_VERIFY(!demoService(CallSettingsObject::DoNotDisturb)->getActive());
        QTRY_VERIFY(!badgeShown());
        QVERIFY(comms()->simulateIncomingCall(address(QStringLiteral("bob"))));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // End to end: forwarding always to the number the server has, picked with the keys from the
    // submenu; the next call goes there.
    void callForwardingToANumber()
    {
        CallSettingsObject* always = demoService(CallSettingsObject::CallForwardingAlways);
        // A kind of forwarding without a destination is disabled in the menu, as
        // forwardingSubmenu() shows, so the number comes first.
        always->setServerForwardToPhoneNumber(QStringLiteral("+15550123"));
        QVERIFY(openQuickMenu());
        // Do Not Disturb, then Call Forwarding, whose submenu opens on its first kind.
        pressKey(Qt::Key_Down);
        // The first Down reaches Do Not Disturb and the second Call Forwarding. A change in the
        // order of the entries would therefore change where these keys lead.
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Right);
        // Two popups are the quick menu and its submenu. Return may be pressed once the submenu
        // has the keys; sent too early, it would go to the outer menu.
        QTRY_COMPARE(openPopups().size(), 2);
        QVERIFY(menuHasTheKeys());
        pressKey(Qt::Key_Return);
        QTRY_VERIFY(always->getActive());
        QTRY_VERIFY(badgeShown());
        QVERIFY(helper()->getCallForwardingAlwaysActive());

        QSignalSpy forwarded(comms(), &Orq::Controllers::CommsSessionController::incomingCallForwarded);
        // A forwarded call does not ring here, so the simulation returns false as for a refused
        // one. The forwarding signal tells the two apart, and its second argument is the number
        // the call went to.
        QVERIFY(!comms()->simulateIncomingCall(address(QStringLiteral("bob"))));
        QCOMPARE(forwarded.count(), 1);
        QCOMPARE(forwarded.first().at(1).toString(), QStringLiteral("+15550123"));
    }

    // End to end: with Block My Caller ID on, the next call hides the user's number.
    void hideNumberOnOutgoingCalls()
    {
        QVERIFY(openQuickMenu());
        QVERIFY(clickDrawnEntry(QStringLiteral("Block My Caller ID")));
        // The call below must find the service already on, so the test waits for it before
        // dialling.
        QTRY_VERIFY(demoService(CallSettingsObject::HideNumber)->getActive());
        comms()->createCall(address(QStringLiteral("bob")), false);
        QVERIFY(comms()->lastCallHidNumber());
    }

    // End to end: when the server's voicemail takes calls after no ring, the button shows the badge
    // and its tooltip says why; once the rings are back the warning goes.
    void voicemailWarningOnTheButton()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        // The demo voicemail has to be known to the client first. The badge is still off then,
        // since three rings are valid.
        QTRY_VERIFY(helper()->getVoiceMessagingActive());
        QVERIFY(!badgeShown());
        const QString warning
            = QStringLiteral("Calls will not be received, please check your call forwarding and voicemail settings.");

        demoVoicemail()->setServerNoAnswerNumberOfRings(0);
        QTRY_VERIFY(badgeShown());
        auto* toolTip = qobject_cast<QML::QmlToolTip*>(item(QStringLiteral("leftPaneToolTip")));
        QQuickItem* button = item(QStringLiteral("callSettingsButton"));
        QVERIFY(toolTip && button);
        // The pointer is first taken to the middle of the window, so that the move onto the button
        // enters it anew and brings up the tooltip.
        QTest::mouseMove(mainWindow(), QPoint(mainWindow()->width() / 2, mainWindow()->height() / 2));
        QTest::mouseMove(mainWindow(), button->mapToScene(QPointF(16, 19)).toPoint());
        QTRY_VERIFY(toolTip->view()->isVisible());
        // No service is switched on, so the text is the title, a line break and the warning, with
        // nothing between them.
        QCOMPARE(toolTip->view()->text(), QStringLiteral("Call Settings\n") + warning);

        // Two rings, not the three from before: a count above zero is enough to end the warning,
        // and cleanup() brings the three back.
        demoVoicemail()->setServerNoAnswerNumberOfRings(2);
        QTRY_VERIFY(!badgeShown());
        // The pointer leaves, the tooltip closes, and only then does the pointer return. This way
        // the text compared next belongs to a newly shown tooltip.
        QTest::mouseMove(mainWindow(), QPoint(mainWindow()->width() / 2, mainWindow()->height() / 2));
        QTRY_VERIFY(!toolTip->view()->isVisible());
        QTest::mouseMove(mainWindow(), button->mapToScene(QPointF(16, 19)).toPoint());
        QTRY_VERIFY(toolTip->view()->isVisible());
        QCOMPARE(toolTip->view()->text(), QStringLiteral("Call Settings"));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // End to end: Ctrl+V in the dial pad's number takes what a dial pad can send.
    void pasteIntoDialpad_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("number");
        // Blanks, brackets, the hyphen and the full stop go, and the word "ext" between digits
        // becomes one comma. That turns "+1 (555) 010-2 ext. 4" into "+15550102" and ",4".
        QTest::newRow("number from a document")
            << QStringLiteral("+1 (555) 010-2 ext. 4") << QStringLiteral("+15550102,4");
        // The letters of "tel" stand before the first digit, so they leave no comma behind.
        QTest::newRow("tel URI") << QStringLiteral("tel:+15550102") << QStringLiteral("+15550102");
    }

    void pasteIntoDialpad()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, number);

        TestSupport::QmlMessages qml(mainWindow()->engine());
        mainWindow()->showDialpad();
        QQuickItem* field = item(QStringLiteral("dialpadNumber"));
        QVERIFY(field);
        QTRY_VERIFY(field->isVisible());
        // Emptied first, because pasting inserts at the cursor and would join text that was
        // already there.
        field->setProperty("text", QString());
        // The empty tab bar's drop area lies over the pane but takes no clicks: they reach the field.
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier,
            field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
        // Ctrl+V goes to the item with the focus, so the click has to have taken effect before the
        // key is sent.
        QTRY_VERIFY(field->hasActiveFocus());
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(mainWindow(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->property("text").toString(), number);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void dialpadText_data()
    {
        // One input and three results: with DTMF characters and pauses, with DTMF characters
        // alone, and without either.
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("dtmfPasting");
        QTest::addColumn<QString>("dtmf");
        QTest::addColumn<QString>("noDtmf");

        // Pauses make the difference: "ext" turns into a comma in the first result and vanishes in
        // the other two.
        QTest::newRow("extension") << QStringLiteral("+1 (2) 3 ext. 4") << QStringLiteral("+123,4")
                                   << QStringLiteral("+1234") << QStringLiteral("+1234");
        QTest::newRow("leading word") << QStringLiteral("Call 555") << QStringLiteral("555") << QStringLiteral("555")
                                      << QStringLiteral("555");
        // With pauses the final "x" becomes a comma as well, though nothing follows it. Without
        // DTMF the characters #, * and the comma are dropped and the digits remain.
        QTest::newRow("dtmf characters") << QStringLiteral("12#3*4,5x") << QStringLiteral("12#3*4,5,")
                                         << QStringLiteral("12#3*4,5") << QStringLiteral("12345");
        // A plus counts at the beginning only, and just once: "++4 3+0" keeps the first and loses
        // the other two.
        QTest::newRow("plus signs") << QStringLiteral("++4 3+0") << QStringLiteral("+430") << QStringLiteral("+430")
                                    << QStringLiteral("+430");
        QTest::newRow("empty") << QString() << QString() << QString() << QString();
    }

    void dialpadText()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, dtmfPasting);
        QFETCH(QString, dtmf);
        QFETCH(QString, noDtmf);

        QmlClipboardAdapter adapter;
        adapter.setText(clipboard);
        QCOMPARE(adapter.getText(), clipboard);
        QCOMPARE(adapter.getDialpadText(true, true), dtmfPasting);
        // Called without arguments, the method keeps the DTMF characters but makes no pauses.
        QCOMPARE(adapter.getDialpadText(), dtmf);
        QCOMPARE(adapter.getDialpadText(false), noDtmf);
        // Without DTMF there are no pauses to make.
        QCOMPARE(adapter.getDialpadText(false, true), noDtmf);
    }

    void phoneNumberOrTelUri_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("target");

        // A recognised scheme keeps the address with its @, ; and = characters. The outer blanks
        // and the underscore go, so "ann_b" becomes "annb".
        QTest::newRow("sip with parameters") << QStringLiteral(" sip:ann_b@example.com;transport=tls ")
                                             << QStringLiteral("sip:annb@example.com;transport=tls");
        // The slash is dropped and the letters on both sides close up, which makes "hostx" out of
        // "host/x".
        QTest::newRow("sips") << QStringLiteral("sips:bob@host/x") << QStringLiteral("sips:bob@hostx");
        // After "tel:" the hyphen stays, while blanks and brackets are taken out.
        QTest::newRow("tel") << QStringLiteral("tel:+1-555 (0102)") << QStringLiteral("tel:+1-5550102");
        // Schemes are recognised in small letters. "SIP:" is therefore treated as part of a
        // number, and its letters and colon fall away.
        QTest::newRow("capitals are a number") << QStringLiteral("SIP:1234") << QStringLiteral("1234");
        // Without a scheme the text is cleaned as a number: the leading plus, the digits and the #
        // remain.
        QTest::newRow("number") << QStringLiteral("+1 (555) 0102 #9") << QStringLiteral("+15550102#9");
        QTest::newRow("empty") << QString() << QString();
    }

    void phoneNumberOrTelUri()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, target);

        QmlClipboardAdapter adapter;
        adapter.setText(clipboard);
        QCOMPARE(adapter.getPhoneNumberOrTelUri(), target);
    }

    // The audio handler may go before the volume object: the volume it last had is what the next
    // session starts with, not silence.
    void volumeKeptWhenHandlerGoes()
    {
        const QString key = QStringLiteral("mediaVolume/volumelevel");
        // Both objects are on the heap because the test decides the order in which they go: the
        // audio handler first, the volume object after it.
        auto* audio = new Orq::MediaEngine::IMediaHandlerAudio;
        auto* volume = new Providers::MediaVolumeHelper(audio, nullptr);
        audio->setOutputVolume(55);
        QCOMPARE(volume->systemVolume(), 55);
        delete audio;
        // Without its handler the volume object reads 0. That 0 must not reach the settings: the
        // stored value has to remain 55 when the volume object is deleted next.
        QCOMPARE(volume->systemVolume(), 0);
        delete volume;
        // Read back through a new settings object once both are gone, as a following session would
        // find it.
        QCOMPARE(Orq::Settings(Orq::Settings::ApplicationSettings).value(key).toInt(), 55);

        Orq::MediaEngine::IMediaHandlerAudio next;
        // Creating the helper is enough to give the new handler the stored volume; nothing else is
        // called before the check. It is declared after the handler, so it is also destroyed
        // first.
        Providers::MediaVolumeHelper restored(&next, nullptr);
        QCOMPARE(next.outputVolume(), 55);
    }
};

// As the test class is declared in this .cpp file with Q_OBJECT, its moc output is included below,
// after the full declaration.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestCallSettings)
#include "tst_callsettings.moc"
