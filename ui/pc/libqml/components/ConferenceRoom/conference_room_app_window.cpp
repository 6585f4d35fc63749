/*
 * Runs the main window of a conference-room device and turns the session's calls into one meeting,
 * one waiting call and one held call for QML. setSessionManager() is the hub: it rewires
 * everything that hangs on the session and then calls followMeeting(). That method picks the three
 * calls anew from the controller's sessions and listens for what should make it run again, so the
 * getters and the answer, end and mute methods just work on its result. Separately, event() turns
 * raw input into signals that drive the cursor timer and the screensaver.
 */
#include "conference_room_app_window.h"

#include "Models/conf_room_error_info_model.h"
#include "Providers/factory.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/functor.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Comms/communication_session_ui_helper.h"
#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Search/search.h"
#include "Utils/Windows/conference_room_size_helper.h"
#include "libqml/components/ConferenceRoom/logs_uploader_dialog.h"
#include "libqml/utils/style.h"
#include "libqml/window/call_debug_window.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Actions/SourceComposite.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/ContactsImpl.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/ConferenceRoomCommsSessionController.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Utils/BrandingHandler.h>
#include <Orq/Utils/ScreensaverHandler.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

namespace QML {

namespace {

// Counted from the last input: with mouse moves at 0 and 2000 ms the pointer disappears at 5000
// ms.
const int KCursorHideDelayMs = 3000;

// Lays the window out for another display than the one it runs on ("1920x1080"), to try a room
// display's layout on a desktop; the window then opens at that size instead of full screen.
const char* const KScreenSizeVariable = "QUORVANDEL_ROOM_SCREEN_SIZE";

// Gives an invalid QSize when the variable is unset or malformed, and callers test isValid() to
// tell the two modes apart. "1920x1080" becomes QSize(1920, 1080), while "99x1080" fails because
// each side needs three to five digits. That limit also keeps toInt() far from overflowing.
QSize requestedScreenSize()
{
    const QString text = qEnvironmentVariable(KScreenSizeVariable);
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^(\\d{3,5})x(\\d{3,5})$")).match(text.trimmed());
    // An unset variable is the normal case and stays silent; only text that does not parse is
    // logged.
    if (!text.isEmpty() && !match.hasMatch())
        APP_LOG(3) << KScreenSizeVariable << " is no size: " << text;
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

// Contact 0 of the contacts manager is taken as the room itself. The result is null without a
// session or contacts manager, so callers check it before reading a name or number.
Orq::Contacts::IContact* ownContact(Orq::Sessions::SessionManagerBase* session)
{
    if (!session)
        return nullptr;
    const auto contacts = session->contactsManager();
    return contacts ? contacts->getContact(0) : nullptr;
}

// Which of the contact's details its calls go to, in the order callableAddress() takes them.
int callAddressKind(const Orq::Contacts::IContact& contact)
{
    using Contact = Orq::Contacts::IContact;
    if (!contact.getContactProperty(Contact::CallableNumber).toString().isEmpty())
        return Contact::CallableNumber;
    // PhoneNumber is also the answer when the contact has neither a callable number nor a chat
    // address, so this result does not prove that a number exists.
    return contact.imAddress().isEmpty() ? Contact::PhoneNumber : Contact::ImAddress;
}

// Who a call is with: the caller's name, else the number.
QString roomCallTitle(const Orq::MediaEngine::CallBase* call)
{
    // Callers pass their call pointer unchecked, so a missing call has to give an empty title
    // here.
    if (!call)
        return QString();
    return Utils::StringHelper::phoneNumberText(
        call->getCallerName().isEmpty() ? call->getPhoneNumber() : call->getCallerName());
}

} // namespace

ConferenceRoomAppWindow::ConferenceRoomAppWindow(
    bool validConfiguration, bool calendarIntegrationEnabled, QWindow* parent)
    : Window(false, false, parent)
    , m_CalendarIntegrationEnabled(calendarIntegrationEnabled)
    , m_ValidConfiguration(validConfiguration)
    , m_CursorTimer(new QTimer(this))
{
    m_CursorTimer->setInterval(KCursorHideDelayMs);
    m_CursorTimer->setSingleShot(true);
    // The connection is kept because onLogsUploadDialogVisibilityChanged() cuts it, and
    // restartCursorTimer() reads it to know whether hiding is switched on.
    m_HideConnection = connect(m_CursorTimer, &QTimer::timeout, this, &ConferenceRoomAppWindow::hideCursor);
    CHECKED_CONNECT(this, &ConferenceRoomAppWindow::keyPressed, this, &ConferenceRoomAppWindow::restartCursorTimer);
    CHECKED_CONNECT(this, &ConferenceRoomAppWindow::mouseMoved, this, &ConferenceRoomAppWindow::restartCursorTimer);
    CHECKED_CONNECT(this, &ConferenceRoomAppWindow::mousePressed, this, &ConferenceRoomAppWindow::restartCursorTimer);
    // Started once by hand, so that the pointer also disappears on a device that nobody touches
    // after start.
    m_CursorTimer->start();

    const QSize requested = requestedScreenSize();
    // The helper is a child of this window and is made for either the requested size or the real
    // screen; initialize() hands it to QML and showLogsUploader() to the dialog.
    m_SizeHelper = requested.isValid() ? new Utils::ConferenceRoomSizeHelper(requested, this)
                                       : new Utils::ConferenceRoomSizeHelper(screen(), this);

    m_BrandingHandler = new Orq::Utils::BrandingHandler(false, this);
    // Connected before the load below, or a path change signalled during loading would not reach
    // the style.
    if (Style* theme = Style::instance())
        CHECKED_CONNECT(m_BrandingHandler, &Orq::Utils::BrandingHandler::colorsCsvFilePathChanged, theme,
            &Style::colorsCsvFilePathChanged);
    m_BrandingHandler->loadExistingColorsCsvFile();

    addShortcut(Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sShowCallDebugInfoWindow),
        new Utils::Functor([this] { showCallDebugInfoWindow(); }, this));
    addShortcut(Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sUploadLogs),
        new Utils::Functor([this] { showLogsUploader(); }, this));
}

