// Desktop sharing of a session: the target selector, the control panel and the share's errors.
#include "Utils/Comms/communication_session_ui_data.h"

#include "Models/Chat/message_model.h"
#include "Providers/factory.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Comms/communication_session_ui_helper.h"
#include "application.h"
#include "libqml/window/main_window.h"
#include "libqml/window/share_control_panel.h"
#include "libqml/window/yrm_share_selector.h"

#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/YrmHandler.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <QScreen>

namespace Utils {

using Orq::Webcollab::WebcollabNew;

namespace {

} // namespace

// Returns null alike for no session, no share and a share of another class, so callers need a
// single check.
WebcollabNew* CommunicationSessionUiData::shareOf(const Orq::Controllers::CommunicationSession* session)
{
    return session ? qobject_cast<WebcollabNew*>(session->getWebCollab()) : nullptr;
}

// Same contract as shareOf(), for the handler that starts shares and asks for the right to share.
Orq::Controllers::YrmHandler* CommunicationSessionUiData::shareHandlerOf(
    const Orq::Controllers::CommunicationSession* session)
{
    return session ? qobject_cast<Orq::Controllers::YrmHandler*>(session->getYrmHandler()) : nullptr;
}

// Moves this object's connections from the former share to the session's present one. A call with
// an unchanged share returns at once, so no slot gets connected twice.
void CommunicationSessionUiData::connectShare()
{
    WebcollabNew* share = shareOf(m_Session);
    if (share == m_ConnectedShare)
        return;
    if (m_ConnectedShare) {
        // Removes every connection from the old share to this object, including those
        // openShareControlPanel() made, so a late signal of it cannot act on the new share.
        m_ConnectedShare->disconnect(this);
        if (m_MessageModel)
            m_MessageModel->disconnectWebcollab(m_ConnectedShare);
    }
    m_ConnectedShare = share;
    // Sent before the null check, so that the loss of a share is announced as well.
    emit receivedShareChanged();
    if (!share)
        return;
    connectShareNotes();
    CHECKED_CONNECT(share, &WebcollabNew::kicked, this, &CommunicationSessionUiData::onKickedFromShare);
    // The lambda has this object as its context and is therefore also removed by the disconnect
    // above when the share changes.
    CHECKED_CONNECT(share, &WebcollabNew::shareStopped, this, [this]() { handleShareChanged(false); });
    CHECKED_CONNECT(share, &WebcollabNew::stateChanged, this, &CommunicationSessionUiData::webcollabStateChanged);
    CHECKED_CONNECT(
        share, &WebcollabNew::isFloorHolderChanged, this, &CommunicationSessionUiData::webcollabStateChanged);
    CHECKED_CONNECT(share, &WebcollabNew::yrmError, this, &CommunicationSessionUiData::onYrmError);
    CHECKED_CONNECT(share, &WebcollabNew::roomIsClosing, this, &CommunicationSessionUiData::onRoomIsClosing);
    CHECKED_CONNECT(share, &WebcollabNew::stoppedForContentDestroyed, this,
        &CommunicationSessionUiData::onShareStoppedForContentDestroyed);
}

// Deletes both windows at once instead of waiting for the event loop. Either may be missing, as
// deleting null does nothing. The selector's destroyed() still reaches the share it was connected
// to and ends the preparing state.
void CommunicationSessionUiData::deleteShareWindows()
{
    delete m_ShareSelectorWindow.data();
    if (m_ShareControlPanel) {
        // Going with the session's interface is no decision of the user to stop the share.
        disconnect(
            m_ShareControlPanel, &QObject::destroyed, this, &CommunicationSessionUiData::shareControlPanelClosed);
        delete m_ShareControlPanel.data();
    }
}

// Gives the share only while the user is viewing it, and null in all other states.
// receivedShareChanged() is sent at every state change, so the value has to be read again then.
QObject* CommunicationSessionUiData::getReceivedShare() const
{
    WebcollabNew* share = shareOf(m_Session);
    return share && share->getState() == WebcollabNew::Viewing ? share : nullptr;
}

// Describes the user's own share. A missing share counts as Idle and, like Viewing, gives an empty
// text.
QString CommunicationSessionUiData::getShareStatus() const
{
    const WebcollabNew* share = shareOf(m_Session);
    switch (share ? share->getState() : int(WebcollabNew::Idle)) {
    case WebcollabNew::Starting:
        return tr("Starting your share...", "Share status in the session's window");
    case WebcollabNew::Sharing:
        return tr("You are sharing your screen", "Share status in the session's window");
    case WebcollabNew::SharePaused:
        return tr("Your share is paused", "Share status in the session's window");
    default:
        return QString();
    }
}

// Depends on the connection alone and not on an existing share, because openYrmTargetSelector()
// asks the session to create one when needed.
bool CommunicationSessionUiData::isShareAvailable() const
{
    return m_Facts.connected;
}

QML::YrmShareSelector* CommunicationSessionUiData::shareSelector() const
{
    return m_ShareSelectorWindow.data();
}

QML::ShareControlPanel* CommunicationSessionUiData::shareControlPanel() const
{
    return m_ShareControlPanel.data();
}

// Opens the window for choosing what to share, or brings forward the one already open. The share
// may still be missing after ensureWebCollab(), which is why each later use of it is guarded.
void CommunicationSessionUiData::openYrmTargetSelector()
{
    APP_TRACE_SCOPE();
    if (m_Session && !m_Session->getWebCollab())
        m_Session->ensureWebCollab();
    WebcollabNew* share = shareOf(m_Session);
    if (share) {
        // Done at each opening, also when the window already exists, so the list of targets is
        // brought up to date.
        share->updateScrapers();
        share->setPreparingShare();
    }
    if (!m_ShareSelectorWindow) {
        // The selector takes over the always-on-top setting of the session's window, since it
        // could otherwise end up hidden behind it.
        const auto* window = qobject_cast<const QML::Window*>(m_Window.data());
        auto* selector = new QML::YrmShareSelector(m_Session, window && window->alwaysOnTop());
        if (!selector->loadQML(QString::fromLatin1(QML::YrmShareSelector::KQmlUrl), true)) {
            APP_LOG(4) << "window->loadQML(\"" << QML::YrmShareSelector::KQmlUrl
                       << "\") failed. Returning from failed assertion";
            delete selector;
            return;
        }
        // Stored only after the QML has loaded; after a failure the pointer stays empty and the
        // next call tries again.
        m_ShareSelectorWindow = selector;
        CHECKED_CONNECT(
            selector, &QML::YrmShareSelector::cancelled, selector, &QObject::deleteLater, Qt::QueuedConnection);
        CHECKED_CONNECT(
            selector, &QML::YrmShareSelector::accepted, selector, &QObject::deleteLater, Qt::QueuedConnection);
        // Not queued, so the control panel opens while the selector still exists; the queued
        // deletion follows later.
        CHECKED_CONNECT(
            selector, &QML::YrmShareSelector::accepted, this, &CommunicationSessionUiData::openShareControlPanel);
        if (share) {
            // Bound to destroyed() and not to the two answers, so the preparing state ends however
            // the selector goes, be it through closeYrmTargetSelector() or deleteShareWindows().
            CHECKED_CONNECT(selector, &QObject::destroyed, share, &WebcollabNew::unsetPreparingShare);
            CHECKED_CONNECT(share, &WebcollabNew::joinedShareWhilePreparing, selector, &QObject::deleteLater);
        }
    }
    QML::YrmShareSelector* selector = m_ShareSelectorWindow;
    // Only a hidden selector is placed; one already on screen stays where the user has moved it.
    if (!selector->isVisible()) {
        QWindow* reference = m_Window;
        if (!reference) {
            Application* app = Application::instance();
            reference = app ? app->getMainWindow() : nullptr;
        }
        if (reference) {
            const QSize half(selector->width() / 2, selector->height() / 2);
            // Centres the selector on the reference window: for a window of 1000 x 800 at the
            // origin, whose centre is (499, 399), a selector of 400 x 300 is placed at (299, 249).
            QPoint position = reference->geometry().center() - QPoint(half.width(), half.height());
            if (QScreen* screen = reference->screen()) {
                selector->setScreen(screen);
                // A result of exactly (0, 0) is taken as no useful position, and the centre of the
                // screen's available area is used instead.
                if (position == QPoint(0, 0))
                    position = screen->availableGeometry().center() - QPoint(half.width(), half.height());
            }
            selector->setPosition(position);
        }
    }
    selector->showAndActivate();
    // Choosing a new target interrupts a running share. Only then is cancelling connected to
    // shareSelectorCancelled(), which takes the share up again; the unique connection allows for
    // the same selector being opened repeatedly.
    if (share && share->getState() == WebcollabNew::Sharing) {
        share->stopShare();
        CHECKED_CONNECT(selector, &QML::YrmShareSelector::cancelled, this,
            &CommunicationSessionUiData::shareSelectorCancelled, Qt::UniqueConnection);
    }
}

// Deletion waits for the event loop, because webcollabStateChanged() calls this from within a
// signal of the share.
void CommunicationSessionUiData::closeYrmTargetSelector()
{
    APP_TRACE_SCOPE();
    if (m_ShareSelectorWindow)
        m_ShareSelectorWindow->deleteLater();
}

// Resumes the share that opening the selector had interrupted, and does nothing unless it is now
// paused. The owner of the session may start at once, while others have to ask for the right to
// share first.
void CommunicationSessionUiData::shareSelectorCancelled()
{
    WebcollabNew* share = shareOf(m_Session);
    Orq::Controllers::YrmHandler* handler = shareHandlerOf(m_Session);
    if (!share || !handler || share->getState() != WebcollabNew::SharePaused)
        return;
    if (handler->isSessionOwner())
        handler->startShare();
    else
        handler->requestSharePass();
}

// Runs both when a target is accepted and at each state change while sharing. The panel is built
// once, and later calls only show it.
void CommunicationSessionUiData::openShareControlPanel()
{
    if (!m_ShareControlPanel) {
        auto* panel = new QML::ShareControlPanel(m_Session,
            m_ProvidersFactory ? m_ProvidersFactory->getCommunicationSessionUiHelper() : nullptr, m_SessionManager);
        m_ShareControlPanel = panel;
        // Queued: the panel must not be deleted inside the share's own signal.
        if (WebcollabNew* share = shareOf(m_Session)) {
            // The share can outlive the panel, and these connects run again for the next one; the
            // unique connection keeps onShareStopped() from being called several times for one
            // signal.
            connect(share, &WebcollabNew::yrmError, this, &CommunicationSessionUiData::onShareStopped,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
            connect(share, &WebcollabNew::shareStopped, this, &CommunicationSessionUiData::onShareStopped,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        }
        if (Orq::Controllers::YrmHandler* handler = shareHandlerOf(m_Session))
            connect(handler, &Orq::Controllers::YrmHandler::stoppedOnError, this,
                &CommunicationSessionUiData::onShareStopped,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        CHECKED_CONNECT(panel, &QML::ShareControlPanel::showShareSelector, this,
            &CommunicationSessionUiData::openYrmTargetSelector, Qt::QueuedConnection);
        // Destroying the panel counts as the user's wish to stop sharing. Code that removes it for
        // another reason has to disconnect this first, as onShareStopped() and
        // deleteShareWindows() do.
        CHECKED_CONNECT(panel, &QObject::destroyed, this, &CommunicationSessionUiData::shareControlPanelClosed);
        if (m_Window && m_Window->screen())
            panel->moveToTopRight(m_Window->screen()->availableGeometry());
        else if (QScreen* screen = panel->screen())
            panel->moveToTopRight(screen->availableGeometry());
    }
    m_ShareControlPanel->show();
    // A minimised session window stays minimised, so starting a share does not bring it back.
    if (m_Window && m_Window->windowState() != Qt::WindowMinimized)
        emit showAndActivateWindow(false);
}

// Three signals lead here and one stop may send more than one of them; the later calls find no
// panel and return.
void CommunicationSessionUiData::onShareStopped()
{
    if (!m_ShareControlPanel)
        return;
    // Closed by the share, not by the user: the share is not to be stopped again.
    disconnect(m_ShareControlPanel, &QObject::destroyed, this, &CommunicationSessionUiData::shareControlPanelClosed);
    m_ShareControlPanel->close();
    // With the pointer cleared, the next share builds a new panel instead of showing the closed
    // one.
    m_ShareControlPanel = nullptr;
}

// Stops the share after the user has closed the panel, but only one that is the user's own and
// running; a paused or received share goes on. The panel is already being destroyed here and must
// not be used.
void CommunicationSessionUiData::shareControlPanelClosed()
{
    WebcollabNew* share = shareOf(m_Session);
    if (share && share->isOwner() && share->getState() == WebcollabNew::Sharing)
        share->stop();
}

// Keeps the windows in step with the share: sharing brings up the control panel, and viewing
// closes the selector. The signal precedes the null check, so listeners hear of a missing share
// too.
void CommunicationSessionUiData::webcollabStateChanged()
{
    WebcollabNew* share = shareOf(m_Session);
    emit receivedShareChanged();
    if (!share)
        return;
    // Once connected, an earlier error no longer applies. This also clears the warning set by
    // onRoomIsClosing() at the next state change.
    if (share->yrmSessionState() == WebcollabNew::YrmConnected)
        setYrmError(QString());
    if (share->getState() == WebcollabNew::Sharing)
        openShareControlPanel();
    else if (share->getState() == WebcollabNew::Viewing)
        closeYrmTargetSelector();
}

// The type chooses the group of texts and the code the text within it. An unknown type or a code
// without text leaves the error shown before in place.
void CommunicationSessionUiData::onYrmError(YRMClient::YRMLIBERROR code, YRMClient::ErrorType type)
{
    QString text;
    switch (type) {
    case YRMClient::StartError:
        text = StringHelper::shareStartErrorText(code);
        break;
    case YRMClient::ConnectError:
        text = StringHelper::shareConnectErrorText(code);
        break;
    case YRMClient::InitiateError:
        text = StringHelper::shareInitiateErrorText(code);
        break;
    default:
        break;
    }
    if (text.isEmpty())
        return;
    APP_LOG(2) << QStringLiteral("Showing error for error code %1 and type %2").arg(code).arg(int(type));
    setYrmError(text);
}

// Warns the owner only, and only about the session's present share: sender() must be that share,
// so a direct call has no effect. Seconds are cut to whole minutes, so 300 gives 5 and 90 gives 1.
void CommunicationSessionUiData::onRoomIsClosing(uint secs)
{
    WebcollabNew* share = shareOf(m_Session);
    if (!share || sender() != share || !share->isOwner())
        return;
    setYrmError(tr("Your share will close in %1 minute(s) due to inactivity unless you continue using the share "
                   "before that.",
        "ERROR")
                    .arg(secs / 60));
}

// Uses the same error text as the other share errors, so the next state change of a connected
// share clears it as well.
void CommunicationSessionUiData::onShareStoppedForContentDestroyed()
{
    setYrmError(tr("Unable to continue share, selected application or screen not available.", "ERROR"));
}

} // namespace Utils
