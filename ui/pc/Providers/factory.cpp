/*
 * Turns what the user picks in menus into work on contacts, groups, the clipboard and links for
 * one session, asking first where needed. The constructor builds helpers from what the session and
 * its configuration offer, so some stay null. createActionsProvider connects a provider's signals
 * here: onActionTriggered does the work the platform library leaves, onActionConfirmationRequired
 * asks and then triggers the action itself. The group commands are slots that read their group and
 * contacts from sender(), so they do nothing when called directly. Some questions are answered
 * after the asking method has returned, so objects are guarded or looked up again by id.
 */
#include "factory.h"

#include "Dialogs/group_name_input.h"
#include "Dialogs/message_window.h"
#include "Providers/avatar_image_provider.h"
#include "Providers/config_xml.h"
#include "Providers/media_volume_helper.h"
#include "Providers/profile_picture_helper.h"
#include "Providers/scrape_preview_provider.h"
#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/functor.h"
#include "Utils/Comms/communication_session_ui_helper.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/MainWindow/presence_helper.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/session_state_watcher_enabler.h"
#include "Utils/Shell/default_apps.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionData.h>
#include <Orq/Actions/ActiveCommsSourceComposite.h>
#include <Orq/Actions/Enabler.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Actions/Source.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/IPresenceController.h>
#include <Orq/Controllers/Search/SearchController.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Presence/PresenceOnDemandHandler.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Settings.h>
#include <Orq/Utils/SettingsValue.h>
#include <Orq/Webcollab/WebcollabControllerNew.h>

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>

