/*
 * Checks the key sequence that KeyboardShortcuts::getShortcut gives for a number, together with
 * the log records it writes on the way. table_data() holds the expected name, sequence and
 * optional extra record for each number, and table() makes the call and compares both results. The
 * log is shared state: initTestCase() gives the logger a temporary directory and opens it to all
 * levels, init() empties the log before each row, and logRecords() parses what the call left
 * there. A changed shortcut, name or record wording has to be repeated here.
 */
#include "testmain.h"

#include "Utils/Menu/keyboard_shortcuts.h"

#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <climits>

using Utils::KeyboardShortcuts;
using ZQ::Core::Logging::ApacheLogger;

namespace {

// The members follow the order of the pattern's capture groups, because logRecords() fills them by
// position.
struct Record
{
    QString level;
    QString logger;
    QString function;
    QString text;
};

// Records of the log file, oldest first.
QList<Record> logRecords()
{
    // The last group accepts an empty text and keeps trailing blanks, which matters for shortcuts
    // whose sequence prints as nothing.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\S+ \S+ \[0x[0-9a-f]+\] (\S+) (\S+) \S+:\d+ (\S+) - (.*)$)"));
    QFile file(ApacheLogger::currentLogFile());
    // An unreadable file gives an empty list, which table() reports as a mismatch, since it
    // expects at least the trace record.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Record> records;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = pattern.match(line);
        // Lines of another shape are skipped silently, so a changed log layout shows up as missing
        // records, not as a parse error.
        if (match.hasMatch())
            records.append({match.captured(1), match.captured(2), match.captured(3), match.captured(4)});
    }
    return records;
}

// Portable text is read the same way on every platform and in every language, unlike native text.
QKeySequence chord(const char* portableText)
{
    return QKeySequence(QString::fromLatin1(portableText), QKeySequence::PortableText);
}

// The voice mail rows expect this text on whatever platform the test runs, despite its wording.
const QString VoiceMailRecord = QStringLiteral("Voice mail shortcuts removed for now on Windows");

} // namespace

class TestShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void table_data();
    void table();

private:
    QTemporaryDir m_Logs;
};

void TestShortcuts::initTestCase()
{
    QVERIFY(m_Logs.isValid());
    ApacheLogger::CopyLogConfiguration(QString(), m_Logs.path());
    // The trace record has level DEBUG, so a higher threshold would suppress it and make the rows
    // fail.
    ApacheLogger::setLevel(QStringLiteral("AppLogger"), ZQ::Core::Logging::ThresholdAll);
    ApacheLogger::ReStart();
    QVERIFY(ApacheLogger::isRunning());
}

void TestShortcuts::init()
{
    // Qt Test calls init() before every data row, so table() sees only the records of its own
    // call.
    ApacheLogger::clearLogs(true);
}

