/*
 * Holds the API provider controller's basic state and the hot key that dials the selected text.
 * The hot key controller reads its shortcut from the user's settings, once init has given it the
 * session and again at each shortcutKeySequenceChanged. The key can then arrive in two ways, from
 * the desktop or through an event filter on the application, and both end in dialSelection. That
 * takes the selected text and offers it to whoever listens to callToAddress.
 */
#include <Orq/ApiProvider/Controller.h>
#include <Orq/Services/DesktopHotKey.h>
#include <Orq/Services/ShortcutDialController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include "ApiProvider/apiproviderconnectormodel.h"
#include "orqlog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>

namespace Orq {

namespace ApiProvider {

Controller::Controller(QObject* parent)
    : QObject(parent)
    , m_AllConnectors(new ConnectorModel(false, this))
    , m_PendingConnectors(new ConnectorModel(true, this))
{
}

Controller::~Controller() = default;

bool Controller::InitializeController()
{
    // Initialize refuses a session until this flag is set, so this call has to come first.
    m_Initialized = true;
    return true;
}

void Controller::UninitializeController()
{
    m_Initialized = false;
}

// Both models are children of the controller and live as long as it does; callers must not delete
// them. An unknown type gives null.
QAbstractItemModel* Controller::getModel(int type) const
{
    switch (type) {
    case AllConnectors:
        return m_AllConnectors;
    case PendingConnectors:
        return m_PendingConnectors;
    }
    return nullptr;
}

void Controller::preferencesChanged(bool changedByUser)
{
    ORQ_LOG(0) << "API provider: preferences changed, by user " << changedByUser;
}

void Controller::languageChanged()
{
    ORQ_LOG(0) << "API provider: language changed";
}

void Controller::clearLogs()
{
    ORQ_LOG(2) << "API provider: logs cleared";
}

} // namespace ApiProvider

namespace Services {

const QString ShortcutDialController::KEnabledKey = QStringLiteral("settings/highlightToCall/enabled");
const QString ShortcutDialController::KShortcutKey = QStringLiteral("settings/highlightToCall/shortcut");

ShortcutDialController::ShortcutDialController(QObject* parent)
    : QObject(parent)
    , m_DesktopKey(new DesktopHotKey(this))
{
    connect(this, &ShortcutDialController::shortcutKeySequenceChanged, this, &ShortcutDialController::readSettings);
    connect(m_DesktopKey, &DesktopHotKey::activated, this, &ShortcutDialController::dialSelection);
}

void ShortcutDialController::init(Sessions::SessionManagerBase* session)
{
    m_Session = session;
    readSettings();
}

// Works out the shortcut that should apply now and acts only if it differs from the present one. A
// switched-off feature counts as an empty shortcut, so turning it off takes the same path as
// changing the key.
void ShortcutDialController::readSettings()
{
    // Before init there is no session, and the settings are opened without a user's data.
    const Settings settings(Settings::UserSettings, m_Session ? m_Session->userLocalData() : nullptr);
    QKeySequence shortcut;
    if (settings.value(KEnabledKey, false).toBool()) {
        const QString stored = settings.value(KShortcutKey, QString()).toString();
        // The text counts as portable only if the parsed key writes back to the same text:
        // "Ctrl+D" gives "Ctrl+D" and is kept.
        shortcut = QKeySequence::fromString(stored, QKeySequence::PortableText);
        // Earlier versions stored the key as the user read it.
        if (shortcut.isEmpty() || shortcut.toString(QKeySequence::PortableText) != stored)
            shortcut = QKeySequence::fromString(stored, QKeySequence::NativeText);
    }
    // Without this check each re-read would register the same key again and announce a change.
    if (shortcut == m_Shortcut)
        return;
    m_Shortcut = shortcut;
    ORQ_LOG(2) << "Highlight-to-call hot key: " << shortcut.toString(QKeySequence::PortableText);
    // Where the desktop keeps the key for itself or another program, it still works in the program.
    m_DesktopKey->setShortcut(shortcut);
    // Installing a filter that is already installed only moves it to the front in Qt, so going
    // from one key to another does not filter events twice.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        if (shortcut.isEmpty())
            app->removeEventFilter(this);
        else
            app->installEventFilter(this);
    }
    emit shortcutChanged(shortcut);
}

bool ShortcutDialController::isHotKey(const QEvent* event) const
{
    if (m_Shortcut.isEmpty() || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Key and modifiers are joined into one number, the form in which QKeySequence holds a key:
    // Ctrl+D is 0x44 | 0x04000000 = 0x04000044. Only the first key of a sequence is compared.
    return key->key() != 0 && int(key->key() | key->modifiers()) == m_Shortcut[0];
}

bool ShortcutDialController::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the application and sees the events of its objects, so everything but the
    // hot key must pass on untouched.
    if (!isHotKey(event))
        return false;
    // Claimed ahead of the program's shortcuts, so that the key press itself arrives.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    // A key press reaches its window first and then what has the focus there: one call.
    if (!watched->isWindowType())
        return false;
    dialSelection();
    return true;
}

void ShortcutDialController::dialSelection()
{
    const QString text = selectedText().trimmed();
    if (text.isEmpty())
        ORQ_LOG(2) << "Highlight-to-call hot key with nothing selected";
    else
        dial(text);
}

// Asks the focused object first and falls back on the clipboard's mouse selection, which exists on
// X11 but not on Windows or macOS. The ordinary clipboard is left out: copied text is not a
// selection.
QString ShortcutDialController::selectedText()
{
    if (QObject* focus = QGuiApplication::focusObject()) {
        QInputMethodQueryEvent query(Qt::ImCurrentSelection);
        // sendEvent returns after the object has handled the query, so the answer can be read at
        // once.
        QCoreApplication::sendEvent(focus, &query);
        const QString text = query.value(Qt::ImCurrentSelection).toString();
        if (!text.isEmpty())
            return text;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard && clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString();
}

void ShortcutDialController::dial(const QString& address)
{
    // Receivers report back through this variable while the signal is being emitted. One connected
    // through a queue would answer too late to count.
    bool accepted = false;
    emit callToAddress(address, accepted, false);
    if (!accepted)
        ORQ_LOG(2) << "Shortcut dial of " << address << " was not taken";
}

} // namespace Services

} // namespace Orq
