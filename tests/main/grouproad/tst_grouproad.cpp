// Contact groups as a signed-in user makes and renames them with mouse and keys: Contacts > New
// Group in the menu bar asks for the name, and a group header's menu renames the group through its
// Edit entry. The name dialog's own rules (what Ok takes, waiting for the chat connection that
// stores groups) are checked on the dialog first.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/group_name_input.h"
#include "Utils/Menu/groups_handler.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Models/Roles.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Simulation/Service.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QPushButton>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using Orq::Contacts::IGroup;
using Orq::Sessions::SubSession;
using TestSupport::findItem;
using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;

namespace {

Orq::Contacts::Contacts* store()
{
    return app()->currentSession()->contactsManager().data();
}

IGroup* groupNamed(const QString& name)
{
    for (IGroup* group : store()->groups()) {
        if (group->name() == name)
            return group;
    }
    return nullptr;
}

// The visible name dialog, once one shows.
Widgets::GroupNameInput* nameDialog()
{
    Widgets::GroupNameInput* found = nullptr;
    const bool shown = QTest::qWaitFor([&found] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<Widgets::GroupNameInput*>(widget); dialog && dialog->isVisible())
                found = dialog;
        }
        return found != nullptr;
    });
    return shown ? found : nullptr;
}

QLineEdit* nameEdit(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("nameEdit"));
}

QPushButton* okButton(QWidget* dialog)
{
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    return box ? box->button(QDialogButtonBox::Ok) : nullptr;
}

// Replaces the field's text by typing, as a user does after selecting all of it.
void retype(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

QQuickItem* contactList()
{
    return findItem(qobject_cast<QQuickItem*>(mainWindow()->rootObject()), QStringLiteral("contactList"));
}

// The list row of the group header with that name, or -1.
int headerRow(const QString& name)
{
    const QAbstractItemModel* model = mainWindow()->contactModel();
    const int headerRole = model->roleNames().key("isGroupHeader", -1);
    const int nameRole = model->roleNames().key("displayName", -1);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(headerRole).toBool() && index.data(nameRole).toString() == name)
            return row;
    }
    return -1;
}

// The drawn header of the row, scrolled into sight.
QQuickItem* headerItem(int row)
{
    QQuickItem* list = contactList();
    if (!list || row < 0)
        return nullptr;
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1 /* ListView.Contain */));
    QQuickItem* delegate = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate), Q_ARG(int, row));
    return delegate;
}

bool showsText(QQuickItem* item, const QString& text)
{
    if (!item || !item->isVisible())
        return false;
    if (item->property("text").toString() == text)
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(
        children.cbegin(), children.cend(), [&text](QQuickItem* child) { return showsText(child, text); });
}

// Whether the contact list draws a group header with that name.
bool listShowsGroup(const QString& name)
{
    return showsText(headerItem(headerRow(name)), name);
}

// Right-clicks the list's row and picks the entry of its menu that reads the text (mnemonics
// aside); true once picked.
bool pickFromRowMenu(int listRow, const QString& entryText)
{
    QQuickItem* row = headerItem(listRow);
    if (!row || !TestSupport::waitUntilReachable(mainWindow(), row, [row] {
            return QPointF(row->width() / 2, row->height() / 2);
        }))
        return false;
    mainWindow()->requestActivate();
    QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier,
        row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
    MenuItem* entry = nullptr;
    const bool offered = QTest::qWaitFor([&entry, &entryText] {
        MenuModel* menu = mainWindow()->menuModel();
        for (int row = 0; menu && row < menu->rowCount(); ++row) {
            if (QString(menu->getItemAt(row)->getText()).remove(QLatin1Char('&')) == entryText)
                entry = menu->getItemAt(row);
        }
        return entry != nullptr;
    });
    return offered && TestSupport::clickContextMenuEntry(mainWindow(), entry);
}

// Right-clicks the group's header and picks the entry of its menu with that text; true once picked.
bool pickFromHeaderMenu(const QString& group, const QString& entryText)
{
    return pickFromRowMenu(headerRow(group), entryText);
}

// The rows of the group's section that show the contact.
int rowsOfIn(const Orq::Contacts::IContact* contact, const QString& group)
{
    const QAbstractItemModel* model = mainWindow()->contactModel();
    const int headerRole = model->roleNames().key("isGroupHeader", -1);
    const int contactRole = model->roleNames().key("contact", -1);
    int found = 0;
    const int header = headerRow(group);
    for (int row = header + 1; header >= 0 && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(headerRole).toBool())
            break;
        if (index.data(contactRole).value<QObject*>() == contact)
            ++found;
    }
    return found;
}

