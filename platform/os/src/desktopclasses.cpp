/*
 * Answers registry-style lookups from the desktop's own files. values() tells from the key whether
 * a scheme, a file extension or the mail programs are meant, builds the full set of paths for it
 * from the desktop entries and the default lists, and keeps those under the key. Nothing is
 * cached: such a lookup reads the folders and files again, so it is slow but sees a change in the
 * desktop at once.
 */
#include "desktopclasses.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QStringList>
#include <QTextStream>

namespace Os {
namespace DesktopClasses {
namespace {

// This prefix ends in a slash, so the bare root matches nothing; the mail prefix has none, so its
// own key can be asked for.
const QString KClassesRoot = QStringLiteral("HKEY_CLASSES_ROOT/");
const QString KMailClients = QStringLiteral("HKEY_LOCAL_MACHINE/SOFTWARE/Clients/Mail");
const QString KSchemeMime = QStringLiteral("x-scheme-handler/");

struct DesktopEntry
{
    QString name;
    QString exec;
    QStringList mimeTypes;
    // Stays false for a file that cannot be opened, is hidden or has no command, so callers need
    // to test only this.
    bool usable = false;
};

// The "[Desktop Entry]" group of a desktop file; hidden entries are not usable.
DesktopEntry readEntry(const QString& path)
{
    DesktopEntry entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    bool inGroup = false;
    bool hidden = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Later groups, such as "[Desktop Action Compose]", have Name and Exec keys of their
            // own that must not overwrite those of the entry.
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (!inGroup || equals <= 0)
            continue;
        // Keys are compared whole, so a translated "Name[de]" is passed over and the plain Name
        // stays.
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("Name"))
            entry.name = value;
        else if (key == QLatin1String("Exec"))
            entry.exec = value;
        else if (key == QLatin1String("MimeType"))
            entry.mimeTypes = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        else if (key == QLatin1String("Hidden"))
            hidden = value == QLatin1String("true");
    }
    entry.usable = !hidden && !entry.exec.isEmpty();
    return entry;
}

// The program of a command line: its first word, or the text of its leading quotes.
QString programOf(const QString& exec)
{
    if (exec.startsWith(QLatin1Char('"'))) {
        const int close = exec.indexOf(QLatin1Char('"'), 1);
        // In "/opt/my app/run" --%u the closing quote is at 16, so 15 characters from 1 on give
        // the path. With no closing quote, all the rest is taken.
        return close < 0 ? exec.mid(1) : exec.mid(1, close - 1);
    }
    return exec.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
}

QString quotedCommand(const QString& exec)
{
    const QString program = programOf(exec);
    // The 2 stands for the pair of quotes. An unquoted mailer --compose %u is cut after 6
    // characters, and the rest keeps its leading space. Cutting by size relies on exec having no
    // space in front, which readEntry() ensures by trimming.
    const QString rest = exec.startsWith(QLatin1Char('"')) ? exec.mid(program.size() + 2) : exec.mid(program.size());
    return QLatin1Char('"') + program + QLatin1Char('"') + rest;
}

// Every desktop entry of the applications folders by its id (its file name), the user's first.
QMap<QString, QString> installedEntries()
{
    QMap<QString, QString> entries;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.desktop")}, QDir::Files);
        for (const QString& file : files) {
            // The first file with an id wins, so a user's copy replaces the system's. That holds
            // for a hidden copy too: it takes the id here and is found unusable later, which turns
            // the program off.
            if (!entries.contains(file))
                entries.insert(file, QDir(folder).filePath(file));
        }
    }
    return entries;
}

// The desktop entries the lists of default applications name for a MIME type, in their order.
QStringList defaultEntries(const QString& mimeType)
{
    // Earlier lists take precedence: the configuration folders come before the applications
    // folders, and handlerClass() tries the ids in this order.
    QStringList lists;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists << folder + QStringLiteral("/mimeapps.list");
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        lists << folder + QStringLiteral("/mimeapps.list");
    QStringList ids;
    for (const QString& list : lists) {
        QFile file(list);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&file);
        in.setCodec("UTF-8");
        bool inGroup = false;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.startsWith(QLatin1Char('['))) {
                inGroup = line == QLatin1String("[Default Applications]");
                continue;
            }
            // The '=' belongs to the match, or the type for http would also take the line for
            // https. One line may name several entries, separated by semicolons.
            if (inGroup && line.startsWith(mimeType + QLatin1Char('=')))
                ids << line.mid(mimeType.size() + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        }
    }
    return ids;
}

