/*
 * Carries out what the user asks of the main window through menus, keys, links and the pointer,
 * and answers property reads about its session, models and connection state. connectMenuHandler()
 * ties menu requests to the methods that act on them. Contacts, presence and calls are reached
 * through m_Session, which may be null, so session() and contacts() may return null as well. Calls
 * that need consent and deletions first open a question and do their work after the answer. State
 * is stored before the signal that announces it goes out, so a listener reads the new value.
 */
#include "libqml/window/main_window.h"

#include "libqml/components/blf_window.h"
#include "libqml/window/main_window_internal.h"

#include "Dialogs/group_name_input.h"
#include "Dialogs/message_window.h"
#include "Models/communications_model.h"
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
#include "Utils/MainWindow/avatar_chooser.h"
#include "Utils/MainWindow/presence_helper.h"
#include "Utils/MainWindow/web_button_ui_helper.h"
#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_bar_layout_filter.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/textfield_actions_handler.h"
#include "Utils/Network/hub_url_loader.h"
#include "Utils/Search/search.h"
#include "Utils/Search/search_manager.h"
#include "Utils/Selection/active_selection_handler.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/Selection/timeline_selection_handler.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Shell/default_apps.h"
#include "Utils/Windows/windowmanager.h"
#include "application.h"
#include "libqml/window/contact_mouse_over.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionData.h>
#include <Orq/Actions/ActionId.h>
#include <Orq/Actions/ActiveCommsSourceComposite.h>
#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Actions/Helper.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/ExecutiveHandler.h>
#include <Orq/Controllers/IPresenceController.h>
#include <Orq/Databases/UserLocalData.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Models/ActiveCommsFilter.h>
#include <Orq/Models/ActiveCommsModel.h>
#include <Orq/Models/ContactGroupSortProxy.h>
#include <Orq/Models/ExecutiveContacts.h>
#include <Orq/Models/Groups.h>
#include <Orq/Models/Helper.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/SearchFilter.h>
#include <Orq/Models/SearchGroups.h>
#include <Orq/Models/SelectionHandler.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Models/TimelineFilter.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Services/WebButtonHandler.h>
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
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <climits>
namespace QML {

using namespace MainWindowInternal;

namespace {

// Where a press takes the contact list's scroll-bar handle, on the screen: the bar's width along
// the handle; empty while the list does not scroll.
QRect contactHandleGrip(QObject* root)
{
    auto* bar = root ? root->findChild<QQuickItem*>(QStringLiteral("contactScrollBar")) : nullptr;
    auto* handle = bar ? bar->findChild<QQuickItem*>(QStringLiteral("scrollBarHandle")) : nullptr;
    if (!handle || !bar->isVisible())
        return QRect();
    // The left edge comes from the bar and the top from the handle, so the grip covers the bar's
    // full width even where the handle is drawn narrower. toAlignedRect() rounds outwards and
    // never cuts off a partly covered pixel: x 10.4 with width 8 becomes 10 with width 9.
    const QPointF topLeft(bar->mapToGlobal(QPointF(0, 0)).x(), handle->mapToGlobal(QPointF(0, 0)).y());
    return QRectF(topLeft, QSizeF(bar->width(), handle->height())).toAlignedRect();
}

// A card placed by the pointer moves below the handle, or above it where the screen ends, so that
// a hand on its way from the rows to the handle finds the handle rather than the card.
void keepCardOffGrip(QWindow* card, const QRect& grip)
{
    const QRect frame = card->frameGeometry();
    if (grip.isEmpty() || !frame.intersects(grip))
        return;
    const QScreen* screen = card->screen();
    // Without a screen there is no lower edge to respect, and INT_MAX makes the test below choose
    // the place under the handle.
    const int bottom = screen ? screen->availableGeometry().bottom() : INT_MAX;
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 here and the - 1 in the
    // test below. A grip with top 300 and height 100 has its bottom at 399, so the frame starts at
    // 400 plus the gap. If it does not fit there, its last row ends the gap's height above row
    // 300.
    int y = grip.bottom() + 1 + ContactMouseOver::KPointerGap;
    if (y + frame.height() - 1 > bottom)
        y = grip.top() - ContactMouseOver::KPointerGap - frame.height();
    // y is meant for the frame, while setY() places the window without its frame, so the card is
    // moved by the frame's shift. With the card at 130, its frame at 100 and y at 400, the card
    // goes to 430 and the frame lands on 400.
    card->setY(card->y() + y - frame.y());
}

} // namespace

void MainWindow::onShortcutCallTriggered(QString addr, bool& accepted, bool confirmationRequired)
{
    // Set before any check, so the request counts as taken even when the address turns out not to
    // be callable or the user cancels the question.
    accepted = true;
    QString number = addr;
    // A scheme is read in any case (RFC 3986): "SIP:bob@host" is an address, not a number to strip.
    if (!number.startsWith(QLatin1String("sip:"), Qt::CaseInsensitive))
        number.remove(QRegularExpression(QStringLiteral("[^0-9+*#,]")));
    // Only digits and the signs + * # , survive the stripping: "+1 (20) 3-4" becomes "+12034",
    // while "abc" becomes empty and ends here.
    if (number.isEmpty()) {
        APP_LOG(3) << "Not callable address: " << addr;
        return;
    }
    if (!confirmationRequired) {
        // The queued call runs once control is back in the event loop, after the sender of the
        // shortcut has finished. The number is captured by value because addr is gone by then, and
        // with this as the context the call is dropped if the window is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, number] { onShortcutCallTriggeredDelayed(number); }, Qt::QueuedConnection);
        return;
    }
    Dialogs::MessageWindow* box = Dialogs::MessageWindow::asynch_question(
        tr("Confirm your call"), tr("Do you want to call %1").arg(number), false, QDialogButtonBox::Cancel);
    if (!box)
        return;
    // The question does not block. The call is placed only from a click on the Call button added
    // here; closing the box or choosing Cancel leaves everything as it was, including the
    // selections that onShortcutCallTriggeredDelayed() clears.
    box->setFocusButton(QDialogButtonBox::Cancel);
    QPushButton* call = box->addButton(tr("Call"), QDialogButtonBox::AcceptRole, false);
    CHECKED_CONNECT(call, &QPushButton::clicked, this, [this, number] { onShortcutCallTriggeredDelayed(number); });
}

void MainWindow::onShortcutCallTriggeredDelayed(QString addr)
{
    APP_LOG(2) << "shortcutCallTriggered to address: " << addr;
    if (!m_TypedNumberContact || addr.isEmpty() || !m_ActionsProvider)
        return;
    // The order matters: both selections and the contact source are emptied first, so that the
    // typed contact ends up as the only one in the source. Its number is set before it is added,
    // so whatever reacts to the addition already finds the new address.
    m_ContactSelectionHandler->clearSelection();
    m_TimelineSelectionHandler->clearSelection();
    m_ContactSourceComposite->setContacts({});
    m_TypedNumberContact->setContactProperty(KCallablePropertyId, addr);
    m_ContactSourceComposite->addContact(m_TypedNumberContact);
    // The provider's order of default actions decides. The first one that is both a call action
    // and enabled is triggered, and the loop ends there so that only one call starts. If video
    // comes first but is disabled, a later enabled audio call is taken; if none is enabled,
    // nothing is dialled.
    for (int id : m_ActionsProvider->getDefaultActions()) {
        if (!isCallAction(id))
            continue;
        Orq::Actions::Action* action = m_ActionsProvider->getActionById(id);
        if (action && action->isEnabled()) {
            m_ActionsProvider->triggerAction(id);
            return;
        }
    }
}

// The menus' requests

void MainWindow::connectMenuHandler()
{
    using Utils::MenuHandler;
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::aboutToOpenMenu, this, &Window::aboutToOpenMenu);
    CHECKED_CONNECT(
        m_MenuHandler, &MenuHandler::openMenu, this, [this](QMenu* menu, QPoint pos) { openMenu(menu, pos); });
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::commActionTriggered, this, &MainWindow::commActionTriggered);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::addContactTriggered, this, &MainWindow::addContactTriggered);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::startMyRoom, this, &MainWindow::startMyRoom);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::copyMyRoomInvitation, this, &MainWindow::copyInvitation);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::emailMyRoomInvitation, this, &MainWindow::sendInvitation);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::changeAvatarTriggered, this, &MainWindow::changeAvatar);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::clearAvatarTriggered, this, &MainWindow::clearAvatar);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::addGroupTriggered, this, &MainWindow::displayAddGroup);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::addContactsToGroup, this, &MainWindow::addContactsToGroupTriggered);
    CHECKED_CONNECT(
        m_MenuHandler, &MenuHandler::removeContactsFromGroup, this, &MainWindow::removeContactsFromGroupTriggered);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::removeContactsTriggered, this, &MainWindow::removeContactsTriggered);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::deleteVoiceMails, this, &MainWindow::deleteVoiceMails);
    // These four requests go straight to the timeline model, so it has to exist before this method
    // runs. With a null model they stay unconnected, and nothing here connects them later.
    if (m_TimelineModel) {
        CHECKED_CONNECT(m_MenuHandler, &MenuHandler::clearMissedCallsAndVoiceMails, m_TimelineModel,
            &Orq::Models::Timeline::clearMissedCallsAndVoiceMails);
        CHECKED_CONNECT(m_MenuHandler, &MenuHandler::clearMissedChats, m_TimelineModel,
            &Orq::Models::Timeline::clearMissedChatItems);
        CHECKED_CONNECT(
            m_MenuHandler, &MenuHandler::clearMissedCalls, m_TimelineModel, &Orq::Models::Timeline::clearMissedCalls);
        CHECKED_CONNECT(m_MenuHandler, &MenuHandler::clearUnreadVoiceMails, m_TimelineModel,
            &Orq::Models::Timeline::clearUnreadVoiceMails);
    }
}

