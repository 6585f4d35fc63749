/*
 * Answers directory searches and contact comparisons from entry lists held in memory, after a
 * delay. doSearch hands back a request and starts its timer; each timeout runs answer, which
 * matches the entries once and then delivers them in batches until searchDone or searchError ends
 * the request. m_Running ties each open request to its state, and finish takes it out again.
 * syncContact compares one contact with the enterprise entries and answers once through a
 * ContactSyncResult. Receivers must copy what they need, since requests and results are deleted
 * soon after their last signal.
 */
#include <Orq/Configuration/Config.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/Properties.h>
#include <Orq/Controllers/Search/SearchController.h>

#include <QTimer>

#include <climits>

#include "orqlog.h"

namespace Orq {
namespace Controllers {
namespace Search {

using Contacts::Search::SearchType;

namespace {

// Directory servers refuse shorter texts unless the service configures another minimum.
const int KDefaultMinimumLength = 2;
const int KMinimumLengthId = 198;

// "+49 (30) 12-34" becomes "49301234", so numbers written in different ways can be compared.
QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits += c;
    }
    return digits;
}

// A text of digits and the characters people write numbers with looks for a number.
bool isNumberText(const QString& text)
{
    bool digit = false;
    for (const QChar c : text) {
        if (c.isDigit())
            digit = true;
        else if (!QStringLiteral("+()-./ ").contains(c))
            return false;
    }
    return digit;
}

// Whether text starts with start, start already case-folded: each character of text is folded as
// it is compared, without the copies a case-insensitive compare of whole strings makes.
bool startsWithFolded(QStringView text, QStringView start)
{
    if (text.size() < start.size())
        return false;
    for (int i = 0; i < start.size(); ++i) {
        const ushort c = text.at(i).unicode();
        const ushort folded = c < 0x80 ? ushort(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c) : QChar::toCaseFolded(c);
        if (folded != start.at(i).unicode())
            return false;
    }
    return true;
}

// Tries the whole text first and then what follows each space: for "ber" in "Anna Maria Berg" the
// tries start at 0, 5 and 11, and the last one matches. A hyphen does not open a new word.
bool wordStartsWith(QStringView text, QStringView start)
{
    if (startsWithFolded(text, start))
        return true;
    for (int at = text.indexOf(QLatin1Char(' ')); at >= 0; at = text.indexOf(QLatin1Char(' '), at + 1)) {
        if (startsWithFolded(text.mid(at + 1), start))
            return true;
    }
    return false;
}

// The text is taken as it is typed: no character has a meaning but a trailing "*", which makes it
// the start of a word instead of a whole word.
// folded is the text case-folded, for the start of a word.
bool matches(const SearchController::Entry& entry, const QString& text, const QString& folded, const QString& digits,
    bool prefix)
{
    // A number is looked for anywhere in the digits of both phone fields, so "1234" finds "030
    // 1234-56". Names are not compared then, and a trailing "*" makes no difference.
    if (!digits.isEmpty())
        return digitsOf(entry.phone).contains(digits) || digitsOf(entry.mobile).contains(digits);
    if (prefix) {
        return wordStartsWith(entry.displayName, folded) || startsWithFolded(entry.firstName, folded)
            || startsWithFolded(entry.lastName, folded) || startsWithFolded(entry.uri, folded);
    }
    return entry.firstName.compare(text, Qt::CaseInsensitive) == 0
        || entry.lastName.compare(text, Qt::CaseInsensitive) == 0
        || entry.displayName.compare(text, Qt::CaseInsensitive) == 0
        || entry.uri.compare(text, Qt::CaseInsensitive) == 0;
}

ContactSearchResultPtr resultOf(const SearchController::Entry& entry)
{
    auto result = ContactSearchResultPtr::create();
    result->m_Uri = entry.uri;
    result->m_DisplayName = entry.displayName;
    result->m_FirstName = entry.firstName;
    result->m_LastName = entry.lastName;
    result->m_Jid = entry.uri;
    result->m_Phone = entry.phone;
    QVariantMap more;
    if (!entry.uri.isEmpty())
        more.insert(QStringLiteral("mail"), entry.uri);
    if (!entry.title.isEmpty())
        more.insert(QStringLiteral("title"), entry.title);
    if (!entry.department.isEmpty())
        more.insert(QStringLiteral("department"), entry.department);
    if (!entry.mobile.isEmpty())
        more.insert(QStringLiteral("mobile"), entry.mobile);
    result->m_AdditionalData = more;
    return result;
}

} // namespace

// State of one open request. text stays as typed, with blanks and "*"; found marks that results is
// filled, so later timeouts only deliver; sent counts the results delivered so far. The timer
// belongs to the request object and can outlive this struct.
struct SearchController::Running
{
    SearchType type;
    QString text;
    QTimer* timer = nullptr;
    bool found = false;
    QList<ContactSearchResultPtr> results;
    int sent = 0;
};

SearchController::SearchController(const Configuration::Config* config, QObject* parent)
    : QObject(parent)
    , m_Config(config)
{
    qRegisterMetaType<ContactSearchResultPtr>("Orq::Controllers::Search::ContactSearchResultPtr");
    qRegisterMetaType<QList<ContactSearchResultPtr>>("QList<Orq::Controllers::Search::ContactSearchResultPtr>");
}

SearchController::~SearchController()
{
    qDeleteAll(m_Running);
}

bool SearchController::isEnabled(SearchType type) const
{
    switch (type) {
    case Contacts::Search::Vek:
    case Contacts::Search::VekEnterprise:
    case Contacts::Search::Outlook:
    case Contacts::Search::Ldap:
        return true;
    }
    return false;
}

// A value set through setAvailable wins over the default, for Outlook too.
bool SearchController::isAvailable(SearchType type) const
{
    // Outlook is not installed on the computers the program runs on.
    return isEnabled(type) && m_Available.value(type, type != Contacts::Search::Outlook);
}

bool SearchController::isAllowed(SearchType type) const
{
    return isEnabled(type);
}

bool SearchController::isReady(SearchType type) const
{
    return isAvailable(type);
}

// A missing configuration or a value that is not a number gives the default of 2. A configured 0
// is used as it is and turns off the length check in answer.
int SearchController::minimumLength() const
{
    bool valid = false;
    const int configured = m_Config ? m_Config->value(KMinimumLengthId).toInt(&valid) : 0;
    return valid ? configured : KDefaultMinimumLength;
}

// Returns null, with no signal, when the type is not available. Otherwise the first signal comes
// from the event loop, even with a delay of 0, so the caller can still connect to the request
// after this returns.
SearchRequest* SearchController::doSearch(SearchType type, const ContactSearchData& data)
{
    if (!isAvailable(type)) {
        ORQ_LOG(2) << "Search of type " << int(type) << " is not available";
        return nullptr;
    }
    auto* request = new SearchRequest(this);
    auto* running = new Running;
    running->type = type;
    running->text = data.text();
    running->timer = new QTimer(request);
    running->timer->setSingleShot(true);
    running->timer->setInterval(m_Delay);
    connect(running->timer, &QTimer::timeout, this, [this, request] { answer(request); });
    m_Running.insert(request, running);
    m_Made.append({type, data.text()});
    running->timer->start();
    return request;
}

// Ends the request without a signal. One that is already finished is ignored: its pointer is only
// looked up, not dereferenced.
void SearchController::cancelSearch(SearchRequest* request)
{
    if (m_Running.contains(request))
        finish(request);
}

// Matches counted by the last search of this type that got as far as find, which can be more than
// were delivered; 0 before that.
int SearchController::getResultCount(SearchType type) const
{
    return m_ResultCounts.value(type);
}

int SearchController::runningRequests() const
{
    return m_Running.size();
}

// The struct goes at once, so anything needed from it must be copied out first. The request goes
// later, from the event loop, so answer can still emit through it after this call.
void SearchController::finish(SearchRequest* request)
{
    delete m_Running.take(request);
    request->deleteLater();
}

// Makes results for the first limit matches, in entry order, and counts all of them in found,
// which must not be null: with limit 50 and 120 matches, 50 are returned and found is 120. An
// empty text matches every entry, and so does a lone "*" once the star is cut.
QList<ContactSearchResultPtr> SearchController::find(SearchType type, const QString& typed, int limit, int* found) const
{
    QString text = typed.trimmed();
    const bool prefix = text.endsWith(QLatin1Char('*'));
    if (prefix)
        text.chop(1);
    const QVector<Entry> entries = m_Entries.value(type);
    const QString digits = isNumberText(text) ? digitsOf(text) : QString();
    const QString folded = text.toCaseFolded();
    QList<ContactSearchResultPtr> results;
    int count = 0;
    for (const Entry& entry : entries) {
        if (!text.isEmpty() && !matches(entry, text, folded, digits, prefix))
            continue;
        // Only what is answered with is made; a common name matches thousands.
        if (results.size() < limit)
            results.append(resultOf(entry));
        ++count;
    }
    *found = count;
    return results;
}

void SearchController::answer(SearchRequest* request)
{
    // A cancelled request keeps its timer until it is deleted, so a timeout may find no entry
    // here.
    Running* running = m_Running.value(request);
    if (!running)
        return;
    // Checked at each timeout, so a failure set between two batches also ends a search that has
    // already delivered something. take uses the failure up.
    if (m_Failures.contains(running->type)) {
        const QPair<int, QString> failure = m_Failures.take(running->type);
        finish(request);
        emit request->searchError(failure.first, failure.second);
        return;
    }
    if (!running->found) {
        QString text = running->text.trimmed();
        if (text.endsWith(QLatin1Char('*')))
            text.chop(1);
        // The star does not count: with a minimum of 2, "a*" is refused and "ab*" is searched. A
        // text left empty passes and lists everything, but one of blanks only is refused.
        if (!running->text.isEmpty() && text.size() < minimumLength()) {
            finish(request);
            emit request->searchError(TextTooShort, QStringLiteral("The search text is too short"));
            return;
        }
        const int limit = running->type == Contacts::Search::VekEnterprise ? INT_MAX : m_MaxResults;
        int found = 0;
        running->results = find(running->type, running->text, limit, &found);
        running->found = true;
        m_ResultCounts.insert(running->type, found);
    }
    const int total = running->results.size();
    // For 25 results and a batch size of 10, the enterprise directory delivers 10, 10 and 5, the
    // others 10, 20 and 25. With no results the first answer is already the last, and searchDone
    // carries an empty list.
    const bool last = running->sent + m_BatchSize >= total;
    QList<ContactSearchResultPtr> batch;
    if (running->type == Contacts::Search::VekEnterprise) {
        // The enterprise directory comes in pieces that add up.
        batch = running->results.mid(running->sent, m_BatchSize);
        running->sent += batch.size();
    } else {
        // The other directories answer with all they have found so far.
        running->sent = last ? total : running->sent + m_BatchSize;
        batch = running->results.mid(0, running->sent);
    }
    if (last) {
        finish(request);
        emit request->searchDone(batch);
        return;
    }
    // Started before the signal, because a slot may cancel the search, and running would then be
    // gone.
    running->timer->start();
    emit request->partialResult(batch);
}

ContactSyncResult::ContactSyncResult(Contacts::IContact* contact, QObject* parent)
    : QObject(parent)
    , m_Contact(contact)
{
}

Contacts::IContact* ContactSyncResult::getContact() const
{
    return m_Contact;
}

namespace {

// The details a contact is compared with the directory by.
const int KSyncKeys[] = {Contacts::Properties::Jid, Contacts::Properties::Email, Contacts::Properties::Phone,
    Contacts::Properties::Extension};

// value must not be empty, or an entry without a uri would match by Jid; syncContact drops empty
// ones. Unlike in a search, numbers must agree in all their digits: "030 12-34" equals "0301234",
// but "1234" does not.
bool syncMatches(const SearchController::Entry& entry, int key, const QString& value)
{
    switch (key) {
    case Contacts::Properties::Jid:
        return entry.uri.compare(value, Qt::CaseInsensitive) == 0;
    case Contacts::Properties::Email:
        return !entry.email.isEmpty() && entry.email.compare(value, Qt::CaseInsensitive) == 0;
    case Contacts::Properties::Phone:
    case Contacts::Properties::Extension: {
        const QString digits = digitsOf(value);
        return !digits.isEmpty() && (digitsOf(entry.phone) == digits || digitsOf(entry.mobile) == digits);
    }
    default:
        return false;
    }
}

QMap<int, QVariant> propertiesOf(const SearchController::Entry& entry)
{
    namespace Key = Contacts::Properties;
    QMap<int, QVariant> properties;
    const auto put = [&properties](int key, const QString& value) {
        if (!value.isEmpty())
            properties.insert(key, value);
    };
    put(Key::DisplayName, entry.displayName);
    put(Key::FirstName, entry.firstName);
    put(Key::LastName, entry.lastName);
    put(Key::Jid, entry.uri);
    put(Key::Phone, entry.phone);
    put(Key::Mobile, entry.mobile);
    put(Key::Title, entry.title);
    put(Key::Department, entry.department);
    put(Key::Email, entry.email);
    return properties;
}

} // namespace

bool SearchController::isSyncAvailable() const
{
    return isAvailable(Contacts::Search::VekEnterprise);
}

ContactSyncResult* SearchController::syncContact(Contacts::IContact* contact, const QList<int>& keys)
{
    if (!contact || !isSyncAvailable())
        return nullptr;
    // An empty keys list asks for all of KSyncKeys, and keys outside that array have no effect. If
    // the contact has no value for any detail asked for, there is nothing to compare and null is
    // returned.
    QList<QPair<int, QString>> wanted;
    for (int key : KSyncKeys) {
        const QString value = contact->cardValue(key).trimmed();
        if ((keys.isEmpty() || keys.contains(key)) && !value.isEmpty())
            wanted.append({key, value});
    }
    if (wanted.isEmpty())
        return nullptr;
    m_SyncsMade.append(keys);
    auto* result = new ContactSyncResult(contact, this);
    // The directory answers later, as a search does; what the contact held when asked counts.
    QTimer::singleShot(m_Delay, result, [this, result, wanted] {
        // Does not run if result is deleted first, as result is the timer's context object. The
        // local copy keeps the entries alive for the pointers in found.
        const QVector<Entry> entries = m_Entries.value(Contacts::Search::VekEnterprise);
        QVector<const Entry*> found;
        for (const Entry& entry : entries) {
            for (const auto& pair : wanted) {
                if (syncMatches(entry, pair.first, pair.second)) {
                    found.append(&entry);
                    // One agreeing detail is enough. Without the break, an entry agreeing in both
                    // email and phone would be counted twice and taken for two matches.
                    break;
                }
            }
        }
        result->deleteLater();
        if (found.isEmpty()) {
            emit result->syncError(ContactSyncResult::NoMatch, QStringLiteral("No matching directory entry"));
            return;
        }
        // Two entries sharing the contact's phone number, for example, set this and leave the
        // properties unfilled, as nothing tells which one is meant.
        result->m_MultipleMatches = found.size() > 1;
        if (!result->m_MultipleMatches)
            result->m_Properties = propertiesOf(*found.first());
        emit result->syncDone();
    });
    return result;
}

// Replaces the whole list of the type. A search that has already matched goes on delivering its
// old results.
void SearchController::setEntries(SearchType type, const QVector<Entry>& entries)
{
    m_Entries.insert(type, entries);
}

int SearchController::entryCount(SearchType type) const
{
    return m_Entries.value(type).size();
}

void SearchController::setAvailable(SearchType type, bool available)
{
    m_Available.insert(type, available);
}

// Keeps one failure per type; a second call before it is used replaces the first.
void SearchController::failNextSearch(SearchType type, int code, const QString& text)
{
    m_Failures.insert(type, qMakePair(code, text));
}

} // namespace Search
} // namespace Controllers
} // namespace Orq
