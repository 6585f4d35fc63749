#include <Orq/Contacts/Contacts.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Directory.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Simulation/TestPattern.h>
#include <Orq/Utils/Path.h>
#include <ZQ/Core/LocalOffsets.h>

#include "Simulation/demotexts.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVector>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>

namespace Orq {
namespace Simulation {

namespace {

struct DemoPerson
{
    const char* first;
    const char* last;
    const char* title;
    int group; // index into kDemoGroups
    int presence;
    const char* status;
    bool favorite;
};

const char* const kDemoGroups[] = {"Team", "Sales", "Support", "Family"};

const DemoPerson kDemoPeople[] = {
    {"Priya", "Raman", "Engineering Manager", 0, Models::PresenceAvailable, "In the office today", true},
    {"Tomasz", "Wielgosz", "Senior Developer", 0, Models::PresenceBusy, "Release review until 3 pm", false},
    {"Ines", "Carvalho", "Developer", 0, Models::PresenceAvailable, "", false},
    {"Kwame", "Asante", "QA Lead", 0, Models::PresenceAway, "Back after lunch", false},
    {"Hannah", "Lindqvist", "Product Owner", 0, Models::PresenceAvailable, "Planning week", true},
    {"Mateo", "Ibarra", "UX Designer", 0, Models::PresenceOffline, "", false},
    {"Grace", "O'Donnell", "Account Executive", 1, Models::PresenceAvailable, "On the road, call my mobile", false},
    {"Rafael", "Moreno", "Sales Director", 1, Models::PresenceBusy, "With a customer", true},
    {"Yuki", "Tanaka", "Sales Engineer", 1, Models::PresenceAvailable, "", false},
    {"Olivia", "Brandt", "Inside Sales", 1, Models::PresenceAway, "", false},
    {"Samuel", "Okafor", "Partner Manager", 1, Models::PresenceOffline, "On leave until Monday", false},
    {"Chloe", "Dubois", "Account Manager", 1, Models::PresenceAvailable, "Quarter close, ping me", false},
    {"Arjun", "Mehta", "Support Lead", 2, Models::PresenceAvailable, "Escalations to me", false},
    {"Freya", "Holm", "Support Engineer", 2, Models::PresenceBusy, "On a customer call", false},
    {"Diego", "Salazar", "Support Engineer", 2, Models::PresenceAvailable, "", false},
    {"Amara", "Nwosu", "Technical Writer", 2, Models::PresenceAway, "Writing release notes", false},
    {"Lukas", "Berger", "Support Engineer", 2, Models::PresenceOffline, "", false},
    {"Mei", "Chen", "Customer Success", 2, Models::PresenceAvailable, "", false},
    {"Noah", "Fischer", "Night Shift", 2, Models::PresenceOffline, "Available from 10 pm", false},
    {"Elena", "Marsh", "", 3, Models::PresenceAvailable, "Home all day", true},
    {"Jonas", "Marsh", "", 3, Models::PresenceOffline, "", false},
    {"Rosa", "Tennant", "", 3, Models::PresenceAway, "Garden time", false},
    {"Oskar", "Tennant", "", 3, Models::PresenceAvailable, "", false},
    {"Lea", "Vogt", "", 3, Models::PresenceBusy, "Exams this week", false},
};

// The demo people (indices into kDemoPeople) who publish a profile photo; the others show initials.
const int kPeopleWithPhotos[] = {0, 1, 4, 7, 12, 19};

// A portrait drawn for a demo person: backdrop, shoulders, head and hair in colours picked by seed.
QImage demoPhoto(int seed)
{
    static const QRgb backdrops[] = {0xff5b8cc9, 0xff6aa36f, 0xffc98a4b, 0xff8a6cc2, 0xff4fa3a5, 0xffc25d6b};
    static const QRgb skins[] = {0xfff1c8a6, 0xffd9a07a, 0xffa8704f, 0xff7a4e34, 0xffe8b896};
    static const QRgb hairs[] = {0xff2b1d14, 0xff6b4226, 0xffd6b36a, 0xff3a3a3a, 0xff8c2f1b};
    static const QRgb shirts[] = {0xff2f3e55, 0xfff2f2f2, 0xff7d2e3b, 0xff33553a, 0xff5a4a7a};
    const int size = 96;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor backdrop(backdrops[seed % 6]);
    QLinearGradient gradient(0, 0, 0, size);
    gradient.setColorAt(0, backdrop.lighter(130));
    gradient.setColorAt(1, backdrop.darker(120));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(shirts[(seed + 2) % 5]));
    painter.drawEllipse(QRectF(14, 68, 68, 60));
    painter.setBrush(QColor(skins[seed % 5]));
    painter.drawRect(QRectF(41, 56, 14, 16));
    painter.drawEllipse(QRectF(28, 20, 40, 46));
    QPainterPath hair;
    hair.moveTo(27, 42);
    hair.cubicTo(22, 10, 74, 10, 69, 42);
    hair.cubicTo(62, 26, 36, 26, 27, 42);
    painter.setBrush(QColor(hairs[(seed + 1) % 5]));
    painter.drawPath(hair);
    return image;
}

// The portrait of a demo person who publishes one; the photo is asked for by the chat address.
void takeDemoPhoto(Contacts::ContactInfo& info, const DemoPerson& person)
{
    const int index = int(&person - kDemoPeople);
    if (std::find(std::begin(kPeopleWithPhotos), std::end(kPeopleWithPhotos), index) != std::end(kPeopleWithPhotos)) {
        info.avatar = info.imAddress;
        info.photo = demoPhoto(index);
    }
}

struct DemoUser
{
    const char* userName;
    const char* displayName;
    const char* number;
    // A room that calls reach by its address only: the number is its desk's, not one to call it at.
    bool reachedByAddress = false;
};

// The users of addDemoAccounts, so that they find each other.
const DemoUser kDemoUsers[] = {
    {"alice@demo.quorvandel.example", "Alice Marsh", "+1 555 0101"},
    {"bob@demo.quorvandel.example", "Bob Tennant", "+1 555 0102"},
};

// Meeting-room devices: in nobody's list, but with a number of their own that the room shows.
const DemoUser kDemoRooms[] = {
    {"room@demo.quorvandel.example", "Harbour Room", "+1 555 0190"},
    {"boardroom@demo.quorvandel.example", "Board Room", "+1 555 0191", true},
};

// A small deterministic generator: the same account always gets the same people.
class Random
{
public:
    explicit Random(quint32 seed)
        : m_State(seed ? seed : 1u)
    {
    }
    quint32 next()
    {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        return m_State;
    }
    int below(int n) { return n > 0 ? int(next() % quint32(n)) : 0; }

private:
    quint32 m_State;
};

const char* const kFirstNames[] = {"Ada", "Bruno", "Carla", "Dmitri", "Eva", "Farid", "Greta", "Hugo", "Ingrid",
    "Jamal", "Keiko", "Liam", "Marta", "Nils", "Olga", "Pablo", "Quinn", "Rania", "Sven", "Tara", "Umar", "Vera", "Wen",
    "Ximena", "Yara", "Zoltan", "Aisha", "Björn", "Céline", "Dario", "Emil", "Fatima"};
const char* const kLastNames[] = {"Abbott", "Becker", "Castillo", "Dahl", "Eriksen", "Ferreira", "Gallo", "Hoffmann",
    "Ivanova", "Jensen", "Kowalski", "Lam", "Mancini", "Nakamura", "Ortiz", "Petrov", "Quinlan", "Rossi", "Schmidt",
    "Takahashi", "Underwood", "Varga", "Weber", "Xu", "Yilmaz", "Zimmer", "Albrecht", "Novak"};
const char* const kTitles[] = {"Developer", "Analyst", "Consultant", "Manager", "Engineer", "Coordinator", "Specialist",
    "Architect", "Designer", "Administrator"};
const char* const kDepartments[] = {"Engineering", "Finance", "Marketing", "Operations", "Legal", "Research",
    "Logistics", "Procurement", "Facilities", "Training"};
const int kStates[] = {Models::PresenceAvailable, Models::PresenceAvailable, Models::PresenceAway, Models::PresenceBusy,
    Models::PresenceOffline, Models::PresenceOffline};

QString address(const QString& first, const QString& last)
{
    QString local = (first + QLatin1Char('.') + last).toLower();
    local.remove(QLatin1Char('\''));
    return local + QLatin1Char('@') + demoDomain();
}

template <size_t N> const DemoUser* demoUserIn(const DemoUser (&users)[N], const QString& userName)
{
    for (const DemoUser& user : users) {
        if (userName.compare(QLatin1String(user.userName), Qt::CaseInsensitive) == 0
            || userName.compare(QString::fromLatin1(user.userName).section(QLatin1Char('@'), 0, 0), Qt::CaseInsensitive)
                == 0)
            return &user;
    }
    return nullptr;
}

const DemoUser* demoUser(const QString& userName)
{
    return demoUserIn(kDemoUsers, userName);
}

Contacts::ContactInfo ownInfo(const Account& account)
{
    Contacts::ContactInfo info;
    info.displayName = account.displayName.isEmpty() ? account.userName : account.displayName;
    const QStringList words = info.displayName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() > 1) {
        info.firstName = words.first();
        info.lastName = words.mid(1).join(QLatin1Char(' '));
    }
    info.imAddress = account.userName.contains(QLatin1Char('@')) ? account.userName : QString();
    const DemoUser* user = demoUser(account.userName);
    if (!user)
        user = demoUserIn(kDemoRooms, account.userName);
    if (user)
        info.phoneNumber = QString::fromLatin1(user->number);
    info.presenceState = Models::PresenceAvailable;
    return info;
}

// History dates are made in UTC: arithmetic on local times asks the time-zone database for every
// date, and a date at any other fixed offset takes a heap block of its own. Views show them in local
// time all the same.
QDateTime historyNow()
{
    return QDateTime::currentDateTimeUtc();
}

// How long the demo video voicemail runs; its history entry says the same.
const int KDemoVideoMessageSeconds = 5;

// The media of a video voicemail, as the service hands it out: a few seconds of the test pattern,
// written once into the data folder. Empty when it cannot be written.
QString videoMessageFile(const QString& userName, const QString& caller)
{
    const QString path
        = QStringLiteral("%1/voicemail/%2-video-message.avi").arg(Utils::Path::writableDataPath(), userName);
    if (QFileInfo::exists(path))
        return path;
    const int framesPerSecond = 8;
    return Simulation::writeVideoMessage(
               path, QSize(320, 180), KDemoVideoMessageSeconds * framesPerSecond, framesPerSecond, caller)
        ? path
        : QString();
}

void addDemoPeople(Contacts::Contacts& contacts, Models::TimelineData& history, const Account& account)
{
    QVector<Contacts::IGroup*> groups;
    for (const char* name : kDemoGroups)
        groups.append(contacts.addGroup(QString::fromUtf8(name)));

    QVector<Contacts::IContact*> people;
    int number = 10;
    for (const DemoPerson& person : kDemoPeople) {
        Contacts::ContactInfo info;
        info.firstName = QString::fromUtf8(person.first);
        info.lastName = QString::fromUtf8(person.last);
        info.displayName = info.firstName + QLatin1Char(' ') + info.lastName;
        info.title = QString::fromUtf8(person.title);
        info.imAddress = address(info.firstName, info.lastName);
        info.phoneNumber = QStringLiteral("+1 555 01%1").arg(number++, 2, 10, QLatin1Char('0'));
        info.presenceState = person.presence;
        info.statusText = QString::fromUtf8(person.status);
        info.favorite = person.favorite;
        info.executive = account.executives.contains(info.imAddress, Qt::CaseInsensitive);
        takeDemoPhoto(info, person);
        people.append(contacts.addContact(info, groups.at(person.group)));
    }
    // A partner the user added by chat address alone: nobody gave a name, but the partner chose one at
    // the service, which lists of people show in place of the address.
    Contacts::ContactInfo partner;
    partner.imAddress = QStringLiteral("kit.ames@") + demoDomain();
    partner.alternateName = QStringLiteral("Kit Ames");
    partner.presenceState = Models::PresenceAvailable;
    people.append(contacts.addContact(partner, groups.at(1)));
    // The other demo users, in the team, so that two people trying the program find each other.
    for (const DemoUser& user : kDemoUsers) {
        if (demoUser(account.userName) == &user)
            continue;
        Contacts::ContactInfo info;
        info.displayName = QString::fromUtf8(user.displayName);
        info.firstName = info.displayName.section(QLatin1Char(' '), 0, 0);
        info.lastName = info.displayName.section(QLatin1Char(' '), 1);
        info.imAddress = QString::fromLatin1(user.userName);
        info.phoneNumber = QString::fromLatin1(user.number);
        info.title = QStringLiteral("Demo User");
        info.presenceState = Models::PresenceAvailable;
        info.favorite = true;
        people.append(contacts.addContact(info, groups.first()));
    }
    // A few people are in two groups.
    contacts.addToGroup(people.at(0), groups.at(2));
    contacts.addToGroup(people.at(12), groups.at(0));

    // Thirty entries over the last ten days; the newest ones are unread.
    const QDateTime now = historyNow();
    struct DemoEntry
    {
        int person; // -1: an unknown caller
        int type;
        int direction;
        int minutesAgo;
        int duration;
        bool isNew;
        int subType = 0;
    };
    using E = Models::TimelineEntry;
    const DemoEntry entries[] = {
        {7, E::Call, E::Missed, 12, 0, true},
        {1, E::Chat, E::Incoming, 25, 0, true},
        {-1, E::Voicemail, E::Incoming, 48, 34, true},
        {4, E::Call, E::Outgoing, 95, 312, false},
        {12, E::Call, E::Incoming, 180, 845, false},
        {19, E::Chat, E::Outgoing, 240, 0, false},
        {0, E::Call, E::Outgoing, 600, 1260, false},
        {13, E::Voicemail, E::Incoming, 720, KDemoVideoMessageSeconds, true,
            Models::TimelineEntryVoiceMail::VideoMessage},
        {8, E::Call, E::Incoming, 1300, 95, false},
        {2, E::Chat, E::Incoming, 1450, 0, false},
        {-1, E::Call, E::Missed, 1500, 0, false},
        {21, E::Call, E::Outgoing, 1700, 1822, false},
        {6, E::Call, E::Missed, 2600, 0, false},
        {14, E::Chat, E::Outgoing, 2900, 0, false},
        {3, E::Call, E::Incoming, 3100, 203, false},
        {9, E::Voicemail, E::Incoming, 3300, 41, false},
        {15, E::Call, E::Outgoing, 4200, 67, false},
        {11, E::Chat, E::Incoming, 4500, 0, false},
        {22, E::Call, E::Incoming, 5800, 930, false},
        {5, E::Call, E::Outgoing, 6100, 15, false},
        {17, E::Call, E::Missed, 7200, 0, false},
        {0, E::Chat, E::Outgoing, 7500, 0, false},
        {10, E::Call, E::Incoming, 8700, 402, false},
        {-1, E::Call, E::Outgoing, 9000, 120, false},
        {16, E::Chat, E::Incoming, 10100, 0, false},
        {18, E::Voicemail, E::Incoming, 11500, 22, false},
        {20, E::Call, E::Outgoing, 12000, 640, false},
        {23, E::Call, E::Missed, 13100, 0, false},
        {7, E::Chat, E::Outgoing, 13600, 0, false},
        {1, E::Call, E::Incoming, 14200, 1105, false},
    };
    history.reserve(int(std::size(entries)));
    for (const DemoEntry& entry : entries) {
        Contacts::IContact* contact
            = entry.person >= 0 && entry.person < people.size() ? people.at(entry.person) : nullptr;
        Models::TimelineRecord& record = history.appendRecord();
        record.type = qint8(entry.type);
        record.direction = qint8(entry.direction);
        record.time = now.addSecs(-60 * entry.minutesAgo);
        record.duration = entry.duration;
        record.contact = contact;
        record.displayName = contact ? contact->displayName() : QString();
        record.address = contact ? (entry.type == E::Chat ? contact->imAddress() : contact->phoneNumber())
                                 : QStringLiteral("+1 555 0199");
        record.isNew = entry.isNew;
        record.subType = qint8(entry.subType);
        record.keptByService = entry.type == E::Chat;
        if (entry.subType == Models::TimelineEntryVoiceMail::VideoMessage)
            record.setMediaFile(videoMessageFile(account.userName, record.displayName));
    }
    history.endAppend();
}

// The person of the demo company in place of a generated one: name, title, address and presence.
void takeDemoPerson(Contacts::ContactInfo& info, const DemoPerson& person)
{
    info.firstName = QString::fromUtf8(person.first);
    info.lastName = QString::fromUtf8(person.last);
    info.displayName = info.firstName + QLatin1Char(' ') + info.lastName;
    info.title = QString::fromUtf8(person.title);
    info.imAddress = address(info.firstName, info.lastName);
    info.presenceState = person.presence;
    info.statusText = QString::fromUtf8(person.status);
    info.favorite = person.favorite;
}

// A meeting room of the demo company is the sales team's: its account lists them, with their photos.
void addRoomPeople(Contacts::Contacts& contacts)
{
    Contacts::IGroup* sales = contacts.addGroup(QString::fromUtf8(kDemoGroups[1]));
    for (const DemoPerson& person : kDemoPeople) {
        if (person.group != 1)
            continue;
        Contacts::ContactInfo info;
        takeDemoPerson(info, person);
        takeDemoPhoto(info, person);
        contacts.addContact(info, sales);
    }
}

// "+1 555 2" and n in at least six digits, written in place.
QString generatedNumber(int n)
{
    static const QLatin1String prefix("+1 555 2");
    int digits = 6;
    for (int rest = n / 1000000; rest > 0; rest /= 10)
        ++digits;
    QString number(prefix.size() + digits, Qt::Uninitialized);
    QChar* out = number.data();
    for (int i = 0; i < prefix.size(); ++i)
        *out++ = QLatin1Char(prefix.at(i));
    for (int i = digits - 1; i >= 0; --i, n /= 10)
        out[i] = QLatin1Char(char('0' + n % 10));
    return number;
}

// demoPeopleFirst: the first people are the demo company's (an account whose list lacks them).
void addGeneratedPeople(
    Contacts::Contacts& contacts, Models::TimelineData& history, const Account& account, bool demoPeopleFirst)
{
    Random random(qHash(account.userName) ^ 0x5eedu);
    QVector<Contacts::IGroup*> groups;
    groups.reserve(account.generatedGroups);
    const int departments = int(sizeof(kDepartments) / sizeof(*kDepartments));
    for (int g = 0; g < account.generatedGroups; ++g) {
        QString name = QString::fromUtf8(kDepartments[g % departments]);
        if (g >= departments)
            name += QLatin1Char(' ') + QString::number(g / departments + 1);
        groups.append(contacts.addGroup(name));
    }
    // Each name is made once and shared by every person who has it.
    const QVector<QString> firstNames = demoTexts(kFirstNames);
    const QVector<QString> lastNames = demoTexts(kLastNames);
    const QVector<QString> lowerFirstNames = demoTexts(kFirstNames, true);
    const QVector<QString> lowerLastNames = demoTexts(kLastNames, true);
    const QVector<QString> titles = demoTexts(kTitles);
    // Few first and last names make few full names: each is made once and shared too.
    QVector<QString> fullNames(firstNames.size() * lastNames.size());
    const QString addressTail = QStringLiteral("@gen.") + demoDomain();
    const int states = int(sizeof(kStates) / sizeof(*kStates));
    // What the history takes of each person, kept while the person is at hand: reading it again
    // from 50,000 contacts in random order misses the cache for every entry.
    struct Person
    {
        Contacts::ContactRef contact;
        QString name;
        QString number;
    };
    QVector<Person> people;
    people.reserve(account.generatedContacts);
    contacts.reserve(account.generatedContacts);
    for (int n = 0; n < account.generatedContacts; ++n) {
        const int first = random.below(firstNames.size());
        const int last = random.below(lastNames.size());
        Contacts::ContactInfo info;
        info.firstName = firstNames.at(first);
        info.lastName = lastNames.at(last);
        QString& fullName = fullNames[first * lastNames.size() + last];
        if (fullName.isNull())
            fullName = info.firstName + QLatin1Char(' ') + info.lastName;
        info.displayName = fullName;
        info.title = titles.at(random.below(titles.size()));
        // The serial is written in place: a number's own string would be one more heap block per person.
        char serial[12];
        const int serialSize = std::snprintf(serial, sizeof serial, "%d", n + 1);
        info.imAddress.reserve(
            lowerFirstNames.at(first).size() + lowerLastNames.at(last).size() + serialSize + addressTail.size() + 2);
        info.imAddress += lowerFirstNames.at(first);
        info.imAddress += QLatin1Char('.');
        info.imAddress += lowerLastNames.at(last);
        info.imAddress += QLatin1Char('.');
        info.imAddress += QLatin1String(serial, serialSize);
        info.imAddress += addressTail;
        info.phoneNumber = generatedNumber(n);
        info.presenceState = kStates[random.below(states)];
        info.favorite = random.below(50) == 0;
        // The first people are the demo company's, whom the demo events name. The draws above are
        // made all the same, so that everyone after them is who they always were.
        if (demoPeopleFirst && n < int(std::size(kDemoPeople)))
            takeDemoPerson(info, kDemoPeople[n]);
        // Spread evenly, so every group gets its share.
        Contacts::IContact* contact
            = contacts.addContact(info, groups.isEmpty() ? nullptr : groups.at(n % groups.size()));
        people.append({contact, contact->displayName(), contact->phoneNumber()});
    }
    if (account.generatedHistory <= 0)
        return;
    const QDateTime now = historyNow();
    const QString unknownNumber = QStringLiteral("+1 555 0198");
    history.reserve(account.generatedHistory);
    // Entries are drawn a batch ahead of being filled: the people they name, scattered over a large
    // directory, then come from memory side by side instead of one wait after another.
    struct Draw
    {
        const Person* person;
        int type;
        int direction;
        int duration;
        qint64 secondsAgo;
    };
    const int KBatch = 32;
    Draw draws[KBatch];
    for (int start = 0; start < account.generatedHistory; start += KBatch) {
        const int count = std::min(KBatch, account.generatedHistory - start);
        for (int i = 0; i < count; ++i) {
            Draw& draw = draws[i];
            draw.person = people.isEmpty() ? nullptr : &people.at(random.below(people.size()));
            draw.type = random.below(10) < 7
                ? Models::TimelineEntry::Call
                : (random.below(2) ? Models::TimelineEntry::Chat : Models::TimelineEntry::Voicemail);
            draw.direction
                = draw.type == Models::TimelineEntry::Voicemail ? Models::TimelineEntry::Incoming : random.below(3);
            draw.duration = draw.type == Models::TimelineEntry::Chat || draw.direction == Models::TimelineEntry::Missed
                ? 0
                : 10 + random.below(3600);
            draw.secondsAgo = qint64(start + i) * 600 + random.below(600);
            if (draw.person)
                __builtin_prefetch(draw.person);
        }
        // The text of each number, whose count of holders its record raises.
        for (int i = 0; i < count; ++i) {
            if (draws[i].person)
                __builtin_prefetch(const_cast<QString&>(draws[i].person->number).data_ptr(), 1);
        }
        for (int i = 0; i < count; ++i) {
            const Draw& draw = draws[i];
            Models::TimelineRecord& record = history.appendRecord();
            record.type = qint8(draw.type);
            record.direction = qint8(draw.direction);
            record.time = now.addSecs(-qint64(draw.secondsAgo));
            record.duration = draw.duration;
            if (draw.person) {
                record.contact = draw.person->contact;
                record.displayName = draw.person->name;
                record.address = draw.person->number;
            } else {
                record.address = unknownNumber;
            }
            record.isNew = start + i < 5;
            record.keptByService = draw.type == Models::TimelineEntry::Chat;
        }
    }
    history.endAppend();
}

} // namespace

