/*
 * Exercises Style, a table of named theme colours with levels, alpha values and derived colours,
 * by calling its public methods and comparing the colours, signals, files and log lines that
 * result. QtTest feeds the rows of a _data method to the test of the same name, and every row
 * starts with a fresh Style and a fresh temporary folder. The log is started once for the whole
 * run, and tests that look at it compare counts taken before and after a call. The central theme
 * is the derived pass, in which targets still at their default take over the colour of their
 * source. Most expected signal counts and colours depend on whether that pass ran, which it does
 * below level Advanced.
 */
#include "testmain.h"

#include "libqml/utils/style.h"

#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMessageLogContext>
#include <QMetaObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

using QML::Style;
using ZQ::Core::Logging::ApacheLogger;

using StyleOperation = std::function<void(Style&, const QString& folder)>;
// QtTest stores row values in QVariant, so the std::function type has to be declared as a metatype
// before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(StyleOperation)

namespace {

// One expected derivation. Sources can be targets themselves: UnselectedTabSeparators takes from
// SelectedTab, which takes from PrimaryBackground, so one change can travel over two rules.
struct Rule
{
    const char* to;
    const char* from;
    // From 0 to 255, the fraction of 255 cut down to a whole number: 0.3 gives 76.5 and is held as
    // 76 (0x4c), 0.9 gives 229.5 and is held as 229 (0xe5).
    int alpha;
};

// Derived colours: target, source (empty: own colour), alpha.
const Rule Rules[] = {
    {"SelectedNavIconBackground", "CellSelectedBackground", 153},
    {"ChatPrimaryText", "PrimaryBackground", 153},
    {"ChatSeparator", "", 51},
    {"PrimaryButton", "PrimaryBackground", 255},
    {"PrimarySeparator", "PrimaryBackground", 255},
    {"SelectedIcon", "PrimaryBackground", 255},
    {"SelectedIconBar", "SymbolicRed", 255},
    {"SelectedTab", "PrimaryBackground", 255},
    {"CallIndicator", "SymbolicGreen", 255},
    {"SettingsHeaderBackground", "PrimaryBackground", 255},
    {"SelectedThumbnailOutline", "PrimaryBackground", 255},
    {"SelectedCallHistoryBackground", "CellSelectedBackground", 255},
    {"CallHistoryIcon", "PrimaryBackground", 255},
    {"CallHistoryUnderline", "PrimaryBackground", 255},
    {"HighlightBackground", "PrimaryBackground", 255},
    {"AccentText", "PrimaryBackground", 255},
    {"ErrorText", "SymbolicRed", 255},
    {"UnselectedTabSeparators", "SelectedTab", 76},
    {"ContentSeparator", "SelectedTab", 76},
    {"SelectedChatHistoryFilter", "ChatPrimaryText", 255},
    {"SelectedThumbnailBackground", "", 25},
    {"SelectedThumbnailIcon", "", 127},
    {"ThumbnailHoverOverlay", "", 127},
    {"ThumbnailsBackground", "TertiaryBackground", 255},
    {"CallBackground", "TertiaryBackground", 255},
    {"LoginBottomTextSelected", "PrimaryBackground", 255},
    {"CallButton", "PrimaryBackground", 255},
    {"SwitchIndicatorOn", "PrimaryBackground", 255},
    {"SwitchLineOn", "", 76},
    {"SwitchLineOff", "", 76},
    {"CallControlsBackground", "", 229},
    {"RadioButtonOn", "PrimaryBackground", 255},
    {"OutlineInputField", "CellSelectedBackground", 255},
    {"StatusTextBackground", "", 51},
    {"SelectedNavIcon", "NavIcon", 255},
};

// In sorted order, because the tests compare this list with the result of colorNames element by
// element.
const QStringList BasicNames = {"CellSelectedBackground", "ChatBackground", "IncomingChatBalloon",
    "OutgoingChatBalloon", "PrimaryBackground", "SecondaryBackground", "TertiaryBackground"};

// Has to match the logged text character for character, spaces included, since logCount looks for
// it as a plain substring.
const char GetColorFailure[] = "m_Initializing || ( m_Colors.contains( id ) && m_Colors[ id ].color.isValid() ) failed";

// Tests that check "everything else stayed the same" leave these names out, because the derived
// pass may recolour them even when the operation did not address them. Targets without a source
// are in the set too.
QSet<QString> derivedTargets()
{
    QSet<QString> names;
    for (const Rule& rule : Rules)
        names.insert(QLatin1String(rule.to));
    return names;
}

// Every colour with its alpha, by name.
QMap<QString, QString> snapshot(const Style& style)
{
    // HexArgb keeps the alpha in the text, so comparing two snapshots also detects a change that
    // affects nothing but the alpha.
    QMap<QString, QString> colors;
    const QStringList names = style.colorNames(Style::Advanced);
    for (const QString& name : names)
        colors.insert(name, style.getColor(name).name(QColor::HexArgb));
    return colors;
}

QString argb(const Style& style, const QString& name)
{
    return style.getColor(name).name(QColor::HexArgb);
}

// A short write counts as failure, not just a failed open. The QFile is closed when the function
// returns, so the content can be read back by path straight afterwards.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// An unreadable file and an empty one both give an empty array, so callers have to check for
// content they expect, not for emptiness.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts over the whole current log, which earlier tests have also written to. Take a count before
// the call and compare with the count after it; the absolute number means nothing.
int logCount(const QString& text)
{
    const QString log = QString::fromUtf8(readFile(ApacheLogger::currentLogFile()));
    return log.count(text);
}

// Garbage with enough separators that many lines split into two fields.
QByteArray garbage(int size, quint32 seed)
{
    // A fixed seed gives the same bytes on each run, so a failing row can be repeated.
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes) {
        // pick runs from 0 to 9: about one byte in ten is a comma, one in ten a line break, and
        // the rest take any value, including NUL and bytes that are not valid UTF-8.
        const quint32 pick = random.bounded(10u);
        byte = pick == 0 ? ',' : pick == 1 ? '\n' : char(random.bounded(256u));
    }
    return bytes;
}

// Swallows the "invalid color" debug lines that garbage imports produce by the thousand.
class QuietMessages
{
public:
    // The handler is process-wide and replaces the one QtTest uses, so ignoreMessage expectations
    // cannot be met while an object of this class lives. Keep its scope narrow; the destructor
    // puts the previous handler back.
    QuietMessages() { m_Previous = qInstallMessageHandler(&QuietMessages::drop); }
    ~QuietMessages() { qInstallMessageHandler(m_Previous); }
    // A copy would reinstall the stored handler a second time when it is destroyed, possibly over
    // one installed in the meantime.
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

private:
    // Static because qInstallMessageHandler takes a plain function pointer. It drops warnings and
    // critical messages as well as debug lines.
    static void drop(QtMsgType, const QMessageLogContext&, const QString&) { }
    QtMessageHandler m_Previous = nullptr;
};

} // namespace

