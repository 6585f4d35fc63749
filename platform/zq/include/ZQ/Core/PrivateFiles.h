#pragma once

#include <QString>

namespace ZQ {
namespace Core {

// Files and folders that only their owner may read: the program's data, logs and credential
// stores. Each is made with its final mode, so there is no moment where another user could open
// it, and one that exists already with wider access is narrowed when it belongs to this user (a
// folder of another user is left as its owner set it).
namespace PrivateFiles {

// The folder (0700) and its missing parents; false when the folder cannot be made.
bool makeFolder(const QString& path);
// The file (0600), empty when new, in a folder that exists; false when it cannot be made.
bool makeFile(const QString& path);

} // namespace PrivateFiles
} // namespace Core
} // namespace ZQ
