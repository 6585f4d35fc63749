#pragma once

#include <Qt>

namespace Orq {
namespace Models {

// What a row of the platform's list models holds (role ItemKindRole).
enum ItemKind : int { KindNone = 0, KindContact = 1, KindActiveComm = 2, KindParticipant = 3, KindTimeline = 4 };

enum Role : int {
    EntryTypeRole = 291,
    // The contact's id in its store.
    ContactIdRole = 294,
    // Whether the contact is online.
    OnlineRole = 308,
    ItemKindRole = 311,
    ContactRole = 320,
    ParticipantRole = 321,
    SessionRole = 335,
    TimelineEntryRole = 338,
    PositionRole = 347,
    // Roles for QML.
    DisplayNameRole = Qt::UserRole + 1000,
    PresenceStateRole,
    StatusTextRole,
    InitialsRole,
    ImAddressRole,
    PhoneNumberRole,
    GroupRole,
    GroupNameRole,
    IsGroupHeaderRole,
    IsOpenRole,
    MemberCountRole,
    OnlineCountRole,
    TitleRole,
    DirectionRole,
    TimeRole,
    DurationRole,
    IsNewRole,
    SelectedRole,
    AvatarRole,
    FavoriteRole,
    StateRole,
    // The source row of a row's group header, which keeps groups in order when sorting.
    GroupOrderRole,
    FirstNameRole,
    LastNameRole
};

// Presence state codes.
enum PresenceState : int {
    PresenceUnknown = 0,
    PresenceOffline = 2,
    PresenceAway = 7,
    PresenceAvailable = 12,
    PresenceBusy = 19
};

inline bool isOnlineState(int state)
{
    return state != PresenceUnknown && state != PresenceOffline;
}

} // namespace Models
} // namespace Orq