// QtTest finds the private slots through the meta object and runs them in the order declared here,
// with init and cleanup around each data row. A slot ending in _data is not a test itself but
// supplies the rows.
class TestStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void instance();
    void defaultColors_data();
    void defaultColors();
    void colorNames_data();
    void colorNames();
    void unknownName();
    void qmlInterface();
    void fonts();

    void changeColor_data();
    void changeColor();
    void changeColorOfNewName();
    void derivedColors_data();
    void derivedColors();
    void derivedFollowOnlyWhileUntouched();
    void bulkRecomputesBelowAdvanced_data();
    void bulkRecomputesBelowAdvanced();

    void invertAll_data();
    void invertAll();
    void randomizeAll_data();
    void randomizeAll();
    void setDefaults_data();
    void setDefaults();

    void exportFormat_data();
    void exportFormat();
    void exportUnwritable();
    void roundTrip_data();
    void roundTrip();
    void importLines_data();
    void importLines();
    void importRefused_data();
    void importRefused();
    void importSizeLimit_data();
    void importSizeLimit();
    void importGarbage_data();
    void importGarbage();
    void csvPathImportsAtAdvanced();

    void signalling_data();
    void signalling();

private:
    // Lives as long as the test object, because the logger keeps using this folder across all
    // tests.
    QTemporaryDir m_LogDir;
    // Holds the files a single row writes, so a leftover from one row cannot be picked up by the
    // next.
    std::unique_ptr<QTemporaryDir> m_Dir;
    std::unique_ptr<Style> m_Style;
};

// A failed check here makes QtTest skip the remaining tests. The logger has to run before the
// first test that counts log lines.
void TestStyle::initTestCase()
{
    QVERIFY(m_LogDir.isValid());
    QVERIFY(ApacheLogger::CopyLogConfiguration(QString(), m_LogDir.path()));
    ApacheLogger::ReStart();
    QVERIFY(ApacheLogger::isRunning());
}

// Edits are never undone by the tests themselves; they rely on this new Style, with its default
// colours and font, for each row.
void TestStyle::init()
{
    m_Dir.reset(new QTemporaryDir);
    QVERIFY(m_Dir->isValid());
    m_Style.reset(new Style);
}

// The Style goes first, so it no longer exists when its folder is deleted.
void TestStyle::cleanup()
{
    m_Style.reset();
    m_Dir.reset();
}

// The static pointer follows the most recently constructed Style. When that one is destroyed the
// pointer becomes null and does not fall back to the older object, even though m_Style is still
// alive here.
void TestStyle::instance()
{
    QCOMPARE(Style::instance(), m_Style.get());
    {
        Style newer;
        QCOMPARE(Style::instance(), &newer);
    }
    // The newest is gone: nothing dangles.
    QCOMPARE(Style::instance(), static_cast<Style*>(nullptr));
}

// A new Style already has the rule's alpha on derived colours but not yet the source's colour:
// AccentText starts as #2dbd9b although its source PrimaryBackground is #005696. The first derived
// pass changes that.
void TestStyle::defaultColors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // #aarrggbb

    QTest::newRow("basic") << "PrimaryBackground"
                           << "#ff005696";
    QTest::newRow("standard") << "IncomingChatText"
                              << "#ff323232";
    QTest::newRow("advanced") << "SymbolicOrange"
                              << "#ffffb340";
    QTest::newRow("conference room") << "conferenceRoomSetupDarkBackground"
                                     << "#ff111314";
    // The two leading hex digits are the alpha: 0.2 * 255 = 51 = 0x33.
    QTest::newRow("derived keeps own colour 0.2") << "ChatSeparator"
                                                  << "#33b4b4b4";
    QTest::newRow("derived keeps own colour 0.6") << "ChatPrimaryText"
                                                  << "#99005696";
    QTest::newRow("derived keeps own colour 0.3") << "ContentSeparator"
                                                  << "#4c8dc63f";
    // 0.1 * 255 = 25.5 is cut to 25 = 0x19, not rounded up to 0x1a.
    QTest::newRow("derived keeps own colour 0.1") << "SelectedThumbnailBackground"
                                                  << "#19ffffff";
    QTest::newRow("derived keeps own colour 0.5") << "ThumbnailHoverOverlay"
                                                  << "#7f000000";
    QTest::newRow("derived keeps own colour 0.9") << "CallControlsBackground"
                                                  << "#e5f0f0f0";
    QTest::newRow("derived keeps own colour 1.0") << "AccentText"
                                                  << "#ff2dbd9b";
}

void TestStyle::defaultColors()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(argb(*m_Style, name), expected);
    QCOMPARE(m_Style->fontFamily(), QStringLiteral("Roboto"));
}

// The counts are cumulative: 7 Basic names, 26 more at Standard make 33, and 83 more at Advanced
// make 116. Adding a colour to the table means changing these numbers and the other places that
// use 33 and 116.
void TestStyle::colorNames_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("count");

    // Values outside the enum are accepted: below Basic the list is empty, above Advanced it is
    // the full table.
    QTest::newRow("below basic") << -1 << 0;
    QTest::newRow("basic") << int(Style::Basic) << 7;
    QTest::newRow("standard") << int(Style::Standard) << 33;
    QTest::newRow("advanced") << int(Style::Advanced) << 116;
    QTest::newRow("above advanced") << 7 << 116;
}

void TestStyle::colorNames()
{
    QFETCH(int, level);
    QFETCH(int, count);

    const QStringList names = m_Style->colorNames(level);
    QCOMPARE(names.size(), count);
    QStringList sorted = names;
    // Sorting a copy and comparing proves that colorNames itself returns the names in order, which
    // the export format depends on too.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);
    // Each level includes the levels below it.
    const QStringList below = m_Style->colorNames(level - 1);
    for (const QString& name : below)
        QVERIFY2(names.contains(name), qPrintable(name));

    if (level == Style::Basic)
        QCOMPARE(names, BasicNames);
    if (level >= Style::Advanced) {
        // Lower-case names sort after every upper-case one.
        const QRegularExpression conferenceRoom(QStringLiteral("conferenceRoom.*"));
        QCOMPARE(names.filter(conferenceRoom).size(), 22);
        // indexOf needs the expression to match a whole entry, hence the trailing ".*". With 22
        // such names at the end of 116, the first one sits at index 94.
        QCOMPARE(names.indexOf(conferenceRoom), 116 - 22);
    }
}

// Asking for an unknown name yields an invalid QColor and one log line per call, and the program
// carries on. The log line has to be in the file by the time getColor returns, since the count is
// taken right afterwards.
void TestStyle::unknownName()
{
    const int logged = logCount(QLatin1String(GetColorFailure));
    QVERIFY(!m_Style->getColor(QStringLiteral("NoSuchColour")).isValid());
    QVERIFY(!m_Style->getColor(QString()).isValid());
    QCOMPARE(logCount(QLatin1String(GetColorFailure)), logged + 2);
    // Asking adds nothing.
    QCOMPARE(m_Style->colorNames(Style::Advanced).size(), 116);

    // Known names log nothing.
    m_Style->getColor(QStringLiteral("PrimaryBackground"));
    QCOMPARE(logCount(QLatin1String(GetColorFailure)), logged + 2);
}

