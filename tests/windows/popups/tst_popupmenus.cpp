// The main window's selection popups: what the menus of contacts, groups, history entries and
// mixed selections hold for the cases that decide it, and the roads a user takes to them with the
// mouse and the menu key in the signed-in main window.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/group_name_input.h"
#include "Utils/Actions/actions_helper.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Selection/selection_handler_base.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Actions/ActionId.h>
#include <Orq/Actions/ActiveCommsSourceComposite.h>
#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QScopeGuard>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

using Orq::Models::TimelineEntry;
using Orq::Models::TimelineEntryVoiceMail;
using TestSupport::findItem;
using TestSupport::Demo::app;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

// The handler is published to QML as the context property "menuHandler", so it is read back from
// the root object's context and cast from QObject*. Null comes back when the property is absent or
// of another type; initTestCase checks that once, and the tests then use the result unchecked.
Utils::MenuHandler* handler()
{
    return qobject_cast<Utils::MenuHandler*>(
        qmlContext(mainWindow()->rootObject())->contextProperty(QStringLiteral("menuHandler")).value<QObject*>());
}

// Needs a signed-in session, so it may be called only after initTestCase has signed in. The raw
// pointer stays owned by the session's contacts manager.
Orq::Contacts::Contacts* store()
{
    return app()->currentSession()->contactsManager().data();
}

// The menu's entries as a user reads them: disabled ones in brackets, submenus followed by their
// entries after " > ", separators as "-", hidden entries left out.
QStringList entriesOf(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isVisible())
            continue;
        // For an empty list value(-1) gives an empty string, so a separator at the very top is
        // kept as "-". Hidden entries were skipped before this point, so separators with only
        // hidden entries between them count as one run.
        if (action->isSeparator()) {
            // Like the menu itself, runs of separators show as one.
            if (entries.value(entries.size() - 1) != QStringLiteral("-"))
                entries << QStringLiteral("-");
            continue;
        }
        // The brackets enclose the entry's own text only, before any submenu is added. A disabled,
        // empty submenu therefore reads "[Add to Group] > ", the form that contactGroupMenus
        // expects.
        QString text = action->isEnabled() ? action->text() : QLatin1Char('[') + action->text() + QLatin1Char(']');
        if (action->menu())
            text += QStringLiteral(" > ") + entriesOf(action->menu()).join(QLatin1Char('|'));
        entries << text;
    }
    return entries;
}

// The entry of that text (submenus followed), or null.
QAction* actionOf(const QMenu* menu, const QString& text)
{
    // The search goes depth first in menu order: an entry inside an earlier submenu wins over a
    // later entry of the same text at this level. Texts must match exactly, and hidden or disabled
    // entries are found too, so finding an action doesn't prove that a user could pick it.
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu()) {
            if (QAction* found = actionOf(action->menu(), text))
                return found;
        }
    }
    return nullptr;
}

// Runs one popup request and returns the menu it handed to the window (the window deletes it when
// the next popup opens), or null when none was handed over.
template <typename Request> QMenu* popup(Request request)
{
    // The handler has to emit openMenu while the request runs, as nothing is waited for here. The
    // spy lives only for this call, so menus opened by earlier requests are never returned.
    // Reading the QMenu* out of the recorded argument relies on the type being registered in
    // initTestCase.
    QSignalSpy opened(handler(), &Utils::MenuHandler::openMenu);
    request();
    return opened.isEmpty() ? nullptr : opened.first().first().value<QMenu*>();
}

// An entry's text as entriesOf shows it: in brackets while the factory cannot perform it.
QString performed(const QString& text, const char* factorySlot)
{
    // The slot is looked up by its full signature in the factory's meta object, which yields -1
    // when there is none. With the slot, performed("Team", "addToGroupTriggered()") gives "Team",
    // without it "[Team]", so the expectations follow whatever factory the application runs with.
    const bool performer = app()->providersFactory()->metaObject()->indexOfSlot(factorySlot) >= 0;
    return performer ? text : QLatin1Char('[') + text + QLatin1Char(']');
}

// The groups a contact can be added to: all of them but those it is in.
QStringList groupNamesExcept(const QVector<Orq::Contacts::IGroup*>& memberOf, const char* factorySlot = nullptr)
{
    // The names keep the store's order, which matters because callers join them with "|" and
    // compare the whole submenu. Without a factorySlot they are left bare; with one, each passes
    // through performed() and may get brackets.
    QStringList names;
    for (Orq::Contacts::IGroup* group : store()->groups()) {
        if (!memberOf.contains(group))
            names << (factorySlot ? performed(group->name(), factorySlot) : group->name());
    }
    return names;
}

// Asks the QML list for the delegate that shows the row. A ListView creates delegates only for
// rows in or near its visible part, so null is a normal answer for a row far away; clickRow
// scrolls to the row before asking.
QQuickItem* rowItem(QQuickItem* list, int row)
{
    QQuickItem* found = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, row));
    return found;
}

// Makes the row current, scrolls it into view and clicks the middle of its delegate with real
// mouse events. False means that no delegate existed for the row and nothing was clicked, so
// callers wrap it in QVERIFY.
bool clickRow(QQuickItem* list, int row, Qt::MouseButton button)
{
    // The row is made current whatever the button, so that a key pressed afterwards, as in
    // contactRowRoad, acts on the row that was clicked.
    list->setProperty("currentIndex", row);
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1 /* ListView.Contain */));
    QQuickItem* delegate = rowItem(list, row);
    if (!delegate)
        return false;
    // The centre is in the delegate's own coordinates and must be mapped to the scene, since the
    // click is sent to the window. A delegate of 200 by 40 whose corner lies at (10, 100) is
    // clicked at (110, 120).
    const QPointF centre(delegate->width() / 2, delegate->height() / 2);
    QTest::mouseClick(mainWindow(), button, Qt::NoModifier, delegate->mapToScene(centre).toPoint());
    return true;
}

// Returns the first row whose data for the named role equals the value, or -1. The comparison is
// between QVariants, so the value has to be wrapped in the type the model uses; groups are passed
// as QObject* for that reason.
int firstRow(const QAbstractItemModel* model, const char* roleName, const QVariant& value)
{
    // The role table maps numbers to names, so key() searches it backwards. An unknown name gives
    // -1 here and no error; groupMove checks its role itself before it relies on the rows found.
    const int role = model->roleNames().key(roleName, -1);
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(role) == value)
            return row;
    }
    return -1;
}

