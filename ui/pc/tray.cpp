#include "tray.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/application_icon.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>

Tray::Tray(QAction* first, QAction* second, QAction* third, QAction* fourth, QObject* parent)
    : QObject(parent)
    , m_Icon(new QSystemTrayIcon(this))
    , m_Menu(new QMenu())
    , m_FirstAction(first)
    , m_SecondAction(second)
    , m_ThirdAction(third)
    , m_FourthAction(fourth)
{
    m_Menu->setTitle(QStringLiteral("Testing"));
    rebuildMenu();
    updateToolTip();
    m_Menu->setWindowOpacity(0.9);
    m_Icon->setContextMenu(m_Menu);
    CHECKED_CONNECT(m_Icon, &QSystemTrayIcon::activated, this, &Tray::activated);
    updateIcon();

    // Desktops without a notification area are common on Linux; the menu's actions are then
    // reached through the windows' own menus.
    const bool trayAvailable = QSystemTrayIcon::isSystemTrayAvailable();
    static bool missingTrayLogged = false;
    if (!trayAvailable && !missingTrayLogged) {
        missingTrayLogged = true;
        APP_LOG(2) << "No system tray available; the tray icon is not shown";
    }
    // Without a tray only X11 lets Qt wait for one to appear; elsewhere showing would just warn.
    if (trayAvailable || QGuiApplication::platformName() == QLatin1String("xcb"))
        m_Icon->setVisible(true);
}

Tray::~Tray()
{
    // The icon hands its menu to the platform's tray; it goes first so that it never refers to a
    // deleted menu.
    delete m_Icon;
    delete m_Menu;
}

void Tray::addMenu(QMenu* menu)
{
    APP_ASSERT(menu);
    // A widget holds an action only once: a second registration would move the submenu and leave
    // a stray separator in front of it.
    if (m_Menus.contains(menu)) {
        APP_LOG(3) << "Menu " << menu->title() << " is already in the tray menu";
        return;
    }
    m_Menus.append(menu);
    rebuildMenu();
}

void Tray::clearMenus()
{
    m_Menus.clear();
    rebuildMenu();
}

void Tray::updateToolTip()
{
    m_Icon->setToolTip(QCoreApplication::applicationName());
}

void Tray::updateIcon()
{
    m_Icon->setIcon(Utils::applicationIcon());
}

void Tray::activated(QSystemTrayIcon::ActivationReason ar)
{
    // A single click is left alone; the context menu opens on its own on a right click.
    if (ar == QSystemTrayIcon::DoubleClick && m_FourthAction)
        m_FourthAction->activate(QAction::Trigger);
}

void Tray::rebuildMenu()
{
    // clear() deletes only the separators: the submenus and the actions belong to others.
    m_Menu->clear();
    // Menus deleted elsewhere drop out here.
    m_Menus.removeAll(QPointer<QMenu>());
    for (const QPointer<QMenu>& menu : qAsConst(m_Menus)) {
        m_Menu->addMenu(menu);
        m_Menu->addSeparator();
    }
    if (m_FourthAction) {
        m_Menu->addAction(m_FourthAction);
        m_Menu->addSeparator();
    }
    if (m_ThirdAction) {
        m_Menu->addAction(m_ThirdAction);
        m_Menu->addSeparator();
    }
    if (m_FirstAction)
        m_Menu->addAction(m_FirstAction);
    if (m_SecondAction)
        m_Menu->addAction(m_SecondAction);
}
