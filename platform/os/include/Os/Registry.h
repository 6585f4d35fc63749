#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace Os {

// The registry values the program keeps, stored in "registry.ini" in the data folder.
// Keys are written as on Windows ("HKEY_CURRENT_USER\Software\..."). What Windows fills from
// the programs installed (the handler class of a URL scheme under HKEY_CLASSES_ROOT, the mail
// programs under HKEY_LOCAL_MACHINE\SOFTWARE\Clients\Mail) is answered from the desktop's own
// associations where the file holds nothing; the file's values come first.
namespace Registry {

QVariant value(const QString& key, const QString& name, const QVariant& defaultValue = QVariant());
void setValue(const QString& key, const QString& name, const QVariant& value);
struct Entry
{
    QString key;
    QString name;
    QVariant value;
};
// Writes the file once for all of them, and not at all when it holds them already: every write
// replaces the whole file and waits for the disk.
void setValues(const QVector<Entry>& entries);
void remove(const QString& key, const QString& name);
bool contains(const QString& key, const QString& name);
// Every name under the key and its subkeys, relative to the key, with '/' between a subkey and
// its name ("DefaultIcon/." is the default value of the subkey DefaultIcon).
QStringList allKeys(const QString& key);
QString fileName();

} // namespace Registry

// A named mutex held for the life of the process: a lock file in the user's private runtime folder
// (where the single-instance socket is), which other users cannot reach. Returns false, and says so
// in the log, when another live process holds it or there is no such folder.
bool createNamedMutex(const QString& name);

} // namespace Os
