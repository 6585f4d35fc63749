/*
 * Runs the password popup as a small state machine. A show method enters Expiring or Expired,
 * okClicked acts by the current state, and setState redraws captions, rows and buttons for the new
 * one. A checked entry moves from Expired to Sending and leaves through sendCredentials; the
 * outcome comes in through passwordChangeResult or pwdUpdateNetworkError, which are heeded only
 * while Sending. Success puts the new password into the popup's own credentials and emits them.
 * Closing passes through reportClosing, which turns the last state into a signal for the owner.
 */
#include "password_change_notification.h"

#include "password_change_notification_form.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/string_helper.h"

#include <Orq/Settings.h>

#include <QCloseEvent>
#include <QPushButton>

#include <utility>

namespace Dialogs {

namespace {

// The message that stands for the expiry sentence of the days left when it is shown.
const QString KTextBasedOnExpiryDays = QStringLiteral("TextBasedOnExpiryDays");
// Written when a request is sent and read back when the Expired form is set up, so both places
// have to share this key.
const QString KSavePasswordKey = QStringLiteral("login/savepassword");
const QString KFieldErrorStyle = QStringLiteral("QLineEdit {border: 2px solid red}");

} // namespace

// Builds and wires the form but enters no state: showPasswordExpiring or showPasswordExpired must
// follow to set the message, the captions and the visible rows.
PasswordChangeNotification::PasswordChangeNotification(const Orq::Utils::Credentials::UserCredentials& credentials,
    Orq::Utils::Credentials::Type credentialsType, bool session, bool alwaysOnTop, QWidget* parent)
    : PopupWindow(alwaysOnTop, parent)
    , m_Ui(new Ui::passwordChange)
    , m_Content(new QWidget(this))
    , m_Credentials(credentials)
    , m_CredentialsType(credentialsType)
    , m_Session(session)
    , m_CheckPasswordText(tr("Check Password"))
    , m_CannotBeEmptyText(tr("Cannot be Empty"))
{
    // An accepted close deletes the popup, so it has to be created with new, and a bare pointer to
    // it is no good afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // During sign-in nothing else may go on until the password is dealt with.
    if (!m_Session) {
        setWindowModality(Qt::ApplicationModal);
        setCanMinimize(false);
    }
    setCanMaximize(false);
    setResizable(false);

    m_Ui->setupUi(m_Content);
    // Server texts are shown as they come, never read as markup.
    m_Ui->textLabel->setTextFormat(Qt::PlainText);
    setContent(m_Content, 0);
    setMinimumSize(350, 110);

    QPushButton* ok = m_Ui->buttons->button(QDialogButtonBox::Ok);
    QPushButton* cancel = m_Ui->buttons->button(QDialogButtonBox::Cancel);
    ok->setAutoDefault(true);
    cancel->setAutoDefault(true);

    CHECKED_CONNECT(ok, &QPushButton::clicked, this, &PasswordChangeNotification::okClicked);
    CHECKED_CONNECT(cancel, &QPushButton::clicked, this, &PasswordChangeNotification::onCancelled);
    // Enter walks through the three fields in order and submits from the last one.
    CHECKED_CONNECT(
        m_Ui->oldPassEdit, &QLineEdit::returnPressed, m_Ui->newPassEdit, QOverload<>::of(&QWidget::setFocus));
    CHECKED_CONNECT(
        m_Ui->newPassEdit, &QLineEdit::returnPressed, m_Ui->newPassEdit2, QOverload<>::of(&QWidget::setFocus));
    CHECKED_CONNECT(m_Ui->newPassEdit2, &QLineEdit::returnPressed, this, &PasswordChangeNotification::okClicked);

    // Also gives the edits their first accessible names, which the form does not set.
    clearFieldErrors();
}

PasswordChangeNotification::~PasswordChangeNotification() = default;

void PasswordChangeNotification::showPasswordExpiring()
{
    // setState has no message of its own for Expiring, so it must be set here.
    setMessage(KTextBasedOnExpiryDays);
    setState(Expiring);
    showAndActivate();
}

void PasswordChangeNotification::showPasswordExpired()
{
    setMessage(KTextBasedOnExpiryDays);
    setState(Expired);
    showAndActivate();
}

// Serves both the OK button and Enter in the last field. Only Expired goes on to the input checks
// below; they stop at the first field that fails, so one error shows at a time.
void PasswordChangeNotification::okClicked()
{
    APP_LOG(2) << "OK in state " << int(m_State);
    switch (m_State) {
    case Expiring:
        emit openSettings(Utils::Settings::SettingsPageType::General, Utils::Settings::SettingsSectionType::Login,
            Utils::Settings::SettingsItemTextId::UpdatePassword);
        // The close is reported like a cancel: expiryNotifyCancelled in a session,
        // pwdUpdateFailedOrCancelled(false) during sign-in.
        close();
        return;
    case Failed:
        // Offers another try: the Expired state empties the fields and replaces the error text.
        setState(Expired);
        return;
    case Expired:
        break;
    default:
        // After Succeeded or NetworkError there is nothing left to send, so OK only closes.
        onCancelled();
        return;
    }

    // An empty field never matches, not even an empty stored password: the server must not be
    // asked to change a password nobody typed.
    const QString current = m_Ui->oldPassEdit->text();
    if (current.isEmpty() || current != m_Credentials.getCredentials(m_CredentialsType).getPassword()) {
        showFieldError(m_Ui->oldPassEdit, m_CheckPasswordText);
        return;
    }
    if (m_Ui->newPassEdit->text().isEmpty()) {
        showFieldError(m_Ui->newPassEdit, m_CannotBeEmptyText);
        return;
    }
    // The new password is known to be non-empty here, so an empty repetition fails this test too.
    if (m_Ui->newPassEdit2->text() != m_Ui->newPassEdit->text()) {
        showFieldError(m_Ui->newPassEdit2, m_CheckPasswordText);
        return;
    }

    clearFieldErrors();
    // The state changes before the signal goes out: an answer delivered during the emit would be
    // ignored in any state but Sending. The fields keep their text, which is still needed below
    // and on success.
    setState(Sending);
    // Stored before the outcome is known, so the choice survives a failed try and is shown again
    // on the next one.
    Orq::Settings(Orq::Settings::ApplicationSettings)
        .setValue(KSavePasswordKey, m_Ui->rememberPwdcheckBox->isChecked());
    emit sendCredentials(m_Ui->oldPassEdit->text(), m_Ui->newPassEdit2->text());
}

void PasswordChangeNotification::onCancelled()
{
    APP_LOG(2) << "Cancelled; session " << m_Session << ", state " << int(m_State);
    reportClosing();
    close();
}

// In a session, Succeeded and NetworkError end without a signal and the other states give
// expiryNotifyCancelled. During sign-in one of the two pwdUpdate signals goes out whatever the
// state.
void PasswordChangeNotification::reportClosing()
{
    if (m_ClosingReported)
        return;
    // Set before the signals, so that a slot closing the popup in response does not cause a second
    // report.
    m_ClosingReported = true;
    if (m_Session) {
        if (m_State != Succeeded && m_State != NetworkError)
            emit expiryNotifyCancelled();
    } else if (m_State == Succeeded) {
        emit pwdUpdateSuccessful();
    } else {
        emit pwdUpdateFailedOrCancelled(false);
    }
}

void PasswordChangeNotification::passwordChangeResult(bool succeeded, Orq::Vek::VekErrorInfo error)
{
    APP_LOG(2) << "Password change " << (succeeded ? "succeeded" : "failed");
    // Only the answer to this popup's own request may change the stored credentials.
    if (m_State != Sending) {
        APP_LOG(3) << "No request pending in state " << int(m_State) << "; answer ignored";
        return;
    }
    if (succeeded) {
        Orq::Utils::Credentials::CredentialsData data = m_Credentials.getCredentials(m_CredentialsType);
        // The field still holds the password that was sent, since only the Expired state clears
        // it.
        data.setPassword(m_Ui->newPassEdit2->text());
        m_Credentials.setCredentials(m_CredentialsType, data);
        emit saveCredentials(m_Credentials);
        setMessage(tr("The password has been changed successfully."));
        setState(Succeeded);
        return;
    }
    // A message "Too short" with code 19 shows as "Too short" and, on the next line, "Error
    // Code:19". Failed sets no text of its own, so this one stays.
    setMessage(error.message + QLatin1Char('\n') + tr("Error Code:", "ERROR") + QString::number(error.code));
    setState(Failed);
}

void PasswordChangeNotification::pwdUpdateNetworkError()
{
    if (m_State != Sending) {
        APP_LOG(3) << "No request pending in state " << int(m_State) << "; network error ignored";
        return;
    }
    setState(NetworkError);
}

// The one place that assigns m_State after construction. It first resets the widgets to common
// defaults and then applies what the state needs, so it may be called again with the same state;
// for Expired that empties the fields.
void PasswordChangeNotification::setState(State state)
{
    m_State = state;
    m_Ui->inputWidget->setVisible(state == Expired);
    setTitle(state == Failed || state == NetworkError ? tr("Password update failed", "ERROR") : tr("Update Password"));

    QPushButton* ok = m_Ui->buttons->button(QDialogButtonBox::Ok);
    QPushButton* cancel = m_Ui->buttons->button(QDialogButtonBox::Cancel);
    cancel->setText(tr("Cancel"));
    switch (state) {
    case Expiring:
        ok->setText(tr("Update Now"));
        break;
    case Expired:
    case Sending:
        ok->setText(tr("Update"));
        break;
    default:
        ok->setText(tr("OK"));
        break;
    }
    ok->setAccessibleName(ok->text());

    // Undoes what an earlier state left behind: without this a retry after Failed would have no
    // Cancel button.
    ok->setEnabled(true);
    cancel->setEnabled(true);
    cancel->show();
    m_Ui->rememberPwdcheckBox->hide();
    m_Ui->forgotPwdLink->hide();
    clearFieldErrors();

    switch (state) {
    case Expiring:
        break;
    case Expired:
        m_Ui->oldPassEdit->setFocus();
        m_Ui->rememberPwdcheckBox->show();
        m_Ui->rememberPwdcheckBox->setCheckable(true);
        m_Ui->rememberPwdcheckBox->setChecked(
            Orq::Settings(Orq::Settings::ApplicationSettings).value(KSavePasswordKey, false).toBool());
        showForgotPasswordLink();
        setMessage(KTextBasedOnExpiryDays);
        m_Ui->oldPassEdit->clear();
        m_Ui->newPassEdit->clear();
        m_Ui->newPassEdit2->clear();
        clearFieldErrors();
        break;
    case Sending:
        setMessage(tr("Sending request, please wait..."));
        ok->setEnabled(false);
        cancel->setEnabled(false);
        break;
    case NetworkError:
        setMessage(tr("Password update failed. Please check your network connection.", "ERROR"));
        // Only the network error brings its text along; for the other two the caller has set it
        // before setState.
        Q_FALLTHROUGH();
    case Succeeded:
    case Failed:
        ok->setFocus();
        cancel->hide();
        break;
    }
    adjustSize();
}

// Swaps the placeholder for the expiry sentence and shows other text as given. The days are read
// from the VEK credentials on each call, whatever m_CredentialsType is.
void PasswordChangeNotification::setMessage(const QString& text)
{
    const QString shown = text == KTextBasedOnExpiryDays ? Utils::StringHelper::passwordExpiryText(
                              m_Credentials.getCredentials(Orq::Utils::Credentials::VEK).getPasswordExpiryDays())
                                                         : text;
    m_Ui->textLabel->setText(shown);
    setAccessibleDescription(shown);
    resize(m_Content->layout()->sizeHint());
}

QUrl PasswordChangeNotification::passwordHelpUrl() const
{
    return Utils::StringHelper::passwordHelpUrl();
}

void PasswordChangeNotification::showForgotPasswordLink()
{
    const QUrl url = passwordHelpUrl();
    // The link then stays hidden, as setState left it.
    if (url.isEmpty())
        return;
    m_Ui->forgotPwdLink->setTextFormat(Qt::RichText);
    // Both values go into one arg call: with chained calls, a sequence such as %20 in the encoded
    // address could be taken for a placeholder.
    m_Ui->forgotPwdLink->setText(
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), tr("Forgot Password?").toHtmlEscaped()));
    m_Ui->forgotPwdLink->setTextInteractionFlags(
        Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard | Qt::TextSelectableByMouse);
    m_Ui->forgotPwdLink->setOpenExternalLinks(true);
    m_Ui->forgotPwdLink->show();
}

