/*
 * An action holds its text, icon and enabled and visible state, and leaves the work to its
 * provider. trigger hands a copy of the caller's data to the provider, while setState emits
 * changed only on a real difference.
 */
#include <Orq/Actions/Action.h>
#include <Orq/Actions/Provider.h>

#include "orqlog.h"

namespace Orq {
namespace Actions {

Action::Action(int id, const QString& text, const QString& iconSource, Provider* provider)
    : QObject(provider)
    , m_Id(id)
    , m_Text(text)
    , m_IconSource(iconSource)
    , m_Provider(provider)
{
}

bool Action::isEnabledByEnablers() const
{
    return m_Provider && m_Provider->enabledByEnablers(m_Id);
}

void Action::trigger(const ActionData& data)
{
    if (!m_Provider) {
        ORQ_LOG(3) << "Action " << m_Id << " triggered without its provider";
        return;
    }
    ActionData performed = data;
    // The id is overwritten, so the provider sees this action's id whatever the caller filled in.
    // A confirmState of 1 goes on as 2, and other values pass unchanged.
    performed.id = m_Id;
    if (performed.confirmState == 1)
        performed.confirmState = 2;
    m_Provider->perform(*this, performed);
}

bool Action::isCommunicationAction(int id)
{
    switch (id) {
    case StartSession:
    case Chat:
    case Call:
    case VideoCall:
    case VekCall:
        return true;
    default:
        return false;
    }
}

void Action::setState(bool enabled, bool visible)
{
    if (enabled == m_Enabled && visible == m_Visible)
        return;
    m_Enabled = enabled;
    m_Visible = visible;
    emit changed();
}

} // namespace Actions
} // namespace Orq
