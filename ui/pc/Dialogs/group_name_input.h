#pragma once

#include "Dialogs/input_widget.h"

namespace Widgets {

// The name of a new contact group (a null name) or the new name of an existing one.
class GroupNameInput : public InputWidget
{
    Q_OBJECT
public:
    GroupNameInput(const QString& name, bool alwaysOnTop, QWidget* parent);

    QString helpContext() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    bool m_IsNewGroup;
};

} // namespace Widgets
