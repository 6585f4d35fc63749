/*
 * Runs the team telephony window: it sorts the contacts model it is given, keeps the selection,
 * reacts to ringing lines and picks up their calls. Rows pass from the source model through
 * m_SortModel to m_SelectionHandler, which is the model the scene gets. User settings decide
 * whether the window shows, so closing it normally switches the setting off and hides the window
 * instead of ending it. Pickup requests from the menu go through pickupBlfCall, which triggers a
 * call action on m_Provider.
 */
#include "libqml/components/blf_window.h"

#include "Dialogs/team_telephony_close_dialog.h"
#include "Providers/factory.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Calls/blf_call_alert_handler.h"
#include "Utils/Calls/team_telephony_settings.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Comms/window_manager_call_helper.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/Selection/blf_contacts_drag_drop_handler.h"
#include "Utils/Selection/blf_selection_handler.h"
#include "Utils/Windows/windowmanager.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionData.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Actions/SourceComposite.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/Properties.h>
#include <Orq/Controllers/BlfController.h>
#include <Orq/Controllers/Search/SearchController.h>
#include <Orq/Models/BlfContactsSort.h>
#include <Orq/Models/Helper.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/SelectionHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/SettingsValue.h>

#include <QApplication>
#include <QDesktopWidget>
#include <QItemSelectionModel>
#include <QQuickItem>
#include <QScreen>

#include <climits>

