/*
 * Gives widget windows their common setup and handles closing and title-bar changes for them. The
 * constructor does the setup in one pass; the menu shortcuts and the registration need a running
 * Application, while the close shortcut works without one. A close request passes through
 * closeEvent, which asks canClose, and an accepted one deletes the window. The button and resize
 * setters all end in changeWindowFlags, which treats shown and hidden windows differently.
 */
#include "window.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Windows/windowmanager.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <Orq/Settings.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace Widgets {

namespace {

struct StandardShortcut
{
    Utils::KeyboardShortcuts::Shortcut shortcut;
    int action;
};

// Pairs each key sequence with the menu action it fires; a further row is enough to give every
// window another shortcut.
const StandardShortcut KStandardShortcuts[] = {
    {Utils::KeyboardShortcuts::sQuit, Providers::ActionQuit},
    {Utils::KeyboardShortcuts::sSignOut, Providers::ActionSignOut},
    {Utils::KeyboardShortcuts::sHelp, Providers::ActionHelp},
};

} // namespace

Window::Window(QWidget* parent, bool alwaysOnTop, bool registerWithWindowManager)
    : Utils::WidgetHelpInterface(parent)
{
    // A parent makes the window transient for it; it never turns the window into a child widget.
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);

    // The stored preference can only add the topmost state: a caller passing true gets it
    // regardless, and one passing false gets what the setting says, off by default.
    if (!alwaysOnTop)
        alwaysOnTop = Orq::Settings(Orq::Settings::ApplicationSettings)
                          .value(QStringLiteral("window/alwaysontop"), false)
                          .toBool();
    if (alwaysOnTop)
        setAlwaysOnTop(true);

    setWindowIcon(QApplication::windowIcon());
    QWidget::setWindowTitle(QStringLiteral("Give Me a Name"));
    applyThemeFont();

    const QRect available = Utils::WindowManager::availableGeometry();
    // An invalid rectangle leaves the window without a size limit.
    if (available.isValid())
        setMaximumSize(available.size());

    if (Application* application = Application::instance()) {
        Providers::MenuActionProvider* provider = application->getMenuActionProvider();
        for (const StandardShortcut& standard : KStandardShortcuts) {
            QAction* action = provider ? provider->getAction(standard.action) : nullptr;
            auto* shortcut = new QShortcut(
                Utils::KeyboardShortcuts::getShortcut(standard.shortcut), this, nullptr, nullptr, Qt::WindowShortcut);
            // The action is the connection's context, so the connection ends with it. Emitting
            // triggered directly, unlike trigger(), also reaches the handlers while the action is
            // disabled.
            if (action)
                CHECKED_CONNECT(shortcut, &QShortcut::activated, action, [action] { emit action->triggered(); });
            else
                APP_LOG(4) << "No action for a standard shortcut";
        }
        if (registerWithWindowManager) {
            Utils::WindowManager* manager = Utils::WindowManager::instance();
            APP_CHECK(manager);
            if (manager)
                manager->registerWindow(this);
        }
    }

    auto* closeShortcut = new QShortcut(Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sCloseWindow),
        this, nullptr, nullptr, Qt::WindowShortcut);
    CHECKED_CONNECT(closeShortcut, &QShortcut::activated, this, &QWidget::close);

    Utils::WindowManager::centerWidget(this);
}

void Window::setAlwaysOnTop(bool onTop)
{
    Utils::setWindowTopMost(this, onTop);
}

bool Window::canClose()
{
    return true;
}

void Window::setWindowTitle(const QString& title)
{
    QWidget::setWindowTitle(title);
    setWindowIconText(title);
}

void Window::showAndActivate()
{
    // Runs on the next pass of the event loop; with this window as context, the call is dropped if
    // the window is deleted first.
    QTimer::singleShot(0, this, [this] {
        show();
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
    });
}

void Window::setCanMinimize(bool can)
{
    // The customize hint turns off Qt's default title-bar hints, so that the single button flag
    // counts.
    changeWindowFlags(Qt::CustomizeWindowHint | (can ? Qt::WindowMinimizeButtonHint : Qt::WindowFlags()),
        can ? Qt::WindowFlags() : Qt::WindowMinimizeButtonHint);
}

void Window::setCanMaximize(bool can)
{
    changeWindowFlags(Qt::CustomizeWindowHint | (can ? Qt::WindowMaximizeButtonHint : Qt::WindowFlags()),
        can ? Qt::WindowFlags() : Qt::WindowMaximizeButtonHint);
}

void Window::setResizable(bool resizable)
{
    if (resizable)
        changeWindowFlags(Qt::CustomizeWindowHint, Qt::MSWindowsFixedSizeDialogHint);
    else
        changeWindowFlags(Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint, Qt::WindowFlags());
    // A fixed-size window loses its maximize button and a resizable one gets it back, so this
    // overrides an earlier setCanMaximize.
    setCanMaximize(resizable);
    update();
}

void Window::closeEvent(QCloseEvent* event)
{
    if (canClose())
        event->accept();
    else
        event->ignore();
}

void Window::changeWindowFlags(Qt::WindowFlags set, Qt::WindowFlags clear)
{
    // A flag named in both arguments ends up cleared, since clearing comes second.
    const Qt::WindowFlags flags = (windowFlags() | set) & ~clear;
    if (flags == windowFlags())
        return;
    // A hidden window can take the ordinary Qt route, as there is nothing on screen to lose.
    if (!isVisible()) {
        setWindowFlags(flags);
        return;
    }
    // setWindowFlags would hide a shown window; telling the widget and its native window keeps it up.
    overrideWindowFlags(flags);
    if (QWindow* handle = windowHandle())
        handle->setFlags(flags);
}

void Window::applyThemeFont()
{
    const QML::Style* style = QML::Style::instance();
    if (!style || style->fontFamily().isEmpty())
        return;
    QFont themed = font();
    themed.setFamily(style->fontFamily());
    setFont(themed);
}

} // namespace Widgets
