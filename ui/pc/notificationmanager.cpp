/*
 * Keeps the stack of notification toasters in the bottom right corner of the screen.
 * showNotification() creates a toaster, ranks it in m_Toasters and lays out the stack; index 0 is
 * the lowest place and is served first. Dismissing goes through the toaster itself, and the list
 * is only corrected in closed(), once the toaster is being destroyed. closed() then starts a slide
 * in which moveNotifications() lowers the toasters above the gap, and repositionNotifications()
 * sets the exact layout at its end.
 */
#include "notificationmanager.h"

#include "Providers/factory.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Windows/windowmanager.h"
#include "libqml/components/communication_notification.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QApplication>
#include <QDesktopWidget>
#include <QTimeLine>

using QML::CommunicationNotification;

namespace {

const int KSlideDurationMs = 350;
const int KScreenMargin = 5;
const int KToasterSpacing = 2;

} // namespace

NotificationManager::NotificationManager()
    : m_TimeLine(new QTimeLine(KSlideDurationMs, this))
{
    // The ease-in curve shape of the time line.
    m_TimeLine->setEasingCurve(QEasingCurve::InCurve);
    CHECKED_CONNECT(m_TimeLine, &QTimeLine::frameChanged, this, &NotificationManager::moveNotifications);
    // The slide only approximates the layout; this pass at its end sets the final positions and
    // shows waiting toasters that now fit.
    CHECKED_CONNECT(m_TimeLine, &QTimeLine::finished, this, &NotificationManager::repositionNotifications);
    // A changed screen size or screen count moves the corner the stack hangs on.
    CHECKED_CONNECT(QApplication::desktop(), SIGNAL(resized(int)), this, SLOT(repositionNotifications()));
    CHECKED_CONNECT(QApplication::desktop(), SIGNAL(screenCountChanged(int)), this, SLOT(repositionNotifications()));
}

NotificationManager::~NotificationManager() = default;

void NotificationManager::setActionsProviderFactory(Providers::Factory* factory)
{
    m_ProvidersFactory = factory;
}

CommunicationNotification* NotificationManager::showNotification(Utils::CommunicationSessionUiData* uiData, int type)
{
    APP_ASSERT_RETURN(uiData, nullptr);
    Orq::Controllers::CommunicationSession* session = uiData->getSession();
    // One toaster per session and type, so a repeat returns null. Guest toasters are exempt,
    // because one session can have several guests waiting, told apart by their contact.
    if (type != CommunicationNotification::GuestNotification && findNotification(session, type))
        return nullptr;

    // Without a factory the toaster is created with a null helper.
    Utils::CommunicationSessionUiHelper* helper
        = m_ProvidersFactory ? m_ProvidersFactory->getCommunicationSessionUiHelper() : nullptr;
    auto* toaster = new CommunicationNotification(uiData, type, helper, nullptr);
    toaster->activate();

    // An answer given elsewhere through the same uiData takes the toaster away too. Chat and call
    // signals are both connected whatever the type.
    CHECKED_CONNECT(uiData, &Utils::CommunicationSessionUiData::chatNotificationAccepted, toaster,
        &CommunicationNotification::dismiss);
    CHECKED_CONNECT(uiData, &Utils::CommunicationSessionUiData::callNotificationAccepted, toaster,
        &CommunicationNotification::dismiss);
    CHECKED_CONNECT(uiData, &Utils::CommunicationSessionUiData::chatNotificationIgnored, toaster,
        &CommunicationNotification::dismiss);
    CHECKED_CONNECT(uiData, &Utils::CommunicationSessionUiData::callNotificationIgnored, toaster,
        &CommunicationNotification::dismiss);
    // A toaster must not outlive the session it asks about.
    CHECKED_CONNECT(session, &QObject::destroyed, toaster, &CommunicationNotification::dismiss);

    // Calls go to the front and so get the lowest place, before any chat. Contacts go ahead of
    // waiting strangers, and strangers go to the end.
    if (type == CommunicationNotification::CallNotification)
        m_Toasters.prepend(toaster);
    else if (isFromContact(session))
        m_Toasters.insert(firstWaitingStranger(), toaster);
    else
        m_Toasters.append(toaster);

    // Heights are recorded under the plain QObject address because closed() runs when the toaster
    // part of the object is already gone and can no longer be asked for its size.
    QObject* key = toaster;
    m_Heights.insert(key, toaster->height());
    CHECKED_CONNECT(toaster, &QWindow::heightChanged, this, [this, key](int height) { m_Heights[key] = height; });
    CHECKED_CONNECT(toaster, &QObject::destroyed, this, &NotificationManager::closed);
    // Must come after the insertion, since the layout walks m_Toasters; this is also what first
    // shows the toaster, if there is room.
    repositionNotifications();
    return toaster;
}

bool NotificationManager::isFromContact(const Orq::Controllers::CommunicationSession* session) const
{
    Orq::Sessions::SessionManagerBase* manager = m_ProvidersFactory ? m_ProvidersFactory->getSession() : nullptr;
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts
        = manager ? manager->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    // Group sessions never count as coming from a contact, and neither does anything while the
    // factory, session manager or contact list is absent.
    const Orq::Contacts::IContact* contact = session && !session->isGroup() ? session->getContact() : nullptr;
    return contact && contacts && contacts->isListed(contact);
}

