#pragma once

#include "Widgets/window.h"

#include <QPointer>

#include <memory>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Ui {
class ConfirmRoomDeletion;
}

namespace Dialogs {

// Asks before a chat room is deleted, and remembers whether to ask next time.
class DeleteRoomDialog : public Widgets::Window
{
    Q_OBJECT
public:
    DeleteRoomDialog(const QString& roomJid, const QString& roomName, Orq::Sessions::SessionManagerBase* sessionManager,
        QWidget* parent);
    ~DeleteRoomDialog() override;

signals:
    void accepted(QString roomJid);

public slots:
    void checkAlwaysAskStatus();
    void accepted();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    std::unique_ptr<Ui::ConfirmRoomDeletion> m_Ui;
    QString m_RoomJid;
    QString m_RoomName;
    QPointer<Orq::Sessions::SessionManagerBase> m_SessionManager;
};

} // namespace Dialogs
