/*
 * Hosts one communication session in its own window and ties its title, alerts, size and closing
 * to the session's UI data. The constructor connects the session and the UI data to the window's
 * handlers; from then on their signals raise, maximize, retitle or alert. Alerts gather while the
 * window is inactive and are settled when it gains focus, and a title that arrives in between
 * waits until then. The UI data may go away first, so handlers check the guarded pointer before
 * using it. Activate() loads and places the scene, and showAndActivate() brings the window up.
 */
#include "libqml/window/communications_window.h"

#include "Models/tabbed_communications_model.h"
#include "Providers/factory.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/functor.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/MainWindow/presence_helper.h"
#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Windows/windowmanager.h"

#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <QEvent>
#include <QResizeEvent>

namespace QML {

const char* const CommunicationsWindow::KQmlUrl = "qrc:/windows/CommunicationsWindow/CommunicationsWindow.qml";
const char* const CommunicationsWindow::KDetachedWidthKey = "detachedTab/w";
const char* const CommunicationsWindow::KDetachedHeightKey = "detachedTab/h";

CommunicationsWindow::CommunicationsWindow(Orq::Sessions::SessionManagerBase* sessionManager,
    Utils::CommunicationSessionUiData* uiData, Providers::Factory* providersFactory, bool alwaysOnTop,
    Utils::CommunicationSessionUiHelper* sessionUiHelper, Models::TabbedCommunicationsModel* tabbedModel,
    QWindow* parent)
    : Window(alwaysOnTop, false, parent)
    , m_UiData(uiData)
    , m_SessionManager(sessionManager)
    , m_ProvidersFactory(providersFactory)
    , m_SessionUiHelper(sessionUiHelper)
    , m_TabbedModel(tabbedModel)
{
    setContextProperty(
        QStringLiteral("presenceHelper"), providersFactory ? providersFactory->getPresenceHelper() : nullptr);
    setContextProperty(QStringLiteral("commsSessionUiData"), uiData);
    APP_LOG(2) << "CommunicationsWindow";

    // Windows get no activation events, only this signal: another window taking over puts the card away.
    CHECKED_CONNECT(this, &QWindow::activeChanged, this, [this] {
        if (!isActive() && m_UiData)
            m_UiData->hideParticipantMouseOver();
    });
    // session() reads m_UiData, so this works only because the initializer list has already set
    // it. Without UI data there is no session to follow.
    if (Orq::Controllers::CommunicationSession* current = session()) {
        CHECKED_CONNECT(current, &Orq::Controllers::CommunicationSession::sessionStateChanged, this,
            &CommunicationsWindow::sessionStateChanged);
        CHECKED_CONNECT(current, &Orq::Controllers::CommunicationSession::backgroundActiveChanged, this,
            &CommunicationsWindow::backgroundActivateWindow);
        CHECKED_CONNECT(current, &Orq::Controllers::CommunicationSession::handleShareActivation, this,
            &CommunicationsWindow::shareActiveInWindow);
        // A share started after the window was made counts as much as one it was made for.
        followShare();
        CHECKED_CONNECT(current, &Orq::Controllers::CommunicationSession::webCollabChanged, this,
            &CommunicationsWindow::followShare);
    }
    if (uiData) {
        // The value goes into the bit mask that event() tests against AlertBits, so AlertType has
        // to use the same bits.
        CHECKED_CONNECT(uiData, &Utils::CommunicationSessionUiData::alertUser, this,
            [this](Utils::CommunicationSessionUiData::AlertType type) { alertUser(int(type)); });
        CHECKED_CONNECT(uiData, &Utils::CommunicationSessionUiData::shareStateChanged, this,
            &CommunicationsWindow::onShareStateChanged);
        CHECKED_CONNECT(
            uiData, &Utils::CommunicationSessionUiData::titleChanged, this, &CommunicationsWindow::setTitle);
        // The scene keeps a plain pointer: once the UI object is gone it must read null.
        CHECKED_CONNECT(uiData, &QObject::destroyed, this,
            [this] { setContextProperty(QStringLiteral("commsSessionUiData"), nullptr); });
        setTextFieldActionsHandler(uiData->getTextFieldActionsHandler());
    } else {
        setTextFieldActionsHandler(nullptr);
    }

    addShortcut(Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sShowCallDebugInfoWindow),
        new Utils::Functor([this] { emit showCallDebugInfoWindow(); }, this));