void TestShortcuts::table_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QKeySequence>("sequence");
    // Level and text of the record written before the trace record; empty level when none.
    QTest::addColumn<QString>("extraLevel");
    QTest::addColumn<QString>("extraText");

    // Leaves the extra record empty, so that table() expects the trace record alone.
    const auto row = [](int id, const char* name, const QKeySequence& sequence) {
        QTest::addRow("%d %s", id, name) << id << QString::fromLatin1(name) << sequence << QString() << QString();
    };
    // QKeySequence picks the platform's primary binding for a standard key, so these expectations
    // vary with the platform and are empty where it has none.
    const auto standard
        = [&row](int id, const char* name, QKeySequence::StandardKey key) { row(id, name, QKeySequence(key)); };

    // Number 0 gives an empty sequence without an error, which sets it apart from the numbers out
    // of range at the end.
    row(0, "sNone", QKeySequence());
    standard(1, "sUndo", QKeySequence::Undo);
    standard(2, "sRedo", QKeySequence::Redo);
    standard(3, "sCopy", QKeySequence::Copy);
    standard(4, "sCut", QKeySequence::Cut);
    standard(5, "sPaste", QKeySequence::Paste);
    standard(6, "sSelectAll", QKeySequence::SelectAll);
    standard(7, "sFind", QKeySequence::Find);
    standard(8, "sFindAgain", QKeySequence::FindNext);
    row(9, "sMinimize", chord("Ctrl+M"));
    row(10, "sCloseWindow", chord("Ctrl+W"));
    row(11, "sSelectNextTab", chord("Ctrl+Tab"));
    row(12, "sSelectPreviousTab", chord("Ctrl+Shift+Tab"));
    row(13, "sNextWindow", chord("Ctrl+Alt+Right"));
    row(14, "sPreviousWindow", chord("Ctrl+Alt+Left"));
    row(15, "sZoomIn", QKeySequence(Qt::CTRL | Qt::Key_Plus));
    row(16, "sZoomOut", QKeySequence(Qt::CTRL | Qt::Key_Minus));
    row(17, "sAlwaysOnTop", chord("Ctrl+T"));
    row(18, "sSignOut", chord("Ctrl+O"));
    standard(19, "sPreferences", QKeySequence::Preferences);
    standard(20, "sHelp", QKeySequence::HelpContents);
    row(21, "sQuit", chord("Ctrl+Q"));
    row(22, "sNewContact", chord("Ctrl+N"));
    row(23, "sSetAsFavorite", chord("Ctrl+Shift+F"));
    row(24, "sDeleteContact", chord("Ctrl+Del"));
    row(25, "sNewGroup", chord("Ctrl+Shift+N"));
    row(26, "sMoveFirst", chord("Ctrl+Shift+Up"));
    row(27, "sMoveLast", chord("Ctrl+Shift+Down"));
    row(28, "sPullCall", chord("Ctrl+P"));
    row(29, "sParkCall", chord("Ctrl+Shift+P"));
    row(30, "sRetrieveParkedCall", chord("Ctrl+Alt+Shift+P"));
    standard(31, "sSaveProfile", QKeySequence::Save);
    row(32, "sDoNotDisturb", chord("Ctrl+D"));
    row(33, "sChat", chord("Ctrl+1"));
    row(34, "sCall", chord("Ctrl+2"));
    row(35, "sVekCall", chord("Ctrl+3"));
    row(36, "sVideoCall", chord("Ctrl+4"));
    row(37, "sJoinRoom", chord("Ctrl+5"));
    row(38, "sInviteToMyRoom", chord("Ctrl+Shift+5"));
    row(39, "sEmail", chord("Ctrl+6"));
    row(40, "sViewProfile", chord("Ctrl+I"));
    // These numbers are valid but have no sequence, and the call says so: two records are
    // expected, INFO first and then DEBUG.
    for (const auto& voiceMail : {std::make_pair(41, "sCallVoiceMail"), std::make_pair(42, "sVekCallVoiceMail"),
             std::make_pair(43, "sVideoCallVoiceMail")}) {
        QTest::addRow("%d %s", voiceMail.first, voiceMail.second)
            << voiceMail.first << QString::fromLatin1(voiceMail.second) << QKeySequence() << "INFO" << VoiceMailRecord;
    }
    row(44, "sMute", chord("Ctrl+Space"));
    row(45, "sVolumeUp", chord("Ctrl+Up"));
    row(46, "sVolumeDown", chord("Ctrl+Down"));
    row(47, "sHoldCall", chord("Ctrl+Shift+H"));
    row(48, "sInCallDialpad", chord("Ctrl+Shift+I"));
    row(49, "sTransferToExecutive", chord("Ctrl+Shift+T"));
    row(50, "sOpenShareSelector", chord("Ctrl+U"));
    row(51, "sStopShare", chord("Ctrl+Shift+U"));
    row(52, "sAnswerIncomingCallWithAudio", chord("Ctrl+7"));
    row(53, "sAnswerIncomingCallWithVideo", chord("Ctrl+8"));
    row(54, "sDeclineIncomingCall", chord("Ctrl+9"));
    row(55, "sSendFile", chord("Ctrl+Shift+S"));
    row(56, "sPresenceAvailable", chord("Ctrl+Shift+A"));
    row(57, "sPresenceAway", chord("Ctrl+Shift+Y"));
    row(58, "sPresenceBusy", chord("Ctrl+Shift+B"));
    row(59, "sPresenceOffline", chord("Ctrl+Shift+O"));
    row(60, "sContacts", chord("Ctrl+Shift+C"));
    row(61, "sDialpad", chord("Ctrl+Shift+D"));
    row(62, "sEnterpriseDirectory", chord("Ctrl+Shift+E"));
    row(63, "sMyRoom", chord("Ctrl+Shift+R"));
    row(64, "sWebLinks", chord("Ctrl+Shift+W"));
    row(65, "sHub", chord("Ctrl+Shift+U"));
    row(66, "sHistoryChats", chord("Ctrl+Shift+F1"));
    row(67, "sHistoryCalls", chord("Ctrl+Shift+F2"));
    row(68, "sHistoryVoicemails", chord("Ctrl+Shift+F3"));
    row(69, "sShowMainWindow", chord("Ctrl+Shift+M"));
    row(70, "sShowSessionDebugWindow", chord("Ctrl+Alt+Shift+N"));
    row(71, "sShowStyleView", QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | 0x96));
    row(72, "sStyleViewToggleFontSelector", chord("Ctrl+Alt+Shift+F"));
    row(73, "sShowXmppDebugConsole", chord("Ctrl+Alt+Shift+X"));
    row(74, "sShowCallDebugInfoWindow", chord("Ctrl+Alt+Shift+I"));
    row(75, "sCallDebugRenderSwitch", chord("Ctrl+Alt+Shift+R"));
    row(76, "sUploadLogs", chord("Ctrl+Alt+Shift+U"));
    row(77, "sCrashClient", chord("Ctrl+Alt+Shift+F10"));

    // Out of range, negative numbers included: an empty sequence, an error and the number as its name.
    for (int id : {78, 1000, INT_MAX, -1, INT_MIN}) {
        QTest::addRow("%d", id)
            << id << QString::number(id) << QKeySequence() << "ERROR"
            << QStringLiteral("Trying to get shortcut for nonexistent key (%1), giving empty").arg(id);
    }
}

