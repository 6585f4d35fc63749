/*
 * Checks the contents of the menu layouts, the enum vocabulary behind them and the filter that
 * drops entries according to configuration. Layouts and expected listings are both reduced to
 * lines of text, with nesting shown by two blanks per level, so that a whole menu tree can be
 * compared line by line. The expected trees are put together from shared text fragments, because
 * several windows and contexts hold the same menus. Filter tests turn a short string into a
 * configuration and look at what survives. Failure tests read the program's own log file back,
 * which is why the log is redirected once at the start and cleared before each test function and
 * data row.
 */
#include "testmain.h"

#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_bar_layout_filter.h"

#include <Orq/Configuration/Config.h>
#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QFile>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <climits>
#include <memory>

using Utils::KeyboardShortcuts;
using Utils::MenuBarLayout;
using Utils::MenuBarLayoutFilter;
using Utils::MenuBar::LayoutItem;
using ZQ::Core::Logging::ApacheLogger;
namespace MenuBar = Utils::MenuBar;

namespace {

// "LEVEL text" of the program's log records, oldest first. Function signatures hold blanks.
QStringList logRecords()
{
    // Group 1 is the level and group 2 the message. The lazy part ends at the first " - " after
    // the source position, so a message that itself holds " - " is kept whole. Lines of another
    // logger, or of another shape, do not match and are left out.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\S+ \S+ \[0x[0-9a-f]+\] (\S+) AppLogger \S+:\d+ .*? - (.*)$)"));
    QFile file(ApacheLogger::currentLogFile());
    // An unreadable log gives an empty list, so a test that expects records fails in its own
    // comparison and not here.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList records;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = pattern.match(line);
        if (match.hasMatch())
            records << match.captured(1) + QLatin1Char(' ') + match.captured(2);
    }
    return records;
}

template <typename Enum> QString key(int value)
{
    // valueToKey() returns null for a value without a key. The bare number then shows up in the
    // listing, where it can be told apart from any expected name.
    const char* name = QMetaEnum::fromType<Enum>().valueToKey(value);
    return name ? QString::fromLatin1(name) : QString::number(value);
}

// The communications window's action types as that window names them.
QString commsWindowActionName(int id)
{
    // An id that is not in this table is printed as its number, so a new window action shows up as
    // a differing line until it gets a name here.
    static const QHash<int, QString> names{{1, QStringLiteral("ActionInviteToMyRoom")},
        {3, QStringLiteral("ActionHoldCall")}, {5, QStringLiteral("ActionTransferCallNew")},
        {7, QStringLiteral("ActionAddParticipantsNew")}, {8, QStringLiteral("ActionCallPark")},
        {10, QStringLiteral("ActionCallRecordStart")}, {11, QStringLiteral("ActionCallRecordStop")},
        {12, QStringLiteral("ActionShowOwnVideo")}, {13, QStringLiteral("ActionDeleteChatHistory")},
        {25, QStringLiteral("ActionWebPop")}};
    return names.value(id, QString::number(id));
}

// One line per item: "orq 3 [sChat]", "menu EProfile", "EQuit [sQuit]", "sep", with {visibility},
// (tree context) and <window context> only where they differ from the usual.
QString describeLayout(const LayoutItem& item, quint32 windowContext)
{
    QString text;
    const int id = item.getId();
    // The id means something only together with the type: 3 is "orq 3" for one type, "app 3" for
    // another and ActionHoldCall for a third. The type therefore decides which enum or table names
    // the id.
    switch (item.getType()) {
    case MenuBar::ItemType::EORQAction:
        text = QStringLiteral("orq %1").arg(id);
        break;
    case MenuBar::ItemType::EProviderAction:
        text = QStringLiteral("app %1").arg(id);
        break;
    case MenuBar::ItemType::EMenuBarAction:
        text = key<MenuBar::ActionId::Value>(id);
        break;
    case MenuBar::ItemType::ECommsWindowAction:
        text = QStringLiteral("window ") + commsWindowActionName(id);
        break;
    case MenuBar::ItemType::EActionGroup:
        text = QStringLiteral("group ") + key<MenuBar::ActionGroupId::Value>(id);
        break;
    case MenuBar::ItemType::EMenu:
        text = QStringLiteral("menu ") + key<MenuBar::MenuId::Value>(id);
        break;
    case MenuBar::ItemType::ELayout:
        text = QStringLiteral("layout ") + key<MenuBar::Context::Value>(id);
        break;
    case MenuBar::ItemType::EText:
        text = QStringLiteral("label ") + key<MenuBar::TextId::Value>(id);
        break;
    case MenuBar::ItemType::ESeparator:
        // Separators with the id INT_MIN print as plain "sep", as in the expected trees. One with
        // another id shows it, so it cannot pass for an ordinary separator.
        text = id == INT_MIN ? QStringLiteral("sep") : QStringLiteral("sep %1").arg(id);
        break;
    default:
        // None of the expected listings has a line of this form, so an item of an unforeseen type
        // makes the comparison fail.
        text = QStringLiteral("type %1 id %2").arg(int(item.getType())).arg(id);
        break;
    }
    // The suffixes are added in a fixed order, shortcut first, then visibility, tree context and
    // window context. Expected lines must follow it, as in "orq 4 [sCallVoiceMail]
    // (EVoiceMailCommsActions)".
    if (item.getShortcut() != KeyboardShortcuts::sNone)
        text += QStringLiteral(" [%1]").arg(key<KeyboardShortcuts::Shortcut>(item.getShortcut()));
    // The casts are needed because the enum is signed while the item holds unsigned bits:
    // EAllContexts is -1 and has to compare equal to 0xFFFFFFFF.
    if (item.getVisibilityContext() == quint32(MenuBar::WindowContext::EMainWindow))
        text += QStringLiteral(" {main}");
    else if (item.getVisibilityContext() != quint32(MenuBar::WindowContext::EAllContexts))
        text += QStringLiteral(" {%1}").arg(item.getVisibilityContext());
    if (item.getContext() != MenuBar::Context::EInvalid)
        text += QStringLiteral(" (%1)").arg(key<MenuBar::Context::Value>(item.getContext()));
    // The context passed in is the one of the whole layout, so an item built for another window
    // gives itself away at whatever depth it sits.
    if (item.getWindowContext() != windowContext)
        text += QStringLiteral(" <%1>").arg(item.getWindowContext());
    // Menus are expected to have children, and those get lines of their own. For other types
    // children are unusual, so their number is put on the item's own line.
    if (item.getType() != MenuBar::ItemType::EMenu && !item.getSubItems().isEmpty())
        text += QStringLiteral(" +%1 sub items").arg(item.getSubItems().count());
    return text;
}

// Walks depth first and writes a parent before its children, which is the order in which the
// expected text reads from top to bottom.
void describeTree(const QList<LayoutItem>& items, quint32 windowContext, int depth, QStringList& lines)
{
    for (const LayoutItem& item : items) {
        lines << QString(depth * 2, QLatin1Char(' ')) + describeLayout(item, windowContext);
        // The window context is handed down unchanged, so nested items are measured against the
        // layout and not against their parent.
        describeTree(item.getSubItems(), windowContext, depth + 1, lines);
    }
}

// Starts with the top-level items at depth 0. The layout itself gets no line, so an empty layout
// gives an empty list.
QStringList describeTree(const MenuBarLayout& layout)
{
    QStringList lines;
    describeTree(layout.getSubItems(), layout.getWindowContext(), 0, lines);
    return lines;
}

