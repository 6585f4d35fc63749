/*
 * Asks for confirmation before the team telephony window is closed. The constructor builds the
 * form and fills in the warning, Yes runs dialogAccepted, and No just closes the dialog. A
 * language change sets all texts again, the warning included.
 */
#include "team_telephony_close_dialog.h"

#include "team_telephony_close_dialog_form.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Calls/team_telephony_settings.h"

#include <Orq/Sessions/SessionManagerBase.h>

#include <QEvent>

namespace Dialogs {

TeamTelephonyCloseDialog::TeamTelephonyCloseDialog(
    Orq::Sessions::SessionManagerBase* session, bool alwaysOnTop, QWidget* parent)
    : Widgets::Window(parent, alwaysOnTop, true)
    , m_Ui(new Ui::ConfirmTeamTelephonyWindowClose)
    , m_Session(session)
{
    m_Ui->setupUi(this);
    setCanMaximize(false);
    setResizable(false);
    setMessage();
    CHECKED_CONNECT(m_Ui->yesButton, &QPushButton::clicked, this, &TeamTelephonyCloseDialog::dialogAccepted);
    CHECKED_CONNECT(m_Ui->noButton, &QPushButton::clicked, this, &QWidget::close);
}

// Defined here because the header only forward declares the form class, and unique_ptr needs the
// complete type to delete it.
TeamTelephonyCloseDialog::~TeamTelephonyCloseDialog() = default;

void TeamTelephonyCloseDialog::setMessage()
{
    const QString text = tr("By closing this window, you will no longer be able to receive team call status updates. "
                            "To open the window again, go to %1 > Team Telephony.\n\n"
                            "Are you sure you want to close the window?")
                             .arg(tr("Options"));
    m_Ui->label->setText(text);
    m_Ui->label->setAccessibleDescription(text);
}

void TeamTelephonyCloseDialog::dialogAccepted()
{
    // The check box is stored on Yes only, so No leaves the setting as it was. It is stored before
    // accepted() goes out, so directly connected slots run after the update.
    Utils::TeamTelephonySettings::set(
        m_Session, Utils::TeamTelephonySettings::KConfirmClose, m_Ui->alwaysAskCheckBox->isChecked());
    emit accepted();
    close();
}

void TeamTelephonyCloseDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_Ui->retranslateUi(this);
        // retranslateUi leaves the label alone, so the warning has to be set here too.
        setMessage();
    }
    Widgets::Window::changeEvent(event);
}

} // namespace Dialogs