// The dialog is created without a parent and the dialpad contact comes from the contacts manager,
// so both are deleted by hand. The override cursor belongs to the whole application and would stay
// blank after this window is gone, hence the restore.
ConferenceRoomAppWindow::~ConferenceRoomAppWindow()
{
    delete m_LogsUploaderDialog;
    delete m_ContactForDialpad;
    if (QGuiApplication::overrideCursor())
        restoreCursor();
}

void ConferenceRoomAppWindow::initialize()
{
    // Must be set before the QML is loaded, because the bindings look up sizeHelper as soon as
    // they are first evaluated.
    setContextProperty(QStringLiteral("sizeHelper"), m_SizeHelper);
    loadQML(QStringLiteral("qrc:/windows/ConferenceRoom/ConferenceRoomApp.qml"), false);
    // The same variable that chose the size helper in the constructor decides here, so layout size
    // and window size agree: "1280x800" opens a window of that size, and no value means full
    // screen.
    if (requestedScreenSize().isValid()) {
        resize(m_SizeHelper->screenSize());
        show();
    } else {
        showFullScreen();
    }
}

// Moves the window from one session to another, or to none when given null. The order matters: the
// old controller is let go first, then the pointer changes, and only then is what derives from it
// rebuilt and announced. Passing the current session again does nothing.
void ConferenceRoomAppWindow::setSessionManager(Orq::Sessions::SessionManagerBase* sessionManager)
{
    if (sessionManager == m_SessionManager)
        return;
    // roomController() looks through m_SessionManager, so the old controller can be reached only
    // before the assignment below.
    if (Orq::Controllers::ConferenceRoomCommsSessionController* previous = roomController())
        disconnect(previous, nullptr, this, nullptr);
    m_SessionManager = sessionManager;
    if (m_LogsUploaderDialog)
        m_LogsUploaderDialog->setSessionManager(sessionManager);
    // Emitted after the assignment, since the value sent and the getter that QML reads both go
    // through the new session.
    emit commsSessionControllerChanged(commsSessionController());
    if (Orq::Controllers::ConferenceRoomCommsSessionController* controller = roomController()) {
        using Room = Orq::Controllers::ConferenceRoomCommsSessionController;
        CHECKED_CONNECT(controller, &Room::currentSessionChanged, this, &ConferenceRoomAppWindow::followMeeting);
        // A call that is not the meeting still shows while it rings or is held.
        CHECKED_CONNECT(controller, &Room::sessionCreated, this, &ConferenceRoomAppWindow::followMeeting);
        CHECKED_CONNECT(controller, &Room::sessionRemoved, this, &ConferenceRoomAppWindow::followMeeting);
    }
    // Also needed without a controller: the run then drops the connections to the old calls and
    // clears the meeting, so QML does not keep showing it.
    followMeeting();
    makeDialpadContact();
    makeContactSearch();
    if (sessionManager)
        collectTranslations();
    followCalendar();
    emit roomNameChanged();
    emit roomPhoneNumberChanged();

    // In these connections the window is the sender and the old handler the receiver. They are
    // stored so that exactly they can be cut, leaving the cursor timer's connections to the same
    // signals alone.
    for (const QMetaObject::Connection& connection : qAsConst(m_ScreensaverConnections))
        disconnect(connection);
    m_ScreensaverConnections.clear();
    if (Orq::Utils::ScreensaverHandler* screensaver = sessionManager ? sessionManager->screensaverHandler() : nullptr) {
        using Handler = Orq::Utils::ScreensaverHandler;
        m_ScreensaverConnections
            << connect(this, &ConferenceRoomAppWindow::keyPressed, screensaver, &Handler::onInputEvent)
            << connect(this, &ConferenceRoomAppWindow::mousePressed, screensaver, &Handler::onInputEvent)
            << connect(this, &ConferenceRoomAppWindow::mouseMoved, screensaver, &Handler::onInputEvent);
    }
    emit screensaverHandlerChanged(screensaverHandler());
    // What follows reads from the session or connects to it, so a null session stops here, after
    // the change signals have gone out.
    if (!sessionManager)
        return;
    CHECKED_CONNECT(sessionManager, &Orq::Sessions::SessionManagerBase::reconnectionStateChanged, this,
        &ConferenceRoomAppWindow::cbReconnectionStateChanged);
    if (Orq::Contacts::IContact* own = ownContact(sessionManager)) {
        CHECKED_CONNECT(own, &Orq::Contacts::IContact::nameChanged, this, &ConferenceRoomAppWindow::roomNameChanged);
        CHECKED_CONNECT(
            own, &Orq::Contacts::IContact::callUriChanged, this, &ConferenceRoomAppWindow::roomPhoneNumberChanged);
    }
    delete m_ErrorInfoModel;
    m_ErrorInfoModel = new Models::ConfRoomErrorInfoModel(sessionManager, true, this);
    emit errorInfoModelChanged();
    // The connection above reports only later changes, so the present state is fed in by hand: a
    // session that is not online yet sets m_SessionOffline to true at once.
    cbReconnectionStateChanged(sessionManager, !sessionManager->isOnline());
    applyBranding();
}

