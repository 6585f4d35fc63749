/*
 * Runs the chat side of the user interface: message models, toasters with their sound, room
 * settings and deletion, password prompts and error boxes. Initialize has to come first, because
 * it stores the session manager through which the other methods reach the chat controller and the
 * configuration, and it wires that controller to this helper in both directions. setupChat gives a
 * session its message model; showChatNotification raises the toaster, whose answer goes both to
 * the session and out as chatAccepted. Open room dialogs are kept by room JID in m_RoomDialogs,
 * where a repeated configuration or a member list finds them. What the user enters in the settings
 * and password dialogs travels to the controller as signals of this helper.
 */
#include "Utils/Comms/window_manager_chat_helper.h"

#include "Dialogs/configure_room.h"
#include "Dialogs/delete_room_dialog.h"
#include "Dialogs/message_window.h"
#include "Models/Chat/message_model.h"
#include "Providers/factory.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Comms/alert_options.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Sounds/incoming_message_player.h"
#include "Utils/Windows/windowmanager.h"
#include "Widgets/Conference/xmpp_password_dialog.h"
#include "libqml/components/communication_notification.h"
#include "notificationmanager.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/FtController.h>
#include <Orq/Controllers/XmppChatController.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Models/SmileysPtr.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Services/Xmpp/XmppJidValidator.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Settings.h>
#include <Orq/Webcollab/WebcollabControllerNew.h>

#include <QWidget>

