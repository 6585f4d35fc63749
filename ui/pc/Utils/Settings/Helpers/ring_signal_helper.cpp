/*
 * Turns the built-in table of ring signals and a user's stored choice into what a drop-down shows.
 * readRingSignals fills a list from the table, loadRingSignals builds the choices and the selected
 * name from that list, and the two getters read the choices. The display name is the link between
 * the steps, so a name has to be looked up in the choices it came from.
 */
#include "Utils/Settings/Helpers/ring_signal_helper.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <ZQ/Xml/Parser.h>

#include <QFile>

namespace Utils {
namespace Settings {
namespace Helpers {

namespace {

const QString KRingSignalTable = QStringLiteral(":/sounds/ring_signals.xml");

bool readsTrue(const QString& attribute)
{
    return attribute.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

const QString RingSignalHelper::KNoneFile = QStringLiteral("none-ring-signal");

void RingSignalHelper::readRingSignals(QList<RingSignal>& ringSignals, const QString& defaultFlag)
{
    QFile file(KRingSignalTable);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        APP_LOG(3) << "Cannot open " << KRingSignalTable;
        // The list stays as it was; loadRingSignals can still offer a stored file of the user's
        // own and None.
        return;
    }
    const ZQ::Xml::Element root = ZQ::Xml::Parser::parse(file.readAll());
    for (const ZQ::Xml::Element& child : root.children()) {
        if (child.name() != QLatin1String("ringer"))
            continue;
        RingSignal ringer;
        ringer.description = child.attribute(QStringLiteral("description"));
        ringer.file = child.attribute(QStringLiteral("file"));
        ringer.isDefault = readsTrue(child.attribute(defaultFlag));
        ringSignals.append(ringer);
    }
}

void RingSignalHelper::loadRingSignals(RingSignalChoices& choices, QString& selected,
    const QList<RingSignal>& ringSignals, const QString& fileKey, const QString& switchKey,
    Orq::Sessions::SessionManagerBase* session)
{
    choices.clear();
    selected.clear();
    choices.append({tr("Select other..."), QString()});

    const Orq::Settings store(Orq::Settings::UserSettings, session ? session->userLocalData() : nullptr);
    const QString stored = store.value(fileKey, QString()).toString();
    const bool on = store.value(switchKey, true).toBool();

    // Paths starting with ":/" or "qrc:/" are Qt resources and are matched against the table
    // below. Anything else is treated as the user's own file and becomes a choice with the path as
    // its name.
    if (!stored.isEmpty() && !stored.startsWith(QLatin1String(":/")) && !stored.startsWith(QLatin1String("qrc:/"))) {
        choices.append({stored, stored});
        selected = stored;
    }
    for (const RingSignal& ringer : ringSignals) {
        const QString name = ringer.description.compare(QLatin1String("standard ring signal"), Qt::CaseInsensitive) == 0
            ? tr("Standard ring signal")
            : ringer.description;
        choices.append({name, ringer.file});
        // The table's default counts only while nothing is stored. The loop runs on after a match,
        // so with several matches the last one is selected.
        if ((ringer.isDefault && stored.isEmpty()) || ringer.file == stored)
            selected = name;
    }
    choices.append({tr("None"), KNoneFile});
    // Switched off, the selection is None whatever file is stored; last() finds it because None
    // was appended just before.
    if (!on)
        selected = choices.last().first;
}

QStringList RingSignalHelper::getRingSignalNames(const RingSignalChoices& choices)
{
    QStringList names;
    for (const auto& choice : choices)
        names << choice.first;
    return names;
}

QString RingSignalHelper::getRingSignalFile(const QString& name, const RingSignalChoices& choices)
{
    for (const auto& choice : choices) {
        if (choice.first == name)
            return choice.second;
    }
    return QString();
}

} // namespace Helpers
} // namespace Settings
} // namespace Utils
