#pragma once

#include "libqml/window/qml_window.h"

#include <Orq/MediaEngine/CallBase.h>

#include <QPointer>

namespace Orq {
namespace MediaEngine {
namespace WebRTC {
class CallDebugInfo;
}
} // namespace MediaEngine
} // namespace Orq

namespace QML {

// The diagnostic window of one call, "Call Debug Info".
class CallDebugWindowBase : public Window
{
    Q_OBJECT
public:
    explicit CallDebugWindowBase(QWindow* parent = nullptr);

    // Loads the window's scene and shows it; false, the window left hidden, when it does not load.
    virtual bool activate() = 0;
};

// The media statistics and audio processing modes of a call, as its media engine reports them;
// a tester changes the modes here and switches the video rendering with its own shortcut. Closed
// and deleted with its figures like any window.
class CallDebugWindow : public CallDebugWindowBase
{
    Q_OBJECT
public:
    static const char* const KQmlUrl;

    static CallDebugWindow* create(const Orq::MediaEngine::CallBasePtr& call);
    CallDebugWindow(const Orq::MediaEngine::CallBasePtr& call, QWindow* parent = nullptr);

    bool activate() override;
    Orq::MediaEngine::WebRTC::CallDebugInfo* debugInfo() const { return m_DebugInfo; }

private:
    Orq::MediaEngine::WebRTC::CallDebugInfo* m_DebugInfo;
};

} // namespace QML
