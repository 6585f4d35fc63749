/*
 * Holds the text, icon, enabled and visible state of one command and hands its triggers to the
 * provider, which is also its parent. The provider pushes new state in through setState, and
 * listeners learn of it from changed and enabled. The provider does the real work, so an action
 * without one logs its trigger and does nothing more.
 */
#include <Orq/Actions/Action.h>
#include <Orq/Actions/Provider.h>

#include "orqlog.h"

#include <QMetaEnum>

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

void Action::setText(const QString& text)
{
    if (text == m_Text)
        return;
    m_Text = text;
    emit changed();
}

// Goes straight to perform, with no new look at the enabled state or at the need to confirm. This
// is how a held command continues: data sent out with confirmState 1 comes in here and goes on
// with 2.
void Action::trigger(const ActionData& data)
{
    if (!m_Provider) {
        ORQ_LOG(3) << "Action " << m_Id << " triggered without its provider";
        return;
    }
    ActionData performed = data;
    performed.id = m_Id;
    if (performed.confirmState == 1)
        performed.confirmState = 2;
    m_Provider->perform(*this, performed);
}

void Action::trigger()
{
    if (!m_Provider) {
        ORQ_LOG(3) << "Action " << m_Id << " triggered without its provider";
        return;
    }
    m_Provider->triggerAction(m_Id);
}

QString Action::enumToString(Id id)
{
    // valueToKey gives null for a number outside the enum, which then comes back as plain digits.
    const char* name = QMetaEnum::fromType<Id>().valueToKey(id);
    if (name)
        return QString::fromLatin1(name);
    return QString::number(static_cast<int>(id));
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

bool Action::isContactCardAction(int id)
{
    return id == ViewProfile || id == EditProfile;
}

bool Action::isEnabledByEnablers() const
{
    return !m_Provider || m_Provider->enabledByEnablers(this);
}

ActionData Action::getActionData() const
{
    if (!m_Provider) {
        ActionData data;
        data.id = m_Id;
        return data;
    }
    return m_Provider->dataFor(m_Id);
}

void Action::setState(bool enabled, bool visible)
{
    if (enabled == m_Enabled && visible == m_Visible)
        return;
    // Compared before m_Enabled is overwritten; a change of visibility alone emits changed but not
    // enabled.
    const bool enabledChanged = enabled != m_Enabled;
    m_Enabled = enabled;
    m_Visible = visible;
    emit changed();
    if (enabledChanged)
        emit this->enabled(enabled);
}

} // namespace Actions
} // namespace Orq
