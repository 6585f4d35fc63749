#pragma once

// The Communication menu's Chat, Call, Call from Phone and Video Call entries, tied to the
// session's own platform actions: picking an entry runs its action on a later turn, the action's
// enabled state greys the entry, and an entry whose action the provider lacks is hidden. The
// entries are the store's; they are linked again whenever the session's media change.

#include "Utils/Menu/menu_bar_layout.h"

#include <QObject>
#include <QPointer>

namespace Orq {
namespace Actions {
class Provider;
}
namespace Controllers {
class CommunicationSession;
}
} // namespace Orq

namespace Utils {

class MenuActionStore;

class CommsActionsHandler : public QObject
{
    Q_OBJECT
public:
    // session is only listened to; a null session leaves the entries linked once.
    CommsActionsHandler(MenuActionStore* store, const MenuBarLayout& layout,
        Orq::Controllers::CommunicationSession* session, Orq::Actions::Provider* provider, QObject* parent);
    ~CommsActionsHandler() override;

public slots:
    void onCheckActions();

private:
    MenuActionStore* m_ActionStore;
    MenuBarLayout m_Layout;
    QPointer<Orq::Actions::Provider> m_ActionsProvider;
};

} // namespace Utils
