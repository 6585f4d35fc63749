/*
 * Keeps one person's contact details, numbered properties and presence, and tells listeners and
 * the owning store when they change. The common fields sit in the contact itself, while rarer
 * details go into a heap block that extra() makes when first needed. Most edits take a copy from
 * info(), change it and hand it to setInfo(), which compares old with new, stores the result,
 * keeps the store's address index in step and then sends the signals. A property read looks in the
 * info, then in the contact's own hash, then at a rule of the store. A contact also works without
 * a store, and the steps that need one are then skipped.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Contacts/Properties.h>
#include <Orq/Models/Helper.h>
#include <Orq/Models/Roles.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Settings.h>

#include <QSignalBlocker>

#include <algorithm>
#include <iterator>

namespace Orq {
namespace Contacts {

// One small heap block per person of a large directory (see the members).
static_assert(sizeof(IContact) <= sizeof(QObject) + 11 * sizeof(void*), "a contact outgrew its heap block");

namespace {
// The presence a contact has before the service tells, read once rather than made with every contact.
int untoldPresenceState()
{
    static const int state = ContactDetails().presenceState;
    return state;
}
} // namespace

// A new contact counts as subscribed, so subscribe() does nothing until unsubscribe() has run. It
// has no presence, so presence() gives null and presenceState() gives PresenceUnknown whatever
// m_PresenceState holds.
IContact::IContact(QObject* parent)
    : QObject(parent)
    , m_PresenceState(untoldPresenceState())
    , m_HasPresence(false)
    , m_Temporary(false)
    , m_Directory(false)
    , m_Subscribed(true)
    , m_NameSynchronized(false)
    , m_Favorite(false)
    , m_Executive(false)
{
}

IContact::~IContact() = default;

// Works on a const contact too, but calling it allocates. A plain read should test m_Extra or go
// through properties(), or people without rare details would each get a block.
IContact::Extra& IContact::extra() const
{
    if (!m_Extra)
        m_Extra.reset(new Extra);
    return *m_Extra;
}

void IContact::setBlfState(BlfState state)
{
    // A repeated state returns before extra(), so this method makes no block for it.
    if (blfState() == state)
        return;
    extra().blfState = state;
    emit blfStateChanged(state);
    if (m_Store && m_Id > 0)
        m_Store->notifyContactChanged(this, {Models::StateRole});
}

// Contacts without a block share one empty hash. Don't keep the reference across a write: the
// first write makes the contact's own hash, and the old reference would still show the empty one.
const QHash<int, QVariant>& IContact::properties() const
{
    static const QHash<int, QVariant> none;
    return m_Extra ? m_Extra->properties : none;
}

void IContact::setSynchronizedName(const QString& name)
{
    // Set before the name, so that whatever setDisplayName() sets off already finds the flag on.
    m_NameSynchronized = true;
    setDisplayName(name);
}

// Takes the first text that isn't empty: display name, first and last name, IM address, phone
// number, and at last the number the contact was made for. The trim drops the joining space when
// one half is missing, so an empty first name with "Berg" gives "Berg".
QString IContact::displayName() const
{
    if (!m_Info.displayName.isEmpty())
        return m_Info.displayName;
    const QString full = QStringList{m_Info.firstName, m_Info.lastName}.join(QLatin1Char(' ')).trimmed();
    if (!full.isEmpty())
        return full;
    if (!m_Info.imAddress.isEmpty())
        return m_Info.imAddress;
    if (!m_Info.phoneNumber.isEmpty())
        return m_Info.phoneNumber;
    return properties().value(CallableNumber).toString();
}

// Unlike displayName(), prefers first and last name over the display name, and falls back to
// displayName() when both are empty.
QString IContact::name() const
{
    const QString full = QStringList{m_Info.firstName, m_Info.lastName}.join(QLatin1Char(' ')).trimmed();
    return full.isEmpty() ? displayName() : full;
}

// Tells a real name from the address or number that displayName() may fall back to.
bool IContact::hasName() const
{
    return !m_Info.firstName.isEmpty() || !m_Info.lastName.isEmpty() || !m_Info.displayName.isEmpty();
}

void IContact::setName(const QString& name)
{
    ContactInfo info = this->info();
    info.displayName = name;
    setInfo(info);
}

void IContact::setCallName(const QString& name)
{
    setName(name);
}

QString IContact::initials() const
{
    return initialsOf(m_Info.firstName, m_Info.lastName, displayName());
}

namespace {

QVariant g_FuriganaLocale;

// Phonetic readings are the Japanese client's.
bool furiganaLanguage()
{
    const QString chosen
        = Settings(Settings::ApplicationSettings).value(QStringLiteral("settings/language/active")).toString();
    // The language chosen in the settings wins; the locale counts when none was chosen. A prefix
    // is enough, so "ja_JP" matches as well as "ja".
    const QString language = chosen.isEmpty() ? g_FuriganaLocale.toString() : chosen;
    return language.startsWith(QLatin1String("ja"));
}

} // namespace

// The locale is kept because updateFuriganaSelected() takes none and needs it when it works the
// answer out again after a settings change.
void IContact::initializeFuriganaSelected(const QVariant& locale)
{
    g_FuriganaLocale = locale;
    Models::Helper::setFuriganaSelected(furiganaLanguage());
}

void IContact::updateFuriganaSelected()
{
    Models::Helper::setFuriganaSelected(furiganaLanguage());
}

// The display name is split only when both names are blank, and then its first and last words
// count: "Anna Maria Berg" gives "AB" and "Anna" gives "A". Signs before the first letter or digit
// are passed over, so "+49 30" gives "43". A word with neither adds nothing, so the result can be
// empty.
QString IContact::initialsOf(const QString& firstName, const QString& lastName, const QString& displayName)
{
    QString first = firstName.trimmed();
    QString last = lastName.trimmed();
    if (first.isEmpty() && last.isEmpty()) {
        const QStringList words = displayName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty())
            first = words.first();
        if (words.size() > 1)
            last = words.last();
    }
    QString result;
    for (const QString& word : {first, last}) {
        for (const QChar c : word) {
            if (c.isLetterOrNumber()) {
                result += c.toUpper();
                break;
            }
        }
    }
    return result;
}

// The presence object is made on the first call, from the state and text the contact has kept
// until then. Callers that just want to read should use presenceState() or statusText(), which
// make no object. Gives null for a contact that has no presence.
Presence::PresenceData* IContact::presence() const
{
    if (!madePresence() && m_HasPresence) {
        Presence::PresenceData*& presence = extra().presence;
        presence = new Presence::PresenceData(const_cast<IContact*>(this));
        presence->restore(m_PresenceState, m_Info.statusText);
    }
    return madePresence();
}

int IContact::presenceState() const
{
    // Once the object exists it has the say; the contact's own members are then a copy that
    // notifyPresenceChanged() refreshes.
    if (const Presence::PresenceData* presence = madePresence())
        return presence->state();
    return m_HasPresence ? int(m_PresenceState) : int(Models::PresenceUnknown);
}

QString IContact::statusText() const
{
    if (const Presence::PresenceData* presence = madePresence())
        return presence->statusText();
    return m_HasPresence ? m_Info.statusText : QString();
}

// With a presence object the change is handed to it. Without one the contact compares and stores
// the values itself, and a contact that has no presence ignores the call.
void IContact::setPresence(int state, const QString& text)
{
    if (Presence::PresenceData* presence = madePresence()) {
        presence->setState(state, text);
        return;
    }
    if (!m_HasPresence || (state == m_PresenceState && text == m_Info.statusText))
        return;
    m_PresenceState = state;
    m_Info.statusText = text;
    notifyPresenceChanged();
}

// Looks in three places in turn. A value in the hash hides the store's rule for that id, and the
// rule is worked out anew on each read. Rules apply to contacts with an id above 0, and an id
// nobody answers gives an invalid value.
QVariant IContact::getContactProperty(int id) const
{
    switch (id) {
    case PhoneNumber:
        return m_Info.phoneNumber;
    case ImAddress:
    // Stored in the info, not among the extra properties, since the card edits it.
    case Properties::Jid:
        return m_Info.imAddress;
    // Id 0 is the own contact. For others the number falls through to the hash, where it can mean
    // another property.
    case ProfileLoaded:
        if (m_Id == 0 && m_Store)
            return m_Store->isOwnProfileLoaded();
        break;
    default:
        break;
    }
    const auto it = properties().constFind(id);
    if (it != properties().cend())
        return *it;
    if (m_Store && m_Id > 0) {
        const auto rule = m_Store->m_PropertyRules.constFind(id);
        if (rule != m_Store->m_PropertyRules.cend())
            return (*rule)(*this);
    }
    return QVariant();
}

namespace {

// The card's keys: those the contact holds in its info first.
const int KCardKeys[] = {Properties::DisplayName, Properties::FirstName, Properties::LastName, Properties::Title,
    Properties::Jid, Properties::Phone, Properties::GroupId, Properties::HiraganaFirstName,
    Properties::HiraganaLastName, Properties::Email, Properties::Location, Properties::Department, Properties::Web,
    Properties::StreetAddress, Properties::PostalCode, Properties::City, Properties::State, Properties::Country,
    Properties::Mobile, Properties::HomePhone, Properties::Extension, Properties::Pager, Properties::YahooId,
    Properties::MorvessantUid, Properties::ConferenceNumber, Properties::ConferenceId, Properties::SecurityPin};

} // namespace

// Gives each card field as text, empty when unset. Fields not named here go through
// getContactProperty(), so a store's rule can fill them.
QString IContact::cardValue(int key) const
{
    switch (key) {
    case Properties::DisplayName:
        return m_Info.displayName;
    case Properties::FirstName:
        return m_Info.firstName;
    case Properties::LastName:
        return m_Info.lastName;
    case Properties::Title:
        return m_Info.title;
    case Properties::Jid:
        return m_Info.imAddress;
    // The same number as ProfileLoaded, which only the own contact answers.
    case Properties::HiraganaLastName:
        return properties().value(key).toString();
    case Properties::Phone: {
        // A number the contact was made for wins over the one the service lists.
        const QString callable = getContactProperty(CallableNumber).toString();
        return callable.isEmpty() ? m_Info.phoneNumber : callable;
    }
    default:
        return getContactProperty(key).toString();
    }
}

// Fields held in the info are changed in a copy and go out through setInfo() at the end. The
// others go to the property hash and return early, as setInfo() would see no difference in them.
void IContact::setCardValue(int key, const QString& value)
{
    ContactInfo info = this->info();
    switch (key) {
    case Properties::DisplayName:
        info.displayName = value;
        break;
    case Properties::FirstName:
        info.firstName = value;
        break;
    case Properties::LastName:
        info.lastName = value;
        break;
    case Properties::Title:
        info.title = value;
        break;
    case Properties::Jid:
        info.imAddress = value;
        break;
    case Properties::Phone:
        if (value == cardValue(key))
            return;
        info.phoneNumber = value;
        // The typed number replaces the one the contact was made for.
        if (getContactProperty(CallableNumber).isValid()) {
            // Quiet, since the phone number isn't stored yet and listeners would see a half-made
            // change. The signals follow below or from setInfo().
            const QSignalBlocker quiet(this);
            setContactProperty(CallableNumber, QVariant());
        }
        // With 100 listed, 200 as the callable number and 100 typed, the card goes from 200 to 100
        // although the info stays the same. setInfo() would find nothing to report, so the signals
        // are sent here.
        if (info.phoneNumber == m_Info.phoneNumber) {
            emit changed();
            emit callUriChanged();
            return;
        }
        break;
    default:
        if (value == cardValue(key))
            return;
        // An empty text clears the property, rather than leaving an empty string that counts as
        // set.
        setContactProperty(key, value.isEmpty() ? QVariant() : QVariant(value));
        if (m_Store)
            m_Store->notifyContactChanged(this, {});
        return;
    }
    setInfo(info);
}

// With keys given, answers for those alone; with none, gives the whole card and then the remaining
// properties. Empty card fields are left out, so a missing key means no value. Card fields come as
// text, the rest as they were stored.
QHash<int, QVariant> IContact::getContactProperties(const QList<int>& keys) const
{
    QHash<int, QVariant> result;
    const auto take = [this, &result](int key) {
        const QString value = cardValue(key);
        if (!value.isEmpty())
            result.insert(key, value);
    };
    if (!keys.isEmpty()) {
        for (int key : keys)
            take(key);
        return result;
    }
    for (int key : KCardKeys)
        take(key);
    // What else the service keeps of the person (room codes and the like).
    for (auto it = properties().cbegin(); it != properties().cend(); ++it) {
        // The callable number is left out because cardValue() already gives it as the phone.
        // Invalid entries are blanks that override a store's rule, not values.
        if (!std::count(std::begin(KCardKeys), std::end(KCardKeys), it.key()) && it.key() != CallableNumber
            && it.value().isValid())
            result.insert(it.key(), it.value());
    }
    return result;
}

void IContact::subscribe()
{
    if (m_Subscribed)
        return;
    m_Subscribed = true;
    emit changed();
}

// While requestedBy() gives a store, this declines the request and leaves the subscription flag as
// it was.
void IContact::unsubscribe()
{
    if (Contacts* store = requestedBy()) {
        store->declinePresenceRequest(this);
        return;
    }
    if (!m_Subscribed)
        return;
    m_Subscribed = false;
    emit changed();
}

// Saving means accepting a pending presence request; without one there is nothing to do.
void IContact::save()
{
    if (Contacts* store = requestedBy())
        store->acceptPresenceRequest(this);
}

void IContact::addToGroup(int groupId)
{
    if (m_Store)
        m_Store->addToGroup(this, m_Store->getGroup(groupId));
}

void IContact::removeFromGroup(int groupId)
{
    if (m_Store)
        m_Store->removeFromGroup(this, m_Store->getGroup(groupId));
}

// An invalid value removes the property, except where the store has a rule for it. callUriChanged
// follows only if the outcome of callableAddress() differs.
void IContact::setContactProperty(int id, const QVariant& value)
{
    // Where the store derives the property, the contact keeps what it is given, even nothing.
    if (m_Store && m_Id > 0 && m_Store->hasPropertyRule(id)) {
        // Compared with what a reader sees now, so setting the value the rule already gives stores
        // nothing and the contact goes on following the rule.
        const QVariant current = getContactProperty(id);
        if (current == value && current.isValid() == value.isValid())
            return;
        // An invalid value is stored too. getContactProperty() finds the entry and returns it
        // before it gets to the rule; removing it would bring the derived value back.
        extra().properties.insert(id, value);
        emit changed();
        return;
    }
    if (properties().value(id) == value && properties().contains(id) == value.isValid())
        return;
    const QString callUri = callableAddress();
    if (value.isValid())
        extra().properties.insert(id, value);
    else
        extra().properties.remove(id);
    emit changed();
    if (callableAddress() != callUri)
        emit callUriChanged();
}

// Takes a batch from the service. Keys not in it keep their old values, while a key with an empty
// value clears its field. Returns false for an empty batch, in which case the attributes aren't
// applied either, and true otherwise, even if nothing differed.
bool IContact::updateContactProperties(
    const QHash<int, QVariant>& properties, const QHash<QString, QVariant>& attributes, bool announce)
{
    if (properties.isEmpty())
        return false;
    namespace Key = Properties;
    ContactInfo info = this->info();
    const auto text = [&properties](int key, const QString& fallback) {
        return properties.contains(key) ? properties.value(key).toString() : fallback;
    };
    info.displayName = text(Key::DisplayName, info.displayName);
    info.imAddress = text(Key::Uri, info.imAddress);
    // Comes after Uri on purpose: when a batch has both, the Jid wins.
    info.imAddress = text(Key::Jid, info.imAddress);
    info.firstName = text(Key::FirstName, info.firstName);
    info.lastName = text(Key::LastName, info.lastName);
    info.phoneNumber = text(Key::Phone, info.phoneNumber);
    info.title = text(Key::Title, info.title);
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        // The address and the display name live in the info (getContactProperty's 1 and 2 differ).
        if (it.key() != Key::DisplayName && it.key() != Key::Uri && it.key() != Key::Jid && it.key() != CallableNumber)
            extra().properties.insert(it.key(), it.value());
    }
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
        setProperty(it.key().toUtf8().constData(), it.value());
    if (announce) {
        setInfo(info);
    } else {
        // Blocks the contact's own signals only. setInfo() still updates the address index and
        // calls the store directly.
        const QSignalBlocker quiet(this);
        setInfo(info);
    }
    return true;
}

void IContact::setSearchText(const QString& text)
{
    // Clearing the text of a contact without a block must not make one, but an existing block has
    // to take the empty text.
    if (m_Extra || !text.isEmpty())
        extra().searchText = text;
}

void IContact::setTemporary(bool on)
{
    m_Temporary = on;
}

bool IContact::isReadOnly() const
{
    return m_Id <= 0 || m_Temporary || m_Directory;
}

QString IContact::callableAddress() const
{
    const QString number = properties().value(CallableNumber).toString();
    if (!number.isEmpty())
        return number;
    if (!m_Info.imAddress.isEmpty())
        return m_Info.imAddress;
    return m_Info.phoneNumber;
}

// The order of the list is the preference: with a mobile and an extension number set, the mobile
// one is taken. 0 means none is set, and callUri() then uses callableAddress().
int IContact::callNumberKind() const
{
    for (int kind : {WorkNumber, MobileNumber, PersonalNumber, ExtensionNumber, ConferenceNumber}) {
        if (!properties().value(kind).toString().isEmpty())
            return kind;
    }
    return 0;
}

QString IContact::callUri() const
{
    const int kind = callNumberKind();
    return kind ? properties().value(kind).toString() : callableAddress();
}

// The order matters here. Differences, the old name and the old call address have to be taken
// before storeInfo() overwrites them, and signals go out after it, so listeners read the new
// values.
void IContact::setInfo(const ContactInfo& info)
{
    QVector<int> roles;
    if (info.displayName != m_Info.displayName || info.firstName != m_Info.firstName || info.lastName != m_Info.lastName
        || info.alternateName != alternateName())
        roles << Models::DisplayNameRole << Models::FirstNameRole << Models::LastNameRole << Models::InitialsRole;
    if (info.imAddress != m_Info.imAddress)
        roles << Models::ImAddressRole;
    if (info.phoneNumber != m_Info.phoneNumber)
        roles << Models::PhoneNumberRole;
    if (info.title != m_Info.title)
        roles << Models::TitleRole;
    const QImage photo = m_Extra ? m_Extra->photo : QImage();
    // Compares image keys, not pixels. This is cheap, but the same picture loaded twice counts as
    // a change, while a shared copy doesn't.
    if (info.avatar != avatar() || info.photo.cacheKey() != photo.cacheKey())
        roles << Models::AvatarRole;
    if (info.favorite != m_Favorite)
        roles << Models::FavoriteRole;
    if (info.executive != m_Executive)
        roles << Models::ContactRole;
    const bool addressesChanged = info.imAddress != m_Info.imAddress || info.phoneNumber != m_Info.phoneNumber;
    const QString name = displayName();
    const QString callUri = callableAddress();
    const bool presenceChanged = info.presenceState != m_PresenceState || info.statusText != m_Info.statusText;
    // The store is handed just the contact, so the old addresses must be unindexed while the
    // contact still carries them, and the new ones indexed once they are stored.
    if (addressesChanged && m_Store)
        m_Store->unindexAddresses(this);
    storeInfo(info);
    if (addressesChanged && m_Store)
        m_Store->indexAddresses(this);
    if (Presence::PresenceData* presence = madePresence())
        presence->setState(info.presenceState, info.statusText);
    else if (m_HasPresence && presenceChanged)
        notifyPresenceChanged();
    // A change of presence alone ends here, as it has been passed on above by its own route.
    if (roles.isEmpty())
        return;
    emit changed();
    if (displayName() != name)
        emit nameChanged();
    // A new phone number needn't change the call address: with a callable number of 200, going
    // from 100 to 101 sends changed() but not this signal.
    if (callableAddress() != callUri)
        emit callUriChanged();
    if (m_Store)
        m_Store->notifyContactChanged(this, roles);
}

ContactInfo IContact::info() const
{
    ContactInfo info;
    info.firstName = m_Info.firstName;
    info.lastName = m_Info.lastName;
    info.displayName = m_Info.displayName;
    info.imAddress = m_Info.imAddress;
    info.phoneNumber = m_Info.phoneNumber;
    info.title = m_Info.title;
    info.favorite = m_Favorite;
    info.executive = m_Executive;
    info.presenceState = m_PresenceState;
    info.statusText = m_Info.statusText;
    if (m_Extra) {
        info.avatar = m_Extra->avatar;
        info.photo = m_Extra->photo;
        info.alternateName = m_Extra->alternateName;
    }
    return info;
}

// Stores without comparing or telling anyone; setInfo() does both around it. The values for m_Info
// are given by position, so their order must match its fields.
void IContact::storeInfo(const ContactInfo& info)
{
    m_Info = {
        info.firstName, info.lastName, info.displayName, info.imAddress, info.phoneNumber, info.title, info.statusText};
    m_Favorite = info.favorite;
    m_Executive = info.executive;
    m_PresenceState = info.presenceState;
    // Few people of a large directory have a photo: it lives with the other rare details.
    if (m_Extra || !info.photo.isNull() || !info.avatar.isEmpty() || !info.alternateName.isEmpty()) {
        // An existing block is overwritten with empty values too, or a removed photo would stay.
        extra().photo = info.photo;
        extra().avatar = info.avatar;
        extra().alternateName = info.alternateName;
    }
}

// Copies the current values back into the contact first, since info() reads the members and not
// the presence object. Without this, the next info() and setInfo() round would put an old state
// back.
void IContact::notifyPresenceChanged()
{
    m_PresenceState = presenceState();
    m_Info.statusText = statusText();
    emit presenceChanged();
    if (m_Store)
        m_Store->notifyContactChanged(this, {Models::PresenceStateRole, Models::StatusTextRole});
}

} // namespace Contacts
} // namespace Orq
