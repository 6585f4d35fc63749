#pragma once

// Lines of the demo events file played through the signed-in session's own event player, as a
// person trying the program plays the file.

#include "demosession.h"

#include <Orq/Client.h>
#include <Orq/Simulation/EventPlayer.h>

#include <QFile>
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace TestSupport {
namespace Events {

inline Orq::Simulation::EventPlayer* player()
{
    return Demo::app()->client()->eventPlayer();
}

// Names an events file in the folder that plays nothing of its own, so that the sessions signed
// in afterwards have a player for the tests' lines; false when the file cannot be written.
inline bool useQuietEventsFile(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("events.txt"));
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly)
        || file.write("# nothing until a test plays its line\n") <= 0)
        return false;
    file.close();
    qputenv("QUORVANDEL_DEMO_EVENTS", path.toUtf8());
    return true;
}

// The session's player plays the lines, every one read; true once it played them all or an event
// ended the session.
inline bool play(const QString& lines)
{
    const int skipped = player()->parse(lines);
    if (skipped != 0) {
        qWarning("%d of the lines skipped", skipped);
        return false;
    }
    QSignalSpy finished(player(), &Orq::Simulation::EventPlayer::finished);
    player()->start();
    return !finished.isEmpty() || finished.wait() || !Demo::app()->currentSession();
}

} // namespace Events
} // namespace TestSupport

// What a test expects to see once its lines played, as a column of a data table.
Q_DECLARE_METATYPE(std::function<bool()>)