// Calls go through the meta object by name, the way QML reaches them, so this fails if a method is
// still there for C++ but no longer invokable. invokeMethod returns false when the name or
// argument types do not match.
void TestStyle::qmlInterface()
{
    QColor color;
    QVERIFY(QMetaObject::invokeMethod(
        m_Style.get(), "getColor", Q_RETURN_ARG(QColor, color), Q_ARG(QString, QStringLiteral("PrimaryBackground"))));
    QCOMPARE(color.name(), QStringLiteral("#005696"));
    QStringList names;
    QVERIFY(QMetaObject::invokeMethod(m_Style.get(), "colorNames", Q_RETURN_ARG(QStringList, names), Q_ARG(int, 0)));
    QCOMPARE(names, BasicNames);
    QVERIFY(QMetaObject::invokeMethod(m_Style.get(), "changeColor", Q_ARG(QString, QStringLiteral("Icon")),
        Q_ARG(QString, QStringLiteral("#123456"))));
    QCOMPARE(m_Style->getColor(QStringLiteral("Icon")).name(), QStringLiteral("#123456"));

    QSignalSpy fontSpy(m_Style.get(), &Style::fontFamilyChanged);
    // setProperty returns true only for a declared property; with an undeclared name it would
    // quietly create a dynamic property and return false.
    QVERIFY(m_Style->setProperty("fontFamily", QStringLiteral("DejaVu Sans")));
    QCOMPARE(m_Style->property("fontFamily").toString(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(fontSpy.count(), 1);

    const int levelIndex = Style::staticMetaObject.indexOfEnumerator("Level");
    QVERIFY(levelIndex >= 0);
    // The number is part of the interface: this test and signalling_data pass plain 0, 1 and 2 for
    // the levels.
    QCOMPARE(Style::staticMetaObject.enumerator(levelIndex).keyToValue("Advanced"), 2);
}

// Checks the chain from resource file to registered font to the default family of Style, so that a
// missing resource is told apart from a failed registration.
void TestStyle::fonts()
{
    const QStringList files = {":/fonts/Roboto-Italic.ttf", ":/fonts/Roboto-Light.ttf", ":/fonts/Roboto-Medium.ttf",
        ":/fonts/Roboto-Regular.ttf"};
    for (const QString& file : files)
        QVERIFY2(QFile::exists(file), qPrintable(file));

    // Registered as the program's own fonts, not found on the machine by chance.
    QStringList applicationFamilies;
    // Ids count up from zero and an unknown id gives an empty list, so scanning past the last
    // registered font does no harm. A program with more than 64 fonts would need a higher bound.
    for (int id = 0; id < 64; ++id)
        applicationFamilies += QFontDatabase::applicationFontFamilies(id);
    QVERIFY2(applicationFamilies.contains(QStringLiteral("Roboto")), qPrintable(applicationFamilies.join(", ")));
    QVERIFY(QFontDatabase().families().contains(m_Style->fontFamily()));
}

// signalCount is the change itself plus the derived pass. An accepted change gives 2; an unchanged
// or refused one still runs the pass and gives 1.
void TestStyle::changeColor_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // #aarrggbb
    QTest::addColumn<int>("signalCount");
    QTest::addColumn<bool>("refused");

    QTest::newRow("translucent entry keeps alpha") << "ChatSeparator"
                                                   << "#000000"
                                                   << "#33000000" << 2 << false;
    QTest::newRow("same colour") << "ChatSeparator"
                                 << "#b4b4b4"
                                 << "#33b4b4b4" << 1 << false;
    // The comparison is by text, so another letter case counts as a change and gives the extra
    // signal although the resulting colour is the same.
    QTest::newRow("same colour upper case") << "ChatSeparator"
                                            << "#B4B4B4"
                                            << "#33b4b4b4" << 2 << false;
    QTest::newRow("svg name") << "ScrollBar"
                              << "red"
                              << "#ffff0000" << 2 << false;
    QTest::newRow("short hex") << "ScrollBar"
                               << "#0f0"
                               << "#ff00ff00" << 2 << false;
    // The entry's own alpha wins over that of the new colour: "transparent" is black with alpha 0,
    // and on the opaque ScrollBar it becomes opaque black.
    QTest::newRow("transparent keeps opaque alpha") << "ScrollBar"
                                                    << "transparent"
                                                    << "#ff000000" << 2 << false;
    // QColor could parse this and the next two forms, but changeColor refuses them here and
    // ScrollBar keeps its default #969696.
    QTest::newRow("#aarrggbb") << "ScrollBar"
                               << "#80ff0000"
                               << "#ff969696" << 1 << true;
    QTest::newRow("#rrrgggbbb") << "ScrollBar"
                                << "#fff000fff"
                                << "#ff969696" << 1 << true;
    QTest::newRow("#rrrrggggbbbb") << "ScrollBar"
                                   << "#ffff00000000"
                                   << "#ff969696" << 1 << true;
    QTest::newRow("not a colour") << "ScrollBar"
                                  << "nonsense"
                                  << "#ff969696" << 1 << true;
    QTest::newRow("empty") << "ScrollBar"
                           << ""
                           << "#ff969696" << 1 << true;
}

void TestStyle::changeColor()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, signalCount);
    QFETCH(bool, refused);

    // Taken before the change, to prove afterwards that editing an entry does not move it to
    // another level.
    const bool standard = m_Style->colorNames(Style::Standard).contains(name);
    const int count = m_Style->colorNames(Style::Advanced).size();
    QSignalSpy spy(m_Style.get(), &Style::colorsChanged);
    // Has to be registered before the call. QtTest also fails the row if the announced message
    // never arrives, so this checks the refusal message as well.
    if (refused)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("invalid color: ") + text));
    m_Style->changeColor(name, text);

    QCOMPARE(argb(*m_Style, name), expected);
    QCOMPARE(spy.count(), signalCount);
    QCOMPARE(m_Style->colorNames(Style::Advanced).size(), count);
    // The entry keeps its level.
    QCOMPARE(m_Style->colorNames(Style::Standard).contains(name), standard);
}

// changeColor accepts a name the table lacks and adds it at level Basic. An import, in contrast,
// adds unknown names at Advanced.
void TestStyle::changeColorOfNewName()
{
    const QString name = QStringLiteral("BrandNew");
    const int logged = logCount(QLatin1String(GetColorFailure));
    m_Style->changeColor(name, QStringLiteral("#123456"));
    // Looking up the old colour of the new name trips the check in getColor once; the entry is
    // added all the same.
    QCOMPARE(logCount(QLatin1String(GetColorFailure)), logged + 1);
    QCOMPARE(argb(*m_Style, name), QStringLiteral("#ff123456"));
    QVERIFY(m_Style->colorNames(Style::Basic).contains(name));

    // It has no default to go back to.
    QTest::ignoreMessage(QtDebugMsg, "invalid color: ");
    // With no default text for the new entry, the reset tries an empty colour, which is refused
    // with a message that ends after the colon. The entry therefore keeps its edited colour.
    m_Style->setDefaults(Style::Basic);
    QCOMPARE(argb(*m_Style, name), QStringLiteral("#ff123456"));

    // A refused first colour adds nothing.
    QTest::ignoreMessage(QtDebugMsg, "invalid color: #zzz");
    m_Style->changeColor(QStringLiteral("Other"), QStringLiteral("#zzz"));
    QVERIFY(!m_Style->colorNames(Style::Advanced).contains(QStringLiteral("Other")));
}