// Contact list commands

void MainWindow::removeContactsTriggered()
{
    const QList<QObject*> selected
        = m_ContactSelectionHandler ? m_ContactSelectionHandler->removableContacts() : QList<QObject*>();
    APP_LOG(0) << "Selected count: " << selected.size();
    if (selected.isEmpty())
        return;
    QString text = tr("Are you sure you want to remove the selected contacts from your contact list?");
    if (selected.size() == 1) {
        if (auto* contact = qobject_cast<Orq::Contacts::IContact*>(selected.first())) {
            QString name = contact->displayName();
            // Keeps the question short: a name over the limit is cut to KMaxRemovedNameLength
            // characters and then gets three dots, so the text shown can be three characters
            // longer than the limit.
            if (name.size() > KMaxRemovedNameLength)
                name = name.left(KMaxRemovedNameLength) + QStringLiteral("...");
            text = tr("Are you sure you want to remove %1 from your contact list?").arg(name);
        }
    }
    // The question's event loop may see contacts go.
    QList<QPointer<QObject>> guarded;
    for (QObject* object : selected)
        guarded << object;
    const int answer = Dialogs::MessageWindow::synch_question(tr("Confirm Deletion"), text, true,
        m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop(), QDialogButtonBox::Yes | QDialogButtonBox::No,
        nullptr, QDialogButtonBox::No);
    // The store is fetched only after the answer, because the session may have changed while the
    // question was open.
    Orq::Contacts::Contacts* store = contacts();
    if (answer != QDialog::Accepted || !store)
        return;
    for (const QPointer<QObject>& object : guarded) {
        auto* contact = qobject_cast<Orq::Contacts::IContact*>(object.data());
        // Null here means that the contact was destroyed while the question was open or by an
        // earlier removal in this loop, or that the object is of another type. The rest of the
        // selection is still handled.
        if (!contact) {
            APP_LOG(4) << "Failed to cast as an IContact.";
            continue;
        }
        store->removeContact(contact->getId());
    }
}

