#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

class QAction;
class QMenu;

// The program's icon in the notification area and its context menu: the session's menus first,
// then the four application actions.
class Tray : public QObject
{
    Q_OBJECT
public:
    // first: Sign Out, second: Exit, third: About, fourth: Open Application. The actions stay
    // with their owner; one that is deleted simply leaves the menu.
    Tray(QAction* first, QAction* second, QAction* third, QAction* fourth, QObject* parent);
    ~Tray() override;

    // Puts menu above the application actions; the tray does not take ownership.
    void addMenu(QMenu* menu);
    void clearMenus();

    void updateToolTip();
    void updateIcon();

public slots:
    void activated(QSystemTrayIcon::ActivationReason ar);

private:
    void rebuildMenu();

    QSystemTrayIcon* m_Icon = nullptr;
    QMenu* m_Menu = nullptr;
    QPointer<QAction> m_FirstAction;
    QPointer<QAction> m_SecondAction;
    QPointer<QAction> m_ThirdAction;
    QPointer<QAction> m_FourthAction;
    QList<QPointer<QMenu>> m_Menus;
};
