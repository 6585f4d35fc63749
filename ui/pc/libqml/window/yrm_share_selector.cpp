/*
 * Runs the window for choosing what to share and owns the preview tooltip that goes with it. The
 * QML calls showTooltip() and hideTooltip() as the pointer moves over targets; the tooltip is fed
 * from the session's web collaboration object and then placed at the cursor. Session and tooltip
 * are held in QPointers, since either can disappear while the window is open, and each use checks
 * them first. Closing the window passes through reEnableAero().
 */
#include "yrm_share_selector.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Windows/windowmanager.h"
#include "libqml/window/share_selector_tooltip.h"

#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Settings.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <QCursor>
#include <QScreen>

namespace QML {

const char* const YrmShareSelector::KQmlUrl = "qrc:/windows/CommunicationsWindow/WebCollab/YrmShareSelector.qml";

YrmShareSelector::YrmShareSelector(Orq::Controllers::CommunicationSession* session, bool stayOnTop, QWindow* parent)
    : Window(stayOnTop, true, parent)
    , m_Session(session)
    , m_Tooltip(new ShareSelectorTooltip(stayOnTop))
    , m_StayOnTop(stayOnTop)
{
    // QPointers to an object are cleared before its destroyed() signal, so a reader reacting to
    // sessionDeleted already gets null from session().
    if (session)
        CHECKED_CONNECT(session, &QObject::destroyed, this, &YrmShareSelector::sessionDeleted);
    // Starts from the flags the base class has set, so that only the minimize button and the
    // on-top hint change.
    Qt::WindowFlags flags = this->flags() & ~Qt::WindowMinimizeButtonHint;
    const bool onTop = stayOnTop
        || Orq::Settings(Orq::Settings::ApplicationSettings)
               .value(QStringLiteral("window/alwaysontop"), false)
               .toBool();
    if (onTop)
        flags |= Qt::WindowStaysOnTopHint;
    setFlags(flags);
    setWindowTitle(tr("Share"));
}

YrmShareSelector::~YrmShareSelector()
{
    // The tooltip was created without a parent and has to be deleted here.
    delete m_Tooltip.data();
}

QObject* YrmShareSelector::session() const
{
    return m_Session.data();
}

ShareSelectorTooltip* YrmShareSelector::tooltip() const
{
    return m_Tooltip.data();
}

QSize YrmShareSelector::minimumWindowSize() const
{
    return QSize(653, 450);
}

bool YrmShareSelector::handleClose()
{
    reEnableAero();
    return true;
}

bool YrmShareSelector::event(QEvent* event)
{
    // Done on each show, when the current width and height are known, and before the base class
    // handles the event.
    if (event->type() == QEvent::Show)
        Utils::WindowManager::keepWindowOnScreen(this, width(), height());
    return Window::event(event);
}

void YrmShareSelector::showTooltip(QObject* previewTarget)
{
    // The tooltip may have been destroyed on its own; a new one gets the same on-top choice as the
    // first.
    if (!m_Tooltip)
        m_Tooltip = new ShareSelectorTooltip(m_StayOnTop);
    // Without a session or a matching share object, the tooltip keeps the Aero values it had.
    if (auto* share = m_Session ? qobject_cast<Orq::Webcollab::WebcollabNew*>(m_Session->getWebCollab()) : nullptr) {
        m_Tooltip->setAeroSupported(share->isAeroSupported());
        m_Tooltip->setAeroEnabled(share->isAeroEnabled());
    }
    m_Tooltip->setPreviewTarget(previewTarget);
    const QRect available = m_Tooltip->screen() ? m_Tooltip->screen()->availableGeometry() : QRect();
    const QPoint pointer = QCursor::pos();
    // The offset is relative, so it is added to the global cursor position: pointer (100, 100)
    // with offset (5, 0) gives (105, 100).
    m_Tooltip->setPosition(pointer + ShareSelectorTooltip::placementOffset(pointer, available, m_Tooltip->size()));
    m_Tooltip->show();
    m_Tooltip->raise();
}

void YrmShareSelector::hideTooltip()
{
    if (m_Tooltip)
        m_Tooltip->hide();
}

void YrmShareSelector::reEnableAero()
{
    auto* share = m_Session ? qobject_cast<Orq::Webcollab::WebcollabNew*>(m_Session->getWebCollab()) : nullptr;
    if (!share)
        return;
    // In a state other than these three, Aero is left as it is.
    const int state = share->getState();
    if (state == Orq::Webcollab::WebcollabNew::Idle || state == Orq::Webcollab::WebcollabNew::Presenting
        || state == Orq::Webcollab::WebcollabNew::Viewing)
        share->setAero(true);
}

} // namespace QML
