#pragma once

// The end of the Conversations menu: one entry per open communication, titled with the
// session's title and opening that session's own Communication menu, and a heading that says
// whether any communication is open.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

namespace Orq {
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
} // namespace Orq

namespace Utils {

class CommunicationsWindowManager;
class MenuActionStore;

namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu

class CurrentCommunicationsHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sectionTitle READ sectionTitle NOTIFY sectionTitleChanged FINAL)

public:
    CurrentCommunicationsHandler(Menu::MenuModel* menu, MenuActionStore* store,
        CommunicationsWindowManager* commsWindowManager, Orq::Controllers::CommsSessionController* commsSessionCtrl,
        QObject* parent);
    ~CurrentCommunicationsHandler() override;

    QString sectionTitle() const;
    bool event(QEvent* event) override;

signals:
    void sectionTitleChanged();

public slots:
    void onSessionCreated(Orq::Controllers::CommunicationSession* sess);
    void onSessionDestroyed();
    void onCommsUiDataDestroyed();

private:
    void createMenuItem(QObject* commsUiData);

    Menu::MenuModel* m_Menu;
    CommunicationsWindowManager* m_CommsWindowManager;
    QList<Orq::Controllers::CommunicationSession*> m_Sessions;
    QHash<QObject*, Menu::MenuItem*> m_CommsMenuItems;
};

} // namespace Utils
