#pragma once

#include <QMap>
#include <QObject>

class QAction;
class QtSingleApplication;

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

// The application's own menu commands, one QAction per id, alive as long as the application.
class MenuActionProvider : public QObject
{
    Q_OBJECT
public:
    explicit MenuActionProvider(QtSingleApplication* parent);

    // Null for an id outside 0 to 21.
    QAction* getAction(int id) const;

private:
    QMap<int, QAction*> m_Actions;
};

MenuActionProvider* createMenuActionProvider(QtSingleApplication* application);

} // namespace Providers