void populateDirectory(Contacts::Contacts& contacts, Models::TimelineData& history, const Account& account)
{
    Contacts::ContactInfo identity;
    identity.imAddress = ownInfo(account).imAddress;
    identity.presenceState = Models::PresenceAvailable;
    contacts.setOwnContact(identity);
    // An assistant works in the demo company too: her executives are among its people.
    const bool demoPeople = demoUser(account.userName) || !account.executives.isEmpty();
    if (demoPeople)
        addDemoPeople(contacts, history, account);
    else if (demoUserIn(kDemoRooms, account.userName))
        addRoomPeople(contacts);
    if (account.generatedContacts > 0 || account.generatedGroups > 0 || account.generatedHistory > 0)
        addGeneratedPeople(contacts, history, account, !demoPeople);
}

QString companyDirectoryName(const QString& address)
{
    QString bare = address.trimmed();
    if (bare.startsWith(QLatin1String("sip:"), Qt::CaseInsensitive))
        bare = bare.mid(4);
    bare = bare.section(QLatin1Char(';'), 0, 0);
    for (const DemoPerson& person : kDemoPeople) {
        const QString first = QString::fromUtf8(person.first);
        const QString last = QString::fromUtf8(person.last);
        if (bare.compare(Simulation::address(first, last), Qt::CaseInsensitive) == 0)
            return first + QLatin1Char(' ') + last;
    }
    const DemoUser* user = bare.contains(QLatin1Char('@')) ? demoUser(bare) : nullptr;
    if (!user && bare.contains(QLatin1Char('@')))
        user = demoUserIn(kDemoRooms, bare);
    return user ? QString::fromUtf8(user->displayName) : QString();
}