// Replaces the source of the call helper and of the actions. A null factory leaves both empty. The
// new actions provider gets no source here: that happens in onDialpadViewEntered().
void ConferenceRoomAppWindow::setProvidersFactory(Providers::Factory* factory)
{
    if (m_ProvidersFactory)
        disconnect(m_ProvidersFactory->getCommunicationSessionUiHelper(), nullptr, this, nullptr);
    m_ProvidersFactory = factory;
    Utils::CommunicationSessionUiHelper* helper = factory ? factory->getCommunicationSessionUiHelper() : nullptr;
    emit commsSessionUiHelperChanged(helper);
    // Sends null when the helper dies before the factory is replaced, so that QML does not hold on
    // to a deleted object.
    if (helper)
        CHECKED_CONNECT(helper, &QObject::destroyed, this, [this] { emit commsSessionUiHelperChanged(nullptr); });

    delete m_ActionsProvider;
    m_ActionsProvider = factory ? factory->createActionsProvider(this, true) : nullptr;
    // The room's only action: the call to what the dialpad holds.
    if (m_ActionsProvider)
        m_ActionsProvider->setAcceptedActions({Orq::Actions::Action::Call}, false);
    emit actionsProviderChanged(m_ActionsProvider);
}

QObject* ConferenceRoomAppWindow::commsSessionUiHelper() const
{
    return m_ProvidersFactory ? m_ProvidersFactory->getCommunicationSessionUiHelper() : nullptr;
}

QObject* ConferenceRoomAppWindow::actionsProvider() const
{
    return m_ActionsProvider;
}

QObject* ConferenceRoomAppWindow::contactForDialpad() const
{
    return m_ContactForDialpad;
}

QObject* ConferenceRoomAppWindow::contactSearch() const
{
    return m_ContactSearch;
}

// Null without a search or without its store. The model goes with the search, which is why
// makeContactSearch() announces both after replacing it.
QAbstractItemModel* ConferenceRoomAppWindow::contactSearchModel() const
{
    // The search's own store holds nothing but the directory's answers.
    Orq::Contacts::ContactsImpl* results = m_ContactSearch ? m_ContactSearch->contacts() : nullptr;
    return results ? results->getModel(Orq::Contacts::Contacts::AllContacts) : nullptr;
}

