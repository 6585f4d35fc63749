/*
 * Turns the text of the search field into a typed number to call, filters for the lists and a
 * search through the search manager. searchTextChanged() takes the text: the rooms view is
 * filtered at once, while other views wait for a delay timer before searchTextChangedDelayed()
 * does the work; an emptied field skips the delay. That method updates the typed number first,
 * then the filter and the search manager, and last picks the model the contact list shows.
 * isSearchView() is read off that model, so no separate flag has to be kept in step.
 */
#include "libqml/window/main_window.h"
#include "libqml/window/main_window_internal.h"

#include "Dialogs/group_name_input.h"
#include "Dialogs/message_window.h"
#include "Models/dialpad_buttons_model.h"
#include "Models/left_pane_button_filter.h"
#include "Models/left_pane_buttons_model.h"
#include "Models/peer_text_model.h"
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
#include "Utils/Search/search.h"
#include "Utils/Search/search_manager.h"
#include "Utils/Selection/active_selection_handler.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/Selection/timeline_selection_handler.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Windows/windowmanager.h"
#include "application.h"
#include "libqml/window/contact_mouse_over.h"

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
#include <Orq/Contacts/ContactsImpl.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Contacts/Search.h>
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
#include <Orq/Presence/PresenceOnDemandHandler.h>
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

void MainWindow::setSearchFieldFocused()
{
    showContactList();
    invokeRootFunction("setSearchFieldFocused");
}

void MainWindow::clearSearchField()
{
    invokeRootFunction("clearSearchField");
    emit dialpadText(QString());
}

// Search

QAbstractItemModel* MainWindow::contactModel() const
{
    return m_ContactModel;
}

QAbstractItemModel* MainWindow::proxyTimelineModel() const
{
    return m_ProxyTimelineModel;
}

bool MainWindow::isSearchView() const
{
    if (!m_ShownContacts)
        return false;
    const QAbstractItemModel* source = m_ShownContacts->sourceModel();
    // The directory groups may not exist; the check on source keeps a list without a model from
    // matching that null pointer.
    return source == m_MyContactsSortProxy || (source && source == m_FullDirSearchGroups);
}

bool MainWindow::enterpriseSearching() const
{
    return m_SearchManager && m_SearchManager->isSearching(Orq::Contacts::Search::VekEnterprise);
}

QString MainWindow::offlineDialNotice() const
{
    return tr("You are offline: calls can be placed again once the phone line is back.");
}

void MainWindow::setDialNotice(const QString& notice)
{
    // An unchanged notice emits nothing, so clearing an empty one at each key stroke causes no
    // update.
    if (m_DialNotice == notice)
        return;
    m_DialNotice = notice;
    emit dialNoticeChanged();
}

void MainWindow::searchTextChanged(QString text, bool clearSelection)
{
    m_SearchText = text;
    // The explanation was about the text that was there.
    setDialNotice(QString());
    // The card would stand over the results that are about to change.
    if (m_ContactMouseOver)
        m_ContactMouseOver->hideMouseOver();
    // The rooms list filters itself at each key stroke; the contact search is left alone.
    if (m_ActiveView == QLatin1String("roomsView")) {
        // The filter takes a pattern, so the text is escaped: "(a" would otherwise be an invalid
        // expression.
        if (m_ChatRoomsFilter)
            m_ChatRoomsFilter->setFilterRegExp(QRegExp::escape(text));
        return;
    }
    if (clearSelection)
        m_ContactSelectionHandler->clearSelection();
    if (text.isEmpty()) {
        // A delay still running from an earlier text is stopped, or the search would run a second
        // time.
        m_SearchTextChangedDelay.stop();
        searchTextChangedDelayed();
    } else {
        // Starting a running timer begins its wait anew, so a quick run of key strokes leads to
        // one search, for the last text.
        m_SearchTextChangedDelay.start();
    }
}

void MainWindow::updateTypedNumber(const QString& number)
{
    if (!m_TypedNumberContact)
        return;
    m_TypedNumberContact->setContactProperty(KCallablePropertyId, number);
    // The offer calls with the default call kind, which the service may leave this computer without.
    const QString offered = m_ActionsProvider && isCallAction(m_ActionsProvider->defaultAction()) ? number : QString();
    // The contact gets the number in any case; only the offer depends on the default action. With
    // Chat as the default and "123" typed, the contact holds 123 while m_TypedNumber is empty.
    if (m_TypedNumber != offered) {
        m_TypedNumber = offered;
        emit typedNumberChanged();
    }
    // The actions work on the composite's contacts, so the number's contact is in it only while
    // there is a number to call.
    if (number.isEmpty())
        m_ContactSourceComposite->removeContact(m_TypedNumberContact);
    else
        m_ContactSourceComposite->addContact(m_TypedNumberContact);
}

void MainWindow::setContactModelSource(QAbstractItemModel* source)
{
    if (m_ShownContacts->sourceModel() == source)
        return;
    // The selection refers to rows of the old model and goes before the swap. The signal comes
    // after it, because isSearchView() looks at the new source.
    m_ContactSelectionHandler->clearSelection();
    m_ShownContacts->setSourceModel(source);
    emit isSearchViewChanged();
}

void MainWindow::searchTextChangedDelayed()
{
    // Text that is a name gives an empty number here, which takes the typed number's contact out
    // of the composite again.
    updateTypedNumber(callableAddress(m_SearchText));
    // Typed texts are looked for as they are: "+49" or "(030" are no patterns.
    m_SearchFilter->setFilterText(m_SearchText);
    m_SearchManager->setSearchText(m_SearchText);

    const bool directory = m_ActiveView == QLatin1String("directoryView") && m_FullDirSearchGroups;
    if (m_SearchText.isEmpty()) {
        // An emptied field goes back to a full list: the directory's unfiltered groups, or the
        // user's contact list in the other views.
        setContactModelSource(directory ? static_cast<QAbstractItemModel*>(m_FullDirSearchGroupsWithoutFilter)
                                        : static_cast<QAbstractItemModel*>(m_ContactListModel));
        return;
    }
    if (directory) {
        setContactModelSource(m_FullDirSearchGroups);
        ZQ::Core::Logging::CTraceScope scope(__FILE__, "setFilterRegExp", __LINE__, true, "AppLogger");
        m_DirectorySortProxy->setFilterFixedString(m_SearchText);
        return;
    }
    // A view that is not expected here is only logged; the contact results are shown all the same.
    if (m_ActiveView != QLatin1String("contactsView"))
        APP_LOG(4) << "Activeview error: " << m_ActiveView;
    setContactModelSource(m_MyContactsSortProxy);
}

void MainWindow::onPresenceOnDemandFeatureEnabled()
{
    Orq::Presence::PresenceOnDemandHandler* handler = m_Session ? m_Session->presenceOnDemandHandler() : nullptr;
    if (!handler || !m_SearchManager)
        return;
    QList<Utils::Search::Search*> searches = m_SearchManager->searches();
    // The enterprise search is kept apart from the others and is added to this local list only, so
    // that one loop serves them all. Searches without contacts have no model to register and are
    // skipped.
    if (Utils::Search::Search* enterprise = m_SearchManager->enterpriseSearch())
        searches.append(enterprise);
    for (Utils::Search::Search* search : searches) {
        if (search->contacts())
            handler->addModel(search->contacts()->getModel(Orq::Contacts::Contacts::PresenceOnDemand));
    }
}

} // namespace QML
