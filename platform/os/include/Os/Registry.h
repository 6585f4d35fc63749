#pragma once

#include <QString>
#include <QVariant>

namespace Os {

// The registry values the program keeps, stored in "registry.ini" in the data folder.
// Keys are written as on Windows ("HKEY_CURRENT_USER\Software\...").
namespace Registry {

QVariant value(const QString& key, const QString& name, const QVariant& defaultValue = QVariant());
void setValue(const QString& key, const QString& name, const QVariant& value);
void remove(const QString& key, const QString& name);
bool contains(const QString& key, const QString& name);
QString fileName();

} // namespace Registry

// A system-wide named mutex held for the life of the process: a lock file in the temporary folder.
// Returns false when another live process holds it.
bool createNamedMutex(const QString& name);

} // namespace Os
