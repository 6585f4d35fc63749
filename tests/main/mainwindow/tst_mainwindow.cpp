// The main window over a signed-in session of the simulated service.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/sceneturns.h"
#include "../../common/testmain.h"

#include "Models/left_pane_buttons_model.h"
#include "Providers/factory.h"
#include "Utils/MainWindow/presence_helper.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Service.h>

#include <QAbstractItemModel>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRect>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSize>
#include <QSizeF>
#include <QTemporaryDir>
#include <QTest>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

using Config = Orq::Configuration::ConfigId;

using QML::MainWindow;

namespace {

using TestSupport::Demo::app;

// The pointer is asked for afresh at each call and is null while nobody is signed in. Tests
// dereference it unchecked, because initTestCase() has already proved the sign-in.
Orq::Sessions::SessionManagerBase* session()
{
    return app()->currentSession();
}

// Null without a session, so it can be called before sign-in. The caller gets a raw pointer and
// does not own the object.
Orq::Contacts::Contacts* contacts()
{
    return session() ? session()->contactsManager().data() : nullptr;
}

Orq::Settings appSettings()
{
    return Orq::Settings(Orq::Settings::ApplicationSettings);
}

// The keys are cleared as one set. A window writes its geometry back when it is destroyed, so a
// key missing here would carry one test's value into the next.
const char* const KGeometryKeys[] = {MainWindow::KPosXKey, MainWindow::KPosYKey, MainWindow::KWidthKey,
    MainWindow::KHeightKey, MainWindow::KCommunicationAreaWidthKey};

// Removes the keys instead of storing zeros, so that a new window finds nothing stored and falls
// back to its defaults.
void clearGeometry()
{
    Orq::Settings settings = appSettings();
    for (const char* key : KGeometryKeys)
        settings.remove(QString::fromLatin1(key));
}

// Looks a role number up by the name QML uses. The result is -1 when the model publishes no such
// name.
int roleOf(const QAbstractItemModel* model, const char* name)
{
    return model->roleNames().key(name, -1);
}

// Reads column 0 through the role's name, so a renamed role shows up here just as it would in a
// delegate.
QVariant value(const QAbstractItemModel* model, int row, const char* role)
{
    return model->index(row, 0).data(roleOf(model, role));
}

// Display names of the contact rows (headers left out).
QStringList contactNames(const QAbstractItemModel* model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Duplicates are kept: a contact with rows under two groups gives two names. Callers
        // therefore compare with contains() or a minimum size, not an exact count.
        if (!value(model, row, "isGroupHeader").toBool())
            names << value(model, row, "displayName").toString();
    }
    return names;
}

using QmlWarnings = TestSupport::QmlMessages;

// A monitor left of and above the primary one whose area takes in the desktop's origin.
class OriginScreen : public QPlatformScreen
{
public:
    // Covers x from -1000 to 919 and y from -300 to 779, so the point 0, 0 lies on it while x =
    // 5000 does not.
    QRect geometry() const override { return QRect(-1000, -300, 1920, 1080); }
    int depth() const override { return 32; }
    QImage::Format format() const override { return QImage::Format_ARGB32_Premultiplied; }
};

// Plugs that monitor in for the life of the object.
class AttachedOriginScreen
{
public:
    AttachedOriginScreen()
        : m_Platform(new OriginScreen)
    {
        // The screen is added without the primary flag, so QGuiApplication::primaryScreen() stays
        // the one the tests measure against. Qt's window system takes over the platform screen
        // here.
        QWindowSystemInterface::handleScreenAdded(m_Platform);
    }
    // Removing the screen also deletes the platform object, so a delete here would free it twice.
    ~AttachedOriginScreen() { QWindowSystemInterface::handleScreenRemoved(m_Platform); }

private:
    OriginScreen* m_Platform;
};

// A window whose notification area is what the test says.
class TrayWindow : public MainWindow
{
public:
    using MainWindow::MainWindow;
    // Set it before the window is asked to close; the answer is read through
    // systemTrayAvailable().
    bool tray = false;

protected:
    // Replaces the desktop's own answer, so both ways of closing can be tested on a machine with
    // or without a notification area.
    bool systemTrayAvailable() const override { return tray; }
};

// Builds a window on the shared client and providers, but neither activates nor shows it. Tests
// can thus attach spies and warning collectors, or store settings, before they call activate().
// Window may be a subclass that inherits the constructor.
template <typename Window = MainWindow> std::unique_ptr<Window> makeWindow()
{
    Providers::Factory* factory = app()->providersFactory();
    // The factory may be null, in which case the window gets a null communications window manager
    // too. The unique_ptr destroys the window at the end of the test, also when a check fails and
    // returns early.
    return std::make_unique<Window>(app()->client(), factory, app()->getMenuActionProvider(),
        factory ? factory->getCommunicationsWindowManager() : nullptr, app()->settingsModel(), false, nullptr);
}

// The box's own "Call" button, which has no standard button of its own.
bool clickAcceptButton(Dialogs::MessageWindow* box)
{
    // Goes by role, not by caption or standard button, and clicks the first match. False means the
    // box has no accepting button, which the caller turns into a failure.
    for (QAbstractButton* button : box->buttonBox()->buttons()) {
        if (box->buttonBox()->buttonRole(button) == QDialogButtonBox::AcceptRole) {
            button->click();
            return true;
        }
    }
    return false;
}

