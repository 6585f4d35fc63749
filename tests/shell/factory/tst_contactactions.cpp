// The contact and group actions that the providers factory performs itself, on a signed-in demo
// session: what reaches the simulated service after the user's pick and answer.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/testmain.h"

#include "Dialogs/group_name_input.h"
#include "Providers/factory.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Controllers/Search/SearchController.h>
#include <Orq/Models/Groups.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Directory.h>
#include <Orq/Simulation/Service.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

using Orq::Actions::ActionIds;
using Orq::Contacts::IContact;
using Orq::Contacts::IGroup;
using TestSupport::openMessageBoxes;
using TestSupport::Demo::app;

namespace {

// Both keys have to match the ones the factory reads before it asks, because the tests write them
// straight into the user's settings through setConfirmation().
const QString KRemoveContactKey = QStringLiteral("settings/confirmations/removeContact");
const QString KRemoveGroupKey = QStringLiteral("settings/confirmations/removeGroup");

Providers::Factory* factory()
{
    return app()->providersFactory();
}

// Follows the session pointer without a check, so it may be called only once initTestCase() has
// signed in. The result is the live contact list of the session, shared by all tests here.
Orq::Contacts::Contacts& contacts()
{
    return *app()->currentSession()->contactsManager();
}

// Builds a new settings object on each call, bound to the data of the signed-in user, so a
// confirmation stored here belongs to the demo account.
Orq::Settings userSettings()
{
    return Orq::Settings(Orq::Settings::UserSettings, app()->currentSession()->userLocalData());
}

// Absent (invalid), or the stored answer to whether to ask.
void setConfirmation(const QString& key, const QVariant& ask)
{
    // An invalid variant removes the key instead of storing an empty value. That lets a row with
    // QVariant() cover the untouched default, which is to ask, while QVariant(false) covers a
    // question switched off.
    if (ask.isValid())
        userSettings().setValue(key, ask);
    else
        userSettings().remove(key);
}

IContact* addPerson(const QString& name, bool favorite = false)
{
    Orq::Contacts::ContactInfo info;
    info.displayName = name;
    info.imAddress = name.toLower().remove(QLatin1Char(' ')) + QStringLiteral("@test.example");
    info.phoneNumber = QStringLiteral("+1555012") + QString::number(contacts().contacts().size() % 100);
    info.favorite = favorite;
    return contacts().addContact(info, nullptr);
}

// A provider of the factory with one action on the given contacts, as a context menu has it.
struct Menu
{
    // Allows the one action first, then fills the source and hands it to the provider, and fetches
    // the action last. A test can therefore read isEnabled() straight after construction, with the
    // selection already in place.
    Menu(int id, const QList<IContact*>& selection)
        : source(nullptr, &owner)
    {
        provider = factory()->createActionsProvider(&owner, false);
        provider->setAcceptedActions({id}, false);
        source.setContacts(selection);
        provider->setActionSource(&source);
        action = provider->getActionById(id);
    }

