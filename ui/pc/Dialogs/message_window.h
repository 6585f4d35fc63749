#pragma once

#include "Widgets/popupwindow.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QMap>
#include <QPointer>
#include <QVariant>

#include <memory>

class QAbstractButton;
class QWindow;
class QPushButton;

namespace Ui {
class messageWindowDialog;
}

namespace Dialogs {

// The program's message box: a text, an optional "Never ask again" box and a row of buttons.
// The asynchronous creators return at once and report through the signals; the synchronous ones
// run the box modally and report the clicked standard button. The box stores no answer itself.
class MessageWindow : public PopupWindow
{
    Q_OBJECT
public:
    MessageWindow(QWidget* parent, const QString& title, const QString& text, bool synchronous,
        QDialogButtonBox::StandardButtons buttons, bool stayOnTop, bool showNeverAskAgain, bool applicationModal);
    ~MessageWindow() override;

    static MessageWindow* asynch_critical(const QString& title, const QString& text, bool stayOnTop,
        QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok, QWidget* parent = nullptr);
    static MessageWindow* asynch_information(const QString& title, const QString& text, bool stayOnTop, int delayMs,
        QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok, bool showNeverAskAgain = false,
        QWidget* parent = nullptr);
    static MessageWindow* asynch_question(const QString& title, const QString& text, bool stayOnTop,
        QDialogButtonBox::StandardButtons buttons, bool showNeverAskAgain = false, bool applicationModal = false,
        QWidget* parent = nullptr);
    static MessageWindow* asynch_warning(const QString& title, const QString& text, bool stayOnTop,
        QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok, QWidget* parent = nullptr);

    // Each returns QDialog::Accepted or QDialog::Rejected; result receives the clicked standard
    // button (0 when none was recorded) and window the box while it is open.
    static int synch_critical(const QString& title, const QString& text, bool stayOnTop,
        QDialogButtonBox::StandardButtons buttons, int* result = nullptr, QWidget* parent = nullptr,
        QPointer<MessageWindow>* window = nullptr);
    static int synch_information(const QString& title, const QString& text, bool stayOnTop,
        QDialogButtonBox::StandardButtons buttons, int* result = nullptr, bool showNeverAskAgain = false,
        bool applicationModal = false, QWidget* parent = nullptr, QPointer<MessageWindow>* window = nullptr);
    static int synch_question(const QString& title, const QString& text, bool applicationModal, bool stayOnTop,
        QDialogButtonBox::StandardButtons buttons, int* result = nullptr,
        QDialogButtonBox::StandardButton focusButton = QDialogButtonBox::NoButton, QWidget* parent = nullptr,
        QPointer<MessageWindow>* window = nullptr);

    QPushButton* addButton(const QString& text, QDialogButtonBox::ButtonRole role, bool isDefault);
    bool setFocusButton(QDialogButtonBox::StandardButton which);
    QString text() const;
    void setText(const QString& text);
    void setModality(bool enable, Qt::WindowModality modality);
    QVariant customData() const;
    void setCustomData(const QVariant& value);
    // Settles the box as accepted without an answer of the user, for a request that a newer one replaces.
    void acceptAndClose();

    QDialogButtonBox* buttonBox() const;

    void setVisible(bool visible) override;

signals:
    void messageRejected(bool dontAskAgain);
    void messageAccepted(bool dontAskAgain);
    void accepted(bool accepted, bool dontAskAgain);
    void closed();

protected slots:
    void clicked(QAbstractButton* button);
    void closeMessage();
    void newerAskAgainStateChanged(int state);
    void dialogRejected();
    void dialogAccepted();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static void keepWindow(MessageWindow* box, QPointer<MessageWindow>* window);
    // Moves the box off the place of another box shown there.
    void stepAsideFromOtherBoxes();
    // The window the box belongs to: its parent's, else the one in front; null for neither.
    QWindow* ownerWindow() const;
    // The theme's colours and font, as the program's QML windows have them.
    void applyTheme();
    // Buttons as the QML windows draw theirs: no icons, the answer that goes ahead filled with the
    // theme's button colour, the others outlined in it.
    void themeButtons();
    static int execSynchronous(MessageWindow* box, int* result);
    void setButtonCaptions();

    std::unique_ptr<Ui::messageWindowDialog> m_Ui;
    QVariant m_CustomData;
    QDialog* m_Dialog = nullptr;
    bool m_DontAskAgain = false;
    bool m_Answered = false;
    bool m_ApplicationModal = false;
    bool m_ClosedReported = false;
    bool m_Awaited = false;

    static QMap<MessageWindow*, int> s_Results;
};

} // namespace Dialogs
