#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {
namespace Settings {
namespace Helpers {

// One row of the program's ring-signal table.
struct RingSignal
{
    QString description;
    QString file;
    bool isDefault = false;
};

// A drop-down's choices: display name and file.
using RingSignalChoices = QList<QPair<QString, QString>>;

// The pieces the ring-signal drop-downs of the preferences share: the table of built-in ring signals,
// the choices built from it and two settings keys, and names mapped to files.
class RingSignalHelper : public QObject
{
    Q_OBJECT
public:
    RingSignalHelper() = delete;

    // Marks the choice that plays nothing.
    static const QString KNoneFile;

    // Appends one record per ring signal of the table. defaultFlag names the attribute that marks
    // the default of the caller ("default" for calls, "defaultTeamTelephony" for team lines), so
    // that a page shows the sound its player falls back to.
    static void readRingSignals(QList<RingSignal>& ringSignals, const QString& defaultFlag);
    // Rebuilds the choices and the selected name from the user's stored file and on/off switch.
    static void loadRingSignals(RingSignalChoices& choices, QString& selected, const QList<RingSignal>& ringSignals,
        const QString& fileKey, const QString& switchKey, Orq::Sessions::SessionManagerBase* session);
    static QStringList getRingSignalNames(const RingSignalChoices& choices);
    // Empty when no choice has that name.
    static QString getRingSignalFile(const QString& name, const RingSignalChoices& choices);
};

} // namespace Helpers
} // namespace Settings
} // namespace Utils
