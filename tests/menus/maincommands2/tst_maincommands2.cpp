// More of the main window's commands as the signed-in user gives them: the My Room button of the
// left pane follows the service's room, adding a directory result who is already a contact says
// so instead of storing a second one, and the Delete key in the history asks about the selected
// voice messages and deletes them.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Providers/factory.h"
#include "Utils/MainWindow/presence_helper.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Selection/selection_handler_base.h"
#include "Utils/Settings/settings_vocabulary.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Client.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Models/TimelineFilter.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Service.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QQmlContext>
#include <QQmlListReference>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Orq::Models::TimelineEntry;
using TestSupport::findItem;
using TestSupport::Demo::app;
using TestSupport::Road::clickDrawnEntry;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

namespace {

Orq::Sessions::SessionManagerBase* signedInSession()
{
    return app()->currentSession();
}

Orq::Contacts::Contacts& contactStore()
{
    return *signedInSession()->contactsManager().data();
}

Utils::SelectionHandlerBase* handler(const char* name)
{
    return qobject_cast<Utils::SelectionHandlerBase*>(
        qmlContext(mainWindow()->rootObject())->contextProperty(QString::fromLatin1(name)).value<QObject*>());
}

QObject* openDrawnMenu()
{
    QQuickItem* host = item(QStringLiteral("contextMenuHost"));
    return host ? host->property("menu").value<QObject*>() : nullptr;
}

bool menuPopupVisible(QObject* menu)
{
    return menu && menu->property("__popupVisible").toBool();
}

QStringList drawnEntryTexts(QObject* menu)
{
    QStringList texts;
    QQmlListReference items(menu, "items");
    for (int i = 0; i < items.count(); ++i)
        texts << items.at(i)->property("text").toString().remove(QLatin1Char('&'));
    return texts;
}

// The contact list's row of the person under the group header, or -1.
int rowUnder(const QString& header, const QString& name)
{
    const QAbstractItemModel* model = mainWindow()->contactModel();
    bool inGroup = false;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QString shown = index.data(Orq::Models::DisplayNameRole).toString();
        if (index.data(Orq::Models::IsGroupHeaderRole).toBool())
            inGroup = shown == header;
        else if (inGroup && shown == name)
            return row;
    }
    return -1;
}

// The list's row item, once the list shows it.
QQuickItem* rowItem(QQuickItem* list, int row)
{
    QQuickItem* found = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, row));
        return found && found->height() > 0;
    });
    return shown ? found : nullptr;
}

void rightClickRow(QQuickItem* row)
{
    // Left of the row's call button.
    QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier,
        row->mapToScene(QPointF(row->width() / 3, row->height() / 2)).toPoint());
}

TimelineEntry* timelineEntryAt(int row)
{
    return qobject_cast<TimelineEntry*>(
        mainWindow()->proxyTimelineModel()->index(row, 0).data(Orq::Models::TimelineEntryRole).value<QObject*>());
}

int firstRowOf(int type)
{
    QAbstractItemModel* history = mainWindow()->proxyTimelineModel();
    for (int row = 0; row < history->rowCount(); ++row) {
        if (timelineEntryAt(row) && timelineEntryAt(row)->entryType() == type)
            return row;
    }
    return -1;
}

int openBoxes()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<Dialogs::MessageWindow*>(widget);
        count += box && box->isVisible();
    }
    return count;
}

int shownVoiceMailCount()
{
    return mainWindow()->rootObject()->property("voiceMailMessagesCount").toInt();
}

} // namespace

