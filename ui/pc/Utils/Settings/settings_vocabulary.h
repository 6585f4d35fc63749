/*
 * Numbers the pages, sections, control kinds and texts of the preferences, and turns such a number
 * back into its key. Each enum sits in a class with a deleted constructor, which only gives the
 * enum a scope and meta-object data. isValidValue, valueKey and valueLogText read that data, so
 * they know an added enumerator without further work. They take a plain int, so that a number can
 * be checked before it is cast to the enum.
 */
#pragma once

// The closed vocabularies of the preferences: pages, sections, control kinds and item/error text ids.
// Values travel as int (dynamic properties, variants, QML), so every reader checks them with
// isValidValue() before use. Key names are data: they are the keys of reported settings, so
// they must never be renamed, not even to fix a spelling.

#include <QMetaEnum>
#include <QObject>
#include <QString>

namespace Utils {
namespace Settings {

// The pages, in the order the preferences list them.
class SettingsPageType : public QObject
{
    Q_OBJECT
public:
    // Numbers must stay unique within an enum: with two keys on one number, valueToKey would
    // return the same key for both.
    enum Value {
        // Invalid has a key like the others, so isValidValue accepts -1; code that needs a real
        // page, section or item must test for Invalid as well.
        Invalid = -1,
        General = 0,
        Media = 1,
        IncomingCalls = 2,
        OutgoingCalls = 3,
        Voicemail = 4,
        Services = 5,
        Extensions = 6,
        // The last page. The next number, 8, has no key, so a SettingsPage constructed with it
        // becomes Invalid.
        Advanced = 7,
    };
    // Needed for QMetaEnum::fromType, which does not compile for an unregistered enum. All four
    // enums are named Value, so the class name is what tells them apart in logs.
    Q_ENUM(Value)

    SettingsPageType() = delete;
};

// The sections inside the pages.
class SettingsSectionType : public QObject
{
    Q_OBJECT
public:
    // The number does not set a section's place on the page; SettingsPage::listSections does.
    // Pages and sections are numbered separately: IncomingCalls is 2 as a page but 8 as a section,
    // and an int taken from the wrong enum can still pass the check.
    enum Value {
        Invalid = -1,
        Language = 0,
        Login = 1,
        Notifications = 2,
        DeviceID = 3,
        Accessibility = 4,
        Audio = 5,
        Video = 6,
        // From here to Voicemail (10), SettingsSection::getHeader gives an empty text.
        TestCall = 7,
        IncomingCalls = 8,
        OutgoingCalls = 9,
        Voicemail = 10,
        Hub = 11,
        TeamTelephony = 12,
        PresenceRules = 13,
        Queues = 14,
        ContactsAndCalendars = 15,
        ExtensionSettings = 16,
        ManageExtensions = 17,
        Troubleshoot = 18,
        Proxy = 19,
        Credentials = 20,
        Cookies = 21,
    };
    Q_ENUM(Value)

    SettingsSectionType() = delete;
};

// How an item is drawn. There is no Invalid value.
class SettingsItemType : public QObject
{
    Q_OBJECT
public:
    // A number left at 0 means Switch, since this enum has no value for an unset kind.
    enum Value {
        Switch = 0,
        Checkbox = 1,
        RadioButtonGroup = 2,
        RadioButton = 3,
        // Together with SwitchWithColumn (14), this is the kind whose values SettingsPage collects
        // for the API provider.
        DropDown = 4,
        Button = 5,
        Label = 6,
        Link = 7,
        InputField = 8,
        PasswordInputField = 9,
        ShortcutInputField = 10,
        LevelIndicator = 11,
        SideBySideItems = 12,
        Column = 13,
        SwitchWithColumn = 14,
        RadioButtonWithEdit = 15,
        RadioButtonWithCheckBox = 16,
        RadioButtonWithEditOnSeparateLine = 17,
        MorvessantAnywhereLocation = 18,
        Credentials = 19,
        ButtonSecondary = 20,
        CallForwarding = 21,
        ProxySelection = 22,
        SimultaneousRingDetail = 23,
        // A kind of its own: a test for DropDown (4) does not match it, so SettingsPage does not
        // collect such an item.
        NumberOfRingsDropDown = 24,
        SelectableLabel = 25,
    };
    Q_ENUM(Value)

