/*
 * Prompts for a chat room's password and reports the outcome by signal alone; it joins nothing
 * itself. The join error given to the constructor selects the message, typing switches the OK
 * button, and OK or Return emits the room address with the password, Cancel the address alone.
 * Both ways then close the window, which also deletes it.
 */
#include "xmpp_password_dialog.h"

#include "xmpp_password_dialog_form.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Controllers/ChatError.h>
#include <Orq/Services/Xmpp/XmppJidValidator.h>

#include <QEvent>

namespace Widgets {
namespace Conference {

XmppPasswordDialog::XmppPasswordDialog(const QString& roomJid, int joinError, bool alwaysOnTop, const QString& roomName)
    : PopupWindow(alwaysOnTop, nullptr)
    , m_Ui(new Ui::ChatroomPassword)
    , m_Content(new QWidget(this))
    , m_RoomJid(roomJid)
    , m_JoinError(joinError)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_Ui->setupUi(m_Content);
    // Must follow setupUi, which leaves a placeholder text in the error label. A join error other
    // than the two known ones empties the label.
    setErrorText();
    m_Ui->okButton->setEnabled(false);
    m_Ui->passwordEdit->setFocus();

    CHECKED_CONNECT(m_Ui->okButton, &QPushButton::clicked, this, &XmppPasswordDialog::okClicked);
    CHECKED_CONNECT(m_Ui->cancelButton, &QPushButton::clicked, this, &XmppPasswordDialog::cancelClicked);
    CHECKED_CONNECT(m_Ui->passwordEdit, &QLineEdit::textEdited, this, &XmppPasswordDialog::passwordEdited);
    CHECKED_CONNECT(m_Ui->passwordEdit, &QLineEdit::returnPressed, this, &XmppPasswordDialog::okClicked);

    auto* validator = new Orq::Services::Xmpp::XmppJidValidator;
    // An ad hoc room is titled "Group Chat" even when a room name was passed; other rooms show
    // their name, or the address when the name is empty.
    const bool groupChat
        = validator->getRoomType(validator->jidToUser(roomJid)) == Orq::Services::Xmpp::XmppJidValidator::AdHocRoom;
    delete validator;
    setTitle(groupChat ? tr("Group Chat") : roomName.isEmpty() ? roomJid : roomName);

    setContent(m_Content, 0);
    setMinimumWidth(250);
    adjustSize();
}

XmppPasswordDialog::~XmppPasswordDialog() = default;

void XmppPasswordDialog::setErrorText()
{
    QString text;
    if (m_JoinError == Orq::Controllers::ChatError::PasswordRequired)
        text = tr("A password is required to enter this room", "ERROR");
    else if (m_JoinError == Orq::Controllers::ChatError::WrongPassword)
        text = tr("Incorrect password", "ERROR");
    m_Ui->errorLabel->setText(text);
}

void XmppPasswordDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_Ui->retranslateUi(m_Content);
        // retranslateUi has just put the placeholder back into the label, so the real message is
        // set again, now in the new language.
        setErrorText();
    }
    PopupWindow::changeEvent(event);
}

void XmppPasswordDialog::passwordEdited(QString pw)
{
    m_Ui->okButton->setEnabled(!pw.isEmpty());
}

void XmppPasswordDialog::okClicked()
{
    const QString password = m_Ui->passwordEdit->text();
    // Return in the field reaches this slot even while the OK button is disabled, so emptiness is
    // tested here too.
    if (password.isEmpty())
        return;
    emit passwordEntered(m_RoomJid, password);
    close();
}

void XmppPasswordDialog::cancelClicked()
{
    emit passwordEnterCanceled(m_RoomJid);
    close();
}

} // namespace Conference
} // namespace Widgets