// The texts of the window's current menu model, visible entries only, separators as "-".
QStringList modelTexts(const Utils::Menu::MenuModel* model)
{
    // Unlike entriesOf, this gives no brackets to disabled entries and doesn't open submenus: "Add
    // to Group" appears as a plain text. A null model gives an empty list, so callers' checks fail
    // with a readable dump instead of crashing.
    QStringList texts;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const Utils::Menu::MenuItem* entry = model->getItemAt(row);
        if (!entry->isVisible() || (entry->isSeparator() && texts.value(texts.size() - 1) == QStringLiteral("-")))
            continue;
        texts << (entry->isSeparator() ? QStringLiteral("-") : entry->getText());
    }
    return texts;
}

// The entries alone: the model settles which separators show on a later turn.
QStringList withoutSeparators(QStringList texts)
{
    // The list was passed by value, so the caller's copy keeps its separators and can be compared
    // again.
    texts.removeAll(QStringLiteral("-"));
    return texts;
}

// Looks at the top level only and compares the exact text; null means no such entry or no model.
// Visibility isn't considered, so tests that care about it look at modelTexts first.
Utils::Menu::MenuItem* modelItem(const Utils::Menu::MenuModel* model, const QString& text)
{
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->getItemAt(row)->getText() == text)
            return model->getItemAt(row);
    }
    return nullptr;
}

} // namespace

// Tests the popups at two levels. Most functions fill the handler's sources, request a menu
// through popup() and read the QMenu; the ones ending in Road click or type in the window and read
// its menu model. All share one signed-in session, so whatever a test selects, adds or starts has
// to be undone by cleanup() or by a scope guard. Group names are read from the store instead of
// being written into the expectations, as some tests change the groups.
class TestPopupMenus : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

    // Filling this source stands in for selecting rows in the window: showPopupMenu builds its
    // menu from what the source holds at that moment, so it must be set before the request.
    Orq::Actions::ContactSourceComposite* contactSource() const { return handler()->getContactSource(); }

    // A contact of the store made for one test and removed after it.
    Orq::Contacts::IContact* addContact(const QString& name, Orq::Contacts::IGroup* group)
    {
        // The address is derived from the name, so two contacts made in one test differ as long as
        // their names do. The phone number is the same for all of them. A null group makes a
        // contact that belongs to no group.
        Orq::Contacts::ContactInfo info;
        info.displayName = name;
        info.imAddress = name.toLower() + QStringLiteral("@demo.quorvandel.example");
        info.phoneNumber = QStringLiteral("+15550142");
        Orq::Contacts::IContact* contact = store()->addContact(info, group);
        // The id is kept because removal goes by id; cleanup() then needs no pointer that a test
        // might have outlived.
        m_Added << contact->getId();
        return contact;
    }

