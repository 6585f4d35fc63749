/*
 * Registers a program for a link scheme through two files in the user's applications folder: a
 * desktop entry that declares the scheme, and the list beside it whose line makes that entry the
 * default. install() writes the entry before the line that names it, and uninstall() takes both
 * away again. Nothing is remembered between the calls: both work out the paths from the scheme, so
 * it must be spelled the same in each.
 */
#include <Os/SchemeHandler.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

namespace Os {
namespace SchemeHandler {
namespace {

// The desktop's list of default handlers next to the entry, where the entry's line is kept.
QString mimeAppsListOf(const QString& entry)
{
    return QFileInfo(entry).absolutePath() + QStringLiteral("/mimeapps.list");
}

QString defaultHandlerLine(const QString& scheme, const QString& entry)
{
    // The list names an entry by its file name, without the folder.
    return QStringLiteral("x-scheme-handler/") + scheme + QLatin1Char('=') + QFileInfo(entry).fileName();
}

// Adds or removes the scheme's line of the "[Default Applications]" group, leaving every other line.
bool updateMimeAppsList(const QString& scheme, const QString& entry, bool add)
{
    QFile file(mimeAppsListOf(entry));
    QStringList lines;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        file.close();
    }
    // Text ending in a newline splits into a last empty element; left in, it would add a blank
    // line at each update.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QString key = QStringLiteral("x-scheme-handler/") + scheme + QLatin1Char('=');
    // Old lines go when adding too, so installing twice leaves one line. The '=' in the key spares
    // longer schemes: sip does not match sips.
    lines.erase(
        std::remove_if(lines.begin(), lines.end(), [&key](const QString& line) { return line.startsWith(key); }),
        lines.end());
    if (add) {
        const QString group = QStringLiteral("[Default Applications]");
        int at = lines.indexOf(group);
        if (at < 0) {
            lines << group;
            at = lines.size() - 1;
        }
        // The line goes right below the group's header, as the end of the file may belong to
        // another group.
        lines.insert(at + 1, defaultHandlerLine(scheme, entry));
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return true;
}

} // namespace

QString desktopEntry(const QString& scheme)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/applications/quorvandel-softphone-") + scheme + QStringLiteral(".desktop");
}

bool install(const QString& scheme, const QString& displayName, const QString& program)
{
    const QString entry = desktopEntry(scheme);
    // The folder may not exist yet, and opening a file does not create it.
    QDir().mkpath(QFileInfo(entry).absolutePath());
    QFile file(entry);
    QString quoted = program;
    // Backslashes must be doubled first; the other way round, those put before the quotes would be
    // doubled as well.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=")
        + QGuiApplication::applicationDisplayName() + QStringLiteral(" (") + displayName
        + QStringLiteral(" links)\nExec=\"") + quoted + QStringLiteral("\" --%u\nNoDisplay=true\nTerminal=false\n")
        + QStringLiteral("MimeType=x-scheme-handler/") + scheme + QStringLiteral(";\n");
    // The order counts: the list is touched only when the step for the entry has succeeded.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) && file.write(text.toUtf8()) >= 0
        && updateMimeAppsList(scheme, entry, true);
}

bool uninstall(const QString& scheme)
{
    const QString entry = desktopEntry(scheme);
    // An entry that is already gone counts as removed, so a second uninstall succeeds.
    const bool removed = !QFile::exists(entry) || QFile::remove(entry);
    // Without this check the update would create a list where there was none.
    if (QFile::exists(mimeAppsListOf(entry)))
        updateMimeAppsList(scheme, entry, false);
    return removed;
}

} // namespace SchemeHandler
} // namespace Os
