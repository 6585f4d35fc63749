/*
 * Switches the main window between its views by setting the state of the QML item named
 * activeView, and keeps models and selections in step. The show functions go through
 * setActiveViewState, which changes the item and the remembered left pane button but not
 * m_ActiveView. activeViewChanged records that name, clears selections and refreshes sorting and
 * search. closeSettings, clearAndFetchRooms and updatePrimarySortField decide by m_ActiveView, so
 * they depend on activeViewChanged having run for the current view.
 */
#include "libqml/window/main_window.h"
#include "libqml/window/main_window_internal.h"

#include "Dialogs/group_name_input.h"
#include "Dialogs/message_window.h"
#include "Models/dialpad_buttons_model.h"
#include "Models/left_pane_button_filter.h"
#include "Models/left_pane_buttons_model.h"
#include "Providers/factory.h"
#include "Providers/media_volume_helper.h"
#include "Providers/menu_action_provider.h"
#include "Providers/profile_picture_helper.h"
#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/functor.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/MainWindow/presence_helper.h"
#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_bar_layout_filter.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/textfield_actions_handler.h"
#include "Utils/Selection/active_selection_handler.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/Selection/timeline_selection_handler.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Windows/windowmanager.h"
#include "application.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionData.h>
#include <Orq/Actions/ActionId.h>
#include <Orq/Actions/ActiveCommsSourceComposite.h>
#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/IPresenceController.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Models/ActiveCommsFilter.h>
#include <Orq/Models/ActiveCommsModel.h>
#include <Orq/Models/ChatRoomsFilter.h>
#include <Orq/Models/ContactGroupSortProxy.h>
#include <Orq/Models/Groups.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/SearchFilter.h>
#include <Orq/Models/SearchGroups.h>
#include <Orq/Models/SelectionHandler.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Models/TimelineFilter.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QAction>
#include <QCoreApplication>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScreen>
#include <QSystemTrayIcon>

