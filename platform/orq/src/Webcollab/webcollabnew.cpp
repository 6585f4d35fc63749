/*
 * Runs one share as a state machine, for the user's own share as well as for viewing another
 * participant's. A start goes from beginShare through Starting to settleStart, which ends in
 * Sharing or back in Idle with yrmError; presentFrame switches to Viewing, and stop leads to
 * Ended. State changes pass through setState, which keeps ownership, the preview timer and
 * canStart in step. The target comes from models that updateScrapers refills, carrying the choice
 * over to the matching new object.
 */
#include <Orq/Webcollab/ApplicationIcons.h>
#include <Orq/Webcollab/ScraperListModel.h>
#include <Orq/Webcollab/WebcollabNew.h>
#include <Orq/Webcollab/WindowModel.h>

#include <YRMClient/ScrapingObject.h>
#include <YRMClient/ScrapingObjectManager.h>

#include "orqlog.h"

#include <QTimer>
#include <QUuid>

namespace Orq {
namespace Webcollab {

namespace {

// How often the preview of the user's running share is renewed.
const int KPreviewIntervalMs = 1000;

// SharePaused is left out on purpose of the callers: canStart and beginShare then let a paused
// share go on.
bool running(int state)
{
    return state == WebcollabNew::Starting || state == WebcollabNew::Sharing || state == WebcollabNew::Reconnecting;
}

} // namespace

WebcollabNew::WebcollabNew(QObject* parent)
    : QObject(parent)
    , m_Displays(new ScraperListModel(this))
    , m_Applications(new ScraperListModel(this))
    , m_WindowModel(new WindowModel(this))
    , m_ApplicationIcons(new ApplicationIcons(this))
    , m_ShareId(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_PreviewTimer(new QTimer(this))
{
    // Queued connections can carry these signal arguments only once their types are registered.
    qRegisterMetaType<YRMClient::YRMLIBERROR>();
    qRegisterMetaType<YRMClient::ErrorType>();
    m_PreviewTimer->setInterval(KPreviewIntervalMs);
    connect(m_PreviewTimer, &QTimer::timeout, this, &WebcollabNew::onPreviewTick);
}

WebcollabNew::~WebcollabNew() = default;

void WebcollabNew::setState(int state)
{
    if (state == m_State)
        return;
    // Read before the state changes, to signal only a real difference: Starting to Sharing is
    // silent, while Sharing to SharePaused with a target chosen turns canStart true.
    const bool couldStart = canStart();
    m_State = state;
    // The user owns the share only while it is the user's own: an ended one, or another
    // participant's, is not.
    if (m_State == Idle || m_State == Viewing || m_State == Ended)
        m_Owner = false;
    if (m_State == Sharing && m_PreviewEnabled)
        m_PreviewTimer->start();
    else
        m_PreviewTimer->stop();
    emit stateChanged();
    if (couldStart != canStart())
        emit canStartChanged();
}

void WebcollabNew::setFloorHolder(bool holder)
{
    if (holder == m_FloorHolder)
        return;
    m_FloorHolder = holder;
    emit isFloorHolderChanged();
}

void WebcollabNew::kick()
{
    ORQ_LOG(2) << "Dismissed from share";
    emit kicked();
}

void WebcollabNew::kickParticipant(const QString& jid)
{
    if (!hasRoom())
        return;
    ORQ_LOG(2) << "Took " << jid << " out of the share";
    m_Kicked.append(jid);
}

void WebcollabNew::stop()
{
    // Keeps shareStopped from being emitted again for a share that has already ended.
    if (m_State == Idle || m_State == Ended)
        return;
    // The next share starts from its own first frame, not from this one.
    m_LastFrame = QImage();
    // Sharer and floor are cleared before the state, so slots on stateChanged already see them
    // reset.
    setCurrentSharer(QString());
    setFloorHolder(false);
    setState(Ended);
    emit shareStopped();
}

bool WebcollabNew::canStart() const
{
    return m_CurrentScraper && !running(m_State);
}

QObject* WebcollabNew::getCurrentScraper() const
{
    return m_CurrentScraper.data();
}

void WebcollabNew::setCurrentScraper(QObject* scraper)
{
    // An object of another type casts to null and so clears the choice, just as passing null does.
    auto* target = qobject_cast<YRMClient::ScrapingObject*>(scraper);
    if (scraper && !target)
        ORQ_LOG(3) << "Not a share target: " << scraper;
    if (target == m_CurrentScraper)
        return;
    const bool couldStart = canStart();
    m_CurrentScraper = target;
    emit currentScraperChanged();
    if (couldStart != canStart())
        emit canStartChanged();
}

QAbstractItemModel* WebcollabNew::displayScraperModel() const
{
    return m_Displays;
}

QAbstractItemModel* WebcollabNew::applicationScraperModel() const
{
    return m_Applications;
}

QObject* WebcollabNew::windowModelObject() const
{
    return m_WindowModel;
}

QObject* WebcollabNew::applicationIconsObject() const
{
    return m_ApplicationIcons;
}

void WebcollabNew::setPreviewEnabled(bool enabled)
{
    if (enabled == m_PreviewEnabled)
        return;
    m_PreviewEnabled = enabled;
    // The timer follows the same condition as in setState: it runs only while sharing with the
    // preview enabled.
    if (m_State == Sharing && enabled)
        m_PreviewTimer->start();
    else
        m_PreviewTimer->stop();
    emit previewEnabledChanged();
}

QImage WebcollabNew::getSharePreview() const
{
    // A paused share can still be previewed on request, though its timer is stopped.
    if (!m_CurrentScraper || (m_State != Sharing && m_State != SharePaused))
        return QImage();
    const qint64 target = m_CurrentScraper->getScrapingTarget();
    YRMClient::Option<QImage> image;
    switch (m_CurrentScraper->getType()) {
    case YRMClient::ScrapingObject::Application:
        image = YRMClient::ScrapingObjectManager::getApplicationImage(target);
        break;
    case YRMClient::ScrapingObject::Windows:
        image = YRMClient::ScrapingObjectManager::getWindowImage(target);
        break;
    default:
        image = YRMClient::ScrapingObjectManager::getDisplayImage(target);
        break;
    }
    return image.value();
}

// Folds the share's states into three: a paused share still counts as connected, and an ended one
// as idle.
WebcollabNew::YrmSessionState WebcollabNew::yrmSessionState() const
{
    switch (m_State) {
    case Sharing:
    case SharePaused:
    case Viewing:
        return YrmConnected;
    case Starting:
    case Reconnecting:
        return YrmConnecting;
    default:
        return YrmIdle;
    }
}

void WebcollabNew::updateScrapers()
{
    // The resets release the old objects with deleteLater, so this one can still be read by the
    // searches below.
    const QPointer<YRMClient::ScrapingObject> previous = m_CurrentScraper;
    m_Displays->reset(YRMClient::ScrapingObjectManager::displays(m_Displays));
    m_Applications->reset(YRMClient::ScrapingObjectManager::applications(m_Applications));
    m_WindowModel->reset(YRMClient::ScrapingObjectManager::windows(m_WindowModel));
    QList<qint64> pids;
    for (const YRMClient::ScrapingObject* application : m_Applications->scrapers())
        pids << application->getScrapingTarget();
    m_ApplicationIcons->load(pids);
    // The chosen target stays chosen while it can still be shared.
    if (previous && previous != m_WindowModel->windowScraper()) {
        // Finds the new object for the same target, first among displays, then among applications.
        // If neither has it, the choice becomes null and canStart turns false.
        YRMClient::ScrapingObject* same = m_Displays->find(previous);
        if (!same)
            same = m_Applications->find(previous);
        setCurrentScraper(same);
    }
}

void WebcollabNew::setDefaultScraper()
{
    if (m_Displays->scrapers().isEmpty())
        updateScrapers();
    // value(0) gives null for an empty list, which clears the choice.
    setCurrentScraper(m_Displays->scrapers().value(0));
}

void WebcollabNew::setAero(bool enabled)
{
    m_AeroEnabled = enabled;
}

void WebcollabNew::setPreparingShare()
{
    if (m_PreparingShare)
        return;
    m_PreparingShare = true;
    emit preparingShareChanged();
}

void WebcollabNew::unsetPreparingShare()
{
    if (!m_PreparingShare)
        return;
    m_PreparingShare = false;
    emit preparingShareChanged();
}

void WebcollabNew::stopShare()
{
    // Despite its name this only pauses: owner and floor are kept, and beginShare resumes through
    // Starting.
    if (m_State != Sharing)
        return;
    ORQ_LOG(2) << "Share paused";
    setState(SharePaused);
}

void WebcollabNew::beginShare()
{
    if (!m_CurrentScraper) {
        ORQ_LOG(3) << "No share target chosen";
        // Deferred so that the caller hears of the error after this call has returned, as with a
        // refusal by the service. Having this object as context drops the signal if it is deleted
        // first.
        QTimer::singleShot(0, this, [this] { emit yrmError(YRMClient::CaptureFailed, YRMClient::StartError); });
        return;
    }
    if (running(m_State))
        return;
    ORQ_LOG(2) << "Share of " << m_CurrentScraper->getName() << " requested";
    setState(Starting);
    // The service answers on a later turn, as a real one answers over the network.
    QTimer::singleShot(0, this, &WebcollabNew::settleStart);
}

void WebcollabNew::askSharePass(bool participantShareEnabled)
{
    if (!participantShareEnabled) {
        ORQ_LOG(2) << "The owner does not let participants share";
        QTimer::singleShot(0, this, [this] { emit yrmError(YRMClient::NotAllowed, YRMClient::StartError); });
        return;
    }
    beginShare();
}

void WebcollabNew::settleStart()
{
    // A stop before the answer leaves the state at Ended, and the late answer is ignored. If
    // begin, stop and begin happen in one turn, the first answer settles the share and the second
    // does nothing.
    if (m_State != Starting)
        return;
    if (m_RefusalCode != YRMClient::NoError) {
        ORQ_LOG(2) << "Share refused with " << int(m_RefusalCode);
        // The state goes back first, so a slot on yrmError may start again. The refusal itself
        // stays set until setRefusal changes it.
        setState(Idle);
        emit yrmError(m_RefusalCode, m_RefusalType);
        return;
    }
    // Set ahead of the state, so that slots on stateChanged see the user as owner and floor
    // holder.
    m_Owner = true;
    setFloorHolder(true);
    setState(Sharing);
}

void WebcollabNew::setRefusal(YRMClient::YRMLIBERROR code, YRMClient::ErrorType type)
{
    m_RefusalCode = code;
    m_RefusalType = type;
}

void WebcollabNew::presentFrame(const QImage& frame, const QString& sharerJid)
{
    // A frame without a sharer keeps the one already known.
    if (!sharerJid.isEmpty())
        setCurrentSharer(sharerJid);
    // Only the first frame switches the state. It takes the floor from the user, and setState
    // drops ownership, so an own share gives way to the participant's.
    if (m_State != Viewing) {
        setFloorHolder(false);
        setState(Viewing);
        if (m_PreparingShare)
            emit joinedShareWhilePreparing();
    }
    m_LastFrame = frame;
    emit frameChanged(frame);
}

void WebcollabNew::endPeerShare()
{
    // Without this check the user's own share would be stopped as well.
    if (m_State != Viewing)
        return;
    ORQ_LOG(2) << "The participant's share ended";
    stop();
}

void WebcollabNew::closeRoom()
{
    if (!hasRoom())
        return;
    ORQ_LOG(2) << "The service closed the share's room";
    // Goes out before stop, so listeners learn the reason ahead of shareStopped.
    emit roomClosed();
    stop();
}

void WebcollabNew::setCurrentSharer(const QString& jid)
{
    if (jid == m_CurrentSharer)
        return;
    // The signal carries both names, so the old one is saved before it is overwritten.
    const QString old = m_CurrentSharer;
    m_CurrentSharer = jid;
    emit currentSharerChanged(old, jid);
}

void WebcollabNew::failRunningShare()
{
    if (!running(m_State) && m_State != SharePaused)
        return;
    ORQ_LOG(2) << "The service ended the share on an error";
    // Bypasses stop, so listeners get stoppedOnError and no shareStopped.
    setFloorHolder(false);
    setState(Ended);
    emit stoppedOnError();
}

void WebcollabNew::loseSharedContent()
{
    if (!running(m_State) && m_State != SharePaused)
        return;
    ORQ_LOG(2) << "The shared content is gone";
    // Here shareStopped comes first and the reason follows.
    stop();
    emit stoppedForContentDestroyed();
}

void WebcollabNew::warnRoomClosing(uint secs)
{
    emit roomIsClosing(secs);
}

void WebcollabNew::onPreviewTick()
{
    // The new number tells listeners that the preview is due to be fetched again; no image is
    // captured here.
    ++m_SharePreviewId;
    emit sharePreviewIdChanged();
}

} // namespace Webcollab
} // namespace Orq