    SettingsItemType() = delete;
};

// The identity of every item and of every error text an item can show.
class SettingsItemTextId : public QObject
{
    Q_OBJECT
public:
    // The order carries meaning: SettingsPage::getHelpContextForItem compares ids by range, so
    // renumbering, or adding an id in the middle of a block, changes which help keyword an item
    // gets.
    enum Value {
        Invalid = -1,
        // A valid value with a key, unlike an unknown number. SettingsSection::activate treats it
        // like Invalid and activates the section alone.
        None = 0,
        // Lower end of the range, up to MyRoomPin2 (135), that the help lookup tests for ids
        // without a keyword.
        Languages = 1,
        SignInAutomatically = 2,
        RunOnStartup = 3,
        UpdatePassword = 4,
        CurrentPassword = 5,
        NewPassword = 6,
        ForgotPassword = 7,
        VerifyNewPassword = 8,
        RememberPassword = 9,
        AskBeforeDeletingContact = 10,
        AskBeforeDeletingHistoryInformation = 11,
        AskBeforePublishingLocation = 12,
        AskBeforeEndingCommunication = 13,
        AskBeforeHoldingCall = 14,
        DeviceId = 15,
        EnablePopupErrors = 16,
        EnableTooltips = 17,
        OutputDevices = 18,
        InputDevices = 19,
        InputLevelIndicator = 20,
        RingingDevices = 21,
        RingSignalLabel = 22,
        RingSignals = 23,
        RingSignalsPlayButton = 24,
        PlayIncomingMessageTone = 25,
        VideoCaptureDevices = 26,
        VideoSizes = 27,
        TestCall = 28,
        DoNotDisturb = 29,
        AnonymousCallRejection = 30,
        // First of the block 31 to 35, which shares the help keyword callForwarding.
        CallForwarding = 31,
        CallForwardingAlways = 32,
        CallForwardingWhenBusy = 33,
        CallForwardingWhenUnaswered = 34,
        CallForwardingWhenUnreachable = 35,
        // First of the block 36 to 39. SimultaneousRingDetail must stay its last id, as it is the
        // upper bound of the range test.
        SimultaneousRing = 36,
        SimultaneousRingHelpText = 37,
        SimultaneousRingDontRingWhenOnACall = 38,
        SimultaneousRingDetail = 39,
        // The ids 40 to 42 share the keyword remoteOffice; CallWaiting (43), right behind them,
        // has its own.
        RemoteOffice = 40,
        RemoteOfficeHelpText = 41,
        RemoteOfficeNumber = 42,
        CallWaiting = 43,
        // The ids 44 to 47 share one keyword, so the help text item (45) leads to
        // morvessantAnywhere as well.
        MorvessantAnywhere = 44,
        MorvessantAnywhereHelpText = 45,
        MorvessantAnywhereAlertAllLocationsClickToDial = 46,
        MorvessantAnywhereLocation = 47,
        AutomaticCallback = 48,
        // The ids 49 to 52 share the keyword highlightToCall, and HideNumber (53) is already
        // outside the block.
        HighlightCall = 49,
        HighlightCallHelpText = 50,
        HighlightCallKeySequence = 51,
        HighlightCallServicesLinkText = 52,
        HideNumber = 53,
        VoicemailService = 54,
        SendAllCallsToVoicemail = 55,
        SendBusyCallsToVoicemail = 56,
        SendUnansweredCallsToVoicemail = 57,
        WhenAMessageArrives = 58,
        UseUnifiedMessaging = 59,
        UsePhoneMessageWaitingIndicator = 60,
        ForwardItToThisEmailAddress = 61,
        ForwardItToThisEmailAddressInput = 62,
        NotifyOfAnyNewMessages = 63,
        NotifyOfAnyNewMessagesEmailAddress = 64,
        EmailACarbonCopyOfMessageTo = 65,
        EmailACarbonCopyOfMessageToEmailAddress = 66,
        PressZeroToTransferTo = 67,
        PressZeroToTransferToNumber = 68,
        NumberOfRingsBeforeGreeting = 69,
        DoNotAllowCallerToLeaveMessage = 70,
        DisconnectCallAfterGreeting = 71,
        ForwardCallAfterGreetingTo = 72,
        ForwardCallAfterGreetingToNumber = 73,
        EnableHub = 74,
        LinkHubDesc = 75,
        LinkHub = 76,
        ShowTeamTelephonyWindow = 77,
        AlwaysOnTop = 78,
        OpenWhenTeamMemberRings = 79,
        BringToFrontWhenLineRings = 80,
        AlwaysAskBeforeClosingWindow = 81,
        ChooseSoundLabel = 82,
        ChooseSound = 83,
        ChooseSoundPlayButton = 84,
        PresenceRulesHelpText = 85,
        PresenceRuleAvailable = 86,
        PresenceRuleAvailableNoRules = 87,
        PresenceRuleAvailableForwardTo = 88,
        PresenceRuleAvailableForwardToSetNumber = 89,
        PresenceRuleAvailableSilentAlertMode = 90,
        PresenceRuleAway = 91,
        PresenceRuleAwayNoRules = 92,
        PresenceRuleAwayForwardTo = 93,
        PresenceRuleAwayForwardToSetNumber = 94,
        PresenceRuleAwaySilentAlertMode = 95,
        PresenceRuleBusy = 96,
        PresenceRuleBusyNoRules = 97,
        PresenceRuleBusyForwardTo = 98,
        PresenceRuleBusyForwardToSetNumber = 99,
        PresenceRuleBusySilentAlertMode = 100,
        PresenceRuleOffline = 101,
        PresenceRuleOfflineNoRules = 102,
        PresenceRuleOfflineForwardTo = 103,
        PresenceRuleOfflineForwardToSetNumber = 104,
        PresenceRuleOfflineSilentAlertMode = 105,
        ShowQueuesWindow = 106,
        NoQueuesAssigned = 107,
        QueuesStates = 108,
        QueuesStatusText = 109,
        QueuesLineName = 110,
        QueuesLineAvailability = 111,
        EnableOutlookContactSearch = 112,
        EnableOutlookCalendar = 113,
        ManageExtensionsHelpText = 114,
        ConnectorName = 115,
        ConnectorConnected = 116,
        ConnectorVendor = 117,
        ConnectorDescription = 118,
        ConnectorVersion = 119,
        EnableBasicLogging = 120,
        EnableAdvancedLogging = 121,
        EnableHubAnalytics = 122,
        ClearAllLogs = 123,
        OpenFolder = 124,
        ProxyRestartText = 125,
        DMUrl = 126,
        SIPCredentials = 127,
        XMPPCredentials = 128,
        VEKCredentials = 129,
        LDAPCredentials = 130,
        CallBridge = 131,
        MyRoomDialInNumber = 132,
        MyRoomHostPin = 133,
        MyRoomPin1 = 134,
        // Upper end of the range that starts at Languages (1); an id placed after it falls outside
        // that test.
        MyRoomPin2 = 135,
        ClearAllCookies = 136,
        WebpopSwitch = 137,
        WebpopURL = 138,
        // From here on the ids name error texts and no longer controls. NoError is a different
        // value from None (0).
        NoError = 139,
        CurrentPasswordWrong = 140,
        NewPasswordEmpty = 141,
        VerifyPasswordDifferentFromNewPassword = 142,
        PasswordUpdateFailed = 143,
        DoNotDisturbError = 144,
        AnonymousCallRejectionError = 145,
        // A setting and its error have separate ids: CallForwardingAlways is 32, its error is 146.
        CallForwardingAlwaysError = 146,
        CallForwardingWhenBusyError = 147,
        CallForwardingWhenUnasweredError = 148,
        CallForwardingWhenUnreachableError = 149,
        SimultaneousRingError = 150,
        RemoteOfficeError = 151,
        CallWaitingError = 152,
        MorvessantAnywhereError = 153,
        AutomaticCallbackError = 154,
        ErrorSettingKeySequence = 155,
        HideNumberError = 156,
        VoicemailServiceError = 157,
        QueuesPublishFailed = 158,
        WebpopError = 159,
        PresenceRulesUpdateFailed = 160,
        InvalidEmailAddress = 161,
        PinTooShort = 162,
    };
    Q_ENUM(Value)

    SettingsItemTextId() = delete;
};

// Key name of value in metaEnum; empty when the value has none.
QString enumKey(const QMetaEnum& metaEnum, int value);
// "Scope::Value(Key)" for log records; the decimal value stands in for a missing key.
QString enumLogText(const QMetaEnum& metaEnum, int value);

// A value read as int belongs to the vocabulary exactly when it has a key.
template <typename Enum> bool isValidValue(int value)
{
    // For pages, 7 has the key Advanced and gives true, while 8 has none and gives false.
    return QMetaEnum::fromType<Enum>().valueToKey(value) != nullptr;
}

// The template argument selects the vocabulary: 5 gives CurrentPassword as an item text id but
// Audio as a section.
template <typename Enum> QString valueKey(int value)
{
    return enumKey(QMetaEnum::fromType<Enum>(), value);
}

// Also usable for numbers that failed the check: for pages, 1 gives a text ending in Value(Media),
// and 8 one ending in Value(8).
template <typename Enum> QString valueLogText(int value)
{
    return enumLogText(QMetaEnum::fromType<Enum>(), value);
}

} // namespace Settings
} // namespace Utils
