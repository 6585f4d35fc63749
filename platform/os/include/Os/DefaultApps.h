#pragma once

#include <QString>

namespace Os {

// The program the user's system opens links of a protocol ("mailto", "http") with; empty when
// there is none. The user's choice in the registry file comes first (as the association under
// HKEY_CURRENT_USER\Software\Microsoft\Windows\Shell\Associations\UrlAssociations\<protocol>\UserChoice,
// value ProgId), then the desktop's own association (xdg-mime).
QString defaultAppForProtocol(const QString& protocol);

} // namespace Os