namespace Utils {

namespace {

// User setting read by deleteRoom. A missing entry counts as true, so the user is asked until the
// setting is switched off.
const QString KAskBeforeDeletingRoom = QStringLiteral("settings/confirmations/deleteChatRoom");

// A dialog made before its content knew its size was placed for another size: at the size of its
// content it opens over the middle of the main window, whole on the screen.
void placeOverMainWindow(QWidget* dialog)
{
    // A dialog that chose its size keeps it; another takes its content's.
    if (!dialog->testAttribute(Qt::WA_Resized))
        dialog->adjustSize();
    WindowManager::centerOver(dialog, nullptr);
}

} // namespace

// The remaining collaborators arrive with Initialize; until then the helper has a notification
// manager and nothing to talk to.
WindowManagerChatHelper::WindowManagerChatHelper(NotificationManager* notificationManager, QObject* parent)
    : QObject(parent)
    , m_NotificationManager(notificationManager)
{
    // Registered by name so that the two types can be carried as arguments through queued
    // connections, which copy their arguments and look the type up at run time.
    qRegisterMetaType<Orq::Controllers::ChatError::ChatRoomJoinError>("Orq::Controllers::ChatError::ChatRoomJoinError");
    qRegisterMetaType<Orq::Controllers::CommunicationSession*>("Orq::Controllers::CommunicationSession*");
}

WindowManagerChatHelper::~WindowManagerChatHelper() = default;

// Can run again, for instance with another session manager: the stored pointers are replaced, the
// sound player is made anew and connections that already exist are not doubled.
void WindowManagerChatHelper::Initialize(Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts,
    Orq::Sessions::SessionManagerBase* sessionManager, Providers::Factory* providersFactory,
    ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr> smileys)
{
    m_Contacts = contacts;
    // Stored before chatController() is called below, since that method reads it.
    m_SessionManager = sessionManager;
    m_ProvidersFactory = providersFactory;
    m_Smileys = smileys;
    // Without this a second run would leave the former player alive as a child of this helper. On
    // the first run the pointer is expected to be null, where delete does nothing.
    delete m_IncomingMessageSound;
    m_IncomingMessageSound = new Sounds::IncomingMessagePlayer(sessionManager, this);

    // Without a chat controller the sound player is still ready, but none of the room signals
    // below are connected; another Initialize has to follow once there is one.
    Orq::Controllers::XmppChatController* rooms = chatController();
    if (!rooms)
        return;
    using Controller = Orq::Controllers::XmppChatController;
    // Signal to signal: what the password dialog reports to this helper goes straight on to the
    // controller. The unique connection keeps a second Initialize with the same controller from
    // delivering each answer twice.
    CHECKED_CONNECT(this, &WindowManagerChatHelper::passwordEnterCanceled, rooms, &Controller::passwordEnterCanceled,
        Qt::UniqueConnection);
    CHECKED_CONNECT(
        this, &WindowManagerChatHelper::passwordEntered, rooms, &Controller::passwordEntered, Qt::UniqueConnection);
    CHECKED_CONNECT(rooms, &Controller::xmppRoomConfigReceived, this, &WindowManagerChatHelper::xmppRoomConfigReceived,
        Qt::UniqueConnection);
    // The way back for room settings: roomConfigAccepted emits roomConfigured and the controller
    // sends it on from here.
    CHECKED_CONNECT(
        this, &WindowManagerChatHelper::roomConfigured, rooms, &Controller::roomConfigured, Qt::UniqueConnection);
    CHECKED_CONNECT(rooms, &Controller::roomDestructionFailed, this, &WindowManagerChatHelper::roomDestructionFailed,
        Qt::UniqueConnection);
    CHECKED_CONNECT(rooms, &Controller::roomConfigurationForbidden, this,
        &WindowManagerChatHelper::roomConfigurationForbidden, Qt::UniqueConnection);
    CHECKED_CONNECT(rooms, &Controller::memberListReceived, this, &WindowManagerChatHelper::onMemberListReceived,
        Qt::UniqueConnection);
}

// Null without a session manager or when the manager has no such controller, so callers have to be
// ready for null.
Orq::Controllers::XmppChatController* WindowManagerChatHelper::chatController() const
{
    return m_SessionManager ? m_SessionManager->xmppChatController() : nullptr;
}

// Gives an invalid QVariant when there is no configuration. Callers that convert it get the
// default of the type, such as 0 from toInt().
QVariant WindowManagerChatHelper::configValue(Orq::Configuration::ConfigId::Id id) const
{
    const Orq::Configuration::Config* config = m_SessionManager ? m_SessionManager->configuration() : nullptr;
    return config ? config->value(id) : QVariant();
}

void WindowManagerChatHelper::fetchChatRoomList()
{
    if (Orq::Controllers::XmppChatController* rooms = chatController())
        rooms->fetchChatRoomList();
}

// Decides in a fixed order what a received configuration leads to: a My Room chat is refused, a
// room whose dialog is open gets that dialog raised, an ad hoc room is passed over, and what
// remains gets a new dialog. chat may be null, which means that an existing room is being edited.
void WindowManagerChatHelper::xmppRoomConfigReceived(
    const QString& roomJid, const QXmppDataForm& configuration, Orq::Controllers::XmppChat* chat)
{
    // A My Room chat is configured by the service; asking the user for its settings would make a
    // second, ordinary room of it.
    Orq::MyRoom::Controller* myRoom = m_SessionManager ? m_SessionManager->myroomController() : nullptr;
    if (myRoom && myRoom->isMyRoomChat(roomJid)) {
        closeWithHelper(Dialogs::MessageWindow::asynch_information(tr("Unable to Join"),
            tr("It seems the room you have selected has not been configured. We are sorry for the inconvenience."),
            stayOnTop(), 0));
        // The box above is asynchronous, so the chat is closed while the message may still be on
        // screen.
        if (chat)
            chat->close();
        return;
    }
    // One dialog per room: a second configuration for the same JID raises the open dialog and is
    // itself dropped, so that what the user has already typed is not replaced.
    if (Dialogs::ConfigureRoom* open = m_RoomDialogs.value(roomJid)) {
        open->showAndActivate();
        return;
    }
    if (Orq::Services::Xmpp::XmppJidValidator::getRoomType(roomJid) == Orq::Services::Xmpp::XmppJidValidator::AdHocRoom)
        return;
    // True only for a chat that is still being created. This choice decides below whether
    // cancelling closes the chat or whether the members of an existing room are requested.
    const bool createMode = chat && chat->status() == Orq::Controllers::ChatInterface::Creating;
    auto* dialog = new Dialogs::ConfigureRoom(roomJid, configuration, createMode,
        configValue(Orq::Configuration::ConfigId::ChatRoomHistorySize).toInt(), m_Contacts, nullptr);
    // The dialog follows the state of the XMPP session while it is open. It is also the receiver
    // of the connection, so the connection ends with it, and xmpp is the sender, so it exists
    // whenever the lambda runs.
    if (Orq::Sessions::XmppSession* xmpp = m_SessionManager ? m_SessionManager->xmppSession() : nullptr) {
        QPointer<Dialogs::ConfigureRoom> guard(dialog);
        CHECKED_CONNECT(xmpp, &Orq::Sessions::SubSession::stateChanged, dialog,
            [guard, xmpp](Orq::Sessions::SubSession::State state) {
                if (guard)
                    guard->onXmppSessionStateChanged(xmpp, state);
            });
    }
    CHECKED_CONNECT(
        dialog, &Dialogs::ConfigureRoom::roomConfigAccepted, this, &WindowManagerChatHelper::roomConfigAccepted);
    // Takes the dialog out of m_RoomDialogs when it goes; a leftover entry would make the next
    // configuration for this room call into a deleted object.
    CHECKED_CONNECT(dialog, &QObject::destroyed, this, &WindowManagerChatHelper::roomConfigDestroyed);
    if (createMode) {
        // Cancelling the settings of a room that is being created gives up the room, so its chat
        // is closed. chat cannot be null here, because createMode is false without one.
        CHECKED_CONNECT(
            dialog, &Dialogs::ConfigureRoom::roomConfigCanceled, chat, &Orq::Controllers::ChatInterface::close);
        // Connected after the slot that makes the room, so that the session shows with its name.
        const QPointer<Orq::Controllers::CommunicationSession> session
            = qobject_cast<Orq::Controllers::CommunicationSession*>(chat->parent());
        // The user may take any time over the dialog, so the session is held weakly and checked
        // again: one that was deleted or has ended in the meantime is not announced.
        CHECKED_CONNECT(dialog, &Dialogs::ConfigureRoom::roomConfigAccepted, this, [this, session] {
            if (session && !session->hasEnded())
                emit chatAccepted(session, false);
        });
    } else if (Orq::Controllers::XmppChatController* rooms = chatController()) {
        // The answer comes back through onMemberListReceived, which looks the dialog up in
        // m_RoomDialogs, so the list can be filled in only after the insert below.
        rooms->requestRoomMembers(roomJid);
        CHECKED_CONNECT(dialog, &Dialogs::ConfigureRoom::removeParticipants, rooms,
            &Orq::Controllers::XmppChatController::removeParticipantsFromChat);
    }
    // The dialog has no parent. The entry made here stays until roomConfigDestroyed removes it.
    m_RoomDialogs.insert(roomJid, dialog);
    placeOverMainWindow(dialog);
    dialog->showAndActivate();
}

// For a new room the signals leave in this order: roomConfigured, which reaches the controller,
// then projectRoomCreated, then chatAccepted from the lambda connected later in
// xmppRoomConfigReceived. For an edited room it is roomConfigured alone.
void WindowManagerChatHelper::roomConfigAccepted(
    const QString& roomJid, const QXmppDataForm& configuration, bool createMode)
{
    emit roomConfigured(roomJid, configuration);
    if (createMode)
        emit projectRoomCreated();
}

// The signal brings the object and not the room JID, so the entry is searched by its value. The
// pointer is compared and not used further, as the dialog's own part is already destroyed by then.
void WindowManagerChatHelper::roomConfigDestroyed(QObject* window)
{
    if (!window)
        return;
    for (auto it = m_RoomDialogs.begin(); it != m_RoomDialogs.end(); ++it) {
        if (it.value() == window) {
            // erase makes the iterator invalid, so the loop must not go on. A dialog is inserted
            // under one JID, so there is nothing more to find.
            m_RoomDialogs.erase(it);
            return;
        }
    }
}

// The list arrives some time after the request, and the user may have closed the dialog by then;
// such a list is logged and dropped.
void WindowManagerChatHelper::onMemberListReceived(const QString& roomJid, const QStringList& members)
{
    Dialogs::ConfigureRoom* dialog = m_RoomDialogs.value(roomJid);
    if (!dialog) {
        APP_LOG(3) << "Received member list for room without config window: " << roomJid;
        return;
    }
    dialog->addMembers(members);
}

// Deletes at once or after a question, depending on the user's setting. A refusal comes back later
// through roomDestructionFailed.
void WindowManagerChatHelper::deleteRoom(QString roomJid, QString roomName)
{
    Orq::Controllers::XmppChatController* rooms = chatController();
    APP_ASSERT(rooms);
    Orq::Settings settings(Orq::Settings::UserSettings, m_SessionManager ? m_SessionManager->userLocalData() : nullptr);
    if (!settings.value(KAskBeforeDeletingRoom, true).toBool()) {
        rooms->destroyRoom(roomJid);
        return;
    }
    auto* dialog = new Dialogs::DeleteRoomDialog(roomJid, roomName, m_SessionManager, nullptr);
    // QOverload picks the accepted signal that carries a QString, which destroyRoom needs to know
    // its room; the plain name would be ambiguous.
    CHECKED_CONNECT(dialog, QOverload<QString>::of(&Dialogs::DeleteRoomDialog::accepted), rooms,
        &Orq::Controllers::XmppChatController::destroyRoom);
    dialog->showAndActivate();
}

// Passed to the message boxes so that they are not hidden behind a main window that is kept on
// top. False without a factory.
bool WindowManagerChatHelper::stayOnTop() const
{
    return m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop();
}

// Builds the message model of a session's chat and stores it in uiData, then connects the chat's
// errors to this helper. False means that no model was set, as for a one-to-one chat without a
// contact.
bool WindowManagerChatHelper::setupChat(CommunicationSessionUiData* uiData)
{
    APP_ASSERT_RETURN(uiData, false);
    Orq::Controllers::CommunicationSession* session = uiData->getSession();
    APP_ASSERT_RETURN(session, false);
    Orq::Controllers::ChatInterface* chat = session->getChat();
    APP_ASSERT_RETURN(chat, false);

    const Orq::Configuration::Config* config = m_SessionManager ? m_SessionManager->configuration() : nullptr;
    // Links are detected unless the configuration switches it off, so a missing configuration
    // leaves detection on.
    const bool linkDetection = !(config && config->value(Orq::Configuration::ConfigId::LinkDetectionOff).toBool());

    Orq::Models::FTModel* ftModel = nullptr;
    // File transfers belong to a single contact. A group chat therefore gets its model with a null
    // ftModel, and so does a one-to-one chat when there is no transfer controller.
    if (!chat->isGroupChat()) {
        Orq::Contacts::IContact* contact = session->getContact();
        if (!contact)
            return false;
        if (auto* transfers = Orq::Controllers::FtController::forSession(m_SessionManager))
            ftModel = transfers->getCreateFTModel(contact);
    }

    auto* model
        = new Models::Chat::MessageModel(chat->getChatModel(), ftModel, m_Contacts, linkDetection, m_Smileys, uiData);
    // The participants are handed over before the model reaches uiData, so whoever takes it from
    // there finds them set.
    model->setParticipants(chat->getParticipants());
    connect(chat, &Orq::Controllers::ChatInterface::typersChanged, model, &Models::Chat::MessageModel::typersChanged,
        Qt::UniqueConnection);
    connect(chat, &Orq::Controllers::ChatInterface::ftRejectedByExtension, model,
        &Models::Chat::MessageModel::onFtRejectedByExtension, Qt::UniqueConnection);
    uiData->setMessageModel(model);
    // Unique: the toaster connects the same join error again, and one refusal is one dialog.
    connect(chat, &Orq::Controllers::ChatInterface::authorizationFailed, this,
        &WindowManagerChatHelper::handleAuthFailError, Qt::UniqueConnection);
    connect(chat, &Orq::Controllers::ChatInterface::messageSendingFailed, this,
        &WindowManagerChatHelper::onMessageSendingFailed, Qt::UniqueConnection);
    return true;
}

// Filters first, then shows. Shared-session messages and empty one-to-one chats end without
// toaster or sound, a hidden toaster still leaves the sound, and the answers are connected only
// when a toaster came up.
void WindowManagerChatHelper::showChatNotification(CommunicationSessionUiData* uiData, NotificationManager* manager)
{
    Orq::Controllers::CommunicationSession* session = uiData ? uiData->getSession() : nullptr;
    Orq::Controllers::ChatInterface* chat = session ? session->getChat() : nullptr;
    if (!chat || !manager) {
        APP_LOG(4) << "Utils::WindowManagerChatHelper::showChatNotification"
                   << " "
                   << "function preconditions not met!";
        return;
    }
    const QString text = chat->lastIncomingMessage();
    if (Orq::Webcollab::WebcollabControllerNew::containsShareTags(text))
        return;
    const bool fileTransfer = uiData->shouldShowFileTransferNotification();
    // A one-to-one chat needs something to announce: text, a file transfer or a web collaboration.
    // With empty text and a pending transfer it goes on; with none of the three it stops. A group
    // chat goes on even with empty text.
    if (!chat->isGroupChat() && text.isEmpty() && !fileTransfer && !session->getWebCollab())
        return;

    const QString hideNotification = AlertOptions::value(m_SessionManager, AlertOptions::HideNotification);
    // Hiding toasters and muting are separate options. With the toaster hidden the sound is still
    // tried, and playIncomingMessageSound checks the mute option itself.
    if (AlertOptions::silencesMessages(hideNotification)) {
        APP_LOG(1) << "hideNotification is " << hideNotification << " -> not showing toaster";
        playIncomingMessageSound();
        return;
    }
    // A file transfer takes precedence: when both a message and a transfer are waiting, the
    // toaster is of the file transfer kind.
    QML::CommunicationNotification* toaster = manager->showNotification(uiData,
        fileTransfer ? QML::CommunicationNotification::FiletransferNotification
                     : QML::CommunicationNotification::ChatNotification);
    if (!toaster)
        return;
    APP_LOG(2) << "Chat toaster shown for " << chat->chatId();
    playIncomingMessageSound();

    // uiData outlives a single toaster and the method runs again for later messages, so the
    // connection is unique; otherwise one click would be answered several times. Made before the
    // one to acceptChat, it also runs first, so chatAccepted goes out before the session accepts.
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::chatNotificationAccepted, this,
        &WindowManagerChatHelper::chatNotificationAccepted, Qt::UniqueConnection);
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::chatNotificationIgnored, session,
        &Orq::Controllers::CommunicationSession::closeChat, Qt::UniqueConnection);
    CHECKED_CONNECT(
        uiData, &CommunicationSessionUiData::uiVisibleChanged, toaster, &QML::CommunicationNotification::dismiss);
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::chatNotificationAccepted, session,
        &Orq::Controllers::CommunicationSession::acceptChat, Qt::UniqueConnection);
    // A chat that closes while its toaster is up takes the toaster along, so the user cannot
    // accept a chat that is gone.
    CHECKED_CONNECT(chat, &Orq::Controllers::ChatInterface::closed, toaster, &QML::CommunicationNotification::dismiss);
    CHECKED_CONNECT(chat, &Orq::Controllers::ChatInterface::authorizationFailed, this,
        &WindowManagerChatHelper::handleAuthFailError, Qt::UniqueConnection);
}