// Builds a fresh contact for what is typed on the dialpad, and does so per session because the
// contact comes from that session's contacts manager. Afterwards the actions provider has no
// dialpad source until onDialpadViewEntered() sets it again.
void ConferenceRoomAppWindow::makeDialpadContact()
{
    // Taken down from the outside in: the provider lets go of the source, then the source is
    // deleted, then the contact it was built on. In another order one of them would point to a
    // deleted object. A source set by someone else is left in place.
    if (m_ActionsProvider && m_ActionsProvider->actionSource() == m_DialpadSource)
        m_ActionsProvider->setActionSource(nullptr);
    delete m_DialpadSource;
    m_DialpadSource = nullptr;
    delete m_ContactForDialpad;
    if (m_SessionManager) {
        if (const auto contacts = m_SessionManager->contactsManager())
            m_ContactForDialpad = contacts->createContact(-1);
    }
    if (m_ContactForDialpad)
        m_DialpadSource = new Orq::Actions::ContactSource(m_ContactForDialpad, this);
    emit contactForDialpadChanged(m_ContactForDialpad);
}

// The search is tied to one session's search controller and configuration, so it cannot be carried
// over to the next session and is made anew. Without a session there is none, and searchContacts()
// then does nothing.
void ConferenceRoomAppWindow::makeContactSearch()
{
    if (m_ContactSearch) {
        m_ContactSearch->clearSearch();
        delete m_ContactSearch;
    }
    Orq::Sessions::SessionManagerBase* session = m_SessionManager;
    m_ContactSearch = session ? Utils::Search::Search::create(session, session->searchController(),
                          Orq::Contacts::Search::Vek, session->configuration(), nullptr, this)
                              : nullptr;
    emit contactSearchChanged(m_ContactSearch);
    emit contactSearchModelChanged(contactSearchModel());
}

void ConferenceRoomAppWindow::onDialpadViewEntered()
{
    if (m_ActionsProvider && m_DialpadSource)
        m_ActionsProvider->setActionSource(m_DialpadSource);
}

void ConferenceRoomAppWindow::searchContacts(const QString& text)
{
    if (!m_ContactSearch)
        return;
    // Clears the previous search before starting the next, so that typing a new text does not
    // build on the earlier one.
    m_ContactSearch->clearSearch();
    m_ContactSearch->startSearch(text);
}

QObject* ConferenceRoomAppWindow::commsSessionController() const
{
    return m_SessionManager ? m_SessionManager->commsSessionController() : nullptr;
}

QObject* ConferenceRoomAppWindow::screensaverHandler() const
{
    return m_SessionManager ? m_SessionManager->screensaverHandler() : nullptr;
}

// The cast gives null both without a session and for a controller of another class, so every
// caller has to test the result.
Orq::Controllers::ConferenceRoomCommsSessionController* ConferenceRoomAppWindow::roomController() const
{
    return qobject_cast<Orq::Controllers::ConferenceRoomCommsSessionController*>(commsSessionController());
}

Orq::MediaEngine::CallBase* ConferenceRoomAppWindow::meetingCall() const
{
    return m_MeetingCall.data();
}

