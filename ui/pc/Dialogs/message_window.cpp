/*
 * Shows a message in a popup window around an inner QDialog and turns the user's answer into
 * signals or a return code. A click on an accepting or rejecting button passes from the button box
 * to the dialog, then to dialogAccepted() or dialogRejected(), which emit the answer before the
 * window closes. The synch creators wait in the dialog's event loop and then fetch the clicked
 * button from the static s_Results, keyed by the box's address because the box deletes itself on
 * closing. m_Answered and m_ClosedReported keep closeEvent() from reporting an outcome twice.
 */
#include "message_window.h"

#include "message_window_form.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Windows/windowmanager.h"
#include "libqml/utils/style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace Dialogs {

namespace {

// The dynamic property that marks the answer that goes ahead, for the style sheet to fill.
const char* const KPrimaryButtonProperty = "primaryAnswer";
// Pixel sizes for the style sheet in themeButtons(). The minimum width counts the content only:
// with padding and border, a button is at least 64 + 2 * 16 + 2 * 1 = 98 wide.
const int KMessageButtonRadius = 4;
const int KMessageButtonVerticalPadding = 5;
const int KMessageButtonHorizontalPadding = 16;
const int KMessageButtonMinimumWidth = 64;
// How far a hovered or pressed button moves towards the shade, as the QML buttons do.
const double KMessageButtonHoverShade = 0.12;
const double KMessageButtonPressedShade = 0.25;

// Writes the alpha channel too, which QColor::name() leaves out by default. Opaque red becomes
// "rgba(255, 0, 0, 255)".
QString styleSheetColor(const QColor& color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

// Blends each channel, alpha included, in a straight line: amount 0 gives color, 1 gives other. A
// channel going from 0.2 to 1.0 by 0.25 ends at 0.2 + 0.8 * 0.25 = 0.4. Amounts within 0 to 1 keep
// the result in the range fromRgbF() takes.
QColor mixedColor(const QColor& color, const QColor& other, double amount)
{
    const auto towards = [amount](double from, double to) { return from + (to - from) * amount; };
    return QColor::fromRgbF(towards(color.redF(), other.redF()), towards(color.greenF(), other.greenF()),
        towards(color.blueF(), other.blueF()), towards(color.alphaF(), other.alphaF()));
}

} // namespace

// Written by clicked() and closeEvent(), emptied by execSynchronous() or the destructor. The key
// is only compared, never dereferenced, so an entry may outlive its box.
QMap<MessageWindow*, int> MessageWindow::s_Results;

// Builds the box hidden; the creators show it. synchronous only decides whether the clicked button
// is recorded, while applicationModal also changes what closeEvent() reports for an unanswered
// box.
MessageWindow::MessageWindow(QWidget* parent, const QString& title, const QString& text, bool synchronous,
    QDialogButtonBox::StandardButtons buttons, bool stayOnTop, bool showNeverAskAgain, bool applicationModal)
    : PopupWindow(stayOnTop, parent)
    , m_Ui(new Ui::messageWindowDialog)
    , m_ApplicationModal(applicationModal)
{
    setCanMinimize(false);
    setCanMaximize(false);
    if (applicationModal)
        setWindowModality(Qt::ApplicationModal);

    m_Dialog = new QDialog(nullptr, Qt::WindowFlags());
    m_Ui->setupUi(m_Dialog);
    m_Ui->messageText->setText(text);
    // Together with the maximum of 500 from setupUi(), this keeps the dialog between 350 and 500
    // pixels wide; longer text wraps.
    m_Dialog->setMinimumSize(350, 0);

    // Replaces the single OK button from setupUi(). It must come before the lookups by button
    // below, which get null for a button the box lacks.
    m_Ui->buttonBox->setStandardButtons(buttons);
    m_Ui->newerAskAgain->setVisible(showNeverAskAgain);
    m_Ui->newerAskAgain->setChecked(false);
    m_Ui->newerAskAgain->setText(tr("Never ask again"));

    // The box frees itself when closed. Callers must not delete it afterwards, and should hold it
    // in a QPointer if they keep it.
    setAttribute(Qt::WA_DeleteOnClose);

    if (QPushButton* no = m_Ui->buttonBox->button(QDialogButtonBox::No))
        no->setObjectName(QStringLiteral("noButton"));
    if (QPushButton* cancel = m_Ui->buttonBox->button(QDialogButtonBox::Cancel))
        cancel->setObjectName(QStringLiteral("cancelButton"));
    // The message label takes no focus, so the OK button carries the message for assistive
    // technology.
    if (QPushButton* ok = m_Ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setAccessibleDescription(text + QLatin1Char(' ') + ok->text());

    setTitle(title);
    setContent(m_Dialog, 0);
    setResizable(false);

    // The button box emits accepted for the accept and yes roles and rejected for the reject and
    // no roles. Buttons of other roles, such as Discard, Apply or Help, emit neither, so a click
    // on them does not close the box.
    CHECKED_CONNECT(m_Ui->buttonBox, &QDialogButtonBox::accepted, m_Dialog, &QDialog::accept);
    CHECKED_CONNECT(m_Ui->buttonBox, &QDialogButtonBox::rejected, m_Dialog, &QDialog::reject);
    CHECKED_CONNECT(m_Dialog, &QDialog::accepted, this, &MessageWindow::dialogAccepted);
    CHECKED_CONNECT(m_Dialog, &QDialog::rejected, this, &MessageWindow::dialogRejected);
    // After the two above, so that the answer is out before the box closes.
    CHECKED_CONNECT(m_Dialog, &QDialog::accepted, this, &QWidget::close);
    CHECKED_CONNECT(m_Dialog, &QDialog::rejected, this, &QWidget::close);
    // Only a waiting caller reads the button itself. The button box emits clicked before accepted
    // or rejected, so the button is recorded before the window starts to close.
    if (synchronous)
        CHECKED_CONNECT(m_Ui->buttonBox, &QDialogButtonBox::clicked, this, &MessageWindow::clicked);
    CHECKED_CONNECT(m_Ui->newerAskAgain, &QCheckBox::stateChanged, this, &MessageWindow::newerAskAgainStateChanged);

    applyTheme();
    themeButtons();
    adjustSize();
    // Overrides the standard texts that Qt gave the buttons. The new captions may need another
    // width, which setVisible() measures when the box opens.
    setButtonCaptions();
}

// An asynchronous box can have an entry too, when closeEvent() records a fallback for an
// application-modal one. Left behind, it could be mistaken for the result of a later box at the
// same address.
MessageWindow::~MessageWindow()
{
    // A synchronous creator still reads the entry after the box is gone; it removes it itself.
    if (!m_Awaited)
        s_Results.remove(this);
    // Ends an exec() that is still running in the dialog, which then returns Rejected. m_Ui goes
    // after this and holds only plain pointers into the dialog.
    delete m_Dialog;
}

// Creators

MessageWindow* MessageWindow::asynch_critical(const QString& title, const QString& text, bool stayOnTop,
    QDialogButtonBox::StandardButtons buttons, QWidget* parent)
{
    auto* box = new MessageWindow(parent, title, text, false, buttons, stayOnTop, false, false);
    box->showAndActivate();
    return box;
}

// The box exists hidden until the delay has passed. As it is the timer's context object, deleting
// it earlier cancels the showing. A delay of 0 shows it on the next pass of the event loop, not
// before this returns.
MessageWindow* MessageWindow::asynch_information(const QString& title, const QString& text, bool stayOnTop, int delayMs,
    QDialogButtonBox::StandardButtons buttons, bool showNeverAskAgain, QWidget* parent)
{
    auto* box = new MessageWindow(parent, title, text, false, buttons, stayOnTop, showNeverAskAgain, false);
    QTimer::singleShot(delayMs, box, &MessageWindow::showAndActivate);
    return box;
}

// Callers that pass applicationModal should also listen to closed(): it is the only signal when
// such a box is closed without an answer.
MessageWindow* MessageWindow::asynch_question(const QString& title, const QString& text, bool stayOnTop,
    QDialogButtonBox::StandardButtons buttons, bool showNeverAskAgain, bool applicationModal, QWidget* parent)
{
    auto* box = new MessageWindow(parent, title, text, false, buttons, stayOnTop, showNeverAskAgain, applicationModal);
    box->showAndActivate();
    return box;
}

// Builds the same box as asynch_critical(); the two differ in name only.
MessageWindow* MessageWindow::asynch_warning(const QString& title, const QString& text, bool stayOnTop,
    QDialogButtonBox::StandardButtons buttons, QWidget* parent)
{
    auto* box = new MessageWindow(parent, title, text, false, buttons, stayOnTop, false, false);
    box->showAndActivate();
    return box;
}

void MessageWindow::keepWindow(MessageWindow* box, QPointer<MessageWindow>* window)
{
    if (!window)
        return;
    // One pointer can watch one open box at a time. It may be used again later, since a QPointer
    // turns null when its box is deleted.
    APP_CHECK(!*window);
    *window = box;
}

int MessageWindow::execSynchronous(MessageWindow* box, int* result)
{
    // Has to be set before exec(): the destructor may run inside it and would otherwise remove the
    // entry that is read below.
    box->m_Awaited = true;
    // A box closed unanswered is deleted before exec() returns; box is only a key from here on.
    const int code = box->m_Dialog->exec();
    // take() also removes the entry, so that a later box at the same address starts clean, and
    // gives 0 if there is none. A click on OK leaves 1024 (QDialogButtonBox::Ok) here and 1
    // (QDialog::Accepted) in code.
    const int recorded = s_Results.take(box);
    if (result)
        *result = recorded;
    return code;
}

int MessageWindow::synch_critical(const QString& title, const QString& text, bool stayOnTop,
    QDialogButtonBox::StandardButtons buttons, int* result, QWidget* parent, QPointer<MessageWindow>* window)
{
    auto* box = new MessageWindow(parent, title, text, true, buttons, stayOnTop, false, false);
    // Stored before the wait, because code that runs in the nested event loop may need to reach
    // the open box.
    keepWindow(box, window);
    // exec() shows only the inner dialog; the window around it has to be shown here.
    box->show();
    return execSynchronous(box, result);
}

int MessageWindow::synch_information(const QString& title, const QString& text, bool stayOnTop,
    QDialogButtonBox::StandardButtons buttons, int* result, bool showNeverAskAgain, bool applicationModal,
    QWidget* parent, QPointer<MessageWindow>* window)
{
    auto* box = new MessageWindow(parent, title, text, true, buttons, stayOnTop, showNeverAskAgain, applicationModal);
    keepWindow(box, window);
    box->show();
    return execSynchronous(box, result);
}

// Here applicationModal comes before stayOnTop, unlike in asynch_question(). Both are bool, so the
// compiler does not notice a swap.
int MessageWindow::synch_question(const QString& title, const QString& text, bool applicationModal, bool stayOnTop,
    QDialogButtonBox::StandardButtons buttons, int* result, QDialogButtonBox::StandardButton focusButton,
    QWidget* parent, QPointer<MessageWindow>* window)
{
    auto* box = new MessageWindow(parent, title, text, true, buttons, stayOnTop, false, applicationModal);
    keepWindow(box, window);
    box->show();
    box->raise();
    box->activateWindow();
    // Set after showing and activating, so that this choice is the last word on the focus. The
    // default NoButton matches no button and leaves the focus where it is.
    box->setFocusButton(focusButton);
    return execSynchronous(box, result);
}

// Operations

QPushButton* MessageWindow::addButton(const QString& text, QDialogButtonBox::ButtonRole role, bool isDefault)
{
    // A button added by text has no standard value, so a synchronous caller reads 0 as its result.
    // An invalid role yields null, hence the check below.
    QPushButton* button = m_Ui->buttonBox->addButton(text, role);
    // The new button needs its property set and the style sheet applied again, or it would not be
    // filled as an accepting answer.
    themeButtons();
    if (button && isDefault) {
        button->setDefault(true);
        button->setFocus(Qt::OtherFocusReason);
    }
    return button;
}

bool MessageWindow::setFocusButton(QDialogButtonBox::StandardButton which)
{
    QPushButton* button = m_Ui->buttonBox->button(which);
    if (!button)
        return false;
    button->setFocus(Qt::OtherFocusReason);
    return true;
}

QString MessageWindow::text() const
{
    return m_Ui->messageText->text();
}

void MessageWindow::setText(const QString& text)
{
    m_Ui->messageText->setText(text);
    // A shown box has a fixed size: it takes the new text's.
    if (isVisible())
        setFixedSize(sizeHint());
}

// Changes the window's modality only. m_ApplicationModal keeps the value from creation, and so
// does the way an unanswered close is reported. Qt applies a change to a visible window only after
// it is hidden and shown again.
void MessageWindow::setModality(bool enable, Qt::WindowModality modality)
{
    setWindowModality(enable ? modality : Qt::NonModal);
}

QVariant MessageWindow::customData() const
{
    return m_CustomData;
}

void MessageWindow::setCustomData(const QVariant& value)
{
    m_CustomData = value;
}

void MessageWindow::acceptAndClose()
{
    // Emits messageAccepted() but not accepted(), and passes false even if "Never ask again" is
    // ticked.
    emit messageAccepted(false);
    // The close must not report a rejection after this acceptance. An application-modal box still
    // records its fallback button, which is all it reports when closed unanswered.
    if (!m_ApplicationModal)
        m_Answered = true;
    close();
}

QDialogButtonBox* MessageWindow::buttonBox() const
{
    return m_Ui->buttonBox;
}

void MessageWindow::setVisible(bool visible)
{
    // A box opens over the window it speaks for, at the size of its text.
    const bool opening = visible && !isVisible();
    // Asked before the box shows, because afterwards the window in front may be the box itself.
    QWindow* owner = opening ? ownerWindow() : nullptr;
    if (opening) {
        adjustSize();
        // A box is as large as its text: a window manager that sees a fixed size draws no resize
        // handle along its edge.
        setFixedSize(size());
        Utils::WindowManager::centerOver(this, owner);
        stepAsideFromOtherBoxes();
    }
    PopupWindow::setVisible(visible);
    if (visible)
        move(pos());
    // Only a shown box knows its decoration, which is part of what is centred and kept on screen.
    if (opening) {
        Utils::WindowManager::centerOver(this, owner);
        stepAsideFromOtherBoxes();
    }
}

void MessageWindow::stepAsideFromOtherBoxes()
{
    // Boxes centred over one window would hide each other whole: each later one steps down and right
    // of those already there, so that the user sees how many wait.
    const int step = 24;
    // A place is taken if another visible box lies less than 24 away, counting both axes together:
    // an offset of (10, 10) gives 20 and is taken, (24, 24) gives 48 and is free.
    const auto taken = [this, step](const QPoint& place) {
        const QList<QWidget*> windows = QApplication::topLevelWidgets();
        return std::any_of(windows.cbegin(), windows.cend(), [this, step, &place](const QWidget* other) {
            return other != this && qobject_cast<const MessageWindow*>(other) && other->isVisible()
                && (other->pos() - place).manhattanLength() < step;
        });
    };
    QPoint place = pos();
    // With boxes at (500, 300) and (524, 324), a third one centred at (500, 300) ends at (548,
    // 348). After 20 steps, 480 pixels each way, it stays where it is even if that place is taken.
    for (int tries = 0; tries < 20 && taken(place); ++tries)
        place += QPoint(step, step);
    if (place != pos()) {
        move(place);
        Utils::WindowManager::keepWholeOnMainScreen(this);
    }
}

QWindow* MessageWindow::ownerWindow() const
{
    if (QWidget* parent = parentWidget()) {
        // The handle is null as long as the parent's window has no native window; the search then
        // goes on with the window in front.
        if (QWindow* handle = parent->window()->windowHandle())
            return handle;
    }
    // Without a parent, the box answers what the user just did, in the window in front.
    QWindow* focus = QGuiApplication::focusWindow();
    return focus && focus != windowHandle() && focus->isVisible() ? focus : nullptr;
}

void MessageWindow::applyTheme()
{
    const QML::Style* style = QML::Style::instance();
    if (!style)
        return;
    // Starts from the current palette, so that the roles not set below keep their colours.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, style->getColor(QStringLiteral("ContentBackground")));
    palette.setColor(QPalette::WindowText, style->getColor(QStringLiteral("PrimaryContentText")));
    palette.setColor(QPalette::Text, style->getColor(QStringLiteral("PrimaryContentText")));
    palette.setColor(QPalette::Highlight, style->getColor(QStringLiteral("HighlightBackground")));
    palette.setColor(QPalette::HighlightedText, style->getColor(QStringLiteral("HighlightText")));
    // Must follow the general WindowText above, which sets all colour groups and would overwrite
    // the disabled one.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, style->getColor(QStringLiteral("DimmedText")));
    setPalette(palette);
    setAutoFillBackground(true);
    applyThemeFont();
}

void MessageWindow::themeButtons()
{
    const QList<QAbstractButton*> buttons = m_Ui->buttonBox->buttons();
    for (QAbstractButton* button : buttons) {
        button->setIcon(QIcon());
        const QDialogButtonBox::ButtonRole role = m_Ui->buttonBox->buttonRole(button);
        // True for buttons such as OK, Yes, Save, Retry and Ignore, false for Cancel, No, Close
        // and Abort. It is set even without a theme.
        button->setProperty(
            KPrimaryButtonProperty, role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::YesRole);
    }
    const QML::Style* style = QML::Style::instance();
    if (!style)
        return;
    const auto color
        = [style](const char* name) { return styleSheetColor(style->getColor(QString::fromLatin1(name))); };
    // On hover and press, filled buttons move from this colour towards the shade, and outlined
    // ones from the background towards this colour. Each arg() call below fills the lowest numbers
    // still open, so the calls must keep the order of the placeholders. The disabled rule stands
    // last because it weighs the same as the rule for filled buttons, and the later of two equal
    // rules wins.
    const QColor primary = style->getColor(QStringLiteral("PrimaryButton"));
    const QColor shade = style->getColor(QStringLiteral("HoverBackground"));
    // Set again after the properties above, so that the rules match the buttons as they are now.
    m_Ui->buttonBox->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %2; border-radius: %3px;"
                       " padding: %4px %5px; min-width: %6px; }"
                       "QPushButton:hover { background-color: %7; }"
                       "QPushButton:pressed { background-color: %8; }"
                       "QPushButton:focus { border-color: %9; }")
            .arg(color("LoginBackground"), styleSheetColor(primary))
            .arg(KMessageButtonRadius)
            .arg(KMessageButtonVerticalPadding)
            .arg(KMessageButtonHorizontalPadding)
            .arg(KMessageButtonMinimumWidth)
            .arg(styleSheetColor(
                     mixedColor(style->getColor(QStringLiteral("LoginBackground")), primary, KMessageButtonHoverShade)),
                styleSheetColor(mixedColor(
                    style->getColor(QStringLiteral("LoginBackground")), primary, KMessageButtonPressedShade)),
                color("FocusRing"))
        + QStringLiteral("QPushButton[%1=\"true\"] { background-color: %2; color: %3; border-color: %2; }"
                         "QPushButton[%1=\"true\"]:hover { background-color: %4; }"
                         "QPushButton[%1=\"true\"]:pressed { background-color: %5; }"
                         "QPushButton[%1=\"true\"]:focus { border-color: %6; }")
              .arg(QLatin1String(KPrimaryButtonProperty), styleSheetColor(primary), color("PrimaryButtonReverse"),
                  styleSheetColor(mixedColor(primary, shade, KMessageButtonHoverShade)),
                  styleSheetColor(mixedColor(primary, shade, KMessageButtonPressedShade)), color("FocusRing"))
        + QStringLiteral("QPushButton:disabled { background-color: %1; color: %2; border-color: %3; }")
              .arg(color("DisabledBackground"), color("DimmedText"), color("Separators")));
}