void PasswordChangeNotification::clearFieldErrors()
{
    // The label numbers do not follow the edits: newPassLabel3 belongs to newPassEdit,
    // newPassLabel2 to newPassEdit2.
    const std::pair<QLineEdit*, QLabel*> fields[] = {
        {m_Ui->oldPassEdit, m_Ui->oldPassLabel},
        {m_Ui->newPassEdit, m_Ui->newPassLabel3},
        {m_Ui->newPassEdit2, m_Ui->newPassLabel2},
    };
    for (const auto& field : fields) {
        field.first->setStyleSheet(QString());
        field.first->setAccessibleName(field.second->text());
    }
    m_Ui->warningLabel->hide();
}

void PasswordChangeNotification::showFieldError(QLineEdit* edit, const QString& warning)
{
    // Restores the plain accessible names first, so warnings do not pile up: "New Password"
    // becomes "New Password, Cannot be Empty" however often OK is pressed.
    clearFieldErrors();
    m_Ui->warningLabel->setText(warning);
    m_Ui->warningLabel->show();
    edit->setStyleSheet(KFieldErrorStyle);
    edit->setAccessibleName(edit->accessibleName() + QStringLiteral(", ") + warning);
    edit->setFocus();
    adjustSize();
}

bool PasswordChangeNotification::event(QEvent* event)
{
    const bool handled = PopupWindow::event(event);
    // After the children: the button box resets its standard captions on a language change.
    if (event->type() == QEvent::LanguageChange) {
        // This turns the help link back into a bare caption; setState rebuilds it in the Expired
        // state and restores the button captions.
        m_Ui->retranslateUi(m_Content);
        setState(m_State);
    }
    return handled;
}

void PasswordChangeNotification::closeEvent(QCloseEvent* event)
{
    // A Cancel click arrives here too, through its close(): reportClosing keeps that to one report.
    reportClosing();
    PopupWindow::closeEvent(event);
}

} // namespace Dialogs
