/*
 * Watches the application's key events and runs a named member when the held keys match a
 * registered chord. The map m_Shortcuts ties each key sequence to a member name, and both
 * eventFilter and invokeShortcut run that name through the meta-object. Two chords belong to a
 * session and come and go with enableSessionShortcuts and disableSessionShortcuts; the others are
 * registered once, in the constructor.
 */
#include "Utils/Menu/shortcut_handler.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Menu/keyboard_shortcuts.h"
#include "application.h"
#include "libqml/window/style_view.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Settings.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include <cstdlib>

namespace Utils {

namespace {

const char* const KCrashingEnabledKey = "settings/crashing_enabled";

// Only letters, digits and function keys are remembered as held. Modifiers are read separately in
// eventFilter, and remembering them as well would count them twice.
bool heldKey(int key)
{
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)
        || (key >= Qt::Key_F1 && key <= Qt::Key_F35);
}

} // namespace

ShortcutHandler::ShortcutHandler(QObject* parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);

    // Read once, so a changed setting takes effect only when the next handler is constructed.
    const QVariant crashing
        = Orq::Settings(Orq::Settings::ApplicationSettings).value(QString::fromLatin1(KCrashingEnabledKey), false);
    if (Application::readBool(crashing, false))
        mapShortcut(KeyboardShortcuts::sCrashClient, "crash");
    mapShortcut(KeyboardShortcuts::sShowStyleView, "showStyleView");
}

ShortcutHandler::~ShortcutHandler()
{
    // The application object may already be gone when this handler is destroyed.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool ShortcutHandler::eventFilter(QObject* watched, QEvent* event)
{
    // A key event reaches its window first and is then sent on to the focused item and its
    // parents; only the window's delivery counts, so that one press runs a chord once.
    if (!watched->isWindowType())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (heldKey(key))
            m_PressedKeys.insert(key);
        // The chord code is the modifiers plus every held key. Ctrl with D gives 0x04000000 + 0x44
        // = 0x04000044, which is the sequence Ctrl+D; the sum does not depend on the order of
        // pressing.
        int code = static_cast<int>(QGuiApplication::keyboardModifiers());
        for (int held : qAsConst(m_PressedKeys))
            code += held;
        const auto chord = m_Shortcuts.constFind(QKeySequence(code));
        if (chord != m_Shortcuts.constEnd())
            QMetaObject::invokeMethod(this, chord.value().toUtf8().constData(), Qt::AutoConnection);
    } else if (event->type() == QEvent::KeyRelease) {
        // Any release empties the whole set, so the keys of a chord must go down with no release
        // between them.
        m_PressedKeys.clear();
    }
    // The event is passed on even after a chord ran, so the window still receives the key press.
    return QObject::eventFilter(watched, event);
}

void ShortcutHandler::enableSessionShortcuts(const Orq::Configuration::Config* config)
{
    APP_ASSERT(config);
    if (config->value(Orq::Configuration::ConfigId::XmppEnabled).toBool())
        mapShortcut(KeyboardShortcuts::sShowXmppDebugConsole, "showXmppDebugConsole");
    mapShortcut(KeyboardShortcuts::sShowSessionDebugWindow, "showSessionDebugWindow");
    emit shortcutsChanged();
}

void ShortcutHandler::disableSessionShortcuts()
{
    // Removing a chord that was not mapped, as when XMPP is disabled, does nothing.
    unmapShortcut(KeyboardShortcuts::sShowXmppDebugConsole);
    unmapShortcut(KeyboardShortcuts::sShowSessionDebugWindow);
    emit shortcutsChanged();
}

QStringList ShortcutHandler::activeShortcuts() const
{
    return m_Shortcuts.values();
}

void ShortcutHandler::invokeShortcut(const QString& name)
{
    // The name comes from a window's QML: anything but an active chord's name (deleteLater, or
    // crash while crashing is off) must not run.
    if (!m_Shortcuts.values().contains(name)) {
        APP_LOG(3) << "No active shortcut named " << name;
        return;
    }
    QMetaObject::invokeMethod(this, name.toUtf8().constData(), Qt::AutoConnection);
}

void ShortcutHandler::crash()
{
    APP_LOG(5) << "Crashing on request of the crash shortcut";
    // Ends the process at once, without running destructors or exit handlers, so the log entry has
    // to come first.
    std::abort();
}

void ShortcutHandler::showStyleView()
{
    // A second chord reloads the open window's scene.
    QML::StyleView* view = QML::StyleView::instance();
    if (!view)
        view = new QML::StyleView();
    view->loadQml();
    view->show();
}

// The name must be that of a signal or slot without arguments, written without parentheses; the
// compiler does not check it. The key sequence is the map's key, so a second shortcut with the
// same sequence replaces the first.
void ShortcutHandler::mapShortcut(int shortcutId, const char* name)
{
    m_Shortcuts.insert(KeyboardShortcuts::getShortcut(static_cast<KeyboardShortcuts::Shortcut>(shortcutId)),
        QString::fromLatin1(name));
}

void ShortcutHandler::unmapShortcut(int shortcutId)
{
    m_Shortcuts.remove(KeyboardShortcuts::getShortcut(static_cast<KeyboardShortcuts::Shortcut>(shortcutId)));
}

} // namespace Utils
