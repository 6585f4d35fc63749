#pragma once

// Where the program's unusable files went: the tests that damage a store before the program starts.

#include <Orq/Utils/Path.h>

#include <QDir>
#include <QStringList>

namespace TestSupport {

inline QString dataFolder()
{
    return Orq::Utils::Path::writableDataPath();
}

// The names the file of the data folder went aside under, as full paths.
inline QStringList keptAside(const QString& name)
{
    QStringList paths;
    const QDir folder(dataFolder());
    for (const QString& entry : folder.entryList({name + QStringLiteral(".bad-*")}, QDir::AllEntries | QDir::System))
        paths << QDir::toNativeSeparators(folder.filePath(entry));
    return paths;
}

} // namespace TestSupport