// Unlike showChatNotification this does not look at the option that hides toasters; the sound
// still follows the mute option. A session without a chat gets its toaster too, merely without the
// dismissal on close.
void WindowManagerChatHelper::showGuestNotification(
    CommunicationSessionUiData* uiData, NotificationManager* manager, const Orq::Contacts::ContactPtr& guest)
{
    APP_ASSERT(uiData && manager);
    QML::CommunicationNotification* toaster
        = manager->showNotification(uiData, QML::CommunicationNotification::GuestNotification);
    if (!toaster)
        return;
    toaster->setGuestContact(guest);
    playIncomingMessageSound();
    Orq::Controllers::CommunicationSession* session = uiData->getSession();
    if (Orq::Controllers::ChatInterface* chat = session ? session->getChat() : nullptr)
        CHECKED_CONNECT(
            chat, &Orq::Controllers::ChatInterface::closed, toaster, &QML::CommunicationNotification::dismiss);
    CHECKED_CONNECT(
        uiData, &CommunicationSessionUiData::uiVisibleChanged, toaster, &QML::CommunicationNotification::dismiss);
}

// False means muted by the option. True means that it was not muted, even when there is no player
// yet and nothing was heard.
bool WindowManagerChatHelper::playIncomingMessageSound()
{
    const QString muteAlert = AlertOptions::value(m_SessionManager, AlertOptions::MuteAlert);
    if (AlertOptions::silencesMessages(muteAlert)) {
        APP_LOG(1) << "muteAlert is " << muteAlert << " -> not playing sound";
        return false;
    }
    if (m_IncomingMessageSound)
        m_IncomingMessageSound->play();
    return true;
}

