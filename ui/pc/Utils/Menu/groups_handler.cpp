/*
 * Keeps a menu section in step with the contact groups, ordered by their q value. m_Groups and the
 * menu rows run in parallel, and one index addresses both, so an insertion, move or removal has to
 * be applied to the two alike. Added groups are placed at once, while q value changes start a
 * timer whose handler sorts the section again with single row moves. After a change, updateActions
 * refills the submenus of the groups whose commands may differ.
 */
#include "groups_handler.h"

#include "Utils/Actions/actions_helper.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Menu/menu_adapter.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Utils/PropertyNotifier.h>

#include <QAction>
#include <QEvent>
#include <QSet>
#include <QTimer>

namespace Utils {

namespace {

bool isBuiltIn(const Orq::Contacts::IGroup* group)
{
    return group->getId() == ActionsHelper::KMyContactsGroupId || group->getId() == ActionsHelper::KFavoritesGroupId;
}

} // namespace

GroupsHandler::GroupsHandler(Menu::MenuModel* menu, const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& cm,
    QObject* groupCommandTarget, QObject* parent)
    : QObject(parent)
    , m_Menu(menu)
    , m_ActionsHelper(new ActionsHelper(cm, groupCommandTarget))
    , m_GroupQChangeTimer(new QTimer(this))
{
    m_GroupQChangeTimer->setSingleShot(true);
    m_GroupQChangeTimer->setInterval(0);
    CHECKED_CONNECT(m_GroupQChangeTimer, &QTimer::timeout, this, &GroupsHandler::onGroupQChangeTimerTimeout);
    APP_LOG(2) << this;

    APP_ASSERT(m_Menu);
    APP_ASSERT(cm);
    CHECKED_CONNECT(cm.data(), &Orq::Contacts::Contacts::groupAdded, this, &GroupsHandler::onGroupAdded);
    CHECKED_CONNECT(cm.data(), &Orq::Contacts::Contacts::groupRemoved, this, &GroupsHandler::onGroupRemoved);
    for (Orq::Contacts::IGroup* group : cm->groups())
        insertGroup(group);
    // With every group in its place, each submenu is made once.
    for (Orq::Contacts::IGroup* group : qAsConst(m_Groups))
        updateActions(group);
}

GroupsHandler::~GroupsHandler()
{
    APP_LOG(2) << this;
    // The helper is not handed a parent here, so it is deleted by hand; the timer is a child and
    // goes with the handler.
    delete m_ActionsHelper;
}

bool GroupsHandler::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Each submenu is filled again so that its commands are made in the new language. The loop
        // runs over a copy, so a change to m_Groups meanwhile cannot disturb it.
        const QList<Orq::Contacts::IGroup*> groups = m_Groups;
        for (Orq::Contacts::IGroup* group : groups)
            updateActions(group);
    }
    return QObject::event(event);
}

void GroupsHandler::onGroupAdded(Orq::Contacts::IGroup* gPtr)
{
    APP_ASSERT(gPtr);
    const int index = insertGroup(gPtr);
    if (index < 0)
        return;
    updateThisAndNeighbourGroups({index}, false);
    APP_LOG(1) << "added ( " << gPtr << " ) with name: " << gPtr->name();
}

int GroupsHandler::insertGroup(Orq::Contacts::IGroup* gPtr)
{
    if (isBuiltIn(gPtr))
        return -1;
    // Any number of changes within one turn of the event loop lead to one re-sort.
    CHECKED_CONNECT(gPtr, &Orq::Contacts::IGroup::qValueChanged, m_GroupQChangeTimer,
        static_cast<void (QTimer::*)()>(&QTimer::start));

    // A store that goes takes its groups along without announcing each: their entries go too.
    CHECKED_CONNECT(gPtr, &QObject::destroyed, this, [this, gPtr] {
        // The pointer serves only as an address to look up. A group already taken out by
        // onGroupRemoved is no longer found, and nothing more happens.
        const int row = m_Groups.indexOf(gPtr);
        if (row < 0)
            return;
        m_Groups.removeAt(row);
        m_Menu->removeMenuItem(row);
    });

    // Relies on m_Groups being sorted. The comparison is strict, so a new group goes before those
    // of equal value: with 10, 20, 20 in place, another 20 gets index 1.
    int index = 0;
    while (index < m_Groups.size() && m_Groups.at(index)->getQValue() < gPtr->getQValue())
        ++index;
    m_Groups.insert(index, gPtr);
    Menu::MenuItem* item = m_Menu->createMenuItem(QString());
    m_Menu->addMenuItem(item, index);

    auto* name = new Orq::Utils::PropertyNotifier(gPtr, "name", QMetaType::QString, item);
    new Orq::Utils::PropertySetter(item, "text", name);
    return index;
}