void loadOwnProfile(Contacts::Contacts& contacts, const Account& account)
{
    contacts.loadOwnProfile(ownInfo(account));
    // Calls to a room go to its number, unless only its address reaches it.
    const DemoUser* room = demoUserIn(kDemoRooms, account.userName);
    Contacts::IContact* own = contacts.getContact(0);
    if (room && !room->reachedByAddress && own)
        own->setContactProperty(Contacts::IContact::CallableNumber, QString::fromLatin1(room->number));
}

namespace {

// Short replies and longer notes, with links, addresses, smileys and markup characters, as a chat
// holds them.
const char* const KConversationTexts[]
    = {"ok", "on my way :-)", "see https://intranet.demo.quorvandel.example/wiki/Release_(2024) for the notes",
        "Please write to support@demo.quorvandel.example about it.",
        "First line\nsecond line with www.example.net/docs\nthird <line> & \"quotes\" ;-)",
        "We went through the notes from yesterday's meeting and agreed on the next steps: the build moves to the "
        "new servers and the release notes go out on Friday. (coffee)"};

// The messages of one restored conversation, each made from its place alone, so that any of them
// can be made first.
class Conversation
{
public:
    Conversation(const QString& peer, int count)
        : m_Peer(peer)
        , m_Count(count)
        // The newest came a minute ago.
        , m_Newest(QDateTime::currentMSecsSinceEpoch() / 1000 * 1000 - 60 * 1000)
    {
        for (const char* text : KConversationTexts)
            m_Texts.append(QString::fromUtf8(text));
    }