// The meeting is the call the room talks in; a call that rings meanwhile waits beside it instead of
// taking its place, so that the meeting can still be hung up and the new call answered.
void ConferenceRoomAppWindow::followMeeting()
{
    using Call = Orq::MediaEngine::CallBase;
    // Each run connects again to the calls and sessions it finds. Without dropping the earlier
    // connections first they would pile up, and one state change would run this method several
    // times.
    for (const QMetaObject::Connection& connection : qAsConst(m_MeetingConnections))
        disconnect(connection);
    m_MeetingConnections.clear();
    Orq::Controllers::ConferenceRoomCommsSessionController* controller = roomController();
    Orq::Controllers::CommunicationSession* current = controller ? controller->getCurrentCommsSession() : nullptr;
    Call* currentCall = current ? current->getCall().data() : nullptr;

    QList<Call*> open;
    if (controller) {
        const QList<Orq::Controllers::CommunicationSession*> sessions = controller->sessions();
        for (Orq::Controllers::CommunicationSession* session : sessions) {
            // Ended sessions and inactive calls are left out of the choice, yet the controller's
            // current call can still become the meeting below even when it is not in this list.
            Call* call = session->hasEnded() ? nullptr : session->getCall().data();
            if (call && call->isActive())
                open << call;
        }
    }
    Call* ringing = nullptr;
    Call* connected = nullptr;
    Call* other = nullptr;
    // Sorts the calls into incoming and ringing, connected, and the rest, such as held calls or
    // calls being dialled. With two of a kind the later one in the session list wins.
    for (Call* call : qAsConst(open)) {
        if (call->isIncoming() && call->getCallState() == Call::Ringing)
            ringing = call;
        else if (call->getCallState() == Call::Connected)
            connected = call;
        else
            other = call;
    }
    // A connected call beats the controller's current one. With A connected and B ringing, A is
    // the meeting and B waits, even if the controller already calls B current.
    Call* meeting = connected ? connected : currentCall;
    // Covers the case without a connected call: with A held and B ringing as the current call, A
    // stays the meeting and B waits. It also holds when there is neither a current nor a ringing
    // call, as both are null then, and the remaining call becomes the meeting.
    if (meeting == ringing && other)
        meeting = other;
    m_MeetingCall = meeting;
    // A ringing call that is itself the meeting is not shown a second time as waiting;
    // meetingRinging() reports it instead.
    m_WaitingCall = ringing != meeting ? ringing : nullptr;
    m_HeldCall = nullptr;
    for (Call* call : qAsConst(open)) {
        // Only a held call beside the meeting counts here. A meeting that is on hold itself shows
        // through meetingHeld().
        if (call != meeting && call->getCallState() == Call::Held)
            m_HeldCall = call;
    }

    // The meeting's bridge asks for its access code once it answers; a "#" ends the code.
    if (m_JoinCall && !m_JoinAccessCode.isEmpty() && m_JoinCall->getCallState() == Call::Connected) {
        m_JoinCall->sendDtmf(m_JoinAccessCode + QLatin1Char('#'));
        // Makes the code go out once: this method runs again at later state changes, and the tones
        // would be repeated each time. A code of "1234" is sent as "1234#".
        m_JoinAccessCode.clear();
    }

    // A share may start at any time of the meeting: its session makes the share when it comes.
    m_MeetingShare = nullptr;
    const QList<Orq::Controllers::CommunicationSession*> sessions
        = controller ? controller->sessions() : QList<Orq::Controllers::CommunicationSession*>();
    for (Orq::Controllers::CommunicationSession* session : sessions) {
        // Connected for every session and not just the meeting's, so that a share starting in any
        // of them leads to a new run.
        m_MeetingConnections << connect(session, &Orq::Controllers::CommunicationSession::webCollabChanged, this,
            &ConferenceRoomAppWindow::followMeeting);
        auto* share = qobject_cast<Orq::Webcollab::WebcollabNew*>(session->getWebCollab());
        // A share counts only if its session carries the chosen call, so one from a waiting or
        // held call does not appear as the meeting's.
        if (meeting && session->getCall().data() == meeting && share) {
            m_MeetingShare = share;
            m_MeetingConnections << connect(
                share, &Orq::Webcollab::WebcollabNew::stateChanged, this, &ConferenceRoomAppWindow::meetingChanged);
        }
        // People join and leave the meeting's conference while it runs.
        Orq::Models::CommsSessionParticipants* people = session->getParticipants();
        if (meeting && session->getCall().data() == meeting && people) {
            using People = Orq::Models::CommsSessionParticipants;
            // These lead to meetingChanged() alone, not to a new run: people coming and going does
            // not alter which call is the meeting, and meetingParticipants() reads the list
            // afresh.
            m_MeetingConnections
                << connect(people, &People::participantUpdated, this, &ConferenceRoomAppWindow::meetingChanged)
                << connect(people, &People::rowsInserted, this, &ConferenceRoomAppWindow::meetingChanged)
                << connect(people, &People::rowsRemoved, this, &ConferenceRoomAppWindow::meetingChanged);
        }
    }

    // The current call may be inactive and so be missing from the list, but it can still be the
    // meeting. It is added only after the choice, so that its changes are followed too.
    if (!open.contains(currentCall) && currentCall)
        open << currentCall;
    for (Call* call : qAsConst(open)) {
        // A change of state can alter which call is the meeting and needs a full run; name,
        // microphone and opening only change what the getters return.
        m_MeetingConnections << connect(call, &Call::callStateChanged, this, &ConferenceRoomAppWindow::followMeeting)
                             << connect(call, &Call::callerNameChanged, this, &ConferenceRoomAppWindow::meetingChanged)
                             << connect(
                                    call, &Call::microphoneMutedChanged, this, &ConferenceRoomAppWindow::meetingChanged)
                             << connect(call, &Call::opened, this, &ConferenceRoomAppWindow::meetingChanged);
    }
    // Sent at the end of each run, even if the same calls were picked, and only after all the
    // pointers are set, so that a getter called in response never sees a half-made choice.
    emit meetingChanged();
}

