#include "group_name_input.h"

#include <QEvent>

namespace Widgets {

namespace {

const int KMaxGroupNameLength = 256;

} // namespace

GroupNameInput::GroupNameInput(const QString& name, bool alwaysOnTop, QWidget* parent)
    : InputWidget(name, alwaysOnTop, parent)
    , m_IsNewGroup(name.isNull())
{
    setMaxLength(KMaxGroupNameLength);
    retranslate();
}

QString GroupNameInput::helpContext() const
{
    return QStringLiteral("addGroup");
}

void GroupNameInput::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    InputWidget::changeEvent(event);
}

void GroupNameInput::retranslate()
{
    setWindowTitle(m_IsNewGroup ? tr("New Group") : tr("Edit Group"));
    setLabelText(m_IsNewGroup ? tr("Enter a group name") : tr("Edit group name"));
}

} // namespace Widgets