    Data::Message::Data message(int i)
    {
        Data::Message::Data message;
        // Three messages from one side, then three from the other.
        const bool incoming = ((m_Count - 1 - i) / 3) % 2 == 0;
        message.sender = incoming ? m_Peer : QString();
        message.direction = incoming ? Data::Message::Incoming : Data::Message::Outgoing;
        message.text = m_Texts.at(i % m_Texts.size());
        const qint64 sent = m_Newest - qint64(m_Count - 1 - i) * 55 * 1000;
        message.utcTime = QDateTime::fromMSecsSinceEpoch(sent, Qt::UTC);
        // Local times carry their offset from UTC, so that neither making nor comparing them asks
        // the system's time zone again.
        message.localTime = QDateTime::fromMSecsSinceEpoch(sent, Qt::OffsetFromUTC, m_Offsets.at(sent));
        return message;
    }

private:
    QString m_Peer;
    int m_Count;
    qint64 m_Newest;
    QVector<QString> m_Texts;
    ZQ::Core::LocalOffsets m_Offsets;
};

} // namespace

std::function<Data::Message::Data(int)> conversationMaker(const QString& peer, int count)
{
    auto conversation = std::make_shared<Conversation>(peer, std::max(0, count));
    return [conversation](int i) { return conversation->message(i); };
}

