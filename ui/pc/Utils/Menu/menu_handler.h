#pragma once

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Utils/SharedPointer.h>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QVariant>

class QAction;
class QMenu;

namespace Orq {
namespace Actions {
class ActiveCommsSourceComposite;
class ContactSourceComposite;
class Provider;
class Source;
struct ActionData;
} // namespace Actions
namespace Configuration {
class Config;
}
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Providers {
class Factory;
class MenuActionProvider;
} // namespace Providers

namespace Utils {

class ChatRoomActions;
class CommunicationsWindowManager;
class TeamLinePickup;
namespace Actions {
class CommunicationsWindowMenuActions;
}
class TextFieldActionsHandler;

// The main window's popup menus. Every request builds a fresh widget menu from the session's
// actions and hands it to the window through openMenu; the window owns and deletes it.
class MenuHandler : public QObject
{
    Q_OBJECT
    // The Edit commands of the search field's menu act on the text item QML registers here.
    Q_PROPERTY(QObject* textFieldActionsHandler READ textFieldActionsHandlerObject CONSTANT)
public:
    MenuHandler(Orq::Sessions::SessionManagerBase* session, Providers::Factory* factory,
        Providers::MenuActionProvider* menuActionProvider, const Orq::Configuration::Config* config,
        Orq::Actions::ActiveCommsSourceComposite* activeCommsSource,
        Orq::Actions::ContactSourceComposite* contactSource, Utils::ChatRoomActions* chatRoomActions,
        Utils::CommunicationsWindowManager* commsWindowManager, QObject* parent);
    ~MenuHandler() override;

    // Null once the session is gone.
    Orq::Sessions::SessionManagerBase* getSession() const;
    Providers::Factory* getProvidersFactory() const { return m_ProvidersFactory; }
    Providers::MenuActionProvider* getMenuActionProvider() const { return m_MenuActionProvider; }
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> getContactsManager() const { return m_Contacts; }
    Orq::Actions::ContactSourceComposite* getContactSource() const { return m_ContactSource; }
    Orq::Actions::ActiveCommsSourceComposite* getActiveCommsSourceComposite() const { return m_ActiveCommsSource; }
    Utils::TextFieldActionsHandler* getTextFieldActionsHandler() const { return m_TextFieldActionsHandler; }
    QObject* textFieldActionsHandlerObject() const;

    // Makes an application action checkable and sets its check mark.
    void setActionChecked(int id, bool checked);
    // Offers the common actions plus the active-communications or the contact set.
    void setAcceptedActions(bool activeComms);

    // Fills the two menus with the groups that the contacts can be added to or removed from.
    static void populateAddRemoveGroupMenus(const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& contacts,
        QObject* receiver, const QList<Orq::Contacts::IContact*>& selection, QMenu* addMenu, QMenu* removeMenu);

    // Selections of contacts, history entries, groups, busy-lamp lines and the search field.
    Q_INVOKABLE void showPopupMenu(bool forHistoryEntry = false, bool newComms = false, QPoint pos = QPoint());
    Q_INVOKABLE void popupGroupMenu(QVariant group);
    Q_INVOKABLE void openSearchFieldMenu();
    Q_INVOKABLE void showBlfContactMenu(QObject* contact);