// Finds the session by comparing call pointers. The result may be null although a meeting is
// active, when no session of the controller carries that call any longer.
Orq::Controllers::CommunicationSession* ConferenceRoomAppWindow::meetingSession() const
{
    Orq::Controllers::ConferenceRoomCommsSessionController* controller = roomController();
    if (!controller || !meetingCall())
        return nullptr;
    const QList<Orq::Controllers::CommunicationSession*> sessions = controller->sessions();
    for (Orq::Controllers::CommunicationSession* session : sessions) {
        if (session->getCall().data() == meetingCall())
            return session;
    }
    return nullptr;
}

QStringList ConferenceRoomAppWindow::meetingParticipants() const
{
    const Orq::Controllers::CommunicationSession* session = meetingSession();
    const Orq::Models::CommsSessionParticipants* people = session ? session->getParticipants() : nullptr;
    QStringList addresses;
    if (!people)
        return addresses;
    for (const Orq::Data::CommsSessionParticipant* participant : people->getParticipants()) {
        // The model also lists people who are not in the call, such as those who left; they are
        // skipped, so the list can be shorter than the model.
        if (participant->isInCall())
            addresses << participant->address();
    }
    return addresses;
}

bool ConferenceRoomAppWindow::meetingActive() const
{
    return meetingCall() != nullptr;
}

QString ConferenceRoomAppWindow::meetingTitle() const
{
    // The subject replaces the caller only while the joined call is the meeting; if another call
    // takes over, the title shows that call's name or number.
    if (meetingCall() && meetingCall() == m_JoinCall.data() && !m_JoinSubject.isEmpty())
        return m_JoinSubject;
    return roomCallTitle(meetingCall());
}

QString ConferenceRoomAppWindow::meetingStatus() const
{
    using Call = Orq::MediaEngine::CallBase;
    const Call* call = meetingCall();
    // Without a call the state counts as Idle, which has no case of its own and ends in the empty
    // text. The cases that use the pointer are therefore reached only with a call.
    switch (call ? call->getCallState() : int(Call::Idle)) {
    case Call::Calling:
        return tr("Calling...");
    case Call::Ringing:
        return call->isIncoming() ? tr("Incoming call") : tr("Ringing...");
    case Call::Connected:
        return tr("Connected");
    case Call::Held:
        return tr("On hold");
    case Call::Ended:
        return tr("Call ended");
    default:
        return QString();
    }
}

bool ConferenceRoomAppWindow::meetingRinging() const
{
    const Orq::MediaEngine::CallBase* call = meetingCall();
    return call && call->isIncoming() && call->getCallState() == Orq::MediaEngine::CallBase::Ringing;
}

bool ConferenceRoomAppWindow::meetingHeld() const
{
    const Orq::MediaEngine::CallBase* call = meetingCall();
    return call && call->getCallState() == Orq::MediaEngine::CallBase::Held;
}

// Hands the share out only while it is in the Viewing state and gives null in any other. Its
// stateChanged signal is tied to meetingChanged() in followMeeting(), so QML asks again when that
// state changes.
QObject* ConferenceRoomAppWindow::meetingShare() const
{
    const auto* share = qobject_cast<const Orq::Webcollab::WebcollabNew*>(m_MeetingShare.data());
    return share && share->getState() == Orq::Webcollab::WebcollabNew::Viewing ? m_MeetingShare.data() : nullptr;
}

bool ConferenceRoomAppWindow::waitingCallActive() const
{
    return !m_WaitingCall.isNull();
}

QString ConferenceRoomAppWindow::waitingCallTitle() const
{
    return roomCallTitle(m_WaitingCall.data());
}

QString ConferenceRoomAppWindow::heldCallTitle() const
{
    return roomCallTitle(m_HeldCall.data());
}

bool ConferenceRoomAppWindow::meetingConnected() const
{
    const Orq::MediaEngine::CallBase* call = meetingCall();
    return call && call->getCallState() == Orq::MediaEngine::CallBase::Connected;
}

QDateTime ConferenceRoomAppWindow::meetingStartTime() const
{
    const Orq::MediaEngine::CallBase* call = meetingCall();
    return call ? call->getStartTime() : QDateTime();
}

bool ConferenceRoomAppWindow::microphoneMuted() const
{
    const Orq::MediaEngine::CallBase* call = meetingCall();
    return call && call->isMicrophoneMuted();
}

void ConferenceRoomAppWindow::answerMeeting()
{
    if (Orq::MediaEngine::CallBase* call = meetingCall())
        call->answer();
}

