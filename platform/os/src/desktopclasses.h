#pragma once

#include <QMap>
#include <QString>

namespace Os {
namespace DesktopClasses {

// The registry values Windows fills from the programs installed, answered from the desktop's own
// associations (mimeapps.list and the desktop entries of the applications folders):
// - "HKEY_CLASSES_ROOT/<scheme>" and "HKEY_CLASSES_ROOT/.<extension>": the handler of the scheme or
//   of the files' type, with "DefaultIcon/." (its program),
//   "shell/open/command/." (its command line) and "FriendlyTypeName" (its name);
// - "HKEY_LOCAL_MACHINE/SOFTWARE/Clients/Mail": every program that opens mailto links, as
//   "<entry>/Protocols/mailto/shell/open/command/." with the program quoted.
// group is a key with '/' separators; the answer maps full paths (same separators) to values, for
// the key and its subkeys, and is empty for any other key.
QMap<QString, QString> values(const QString& group);

} // namespace DesktopClasses
} // namespace Os
