/*
 * Picks the contact a card works on, gives it communication buttons and fields, and takes it
 * through editing, adding and removal. The constructor settles the contact first, because the
 * directory request and the action source both work on it. Directory requests are answered by
 * signal: onSyncDone() then takes over the data, asks the user, or only offers an import,
 * depending on the provisioning mode and the card's mode. An add can therefore span two calls of
 * addContact(), with m_Adding marking the one that already asked. Contact, directory object and
 * message boxes are held in QPointers, since they can vanish between such steps.
 */
#include "Utils/Comms/contact_card_data.h"

#include "Dialogs/message_window.h"
#include "Models/contact_card_fields_model.h"
#include "Models/field_data.h"
#include "Providers/factory.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Comms/field_proxy_model.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionData.h>
#include <Orq/Actions/ActionId.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Actions/SourceComposite.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/Properties.h>
#include <Orq/Controllers/Search/SearchController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QEvent>
#include <QPushButton>

namespace Utils {

namespace {

using Modes = Orq::Utils::ContactCardModes;
namespace Key = Orq::Contacts::Properties;
using Models::FieldData;

const int KMaxNameLength = 30;
const char* const KRemoveConfirmationKey = "settings/confirmations/removeContact";

// The fields the directory can be asked about, and the contact property each holds.
const QMap<int, int>& fieldKeys()
{
    // Built on the first call and shared by all cards. trySyncing() ignores a field type that has
    // no entry here.
    static const QMap<int, int> keys{{FieldData::JidField, Key::Jid}, {FieldData::WorkPhoneField, Key::Phone},
        {FieldData::ExtensionField, Key::Extension}, {FieldData::MobilePhoneField, Key::Mobile},
        {FieldData::PersonalPhoneField, Key::HomePhone}, {FieldData::EmailField, Key::Email}};
    return keys;
}

} // namespace

ContactCardData::ContactCardData(Orq::Sessions::SessionManagerBase* sessionManager,
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contactsManager, Orq::Contacts::IContact* sessionContact,
    const Orq::Configuration::Config* config, Providers::Factory* factory,
    Orq::Controllers::Search::SearchController* searchController, QObject* parent)
    : QObject(parent)
    , m_ContactsManager(contactsManager)
    , m_Config(config)
    , m_ProvidersFactory(factory)
    , m_FieldsModel(new Models::ContactCardFieldsModel(config, this))
    , m_FieldProxy(new FieldProxyModel(this))
    , m_SearchController(searchController)
    , m_SessionManager(sessionManager)
{
    // Has to come first: it sets m_Contact and m_SyncingPossible, which the request below and the
    // action source further down rely on.
    chooseContact(sessionContact);

    // An empty key list compares by all properties. The answer comes through onSyncDone(), and a
    // failure goes unheard because this is no adding request.
    if (m_SyncingPossible)
        requestSync({}, false);

    m_FieldProxy->setSourceModel(m_FieldsModel);
    m_FieldProxy->updateFieldOrder();

    if (factory) {
        m_ActionsProvider = factory->createActionsProvider(this, true);
        using Ids = Orq::Actions::ActionIds;
        if (m_ActionsProvider) {
            // AddContact belongs in this set because storeContact() adds the contact by triggering
            // that action; without it the trigger there is skipped.
            m_ActionsProvider->setAcceptedActions(
                {Ids::Chat, Ids::Call, Ids::VekCall, Ids::VideoCall, Ids::Email, Ids::AddContact}, false);
            setActionSource(m_Contact);
            CHECKED_CONNECT(m_ActionsProvider, &Orq::Actions::Provider::actionTriggered, this,
                &ContactCardData::contactActionTriggered);
        }
    }
    if (m_ContactsManager)
        CHECKED_CONNECT(m_ContactsManager.data(), &Orq::Contacts::Contacts::contactRemoved, this,
            &ContactCardData::onContactRemoved);
}

// Comparing the pointer with what the list holds under the same id keeps a contact that the list
// owns from being deleted here. If the contact is already gone, the QPointer is null and nothing
// happens.
ContactCardData::~ContactCardData()
{
    // The copy made for a person outside the list goes with the card.
    if (m_Contact && m_Contact->isDisposable()
        && !(m_ContactsManager && m_ContactsManager->getContact(m_Contact->getId()) == m_Contact))
        delete m_Contact.data();
}

// Settles which object the card edits. A lasting contact is used as it is. For a missing contact,
// or a disposable one that is temporary or a search result, the list's similar contact is
// preferred; failing that, a temporary copy is made, so that edits don't touch the session's own
// object. Without a contacts manager such a session leaves m_Contact null.
void ContactCardData::chooseContact(Orq::Contacts::IContact* sessionContact)
{
    // The contact whose kind decides below whether the directory may be asked. It becomes the
    // list's contact if one is found, but stays the session's contact when a copy is made: an
    // unknown caller's temporary contact thus rules syncing out, while a null one permits it.
    Orq::Contacts::IContact* tested = sessionContact;
    if (!sessionContact
        || ((sessionContact->isTemporary() || sessionContact->isSearchResult()) && sessionContact->isDisposable())) {
        Orq::Contacts::IContact* stored
            = m_ContactsManager ? m_ContactsManager->getSimilarContact(sessionContact, false) : nullptr;
        if (stored) {
            m_Contact = stored;
            tested = stored;
        } else if (m_ContactsManager) {
            Orq::Contacts::IContact* copy = m_ContactsManager->createContact(-1);
            copy->setTemporary(true);
            if (sessionContact) {
                copy->updateContactProperties(sessionContact->getContactProperties({}), {}, false);
                const bool presence = m_Config && m_Config->value(Orq::Configuration::ConfigId::Presence).toBool();
                if (presence && sessionContact->presence()) {
                    copy->preparePresence();
                    // A local copy of the info: the changes take effect only through setInfo()
                    // below. Avatar and photo are taken over together, and only when the session's
                    // contact has an avatar, so that an empty one overwrites nothing.
                    Orq::Contacts::ContactInfo info = copy->info();
                    info.presenceState = sessionContact->presenceState();
                    info.statusText = sessionContact->statusText();
                    if (!sessionContact->avatar().isEmpty()) {
                        info.avatar = sessionContact->avatar();
                        info.photo = sessionContact->info().photo;
                    }
                    copy->setInfo(info);
                }
            }
            m_Contact = copy;
        }
    } else {
        m_Contact = sessionContact;
    }
    // A session without a contact (a new person) counts as neither a search result nor temporary.
    m_SyncingPossible = (!tested || (!tested->isSearchResult() && !tested->isTemporary())) && m_ContactsManager
        && !m_ContactsManager->isReadOnly() && m_SearchController && m_SearchController->isSyncAvailable();
}

bool ContactCardData::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_FieldProxy->updateFieldOrder();
    // Passed on in every case, since QObject::event() also handles queued slot calls, timers and
    // deferred deletion.
    return QObject::event(event);
}

