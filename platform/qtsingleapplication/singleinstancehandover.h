#pragma once

#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcSingleApp)

// What a later start and the running instance agree on, and the hand-over a later start tries before
// any application object exists. Qt Core only: a launcher links it without the GUI libraries.
namespace SingleInstance {

// The running instance's answer to each frame it takes.
constexpr char Acknowledgement = '\x06';

struct RuntimeFolder
{
    QString path;
    QString problem; // why the folder is not used; empty when it is
};

// The user's private folder for lock and socket (see QtSingleApplication for the order of choice).
RuntimeFolder runtimeFolder();
// Path of the socket the primary of appId listens on inside folder.
QString serverNameIn(const QString& appId, const QString& folder);

// False, with a log line, when another user's process listens at the other end of the connected
// socket: it gets nothing from us.
bool servedByThisUser(qintptr descriptor, const QString& serverName);

int remainingMs(const QDeadlineTimer& deadline);

// What came of a hand-over tried before the application object exists.
enum class EarlyHandOver {
    NoInstance, // nothing listens: start as usual, the lock decides who is the primary
    Delivered, // the running instance acknowledged the message
    Failed, // it was reached but did not acknowledge; the message may or may not have arrived
};

// Hands the message to a running instance of appId without constructing an application (no
// display connection, no event loop), so that a second start can end at once. Only a listening
// instance is found; one that holds the lock but does not listen yet counts as NoInstance and
// is left to QtSingleApplication. A negative timeout waits forever.
EarlyHandOver handOverEarly(const QString& appId, const QString& message, int timeoutMs = 5000);

} // namespace SingleInstance
