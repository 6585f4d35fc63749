// End to end: the Voicemail and Outgoing Calls pages of the preferences, opened from the menu bar
// and worked with the mouse and keys; what the user chooses reaches the simulated service.
#include "../../common/demosession.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/sceneturns.h"
#include "../../common/testmain.h"

#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_vocabulary.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Services/ShortcutDialController.h>
#include <Orq/Services/VoicemailSettingsHandler.h>
#include <Orq/Settings.h>

#include <QKeySequence>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QRegularExpression>
#include <QTest>

using Orq::Services::CallSettingsObject;
using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsPageType;

namespace {

QQuickItem* root()
{
    return qobject_cast<QQuickItem*>(mainWindow()->rootObject());
}

Orq::Services::VoicemailSettingsHandler* voicemail()
{
    return app()->currentSession()->getVoicemailSettingsHandler();
}

CallSettingsObject* callService(int type)
{
    return app()->currentSession()->getCallSettingsHandler()->getCallSettingsObject(type);
}

// The shown control of that kind for the settings item.
QQuickItem* control(const QString& name, SettingsItemTextId::Value id)
{
    QList<QQuickItem*> found;
    TestSupport::collect(root(), name, found);
    for (QQuickItem* candidate : qAsConst(found)) {
        if (candidate->isVisible() && candidate->property("settingsTextId").toInt() == id)
            return candidate;
    }
    return nullptr;
}

QQuickItem* shownControl(const QString& name, SettingsItemTextId::Value id)
{
    QQuickItem* found = nullptr;
    return QTest::qWaitFor([&] { return (found = control(name, id)) != nullptr; }) ? found : nullptr;
}

// Whether the control's middle shows in the visible part of the page.
bool shownOnPage(QQuickItem* item)
{
    QQuickItem* page = TestSupport::findItem(root(), QStringLiteral("preferencesContent"));
    const QRectF visible = page ? page->mapRectToScene(QRectF(0, 0, page->width(), page->height())) : QRectF();
    return item->isVisible() && visible.contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

// A click on the control. One out of sight is reached first as a keyboard user reaches it: Tab
// moves the focus on, and the page keeps the focused control in view.
bool click(QQuickItem* item)
{
    if (!item)
        return false;
    // A control that has just appeared is placed by its column as the window makes its next frame:
    // where it stands before that says nothing about whether it shows. So is the page scrolled
    // after a Tab, and the control that took the focus.
    if (!TestSupport::nextFrame(mainWindow()))
        return false;
    for (int step = 0; step < 60 && !shownOnPage(item); ++step) {
        QTest::keyClick(mainWindow(), Qt::Key_Tab);
        if (!TestSupport::nextFrame(mainWindow()))
            return false;
    }
    return TestSupport::click(mainWindow(), item);
}

// What the QML engine reported about the preferences' own controls (the main window's other panes
// are not this test's business).
QStringList preferencesWarnings(const QStringList& seen)
{
    static const QRegularExpression controls(QStringLiteral("/(Settings\\w*|PreferencesView)\\.qml"));
    return seen.filter(controls);
}

// Clicks into the text field, types the text over what it held and leaves the field with Tab.
bool typeInto(QQuickItem* field, const QString& text)
{
    if (!click(field) || !QTest::qWaitFor([field] {
            return field->hasActiveFocus() || field->isAncestorOf(mainWindow()->activeFocusItem());
        }))
        return false;
    TestSupport::retypeAndLeave(mainWindow(), text);
    return true;
}

// Opens the preferences from the menu bar and chooses the page in the page list.
bool openPage(SettingsPageType::Value type)
{
    auto* top = qobject_cast<Utils::Menu::MenuItem*>(
        mainWindow()->getMenuBarHandler()->getMenuItem(Utils::MenuBar::MenuId::EFileOrAppName));
    Utils::Menu::MenuItem* options = top ? TestSupport::findShown(top->getMenuModel(),
                                         Utils::MenuBar::WindowContext::EMainWindow, QStringLiteral("&Options..."))
                                         : nullptr;
    if (!options || !TestSupport::clickBarEntry(mainWindow(), options))
        return false;
    QQuickItem* selector = nullptr;
    if (!QTest::qWaitFor([&] {
            return (selector = TestSupport::findItem(root(), QStringLiteral("pageSelector"))) && selector->isVisible();
        }))
        return false;
    const Utils::Settings::SettingsModel* model = app()->settingsModel();
    int row = -1;
    for (int i = 0; i < model->rowCount(); ++i) {
        if (model->index(i).data(Utils::Settings::SettingsModel::TypeRole).toInt() == type)
            row = i;
    }
    if (row < 0 || !click(selector))
        return false;
    QQuickItem* list = TestSupport::findItem(root(), QStringLiteral("pageList"));
    const int rowHeight = 30;
    if (!list || !QTest::qWaitFor([list] { return list->isVisible(); }))
        return false;
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier,
        list->mapToScene(QPointF(list->width() / 2, 1 + row * rowHeight + rowHeight / 2)).toPoint());
    return QTest::qWaitFor([type] { return app()->settingsModel()->activePageType() == type; });
}

} // namespace

class TestCallPagesRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    // The service off and on again, and all calls sent to voicemail.
    void voicemailServiceAndForwardingRule()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(openPage(SettingsPageType::Voicemail));
        QQuickItem* service = shownControl(QStringLiteral("settingsSwitch"), SettingsItemTextId::VoicemailService);
        QVERIFY(service);
        QTRY_VERIFY(service->property("checked").toBool());

        QVERIFY(click(service));
        QTRY_VERIFY(!voicemail()->serverActive());
        QVERIFY(!control(QStringLiteral("settingsCheckBox"), SettingsItemTextId::SendAllCallsToVoicemail));
        QVERIFY(click(service));
        QTRY_VERIFY(voicemail()->serverActive());

        QQuickItem* allCalls
            = shownControl(QStringLiteral("settingsCheckBox"), SettingsItemTextId::SendAllCallsToVoicemail);
        QVERIFY(!allCalls->property("checked").toBool());
        QVERIFY(click(allCalls));
        QTRY_VERIFY(voicemail()->serverSettings().alwaysRedirectToVoiceMail);
        QVERIFY(allCalls->property("checked").toBool());
        QVERIFY2(preferencesWarnings(qml.seen()).isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A text that is no address stays in the field with the reason under it and never reaches the
    // server; a good address is kept.
    void carbonCopyAddress()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(openPage(SettingsPageType::Voicemail));
        QVERIFY(click(shownControl(QStringLiteral("settingsSwitch"), SettingsItemTextId::EmailACarbonCopyOfMessageTo)));
        QTRY_VERIFY(voicemail()->serverSettings().sendCarbonCopy);
        QQuickItem* field = shownControl(
            QStringLiteral("settingsInputField"), SettingsItemTextId::EmailACarbonCopyOfMessageToEmailAddress);
        QVERIFY(field);

        QVERIFY(typeInto(field, QStringLiteral("alice.copy@")));
        QQuickItem* error = shownControl(
            QStringLiteral("settingsErrorText"), SettingsItemTextId::EmailACarbonCopyOfMessageToEmailAddress);
        QVERIFY(error);
        QCOMPARE(error->property("text").toString(), QStringLiteral("This is not a valid e-mail address."));
        QVERIFY(!control(QStringLiteral("settingsErrorText"), SettingsItemTextId::VoicemailService));
        QVERIFY(voicemail()->serverSettings().carbonCopyEmailAddress.isEmpty());
        QCOMPARE(field->property("text").toString(), QStringLiteral("alice.copy@"));

        const QString address = QStringLiteral("alice.copy@demo.quorvandel.example");
        QVERIFY(typeInto(field, address));
        QTRY_COMPARE(voicemail()->serverSettings().carbonCopyEmailAddress, address);
        QTRY_VERIFY(!control(QStringLiteral("settingsErrorText"), SettingsItemTextId::VoicemailService));
        QTRY_VERIFY(
            !control(QStringLiteral("settingsErrorText"), SettingsItemTextId::EmailACarbonCopyOfMessageToEmailAddress));
        QCOMPARE(field->property("text").toString(), address);
        QVERIFY2(preferencesWarnings(qml.seen()).isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Callers may not leave a message: the call goes on to a number after the greeting.
    void greetingOption()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(openPage(SettingsPageType::Voicemail));
        QVERIFY(
            click(shownControl(QStringLiteral("settingsSwitch"), SettingsItemTextId::DoNotAllowCallerToLeaveMessage)));
        QTRY_VERIFY(voicemail()->serverSettings().disableMessageDeposit);
        QQuickItem* forward
            = shownControl(QStringLiteral("settingsRadioButton"), SettingsItemTextId::ForwardCallAfterGreetingTo);
        QQuickItem* disconnect
            = shownControl(QStringLiteral("settingsRadioButton"), SettingsItemTextId::DisconnectCallAfterGreeting);
        QVERIFY(forward && disconnect);
        QVERIFY(disconnect->property("checked").toBool());

        QVERIFY(click(forward));
        QTRY_VERIFY(!voicemail()->serverSettings().disconnectAfterGreeting);
        QVERIFY(!disconnect->property("checked").toBool());
        QQuickItem* number
            = shownControl(QStringLiteral("settingsInputField"), SettingsItemTextId::ForwardCallAfterGreetingToNumber);
        QVERIFY(number);
        QVERIFY(typeInto(number, QStringLiteral("+15550177")));
        QTRY_COMPARE(voicemail()->serverSettings().greetingOnlyForwardNumber, QStringLiteral("+15550177"));
        QVERIFY2(preferencesWarnings(qml.seen()).isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void outgoingServiceSwitches_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("type");
        QTest::newRow("automatic callback")
            << int(SettingsItemTextId::AutomaticCallback) << int(CallSettingsObject::AutomaticCallback);
        QTest::newRow("hide number") << int(SettingsItemTextId::HideNumber) << int(CallSettingsObject::HideNumber);
    }

    void outgoingServiceSwitches()
    {
        QFETCH(int, id);
        QFETCH(int, type);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(openPage(SettingsPageType::OutgoingCalls));
        QQuickItem* toggle = shownControl(QStringLiteral("settingsSwitch"), SettingsItemTextId::Value(id));
        QVERIFY(toggle);
        CallSettingsObject* service = callService(type);
        QVERIFY(!service->getActive());

        QVERIFY(click(toggle));
        QTRY_VERIFY(service->getDone());
        QVERIFY(service->getActive());
        QVERIFY(toggle->property("checked").toBool());
        QVERIFY(click(toggle));
        QTRY_VERIFY(service->getDone());
        QVERIFY(!service->getActive());
        QVERIFY2(preferencesWarnings(qml.seen()).isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void refusedSwitchKeepsItsError_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("type");
        const int incoming = SettingsPageType::IncomingCalls;
        QTest::newRow("do not disturb") << incoming << int(SettingsItemTextId::DoNotDisturb)
                                        << int(CallSettingsObject::DoNotDisturb);
        QTest::newRow("anonymous call rejection") << incoming << int(SettingsItemTextId::AnonymousCallRejection)
                                                  << int(CallSettingsObject::AnonymousCallRejection);
        QTest::newRow("call waiting") << incoming << int(SettingsItemTextId::CallWaiting)
                                      << int(CallSettingsObject::CallWaiting);
        QTest::newRow("remote office") << incoming << int(SettingsItemTextId::RemoteOffice)
                                       << int(CallSettingsObject::RemoteOffice);
        QTest::newRow("hide number") << int(SettingsPageType::OutgoingCalls) << int(SettingsItemTextId::HideNumber)
                                     << int(CallSettingsObject::HideNumber);
    }

    // The server refuses the switch: it goes back, the server's reason stays under it, and the old
    // state is not sent again as if the user had asked for it.
    void refusedSwitchKeepsItsError()
    {
        QFETCH(int, page);
        QFETCH(int, id);
        QFETCH(int, type);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(openPage(SettingsPageType::Value(page)));
        CallSettingsObject* service = callService(type);
        QVERIFY(service);
        QTRY_VERIFY(service->getDone());
        const bool before = service->getActive();
        QQuickItem* toggle = shownControl(QStringLiteral("settingsSwitch"), SettingsItemTextId::Value(id));
        QVERIFY(toggle);
        // The server answers when the test says so.
        service->setResponseDelay(-1);
        service->failNextRequest(CallSettingsObject::NetworkError, 403, QStringLiteral("Locked by your administrator"));
        QVERIFY(click(toggle));
        QVERIFY(service->answerPendingRequest());
        QTRY_COMPARE(toggle->property("checked").toBool(), before);
        QCOMPARE(service->getActive(), before);
        QVERIFY(!service->answerPendingRequest());
        QQuickItem* error = shownControl(QStringLiteral("settingsErrorText"), SettingsItemTextId::Value(id));
        QVERIFY(error);
        QVERIFY2(error->property("text").toString().contains(QStringLiteral("Locked by your administrator")),
            qPrintable(error->property("text").toString()));
        service->setResponseDelay(CallSettingsObject::KDefaultResponseDelay);
        QVERIFY2(preferencesWarnings(qml.seen()).isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Each refused number puts the stored one back in the field and its reason under the switch;
    // the stored number shown again is not sent as if the user had typed it.
    void refusedRemoteOfficeNumbersKeepTheError()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(openPage(SettingsPageType::IncomingCalls));
        CallSettingsObject* service = callService(CallSettingsObject::RemoteOffice);
        QVERIFY(service);
        QTRY_VERIFY(service->getDone());
        QQuickItem* toggle = shownControl(QStringLiteral("settingsSwitch"), SettingsItemTextId::RemoteOffice);
        QVERIFY(toggle);
        if (!toggle->property("checked").toBool()) {
            QVERIFY(click(toggle));
            QTRY_VERIFY(service->getDone());
        }
        QQuickItem* field = shownControl(QStringLiteral("settingsInputField"), SettingsItemTextId::RemoteOfficeNumber);
        QVERIFY(field);
        QVERIFY(typeInto(field, QStringLiteral("+15550123")));
        QTRY_COMPARE(service->getRemoteOfficeNumber(), QStringLiteral("+15550123"));
        QTRY_VERIFY(service->getDone());

        // The server answers when the test says so.
        service->setResponseDelay(-1);
        for (const QString& refused : {QStringLiteral("notanumber"), QStringLiteral("stillnonumber")}) {
            QVERIFY(typeInto(field, refused));
            QVERIFY(service->answerPendingRequest());
            QVERIFY2(!service->answerPendingRequest(), qPrintable(refused));
            QTRY_COMPARE(field->property("text").toString(), QStringLiteral("+15550123"));
            QQuickItem* error = shownControl(QStringLiteral("settingsErrorText"), SettingsItemTextId::RemoteOffice);
            QVERIFY2(error, qPrintable(refused));
            QVERIFY2(
                error->property("text").toString().contains(refused), qPrintable(error->property("text").toString()));
        }
        QCOMPARE(service->getRemoteOfficeNumber(), QStringLiteral("+15550123"));
        TestSupport::saveShot(mainWindow(), QStringLiteral("remote-office-refused-twice"));
        service->setResponseDelay(CallSettingsObject::KDefaultResponseDelay);
        QVERIFY2(preferencesWarnings(qml.seen()).isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Highlight to call on, with a hot key chosen from the list with the keys.
    void highlightToCallKey()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(openPage(SettingsPageType::OutgoingCalls));
        Orq::Services::ShortcutDialController* dial = app()->currentSession()->shortcutDialController();
        QVERIFY(dial);
        QVERIFY(!control(QStringLiteral("settingsDropDown"), SettingsItemTextId::HighlightCallKeySequence));

        QVERIFY(click(shownControl(QStringLiteral("settingsSwitch"), SettingsItemTextId::HighlightCall)));
        QTRY_COMPARE(dial->getShortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        const Orq::Settings store(Orq::Settings::UserSettings);
        QVERIFY(store.value(Orq::Services::ShortcutDialController::KEnabledKey).toBool());

        QQuickItem* keys
            = shownControl(QStringLiteral("settingsDropDown"), SettingsItemTextId::HighlightCallKeySequence);
        QVERIFY(keys);
        QVERIFY(click(keys));
        QTRY_VERIFY(keys->property("popupVisible").toBool());
        QTest::keyClick(mainWindow(), Qt::Key_Down);
        QTest::keyClick(mainWindow(), Qt::Key_Down);
        QTest::keyClick(mainWindow(), Qt::Key_Return);
        const QKeySequence third(Qt::CTRL | Qt::SHIFT | Qt::Key_R);
        QTRY_COMPARE(dial->getShortcut(), third);
        // Stored in the form every language reads back; shown in the user's own.
        QCOMPARE(store.value(Orq::Services::ShortcutDialController::KShortcutKey).toString(),
            third.toString(QKeySequence::PortableText));
        QCOMPARE(keys->property("currentText").toString(), third.toString(QKeySequence::NativeText));

        QVERIFY(click(shownControl(QStringLiteral("settingsSwitch"), SettingsItemTextId::HighlightCall)));
        QTRY_VERIFY(dial->getShortcut().isEmpty());
        QVERIFY2(preferencesWarnings(qml.seen()).isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // With highlight to call on, the hot key calls the number selected in a text, ahead of the
    // program's own use of the key.
    void highlightedNumberCalledWithTheHotKey()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(openPage(SettingsPageType::OutgoingCalls));
        Orq::Services::ShortcutDialController* dial = app()->currentSession()->shortcutDialController();
        QVERIFY(dial);
        if (dial->getShortcut().isEmpty())
            QVERIFY(click(shownControl(QStringLiteral("settingsSwitch"), SettingsItemTextId::HighlightCall)));
        QTRY_VERIFY(!dial->getShortcut().isEmpty());
        const QKeySequence hotKey = dial->getShortcut();

        mainWindow()->showContactList();
        QQuickItem* search = TestSupport::findItem(root(), QStringLiteral("searchField"));
        QVERIFY(search);
        QTRY_VERIFY(search->isVisible());
        QVERIFY(TestSupport::click(mainWindow(), search));
        QTRY_VERIFY(search->hasActiveFocus() || search->isAncestorOf(mainWindow()->activeFocusItem()));
        TestSupport::typeText(mainWindow(), QStringLiteral("Call (555) 0123 now"));
        // The number alone is selected, as a user picks it out of the text.
        QTest::keyClick(mainWindow(), Qt::Key_End);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(mainWindow(), Qt::Key_Left);
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(mainWindow(), Qt::Key_Left, Qt::ShiftModifier);

        const int before = TestSupport::Demo::comms()->sessions().size();
        const int key = hotKey[0];
        QTest::keyClick(mainWindow(), Qt::Key(key & ~Qt::KeyboardModifierMask),
            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        QTRY_COMPARE(TestSupport::Demo::comms()->sessions().size(), before + 1);
        Orq::Controllers::CommunicationSession* call = TestSupport::Demo::comms()->sessions().constLast();
        QVERIFY2(call->address().contains(QStringLiteral("5550123")), qPrintable(call->address()));
        QVERIFY(call->getCall());
        QVERIFY(TestSupport::Road::endCommunications());
        QVERIFY2(preferencesWarnings(qml.seen()).isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCallPagesRoad)
#include "tst_callpagesroad.moc"