void ContactCardData::setMode(Orq::Utils::ContactCardModes::Mode mode)
{
    // Replaced before the comparison below, so that asking a card already in ReadOnlyMode for
    // EditMode changes nothing and emits no signal.
    if (mode != Modes::None && isReadOnly())
        mode = Modes::ReadOnlyMode;
    if (mode == m_Mode)
        return;
    m_Mode = mode;
    emit modeChanged();
}

// Writes from QML take the same way as those from C++, so the read-only rule holds for them too.
void ContactCardData::setModeValue(int mode)
{
    setMode(Modes::Mode(mode));
}

// Changes only the contact shown. The buttons keep acting on the previous one until
// setActionSource() is called, and the previous contact is not deleted here.
void ContactCardData::setContact(Orq::Contacts::IContact* contact)
{
    if (contact == m_Contact)
        return;
    m_Contact = contact;
    emit contactChanged();
}

// The contact goes before the mode, because setMode() asks isReadOnly(), which depends on the
// contact: with the user's own contact (id 0), EditMode ends up as ReadOnlyMode.
void ContactCardData::setContactAndMode(Orq::Contacts::IContact* contact, Orq::Utils::ContactCardModes::Mode mode)
{
    setContact(contact);
    setActionSource(contact);
    setMode(mode);
}

void ContactCardData::setActionSource(Orq::Contacts::IContact* contact)
{
    if (!m_ActionsProvider)
        return;
    // The old source is deleted only after the provider has been given the new one, so the
    // provider is never left pointing at a deleted source.
    Orq::Actions::ContactSource* previous = m_ActionSource;
    m_ActionSource = new Orq::Actions::ContactSource(contact, this);
    m_ActionsProvider->setActionSource(m_ActionSource);
    delete previous;
}

Orq::Contacts::IContact* ContactCardData::getContact() const
{
    return m_Contact;
}

bool ContactCardData::isAddOrEditMode() const
{
    return m_Mode == Modes::AddMode || m_Mode == Modes::EditMode;
}

bool ContactCardData::isXmppEnabled() const
{
    return m_Config && m_Config->value(Orq::Configuration::ConfigId::XmppEnabled).toBool();
}