namespace QML {

const char* const BlfWindow::KQmlUrl = "qrc:/windows/MainWindow/Blf/BlfContainer.qml";

using namespace Utils::TeamTelephonySettings;

namespace {

// False as well when there is no session or no configuration, so what depends on it stays off.
bool configured(Orq::Sessions::SessionManagerBase* session, Orq::Configuration::ConfigId::Id id)
{
    const Orq::Configuration::Config* config = session ? session->configuration() : nullptr;
    return config && config->value(id).toBool();
}

} // namespace

BlfWindow::BlfWindow(QAbstractItemModel* blfContactsModel, Orq::Sessions::SessionManagerBase* session,
    Utils::MenuHandler* menuHandler, Providers::Factory* providersFactory,
    Utils::CommunicationsWindowManager* commsWindowManager, bool alwaysOnTop, bool transferEnabled, QWindow* parent)
    : Window(alwaysOnTop, true, parent)
    , m_Session(session)
    , m_MenuHandler(menuHandler)
{
    setWindowTitle(tr("Team Telephony"));
    // The two ids are those that pickupBlfCall() looks up later. Without a factory or a provider
    // the window still works, but that method returns early.
    if (providersFactory) {
        m_Provider = providersFactory->createActionsProvider(this, true);
        if (m_Provider)
            m_Provider->setAcceptedActions({Orq::Actions::ActionIds::Call, Orq::Actions::ActionIds::VekCall}, false);
    }
    m_AllowPickup = configured(session, Orq::Configuration::ConfigId::TeamLinePickup);

    if (Orq::Controllers::BlfController* controller = session ? session->getBlfController() : nullptr) {
        CHECKED_CONNECT(controller, &Orq::Controllers::BlfController::remoteCallerMapChanged, this,
            &BlfWindow::ringingStateChanged);
        CHECKED_CONNECT(
            controller, &Orq::Controllers::BlfController::syncRequestedForContact, this, &BlfWindow::syncContact);
    }

    // The order matters: the selection handler is built on the sort model and the selection model
    // on the selection handler. As the last two need each other, the handler gets its selection
    // model only once both exist.
    m_SortModel = new Orq::Models::BlfContactsSort(Orq::Models::Helper::getPrimarySortField(session), this);
    m_SortModel->setSourceModel(blfContactsModel);
    m_SortModel->sort(0, Qt::AscendingOrder);
    m_SelectionHandler = new Orq::Models::SelectionHandler(m_SortModel, Orq::Models::KindContact, this);
    m_SelectionModel = new QItemSelectionModel(m_SelectionHandler, this);
    m_ListSelectionHandler = new Utils::BlfSelectionHandler(m_SelectionHandler, m_SelectionModel, this);
    m_SelectionHandler->setSelectionModel(m_SelectionModel);

    m_DragDropHandler = new Utils::BlfContactsDragDropHandler(session, transferEnabled,
        providersFactory ? providersFactory->getCommunicationSessionUiHelper() : nullptr, this);

    // Given the source model, not the sorted one, so alerts do not depend on the order of the rows
    // shown.
    m_AlertHandler = new Utils::BlfCallAlertHandler(session, blfContactsModel, this);
    m_AlertHandler->initialize();

    if (Utils::WindowManagerCallHelper* callHelper
        = commsWindowManager ? commsWindowManager->getCallHelper() : nullptr) {
        // Tells the alert handler when the ringer of an incoming call starts and, below, when it
        // stops.
        CHECKED_CONNECT(callHelper, &Utils::WindowManagerCallHelper::playingIncomingCallAlert, m_AlertHandler,
            &Utils::BlfCallAlertHandler::incomingCallRingerPlaying);
        CHECKED_CONNECT(callHelper, &Utils::WindowManagerCallHelper::stoppingIncomingCallAlert, m_AlertHandler,
            &Utils::BlfCallAlertHandler::incomingCallRingerStopped);
    }
    CHECKED_CONNECT(m_AlertHandler, &Utils::BlfCallAlertHandler::blfAlert, this, &BlfWindow::onAlertWindow);
    if (blfContactsModel)
        CHECKED_CONNECT(blfContactsModel, &QAbstractItemModel::rowsInserted, this, &BlfWindow::onRowsInserted);
    // A smaller desktop or a lost screen can leave the window outside the visible area, so both
    // signals lead to keepInside().
    CHECKED_CONNECT(QApplication::desktop(), SIGNAL(resized(int)), this, SLOT(repositionOnDesktopResized()));
    CHECKED_CONNECT(QApplication::desktop(), SIGNAL(screenCountChanged(int)), this, SLOT(repositionOnDesktopResized()));
    if (m_MenuHandler)
        CHECKED_CONNECT(m_MenuHandler, &Utils::MenuHandler::menuActionTriggered, this, &BlfWindow::onActionTriggered);

    // Set before the scene is loaded, because its bindings are evaluated during the load and would
    // find these names undefined.
    setContextProperty(QStringLiteral("blfSelectionModel"), m_SelectionHandler);
    setContextProperty(QStringLiteral("blfSelectionHandler"), m_ListSelectionHandler);
    setContextProperty(QStringLiteral("blfContactsDragDropHandler"), m_DragDropHandler);
    loadQML(QString::fromLatin1(KQmlUrl), false);
    // Tall enough for the lines and a caller's line under a ringing one.
    resize(KMinimumWidth, qMax(minimumWindowSize().height(), 0) + KCallerLineHeight);

    // This object and the next watch a stored setting, so a change made elsewhere takes effect
    // here too. They start from the current value and are children of the window.
    auto* showSetting = new Orq::Utils::SettingsValueBool(
        Orq::Settings::UserSettings, QString::fromLatin1(KShowWindow), isOn(session, KShowWindow), session, this);
    CHECKED_CONNECT(
        showSetting, &Orq::Utils::SettingsValueBool::valueChanged, this, &BlfWindow::showWindowSettingChanged);
    auto* onTopSetting = new Orq::Utils::SettingsValueBool(
        Orq::Settings::UserSettings, QString::fromLatin1(KAlwaysOnTop), isOn(session, KAlwaysOnTop), session, this);
    CHECKED_CONNECT(onTopSetting, &Orq::Utils::SettingsValueBool::valueChanged, this,
        [this](bool onTop) { setAlwaysOnTop(onTop); });
    // The direct connection makes close() run while the session is still emitting the signal, not
    // later from the event loop, when the session might be gone.
    if (session)
        CHECKED_CONNECT(
            session, &Orq::Sessions::SessionManagerBase::aboutToShutdown, this, &QWindow::close, Qt::DirectConnection);
}

BlfWindow::~BlfWindow()
{
    // The dialog is created without a parent, so the window deletes it; if it was never needed,
    // this does nothing.
    delete m_CloseDialog;
}

Orq::Sessions::SessionManagerBase* BlfWindow::session() const
{
    return m_Session;
}

QObject* BlfWindow::menuHandlerObject() const
{
    return m_MenuHandler;
}

// The end of the model chain: sorted by m_SortModel and wrapped by the selection handler, so its
// rows are those the selection model works on.
QAbstractItemModel* BlfWindow::sortedModel() const
{
    return m_SelectionHandler;
}

// Read at each call, so a changed setting applies from the next ring on.
bool BlfWindow::bringToFrontWhenLineRings() const
{
    return isOn(m_Session, KBringToFrontWhenRings);
}

// Puts the window to the right of the given rectangle, or to its left when the right has no room.
// With a rectangle at x 1500, 300 wide, a frame 250 wide and 1920 available, 1800 + 250 is too
// far, so x becomes 1250. A visible window is left where it is.
void BlfWindow::positionNextTo(const QRect& rect)
{
    if (isVisible())
        return;
    const QRect frame = frameGeometry();
    int x = rect.x() + rect.width();
    if (x + frame.width() > Utils::WindowManager::availableGeometry().width())
        x = rect.x() - frame.width();
    setFramePosition(QPoint(x, rect.y()));
}

// Passes the news to the alert handler, then shows or hides the window by the stored setting.
void BlfWindow::preferencesChanged()
{
    m_AlertHandler->preferencesChanged();
    showWindowSettingChanged(isOn(m_Session, KShowWindow));
}

void BlfWindow::setPrimarySortField(int field)
{
    m_SortModel->changePrimarySortField(field);
}

// A minimized window would keep that state while hidden, so it is restored first and then hidden.
void BlfWindow::showWindowSettingChanged(bool on)
{
    if (on) {
        show();
        return;
    }
    if (windowState() == Qt::WindowMinimized)
        showNormal();
    hide();
}

// Stores the setting first, because preferencesChanged() reads it back to hide the window. The
// window therefore stays hidden until the setting is switched on again or a ringing line opens it.
void BlfWindow::hideWindow()
{
    set(m_Session, KShowWindow, false);
    preferencesChanged();
}

// A ring never changes the stored show setting. That is how the end of an alert tells the two
// cases apart: a window opened only for the ring is hidden again, one the user keeps open stays.
// On a ring, a visible window comes to the front and a hidden one opens, each only if its own
// setting allows it.
void BlfWindow::onAlertWindow(bool alert)
{
    if (!alert) {
        if (!isOn(m_Session, KShowWindow))
            hide();
        return;
    }
    if (isVisible()) {
        if (bringToFrontWhenLineRings())
            showAndActivate();
    } else if (isOn(m_Session, KOpenWindowWhenLineRings)) {
        showAndActivate();
    }
}

// True lets the close go ahead, which happens only without a session or while it shuts down.
// Otherwise the answer is false, and the window is hidden at once or after the user confirms.
bool BlfWindow::handleClose()
{
    APP_LOG(0) << "Window closing.";
    if (!m_Session || m_Session->m_ShuttingDown)
        return true;
    APP_LOG(1) << "Handle preferences";
    if (!isOn(m_Session, KConfirmClose)) {
        hideWindow();
        return false;
    }
    // Kept for later closes once created. It does not block: the close is refused now, and
    // hideWindow() runs only when the dialog is accepted.
    if (!m_CloseDialog) {
        m_CloseDialog = new Dialogs::TeamTelephonyCloseDialog(m_Session, isOn(m_Session, KAlwaysOnTop), nullptr);
        CHECKED_CONNECT(
            m_CloseDialog.data(), &Dialogs::TeamTelephonyCloseDialog::accepted, this, &BlfWindow::hideWindow);
    }
    m_CloseDialog->show();
    m_CloseDialog->activateWindow();
    return false;
}

// The height comes from the scene, so it can change while the window is open. Without a root
// object the size is invalid, with a height of -1, which the constructor raises to 0 before it
// adds the caller's line.
QSize BlfWindow::minimumWindowSize() const
{
    const QObject* root = rootObject();
    if (!root)
        return {};
    return QSize(KMinimumWidth, root->property("minimumHeight").toInt());
}

// The function belongs to the scene, so it is called by name and a wrong name shows only at run
// time. A missing root object also ends in the log line.
void BlfWindow::onRowsInserted()
{
    if (!QMetaObject::invokeMethod(rootObject(), "itemCountChanged"))
        APP_LOG(4) << "QMetaObject::invokeMethod( rootObject(), itemCountChanged ) failed";
}

// Moves the frame without resizing it. A frame of 200 by 300 at (1800, 900), with 1920 available
// across and the bottom at 1040, goes to (1720, 740). The vertical position changes only when the
// frame reaches below the bottom.
QPoint BlfWindow::keptInside(const QRect& frame, int availableWidth, int availableBottom)
{
    int x = frame.x();
    if (x < 0)
        x = 0;
    else if (x + frame.width() > availableWidth)
        x = availableWidth - frame.width();
    int y = frame.y();
    if (y + frame.height() > availableBottom)
        y = availableBottom - frame.height();
    return QPoint(x, y);
}

// The bottom is y plus height because QRect::bottom() is one less. Without a screen it is INT_MAX,
// so y stays as it is. When horizontally is false, the frame keeps its x even if it sticks out
// sideways.
void BlfWindow::keepInside(bool horizontally)
{
    const QRect frame = frameGeometry();
    const QScreen* current = screen();
    const int bottom = current ? current->availableGeometry().y() + current->availableGeometry().height() : INT_MAX;
    const QPoint inside = keptInside(frame, Utils::WindowManager::availableGeometry().width(), bottom);
    setFramePosition(QPoint(horizontally ? inside.x() : frame.x(), inside.y()));
}

// The limits are taken anew first, since they may enlarge the window; only then is its final
// height known and can the frame be moved up.
void BlfWindow::resizeWindow()
{
    setMinMaxSizes();
    keepInside(false);
}

// m_GrownBy holds the height added here, and shrinking takes back no more than that, so a height
// the user chose is not cut. From 300 with nothing added, lines of 350 grow the window by 50.
// Lines of 280 would then ask for 70 less, but only the 50 are taken back, leaving 300.
void BlfWindow::fitLines(int linesHeight)
{
    int change = linesHeight - height();
    if (change > 0) {
        // Growth is limited to the room left on the screen, measured with the window's frame. The
        // inner qMax keeps a frame already taller than the screen from turning growth into
        // shrinking.
        if (const QScreen* current = screen())
            change = qMin(change, qMax(0, current->availableGeometry().height() - frameGeometry().height()));
        change = qMin(change, maximumHeight() - height());
    } else {
        change = -qMin(m_GrownBy, -change);
    }
    if (change == 0)
        return;
    m_GrownBy += change;
    resize(width(), height() + change);
    keepInside(false);
}

void BlfWindow::repositionOnDesktopResized()
{
    keepInside(true);
}

// Starts a search for the contact's details; the answer comes through syncDone and is handled in
// onSyncDone(). Without a contact, a session or a result nothing is started.
void BlfWindow::syncContact(Orq::Contacts::IContact* contact)
{
    if (!contact || !m_Session)
        return;
    Orq::Controllers::Search::SearchController* search = m_Session->searchController();
    if (!search) {
        APP_LOG(4) << "SearchController not available!";
        return;
    }
    if (Orq::Controllers::Search::ContactSyncResult* result = search->syncContact(contact, {})) {
        CHECKED_CONNECT(result, &Orq::Controllers::Search::ContactSyncResult::syncDone, this, &BlfWindow::onSyncDone);
        APP_LOG(2) << "Called Sync for : " << contact->name();
    }
}

// Finds the result through sender(), so it works only as a slot called by a signal. A name part
// the search did not return reads as an empty string and clears that part of the contact's name.
void BlfWindow::onSyncDone()
{
    const auto* result = qobject_cast<const Orq::Controllers::Search::ContactSyncResult*>(sender());
    Orq::Contacts::IContact* contact = result ? result->getContact() : nullptr;
    if (!contact) {
        APP_LOG(4) << "Could not find contact from sync result to update name.";
        return;
    }
    APP_LOG(2) << "Updating contact: " << contact->name();
    const QMap<int, QVariant> found = result->getProperties();
    contact->setFirstName(found.value(Orq::Contacts::Properties::FirstName).toString());
    contact->setLastName(found.value(Orq::Contacts::Properties::LastName).toString());
    APP_LOG(2) << "with new name: " << contact->name();
}

void BlfWindow::moveSelection(bool up)
{
    m_ListSelectionHandler->moveSelection(up);
}

// Picks up a ringing line's call by placing a call to the pickup code followed by the line's
// address: code "*8" and address "204" give "*8204". An empty code leaves the address alone. An
// object that is not a contact, or a missing session or provider, ends it without a call.
void BlfWindow::pickupBlfCall(QObject* object, bool sipCall)
{
    auto* line = qobject_cast<Orq::Contacts::IContact*>(object);
    if (!line || !m_Session || !m_Provider)
        return;
    QString address = line->getContactProperty(Orq::Contacts::IContact::LineAddress).toString();
    const QString code = m_Session->getCallPickupCode();
    if (!code.isEmpty())
        address.prepend(code);
    Orq::Contacts::IContact* target = m_Session->contactsManager()->getCreateContact(address, true, false);
    if (!target)
        return;
    // Name and callable number both get the full text to dial, code included, before the contact
    // becomes the source of the call action.
    target->setName(address);
    target->setContactProperty(Orq::Contacts::IContact::CallableNumber, address);
    auto* source = new Orq::Actions::ContactSource(target, this);
    // Each pickup makes a new source owned by the window, so the previous one is released or they
    // would pile up. The deletion is deferred because the provider still refers to the old source
    // until the next step replaces it.
    if (QObject* previous = m_Provider->getActionSource())
        previous->deleteLater();
    m_Provider->setActionSource(source);

    // A call from this computer where it can be placed, else from the desk phone.
    using Orq::Actions::ActionIds;
    // The desk phone is the default if its action exists, and -1 means there is nothing to
    // trigger. Asked for a call from the computer, the method switches to Call only when that
    // action is enabled; otherwise the desk phone still takes it.
    const bool deskPhone = m_Provider->getActionById(ActionIds::VekCall) != nullptr;
    int id = deskPhone ? int(ActionIds::VekCall) : -1;
    if (sipCall) {
        const Orq::Actions::Action* call = m_Provider->getActionById(ActionIds::Call);
        if (call && call->isEnabled())
            id = ActionIds::Call;
    }
    if (id >= 0)
        m_Provider->triggerAction(id);
}

// Acts only on a source with exactly one contact, as one line is picked up at a time. The two
// answer actions differ only in the flag they pass; other actions are ignored.
void BlfWindow::onActionTriggered(Orq::Actions::ActionData& data, Orq::Actions::Source& source)
{
    const QList<Orq::Contacts::IContact*> contacts = source.contacts();
    if (contacts.size() != 1)
        return;
    if (data.getId() == Orq::Actions::ActionIds::AnswerCall)
        pickupBlfCall(contacts.first(), true);
    else if (data.getId() == Orq::Actions::ActionIds::AnswerCallFromPhone)
        pickupBlfCall(contacts.first(), false);
}

// configured() is false without a session, so m_Session can be used after it. Lines whose contact
// is not found are left out, and each sentence ends in a blank so that several can follow one
// another.
QString BlfWindow::ringingAccessibleText() const
{
    if (!configured(m_Session, Orq::Configuration::ConfigId::TeamLineCallerText))
        return {};
    Orq::Controllers::BlfController* controller = m_Session->getBlfController();
    if (!controller)
        return {};
    QString text;
    const QMap<int, QString> callers = controller->getRemoteCallerMap();
    for (auto it = callers.cbegin(); it != callers.cend(); ++it) {
        if (const Orq::Contacts::IContact* line = m_Session->contactsManager()->getContact(it.key()))
            text += tr("%1 is calling to %2 ").arg(it.value(), line->name());
    }
    return text;
}

// Guarded in the same way: the text is empty when the setting is off or there is no controller.
QString BlfWindow::getBlfAlertedContactTooltip(int blfContactId) const
{
    if (!configured(m_Session, Orq::Configuration::ConfigId::TeamLineCallerText))
        return {};
    Orq::Controllers::BlfController* controller = m_Session->getBlfController();
    return controller ? controller->getBlfRemoteCallerName(blfContactId) : QString();
}

bool BlfWindow::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Team Telephony"));
    return Window::event(event);
}

} // namespace QML