    if (uiData) {
        // The shortcut above only emits this window's signal; the UI data does the work, so
        // without UI data the shortcut has no effect here.
        CHECKED_CONNECT(this, &CommunicationsWindow::showCallDebugInfoWindow, uiData,
            &Utils::CommunicationSessionUiData::showCallDebugInfoWindow);
        uiData->connectWindowSpecificSignals(this, true);
        if (Utils::Actions::CommunicationsWindowMenuActions* actions = uiData->getMenuActions())
            actions->addAlwaysOnTopAction(this);
        // titleChanged reports later changes only, so the current title is fetched once here.
        setTitle(uiData->getTitle());
    }
    resize(KDefaultWidth, KDefaultHeight);
}

CommunicationsWindow::~CommunicationsWindow()
{
    // Sent first, while getUiData() and the other members still work for a listener that calls
    // back.
    emit aboutToBeDestroyed();
    if (m_UiData) {
        // Done here because the base window still exists at this point; it is torn down after this
        // body ends.
        m_UiData->resetVideoRenderers();
        if (Utils::Actions::CommunicationsWindowMenuActions* actions = m_UiData->getMenuActions())
            actions->removeAlwaysOnTopAction();
    }
    // Once the base destructor runs, hideEvent() no longer dispatches to this class, so the signal
    // is sent by hand. A window hidden before its deletion reports false twice, and listeners must
    // accept that.
    emit windowVisible(false, this);
}

bool CommunicationsWindow::Activate()
{
    APP_LOG(2) << "CommunicationsWindow::Activate";
    if (!loadQML(QString::fromLatin1(KQmlUrl), false))
        return false;
    APP_LOG(2) << "CommunicationsWindow::Activate";
    // Placed only after a successful load, so a window whose scene failed takes no cascade place.
    Utils::WindowManager::positionCascadingWindow(this);
    return true;
}

Orq::Controllers::CommunicationSession* CommunicationsWindow::session() const
{
    // Looked up afresh on each call and null once the UI data is gone, so callers must test the
    // result.
    return m_UiData ? m_UiData->getSession() : nullptr;
}

Utils::CommunicationSessionUiData* CommunicationsWindow::getUiData() const
{
    return m_UiData.data();
}

QAbstractItemModel* CommunicationsWindow::tabbedCommunicationsModel() const
{
    return m_TabbedModel.data();
}

QSize CommunicationsWindow::minimumWindowSize() const
{
    return QSize(KDefaultWidth, KDefaultHeight);
}

// Alerts and titles

void CommunicationsWindow::alertUser(int type)
{
    if (isActive())
        return;
    // Kinds add up until focus arrives: a message (1) followed by a share (4) leaves 5.
    m_PendingAlertTypes |= type;
    setPendingAlert(true);
}

void CommunicationsWindow::setPendingAlert(bool pending)
{
    // The flag must drop before the title is applied, or setWindowTitle() would just store the
    // title as pending again.
    m_PendingAlert = pending;
    if (!pending && !m_PendingTitle.isEmpty())
        setWindowTitle(m_PendingTitle);
}

void CommunicationsWindow::setTitle(QString title)
{
    // Goes through the override below, so a title from the UI data is held back during an alert
    // too.
    setWindowTitle(title);
}

void CommunicationsWindow::setWindowTitle(const QString& title)
{
    // A flashing window keeps the title it flashes with; the newest one follows on activation.
    if (m_PendingAlert) {
        m_PendingTitle = title;
        return;
    }
    Window::setWindowTitle(title);
    // Cleared last: setPendingAlert() passes m_PendingTitle itself by reference, so clearing it
    // earlier would empty title before it was applied.
    m_PendingTitle.clear();
}

QString CommunicationsWindow::windowTitle() const
{
    // Callers get the newest title even while the window still displays the older one.
    if (m_PendingAlert && !m_PendingTitle.isEmpty())
        return m_PendingTitle;
    return Window::windowTitle();
}

bool CommunicationsWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        setPendingAlert(false);
        // Makes up for the maximizing that onShareStateChanged() puts off during an alert. With 5
        // pending, 5 & 4 is not zero and the window is maximized; with 3 it keeps its size.
        if (m_PendingAlertTypes & AlertShare)
            showMaximized();
        m_PendingAlertTypes = 0;
        break;
    case QEvent::LanguageChange:
        if (m_UiData)
            m_UiData->contactNameChanged();
        break;
    default:
        break;
    }
    // Handled events go on to the base class as well; the resize, show and hide handlers below are
    // reached through it.
    return Window::event(event);
}