    // Has to stay the first member: source takes its address while being constructed, and members
    // are destroyed in reverse order, so owner outlives source.
    QObject owner;
    Orq::Actions::ContactSourceComposite source;
    Orq::Actions::Provider* provider = nullptr;
    // Whatever getActionById() returned for the id. It belongs to the provider's side, and the
    // tests use it just to see whether the menu would offer the entry.
    Orq::Actions::Action* action = nullptr;
};

// The factory's slots return no pointer to the dialog they open, so it is looked up among the
// top-level windows. Hidden ones are passed over, since a closed dialog may still await deletion.
// Null means that none is open, which editUnknownGroup() relies on.
Widgets::GroupNameInput* openGroupDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<Widgets::GroupNameInput*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// A menu entry of the group commands: the group id as its data, the contacts in "CONTACT_ID".
std::unique_ptr<QAction> groupEntry(const QVariant& groupId, const QVariant& contactIds = QVariant())
{
    auto entry = std::make_unique<QAction>();
    // An invalid groupId leaves the entry without data, the case that
    // groupMembershipWithoutGroup() needs.
    entry->setData(groupId);
    if (contactIds.isValid())
        entry->setProperty("CONTACT_ID", contactIds);
    return entry;
}

// Wraps the ids as a QList<int>, the form CONTACT_ID has for several contacts, and keeps the order
// of the list.
QVariant ids(const QList<IContact*>& list)
{
    QList<int> result;
    for (const IContact* contact : list)
        result << contact->getId();
    return QVariant::fromValue(result);
}

// The links handed to the system, by scheme.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    LinkCatcher()
    {
        // The schemes that must be refused are caught as well. If one were let through, it would
        // show up in opened and fail the row instead of starting a program on the desktop. The
        // handler is called by its name, "open", so that method has to remain a slot.
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp", "javascript", "zorv"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~LinkCatcher() override
    {
        // The same schemes as in the constructor, because handlers are registered for the whole
        // process. Add a scheme in both places.
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp", "javascript", "zorv"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace

// Qt Test runs the private slots in the order of their declaration, and runs a test once for each
// row of its _data slot. All of them share one session, and most contacts and groups they add stay
// in it. Counts are therefore compared with a value taken inside the test, not with a fixed
// number.
class TestContactActions : public QObject
{
    Q_OBJECT

private slots:
    // The log comes first, so that signing in is already recorded. If one of these checks fails,
    // Qt Test skips the remaining tests, which could not work without a session and its factory.
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        QVERIFY(factory());
    }

    // Runs after every row, including a failed one that returned early with a window still open.
    // Without it, such a window would be found by the next test's openMessageBoxes() or
    // openGroupDialog().
    void cleanup()
    {
        for (Dialogs::MessageWindow* box : openMessageBoxes())
            box->close();
        if (Widgets::GroupNameInput* dialog = openGroupDialog())
            dialog->close();
        // Objects released with deleteLater() go only when their deferred delete event is handled.
        // Sending these events here destroys the closed windows before the next row starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    // The theme the windows draw with, as the program makes it before its first window.
    QML::Style m_Style;

private slots:

    void favorites_data()
    {
        QTest::addColumn<int>("id");
        // Position i in "before" and in "after" stands for the same contact of the selection.
        QTest::addColumn<QList<bool>>("before");
        QTest::addColumn<QList<bool>>("after");

        QTest::newRow("set on one") << int(ActionIds::SetAsFavorite) << QList<bool>{false} << QList<bool>{true};
        QTest::newRow("set on a mixed selection")
            << int(ActionIds::SetAsFavorite) << QList<bool>{true, false, false} << QList<bool>{true, true, true};
        QTest::newRow("remove on a mixed selection")
            << int(ActionIds::RemoveFromFavorites) << QList<bool>{true, false, true}
            << QList<bool>{false, false, false};
    }

    void favorites()
    {
        QFETCH(int, id);
        QFETCH(QList<bool>, before);
        QFETCH(QList<bool>, after);

        // The list size is part of each name, and it grows with every contact added, so the
        // contacts of one row get different names and thus different addresses.
        QList<IContact*> selection;
        for (bool favorite : before)
            selection << addPerson(QStringLiteral("Fav %1").arg(contacts().contacts().size()), favorite);
        Menu menu(id, selection);
        QVERIFY(menu.action && menu.action->isEnabled());
        // Created after the contacts have been added and the menu built, so that it counts just
        // the changes caused by the action.
        QSignalSpy changes(&contacts(), &Orq::Contacts::Contacts::contactChanged);

        menu.provider->triggerAction(id);

        for (int i = 0; i < selection.size(); ++i)
            QCOMPARE(selection.at(i)->isFavorite(), after.at(i));
        // Only the contacts whose state differed were changed on the service.
        int changed = 0;
        // Counts the positions that differ. From {true, false, false} to {true, true, true} that
        // is 0 + 1 + 1 = 2, so a favorite that is set again must not be announced as a change.
        for (int i = 0; i < before.size(); ++i)
            changed += before.at(i) != after.at(i);
        QCOMPARE(changes.count(), changed);
    }

    void deleteContact_data()
    {
        QTest::addColumn<QVariant>("ask");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown"); // in the question; empty when none is asked
        QTest::addColumn<bool>("removed");

        // The two sides of the length limit. A name of 30 characters appears in full, while one of
        // 31 loses its last character, the x, and gets three dots after the remaining 30.
        const QString thirty = QString(30, QLatin1Char('n'));
        const QString thirtyOne = thirty + QLatin1Char('x');
        QTest::newRow("asked, yes") << QVariant() << int(QDialogButtonBox::Yes) << "Dora Vance"
                                    << "Dora Vance" << true;
        QTest::newRow("asked, no") << QVariant() << int(QDialogButtonBox::No) << "Dora Vance"
                                   << "Dora Vance" << false;
        // NoButton stands for a question dismissed without a choice, which has to count as a
        // refusal.
        QTest::newRow("asked, closed") << QVariant(true) << int(QDialogButtonBox::NoButton) << "Dora Vance"
                                       << "Dora Vance" << false;
        // The answer is No although the contact is expected to go. No question should appear to
        // use that answer, and if one did, the contact would stay and the row would fail.
        QTest::newRow("switched off") << QVariant(false) << int(QDialogButtonBox::No) << "Dora Vance" << QString()
                                      << true;
        QTest::newRow("30 characters shown whole")
            << QVariant() << int(QDialogButtonBox::Yes) << thirty << thirty << true;
        QTest::newRow("31 characters cut")
            << QVariant() << int(QDialogButtonBox::Yes) << thirtyOne << thirty + QStringLiteral("...") << true;
    }

    void deleteContact()
    {
        QFETCH(QVariant, ask);
        QFETCH(int, answer);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(bool, removed);

        setConfirmation(KRemoveContactKey, ask);
        IContact* contact = addPerson(name);
        // Kept because the contact may be gone after the action. From then on the test looks it up
        // by id and leaves the pointer alone.
        const int id = contact->getId();
        Menu menu(ActionIds::DeleteContact, {contact});
        QVERIFY(menu.action->isEnabled());

        // Has to exist before the action is triggered: the results are checked directly after
        // triggerAction() returns, so the question must have been answered by then.
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::StandardButton(answer)});
        menu.provider->triggerAction(ActionIds::DeleteContact);

        // An empty "shown" means that no question may appear at all; otherwise there must be
        // exactly one, not a second after the first.
        QCOMPARE(answerer.seen().size(), shown.isEmpty() ? 0 : 1);
        if (!shown.isEmpty()) {
            QCOMPARE(answerer.seen().first().title, QStringLiteral("Confirm Deletion"));
            QCOMPARE(answerer.seen().first().text,
                QStringLiteral("Are you sure you want to remove %1 from your contact list?").arg(shown));
        }
        QCOMPARE(contacts().getContact(id) == nullptr, removed);
        // Returns the key to the absent state, so that later tests start from the default.
        setConfirmation(KRemoveContactKey, QVariant());
    }

    void subscription_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");

        QTest::newRow("subscribe") << int(ActionIds::Subscribe) << false << true;
        QTest::newRow("unsubscribe") << int(ActionIds::Unsubscribe) << true << false;
    }