// Makes lines out of a raw literal. The line breaks at its start and end vanish here, which lets
// fragments be joined with + without care for blank lines between them.
QStringList expectedLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // trimmed() serves only to detect blank lines. The line itself keeps its leading blanks,
    // because they carry the nesting level that is compared.
    for (QString& line : lines)
        line = line.trimmed().isEmpty() ? QString() : line;
    lines.removeAll(QString());
    return lines;
}

// Moves a fragment deeper into a tree: at depth 1 "orq 19" becomes "  orq 19", at depth 2 it gets
// four blanks. The closing line break lets further text be appended directly.
QString indented(const QString& text, int depth)
{
    const QString prefix(depth * 2, QLatin1Char(' '));
    QStringList lines = expectedLines(text);
    for (QString& line : lines)
        line.prepend(prefix);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Fails on the first line that differs, naming it, instead of printing two long lists.
bool sameLines(const QStringList& actual, const QStringList& expected)
{
    for (int i = 0; i < qMax(actual.count(), expected.count()); ++i) {
        if (actual.value(i) != expected.value(i)) {
            qWarning("line %d: got \"%s\", expected \"%s\"", i + 1,
                qPrintable(actual.value(i, QStringLiteral("<end>"))),
                qPrintable(expected.value(i, QStringLiteral("<end>"))));
            return false;
        }
    }
    return true;
}

// "null" for no configuration; otherwise ids set true ("106") and string values ("23=automatic").
std::unique_ptr<Orq::Configuration::Config> makeConfig(const QString& values)
{
    // "null" and an empty string are different cases: the first gives no object at all, the second
    // a configuration in which nothing has been set.
    if (values == QLatin1String("null"))
        return nullptr;
    auto config = std::make_unique<Orq::Configuration::Config>();
    for (const QString& token : values.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The text is cut at the first equals sign: "23=manual" stores "manual" under 23, and
        // "133=" stores an empty string under 133, which is not the same as leaving 133 unset.
        const int equals = token.indexOf(QLatin1Char('='));
        if (equals < 0)
            config->setValue(token.toInt(), true);
        else
            config->setValue(token.left(equals).toInt(), token.mid(equals + 1));
    }
    return config;
}

// The fragments from here on are written as top-level trees and are joined in the data functions.
// A change to one of them changes the expectation of each row that uses it.
const QString FileMenuMain = QStringLiteral(R"(
menu EFileOrAppName
  app 0
  sep
  app 17
  app 1 [sPreferences]
  sep
  ESignOut [sSignOut]
  EQuit [sQuit]
)");

// Differs from the main window's version by the EClose line. Its shortcut sCloseWindow belongs to
// ECloseTab in the main window, which sits in the window menu.
const QString FileMenuComms = QStringLiteral(R"(
menu EFileOrAppName
  app 0
  sep
  app 17
  app 1 [sPreferences]
  sep
  EClose [sCloseWindow]
  ESignOut [sSignOut]
  EQuit [sQuit]
)");

const QString EditMenu = QStringLiteral(R"(
menu EEdit
  ECut [sCut]
  ECopy [sCopy]
  EPaste [sPaste]
  ESelectAll [sSelectAll]
)");

// The last line stands for a nested layout that stays a single entry in this tree. What that
// layout holds is checked by the row "selected contacts" in trees_data().
const QString ContactsMenu = QStringLiteral(R"(
menu EContacts
  ENewContact [sNewContact]
  ENewGroup [sNewGroup]
  menu EGroups
    group EGroups
  sep
  ESearchContacts
  sep
  group EContactListStyle
  sep
  layout ESelectedContactsActions
)");

// Menus without deeper lines, such as EDefaultCallType, are expected to be present but empty.
// EShowVoiceMails has no shortcut here, while the same action in the window menu has one.
const QString CallsMenu = QStringLiteral(R"(
menu ECalls
  EMuteMicrophone [sMute]
  EVolumeUp [sVolumeUp]
  EVolumeDown [sVolumeDown]
  sep
  group ECallSettings
  sep
  app 3
  app 4
  menu EDefaultCallType
  layout EIncomingCall
  sep
  menu ERetrieveParkedCall
  group ECallPullAndPark
  sep
  menu EExecutiveAssistant
    label ECallAs
    group ECallAsExecutiveAssistant
  sep
  menu EVoiceMail
    EShowVoiceMails
    sep
    group EVoiceMailCommsActions
  sep
  app 21
)");

const QString ConversationsMenu = QStringLiteral(R"(
menu EConversations
  EOpenMyRoom [sMyRoom]
  menu EMyRoomInvitations
    ECopyMyRoomInvitation
    EEmailMyRoomInvitation
    app 19
    sep
    app 20
  sep
  label EActiveCommunications
  group ECurrentCommunications
)");

// Holds EShowVoiceMails a second time, next to the one in the calls menu. countItems_data() relies
// on this pair when it expects a count of 2.
const QString WindowMenuMain = QStringLiteral(R"(
menu EWindow
  EAlwaysOnTop [sAlwaysOnTop]
  sep
  ECloseTab [sCloseWindow]
  ESelectNextTab [sSelectNextTab]
  ESelectPreviousTab [sSelectPreviousTab]
  sep
  EOwnProfile
  menu EAvailability
  menu EProfilePhoto
    EChangeProfilePhoto
    EClearProfilePhoto
  sep
  EOpenContacts [sContacts]
  EOpenEnterpriseDirectory [sEnterpriseDirectory]
  sep
  menu EShowOrMarkChats
    EShowChats [sHistoryChats]
    EMarkChatAsViewed
  menu EShowOrMarkCalls
    EShowCalls [sHistoryCalls]
    EMarkCallAsViewed
  menu EShowOrMarkVoiceMails
    EShowVoiceMails [sHistoryVoicemails]
    EMarkVoiceMailAsViewed
  EMarkAllHistoryAsViewed
  sep
  EShowDialpad [sDialpad]
  EShowWebLinks [sWebLinks]
  EShowHub [sHub]
  sep
  ETeamTelephony
  app 2
)");

const QString HelpMenu = QStringLiteral(R"(
menu EHelp
  app 16 [sHelp]
)");

// The entries marked {main} are part of the communications window's tree although they are visible
// in the main window only. Building a layout does not drop items by visibility; it just records
// it.
const QString CommunicationMenu = QStringLiteral(R"(
menu ECommunication
  window ActionInviteToMyRoom
  window ActionHoldCall
  menu ETransferTo
    ETransferToExecutive
    sep
    group ETransferToExecutive
    sep
    group ETransferToCommunications
    sep
    window ActionTransferCallNew
  menu EConferenceWith
    group EConferenceWithCommunications
    sep
    window ActionAddParticipantsNew
  window ActionCallPark
  menu ECallSecurity
    group ECallSecurityLevels
  menu ECallRecording
    window ActionCallRecordStart
    window ActionCallRecordStop
  EShowInCallDialpad
  sep
  EShowCommsWindow {main}
  EOpenCommsTab {main}
  EHideCommsWindow
  window ActionShowOwnVideo
  EShowAllChatHistory
  window ActionDeleteChatHistory
  sep
  ESendFile [sSendFile]
  menu ESharing
    EStartShare
    EPauseShare
    EResumeShare
    EStopShare
    EStopParticipantShare
    sep
    EShowAppWhenSharing
    EAllowParticipantShare
  sep
  layout ECommsActions
  sep
  layout ECommsContactActions [sViewProfile]
  sep
  window ActionWebPop
  sep
  ELockAudioConference
  EUnlockAudioConference
  EViewParticipants
  EHideParticipants
  EDismissAllParticipants
  EMuteAllParticipants
  EUnmuteAllParticipants
  sep
  label EParticipants
  group ECommsParticipants
)");

// The separator at the end belongs to the layout and has to be in the listing, as do the
// neighbouring separators in the login tree below.
const QString WindowMenuComms = QStringLiteral(R"(
menu EWindow
  EAlwaysOnTop [sAlwaysOnTop]
  sep
  EShowMainWindow [sShowMainWindow]
  sep
)");

// Written out in full because its file and window menus match neither of the other windows. Only
// the edit and help menus are the same as in the shared fragments.
const QString LoginTree = QStringLiteral(R"(
menu EFileOrAppName
  app 0
  sep
  app 1 [sPreferences]
  sep
  ESignIn
  ECancelSignIn
  EQuit [sQuit]
menu EEdit
  ECut [sCut]
  ECopy [sCopy]
  EPaste [sPaste]
  ESelectAll [sSelectAll]
menu EWindow
  sep
  sep
menu EHelp
  app 16 [sHelp]
)");

// The order is the order on screen, not that of the ids: 6 comes before 5. Swapping two lines here
// would make the comparison fail.
const QString ContactCommsActions = QStringLiteral(R"(
label ESelectedContactName
orq 3 [sChat]
orq 4 [sCall]
orq 6 [sVekCall]
orq 5 [sVideoCall]
orq 8 [sJoinRoom]
orq 9 [sInviteToMyRoom]
orq 12 [sEmail]
orq 13
orq 14
)");

// The profile entries are split into head and body because the communication contact menu puts the
// ProfileEditing lines between them, while the other profile menus join the two directly.
const QString ProfileHead = QStringLiteral(R"(
orq 18 [sViewProfile]
orq 19
)");

const QString ProfileBody = QStringLiteral(R"(
orq 15
sep
orq 16 [sSetAsFavorite]
orq 17
menu EAddToGroup
menu ERemoveFromGroup
sep
orq 21
orq 22
sep
EAddContact
orq 23 [sDeleteContact]
)");

const QString ProfileEditing = QStringLiteral(R"(
ESaveProfile [sSaveProfile]
ECancelEdit
EImportProfile
)");

} // namespace

