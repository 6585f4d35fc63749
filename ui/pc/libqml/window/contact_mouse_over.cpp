#include "libqml/window/contact_mouse_over.h"

#include "Providers/factory.h"
#include "Utils/Base/app_logging.h"
#include "Utils/MainWindow/presence_helper.h"

#include <Orq/Actions/ActionId.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Actions/SourceComposite.h>
#include <Orq/Contacts/IContact.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

namespace QML {

const char* const ContactMouseOver::KQmlUrl = "qrc:/windows/MainWindow/ContactMouseOver.qml";

ContactMouseOver::ContactMouseOver(Providers::Factory* factory, QWindow* parent)
    : Window(false, true, parent)
    , m_Factory(factory)
    , m_HideTimer(new QTimer(this))
    , m_ReachTimer(new QTimer(this))
{
    setResizeMode(QQuickView::SizeViewToRootObject);
    setFlags(flags() | Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
    m_HideTimer->setSingleShot(true);
    CHECKED_CONNECT(m_HideTimer, &QTimer::timeout, this, &ContactMouseOver::hideMouseOver);
    m_ReachTimer->setSingleShot(true);
    m_ReachTimer->setInterval(KReachDelayMs);
    CHECKED_CONNECT(m_ReachTimer, &QTimer::timeout, this, &ContactMouseOver::onReachTimeout);
    // Content that takes its room a frame later (the address line Ctrl adds) could reach past the
    // screen's edge; otherwise the card stays put under a pointer on its way to it.
    CHECKED_CONNECT(this, &QWindow::widthChanged, this, &ContactMouseOver::keepOnScreen);
    CHECKED_CONNECT(this, &QWindow::heightChanged, this, &ContactMouseOver::keepOnScreen);
    if (m_Factory) {
        m_ActionsProvider = m_Factory->createActionsProvider(this, true);
        if (m_ActionsProvider) {
            using Ids = Orq::Actions::ActionIds;
            m_ActionsProvider->setAcceptedActions(
                {Ids::Chat, Ids::Call, Ids::VekCall, Ids::VideoCall, Ids::JoinRoom, Ids::ViewProfile}, true);
        }
    }
}

bool ContactMouseOver::activate()
{
    APP_ASSERT_RETURN(m_Factory, false);
    setContextProperty(QStringLiteral("presenceHelper"), m_Factory->getPresenceHelper());
    return loadQML(QString::fromLatin1(KQmlUrl), true);
}

QObject* ContactMouseOver::actionsProvider() const
{
    return m_ActionsProvider;
}

void ContactMouseOver::setContact(QObject* contact)
{
    if (contact != m_Contact) {
        QObject::disconnect(m_ContactDestroyed);
        Orq::Actions::ContactSource* previous = m_Source;
        m_Source = new Orq::Actions::ContactSource(qobject_cast<Orq::Contacts::IContact*>(contact), this);
        if (m_ActionsProvider)
            m_ActionsProvider->setActionSource(m_Source);
        delete previous;
        m_Contact = contact;
        if (contact)
            m_ContactDestroyed
                = QObject::connect(contact, &QObject::destroyed, this, &ContactMouseOver::onContactDestroyed);
        emit contactChanged();
    }
    setExtended(QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));

    m_PlacedAt = QCursor::pos();
    resize(sizeHint());
    place();
    show();
    raise();
    m_ReachTimer->stop();
    m_HideTimer->start(KHideDelayMs);
}

void ContactMouseOver::setExtended(bool extended)
{
    if (extended == m_Extended)
        return;
    m_Extended = extended;
    emit extendedChanged();
}

// A contact the service deletes while its card shows leaves nothing to show or act on.
void ContactMouseOver::onContactDestroyed()
{
    m_HideTimer->stop();
    m_ReachTimer->stop();
    hide();
    if (m_ActionsProvider)
        m_ActionsProvider->setActionSource(nullptr);
    delete m_Source;
    m_Source = nullptr;
    emit contactChanged();
}

void ContactMouseOver::hideMouseOver()
{
    m_ReachTimer->stop();
    if (frameGeometry().contains(QCursor::pos()))
        return;
    hide();
}

void ContactMouseOver::pointerLeft()
{
    if (!isVisible())
        return;
    m_ReachFrom = QCursor::pos();
    m_ReachDistance = distanceTo(m_ReachFrom);
    m_ReachTimer->start();
}

void ContactMouseOver::passRightClick(const QPointF& local)
{
    const QPoint global = mapToGlobal(local.toPoint());
    hide();
    // The card shows only for the window that has the focus; the click is that window's.
    QWindow* beneath = QGuiApplication::focusWindow();
    if (!beneath || beneath == this || !beneath->geometry().contains(global))
        return;
    // As the window system delivers a click, so that the window's pointer state follows it.
    const QPointF at = beneath->mapFromGlobal(global);
    QWindowSystemInterface::handleMouseEvent(
        beneath, at, global, Qt::RightButton, Qt::RightButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent(
        beneath, at, global, Qt::NoButton, Qt::RightButton, QEvent::MouseButtonRelease);
}

// A hand on its way to the card may be slow: the card stays while the pointer moves and comes no
// farther from it, and goes once the pointer rests elsewhere or turns away.
void ContactMouseOver::onReachTimeout()
{
    const QPoint pointer = QCursor::pos();
    const int distance = distanceTo(pointer);
    if (distance > 0 && pointer != m_ReachFrom && distance <= m_ReachDistance) {
        m_ReachFrom = pointer;
        m_ReachDistance = distance;
        m_ReachTimer->start();
        return;
    }
    hideMouseOver();
}

int ContactMouseOver::distanceTo(const QPoint& global) const
{
    const QRect card = frameGeometry();
    const int dx = qMax(0, qMax(card.left() - global.x(), global.x() - card.right()));
    const int dy = qMax(0, qMax(card.top() - global.y(), global.y() - card.bottom()));
    return dx + dy;
}

bool ContactMouseOver::handleClose()
{
    return false;
}

QPoint ContactMouseOver::placementOffset(QPoint pointer, const QRect& available, const QSize& size)
{
    if (pointer.x() > available.x())
        pointer.rx() -= available.x();
    if (pointer.y() > available.y())
        pointer.ry() -= available.y();

    int dx = KPointerGap;
    if (pointer.x() + KPointerGap + size.width() > available.width()) {
        dx = -KPointerGap - size.width();
        if (pointer.x() + dx < KPointerGap)
            dx = KPointerGap - pointer.x();
    }
    int dy = -(size.height() / 2);
    if (pointer.y() + size.height() + dy > available.height())
        dy = -size.height();
    return QPoint(dx, dy);
}

QRect ContactMouseOver::availableAt(const QPoint& pointer) const
{
    QScreen* under = QGuiApplication::screenAt(pointer);
    if (!under)
        under = QGuiApplication::primaryScreen();
    return under ? under->availableGeometry() : QRect(QPoint(0, 0), size());
}

void ContactMouseOver::place()
{
    setPosition(m_PlacedAt + placementOffset(m_PlacedAt, availableAt(m_PlacedAt), size()));
}

void ContactMouseOver::keepOnScreen()
{
    // Placed again for the pointer it came for, not where the pointer is now.
    if (isVisible() && !availableAt(m_PlacedAt).contains(geometry()))
        place();
}

} // namespace QML
