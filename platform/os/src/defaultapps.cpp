/*
 * Finds the program for a protocol in two steps: the stored user choice, then a query of the
 * desktop through the xdg-mime tool. A missing tool, a timeout and a failed query all give an
 * empty string.
 */
#include <Os/DefaultApps.h>
#include <Os/Registry.h>

#include <QProcess>
#include <QStandardPaths>

namespace Os {

namespace {

// A desktop that does not answer within this time has no association worth waiting for.
const int KQueryTimeoutMs = 2000;

QString desktopAssociation(const QString& protocol)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return {};
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), "x-scheme-handler/" + protocol});
    // This is false as well when the tool could not be started. The second wait lets a killed
    // process end before the QProcess is destroyed.
    if (!query.waitForFinished(KQueryTimeoutMs)) {
        query.kill();
        query.waitForFinished(KQueryTimeoutMs);
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    // The tool prints the name of a desktop file and a newline, which must not become part of the
    // answer.
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

} // namespace

QString defaultAppForProtocol(const QString& protocol)
{
    const QString key
        = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\")
        + protocol + QStringLiteral("\\UserChoice");
    if (Registry::contains(key, QStringLiteral("ProgId")))
        return Registry::value(key, QStringLiteral("ProgId"), QString()).toString();
    return desktopAssociation(protocol);
}

} // namespace Os
