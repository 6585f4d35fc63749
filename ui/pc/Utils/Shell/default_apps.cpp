/*
 * Finds out whether a protocol or file type has a registered handler whose program exists, and
 * passes checked links on to the desktop. A query walks the registry sources in order and stops at
 * the first that leads to an existing program; each source hands its program text to
 * lookupExecutable, directly or through lookupExecutableFromCmd, which searches the disk and the
 * applications menu. Link opening is separate from this and looks at the URL alone. No results are
 * kept between calls, so each query searches again.
 */
#include "Utils/Shell/default_apps.h"

#include "Utils/Base/app_logging.h"

#include <Os/Registry.h>

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace Utils {

namespace {

const QString KExe = QStringLiteral(".exe");

// The folders programs install themselves into, each in a folder of its own: the system's
// counterparts of the Windows program folders, then the one the environment names. An unset
// variable adds nothing, so the working directory is never searched.
QStringList programFolders()
{
    QStringList folders{QStringLiteral("/usr/lib"), QStringLiteral("/opt")};
    const QString fromEnvironment = qEnvironmentVariable("PROGRAMFILES");
    // A folder named by both is listed once, at the end: with PROGRAMFILES=/usr/lib the result is
    // /opt, /usr/lib.
    folders.removeAll(fromEnvironment);
    if (!fromEnvironment.isEmpty())
        folders << fromEnvironment;
    return folders;
}

QStringList programSearchPaths()
{
    QStringList paths;
    for (const QString& folder : programFolders()) {
        const QDir dir(folder);
        if (!dir.exists())
            continue;
        // One level deep: /opt/foo is added, /opt/foo/bin is not.
        for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted))
            paths << dir.absolutePath() + QDir::separator() + sub;
    }
    return paths;
}

bool endsWithExe(const QString& name)
{
    return name.endsWith(KExe, Qt::CaseInsensitive);
}

// A class key has a handler when both its icon and its command are set; the icon names the program.
bool lookupClass(const QString& key)
{
    const QString icon = QStringLiteral("DefaultIcon/.");
    const QString command = QStringLiteral("shell/open/command/.");
    const QStringList names = Os::Registry::allKeys(key);
    APP_LOG(0) << "Keys of " << key << ": " << names.join(QStringLiteral(", "));
    // Values are read just for names the key lists; a missing one stays empty and ends the lookup
    // with false below.
    const QString iconValue = names.contains(icon) ? Os::Registry::value(key, icon).toString() : QString();
    const QString commandValue = names.contains(command) ? Os::Registry::value(key, command).toString() : QString();
    if (iconValue.isEmpty() || commandValue.isEmpty())
        return false;
    APP_LOG(1) << "Command: " << commandValue;
    APP_LOG(1) << "Handler: " << Os::Registry::value(key, QStringLiteral("FriendlyTypeName")).toString();
    // The icon text may carry an index, so it goes through the variant that cuts "app.exe,0" down
    // to "app.exe".
    return lookupExecutableFromCmd(iconValue);
}

bool lookupUserChoice(const QString& protocol)
{
    const QString key
        = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\")
        + protocol + QStringLiteral("\\OpenWithList");
    const QString mruList = QStringLiteral("MRUList");
    if (!Os::Registry::allKeys(key).contains(mruList))
        return false;
    const QString letters = Os::Registry::value(key, mruList).toString();
    APP_LOG(1) << "MRU letters: " << letters;
    // Each letter is itself the name of a value that holds a program. With "ba" and an empty "b",
    // "a" is looked up; the first filled entry decides, even when its program is not found, and
    // the caller then tries the class keys.
    for (const QChar letter : letters) {
        const QString program = Os::Registry::value(key, QString(letter)).toString();
        if (program.isEmpty())
            continue;
        APP_LOG(1) << "MRU " << QString(letter) << ": " << program;
        return lookupExecutable(program);
    }
    return false;
}

// Every installed mail program is asked; the last one listed decides.
bool lookupMailClients()
{
    const QString key = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Clients\\Mail");
    const QString suffix = QStringLiteral("/Protocols/mailto/shell/open/command/.");
    bool result = false;
    for (const QString& name : Os::Registry::allKeys(key)) {
        if (!name.endsWith(suffix, Qt::CaseInsensitive))
            continue;
        QString command = Os::Registry::value(key, name).toString();
        APP_LOG(1) << "Mail client " << name << ": " << command;
        if (command.isEmpty())
            continue;
        // Takes the text between the first two quotes, so "/opt/m/mail" %1 becomes /opt/m/mail and
        // the arguments drop out.
        if (command.startsWith(QLatin1Char('"')))
            command = command.section(QLatin1Char('"'), 1, 1);
        result = lookupExecutableFromCmd(command);
    }
    return result;
}

} // namespace

