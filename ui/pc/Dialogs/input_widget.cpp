/*
 * Runs a dialog for one line of text, from the preset text to the emitted answer. Each edit passes
 * through textEdited, which enables Ok when both the accept switch and the virtual isAcceptable
 * agree. Ok and Return both end in accepted(), which tests the same two conditions again before it
 * emits and closes.
 */
#include "input_widget.h"

#include "Dialogs/input_widget_form.h"
#include "Utils/Base/app_logging.h"

#include <QPushButton>

namespace Widgets {

InputWidget::InputWidget(const QString& text, bool alwaysOnTop, QWidget* parent)
    : Window(parent, alwaysOnTop, true)
    , m_Ui(std::make_unique<Ui::inputWidget>())
{
    m_Ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    m_Ui->nameEdit->setFocus(Qt::OtherFocusReason);
    m_Ui->nameEdit->setText(text);
    m_Ui->nameEdit->selectAll();
    // QLineEdit's textEdited signal reports only the user's edits, not setText, so the preset text
    // is judged by hand. In this constructor the virtual isAcceptable is still the base version.
    textEdited(text);

    CHECKED_CONNECT(m_Ui->nameEdit, &QLineEdit::textEdited, this, &InputWidget::textEdited);
    CHECKED_CONNECT(m_Ui->nameEdit, &QLineEdit::returnPressed, this, QOverload<>::of(&InputWidget::accepted));
    CHECKED_CONNECT(m_Ui->buttonBox, &QDialogButtonBox::accepted, this, QOverload<>::of(&InputWidget::accepted));
    CHECKED_CONNECT(m_Ui->buttonBox, &QDialogButtonBox::rejected, this, &QWidget::close);
}

InputWidget::~InputWidget() = default;

void InputWidget::setAcceptEnabled(bool enabled)
{
    if (enabled == m_AcceptEnabled)
        return;
    m_AcceptEnabled = enabled;
    textEdited(m_Ui->nameEdit->text());
}

void InputWidget::setMaxLength(int length)
{
    // Setting the limit can drop the selection, so it is noted and restored; selectionStart is -1
    // when nothing is selected.
    const int start = m_Ui->nameEdit->selectionStart();
    const int selected = m_Ui->nameEdit->selectedText().size();
    m_Ui->nameEdit->setMaxLength(length);
    if (start >= 0)
        m_Ui->nameEdit->setSelection(start, selected);
}

void InputWidget::setLabelText(const QString& text)
{
    m_Ui->nameLabel->setText(text);
}

bool InputWidget::isAcceptable(const QString& trimmed) const
{
    return !trimmed.isEmpty();
}

void InputWidget::textEdited(const QString& text)
{
    if (QPushButton* ok = m_Ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(m_AcceptEnabled && isAcceptable(text.trimmed()));
}

void InputWidget::accepted()
{
    const QString text = m_Ui->nameEdit->text().trimmed();
    // Return gets here even while Ok is disabled.
    if (!m_AcceptEnabled || !isAcceptable(text))
        return;
    emit accepted(text);
    close();
}

} // namespace Widgets