void TestStyle::derivedColors_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("alpha");

    // One row per rule, named after its target, so a failure names the rule at fault.
    for (const Rule& rule : Rules)
        QTest::newRow(rule.to) << QString::fromLatin1(rule.to) << QString::fromLatin1(rule.from) << rule.alpha;
}

void TestStyle::derivedColors()
{
    QFETCH(QString, target);
    QFETCH(QString, source);
    QFETCH(int, alpha);

    const QColor before = m_Style->getColor(target);
    QCOMPARE(before.alpha(), alpha);
    if (source.isEmpty()) {
        // ScrollBar takes part in no rule; changing it serves only to start the derived pass,
        // which must leave a target without a source at its own colour.
        m_Style->changeColor(QStringLiteral("ScrollBar"), QStringLiteral("#123456"));
        QCOMPARE(argb(*m_Style, target), before.name(QColor::HexArgb));
        return;
    }
    // Also holds for a source that is itself a target. Editing SelectedTab takes it off its
    // default, so the same pass does not pull it back to PrimaryBackground before its own targets
    // read it.
    m_Style->changeColor(source, QStringLiteral("#123456"));
    QCOMPARE(m_Style->getColor(target).name(), QStringLiteral("#123456"));
    QCOMPARE(m_Style->getColor(target).alpha(), alpha);
}

// A target follows its source as long as its colour equals its default. The pass itself can end
// that: once it has given a target a colour other than the default, later changes of the source no
// longer reach it. The steps build on each other, so their order matters.
void TestStyle::derivedFollowOnlyWhileUntouched()
{
    const QString primary = QStringLiteral("PrimaryBackground");

    // The first pass pulls targets whose default differs from their source.
    m_Style->changeColor(QStringLiteral("ScrollBar"), QStringLiteral("#969696"));
    QCOMPARE(argb(*m_Style, "AccentText"), QStringLiteral("#ff005696"));
    // Reaches its value over two rules, PrimaryBackground to SelectedTab to ContentSeparator, and
    // keeps its own alpha of 76 (0x4c).
    QCOMPARE(argb(*m_Style, "ContentSeparator"), QStringLiteral("#4c005696"));

    m_Style->changeColor(primary, QStringLiteral("#ff0000"));
    QCOMPARE(argb(*m_Style, "PrimaryButton"), QStringLiteral("#ffff0000"));
    QCOMPARE(argb(*m_Style, "SelectedTab"), QStringLiteral("#ffff0000"));
    // This target still follows after the first pass, unlike ContentSeparator, because its default
    // already equals the colour its source had then.
    QCOMPARE(argb(*m_Style, "UnselectedTabSeparators"), QStringLiteral("#4cff0000"));
    QCOMPARE(argb(*m_Style, "ChatPrimaryText"), QStringLiteral("#99ff0000"));
    QCOMPARE(argb(*m_Style, "SelectedChatHistoryFilter"), QStringLiteral("#ffff0000"));
    QCOMPARE(argb(*m_Style, "CallHistoryIcon"), QStringLiteral("#ffff0000"));
    // Other sources' targets stay.
    QCOMPARE(argb(*m_Style, "SelectedIconBar"), QStringLiteral("#ffff3347"));

    // Pulled away from its default by the first pass, it no longer follows.
    QCOMPARE(argb(*m_Style, "ContentSeparator"), QStringLiteral("#4c005696"));

    // Now no longer at their defaults, the targets keep red.
    m_Style->changeColor(primary, QStringLiteral("#00ff00"));
    QCOMPARE(argb(*m_Style, "PrimaryButton"), QStringLiteral("#ffff0000"));
    QCOMPARE(argb(*m_Style, "UnselectedTabSeparators"), QStringLiteral("#4cff0000"));

    // Defaults bring the Standard targets back under their source; Advanced ones stay edited.
    m_Style->setDefaults(Style::Standard);
    QCOMPARE(argb(*m_Style, primary), QStringLiteral("#ff005696"));
    QCOMPARE(argb(*m_Style, "PrimaryButton"), QStringLiteral("#ff005696"));
    // AccentText is a Standard colour, so the reset first puts it back to its default #2dbd9b;
    // being untouched again, it is then pulled to #005696 by the pass that ends the reset.
    QCOMPARE(argb(*m_Style, "AccentText"), QStringLiteral("#ff005696"));
    QCOMPARE(argb(*m_Style, "UnselectedTabSeparators"), QStringLiteral("#4cff0000"));
    m_Style->changeColor(primary, QStringLiteral("#0000ff"));
    QCOMPARE(argb(*m_Style, "PrimaryButton"), QStringLiteral("#ff0000ff"));
    // As an Advanced colour it was not reset, so it is still off its default and ignores the
    // change to blue.
    QCOMPARE(argb(*m_Style, "UnselectedTabSeparators"), QStringLiteral("#4cff0000"));
}

// Below Advanced a bulk operation ends with a derived pass, at Advanced it does not. AccentText
// shows the difference because its default differs from its source.
void TestStyle::bulkRecomputesBelowAdvanced_data()
{
    QTest::addColumn<StyleOperation>("operation");
    QTest::addColumn<QString>("accentText"); // a derived colour with a source of level Basic

    const auto invert
        = [](int level) { return StyleOperation([level](Style& style, const QString&) { style.invertAll(level); }); };
    const auto defaults
        = [](int level) { return StyleOperation([level](Style& style, const QString&) { style.setDefaults(level); }); };
    const auto import = [](int level) {
        return StyleOperation([level](Style& style, const QString& folder) {
            const QString path = folder + QStringLiteral("/empty.csv");
            // The file holds a single blank line, so the import changes no entry and what is seen
            // afterwards is the work of the pass alone. A failing QVERIFY leaves just this lambda,
            // not the test that calls it.
            QVERIFY(writeFile(path, "\r\n"));
            style.importCsv(QUrl::fromLocalFile(path), level);
        });
    };

    // AccentText is not inverted at Basic and still has its default, so it takes the inverted
    // source: #005696 becomes #ffa969.
    QTest::newRow("invertAll basic") << invert(Style::Basic) << "#ffffa969";
    // At Standard AccentText is inverted itself, from #2dbd9b to #d24264. That takes it off its
    // default, so the pass leaves it alone.
    QTest::newRow("invertAll standard") << invert(Style::Standard) << "#ffd24264";
    QTest::newRow("invertAll advanced") << invert(Style::Advanced) << "#ffd24264";
    QTest::newRow("setDefaults basic") << defaults(Style::Basic) << "#ff005696";
    QTest::newRow("setDefaults standard") << defaults(Style::Standard) << "#ff005696";
    // Without a pass the entry stays at its own default instead of taking the colour of
    // PrimaryBackground.
    QTest::newRow("setDefaults advanced") << defaults(Style::Advanced) << "#ff2dbd9b";
    QTest::newRow("importCsv basic") << import(Style::Basic) << "#ff005696";
    QTest::newRow("importCsv standard") << import(Style::Standard) << "#ff005696";
    QTest::newRow("importCsv advanced") << import(Style::Advanced) << "#ff2dbd9b";
}

