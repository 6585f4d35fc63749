#include <Orq/Actions/Action.h>
#include <Orq/Actions/Provider.h>

#include <QAction>

namespace Orq {
namespace Actions {

void Action::linkQAction(QAction* qaction, bool trigger)
{
    if (!qaction)
        return;
    if (trigger && m_Provider)
        m_Provider->linkQAction(this, qaction);
    qaction->setVisible(m_Visible);
    // qaction as context: the link goes with whichever of the two is destroyed first.
    connect(this, &Action::changed, qaction, [this, qaction] { qaction->setVisible(m_Visible); });
}

} // namespace Actions
} // namespace Orq