namespace Providers {

namespace {

using Config = Orq::Configuration::ConfigId;

// The call-settings services the server offers at all, then the single services of which one is
// enough for the call-settings entries.
const Config::Id KCallSettingsConfigs[]
    = {Config::ServerCallSettings, Config::CallSettingsServices, Config::CallSettingsCommands};
const Config::Id KCallSettingsServiceConfigs[]
    = {Config::CallSettingsService1, Config::CallForwardingSettings1, Config::CallForwardingSettings2,
        Config::CallForwardingSettings3, Config::CallForwardingSettings4, Config::CallSettingsService4,
        Config::CallSettingsService3, Config::CallSettingsService2, Config::CallSettingsService5};
// The presence of a key counts, not its value: showOutlookFirstRunDialog takes a key that exists
// as a question already answered, even when it holds false. It also watches both keys to close a
// question still on screen.
const QString KOutlookSearchKey = QStringLiteral("settings/outlook_search_enabled");
const QString KOutlookCalendarKey = QStringLiteral("settings/outlook_calendar_enabled");

// Names in questions are cut to this length, with an ellipsis after the cut.
const int KMaxNameLength = 30;

QString shortened(const QString& name)
{
    // A 30-character name comes back whole; one of 31 becomes its first 30 characters and three
    // dots, 33 in all.
    return name.size() > KMaxNameLength ? name.left(KMaxNameLength) + QStringLiteral("...") : name;
}

// Reads a missing session or configuration as false, so the constructor and the Outlook question
// can test a feature without checking either pointer first.
bool configFlag(const Orq::Sessions::SessionManagerBase* session, Config::Id id)
{
    const Orq::Configuration::Config* config = session ? session->configuration() : nullptr;
    return config && config->value(id).toBool();
}

} // namespace

// Accepts a null session: the blocks that need a part of it test for that part and otherwise leave
// their member null. The configuration flags are read once, here, so a feature switched on later
// does not bring its helper into being.
Factory::Factory(Orq::Sessions::SessionManagerBase* session,
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, Utils::CommunicationsWindowManager* commsWindowMgr)
    : Orq::Actions::ActionsProviderFactory(session, nullptr)
    , m_Contacts(contacts)
    , m_CommsWindowMgr(commsWindowMgr)
{
    m_ConfigXML = new ConfigXML(session, this);
    m_ProfilePictureHelper = new ProfilePictureHelper(session, this);
    m_UiHelper = new Utils::CommunicationSessionUiHelper(session, getCallServicesEnabler(), this);
    if (Orq::Controllers::CommsSessionController* sessions = session ? session->commsSessionController() : nullptr)
        m_WebcollabController = new Orq::Webcollab::WebcollabControllerNew(sessions, this);

    // Either kind of call is enough, but an audio handler must exist as well. With both flags off,
    // or without a call controller, m_MediaVolumeHelper stays null.
    const bool calls = configFlag(session, Config::SoftphoneCalls) || configFlag(session, Config::VideoCalls);
    Orq::MediaEngine::CallController* callController = session ? session->callController() : nullptr;
    if (Orq::MediaEngine::IMediaHandlerAudio* audio = callController ? callController->GetMediaHandlerAudio() : nullptr;
        calls && audio)
        m_MediaVolumeHelper = new MediaVolumeHelper(audio, this);

    if (Orq::Services::CallSettingsHandler* handler = session ? session->getCallSettingsHandler() : nullptr)
        CHECKED_CONNECT(
            handler, &Orq::Services::CallSettingsHandler::servicesReady, this, &Factory::onCallSettingsServicesReady);

    // onCallSettingsServicesReady uses this pointer unchecked, so the enabler has to exist before
    // servicesReady can be emitted.
    m_CallSettingsEnabler = new Utils::AggregationEnabler(this, true);
    // Without a vote the enabler reads enabled: the entries wait for the services, whose arrival
    // replaces this vote.
    m_CallSettingsEnabler->setEnabledBySender(false, this);

    if (configFlag(session, Config::Presence)) {
        // The contact with id 0 is taken as the user's own. Without it, or without its presence,
        // no presence helper is made, and updateAvailabilityMenuEnabled and setWindowAlwaysOnTop
        // then find nothing to act on.
        Orq::Contacts::IContact* own = m_Contacts ? m_Contacts->getContact(0) : nullptr;
        if (Orq::Presence::PresenceData* presence = own ? own->presence() : nullptr) {
            m_PresenceHelper = new Utils::PresenceHelper(session, presence, this);
            CHECKED_CONNECT(presence, &Orq::Presence::PresenceData::initialPresenceReceivedChanged, this,
                &Factory::updateAvailabilityMenuEnabled);
        }
        if (Orq::Controllers::IPresenceController* presenceCtrl = session ? session->presenceController() : nullptr)
            CHECKED_CONNECT(presenceCtrl, &Orq::Controllers::IPresenceController::offlineModeChanged, this,
                &Factory::updateAvailabilityMenuEnabled);
        if (Orq::Sessions::XmppSession* xmppSession = session ? session->xmppSession() : nullptr) {
            CHECKED_CONNECT(
                xmppSession, &Orq::Sessions::SubSession::stateChanged, this, &Factory::updateAvailabilityMenuEnabled);
            // The signals connected above report changes only, so the menu's first state is worked
            // out here. A session that is already connected might otherwise emit nothing that
            // enables the menu.
            updateAvailabilityMenuEnabled();
        }
    }

    // Queued, so that the error dialog opens after the emitting controller has returned and not in
    // the middle of its work.
    if (Orq::Controllers::CommsSessionController* comms = session ? session->commsSessionController() : nullptr)
        CHECKED_CONNECT(comms, &Orq::Controllers::CommsSessionController::groupCommunicationError, this,
            &Factory::cbGroupCommunicationError, Qt::QueuedConnection);

    if (Orq::Actions::DefaultEmailAppEnabler* mail = getDefaultEmailAppEnabler())
        mail->setDefaultMailApp(Utils::DefaultApps::isDefaultAppSetForProtocol(QStringLiteral("mailto")));
}

Factory::~Factory() = default;

// The base class builds the provider; this override adds the two connections that bring its
// actions to the factory. Both slots take references to objects of the emitter, so they must run
// during the emission: a queued connection could not carry them. A null from the base stops at the
// assertion and is passed on as null.
Orq::Actions::Provider* Factory::createActionsProvider(QObject* parent, bool flag) const
{
    Orq::Actions::Provider* p = Orq::Actions::ActionsProviderFactory::createActionsProvider(parent, flag);
    APP_ASSERT_RETURN(p, nullptr);
    CHECKED_CONNECT(p, &Orq::Actions::Provider::actionTriggered, this, &Factory::onActionTriggered);
    CHECKED_CONNECT(
        p, &Orq::Actions::Provider::actionConfirmationRequired, this, &Factory::onActionConfirmationRequired);
    return p;
}

Utils::CommunicationsWindowManager* Factory::getCommunicationsWindowManager() const
{
    return m_CommsWindowMgr;
}

// The presence-on-demand handler may still be null here, so the provider also listens for the
// session enabling the feature later. The provider is the receiver, which ends the connection when
// it is deleted.
AvatarImageProvider* Factory::createAvatarImageProvider() const
{
    Orq::Sessions::SessionManagerBase* session = getSession();
    auto* provider
        = new AvatarImageProvider(m_Contacts, session ? session->presenceOnDemandHandler() : nullptr, nullptr);
    if (session)
        CHECKED_CONNECT(session, &Orq::Sessions::SessionManagerBase::presenceOnDemandFeatureEnabled, provider,
            &AvatarImageProvider::onPODHandlerChanged);
    return provider;
}

ScrapePreviewProvider* Factory::createScrapePreviewProvider() const
{
    return m_WebcollabController ? new ScrapePreviewProvider(m_WebcollabController) : nullptr;
}

bool Factory::isWindowAlwaysOnTop() const
{
    // The QPointer turns null when the window manager is destroyed; dialogs opened after that are
    // told false.
    APP_ASSERT_RETURN(m_CommsWindowMgr, false);
    return m_CommsWindowMgr->isAnyWindowAlwaysOnTop();
}

void Factory::setWindowAlwaysOnTop(bool onTop)
{
    if (m_PresenceHelper)
        m_PresenceHelper->setAlwaysOnTop(onTop);
}

// Chooses among three texts. For a communication that failed to start, max is the largest
// selection allowed. For one already running it limits what can still be added: 2 gives "more than
// 2 contacts", while 0 or less gives the text that has no number.
void Factory::cbGroupCommunicationError(int max, bool existingSession)
{
    const QString title = tr("Error",
        "ERROR TITLE for GENERIC ERROR when adding participants to group communication and exceeding maximum limit.");
    // Qt looks a translation up by the source text together with this string, so a change of
    // wording in either one loses the existing translations.
    const char* const disambiguation = "ERROR DESCRIPTION GENERIC ERROR when adding participants to group "
                                       "communication and exceeding maximum limit.";
    QString text;
    if (!existingSession) {
        text = tr("Initiating group communication failed. You cannot select more than %1 contacts to start a group "
                  "communication with. Check your selection and try again.",
            disambiguation)
                   .arg(max);
    } else if (max < 1) {
        text = tr("Failed to add contacts to the communication. You cannot add any more contacts to your group "
                  "communication.",
            disambiguation);
    } else {
        text = tr("Failed to add contacts to the communication. You cannot add more than %1 contacts to your group "
                  "communication. Check your selection and try again.",
            disambiguation)
                   .arg(max);
    }
    Dialogs::MessageWindow::asynch_information(title, text, isWindowAlwaysOnTop(), 0, QDialogButtonBox::Ok);
}

void Factory::showProfilePhotosTriggered(bool show)
{
    // Needs no null check, because the constructor creates this helper unconditionally.
    m_ProfilePictureHelper->setShowProfilePictures(show);
}

// Gathers the contacts first, from the running sessions when the source is an
// active-communications composite and from the source itself otherwise, and then lets the id
// choose the work. Copying, adding, subscribing, unsubscribing and deleting need exactly one
// contact, the two favorite actions take the whole list, and opening a link uses none. An id
// without a case is ignored.
void Factory::onActionTriggered(Orq::Actions::ActionData& data, Orq::Actions::Source& source)
{
    using Orq::Actions::ActionIds;
    const int id = data.getId();
    // The platform library performs these itself.
    if (Orq::Actions::Action::isCommunicationAction(id) || Orq::Actions::Action::isContactCardAction(id))
        return;

    QList<Orq::Contacts::ContactPtr> contacts;
    if (auto* comms = qobject_cast<Orq::Actions::ActiveCommsSourceComposite*>(&source)) {
        for (Orq::Controllers::CommunicationSession* session : comms->sessions()) {
            // A session without a contact adds nothing, so two sessions of which one has a contact
            // still count as a single contact below.
            if (Orq::Contacts::IContact* contact = session->getContact())
                contacts.append(contact);
        }
    } else {
        // A composite holds the selected contacts; any other source answers for its own.
        for (Orq::Contacts::IContact* contact : source.contacts())
            contacts.append(contact);
    }
    // Null for no contact as well as for several, so the single-contact cases do nothing when two
    // are selected.
    Orq::Contacts::IContact* single = contacts.size() == 1 ? contacts.first().data() : nullptr;

    switch (id) {
    case ActionIds::CopyPhoneNumber: {
        const QString value = single ? single->getContactProperty(data.getContactPropertyType()).toString() : QString();
        // Returning here keeps what the clipboard already holds; setting an empty text would wipe
        // it.
        if (value.isEmpty())
            return;
        QGuiApplication::clipboard()->setText(value, QClipboard::Clipboard);
        // On X11 the primary selection, pasted with the middle mouse button, is separate from the
        // clipboard and has to be set as well. Where the platform has none, supportsSelection() is
        // false.
        if (QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(value, QClipboard::Selection);
        break;
    }
    case ActionIds::SetAsFavorite:
    case ActionIds::RemoveFromFavorites: {
        // One flag serves both actions. Contacts already in the wanted state are skipped: marking
        // three contacts, one of them a favorite already, makes two calls.
        const bool favorite = id == ActionIds::SetAsFavorite;
        for (const Orq::Contacts::ContactPtr& contact : qAsConst(contacts)) {
            if (contact && m_Contacts && contact->isFavorite() != favorite)
                m_Contacts->setFavorite(contact->getId(), favorite);
        }
        break;
    }
    case ActionIds::AddContact:
        if (!single || !m_Contacts)
            return;
        // A directory result or a caller can be someone the list already holds under another name.
        if (const Orq::Contacts::IContact* known = m_Contacts->getSimilarContact(single, false)) {
            Dialogs::MessageWindow::asynch_information(tr("Contact Already Exists"),
                tr("This person is already in your contact list under display name %1").arg(known->displayName()),
                isWindowAlwaysOnTop(), 0, QDialogButtonBox::Ok);
            return;
        }
        APP_LOG(2) << "Adding manually: " << single->callableAddress();
        // The list keeps a copy: the directory's details must reach that one, not the contact of
        // the menu, which nobody keeps. A directory's own contact has its details already.
        if (Orq::Contacts::IContact* stored = m_Contacts->addContact(single, true, 0)) {
            if (!single->isSearchResult())
                syncContact(stored);
        }
        break;
    case ActionIds::Subscribe:
        if (!single)
            return;
        APP_LOG(0) << "Subscribing contact: " << single->callableAddress();
        single->subscribe();
        break;
    case ActionIds::Unsubscribe:
        if (!single)
            return;
        APP_LOG(0) << "Unsubscribing contact: " << single->callableAddress();
        single->unsubscribe();
        break;
    case ActionIds::DeleteContact:
        if (single)
            removeContact(single);
        break;
    case Orq::Actions::Action::OpenUrl: {
        // The lambda keeps its own copy, since data belongs to the caller and may be gone when the
        // timer fires. Passing this as the timer's context cancels the call if the factory is
        // destroyed first.
        const QString link = data.getProperty();
        if (link.isEmpty())
            return;
        // After the menu that chose it has closed.
        QTimer::singleShot(0, this, [link] { openLink(link); });
        break;
    }
    default:
        break;
    }
}

void Factory::openLink(const QString& text)
{
    Utils::DefaultApps::openLink(text, true);
}

// Asks first unless the removeContact confirmation is switched off; an unset key counts as on. The
// question is synchronous, so other events run while it is open. That is why the pointer is
// guarded before the question and tested again after it. A contact without a name is shown by its
// IM address.
void Factory::removeContact(Orq::Contacts::IContact* contact)
{
    const Orq::Contacts::ContactPtr guarded(contact);
    QString name = contact->name();
    if (name.isEmpty())
        name = contact->imAddress();
    name = shortened(name);

    const Orq::Sessions::SessionManagerBase* session = getSession();
    const Orq::Settings settings(Orq::Settings::UserSettings, session ? session->userLocalData() : nullptr);
    if (settings.value(QStringLiteral("settings/confirmations/removeContact"), true).toBool()) {
        const int answer = Dialogs::MessageWindow::synch_question(tr("Confirm Deletion"),
            tr("Are you sure you want to remove %1 from your contact list?").arg(name), true, isWindowAlwaysOnTop(),
            QDialogButtonBox::Yes | QDialogButtonBox::No, nullptr, QDialogButtonBox::No);
        if (answer != QDialog::Accepted)
            return;
    }
    // The question's event loop may have seen the contact go.
    if (guarded && m_Contacts)
        m_Contacts->removeContact(guarded->getId());
}

void Factory::syncContact(Orq::Contacts::IContact* contact)
{
    // A contact whose name is only its address (a typed number, a caller) is worth asking about.
    const QString address = contact->callableAddress();
    const Orq::Sessions::SessionManagerBase* session = getSession();
    Orq::Controllers::Search::SearchController* search = session ? session->searchController() : nullptr;
    // Only a contact whose name is a leading part of its address, ignoring case, is looked up. For
    // an address that starts with 4021, the name 4021 qualifies, as does an empty one, but
    // Reception does not. The test protects real names, because onContactSynchronized clears the
    // display name when the answer arrives.
    if (address.isEmpty() || !address.startsWith(contact->name(), Qt::CaseInsensitive) || !search)
        return;
    APP_LOG(1) << "Synchronising contact " << contact->getId() << " with the directory";
    if (Orq::Controllers::Search::ContactSyncResult* result = search->syncContact(contact, {}))
        CHECKED_CONNECT(
            result, &Orq::Controllers::Search::ContactSyncResult::syncDone, this, &Factory::onContactSynchronized);
}

// Finds the result through sender(), so it works only as the slot of syncDone. When the directory
// has several matches the contact is left as it was, since taking one of them could give it
// another person's details.
void Factory::onContactSynchronized()
{
    const auto* result = qobject_cast<const Orq::Controllers::Search::ContactSyncResult*>(sender());
    Orq::Contacts::IContact* contact = result ? result->getContact() : nullptr;
    if (!contact || result->hasMultipleMatches())
        return;
    // The address stood in for the name; the directory's name takes its place.
    contact->setDisplayName(QString());
    const QMap<int, QVariant> found = result->getProperties();
    // The result supplies an ordered map while the contact is updated from a hash, hence the copy.
    QHash<int, QVariant> properties;
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        properties.insert(it.key(), it.value());
    contact->updateContactProperties(properties, {}, true);
}

// A property of 7 gives a list with just 7. A property holding the list 7, 9 fails the conversion
// to int and is returned as that list. A missing property fails both conversions and gives an
// empty list, so the callers' loops do nothing.
QList<int> Factory::getContactIdsFrom(const QObject* object)
{
    APP_ASSERT_RETURN(object, QList<int>());
    const QVariant ids = object->property("CONTACT_ID");
    bool isInt = false;
    const int id = ids.toInt(&isInt);
    if (isInt)
        return {id};
    return ids.value<QList<int>>();
}

// A null sender fails both casts and also gives an invalid variant, which is how the group slots
// notice a call that no menu entry made.
QVariant Factory::getSenderData(const QObject* sender)
{
    if (const auto* action = qobject_cast<const QAction*>(sender))
        return action->data();
    if (const auto* item = qobject_cast<const Utils::Menu::MenuItem*>(sender))
        return item->getData();
    return {};
}

void Factory::addToGroupTriggered()
{
    const QVariant data = getSenderData(sender());
    // The validity test matters because toInt() on an invalid variant gives 0, which would then be
    // used as a group id.
    if (!data.isValid()) {
        APP_LOG(4) << "data.isValid() failed. Returning from failed assertion";
        return;
    }
    const int groupId = data.toInt();
    for (int id : getContactIdsFrom(sender())) {
        // Ids are resolved only now, so a contact that has left the list since the menu was built
        // is skipped and the others are still added.
        if (Orq::Contacts::IContact* contact = m_Contacts ? m_Contacts->getContact(id) : nullptr)
            contact->addToGroup(groupId);
    }
}

// Follows the same rules as addToGroupTriggered: invalid data stops it before a contact is
// touched, and ids the list no longer knows are passed over.
void Factory::removeFromGroupTriggered()
{
    const QVariant data = getSenderData(sender());
    if (!data.isValid()) {
        APP_LOG(4) << "data.isValid() failed. Returning from failed assertion";
        return;
    }
    const int groupId = data.toInt();
    for (int id : getContactIdsFrom(sender())) {
        if (Orq::Contacts::IContact* contact = m_Contacts ? m_Contacts->getContact(id) : nullptr)
            contact->removeFromGroup(groupId);
    }
}

// Opens the rename dialog and returns at once; the accepted name goes straight from the dialog to
// the group's setName. The dialog has no parent, so the destroyed connections are what close it
// when the factory or the group goes away.
void Factory::editGroupTriggered()
{
    const QVariant data = getSenderData(sender());
    Orq::Contacts::IGroup* group = data.isValid() && m_Contacts ? m_Contacts->getGroup(data.toInt()) : nullptr;
    if (!group)
        return;
    auto* dialog = new Widgets::GroupNameInput(group->name(), isWindowAlwaysOnTop(), nullptr);
    CHECKED_CONNECT(dialog, QOverload<const QString&>::of(&Widgets::GroupNameInput::accepted), group,
        &Orq::Contacts::IGroup::setName);
    CHECKED_CONNECT(this, &QObject::destroyed, dialog, &QWidget::close);
    // A group removed meanwhile, here or by another device, leaves nothing to rename.
    CHECKED_CONNECT(group, &QObject::destroyed, dialog, &QWidget::close);
    dialog->followChatConnection(getSession());
    dialog->show();
}

// With the confirmation switched off the group is removed at once. Otherwise, and also when the
// key was never set, the question is opened without waiting and removeGroupAccepted finishes the
// job.
void Factory::removeGroupTriggered()
{
    const QVariant data = getSenderData(sender());
    Orq::Contacts::IGroup* group = data.isValid() && m_Contacts ? m_Contacts->getGroup(data.toInt()) : nullptr;
    if (!group)
        return;
    const Orq::Sessions::SessionManagerBase* session = getSession();
    const Orq::Settings settings(Orq::Settings::UserSettings, session ? session->userLocalData() : nullptr);
    if (!settings.value(QStringLiteral("settings/confirmations/removeGroup"), true).toBool()) {
        m_Contacts->removeGroup(group);
        return;
    }
    Dialogs::MessageWindow* dialog = Dialogs::MessageWindow::asynch_question(tr("Confirm Deletion"),
        tr("Are you sure you want to remove %1 group from your list?").arg(shortened(group->name())),
        isWindowAlwaysOnTop(), QDialogButtonBox::NoButton, false, false);
    dialog->addButton(tr("Remove Group"), QDialogButtonBox::YesRole, true);
    dialog->addButton(tr("Cancel"), QDialogButtonBox::NoRole, false);
    // The id is stored and not the pointer, because the group may be deleted before the user
    // answers; the id is looked up afresh then.
    dialog->setCustomData(group->getId());
    QObject::connect(dialog, &Dialogs::MessageWindow::messageAccepted, this, &Factory::removeGroupAccepted);
}

void Factory::removeGroupAccepted()
{
    const auto* dialog = qobject_cast<const Dialogs::MessageWindow*>(sender());
    if (!dialog || !m_Contacts)
        return;
    // An unknown id, such as a group removed while the question was open, removes nothing.
    m_Contacts->removeGroup(m_Contacts->getGroup(dialog->customData().toInt()));
}

// Handles a provider's request to confirm an action. Sharing the desktop and the three call kinds
// lead to a question that is answered after this method has returned; other ids return without a
// question and without being triggered from here. On Yes a small functor triggers the action with
// a copy of its data, and on No nothing is triggered.
void Factory::onActionConfirmationRequired(Orq::Actions::Action& a, Orq::Actions::ActionData& data)
{
    // The platform library may delete the action while the question is open.
    const QPointer<Orq::Actions::Action> action(&a);
    const int id = a.getId();

    Dialogs::MessageWindow* dialog = nullptr;
    if (id == Orq::Actions::Action::ShareDesktop) {
        dialog = Dialogs::MessageWindow::asynch_question(tr("Confirm Share"),
            tr("You have selected to start multiple shares. By selecting Yes you will stream your desktop in multiple "
               "communications. Note that ending one sharing session will not end all sharing session. Each session "
               "needs to be closed individually."),
            isWindowAlwaysOnTop(), QDialogButtonBox::Yes | QDialogButtonBox::No, false, false);
    } else if (id == Orq::Actions::Action::StartSession || id == Orq::Actions::Action::Call
        || id == Orq::Actions::Action::VideoCall) {
        const Orq::Sessions::SessionManagerBase* session = getSession();
        const Orq::Settings settings(Orq::Settings::UserSettings, session ? session->userLocalData() : nullptr);
        // This setting covers the call kinds only; sharing the desktop asks regardless of it. When
        // it is off, the action is triggered immediately with a copy of the data.
        if (!settings.value(QStringLiteral("settings/confirmations/holdCall"), true).toBool()) {
            a.trigger(Orq::Actions::ActionData(data));
            return;
        }
        dialog = Dialogs::MessageWindow::asynch_question(tr("Confirm Call"),
            tr("Starting a call will put ongoing call on hold. Continue?"), isWindowAlwaysOnTop(),
            QDialogButtonBox::Yes | QDialogButtonBox::No, false, true);
    } else {
        return;
    }

    // Has to come before the functor is created, because the action becomes its parent. The dialog
    // is already open at this point and would have nothing left to confirm.
    if (!action) {
        APP_LOG(4) << "action was deleted while message window opened";
        dialog->close();
        return;
    }
    // A child of the action, so that it goes with the action; it runs once, on Yes.
    const Orq::Actions::ActionData request(data);
    // The lambda holds the guard and the copied data, not the parameters, which are references
    // that need not outlive this call. If the action is deleted first, the functor and its
    // connection go with it, and a later Yes reaches nothing.
    auto* functor = new Utils::Functor(
        [action, request] {
            if (action)
                action->trigger(request);
        },
        action.data());
    CHECKED_CONNECT(dialog, &Dialogs::MessageWindow::messageAccepted, functor, &Utils::Functor::exec);
    CHECKED_CONNECT(dialog, &QObject::destroyed, functor, &QObject::deleteLater);
}

// Votes yes only if all the flags in KCallSettingsConfigs are on and at least one service is. With
// the three general flags on and CallForwardingSettings2 as the only service, the vote is true;
// with ServerCallSettings off it is false whatever the services say. Without a configuration
// offered stays true, but anyService stays false, so the vote is still false.
void Factory::onCallSettingsServicesReady()
{
    const Orq::Sessions::SessionManagerBase* session = getSession();
    const Orq::Configuration::Config* config = session ? session->configuration() : nullptr;
    bool offered = true;
    if (config) {
        for (Config::Id id : KCallSettingsConfigs)
            offered = offered && config->value(id).toBool();
    }
    auto* watcher
        = new Utils::SessionStateWatcherEnabler(getSession(), Utils::SessionStateWatcherEnabler::EVekSession, this);
    bool anyService = false;
    if (session && session->getCallSettingsHandler() && offered && config) {
        for (Config::Id id : KCallSettingsServiceConfigs) {
            if (config->value(id).toBool()) {
                anyService = true;
                break;
            }
        }
    }
    m_CallSettingsEnabler->setEnabledBySender(offered && anyService, this);
    watcher->connectAggregator(m_CallSettingsEnabler);
}

void Factory::showOutlookFirstRunDialog()
{
    Orq::Sessions::SessionManagerBase* session = getSession();
    const Orq::Settings settings(Orq::Settings::UserSettings, session ? session->userLocalData() : nullptr);
    // One dialog covers both features, so it appears if either is still unanswered. The calendar
    // counts only when presence is configured too.
    const bool askSearch = configFlag(session, Config::OutlookContactSearch) && !settings.contains(KOutlookSearchKey);
    const bool askCalendar = configFlag(session, Config::OutlookCalendar) && configFlag(session, Config::Presence)
        && !settings.contains(KOutlookCalendarKey);
    // Past this return the session cannot be null: configFlag gives false for a null session,
    // which leaves both questions unasked. The connections below rely on that.
    if (!askSearch && !askCalendar)
        return;

    Dialogs::MessageWindow* dialog = Dialogs::MessageWindow::asynch_question(tr("Outlook integration"),
        tr("If you have Outlook installed on your computer, you can allow the client to search your Outlook contacts "
           "and observe calendar events. To do this you need to allow %1 to access the information in Outlook.\n\n"
           "You can change these settings later through the Extensions section in %2.\nAllow? ")
            .arg(QCoreApplication::applicationName(), tr("Options")),
        isWindowAlwaysOnTop(), QDialogButtonBox::Yes | QDialogButtonBox::No, false, false);
    // The platform library keeps the answer. Outlook itself is not on these computers, so there
    // is no Outlook controller to tell.
    CHECKED_CONNECT(dialog, &Dialogs::MessageWindow::accepted, session,
        &Orq::Sessions::SessionManagerBase::outlookFirstRunDialogAccepted);
    // Answered elsewhere (the preferences) while open: the question is moot.
    for (const QString& key : {KOutlookCalendarKey, KOutlookSearchKey}) {
        // Each watcher is a child of the dialog and goes with it. The close is queued so that the
        // dialog is not closed from inside a signal of its own child.
        auto* value = new Orq::Utils::SettingsValueBool(Orq::Settings::UserSettings, key, false, session, dialog);
        CHECKED_CONNECT(
            value, &Orq::Utils::SettingsValueBool::valueChanged, dialog, &QWidget::close, Qt::QueuedConnection);
    }
}

// Enables the availability menu in two cases: the XMPP session is connected and the user's first
// presence has arrived, or offline mode is on. Connected but still waiting for that presence gives
// false; offline mode gives true even without a connection. The constructor connects it to the
// signals for all three inputs, and each run reads them all again, so the order in which they
// change does not matter.
void Factory::updateAvailabilityMenuEnabled()
{
    const Orq::Sessions::SessionManagerBase* session = getSession();
    Orq::Controllers::IPresenceController* presenceCtrl = session ? session->presenceController() : nullptr;
    if (!presenceCtrl)
        return;
    // The session needs no check here, since a presence controller was obtained from it above.
    const Orq::Sessions::XmppSession* xmpp = session->xmppSession();
    const bool connected = xmpp && xmpp->getState() == Orq::Sessions::SubSession::Connected;
    const bool offline = presenceCtrl->getOfflineMode();
    const Orq::Presence::PresenceData* own = presenceCtrl->getOwnPresence();
    const bool received = own && own->initialPresenceReceived();
    if (m_PresenceHelper)
        m_PresenceHelper->setAvailabilityMenuEnabled((connected && received) || offline);
}

} // namespace Providers
