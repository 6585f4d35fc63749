#pragma once

#include <QAbstractNativeEventFilter>
#include <QKeySequence>
#include <QObject>

struct xcb_connection_t;

namespace Orq {
namespace Services {

// A key that the desktop hands to the program wherever it is pressed, in any program. Only an X11
// desktop lends keys so (a passive grab on the root window); elsewhere, Wayland included, nothing is
// held and the key works only while the program has the keyboard.
class DesktopHotKey : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // The key is held on the X server of the application's own display, when it has one.
    explicit DesktopHotKey(QObject* parent = nullptr);
    // The key is held on the server of this connection, which the caller reads and keeps open for
    // longer than this object.
    DesktopHotKey(xcb_connection_t* connection, QObject* parent);
    ~DesktopHotKey() override;

    // Holds the first key of the sequence instead of the one held before; an empty sequence only lets
    // the old one go. False when the desktop lends no keys, the key has no place on the keyboard, or
    // another program holds it already.
    bool setShortcut(const QKeySequence& shortcut);
    bool isHeld() const { return m_KeyCode != 0; }

    // Takes the press of the held key that the desktop sends while another program has the keyboard.
    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

    // The X key symbol of a key of the program's keyboard, 0 for one it cannot hold.
    static quint32 keySymbol(int qtKey);
    // The X modifier mask of the program's modifiers.
    static quint16 modifierMask(Qt::KeyboardModifiers modifiers);

signals:
    // The held key was pressed elsewhere on the desktop (delivered on a later turn of the event loop).
    void activated();

private:
    void release();
    quint8 keyCodeOf(quint32 symbol) const;

    xcb_connection_t* m_Connection = nullptr;
    quint32 m_Root = 0;
    quint8 m_KeyCode = 0;
    quint16 m_Modifiers = 0;
};

} // namespace Services
} // namespace Orq