// The class of a scheme or of a file extension: the handler of the first of its MIME types that
// has one, that is the first default that is installed, else the first installed entry that
// declares the type.
QMap<QString, QString> handlerClass(const QString& name, const QStringList& mimeTypes)
{
    const QMap<QString, QString> installed = installedEntries();
    DesktopEntry handler;
    for (const QString& mimeType : mimeTypes) {
        for (const QString& id : defaultEntries(mimeType)) {
            // The entry is assigned while being tested, so after this loop handler may hold an
            // unusable one. The code below therefore asks for usable each time.
            if (installed.contains(id) && (handler = readEntry(installed.value(id))).usable)
                break;
        }
        // Runs only when no default was usable. The map is sorted by id, so among several programs
        // the first by file name is taken, and the loop condition ends the search there.
        for (auto path = installed.cbegin(); !handler.usable && path != installed.cend(); ++path) {
            const DesktopEntry entry = readEntry(path.value());
            if (entry.usable && entry.mimeTypes.contains(mimeType))
                handler = entry;
        }
        if (handler.usable)
            break;
    }
    if (!handler.usable)
        return {};
    const QString at = KClassesRoot + name + QLatin1Char('/');
    return {{at + QStringLiteral("DefaultIcon/."), programOf(handler.exec)},
        {at + QStringLiteral("shell/open/command/."), handler.exec},
        {at + QStringLiteral("FriendlyTypeName"), handler.name}};
}

// The types of files with that extension (".pdf"), each followed by the types it is a kind of.
QStringList extensionMimeTypes(const QString& extension)
{
    QStringList types;
    const QMimeDatabase database;
    // Only the name is looked at, so no such file has to exist.
    for (const QMimeType& type : database.mimeTypesForFileName(QStringLiteral("file") + extension)) {
        types << type.name() << type.aliases();
        for (const QString& ancestor : type.allAncestors()) {
            // This general type is an ancestor of many unrelated ones, and its handler would be
            // picked for files it has nothing to do with. Others are kept, so a text editor can
            // open a source file through text/plain.
            if (ancestor != QLatin1String("application/octet-stream"))
                types << ancestor;
        }
    }
    // The first of each stays, which keeps a type ahead of its ancestors; handlerClass() tries
    // them in that order.
    types.removeDuplicates();
    return types;
}

// Lists each usable entry that declares mailto, whichever is the default, unlike handlerClass(),
// which settles on one.
QMap<QString, QString> mailClients()
{
    QMap<QString, QString> clients;
    const QString mimeType = KSchemeMime + QStringLiteral("mailto");
    const QMap<QString, QString> installed = installedEntries();
    for (auto it = installed.cbegin(); it != installed.cend(); ++it) {
        const DesktopEntry entry = readEntry(it.value());
        if (!entry.usable || !entry.mimeTypes.contains(mimeType))
            continue;
        // installedEntries() takes only names with this ending, so the cut leaves the bare id:
        // mailer.desktop gives mailer.
        const QString id = it.key().chopped(int(qstrlen(".desktop")));
        clients.insert(KMailClients + QLatin1Char('/') + id + QStringLiteral("/Protocols/mailto/shell/open/command/."),
            quotedCommand(entry.exec));
    }
    return clients;
}

} // namespace

QMap<QString, QString> values(const QString& group)
{
    QMap<QString, QString> all;
    if (group.startsWith(KClassesRoot, Qt::CaseInsensitive)) {
        // Only the part after the root names the class: HKEY_CLASSES_ROOT/mailto/shell gives
        // mailto. The subkey is dealt with by the filter at the end.
        const QString name = group.mid(KClassesRoot.size()).section(QLatin1Char('/'), 0, 0);
        if (name.startsWith(QLatin1Char('.')))
            all = handlerClass(name, extensionMimeTypes(name));
        else if (!name.isEmpty())
            all = handlerClass(name, {KSchemeMime + name});
    } else if (group.startsWith(KMailClients, Qt::CaseInsensitive)) {
        all = mailClients();
    }
    QMap<QString, QString> under;
    // The slash keeps out keys that merely begin alike: a group ending in Clients/MailArchive
    // passes the mail test above, but no path lies under it and the answer is empty.
    const QString prefix = group + QLatin1Char('/');
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (it.key().startsWith(prefix, Qt::CaseInsensitive))
            under.insert(it.key(), it.value());
    }
    return under;
}

} // namespace DesktopClasses
} // namespace Os