// Null when the card was made without a factory. The property is CONSTANT, so the provider must
// not be replaced after construction.
QAbstractItemModel* ContactCardData::getActionsProvider() const
{
    return m_ActionsProvider;
}

QAbstractItemModel* ContactCardData::getFieldsModel() const
{
    return m_FieldProxy;
}

bool ContactCardData::isOwnContactCard() const
{
    return m_Contact && m_Contact->getId() == 0;
}

bool ContactCardData::isTemporaryContact() const
{
    return m_Contact && m_Contact->isTemporary();
}

bool ContactCardData::isReadOnly() const
{
    return (m_ContactsManager && m_ContactsManager->isReadOnly()) || isOwnContactCard();
}

QString ContactCardData::fieldProperty(int fieldType) const
{
    return QString::fromLatin1(FieldData::contactProperty(fieldType));
}

QObject* ContactCardData::action(int id) const
{
    return m_ActionsProvider ? m_ActionsProvider->getActionById(id) : nullptr;
}

// A name of 30 characters comes back unchanged; one of 31 is cut to 30 and, with the dots, is 33
// long.
QString ContactCardData::shortenedName(const QString& name)
{
    return name.size() > KMaxNameLength ? name.left(KMaxNameLength) + QStringLiteral("...") : name;
}

bool ContactCardData::alwaysOnTop() const
{
    return m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop();
}

// Empty without a configuration, which callers treat like any mode that isn't automatic: directory
// data is then not applied without the user's consent.
QString ContactCardData::directoryMode() const
{
    return m_Config ? m_Config->value(Orq::Configuration::ConfigId::ProvisioningMode).toString() : QString();
}

// Emits even when the value stays the same, unlike setImportFromDirectoryPossible().
void ContactCardData::setSyncingPossible(bool possible)
{
    m_SyncingPossible = possible;
    emit syncingPossibleChanged();
}

void ContactCardData::setImportFromDirectoryPossible(bool possible)
{
    if (possible == m_ImportFromDirectoryPossible)
        return;
    m_ImportFromDirectoryPossible = possible;
    emit importFromDirectoryPossibleChanged();
}

// Returns the box only when it was newly opened, and null when an open one was reused with a new
// text (its title stays). Callers can thus connect to the result without connecting twice to the
// same box. Closing is noticed through the QPointer, once the box is destroyed.
Dialogs::MessageWindow* ContactCardData::information(
    QPointer<Dialogs::MessageWindow>& box, const QString& title, const QString& text)
{
    if (box) {
        box->setText(text);
        box->raise();
        box->activateWindow();
        return nullptr;
    }
    box = Dialogs::MessageWindow::asynch_information(title, text, alwaysOnTop(), 0, QDialogButtonBox::Ok);
    return box;
}

// True means that the caller has to stop: the address is taken and the user has been told. The
// comparison ignores letter case and spaces around the typed address. The card's own contact and
// temporary ones don't count as duplicates, nor does an empty address.
bool ContactCardData::checkIfContactExists()
{
    APP_ASSERT_RETURN(m_Contact, false);
    const Orq::Contacts::IContact* found
        = m_ContactsManager ? m_ContactsManager->getContactByJid(m_Contact->imAddress()) : nullptr;
    // A number typed as the address finds a contact by number; only an IM address counts here.
    if (!found || found == m_Contact || found->isTemporary() || m_Contact->imAddress().trimmed().isEmpty()
        || found->imAddress().compare(m_Contact->imAddress().trimmed(), Qt::CaseInsensitive) != 0)
        return false;
    Dialogs::MessageWindow* box = information(m_DuplicateBox,
        tr("Error Adding Contact",
            " ERROR TITLE A contact in your contact list with the same IM Address has been found (%1). Please enter "
            "a different IM Address to add a new contact."),
        tr("A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM "
           "Address to add a new contact.",
            " ERROR DESCRIPTION A contact in your contact list with the same IM Address has been found (%1). Please "
            "enter a different IM Address to add a new contact.")
            .arg(found->displayName()));
    // The typed address is cleared only once the user accepts the box. A search result keeps its
    // address.
    if (box && !m_Contact->isSearchResult())
        CHECKED_CONNECT(box, &Dialogs::MessageWindow::messageAccepted, this, &ContactCardData::clearContactJid);
    setMode(Modes::AddMode);
    return true;
}

void ContactCardData::showMessageBox(const QString& message, const QString& title)
{
    Dialogs::MessageWindow::asynch_warning(title, message, alwaysOnTop(), QDialogButtonBox::Ok);
}

