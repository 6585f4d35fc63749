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
#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_bar_layout_filter.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Search/search.h"
#include "Utils/Search/search_manager.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/active_selection_handler.h"
#include "Utils/aggregation_enabler.h"
#include "Utils/app_logging.h"
#include "Utils/communications_window_manager.h"
#include "Utils/contact_selection_handler.h"
#include "Utils/functor.h"
#include "Utils/menu_handler.h"
#include "Utils/presence_helper.h"
#include "Utils/textfield_actions_handler.h"
#include "Utils/timeline_selection_handler.h"
#include "Utils/windowmanager.h"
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

void MainWindow::onShortcutCallTriggered(QString addr, bool& accepted, bool confirmationRequired)
{
    accepted = true;
    QString number = addr;
    if (!number.startsWith(QLatin1String("sip:"), Qt::CaseInsensitive))
        number.remove(QRegularExpression(QStringLiteral("[^0-9+*#,]")));
    if (number.isEmpty()) {
        APP_LOG(3) << "Not callable address: " << addr;
        return;
    }
    if (!confirmationRequired) {
        QMetaObject::invokeMethod(
            this, [this, number] { onShortcutCallTriggeredDelayed(number); }, Qt::QueuedConnection);
        return;
    }
    Dialogs::MessageWindow* box = Dialogs::MessageWindow::asynch_question(
        tr("Confirm your call"), tr("Do you want to call %1").arg(number), false, QDialogButtonBox::Cancel);
    if (!box)
        return;
    box->setFocusButton(QDialogButtonBox::Cancel);
    QPushButton* call = box->addButton(tr("Call"), QDialogButtonBox::AcceptRole, false);
    CHECKED_CONNECT(call, &QPushButton::clicked, this, [this, number] { onShortcutCallTriggeredDelayed(number); });
}

void MainWindow::onShortcutCallTriggeredDelayed(QString addr)
{
    APP_LOG(2) << "shortcutCallTriggered to address: " << addr;
    if (!m_TypedNumberContact || addr.isEmpty() || !m_ActionsProvider)
        return;
    m_ContactSelectionHandler->clearSelection();
    m_TimelineSelectionHandler->clearSelection();
    m_ContactSourceComposite->setContacts({});
    m_TypedNumberContact->setContactProperty(KCallablePropertyId, addr);
    m_ContactSourceComposite->addContact(m_TypedNumberContact);
    for (int id : m_ActionsProvider->getDefaultActions()) {
        if (id != 4 && id != 5 && id != 6)
            continue;
        Orq::Actions::Action* action = m_ActionsProvider->getActionById(id);
        if (action && action->isEnabled()) {
            m_ActionsProvider->triggerAction(id);
            return;
        }
    }
}

// Contact list commands

void MainWindow::showOfflineContactsTriggered(bool checked)
{
    if (m_ContactSelectionHandler)
        m_ContactSelectionHandler->clearSelection();
    m_ContactListModel->setShowOffline(checked);
    m_MyContactsSortProxy->setShowOffline(checked);
    if (Orq::Sessions::SessionManagerBase* current = session())
        Orq::Settings(Orq::Settings::UserSettings, current->userLocalData()).setValue(key(KShowOfflineKey), checked);
    m_ShowOfflineContacts = checked;
    emit showOfflineContactsChanged();
}

void MainWindow::setPrimarySortByLastName(bool lastName)
{
    if (Orq::Sessions::SessionManagerBase* current = session())
        Orq::Settings(Orq::Settings::UserSettings, current->userLocalData())
            .setValue(key(KSortKey), lastName ? QStringLiteral("last name") : QStringLiteral("first name"));
    m_MyContactsSortProxy->setSortByLastName(lastName);
    m_ContactListModel->setSortByLastName(lastName);
    if (m_DirectorySortProxy)
        m_DirectorySortProxy->setSortByLastName(lastName);
    if (Utils::Search::Search* enterprise = m_SearchManager->enterpriseSearch())
        enterprise->updatePrimarySortField();
    if (Application* app = Application::instance()) {
        if (Providers::MenuActionProvider* provider = app->getMenuActionProvider())
            provider->updateSortActions();
    }
    emit primarySortFieldChanged();
}