class TestMainCommands2 : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    std::unique_ptr<TestSupport::QmlMessages> m_Qml;

    // Types the text into the search field, key by key, after emptying it with Escape.
    void type(const QString& text)
    {
        QQuickItem* field = item(QStringLiteral("searchField"));
        QVERIFY(field);
        QVERIFY(TestSupport::click(mainWindow(), field));
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(mainWindow(), Qt::Key_Escape);
        QTRY_VERIFY(field->property("text").toString().isEmpty());
        for (const QChar c : text)
            QTest::keyClick(mainWindow(), c.toLatin1());
        QCOMPARE(field->property("text").toString(), text);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        Orq::Settings(Orq::Settings::ApplicationSettings).setValue(QStringLiteral("settings/use_qml_menus"), true);
        // Add-ins may act on the session.
        Orq::Settings(Orq::Settings::ApplicationSettings)
            .setValue(QStringLiteral("settings/api_provider_enabled"), true);
        QVERIFY(app()->initialize());
        // The service has the room only once the window is up: it is readied later in the test.
        connect(app()->client(), &Orq::Client::sessionStateChange, this,
            [](Orq::Sessions::SessionManagerBase* opening, Orq::Sessions::SessionManagerBase::State state) {
                if (state == Orq::Sessions::SessionManagerBase::LoadingHistory && opening->myroomController())
                    opening->myroomController()->setReady(false);
            });
        QVERIFY(TestSupport::Demo::signInAgain());
        m_Qml = std::make_unique<TestSupport::QmlMessages>(mainWindow()->engine());
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void cleanupTestCase()
    {
        QVERIFY2(m_Qml->seen().isEmpty(), qPrintable(m_Qml->seen().join('\n')));
        m_Qml.reset();
        qInstallMessageHandler(nullptr);
    }

    // The left pane's My Room button is there for a user with a room, greyed until the service
    // has the room ready; then its tooltip gives the dial-in data and a click opens its menu.
    void myRoomButtonFollowsTheRoom()
    {
        Orq::MyRoom::Controller* room = signedInSession()->myroomController();
        QVERIFY(room);
        QQuickItem* button = item(QStringLiteral("myRoomButton"));
        QVERIFY(button);
        QVERIFY(mainWindow()->hasMyRoom());
        QVERIFY(button->isVisible());
        QVERIFY2(!button->isEnabled(), "the room is not ready yet");
        QVERIFY(!mainWindow()->isMyRoomReady());

        room->setReady(true);
        QVERIFY(mainWindow()->isMyRoomReady());
        QVERIFY(button->isEnabled());
        const QString tip = button->property("toolTip").toString();
        QVERIFY2(tip.startsWith(QLatin1String("My Room\n")), qPrintable(tip));
        QVERIFY2(tip.contains(room->room().dialInNumber), qPrintable(tip));
        QVERIFY2(tip.contains(QStringLiteral("Conference ID: ") + room->room().conferenceId), qPrintable(tip));

        QVERIFY(TestSupport::click(mainWindow(), button));
        QObject* menu = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return menuPopupVisible(menu = openDrawnMenu()); }));
        const QStringList entries = drawnEntryTexts(menu);
        QVERIFY2(entries.contains(QStringLiteral("Join My Room")), qPrintable(entries.join('|')));
        QVERIFY2(entries.contains(QStringLiteral("Copy My Room Invitation")), qPrintable(entries.join('|')));
        QGuiApplication::clipboard()->clear();
        QVERIFY(clickDrawnEntry(menu, QStringLiteral("Copy My Room Invitation")));
        QTRY_VERIFY2(QGuiApplication::clipboard()->text().contains(room->room().dialInNumber),
            qPrintable(QGuiApplication::clipboard()->text()));
    }

    // The demo account's service announces presence rules at sign-in, so the availability menu
    // offers them; choosing them leads to their settings; a repeated announcement adds nothing.
    void presenceRulesLeadToTheirSettings()
    {
        Utils::PresenceHelper* presence = app()->providersFactory()->getPresenceHelper();
        QVERIFY(presence);
        const auto rules = [presence] {
            QList<QAction*> found;
            for (QAction* action : presence->availabilityMenu()->actions()) {
                if (action->text() == QLatin1String("Availability Rules"))
                    found << action;
            }
            return found;
        };
        QTRY_COMPARE(rules().size(), 1);
        mainWindow()->presenceRulesEnabled();
        QCOMPARE(rules().size(), 1);

        QSignalSpy pages(mainWindow(), &QML::MainWindow::openSettingsPage);
        rules().first()->trigger();
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().at(0).toInt(), int(Utils::Settings::SettingsPageType::Services));
        QCOMPARE(pages.first().at(1).toInt(), int(Utils::Settings::SettingsSectionType::PresenceRules));
    }

    // The stored contact a person met elsewhere is already: by IM address in any letter case or by
    // number whatever its separators; the user's own contact only when asked for.
    void similarContact_data()
    {
        QTest::addColumn<QString>("imAddress");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("includeOwn");
        QTest::addColumn<QString>("found");

        QTest::newRow("same IM address") << "ana.lee@demo.example"
                                         << "" << false << "Ana Lee";
        QTest::newRow("IM address in capitals") << "ANA.LEE@Demo.Example"
                                                << "" << false << "Ana Lee";
        QTest::newRow("number, other separators") << ""
                                                  << "+1 (555) 0177" << false << "Ana Lee";
        QTest::newRow("someone else") << "ben.ng@demo.example"
                                      << "+1 555 0999" << false << "";
        QTest::newRow("the user, own left out") << "me@demo.example"
                                                << "" << false << "";
        QTest::newRow("the user, own asked for") << "me@demo.example"
                                                 << "" << true << "Me Myself";
        QTest::newRow("the user's number, kept as a contact too") << ""
                                                                  << "+1 555 0100" << false << "Desk Line";
    }

    void similarContact()
    {
        QFETCH(QString, imAddress);
        QFETCH(QString, number);
        QFETCH(bool, includeOwn);
        QFETCH(QString, found);

        Orq::Contacts::Contacts contacts;
        Orq::Contacts::ContactInfo own;
        own.displayName = QStringLiteral("Me Myself");
        own.imAddress = QStringLiteral("me@demo.example");
        own.phoneNumber = QStringLiteral("+1 555 0100");
        contacts.setOwnContact(own);
        Orq::Contacts::ContactInfo ana;
        ana.displayName = QStringLiteral("Ana Lee");
        ana.imAddress = QStringLiteral("ana.lee@demo.example");
        ana.phoneNumber = QStringLiteral("+1 555 0177");
        Orq::Contacts::IContact* stored = contacts.addContact(ana, nullptr);
        Orq::Contacts::ContactInfo desk;
        desk.displayName = QStringLiteral("Desk Line");
        desk.phoneNumber = QStringLiteral("+1 555 0100");
        contacts.addContact(desk, nullptr);

        std::unique_ptr<Orq::Contacts::IContact> met(contacts.createContact(-1));
        Orq::Contacts::ContactInfo info;
        info.displayName = QStringLiteral("Met Elsewhere");
        info.imAddress = imAddress;
        info.phoneNumber = number;
        met->setInfo(info);

        const Orq::Contacts::IContact* similar = contacts.getSimilarContact(met.get(), includeOwn);
        QCOMPARE(similar ? similar->displayName() : QString(), found);
        // A stored contact is not like another of itself.
        QVERIFY(!contacts.getSimilarContact(stored, true));
    }

    // "New Contact" on a directory result: a person the list holds already is named in a box and
    // not stored again; someone new is stored.
    void addDirectoryResult_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");

        QTest::newRow("already a contact") << "raman"
                                           << "Priya Raman" << true;
        QTest::newRow("new to the list") << "kobayashi"
                                         << "Hana Kobayashi" << false;
    }

    void addDirectoryResult()
    {
        QFETCH(QString, search);
        QFETCH(QString, name);
        QFETCH(bool, known);

        mainWindow()->showContactList();
        type(search);
        int row = -1;
        QTRY_VERIFY((row = rowUnder(QStringLiteral("Directory"), name)) >= 0);
        QQuickItem* list = item(QStringLiteral("contactList"));
        QVERIFY(list);
        QQuickItem* result = rowItem(list, row);
        QVERIFY(result);
        const int before = contactStore().contacts().size();

        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
        rightClickRow(result);
        QObject* menu = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return menuPopupVisible(menu = openDrawnMenu()); }));
        QVERIFY2(clickDrawnEntry(menu, QStringLiteral("New Contact")), qPrintable(drawnEntryTexts(menu).join('|')));

        if (known) {
            QTRY_COMPARE(answerer.seen().size(), 1);
            QCOMPARE(answerer.seen().first().title, QStringLiteral("Contact Already Exists"));
            QCOMPARE(answerer.seen().first().text,
                QStringLiteral("This person is already in your contact list under display name ") + name);
            QCOMPARE(answerer.seen().first().buttons, QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
            QCOMPARE(contactStore().contacts().size(), before);
        } else {
            QTRY_COMPARE(contactStore().contacts().size(), before + 1);
            QCOMPARE(contactStore().contacts().constLast()->displayName(), name);
            QVERIFY(answerer.seen().isEmpty());
        }
        QTest::keyClick(mainWindow(), Qt::Key_Escape);
    }

    // Delete in the history asks about the selected voice message and deletes it on Yes; calls are
    // not deleted by the key.
    void deleteKeyInHistory_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("answer");

        QTest::newRow("voicemail, Yes") << int(Orq::Models::TimelineFilter::VoiceMail) << int(TimelineEntry::Voicemail)
                                        << int(QDialogButtonBox::Yes);
        QTest::newRow("voicemail, No") << int(Orq::Models::TimelineFilter::VoiceMail) << int(TimelineEntry::Voicemail)
                                       << int(QDialogButtonBox::No);
        QTest::newRow("a call") << int(Orq::Models::TimelineFilter::Call) << int(TimelineEntry::Call)
                                << int(QDialogButtonBox::NoButton);
    }

    void deleteKeyInHistory()
    {
        QFETCH(int, filter);
        QFETCH(int, type);
        QFETCH(int, answer);

        mainWindow()->showCallHistory();
        QQuickItem* tab = item(QStringLiteral("historyTab") + QString::number(filter));
        QVERIFY(tab);
        QVERIFY(TestSupport::click(mainWindow(), tab));
        QTRY_COMPARE(mainWindow()->timelineFilterFlag(), filter);
        const int row = firstRowOf(type);
        QVERIFY(row >= 0);
        QPointer<TimelineEntry> chosen = timelineEntryAt(row);
        const bool wasNew = chosen->hasNewComms();
        handler("timelineSelectionHandler")->select(row, Qt::NoModifier);
        QQuickItem* history = item(QStringLiteral("historyView"));
        QVERIFY(history);
        history->forceActiveFocus();
        QTRY_VERIFY(history->hasActiveFocus());
        const int waiting = shownVoiceMailCount();
        QCOMPARE(waiting, mainWindow()->getTimelineModel()->unreadVoiceMailsCount());

        const bool asks = answer != int(QDialogButtonBox::NoButton);
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::StandardButton(answer)});
        QTest::keyClick(mainWindow(), Qt::Key_Delete);
        if (!asks) {
            // Nothing is asked: a question would be open by now.
            QCOMPARE(openBoxes(), 0);
            QVERIFY(answerer.seen().isEmpty());
            QVERIFY(signedInSession()->timelineData()->contains(chosen.data()));
            return;
        }
        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Confirm Deletion"));
        QCOMPARE(answerer.seen().first().text, QStringLiteral("Are you sure you want to delete this message?"));
        const bool deleted = answer == int(QDialogButtonBox::Yes);
        QTRY_COMPARE(signedInSession()->timelineData()->contains(chosen.data()), !deleted);
        // The voicemail tab counts the waiting messages the service reports.
        QTRY_COMPARE(shownVoiceMailCount(), waiting - (deleted && wasNew ? 1 : 0));
    }

    // A call an add-in starts while the window is minimised brings the window forward for the
    // call and minimises it again once the call is over; started from a shown window, it stays.
    void addInCallRestoresTheMinimisedWindow_data()
    {
        QTest::addColumn<bool>("minimised");

        QTest::newRow("minimised") << true;
        QTest::newRow("shown") << false;
    }

    void addInCallRestoresTheMinimisedWindow()
    {
        QFETCH(bool, minimised);

        Orq::ApiProvider::Controller* api = app()->apiProviderController();
        QVERIFY(api);
        Orq::Controllers::CommsSessionController* comms = TestSupport::Demo::comms();
        if (minimised) {
            mainWindow()->showMinimized();
            QTRY_VERIFY(mainWindow()->windowStates() & Qt::WindowMinimized);
        }
        QVERIFY(api->simulateCreateCall(TestSupport::Demo::address(QStringLiteral("bob")), false));
        QTRY_VERIFY(!(mainWindow()->windowStates() & Qt::WindowMinimized));
        QTRY_VERIFY(mainWindow()->activeCommsModel()->rowCount() > 0);

        comms->endAllSessions();
        QTRY_COMPARE(mainWindow()->activeCommsModel()->rowCount(), 0);
        QTRY_COMPARE(bool(mainWindow()->windowStates() & Qt::WindowMinimized), minimised);
        mainWindow()->showNormal();
        mainWindow()->requestActivate();
        QTRY_VERIFY(!(mainWindow()->windowStates() & Qt::WindowMinimized));
    }

    // Calls > Voicemail > Call, picked with the mouse, calls the voice mail's number.
    void voicemailMenuCallsTheVoiceMail()
    {
        QQuickItem* bar = TestSupport::menuBarOf(mainWindow());
        QVERIFY(bar);
        auto* menus = qobject_cast<Utils::Menu::MenuModel*>(bar->property("menuModel").value<QObject*>());
        QVERIFY(menus);
        // The entry under the path of texts, without the keyboard marks.
        const auto entryAt = [](Utils::Menu::MenuModel* menu, const QStringList& path) {
            Utils::Menu::MenuItem* found = nullptr;
            for (const QString& text : path) {
                found = nullptr;
                for (Utils::Menu::MenuItem* item : menu ? menu->getItems() : QList<Utils::Menu::MenuItem*>()) {
                    if (QString(item->getText()).remove(QLatin1Char('&')) == text)
                        found = item;
                }
                menu = found ? found->getMenuModel() : nullptr;
            }
            return found;
        };
        Utils::Menu::MenuItem* call = entryAt(menus, {"Calls", "Voicemail", "Call"});
        QVERIFY(call);
        QTRY_VERIFY(call->isVisible() && call->isEnabled());
        Orq::Controllers::CommsSessionController* comms = TestSupport::Demo::comms();
        const int before = comms->sessions().size();
        QVERIFY(TestSupport::Road::clickNestedBarEntry(mainWindow(), call));
        QTRY_COMPARE(comms->sessions().size(), before + 1);
        QVERIFY2(comms->sessions().constLast()->address().contains(QStringLiteral("15550100")),
            qPrintable(comms->sessions().constLast()->address()));
        comms->endAllSessions();
        QTRY_COMPARE(mainWindow()->activeCommsModel()->rowCount(), 0);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestMainCommands2)
#include "tst_maincommands2.moc"