void TestStyle::bulkRecomputesBelowAdvanced()
{
    QFETCH(StyleOperation, operation);
    QFETCH(QString, accentText);

    operation(*m_Style, m_Dir->path());
    QCOMPARE(argb(*m_Style, "AccentText"), accentText);
}

void TestStyle::invertAll_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("basic") << int(Style::Basic);
    QTest::newRow("standard") << int(Style::Standard);
    QTest::newRow("advanced") << int(Style::Advanced);
}

void TestStyle::invertAll()
{
    QFETCH(int, level);

    const QMap<QString, QString> before = snapshot(*m_Style);
    const QStringList touched = m_Style->colorNames(level);
    const QSet<QString> derived = derivedTargets();
    QSignalSpy spy(m_Style.get(), &Style::colorsChanged);

    m_Style->invertAll(level);
    // One signal covers the whole call, however many colours were inverted and whether or not the
    // pass ran.
    QCOMPARE(spy.count(), 1);
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        const QColor old(it.value());
        const QColor now = m_Style->getColor(it.key());
        if (touched.contains(it.key())) {
            // The mask flips red, green and blue and leaves the alpha byte: #ff005696 becomes
            // #ffffa969. This also holds for derived targets within the level, since inverting
            // takes them off their defaults before the pass looks at them.
            QCOMPARE(now.rgba(), old.rgba() ^ 0x00ffffffu);
        } else if (!derived.contains(it.key())) {
            QCOMPARE(argb(*m_Style, it.key()), it.value());
        }
    }

    if (level == Style::Advanced) {
        // Inverting twice restores the table only at Advanced, where no derived pass changes
        // colours between the two calls.
        m_Style->invertAll(level);
        QCOMPARE(snapshot(*m_Style), before);
    }
}

void TestStyle::randomizeAll_data()
{
    invertAll_data();
}

void TestStyle::randomizeAll()
{
    QFETCH(int, level);

    // An entry without alpha is left alone.
    m_Style->changeColor(QStringLiteral("Clear"), QStringLiteral("transparent"));
    // A new name takes the alpha of its first colour, here 0, while an existing entry would have
    // kept its own. It is added at Basic, so it is among the touched names at each level tested.
    QCOMPARE(argb(*m_Style, "Clear"), QStringLiteral("#00000000"));

    const QMap<QString, QString> before = snapshot(*m_Style);
    const QStringList touched = m_Style->colorNames(level);
    const QSet<QString> derived = derivedTargets();

    m_Style->randomizeAll(level);

    QSet<QRgb> drawn;
    for (const QString& name : touched) {
        const QColor old(before.value(name));
        const QColor now = m_Style->getColor(name);
        QCOMPARE(now.alpha(), old.alpha());
        // Derived targets are left out because the pass may have given them their source's colour,
        // which would make the set smaller than the number of names.
        if (name != QLatin1String("Clear") && !derived.contains(name))
            drawn.insert(now.rgb());
    }
    QCOMPARE(argb(*m_Style, "Clear"), QStringLiteral("#00000000"));
    if (level == Style::Advanced) {
        // Without a derived pass every drawn colour is still there, all of them distinct.
        drawn.clear();
        for (const QString& name : touched) {
            if (name != QLatin1String("Clear"))
                drawn.insert(m_Style->getColor(name).rgb());
        }
        QCOMPARE(drawn.size(), touched.size() - 1);
    } else {
        // At Basic 8 names are touched, the 7 of the table and Clear. None of them is derived, so
        // 8 - 1 - 0 = 7 distinct colours are expected.
        const int derivedTouched = QSet<QString>(touched.begin(), touched.end()).intersect(derived).size();
        QCOMPARE(drawn.size(), touched.size() - 1 - derivedTouched);
        // Derived colours still at their defaults follow their new sources.
        QCOMPARE(m_Style->getColor(QStringLiteral("CallButton")).rgb(),
            m_Style->getColor(QStringLiteral("PrimaryBackground")).rgb());
    }
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        if (!touched.contains(it.key()) && !derived.contains(it.key()))
            QCOMPARE(argb(*m_Style, it.key()), it.value());
    }
}

void TestStyle::setDefaults_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("restored");
    QTest::addColumn<QStringList>("kept");

    // One name from each level in ascending order, so splitting the list after the first, second
    // or third name gives what a reset restores and what it keeps.
    const QStringList all = {"PrimaryBackground", "Icon", "ScrollBar"};
    QTest::newRow("basic") << int(Style::Basic) << QStringList(all.mid(0, 1)) << QStringList(all.mid(1));
    QTest::newRow("standard") << int(Style::Standard) << QStringList(all.mid(0, 2)) << QStringList(all.mid(2));
    QTest::newRow("advanced") << int(Style::Advanced) << all << QStringList();
}

void TestStyle::setDefaults()
{
    QFETCH(int, level);
    QFETCH(QStringList, restored);
    QFETCH(QStringList, kept);

    // Taken before the edits, so the expected values come from the fresh table and need not be
    // repeated here.
    const QMap<QString, QString> defaults = snapshot(*m_Style);
    for (const QString& name : restored + kept)
        m_Style->changeColor(name, QStringLiteral("#123456"));
    m_Style->setFontFamily(QStringLiteral("DejaVu Sans"));
    // Keeps its alpha through edit and reset.
    m_Style->changeColor(QStringLiteral("ChatSeparator"), QStringLiteral("#000000"));

    m_Style->setDefaults(level);
    for (const QString& name : restored)
        QCOMPARE(argb(*m_Style, name), defaults.value(name));
    for (const QString& name : kept)
        QCOMPARE(argb(*m_Style, name), QStringLiteral("#ff123456"));
    // A Standard colour, so a reset at Basic leaves the edit in place. The alpha 0x33 survives in
    // either case.
    QCOMPARE(argb(*m_Style, "ChatSeparator"),
        level >= Style::Standard ? QStringLiteral("#33b4b4b4") : QStringLiteral("#33000000"));
    // The font is restored at every level, even when most colours are kept.
    QCOMPARE(m_Style->fontFamily(), QStringLiteral("Roboto"));
}