void MainWindow::addContactTriggered()
{
    Orq::Sessions::SessionManagerBase* current = session();
    Orq::Controllers::CommsSessionController* comms = current ? current->commsSessionController() : nullptr;
    Orq::Contacts::Contacts* store = contacts();
    APP_ASSERT(comms && store);
    const QList<QObject*> selected
        = m_ContactSelectionHandler ? m_ContactSelectionHandler->selection() : QList<QObject*>();
    bool opened = false;
    for (QObject* object : selected) {
        // Id 0 belongs to the user's own contact, the one ownContact() looks up, so it is skipped
        // along with people already listed.
        auto* contact = qobject_cast<Orq::Contacts::IContact*>(object);
        // Only people outside the list can be added.
        if (!contact || contact->getId() == 0 || store->isListed(contact))
            continue;
        // Set before the check for a similar contact, so a notice about a duplicate also counts as
        // an answer to the request. With one listed, one similar and one new person selected, the
        // user gets one notice and one card. Only when nothing selected can be added does the card
        // without a contact open below.
        opened = true;
        if (const Orq::Contacts::IContact* known = store->getSimilarContact(contact, false)) {
            Dialogs::MessageWindow::asynch_information(tr("Contact Already Exists"),
                tr("This person is already in your contact list under display name %1").arg(known->displayName()),
                m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop(), 0, QDialogButtonBox::Ok);
            continue;
        }
        comms->showContactCard(contact, false);
    }
    if (!opened)
        comms->showContactCard(nullptr, false);
}

