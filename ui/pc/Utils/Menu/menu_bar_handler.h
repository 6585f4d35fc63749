#pragma once

// The menu action store turns layout trees into menu entries: it titles them, wires them to what
// they do, registers them by id for the section handlers and for QML, and re-titles them when the
// language changes. The menu bar handler is the store that owns one window's tree and menu model.

#include "Providers/menu_action_provider.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/session_state_watcher_enabler.h"

#include <Orq/Actions/ActionId.h>
#include <Orq/Utils/SharedPointer.h>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractItemModel;
class QAction;
class QEvent;

namespace Orq {
namespace Actions {
class Provider;
}
namespace Contacts {
class Contacts;
}
namespace Controllers {
class CommunicationSession;
}
namespace Data {
class CommsSessionParticipant;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Providers {
class Factory;
}

namespace Utils {

class MenuHandler;
class TextFieldActionsHandler;

namespace Actions {
class CommunicationsWindowMenuActions;
class ParticipantMenuActions;
} // namespace Actions

namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu

class MenuActionStore : public QObject
{
    Q_OBJECT
public:
    MenuActionStore(Orq::Actions::Provider* actionsProvider, Actions::ParticipantMenuActions* participantMenuActions,
        Orq::Controllers::CommunicationSession* session, QObject* parent);
    ~MenuActionStore() override;

    // Makes, titles and registers the entry of one layout item; the caller adds it to a model.
    Menu::MenuItem* createMenuItem(const MenuBar::LayoutItem& item, Menu::MenuModel* menu);
    // Adds what one layout item stands for to the model.
    void populateMenu(Menu::MenuModel* menu, const MenuBar::LayoutItem& item);
    // Fills the submenu of a menu entry with the layout item's sub items.
    void populateMenu(Menu::MenuItem* menuItem, const MenuBar::LayoutItem& item);

    // The registered entry of the id while it lives. One number space serves platform action
    // ids, menu-bar action ids, menu ids and text ids.
    Q_INVOKABLE QObject* getMenuItem(int id) const;
    Menu::MenuItem* getMenuItem(Orq::Actions::ActionIds::Id id) const;
    Menu::MenuItem* getMenuItem(MenuBar::ActionId::Value id) const;
    Menu::MenuItem* getMenuItem(MenuBar::MenuId::Value id) const;
    Menu::MenuItem* getMenuItem(MenuBar::TextId::Value id) const;
    // The object through which context casts its own votes on the entry; null without a live entry.
    Q_INVOKABLE QObject* getVoterObject(int id, QObject* context);

    Orq::Actions::Provider* getActionsProvider() const { return m_ActionsProvider; }
    MenuHandler* getMenuHandler() const { return m_MenuHandler; }
    // The store's own factory, else its menu handler's; null in the login and participant stores.
    Providers::Factory* getProvidersFactory() const;
    // The menu handler's contacts, else the session's; empty before sign-in.
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> getContactsManager() const;
    // The window the store was made for, else the application's main window; null (and logged)
    // without either.
    QObject* getMainWindow() const;
    // The other objects the store can be made for, told apart by their class.
    QObject* getLoginWindow() const;
    QObject* getCommsUiData() const;
    Orq::Data::CommsSessionParticipant* getParticipant() const;

    // The text cut to the length allowed by limit and reserve, ending in an ellipsis when cut.
    static QString limitTextLength(const QString& text, int limit, int reserve);

    void setText(Menu::MenuItem* menuItem);
    QString getText(Orq::Actions::ActionIds::Id id, MenuBar::Context::Value context) const;
    QString getText(MenuBar::ActionId::Value id) const;
    QString getText(MenuBar::MenuId::Value id) const;
    // A platform action's text in the window and state given: a communication window offers to
    // add a medium, one that already runs can be ended; voice-mail calls read as plain calls.
    static QString getPlatformActionText(
        Orq::Actions::ActionIds::Id id, bool communication, bool voiceMail, bool active);

