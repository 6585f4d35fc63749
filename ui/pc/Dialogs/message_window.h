#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>

class QLabel;

namespace Dialogs {

// The program's message box: a text and a row of standard buttons. Synchronous creators run the
// box modally and report the clicked standard button; asynchronous ones report through signals.
class MessageWindow : public QDialog
{
    Q_OBJECT
public:
    MessageWindow(QWidget* parent, const QString& title, const QString& text, bool synchronous,
                  QDialogButtonBox::StandardButtons buttons, bool stayOnTop, bool showNeverAskAgain,
                  bool applicationModal);

    static MessageWindow* asynch_warning(const QString& title, const QString& text, bool stayOnTop,
                                         QDialogButtonBox::StandardButtons buttons, QWidget* parent = nullptr);

    static int synch_critical(const QString& title, const QString& text, bool stayOnTop,
                              QDialogButtonBox::StandardButtons buttons, int* result = nullptr,
                              QWidget* parent = nullptr, QPointer<MessageWindow>* window = nullptr);
    static int synch_information(const QString& title, const QString& text, bool stayOnTop,
                                 QDialogButtonBox::StandardButtons buttons, int* result = nullptr,
                                 bool showNeverAskAgain = false, bool applicationModal = false,
                                 QWidget* parent = nullptr, QPointer<MessageWindow>* window = nullptr);
    static int synch_question(const QString& title, const QString& text, bool applicationModal, bool stayOnTop,
                              QDialogButtonBox::StandardButtons buttons, int* result = nullptr,
                              QDialogButtonBox::StandardButton focusButton = QDialogButtonBox::NoButton,
                              QWidget* parent = nullptr, QPointer<MessageWindow>* window = nullptr);

    QString text() const;
    QDialogButtonBox* buttonBox() const { return m_ButtonBox; }
    bool setFocusButton(QDialogButtonBox::StandardButton which);

signals:
    void messageRejected(bool dontAskAgain);
    void messageAccepted(bool dontAskAgain);
    void accepted(bool accepted, bool dontAskAgain);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static int runSynchronous(MessageWindow* box, int* result, QPointer<MessageWindow>* window);
    void onClicked(QAbstractButton* button);
    void onAccepted();
    void onRejected();

    QLabel* m_Text;
    QDialogButtonBox* m_ButtonBox;
    int m_Result = QDialogButtonBox::NoButton;
    bool m_DontAskAgain = false;
};

} // namespace Dialogs