void MainWindow::showOwnContactCard()
{
    Orq::Sessions::SessionManagerBase* current = session();
    APP_ASSERT(current);
    Orq::Contacts::Contacts* store = contacts();
    if (store && current->commsSessionController())
        current->commsSessionController()->showContactCard(store->getContact(0), false);
}

void MainWindow::triggerDeleteAction(int keyCode)
{
    if (keyCode == Qt::Key_Delete)
        removeContactsTriggered();
}

void MainWindow::groupDialogAccepted(QString text)
{
    addNewGroup(text);
}

void MainWindow::showOfflineContactsTriggered(bool checked)
{
    // The selection goes before the models change their filter; otherwise contacts that are about
    // to be hidden could stay selected and be the target of the next command.
    if (m_ContactSelectionHandler)
        m_ContactSelectionHandler->clearSelection();
    m_ContactListModel->setShowOffline(checked);
    m_MyContactsSortProxy->setShowOffline(checked);
    if (Orq::Sessions::SessionManagerBase* current = session())
        Orq::Settings(Orq::Settings::UserSettings, current->userLocalData()).setValue(key(KShowOfflineKey), checked);
    // Without a session the choice is not saved, but it still applies to this window. The member
    // changes before the signal, so a listener that reads the property back gets the new value.
    m_ShowOfflineContacts = checked;
    emit showOfflineContactsChanged();
}