void TestShortcuts::table()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QKeySequence, sequence);
    QFETCH(QString, extraLevel);
    QFETCH(QString, extraText);

    const QKeySequence result = KeyboardShortcuts::getShortcut(static_cast<KeyboardShortcuts::Shortcut>(id));
    QCOMPARE(result, sequence);
    // A QKeySequence can hold several key combinations pressed in turn; a shortcut here has one,
    // or none when it is empty.
    QVERIFY(result.count() <= 1);

    QStringList expected;
    if (!extraLevel.isEmpty())
        expected << extraLevel + QLatin1Char(' ') + extraText;
    // For number 10 this gives "DEBUG Shortcut for
    // Utils::KeyboardShortcuts::Shortcut(sCloseWindow) is Ctrl+W". With an empty sequence the text
    // ends in "is" and a blank.
    expected << QStringLiteral("DEBUG Shortcut for Utils::KeyboardShortcuts::Shortcut(%1) is %2")
                    .arg(name, sequence.toString(QKeySequence::PortableText));

    QStringList written;
    // The file is read straight after the call without waiting, so the records have to be in it by
    // the time getShortcut returns.
    const QList<Record> records = logRecords();
    for (const Record& record : records) {
        QCOMPARE(record.logger, QStringLiteral("AppLogger"));
        QCOMPARE(record.function, QStringLiteral("Utils::KeyboardShortcuts::getShortcut"));
        written << record.level + QLatin1Char(' ') + record.text;
    }
    // Comparing whole lists catches missing, surplus and reordered records alike.
    QCOMPARE(written, expected);
}

SOFTPHONE_TEST_MAIN_GUI(TestShortcuts)

#include "tst_shortcuts.moc"