using TestSupport::findItem;
using TestSupport::shownMessageWindow;

// Searches from the QML root by object name, so these names are part of what the tests rely on:
// renaming an item in QML breaks its lookup here.
QQuickItem* item(MainWindow* window, const char* name)
{
    return findItem(qobject_cast<QQuickItem*>(window->rootObject()), QString::fromLatin1(name));
}

} // namespace

// One sign-in serves the whole class, so contacts, groups, presence and calls are shared by all
// tests, while each test that needs a window makes its own. A test that changes shared state, such
// as closing a group, has to put it back. Tests of left-pane configuration use a separate session
// manager instead, to leave the shared one alone.
class TestMainWindow : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    // A failed check here makes Qt Test skip the remaining tests, which is why later code uses
    // session() and contacts() without null checks.
    void initTestCase()
    {
        // Logging is started before the sign-in, so the sign-in itself is already covered.
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        QVERIFY(contacts());
        QVERIFY(contacts()->contacts().size() > 3);
        // Lets QSignalSpy record the session pointer carried by sessionCreated, and lets tests
        // read it back from the QVariant.
        qRegisterMetaType<Orq::Controllers::CommunicationSession*>();
    }

    // Qt Test runs this before each test function and again for each data row. Ending leftover
    // calls matters because the dial pad's buttons are disabled while a call is running.
    void init()
    {
        clearGeometry();
        session()->commsSessionController()->endAllSessions();
    }

    // Every view is drawn once, with its delegates, without a single QML warning.
    void loadsWithoutWarnings()
    {
        auto window = makeWindow();
        // Attached before activate(), so that warnings raised while the window is being set up are
        // collected as well.
        QmlWarnings warnings(window->engine());
        QVERIFY(window->activate());
        QVERIFY(window->rootObject());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Contacts come last on purpose of the search below: a search begun in another view logs
        // an error, as searchFromAnotherViewLogsIt() shows.
        const std::pair<void (MainWindow::*)(), QString> views[] = {
            {&MainWindow::showCallHistory, QStringLiteral("callHistoryView")},
            {&MainWindow::showDialpad, QStringLiteral("dialpadView")},
            {&MainWindow::showContactList, QStringLiteral("contactsView")},
        };
        for (const auto& [show, view] : views) {
            (window.get()->*show)();
            QTRY_COMPARE(window->activeView(), view);
            // Waits after each switch. Without it the next view could replace this one before its
            // delegates had a chance to be created and to warn.
            QVERIFY(TestSupport::sceneSettled(window.get()));
        }
        // The start of a stored contact's name is sure to match something, so the search view has
        // at least one result to draw.
        window->searchTextChanged(contacts()->contacts().first()->displayName().left(3));
        QTRY_VERIFY(window->isSearchView());
        QVERIFY(TestSupport::sceneSettled(window.get()));
        QVERIFY2(warnings.seen().isEmpty(), qPrintable(warnings.seen().join(QLatin1Char('\n'))));
    }

    void contactListShowsGroups()
    {
        auto window = makeWindow();
        QVERIFY(window->activate());
        const QAbstractItemModel* model = window->contactModel();
        QVERIFY(!window->isSearchView());

        // Each group's header, then its members; every stored contact is listed.
        QStringList headers;
        // Headers are collected from the same flat model as the contacts; the isGroupHeader role
        // is what tells the two kinds of row apart.
        for (int row = 0; row < model->rowCount(); ++row) {
            if (value(model, row, "isGroupHeader").toBool())
                headers << value(model, row, "displayName").toString();
        }
        for (Orq::Contacts::IGroup* group : contacts()->groups())
            QVERIFY2(headers.contains(group->name()), qPrintable(group->name()));
        // The first row has to be a header, so no contact is listed above its group.
        QVERIFY(value(model, 0, "isGroupHeader").toBool());
        const QStringList names = contactNames(model);
        for (Orq::Contacts::IContact* contact : contacts()->contacts())
            QVERIFY2(names.contains(contact->displayName()), qPrintable(contact->displayName()));

        // The list draws what the model holds and no more delegates than fit.
        window->resize(300, 500);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* list = qobject_cast<QQuickItem*>(item(window.get(), "contactList"));
        QVERIFY(list);
        // The view takes up the model's rows in its own time, hence the wait. The count covers
        // headers as well as contacts.
        QTRY_COMPARE(list->property("count").toInt(), model->rowCount());
        QQuickItem* content = list->property("contentItem").value<QQuickItem*>();
        QVERIFY(content);
        // Allows one child per 30 pixels of list height and two to spare: a list 450 pixels high
        // may hold 450 / 30 + 2 = 17. A list that built a delegate for each row of a long model
        // would exceed this.
        QVERIFY(content->childItems().size() <= list->height() / 30 + 2);
    }

    void closingAGroupHidesItsMembers()
    {
        auto window = makeWindow();
        QVERIFY(window->activate());
        const QAbstractItemModel* model = window->contactModel();
        Orq::Contacts::IGroup* group = contacts()->groups().first();
        // Searched again after each change, since rows can move when a group opens or closes. It
        // returns -1 if the header has gone, which the checks below treat as a failure.
        auto headerRow = [&] {
            for (int row = 0; row < model->rowCount(); ++row) {
                if (value(model, row, "isGroupHeader").toBool()
                    && value(model, row, "displayName").toString() == group->name())
                    return row;
            }
            return -1;
        };
        const int before = model->rowCount();
        QVERIFY(headerRow() >= 0);
        // The group needs a member directly below its header; closing an empty group would hide
        // nothing and the test would prove nothing.
        QVERIFY(!value(model, headerRow() + 1, "isGroupHeader").toBool());

        group->setOpen(false);
        // Compared without waiting: the model has to drop the rows within the setOpen() call.
        QVERIFY(model->rowCount() < before);
        const int header = headerRow();
        QVERIFY(header >= 0);
        QVERIFY(!value(model, header, "isOpen").toBool());
        // With the members hidden, the closed header is either the last row or directly followed
        // by the next group's header.
        QVERIFY(header + 1 == model->rowCount() || value(model, header + 1, "isGroupHeader").toBool());
        // Also restores the shared group, which later tests expect to find open with its members
        // listed.
        group->setOpen(true);
        QCOMPARE(model->rowCount(), before);
    }

    void searchFiltersContacts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fromField");

        Orq::Contacts::IContact* contact = contacts()->contacts().first();
        // The rows cover lower-case input, input through the QML field, and the part of an address
        // before the @. For an address without @, indexOf() gives -1 and left(-1) keeps the whole
        // text.
        QTest::newRow("name, lower case") << contact->displayName().left(3).toLower() << false;
        QTest::newRow("name, from the field") << contact->displayName().left(3) << true;
        QTest::newRow("address") << contact->imAddress().left(contact->imAddress().indexOf(QLatin1Char('@'))) << false;
    }

    void searchFiltersContacts()
    {
        QFETCH(QString, text);
        QFETCH(bool, fromField);
        // An empty text means leaving the search, so with one the wait for the search view below
        // could not succeed.
        QVERIFY(!text.isEmpty());

        auto window = makeWindow();
        QVERIFY(window->activate());
        QSignalSpy switched(window.get(), &MainWindow::isSearchViewChanged);
        QQuickItem* field = item(window.get(), "searchField");
        QVERIFY(field);
        // Types either through the QML field's text property, which also tests its binding to the
        // window, or straight into the window's slot. Both must lead to the same result.
        auto type = [&](const QString& typed) {
            if (fromField)
                field->setProperty("text", typed);
            else
                window->searchTextChanged(typed);
        };

        // Keystrokes in quick succession: one search, a second after the last of them.
        for (int length = 1; length <= text.size(); ++length)
            type(text.left(length));
        // Still zero here, because the search waits for a pause in typing. A search started
        // directly by a keystroke would already have switched the view.
        QCOMPARE(switched.count(), 0);
        // The limit of 3000 ms leaves ample room above the one-second delay, so a slow machine
        // does not fail the test.
        QTRY_VERIFY_WITH_TIMEOUT(window->isSearchView(), 3000);
        QCOMPARE(switched.count(), 1);

        const QAbstractItemModel* model = window->contactModel();
        const QStringList names = contactNames(model);
        QVERIFY(!names.isEmpty());
        for (Orq::Contacts::IContact* contact : contacts()->contacts()) {
            // Works out the expected result from the contact's own fields. Comparing for each
            // contact catches both a match left out and a contact listed without matching.
            const bool matches = contact->displayName().contains(text, Qt::CaseInsensitive)
                || contact->imAddress().contains(text, Qt::CaseInsensitive)
                || contact->phoneNumber().contains(text, Qt::CaseInsensitive)
                || contact->firstName().contains(text, Qt::CaseInsensitive)
                || contact->lastName().contains(text, Qt::CaseInsensitive);
            QCOMPARE(names.contains(contact->displayName()), matches);
        }

        // An empty field shows the grouped list again at once.
        type(QString());
        // Checked without waiting: clearing the text must skip the typing delay. The second signal
        // below is for the switch back.
        QVERIFY(!window->isSearchView());
        QCOMPARE(switched.count(), 2);
        // At least as many names as contacts, not exactly as many, since a contact may appear
        // under more than one group.
        QVERIFY(contactNames(window->contactModel()).size() >= contacts()->contacts().size());
    }

    void searchFromAnotherViewLogsIt()
    {
        auto window = makeWindow();
        QVERIFY(window->activate());
        window->showDialpad();
        QCOMPARE(window->activeView(), QStringLiteral("dialpadView"));
        // Created after the switch to the dial pad and before the search, so it is already
        // watching when the message is written.
        TestSupport::LogWatch log;
        window->searchTextChanged(QStringLiteral("zz"));
        QTRY_VERIFY_WITH_TIMEOUT(window->isSearchView(), 3000);
        // The message ends with the view that was active when the search began. The search still
        // goes ahead; the switch to the search view was checked first.
        QVERIFY(log.texts(4).contains(QStringLiteral("Activeview error: dialpadView")));
    }

    void typedNumber_data()
    {
        // An empty number means the text cannot be called.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number");

        QTest::newRow("digits") << "5551234"
                                << "5551234";
        // Spaces, brackets and dashes are dropped while the leading plus sign stays.
        QTest::newRow("written with separators") << "+1 (555) 010-2000"
                                                 << "+15550102000";
        QTest::newRow("address") << "bob@demo.quorvandel.example"
                                 << "bob@demo.quorvandel.example";
        QTest::newRow("a name") << "Alice"
                                << "";
        // Nothing is left once the separators are removed, so this must count as no number, not as
        // a callable empty one.
        QTest::newRow("separators only") << "( - )"
                                         << "";
    }

    // While the search text can be called, the call actions work on it.
    void typedNumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, number);

        auto window = makeWindow();
        QVERIFY(window->activate());
        window->searchTextChanged(text);
        // Calls the delayed slot directly to save the one-second wait. searchTextChanged() has to
        // come first, as it supplies the text that the slot works on.
        window->searchTextChangedDelayed();
        Orq::Contacts::IContact* typed = window->typedNumberContact();
        // The contact exists even for text that cannot be called; what changes is its number and
        // whether it is offered to the call actions.
        QVERIFY(typed);
        QCOMPARE(typed->getContactProperty(Orq::Contacts::IContact::CallableNumber).toString(), number);
        // The contact is among the action's sources exactly when it has a number. For "Alice" it
        // must be absent, or call actions would act on an empty number.
        QCOMPARE(window->getContactSourceComposite()->contacts().contains(typed), !number.isEmpty());
    }

    void dialingShortcut_data()
    {
        // The confirm column says whether the shortcut should ask first, answer is the button the
        // test presses, and an empty called column means that no call may follow.
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("called");

        const int none = QDialogButtonBox::NoButton;
        QTest::newRow("number with separators") << "+1 (555) 010-2000" << false << none << "+15550102000";
        // A sip address passes through unchanged. Its space and brackets would be lost if it were
        // treated like the number in the row above.
        QTest::newRow("sip address as it is") << "sip:bob (desk)@x" << false << none << "sip:bob (desk)@x";
        QTest::newRow("nothing callable") << "call me" << false << none << "";
        QTest::newRow("confirmed") << "555 0101" << true << int(QDialogButtonBox::Ok) << "5550101";
        QTest::newRow("cancelled") << "555 0101" << true << int(QDialogButtonBox::Cancel) << "";
    }

    // The global dialling shortcut calls the number, after asking when the platform wants that.
    void dialingShortcut()
    {
        QFETCH(QString, address);
        QFETCH(bool, confirm);
        QFETCH(int, answer);
        QFETCH(QString, called);

        Orq::Controllers::CommsSessionController* comms = session()->commsSessionController();
        QVERIFY(comms);
        auto window = makeWindow();
        QVERIFY(window->activate());
        QSignalSpy created(comms, &Orq::Controllers::CommsSessionController::sessionCreated);

        // For the cancelled row the answerer must exist before the shortcut is triggered, so that
        // it is ready when the box opens. The confirmed row presses the accept button itself,
        // further down.
        std::unique_ptr<TestSupport::MessageBoxAnswerer> answerer;
        if (answer == QDialogButtonBox::Cancel)
            answerer = std::make_unique<TestSupport::MessageBoxAnswerer>(
                QList<QDialogButtonBox::StandardButton>{QDialogButtonBox::Cancel});
        bool accepted = false;
        window->onShortcutCallTriggered(address, accepted, confirm);
        // The shortcut is reported as handled for all rows, including "call me" and the cancelled
        // call: accepted does not tell whether a call was made.
        QVERIFY(accepted);
        if (answer == QDialogButtonBox::Ok) {
            Dialogs::MessageWindow* box = nullptr;
            QTRY_VERIFY((box = shownMessageWindow()));
            QCOMPARE(box->windowTitle(), QStringLiteral("Confirm your call"));
            // The box must show the cleaned number: for "555 0101" it has to contain 5550101.
            QVERIFY(box->text().contains(called));
            QVERIFY(clickAcceptButton(box));
        } else if (answerer) {
            QTRY_COMPARE(answerer->seen().size(), 1);
            QCOMPARE(answerer->seen().first().title, QStringLiteral("Confirm your call"));
        }

        if (called.isEmpty()) {
            // A call would be made by the time the calls queued by the shortcut have run.
            QVERIFY(TestSupport::queuedCallsRan());
            QCOMPARE(created.count(), 0);
            return;
        }
        QTRY_COMPARE(created.count(), 1);
        // The spy keeps the signal's first argument as a QVariant, from which the new session's
        // pointer is taken.
        auto* made = created.first().first().value<Orq::Controllers::CommunicationSession*>();
        QVERIFY(made);
        QCOMPARE(made->address(), called);
        comms->endSession(made);
    }

    void showSlotsSwitchTheView_data()
    {
        // Slots are given by name because they are called through the meta-object system, the way
        // QML reaches them.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("button");

        QTest::newRow("call history") << "showCallHistory"
                                      << "callHistoryView" << int(Models::LeftPaneButtonsModel::CallHistoryButton);
        QTest::newRow("dial pad") << "showDialpad"
                                  << "dialpadView" << int(Models::LeftPaneButtonsModel::DialpadButton);
        QTest::newRow("contacts") << "showContactList"
                                  << "contactsView" << int(Models::LeftPaneButtonsModel::ContactsButton);
    }

    void showSlotsSwitchTheView()
    {
        QFETCH(QString, slot);
        QFETCH(QString, view);
        QFETCH(int, button);

        auto window = makeWindow();
        QVERIFY(window->activate());
        // invokeMethod() returns false when the name is not an invokable method, so a renamed slot
        // fails here.
        QVERIFY(QMetaObject::invokeMethod(window.get(), slot.toLatin1().constData()));
        QCOMPARE(window->activeView(), view);
        // The view is kept in several places that must agree: the window's property, the state of
        // the QML item, the left pane's last active view and the help context.
        QCOMPARE(item(window.get(), "activeView")->state(), view);
        QCOMPARE(window->leftpaneButtonsModel()->property("lastActiveView").toInt(), button);
        QCOMPARE(window->helpContext(), view);
    }

    // A click on a left-pane button shows its view; the window follows the QML's view.
    void leftPaneButtonShowsItsView()
    {
        auto window = makeWindow();
        QVERIFY(window->activate());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QQuickItem* button = nullptr;
        QTRY_VERIFY((button = item(window.get(), "leftPaneButton4")));
        // mouseClick() expects window coordinates, so the centre of the button is mapped from the
        // item to the scene.
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier,
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QCOMPARE(window->activeView(), QStringLiteral("dialpadView"));
        QCOMPARE(window->leftpaneButtonsModel()->property("lastActiveView").toInt(),
            int(Models::LeftPaneButtonsModel::DialpadButton));
    }

    // The dial pad's call buttons: call first and both large, a click on an empty number brings back the last
    // one, a click on a number calls it, and no button starts a call while one is running.
    void dialpadCallButtons()
    {
        Orq::Controllers::CommsSessionController* comms = session()->commsSessionController();
        auto window = makeWindow();
        QmlWarnings warnings(window->engine());
        QVERIFY(window->activate());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->showDialpad();

        QQuickItem* call = nullptr;
        QQuickItem* video = nullptr;
        QTRY_VERIFY((call = item(window.get(), "dialpadCall4")));
        QVERIFY((video = item(window.get(), "dialpadCall5")));
        // There are exactly two buttons to expect in this run of names; the next name must not
        // exist.
        QVERIFY(!item(window.get(), "dialpadCall6"));
        QVERIFY(call->mapToScene(QPointF()).x() < video->mapToScene(QPointF()).x());
        for (QQuickItem* button : {call, video})
            QCOMPARE(QSizeF(button->width(), button->height()), QSizeF(100, 48));
        QTRY_VERIFY(call->isVisible() && call->isEnabled());

        QQuickItem* number = item(window.get(), "dialpadNumber");
        QVERIFY(number);
        const auto click = [&window](QQuickItem* button) {
            QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier,
                button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        };
        QSignalSpy created(comms, &Orq::Controllers::CommsSessionController::sessionCreated);
        // The redial number is the session's own last call (an earlier test may have made one), else the
        // dial pad's last number.
        const QString lastCall = comms->getLastDialedNumber();
        window->setDialpadLastDialedNumber(QStringLiteral("5550103"));
        number->setProperty("text", QString());
        click(call);
        // Which number is right depends on the tests that ran before in this session. Working it
        // out here lets the test pass alone as well as in a full run.
        QCOMPARE(number->property("text").toString(), lastCall.isEmpty() ? QStringLiteral("5550103") : lastCall);
        // Bringing back the last number only fills the field; a second click would be needed to
        // call it.
        QCOMPARE(created.count(), 0);

        number->setProperty("text", QStringLiteral("5550104"));
        click(call);
        QTRY_COMPARE(created.count(), 1);
        auto* made = created.first().first().value<Orq::Controllers::CommunicationSession*>();
        QVERIFY(made);
        QCOMPARE(made->address(), QStringLiteral("5550104"));
        QCOMPARE(window->lastDialedNumber(), QStringLiteral("5550104"));
        QTRY_VERIFY(window->hasActiveCalls());
        QVERIFY(!call->isEnabled());
        QVERIFY(!video->isEnabled());
        // Clicks a disabled button on purpose. The queued calls are then run, so that a call
        // wrongly started would show in the count, which must still be 1.
        click(video);
        QVERIFY(TestSupport::queuedCallsRan());
        QCOMPARE(created.count(), 1);

        comms->endSession(made);
        // Ending the call makes the buttons usable again, which takes effect with a delay, hence
        // the wait.
        QTRY_VERIFY(call->isEnabled());
        QVERIFY(!window->hasActiveCalls());
        QVERIFY2(warnings.seen().isEmpty(), qPrintable(warnings.seen().join(QLatin1Char('\n'))));
    }

    void choosingAvailabilityPublishesIt()
    {
        Utils::PresenceHelper* presence = app()->providersFactory()->getPresenceHelper();
        QVERIFY(presence);
        auto window = makeWindow();
        QVERIFY(window->activate());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto click = [&window](QQuickItem* target) {
            QVERIFY(target);
            QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier,
                target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        };

        // Picks a state other than the current one: 19 becomes 7, anything else becomes 19.
        // Choosing the current state would let the checks pass without a change.
        const int chosen = presence->ownPresenceState() == 19 ? 7 : 19;
        click(item(window.get(), "presenceSelector"));
        QQuickItem* chooser = item(window.get(), "presenceChooser");
        QVERIFY(chooser && chooser->isVisible());
        // Each choice's object name ends in its state number, for example presenceChoice19. The
        // temporary byte array lives until the whole call is over, so the pointer stays valid for
        // the lookup.
        click(item(window.get(), QByteArray("presenceChoice" + QByteArray::number(chosen)).constData()));
        QTRY_COMPARE(presence->ownPresenceState(), chosen);
        QVERIFY(!chooser->isVisible());
        auto* own = qobject_cast<Orq::Contacts::IContact*>(window->ownContact());
        QVERIFY(own);
        // The own contact is checked apart from the helper, and waited for, since it may learn of
        // the new state later.
        QTRY_COMPARE(own->presenceState(), chosen);
    }

    // The history shows the session's entries as soon as its view opens: the call history opens on
    // its calls tab.
    void historyListsEntries()
    {
        auto window = makeWindow();
        QVERIFY(window->activate());
        window->showCallHistory();
        Orq::Models::TimelineData* data = session()->timelineData();
        QVERIFY(data);
        QVERIFY(data->count() > 0);
        const QAbstractItemModel* timeline = window->getTimelineModel();
        // Counts the calls in the full timeline. The proxy shown on the calls tab must hold
        // exactly that many rows, and more than none, so that two empty models cannot pass.
        int calls = 0;
        for (int row = 0; row < timeline->rowCount(); ++row)
            calls
                += timeline->index(row, 0).data(Orq::Models::EntryTypeRole).toInt() == Orq::Models::TimelineEntry::Call;
        QCOMPARE(window->proxyTimelineModel()->rowCount(), calls);
        QVERIFY(window->proxyTimelineModel()->rowCount() > 0);
    }

    void leftPaneOrder_data()
    {
        QTest::addColumn<QVariantMap>("configuration");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QList<int>>("orders");

        using M = Models::LeftPaneButtonsModel;
        // The keys are configuration ids written as text, because a QVariantMap has string keys;
        // the test turns them back into numbers. These four settings raise the buttons from three
        // to seven.
        const QVariantMap all{{"134", true}, {"160", true}, {"388", true}, {"394", true}};
        QTest::newRow("basic buttons") << QVariantMap()
                                       << QList<int>{M::ContactsButton, M::CallHistoryButton, M::DialpadButton}
                                       << QList<int>{1, 2, 3};
        QTest::newRow("every button, running positions")
            << all
            << QList<int>{M::ContactsButton, M::ChatHistoryButton, M::CallHistoryButton, M::DialpadButton,
                   M::DirectoryButton, M::WebButton, M::HubButton}
            << QList<int>{1, 2, 3, 4, 5, 6, 7};
        // Positions 1 and 9 are configured for two of the three buttons. The third takes running
        // position 1, since only buttons without a configured place are counted, and so ties with
        // the configured 1.
        QVariantMap placed{{"19", 1}, {"15", 9}};
        QTest::newRow("configured positions")
            << placed << QList<int>{M::DialpadButton, M::CallHistoryButton, M::ContactsButton} << QList<int>{1, 1, 9};
    }

    // Order as QML draws it: configured positions placed among the running ones.
    void leftPaneOrder()
    {
        QFETCH(QVariantMap, configuration);
        QFETCH(QList<int>, types);
        QFETCH(QList<int>, orders);

        // Declared before the session manager and the model, which work with it through a pointer,
        // so that it is destroyed after them.
        Orq::Configuration::Config config;
        for (auto it = configuration.cbegin(); it != configuration.cend(); ++it)
            config.setValue(it.key().toInt(), it.value());
        // A session manager of its own, so the configuration does not reach the signed-in session
        // the other tests share.
        Orq::Sessions::SessionManagerBase standalone(QStringLiteral("carol"));
        standalone.setConfiguration(&config);
        Models::LeftPaneButtonsModel model(&standalone, nullptr);
        QCOMPARE(model.rowCount(), types.size());
        QList<int> seenTypes;
        QList<int> seenOrders;
        for (int row = 0; row < model.rowCount(); ++row) {
            seenTypes << model.index(row, 0).data(Models::LeftPaneButtonsModel::ButtonTypeRole).toInt();
            seenOrders << model.index(row, 0).data(Models::LeftPaneButtonsModel::OrderRole).toInt();
        }
        QCOMPARE(seenOrders, orders);
        // Equal positions keep no defined order among themselves.
        QCOMPARE(QSet<int>(seenTypes.begin(), seenTypes.end()), QSet<int>(types.begin(), types.end()));
        // Compares the button only where its position is unique. For the positions 1, 1, 9 the
        // first two rows are skipped and the third is checked. The tests for the first and last
        // row come first in each condition, to keep the index inside the list.
        for (int row = 0; row < types.size(); ++row) {
            if ((row == 0 || orders[row - 1] != orders[row])
                && (row + 1 == types.size() || orders[row + 1] != orders[row]))
                QCOMPARE(seenTypes[row], types[row]);
        }
    }

    void leftPaneRemembersTheView_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("configuredDefault");
        QTest::addColumn<int>("next");

        using M = Models::LeftPaneButtonsModel;
        // The configured default differs from the button shown, so falling back to the default by
        // mistake would be noticed.
        QTest::newRow("a button") << int(M::DialpadButton) << "history" << int(M::DialpadButton);
        QTest::newRow("the options view: the configured default")
            << int(M::SettingsButton) << "history" << int(M::CallHistoryButton);
        QTest::newRow("options view, unknown default: the first button")
            << int(M::SettingsButton) << "nothing" << int(M::ContactsButton);
    }

    void leftPaneRemembersTheView()
    {
        QFETCH(int, shown);
        QFETCH(QString, configuredDefault);
        QFETCH(int, next);

        // The per-user store of a user of its own.
        const QString userFile = Orq::Settings(Orq::Settings::UserSettings).fileName();
        const QString userFolder = userFile.isEmpty() ? QString() : QFileInfo(userFile).path();
        QTemporaryDir folder;
        Orq::Settings::setPath(Orq::Settings::UserSettings, folder.path());
        // Runs on an early return from a failed check too. As it is declared after the folder, the
        // old path is back before the temporary folder is deleted.
        auto restore = qScopeGuard([&userFolder] { Orq::Settings::setPath(Orq::Settings::UserSettings, userFolder); });

        Orq::Configuration::Config config;
        config.setValue(Config::DefaultLeftPaneButton, configuredDefault);
        Orq::Sessions::SessionManagerBase standalone(QStringLiteral("dave"));
        standalone.setConfiguration(&config);
        {
            Models::LeftPaneButtonsModel model(&standalone, nullptr);
            model.setLastActiveView(shown);
        }
        Models::LeftPaneButtonsModel model(&standalone, nullptr);
        QCOMPARE(model.lastActiveView(), next);
    }

    // Relies on init() having removed the stored geometry. The left area and the window start
    // equally wide.
    void geometryDefaults()
    {
        auto window = makeWindow();
        QVERIFY(window->activate());
        QCOMPARE(window->leftAreaWidth(), MainWindow::KDefaultWidth);
        QCOMPARE(window->communicationAreaWidth(), MainWindow::KDefaultCommunicationAreaWidth);
        QCOMPARE(window->width(), MainWindow::KDefaultWidth);
        QCOMPARE(window->height(), MainWindow::KDefaultHeight);
    }

    // The width saved is that of the left area, whatever the window's width.
    void geometryRestoredAndSaved()
    {
        Orq::Settings settings = appSettings();
        settings.setValue(QString::fromLatin1(MainWindow::KPosXKey), 40);
        settings.setValue(QString::fromLatin1(MainWindow::KPosYKey), 30);
        settings.setValue(QString::fromLatin1(MainWindow::KWidthKey), 320);
        settings.setValue(QString::fromLatin1(MainWindow::KHeightKey), 560);
        settings.setValue(QString::fromLatin1(MainWindow::KCommunicationAreaWidthKey), 650);

        auto window = makeWindow();
        // Attached before activate(), so the one change made by restoring the stored width is
        // counted. Setting the same width again must not signal.
        QSignalSpy leftArea(window.get(), &MainWindow::leftAreaWidthChanged);
        QVERIFY(window->activate());
        QCOMPARE(window->size(), QSize(320, 560));
        QCOMPARE(window->leftAreaWidth(), 320);
        QCOMPARE(window->communicationAreaWidth(), 650);
        QCOMPARE(leftArea.count(), 1);
        window->setLeftAreaWidth(320);
        QCOMPARE(leftArea.count(), 1);

        window->setLeftAreaWidth(300);
        window->setCommunicationAreaWidth(700);
        // The window is made 340 wide while the left area is 300, so the saved width shows which
        // of the two was written.
        window->resize(340, 600);
        const QPoint position = window->position();
        // Destroying the window is what saves the geometry. The position is copied beforehand,
        // since it cannot be read afterwards.
        window.reset();

        const Orq::Settings saved(Orq::Settings::ApplicationSettings);
        QCOMPARE(saved.value(QString::fromLatin1(MainWindow::KWidthKey)).toInt(), 300);
        QCOMPARE(saved.value(QString::fromLatin1(MainWindow::KCommunicationAreaWidthKey)).toInt(), 700);
        QCOMPARE(saved.value(QString::fromLatin1(MainWindow::KHeightKey)).toInt(), 600);
        QCOMPARE(saved.value(QString::fromLatin1(MainWindow::KPosXKey)).toInt(), position.x());
        QCOMPARE(saved.value(QString::fromLatin1(MainWindow::KPosYKey)).toInt(), position.y());
    }

    void storedPositionOffEveryScreenGivesTheDefault_data()
    {
        QTest::addColumn<qint64>("x");
        QTest::addColumn<qint64>("y");
        // Adding a window's width to the largest int overflows, so these extremes check that the
        // test for being on screen copes with such values.
        QTest::newRow("largest x") << qint64(INT_MAX) << qint64(30);
        QTest::newRow("largest y") << qint64(40) << qint64(INT_MAX);
        QTest::newRow("smallest x and y") << qint64(INT_MIN) << qint64(INT_MIN);
    }

    void storedPositionOffEveryScreenGivesTheDefault()
    {
        QFETCH(qint64, x);
        QFETCH(qint64, y);
        clearGeometry();
        QRect defaultGeometry;
        {
            auto fresh = makeWindow();
            QVERIFY(fresh->activate());
            // Measured from a fresh window, because the default place depends on the screen the
            // test runs on.
            defaultGeometry = fresh->geometry();
        }
        // Needed a second time: the fresh window stored its own geometry when it was destroyed at
        // the end of the block.
        clearGeometry();
        appSettings().setValue(QString::fromLatin1(MainWindow::KPosXKey), x);
        appSettings().setValue(QString::fromLatin1(MainWindow::KPosYKey), y);

        auto window = makeWindow();
        QVERIFY(window->activate());
        QCOMPARE(window->geometry(), defaultGeometry);
        QVERIFY(window->screen()->availableGeometry().intersects(window->geometry()));
        clearGeometry();
    }

    void storedPositionOffEveryScreenIsCentred_data()
    {
        QTest::addColumn<qint64>("x");
        QTest::addColumn<qint64>("y");
        QTest::newRow("right of every screen") << qint64(5000) << qint64(300);
        QTest::newRow("largest x") << qint64(INT_MAX) << qint64(30);
        // Does not fit an int: cut to 32 bits, 1 << 40 becomes 0, and 0, 30 lies on the attached
        // monitor, so the window would wrongly stay there. The cast comes before the shift because
        // an int cannot be shifted by 40.
        QTest::newRow("beyond the int range") << (qint64(1) << 40) << qint64(30);
        QTest::newRow("smallest x and y") << qint64(INT_MIN) << qint64(INT_MIN);
    }

    // Wherever the other monitors are, a place none of them has puts the window in the middle of
    // the primary screen.
    void storedPositionOffEveryScreenIsCentred()
    {
        QFETCH(qint64, x);
        QFETCH(qint64, y);
        // Attached before the window exists, so the stored position is judged with both monitors
        // present. Being declared first, it is removed after the window is gone.
        AttachedOriginScreen other;
        clearGeometry();
        appSettings().setValue(QString::fromLatin1(MainWindow::KPosXKey), x);
        appSettings().setValue(QString::fromLatin1(MainWindow::KPosYKey), y);

        auto window = makeWindow();
        QVERIFY(window->activate());
        clearGeometry();
        const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
        const QPoint centre = window->geometry().center();
        // One pixel of difference is allowed because QRect::center() rounds to whole pixels: a
        // span from 0 to 1919 has its centre at 959, not 959.5.
        QVERIFY2(qAbs(centre.x() - middle.x()) <= 1 && qAbs(centre.y() - middle.y()) <= 1,
            qPrintable(QStringLiteral("window at %1, %2; screen's middle %3, %4")
                           .arg(centre.x())
                           .arg(centre.y())
                           .arg(middle.x())
                           .arg(middle.y())));
    }

    void noWiderThanTheListWithoutTabs()
    {
        appSettings().setValue(QString::fromLatin1(MainWindow::KWidthKey), 900);
        auto window = makeWindow();
        QVERIFY(window->activate());
        // No model at all counts the same as a model without rows: either way there are no tabs.
        QVERIFY(!window->tabbedCommunicationsModel() || window->tabbedCommunicationsModel()->rowCount() == 0);
        QCOMPARE(window->maximumWindowSize().width(), MainWindow::KMaxWidthWithoutTabs);
        QCOMPARE(window->width(), MainWindow::KMaxWidthWithoutTabs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // maximumWindowSize() is the window's own limit; this checks that the limit was also set
        // on the QWindow once it is shown.
        QCOMPARE(window->maximumSize().width(), MainWindow::KMaxWidthWithoutTabs);
    }

    void closeNeverCloses_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::newRow("with a notification area") << true;
        QTest::newRow("without one") << false;
    }

    // Without a tray icon a hidden window could not be brought back: it is minimised instead.
    void closeNeverCloses()
    {
        QFETCH(bool, tray);

        auto owned = makeWindow<TrayWindow>();
        owned->tray = tray;
        // The pointer turns null if the window gets deleted, which is how the test can tell a
        // closed window from a hidden one.
        QPointer<MainWindow> window = owned.get();
        QVERIFY(window->activate());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));

        QVERIFY(!window->handleClose());
        QCloseEvent close;
        // A QCloseEvent starts out accepted, so the window has to refuse it explicitly. It is sent
        // directly, and the result can be read at once.
        QCoreApplication::sendEvent(window.data(), &close);
        QVERIFY(!close.isAccepted());
        // Carries out pending deleteLater() calls now. Without this a window that had scheduled
        // its own deletion would still seem alive in the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window);
        if (tray) {
            QVERIFY(!window->isVisible());
        } else {
            QVERIFY(window->isVisible());
            // A minimised window still counts as visible, so its state is checked as well. The
            // window system may report it late, hence the wait.
            QTRY_VERIFY(window->windowStates() & Qt::WindowMinimized);
        }
    }
};

// Supplies main() for the test class with the program's own application type. The moc output is
// included after it because a class with Q_OBJECT is declared in this source and not in a header.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestMainWindow)
#include "tst_mainwindow.moc"
