#pragma once

namespace Orq {
namespace Actions {

// The numbers of the platform's actions, kept apart from the action machinery so that menu trees
// can name them without it.
struct ActionIds
{
    enum Id : int {
        AnswerCall = 1,
        AnswerCallFromPhone = 2,
        Chat = 3,
        Call = 4,
        VideoCall = 5,
        VekCall = 6,
        ShareDesktop = 7,
        JoinRoom = 8,
        InviteToMyRoom = 9,
        JoinHangout = 10,
        SendFile = 11,
        Email = 12,
        ViewHub = 13,
        HideHub = 14,
        CopyPhoneNumber = 15,
        SetAsFavorite = 16,
        RemoveFromFavorites = 17,
        ViewProfile = 18,
        EditProfile = 19,
        AddContact = 20,
        Subscribe = 21,
        Unsubscribe = 22,
        DeleteContact = 23,
        Park = 24,
        RetrieveParkedCall = 25,
        RetrieveParkedCallOnPhone = 26,
        PullCall = 27,
        TestCall = 28,
        EndAllCalls = 29,
        EndAllChats = 30,
        Conference = 31,
        Transfer = 32,
        CopyGuestJoinLink = 33,
        ResetGuestJoinLink = 34,
        CallCenter = 35,
        OpenUrl = 36
    };
};

} // namespace Actions
} // namespace Orq