// Works only as a slot: sender() names the uiData whose toaster was accepted. Called directly it
// finds no sender and does nothing.
void WindowManagerChatHelper::chatNotificationAccepted()
{
    auto* uiData = qobject_cast<CommunicationSessionUiData*>(sender());
    if (uiData && uiData->getSession())
        emit chatAccepted(uiData->getSession(), false);
}

// A missing or wrong password leads to the prompt and another try, while membership and a ban end
// in a warning. Other errors are passed over without a message.
void WindowManagerChatHelper::handleAuthFailError(
    const QString& roomJid, Orq::Controllers::ChatError::ChatRoomJoinError error)
{
    switch (error) {
    case Orq::Controllers::ChatError::PasswordRequired:
    case Orq::Controllers::ChatError::WrongPassword:
        APP_LOG(2) << "Room " << roomJid << " asks for a password";
        showPasswordDialog(roomJid, error);
        break;
    case Orq::Controllers::ChatError::MembersOnly:
        // The second argument of tr() tells equal texts apart and is part of the key under which a
        // translation is found, so changing it detaches the existing translations.
        Dialogs::MessageWindow::asynch_warning(
            tr("Private Room",
                "ERROR TITLE for This private room is restricted to members only. "
                "Since you are not a member of this room, you are not able to join."),
            tr("This private room is restricted to members only. Since you are not a member of this room, you are not "
               "able to join.",
                "ERROR DESCRIPTION This private room is restricted to members only. Since you are not a member of this "
                "room, you are not able to join."),
            stayOnTop());
        break;
    case Orq::Controllers::ChatError::Banned:
        Dialogs::MessageWindow::asynch_warning(
            tr("Error joining room", "ERROR TITLE for You are banned from the room and cannot join"),
            tr("You are banned from the room and cannot join",
                "ERROR DESCRIPTION You are banned from the room and cannot join"),
            stayOnTop());
        break;
    default:
        break;
    }
}

