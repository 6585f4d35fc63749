#pragma once

#include <QObject>

namespace Orq {
namespace Contacts {
namespace Search {
Q_NAMESPACE

// The directories a contact search can ask. The numbers are the service's.
enum SearchType : int {
    // The server's directory of the user's company.
    Vek = 1,
    // The whole enterprise directory, fetched at once.
    VekEnterprise = 2,
    // The contacts of the local Outlook installation.
    Outlook = 6,
    // The corporate LDAP directory.
    Ldap = 7
};
Q_ENUM_NS(SearchType)

} // namespace Search
} // namespace Contacts
} // namespace Orq