void ContactCardData::clearContactJid()
{
    if (m_Contact)
        m_Contact->setCardValue(Key::Jid, QString());
}

bool ContactCardData::requestSync(const QList<int>& keys, bool addingRequest)
{
    Orq::Controllers::Search::ContactSyncResult* result
        = m_SearchController && m_Contact ? m_SearchController->syncContact(m_Contact, keys) : nullptr;
    if (!result)
        return false;
    CHECKED_CONNECT(result, &Orq::Controllers::Search::ContactSyncResult::syncDone, this, &ContactCardData::onSyncDone);
    // Only an add has to go on when the directory fails: addContact() then runs a second time and,
    // with m_Adding set, stores the contact without asking again. Other requests simply end.
    if (addingRequest)
        CHECKED_CONNECT(
            result, &Orq::Controllers::Search::ContactSyncResult::syncError, this, &ContactCardData::addContact);
    return true;
}

// Runs once or twice per add. The first call, where syncing is possible, sends the request and
// returns with the card still open; a failed request, several matches or a declined question call
// it again, and that pass stores and closes. The duplicate check comes first in both, before
// anything is stored.
void ContactCardData::addContact()
{
    APP_ASSERT(m_Contact);
    if (checkIfContactExists())
        return;
    const QString mode = directoryMode();
    if (mode == QLatin1String("automatic") || mode == QLatin1String("automatic-ldap"))
        setMode(Modes::ViewMode);
    // With XMPP enabled the directory is asked only if there is an IM address; without XMPP the
    // other properties suffice. m_Adding stops the second pass from asking again.
    if (m_SyncingPossible && (!isXmppEnabled() || !m_Contact->imAddress().isEmpty()) && !m_Adding) {
        m_Adding = true;
        const bool asked = requestSync({}, true);
        // No request was made, so no signal will bring the add back here; it has to be finished at
        // once.
        if (!asked) {
            storeContact();
            emit close();
        }
        setSyncingPossible(false);
        return;
    }
    storeContact();
    emit close();
}

// Adds the contact through the card's action, which works on the current action source, so that
// source has to belong to m_Contact. If the shown contact is still temporary afterwards, the card
// switches to the similar one in the list; if there is none, it keeps its own.
void ContactCardData::storeContact()
{
    if (m_ActionsProvider && m_ActionsProvider->getActionById(Orq::Actions::ActionIds::AddContact))
        m_ActionsProvider->triggerAction(Orq::Actions::ActionIds::AddContact);
    if (!m_Contact || !m_Contact->isTemporary() || !m_ContactsManager)
        return;
    Orq::Contacts::IContact* stored = m_ContactsManager->getSimilarContact(m_Contact, false);
    if (!stored || stored == m_Contact)
        return;
    // The card goes on with the list's contact; the temporary one is let go (deleted with the card
    // when nobody else keeps it).
    Orq::Contacts::IContact* old = m_Contact;
    // The order matters: connections to the old contact are cut, the buttons move to the stored
    // one, and only then is the old one released. deleteLater() leaves it alive until control
    // returns to the event loop, and contactChanged() comes last, when everything already refers
    // to the new contact.
    old->disconnect(this);
    m_Contact = stored;
    setActionSource(stored);
    if (old->isDisposable())
        old->deleteLater();
    emit contactChanged();
}

void ContactCardData::importFromDirectory()
{
    showMatchFoundDialog();
}

void ContactCardData::trySyncing(int fieldType)
{
    if (!m_Contact)
        return;
    // With XMPP enabled only the IM address field leads to a request, and only if no other contact
    // has that address; leaving the work phone field does nothing. Without XMPP that same field
    // sends a request comparing by Key::Phone alone. The duplicate check, which may open a box,
    // runs only for the address field.
    if (isXmppEnabled() && (fieldType != FieldData::JidField || checkIfContactExists()))
        return;
    if (!fieldKeys().contains(fieldType))
        return;
    requestSync({fieldKeys().value(fieldType)}, false);
}

