#pragma once

#include <Orq/Utils/SharedPointer.h>

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

namespace Orq {
namespace Actions {
class Action;
class Provider;
struct ActionData;
} // namespace Actions
namespace Contacts {
class Contacts;
class IContact;
class IGroup;
} // namespace Contacts
namespace Controllers {
class CommsSessionController;
}
} // namespace Orq

namespace Utils {

// Turns a provider's platform actions into widget actions and popup menus with the program's own
// texts. A QObject for its translation context only; it keeps nothing between calls.
class ActionsHelper : public QObject
{
    Q_OBJECT
public:
    // What the menu builders are told about the source and the popup.
    enum Flags : int {
        ContactFlag = 2,
        HistoryFlag = 4,
        AnswerFlag = 8,
        ActiveSessionFlag = 16,
        MixedFlag = ActiveSessionFlag | ContactFlag,
        CommunicationOnlyFlag = 32
    };

    // The favourites and "My Contacts" groups are built into the platform.
    static constexpr int KMyContactsGroupId = 0xFFFFF3;
    static constexpr int KFavoritesGroupId = 0xFFFFF4;

    ActionsHelper(const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& contacts,
        Orq::Controllers::CommsSessionController* controller, QObject* groupCommandTarget);
    ActionsHelper(const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& contacts, QObject* groupCommandTarget);
    ~ActionsHelper() override;

    // A new action under parent for a platform action that applies now, or null.
    QAction* createAction(Orq::Actions::Action* action, Orq::Actions::Provider* provider, QObject* parent, int flags);
    // Every action of the provider, plus the group commands for a group source.
    QMenu* createMenu(Orq::Actions::Provider* provider);
    // The popup of contacts, a history entry or communications, grouped with separators.
    // extraAction goes before "View Profile" (or ends a contact menu); firstGroupedIndex receives
    // where the grouped tail starts. Both may be null.
    QMenu* createPopupMenu(
        Orq::Actions::Provider* provider, QAction* extraAction, int flags, int* firstGroupedIndex = nullptr);
    // Every action of the provider, unfiltered.
    QMenu* createMixedMenu(Orq::Actions::Provider* provider, int flags);
    // Edit, remove and move commands of a group.
    QList<QAction*> createGroupActions(Orq::Contacts::IGroup* group, QObject* parent, bool withName);

    static QString getActionText(int actionId, Orq::Actions::Provider* provider, bool addForm);
    // "Mobile: +1555..." for one number of a contact.
    static QString translatedText(
        const Orq::Actions::ActionData* data, const Orq::Contacts::IContact* contact, bool withHotkey);
    static bool isActionActive(int actionId, Orq::Actions::Provider* provider);
    static bool isSessionActionActive(int actionId, QObject* session);
    // Connects action's triggered() to receiver's slot (a signature such as "editGroupTriggered()");
    // false, with nothing connected, when receiver lacks the slot.
    static bool connectByName(QAction* action, QObject* receiver, const char* slot);

private:
    bool hasActiveCallWith(int actionId, QObject* object) const;
    void addSubActionMenu(QAction* qaction, Orq::Actions::Action* action, Orq::Actions::Provider* provider);

    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_Contacts;
    QPointer<Orq::Controllers::CommsSessionController> m_CommsSessionController;
    QPointer<QObject> m_GroupCommandTarget;
};

} // namespace Utils
