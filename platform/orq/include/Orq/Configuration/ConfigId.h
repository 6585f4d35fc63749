#pragma once

namespace Orq {
namespace Configuration {

// The numbers of the service's configuration values (Config::value), named by what they switch in
// the client. Booleans unless the comment says otherwise.
struct ConfigId
{
    enum Id : int {
        // The session opens no main window: the login window closes and the program shows nothing more.
        NoMainWindow = 0,
        // The main window starts minimised, and the team telephony window with it.
        StartMinimized = 4,
        // Text: where a communication opens the first time: "always" (or "api" for an add-in's
        // request) in a window of its own, else in a tab of the main window.
        CommsWindowPolicy = 5,
        // Texts: which incoming communications get no toaster (6) and no sound (7): "all", "call"
        // or "message".
        HideNotificationAlerts = 6,
        MuteAlerts = 7,
        // Text: the left-pane button the main window opens with.
        DefaultLeftPaneButton = 14,
        // Numbers: the places of the left pane's buttons.
        ContactsButtonOrder = 15,
        CallHistoryButtonOrder = 17,
        ChatHistoryButtonOrder = 18,
        DialpadButtonOrder = 19,
        DirectoryButtonOrder = 20,
        WebButtonOrder = 21,
        HubButtonOrder = 22,
        // Presence of the user and of contacts: availability and profile photo.
        Presence = 10,
        // Rules that forward or silence calls by the user's availability.
        PresenceRules = 13,
        // Text: how the profile is provisioned ("automatic", "automatic-ldap" or other).
        ProvisioningMode = 23,
        // The contact card's fields: which of them the card shows (Card<Field>) and which the user may
        // edit (Card<Field>Editable). The company's own user id is never edited.
        CardDisplayName = 24,
        CardFirstName = 25,
        CardLastName = 26,
        CardMobilePhone = 27,
        CardWorkPhone = 28,
        CardPersonalPhone = 29,
        CardExtension = 30,
        CardStreet = 31,
        CardCity = 32,
        CardPostalCode = 33,
        CardCountry = 34,
        CardImAddress = 35,
        CardEmail = 36,
        CardDialInNumber = 37,
        CardConferenceId = 38,
        CardSecurityPin = 39,
        CardWebAddress = 40,
        CardTitle = 41,
        CardDepartment = 42,
        CardFuriganaFirstName = 43,
        CardFuriganaLastName = 44,
        CardState = 45,
        CardLocation = 46,
        CardYahooId = 47,
        CardPager = 48,
        CardCompanyUserId = 49,
        CardGroup = 50,
        CardDisplayNameEditable = 51,
        CardFirstNameEditable = 52,
        CardLastNameEditable = 53,
        CardMobilePhoneEditable = 54,
        CardWorkPhoneEditable = 55,
        CardPersonalPhoneEditable = 56,
        CardExtensionEditable = 57,
        CardStreetEditable = 58,
        CardCityEditable = 59,
        CardPostalCodeEditable = 60,
        CardCountryEditable = 61,
        CardImAddressEditable = 62,
        CardEmailEditable = 63,
        CardDialInNumberEditable = 64,
        CardConferenceIdEditable = 65,
        CardSecurityPinEditable = 66,
        CardWebAddressEditable = 67,
        CardTitleEditable = 69,
        CardDepartmentEditable = 70,
        CardFuriganaFirstNameEditable = 71,
        CardFuriganaLastNameEditable = 72,
        CardStateEditable = 73,
        CardLocationEditable = 74,
        CardYahooIdEditable = 75,
        CardPagerEditable = 76,
        CardGroupEditable = 78,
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
        // My Room invitations carry a part for the program's users, with a link that joins the room.
        MyRoomInvitationUsers = 85,
        // Locking a conference and muting its participants.
        ConferenceModeration = 90,
        TestCall = 91,
        // A list of (language, number) pairs: the numbers of the test call.
        TestCallNumbers = 92,
        CallTransfer = 94,
        // Text: how calls are transferred: "talk-first", "blind" or "full".
        CallTransferKind = 95,
        CallRecording = 97,
        CallSecurity = 98,
        CallPull = 99,
        CallPark = 100,
        // A call shows its controls as soon as it starts (no background activation).
        ShowCallControlsAtOnce = 101,
        // Text: when a call starting brings up a dial pad: "always", or "api" for calls an add-in starts.
        DialpadShowPolicy = 102,
        // Calls with this computer's audio.
        SoftphoneCalls = 106,
        // A sound file can be played into a call.
        PlayingFileIntoCall = 107,
        VideoCalls = 110,
        Voicemail = 131,
        // With Voicemail: the history shows the second kind of voicemail list.
        VoicemailSecondKind = 132,
        // Text: the number the user calls for voicemail.
        VoicemailNumber = 133,
        // Chat and chat history.
        Chat = 134,
        // Text: the chat protocols of My Room ("im", "xmpp", ...).
        ChatProtocols = 136,
        // Messages that arrived while the user was offline are marked.
        OfflineMessageIndicator = 137,
        // Links in chat messages are left as plain text.
        LinkDetectionOff = 145,
        // Chats are synchronised with the instant-messaging service.
        ChatImSync = 149,
        EnterpriseDirectory = 160,
        // Number: the most results a directory search shows.
        DirectorySearchResultLimit = 161,
        TeamTelephony = 162,
        // The team telephony window tells who calls a ringing line (its accessible text).
        TeamLineCallerText = 163,
        // A ringing team line can be picked up.
        TeamLinePickup = 164,
        // A call's window shows buttons of their own for transfer, conference and call park.
        TransferButton = 166,
        ConferenceButton = 167,
        CallParkButton = 168,
        // The client can place emergency calls.
        EmergencyCallsSupported = 169,
        // The user is to be warned when emergency calls cannot be placed.
        EmergencyCallsWarning = 170,
        FileTransfer = 176,
        // A list of file extensions (without the dot) that may not be sent or received.
        ProhibitedFileExtensions = 182,
        // Searching the contacts of the local Outlook installation.
        OutlookContactSearch = 191,
        // Number: the characters a search needs before it starts.
        SearchMinimumLength = 198,
        // Call settings kept on the server (forwarding and the like).
        ServerCallSettings = 204,
        // With ServerCallSettings and CallSettingsCommands: the call-settings services are offered at all.
        CallSettingsServices = 205,
        // Single call-settings services of the server besides forwarding; any one of them, or of
        // the forwarding four, makes the call-settings entries worth showing.
        CallSettingsService1 = 206,
        CallSettingsService2 = 207,
        CallSettingsService3 = 212,
        CallSettingsService4 = 213,
        CallSettingsService5 = 214,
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
        // Lists of texts: the names with which the service marks private (224) and unavailable
        // (225) callers.
        PrivateCallerNames = 224,
        UnavailableCallerNames = 225,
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
        // See CallSettingsServices.
        CallSettingsCommands = 346,
        // Text: the address of the user's profile on the server (password changes go there).
        ProfileUrl = 352,
        // Calls placed through the user's desk phone.
        DeskPhoneCalls = 363,
        // Participants of the call part of a session can be moderated, not only those of its chat.
        ModerateCallParticipants = 365,
        // The Outlook calendar marks the user busy in meetings (needs Presence too).
        OutlookCalendar = 367,
        // The configured banner: shown (368), its address template (369, text) and height (370, number).
        ConfiguredBanner = 368,
        ConfiguredBannerUrl = 369,
        ConfiguredBannerHeight = 370,
        // Publishing the user's location.
        Location = 371,
        // Text: what the emergency-call disclaimer allows: "disabled" (only OK), "exit" (quits when
        // refused); and the page that opens when it is refused (375, text).
        EmergencyDisclaimerPolicy = 374,
        EmergencyDisclaimerUrl = 375,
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
        // The hub banner: shown (397), its address template (399, text) and height (400, number).
        HubBanner = 397,
        HubBannerUrl = 399,
        HubBannerHeight = 400,
        // The hub panel beside a communication session.
        CommsHub = 401,
        // Text: the address template of that panel.
        CommsHubUrl = 403,
        // Sending analytics of the hub can be switched off in the Advanced page.
        HubAnalytics = 404,
        // Texts: the ids the hub's analytics are sent with.
        HubServiceProviderId = 405,
        HubResellerId = 406,
        HubCompanyId = 407,
        // The user's emergency address is verified on an external service: asked at sign-in (410),
        // offered as a menu action (411), at the service's address (412, text); 413 must be set as
        // well; 414 hands the credentials to the service's page in its query, not as user information.
        EmergencyAddressAtSignin = 410,
        EmergencyAddress = 411,
        EmergencyAddressServiceUrl = 412,
        EmergencyAddressRequired = 413,
        EmergencyAddressCredentialsInQuery = 414,
        // Sorting participants by phonetic names (415), in the locale of 417 (text).
        PhoneticNames = 415,
        PhoneticLocale = 417,
        ExecutiveAssistant = 419,
        // The call-centre queues of an agent (the call-centre agent service says whether the user is one).
        CallCenterQueues = 420,
        // Number: days before the password expires from which the user is reminded.
        // The user may change the password from the General page.
        PasswordUpdate = 423,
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
        // Number: the fewest digits the service takes in a conference PIN; none without it.
        MinimumPinLength = 439,
    };
};

} // namespace Configuration
} // namespace Orq
