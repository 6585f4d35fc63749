/*
 * Specialises the one-line text dialog for group names. Whether the given name is null decides
 * once, at construction, between creating and renaming, which then selects the titles and the rule
 * for an acceptable name. The chat connection's state is a separate condition, passed to the base
 * through setAcceptEnabled; Ok needs both.
 */
#include "group_name_input.h"

#include "Dialogs/input_widget_form.h"
#include "Utils/Base/app_logging.h"

#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>

#include <QEvent>

namespace Widgets {

namespace {

const int KMaxGroupNameLength = 256;

} // namespace

// Null and empty differ here: QString() means a new group, while an empty but non-null string
// means a rename.
GroupNameInput::GroupNameInput(const QString& name, bool alwaysOnTop, QWidget* parent)
    : InputWidget(name, alwaysOnTop, parent)
    , m_IsNewGroup(name.isNull())
    , m_Name(name)
{
    setMaxLength(KMaxGroupNameLength);
    retranslate();
    // The base judged the text before this dialog's own rule was in place.
    textEdited(m_Ui->nameEdit->text());
}

QString GroupNameInput::helpContext() const
{
    return QStringLiteral("addGroup");
}

void GroupNameInput::followChatConnection(const Orq::Sessions::SessionManagerBase* session)
{
    if (!session)
        return;
    const Orq::Sessions::XmppSession* chat = session->xmppSession();
    // With no chat session to wait for, Ok is not held back.
    setAcceptEnabled(!chat || chat->getState() == Orq::Sessions::SubSession::Connected);
    CHECKED_CONNECT(session, &Orq::Sessions::SessionManagerBase::subSessionStateChanged, this,
        [this](Orq::Sessions::SessionManagerBase*, const Orq::Sessions::SubSession* subSession,
            Orq::Sessions::SubSession::State state) {
            if (subSession && subSession->getType() == Orq::Sessions::SubSession::Xmpp)
                setAcceptEnabled(state == Orq::Sessions::SubSession::Connected);
        });
}

void GroupNameInput::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    InputWidget::changeEvent(event);
}

bool GroupNameInput::isAcceptable(const QString& trimmed) const
{
    // The comparison is case-sensitive: renaming "Team" to "team" is accepted, while "Team " is
    // trimmed to "Team" and refused.
    return InputWidget::isAcceptable(trimmed) && (m_IsNewGroup || trimmed != m_Name);
}

void GroupNameInput::retranslate()
{
    setWindowTitle(m_IsNewGroup ? tr("New Group") : tr("Edit Group"));
    setLabelText(m_IsNewGroup ? tr("Enter a group name") : tr("Edit group name"));
}

} // namespace Widgets