// One line per name in sorted order, then the font line if asked for, so 7 names give 8 lines and
// 116 give 117. Opaque colours are written as #rrggbb, translucent ones as #aarrggbb.
void TestStyle::exportFormat_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("exportFont");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("lastLine");

    QTest::newRow("basic with font") << int(Style::Basic) << true << 8
                                     << QStringList{"CellSelectedBackground,#bac4cb", "ChatBackground,#f8f8f8",
                                            "IncomingChatBalloon,#ffffff", "OutgoingChatBalloon,#9aa5ac",
                                            "PrimaryBackground,#005696", "SecondaryBackground,#9aa5ac",
                                            "TertiaryBackground,#072d49", "defaultFontFamily,Roboto"}
                                     << "defaultFontFamily,Roboto";
    QTest::newRow("standard without font")
        << int(Style::Standard) << false << 33 << QStringList{"ChatBackground,#f8f8f8", "ChatSeparator,#33b4b4b4"}
        << "TertiaryBackground,#072d49";
    QTest::newRow("advanced with font") << int(Style::Advanced) << true << 117
                                        << QStringList{"conferenceRoomWhiteText,#ffffff",
                                               "CallControlsBackground,#e5f0f0f0"}
                                        << "defaultFontFamily,Roboto";
}

void TestStyle::exportFormat()
{
    QFETCH(int, level);
    QFETCH(bool, exportFont);
    QFETCH(int, lineCount);
    QFETCH(QStringList, lines);
    QFETCH(QString, lastLine);

    const QString path = m_Dir->filePath(QStringLiteral("colours.csv"));
    // Far longer than the export, so any part of the old content left behind would upset the line
    // counts and the last line.
    QVERIFY(writeFile(path, QByteArray(64 * 1024, 'x'))); // replaced, not appended to
    m_Style->exportCsv(QUrl::fromLocalFile(path), exportFont, level);

    const QByteArray content = readFile(path);
    QVERIFY(content.endsWith("\r\n"));
    // Equal counts of CR LF pairs, single LF and single CR mean that neither character occurs
    // outside a pair.
    QCOMPARE(content.count("\r\n"), lineCount);
    QCOMPARE(content.count('\n'), lineCount);
    QCOMPARE(content.count('\r'), lineCount);
    const QStringList written = QString::fromUtf8(content).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // A row that lists as many lines as the file has is compared in full, order included; the
    // others check just that the listed lines occur.
    if (lines.size() == lineCount)
        QCOMPARE(written, lines);
    for (const QString& line : lines)
        QVERIFY2(written.contains(line), qPrintable(line));
    QCOMPARE(written.last(), lastLine);
    QCOMPARE(written.filter(QStringLiteral("defaultFontFamily")).size(), exportFont ? 1 : 0);
}

void TestStyle::exportUnwritable()
{
    const QMap<QString, QString> before = snapshot(*m_Style);
    // The folder "missing" does not exist, and the export must not create it. A failed export,
    // here or to the web address below, leaves the colours as they were.
    const QString path = m_Dir->filePath(QStringLiteral("missing/colours.csv"));
    m_Style->exportCsv(QUrl::fromLocalFile(path), true, Style::Advanced);
    QVERIFY(!QFile::exists(path));
    m_Style->exportCsv(QUrl(QStringLiteral("https://example.invalid/colours.csv")), true, Style::Advanced);
    QCOMPARE(snapshot(*m_Style), before);
}

void TestStyle::roundTrip_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("withFont");

    QTest::newRow("standard with font") << int(Style::Standard) << true;
    QTest::newRow("standard without font") << int(Style::Standard) << false;
    QTest::newRow("advanced with font") << int(Style::Advanced) << true;
    QTest::newRow("advanced without font") << int(Style::Advanced) << false;
}

void TestStyle::roundTrip()
{
    QFETCH(int, level);
    QFETCH(bool, withFont);

    // The edits cover a source with targets, a translucent colour, a derived target moved off its
    // default and an Advanced colour. The last is in the file only when exporting at Advanced.
    m_Style->changeColor(QStringLiteral("PrimaryBackground"), QStringLiteral("#123456"));
    m_Style->changeColor(QStringLiteral("ChatSeparator"), QStringLiteral("#000000"));
    m_Style->changeColor(QStringLiteral("SelectedNavIconBackground"), QStringLiteral("#abcdef"));
    m_Style->changeColor(QStringLiteral("ScrollBar"), QStringLiteral("#fedcba"));
    // Names the table lacks come in only at Advanced.
    if (level == Style::Advanced)
        m_Style->changeColor(QString::fromUtf8("Größe"), QStringLiteral("#010203"));
    m_Style->setFontFamily(QStringLiteral("DejaVu Sans"));
    const QString path = m_Dir->filePath(QStringLiteral("theme.csv"));
    m_Style->exportCsv(QUrl::fromLocalFile(path), withFont, level);

    // Starts from the defaults, so colours that match the edited Style can only have come from the
    // file or from the derived pass after it.
    Style fresh;
    QSignalSpy fontSpy(&fresh, &Style::fontFamilyChanged);
    fresh.importCsv(QUrl::fromLocalFile(path), level);

    // Comparison stops at the exported level, because colours above it are not in the file and may
    // differ.
    const QStringList names = m_Style->colorNames(level);
    for (const QString& name : names)
        QCOMPARE(argb(fresh, name), argb(*m_Style, name));
    QCOMPARE(fresh.fontFamily(), withFont ? QStringLiteral("DejaVu Sans") : QStringLiteral("Roboto"));
    QCOMPARE(fontSpy.count(), withFont ? 1 : 0);
}