// The first row of the contact list that shows a contact the test wants, or -1.
template <typename Wanted> int firstRowOf(Wanted wanted)
{
    const QAbstractItemModel* model = mainWindow()->contactModel();
    const int contactRole = model->roleNames().key("contact", -1);
    for (int row = 0; row < model->rowCount(); ++row) {
        const auto* contact
            = qobject_cast<Orq::Contacts::IContact*>(model->index(row, 0).data(contactRole).value<QObject*>());
        if (contact && wanted(contact))
            return row;
    }
    return -1;
}

} // namespace

class TestGroupRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

    Orq::Simulation::Service* service() const { return app()->client()->service(); }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Log | TestSupport::Road::Shown));
        mainWindow()->showContactList();
    }

    void cleanup()
    {
        QVERIFY(TestSupport::closeMenus());
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<Widgets::GroupNameInput*>(widget))
                widget->close();
        }
        service()->setConnectionState(SubSession::Xmpp, SubSession::Connected);
    }

    // What Ok takes: a name, and for a rename a name other than the group's own. A null typed text
    // leaves the field as the dialog opened.
    void okTakes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("accepted"); // null when Ok stays off and Return does nothing

        QTest::newRow("new group") << QString() << "Band"
                                   << "Band";
        QTest::newRow("new group, blanks around") << QString() << "  Band  "
                                                  << "Band";
        QTest::newRow("new group, only blanks") << QString() << "   " << QString();
        QTest::newRow("new group, untouched") << QString() << QString() << QString();
        QTest::newRow("rename, untouched") << "Friends" << QString() << QString();
        QTest::newRow("rename, same name typed") << "Friends"
                                                 << "Friends" << QString();
        QTest::newRow("rename, same name with blanks") << "Friends"
                                                       << " Friends " << QString();
        QTest::newRow("rename, other case") << "Friends"
                                            << "friends"
                                            << "friends";
        QTest::newRow("rename, new name") << "Friends"
                                          << "Family"
                                          << "Family";
        QTest::newRow("rename, emptied") << "Friends"
                                         << "" << QString();
    }

    void okTakes()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, accepted);

        QPointer<Widgets::GroupNameInput> dialog = new Widgets::GroupNameInput(name, false, nullptr);
        const auto close = qScopeGuard([dialog] {
            if (dialog)
                dialog->close();
        });
        QSignalSpy spy(dialog.data(), QOverload<const QString&>::of(&Widgets::InputWidget::accepted));
        QLineEdit* edit = nameEdit(dialog);
        QPushButton* ok = okButton(dialog);
        QVERIFY(edit && ok);
        if (!typed.isNull())
            retype(edit, typed);
        QCOMPARE(ok->isEnabled(), !accepted.isNull());
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(spy.count(), accepted.isNull() ? 0 : 1);
        if (!accepted.isNull())
            QCOMPARE(spy.first().first().toString(), accepted);
    }

    // Contacts > New Group, clicked in the menu bar, asks for the name; Ok makes the group and the
    // list shows it.
    void newGroupFromTheMenuBar()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const QString name = QStringLiteral("Climbing Club");
        QVERIFY(!groupNamed(name));
        auto* entry = qobject_cast<MenuItem*>(
            mainWindow()->getMenuBarHandler()->getMenuItem(Utils::MenuBar::ActionId::ENewGroup));
        QVERIFY(entry && entry->isEnabled());
        QVERIFY(TestSupport::clickBarEntry(mainWindow(), entry));

        QPointer<Widgets::GroupNameInput> dialog = nameDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("New Group"));
        QTest::keyClicks(nameEdit(dialog), name);
        QPushButton* ok = okButton(dialog);
        QVERIFY(ok && ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);

        QTRY_VERIFY(!dialog);
        QVERIFY(groupNamed(name));
        QTRY_VERIFY(listShowsGroup(name));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The header's Edit entry opens the dialog on the group's name; the new name typed and Return
    // rename the group in the service, which keeps its members, and the list follows.
    void renameFromTheHeaderMenu()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const QString before = QStringLiteral("Reading Circle");
        const QString after = QStringLiteral("Book Club");
        IGroup* group = store()->addGroup(before);
        Orq::Contacts::IContact* member = store()->contacts().value(0);
        QVERIFY(member);
        store()->addToGroup(member, group);
        QTRY_VERIFY(listShowsGroup(before));

        QVERIFY(pickFromHeaderMenu(before, QStringLiteral("Edit ") + before));
        QPointer<Widgets::GroupNameInput> dialog = nameDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Group"));
        QLineEdit* edit = nameEdit(dialog);
        QCOMPARE(edit->text(), before);
        QCOMPARE(edit->selectedText(), before);
        QVERIFY(!okButton(dialog)->isEnabled());
        QTest::keyClicks(edit, after);
        QVERIFY(okButton(dialog)->isEnabled());
        QTest::keyClick(edit, Qt::Key_Return);

        QTRY_VERIFY(!dialog);
        QCOMPARE(group->name(), after);
        QVERIFY(!groupNamed(before));
        QVERIFY(store()->members(group).contains(member));
        QTRY_VERIFY(listShowsGroup(after));
        QCOMPARE(headerRow(before), -1);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A contact set as favourite from its menu shows in the Favorites group at the top of the
    // list, and leaves it when removed from the favourites; the group goes with its last member.
    void favoritesFromTheContactMenu()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const QString favorites = QStringLiteral("Favorites");
        int row = firstRowOf(
            [](const Orq::Contacts::IContact* contact) { return contact->getId() > 0 && !contact->isFavorite(); });
        QVERIFY(row >= 0);
        const QPointer<Orq::Contacts::IContact> person = qobject_cast<Orq::Contacts::IContact*>(
            mainWindow()->contactModel()->index(row, 0).data(Orq::Models::ContactRole).value<QObject*>());
        QVERIFY(person);
        QVERIFY(pickFromRowMenu(row, QStringLiteral("Set as Favorite")));
        QTRY_VERIFY(person->isFavorite());
        QTRY_VERIFY(listShowsGroup(favorites));
        QCOMPARE(rowsOfIn(person, favorites), 1);
        const int first = headerRow(favorites);
        for (IGroup* group : store()->groups()) {
            const int header = headerRow(group->name());
            QVERIFY2(header < 0 || header > first, qPrintable(group->name()));
        }

        row = firstRowOf([&person](const Orq::Contacts::IContact* contact) { return contact == person; });
        QVERIFY(pickFromRowMenu(row, QStringLiteral("Remove from Favorites")));
        QTRY_VERIFY(!person->isFavorite());
        QTRY_COMPARE(rowsOfIn(person, favorites), 0);
        for (Orq::Contacts::IContact* contact : store()->contacts()) {
            if (contact->isFavorite())
                QVERIFY(pickFromRowMenu(
                    firstRowOf([contact](const Orq::Contacts::IContact* shown) { return shown == contact; }),
                    QStringLiteral("Remove from Favorites")));
        }
        QTRY_COMPARE(headerRow(favorites), -1);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // While the chat connection is down the rename waits: Ok stays off and Return does nothing;
    // once it is back, Ok renames.
    void renameWaitsForChat()
    {
        const QString before = QStringLiteral("Night Shift");
        const QString after = QStringLiteral("Day Shift");
        IGroup* group = store()->addGroup(before);
        QTRY_VERIFY(listShowsGroup(before));
        service()->setConnectionState(SubSession::Xmpp, SubSession::Disconnected);

        QVERIFY(pickFromHeaderMenu(before, QStringLiteral("Edit ") + before));
        QPointer<Widgets::GroupNameInput> dialog = nameDialog();
        QVERIFY(dialog);
        QTest::keyClicks(nameEdit(dialog), after);
        QVERIFY(!okButton(dialog)->isEnabled());
        QTest::keyClick(nameEdit(dialog), Qt::Key_Return);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(group->name(), before);

        service()->setConnectionState(SubSession::Xmpp, SubSession::Connected);
        QVERIFY(okButton(dialog)->isEnabled());
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        QCOMPARE(group->name(), after);
    }

    // A group removed while its rename is asked for takes the dialog along: its Ok would rename
    // nothing.
    void removedGroupClosesItsRename()
    {
        const QString name = QStringLiteral("Short Lived");
        IGroup* group = store()->addGroup(name);
        QTRY_VERIFY(listShowsGroup(name));
        QVERIFY(pickFromHeaderMenu(name, QStringLiteral("Edit ") + name));
        QPointer<Widgets::GroupNameInput> dialog = nameDialog();
        QVERIFY(dialog);
        store()->removeGroup(group);
        QTRY_VERIFY(!dialog);
    }

    // A null group handed to the menu section is logged by the name the section knows it by.
    void nullGroupIsLogged()
    {
        MenuModel menu(nullptr, 1);
        auto* handler = new Utils::GroupsHandler(&menu, app()->currentSession()->contactsManager(), nullptr, &menu);
        const int rows = menu.rowCount();
        TestSupport::LogWatch log;
        handler->onGroupAdded(nullptr);
        QCOMPARE(menu.rowCount(), rows);
        QVERIFY2(log.texts(4).contains(QStringLiteral("gPtr failed. Returning from failed assertion")),
            qPrintable(log.texts(4).join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestGroupRoad)
#include "tst_grouproad.moc"