// Each test with a matching _data slot runs once per row that the slot adds. The rows are
// independent of each other; what they share is the log, which init() empties in between.
class TestMenuLayout : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. If one of its checks fails, Qt Test does not run the test
    // functions at all.
    void initTestCase();
    // Runs before each test function, and for tests with data before each row.
    void init();

    void vocabulary_data();
    void vocabulary();
    void printing_data();
    void printing();
    void itemCopies();

    void trees_data();
    void trees();
    void countItems_data();
    void countItems();
    void actionItems_data();
    void actionItems();
    void layoutFailures();

    void filterRules_data();
    void filterRules();
    void filterTrees_data();
    void filterTrees();
    void filterFailures();

private:
    // Holds the redirected log files. As a member it outlives all tests, and the directory is
    // removed when the test object is destroyed.
    QTemporaryDir m_Logs;
};

void TestMenuLayout::initTestCase()
{
    QVERIFY(m_Logs.isValid());
    // The directory and the threshold are set before the restart, and isRunning() is checked
    // afterwards, because the failure tests depend on the records really reaching a file.
    ApacheLogger::CopyLogConfiguration(QString(), m_Logs.path());
    ApacheLogger::setLevel(QStringLiteral("AppLogger"), ZQ::Core::Logging::ThresholdAll);
    ApacheLogger::ReStart();
    QVERIFY(ApacheLogger::isRunning());
}

void TestMenuLayout::init()
{
    // The failure tests compare the full list of records. Without this, an error logged by an
    // earlier test or row would appear at the head of that list.
    ApacheLogger::clearLogs(true);
}

void TestMenuLayout::vocabulary_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QStringList>("keys");

    // Numbered from first upwards without gaps: the shared number space leaves no room for holes.
    const auto numbered = [](const char* holder, int first, const char* keys) {
        // The names decide how many values there are: "TextId" starts at 180 and has five names,
        // so the expected values are 180 to 184.
        const QStringList names = QString::fromLatin1(keys).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QList<int> values;
        for (int i = 0; i < names.count(); ++i)
            values << first + i;
        QTest::newRow(holder) << QString::fromLatin1(holder) << values << names;
    };

    // Written by hand because its values are bits and not a running count: 0, 2, 4, 8 and then -1
    // for all bits.
    QTest::newRow("WindowContext") << QStringLiteral("WindowContext") << QList<int>{0, 2, 4, 8, -1}
                                   << QStringList{QStringLiteral("ENoContext"), QStringLiteral("EMainWindow"),
                                          QStringLiteral("ECommsWindow"), QStringLiteral("ELoginWindow"),
                                          QStringLiteral("EAllContexts")};
    // From here to TextId each enum starts where the one before it ends: Context covers 38 to 48,
    // ItemType 49 to 58, MenuId 59 to 88. A new name in one of them therefore moves the first
    // value of all that follow, here and in printing_data().
    numbered("Context", 38,
        "EMainWindow ECommsWindow ELoginWindow ESelectedContactsActions EContactsCommsActions EContactsEditActions "
        "EIncomingCall ECommsActions EVoiceMailCommsActions ECommsContactActions EInvalid");
    numbered("ItemType", 49,
        "EORQAction EProviderAction EMenuBarAction ECommsWindowAction EActionGroup EMenu ELayout EText ESeparator "
        "EInvalid");
    numbered("MenuId", 59,
        "EFileOrAppName EEdit EContacts ECalls EConversations EWindow EHelp ECommunication EContact EGroups "
        "EExecutiveAssistant EVoiceMail ESharing ETransferTo EConferenceWith EShowOrMarkCalls EShowOrMarkChats "
        "EShowOrMarkVoiceMails EProfile EAddToGroup ERemoveFromGroup ECallSecurity ECallRecording EMyRoomInvitations "
        "EProfilePhoto ECommsParticipant EDefaultCallType ERetrieveParkedCall EAvailability EInvalid");
    numbered("ActionId", 89,
        "EQuit ESignOut ESignIn ECancelSignIn ECut ECopy EPaste ESelectAll EDeleteContacts EMuteMicrophone EVolumeUp "
        "EVolumeDown EAcceptIncomingVekCall EAnswerIncomingCallWithAudio EAnswerIncomingCallWithVideo "
        "EDeclineIncomingCall EMinimize EZoom EClose ECloseTab ESelectNextTab ESelectPreviousTab EAlwaysOnTop "
        "EShowMainWindow EChangeProfilePhoto EClearProfilePhoto EOpenMyRoom EOpenContacts EOpenEnterpriseDirectory "
        "EMarkAllHistoryAsViewed EShowDialpad EShowWebLinks EShowHub ETeamTelephony EShowCalls EMarkCallAsViewed "
        "EShowChats EMarkChatAsViewed EShowVoiceMails EMarkVoiceMailAsViewed ENewContact ENewGroup ESearchContacts "
        "ECopyMyRoomInvitation EEmailMyRoomInvitation EShowInCallDialpad EShowCommsWindow EOpenCommsTab "
        "EHideCommsWindow EShowAllChatHistory ELockAudioConference EUnlockAudioConference EViewParticipants "
        "EHideParticipants EDismissAllParticipants EMuteAllParticipants EUnmuteAllParticipants EOwnProfile "
        "ESaveProfile ECancelEdit EImportProfile EAddContact ESendFile EStartShare EPauseShare EResumeShare "
        "EStopShare EStopParticipantShare EShowAppWhenSharing EAllowParticipantShare ETransferToExecutive "
        "EMuteParticipant EUnmuteParticipant EPrivateChat EDismissParticipant EPromoteToModerator "
        "EDemoteFromModerator EInvalid");
    numbered("ActionGroupId", 167,
        "EGroups ECallSettings ECallPullAndPark ECallAsExecutiveAssistant EVoiceMailCommsActions ECallSecurityLevels "
        "EContactListStyle ECurrentCommunications ETransferToExecutive ETransferToCommunications "
        "EConferenceWithCommunications ECommsParticipants EInvalid");
    numbered("TextId", 180, "ESelectedContactName EActiveCommunications EParticipants ECallAs EInvalid");
    // The two enums of Utils::Menu count from 0 and stand outside the shared number space, so they
    // may overlap each other.
    numbered("Menu::ItemType", 0, "EPlain ELabel ESeparator EMenu");
    numbered("Menu::Appearance", 0, "EUntouched EEnabled EVisible");
}

