// The service's refusals on demand, and the refuse line of the events player that sets them.
#include <Orq/Controllers/ChatError.h>
#include <Orq/Simulation/EventPlayer.h>
#include <Orq/Simulation/Refusals.h>

#include "orqlog.h"

#include <QHash>

namespace Orq {
namespace Simulation {

namespace {

// One pending refusal. It stays in the table while remaining is above zero, so a request with no
// entry is one that goes through.
struct RefusalEntry
{
    int error = 0;
    int remaining = 0;
};

// The requests by name, with the errors each takes.
const QList<QPair<QString, Refusals::Errors>>& refusableRequests()
{
    using E = Refusals::Errors;
    // Names must be in lower case, because parseRefusalEvent lowers the typed word before it looks
    // it up. The order here is also the order in which the parser's message lists the requests.
    static const QList<QPair<QString, E>> requests{{QStringLiteral("donotdisturb"), E::ServerCode},
        {QStringLiteral("anonymousrejection"), E::ServerCode}, {QStringLiteral("forwardalways"), E::ServerCode},
        {QStringLiteral("forwardbusy"), E::ServerCode}, {QStringLiteral("forwardnoanswer"), E::ServerCode},
        {QStringLiteral("forwardunreachable"), E::ServerCode}, {QStringLiteral("simultaneousring"), E::ServerCode},
        {QStringLiteral("remoteoffice"), E::ServerCode}, {QStringLiteral("callwaiting"), E::ServerCode},
        {QStringLiteral("anywhere"), E::ServerCode}, {QStringLiteral("hidenumber"), E::ServerCode},
        {QStringLiteral("autocallback"), E::ServerCode}, {QStringLiteral("password"), E::ServerCode},
        {QStringLiteral("queuestatus"), E::ServerCode}, {QStringLiteral("logupload"), E::ServerCode},
        {QStringLiteral("joinroom"), E::JoinError}, {QStringLiteral("voicemaildelete"), E::None},
        {QStringLiteral("voicemailread"), E::None}};
    return requests;
}

// One table for the whole process, built at first use: a refusal belongs to a request name, not to
// a session or account. It has no lock, so its users must stay on one thread.
QHash<QString, RefusalEntry>& refusalTable()
{
    static QHash<QString, RefusalEntry> refusals;
    return refusals;
}

// The room join's errors by their words, in ChatError::ChatRoomJoinError's numbers.
const QList<QPair<QString, int>>& joinErrors()
{
    static const QList<QPair<QString, int>> errors{
        {QStringLiteral("password"), Controllers::ChatError::PasswordRequired},
        {QStringLiteral("wrongpassword"), Controllers::ChatError::WrongPassword},
        {QStringLiteral("membersonly"), Controllers::ChatError::MembersOnly},
        {QStringLiteral("banned"), Controllers::ChatError::Banned},
        {QStringLiteral("unavailable"), Controllers::ChatError::RoomUnavailable}};
    return errors;
}

// The word "off" of a line that takes a refusal back.
const QLatin1String KRefusalOff("off");

} // namespace

QString Refusals::serverText()
{
    return QStringLiteral("The service refused the request.");
}

QStringList Refusals::requests()
{
    QStringList names;
    for (const auto& request : refusableRequests())
        names << request.first;
    return names;
}

// Gives the error for a refuse line that names none. A request with Errors::None gets 0, and so
// does an unknown name. The log upload has to be tested first: the table lists it under
// ServerCode, so it would otherwise get KDefaultServerCode.
int Refusals::defaultError(const QString& request)
{
    // The log upload fails as its transfer does.
    if (request == QLatin1String("logupload"))
        return KFailedUploadExit;
    if (errorsOf(request) == Errors::JoinError)
        return Controllers::ChatError::Banned;
    return errorsOf(request) == Errors::ServerCode ? KDefaultServerCode : 0;
}

bool Refusals::readError(const QString& request, const QString& word, int& error)
{
    if (errorsOf(request) == Errors::JoinError) {
        for (const auto& known : joinErrors()) {
            if (known.first == word.toLower()) {
                error = known.second;
                return true;
            }
        }
        return false;
    }
    bool ok = false;
    // This overwrites error even when the word is then rejected: "abc" leaves 0 in it. Callers may
    // use error only after a true result.
    error = word.toInt(&ok);
    return ok && errorsOf(request) == Errors::ServerCode && error >= 1 && error <= KMaxServerCode;
}

QStringList Refusals::joinErrorWords()
{
    QStringList words;
    for (const auto& known : joinErrors())
        words << known.first;
    return words;
}

bool Refusals::isRequest(const QString& request)
{
    return requests().contains(request);
}

// An unknown name gives None, just as voicemailread does, so a caller that has to tell the two
// apart must ask isRequest first, as parseRefusalEvent does.
Refusals::Errors Refusals::errorsOf(const QString& request)
{
    for (const auto& known : refusableRequests()) {
        if (known.first == request)
            return known.second;
    }
    return Errors::None;
}

void Refusals::refuse(const QString& request, int error, int count)
{
    // A second refusal of the same request replaces the first, so counts don't add up: 3 and then
    // 1 leaves 1. A count of 0 or less is raised to 1, which keeps an entry from starting out used
    // up.
    refusalTable().insert(request, RefusalEntry{error, qBound(1, count, KMaxCount)});
}

void Refusals::clear(const QString& request)
{
    refusalTable().remove(request);
}

void Refusals::clearAll()
{
    refusalTable().clear();
}

// Asks whether the request is to be refused now and uses up one refusal if so; asking is therefore
// not free of effect. The error pointer may be null and is left untouched when the result is
// false.
bool Refusals::take(const QString& request, int* error)
{
    const auto found = refusalTable().find(request);
    if (found == refusalTable().end())
        return false;
    if (error)
        *error = found->error;
    ORQ_LOG(2) << "Request " << request << " refused with error " << found->error;
    // With a count of 2, the first call leaves 1 and keeps the entry, the second reaches 0 and
    // erases it, and the third returns false. The erase invalidates found, so the error is copied
    // out and logged before it.
    if (--found->remaining <= 0)
        refusalTable().erase(found);
    return true;
}

bool EventPlayer::isRefusalEvent(const QString& name)
{
    return name == QLatin1String("refuse");
}

bool EventPlayer::parseRefusalEvent(const QStringList& words, Event& event, QString& problem)
{
    // value(0) gives a null string when the line has no words, and isRequest turns that away, so
    // the later at() calls are not reached with an empty list.
    const QString request = words.value(0).toLower();
    if (!Refusals::isRequest(request)) {
        problem = QStringLiteral("refuse needs one of: ") + Refusals::requests().join(QLatin1String(", "));
        return false;
    }
    if (words.size() == 2 && words.at(1).toLower() == KRefusalOff) {
        event.args = QStringList{request, KRefusalOff};
        return true;
    }
    const bool coded = Refusals::errorsOf(request) != Refusals::Errors::None;
    // A request whose failure carries no error takes only the count.
    const QStringList numbers = words.mid(1);
    int error = Refusals::defaultError(request);
    int count = 1;
    // A coded request takes up to an error and a count, the others a count alone.
    bool ok = numbers.size() <= (coded ? 2 : 1);
    if (ok && coded && !numbers.isEmpty())
        ok = Refusals::readError(request, numbers.at(0), error);
    // A lone number after donotdisturb is the error and the count stays 1, while a lone number
    // after voicemailread is the count and the error stays 0.
    if (ok && numbers.size() > (coded ? 1 : 0)) {
        count = numbers.last().toInt(&ok);
        ok = ok && count >= 1 && count <= Refusals::KMaxCount;
    }
    if (!ok) {
        const bool named = Refusals::errorsOf(request) == Refusals::Errors::JoinError;
        problem = named ? QStringLiteral("refuse %1 takes one of %2 and a count from 1 to %3, or off")
                              .arg(request, Refusals::joinErrorWords().join(QLatin1String(", ")))
                              .arg(Refusals::KMaxCount)
            : coded
            ? QStringLiteral("refuse %1 takes a server code from 1 to %2 and a count from 1 to %3, or off")
                  .arg(request)
                  .arg(Refusals::KMaxServerCode)
                  .arg(Refusals::KMaxCount)
            : QStringLiteral("refuse %1 takes a count from 1 to %2, or off").arg(request).arg(Refusals::KMaxCount);
        return false;
    }
    event.args = QStringList{request, QString::number(error), QString::number(count)};
    return true;
}

void EventPlayer::playRefusalEvent(const Event& event)
{
    // The parser leaves either request and off, or request, error and count. The third word is
    // read only in the second form, and a printed number can't be mistaken for off.
    if (event.args.at(1) == KRefusalOff)
        Refusals::clear(event.args.at(0));
    else
        Refusals::refuse(event.args.at(0), event.args.at(1).toInt(), event.args.at(2).toInt());
}

} // namespace Simulation
} // namespace Orq
