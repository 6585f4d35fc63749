#pragma once

#include <Orq/Data/Message.h>

#include <QVector>

#include <functional>

namespace Orq {
namespace Contacts {
class Contacts;
}
namespace Controllers {
namespace Search {
class SearchController;
}
} // namespace Controllers
namespace Models {
class TimelineData;
}
namespace Presence {
class PresenceOnDemandHandler;
}
namespace Simulation {

struct Account;

// Fills the session's contacts and history for the account: the demo people for the demo accounts,
// plus generated ones when the account asks for them (Account::generatedContacts/Groups/History), the
// first of whom are the demo people.
void populateDirectory(Contacts::Contacts& contacts, Models::TimelineData& history, const Account& account);

// The name under which the service announces a caller of the demo company (its people, users and
// rooms), whoever receives the call; empty for anyone else. The address may be a SIP address.
QString companyDirectoryName(const QString& address);

// The user's own profile arrives after the session opened, as a server sends it: what
// populateDirectory left of the own contact is its address only.
void loadOwnProfile(Contacts::Contacts& contacts, const Account& account);

// Fills the directories the account's searches ask: the company's server and enterprise
// directories (the demo people, colleagues outside the user's list, plus generated ones when the
// account asks for them, Account::generatedDirectory) and the corporate LDAP directory.
void populateSearchDirectories(Controllers::Search::SearchController& controller, const Account& account);

// What the service publishes of the directories' people (state and status text) for the presence
// a view fetches on demand.
void publishDirectoryPresence(Presence::PresenceOnDemandHandler& handler);

// A conversation with the peer of count messages, both ways, the newest a minute ago: what a chat
// restores from the server when it opens (Account::generatedChatMessages).
QVector<Data::Message::Data> restoredConversation(const QString& peer, int count);
// The same conversation's messages made one at a time, 0 the oldest, in any order: what a chat's
// store reads as its rows are needed (Models::ChatModel::restoreMessages).
std::function<Data::Message::Data(int)> conversationMaker(const QString& peer, int count);

// What the service kept of the account's made-up chats with the peer (one message at each chat's
// time), oldest first, handed over once: the made-up history's chats come back with something in them.
QVector<Data::Message::Data> takeKeptChatMessages(Models::TimelineData& history, const QString& peer);

} // namespace Simulation
} // namespace Orq
