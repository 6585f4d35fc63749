/*
 * Fills the search directories with demo people and gives the fixed ones among them a presence.
 * Both entry points turn the same Colleague tables into entries through entryOf, so a person found
 * by a search has the very address that the presence was set for. The company goes out sorted as
 * one directory, then with generated people appended as a second, and the corporate table is the
 * third. The generated people follow from the account's user name and get no presence here.
 * Nothing is remembered between calls apart from constant tables.
 */
#include <Orq/Controllers/Search/SearchController.h>
#include <Orq/Models/Roles.h>
#include <Orq/Presence/PresenceOnDemandHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Directory.h>
#include <Orq/Simulation/Service.h>

#include "Simulation/demotexts.h"

#include <QSet>

#include <algorithm>

namespace Orq {
namespace Simulation {

namespace {

using Entry = Controllers::Search::SearchController::Entry;

// A row of the fixed tables. Names, title, department and number are read as UTF-8, which
// "Nyström" and "Novák" need, while account is read as Latin-1. A row may leave out account, which
// is then null and makes entryOf build the address from the name.
struct Colleague
{
    const char* first;
    const char* last;
    const char* title;
    const char* department;
    const char* number;
    // The chat address of one who signs in to the service; others have first.last@ addresses.
    const char* account = nullptr;
};

// The demo company's people; the first ones are in the demo users' lists as well.
const Colleague kCompany[] = {
    {"Priya", "Raman", "Engineering Manager", "Engineering", "+1 555 0110"},
    {"Tomasz", "Wielgosz", "Senior Developer", "Engineering", "+1 555 0111"},
    {"Grace", "O'Donnell", "Account Executive", "Sales", "+1 555 0116"},
    {"Arjun", "Mehta", "Support Lead", "Support", "+1 555 0122"},
    {"Alice", "Marsh", "Demo User", "Demo", "+1 555 0101", "alice"},
    {"Bob", "Tennant", "Demo User", "Demo", "+1 555 0102", "bob"},
    {"Carla", "Pereira", "Office Manager", "Facilities", "+1 555 0140"},
    {"Carl", "Nyström", "Controller", "Finance", "+1 555 0141"},
    {"Priyanka", "Das", "Recruiter", "People", "+1 555 0142"},
    {"Hana", "Kobayashi", "Data Scientist", "Research", "+49 30 5550143"},
    {"Henrik", "Lund", "Network Engineer", "IT", "+49 30 5550144"},
    {"Tomás", "Reyes", "Legal Counsel", "Legal", "+34 91 5550145"},
    {"Ines", "Schulz", "Receptionist", "Facilities", "(030) 5550146"},
    {"Marek", "Novák", "Buyer", "Procurement", "+420 2 5550147"},
    {"Sofia", "Greco", "Marketing Lead", "Marketing", "+39 06 5550148"},
    {"Ravi", "Iyer", "Security Officer", "IT", "+1 555 0149"},
    {"Zoe", "Adler", "Trainer", "Training", "+1 555 0150"},
    {"Anders", "Berg", "Logistics Planner", "Logistics", "+46 8 5550151"},
};

// Fewer people, in the corporate LDAP directory of the group the company belongs to.
const Colleague kCorporate[] = {
    {"Carla", "Pereira", "Office Manager", "Facilities", "+1 555 0140"},
    {"Carmen", "Ortega", "Group Treasurer", "Group Finance", "+34 91 5550160"},
    {"Caroline", "Hughes", "Group Counsel", "Group Legal", "+44 20 5550161"},
    {"Pieter", "de Vries", "Chief Architect", "Group IT", "+31 20 5550162"},
    {"Tom", "Okoro", "Auditor", "Group Audit", "+1 555 0163"},
    {"Priscilla", "Moore", "Group Controller", "Group Finance", "+44 20 5550164"},
};

// The generator picks by the remainder of a division by the list's length, so adding, removing or
// moving a name in these lists changes the people an account gets.
const char* const kDirectoryFirstNames[]
    = {"Ada", "Bruno", "Carla", "Dmitri", "Eva", "Farid", "Greta", "Hugo", "Ingrid", "Jamal", "Keiko", "Liam", "Marta",
        "Nils", "Olga", "Pablo", "Quinn", "Rania", "Sven", "Tara", "Umar", "Vera", "Wen", "Ximena", "Yara", "Zoltan",
        "Aisha", "Carlos", "Céline", "Dario", "Emil", "Fatima", "Carlo", "Carly"};
const char* const kDirectoryLastNames[] = {"Abbott", "Becker", "Castillo", "Dahl", "Eriksen", "Ferreira", "Gallo",
    "Hoffmann", "Ivanova", "Jensen", "Kowalski", "Lam", "Mancini", "Nakamura", "Ortiz", "Petrov", "Quinlan", "Rossi",
    "Schmidt", "Takahashi", "Underwood", "Varga", "Weber", "Xu", "Yilmaz", "Zimmer", "Albrecht", "Novak", "Carlsen"};
const char* const kDirectoryDepartments[] = {"Engineering", "Finance", "Marketing", "Operations", "Legal", "Research",
    "Logistics", "Procurement", "Facilities", "Training"};

QString addressOf(const QString& first, const QString& last, const QString& tail)
{
    // Apostrophes and spaces are dropped but accents stay: Grace O'Donnell becomes grace.odonnell
    // and Pieter de Vries becomes pieter.devries. The tail brings its own @ and is not lowered.
    QString local = (first + QLatin1Char('.') + last).toLower();
    local.remove(QLatin1Char('\''));
    local.remove(QLatin1Char(' '));
    return local + tail;
}

Entry entryOf(const Colleague& colleague)
{
    Entry entry;
    entry.firstName = QString::fromUtf8(colleague.first);
    entry.lastName = QString::fromUtf8(colleague.last);
    entry.displayName = entry.firstName + QLatin1Char(' ') + entry.lastName;
    // A demo user found in the directory is the same person as in the other demo user's list.
    entry.uri = colleague.account ? QString::fromLatin1(colleague.account) + QLatin1Char('@') + demoDomain()
                                  : addressOf(entry.firstName, entry.lastName, QLatin1Char('@') + demoDomain());
    // The company's mail addresses are its chat addresses.
    entry.email = entry.uri;
    entry.phone = QString::fromUtf8(colleague.number);
    entry.title = QString::fromUtf8(colleague.title);
    entry.department = QString::fromUtf8(colleague.department);
    return entry;
}

// The same account always gets the same people.
void addGenerated(QVector<Entry>& entries, int count, quint32 seed)
{
    // A state of zero would stay zero through the shifts and xors below, and each pick would then
    // be the first of its list.
    quint32 state = seed ? seed : 1u;
    const auto below = [&state](int n) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The remainder is taken unsigned, so the index can't be negative. n must not be zero, so
        // none of the three lists may be empty.
        return int(state % quint32(n));
    };
    const QVector<QString> firstNames = demoTexts(kDirectoryFirstNames);
    const QVector<QString> lastNames = demoTexts(kDirectoryLastNames);
    const QVector<QString> departments = demoTexts(kDirectoryDepartments);
    const QString tail = QStringLiteral("@dir.") + demoDomain();
    entries.reserve(entries.size() + count);
    for (int n = 0; n < count; ++n) {
        Entry entry;
        // Three draws per person advance the same state, in this order. One more draw, or another
        // order, would change the people that follow.
        entry.firstName = firstNames.at(below(firstNames.size()));
        entry.lastName = lastNames.at(below(lastNames.size()));
        entry.displayName = entry.firstName + QLatin1Char(' ') + entry.lastName;
        // The running number keeps addresses apart when a name is drawn twice: the first person
        // may be ada.becker1 and the fifth ada.becker5, though both are shown as Ada Becker.
        entry.uri = addressOf(entry.firstName, entry.lastName + QString::number(n + 1), tail);
        // Pads n with zeros to six digits: person 0 gets +1 555 3000000 and person 41 gets +1 555
        // 3000041.
        entry.phone = QStringLiteral("+1 555 3%1").arg(n, 6, 10, QLatin1Char('0'));
        entry.department = departments.at(below(departments.size()));
        entries.append(entry);
    }
}

} // namespace

void populateSearchDirectories(Controllers::Search::SearchController& controller, const Account& account)
{
    QVector<Entry> company;
    for (const Colleague& colleague : kCompany)
        company.append(entryOf(colleague));
    QVector<Entry> corporate;
    for (const Colleague& colleague : kCorporate)
        corporate.append(entryOf(colleague));
    // The directory lists its people by last name.
    std::sort(company.begin(), company.end(), [](const Entry& a, const Entry& b) {
        // The first name decides only between equal last names. The comparison goes by character
        // values and not by the locale's rules.
        const int last = a.lastName.compare(b.lastName, Qt::CaseInsensitive);
        return last != 0 ? last < 0 : a.firstName.compare(b.firstName, Qt::CaseInsensitive) < 0;
    });
    // This has to come before addGenerated, which appends to the same vector: the enterprise
    // directory holds just the fixed company. The generated people follow the sorted ones in the
    // order they were drawn.
    controller.setEntries(Contacts::Search::VekEnterprise, company);
    // Called without a seed, qHash doesn't use the per-process hash seed, so the account finds the
    // same people again after a restart.
    addGenerated(company, account.generatedDirectory, qHash(account.userName) ^ 0xd1u);
    controller.setEntries(Contacts::Search::Vek, company);
    controller.setEntries(Contacts::Search::Ldap, corporate);
}

void publishDirectoryPresence(Presence::PresenceOnDemandHandler& handler)
{
    // Whoever is not in the user's list: the people of the list answer with what the user sees.
    static const struct
    {
        int state;
        const char* text;
    } kStates[] = {{Models::PresenceAvailable, ""}, {Models::PresenceBusy, "In a meeting"},
        {Models::PresenceAway, "Back at two"}, {Models::PresenceOffline, ""}};
    QSet<QString> published;
    int n = 0;
    // A person in both directories is one person with one presence.
    const auto publish = [&](const Colleague& colleague) {
        const Entry entry = entryOf(colleague);
        // Carla Pereira is in both tables with the same address, so the company's row counts and
        // the corporate one returns here, before n moves on.
        if (published.contains(entry.uri))
            return;
        published.insert(entry.uri);
        // The states go round in table order: Priya is available, Tomasz busy, Grace away, Arjun
        // offline and Alice available again. The 18 company rows use 0 to 17, so Carmen takes 18,
        // and 18 % 4 = 2 makes her away.
        const auto& state = kStates[n++ % 4];
        handler.setServicePresence(entry.uri, state.state, QString::fromUtf8(state.text));
    };
    for (const Colleague& colleague : kCompany)
        publish(colleague);
    for (const Colleague& colleague : kCorporate)
        publish(colleague);
}

} // namespace Simulation
} // namespace Orq
