/*
 * Confirms the deletion of one chat room without carrying it out. A click on either button stores
 * the checkbox and closes the window; Delete then also emits the room's JID, and whoever listens
 * has to act on it. Leaving by the title bar stores and emits nothing here.
 */
#include "delete_room_dialog.h"

#include "delete_room_dialog_form.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QEvent>

namespace Dialogs {

namespace {
const QString KAskBeforeDeletingRoom = QStringLiteral("settings/confirmations/deleteChatRoom");
}

DeleteRoomDialog::DeleteRoomDialog(
    const QString& roomJid, const QString& roomName, Orq::Sessions::SessionManagerBase* sessionManager, QWidget* parent)
    : Widgets::Window(parent, false, true)
    , m_Ui(new Ui::ConfirmRoomDeletion)
    , m_RoomJid(roomJid)
    , m_RoomName(roomName)
    , m_SessionManager(sessionManager)
{
    m_Ui->setupUi(this);
    setCanMaximize(false);
    setResizable(false);
    retranslate();
    // Slots run in the order they were connected: the checkbox is stored first, then the window
    // closes, and last the JID is emitted.
    CHECKED_CONNECT(m_Ui->yesButton, &QPushButton::clicked, this, &DeleteRoomDialog::checkAlwaysAskStatus);
    CHECKED_CONNECT(m_Ui->noButton, &QPushButton::clicked, this, &DeleteRoomDialog::checkAlwaysAskStatus);
    CHECKED_CONNECT(m_Ui->yesButton, &QPushButton::clicked, this, &QWidget::close);
    CHECKED_CONNECT(m_Ui->noButton, &QPushButton::clicked, this, &QWidget::close);
    CHECKED_CONNECT(m_Ui->yesButton, &QPushButton::clicked, this, QOverload<>::of(&DeleteRoomDialog::accepted));
}

DeleteRoomDialog::~DeleteRoomDialog() = default;

void DeleteRoomDialog::retranslate()
{
    // setupUi and retranslateUi write a text without the room's name, so this has to run after
    // either of them.
    m_Ui->label->setText(tr("Are you sure you want to delete %1?").arg(m_RoomName));
}

void DeleteRoomDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_Ui->retranslateUi(this);
        retranslate();
    }
    Widgets::Window::changeEvent(event);
}

void DeleteRoomDialog::checkAlwaysAskStatus()
{
    // The QPointer turns null if the session manager is destroyed while the dialog is open.
    Orq::Settings settings(Orq::Settings::UserSettings, m_SessionManager ? m_SessionManager->userLocalData() : nullptr);
    settings.setValue(KAskBeforeDeletingRoom, m_Ui->alwaysAskCheckBox->isChecked());
}

void DeleteRoomDialog::accepted()
{
    emit accepted(m_RoomJid);
}

} // namespace Dialogs
