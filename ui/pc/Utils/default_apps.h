#pragma once

#include <QString>

namespace Utils {
namespace DefaultApps {

// Whether the user's system has a program for links of the protocol, such as "mailto".
bool isDefaultAppSetForProtocol(const QString& protocol);

// The one check for links that leave the program for the desktop's handler: a well-formed URL
// (strict parsing) of the web (http, https) or, when mail is allowed, a mailto link.
bool isOpenableLink(const QString& text, bool mailAllowed);
// Opens the link with the desktop's default handler when it passes isOpenableLink; anything else
// is refused with the record "Link not opened, ..." and answers false.
bool openLink(const QString& text, bool mailAllowed);

} // namespace DefaultApps
} // namespace Utils