// Neither answer is handled here: both signals pass through this helper to the controller, along
// the connections made in Initialize. Without a controller the prompt opens with an empty room
// name.
void WindowManagerChatHelper::showPasswordDialog(const QString& roomJid, int error)
{
    const Orq::Controllers::XmppChatController* rooms = chatController();
    auto* dialog = new Widgets::Conference::XmppPasswordDialog(
        roomJid, error, false, rooms ? rooms->room(roomJid).name : QString());
    CHECKED_CONNECT(dialog, &Widgets::Conference::XmppPasswordDialog::passwordEnterCanceled, this,
        &WindowManagerChatHelper::passwordEnterCanceled);
    CHECKED_CONNECT(dialog, &Widgets::Conference::XmppPasswordDialog::passwordEntered, this,
        &WindowManagerChatHelper::passwordEntered);
    placeOverMainWindow(dialog);
    dialog->showAndActivate();
}

// Ties a box to this helper: when the helper is destroyed, the box closes. A null box, or an
// object that is no widget, fails the cast and is left alone. If the box goes first, Qt drops the
// connection.
void WindowManagerChatHelper::closeWithHelper(QObject* box)
{
    if (auto* window = qobject_cast<QWidget*>(box))
        CHECKED_CONNECT(this, &QObject::destroyed, window, &QWidget::close);
}

