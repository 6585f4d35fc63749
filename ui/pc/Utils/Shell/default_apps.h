#pragma once

#include <QStandardPaths>
#include <QString>

namespace Utils {

// Whether a program of that name (or path) is on this computer: the file itself, the search path,
// the subfolders of the program folders, then an entry or a folder in the applications menu.
bool lookupExecutable(const QString& name);
// The same for a registry command or icon text: "program,index" is looked up as the program.
bool lookupExecutableFromCmd(const QString& command);
// Whether QStandardPaths::locate finds the name; the path found is logged.
bool lookupFileOrFolderFromSystem(
    const QString& name, QStandardPaths::StandardLocation location, QStandardPaths::LocateOptions options);

namespace DefaultApps {

// Whether a handler of links of the protocol (such as "mailto") is registered and its program
// is still on this computer: the user's open-with choice, the user's and the machine's class of
// the protocol, and for mail the installed mail programs.
bool isDefaultAppSetForProtocol(const QString& protocol);
// Whether a program opens files of the file's type (by its extension): the same lookups as for
// a protocol, under the extension's class.
bool isDefaultAppSetForFile(const QString& path);

// The one check for links that leave the program for the desktop's handler: a well-formed URL
// (strict parsing) of the web (http, https) or, when mail is allowed, a mailto link.
bool isOpenableLink(const QString& text, bool mailAllowed);
// Opens the link with the desktop's default handler when it passes isOpenableLink; anything else
// is refused with the record "Link not opened, ..." and answers false.
bool openLink(const QString& text, bool mailAllowed);

} // namespace DefaultApps
} // namespace Utils
