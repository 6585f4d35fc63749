#pragma once

#include "Widgets/window.h"

#include <QPointer>

#include <memory>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Ui {
class ConfirmTeamTelephonyWindowClose;
}

namespace Dialogs {

// Asks before the team telephony window closes, as the user then hears no more of the team's
// lines, and remembers whether to ask next time.
class TeamTelephonyCloseDialog : public Widgets::Window
{
    Q_OBJECT
public:
    TeamTelephonyCloseDialog(Orq::Sessions::SessionManagerBase* session, bool alwaysOnTop, QWidget* parent);
    ~TeamTelephonyCloseDialog() override;

signals:
    void accepted();

public slots:
    void dialogAccepted();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setMessage();

    std::unique_ptr<Ui::ConfirmTeamTelephonyWindowClose> m_Ui;
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
};

} // namespace Dialogs