    // Wires an entry right after it was made, by the layout item's type.
    void connectMenuItem(const MenuBar::LayoutItem& item, Menu::MenuItem* menuItem);
    // The entry shows and runs the application action.
    void connectMenuItem(Menu::MenuItem* menuItem, Providers::ApplicationActionId providerActionId);
    // Picking the entry emits the application action's triggered().
    void connectMenuItem(
        Menu::MenuItem* menuItem, Providers::ApplicationActionId providerActionId, Qt::ConnectionType type);
    void connectMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id);
    // The entry mirrors one of the communication session's window actions.
    void connectCommsWindowMenuItem(Menu::MenuItem* menuItem, int commsWindowActionId);
    void connectTextFieldAction(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id);
    // A handler outside the store runs the entry now: the store no longer votes it disabled.
    void setServed(Menu::MenuItem* menuItem);

    virtual void setTextFieldActionsHandler(QObject* handler, bool disconnectOld);
    TextFieldActionsHandler* getTextFieldActionsHandler() const { return m_TextFieldActionsHandler; }

    bool event(QEvent* event) override;

public slots:
    // The entry is enabled only while the session serves that kind of connection.
    void connectSessionStateWatcher(Utils::SessionStateWatcherEnabler::Type type, Utils::Menu::MenuItem* menuItem);
    void onTextFieldActionsHandlerDestroyed(QObject* handler);
    void menuItemAboutToBeDestroyed();

protected:
    bool hasMenuItems() const { return !m_MenuItems.isEmpty(); }
    // The platform actions' entries read as the session's call and chat now stand ("End C&all"
    // while a call runs, "Add C&all" otherwise).
    void retitlePlatformActions();

    // Logs an id outside the store's tables.
    static void logInvalidId(const QString& idText);

    MenuHandler* m_MenuHandler = nullptr;
    Providers::MenuActionProvider* m_MenuActionProvider = nullptr;
    QPointer<Orq::Sessions::SessionManagerBase> m_SessionMgr;
    TextFieldActionsHandler* m_TextFieldActionsHandler = nullptr;
    Actions::CommunicationsWindowMenuActions* m_CommsWindowMenuActions = nullptr;
    Actions::ParticipantMenuActions* m_ParticipantMenuActions = nullptr;
    Orq::Actions::Provider* m_ActionsProvider = nullptr;
    Providers::Factory* m_ProvidersFactory = nullptr;
    QPointer<Orq::Controllers::CommunicationSession> m_Session;
    QObject* m_Window = nullptr;

private:
    void populateActionGroup(Menu::MenuModel* menu, const MenuBar::LayoutItem& item);
    void populateNestedLayout(Menu::MenuModel* menu, const MenuBar::LayoutItem& item);
    void createSectionHandler(MenuBar::Context::Value context, const MenuBarLayout& layout);
    void addCallPullAndPark(Menu::MenuModel* menu);
    // The Call Security levels of the session manager's classifications.
    void addCallSecurityHandler(Menu::MenuModel* menu);
    // The other sessions the store's session can be transferred to or conferenced with.
    void addTransferConferenceHandler(Menu::MenuModel* menu, bool isTransfer);
    // The executives sections: Call As, and the executive team of the session's Transfer To.
    void addExecutiveHandler(Menu::MenuModel* menu);
    void addExecutiveTransferHandler(Menu::MenuModel* menu);
    void addContactListStyle(Menu::MenuModel* menu);
    // Disables the entry while nothing runs the application command it mirrors.
    void voteUnserved(Menu::MenuItem* menuItem, QAction* action);
    void addVoiceMailCommsActions(Menu::MenuModel* menu, const MenuBar::LayoutItem& item);
    void addDefaultCallTypeMenu(Menu::MenuModel* menu, const MenuBar::LayoutItem& item);
    void addAvailabilityMenu(Menu::MenuModel* menu);
    // The entry is enabled while the session has a call.
    void followSessionCall(Menu::MenuItem* menuItem);
    // Whether the medium of the platform action already runs in the store's session.
    bool isActionActive(Orq::Actions::ActionIds::Id id) const;