void TestMenuLayout::vocabulary()
{
    QFETCH(QString, holder);
    QFETCH(QList<int>, values);
    QFETCH(QStringList, keys);

    const QHash<QString, QMetaEnum> enums{
        {QStringLiteral("WindowContext"), QMetaEnum::fromType<MenuBar::WindowContext::Value>()},
        {QStringLiteral("Context"), QMetaEnum::fromType<MenuBar::Context::Value>()},
        {QStringLiteral("ItemType"), QMetaEnum::fromType<MenuBar::ItemType::Value>()},
        {QStringLiteral("MenuId"), QMetaEnum::fromType<MenuBar::MenuId::Value>()},
        {QStringLiteral("ActionId"), QMetaEnum::fromType<MenuBar::ActionId::Value>()},
        {QStringLiteral("ActionGroupId"), QMetaEnum::fromType<MenuBar::ActionGroupId::Value>()},
        {QStringLiteral("TextId"), QMetaEnum::fromType<MenuBar::TextId::Value>()},
        {QStringLiteral("Menu::ItemType"), QMetaEnum::fromType<Utils::Menu::ItemType::Value>()},
        {QStringLiteral("Menu::Appearance"), QMetaEnum::fromType<Utils::Menu::Appearance::Value>()}};
    // An unknown holder yields a default QMetaEnum, which is not valid. The check below turns a
    // mistyped row name into a failure instead of an empty comparison.
    const QMetaEnum metaEnum = enums.value(holder);
    QVERIFY(metaEnum.isValid());

    QStringList actualKeys;
    QList<int> actualValues;
    // Keys come in the order of declaration, so the comparison also fixes that order and notices a
    // key that was added without a row entry.
    for (int i = 0; i < metaEnum.keyCount(); ++i) {
        actualKeys << QString::fromLatin1(metaEnum.key(i));
        actualValues << metaEnum.value(i);
    }
    // Names are compared first: if a key was inserted or renamed, the message shows the name, and
    // not just a run of shifted numbers.
    QCOMPARE(actualKeys, keys);
    QCOMPARE(actualValues, values);
}

void TestMenuLayout::printing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // Whether the kind's check finds a key; unused for window contexts, which have no check.
    QTest::addColumn<bool>("known");

    const auto row = [](const char* kind, int value, const char* text, bool known) {
        // The row name is made from kind and value, as in "menu 77", so each pair should occur
        // once.
        QTest::addRow("%s %d", kind, value) << QString::fromLatin1(kind) << value << QString::fromLatin1(text) << known;
    };
    // The values are picked at the edges: 88 lies just below the first ActionId and 200 above the
    // last. EInvalid, here 166, is an ordinary key, so it prints by name and the check accepts it.
    row("action", 200, "Utils::MenuBar::ActionId::Value(200)", false);
    row("action", 105, "Utils::MenuBar::ActionId::Value(EMinimize)", true);
    row("action", 166, "Utils::MenuBar::ActionId::Value(EInvalid)", true);
    row("action", 88, "Utils::MenuBar::ActionId::Value(88)", false);
    row("window", -1, "Utils::MenuBar::WindowContext::Value(EAllContexts)", true);
    // 6 is the main and the communications window together (2 | 4). A combination has no key of
    // its own and prints as a number; it is not split into names.
    row("window", 6, "Utils::MenuBar::WindowContext::Value(6)", false);
    row("window", 8, "Utils::MenuBar::WindowContext::Value(ELoginWindow)", true);
    row("context", 47, "Utils::MenuBar::Context::Value(ECommsContactActions)", true);
    row("context", 37, "Utils::MenuBar::Context::Value(37)", false);
    row("type", 57, "Utils::MenuBar::ItemType::Value(ESeparator)", true);
    // 59 is a valid MenuId but no ItemType, so the check has to keep to its own enum. The rows for
    // 89 and 180 do the same for the neighbouring ranges.
    row("type", 59, "Utils::MenuBar::ItemType::Value(59)", false);
    row("menu", 77, "Utils::MenuBar::MenuId::Value(EProfile)", true);
    row("menu", 89, "Utils::MenuBar::MenuId::Value(89)", false);
    row("group", 175, "Utils::MenuBar::ActionGroupId::Value(ETransferToExecutive)", true);
    row("group", 180, "Utils::MenuBar::ActionGroupId::Value(180)", false);
    row("text", 184, "Utils::MenuBar::TextId::Value(EInvalid)", true);
    row("text", 185, "Utils::MenuBar::TextId::Value(185)", false);
}

void TestMenuLayout::printing()
{
    QFETCH(QString, kind);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(bool, known);

    using namespace Utils::MenuBar;
    // Window contexts are passed as unsigned bits, so the row's -1 arrives as 0xFFFFFFFF and must
    // still print as EAllContexts. There is no matching check function, hence the early return.
    if (kind == QLatin1String("window")) {
        QCOMPARE(windowContextToString(quint32(value)), text);
        return;
    }
    // Works because the printing and checking functions of all these kinds share one signature
    // each, taking a plain int. A new kind needs an entry here as well as rows.
    const QHash<QString, QPair<QString (*)(int), bool (*)(int)>> kinds{
        {QStringLiteral("action"), {&actionIdToString, &isActionId}},
        {QStringLiteral("context"), {&contextToString, &isContext}},
        {QStringLiteral("type"), {&itemTypeToString, &isItemType}},
        {QStringLiteral("menu"), {&menuIdToString, &isMenuId}},
        {QStringLiteral("group"), {&actionGroupIdToString, &isActionGroupId}},
        {QStringLiteral("text"), {&textIdToString, &isTextId}}};
    // Must come before the calls: for an unknown kind value() would return a pair of null function
    // pointers.
    QVERIFY(kinds.contains(kind));
    QCOMPARE(kinds.value(kind).first(value), text);
    QCOMPARE(kinds.value(kind).second(value), known);
}

