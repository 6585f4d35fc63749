#pragma once

// A menu section with one entry per contact group, in the groups' sort order, each opening the
// group's own commands (edit, remove, move). It mirrors the contacts manager as groups come, go,
// are renamed or move.

#include <Orq/Utils/SharedPointer.h>

#include <QList>
#include <QObject>

class QTimer;

namespace Orq {
namespace Contacts {
class Contacts;
class IGroup;
} // namespace Contacts
} // namespace Orq

namespace Utils {

class ActionsHelper;

namespace Menu {
class MenuModel;
}

class GroupsHandler : public QObject
{
    Q_OBJECT
public:
    // groupCommandTarget performs the edit and remove commands (the providers factory).
    GroupsHandler(Menu::MenuModel* menu, const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& cm,
        QObject* groupCommandTarget, QObject* parent);
    ~GroupsHandler() override;

    bool event(QEvent* event) override;

public slots:
    void onGroupAdded(Orq::Contacts::IGroup* gPtr);
    void onGroupRemoved(Orq::Contacts::IGroup* group);
    void onGroupQChangeTimerTimeout();

private:
    // Puts the group's entry in its place, its submenu still empty; its row, or -1 for a built-in group.
    int insertGroup(Orq::Contacts::IGroup* gPtr);
    void updateActions(Orq::Contacts::IGroup* group);
    void updateThisAndNeighbourGroups(const QList<int>& indexes, bool removing);
    void moveGroup(int from, int to);

    Menu::MenuModel* m_Menu;
    ActionsHelper* m_ActionsHelper = nullptr;
    // Entry i belongs to the menu's row i.
    QList<Orq::Contacts::IGroup*> m_Groups;
    QTimer* m_GroupQChangeTimer;
};

} // namespace Utils
