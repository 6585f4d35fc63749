#pragma once

namespace Orq {
namespace Contacts {
namespace Properties {

// The keys of a contact's property update (IContact::updateContactProperties). The numbers are the
// service's; some coincide with IContact::Property.
enum Key : int {
    DisplayName = 1,
    Uri = 2,
    GroupId = 4,
    FirstName = 5,
    HiraganaFirstName = 6,
    LastName = 7,
    HiraganaLastName = 8,
    Email = 9,
    Title = 10,
    Location = 11,
    Department = 12,
    Web = 13,
    StreetAddress = 14,
    PostalCode = 15,
    City = 17,
    State = 18,
    Country = 19,
    Phone = 20,
    Mobile = 21,
    HomePhone = 22,
    Extension = 23,
    Pager = 24,
    Jid = 34,
    YahooId = 45,
    MorvessantUid = 47,
    ConferenceNumber = 49,
    ConferenceId = 50,
    SecurityPin = 51,
    BridgeId = 52,
    ModeratorPin = 53,
    // The codes a call into the contact's My Room dials after its number.
    RoomId = 54,
    ParticipantCode = 55,
    // The chat address of the contact's My Room.
    MyRoomChat = 57
};

} // namespace Properties
} // namespace Contacts
} // namespace Orq