void MainWindow::contactSortByFirstNameTriggered()
{
    setPrimarySortByLastName(false);
}

void MainWindow::contactSortByLastNameTriggered()
{
    setPrimarySortByLastName(true);
}

void MainWindow::onFuriganaSelectedChanged()
{
    m_MyContactsSortProxy->invalidate();
    m_ContactListModel->invalidate();
    if (m_DirectorySortProxy)
        m_DirectorySortProxy->invalidate();
    if (Utils::Search::Search* enterprise = m_SearchManager->enterpriseSearch())
        enterprise->updateFuriganaSelected();
}

void MainWindow::setHubEnabled(bool enabled)
{
    if (enabled == m_HubEnabled)
        return;
    m_HubEnabled = enabled;
    emit hubEnabledChanged();
    if (m_LeftPaneButtonFilter)
        m_LeftPaneButtonFilter->invalidate();
}

void MainWindow::preferencesChanged()
{
    // Of the areas that follow the preferences only the test call is part of this window yet: its
    // number follows the language.
    APP_LOG(0) << "Preferences changed";
    if (m_TestCallContact)
        m_TestCallContact->setContactProperty(
            Orq::Contacts::IContact::CallableNumber, testCallNumber(m_Session ? m_Session->configuration() : nullptr));
}

void MainWindow::testCallTriggered()
{
    if (!m_TestCallProvider)
        return;
    using Orq::Actions::ActionIds;
    const Orq::Actions::Action* video = m_TestCallProvider->getActionById(ActionIds::VideoCall);
    m_TestCallProvider->triggerAction(video && video->isEnabled() ? ActionIds::VideoCall : ActionIds::Call);
}

void MainWindow::cbSessionClosed()
{
    APP_LOG(2) << "Session closed";
    deleteLater();
}

// Properties

Orq::Sessions::SessionManagerBase* MainWindow::session() const
{
    return m_Session.data();
}

Orq::Contacts::Contacts* MainWindow::contacts() const
{
    return m_Session ? m_Session->contactsManager().data() : nullptr;
}

QObject* MainWindow::ownContact() const
{
    Orq::Contacts::Contacts* store = contacts();
    return store ? store->getContact(0) : nullptr;
}

bool MainWindow::hasGroups() const
{
    Orq::Contacts::Contacts* store = contacts();
    return store && store->groups().size() > 1;
}

int MainWindow::onlineContactsCount() const
{
    return m_OnlineContactsModel ? m_OnlineContactsModel->rowCount() : 0;
}

QAbstractItemModel* MainWindow::activeCommsModel() const
{
    return m_ActiveCommsModel;
}

QAbstractItemModel* MainWindow::activeCommsFilter() const
{
    return m_ActiveCommsFilter;
}

QAbstractItemModel* MainWindow::leftpaneButtonsSorted() const
{
    return m_LeftPaneButtonFilter;
}

QAbstractItemModel* MainWindow::leftpaneButtonsModel() const
{
    return m_LeftPaneButtonsModel;
}

QAbstractItemModel* MainWindow::tabbedCommunicationsModel() const
{
    return m_CommsWindowManager ? m_CommsWindowManager->getTabbedCommunicationsModel() : nullptr;
}

QObject* MainWindow::settingsModel() const
{
    return m_SettingsModel.data();
}

QAbstractItemModel* MainWindow::dialpadButtonsModel() const
{
    return m_DialpadButtonsModel;
}

bool MainWindow::hasActiveCalls() const
{
    Orq::MediaEngine::CallController* calls = m_Session ? m_Session->callController() : nullptr;
    return calls && calls->hasCalls();
}

} // namespace QML
