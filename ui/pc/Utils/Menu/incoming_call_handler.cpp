/*
 * Drives the menu entries for answering or declining a ringing call. Calls come in from up to two
 * controllers, both those already present at construction and those announced later, and m_Calls
 * holds the ones that still ring. While a call is in that list, the entries are connected straight
 * to its slots; when it stops ringing or is destroyed it leaves the list. Each change ends in
 * processCalls, which derives the entries' states from the list and votes on them.
 */
#include "incoming_call_handler.h"

#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <Orq/MediaEngine/CallController.h>
#include <Orq/MediaEngine/IMediaHandlerVideo.h>
#include <Orq/Vek/VekCallController.h>

namespace Utils {

namespace {

using MenuBar::ActionId;
using Orq::MediaEngine::CallBase;

// A call that the desk phone places is accepted, not answered.
bool isVekCall(const CallBase* call)
{
    const int type = call->getCallType();
    return type == CallBase::Vek || type == CallBase::VekConference;
}

// A desk-phone call rings while it is still idle; any other while it is in the ringing state.
int ringingStateOf(const CallBase* call)
{
    return isVekCall(call) ? CallBase::Idle : CallBase::Ringing;
}

// A failed query counts as having no camera.
bool hasCamera(const Orq::MediaEngine::IMediaHandlerVideo* videoHandler)
{
    QList<Orq::MediaEngine::IMediaHandlerVideo::Camera> cameras;
    return videoHandler->GetCameras(cameras) && !cameras.isEmpty();
}

} // namespace

IncomingCallHandler::IncomingCallHandler(MenuActionStore* store, const MenuBarLayout& layout,
    Orq::MediaEngine::CallControllerBase* callController, Orq::Vek::VekCallController* vekCallController,
    QObject* parent)
    : QObject(parent)
    , m_ActionStore(store)
    , m_Layout(layout)
{
    APP_LOG(2) << "IncomingCallHandler created";
    if (callController) {
        CHECKED_CONNECT(callController, &Orq::MediaEngine::CallControllerBase::incomingCall, this,
            &IncomingCallHandler::onIncomingCall);
        // Calls that are already there go through the same slot as new ones, which drops those
        // that are not ringing.
        for (CallBase* call : callController->calls())
            onIncomingCall(Orq::MediaEngine::Call(call));
        if (Orq::MediaEngine::IMediaHandlerVideo* videoHandler = callController->GetMediaHandlerVideo()) {
            // Asked when a call rings: listing the cameras loads the camera back end, which signing in
            // need not wait for.
            m_VideoHandler = videoHandler;
            CHECKED_CONNECT(videoHandler, &Orq::MediaEngine::IMediaHandlerVideo::videoDeviceAvailabilityChanged, this,
                &IncomingCallHandler::onVideoDeviceAvailabilityChanged);
        }
    }
    if (vekCallController) {
        CHECKED_CONNECT(vekCallController, &Orq::Controllers::VekCallController::incomingCall, this,
            &IncomingCallHandler::onIncomingCall);
        for (const Orq::MediaEngine::Call& call : vekCallController->getCalls())
            onIncomingCall(call);
    }
    // Every entry starts hidden and disabled; a ringing call taken above already voted.
    if (m_Calls.isEmpty())
        processCalls();
}

IncomingCallHandler::~IncomingCallHandler()
{
    APP_LOG(2) << "IncomingCallHandler destroyed";
}

// Takes in a call only while it rings and only once. A second connectCall for the same call would
// make one pick of an entry run its slot twice.
void IncomingCallHandler::onIncomingCall(Orq::MediaEngine::Call call)
{
    CallBase* raw = call.data();
    if (!raw) {
        APP_LOG(4) << "call failed. Returning from failed assertion";
        return;
    }
    if (raw->getCallState() != ringingStateOf(raw))
        return;
    if (m_Calls.contains(raw)) {
        APP_LOG(4) << "!m_Calls.contains( call ) failed. Returning from failed assertion";
        return;
    }
    connectCall(raw);
    m_Calls.append(raw);
    processCalls();
}

// Connects the entries directly to the call, so a pick does not pass through this handler.
// disconnectCall has to undo these connections when the call stops ringing.
void IncomingCallHandler::connectCall(CallBase* call)
{
    CHECKED_CONNECT(call, &CallBase::callStateChanged, this, &IncomingCallHandler::onCallStateChanged);
    // By then only the QObject part is left: the call's own address is kept here, never cast from the sender.
    CHECKED_CONNECT(call, &QObject::destroyed, this, [this, call] { onCallDestroyed(call); });
    for (const MenuBar::LayoutItem& item : m_Layout.getActionItems(true)) {
        if (item.getType() != MenuBar::ItemType::EMenuBarAction) {
            APP_LOG(4) << "item.getType() == MenuBar::ItemType::EMenuBarAction failed. Continuing/breaking with "
                          "failed assertion";
            continue;
        }
        Menu::MenuItem* menuItem = m_ActionStore->getMenuItem(static_cast<ActionId::Value>(item.getId()));
        if (!menuItem) {
            APP_LOG(4) << "menuItem failed. Continuing/breaking with failed assertion";
            continue;
        }
        switch (item.getId()) {
        // Both entries lead to the same slot. getItemStates offers one or the other, depending on
        // the kind of call.
        case ActionId::EAcceptIncomingVekCall:
        case ActionId::EAnswerIncomingCallWithAudio:
            CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, call, &CallBase::acceptAudioOnly);
            break;
        case ActionId::EAnswerIncomingCallWithVideo:
            CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, call, &CallBase::accept);
            break;
        case ActionId::EDeclineIncomingCall:
            CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, call, &CallBase::decline);
            break;
        default:
            break;
        }
    }
}

