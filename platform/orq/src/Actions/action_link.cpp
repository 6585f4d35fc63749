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
    // The platform only withdraws what it does not offer; whether an offered command is shown
    // stays the client's decision.
    const auto follow = [this, qaction] {
        if (!m_Visible)
            qaction->setVisible(false);
    };
    follow();
    // qaction as context: the link goes with whichever of the two is destroyed first.
    connect(this, &Action::changed, qaction, follow);
}

} // namespace Actions
} // namespace Orq
