/*
 * Runs the floating share panel on top of the QML window base, exposing facts about the session's
 * current call to QML. The getters keep no copies: they ask the session for its call at each read,
 * and callFactsChanged tells QML to read them again. followCall moves the signal connections
 * whenever the session switches calls, so that notification comes from the current call. The
 * panel's size is written to the user settings on destruction and read back by getPreviousSize.
 */
#include "share_control_panel.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Comms/communication_session_ui_helper.h"
#include "Utils/Windows/windowmanager.h"

#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

namespace QML {

namespace {

const QSize KMinimumWithPreview(250, 240);
// Without the preview the panel still holds its status lines and five controls.
const QSize KMinimumWithoutPreview(235, 160);
const QSize KMaximum(540, 450);
const int KCornerGap = 20;

} // namespace

const char* const ShareControlPanel::KQmlUrl = "qrc:/windows/CommunicationsWindow/WebCollab/ShareControlPanel.qml";
const char* const ShareControlPanel::KSizeKey = "sharecontrolpanel/size";

ShareControlPanel::ShareControlPanel(Orq::Controllers::CommunicationSession* session,
    Utils::CommunicationSessionUiHelper* uiHelper, Orq::Sessions::SessionManagerBase* sessionManager, QWindow* parent)
    : Window(false, true, parent)
    , m_Session(session)
    , m_UiHelper(uiHelper)
    , m_SessionManager(sessionManager)
{
    // The OR keeps the flags already set by the base constructor.
    setFlags(flags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("Share Controls"));
    // Context properties are set before loadQML so that bindings can resolve them on first
    // evaluation.
    setContextProperty(QStringLiteral("rootWindow"), this);
    setResizeMode(QQuickView::SizeViewToRootObject);
    // A null session is accepted: the connections are skipped, and followCall and the getters test
    // m_Session themselves.
    if (session) {
        // Qt clears QPointers before it emits destroyed, so QML that reads the session property
        // again on this signal gets null.
        CHECKED_CONNECT(session, &QObject::destroyed, this, &ShareControlPanel::sessionDeleted);
        CHECKED_CONNECT(
            session, &Orq::Controllers::CommunicationSession::callChanged, this, &ShareControlPanel::followCall);
    }
    // callChanged reports only later changes, so a call that already exists has to be picked up
    // here.
    followCall();
    if (!loadQML(QString::fromLatin1(KQmlUrl), true))
        APP_LOG(4) << "loadQML(" << KQmlUrl << ") failed";
}

// size() is still valid here because the base window is destroyed after this body. The session
// manager may already be gone, in which case the settings are opened with a null user data
// argument.
ShareControlPanel::~ShareControlPanel()
{
    // Whatever ended the panel, the user's size is kept for the next share.
    Orq::Settings(Orq::Settings::UserSettings, m_SessionManager ? m_SessionManager->userLocalData() : nullptr)
        .setValue(QString::fromLatin1(KSizeKey), size());
}

QObject* ShareControlPanel::session() const
{
    return m_Session.data();
}

QString ShareControlPanel::sessionTitle() const
{
    return m_UiHelper && m_Session ? m_UiHelper->formCommunicationTitle(m_Session) : QString();
}

bool ShareControlPanel::muteAvailable() const
{
    // A missing session yields a null call, so the one test below covers both no session and no
    // call.
    const Orq::MediaEngine::CallBasePtr call = m_Session ? m_Session->getCall() : Orq::MediaEngine::CallBasePtr();
    return call && call->getCallType() != Orq::MediaEngine::CallBase::Vek
        && call->getCallType() != Orq::MediaEngine::CallBase::VekConference;
}

bool ShareControlPanel::callConnected() const
{
    const Orq::MediaEngine::CallBasePtr call = m_Session ? m_Session->getCall() : Orq::MediaEngine::CallBasePtr();
    return call && call->getCallState() == Orq::MediaEngine::CallBase::Connected;
}

bool ShareControlPanel::microphoneMuted() const
{
    const Orq::MediaEngine::CallBasePtr call = m_Session ? m_Session->getCall() : Orq::MediaEngine::CallBasePtr();
    return call && call->isMicrophoneMuted();
}

void ShareControlPanel::toggleMicrophone()
{
    const Orq::MediaEngine::CallBasePtr call = m_Session ? m_Session->getCall() : Orq::MediaEngine::CallBasePtr();
    // Availability is tested again because QML can invoke this whatever its controls show. The
    // mute state is then read from the call, not from a flag here, so a mute made elsewhere is
    // toggled correctly.
    if (!call || !muteAvailable())
        return;
    if (call->isMicrophoneMuted())
        call->unmute();
    else
        call->mute();
}

void ShareControlPanel::followCall()
{
    // Without these, a previous call would go on triggering callFactsChanged, and repeated runs
    // for one call would stack up connections. Disconnecting a handle that was never connected
    // does nothing.
    disconnect(m_CallStateConnection);
    disconnect(m_CallMuteConnection);
    const Orq::MediaEngine::CallBasePtr call = m_Session ? m_Session->getCall() : Orq::MediaEngine::CallBasePtr();
    if (call) {
        m_CallStateConnection = connect(
            call.data(), &Orq::MediaEngine::CallBase::callStateChanged, this, &ShareControlPanel::callFactsChanged);
        m_CallMuteConnection = connect(call.data(), &Orq::MediaEngine::CallBase::microphoneMutedChanged, this,
            &ShareControlPanel::callFactsChanged);
    }
    // Emitted even when there is no call, so that the getters are read again and fall back to
    // false.
    emit callFactsChanged();
}

void ShareControlPanel::moveToTopRight(const QRect& area)
{
    // QRect's right edge is left + width - 1. For an area at 0,0 of 1920x1080 and a panel 300
    // wide, x is 1919 - 300 - 20 = 1599 and y is 20. The current width is used, so resize the
    // panel before placing it.
    setPosition(area.topRight().x() - width() - KCornerGap, area.top() + KCornerGap);
}

QSize ShareControlPanel::getPreviousSize() const
{
    const Orq::Settings settings(
        Orq::Settings::UserSettings, m_SessionManager ? m_SessionManager->userLocalData() : nullptr);
    const QVariant stored = settings.value(QString::fromLatin1(KSizeKey));
    return stored.canConvert<QSize>() ? stored.toSize() : QSize();
}

QSize ShareControlPanel::boundedSize(QSize requested, bool preview)
{
    // With preview, 200x500 becomes 250x450; without it, 235x450. An invalid size of -1x-1, as
    // returned when nothing is stored, becomes the minimum.
    const QSize minimum = preview ? KMinimumWithPreview : KMinimumWithoutPreview;
    return QSize(qBound(minimum.width(), requested.width(), KMaximum.width()),
        qBound(minimum.height(), requested.height(), KMaximum.height()));
}

void ShareControlPanel::moveBy(int dx, int dy)
{
    setPosition(position() + QPoint(dx, dy));
}

void ShareControlPanel::resizeBy(int dx, int dy)
{
    // Negative deltas shrink the panel. boundedSize is not applied here, so a caller that wants
    // its range must work out the deltas from a bounded size.
    resize(size() + QSize(dx, dy));
}

void ShareControlPanel::ensurePanelFitsScreen(QSize newSize)
{
    // Taking the size as an argument lets a caller check a size the window does not have yet.
    Utils::WindowManager::keepWindowOnScreen(this, newSize.width(), newSize.height());
}

void ShareControlPanel::osxWindowShadowTweak()
{
    // The size is saved first so the second resize restores it exactly: 300x200 goes to 301x201
    // and back. Resizing straight to the current size would change nothing.
    const QSize current = size();
    resize(current + QSize(1, 1));
    resize(current);
}

} // namespace QML