void TestMenuLayout::itemCopies()
{
    // Fixes the defaults of an item made from window, type and id alone: no shortcut, visible in
    // all contexts, no tree context and no children.
    const LayoutItem plain(4, MenuBar::ItemType::EMenuBarAction, MenuBar::ActionId::EQuit);
    QCOMPARE(plain.getShortcut(), KeyboardShortcuts::sNone);
    QCOMPARE(plain.getVisibilityContext(), quint32(0xFFFFFFFF));
    QCOMPARE(plain.getContext(), MenuBar::Context::EInvalid);
    QCOMPARE(plain.getWindowContext(), quint32(4));
    QVERIFY(plain.getSubItems().isEmpty());

    const MenuBarLayout layout(4, MenuBar::MenuId::ECommsParticipant);
    QCOMPARE(layout.getSubItems().count(), 1);
    const LayoutItem& original = layout.getSubItems().first();
    const int originalCount = original.getSubItems().count();
    // The last child is the EProfile menu, which has children of its own. Counting both levels
    // shows whether a change to the copy reaches the original at either depth.
    const int originalProfileCount = original.getSubItems().last().getSubItems().count();

    LayoutItem copy = original;
    copy.getSubItems().removeFirst();
    // Has to happen before the append below, because afterwards last() would be the plain item and
    // the nested profile entries would stay untouched.
    copy.getSubItems().last().getSubItems().clear();
    copy.getSubItems().append(plain);

    // The copy lost its first child and gained one at the end, so its count is unchanged. The
    // first id and the nested count are what reveal shared data here.
    QCOMPARE(original.getSubItems().count(), originalCount);
    QCOMPARE(original.getSubItems().first().getId(), int(MenuBar::ActionId::EMuteParticipant));
    QCOMPARE(original.getSubItems().last().getSubItems().count(), originalProfileCount);

    // A layout copied into a handler is filtered on its own.
    MenuBarLayout filtered = layout;
    // With nothing set, entries such as EUnmuteParticipant and EPrivateChat are refused, so the
    // filtered copy is sure to shrink while the layout it came from keeps its count.
    Orq::Configuration::Config nothingAllowed;
    MenuBarLayoutFilter::filter(&nothingAllowed, filtered);
    QVERIFY(filtered.getSubItems().first().getSubItems().count() < originalCount);
    QCOMPARE(layout.getSubItems().first().getSubItems().count(), originalCount);
}

void TestMenuLayout::trees_data()
{
    QTest::addColumn<uint>("windowContext");
    // A Context, a MenuId for a one-menu layout, or 0 for the window's own tree.
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("expected");

    // Context 0 is turned into EInvalid by trees(), and the layout then picks the tree that goes
    // with the window.
    QTest::newRow("main window") << 2u << 0
                                 << FileMenuMain + EditMenu + ContactsMenu + CallsMenu + ConversationsMenu
            + WindowMenuMain + HelpMenu;
    QTest::newRow("communications window")
        << 4u << 0 << FileMenuComms + EditMenu + CallsMenu + CommunicationMenu + WindowMenuComms + HelpMenu;
    QTest::newRow("login window") << 8u << 0 << LoginTree;
    // Naming the window's context outright must give the same tree as leaving it out in the first
    // row.
    QTest::newRow("main window, its context named")
        << 2u << int(MenuBar::Context::EMainWindow)
        << FileMenuMain + EditMenu + ContactsMenu + CallsMenu + ConversationsMenu + WindowMenuMain + HelpMenu;
    // 16 is not one of the WindowContext values, so the tree is empty. The errors logged on the
    // way are checked in layoutFailures().
    QTest::newRow("no window") << 16u << 0 << QString();

    // EDeleteContacts is added to the end of the profile menu here and in no other row. The whole
    // profile is shifted by one level because it hangs below "menu EProfile".
    QTest::newRow("selected contacts") << 2u << int(MenuBar::Context::ESelectedContactsActions)
                                       << ContactCommsActions + QStringLiteral("menu EProfile\n")
            + indented(ProfileHead + ProfileBody + QStringLiteral("EDeleteContacts [sDeleteContact]"), 1);
    QTest::newRow("contacts communications")
        << 2u << int(MenuBar::Context::EContactsCommsActions) << ContactCommsActions;
    // Close to ProfileBody, but without the second separator and EAddContact, which is why it is
    // written out instead of reusing the fragment.
    QTest::newRow("contact editing") << 4u << int(MenuBar::Context::EContactsEditActions) << QStringLiteral(R"(
orq 15
sep
orq 16 [sSetAsFavorite]
orq 17
menu EAddToGroup
menu ERemoveFromGroup
sep
orq 21
orq 22
orq 23 [sDeleteContact]
)");
    // The first two entries carry the same shortcut, sAnswerIncomingCallWithAudio; that is
    // expected.
    QTest::newRow("incoming call") << 2u << int(MenuBar::Context::EIncomingCall) << QStringLiteral(R"(
EAcceptIncomingVekCall [sAnswerIncomingCallWithAudio]
EAnswerIncomingCallWithAudio [sAnswerIncomingCallWithAudio]
EAnswerIncomingCallWithVideo [sAnswerIncomingCallWithVideo]
EDeclineIncomingCall [sDeclineIncomingCall]
)");
    QTest::newRow("communication actions") << 4u << int(MenuBar::Context::ECommsActions) << QStringLiteral(R"(
orq 3 [sChat]
orq 4 [sCall]
orq 6 [sVekCall]
orq 5 [sVideoCall]
)");
    // The ids are those of the ordinary call actions, but with shortcuts of their own. The context
    // in parentheses is what marks them as belonging to voice mail.
    QTest::newRow("voice mail") << 2u << int(MenuBar::Context::EVoiceMailCommsActions) << QStringLiteral(R"(
orq 4 [sCallVoiceMail] (EVoiceMailCommsActions)
orq 6 [sVekCallVoiceMail] (EVoiceMailCommsActions)
orq 5 [sVideoCallVoiceMail] (EVoiceMailCommsActions)
)");
    QTest::newRow("communication contact") << 4u << int(MenuBar::Context::ECommsContactActions) << QStringLiteral(R"(
orq 8 [sJoinRoom]
orq 9 [sInviteToMyRoom]
orq 12 [sEmail]
orq 13
orq 14
menu EProfile
)") + indented(ProfileHead + ProfileEditing + ProfileBody, 1);
    // The context column holds a MenuId here, so the menu itself is the single top-level item. Its
    // profile entries lie two levels down and are shifted by 2.
    QTest::newRow("participant menu") << 4u << int(MenuBar::MenuId::ECommsParticipant) << QStringLiteral(R"(
menu ECommsParticipant
  EMuteParticipant
  EUnmuteParticipant
  EPrivateChat
  EDismissParticipant
  EPromoteToModerator
  EDemoteFromModerator
  sep
  menu EProfile
)") + indented(ProfileHead + ProfileBody, 2);
    QTest::newRow("voice mail menu") << 2u << int(MenuBar::MenuId::EVoiceMail) << QStringLiteral(R"(
menu EVoiceMail
  EShowVoiceMails
  sep
  group EVoiceMailCommsActions
)");
}

void TestMenuLayout::trees()
{
    QFETCH(uint, windowContext);
    QFETCH(int, context);
    QFETCH(QString, expected);

    // One column can serve both constructors because the ranges do not meet: contexts end at 48
    // and menu ids begin at 59, and 0 lies in neither.
    const MenuBarLayout layout = MenuBar::isMenuId(context)
        ? MenuBarLayout(windowContext, MenuBar::MenuId::Value(context))
        : MenuBarLayout(windowContext, context ? MenuBar::Context::Value(context) : MenuBar::Context::EInvalid);
    QCOMPARE(layout.getWindowContext(), windowContext);
    QVERIFY(sameLines(describeTree(layout), expectedLines(expected)));
}

