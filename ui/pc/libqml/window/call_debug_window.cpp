/*
 * Shows media diagnostics for one call. The constructor wraps the call in a CallDebugInfo, and
 * activate() hands that object to the scene; one keyboard shortcut switches rendering on the same
 * object without going through the scene.
 */
#include "libqml/window/call_debug_window.h"

#include "Utils/Base/functor.h"
#include "Utils/Menu/keyboard_shortcuts.h"

#include <Orq/MediaEngine/WebRTC/CallDebugInfo.h>

namespace QML {

const char* const CallDebugWindow::KQmlUrl = "qrc:/windows/CallDebug/CallDebugInfoWebRTC.qml";

CallDebugWindowBase::CallDebugWindowBase(QWindow* parent)
    : Window(false, true, parent)
{
    setWindowTitle(tr("Call Debug Info"));
}

CallDebugWindow* CallDebugWindow::create(const Orq::MediaEngine::CallBasePtr& call)
{
    return new CallDebugWindow(call, nullptr);
}

CallDebugWindow::CallDebugWindow(const Orq::MediaEngine::CallBasePtr& call, QWindow* parent)
    : CallDebugWindowBase(parent)
    , m_DebugInfo(new Orq::MediaEngine::WebRTC::CallDebugInfo(call, this))
{
    Orq::MediaEngine::WebRTC::CallDebugInfo* info = m_DebugInfo;
    addShortcut(Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sCallDebugRenderSwitch),
        new Utils::Functor([info] { info->switchRendering(); }, this));
}

bool CallDebugWindow::activate()
{
    // Set before the load, so the scene's bindings find debugInfo when they are first evaluated.
    setContextProperty(QStringLiteral("debugInfo"), m_DebugInfo);
    // A failed load returns before show().
    if (!loadQML(QString::fromLatin1(KQmlUrl), true))
        return false;
    show();
    return true;
}

} // namespace QML
