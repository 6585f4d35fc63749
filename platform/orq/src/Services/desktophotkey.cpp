/*
 * Holds one key combination for the whole desktop through an X11 grab and reports each press of it
 * with the activated signal. A shortcut is translated into an X key symbol, then into a key code
 * of the current keyboard, and grabbed on the root window. The key code, modifiers and root window
 * remembered from that step are what the event filter compares presses with and what release()
 * later gives back. A key code of zero means that nothing is held. Built without XCB, or run
 * without a connection, it refuses every shortcut that is not empty.
 */
#include <Orq/Services/DesktopHotKey.h>

#include "orqlog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>

#ifdef ORQ_HAVE_XCB
#include <qpa/qplatformnativeinterface.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace Orq {
namespace Services {

namespace {

// X key symbols of the keys beyond Latin-1 that a hot key may use.
const quint32 KSymbolF1 = 0xffbe;
const int KFunctionKeys = 35;

// The modifier masks of the X core protocol.
const quint16 KShiftMask = 0x0001;
const quint16 KLockMask = 0x0002;
const quint16 KControlMask = 0x0004;
const quint16 KAltMask = 0x0008;
const quint16 KNumLockMask = 0x0010;
const quint16 KLogoMask = 0x0040;

#ifdef ORQ_HAVE_XCB
// Caps Lock and Num Lock change nothing about the key: it is held in each of their states.
const quint16 KLockMasks[] = {0, KLockMask, KNumLockMask, KLockMask | KNumLockMask};
const quint16 KModifierMasks = KShiftMask | KControlMask | KAltMask | KLogoMask;

xcb_connection_t* applicationConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<xcb_connection_t*>(native->nativeResourceForIntegration("connection")) : nullptr;
}
#endif

} // namespace

DesktopHotKey::DesktopHotKey(QObject* parent)
    : QObject(parent)
{
#ifdef ORQ_HAVE_XCB
    m_Connection = applicationConnection();
    if (m_Connection)
        QCoreApplication::instance()->installNativeEventFilter(this);
#endif
    if (!m_Connection)
        ORQ_LOG(2) << "The desktop lends no hot keys on the platform " << QGuiApplication::platformName();
}

// Works on a connection given by the caller and installs no event filter, so the caller has to
// pass the events to nativeEventFilter() itself.
DesktopHotKey::DesktopHotKey(xcb_connection_t* connection, QObject* parent)
    : QObject(parent)
    , m_Connection(connection)
{
}