void GroupsHandler::onGroupRemoved(Orq::Contacts::IGroup* group)
{
    APP_ASSERT(group);
    APP_LOG(1) << "removed ( " << group << " ) with name: " << group->name();
    // Runs while the group is still in m_Groups, because the neighbours and the menu row are found
    // by its index. A built-in group has index -1, which is logged and skipped, and removeAll then
    // finds nothing.
    updateThisAndNeighbourGroups({m_Groups.indexOf(group)}, true);
    m_Groups.removeAll(group);
}

void GroupsHandler::onGroupQChangeTimerTimeout()
{
    // The moves below use one index for both the list and the menu, so the two must be equally
    // long.
    APP_CHECK(m_Groups.count() == m_Menu->rowCount());
    APP_LOG(1) << "groups: " << m_Groups.count() << " / " << m_Menu->rowCount();
    if (m_Groups.isEmpty())
        return;

    // The largest goes last first, then each place from the front takes the smallest left; every
    // step is one row move, so an open menu keeps its entries.
    const int last = m_Groups.size() - 1;
    // Moving the largest first saves steps when a group went from front to back: 30, 10, 20
    // becomes 10, 20, 30 in one move, where filling from the front alone would take two. Strict
    // comparisons leave equal values where they are.
    int largest = 0;
    for (int i = 1; i <= last; ++i) {
        if (m_Groups.at(i)->getQValue() > m_Groups.at(largest)->getQValue())
            largest = i;
    }
    if (largest != last)
        moveGroup(largest, last);
    for (int b = 0; b <= last; ++b) {
        int smallest = b;
        for (int k = b + 1; k <= last; ++k) {
            if (m_Groups.at(k)->getQValue() < m_Groups.at(smallest)->getQValue())
                smallest = k;
        }
        if (smallest != b)
            moveGroup(smallest, b);
    }
}

void GroupsHandler::moveGroup(int from, int to)
{
    // Both sides move before any submenu is rebuilt, since updateActions finds the entry through
    // the group's index in the list.
    m_Groups.move(from, to);
    m_Menu->moveItem(from, to);
    updateThisAndNeighbourGroups({from, to}, false);
}

void GroupsHandler::updateThisAndNeighbourGroups(const QList<int>& indexes, bool removing)
{
    // A group's move commands depend on whether it stands first or last, so a change at either end
    // also rebuilds the neighbour that gains or loses that place.
    QList<Orq::Contacts::IGroup*> groups;
    const auto add = [&groups](Orq::Contacts::IGroup* group) {
        // Drops duplicates, so a group is rebuilt once even if several indexes name it. For
        // indexes 0 and 1 of three groups, index 0 adds groups 1 and 0, and index 1 adds nothing
        // new.
        if (group && !groups.contains(group))
            groups.append(group);
    };
    const int last = m_Groups.size() - 1;
    for (int index : indexes) {
        if (index == -1) {
            APP_LOG(4) << "index != -1 failed. Continuing/breaking with failed assertion";
            continue;
        }
        // Of three groups, removing the one at index 0 rebuilds only its neighbour at index 1,
        // which becomes the first; removing the middle one rebuilds none.
        const bool atEnd = index == 0 || index == last;
        if (atEnd && index + 1 <= last)
            add(m_Groups.at(index + 1));
        // A group at its new place always needs its own submenu, wherever it stands.
        if (!removing && index <= last)
            add(m_Groups.at(index));
        if (atEnd && index - 1 >= 0 && index - 1 <= last)
            add(m_Groups.at(index - 1));
    }
    for (Orq::Contacts::IGroup* group : qAsConst(groups))
        updateActions(group);

    // The row goes last: the rebuilds above still look up entries by the old indexes.
    if (removing) {
        for (int index : indexes) {
            if (index != -1)
                m_Menu->removeMenuItem(index);
        }
    }
}

void GroupsHandler::updateActions(Orq::Contacts::IGroup* group)
{
    Menu::MenuItem* menuItem = m_Menu->getItemAt(m_Groups.indexOf(group));
    APP_ASSERT(menuItem);
    Menu::MenuModel* menuModel = menuItem->getCreateMenuModel(false);
    APP_ASSERT(menuModel);
    menuModel->clear();
    APP_ASSERT(m_ActionsHelper);

    for (QAction* action : m_ActionsHelper->createGroupActions(group, nullptr, false)) {
        Menu::MenuItem* entry = menuModel->createMenuItem(QString());
        // As a child of the entry, the action is deleted together with it.
        action->setParent(entry);
        new Menu::MenuItemAdapter(entry, action);
        menuModel->addMenuItem(entry, -1);
    }
}

} // namespace Utils