void WindowManagerChatHelper::roomConfigurationForbidden()
{
    closeWithHelper(Dialogs::MessageWindow::asynch_critical(
        tr("Error Editing Room",
            "ERROR TITLE for You are not the owner of this room. Only the owner can edit the room."),
        tr("You are not the owner of this room. Only the owner can edit the room.",
            "ERROR DESCRIPTION You are not the owner of this room. Only the owner can edit the room."),
        stayOnTop()));
}

void WindowManagerChatHelper::roomDestructionFailed()
{
    closeWithHelper(Dialogs::MessageWindow::asynch_critical(
        tr("Error Deleting Room",
            "ERROR TITLE for You are not the owner of this room. Only the owner can delete the room."),
        tr("You are not the owner of this room. Only the owner can delete the room.",
            "ERROR DESCRIPTION You are not the owner of this room. Only the owner can delete the room."),
        stayOnTop()));
}

void WindowManagerChatHelper::failedToAddContacts(QStringList contactNames)
{
    // The names follow the sentence, one to a line: for Ann and Ben the text ends in a line break,
    // Ann, a line break and Ben.
    const QString text = tr("Unable to add the following people to the session because they have no IM address:",
                             "ERROR DESCRIPTION Unable to add the following people to the session because they "
                             "have no IM address:")
        + QLatin1Char('\n') + QStringLiteral("%1").arg(contactNames.join(QLatin1Char('\n')));
    closeWithHelper(Dialogs::MessageWindow::asynch_critical(
        tr("Error adding people",
            "ERROR TITLE for Unable to add the following people to the session because they have no IM address:"),
        text, stayOnTop()));
}

// Connected once per chat in setupChat, but run for each failure, so several failed messages bring
// up several boxes.
void WindowManagerChatHelper::onMessageSendingFailed()
{
    Dialogs::MessageWindow::asynch_warning(
        tr("Error Sending Message",
            "ERROR TITLE for Your message could not be sent due to a network issue. Because of this some chat "
            "messages might not be visible in the history."),
        tr("Your message could not be sent due to a network issue. Because of this some chat messages might not be "
           "visible in the history.",
            "ERROR DESCRIPTION Your message could not be sent due to a network issue. Because of this some chat "
            "messages might not be visible in the history."),
        stayOnTop());
}

} // namespace Utils