    // Minimize, zoom, close, the main window's tabs and Always on Top act on the store's window.
    void connectWindowMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id);
    // Volume up or down on the call controller's audio; false without one.
    bool handleVolumeLevelMenuItem(Menu::MenuItem* menuItem, bool up);
    // What the wiring reaches: the store's own, else what its main window or UI data offers.
    MenuHandler* targetMenuHandler() const;
    Orq::Sessions::SessionManagerBase* targetSessionManager() const;
    Orq::Controllers::CommunicationSession* targetSession() const;
    // The rows of the main window and of the session's window, split by where they act.
    void connectMainWindowMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id);
    void connectSessionMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id);
    // The Transfer to executive entry of a session's Transfer To menu.
    void connectTransferToExecutive(Menu::MenuItem* menuItem, Orq::Controllers::CommunicationSession* session);
    // The entries of one participant's submenu: mute, private chat and the moderator's entries.
    void connectParticipantMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id);
    void connectModerationMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id,
        Orq::Controllers::CommunicationSession* session, Orq::Data::CommsSessionParticipant* participant);
    // Takes the session's UI data as a plain object so that this header needs no session UI type.
    void connectContactCardMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id, QObject* commsUiData);
    // Send File asks the session's window for the files; offered while the platform's transfer is.
    void connectSendFile(Menu::MenuItem* menuItem, QObject* commsUiData);
    // Lock, unlock, mute all, unmute all and dismiss all, on the conference's moderator actions.
    void connectConferenceMenuItem(
        Menu::MenuItem* menuItem, MenuBar::ActionId::Value id, Orq::Controllers::CommunicationSession* session);
    // The Sharing menu's entries on the session's share, whenever the session gets one.
    void connectShareMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id, QObject* commsUiData);
    void voteForMailProgram(Menu::MenuItem* menuItem);

    QList<int> m_Contexts;
    QHash<int, QPointer<Menu::MenuItem>> m_MenuItems;
    QHash<int, SessionStateWatcherEnabler*> m_SessionStateWatchers;
};

class MenuBarHandler : public MenuActionStore
{
    Q_OBJECT
    // Both are fixed before the window loads its scene: createActions runs in the window's constructor.
    Q_PROPERTY(Utils::Menu::MenuModel* menuModel READ getMenuModel CONSTANT)
    Q_PROPERTY(uint windowContext READ getWindowContext CONSTANT)

public:
    // A communication session's window.
    MenuBarHandler(const MenuBarLayout& layout, Orq::Sessions::SessionManagerBase* sessionMgr,
        Providers::MenuActionProvider* menuActionProvider, Providers::Factory* providersFactory,
        Actions::CommunicationsWindowMenuActions* commsWindowMenuActions,
        Actions::ParticipantMenuActions* participantMenuActions, TextFieldActionsHandler* textFieldActionsHandler,
        QObject* parent);
    // The login window, and a layout nested into another store's menu.
    MenuBarHandler(const MenuBarLayout& layout, Providers::MenuActionProvider* menuActionProvider,
        TextFieldActionsHandler* textFieldActionsHandler, QObject* parent);
    // The main window: the session's objects come from its popup-menu handler.
    MenuBarHandler(const MenuBarLayout& layout, MenuHandler* menuHandler, QObject* parent);
    ~MenuBarHandler() override;

    // Builds the menu bar once; with a target, puts the layout's items into that menu instead.
    void createActions(Menu::MenuModel* target = nullptr);

    Menu::MenuModel* getMenuModel() const { return m_MenuModel; }
    uint getWindowContext() const { return m_Layout.getWindowContext(); }
    const MenuBarLayout& getLayout() const { return m_Layout; }

signals:
    // Listened to by the selection sections; the handler itself never changes its window.
    void windowChanged(const QObject* window);

public slots:
    void setWindow(QObject* window);
    void setWindow();

private:
    Menu::MenuModel* m_MenuModel = nullptr;
    MenuBarLayout m_Layout;
};

} // namespace Utils
