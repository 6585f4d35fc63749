#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
namespace Services {

class DesktopHotKey;

// Turns a highlighted address plus the user's shortcut into a call request. The hot key is the
// one the user's settings choose; it is read again whenever shortcutKeySequenceChanged is emitted.
// While it is set, the hot key wins over the program's own shortcuts and calls the text selected
// where the keyboard is (or, where the system has one, the text selected on screen). Where the
// desktop lends it (X11), the key also calls from any other program.
class ShortcutDialController : public QObject
{
    Q_OBJECT
public:
    static const QString KEnabledKey;
    static const QString KShortcutKey;

    explicit ShortcutDialController(QObject* parent = nullptr);

    // The hot key becomes the one the session's user chose, read at once and again on each
    // shortcutKeySequenceChanged.
    void init(Sessions::SessionManagerBase* session);

    void dial(const QString& address);

    // The hot key in use; empty while highlight to call is off.
    QKeySequence getShortcut() const { return m_Shortcut; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void callToAddress(QString addr, bool& accepted, bool video);
    // The settings of the hot key changed.
    void shortcutKeySequenceChanged();
    // The hot key in use changed, after a read of the settings.
    void shortcutChanged(QKeySequence shortcut);

private:
    void readSettings();
    bool isHotKey(const QEvent* event) const;
    static QString selectedText();
    void dialSelection();

    DesktopHotKey* m_DesktopKey;
    QKeySequence m_Shortcut;
    QPointer<Sessions::SessionManagerBase> m_Session;
};

} // namespace Services
} // namespace Orq