    void subscription()
    {
        QFETCH(int, id);
        QFETCH(bool, before);
        QFETCH(bool, after);

        IContact* contact = addPerson(QStringLiteral("Watched"));
        // A new contact is expected to be subscribed already, so only the row that starts
        // unsubscribed needs preparation.
        if (!before)
            contact->unsubscribe();
        Menu menu(id, {contact});
        QVERIFY(menu.action->isEnabled());
        menu.provider->triggerAction(id);
        QCOMPARE(contact->isSubscribed(), after);
    }

    void copyDetail_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("selected"); // contacts the action acts on
        QTest::addColumn<QString>("clipboard");

        QTest::newRow("one contact") << "+15550199" << 1 << "+15550199";
        QTest::newRow("no number: clipboard unchanged") << QString() << 1 << "before";
        QTest::newRow("two contacts: clipboard unchanged") << "+15550199" << 2 << "before";
    }

    void copyDetail()
    {
        QFETCH(QString, number);
        QFETCH(int, selected);
        QFETCH(QString, clipboard);

        QList<IContact*> selection;
        for (int i = 0; i < selected; ++i) {
            IContact* contact = addPerson(QStringLiteral("Copied"));
            // Works on a local ContactInfo and stores it with setInfo(), which replaces the number
            // addPerson() made up. In the row without a number this leaves the contact with an
            // empty one.
            Orq::Contacts::ContactInfo info = contact->info();
            info.phoneNumber = number;
            contact->setInfo(info);
            selection << contact;
        }
        // A known text in the clipboard makes "unchanged" visible: the rows that must copy nothing
        // expect to read "before" again.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        Menu menu(ActionIds::CopyPhoneNumber, selection);
        // What the provider hands on when the entry is picked, whether or not it would offer it.
        Orq::Actions::ActionData data;
        data.id = ActionIds::CopyPhoneNumber;
        data.contactPropertyType = IContact::PhoneNumber;
        // The signal is emitted by hand, which bypasses the provider's own decision about whether
        // the action is available. The factory must therefore cope with an empty number or two
        // contacts by itself.
        emit menu.provider->actionTriggered(data, menu.source);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    }

    // The counterpart of copyDetail() through triggerAction(). Here the provider has to fill in
    // the action data itself.
    void copyNumberFromMenu()
    {
        IContact* contact = addPerson(QStringLiteral("Menu Copy"));
        Menu menu(ActionIds::CopyPhoneNumber, {contact});
        QVERIFY(menu.action->isEnabled());
        menu.provider->triggerAction(ActionIds::CopyPhoneNumber);
        QCOMPARE(QGuiApplication::clipboard()->text(), contact->phoneNumber());
    }

    void addContact_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("added");

        QTest::newRow("a typed number") << "+15550777" << true;
        // "known" is a marker, not a number. addContact() replaces it with the number of a contact
        // that it has just added, since that number exists only at run time.
        QTest::newRow("a number already in the list") << "known" << false;
    }

    void addContact()
    {
        QFETCH(QString, number);
        QFETCH(bool, added);

        if (number == QLatin1String("known"))
            number = addPerson(QStringLiteral("Known"))->phoneNumber();
        // A contact outside the list, created with id -1 and owned by the test. It plays the part
        // of a number typed by the user.
        std::unique_ptr<IContact> typed(contacts().createContact(-1));
        typed->setContactProperty(IContact::CallableNumber, number);
        // Taken after the "known" contact was added, so that contact does not count as a result of
        // the action.
        const int before = contacts().contacts().size();

        // Declared after typed, so the menu and its source are destroyed before the contact they
        // refer to.
        Menu menu(ActionIds::AddContact, {typed.get()});
        QVERIFY(menu.action->isEnabled());
        menu.provider->triggerAction(ActionIds::AddContact);

        QCOMPARE(contacts().contacts().size(), before + (added ? 1 : 0));
        // Both rows must find a listed contact under the number, either the new one or the one
        // that was there before. The positive id tells it apart from the typed contact with its
        // -1.
        IContact* stored = contacts().getContactByJid(number);
        QVERIFY(stored);
        QVERIFY(stored->getId() > 0);
    }

    // A contact added with nothing but its number is compared with the company directory, and
    // takes the person's name and details when exactly one entry has the number.
    void addedNumberIsSynchronised_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<bool>("twoEntries");
        // The name expected once the comparison is over. Where nothing was typed and the directory
        // gives no single match, the number itself remains the name.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");

        QTest::newRow("a colleague's number") << "+1 555 0141" << QString() << false << "Carl Nystr\u00f6m"
                                              << "Controller";
        QTest::newRow("a number nobody has") << "+1 555 0789" << QString() << false << "+1 555 0789" << QString();
        QTest::newRow("a name typed with it") << "+1 555 0141"
                                              << "Accounts" << false << "Accounts" << QString();
        QTest::newRow("two people with the number") << "+1 555 0141" << QString() << true << "+1 555 0141" << QString();
    }

    void addedNumberIsSynchronised()
    {
        QFETCH(QString, number);
        QFETCH(QString, typedName);
        QFETCH(bool, twoEntries);
        QFETCH(QString, name);
        QFETCH(QString, title);

        using Orq::Controllers::Search::SearchController;
        SearchController* search = app()->currentSession()->searchController();
        QVERIFY(search && search->isSyncAvailable());
        // Lets the simulated directory answer without its usual wait. The controller belongs to
        // the shared session, so the guard below restores both the delay and the directory
        // entries, even when a check fails and the test returns early.
        search->setDelay(0);
        const auto restore = qScopeGuard([search] {
            search->setDelay(250);
            Orq::Simulation::populateSearchDirectories(
                *search, app()->client()->service()->account(app()->currentSession()->userName()));
        });
        if (twoEntries) {
            SearchController::Entry first, second;
            first.firstName = QStringLiteral("Carl");
            first.lastName = QStringLiteral("One");
            second.firstName = QStringLiteral("Carl");
            second.lastName = QStringLiteral("Two");
            // Both entries get the same number, which makes the match ambiguous. The contact must
            // then keep its number as its name instead of taking either person's.
            first.phone = second.phone = number;
            search->setEntries(Orq::Contacts::Search::VekEnterprise, {first, second});
        }
        // The list of comparisons covers the whole session, so only its growth during this row is
        // checked.
        const int syncs = search->syncsMade().size();
        std::unique_ptr<IContact> typed(contacts().createContact(-1));
        typed->setContactProperty(IContact::CallableNumber, number);
        if (!typedName.isEmpty())
            typed->setDisplayName(typedName);
        Menu menu(ActionIds::AddContact, {typed.get()});
        menu.provider->triggerAction(ActionIds::AddContact);
        IContact* stored = contacts().getContactByJid(number);
        QVERIFY(stored && contacts().isListed(stored));
        // Removes the contact when the row ends, because three rows use the same number and it
        // would otherwise already be in the list for the next one. The id is captured by value, so
        // the guard does not need the pointer.
        const auto removeStored = qScopeGuard([id = stored->getId()] { contacts().removeContact(id); });
        // Asked about only when its name is its number.
        QCOMPARE(search->syncsMade().size(), syncs + (typedName.isEmpty() ? 1 : 0));
        // The directory has answered every comparison (an answered one goes), and what the answer
        // queued has run.
        QTRY_VERIFY(search->findChildren<Orq::Controllers::Search::ContactSyncResult*>().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(stored->displayName(), name);
        QCOMPARE(stored->title(), title);
    }

    // Only web and mail links leave the program; anything else is refused with a record.
    void openLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");

        QTest::newRow("https") << "https://demo.quorvandel.example/room?id=7" << true;
        // A scheme is not case-sensitive. QUrl stores scheme and host in lower case, so comparing
        // QUrl objects in openLink() is not upset by the capitals.
        QTest::newRow("http, upper case") << "HTTP://DEMO.QUORVANDEL.EXAMPLE/" << true;
        QTest::newRow("mailto") << "mailto:bob@demo.quorvandel.example" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://demo.quorvandel.example/x" << false;
        QTest::newRow("own scheme") << "zorv:Y2FsbA==" << false;
        // Without a scheme the text still parses, as a relative path, so a check of validity alone
        // would let it through.
        QTest::newRow("no scheme") << "demo.quorvandel.example" << false;
        QTest::newRow("blank in the host") << "https://demo quorvandel.example/" << false;
        // "%zz" is not a percent escape, since z is no hexadecimal digit. Strict parsing rejects
        // it, where tolerant parsing would repair it.
        QTest::newRow("bad escape") << "https://demo.quorvandel.example/%zz" << false;
    }

    void openLink()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);

        LinkCatcher catcher;
        TestSupport::LogWatch log;
        Menu menu(Orq::Actions::Action::OpenUrl, {addPerson(QStringLiteral("Linked"))});
        Orq::Actions::ActionData data;
        data.id = Orq::Actions::Action::OpenUrl;
        data.property = link;
        emit menu.provider->actionTriggered(data, menu.source);
        // Opened after the menu has closed, never inside the pick.
        QVERIFY(catcher.opened.isEmpty());
        // Runs what the pick has queued. Before this call nothing may have been opened, and after
        // it the link has either been opened or refused.
        QCoreApplication::processEvents();

        QCOMPARE(catcher.opened.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(catcher.opened.first(), QUrl(link, QUrl::StrictMode));
        // Filtered by its wording, so that unrelated records do not matter. A refused link leaves
        // exactly one such record, an opened one none.
        const QStringList refusals = log.texts(3).filter(QStringLiteral("Link not opened"));
        QCOMPARE(refusals.size(), opened ? 0 : 1);
    }

    void contactIdsFrom_data()
    {
        QTest::addColumn<QVariant>("property");
        QTest::addColumn<QList<int>>("ids");

        QTest::newRow("one id") << QVariant(7) << QList<int>{7};
        // The ids are deliberately out of numerical order, so a result that had been sorted would
        // fail.
        QTest::newRow("a list, in order") << QVariant::fromValue(QList<int>{9, 3, 5}) << QList<int>{9, 3, 5};
        QTest::newRow("missing") << QVariant() << QList<int>();
    }

    void contactIdsFrom()
    {
        QFETCH(QVariant, property);
        QFETCH(QList<int>, ids);

        QObject entry;
        if (property.isValid())
            entry.setProperty("CONTACT_ID", property);
        QCOMPARE(Providers::Factory::getContactIdsFrom(&entry), ids);

        // Starts after the first call, so that the record compared below comes from the null
        // object alone. That call must return an empty list and leave exactly one record.
        TestSupport::LogWatch log;
        QCOMPARE(Providers::Factory::getContactIdsFrom(nullptr), QList<int>());
        QCOMPARE(log.texts(4), QStringList{"object failed. Returning from failed assertion with return value"});
    }

    void groupMembership_data()
    {
        QTest::addColumn<bool>("add");
        QTest::addColumn<bool>("list"); // CONTACT_ID as a list rather than one id

        QTest::newRow("add one") << true << false;
        QTest::newRow("add several") << true << true;
        QTest::newRow("remove one") << false << false;
        QTest::newRow("remove several") << false << true;
    }

    void groupMembership()
    {
        QFETCH(bool, add);
        QFETCH(bool, list);

        IGroup* group = contacts().addGroup(QStringLiteral("Members %1").arg(contacts().groups().size()));
        QList<IContact*> people{addPerson(QStringLiteral("Member A"))};
        if (list)
            people << addPerson(QStringLiteral("Member B"));
        // To be removed, the contacts have to be members first. This happens before the model
        // tester is created, which thus watches just the change made by the entry.
        if (!add) {
            for (IContact* contact : people)
                contacts().addToGroup(contact, group);
        }
        // The contact list's groups follow, with every change announced as the views expect it.
        QAbstractItemModelTester tester(
            contacts().getGroupsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Uses both forms that getContactIdsFrom() accepts: a plain int for one contact, a
        // QList<int> for several.
        const QVariant contactIds = list ? ids(people) : QVariant(people.first()->getId());
        std::unique_ptr<QAction> entry = groupEntry(group->getId(), contactIds);
        connect(entry.get(), &QAction::triggered, factory(),
            add ? &Providers::Factory::addToGroupTriggered : &Providers::Factory::removeFromGroupTriggered);
        entry->trigger();

        for (IContact* contact : people)
            QCOMPARE(contacts().groupsOf(contact).contains(group), add);
        QCOMPARE(contacts().members(group).size(), add ? people.size() : 0);
        // In the list, a contact out of its last group shows among those outside any.
        Orq::Models::Groups* model = contacts().getGroupsModel();
        for (IContact* contact : people) {
            // Collects the group of every row that shows this contact. Being new, the contact is
            // in no other group, so one row is expected either way: under the group after adding,
            // and under something else after removing.
            QList<IGroup*> shownIn;
            for (int row = 0; row < model->rowCount(); ++row) {
                if (model->contactAt(row) == contact)
                    shownIn << model->groupAt(row);
            }
            QCOMPARE(shownIn.size(), 1);
            QCOMPARE(shownIn.first() == group, add);
        }
    }

    void groupNameDialog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("okOn"); // as the dialog opens

        // Null and empty are different here. A null name means a new group, an empty one an
        // existing group whose name is blank, and just the title shows the difference.
        QTest::newRow("new group") << QString() << "New Group" << QString() << false;
        QTest::newRow("empty but not null") << QStringLiteral("") << "Edit Group" << QString() << false;
        // The group's own name again would rename nothing.
        QTest::newRow("existing") << "Friends"
                                  << "Edit Group"
                                  << "Friends" << false;
        // Of 300 characters 256 are left. The shortened text is no longer the group's own name, so
        // accepting it would change something and Ok is on from the start.
        QTest::newRow("too long, cut") << QString(300, QLatin1Char('g')) << "Edit Group"
                                       << QString(256, QLatin1Char('g')) << true;
    }

    void groupNameDialog()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QFETCH(bool, okOn);

        // The dialog deletes itself once closed, and the QPointer then turns null, which is how
        // the end of the test sees it.
        QPointer<Widgets::GroupNameInput> dialog = new Widgets::GroupNameInput(name, false, nullptr);
        QCOMPARE(dialog->windowTitle(), title);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("nameEdit"));
        QCOMPARE(edit->text(), shown);
        QSignalSpy accepted(dialog.data(), QOverload<const QString&>::of(&Widgets::InputWidget::accepted));
        // Ok waits for a name; a name of blanks is none.
        auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QCOMPARE(ok->isEnabled(), okOn);
        dialog->setAcceptEnabled(false);
        QVERIFY(!ok->isEnabled());
        // Allowing acceptance does not switch Ok on by itself. The button returns to the state
        // that the text calls for, so it stays off for an empty or unchanged name.
        dialog->setAcceptEnabled(true);
        QCOMPARE(ok->isEnabled(), okOn);
        dialog->close();
        // The deletion is deferred, so without this the pointer below would still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
        QCOMPARE(accepted.count(), 0);
    }

    void groupMembershipWithoutGroup()
    {
        IContact* contact = addPerson(QStringLiteral("Nowhere"));
        const QVector<IGroup*> before = contacts().groupsOf(contact);
        std::unique_ptr<QAction> entry = groupEntry(QVariant(), contact->getId());
        connect(entry.get(), &QAction::triggered, factory(), &Providers::Factory::addToGroupTriggered);
        TestSupport::LogWatch log;
        entry->trigger();
        // The slot has to stop at the missing group id, with this one record, before it touches
        // any membership.
        QCOMPARE(log.texts(4), QStringList{"data.isValid() failed. Returning from failed assertion"});
        QCOMPARE(contacts().groupsOf(contact), before);

        // An id the service does not know is skipped; the known one is still added.
        IGroup* group = contacts().addGroup(QStringLiteral("Skipping"));
        // 999999 serves as an id that no contact has. It comes first in the list, so a loop that
        // stopped at the unknown id would never reach the real contact.
        std::unique_ptr<QAction> mixed
            = groupEntry(group->getId(), QVariant::fromValue(QList<int>{999999, contact->getId()}));
        connect(mixed.get(), &QAction::triggered, factory(), &Providers::Factory::addToGroupTriggered);
        mixed->trigger();
        QCOMPARE(contacts().members(group), QVector<IContact*>{contact});
    }

    void removeGroup_data()
    {
        QTest::addColumn<QVariant>("ask");
        QTest::addColumn<QString>("button"); // clicked in the question; empty: no question expected
        QTest::addColumn<bool>("removed");

        QTest::newRow("asked, Remove Group") << QVariant() << "Remove Group" << true;
        QTest::newRow("asked, Cancel") << QVariant(true) << "Cancel" << false;
        QTest::newRow("switched off") << QVariant(false) << QString() << true;
    }

    void removeGroup()
    {
        QFETCH(QVariant, ask);
        QFETCH(QString, button);
        QFETCH(bool, removed);

        setConfirmation(KRemoveGroupKey, ask);
        const QString name = QStringLiteral("A group with a name well over thirty");
        // The list size makes the name unique. The fixed part is 36 characters long, so the number
        // lies beyond the 30 that the question shows.
        IGroup* group = contacts().addGroup(name + QString::number(contacts().groups().size()));
        const int id = group->getId();
        std::unique_ptr<QAction> entry = groupEntry(id);
        connect(entry.get(), &QAction::triggered, factory(), &Providers::Factory::removeGroupTriggered);
        entry->trigger();

        if (!button.isEmpty()) {
            // Unlike the question about a contact, this one does not hold up trigger(): the entry
            // returns while the box is open, so the test waits for it and clicks a button itself.
            QTRY_COMPARE(openMessageBoxes().size(), 1);
            Dialogs::MessageWindow* box = openMessageBoxes().first();
            // The first 30 characters end with the blank after "over", so the question reads
            // "remove A group with a name well over ... group from your list?".
            QCOMPARE(box->text(),
                QStringLiteral("Are you sure you want to remove %1... group from your list?").arg(name.left(30)));
            // The group stays until the answer.
            QVERIFY(contacts().getGroup(id));
            QPushButton* clicked = nullptr;
            // The button is found by its visible text, which checks the caption along with the
            // effect.
            for (QAbstractButton* candidate : box->buttonBox()->buttons()) {
                if (candidate->text() == button)
                    clicked = qobject_cast<QPushButton*>(candidate);
            }
            QVERIFY(clicked);
            clicked->click();
        } else {
            QVERIFY(openMessageBoxes().isEmpty());
        }
        QCOMPARE(contacts().getGroup(id) == nullptr, removed);
        setConfirmation(KRemoveGroupKey, QVariant());
    }

    // The group disappears by another way while its question is open, and the user then confirms.
    // The late answer must close the box and remove nothing more.
    void removeGroupRemovedWhileAsked()
    {
        IGroup* group = contacts().addGroup(QStringLiteral("Going"));
        const int id = group->getId();
        // Counted with the new group included, so the expected groups - 1 allows for the direct
        // removal below and for no second one.
        const int groups = contacts().groups().size();
        std::unique_ptr<QAction> entry = groupEntry(id);
        connect(entry.get(), &QAction::triggered, factory(), &Providers::Factory::removeGroupTriggered);
        entry->trigger();
        QTRY_COMPARE(openMessageBoxes().size(), 1);
        contacts().removeGroup(group);
        for (QAbstractButton* button : openMessageBoxes().first()->buttonBox()->buttons()) {
            if (button->text() == QLatin1String("Remove Group"))
                button->click();
        }
        QVERIFY(openMessageBoxes().isEmpty());
        QCOMPARE(contacts().groups().size(), groups - 1);
    }

    void editGroup_data()
    {
        QTest::addColumn<QString>("typed");
        // Also the expected state of Ok before Return is pressed, since the dialog can be accepted
        // only while Ok is on.
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("name"); // the group's name afterwards

        QTest::newRow("renamed") << "Renamed" << true << "Renamed";
        QTest::newRow("blanks around") << "  Spaced  " << true << "Spaced";
        QTest::newRow("empty refused") << "   " << false << "Editable";
        // A name that is taken does not keep the dialog open. It closes as usual, and the refusal
        // shows in the group still being called "Editable". The next row shows that case makes no
        // difference.
        QTest::newRow("existing name refused") << "Taken" << true << "Editable";
        QTest::newRow("existing name, other case") << "TAKEN" << true << "Editable";
    }

    void editGroup()
    {
        QFETCH(QString, typed);
        QFETCH(bool, closes);
        QFETCH(QString, name);

        // Earlier rows leave groups with these names behind, and a leftover "Taken" or "Editable"
        // would clash with the ones added below.
        for (IGroup* old : contacts().groups()) {
            if (old->name() == QLatin1String("Taken") || old->name() == QLatin1String("Editable"))
                contacts().removeGroup(old);
        }
        contacts().addGroup(QStringLiteral("Taken"));
        IGroup* group = contacts().addGroup(QStringLiteral("Editable"));
        std::unique_ptr<QAction> entry = groupEntry(group->getId());
        connect(entry.get(), &QAction::triggered, factory(), &Providers::Factory::editGroupTriggered);
        entry->trigger();

        QPointer<Widgets::GroupNameInput> dialog = openGroupDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Group"));
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("nameEdit"));
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("Editable"));
        // The window has to be visible and active before the field can take the focus and the
        // keys.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        dialog->activateWindow();
        edit->setFocus();
        // With everything selected, the typed text replaces "Editable" instead of being added to
        // it.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QCOMPARE(ok->isEnabled(), closes);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // A closed dialog may have been deleted or may merely be hidden. The null test comes
        // first, so a deleted one is not asked for its visibility.
        QCOMPARE(dialog.isNull() || !dialog->isVisible(), closes);
        QCOMPARE(group->name(), name);
    }

    // An id without a group must not bring up a dialog, as there would be nothing to rename.
    void editUnknownGroup()
    {
        std::unique_ptr<QAction> entry = groupEntry(999999);
        connect(entry.get(), &QAction::triggered, factory(), &Providers::Factory::editGroupTriggered);
        entry->trigger();
        QVERIFY(!openGroupDialog());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestContactActions)

#include "tst_contactactions.moc"
