#pragma once

#include <QString>
#include <QStringList>

namespace Orq {
namespace Simulation {

// What the service refuses on demand: by a request's name, the error it answers with and how many
// more times. A request asks here where the service would otherwise answer it with success; a
// refused one fails through the same signal as a real server's refusal.
class Refusals
{
public:
    // The errors a request takes: none (its failure carries no error), the server's code, or a word
    // for a room join's error.
    enum class Errors { None, ServerCode, JoinError };
    // The server's code of a refusal whose line names none, and the range of codes a line may name.
    static constexpr int KDefaultServerCode = 503;
    static constexpr int KMaxServerCode = 99999;
    // The log upload's refusal whose line names no exit code: its transfer failed.
    static constexpr int KFailedUploadExit = 301;
    // The most requests one line may refuse.
    static constexpr int KMaxCount = 1000;
    // The text of a refusal carrying a server code.
    static QString serverText();

    // The requests a refusal may name, in the order the player's log lists them.
    static QStringList requests();
    static bool isRequest(const QString& request);
    static Errors errorsOf(const QString& request);
    // The error of a refusal whose line names none.
    static int defaultError(const QString& request);
    // The error a line's word names for the request; false when the request takes no such error.
    static bool readError(const QString& request, const QString& word, int& error);
    // The words a room join's refusal takes, each for its ChatError::ChatRoomJoinError.
    static QStringList joinErrorWords();

    // The next count requests of that name are refused with the error; a new refusal of a
    // request replaces the old one. clear: the request is answered again; clearAll: every request.
    static void refuse(const QString& request, int error, int count);
    static void clear(const QString& request);
    static void clearAll();

    // True when this request of that name is refused, with the refusal's error; one of its count
    // is used up.
    static bool take(const QString& request, int* error = nullptr);
};

} // namespace Simulation
} // namespace Orq