void MainWindow::setPrimarySortByLastName(bool lastName)
{
    Orq::Sessions::SessionManagerBase* current = session();
    // The order is stored as one of two texts, which code that reads the setting has to match
    // exactly. It is written before the models and searches are told, since the enterprise search
    // below is asked to update without being passed the order.
    if (current)
        Orq::Settings(Orq::Settings::UserSettings, current->userLocalData())
            .setValue(key(KSortKey), lastName ? QStringLiteral("last name") : QStringLiteral("first name"));
    m_MyContactsSortProxy->setSortByLastName(lastName);
    m_ContactListModel->setSortByLastName(lastName);
    if (m_DirectorySortProxy)
        m_DirectorySortProxy->setSortByLastName(lastName);
    if (Utils::Search::Search* enterprise = m_SearchManager->enterpriseSearch())
        enterprise->updatePrimarySortField();
    // Both menu items are set explicitly, so exactly one is ticked whether the change came from
    // the menu or from elsewhere.
    m_MenuHandler->setActionChecked(Providers::ActionSortByFirstName, !lastName);
    m_MenuHandler->setActionChecked(Providers::ActionSortByLastName, lastName);
    if (m_BlfWindow)
        m_BlfWindow->setPrimarySortField(
            lastName ? Orq::Models::Helper::SortByLastName : Orq::Models::Helper::SortByFirstName);
    // The executives and the one the user calls for are named in the new order too.
    if (current && current->getExecutiveHandler()) {
        emit executiveCallContactChanged();
        if (auto* executives = qobject_cast<Orq::Models::ExecutiveContacts*>(m_ExecutivesModel))
            executives->invalidate();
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
    // The choice between first and last name stays as it is; only the text that names are compared
    // by may differ. The lists are therefore told to sort again rather than given a new order.
    m_MyContactsSortProxy->invalidate();
    m_ContactListModel->invalidate();
    if (m_DirectorySortProxy)
        m_DirectorySortProxy->invalidate();
    if (Utils::Search::Search* enterprise = m_SearchManager->enterpriseSearch())
        enterprise->updateFuriganaSelected();
}

void MainWindow::onCallContactSynchronized(Orq::Contacts::IContact* contact)
{
    if (contact && contact->isNameSynchronized())
        emit formCommunicationTitleChangePropertyChanged();
}

void MainWindow::setHubEnabled(bool enabled)
{
    if (enabled == m_HubEnabled)
        return;
    // The flag changes before the button filter is invalidated, because invalidating makes the
    // filter judge its rows again, and anything it reads during that must already be current.
    m_HubEnabled = enabled;
    emit hubEnabledChanged();
    if (m_LeftPaneButtonFilter)
        m_LeftPaneButtonFilter->invalidate();
}

void MainWindow::preferencesChanged()
{
    // The test call's number and the web links follow the language.
    APP_LOG(0) << "Preferences changed";
    // This can run with no session, in which case testCallNumber() is handed a null configuration
    // and has to cope with it.
    if (m_TestCallContact)
        m_TestCallContact->setContactProperty(
            Orq::Contacts::IContact::CallableNumber, testCallNumber(m_Session ? m_Session->configuration() : nullptr));
    if (m_WebButtonHandler)
        m_WebButtonHandler->setActiveLanguage(activeLanguage());
    placeBlfWindow();
}

void MainWindow::testCallTriggered()
{
    if (!m_TestCallProvider)
        return;
    using Orq::Actions::ActionIds;
    const Orq::Actions::Action* video = m_TestCallProvider->getActionById(ActionIds::VideoCall);
    // Video is preferred when its action exists and is enabled. In every other case the plain call
    // is triggered, without looking at that action's own state.
    m_TestCallProvider->triggerAction(video && video->isEnabled() ? ActionIds::VideoCall : ActionIds::Call);
}

void MainWindow::cbSessionClosed()
{
    APP_LOG(2) << "Session closed";
    // Deletion waits for the event loop, because this runs while the object that reported the
    // closing may still be delivering its signal. An immediate delete would destroy the window
    // underneath its own method.
    deleteLater();
}

void MainWindow::customHubUrlClicked(QString url)
{
    const QUrl link(url);
    // The command sits where a web link has its host name. QUrl turns host names into lower case,
    // so "OpenUrl" and "openurl" both match the lower-case comparisons below.
    const QString command = link.host(QUrl::FullyDecoded);
    if (command == QLatin1String("openurl")) {
        Utils::DefaultApps::openLink(QUrlQuery(link).queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded), false);
    } else if (command == QLatin1String("showhublinks")) {
        invokeRootFunction("activateHubView");
    } else {
        APP_LOG(3) << "Unknown hub command " << url;
    }
}

// Voicemail