void TestMenuLayout::countItems_data()
{
    QTest::addColumn<uint>("windowContext");
    QTest::addColumn<int>("context");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("count");

    const int action = MenuBar::ItemType::EMenuBarAction;
    const int menu = MenuBar::ItemType::EMenu;
    // The action sits inside the profile menu, not at the top level, so a count of 1 shows that
    // the search goes into sub menus.
    QTest::newRow("delete contacts, selected contacts") << 2u << int(MenuBar::Context::ESelectedContactsActions)
                                                        << action << int(MenuBar::ActionId::EDeleteContacts) << 1;
    // This context has a profile menu as well, but without EDeleteContacts, so the count has to be
    // 0.
    QTest::newRow("delete contacts, communication contact")
        << 4u << int(MenuBar::Context::ECommsContactActions) << action << int(MenuBar::ActionId::EDeleteContacts) << 0;
    QTest::newRow("voice mails, twice in the main window")
        << 2u << 0 << action << int(MenuBar::ActionId::EShowVoiceMails) << 2;
    QTest::newRow("minimize, in no tree") << 2u << 0 << action << int(MenuBar::ActionId::EMinimize) << 0;
    QTest::newRow("zoom, in no tree") << 4u << 0 << action << int(MenuBar::ActionId::EZoom) << 0;
    // A matching menu counts once, whatever it holds.
    QTest::newRow("a menu") << 2u << 0 << menu << int(MenuBar::MenuId::EShowOrMarkCalls) << 1;
    // The main window has many separators, yet none is counted: type and id must both match.
    QTest::newRow("a separator id of another type") << 2u << 0 << action << int(LayoutItem::SeparatorId) << 0;
    // The number 3 is also used by a provider action in the calls menu, so the type is what makes
    // the result clear.
    QTest::newRow("chat, as platform action")
        << 2u << int(MenuBar::Context::ESelectedContactsActions) << int(MenuBar::ItemType::EORQAction) << 3 << 1;
}

void TestMenuLayout::countItems()
{
    QFETCH(uint, windowContext);
    QFETCH(int, context);
    QFETCH(int, type);
    QFETCH(int, id);
    QFETCH(int, count);

    const MenuBarLayout layout(windowContext, context ? MenuBar::Context::Value(context) : MenuBar::Context::EInvalid);
    QCOMPARE(layout.countItems(MenuBar::ItemType::Value(type), id), count);
}

void TestMenuLayout::actionItems_data()
{
    QTest::addColumn<uint>("windowContext");
    QTest::addColumn<int>("context");
    QTest::addColumn<bool>("forSectionHandler");
    QTest::addColumn<QString>("expected");

    // The flat list leaves out separators. For a section, the menus EAddToGroup and
    // ERemoveFromGroup stay as entries of their own.
    QTest::newRow("contact editing, for a section")
        << 2u << int(MenuBar::Context::EContactsEditActions) << true << QStringLiteral(R"(
orq 15
orq 16 [sSetAsFavorite]
orq 17
menu EAddToGroup
menu ERemoveFromGroup
orq 21
orq 22
orq 23 [sDeleteContact]
)");
    // The stretch that both selected contacts rows have in common. The profile entries follow
    // directly after orq 14 because the EProfile menu is replaced by what it holds.
    const QString selectedContacts = QStringLiteral(R"(
orq 3 [sChat]
orq 4 [sCall]
orq 6 [sVekCall]
orq 5 [sVideoCall]
orq 8 [sJoinRoom]
orq 9 [sInviteToMyRoom]
orq 12 [sEmail]
orq 13
orq 14
orq 18 [sViewProfile]
orq 19
orq 15
orq 16 [sSetAsFavorite]
orq 17
)");
    // Without the section flag the label is listed and the two group menus are not; the next row
    // shows the reverse.
    QTest::newRow("selected contacts") << 2u << int(MenuBar::Context::ESelectedContactsActions) << false
                                       << QStringLiteral("label ESelectedContactName\n") + selectedContacts
            + QStringLiteral(R"(
orq 21
orq 22
EAddContact
orq 23 [sDeleteContact]
EDeleteContacts [sDeleteContact]
)");
    QTest::newRow("selected contacts, for a section")
        << 2u << int(MenuBar::Context::ESelectedContactsActions) << true << selectedContacts + QStringLiteral(R"(
menu EAddToGroup
menu ERemoveFromGroup
orq 21
orq 22
EAddContact
orq 23 [sDeleteContact]
EDeleteContacts [sDeleteContact]
)");
    // The window's own tree is flattened too: its four menu titles and the separators are gone,
    // and the entries keep their order across the menus.
    QTest::newRow("login window") << 8u << 0 << false << QStringLiteral(R"(
app 0
app 1 [sPreferences]
ESignIn
ECancelSignIn
EQuit [sQuit]
ECut [sCut]
ECopy [sCopy]
EPaste [sPaste]
ESelectAll [sSelectAll]
app 16 [sHelp]
)");
}

void TestMenuLayout::actionItems()
{
    QFETCH(uint, windowContext);
    QFETCH(int, context);
    QFETCH(bool, forSectionHandler);
    QFETCH(QString, expected);

    const MenuBarLayout layout(windowContext, context ? MenuBar::Context::Value(context) : MenuBar::Context::EInvalid);
    QStringList lines;
    // Items are described one by one without going into their children, so each entry has to be in
    // the returned list itself to get a line.
    for (const LayoutItem& item : layout.getActionItems(forSectionHandler))
        lines << describeLayout(item, windowContext);
    QVERIFY(sameLines(lines, expectedLines(expected)));
}

void TestMenuLayout::layoutFailures()
{
    const MenuBarLayout noWindow(16);
    QVERIFY(noWindow.getSubItems().isEmpty());
    QCOMPARE(noWindow.getContext(), MenuBar::Context::EInvalid);
    // The list is compared whole and in order, so an additional record, or one fewer, fails the
    // test just as a changed text would.
    QCOMPARE(logRecords(),
        QStringList({QStringLiteral("ERROR invalid context: Utils::MenuBar::WindowContext::Value(16)"),
            QStringLiteral("ERROR false failed"), QStringLiteral("ERROR false failed"),
            QStringLiteral("ERROR invalid context: Utils::MenuBar::WindowContext::Value(16)"),
            QStringLiteral("ERROR false failed")}));

    // init() clears only between tests. Clearing here as well keeps the five records above out of
    // the next comparison.
    ApacheLogger::clearLogs(true);
    const MenuBarLayout main(2);
    // createSubItems() demands a menu as parent. Given anything else it logs the failed assertion
    // and hands the item back as it was, without children.
    const LayoutItem notAMenu(2, MenuBar::ItemType::EMenuBarAction, MenuBar::ActionId::EQuit);
    const LayoutItem unchanged = main.createSubItems(notAMenu, MenuBar::Context::EMainWindow);
    QCOMPARE(unchanged.getType(), MenuBar::ItemType::EMenuBarAction);
    QVERIFY(unchanged.getSubItems().isEmpty());
    // Menus filled only at run time have no entries here.
    const LayoutItem addToGroup(2, MenuBar::ItemType::EMenu, MenuBar::MenuId::EAddToGroup);
    QVERIFY(main.createSubItems(addToGroup, MenuBar::Context::EMainWindow).getSubItems().isEmpty());
    // One record for each of the two calls above. Building the main layout adds none, although
    // that also happens after the log was cleared.
    QCOMPARE(logRecords(),
        QStringList({QStringLiteral("ERROR parent.getType() == MenuBar::ItemType::EMenu failed. Returning from failed "
                                    "assertion with return value"),
            QStringLiteral("ERROR false failed")}));

    ApacheLogger::clearLogs(true);
    MenuBarLayout growing(8);
    const int loginMenus = growing.getSubItems().count();
    // An invalid context adds nothing and logs one error; the items already there stay.
    growing.createLayout(MenuBar::Context::EInvalid);
    QCOMPARE(growing.getSubItems().count(), loginMenus);
    // createLayout() appends to what the layout holds and does not replace it: four login menus
    // plus the four incoming call actions make eight.
    growing.createLayout(MenuBar::Context::EIncomingCall);
    QCOMPARE(growing.getSubItems().count(), loginMenus + 4);
    QCOMPARE(logRecords(), QStringList{QStringLiteral("ERROR false failed")});
}