private slots:
    // When a check fails here, QTest runs none of the test functions, so they can take the window,
    // the handler and the store for granted.
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Log | TestSupport::Road::Shown));
        QVERIFY(handler());
        // Two groups are the least the tests can work with: multiContactGroupCommands takes the
        // group at index 1, groupMove needs a place to move to, and groupMenu expects the first
        // and the last group to differ.
        QVERIFY(store()->groups().size() >= 2);
        // QSignalSpy can record an argument only if its type is known to the meta-type system;
        // popup() depends on this for the menu pointer.
        qRegisterMetaType<QMenu*>();
    }

    // Runs after each data row as well as after each plain test, also when the test failed
    // halfway, so it can't assume how far the test came.
    void cleanup()
    {
        // Both selections are emptied first, so that neither source still refers to a contact or
        // session when those are removed below.
        contactSource()->setContacts({});
        handler()->getActiveCommsSourceComposite()->setSessions({});
        // Lifted before the contacts are removed, because the read-only rows leave the flag set
        // and the removal changes the list.
        store()->setReadOnly(false);
        for (int id : qAsConst(m_Added))
            store()->removeContact(id);
        m_Added.clear();
        // Closing may finish later, hence the wait that follows. Tests expect exactly one session
        // after starting a call or chat, so one left over from the test before would break their
        // count.
        for (Orq::Controllers::CommunicationSession* session : TestSupport::Demo::comms()->sessions())
            session->close();
        QTRY_VERIFY(TestSupport::Demo::comms()->sessions().isEmpty());
    }

    // The group submenus of a contact popup follow the groups the contact is in.
    void contactGroupMenus_data()
    {
        QTest::addColumn<bool>("inGroup");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("in no group") << false << false;
        QTest::newRow("in one group") << true << false;
        // The contact is in a group here, so removal would be possible if the list weren't
        // read-only. The disabled "Remove from Group" can thus come only from the flag.
        QTest::newRow("read-only list") << true << true;
    }

    // Builds the two expected submenu strings from the store and looks for them as whole entries,
    // so a missing, additional or misplaced group name fails the test.
    void contactGroupMenus()
    {
        QFETCH(bool, inGroup);
        QFETCH(bool, readOnly);
        Orq::Contacts::IGroup* group = store()->groups().first();
        Orq::Contacts::IContact* contact = addContact(QStringLiteral("Quinn Test"), inGroup ? group : nullptr);
        // Set only after the contact exists, so that the setup doesn't depend on what a read-only
        // list accepts.
        store()->setReadOnly(readOnly);
        contactSource()->setContacts({contact});

        QMenu* menu = popup([] { handler()->showPopupMenu(); });
        QVERIFY(menu);
        const QStringList entries = entriesOf(menu);
        const QVector<Orq::Contacts::IGroup*> memberOf
            = inGroup ? QVector<Orq::Contacts::IGroup*>{group} : QVector<Orq::Contacts::IGroup*>{};
        // With groups A, B and C and the contact in A, this gives "Add to Group > B|C", or "Add to
        // Group > [B]|[C]" when the factory has no such slot. For a contact in no group all three
        // names are listed.
        QString add = QStringLiteral("Add to Group > ")
            + (readOnly ? QString() : groupNamesExcept(memberOf, "addToGroupTriggered()").join(QLatin1Char('|')));
        // The contact is in one group at most, so the submenu holds that single name or nothing.
        QString remove = QStringLiteral("Remove from Group > ")
            + (inGroup && !readOnly ? performed(group->name(), "removeFromGroupTriggered()") : QString());
        // A read-only list disables the submenu itself and leaves it without entries, so the
        // brackets go around the title and nothing follows the arrow.
        if (readOnly)
            add = QLatin1Char('[') + QStringLiteral("Add to Group") + QStringLiteral("] > ");
        // Two separate causes lead to the same disabled form: there is no group to leave, or the
        // list can't be changed.
        if (!inGroup || readOnly)
            remove = QStringLiteral("[Remove from Group] > ");
        QVERIFY2(entries.contains(add), qPrintable(entries.join(QLatin1Char('\n'))));
        QVERIFY2(entries.contains(remove), qPrintable(entries.join(QLatin1Char('\n'))));
        // The submenus go before "View Profile", which opens the grouped tail; a menu that cannot
        // offer the profile ends with them.
        const int profile = entries.indexOf(QStringLiteral("View Profile"));
        // The position of the remove entry can't be -1 here, since the check above has already
        // found it; without that check, -1 would pass as being before the profile.
        if (profile >= 0)
            QVERIFY(entries.indexOf(remove) < profile);
        else
            QVERIFY2(entries.indexOf(remove) == entries.size() - 1, qPrintable(entries.join(QLatin1Char('\n'))));
        QVERIFY(entries.contains(QStringLiteral("Call")));
        QVERIFY2(!entries.contains(QStringLiteral("Copy Phone Number")), "only history popups copy numbers");
    }

    // A selection of several contacts gets one block of group commands for all of them.
    void multiContactGroupBlock_data()
    {
        QTest::addColumn<bool>("excluded");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("sharing a group") << false << false << QStringList{QStringLiteral("Delete Contacts")}
                                         << QStringList{};
        // An excluded contact takes the command out of the menu altogether, so both the enabled
        // and the bracketed spelling must be absent. The read-only row below differs: there the
        // command stays but is disabled.
        QTest::newRow("one excluded") << true << false << QStringList{}
                                      << QStringList{
                                             QStringLiteral("Delete Contacts"), QStringLiteral("[Delete Contacts]")};
        QTest::newRow("read-only list") << false << true << QStringList{QStringLiteral("[Delete Contacts]")}
                                        << QStringList{};
    }

    // Both contacts are put in the same single group, so the group they can leave together is
    // exactly that one, and the groups they can join are all the others.
    void multiContactGroupBlock()
    {
        QFETCH(bool, excluded);
        QFETCH(bool, readOnly);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        Orq::Contacts::IGroup* shared = store()->groups().first();
        Orq::Contacts::IContact* one = addContact(QStringLiteral("Quinn One"), shared);
        Orq::Contacts::IContact* two = addContact(QStringLiteral("Quinn Two"), shared);
        // A directory contact is what the "one excluded" row means. Only the second of the two is
        // marked, which shows that one such contact is enough to change the menu for the whole
        // selection.
        two->setDirectoryContact(excluded);
        store()->setReadOnly(readOnly);
        contactSource()->setContacts({one, two});

        QMenu* menu = popup([] { handler()->showPopupMenu(); });
        QVERIFY(menu);
        const QStringList entries = entriesOf(menu);
        const QString dump = entries.join(QLatin1Char('\n'));
        for (const QString& entry : expected)
            QVERIFY2(entries.contains(entry), qPrintable(dump));
        for (const QString& entry : absent)
            QVERIFY2(!entries.contains(entry), qPrintable(dump));
        // Either condition alone takes the group submenus away, so they are expected only in the
        // "sharing a group" row.
        const bool submenus = !excluded && !readOnly;
        QCOMPARE(entries.contains(QStringLiteral("Remove from Group > ") + shared->name()), submenus);
        if (submenus) {
            // No slot name is passed, so the names are expected without brackets whatever the
            // factory can perform: in this block the commands are carried out by the main window.
            const QString add = QStringLiteral("Add to Group > ") + groupNamesExcept({shared}).join(QLatin1Char('|'));
            QVERIFY2(entries.contains(add), qPrintable(dump));
        } else {
            // The text "Group >" occurs only behind an enabled submenu; a disabled one reads
            // "Group] >". The search runs over the joined dump, so it finds the text in any entry.
            QVERIFY2(!dump.contains(QStringLiteral("Group >")), qPrintable(dump));
        }
    }

    // The block's group commands reach the main window, which applies them to its selection.
    void multiContactGroupCommands()
    {
        // Contacts start in the first group only, are added to the second and then taken out of
        // the first. Each step is checked on both contacts, so a command that reached just one of
        // them would fail.
        Orq::Contacts::IGroup* shared = store()->groups().first();
        Orq::Contacts::IGroup* other = store()->groups().at(1);
        Orq::Contacts::IContact* one = addContact(QStringLiteral("Quinn One"), shared);
        Orq::Contacts::IContact* two = addContact(QStringLiteral("Quinn Two"), shared);
        contactSource()->setContacts({one, two});

        QMenu* menu = popup([] { handler()->showPopupMenu(); });
        QVERIFY(menu);
        QAction* addTo = nullptr;
        // The name is searched only inside "Add to Group", because the same kind of names also
        // stands under "Remove from Group" and a search of the whole menu could return the wrong
        // command.
        for (QAction* action : menu->actions()) {
            if (action->menu() && action->text() == QStringLiteral("Add to Group"))
                addTo = actionOf(action->menu(), other->name());
        }
        QVERIFY(addTo);
        // The change is checked right after the trigger without waiting, so the path from the menu
        // through the window to the store has to be direct.
        addTo->trigger();
        QVERIFY(store()->groupsOf(one).contains(other));
        QVERIFY(store()->groupsOf(two).contains(other));

        // A new menu is needed because the first was built from the old memberships. The window
        // deletes that one when this opens, so addTo must not be used from here on.
        menu = popup([] { handler()->showPopupMenu(); });
        QAction* removeFrom = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->menu() && action->text() == QStringLiteral("Remove from Group"))
                removeFrom = actionOf(action->menu(), shared->name());
        }
        QVERIFY(removeFrom);
        removeFrom->trigger();
        QVERIFY(!store()->groupsOf(one).contains(shared));
        QVERIFY(!store()->groupsOf(two).contains(shared));
    }

    // The items of a history popup for one entry or several, by kind and state.
    void historyItems_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<int>("mediaState");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("head");
        QTest::addColumn<QStringList>("absent");
        // Kept as an int, like the int(...) casts in the rows: QTest checks each streamed value
        // against the type of its column, and an enum value would not match a column declared as
        // int.
        const int voicemail = TimelineEntry::Voicemail;
        QTest::newRow("voicemail heard") << voicemail << 1 << false << int(TimelineEntryVoiceMail::MediaStopped)
                                         << int(TimelineEntryVoiceMail::VoiceMessage)
                                         << QStringList{"Play", "Mark as New", "[Save As...]", "Delete", "-"}
                                         << QStringList{"Mark as Viewed", "Pause"};
        // The absent list is matched against whole entries, so "Play" here excludes the enabled
        // entry, while "Pause" takes the first place in the head.
        QTest::newRow("voicemail playing")
            << voicemail << 1 << false << int(TimelineEntryVoiceMail::MediaPlaying)
            << int(TimelineEntryVoiceMail::VoiceMessage) << QStringList{"Pause", "Mark as New"} << QStringList{"Play"};
        // Without media the entry can't be played or saved, so both commands are disabled, yet
        // marking it still works. As the entry is new, the mark offered is "Mark as Viewed".
        QTest::newRow("voicemail without media")
            << voicemail << 1 << true << int(TimelineEntryVoiceMail::MediaUnavailable)
            << int(TimelineEntryVoiceMail::VoiceMessage) << QStringList{"[Play]", "Mark as Viewed", "[Save As...]"}
            << QStringList{"Mark as New"};
        QTest::newRow("fax") << voicemail << 1 << false << int(TimelineEntryVoiceMail::MediaStopped)
                             << int(TimelineEntryVoiceMail::FaxMessage) << QStringList{"[Open]", "Mark as New"}
                             << QStringList{"Play", "Pause"};
        // A selection of several entries offers both marks, although both voicemails are new; for
        // a single entry only the mark that would change its state is offered.
        QTest::newRow("two new voicemails")
            << voicemail << 2 << true << int(TimelineEntryVoiceMail::MediaStopped)
            << int(TimelineEntryVoiceMail::VoiceMessage)
            << QStringList{"Mark Selected Viewed", "Mark Selected New", "Delete Selected", "-"}
            << QStringList{"Mark as Viewed", "Play"};
        // The two zeros fill the media columns and are never applied, because the test sets media
        // only on voicemail entries.
        QTest::newRow("new missed call") << int(TimelineEntry::Call) << 1 << true << 0 << 0
                                         << QStringList{"Mark as Viewed", "-", "Call"}
                                         << QStringList{"Play", "Delete Contacts"};
    }

    // Makes entries that are in no timeline, selects them together with their contact and compares
    // the start of the menu in order. The rest of the menu is checked only for what must not be in
    // it.
    void historyItems()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(bool, isNew);
        QFETCH(int, mediaState);
        QFETCH(int, kind);
        QFETCH(QStringList, head);
        QFETCH(QStringList, absent);
        Orq::Contacts::IContact* contact = addContact(QStringLiteral("Quinn Caller"), nullptr);
        QList<TimelineEntry*> entries;
        // Handed to each entry as its owner, so the entries go away at the end of the function,
        // including when a check returns early.
        QObject owner;
        for (int i = 0; i < count; ++i) {
            TimelineEntry* entry = TimelineEntry::make(type, TimelineEntry::Missed, QDateTime::currentDateTime(), 0,
                contact, contact->displayName(), contact->phoneNumber(), isNew, &owner);
            // The cast is null for a missed call, so the media state and kind are set for
            // voicemails and faxes alone.
            if (auto* voicemail = qobject_cast<TimelineEntryVoiceMail*>(entry)) {
                voicemail->setMediaState(mediaState);
                voicemail->setMessageKind(kind);
            }
            entries << entry;
        }
        contactSource()->setContacts({contact});
        contactSource()->setTimelineEntries(entries);

        // The first argument asks for the history form of the menu, the second tells whether the
        // entries are new. The flag is passed along with the entries' own state, and the two have
        // to agree.
        QMenu* menu = popup([isNew] { handler()->showPopupMenu(true, isNew); });
        QVERIFY(menu);
        const QStringList shown = entriesOf(menu);
        const QString dump = shown.join(QLatin1Char('\n'));
        // Only as many entries as the row lists are compared, in order: a head of "Pause", "Mark
        // as New" looks at the first two. A menu shorter than the head gives a shorter list and
        // fails too.
        QCOMPARE(shown.mid(0, head.size()), head);
        for (const QString& entry : absent)
            QVERIFY2(!shown.contains(entry), qPrintable(dump));
        QVERIFY2(!dump.contains(QStringLiteral("Group >")), "history popups have no group menus");
    }

    // The history commands reach the entries: a missed call is seen, voicemails heard or new again.
    void historyCommands_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("newAfter");
        // In each row newAfter is the opposite of isNew, so a command that does nothing can't
        // pass.
        QTest::newRow("missed call viewed") << int(TimelineEntry::Call) << 1 << true << "Mark as Viewed" << false;
        QTest::newRow("chat viewed") << int(TimelineEntry::Chat) << 1 << true << "Mark as Viewed" << false;
        QTest::newRow("voicemail viewed") << int(TimelineEntry::Voicemail) << 1 << true << "Mark as Viewed" << false;
        QTest::newRow("voicemail new again") << int(TimelineEntry::Voicemail) << 1 << false << "Mark as New" << true;
        // Playing a new voicemail is enough to make it count as heard; no mark command is
        // involved.
        QTest::newRow("voicemail played") << int(TimelineEntry::Voicemail) << 1 << true << "Play" << false;
        QTest::newRow("voicemails viewed")
            << int(TimelineEntry::Voicemail) << 2 << true << "Mark Selected Viewed" << false;
        QTest::newRow("voicemails new again")
            << int(TimelineEntry::Voicemail) << 2 << false << "Mark Selected New" << true;
    }

    // Picks the command from the history popup by its text and then reads the state back from the
    // entries themselves, not from the menu.
    void historyCommands()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(bool, isNew);
        QFETCH(QString, command);
        QFETCH(bool, newAfter);
        Orq::Contacts::IContact* contact = addContact(QStringLiteral("Quinn Caller"), nullptr);
        QObject owner;
        QList<TimelineEntry*> entries;
        for (int i = 0; i < count; ++i) {
            entries << TimelineEntry::make(type, TimelineEntry::Missed, QDateTime::currentDateTime(), 0, contact,
                contact->displayName(), contact->phoneNumber(), isNew, &owner);
        }
        contactSource()->setContacts({contact});
        contactSource()->setTimelineEntries(entries);

        QMenu* menu = popup([isNew] { handler()->showPopupMenu(true, isNew); });
        QVERIFY(menu);
        QAction* action = actionOf(menu, command);
        QVERIFY2(action, qPrintable(entriesOf(menu).join(QLatin1Char('\n'))));
        action->trigger();
        // All entries are checked, so in the rows with two voicemails a command that changed only
        // the first would fail.
        for (const TimelineEntry* entry : qAsConst(entries))
            QCOMPARE(entry->hasNewComms(), newAfter);
    }

    // A group header's menu: the group's commands, except for groups the user cannot edit.
    void groupMenu_data()
    {
        // The rows name the groups by a word because the test looks up the real ones in the store
        // when it runs.
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("opens");
        QTest::newRow("first group") << "first" << true;
        QTest::newRow("last group") << "last" << true;
        QTest::newRow("fixed group") << "fixed" << false;
    }

    void groupMenu()
    {
        QFETCH(QString, group);
        QFETCH(bool, opens);
        const QList<Orq::Contacts::IGroup*> groups = store()->groups();
        // This group lives on the stack and was never added to the store, which makes it one the
        // user cannot edit. It has to outlive the popup request, as the handler gets a pointer to
        // it.
        Orq::Contacts::IGroup fixed(0, QStringLiteral("Other Contacts"));
        Orq::Contacts::IGroup* target = group == QLatin1String("first") ? groups.first()
            : group == QLatin1String("last")                            ? groups.last()
                                                                        : &fixed;
        // Set up before the request, to show that a refused group is turned down before the
        // handler announces a menu, not just before it opens one.
        QSignalSpy about(handler(), &Utils::MenuHandler::aboutToOpenMenu);
        // The group is wrapped as a QObject* in a QVariant, as popupGroupMenu takes its argument
        // in the form in which QML hands over objects.
        QMenu* menu = popup([target] { handler()->popupGroupMenu(QVariant::fromValue<QObject*>(target)); });
        QCOMPARE(menu != nullptr, opens);
        if (!opens) {
            QCOMPARE(about.count(), 0);
            return;
        }
        const QStringList entries = entriesOf(menu);
        const QString dump = entries.join(QLatin1Char('\n'));
        QVERIFY2(entries.contains(performed(QStringLiteral("Edit ") + target->name(), "editGroupTriggered()")),
            qPrintable(dump));
        QVERIFY2(entries.contains(performed(QStringLiteral("Remove ") + target->name(), "removeGroupTriggered()")),
            qPrintable(dump));
        // Only moves that would change the group's place are offered: the first group can go down
        // or last, the last can go up or first. A single flag is enough because the rows that open
        // a menu cover only the two ends; a group in the middle would need other expectations.
        const bool first = group == QLatin1String("first");
        QCOMPARE(entries.contains(QStringLiteral("Move First")), !first);
        QCOMPARE(entries.contains(QStringLiteral("Move Up")), !first);
        QCOMPARE(entries.contains(QStringLiteral("Move Down")), first);
        QCOMPARE(entries.contains(QStringLiteral("Move Last")), first);
    }

    // Moving a group from its menu changes the order of the contact list.
    void groupMove()
    {
        Orq::Contacts::IGroup* first = store()->groups().first();
        QMenu* menu = popup([first] { handler()->popupGroupMenu(QVariant::fromValue<QObject*>(first)); });
        QVERIFY(menu);
        QAction* down = actionOf(menu, QStringLiteral("Move Down"));
        QVERIFY(down);
        down->trigger();
        // The group was at index 0, so one step down puts it at 1. The store is expected to have
        // the new order as soon as the trigger returns.
        QCOMPARE(store()->groups().indexOf(first), 1);
        // Puts the group back at the top however the rest of the function ends, since the tests
        // that follow use the first group too.
        const auto restore = qScopeGuard([first] { first->moveFirst(); });
        // The list shows the group's header after the one that is now first.
        const QAbstractItemModel* model = mainWindow()->contactModel();
        const int groupRole = model->roleNames().key("group", -1);
        QVERIFY(groupRole >= 0);
        // The model may follow the store a little later, so the comparison is repeated until it
        // holds. It compares the first row of each of the two groups, which avoids any assumption
        // about how many contacts stand between them.
        QTRY_VERIFY(firstRow(model, "group", QVariant::fromValue<QObject*>(store()->groups().first()))
            < firstRow(model, "group", QVariant::fromValue<QObject*>(first)));
    }

    // A contact and an active communication selected together get the unfiltered mixed menu,
    // unless the menu is asked for from the history.
    void mixedSelection_data()
    {
        QTest::addColumn<bool>("forHistoryEntry");
        QTest::newRow("from the contact list") << false;
        QTest::newRow("from the history") << true;
    }

    // Selects a contact and a live chat session at once and requests the popup in both forms. The
    // contact belongs to a group, so the absence of group submenus isn't due to its having none.
    void mixedSelection()
    {
        QFETCH(bool, forHistoryEntry);
        Orq::Contacts::IContact* contact = addContact(QStringLiteral("Quinn Mixed"), store()->groups().first());
        Orq::Controllers::CommsSessionController* comms = TestSupport::Demo::comms();
        comms->createChat(TestSupport::Demo::address(QStringLiteral("bob")));
        // The session appears some time after it was asked for, and the handler's source has to be
        // filled with it before the popup is built.
        QTRY_COMPARE(comms->sessions().size(), 1);
        contactSource()->setContacts({contact});
        handler()->getActiveCommsSourceComposite()->setSessions(comms->sessions());

        QMenu* menu = popup([forHistoryEntry] { handler()->showPopupMenu(forHistoryEntry, false); });
        QVERIFY(menu);
        const QString dump = entriesOf(menu).join(QLatin1Char('\n'));
        // The mixed menu is the actions alone: no separators; neither menu has group submenus.
        QVERIFY2(!dump.contains(QStringLiteral("Group >")), qPrintable(dump));
        // Separators tell the two menus apart: the mixed menu has none, whereas the history form,
        // which sets the mixed menu aside, has at least one.
        QCOMPARE(entriesOf(menu).contains(QStringLiteral("-")), forHistoryEntry);
    }

    // The busy-lamp line's menu acts on its one contact and reports the actions to its window,
    // from every such menu, not only the first.
    void blfContactMenu()
    {
        Orq::Contacts::IContact* contact = addContact(QStringLiteral("Quinn Lamp"), store()->groups().first());
        // This first menu only needs to open. The second request then shows that the reporting is
        // set up again for a later menu, after the window has dropped this one.
        QVERIFY(popup([contact] { handler()->showBlfContactMenu(contact); }));
        QMenu* menu = popup([contact] { handler()->showBlfContactMenu(contact); });
        QVERIFY(menu);
        const QStringList entries = entriesOf(menu);
        QVERIFY2(entries.contains(QStringLiteral("Call")), qPrintable(entries.join(QLatin1Char('\n'))));
        QVERIFY(!entries.join(QLatin1Char('\n')).contains(QStringLiteral("Group >")));
        // Counts from after the menu opened, so only the pick itself is recorded. Exactly one
        // report is expected: two would mean that the connection made for the first menu was still
        // at work beside the second.
        QSignalSpy reported(handler(), &Utils::MenuHandler::menuActionTriggered);
        actionOf(menu, QStringLiteral("Call"))->trigger();
        QCOMPARE(reported.count(), 1);
        QTRY_COMPARE(TestSupport::Demo::comms()->sessions().size(), 1);
    }

    // The line's menu reports its actions to the team telephony window only while it is up: the
    // actions of the popup after it stay that popup's own, whether the line's menu was closed and
    // deleted first or the next popup replaced it.
    void blfActionsEndWithTheirMenu_data()
    {
        QTest::addColumn<bool>("closedFirst");
        QTest::newRow("closed first") << true;
        QTest::newRow("replaced") << false;
    }

    // Opens the line's menu, then a normal popup for another contact, and picks Call in the
    // latter. The call must be carried out without being reported as an action of the line's menu.
    void blfActionsEndWithTheirMenu()
    {
        QFETCH(bool, closedFirst);
        Orq::Contacts::IContact* line = addContact(QStringLiteral("Quinn Line"), store()->groups().first());
        Orq::Contacts::IContact* other = addContact(QStringLiteral("Quinn Other"), store()->groups().first());
        // A QPointer, since the menu may be deleted by the test or by the window when the next
        // popup opens; it turns null then and does not dangle.
        QPointer<QMenu> lineMenu = popup([line] { handler()->showBlfContactMenu(line); });
        QVERIFY(lineMenu);
        if (closedFirst)
            delete lineMenu;

        contactSource()->setContacts({other});
        QMenu* menu = popup([] { handler()->showPopupMenu(); });
        QVERIFY(menu);
        // Two signals are told apart: menuActionTriggered is the report of the line's menu,
        // commActionTriggered belongs to the normal popup. The second spy's name hides the helper
        // performed() for the rest of this function.
        QSignalSpy reported(handler(), &Utils::MenuHandler::menuActionTriggered);
        QSignalSpy performed(handler(), &Utils::MenuHandler::commActionTriggered);
        actionOf(menu, QStringLiteral("Call"))->trigger();
        // Waiting for the session first gives a late report time to arrive, so the zero count
        // below carries more weight than it would right after the trigger.
        QTRY_COMPARE(TestSupport::Demo::comms()->sessions().size(), 1);
        QCOMPARE(performed.count(), 1);
        QCOMPARE(reported.count(), 0);
    }

    // A contact with several numbers is called at the one picked from the Call submenu.
    void numberSubmenu()
    {
        Orq::Contacts::IContact* contact = addContact(QStringLiteral("Quinn Numbers"), store()->groups().first());
        contact->setContactProperty(Orq::Contacts::IContact::WorkNumber, QStringLiteral("+15550111"));
        contact->setContactProperty(Orq::Contacts::IContact::MobileNumber, QStringLiteral("+15550122"));
        contactSource()->setContacts({contact});
        QMenu* menu = popup([] { handler()->showPopupMenu(); });
        QVERIFY(menu);
        const QStringList entries = entriesOf(menu);
        // The whole submenu is compared, so the order, the labels and the fact that there are just
        // these two numbers are all checked. The phone number given by addContact doesn't appear
        // as an entry of its own.
        QVERIFY2(entries.contains(QStringLiteral("Call > Work: +15550111|Mobile: +15550122")),
            qPrintable(entries.join(QLatin1Char('\n'))));
        // actionOf goes down into the Call submenu by itself. The second number is picked, so a
        // call that always took the first one would end at the wrong address below.
        actionOf(menu, QStringLiteral("Mobile: +15550122"))->trigger();
        QTRY_COMPARE(TestSupport::Demo::comms()->sessions().size(), 1);
        QCOMPARE(TestSupport::Demo::comms()->sessions().first()->address(), QStringLiteral("+15550122"));
    }

    // Which entries a popup built by the actions helper holds, by source and popup kind.
    void helperPopup_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("history");
        QTest::addColumn<bool>("callActive");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        using H = Utils::ActionsHelper;
        QTest::newRow("contact") << int(H::ContactFlag) << false << false << QStringList{"Call", "Chat"}
                                 << QStringList{"Copy Phone Number", "Hang Up"};
        QTest::newRow("history entry") << int(H::HistoryFlag) << true << false
                                       << QStringList{"Call", "Copy Phone Number"} << QStringList{"Set as Favorite"};
        // During the call "Call" and "Video Call" must not be offered as enabled entries, while
        // "Chat", which the call doesn't include, stays.
        QTest::newRow("contact in a call")
            << int(H::ContactFlag) << false << true << QStringList{"Chat"} << QStringList{"Call", "Video Call"};
        QTest::newRow("communications only")
            << int(H::CommunicationOnlyFlag) << false << false << QStringList{"Call", "Chat"}
            << QStringList{"View Profile", "Set as Favorite"};
    }

    // Calls the actions helper directly with a provider and a source of its own, so neither the
    // handler nor the window's selection has a part in the result.
    void helperPopup()
    {
        QFETCH(int, flags);
        QFETCH(bool, history);
        QFETCH(bool, callActive);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Orq::Contacts::IContact* contact = addContact(QStringLiteral("Quinn Helper"), store()->groups().first());
        QObject owner;
        Orq::Actions::Provider* provider = app()->providersFactory()->createActionsProvider(&owner, true);
        provider->setAcceptedActions({4, 3, 5, 18, 15, 16, 17}, false);
        // Declared after owner, which it is given, so that it is destroyed before it.
        Orq::Actions::ContactSourceComposite source(nullptr, &owner);
        source.setContacts({contact});
        if (history) {
            source.setTimelineEntries(
                {TimelineEntry::make(TimelineEntry::Call, TimelineEntry::Incoming, QDateTime::currentDateTime(), 10,
                    contact, contact->displayName(), contact->phoneNumber(), false, &owner)});
        }
        provider->setActionSource(&source);
        // The call has to be up before the menu is built, and its session must have been matched
        // to this very contact; otherwise the row would test a contact without a call.
        if (callActive) {
            TestSupport::Demo::comms()->createCall(contact->imAddress(), false);
            QTRY_COMPARE(TestSupport::Demo::comms()->sessions().size(), 1);
            QVERIFY(TestSupport::Demo::comms()->sessions().first()->getContact() == contact);
        }
        Utils::ActionsHelper helper(
            app()->currentSession()->contactsManager(), TestSupport::Demo::comms(), app()->providersFactory());
        // No window takes this menu over, so the test deletes it. As the last object declared
        // apart from plain lists, it goes before the helper and the source it was built from.
        QScopedPointer<QMenu> menu(helper.createPopupMenu(provider, nullptr, flags, nullptr));
        const QStringList entries = entriesOf(menu.data());
        const QString dump = entries.join(QLatin1Char('\n'));
        for (const QString& entry : present)
            QVERIFY2(entries.contains(entry), qPrintable(dump));
        for (const QString& entry : absent)
            QVERIFY2(!entries.contains(entry), qPrintable(dump));
    }

    // The texts of the actions and of a contact's numbers.
    void helperTexts()
    {
        using H = Utils::ActionsHelper;
        // The last argument switches to the add form used for a running session: the same id gives
        // "Call" without it and "Add Call" with it.
        QCOMPARE(H::getActionText(Orq::Actions::ActionIds::Call, nullptr, false), QStringLiteral("Call"));
        QCOMPARE(H::getActionText(Orq::Actions::ActionIds::Call, nullptr, true), QStringLiteral("Add Call"));
        QCOMPARE(H::getActionText(Orq::Actions::ActionIds::Chat, nullptr, true), QStringLiteral("Add Chat"));
        QCOMPARE(
            H::getActionText(Orq::Actions::ActionIds::VekCall, nullptr, true), QStringLiteral("Add Call from Phone"));
        QCOMPARE(H::getActionText(Orq::Actions::ActionIds::SetAsFavorite, nullptr, false),
            QStringLiteral("Set as Favorite"));
        // Ids that have no text give an empty string, so callers can ask for any id without
        // checking it first.
        QCOMPARE(H::getActionText(11, nullptr, false), QString());
        QCOMPARE(H::getActionText(33, nullptr, false), QString());

        // A contact on the stack that never enters the store, as the text is made from its
        // properties alone and nothing has to be cleaned up.
        Orq::Contacts::IContact contact;
        contact.setContactProperty(Orq::Contacts::IContact::MobileNumber, QStringLiteral("+15550122"));
        Orq::Actions::ActionData mobile;
        mobile.contactPropertyType = Orq::Contacts::IContact::MobileNumber;
        // The last argument decides on the mnemonic: with true the label starts with "&", with
        // false it is plain, which is the form the Call submenu in numberSubmenu shows.
        QCOMPARE(H::translatedText(&mobile, &contact, true), QStringLiteral("&Mobile: +15550122"));
        QCOMPARE(H::translatedText(&mobile, &contact, false), QStringLiteral("Mobile: +15550122"));
        // A property type without a label, together with a null contact, leaves both sides of the
        // text empty, and only the ": " between them remains.
        Orq::Actions::ActionData unlisted;
        unlisted.contactPropertyType = 99;
        QCOMPARE(H::translatedText(&unlisted, nullptr, false), QStringLiteral(": "));
    }

    // An active session's popup offers what the session lacks, in the add form.
    void helperSessionPopup()
    {
        Orq::Controllers::CommsSessionController* comms = TestSupport::Demo::comms();
        comms->createChat(TestSupport::Demo::address(QStringLiteral("bob")));
        QTRY_COMPARE(comms->sessions().size(), 1);
        Orq::Controllers::CommunicationSession* session = comms->sessions().first();
        // Set by hand, so the test doesn't depend on how quickly the other side takes part in the
        // chat. The session then has chat but no call, which is what the two checks at the end
        // tell apart.
        session->setChatActive(true);
        QObject owner;
        Orq::Actions::Provider* provider = app()->providersFactory()->createActionsProvider(&owner, true);
        provider->setAcceptedActions({4, 3, 5}, false);
        Orq::Actions::ActiveCommsSourceComposite source(nullptr, -1, &owner);
        source.setSessions({session});
        provider->setActionSource(&source);
        Utils::ActionsHelper helper(app()->currentSession()->contactsManager(), comms, app()->providersFactory());
        // The flag selects the texts for a running session, so the entries read "Add ..." and a
        // plain "Call" would not satisfy the check below. As in helperPopup, the test owns the
        // menu.
        QScopedPointer<QMenu> menu(helper.createPopupMenu(provider, nullptr, Utils::ActionsHelper::ActiveSessionFlag));
        const QStringList entries = entriesOf(menu.data());
        QVERIFY2(!entries.contains(QStringLiteral("Add Chat")), qPrintable(entries.join(QLatin1Char('\n'))));
        QVERIFY2(entries.contains(QStringLiteral("Add Call")), qPrintable(entries.join(QLatin1Char('\n'))));
    }

    // Right click on a contact row: its menu, whose Call places a call; the menu key opens the
    // same menu for the selected row.
    void contactRowRoad()
    {
        // Collects the QML engine's messages from here to the end of the function, where the last
        // check fails the test if the drawn list or menu caused any.
        TestSupport::QmlMessages qml(mainWindow()->engine());
        mainWindow()->showContactList();
        QQuickItem* list = item("contactList");
        QVERIFY(list);
        // The list fills after it is shown; without the count check the click could come before
        // there are rows.
        QTRY_VERIFY(list->isVisible() && list->property("count").toInt() > 0);
        // The list mixes headers and contacts, so the first row that isn't a header is the first
        // contact.
        const int row = firstRow(mainWindow()->contactModel(), "isGroupHeader", false);
        QVERIFY(row >= 0);

        QVERIFY(clickRow(list, row, Qt::RightButton));
        QTRY_VERIFY(mainWindow()->menuModel());
        // Taken as plain texts, because each later popup replaces the menu and these have to be
        // compared with the menus the keys open.
        const QStringList texts = modelTexts(mainWindow()->menuModel());
        const QString dump = texts.join(QLatin1Char('\n'));
        QVERIFY2(texts.contains(QStringLiteral("Call")), qPrintable(dump));
        QVERIFY2(texts.contains(QStringLiteral("Chat")), qPrintable(dump));
        QVERIFY2(texts.contains(QStringLiteral("Add to Group")), qPrintable(dump));
        QVERIFY2(texts.contains(QStringLiteral("Remove from Group")), qPrintable(dump));

        // The menu key on the same, selected row opens the same menu anew.
        QSignalSpy opened(handler(), &Utils::MenuHandler::openMenu);
        // Key events go to the item with the focus, and the right click doesn't have to have given
        // it to the list.
        list->forceActiveFocus();
        QTest::keyClick(mainWindow(), Qt::Key_Menu);
        // The exact count shows that one key press opens one menu. The spy was made after the
        // right click, so that menu isn't counted.
        QTRY_COMPARE(opened.count(), 1);
        QCOMPARE(withoutSeparators(modelTexts(mainWindow()->menuModel())), withoutSeparators(texts));
        // Shift+F10 is the other standard Windows way to ask for a context menu and has to lead to
        // the same result as the menu key.
        QTest::keyClick(mainWindow(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_COMPARE(opened.count(), 2);
        QCOMPARE(withoutSeparators(modelTexts(mainWindow()->menuModel())), withoutSeparators(texts));

        // Call picked with the mouse from the menu the window draws.
        Utils::Menu::MenuItem* call = modelItem(mainWindow()->menuModel(), QStringLiteral("Call"));
        QVERIFY(call);
        // The entry is clicked where the window draws it, so this covers the whole way from the
        // mouse to the placed call, not just the action behind the entry.
        QVERIFY(TestSupport::clickContextMenuEntry(mainWindow(), call));
        QTRY_COMPARE(TestSupport::Demo::comms()->sessions().size(), 1);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Right click on a group header opens the group's menu.
    void groupHeaderRoad()
    {
        mainWindow()->showContactList();
        QQuickItem* list = item("contactList");
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible() && list->property("count").toInt() > 0);
        // The first group of the user's own: the favourites, listed above it, have no Edit.
        const QAbstractItemModel* model = mainWindow()->contactModel();
        const int headerRole = model->roleNames().key("isGroupHeader");
        const int nameRole = model->roleNames().key("displayName");
        int row = -1;
        QString name;
        // The loop stops as soon as row is set, so name still holds the text of the header that
        // was found. When none is found, name is that of the last row, and the check on row ends
        // the test.
        for (int r = 0; r < model->rowCount() && row < 0; ++r) {
            name = model->index(r, 0).data(nameRole).toString();
            if (model->index(r, 0).data(headerRole).toBool() && name != QLatin1String("Favorites"))
                row = r;
        }
        QVERIFY(row >= 0);
        QVERIFY(clickRow(list, row, Qt::RightButton));
        // Waits for the Edit entry of this very group instead of for just any menu, so a model
        // left from an earlier popup isn't taken for the new one.
        QTRY_VERIFY(mainWindow()->menuModel() && modelItem(mainWindow()->menuModel(), QStringLiteral("Edit ") + name));

        // Edit, picked from the drawn menu, asks for the new name and renames the group.
        QVERIFY(TestSupport::clickContextMenuEntry(
            mainWindow(), modelItem(mainWindow()->menuModel(), QStringLiteral("Edit ") + name)));
        // The dialog isn't returned by anything the test calls, so it is searched for among the
        // top-level widgets. A QPointer is used because the dialog may be deleted once it has been
        // confirmed.
        QPointer<Widgets::GroupNameInput> question;
        // The assignment is part of the condition: each try searches again and stores the result,
        // until a visible dialog is found. The null at the end is cast so that all returns of the
        // lambda have the same type.
        QTRY_VERIFY(question = [] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<Widgets::GroupNameInput*>(widget); dialog && dialog->isVisible())
                    return dialog;
            }
            return static_cast<Widgets::GroupNameInput*>(nullptr);
        }());
        auto* edit = question->findChild<QLineEdit*>(QStringLiteral("nameEdit"));
        QVERIFY(edit);
        // The field already holds the current name; with everything selected, typing replaces it
        // instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Renamed Team"));
        QTest::keyClick(edit, Qt::Key_Return);
        QStringList names;
        // The list is emptied and filled again on every try, so once the wait succeeds it holds
        // the names of that moment. The check after it uses them to show that the old name is
        // gone, that is, the group was renamed and no second one was added.
        QTRY_VERIFY([&names] {
            names.clear();
            for (Orq::Contacts::IGroup* group : app()->currentSession()->contactsManager()->groups())
                names << group->name();
            return names.contains(QStringLiteral("Renamed Team"));
        }());
        QVERIFY2(!names.contains(name), qPrintable(names.join(QLatin1Char(','))));
    }

    // Right click on the search field: the Edit commands act on the field's text.
    void searchFieldRoad()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        mainWindow()->showContactList();
        QQuickItem* field = item("searchField");
        QVERIFY(field);
        field->setProperty("text", QStringLiteral("Quinn"));
        // Empties the field on every way out, so the search text doesn't go on filtering the
        // contact list for the tests after this one.
        const auto clear = qScopeGuard([field] { field->setProperty("text", QString()); });
        // The right click is taken by an item of its own, not by the text field, so that item's
        // middle is the point to click.
        QQuickItem* area = item("searchFieldMenuArea");
        QVERIFY(area);
        QSignalSpy opened(handler(), &Utils::MenuHandler::openMenu);
        const QPointF centre(area->width() / 2, area->height() / 2);
        QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier, area->mapToScene(centre).toPoint());
        QTRY_COMPARE(opened.count(), 1);
        const QStringList texts = modelTexts(mainWindow()->menuModel());
        QVERIFY2(texts.contains(QStringLiteral("Select All")), qPrintable(texts.join(QLatin1Char('\n'))));
        // The signal is emitted directly, which leaves out the drawn menu; contactRowRoad covers
        // picking an entry with the mouse.
        emit modelItem(mainWindow()->menuModel(), QStringLiteral("Select All"))->deferredTrigger();
        // The field is a wrapper, and the selection is a property of the text input inside it.
        QQuickItem* input = field->property("textInput").value<QQuickItem*>();
        QVERIFY(input);
        QTRY_COMPARE(input->property("selectedText").toString(), QStringLiteral("Quinn"));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Right click on a missed call of the history: "Mark as Viewed" comes first and clears it.
    void missedCallRoad()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        Orq::Models::TimelineData* history = app()->currentSession()->timelineData();
        Orq::Contacts::IContact* contact = addContact(QStringLiteral("Quinn Missed"), nullptr);
        // Dated a minute ahead so that it sorts before everything already in the history and lands
        // in row 0, which is clicked below. The last argument marks it as new; without that there
        // would be nothing to mark as viewed.
        TimelineEntry* missed = history->addEntry(TimelineEntry::Call, TimelineEntry::Missed,
            QDateTime::currentDateTime().addSecs(60), 0, contact, contact->displayName(), contact->phoneNumber(), true);
        mainWindow()->showCallHistory();
        QQuickItem* list = item("historyView");
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible() && list->property("count").toInt() > 0);
        // The newest entry comes first.
        QVERIFY(clickRow(list, 0, Qt::RightButton));
        QTRY_VERIFY(mainWindow()->menuModel());
        const QStringList texts = modelTexts(mainWindow()->menuModel());
        // value() gives an empty string when the menu has no entries, so the check fails with a
        // message instead of reading out of range. The next one expects the command to stand
        // apart, with a separator right after it.
        QVERIFY2(texts.value(0) == QStringLiteral("Mark as Viewed"), qPrintable(texts.join(QLatin1Char('\n'))));
        QCOMPARE(texts.value(1), QStringLiteral("-"));
        emit modelItem(mainWindow()->menuModel(), QStringLiteral("Mark as Viewed"))->deferredTrigger();
        // The state is read from the entry that was added, which the timeline keeps, so this shows
        // that the command reached the history and not just the view.
        QTRY_VERIFY(!missed->hasNewComms());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

private:
    // Ids of the contacts that addContact has made since the last cleanup(), which removes them
    // from the store and empties the list.
    QList<int> m_Added;
};

// The test class with its Q_OBJECT macro stands in a .cpp, so the moc file has to be included
// below, after the class is complete; without it the class's meta object would be undefined at
// link time.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestPopupMenus)
#include "tst_popupmenus.moc"
