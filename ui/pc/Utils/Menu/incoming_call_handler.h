#pragma once

// The Calls menu's section for the call that rings now: Accept (a desk-phone call), Answer,
// Answer with Video and Decline. The entries are the store's own; this handler only wires them to
// the ringing call and shows and enables each while it applies, that is while exactly one call
// rings.

#include "Utils/Menu/menu_bar_layout.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractItemModel;

namespace Orq {
namespace MediaEngine {
class IMediaHandlerVideo;
}
} // namespace Orq

namespace Utils {

class CommunicationSessionUiData;
class MenuActionStore;

class IncomingCallHandler : public QObject
{
    Q_OBJECT
public:
    // communications: the sessions' UI objects (role CommsSessionUiDataRole); may be null, and
    // then every entry stays hidden and disabled. videoHandler: the media engine's cameras, which
    // Answer with Video needs; null counts as no camera.
    IncomingCallHandler(MenuActionStore* store, const MenuBarLayout& layout, QAbstractItemModel* communications,
        Orq::MediaEngine::IMediaHandlerVideo* videoHandler, QObject* parent);
    ~IncomingCallHandler() override;

    // The one ringing session, null with none or several.
    CommunicationSessionUiData* ringingSession() const;

private slots:
    void onSessionsChanged();
    void processCalls();
    void onAccept();
    void onDecline();
    void onAnswerWithVideo();
    void onVideoDeviceAvailabilityChanged(bool available);

private:
    struct ItemStates
    {
        bool accept = false;
        bool answer = false;
        bool video = false;
    };
    ItemStates getItemStates() const;

    MenuActionStore* m_ActionStore;
    MenuBarLayout m_Layout;
    QPointer<QAbstractItemModel> m_Communications;
    QList<QPointer<CommunicationSessionUiData>> m_Sessions;
    bool m_VideoAvailable = false;
};

} // namespace Utils