void TestMenuLayout::filterRules_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    // "null", or the ids that are true and the strings ("23=automatic"); everything else is unset.
    QTest::addColumn<QString>("config");
    QTest::addColumn<bool>("stays");

    const auto row = [](const char* name, int type, int id, const char* config, bool stays) {
        // The configuration is part of the row name, because many rules are tried under the same
        // name with several configurations.
        QTest::addRow("%s [%s]", name, config) << type << id << QString::fromLatin1(config) << stays;
    };
    const auto action = [&row](const char* name, int id, const char* config, bool stays) {
        row(name, MenuBar::ItemType::EMenuBarAction, id, config, stays);
    };
    const auto menu = [&row](const char* name, int id, const char* config, bool stays) {
        row(name, MenuBar::ItemType::EMenu, id, config, stays);
    };
    using A = MenuBar::ActionId;
    using M = MenuBar::MenuId;
    using G = MenuBar::ActionGroupId;

    // The first five rows use types that the filter passes whatever is set, so an empty
    // configuration is enough to show it.
    row("platform action", MenuBar::ItemType::EORQAction, 23, "", true);
    row("window action", MenuBar::ItemType::ECommsWindowAction, 25, "", true);
    row("layout", MenuBar::ItemType::ELayout, MenuBar::Context::ESelectedContactsActions, "", true);
    row("label", MenuBar::ItemType::EText, MenuBar::TextId::EParticipants, "", true);
    row("separator", MenuBar::ItemType::ESeparator, LayoutItem::SeparatorId, "", true);

    // 204 is required and 377 overrules it: with both set the action goes. The outgoing call below
    // shows that 377 alone does not enable anything.
    row("incoming calls", MenuBar::ItemType::EProviderAction, 3, "204", true);
    row("incoming calls", MenuBar::ItemType::EProviderAction, 3, "204 377", false);
    row("incoming calls", MenuBar::ItemType::EProviderAction, 3, "", false);
    row("outgoing calls", MenuBar::ItemType::EProviderAction, 4, "204", true);
    row("outgoing calls", MenuBar::ItemType::EProviderAction, 4, "377", false);
    // Provider actions without a rule stay, as do menu bar actions without one, such as EQuit
    // further down.
    row("about", MenuBar::ItemType::EProviderAction, 0, "", true);

    row("transfer to executive group", MenuBar::ItemType::EActionGroup, G::ETransferToExecutive, "419", true);
    row("transfer to executive group", MenuBar::ItemType::EActionGroup, G::ETransferToExecutive, "", false);
    row("call settings group", MenuBar::ItemType::EActionGroup, G::ECallSettings, "376", true);
    row("call settings group", MenuBar::ItemType::EActionGroup, G::ECallSettings, "", false);
    row("contact groups", MenuBar::ItemType::EActionGroup, G::EGroups, "", true);

    action("mute", A::EMuteMicrophone, "106", true);
    action("volume down", A::EVolumeDown, "", false);
    action("change photo", A::EChangeProfilePhoto, "10", true);
    action("clear photo", A::EClearProfilePhoto, "", false);
    action("my room", A::EOpenMyRoom, "81", true);
    action("email invitation", A::EEmailMyRoomInvitation, "", false);
    action("directory", A::EOpenEnterpriseDirectory, "160", true);
    action("directory", A::EOpenEnterpriseDirectory, "", false);
    // 134 alone is not enough here, but 131 next to it is. The third row shows that 134 is not
    // needed for this.
    action("mark all viewed", A::EMarkAllHistoryAsViewed, "134", false);
    action("mark all viewed", A::EMarkAllHistoryAsViewed, "134 131", true);
    action("mark all viewed", A::EMarkAllHistoryAsViewed, "106 131", true);
    action("dialpad", A::EShowDialpad, "363", true);
    action("dialpad", A::EShowDialpad, "", false);
    action("in-call dialpad", A::EShowInCallDialpad, "106", true);
    action("web links", A::EShowWebLinks, "388", true);
    action("web links", A::EShowWebLinks, "", false);
    action("hub", A::EShowHub, "394", true);
    action("team telephony", A::ETeamTelephony, "162", true);
    action("team telephony", A::ETeamTelephony, "", false);
    action("show voice mails", A::EShowVoiceMails, "131", true);
    // The voice mail menu stays when 133 holds an address, but this action does not; it stays with
    // 131.
    action("show voice mails", A::EShowVoiceMails, "133=sip:vm@example.org", false);
    action("show comms window", A::EShowCommsWindow, "363", true);
    action("open comms tab", A::EOpenCommsTab, "", false);
    action("hide comms window", A::EHideCommsWindow, "134", true);
    action("chat history", A::EShowAllChatHistory, "134", true);
    action("private chat", A::EPrivateChat, "", false);
    action("lock conference", A::ELockAudioConference, "90", true);
    action("unmute participant", A::EUnmuteParticipant, "", false);
    // The participant list stays with 134, but neither 363 nor 90 is enough alone, although 90
    // alone keeps the lock action above. For dismissing a participant 363 and 90 are set together.
    action("view participants", A::EViewParticipants, "134", true);
    action("view participants", A::EViewParticipants, "363", false);
    action("view participants", A::EViewParticipants, "90", false);
    action("dismiss participant", A::EDismissParticipant, "363 90", true);
    // This rule works the other way round: a value takes the action away. The comparison ignores
    // case and also covers "automatic-ldap", while another value or none at all leaves the action
    // in place.
    action("import profile", A::EImportProfile, "23=automatic-ldap", false);
    action("import profile", A::EImportProfile, "23=Automatic-LDAP", false);
    action("import profile", A::EImportProfile, "23=AUTOMATIC", false);
    action("import profile", A::EImportProfile, "23=manual", true);
    action("import profile", A::EImportProfile, "", true);
    action("send file", A::ESendFile, "176", true);
    action("send file", A::ESendFile, "", false);
    // The share actions need two values at once: 336 together with 314 for sharing from here, or
    // 336 together with 318 for the participant's share. Either half alone is refused.
    action("start share", A::EStartShare, "336 314", true);
    action("pause share", A::EPauseShare, "336", false);
    action("stop share", A::EStopShare, "314", false);
    action("stop participant share", A::EStopParticipantShare, "336 318", true);
    action("allow participant share", A::EAllowParticipantShare, "336 314", false);
    // Stays refused even with both share pairs set and calls and chat added, so none of these
    // values brings it back.
    action("show app when sharing", A::EShowAppWhenSharing, "336 314 318 106 134", false);
    action("transfer to executive", A::ETransferToExecutive, "419", true);
    action("transfer to executive", A::ETransferToExecutive, "", false);
    action("quit", A::EQuit, "", true);
    action("minimize", A::EMinimize, "", true);
    // 200 is no ActionId at all. The filter passes what it has no rule for, so an unknown id
    // stays.
    action("unknown action", 200, "", true);

    // Either 204 or 363 is enough to keep the menu, and it goes when neither is set.
    menu("calls", M::ECalls, "", false);
    menu("calls", M::ECalls, "204", true);
    menu("calls", M::ECalls, "363", true);
    menu("conversations", M::EConversations, "134", true);
    menu("conversations", M::EConversations, "", false);
    menu("executive assistant", M::EExecutiveAssistant, "419", true);
    menu("executive assistant", M::EExecutiveAssistant, "", false);
    // Either a mailbox in 133 or the value 131 keeps the menu. An empty string in 133 counts as no
    // mailbox.
    menu("voice mail", M::EVoiceMail, "133=sip:vm@example.org", true);
    menu("voice mail", M::EVoiceMail, "131", true);
    menu("voice mail", M::EVoiceMail, "133=", false);
    // 314 alone keeps the menu although the share actions also ask for 336, so a menu and its
    // entries are judged by separate rules.
    menu("sharing", M::ESharing, "314", true);
    menu("sharing", M::ESharing, "", false);
    menu("transfer to", M::ETransferTo, "94", true);
    menu("transfer to", M::ETransferTo, "", false);
    // A conference needs group calls from this computer or from the desk phone; chat or video
    // alone do not make one.
    menu("conference with", M::EConferenceWith, "106", true);
    menu("conference with", M::EConferenceWith, "363", true);
    menu("conference with", M::EConferenceWith, "110 134", false);
    menu("conference with", M::EConferenceWith, "", false);
    menu("show or mark calls", M::EShowOrMarkCalls, "222", true);
    menu("show or mark chats", M::EShowOrMarkChats, "", false);
    menu("show or mark voice mails", M::EShowOrMarkVoiceMails, "131", true);
    menu("call security", M::ECallSecurity, "98", true);
    menu("call security", M::ECallSecurity, "", false);
    menu("call recording", M::ECallRecording, "97", true);
    menu("my room invitations", M::EMyRoomInvitations, "", false);
    menu("profile photo", M::EProfilePhoto, "10", true);
    menu("availability", M::EAvailability, "", false);
    // 363 and 110 together keep the menu, whereas 106 alone does not.
    menu("default call type", M::EDefaultCallType, "363 110", true);
    menu("default call type", M::EDefaultCallType, "106", false);
    menu("file", M::EFileOrAppName, "", true);
    menu("contact", M::EContact, "", true);

    // Without a configuration nothing that needs a value stays, and nothing crashes.
    menu("calls", M::ECalls, "null", false);
    menu("voice mail", M::EVoiceMail, "null", false);
    menu("conference with", M::EConferenceWith, "null", false);
    // Stays without a configuration for the same reason as with an empty one: only a matching
    // value would remove it.
    action("import profile", A::EImportProfile, "null", true);
    action("mark all viewed", A::EMarkAllHistoryAsViewed, "null", false);
    action("quit", A::EQuit, "null", true);
    row("incoming calls", MenuBar::ItemType::EProviderAction, 3, "null", false);
    row("call settings group", MenuBar::ItemType::EActionGroup, G::ECallSettings, "null", false);
}