void IncomingCallHandler::disconnectCall(CallBase* call)
{
    // Drops the state and the destroyed connections together, so a call that has stopped ringing
    // does not report its destruction here later.
    if (!call->disconnect(this))
        APP_LOG(4) << "call->disconnect( this ) failed";
    for (const MenuBar::LayoutItem& item : m_Layout.getActionItems(true)) {
        QObject* menuItem = m_ActionStore->getMenuItem(item.getId());
        if (!menuItem) {
            APP_LOG(4) << "menuItem failed. Continuing/breaking with failed assertion";
            break;
        }
        // Cuts the entry from this call alone; its connections to another ringing call stay.
        if (!menuItem->disconnect(call))
            APP_LOG(4) << "menuItem->disconnect( call ) failed";
    }
}

void IncomingCallHandler::onCallStateChanged(CallBase* call)
{
    // Still ringing means nothing to do. Any other state, be it answered, declined or ended, takes
    // the call out.
    if (!call || call->getCallState() == ringingStateOf(call))
        return;
    disconnectCall(call);
    if (m_Calls.removeAll(call) != 1)
        APP_LOG(4) << "m_Calls.removeAll( call ) == 1 failed";
    // If two calls were ringing, the list is now down to one and the entries come back for the
    // call that is left.
    processCalls();
}

// Reached only by a call that is deleted while it is still in the list, as leaving the ringing
// state cuts this connection first.
void IncomingCallHandler::onCallDestroyed(CallBase* call)
{
    // Only the address is compared: the object is gone, and so are its connections.
    if (m_Calls.removeAll(call) <= 0)
        APP_LOG(4) << "m_Calls.removeAll( static_cast< Orq::MediaEngine::CallBasePtr * > ( call )) > 0 failed";
    processCalls();
}

void IncomingCallHandler::onVideoDeviceAvailabilityChanged(bool available)
{
    // Overwrites the remembered answer, so after this signal the cameras are not listed again.
    m_VideoAvailable = available ? 1 : 0;
    processCalls();
}

IncomingCallHandler::ItemStates IncomingCallHandler::getItemStates() const
{
    ItemStates states;
    // With two ringing calls each entry is connected to both, so a pick would act on both. The
    // entries are therefore offered only when exactly one call rings.
    if (m_Calls.size() != 1)
        return states;
    const CallBase* call = m_Calls.constFirst();
    states.accept = isVekCall(call);
    states.answer = !states.accept;
    // The call is asked first, so an audio call does not cause the cameras to be listed. An
    // ordinary video call with a camera present yields answer and video; a desk-phone audio call
    // yields accept alone.
    states.video = call->isVideo() && videoAvailable();
    return states;
}

bool IncomingCallHandler::videoAvailable() const
{
    // A negative value means not yet known. The first question lists the cameras and keeps the
    // result as 0 or 1; without a video handler it is 0.
    if (m_VideoAvailable < 0)
        m_VideoAvailable = m_VideoHandler && hasCamera(m_VideoHandler) ? 1 : 0;
    return m_VideoAvailable == 1;
}

// Votes on every known entry at each pass, false as well as true, so what an earlier call had
// switched on is withdrawn.
void IncomingCallHandler::processCalls()
{
    const ItemStates states = getItemStates();
    for (const MenuBar::LayoutItem& item : m_Layout.getActionItems(true)) {
        if (item.getType() != MenuBar::ItemType::EMenuBarAction) {
            APP_LOG(4) << "item.getType() == MenuBar::ItemType::EMenuBarAction failed. Continuing/breaking with "
                          "failed assertion";
            continue;
        }
        bool value = false;
        switch (item.getId()) {
        case ActionId::EAcceptIncomingVekCall:
            value = states.accept;
            break;
        case ActionId::EAnswerIncomingCallWithAudio:
            value = states.answer;
            break;
        case ActionId::EAnswerIncomingCallWithVideo:
            value = states.video;
            break;
        case ActionId::EDeclineIncomingCall:
            value = states.accept || states.answer;
            // Either state means that exactly one call is ringing, and such a call can be declined
            // whatever its kind.
            break;
        default:
            APP_LOG(4) << "invalid type: " << int(item.getType());
            APP_LOG(4) << "false failed. Continuing/breaking with failed assertion";
            // An entry with an unknown id is left without a vote.
            continue;
        }
        Menu::MenuItem* menuItem = m_ActionStore->getMenuItem(static_cast<ActionId::Value>(item.getId()));
        if (!menuItem) {
            APP_LOG(4) << "menuItem failed. Continuing/breaking with failed assertion";
            continue;
        }
        menuItem->getAggregator()->setEnabledBySender(value, this);
        menuItem->getAggregator()->setVisibleBySender(value, this);
    }
}

} // namespace Utils