// Answers

void MessageWindow::clicked(QAbstractButton* button)
{
    // Set for any button, also one that does not close the box. If the user clicks Discard and
    // then closes the window, the recorded Discard stands and closeEvent() adds no fallback or
    // rejection.
    m_Answered = true;
    s_Results[this] = m_Ui->buttonBox->standardButton(button);
}

void MessageWindow::closeMessage()
{
    // Passes through closeEvent(), so an unanswered box is reported just as if the user had closed
    // its window.
    close();
}

void MessageWindow::newerAskAgainStateChanged(int state)
{
    m_DontAskAgain = state == Qt::Checked;
}

void MessageWindow::dialogRejected()
{
    // Set before the signals, since a handler may close the box: closeEvent() would then find it
    // unanswered and reject a second time.
    m_Answered = true;
    emit messageRejected(m_DontAskAgain);
    emit accepted(false, m_DontAskAgain);
}

void MessageWindow::dialogAccepted()
{
    m_Answered = true;
    emit messageAccepted(m_DontAskAgain);
    // Listeners to this signal learn either outcome from one connection; messageAccepted() and
    // messageRejected() serve those who want just one.
    emit accepted(true, m_DontAskAgain);
}

void MessageWindow::changeEvent(QEvent* event)
{
    // Sets this one text instead of calling the form's retranslateUi(), which would bring back the
    // caption "CheckBox".
    if (event->type() == QEvent::LanguageChange)
        m_Ui->newerAskAgain->setText(tr("Never ask again"));
    PopupWindow::changeEvent(event);
}

