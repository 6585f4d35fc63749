#pragma once

// The Calls menu's section for the call that rings now: Accept (a desk-phone call), Answer,
// Answer with Video and Decline. The entries are the store's own; this handler only wires them to
// the ringing call and shows and enables each while it applies, that is while exactly one call
// rings.

#include "Utils/Menu/menu_bar_layout.h"

#include <Orq/MediaEngine/CallBase.h>

#include <QList>
#include <QObject>
#include <QPointer>

namespace Orq {
namespace MediaEngine {
class CallControllerBase;
class IMediaHandlerVideo;
} // namespace MediaEngine
namespace Vek {
class VekCallController;
}
} // namespace Orq

namespace Utils {

class MenuActionStore;

class IncomingCallHandler : public QObject
{
    Q_OBJECT
public:
    // Either controller may be null; the calls that already ring when the handler is made count.
    IncomingCallHandler(MenuActionStore* store, const MenuBarLayout& layout,
        Orq::MediaEngine::CallControllerBase* callController, Orq::Vek::VekCallController* vekCallController,
        QObject* parent);
    ~IncomingCallHandler() override;

private slots:
    void onIncomingCall(Orq::MediaEngine::Call call);
    void onCallStateChanged(Orq::MediaEngine::CallBase* call);
    void onVideoDeviceAvailabilityChanged(bool available);

private:
    void onCallDestroyed(Orq::MediaEngine::CallBase* call);
    struct ItemStates
    {
        bool accept = false;
        bool answer = false;
        bool video = false;
    };

    void connectCall(Orq::MediaEngine::CallBase* call);
    void disconnectCall(Orq::MediaEngine::CallBase* call);
    void processCalls();
    ItemStates getItemStates() const;
    bool videoAvailable() const;

    MenuActionStore* m_ActionStore;
    MenuBarLayout m_Layout;
    // The ringing calls in order of arrival. Plain pointers: each leaves the list when it stops
    // ringing or is destroyed, before it could dangle.
    QList<Orq::MediaEngine::CallBase*> m_Calls;
    QPointer<Orq::MediaEngine::IMediaHandlerVideo> m_VideoHandler;
    // Whether a camera is there: -1 until a ringing video call first asks.
    mutable int m_VideoAvailable = -1;
};

} // namespace Utils