void MainWindow::deleteVoiceMails()
{
    QItemSelectionModel* selection = m_ProxyTimelineModel ? m_ProxyTimelineModel->selectionModel() : nullptr;
    if (!selection || !selection->hasSelection())
        return;
    // Ids are collected instead of entry pointers because the question is answered later, and
    // entries may leave the timeline before that.
    QStringList ids;
    for (const QModelIndex& index : selection->selectedIndexes()) {
        if (auto* entry
            = qobject_cast<Orq::Models::TimelineEntry*>(index.data(Orq::Models::TimelineEntryRole).value<QObject*>()))
            ids << entry->id();
    }
    if (ids.isEmpty())
        return;
    const QString text = ids.size() == 1 ? tr("Are you sure you want to delete this message?")
                                         : tr("Are you sure you want to delete these messages?");
    Dialogs::MessageWindow* box = Dialogs::MessageWindow::asynch_question(tr("Confirm Deletion"), text,
        m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop(), QDialogButtonBox::Yes | QDialogButtonBox::No);
    APP_ASSERT(box);
    // The ids travel on the box itself, where deleteVoicemailsConfirmed() reads them back. What
    // gets deleted is therefore what was selected when the question was asked, not what is
    // selected when it is answered, and two open questions keep separate lists.
    box->setProperty(KEntryIdsProperty, ids);
    CHECKED_CONNECT(box, &Dialogs::MessageWindow::messageAccepted, this, &MainWindow::deleteVoicemailsConfirmed);
}

void MainWindow::handleVoicemailDeleteKeyAction(int key)
{
    if (key != Qt::Key_Delete)
        return;
    // Calls and chats in the history are not deleted; the key asks only about voice messages.
    QItemSelectionModel* selection = m_ProxyTimelineModel ? m_ProxyTimelineModel->selectionModel() : nullptr;
    if (!selection || !selection->hasSelection())
        return;
    for (const QModelIndex& index : selection->selectedIndexes()) {
        auto* entry
            = qobject_cast<Orq::Models::TimelineEntry*>(index.data(Orq::Models::TimelineEntryRole).value<QObject*>());
        // One entry of another kind stops the whole request: with three voice messages and one
        // call selected, the key does nothing. The check must cover the full selection before
        // deleteVoiceMails() runs, since that method does not look at the kind of entry.
        if (!entry || entry->entryType() != Orq::Models::TimelineEntry::Voicemail)
            return;
    }
    deleteVoiceMails();
}

void MainWindow::showContactMouseOver(QVariant contact)
{
    if (!isActive())
        return;
    QObject* object = contact.value<QObject*>();
    if (!object)
        return;
    // The card's window is made the first time a pointer rests on a contact, not at every sign-in.
    if (!m_ContactMouseOver) {
        m_ContactMouseOver = new ContactMouseOver(m_ProvidersFactory, nullptr);
        // The helper is put into the context before activate(), so that whatever is loaded there
        // can find it by name. Hiding the window afterwards keeps an empty card from showing
        // before the first contact is set.
        m_ContactMouseOver->setContextProperty(QStringLiteral("profilePictureHelper"),
            m_ProvidersFactory ? m_ProvidersFactory->getProfilePictureHelper() : nullptr);
        m_ContactMouseOver->activate();
        m_ContactMouseOver->hide();
    }
    m_ContactMouseOver->setContact(object);
    // This has to follow setContact(), because it corrects the place the card has just been given;
    // its frame would otherwise still be the one from the previous contact.
    keepCardOffGrip(m_ContactMouseOver, contactHandleGrip(rootObject()));
}

// The pointer left the contact's row: the card waits for a pointer on its way to it.
void MainWindow::hideContactMouseOver()
{
    if (m_ContactMouseOver)
        m_ContactMouseOver->pointerLeft();
}

// Only the voice count reaches the root item. A value that cannot be converted to a number arrives
// there as 0.
void MainWindow::onMessages(QVariant voice, QVariant video)
{
    Q_UNUSED(video)
    if (QObject* root = rootObject())
        root->setProperty("voiceMailMessagesCount", voice.toInt());
}

void MainWindow::deleteVoicemailsConfirmed()
{
    // sender() is valid only while a signal from the box is being delivered. Called directly, this
    // slot would have no box to read the ids from and would run into the assertion.
    const QObject* box = sender();
    APP_ASSERT(box && m_TimelineModel);
    for (const QString& id : box->property(KEntryIdsProperty).toStringList())
        m_TimelineModel->deleteVoiceMail(id);
}