void TestMenuLayout::filterRules()
{
    QFETCH(int, type);
    QFETCH(int, id);
    QFETCH(QString, config);
    QFETCH(bool, stays);

    // The filter gets a plain pointer, so the object is held here until isEnabled() has returned.
    // For "null" the pointer passed is null.
    const std::unique_ptr<Orq::Configuration::Config> configuration = makeConfig(config);
    const LayoutItem item(2, MenuBar::ItemType::Value(type), id);
    QCOMPARE(MenuBarLayoutFilter(configuration.get()).isEnabled(item), stays);
}

void TestMenuLayout::filterTrees_data()
{
    QTest::addColumn<uint>("windowContext");
    // A MenuId for a one-menu layout, or 0 for the window's own tree.
    QTest::addColumn<int>("menuId");
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("expected");

    // The calls and conversations menus disappear with all they hold. In the window menu the
    // refused entries go but their separators stay, which leaves three in a row before "app 2".
    const QString mainNothingAllowed = FileMenuMain + EditMenu + ContactsMenu + QStringLiteral(R"(
menu EWindow
  EAlwaysOnTop [sAlwaysOnTop]
  sep
  ECloseTab [sCloseWindow]
  ESelectNextTab [sSelectNextTab]
  ESelectPreviousTab [sSelectPreviousTab]
  sep
  EOwnProfile
  sep
  EOpenContacts [sContacts]
  sep
  sep
  sep
  app 2
)") + HelpMenu;
    QTest::newRow("main window, nothing allowed") << 2u << 0 << QString() << mainNothingAllowed;
    // No configuration must filter exactly like an empty one, hence the same expected tree.
    QTest::newRow("main window, no configuration") << 2u << 0 << QStringLiteral("null") << mainNothingAllowed;
    // 204 keeps the calls menu with "app 3" and "app 4", and 376 keeps the call settings group.
    // Mute, volume and the voice mail menu are still refused, and their separators remain.
    QTest::newRow("main window, calls allowed")
        << 2u << 0 << QStringLiteral("204 376") << FileMenuMain + EditMenu + ContactsMenu + QStringLiteral(R"(
menu ECalls
  sep
  group ECallSettings
  sep
  app 3
  app 4
  layout EIncomingCall
  sep
  menu ERetrieveParkedCall
  group ECallPullAndPark
  sep
  sep
  sep
  app 21
)") + QStringLiteral(R"(
menu EWindow
  EAlwaysOnTop [sAlwaysOnTop]
  sep
  ECloseTab [sCloseWindow]
  ESelectNextTab [sSelectNextTab]
  ESelectPreviousTab [sSelectPreviousTab]
  sep
  EOwnProfile
  sep
  EOpenContacts [sContacts]
  sep
  sep
  sep
  app 2
)") + HelpMenu;
    // 94 keeps the menu itself. The executive action and the executive group need 419 and go, so
    // the two separators that stood around that group now come first.
    QTest::newRow("transfer menu, its entries refused")
        << 4u << int(MenuBar::MenuId::ETransferTo) << QStringLiteral("94") << QStringLiteral(R"(
menu ETransferTo
  sep
  sep
  group ETransferToCommunications
  sep
  window ActionTransferCallNew
)");
    // The refused menu is the layout's only item, so nothing is left and the expected listing has
    // no lines.
    QTest::newRow("transfer menu refused with its entries")
        << 4u << int(MenuBar::MenuId::ETransferTo) << QString() << QString();
    // 314 and 336 keep the four actions for sharing from here. The entries for the participant's
    // share and the one for showing the application go, so the separator ends the menu.
    QTest::newRow("sharing menu") << 4u << int(MenuBar::MenuId::ESharing) << QStringLiteral("314 336")
                                  << QStringLiteral(R"(
menu ESharing
  EStartShare
  EPauseShare
  EResumeShare
  EStopShare
  sep
)");
}

void TestMenuLayout::filterTrees()
{
    QFETCH(uint, windowContext);
    QFETCH(int, menuId);
    QFETCH(QString, config);
    QFETCH(QString, expected);

    const std::unique_ptr<Orq::Configuration::Config> configuration = makeConfig(config);
    MenuBarLayout layout
        = menuId ? MenuBarLayout(windowContext, MenuBar::MenuId::Value(menuId)) : MenuBarLayout(windowContext);
    // Filters in place, which is why the layout is not const here, unlike in trees().
    MenuBarLayoutFilter::filter(configuration.get(), layout);
    QVERIFY(sameLines(describeTree(layout), expectedLines(expected)));
}

void TestMenuLayout::filterFailures()
{
    // The missing configuration is reported by the constructor already; no item has been asked
    // about at this point.
    const MenuBarLayoutFilter noConfig(nullptr);
    QCOMPARE(logRecords(), QStringList{QStringLiteral("ERROR config failed")});

    ApacheLogger::clearLogs(true);
    Orq::Configuration::Config config;
    const MenuBarLayoutFilter filter(&config);
    // An invalid type is reported in the log, but the item still counts as enabled, in line with
    // the other cases for which the filter has no rule.
    QVERIFY(filter.isEnabled(LayoutItem(2, MenuBar::ItemType::EInvalid, 0)));
    QCOMPARE(logRecords(),
        QStringList({QStringLiteral("ERROR invalid type: Utils::MenuBar::ItemType::Value(EInvalid)"),
            QStringLiteral("ERROR false failed")}));
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a source file
// and not in a header.
SOFTPHONE_TEST_MAIN_CORE(TestMenuLayout)

#include "tst_menulayout.moc"