#include <algorithm>
namespace QML {

using namespace MainWindowInternal;

// Views

QQuickItem* MainWindow::activeViewItem() const
{
    // Null until a root item is loaded, or when none of its descendants has that object name;
    // callers then skip the state change.
    QObject* root = rootObject();
    return root ? root->findChild<QQuickItem*>(QStringLiteral("activeView")) : nullptr;
}

// A negative leftPaneButton leaves the remembered button alone. showSettings passes -1, so the
// pane model still holds the button of the view opened before settings.
void MainWindow::setActiveViewState(const QString& state, int leftPaneButton)
{
    if (QQuickItem* view = activeViewItem())
        view->setState(state);
    if (leftPaneButton >= 0 && m_LeftPaneButtonsModel)
        m_LeftPaneButtonsModel->setLastActiveView(leftPaneButton);
}

void MainWindow::showContactList()
{
    setActiveViewState(QStringLiteral("contactsView"), Models::LeftPaneButtonsModel::ContactsButton);
}

void MainWindow::showRoomsList()
{
    setActiveViewState(QStringLiteral("roomsView"), Models::LeftPaneButtonsModel::RoomsButton);
}

void MainWindow::clearAndFetchRooms()
{
    // A refresh asked for while another view is active is dropped here, not postponed.
    if (m_ActiveView == QLatin1String("roomsView") && m_ChatRoomsFilter)
        m_ChatRoomsFilter->clearAndFetchRooms();
}

void MainWindow::roomsSelectionChanged(int selectedIndex)
{
    Q_UNUSED(selectedIndex)
    m_ActiveSelectionHandler->clearSelection();
}

void MainWindow::showCallHistory()
{
    // sender() is null on a direct call, and a signal's sender may lack the property; in both
    // cases the timeline keeps the filter it had.
    if (QObject* from = sender()) {
        const QVariant type = from->property("timelineFilterType");
        if (type.isValid())
            setTimelineFilter(type.toInt());
    }
    setActiveViewState(QStringLiteral("callHistoryView"), Models::LeftPaneButtonsModel::CallHistoryButton);
}

void MainWindow::showChatHistory()
{
    setActiveViewState(QStringLiteral("chatHistoryView"), Models::LeftPaneButtonsModel::ChatHistoryButton);
    setTimelineFilter(Orq::Models::TimelineFilter::Chats);
}

void MainWindow::showDialpad()
{
    setActiveViewState(QStringLiteral("dialpadView"), Models::LeftPaneButtonsModel::DialpadButton);
}

void MainWindow::showEnterpriseDirectory()
{
    setActiveViewState(QStringLiteral("directoryView"), Models::LeftPaneButtonsModel::DirectoryButton);
}

void MainWindow::displayAddGroup()
{
    // Built on first use and reused while m_AddGroupDialog is set, so the on-top state is read and
    // the signals are connected once per dialog. A further call only brings the same one to the
    // front.
    if (!m_AddGroupDialog) {
        const bool onTop = m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop();
        auto* dialog = new Widgets::GroupNameInput(QString(), onTop, nullptr);
        CHECKED_CONNECT(dialog, QOverload<const QString&>::of(&Widgets::InputWidget::accepted), this,
            &MainWindow::groupDialogAccepted);
        // The question has no owner among the widgets: it goes with the window.
        CHECKED_CONNECT(this, &QObject::destroyed, dialog, &QWidget::close);
        dialog->followChatConnection(session());
        m_AddGroupDialog = dialog;
    }
    m_AddGroupDialog->show();
    m_AddGroupDialog->raise();
    m_AddGroupDialog->activateWindow();
}

void MainWindow::addNewGroup(const QString& name)
{
    const QString trimmed = name.trimmed();
    Orq::Contacts::Contacts* store = contacts();
    // A name made of blanks ends up empty and adds nothing, while "  Sales " is passed on as
    // "Sales".
    if (trimmed.isEmpty() || !store)
        return;
    store->addGroup(trimmed);
}

void MainWindow::showSettings()
{
    setActiveViewState(QStringLiteral("settingsView"), -1);
}

void MainWindow::closeSettings()
{
    if (m_ActiveView != QLatin1String("settingsView"))
        return;
    // The state is set directly, without a button number, because showSettings did not change the
    // remembered button. Coming from roomsView, m_ViewBeforeSettings still says roomsView; if no
    // view was recorded yet, contactsView is used.
    const QString previous = m_ViewBeforeSettings.isEmpty() ? QStringLiteral("contactsView") : m_ViewBeforeSettings;
    if (QQuickItem* view = activeViewItem())
        view->setState(previous);
}

void MainWindow::showWebLinks()
{
    setActiveViewState(QStringLiteral("webButtonView"), Models::LeftPaneButtonsModel::WebButton);
}

void MainWindow::showHub()
{
    setActiveViewState(QStringLiteral("hubView"), Models::LeftPaneButtonsModel::HubButton);
}

void MainWindow::updatePrimarySortField()
{
    Orq::Sessions::SessionManagerBase* current = session();
    if (!current)
        return;
    const bool lastName = sortsByLastName(current->userLocalData());
    // The directory has a proxy of its own, so the contact models stay as they are while it is
    // active. They catch up when contactsView becomes active and activeViewChanged calls this
    // again.
    if (m_ActiveView == QLatin1String("directoryView")) {
        if (m_DirectorySortProxy)
            m_DirectorySortProxy->setSortByLastName(lastName);
        return;
    }
    m_MyContactsSortProxy->setSortByLastName(lastName);
    m_ContactListModel->setSortByLastName(lastName);
}

void MainWindow::activeViewChanged(const QString& view)
{
    m_ContactSelectionHandler->clearSelection();
    m_TimelineSelectionHandler->clearSelection();
    m_ContactSourceComposite->setContacts({});
    // Settings does not record itself, or closeSettings would go back to the very page it is
    // closing.
    if (view != QLatin1String("settingsView"))
        m_ViewBeforeSettings = view;
    // Must be set before updatePrimarySortField below, which picks the model to sort by
    // m_ActiveView.
    m_ActiveView = view;
    const bool history = view == QLatin1String("callHistoryView") || view == QLatin1String("chatHistoryView");
    if (!history) {
        if (view == QLatin1String("contactsView") || view == QLatin1String("directoryView"))
            updatePrimarySortField();
        searchTextChanged(m_SearchText, false);
        // Going to a view that is neither history marks the calls as seen if the timeline is still
        // filtered to calls. Switching between the two histories does not.
        if (m_TimelineFilterType == Orq::Models::TimelineFilter::Calls)
            markCallLogsSeen();
    }
    emit selectActiveSession();
    disableAutoMinimize();
}

// Works only for functions without parameters: the lookup needs the full signature, so a name such
// as "refresh" is searched as "refresh()". Looking first avoids Qt's own warning about a missing
// method. True means that the call was made, not that the function achieved anything.
bool MainWindow::invokeRootFunction(const char* name)
{
    QObject* root = rootObject();
    if (!root || root->metaObject()->indexOfMethod(QByteArray(name).append("()").constData()) < 0
        || !QMetaObject::invokeMethod(root, name)) {
        APP_LOG(4) << "QMetaObject::invokeMethod( rootObject(), \"" << name << "\" ) failed";
        return false;
    }
    return true;
}

} // namespace QML