// Own contact and executives

void MainWindow::clearAvatar()
{
    APP_LOG(2) << "Clearing the profile photo";
    Orq::Contacts::Contacts* store = contacts();
    Orq::Contacts::IContact* own = store ? store->getContact(0) : nullptr;
    Orq::Presence::PresenceData* presence = own ? own->presence() : nullptr;
    if (!presence)
        return;
    APP_LOG(0) << "Contact obj ok.";
    // An empty path is how the photo is removed. It is set on the presence data of the own
    // contact, so without a session or presence nothing happens.
    presence->setAvatarPath(QString());
}

void MainWindow::callAsExecutiveMenuTriggered(Utils::Menu::MenuItem* item)
{
    APP_ASSERT(m_Session);
    APP_ASSERT(m_Session->getExecutiveHandler());
    // The flag tells a real 0 from a failed conversion, which also gives 0. Id 0 is the user's own
    // contact, so an item carrying 0 is a valid choice, whereas a missing item or data that is not
    // a number leaves the current choice alone.
    bool isInt = false;
    const int id = item ? item->getData().toInt(&isInt) : 0;
    if (!isInt)
        return;
    Orq::Contacts::Contacts* store = contacts();
    Orq::Contacts::IContact* contact = store ? store->getContact(id) : nullptr;
    if (!contact) {
        APP_LOG(4) << "no contact found with id: " << id;
        return;
    }
    m_Session->getExecutiveHandler()->setExecutiveCallContact(contact);
    emit executiveCallContactChanged();
}

QObject* MainWindow::executiveCallContact() const
{
    Orq::Controllers::ExecutiveHandler* handler = m_Session ? m_Session->getExecutiveHandler() : nullptr;
    return handler ? handler->getExecutiveCallContact() : nullptr;
}

void MainWindow::setExecutiveCallContact(QObject* contact)
{
    Orq::Controllers::ExecutiveHandler* handler = m_Session ? m_Session->getExecutiveHandler() : nullptr;
    APP_ASSERT(handler);
    // Null, or an object that is not a contact, reaches the handler as null. The signal follows
    // even when the contact is the same as before.
    handler->setExecutiveCallContact(qobject_cast<Orq::Contacts::IContact*>(contact));
    emit executiveCallContactChanged();
}

// Preferences and presence

void MainWindow::presenceRulesEnabled()
{
    Utils::PresenceHelper* presence = m_ProvidersFactory ? m_ProvidersFactory->getPresenceHelper() : nullptr;
    if (!presence)
        return;
    presence->createConfigureAction();
    // This method may run more than once, and the unique connection keeps one click from opening
    // the page several times. It needs a member function as its target, as Qt cannot compare
    // lambdas, and a repeated attempt returns an invalid connection, which is expected here.
    QObject::connect(presence, &Utils::PresenceHelper::configureActionTriggered, this, &MainWindow::openPresenceRules,
        Qt::UniqueConnection);
}

void MainWindow::openPresenceRules()
{
    using namespace Utils::Settings;
    emit openSettingsPage(
        SettingsPageType::Services, SettingsSectionType::PresenceRules, SettingsItemTextId::Value(-1));
}

void MainWindow::openCallCenterQueuesSettings()
{
    using namespace Utils::Settings;
    emit openSettingsPage(SettingsPageType::Services, SettingsSectionType::Queues, SettingsItemTextId::Value(-1));
}

void MainWindow::onXmppConnectStateChanged(const Orq::Sessions::SubSession* subSession)
{
    // A null sub-session counts as disconnected. Steps between two unconnected states change
    // nothing and end at the next test, so listeners hear only of real changes.
    const bool connected = subSession && subSession->getState() == Orq::Sessions::SubSession::Connected;
    if (!m_Session || connected == m_XmppConnected)
        return;
    m_XmppConnected = connected;
    // The offline mode is refreshed before xmppConnectStateChanged() goes out, because
    // rosterReceived() depends on it and a listener may read that at once.
    Orq::Controllers::IPresenceController* presence = m_Session->presenceController();
    const bool offline = presence && presence->getOfflineMode();
    if (offline != m_OfflineMode) {
        m_OfflineMode = offline;
        emit offlineModeChanged();
    }
    if (m_AddGroupDialog)
        m_AddGroupDialog->setAcceptEnabled(connected);
    emit xmppConnectStateChanged();
}

