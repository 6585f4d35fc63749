#include "message_window.h"

#include "Utils/app_logging.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Dialogs {

MessageWindow::MessageWindow(QWidget* parent, const QString& title, const QString& text, bool synchronous,
                             QDialogButtonBox::StandardButtons buttons, bool stayOnTop, bool /*showNeverAskAgain*/,
                             bool applicationModal)
    : QDialog(parent)
    , m_Text(new QLabel(text, this))
    , m_ButtonBox(new QDialogButtonBox(buttons, this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    if (stayOnTop)
        setWindowFlag(Qt::WindowStaysOnTopHint);
    if (applicationModal)
        setWindowModality(Qt::ApplicationModal);
    m_Text->setTextFormat(Qt::PlainText);
    m_Text->setWordWrap(true);
    m_ButtonBox->setCenterButtons(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addWidget(m_Text, 1);
    layout->addWidget(m_ButtonBox);
    setMinimumWidth(350);
    setMaximumWidth(500);

    connect(m_ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::accepted, this, &MessageWindow::onAccepted);
    connect(this, &QDialog::rejected, this, &MessageWindow::onRejected);
    connect(this, &QDialog::finished, this, &QWidget::close);
    if (synchronous)
        connect(m_ButtonBox, &QDialogButtonBox::clicked, this, &MessageWindow::onClicked);
}

QString MessageWindow::text() const
{
    return m_Text->text();
}

bool MessageWindow::setFocusButton(QDialogButtonBox::StandardButton which)
{
    QPushButton* button = m_ButtonBox->button(which);
    if (!button)
        return false;
    button->setFocus(Qt::OtherFocusReason);
    return true;
}

void MessageWindow::onClicked(QAbstractButton* button)
{
    m_Result = m_ButtonBox->standardButton(button);
}

void MessageWindow::onAccepted()
{
    emit messageAccepted(m_DontAskAgain);
    emit accepted(true, m_DontAskAgain);
}

void MessageWindow::onRejected()
{
    emit messageRejected(m_DontAskAgain);
    emit accepted(false, m_DontAskAgain);
}

void MessageWindow::closeEvent(QCloseEvent* event)
{
    // An unanswered box that closes is rejected by QDialog, so the caller hears an answer first.
    QDialog::closeEvent(event);
    emit closed();
}

MessageWindow* MessageWindow::asynch_warning(const QString& title, const QString& text, bool stayOnTop,
                                             QDialogButtonBox::StandardButtons buttons, QWidget* parent)
{
    auto* box = new MessageWindow(parent, title, text, false, buttons, stayOnTop, false, false);
    box->show();
    box->raise();
    box->activateWindow();
    return box;
}

int MessageWindow::runSynchronous(MessageWindow* box, int* result, QPointer<MessageWindow>* window)
{
    if (window) {
        APP_CHECK(!*window);
        *window = box;
    }
    // The box deletes itself when it closes; keep what we need beyond exec().
    QPointer<MessageWindow> guard(box);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->show();
    const int code = box->exec();
    if (result)
        *result = guard ? guard->m_Result : int(QDialogButtonBox::NoButton);
    if (guard)
        guard->deleteLater();
    return code;
}

int MessageWindow::synch_critical(const QString& title, const QString& text, bool stayOnTop,
                                  QDialogButtonBox::StandardButtons buttons, int* result, QWidget* parent,
                                  QPointer<MessageWindow>* window)
{
    return runSynchronous(new MessageWindow(parent, title, text, true, buttons, stayOnTop, false, false), result,
                          window);
}

int MessageWindow::synch_information(const QString& title, const QString& text, bool stayOnTop,
                                     QDialogButtonBox::StandardButtons buttons, int* result, bool showNeverAskAgain,
                                     bool applicationModal, QWidget* parent, QPointer<MessageWindow>* window)
{
    return runSynchronous(
        new MessageWindow(parent, title, text, true, buttons, stayOnTop, showNeverAskAgain, applicationModal), result,
        window);
}

int MessageWindow::synch_question(const QString& title, const QString& text, bool applicationModal, bool stayOnTop,
                                  QDialogButtonBox::StandardButtons buttons, int* result,
                                  QDialogButtonBox::StandardButton focusButton, QWidget* parent,
                                  QPointer<MessageWindow>* window)
{
    auto* box = new MessageWindow(parent, title, text, true, buttons, stayOnTop, false, applicationModal);
    box->raise();
    box->activateWindow();
    if (focusButton != QDialogButtonBox::NoButton)
        box->setFocusButton(focusButton);
    return runSynchronous(box, result, window);
}

} // namespace Dialogs
