#include <Orq/Actions/Action.h>

#include <QAction>

namespace Orq {
namespace Actions {

void Action::linkQAction(QAction* qaction)
{
    if (!qaction)
        return;
    qaction->setVisible(m_Visible);
    // qaction as context: the link goes with whichever of the two is destroyed first.
    connect(this, &Action::changed, qaction, [this, qaction] { qaction->setVisible(m_Visible); });
}

} // namespace Actions
} // namespace Orq