bool MessageWindow::event(QEvent* event)
{
    const bool handled = PopupWindow::event(event);
    // The button box puts back its own standard texts when the change reaches it, which happens
    // after this window's changeEvent; the captions go on top of them.
    if (event->type() == QEvent::LanguageChange)
        setButtonCaptions();
    return handled;
}

void MessageWindow::closeEvent(QCloseEvent* event)
{
    // A box that already closed (an answer closes it, and so may a handler of that answer) has
    // reported everything; it only closes again.
    if (m_ClosedReported) {
        PopupWindow::closeEvent(event);
        return;
    }
    if (!m_Answered) {
        // An application-modal box emits no rejection here; it only records a button for a waiting
        // caller.
        if (m_ApplicationModal) {
            m_Answered = true;
            // The first of these that the box has wins: Yes, No and Cancel give Cancel, Yes and No
            // give No, a lone OK gives OK. A box with none of them, such as one with only Yes,
            // records nothing, and the caller reads 0.
            static const QDialogButtonBox::StandardButton KFallbacks[] = {QDialogButtonBox::Cancel,
                QDialogButtonBox::Ignore, QDialogButtonBox::No, QDialogButtonBox::Ok, QDialogButtonBox::Close,
                QDialogButtonBox::Abort, QDialogButtonBox::NoToAll, QDialogButtonBox::Discard};
            for (QDialogButtonBox::StandardButton fallback : KFallbacks) {
                if (m_Ui->buttonBox->button(fallback)) {
                    s_Results[this] = fallback;
                    break;
                }
            }
        } else {
            // Called directly, because rejecting m_Dialog would also call close() again in the
            // middle of this one.
            dialogRejected();
        }
    }
    // Set before the signal, so that a handler which closes the box again takes the short way out
    // above.
    m_ClosedReported = true;
    emit closed();
    PopupWindow::closeEvent(event);
}

