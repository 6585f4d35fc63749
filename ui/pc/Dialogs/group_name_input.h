#pragma once

#include "Dialogs/input_widget.h"

namespace Orq {
namespace Sessions {
class SessionManagerBase;
} // namespace Sessions
} // namespace Orq

namespace Widgets {

// The name of a new contact group (a null name) or the new name of an existing one.
class GroupNameInput : public InputWidget
{
    Q_OBJECT
public:
    GroupNameInput(const QString& name, bool alwaysOnTop, QWidget* parent);

    QString helpContext() const override;

    // The service stores groups over the chat connection: Ok waits while the session's chat is down.
    void followChatConnection(const Orq::Sessions::SessionManagerBase* session);

protected:
    void changeEvent(QEvent* event) override;
    // A rename to the name the group already has changes nothing.
    bool isAcceptable(const QString& trimmed) const override;

private:
    void retranslate();

    bool m_IsNewGroup;
    QString m_Name;
};

} // namespace Widgets