QVector<Data::Message::Data> restoredConversation(const QString& peer, int count)
{
    QVector<Data::Message::Data> messages;
    if (count <= 0)
        return messages;
    messages.reserve(count);
    Conversation conversation(peer, count);
    for (int i = 0; i < count; ++i)
        messages.append(conversation.message(i));
    return messages;
}

QVector<Data::Message::Data> takeKeptChatMessages(Models::TimelineData& history, const QString& peer)
{
    QVector<Data::Message::Data> messages;
    const int texts = int(std::size(KConversationTexts));
    for (Models::TimelineRecord* record : history.records()) {
        if (!record->keptByService || record->type != Models::TimelineEntry::Chat)
            continue;
        const QString address = record->contact ? record->contact->imAddress() : record->address;
        if (address.compare(peer, Qt::CaseInsensitive) != 0)
            continue;
        record->keptByService = false;
        Data::Message::Data message;
        const bool incoming = record->direction != Models::TimelineEntry::Outgoing;
        message.sender = incoming ? peer : QString();
        message.direction = incoming ? Data::Message::Incoming : Data::Message::Outgoing;
        message.text = QString::fromUtf8(KConversationTexts[record->serial % texts]);
        message.utcTime = record->time.toUTC();
        message.localTime = record->time;
        messages.append(message);
    }
    // The history lists the newest first.
    std::reverse(messages.begin(), messages.end());
    return messages;
}

} // namespace Simulation
} // namespace Orq
