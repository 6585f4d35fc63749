/*
 * Supplies a toaster's scene with what it shows about one session and carries out the scene's
 * requests. The constructor ties changes of the session, its contact, its call, the actions
 * provider and the device watcher to the toaster's own notify signals. Those signals carry no
 * data: the getters work their answers out again at each read. Session and call are reached
 * through a guarded pointer to the UI data and may be null, so the getters test them first. The
 * scene is loaded separately by activate(), and dismiss() ends the toaster.
 */
#include "communication_notification.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Comms/communication_session_ui_data.h"

#include "Utils/Comms/communication_session_ui_helper.h"
#include "Utils/Shell/link_opener.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/DeviceWatcher.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Utils/URLValidator.h>

#include <QCursor>
#include <QUrl>

namespace QML {

namespace {

const char* const KUiDataProperty = "commsSessionUiData";
const char* const KCallQml = "qrc:/windows/Notifications/CallAnswerNotification.qml";
const char* const KChatQml = "qrc:/windows/Notifications/ChatNotification.qml";
const char* const KGuestQml = "qrc:/windows/Notifications/GuestNotification.qml";

} // namespace

// The number in type is cast unchecked; one outside the enumeration shows up only in activate(),
// which then returns false. The helper is kept as a plain pointer, so it has to outlive the
// toaster, while the UI data may go first.
CommunicationNotification::CommunicationNotification(
    Utils::CommunicationSessionUiData* uiData, int type, Utils::CommunicationSessionUiHelper* helper, QWindow* parent)
    : Window(false, true, parent)
    , m_UiData(uiData)
    , m_Type(NotificationType(type))
    , m_SessionUiHelper(helper)
{
    // A toaster pops up while the user may be typing elsewhere: it must not take the keys. Its
    // buttons still take clicks; the property is how Qt shows a window without activating it.
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setProperty("_q_showWithoutActivating", true);
    // The window takes its size from the scene's root item and follows it when that item grows or
    // shrinks.
    setResizeMode(QQuickView::SizeViewToRootObject);
    // Set before activate() loads the scene, so that bindings find the name at their first
    // evaluation.
    setContextProperty(QLatin1String(KUiDataProperty), uiData);
    // The context keeps a plain pointer: a scene that outlives the UI object must read null.
    if (uiData)
        CHECKED_CONNECT(
            uiData, &QObject::destroyed, this, [this] { setContextProperty(QLatin1String(KUiDataProperty), nullptr); });
    if (m_Type == CallNotification)
        watchOffers();
    watchPeerName();
    if (Orq::Controllers::CommunicationSession* session = getSession())
        CHECKED_CONNECT(session, &Orq::Controllers::CommunicationSession::lastMessageChanged, this,
            &CommunicationNotification::lastMessageChanged);
}

// The name can change in three ways: the contact itself changes, the session gets another contact,
// or the call reports another caller name. Each one ends in peerNameChanged, which also makes the
// scene read executiveName again.
void CommunicationNotification::watchPeerName()
{
    Orq::Controllers::CommunicationSession* session = getSession();
    if (!session)
        return;
    using Session = Orq::Controllers::CommunicationSession;
    // Attaches to whichever contact the session has now. If the contact goes from A to B and back
    // to A, the unique connection keeps A from being connected twice. A refused repeat is normal
    // here.
    const auto followContact = [this, session] {
        if (Orq::Contacts::IContact* contact = session->getContact())
            connect(contact, &Orq::Contacts::IContact::changed, this, &CommunicationNotification::peerNameChanged,
                Qt::UniqueConnection);
    };
    // Run once by hand, because contactChanged reports only later contacts.
    followContact();
    // Connected ahead of the notification below: Qt calls slots in the order of connection, so the
    // new contact is already being watched when the scene reads its name.
    CHECKED_CONNECT(session, &Session::contactChanged, this, followContact);
    CHECKED_CONNECT(session, &Session::contactChanged, this, &CommunicationNotification::peerNameChanged);
    if (Orq::MediaEngine::CallBase* current = call())
        CHECKED_CONNECT(
            current, &Orq::MediaEngine::CallBase::callerNameChanged, this, &CommunicationNotification::peerNameChanged);
}

// Tries the helper's name for a call first, then a contact, then the caller name of the call. With
// none of them the result is empty.
QString CommunicationNotification::getPeerName() const
{
    const Orq::Controllers::CommunicationSession* session = getSession();
    // A call goes by the name every other view of it shows.
    if (m_Type == CallNotification && m_SessionUiHelper) {
        // A name from the helper is returned as it is; the host is added below only for a call to
        // which the helper gives no name.
        const QString name = m_SessionUiHelper->callPartyName(session);
        if (!name.isEmpty())
            return name;
    }
    // A guest toaster uses only the contact set by setGuestContact(), not the session's. While
    // that is null, the name falls through to the call's.
    const Orq::Contacts::IContact* contact = m_Type == GuestNotification ? m_GuestContact.data()
        : session                                                        ? session->getContact()
                                                                         : nullptr;
    const Orq::MediaEngine::CallBase* current = call();
    // A caller known only by number reads as numbers do everywhere else.
    const QString name
        = Utils::StringHelper::phoneNumberText(Utils::displayablePeerText(contact ? contact->displayName()
                : current                                                         ? current->getCallerName()
                                                                                  : QString()));
    const QString host
        = m_Type == CallNotification && m_SessionUiHelper ? m_SessionUiHelper->foreignCallerHost(current) : QString();
    if (name.isEmpty() || host.isEmpty())
        return name;
    // Both values go into one arg() call, which replaces them in a single pass: a name such as
    // "Ann %2" with the host example.org gives "Ann %2 (example.org)". Two chained calls would put
    // the host inside the name.
    return tr("%1 (%2)", "A caller's name and the host of the address the call comes from").arg(name, host);
}

QString CommunicationNotification::getLastMessage() const
{
    const Orq::Controllers::CommunicationSession* session = getSession();
    return session ? Utils::displayableMessageText(session->lastMessage()) : QString();
}

QString CommunicationNotification::getExecutiveName() const
{
    return m_Type == CallNotification && m_SessionUiHelper ? m_SessionUiHelper->executiveName(call()) : QString();
}

// Connects everything the offer getters depend on to the one signal offersChanged. A getter that
// starts to read another source needs a connection here, or the scene keeps its old answer. A
// session that is not null proves that m_UiData is set, so it is used below without a test.
void CommunicationNotification::watchOffers()
{
    Orq::Controllers::CommunicationSession* session = getSession();
    if (!session)
        return;
    using Session = Orq::Controllers::CommunicationSession;
    CHECKED_CONNECT(session, &Session::chatActiveChanged, this, &CommunicationNotification::offersChanged);
    if (Orq::MediaEngine::CallBase* current = call()) {
        CHECKED_CONNECT(
            current, &Orq::MediaEngine::CallBase::videoStateChanged, this, &CommunicationNotification::offersChanged);
        CHECKED_CONNECT(current, &Orq::MediaEngine::CallBase::remotePartyInfoUrlChanged, this,
            &CommunicationNotification::offersChanged);
    }
    // The provider is an item model whose dataChanged covers its actions. Rows are not filtered,
    // so a change to an unrelated action merely causes another read.
    if (Orq::Actions::Provider* provider = m_UiData->getActionsProvider())
        CHECKED_CONNECT(provider, &QAbstractItemModel::dataChanged, this, &CommunicationNotification::offersChanged);
    if (auto* devices = qobject_cast<Orq::MediaEngine::DeviceWatcher*>(m_UiData->getDeviceWatcher()))
        CHECKED_CONNECT(
            devices, &Orq::MediaEngine::DeviceWatcher::devicesChanged, this, &CommunicationNotification::offersChanged);
}

// The result is borrowed from the session's own pointer. Use it at once and ask again later
// instead of storing it.
Orq::MediaEngine::CallBase* CommunicationNotification::call() const
{
    Orq::Controllers::CommunicationSession* session = getSession();
    return session ? session->getCall().data() : nullptr;
}

bool CommunicationNotification::actionEnabled(int id) const
{
    Orq::Actions::Provider* provider = m_UiData ? m_UiData->getActionsProvider() : nullptr;
    const Orq::Actions::Action* action = provider ? provider->getActionById(id) : nullptr;
    return action && action->isEnabled();
}

// A call that is still switching to video counts as offering it, even while isVideo() is false. A
// missing provider, action or device watcher means no offer.
bool CommunicationNotification::isVideoAnswerOffered() const
{
    const Orq::MediaEngine::CallBase* current = call();
    if (!current)
        return false;
    const bool offersVideo
        = current->isVideo() || current->getVideoState() == Orq::MediaEngine::CallBase::UpdatingVideo;
    const auto* devices
        = m_UiData ? qobject_cast<Orq::MediaEngine::DeviceWatcher*>(m_UiData->getDeviceWatcher()) : nullptr;
    return offersVideo && actionEnabled(Orq::Actions::Action::VideoCall) && devices && devices->isCameraAvailable();
}

// The chat is withheld while one is already active and while the call is in UpdatingVideo.
bool CommunicationNotification::isChatOffered() const
{
    const Orq::Controllers::CommunicationSession* session = getSession();
    const Orq::MediaEngine::CallBase* current = call();
    return session && current && !session->chatActive()
        && current->getVideoState() != Orq::MediaEngine::CallBase::UpdatingVideo
        && actionEnabled(Orq::Actions::Action::Chat);
}

// Offered and available are separate answers: a one-to-one call without a valid URL is offered but
// not available, and the tooltip then tells why.
bool CommunicationNotification::isMoreInformationOffered() const
{
    const Orq::Controllers::CommunicationSession* session = getSession();
    return session && call() && !session->isGroup();
}

bool CommunicationNotification::isMoreInformationAvailable() const
{
    const Orq::MediaEngine::CallBase* current = call();
    return current && current->remotePartyInfoUrlValid();
}

QString CommunicationNotification::getMoreInformationToolTip() const
{
    const Orq::MediaEngine::CallBase* current = call();
    const QString url = current ? current->remotePartyInfoUrl() : QString();
    if (url.isEmpty())
        return tr("URL for more info is missing");
    return isMoreInformationAvailable() ? tr("More Information") : tr("URL for more info is invalid");
}

// The offer is tested again because it may have ended since the scene last read it. A positive
// answer also proves that the UI data and its provider exist.
void CommunicationNotification::startChat()
{
    if (!isChatOffered())
        return;
    // The provider acts on the session: the chat goes to the caller.
    Orq::Actions::Provider* provider = m_UiData->getActionsProvider();
    // Sent before the chat is triggered, so directly connected receivers have dealt with the
    // ignored call by then.
    emit m_UiData->callNotificationIgnored();
    provider->triggerAction(Orq::Actions::Action::Chat);
}

void CommunicationNotification::showMoreInformation()
{
    // The second test also guarantees a call, which the line below dereferences.
    if (!isMoreInformationOffered() || !isMoreInformationAvailable())
        return;
    Utils::LinkOpener::open(QUrl(call()->remotePartyInfoUrl()));
}

CommunicationNotification::~CommunicationNotification() = default;

// The switch has no default, so an unknown type falls through to the log line and false.
bool CommunicationNotification::activate()
{
    switch (m_Type) {
    case CallNotification:
        return loadQML(QLatin1String(KCallQml), true);
    case ChatNotification:
    case FiletransferNotification:
        return loadQML(QLatin1String(KChatQml), true);
    case GuestNotification:
        return loadQML(QLatin1String(KGuestQml), true);
    }
    APP_LOG(4) << "No toaster scene for type " << int(m_Type);
    return false;
}

Orq::Controllers::CommunicationSession* CommunicationNotification::getSession() const
{
    return m_UiData ? m_UiData->getSession() : nullptr;
}

QObject* CommunicationNotification::getSessionObject() const
{
    return getSession();
}

void CommunicationNotification::setGuestContact(const Orq::Contacts::ContactPtr& contact)
{
    if (contact != m_GuestContact)
        m_GuestContact = contact;
    // Both signals go out even when the contact is the same, so setting it again makes the scene
    // read it anew.
    emit guestContactChanged();
    emit peerNameChanged();
}

QObject* CommunicationNotification::getGuestContactObject() const
{
    return m_GuestContact.data();
}

QObject* CommunicationNotification::getCommsSessionUiHelper() const
{
    return m_SessionUiHelper;
}

void CommunicationNotification::dismiss()
{
    // Not close(): a modal box drops the close event (and still reports it accepted). A toaster
    // vetoes no close, so going away is all a close would do.
    hide();
    // Deletion waits for the event loop, so a handler of the scene that calls this can still
    // finish.
    deleteLater();
}

// The property has no notify signal, so a binding does not follow the pointer. Outside the window
// the values can be negative or beyond its size.
QPoint CommunicationNotification::getMousePos() const
{
    return mapFromGlobal(QCursor::pos());
}

} // namespace QML
