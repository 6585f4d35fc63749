#pragma once

#include "Widgets/popupwindow.h"

#include <memory>

class QDialog;

namespace Ui {
class credentialsDialog;
}

namespace Dialogs {

// Asks for a user name and a password and answers exactly once through credentialsProvided: the
// typed values for OK, two empty strings for any other way out.
class SimpleCredentialsDialog : public PopupWindow
{
    Q_OBJECT
public:
    SimpleCredentialsDialog(
        const QString& title, const QString& text, const QString& username, const QString& password, bool alwaysOnTop);
    ~SimpleCredentialsDialog() override;

    bool canClose() override;

signals:
    void credentialsProvided(const QString& username, const QString& password);

public slots:
    void onClicked();

private:
    std::unique_ptr<Ui::credentialsDialog> m_Ui;
    QDialog* m_Content;
    bool m_Accepted = false;
    bool m_Answered = false;
};

} // namespace Dialogs
