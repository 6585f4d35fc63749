#pragma once

namespace Orq {
namespace Configuration {

// The numbers of the service's configuration values (Config::value), named by what they switch in
// the client. Booleans unless the comment says otherwise.
struct ConfigId
{
    enum Id : int {
        // Presence of the user and of contacts: availability and profile photo.
        Presence = 10,
        // Rules that forward or silence calls by the user's availability.
        PresenceRules = 13,
        // Text: how the profile is provisioned ("automatic", "automatic-ldap" or other).
        ProvisioningMode = 23,
        // The My Room PINs stay private: invitations leave out the moderator PIN, the preferences
        // show none of the room's numbers.
        MyRoomPinsPrivate = 80,
        MyRoom = 81,
        // Chat rooms: the rooms list, and creating rooms in it.
        ChatRooms = 82,
        ChatRoomCreation = 83,
        // Number: the messages a newcomer sees in a room with history on.
        ChatRoomHistorySize = 84,
        // The My Room numbers and PINs are the service's: the user sees them, cannot change them.
        MyRoomDataReadOnly = 88,
        // Locking a conference and muting its participants.
        ConferenceModeration = 90,
        TestCall = 91,
        // A list of (language, number) pairs: the numbers of the test call.
        TestCallNumbers = 92,
        CallTransfer = 94,
        CallRecording = 97,
        CallSecurity = 98,
        CallPull = 99,
        CallPark = 100,
        // A call shows its controls as soon as it starts (no background activation).
        ShowCallControlsAtOnce = 101,
        // Calls with this computer's audio.
        SoftphoneCalls = 106,
        VideoCalls = 110,
        Voicemail = 131,
        // With Voicemail: the history shows the second kind of voicemail list.
        VoicemailSecondKind = 132,
        // Text: the number the user calls for voicemail.
        VoicemailNumber = 133,
        // Chat and chat history.
        Chat = 134,
        EnterpriseDirectory = 160,
        TeamTelephony = 162,
        // The team telephony window tells who calls a ringing line (its accessible text).
        TeamLineCallerText = 163,
        // A ringing team line can be picked up.
        TeamLinePickup = 164,
        // The client can place emergency calls.
        EmergencyCallsSupported = 169,
        // The user is to be warned when emergency calls cannot be placed.
        EmergencyCallsWarning = 170,
        FileTransfer = 176,
        // A list of file extensions (without the dot) that may not be sent or received.
        ProhibitedFileExtensions = 182,
        // Searching the contacts of the local Outlook installation.
        OutlookContactSearch = 191,
        // Call settings kept on the server (forwarding and the like).
        ServerCallSettings = 204,
        // Any of these four shows the call-forwarding group of the incoming-call settings.
        CallForwardingSettings1 = 208,
        CallForwardingSettings2 = 209,
        CallForwardingSettings3 = 210,
        CallForwardingSettings4 = 211,
        // The numbers of simultaneous ring can ask the callee to confirm the answer.
        SimultaneousRingAnswerConfirmation = 215,
        // The user's voicemail settings on the server are watched (the call-settings button warns
        // when calls can reach no one).
        VoicemailSettings = 221,
        CallHistory = 222,
        // Numbers: the places of the history's calls and voicemail tabs; 0 leaves the place open.
        CallsTabOrder = 226,
        VoicemailTabOrder = 227,
        ScreenSharing = 314,
        // Letting a participant share into the user's session.
        ParticipantSharing = 318,
        // Add-ins reach the client through its local API (the Extensions page).
        ApiProvider = 319,
        // Text: which add-ins may connect ("all", "first-party", ...).
        ApiProviderConnectorPolicy = 320,
        XmppEnabled = 336,
        // Calls placed through the user's desk phone.
        DeskPhoneCalls = 363,
        // The Outlook calendar marks the user busy in meetings (needs Presence too).
        OutlookCalendar = 367,
        // The quick call-settings menu.
        QuickCallSettings = 376,
        // The incoming and outgoing call settings commands sit in the quick call-settings menu
        // (which the Calls menu shares) instead of the menus of their own.
        CallSettingsCommandsHidden = 377,
        // The entries of the quick call-settings menu.
        QuickAnywhere = 378,
        QuickSimultaneousRing = 379,
        QuickRemoteOffice = 380,
        QuickCallForwarding = 381,
        // With QuickCallForwarding: the kinds of forwarding it offers.
        QuickForwardAlways = 382,
        QuickForwardBusy = 383,
        QuickForwardNoAnswer = 384,
        QuickForwardNotReachable = 385,
        QuickDoNotDisturb = 386,
        QuickHideNumber = 387,
        // The main window's web button.
        WebLinks = 388,
        // A map: the web button's direct link or groups of links (Orq::Services::WebButtonHandler).
        WebLinksConfiguration = 389,
        // The hub view of the main window.
        Hub = 394,
        // Text: the address template of the hub view's page.
        HubUrl = 396,
        // The hub panel beside a communication session.
        CommsHub = 401,
        // Text: the address template of that panel.
        CommsHubUrl = 403,
        // Sending analytics of the hub can be switched off in the Advanced page.
        HubAnalytics = 404,
        // The user's emergency address is verified on an external service: asked at sign-in (410),
        // offered as a menu action (411), at the service's address (412, text); 413 must be set as
        // well; 414 hands the credentials to the service's page in its query, not as user information.
        EmergencyAddressAtSignin = 410,
        EmergencyAddress = 411,
        EmergencyAddressServiceUrl = 412,
        EmergencyAddressRequired = 413,
        EmergencyAddressCredentialsInQuery = 414,
        ExecutiveAssistant = 419,
        // The call-centre queues of an agent (the call-centre agent service says whether the user is one).
        CallCenterQueues = 420,
        // Number: days before the password expires from which the user is reminded.
        PasswordExpiryWarningDays = 424,
        // The web-pop address of incoming calls, and whether the user may edit it.
        WebPop = 427,
        WebPopAddressEditable = 428,
        // Texts: the branding of a room device (Orq::Utils::BrandingHandler). The colour table
        // (431) and the logo image (432), each a path or file URL, relative to the branding
        // location (435) when that is set; 433 stamps their version, a new stamp fetches them again.
        BrandingColors = 431,
        BrandingLogo = 432,
        BrandingVersion = 433,
        BrandingLocation = 435,
        // Texts: the file-transfer server that receives a room device's logs, and the account and
        // password the device signs in to it with.
        LogUploadHost = 436,
        LogUploadUser = 437,
        LogUploadPassword = 438,
    };
};

} // namespace Configuration
} // namespace Orq
