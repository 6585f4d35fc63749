#include "simple_credentials_dialog.h"

#include "simple_credentials_dialog_form.h"

#include "Utils/Base/app_logging.h"

#include <QDialog>

namespace Dialogs {

SimpleCredentialsDialog::SimpleCredentialsDialog(
    const QString& title, const QString& text, const QString& username, const QString& password, bool alwaysOnTop)
    : PopupWindow(alwaysOnTop, nullptr)
    , m_Ui(new Ui::credentialsDialog)
    , m_Content(new QDialog())
{
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setCanMinimize(false);
    setCanMaximize(false);
    setResizable(false);
    setTitle(title);

    m_Ui->setupUi(m_Content);
    // The text is the caller's own sentence, never markup.
    m_Ui->titleLabel->setTextFormat(Qt::PlainText);
    m_Ui->titleLabel->setText(text);
    setContent(m_Content, 0);
    m_Ui->okButton->setText(tr("OK"));
    m_Ui->cancelButton->setText(tr("Cancel"));

    CHECKED_CONNECT(m_Ui->okButton, &QPushButton::clicked, m_Content, &QDialog::accept);
    CHECKED_CONNECT(m_Ui->cancelButton, &QPushButton::clicked, m_Content, &QDialog::reject);
    CHECKED_CONNECT(m_Ui->okButton, &QPushButton::clicked, this, [this] {
        m_Accepted = true;
        onClicked();
    });
    CHECKED_CONNECT(m_Ui->cancelButton, &QPushButton::clicked, this, &SimpleCredentialsDialog::onClicked);
    // Escape rejects the form by itself; the popup must not stay open around a hidden form.
    CHECKED_CONNECT(m_Content, &QDialog::rejected, this, &SimpleCredentialsDialog::onClicked);
    CHECKED_CONNECT(
        m_Ui->usernameEdit, &QLineEdit::returnPressed, m_Ui->passwordEdit, QOverload<>::of(&QWidget::setFocus));
    CHECKED_CONNECT(m_Ui->passwordEdit, &QLineEdit::returnPressed, m_Ui->okButton, &QPushButton::click);

    m_Ui->usernameEdit->setText(username);
    m_Ui->passwordEdit->setText(password);
    adjustSize();
}

SimpleCredentialsDialog::~SimpleCredentialsDialog()
{
    // A popup deleted without closing (the program ending) still leaves its caller an answer.
    if (!m_Answered)
        emit credentialsProvided(QString(), QString());
}

void SimpleCredentialsDialog::onClicked()
{
    close();
}

bool SimpleCredentialsDialog::canClose()
{
    // A close that the platform reports twice must not answer twice.
    if (!m_Answered) {
        m_Answered = true;
        if (m_Accepted)
            emit credentialsProvided(m_Ui->usernameEdit->text(), m_Ui->passwordEdit->text());
        else
            emit credentialsProvided(QString(), QString());
    }
    return true;
}

} // namespace Dialogs