void ContactCardData::onSyncDone()
{
    // The result is known only as the signal's sender, so a direct call of this slot does nothing.
    auto* result = qobject_cast<Orq::Controllers::Search::ContactSyncResult*>(sender());
    if (!result)
        return;
    m_SyncProperties = result->getProperties();
    if (result->hasMultipleMatches()) {
        // Several matches give no single person to import. A waiting add goes on with the data as
        // typed, and a card in AddMode tells the user. The return leaves m_SyncingPossible
        // untouched, so a later add may still ask.
        if (m_Adding) {
            addContact();
        } else if (m_Mode == Modes::AddMode) {
            information(m_MultipleMatchesBox, tr("Multiple Matches Found"),
                tr("Multiple matching contacts were found in the directory. To make sure you import the correct "
                   "information, please search the directory by name and add a contact from the search results."));
        }
        return;
    }
    // The card's mode counts as it is now, not as it was when the request was sent. Automatic
    // provisioning applies the data without a question, AddMode asks, and in other modes only the
    // import is offered, which importFromDirectory() carries out on demand.
    const QString mode = directoryMode();
    if (mode == QLatin1String("automatic") || mode == QLatin1String("automatic-ldap")) {
        applySyncProperties();
        if (m_Adding)
            storeContact();
    } else if (m_Mode == Modes::AddMode) {
        showMatchFoundDialog();
    } else {
        setImportFromDirectoryPossible(true);
    }
    setSyncingPossible(false);
}

void ContactCardData::showMatchFoundDialog()
{
    QString title = tr("Import Information");
    QString text = tr("Do you want to overwrite this contact's information with the information from the directory?");
    if (m_Mode == Modes::AddMode) {
        title = tr("Match Found");
        text = isXmppEnabled()
            ? tr("A matching contact with the same IM Address was found in the directory. Do you want to overwrite "
                 "this contact's information with the information of %1 %2 from the directory?")
            : tr("A matching contact with the same contact information was found in the directory. Do you want to "
                 "overwrite this contact's information with the information of %1 %2 from the directory?");
    }
    // Both texts go through the substitution; the first has nothing to fill in.
    text
        = text.arg(m_SyncProperties.value(Key::FirstName).toString(), m_SyncProperties.value(Key::LastName).toString());
    // A question still open is only raised and keeps its earlier text; its answer is already
    // connected.
    if (m_MatchBox) {
        m_MatchBox->raise();
        m_MatchBox->activateWindow();
        return;
    }
    m_MatchBox
        = Dialogs::MessageWindow::asynch_question(title, text, alwaysOnTop(), QDialogButtonBox::No, false, false);
    m_MatchBox->addButton(tr("Overwrite"), QDialogButtonBox::YesRole, true);
    // The question doesn't block, so the answer arrives later. With the card as context object,
    // the connection ends if the card is destroyed first.
    CHECKED_CONNECT(m_MatchBox.data(), &Dialogs::MessageWindow::accepted, this,
        [this](bool accepted, bool) { matchFoundDialogAnswered(accepted); });
}

void ContactCardData::matchFoundDialogAnswered(bool accept)
{
    if (accept)
        applySyncProperties();
    else if (m_Adding)
        addContact();
}

void ContactCardData::applySyncProperties()
{
    // Without directory data the contact stays untouched.
    if (!m_Contact || m_SyncProperties.isEmpty())
        return;
    QHash<int, QVariant> properties;
    for (auto it = m_SyncProperties.cbegin(); it != m_SyncProperties.cend(); ++it)
        properties.insert(it.key(), it.value());
    m_Contact->updateContactProperties(properties, {}, true);
}

void ContactCardData::deleteContact()
{
    const Orq::Settings settings(
        Orq::Settings::UserSettings, m_SessionManager ? m_SessionManager->userLocalData() : nullptr);
    // Asks unless the user has switched the question off; a missing setting counts as on. Any
    // answer but acceptance leaves both the contact and the card in place.
    if (settings.value(QString::fromLatin1(KRemoveConfirmationKey), true).toBool()) {
        const QString name = shortenedName(m_Contact ? m_Contact->displayName() : QString());
        const int answer = Dialogs::MessageWindow::synch_question(tr("Confirm Deletion"),
            tr("Are you sure you want to remove %1 from your contact list?").arg(name), true, alwaysOnTop(),
            QDialogButtonBox::Yes | QDialogButtonBox::No, nullptr, QDialogButtonBox::No);
        if (answer != QDialog::Accepted)
            return;
    }
    // The question's event loop may have seen the contact go.
    if (m_Contact && m_ContactsManager)
        m_ContactsManager->removeContact(m_Contact->getId());
    emit close();
}

void ContactCardData::onContactRemoved(int contactId)
{
    // Ids of 0 and below never close the card, which leaves out the user's own contact with its id
    // 0.
    if (m_Contact && m_Contact->getId() == contactId && contactId > 0)
        emit close();
}

void ContactCardData::contactActionTriggered(Orq::Actions::ActionData& data, Orq::Actions::Source&)
{
    // Tells listeners of the add whether storeContact() triggered the action or the user pressed
    // the card's button.
    if (data.getId() == Orq::Actions::ActionIds::AddContact)
        emit contactAdded();
}

} // namespace Utils
