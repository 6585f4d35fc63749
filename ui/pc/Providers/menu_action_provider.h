#pragma once

#include <Orq/Actions/Source.h>

#include <QList>
#include <QMap>
#include <QPointer>

class QAction;
class QMenu;
class QWidget;
class QtSingleApplication;

namespace Orq {
namespace Actions {
class ActionsProviderFactory;
class DefaultEmailAppEnabler;
class Provider;
} // namespace Actions
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Providers {

// Application action ids.
enum ApplicationActionId {
    ActionAbout = 0,
    ActionPreferences = 1,
    ActionCallCenter = 2,
    ActionIncomingCalls = 3,
    ActionOutgoingCalls = 4,
    ActionOpenApplication = 5,
    ActionNewContact = 6,
    ActionRetrieveParkedCall = 7,
    ActionRetrieveParkedCallOnPhone = 8,
    ActionPullCall = 9,
    ActionSortByFirstName = 10,
    ActionSortByLastName = 11,
    ActionShowOfflineContacts = 12,
    ActionShowProfilePhotos = 13,
    ActionSignOut = 14,
    ActionQuit = 15,
    ActionHelp = 16,
    ActionUpdateEmergencyAddress = 17,
    ActionAlwaysOnTop = 18,
    ActionCopyGuestJoinLink = 19,
    ActionResetGuestJoinLink = 20,
    ActionTestCall = 21,
    ActionCount = 22
};

// The application's own menu commands: one QAction per id, alive as long as the application. As an
// action source it lets the platform see the application menu; eight commands follow platform actions.
class MenuActionProvider : public Orq::Actions::Source
{
    Q_OBJECT
public:
    explicit MenuActionProvider(QtSingleApplication* parent);

    // One entry per platform action the application menu accepts.
    QList<Orq::Actions::ActionData> getActions() const override;
    int getSourceType() const override;

    // Null for an id outside 0 to 21.
    QAction* getAction(int id) const;
    // The action's text; empty (and logged) for an id outside 0 to 21.
    QString getActionText(int id) const;
    // The session's default e-mail application enabler; null before the first initialize.
    Orq::Actions::DefaultEmailAppEnabler* getEmailEnabler() const;

    // On every session open, after the session updates: links the commands to the session's
    // platform actions.
    void initialize(Orq::Actions::ActionsProviderFactory* factory);
    void retranslate();
    // Shows the commands the session's configuration and services offer.
    void updateSessionActions(Orq::Sessions::SessionManagerBase* session);
    // The contact-list view commands the session offers.
    void updateContactListActions(Orq::Sessions::SessionManagerBase* session);
    // Also on every language change.
    virtual void updateSortActions();
    // Nothing to do on this platform: no native application menu follows the sign-in state.
    virtual void sessionStateChanged(bool signedIn);

    // Adds the call-park commands to menu; returns the separator it adds last.
    QAction* addCallParkActions(QMenu* menu, QMenu* retrieveMenu);
    // Fills menu (or a new "Sort Contacts" menu) with the sort and show commands.
    QMenu* getSortContactsMenu(QMenu* menu, QWidget* parent);

public slots:
    void invitationReady(QString room, QString invitation);
    void enableGuestActions(bool enabled);
    void showCallCenterAction(bool assigned);

private:
    // Refreshes the sort and show check marks from the user's store.
    void updateSortChecks();
    void setActionVisible(int id, bool visible);

    QMap<int, QAction*> m_Actions;
    Orq::Actions::Provider* m_Provider = nullptr;
    QList<int> m_AcceptedActions;
    QPointer<Orq::Actions::DefaultEmailAppEnabler> m_EmailEnabler;
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
};

MenuActionProvider* createMenuActionProvider(QtSingleApplication* application);

} // namespace Providers