void TestStyle::importLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("level");
    QTest::addColumn<QVariantMap>("expected"); // name -> #aarrggbb
    QTest::addColumn<int>("entries");
    QTest::addColumn<QStringList>("debug");

    // Shared by the first three rows, which differ only in their line endings: CR LF, LF and a
    // lone CR all end a line.
    const QVariantMap red = {{"PrimaryBackground", "#ffff0000"}, {"Icon", "#ff00ff00"}};
    QTest::newRow("CR LF") << QByteArray("PrimaryBackground,#ff0000\r\nIcon,#00ff00\r\n") << 1 << red << 116
                           << QStringList();
    QTest::newRow("LF and blank lines") << QByteArray("\n\nPrimaryBackground,#ff0000\n\n\nIcon,#00ff00") << 1 << red
                                        << 116 << QStringList();
    QTest::newRow("CR") << QByteArray("PrimaryBackground,#ff0000\rIcon,#00ff00\r") << 1 << red << 116 << QStringList();
    // A line counts only if it splits into exactly two fields. One with an extra field is dropped
    // whole, and reading goes on with the next.
    QTest::newRow("three fields ignored")
        << QByteArray("PrimaryBackground,#ff0000,extra\nIcon,#00ff00\n") << 1
        << QVariantMap{{"PrimaryBackground", "#ff005696"}, {"Icon", "#ff00ff00"}} << 116 << QStringList();
    QTest::newRow("one field ignored") << QByteArray("PrimaryBackground\nIcon,#00ff00\n") << 1
                                       << QVariantMap{{"PrimaryBackground", "#ff005696"}, {"Icon", "#ff00ff00"}} << 116
                                       << QStringList();
    QTest::newRow("later line wins") << QByteArray("Icon,#111111\nIcon,#222222\n") << 1
                                     << QVariantMap{{"Icon", "#ff222222"}} << 116 << QStringList();
    // The level is a limit on what a file may change: at Basic neither the Advanced ScrollBar nor
    // the Standard Icon is touched, and both keep their defaults.
    QTest::newRow("above the level ignored")
        << QByteArray("ScrollBar,#ff0000\nIcon,#00ff00\n") << 0
        << QVariantMap{{"ScrollBar", "#ff969696"}, {"Icon", "#ff072d49"}} << 116 << QStringList();
    QTest::newRow("advanced taken at advanced")
        << QByteArray("ScrollBar,#ff0000\n") << 2 << QVariantMap{{"ScrollBar", "#ffff0000"}} << 116 << QStringList();
    // The leading blank belongs to the name, so this is not PrimaryBackground but an unknown name,
    // which is skipped below Advanced.
    QTest::newRow("unknown name below advanced")
        << QByteArray(" PrimaryBackground,#ff0000\n") << 1 << QVariantMap{{"PrimaryBackground", "#ff005696"}} << 116
        << QStringList();
    // At Advanced the two unknown names become entries of their own, 116 + 2 = 118. The second
    // name is given as UTF-8 bytes.
    QTest::newRow("unknown name at advanced")
        << QByteArray(" PrimaryBackground,#ff0000\n\xc3\xa9t\xc3\xa9,#00ff00\n") << 2
        << QVariantMap{{"PrimaryBackground", "#ff005696"}, {" PrimaryBackground", "#ffff0000"},
               {QString::fromUtf8("été"), "#ff00ff00"}}
        << 118 << QStringList();
    // Eight-digit values are accepted for translucent entries so that an export can be read back,
    // but the alpha in the file is dropped: #80000000 becomes #33000000.
    QTest::newRow("translucent export value")
        << QByteArray("ChatSeparator,#80000000\nChatPrimaryText,#33ABCDEF\n") << 1
        << QVariantMap{{"ChatSeparator", "#33000000"}, {"ChatPrimaryText", "#99abcdef"}} << 116 << QStringList();
    // Each bad value leaves its entry as it was and gives one message. The last line still has two
    // fields, the second one empty, so it is treated as a bad value and not skipped like a line
    // with one field.
    QTest::newRow("bad values") << QByteArray("Icon,notacolour\nScrollBar,#fff000fff\nPrimaryBackground,\n") << 2
                                << QVariantMap{{"Icon", "#ff072d49"}, {"ScrollBar", "#ff969696"},
                                       {"PrimaryBackground", "#ff005696"}}
                                << 116
                                << QStringList{
                                       "invalid color: notacolour", "invalid color: #fff000fff", "invalid color: "};
    // The expected message has two blanks after the colon, one from the message itself and one
    // from the value.
    QTest::newRow("blanks are not trimmed") << QByteArray("Icon, #00ff00\n") << 1 << QVariantMap{{"Icon", "#ff072d49"}}
                                            << 116 << QStringList{"invalid color:  #00ff00"};
}

void TestStyle::importLines()
{
    QFETCH(QByteArray, content);
    QFETCH(int, level);
    QFETCH(QVariantMap, expected);
    QFETCH(int, entries);
    QFETCH(QStringList, debug);

    const QString path = m_Dir->filePath(QStringLiteral("import.csv"));
    QVERIFY(writeFile(path, content));
    for (const QString& message : debug)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    m_Style->importCsv(QUrl::fromLocalFile(path), level);

    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QCOMPARE(argb(*m_Style, it.key()), it.value().toString());
    QCOMPARE(m_Style->colorNames(Style::Advanced).size(), entries);
    // New names come in at Advanced.
    QCOMPARE(m_Style->colorNames(Style::Standard).size(), 33);
}

// In each of these cases the import must do nothing at all, including the derived pass that a
// readable but empty file would start.
void TestStyle::importRefused_data()
{
    QTest::addColumn<QString>("path"); // relative to the test folder; absolute stays absolute
    QTest::addColumn<int>("level");

    QTest::newRow("missing file") << "nothing-here.csv" << int(Style::Basic);
    // Resolves to the test folder itself, which exists but cannot be read as a file.
    QTest::newRow("folder") << "." << int(Style::Basic);
    QTest::newRow("oversized") << "big.csv" << int(Style::Basic);
    QTest::newRow("oversized at advanced") << "big.csv" << int(Style::Advanced);
    QTest::newRow("not a local url") << "https://example.invalid/colours.csv" << int(Style::Basic);
    // The device reports a size of 0 but never stops delivering bytes, so a look at the file size
    // alone would not end the reading. The row is added only where the device exists.
    if (QFile::exists(QStringLiteral("/dev/zero")))
        QTest::newRow("endless device") << "/dev/zero" << int(Style::Advanced);
}

void TestStyle::importRefused()
{
    QFETCH(QString, path);
    QFETCH(int, level);

    if (path == QLatin1String("big.csv")) {
        // Valid lines for a Basic colour, an Advanced colour and the font come first, so an import
        // that read a part before giving up would show in the checks below.
        QByteArray big("PrimaryBackground,#ff0000\r\nScrollBar,#ff0000\r\ndefaultFontFamily,Arial\r\n");
        // The padding has to exceed Style::MaxCsvFileSize; raising that limit to 16 MiB or more
        // would defeat the oversized rows.
        big += QByteArray(16 * 1024 * 1024, '\n');
        QVERIFY(writeFile(m_Dir->filePath(path), big));
    }

    // absoluteFilePath leaves an absolute path such as /dev/zero alone and resolves the others
    // against the test folder.
    const QUrl url = path.contains(QLatin1String("://"))
        ? QUrl(path)
        : QUrl::fromLocalFile(QDir(m_Dir->path()).absoluteFilePath(path));
    const QMap<QString, QString> before = snapshot(*m_Style);
    QSignalSpy colorSpy(m_Style.get(), &Style::colorsChanged);
    QSignalSpy fontSpy(m_Style.get(), &Style::fontFamilyChanged);

    m_Style->importCsv(url, level);
    // Not even the signal of a derived pass is allowed, in contrast to a refused changeColor,
    // which still gives one.
    QCOMPARE(colorSpy.count(), 0);
    QCOMPARE(fontSpy.count(), 0);
    QCOMPARE(snapshot(*m_Style), before);
    QCOMPARE(m_Style->fontFamily(), QStringLiteral("Roboto"));
}

// The two rows pin the limit from both sides: a file of exactly the maximum size is taken, one
// more byte is not. The values must be qint64 to match the column type.
void TestStyle::importSizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("taken");

    QTest::newRow("at the limit") << Style::MaxCsvFileSize << true;
    QTest::newRow("one byte over") << Style::MaxCsvFileSize + 1 << false;
}

void TestStyle::importSizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, taken);

    QByteArray content("Icon,#00ff00\r\n");
    // Blank lines are ignored by the import, so padding with line breaks sets the exact size
    // without changing the content. The valid line takes 14 bytes, the padding the rest.
    content += QByteArray(int(size) - content.size(), '\n');
    const QString path = m_Dir->filePath(QStringLiteral("limit.csv"));
    QVERIFY(writeFile(path, content));
    m_Style->importCsv(QUrl::fromLocalFile(path), Style::Standard);
    QCOMPARE(argb(*m_Style, "Icon"), taken ? QStringLiteral("#ff00ff00") : QStringLiteral("#ff072d49"));
}