// Properties

Orq::Sessions::SessionManagerBase* MainWindow::session() const
{
    return m_Session.data();
}

Orq::Contacts::Contacts* MainWindow::contacts() const
{
    // Callers get a bare pointer or null, and in this code they ask for it afresh in each
    // operation rather than keeping it.
    return m_Session ? m_Session->contactsManager().data() : nullptr;
}

QObject* MainWindow::ownContact() const
{
    Orq::Contacts::Contacts* store = contacts();
    return store ? store->getContact(0) : nullptr;
}

bool MainWindow::xmppConnected() const
{
    // Asks the session for its present state instead of using m_XmppConnected, which records only
    // what was last announced.
    const Orq::Sessions::XmppSession* chat = m_Session ? m_Session->xmppSession() : nullptr;
    return chat && chat->getState() == Orq::Sessions::SubSession::Connected;
}

bool MainWindow::xmppError() const
{
    // This service reports no chat errors of its own: a chat that is on but has no connection is the error.
    const Orq::Configuration::Config* config = m_Client ? m_Client->getConfig() : nullptr;
    // The test is whether a chat session object exists, not which state it is in. While one exists
    // but is still connecting, this returns false and so does xmppConnected().
    return config && config->value(Orq::Configuration::ConfigId::XmppEnabled).toBool() && m_Session
        && !m_Session->xmppSession();
}

bool MainWindow::rosterReceived() const
{
    const Orq::Configuration::Config* config = m_Client ? m_Client->getConfig() : nullptr;
    // With chat switched off, no configuration, or offline mode on, no roster is going to come, so
    // the answer is true; otherwise whoever waits for the roster would wait forever. With chat on
    // and online, the answer stays false until the connection is up and the roster has arrived.
    if (!(config && config->value(Orq::Configuration::ConfigId::XmppEnabled).toBool()) || m_OfflineMode)
        return true;
    return xmppConnected() && m_Session && m_Session->isXmppRosterReceived();
}

bool MainWindow::groupChatEnabled() const
{
    const Orq::Configuration::Config* config = m_Client ? m_Client->getConfig() : nullptr;
    return config && Orq::Actions::Helper(config).isEnabledForGroup(Orq::Actions::ActionIds::Chat);
}

QObject* MainWindow::webButtonHandlerObject() const
{
    return m_WebButtonHandler;
}

QObject* MainWindow::hubUrlLoaderObject() const
{
    return m_HubUrlLoader;
}

QObject* MainWindow::webButtonUiHelperObject() const
{
    return m_WebButtonUiHelper;
}

QString MainWindow::webCachePath() const
{
    // Without a session there is no user folder to build on, and the path comes back empty.
    APP_ASSERT_RETURN(m_Session, QString());
    // Each user's own: another account on the same machine must not find this one's cookies.
    return m_Session->userLocalData()->dataPath() + QStringLiteral("/WebCache");
}

bool MainWindow::hasGroups() const
{
    Orq::Contacts::Contacts* store = contacts();
    // A single group does not count: a list of one gives false, a list of two gives true.
    return store && store->groupList().size() > 1;
}

int MainWindow::onlineContactsCount() const
{
    // rowCount() without a parent counts top-level rows only, so the figure is right as long as
    // the model keeps its contacts in a flat list.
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

QAbstractItemModel* MainWindow::communicationsModel() const
{
    // Null until the window manager exists, so whoever binds to this model or the tabbed one has
    // to accept having no model.
    return m_CommsWindowManager ? m_CommsWindowManager->getCommunicationsModel() : nullptr;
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