void ConferenceRoomAppWindow::endMeeting()
{
    Orq::MediaEngine::CallBase* call = meetingCall();
    if (!call)
        return;
    // Only an incoming call that still rings is declined. An outgoing call that rings at the other
    // end is not covered by meetingRinging() and is hung up like a connected one.
    if (meetingRinging())
        call->decline();
    else
        call->hangUp();
}

void ConferenceRoomAppWindow::resumeMeeting()
{
    // The check also proves that there is a call, so meetingCall() can be used without another
    // null test.
    if (meetingHeld())
        meetingCall()->resume();
}

void ConferenceRoomAppWindow::answerWaitingCall()
{
    if (Orq::MediaEngine::CallBase* call = m_WaitingCall.data())
        call->cbCallConfirmed();
}

void ConferenceRoomAppWindow::declineWaitingCall()
{
    if (Orq::MediaEngine::CallBase* call = m_WaitingCall.data())
        call->decline();
}

void ConferenceRoomAppWindow::toggleMicrophone()
{
    if (Orq::MediaEngine::CallBase* call = meetingCall()) {
        if (call->isMicrophoneMuted())
            call->unmute();
        else
            call->mute();
    }
}

CallDebugWindow* ConferenceRoomAppWindow::callDebugWindow() const
{
    return qobject_cast<CallDebugWindow*>(m_CallDebugWindow.data());
}

void ConferenceRoomAppWindow::showCallDebugInfoWindow()
{
    Orq::Controllers::ConferenceRoomCommsSessionController* controller = roomController();
    Orq::Controllers::CommunicationSession* meeting = controller ? controller->getCurrentCommsSession() : nullptr;
    const Orq::MediaEngine::CallBasePtr call = meeting ? meeting->getCall() : Orq::MediaEngine::CallBasePtr();
    if (!call)
        return;
    // One debug window at a time: if it exists already it is brought to the front, and no second
    // one is made.
    if (CallDebugWindow* open = callDebugWindow()) {
        open->showAndActivate();
        return;
    }
    CallDebugWindow* window = CallDebugWindow::create(call);
    m_CallDebugWindow = window;
    // The window is created from the call alone, without a parent, so its end is tied by hand to
    // both the call's closing and this window's destruction.
    CHECKED_CONNECT(call.data(), &Orq::MediaEngine::CallBase::closed, window, &QWindow::close);
    CHECKED_CONNECT(this, &QObject::destroyed, window, &QWindow::close);
    if (!window->activate()) {
        APP_LOG(3) << "The call debug window did not load";
        return;
    }
    window->setAlwaysOnTop(true);
}

// With a current session the first attempt to close ends that session and returns false; true
// comes back only when the controller has none. It asks the controller and not m_MeetingCall, so
// the session closed here can differ from the meeting shown.
bool ConferenceRoomAppWindow::handleClose()
{
    Orq::Controllers::ConferenceRoomCommsSessionController* controller = roomController();
    if (Orq::Controllers::CommunicationSession* meeting = controller ? controller->getCurrentCommsSession() : nullptr) {
        meeting->close();
        return false;
    }
    return true;
}

QString ConferenceRoomAppWindow::appVersion() const
{
    return QStringLiteral(SOFTPHONE_VERSION);
}

QString ConferenceRoomAppWindow::roomName() const
{
    const Orq::Contacts::IContact* own = ownContact(m_SessionManager);
    // A display name equal to the jid means that no real name is set, and the room then counts as
    // nameless instead of showing its address.
    if (!own || own->displayName() == own->jid())
        return QString();
    return own->displayName();
}

QString ConferenceRoomAppWindow::roomPhoneNumber() const
{
    const Orq::Contacts::IContact* own = ownContact(m_SessionManager);
    // A room that only its chat address reaches has no number to give.
    if (!own || callAddressKind(*own) == Orq::Contacts::IContact::ImAddress)
        return QString();
    return Utils::StringHelper::phoneNumberText(own->callableAddress());
}

QAbstractItemModel* ConferenceRoomAppWindow::errorInfoModel() const
{
    return m_ErrorInfoModel;
}

void ConferenceRoomAppWindow::restartCursorTimer()
{
    // While the log window is open the pointer stays: the timer is no longer tied to hiding it.
    if (m_HideConnection)
        m_CursorTimer->start();
}

void ConferenceRoomAppWindow::hideCursor()
{
    // Override cursors form a stack for the whole application. Leaving when one is set avoids both
    // stacking a second blank cursor and covering one that other code has put there.
    if (QGuiApplication::overrideCursor())
        return;
    QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    // A mouse move or press brings the pointer back. A key press only restarts the timer, so
    // typing does not make it reappear.
    m_RestoreConnections << connect(
        this, &ConferenceRoomAppWindow::mouseMoved, this, &ConferenceRoomAppWindow::restoreCursor);
    m_RestoreConnections << connect(
        this, &ConferenceRoomAppWindow::mousePressed, this, &ConferenceRoomAppWindow::restoreCursor);
}