// Takes the captions from this class's translations instead of Qt's own. Buttons added by text are
// not standard buttons and keep the caller's caption.
void MessageWindow::setButtonCaptions()
{
    // The table is built once and holds the source texts, which QT_TR_NOOP only marks for
    // translation. The tr() in the loop looks them up on each call, so they follow the current
    // language.
    static const struct
    {
        QDialogButtonBox::StandardButton button;
        const char* caption;
    } KCaptions[] = {
        {QDialogButtonBox::Ok, QT_TR_NOOP("OK")},
        {QDialogButtonBox::Open, QT_TR_NOOP("Open")},
        {QDialogButtonBox::Save, QT_TR_NOOP("Save")},
        {QDialogButtonBox::Cancel, QT_TR_NOOP("Cancel")},
        {QDialogButtonBox::Close, QT_TR_NOOP("Close")},
        {QDialogButtonBox::Discard, QT_TR_NOOP("Discard")},
        {QDialogButtonBox::Apply, QT_TR_NOOP("Apply")},
        {QDialogButtonBox::Reset, QT_TR_NOOP("Reset")},
        {QDialogButtonBox::RestoreDefaults, QT_TR_NOOP("Restore Defaults")},
        {QDialogButtonBox::Help, QT_TR_NOOP("Help")},
        {QDialogButtonBox::SaveAll, QT_TR_NOOP("Save All")},
        {QDialogButtonBox::Yes, QT_TR_NOOP("Yes")},
        {QDialogButtonBox::YesToAll, QT_TR_NOOP("Yes to All")},
        {QDialogButtonBox::No, QT_TR_NOOP("No")},
        {QDialogButtonBox::NoToAll, QT_TR_NOOP("No to All")},
        {QDialogButtonBox::Abort, QT_TR_NOOP("Abort")},
        {QDialogButtonBox::Retry, QT_TR_NOOP("Retry")},
        {QDialogButtonBox::Ignore, QT_TR_NOOP("Ignore")},
    };
    for (const auto& caption : KCaptions) {
        if (QPushButton* button = m_Ui->buttonBox->button(caption.button))
            button->setText(tr(caption.caption));
    }
}

} // namespace Dialogs
