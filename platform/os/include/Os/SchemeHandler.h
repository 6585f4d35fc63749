#pragma once

#include <QString>

namespace Os {

// What makes the desktop hand "<scheme>:" links to a program: a desktop entry in the user's
// applications folder and its line among the desktop's default handlers (mimeapps.list beside it).
// The program gets a clicked link as "--<scheme>:..." on its command line.
namespace SchemeHandler {

QString desktopEntry(const QString& scheme);
// False when the entry or its default-handler line could not be written.
bool install(const QString& scheme, const QString& displayName, const QString& program);
// False when the entry could not be removed.
bool uninstall(const QString& scheme);

} // namespace SchemeHandler
} // namespace Os
