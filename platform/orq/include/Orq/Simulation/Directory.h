#pragma once

namespace Orq {
namespace Contacts {
class Contacts;
}
namespace Models {
class TimelineData;
}
namespace Simulation {

struct Account;

// Fills the session's contacts and history for the account: the demo people for the demo accounts,
// plus generated ones when the account asks for them (Account::generatedContacts/Groups/History).
void populateDirectory(Contacts::Contacts& contacts, Models::TimelineData& history, const Account& account);

} // namespace Simulation
} // namespace Orq
