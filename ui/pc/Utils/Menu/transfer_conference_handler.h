#pragma once

// One run of the Transfer To or Conference With submenu of a session: an entry per other open
// session, titled with that session's title, shown while the platform allows the transfer or
// conference with it; picking it asks the session controller to carry it out.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Orq {
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
} // namespace Orq

namespace Utils {

class CommunicationsWindowManager;

namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu

class TransferConferenceHandler : public QObject
{
    Q_OBJECT
public:
    // The handler is a child of menu; session is the window's own session (the call to transfer
    // or extend); ownContactText goes to the platform's checks.
    TransferConferenceHandler(Menu::MenuModel* menu, bool isTransfer, QString ownContactText,
        CommunicationsWindowManager* commsWindowManager, Orq::Controllers::CommsSessionController* commsSessionCtrl,
        Orq::Controllers::CommunicationSession* session, QObject* parent);
    ~TransferConferenceHandler() override;

public slots:
    void onSessionCreated(Orq::Controllers::CommunicationSession* sess);
    void onSessionRemoved(Orq::Controllers::CommunicationSession* sess);
    void onSessionModified(Orq::Controllers::CommunicationSession* sess);
    void onSessionModified();

private:
    void createMenuItem(Orq::Controllers::CommunicationSession* session);
    void removeMenuItem(Orq::Controllers::CommunicationSession* sess);
    void checkMenuItemVisibility(Orq::Controllers::CommunicationSession* sess);
    void connectToSession(Orq::Controllers::CommunicationSession* sess);
    // The row of the separator that closes the section; -1 (the end) when the menu lacks it.
    int getInsertRow() const;

    QHash<Orq::Controllers::CommunicationSession*, Menu::MenuItem*> m_MenuItems;
    QPointer<Menu::MenuModel> m_Menu;
    QPointer<Orq::Controllers::CommunicationSession> m_Session;
    QPointer<Orq::Controllers::CommsSessionController> m_CommsSessionController;
    QPointer<CommunicationsWindowManager> m_CommsWindowManager;
    bool m_IsTransfer;
    QString m_OwnContactText;
};

} // namespace Utils