bool lookupFileOrFolderFromSystem(
    const QString& name, QStandardPaths::StandardLocation location, QStandardPaths::LocateOptions options)
{
    const QString found = QStandardPaths::locate(location, name, options);
    if (found.isEmpty())
        return false;
    APP_LOG(2) << "Found '" << found << "' for search value '" << name << "' of default app.";
    return true;
}

bool lookupExecutable(const QString& name)
{
    APP_LOG(1) << "Looking up " << name;
    // Settles full paths before any suffix is changed.
    if (QFileInfo::exists(name))
        return true;
    QString program = name;
    if (endsWithExe(program))
        program.remove(KExe, Qt::CaseInsensitive);
    if (!QStandardPaths::findExecutable(program).isEmpty())
        return true;
    const QStringList paths = programSearchPaths();
    APP_LOG(0) << "Program paths: " << paths.join(QStringLiteral(", "));
    // Qt searches PATH once more when this list is empty, so a computer without such folders gets
    // no other answer here.
    if (!QStandardPaths::findExecutable(program, paths).isEmpty())
        return true;
    // The applications menu holds desktop entries where the Windows start menu holds shortcuts.
    const QString entryName = endsWithExe(name)
        ? QString(name).replace(KExe, QStringLiteral(".desktop"), Qt::CaseInsensitive)
        : name + QStringLiteral(".desktop");
    if (lookupFileOrFolderFromSystem(entryName, QStandardPaths::ApplicationsLocation, QStandardPaths::LocateFile))
        return true;
    // The folder is looked up without the last suffix: "mail.exe" as "mail", while a name without
    // a dot stays whole.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return lookupFileOrFolderFromSystem(
        dot < 0 ? name : name.left(dot), QStandardPaths::ApplicationsLocation, QStandardPaths::LocateDirectory);
}

bool lookupExecutableFromCmd(const QString& command)
{
    QString program = command;
    if (program.contains(QLatin1Char(','))) {
        // Just two filled parts count as program and index: "app.exe,0" gives "app.exe", but
        // "a,b,c" is looked up whole.
        const QStringList parts = program.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (parts.size() == 2)
            program = parts.first();
    }
    return !program.isEmpty() && lookupExecutable(program);
}

namespace DefaultApps {

bool isDefaultAppSetForProtocol(const QString& protocol)
{
    // An empty name would turn the keys below into their parent keys.
    if (protocol.isEmpty()) {
        APP_LOG(3) << "No valid search data given.";
        return false;
    }
    bool result = lookupUserChoice(protocol);
    if (!result)
        result = lookupClass(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\") + protocol);
    if (!result)
        result = lookupClass(QStringLiteral("HKEY_CLASSES_ROOT\\") + protocol);
    if (!result && protocol == QLatin1String("mailto"))
        result = lookupMailClients();
    APP_LOG(2) << "Found default app for protocol " << protocol << " : " << result;
    return result;
}

bool isDefaultAppSetForFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    // "Report.PDF" is looked up as ".pdf" and "a.tar.gz" as ".gz"; a name without a suffix answers
    // false without a lookup.
    return !suffix.isEmpty() && isDefaultAppSetForProtocol(QLatin1Char('.') + suffix.toLower());
}

bool isOpenableLink(const QString& text, bool mailAllowed)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme();
    const auto is
        = [&scheme](const char* name) { return scheme.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    // A web link needs a host: "http:page" parses but is refused.
    if (is("http") || is("https"))
        return !url.host().isEmpty();
    return mailAllowed && is("mailto");
}

bool openLink(const QString& text, bool mailAllowed)
{
    if (!isOpenableLink(text, mailAllowed)) {
        APP_LOG(3) << "Link not opened, only web" << (mailAllowed ? " and mail" : "") << " links are: " << text;
        return false;
    }
    // Parsed in the same strict mode as in the check, so the URL opened is the one that was
    // checked. The answer is whether the desktop took it, not whether a page loaded.
    return QDesktopServices::openUrl(QUrl(text, QUrl::StrictMode));
}

} // namespace DefaultApps
} // namespace Utils
