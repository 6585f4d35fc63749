#pragma once

#include "Widgets/popupwindow.h"

#include <memory>

namespace Ui {
class ChatroomPassword;
}

namespace Widgets {
namespace Conference {

// Asks for the password of a chat room that refused the user for want of the right one.
class XmppPasswordDialog : public PopupWindow
{
    Q_OBJECT
public:
    // roomName: what the rooms list calls the room; without one the window goes by the address.
    XmppPasswordDialog(const QString& roomJid, int joinError, bool alwaysOnTop, const QString& roomName = QString());
    ~XmppPasswordDialog() override;

signals:
    void passwordEnterCanceled(QString roomJid);
    void passwordEntered(QString roomJid, QString password);

public slots:
    void okClicked();
    void cancelClicked();
    void passwordEdited(QString pw);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setErrorText();

    std::unique_ptr<Ui::ChatroomPassword> m_Ui;
    QWidget* m_Content;
    QString m_RoomJid;
    int m_JoinError;
};

} // namespace Conference
} // namespace Widgets