// A flood of strangers' chats must not keep a colleague's toaster waiting behind them: it takes
// the place of the first stranger's toaster that the screen has no room for yet.
int NotificationManager::firstWaitingStranger() const
{
    for (int i = 0; i < m_Toasters.size(); ++i) {
        CommunicationNotification* toaster = m_Toasters.at(i);
        // Visible toasters are passed over, so one already on screen does not lose its rank to a
        // newcomer. With a visible call, a visible stranger and two hidden strangers, the result
        // is 2.
        if (!toaster->isVisible() && toaster->getType() != CommunicationNotification::CallNotification
            && !isFromContact(toaster->getSession()))
            return i;
    }
    // Nobody to overtake: inserting at the size is the same as appending.
    return m_Toasters.size();
}

QObject* NotificationManager::findNotification(Orq::Controllers::CommunicationSession* session, int type) const
{
    for (CommunicationNotification* toaster : m_Toasters) {
        if (toaster->getSession() == session && toaster->getType() == type)
            return toaster;
    }
    return nullptr;
}

void NotificationManager::closeCallNotification(Orq::Controllers::CommunicationSession* session)
{
    if (auto* toaster = qobject_cast<CommunicationNotification*>(
            findNotification(session, CommunicationNotification::CallNotification)))
        toaster->dismiss();
}

void NotificationManager::closeGuestNotification(
    Orq::Controllers::CommunicationSession* session, const Orq::Contacts::ContactPtr& contact)
{
    // Two guests that are both gone are not the same guest.
    if (contact.isNull())
        return;
    for (CommunicationNotification* toaster : m_Toasters) {
        if (toaster->getType() == CommunicationNotification::GuestNotification && toaster->getSession() == session
            && toaster->getGuestContact() == contact) {
            // The loop must end here, as dismissing can lead to closed(), which changes the list
            // being walked.
            toaster->dismiss();
            return;
        }
    }
}

void NotificationManager::removeNotifications()
{
    // Iterates over a copy, because closed() removes entries from m_Toasters as toasters are
    // destroyed.
    const QList<CommunicationNotification*> toasters = m_Toasters;
    for (CommunicationNotification* toaster : toasters)
        toaster->dismiss();
}

void NotificationManager::closed(QObject* window)
{
    // The toaster is being destroyed: only its address and what was recorded of it are usable.
    QObject* closedWindow = window && window->isWindowType() ? window : nullptr;
    // take() also drops the record, so a later object at the same address does not inherit an old
    // height.
    const int height = m_Heights.take(window);
    m_ClosedIndex = -1;
    for (int i = 0; closedWindow && i < m_Toasters.size(); ++i) {
        if (static_cast<QObject*>(m_Toasters.at(i)) == closedWindow) {
            m_ClosedIndex = i;
            break;
        }
    }
    m_LastFrame = 0;
    if (m_ClosedIndex < 0)
        return;

    // The range is the closed toaster's height without the spacing: for a height of 100 the others
    // slide 100, and the final layout covers the remaining 2.
    m_TimeLine->setFrameRange(0, height);
    // After the removal, m_ClosedIndex refers to the toaster that was just above the closed one,
    // the first that has to move.
    m_Toasters.removeAt(m_ClosedIndex);
    // A slide already running carries on; the layout at its end puts every toaster in place.
    if (m_TimeLine->state() != QTimeLine::Running)
        m_TimeLine->start();
}

void NotificationManager::moveNotifications(int frame)
{
    if (m_ClosedIndex < 0)
        return;
    // Frames are absolute distances, so only the difference is applied: frames 30, 70 and 100 move
    // the toasters by 30, 40 and 30, which is 100 in total.
    const int step = frame - m_LastFrame;
    // Toasters before this index lie below the gap and keep their place. If the topmost one
    // closed, the loop has nothing to do.
    for (int i = m_ClosedIndex; i < m_Toasters.size(); ++i) {
        CommunicationNotification* toaster = m_Toasters.at(i);
        toaster->setGeometry(toaster->geometry().translated(0, step));
    }
    m_LastFrame = frame;
}

void NotificationManager::repositionNotifications()
{
    const QRect avail = Utils::WindowManager::availableGeometry();
    const int right = avail.right() - KScreenMargin;
    int bottom = avail.bottom() - KScreenMargin;
    // Read before the loop, since showing a toaster may already move the focus.
    QWindow* focused = QGuiApplication::focusWindow();

    // The stack ends below the top of the area: toasters above it wait, still unanswered, until
    // lower ones close and make room.
    bool full = false;
    for (CommunicationNotification* toaster : qAsConst(m_Toasters)) {
        const QSize size = toaster->size();
        // Once one toaster does not fit, all later ones wait too, even smaller ones, so the order
        // of the list holds on screen.
        full = full || bottom - KToasterSpacing - size.height() < avail.top() + KScreenMargin;
        if (full) {
            toaster->hide();
            continue;
        }
        // bottom becomes the top edge of this toaster and the limit for the next. Starting from
        // 1034 with heights of 100, the positions are 932 and then 830.
        bottom -= KToasterSpacing + size.height();
        toaster->setPosition(right - size.width(), bottom);
        toaster->show();
    }

    // New toasters must not take the keyboard focus from where the user is typing.
    if (focused)
        focused->requestActivate();
}