    // Active communications, the call buttons and the fixed small menus.
    Q_INVOKABLE void showActiveCommsPopupMenu(bool moreButtonClicked = false, QPoint pos = QPoint());
    Q_INVOKABLE void showAddMenu(QPoint pos = QPoint());
    Q_INVOKABLE void showMyRoomMenu(bool forLeftPaneIcon = false);
    Q_INVOKABLE void showContactsMenu();
    Q_INVOKABLE void showOwnContactMenu(bool showAvailabilityMenu);
    Q_INVOKABLE void showChatRoomMenu(QString roomJid, QString roomName);
    // As the room menu's Join Room.
    Q_INVOKABLE void joinChatRoom(QString roomJid);
    Q_INVOKABLE void showCallHistoryMenu();
    Q_INVOKABLE void showChatHistoryMenu();
    Q_INVOKABLE bool getButtonEnabled(int actionId);
    Q_INVOKABLE QObject* getCommsWindowAction(Orq::Controllers::CommunicationSession* sess, int actionId);
    Q_INVOKABLE void showExecutiveCallTransferMenu(Orq::Controllers::CommunicationSession* session);

signals:
    void aboutToOpenMenu();
    void openMenu(QMenu* menu, QPoint pos = QPoint());
    void commActionTriggered(Orq::Actions::ActionData& data);
    void startMyRoom();
    void copyMyRoomInvitation();
    void emailMyRoomInvitation();
    void changeAvatarTriggered();
    void clearAvatarTriggered();
    void addContactTriggered();
    void removeContactsTriggered();
    void addGroupTriggered();
    void addContactsToGroup(int groupId);
    void removeContactsFromGroup(int groupId);
    void clearMissedCallsAndVoiceMails();
    void clearMissedChats();
    void clearMissedCalls();
    void clearUnreadVoiceMails();
    void deleteVoiceMails();
    void menuActionTriggered(Orq::Actions::ActionData& data, Orq::Actions::Source& source);

public slots:
    void addContactsToGroupTriggered();
    void removeContactsFromGroupTriggered();

private:
    void prepareProvider(Orq::Actions::Source* source, bool activeComms);
    void disconnectBlfActions();
    void showMixedPopupMenu();
    void addGroupMenus(QMenu* menu, QAction* anchor, int context);
    void addSingleContactGroupMenus(QMenu* menu, QAction* anchor, Orq::Contacts::IContact* contact);
    void addMultiContactGroupBlock(
        QMenu* menu, QAction* anchor, int context, const QList<Orq::Contacts::IContact*>& selection);
    void addCustomTimeLineActionsToMenu(QMenu* menu, bool newComms, QAction* before);

    // Active-communication and fixed popups.
    bool configValue(Orq::Configuration::ConfigId::Id id) const;
    // An entry that emits signal; disabled while nothing receives the signal.
    QAction* addSignalAction(QMenu* menu, const QString& text, void (MenuHandler::*signal)());
    // The session's window actions; null when it has none.
    Actions::CommunicationsWindowMenuActions* windowActionsOf(Orq::Controllers::CommunicationSession* session) const;
    QList<QAction*> createSessionMenuActions(
        Orq::Controllers::CommunicationSession* session, QMenu* menu, bool moreButtonClicked);
    QAction* createAddRoomAction(QMenu* menu);
    void openMyRoomSettings();
    static void removeAdjacentSeparators(QMenu* menu);

    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
    Orq::Actions::Provider* m_Provider = nullptr;
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_Contacts;
    // The factory and the session's controller live as long as the session, which outlives the
    // main window and so this handler; the sources and the chat-room actions are the window's.
    Providers::Factory* m_ProvidersFactory = nullptr;
    Orq::Controllers::CommsSessionController* m_CommsSessionController = nullptr;
    const Orq::Configuration::Config* m_Config = nullptr;
    Orq::Actions::ContactSourceComposite* m_ContactSource = nullptr;
    Orq::Actions::ActiveCommsSourceComposite* m_ActiveCommsSource = nullptr;
    Utils::TextFieldActionsHandler* m_TextFieldActionsHandler = nullptr;
    Utils::ChatRoomActions* m_ChatRoomActions = nullptr;
    Providers::MenuActionProvider* m_MenuActionProvider = nullptr;
    QPointer<Utils::CommunicationsWindowManager> m_CommsWindowManager;
    // The busy-lamp popup's actions to menuActionTriggered, or a group popup's Answer Call to the pickup;
    // only while that popup is open, so that the next popup's actions do not reach them.
    QMetaObject::Connection m_BlfActionsConnection;
    TeamLinePickup* m_TeamLinePickup = nullptr;
};

} // namespace Utils
