#include "incoming_call_handler.h"

#include "Models/communications_model.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/aggregation_enabler.h"
#include "Utils/app_logging.h"
#include "Utils/communication_session_ui_data.h"

#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/IMediaHandlerVideo.h>

#include <QAbstractItemModel>

namespace Utils {

namespace {

using MenuBar::ActionId;

Orq::MediaEngine::CallBase* callOf(const CommunicationSessionUiData* uiData)
{
    Orq::Controllers::CommunicationSession* session = uiData ? uiData->getSession() : nullptr;
    return session ? session->getCall().data() : nullptr;
}

// A call that the desk phone places is accepted, not answered.
bool isVekCall(const Orq::MediaEngine::CallBase* call)
{
    const int type = call ? call->getCallType() : -1;
    return type == Orq::MediaEngine::CallBase::Vek || type == Orq::MediaEngine::CallBase::VekConference;
}

} // namespace

IncomingCallHandler::IncomingCallHandler(MenuActionStore* store, const MenuBarLayout& layout,
    QAbstractItemModel* communications, Orq::MediaEngine::IMediaHandlerVideo* videoHandler, QObject* parent)
    : QObject(parent)
    , m_ActionStore(store)
    , m_Layout(layout)
    , m_Communications(communications)
{
    APP_LOG(2) << "IncomingCallHandler created";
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
        case ActionId::EAcceptIncomingVekCall:
        case ActionId::EAnswerIncomingCallWithAudio:
            CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, this, &IncomingCallHandler::onAccept);
            break;
        case ActionId::EAnswerIncomingCallWithVideo:
            CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, this, &IncomingCallHandler::onAnswerWithVideo);
            break;
        case ActionId::EDeclineIncomingCall:
            CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, this, &IncomingCallHandler::onDecline);
            break;
        default:
            break;
        }
    }
    if (videoHandler) {
        QList<Orq::MediaEngine::IMediaHandlerVideo::Camera> cameras;
        m_VideoAvailable = videoHandler->GetCameras(cameras) && !cameras.isEmpty();
        CHECKED_CONNECT(videoHandler, &Orq::MediaEngine::IMediaHandlerVideo::videoDeviceAvailabilityChanged, this,
            &IncomingCallHandler::onVideoDeviceAvailabilityChanged);
    }
    if (m_Communications) {
        CHECKED_CONNECT(
            m_Communications.data(), &QAbstractItemModel::rowsInserted, this, &IncomingCallHandler::onSessionsChanged);
        CHECKED_CONNECT(
            m_Communications.data(), &QAbstractItemModel::rowsRemoved, this, &IncomingCallHandler::onSessionsChanged);
        CHECKED_CONNECT(
            m_Communications.data(), &QAbstractItemModel::modelReset, this, &IncomingCallHandler::onSessionsChanged);
    }
    onSessionsChanged();
}

IncomingCallHandler::~IncomingCallHandler()
{
    APP_LOG(2) << "IncomingCallHandler destroyed";
}

void IncomingCallHandler::onSessionsChanged()
{
    for (const QPointer<CommunicationSessionUiData>& uiData : qAsConst(m_Sessions)) {
        if (uiData)
            disconnect(uiData, nullptr, this, nullptr);
    }
    m_Sessions.clear();
    const int rows = m_Communications ? m_Communications->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        auto* uiData
            = qobject_cast<CommunicationSessionUiData*>(m_Communications->index(row, 0)
                                                            .data(Models::CommunicationsModel::CommsSessionUiDataRole)
                                                            .value<QObject*>());
        if (!uiData)
            continue;
        m_Sessions.append(uiData);
        CHECKED_CONNECT(
            uiData, &CommunicationSessionUiData::stateFactsChanged, this, &IncomingCallHandler::processCalls);
    }
    processCalls();
}

CommunicationSessionUiData* IncomingCallHandler::ringingSession() const
{
    CommunicationSessionUiData* ringing = nullptr;
    for (const QPointer<CommunicationSessionUiData>& uiData : m_Sessions) {
        if (!uiData || !uiData->isRinging())
            continue;
        if (ringing)
            return nullptr;
        ringing = uiData;
    }
    return ringing;
}

IncomingCallHandler::ItemStates IncomingCallHandler::getItemStates() const
{
    ItemStates states;
    CommunicationSessionUiData* ringing = ringingSession();
    if (!ringing)
        return states;
    const Orq::MediaEngine::CallBase* call = callOf(ringing);
    states.accept = isVekCall(call);
    states.answer = !states.accept;
    states.video = call && call->isVideo() && m_VideoAvailable;
    return states;
}

void IncomingCallHandler::processCalls()
{
    const ItemStates states = getItemStates();
    for (const MenuBar::LayoutItem& item : m_Layout.getActionItems(true)) {
        if (item.getType() != MenuBar::ItemType::EMenuBarAction)
            continue;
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
            break;
        default:
            APP_LOG(4) << "invalid type: " << int(item.getType());
            APP_LOG(4) << "false failed. Continuing/breaking with failed assertion";
            continue;
        }
        Menu::MenuItem* menuItem = m_ActionStore->getMenuItem(static_cast<ActionId::Value>(item.getId()));
        if (!menuItem)
            continue;
        menuItem->getAggregator()->setEnabledBySender(value, this);
        menuItem->getAggregator()->setVisibleBySender(value, this);
    }
}

void IncomingCallHandler::onVideoDeviceAvailabilityChanged(bool available)
{
    m_VideoAvailable = available;
    processCalls();
}

void IncomingCallHandler::onAccept()
{
    if (CommunicationSessionUiData* ringing = ringingSession())
        ringing->answerCall();
}

void IncomingCallHandler::onDecline()
{
    if (CommunicationSessionUiData* ringing = ringingSession())
        ringing->declineCall();
}

void IncomingCallHandler::onAnswerWithVideo()
{
    CommunicationSessionUiData* ringing = ringingSession();
    if (Orq::MediaEngine::CallBase* call = callOf(ringing)) {
        call->accept();
        emit ringing->callNotificationAccepted();
    }
}

} // namespace Utils