void CommunicationsWindow::shareActiveInWindow()
{
    if (!isActive())
        alertUser(AlertShare);
}

void CommunicationsWindow::onShareStateChanged(bool shareOngoing)
{
    if (shareOngoing) {
        // During an alert the window keeps its size until the user turns to it. One already in
        // full screen is left there.
        if (!m_PendingAlert && !isFullscreen())
            showMaximized();
        return;
    }
    if (isFullscreen())
        setFullscreen(false);
    // Also undoes the maximizing done when the share began, not just full screen.
    showNormal();
    // A share that is over must not maximize the window on the next focus: 5 becomes 1, and the
    // message alert stays.
    m_PendingAlertTypes &= ~AlertShare;
}

void CommunicationsWindow::sessionStateChanged(
    Orq::Controllers::CommunicationSession*, unsigned int oldState, unsigned int newState, bool incoming)
{
    // Something the user started grew (a call added to a chat, say): bring it forward.
    if (!incoming && newState != 0 && newState >= oldState && !isActive()) {
        raise();
        requestActivate();
    }
}

void CommunicationsWindow::followShare()
{
    Orq::Controllers::CommunicationSession* current = session();
    // The cast gives null for no share or one of another type; the next webCollabChanged tries
    // again.
    auto* share = current ? qobject_cast<Orq::Webcollab::WebcollabNew*>(current->getWebCollab()) : nullptr;
    if (!share)
        return;
    // Once per share, however often the session announces it.
    disconnect(share, &Orq::Webcollab::WebcollabNew::stoppedForContentDestroyed, this,
        &CommunicationsWindow::sharedContentLost);
    CHECKED_CONNECT(share, &Orq::Webcollab::WebcollabNew::stoppedForContentDestroyed, this,
        &CommunicationsWindow::sharedContentLost);
}

void CommunicationsWindow::sharedContentLost()
{
    // The window says why the share stopped, where the user sees it.
    raise();
}

void CommunicationsWindow::backgroundActivateWindow()
{
    APP_LOG(0) << "Background activation of the communications window";
    Utils::WindowManager::forceRaiseAllWindowsInFront(this);
}

void CommunicationsWindow::showAndActivate()
{
    // A window at exactly (0, 0) counts as not placed yet; any other position is kept.
    if (position() == QPoint(0, 0))
        Utils::WindowManager::positionCascadingWindow(this);
    Window::showAndActivate();
}

bool CommunicationsWindow::handleClose()
{
    // Without UI data there is nobody to ask, so the close goes ahead.
    bool close = true;
    if (!m_UiData)
        return close;
    // A tab being dropped onto the main window closes its window without asking.
    if (!(m_TabbedModel && m_TabbedModel->getDraggedUiData() == m_UiData))
        close = m_UiData->closeUi();
    // Records a refusal as well: false lets resizeEvent() go on saving sizes.
    m_UiData->setClosing(close);
    return close;
}

void CommunicationsWindow::resizeEvent(QResizeEvent* event)
{
    // Sizes taken on while closing are not stored, so the next detached tab does not inherit them.
    if (!m_UiData || !m_UiData->isClosing()) {
        Orq::Settings settings(Orq::Settings::ApplicationSettings);
        settings.setValue(QString::fromLatin1(KDetachedWidthKey), width());
        settings.setValue(QString::fromLatin1(KDetachedHeightKey), height());
    }
    Window::resizeEvent(event);
}

void CommunicationsWindow::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    emit windowVisible(true, this);
}

void CommunicationsWindow::hideEvent(QHideEvent* event)
{
    Window::hideEvent(event);
    emit windowVisible(false, this);
}

// Builds a key from what is active, in fixed order: a video call with chat gives
// "comm|chat|video", an audio call with a share "comm|call|share".
QString CommunicationsWindow::helpContext() const
{
    QString context = QStringLiteral("comm");
    Orq::Controllers::CommunicationSession* current = session();
    if (!current)
        return context;
    const Orq::MediaEngine::CallBasePtr call = current->getCall();
    const bool video = call && call->isVideo();
    if (current->chatActive())
        context += QLatin1String("|chat");
    // A video call is named by its own part at the end, so "call" stands for audio alone.
    if (current->callActive() && !video)
        context += QLatin1String("|call");
    if (current->webCollabActive())
        context += QLatin1String("|share");
    if (current->isMyRoomSession())
        context += QLatin1String("|myroom");
    if (video)
        context += QLatin1String("|video");
    return context;
}

} // namespace QML