void TestStyle::importGarbage_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<quint32>("seed");

    // The suffix makes the literal match the quint32 column; QtTest checks the type of row values.
    QTest::newRow("basic") << int(Style::Basic) << 1u;
    QTest::newRow("advanced") << int(Style::Advanced) << 2u;
}

void TestStyle::importGarbage()
{
    QFETCH(int, level);
    QFETCH(quint32, seed);

    // Settle the derived colours so that a pass after the import changes nothing by itself.
    m_Style->changeColor(QStringLiteral("ScrollBar"), QStringLiteral("#969696"));
    const QMap<QString, QString> before = snapshot(*m_Style);

    const QString path = m_Dir->filePath(QStringLiteral("garbage.csv"));
    QVERIFY(writeFile(path, garbage(512 * 1024, seed)));
    {
        // The inner scope restores QtTest's handler before the checks that follow.
        QuietMessages quiet;
        m_Style->importCsv(QUrl::fromLocalFile(path), level);
    }

    // Goes over the names known before the import, because at Advanced the garbage might by chance
    // add a new one.
    for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        QCOMPARE(argb(*m_Style, it.key()), it.value());
    QCOMPARE(m_Style->colorNames(Style::Standard).size(), 33);
    // Still serves normally.
    m_Style->changeColor(QStringLiteral("Icon"), QStringLiteral("#123456"));
    QCOMPARE(argb(*m_Style, "Icon"), QStringLiteral("#ff123456"));
}

void TestStyle::csvPathImportsAtAdvanced()
{
    const QString path = m_Dir->filePath(QStringLiteral("theme.csv"));
    QVERIFY(writeFile(path, "ScrollBar,#ff0000\r\nNewOne,#00ff00\r\n"));
    // The import has to happen within this call, as the colours are checked directly after it.
    // That NewOne is added shows the level is Advanced, since unknown names are skipped below it.
    m_Style->colorsCsvFilePathChanged(QUrl::fromLocalFile(path));
    QCOMPARE(argb(*m_Style, "ScrollBar"), QStringLiteral("#ffff0000"));
    QCOMPARE(argb(*m_Style, "NewOne"), QStringLiteral("#ff00ff00"));
    // No derived pass at Advanced.
    QCOMPARE(argb(*m_Style, "AccentText"), QStringLiteral("#ff2dbd9b"));
}

// Pins how often the signals fire, since each one makes listeners read the colours again. Changes
// and the derived pass are counted separately: an operation that changes nothing still gives one
// signal if it runs the pass.
void TestStyle::signalling_data()
{
    QTest::addColumn<StyleOperation>("operation");
    QTest::addColumn<int>("colorSignals");
    QTest::addColumn<int>("fontSignals");

    const auto importText = [](const QByteArray& content, int level) {
        // content and level are captured by value because the lambda is stored in the row and runs
        // long after this method has returned.
        return StyleOperation([content, level](Style& style, const QString& folder) {
            const QString path = folder + QStringLiteral("/in.csv");
            QVERIFY(writeFile(path, content));
            style.importCsv(QUrl::fromLocalFile(path), level);
        });
    };

    QTest::newRow("changeColor") << StyleOperation([](Style& s, const QString&) {
        s.changeColor(QStringLiteral("Icon"), QStringLiteral("#123456"));
    }) << 2 << 0;
    // #072d49 is the default of Icon, so the one signal comes from the pass alone.
    QTest::newRow("changeColor unchanged") << StyleOperation([](Style& s, const QString&) {
        s.changeColor(QStringLiteral("Icon"), QStringLiteral("#072d49"));
    }) << 1 << 0;
    QTest::newRow("invertAll basic") << StyleOperation([](Style& s, const QString&) { s.invertAll(0); }) << 1 << 0;
    QTest::newRow("invertAll advanced") << StyleOperation([](Style& s, const QString&) { s.invertAll(2); }) << 1 << 0;
    // Unlike invertAll, this signals per colour: 7 Basic colours and 1 for the pass make 8.
    QTest::newRow("randomizeAll basic") << StyleOperation([](Style& s, const QString&) { s.randomizeAll(0); }) << 8
                                        << 0;
    QTest::newRow("setDefaults unchanged advanced")
        << StyleOperation([](Style& s, const QString&) { s.setDefaults(2); }) << 0 << 0;
    QTest::newRow("setDefaults unchanged standard")
        << StyleOperation([](Style& s, const QString&) { s.setDefaults(1); }) << 1 << 0;
    // One font signal for the change to Arial and one for the return to Roboto. No colour differs
    // and Advanced runs no pass, so there is no colour signal.
    QTest::newRow("setDefaults restores font") << StyleOperation([](Style& s, const QString&) {
        s.setFontFamily(QStringLiteral("Arial"));
        s.setDefaults(2);
    }) << 0 << 2;
    QTest::newRow("font unchanged") << StyleOperation([](Style& s, const QString&) {
        s.setProperty("fontFamily", QStringLiteral("Roboto"));
    }) << 0 << 0;
    // The second argument makes the setter signal even though the family is the same; without it
    // the row above gives none.
    QTest::newRow("font unchanged, forced")
        << StyleOperation([](Style& s, const QString&) { s.setFontFamily(QStringLiteral("Roboto"), true); }) << 0 << 1;
    // The colours in the file match the table, so the one colour signal is that of the pass. The
    // font line signals although the family is already Roboto.
    QTest::newRow("re-import own basic export") << StyleOperation([](Style& s, const QString& folder) {
        const QString path = folder + QStringLiteral("/basic.csv");
        s.exportCsv(QUrl::fromLocalFile(path), true, 0);
        s.importCsv(QUrl::fromLocalFile(path), 0);
    }) << 1 << 1;
    // Three lines give two signals, because PrimaryBackground already has the colour in the file
    // and Advanced adds no pass.
    QTest::newRow("import at advanced, one per colour")
        << importText("Icon,#123456\nScrollBar,#654321\nPrimaryBackground,#005696\n", 2) << 2 << 0;
    QTest::newRow("import at standard adds the pass") << importText("Icon,#123456\n", 1) << 2 << 0;
}

void TestStyle::signalling()
{
    QFETCH(StyleOperation, operation);
    QFETCH(int, colorSignals);
    QFETCH(int, fontSignals);

    // The spies are created just before the operation on a fresh Style, so the counts hold nothing
    // from its construction.
    QSignalSpy colorSpy(m_Style.get(), &Style::colorsChanged);
    QSignalSpy fontSpy(m_Style.get(), &Style::fontFamilyChanged);
    operation(*m_Style, m_Dir->path());
    QCOMPARE(colorSpy.count(), colorSignals);
    QCOMPARE(fontSpy.count(), fontSignals);
}

// The font checks need a GUI application object, as QFontDatabase does not work without one. The
// moc file is included below because the Q_OBJECT class is defined in this source file and not in
// a header.
SOFTPHONE_TEST_MAIN_GUI(TestStyle)
#include "tst_style.moc"