DesktopHotKey::~DesktopHotKey()
{
    release();
    // The application object may already be gone when this one is destroyed.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

// Returns 0 for a key without a translation here, which setShortcut() takes as a refusal. Key_C
// gives 0x63, the code of 'c', and Key_F5 gives 0xffbe + 4 = 0xffc2.
quint32 DesktopHotKey::keySymbol(int qtKey)
{
    // Letters have their X symbol in lower case; the other Latin-1 keys share the code.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return quint32(qtKey - Qt::Key_A + 'a');
    if (qtKey >= Qt::Key_Space && qtKey <= Qt::Key_ydiaeresis)
        return quint32(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + KFunctionKeys)
        return KSymbolF1 + quint32(qtKey - Qt::Key_F1);
    return 0;
}

// Ctrl+Alt gives 0x0004 | 0x0008 = 0x000c. Other Qt modifiers, such as the keypad's, are dropped.
quint16 DesktopHotKey::modifierMask(Qt::KeyboardModifiers modifiers)
{
    quint16 mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= KShiftMask;
    if (modifiers & Qt::ControlModifier)
        mask |= KControlMask;
    if (modifiers & Qt::AltModifier)
        mask |= KAltMask;
    if (modifiers & Qt::MetaModifier)
        mask |= KLogoMask;
    return mask;
}

// The old key is let go before the new one is tried, so after a failure no key is held at all. An
// empty shortcut just releases and counts as success.
bool DesktopHotKey::setShortcut(const QKeySequence& shortcut)
{
    release();
    if (shortcut.isEmpty())
        return true;
#ifdef ORQ_HAVE_XCB
    if (!m_Connection || xcb_connection_has_error(m_Connection))
        return false;
    // Only the first combination of a sequence is used; key and modifiers share this one integer
    // and are masked apart below.
    const int combined = shortcut[0];
    const quint32 symbol = keySymbol(combined & ~Qt::KeyboardModifierMask);
    const quint8 keyCode = symbol ? keyCodeOf(symbol) : 0;
    if (!keyCode) {
        ORQ_LOG(3) << "Hot key " << shortcut.toString(QKeySequence::PortableText) << " has no key on this keyboard";
        return false;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_Connection)).data;
    m_Root = screen->root;
    m_Modifiers = modifierMask(Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    // Stored before the first grab, because release() needs these values to undo the grabs already
    // made when a later one is refused.
    m_KeyCode = keyCode;
    for (const quint16 locks : KLockMasks) {
        // The 1 asks for owner events: a press inside one of the program's own windows is reported
        // to that window and not to the root. The checked request waits for the server's verdict,
        // which is how a key held elsewhere is noticed.
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(
            m_Connection, 1, m_Root, m_Modifiers | locks, keyCode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t* error = xcb_request_check(m_Connection, cookie)) {
            ORQ_LOG(3) << "Hot key " << shortcut.toString(QKeySequence::PortableText)
                       << " is held by another program (X error " << int(error->error_code) << ")";
            std::free(error);
            release();
            return false;
        }
    }
    ORQ_LOG(2) << "Hot key " << shortcut.toString(QKeySequence::PortableText) << " held on the desktop";
    return true;
#else
    return false;
#endif
}

void DesktopHotKey::release()
{
#ifdef ORQ_HAVE_XCB
    if (m_KeyCode && m_Connection && !xcb_connection_has_error(m_Connection)) {
        xcb_void_cookie_t last{};
        for (const quint16 locks : KLockMasks)
            last = xcb_ungrab_key_checked(m_Connection, m_KeyCode, m_Root, m_Modifiers | locks);
        // Let go once this returns: another program may take the key at once.
        std::free(xcb_request_check(m_Connection, last));
    }
#endif
    m_KeyCode = 0;
    m_Modifiers = 0;
}

// Finds the first key code that carries the symbol in any of its columns, or 0. The reply is one
// flat table with perKey symbols for each key: with a lowest code of 8 and 7 symbols per key,
// index 15 belongs to code 8 + 15 / 7 = 10.
quint8 DesktopHotKey::keyCodeOf(quint32 symbol) const
{
#ifdef ORQ_HAVE_XCB
    const xcb_setup_t* setup = xcb_get_setup(m_Connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        m_Connection, xcb_get_keyboard_mapping(m_Connection, setup->min_keycode, quint8(count)), nullptr);
    if (!mapping)
        return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    const int perKey = mapping->keysyms_per_keycode;
    quint8 found = 0;
    for (int index = 0; index < count * perKey && !found; ++index) {
        if (symbols[index] == symbol)
            found = quint8(setup->min_keycode + index / perKey);
    }
    std::free(mapping);
    return found;
#else
    Q_UNUSED(symbol)
    return 0;
#endif
}

// Returns true only for the held key, which keeps Qt from handling that press any further.
bool DesktopHotKey::nativeEventFilter(const QByteArray& eventType, void* message, long* result)
{
    Q_UNUSED(result)
#ifdef ORQ_HAVE_XCB
    if (!m_KeyCode || eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by another client, so it is masked off before the type
    // is compared.
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    const auto* press = static_cast<const xcb_key_press_event_t*>(message);
    // Pressed in one of the program's own windows, the key arrives there as any key does.
    if (press->event != m_Root || press->detail != m_KeyCode || (press->state & KModifierMasks) != m_Modifiers)
        return false;
    // Outside the event dispatch: the call reads the selection, which asks the X server again.
    QMetaObject::invokeMethod(this, &DesktopHotKey::activated, Qt::QueuedConnection);
    return true;
#else
    Q_UNUSED(eventType)
    Q_UNUSED(message)
    return false;
#endif
}

} // namespace Services
} // namespace Orq