void ConferenceRoomAppWindow::restoreCursor()
{
    // Dropped first, since hideCursor() adds a new pair each time it blanks the pointer; otherwise
    // the list and the calls per mouse move would grow.
    for (const QMetaObject::Connection& connection : qAsConst(m_RestoreConnections))
        disconnect(connection);
    m_RestoreConnections.clear();
    // Only the blank cursor this window set; another override belongs to someone else.
    if (QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::BlankCursor)
        QGuiApplication::restoreOverrideCursor();
}

void ConferenceRoomAppWindow::onLogsUploadDialogVisibilityChanged(bool visible)
{
    // While the dialog shows, the timer is stopped and its connection cut, because input in this
    // window would otherwise start it again and blank the pointer over the dialog.
    if (visible) {
        disconnect(m_HideConnection);
        m_HideConnection = QMetaObject::Connection();
        m_CursorTimer->stop();
        // Reconnects only if hiding was switched off before, so that a repeated report of being
        // hidden does not connect the timer twice.
        restoreCursor();
    } else if (!m_HideConnection) {
        m_HideConnection = connect(m_CursorTimer, &QTimer::timeout, this, &ConferenceRoomAppWindow::hideCursor);
        m_CursorTimer->start();
    }
}

// Turns the session's error code into the text for QML. Code 0 clears it, and a code without a
// case keeps the previous text; the change signal goes out either way.
void ConferenceRoomAppWindow::onSessionError(Orq::Sessions::SessionManagerBase*,
    Orq::Sessions::SessionManagerBase::State, Orq::Sessions::SessionManagerBase::Error err)
{
    switch (static_cast<int>(err)) {
    case 0:
        m_SessionError.clear();
        break;
    case 1:
        m_SessionError = tr("Application is unable to connect to the server. Check your internet connection. If the "
                            "problem persists please contact your administrator.",
            "ERROR");
        break;
    case 2:
        m_SessionError
            = tr("Unable to sign in because of an authentication issue. Please contact your administrator.", "ERROR");
        break;
    case 3:
        m_SessionError = tr("Connection to server failed. Try again later. If the problem persists please contact "
                            "your administrator.",
            "ERROR");
        break;
    case 5:
        m_SessionError
            = tr("This device is not properly registered. Please contact your system administrator.", "ERROR");
        break;
    case 6:
        m_SessionError = tr("Configuration error, please contact your administrator.", "ERROR");
        break;
    default:
        break;
    }
    emit sessionErrorChanged();
}

void ConferenceRoomAppWindow::setAudioDeviceErrorMessage(QString message)
{
    if (m_AudioDeviceErrorMessage == message)
        return;
    m_AudioDeviceErrorMessage = message;
    emit audioDeviceErrorMessageChanged(message);
}

void ConferenceRoomAppWindow::cbReconnectionStateChanged(Orq::Sessions::SessionManagerBase*, bool reconnecting)
{
    // Only a real change is announced, which lets setSessionManager() feed in the present state
    // freely without a needless signal.
    if (m_SessionOffline == reconnecting)
        return;
    m_SessionOffline = reconnecting;
    emit sessionOfflineChanged();
}

// The dialog is made at first use and then kept, so its visibility connection is set up once. The
// session is passed on each time because setSessionManager() reaches only a dialog that already
// exists.
void ConferenceRoomAppWindow::showLogsUploader()
{
    if (!m_LogsUploaderDialog) {
        m_LogsUploaderDialog = new LogsUploaderDialog();
        CHECKED_CONNECT(m_LogsUploaderDialog.data(), &QWindow::visibleChanged, this,
            &ConferenceRoomAppWindow::onLogsUploadDialogVisibilityChanged);
    }
    m_LogsUploaderDialog->setSessionManager(m_SessionManager);
    m_LogsUploaderDialog->show(m_SizeHelper);
}

// Watches the input without consuming it: the event goes on to the base class in every case. Hover
// moves count as mouse moves, so the pointer also returns when the mouse moves with no button
// held.
bool ConferenceRoomAppWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        emit keyPressed();
        break;
    case QEvent::MouseMove:
    case QEvent::HoverMove:
        emit mouseMoved();
        break;
    case QEvent::MouseButtonPress:
        emit mousePressed();
        break;
    default:
        break;
    }
    return Window::event(event);
}

} // namespace QML
