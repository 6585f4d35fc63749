/*
 * Builds and maintains a table of named colours, each with a current value, a default and a level,
 * together with the font family. The constructor fills the table from DefaultColors, sets
 * opacities from DerivedColors and registers the bundled fonts. Later edits, whether single, bulk
 * or from a CSV file, go through setColor, except that invertAll writes to the table directly.
 * After an edit that may leave higher levels untouched, applyDerivedColors passes changed source
 * colours on to dependent entries that still show their default. m_Initializing separates the two
 * phases: while it is set, defaults are recorded and no colour signals or missing-colour logs are
 * produced.
 */
#include "libqml/utils/style.h"

#include "Utils/Base/app_logging.h"
#include "libqml/utils/font_sizes.h"

#include <QDebug>
#include <QFile>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QTime>
#include <QUrl>
#include <QVariant>

namespace QML {

namespace {

// One row of the built-in palette. The constructor passes each row to setColor, which stores the
// colour text as the entry's default too.
struct DefaultColor
{
    const char* name;
    const char* color;
    // The lowest level argument with which the bulk operations reach this entry: a call with
    // Standard covers Basic and Standard entries but leaves Advanced ones alone.
    Style::Level level;
};

// Write the colours as lower-case #rrggbb. setDefaults sends the stored text back through
// setColor, which refuses '#' texts longer than seven characters and compares case-sensitively
// with the lower-case QColor::name(). Opacity therefore goes into DerivedColors, not here.
const DefaultColor DefaultColors[] = {
    {"CellSelectedBackground", "#bac4cb", Style::Basic},
    {"ChatBackground", "#f8f8f8", Style::Basic},
    {"IncomingChatBalloon", "#ffffff", Style::Basic},
    {"OutgoingChatBalloon", "#9aa5ac", Style::Basic},
    {"PrimaryBackground", "#005696", Style::Basic},
    {"SecondaryBackground", "#9aa5ac", Style::Basic},
    {"TertiaryBackground", "#072d49", Style::Basic},

    {"AccentText", "#2dbd9b", Style::Standard},
    {"CallHistoryIcon", "#005696", Style::Standard},
    {"CallHistoryUnderline", "#005696", Style::Standard},
    {"ChatPrimaryText", "#005696", Style::Standard},
    {"ChatSecondaryText", "#b4b4b4", Style::Standard},
    {"ChatSeparator", "#b4b4b4", Style::Standard},
    {"HighlightBackground", "#005696", Style::Standard},
    {"HighlightText", "#ffffff", Style::Standard},
    {"Icon", "#072d49", Style::Standard},
    {"IncomingChatText", "#323232", Style::Standard},
    {"LoginBackground", "#ffffff", Style::Standard},
    {"NavIcon", "#ffffff", Style::Standard},
    {"OutgoingChatText", "#ffffff", Style::Standard},
    {"PrimaryButton", "#005696", Style::Standard},
    {"PrimaryButtonReverse", "#ffffff", Style::Standard},
    {"PrimarySeparator", "#005696", Style::Standard},
    {"PrimaryText", "#ffffff", Style::Standard},
    {"SecondaryText", "#ffffff", Style::Standard},
    {"SelectedCallHistoryBackground", "#bac4cb", Style::Standard},
    {"SelectedIcon", "#005696", Style::Standard},
    {"SelectedIconBar", "#ff3347", Style::Standard},
    {"SelectedNavIconBackground", "#bac4cb", Style::Standard},
    {"SelectedTab", "#005696", Style::Standard},
    {"SelectedThumbnailOutline", "#005696", Style::Standard},
    {"SettingsHeaderBackground", "#005696", Style::Standard},
    {"SettingsHeaderText", "#ffffff", Style::Standard},

    {"AccentMissedCalls", "#ff3347", Style::Advanced},
    {"AccentUnread", "#ff6162", Style::Advanced},
    {"AppNotification", "#ffda00", Style::Advanced},
    {"AppNotificationBackground", "#f8f8f8", Style::Advanced},
    {"AppNotificationText", "#323232", Style::Advanced},
    {"BadgeBackground", "#ff6162", Style::Advanced},
    {"BadgeText", "#ffffff", Style::Advanced},
    {"CallBackground", "#072d49", Style::Advanced},
    {"CallBackgroundText", "#ffffff", Style::Advanced},
    {"CallButton", "#005696", Style::Advanced},
    {"CallButtonReverse", "#ffffff", Style::Advanced},
    {"CallControlsBackground", "#f0f0f0", Style::Advanced},
    {"CallIndicator", "#28d47b", Style::Advanced},
    {"ContentBackground", "#ffffff", Style::Advanced},
    {"ContentSeparator", "#8dc63f", Style::Advanced},
    {"DimmedText", "#b4b4b4", Style::Advanced},
    {"DisabledBackground", "#f8f8f8", Style::Advanced},
    {"DropdownBackground", "#f0f0f0", Style::Advanced},
    {"DropdownText", "#323232", Style::Advanced},
    {"EmoticonsBackground", "#323232", Style::Advanced},
    {"ErrorText", "#ff3347", Style::Advanced},
    {"FocusRing", "#8dc63f", Style::Advanced},
    {"Headers", "#323232", Style::Advanced},
    {"HoverBackground", "#000000", Style::Advanced},
    {"IconSeparator", "#dcdcdc", Style::Advanced},
    {"LoginBottomText", "#969696", Style::Advanced},
    {"LoginBottomTextSelected", "#005696", Style::Advanced},
    {"LoginCheckBox", "#ffffff", Style::Advanced},
    {"LoginText", "#646464", Style::Advanced},
    {"OutlineInputField", "#bac4cb", Style::Advanced},
    {"PrimaryContentText", "#323232", Style::Advanced},
    {"RadioButtonOff", "#b4b4b4", Style::Advanced},
    {"RadioButtonOn", "#005696", Style::Advanced},
    {"ScrollBar", "#969696", Style::Advanced},
    {"SecondaryContentText", "#646464", Style::Advanced},
    {"SelectedChatHistoryFilter", "#005696", Style::Advanced},
    {"SelectedNavIcon", "#ffffff", Style::Advanced},
    {"SelectedThumbnailBackground", "#ffffff", Style::Advanced},
    {"SelectedThumbnailIcon", "#ffffff", Style::Advanced},
    {"SelectedThumbnailText", "#ffffff", Style::Advanced},
    {"Separators", "#dcdcdc", Style::Advanced},
    {"StatusTextBackground", "#ffffff", Style::Advanced},
    {"SwitchIndicatorOff", "#b4b4b4", Style::Advanced},
    {"SwitchIndicatorOn", "#005696", Style::Advanced},
    {"SwitchLineOff", "#b4b4b4", Style::Advanced},
    {"SwitchLineOn", "#005696", Style::Advanced},
    {"SymbolicGray", "#b4b4b4", Style::Advanced},
    {"SymbolicGreen", "#28d47b", Style::Advanced},
    {"SymbolicOrange", "#ffb340", Style::Advanced},
    {"SymbolicRed", "#ff3347", Style::Advanced},
    {"TertiaryContentText", "#969696", Style::Advanced},
    {"ThumbnailHoverOverlay", "#000000", Style::Advanced},
    {"ThumbnailsBackground", "#072d49", Style::Advanced},
    {"ToasterBackground", "#ffffff", Style::Advanced},
    {"ToasterText", "#646464", Style::Advanced},
    {"TooltipBackground", "#323232", Style::Advanced},
    {"TooltipText", "#ffffff", Style::Advanced},
    {"UnselectedTabBackground", "#f0f0f0", Style::Advanced},
    {"UnselectedTabSeparators", "#005696", Style::Advanced},
    {"UnselectedTabText", "#969696", Style::Advanced},
    {"VolumeBarEmpty", "#dcdcdc", Style::Advanced},
    {"conferenceRoomBackground", "#3a3a3a", Style::Advanced},
    {"conferenceRoomBlackBackground", "#000000", Style::Advanced},
    {"conferenceRoomBlackText", "#000000", Style::Advanced},
    {"conferenceRoomButtonActive", "#d41e7a", Style::Advanced},
    {"conferenceRoomButtonNormal", "#262626", Style::Advanced},
    {"conferenceRoomButtonPressed", "#8f084c", Style::Advanced},
    {"conferenceRoomButtonStroke", "#ffffff", Style::Advanced},
    {"conferenceRoomDialpadButtonNormal", "#363636", Style::Advanced},
    {"conferenceRoomErrorText", "#ff002a", Style::Advanced},
    {"conferenceRoomExitButtonNormal", "#f83453", Style::Advanced},
    {"conferenceRoomExitButtonPressed", "#d3213d", Style::Advanced},
    {"conferenceRoomHighlightText", "#d41e7a", Style::Advanced},
    {"conferenceRoomLeftPane", "#282828", Style::Advanced},
    {"conferenceRoomRecentsLabel", "#5f5f5f", Style::Advanced},
    {"conferenceRoomScrollBar", "#4e4e4e", Style::Advanced},
    {"conferenceRoomSetupDarkBackground", "#111314", Style::Advanced},
    {"conferenceRoomSetupFocusedLink", "#e04e9a", Style::Advanced},
    {"conferenceRoomTextSelection", "#6a6a6a", Style::Advanced},
    {"conferenceRoomTransparentBg", "#000000", Style::Advanced},
    {"conferenceRoomUploadLogsButtonNormal", "#363636", Style::Advanced},
    {"conferenceRoomWhiteBackground", "#ffffff", Style::Advanced},
    {"conferenceRoomWhiteText", "#ffffff", Style::Advanced},
};

// One rule for applyColor: entry "to" takes the colour of "from" and the given opacity, as long as
// "to" has not been edited.
struct DerivedColor
{
    // Must also be listed in DefaultColors; for an unknown name applyColor logs a failed condition
    // and has no colour to start from.
    const char* to;
    const char* from; // empty: the entry keeps its colour and only takes the opacity
    // A fraction from 0.0 to 1.0, which applyColor scales to an alpha of 0 to 255.
    double opacity;
};

// Order matters where a derived colour is itself a source (ChatPrimaryText, SelectedTab).
const DerivedColor DerivedColors[] = {
    {"SelectedNavIconBackground", "CellSelectedBackground", 0.6},
    {"ChatPrimaryText", "PrimaryBackground", 0.6},
    {"ChatSeparator", "", 0.2},
    {"PrimaryButton", "PrimaryBackground", 1.0},
    {"PrimarySeparator", "PrimaryBackground", 1.0},
    {"SelectedIcon", "PrimaryBackground", 1.0},
    {"SelectedIconBar", "SymbolicRed", 1.0},
    {"SelectedTab", "PrimaryBackground", 1.0},
    {"CallIndicator", "SymbolicGreen", 1.0},
    {"SettingsHeaderBackground", "PrimaryBackground", 1.0},
    {"SelectedThumbnailOutline", "PrimaryBackground", 1.0},
    {"SelectedCallHistoryBackground", "CellSelectedBackground", 1.0},
    {"CallHistoryIcon", "PrimaryBackground", 1.0},
    {"CallHistoryUnderline", "PrimaryBackground", 1.0},
    {"HighlightBackground", "PrimaryBackground", 1.0},
    {"AccentText", "PrimaryBackground", 1.0},
    {"ErrorText", "SymbolicRed", 1.0},
    {"UnselectedTabSeparators", "SelectedTab", 0.3},
    {"ContentSeparator", "SelectedTab", 0.3},
    {"SelectedChatHistoryFilter", "ChatPrimaryText", 1.0},
    {"SelectedThumbnailBackground", "", 0.1},
    {"SelectedThumbnailIcon", "", 0.5},
    {"ThumbnailHoverOverlay", "", 0.5},
    {"ThumbnailsBackground", "TertiaryBackground", 1.0},
    {"CallBackground", "TertiaryBackground", 1.0},
    {"LoginBottomTextSelected", "PrimaryBackground", 1.0},
    {"CallButton", "PrimaryBackground", 1.0},
    {"SwitchIndicatorOn", "PrimaryBackground", 1.0},
    {"SwitchLineOn", "", 0.3},
    {"SwitchLineOff", "", 0.3},
    {"CallControlsBackground", "", 0.9},
    {"RadioButtonOn", "PrimaryBackground", 1.0},
    {"OutlineInputField", "CellSelectedBackground", 1.0},
    {"StatusTextBackground", "", 0.2},
    {"SelectedNavIcon", "NavIcon", 1.0},
};

const char DefaultFontFamily[] = "Roboto";
// Shares the first CSV column with the colour names, so no colour may use this name: importCsv
// would take its line for the font family.
const char FontFamilyKey[] = "defaultFontFamily";

const char* const FontFiles[] = {
    ":/fonts/Roboto-Italic.ttf",
    ":/fonts/Roboto-Light.ttf",
    ":/fonts/Roboto-Medium.ttf",
    ":/fonts/Roboto-Regular.ttf",
};

// The whole 24-bit colour space; randomizeAll cannot draw more distinct colours than this.
const int DistinctRgbColors = 0x1000000;

// Not an owning pointer. A later Style replaces it, and destroying that later one leaves null here
// even if an earlier Style still exists.
Style* s_Instance = nullptr;

// Reads at most MaxCsvFileSize bytes; false when the file holds more. Devices that report no size
// (pipes, /dev/zero) are read in chunks so that they cannot make us read without end.
bool readCapped(QFile& file, QByteArray& content)
{
    // One byte beyond the limit is requested to tell a full file from one that is too large. At
    // exactly 1048576 bytes the last one-byte read comes back empty and the result is true; at
    // 1048577 it delivers a byte, the loop ends and the result is false.
    const qint64 limit = Style::MaxCsvFileSize;
    content.clear();
    while (content.size() <= limit) {
        const QByteArray chunk = file.read(qMin<qint64>(64 * 1024, limit + 1 - content.size()));
        // Reading stops at the end of the file and equally on a read error; content then holds
        // what arrived before.
        if (chunk.isEmpty())
            return true;
        content += chunk;
    }
    return false;
}

// The fonts are stored in the program uncompressed: the font database reads them where they are
// instead of from a copy, which would touch more than a megabyte at every start.
void addFont(const QString& file)
{
    const QResource resource(file);
    // fromRawData neither copies nor owns the bytes, which suits resource data that stays in
    // place. Compressed data is not usable font data as it stands, so that case, like an invalid
    // resource, goes through the path-based call.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), int(resource.size())));
    else
        QFontDatabase::addApplicationFont(file);
}

} // namespace

// The order of the steps matters: the palette must be in the table before the derived rules look
// up their entries, and m_Initializing must stay set until both are done so that their results are
// recorded as defaults.
Style::Style(QObject* parent)
    : QObject(parent)
    , m_FontFamily(QLatin1String(DefaultFontFamily))
    , m_FontSizes(new FontSizes(this))
    , m_Initializing(true)
    , m_Random(quint32(QTime::currentTime().msec()))
{
    s_Instance = this;

    for (const DefaultColor& entry : DefaultColors)
        setColor(QLatin1String(entry.name), QLatin1String(entry.color), entry.level);
    setFontFamily(QLatin1String(DefaultFontFamily), false);
    // In this pass the entries already have valid colours, so the rules only set alpha:
    // SelectedNavIconBackground stays #bac4cb and gets alpha 153 (0.6 * 255).
    applyDerivedColors();
    // From here on setColor keeps existing defaults, rejects invalid texts and emits
    // colorsChanged.
    m_Initializing = false;

    for (const char* file : FontFiles)
        addFont(QLatin1String(file));
}

Style::~Style()
{
    // Windows torn down after the theme must not reach a dangling theme.
    if (s_Instance == this)
        s_Instance = nullptr;
}

Style* Style::instance()
{
    return s_Instance;
}

QObject* Style::fontSizes() const
{
    return m_FontSizes;
}

// With force, fontFamilyChanged is emitted even when the family stays the same; importCsv relies
// on this to notify listeners on each import.
void Style::setFontFamily(const QString& family, bool force)
{
    if (family == m_FontFamily && !force)
        return;
    m_FontFamily = family;
    emit fontFamilyChanged();
}

// An unknown id is added as a new Basic entry without a default. The derived rules run even if
// setColor rejected the text or found nothing to change, so colorsChanged is emitted in those
// cases too.
void Style::changeColor(const QString& colorId, const QString& color)
{
    const auto it = m_Colors.constFind(colorId);
    setColor(colorId, color, it != m_Colors.constEnd() ? it->level : Basic);
    applyDerivedColors();
}

// Changes the entries in place rather than through setColor, so listeners get one colorsChanged at
// the end instead of one per colour, and never see a half-inverted table.
void Style::invertAll(int level)
{
    for (auto it = m_Colors.begin(); it != m_Colors.end(); ++it) {
        // The mask leaves the top byte alone, so alpha survives: #005696 becomes #ffa969 at the
        // same opacity.
        if (it->level <= level)
            it->color.setRgba(it->color.rgba() ^ 0x00ffffffu);
    }
    // Below Advanced, some dependants were not inverted and have to follow their sources: after
    // invertAll(Basic), an unedited PrimaryButton takes the inverted PrimaryBackground. At
    // Advanced each entry has been inverted itself, and only the signal is left to send.
    if (level < Advanced)
        applyDerivedColors();
    else
        emit colorsChanged();
}

// Gives each entry up to the level its own random colour, with no colour drawn twice in one call.
// Opacity is kept, because setColor carries over the alpha of an existing entry.
void Style::randomizeAll(int level)
{
    QSet<QRgb> drawn;
    // Keys first: setColor emits, and a listener may change the table meanwhile.
    const QStringList names = colorNames(level);
    for (const QString& name : names) {
        const ColorEntry entry = m_Colors.value(name);
        // A new colour would not show on a fully transparent entry, so none is drawn for it.
        if (entry.color.alpha() == 0)
            continue;
        // Without this check the loop below would never end once each 24-bit value had been drawn.
        if (drawn.size() >= DistinctRgbColors) {
            APP_LOG(3) << "No distinct colour left for " << name;
            break;
        }
        QRgb rgb = 0;
        do {
            rgb = m_Random.generate() & 0x00ffffffu;
        } while (drawn.contains(rgb));
        drawn.insert(rgb);
        setColor(name, QColor(rgb).name(), entry.level);
    }
    if (level < Advanced)
        applyDerivedColors();
}

// Restores colours up to the level, but resets the font family whatever the level is.
void Style::setDefaults(int level)
{
    const QStringList names = colorNames(level);
    for (const QString& name : names) {
        const ColorEntry entry = m_Colors.value(name);
        // Entries added after construction have an empty default. setColor rejects that as
        // invalid, so they keep their present colour.
        setColor(name, entry.defaultColor, entry.level);
    }
    if (level < Advanced)
        applyDerivedColors();
    setFontFamily(QLatin1String(DefaultFontFamily), false);
}

// Merges a file of "name,colour" lines into the table; names the file lacks stay as they are.
// Nothing is changed if the file cannot be read or is too large. The level limits which colours
// are taken, not the font family.
void Style::importCsv(const QUrl& filename, int level)
{
    const QString path = filename.toLocalFile();
    QFile file(path);
    // toLocalFile gives an empty path for a URL that is not a local file, so remote addresses end
    // here as well.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        APP_LOG(3) << "Cannot read colours from " << path << ": " << file.errorString();
        return;
    }
    QByteArray content;
    if (!readCapped(file, content)) {
        APP_LOG(3) << "Colour file " << path << " is larger than " << MaxCsvFileSize << " bytes; not imported";
        return;
    }

    static const QRegularExpression LineEnd(QStringLiteral("[\r\n]"));
    static const QRegularExpression ArgbHex(QStringLiteral("^#[0-9a-fA-F]{8}$"));
    QMap<QString, QString> values;
    // Splitting at either character handles CRLF, LF and CR alike; the empty piece between CR and
    // LF is skipped.
    const QStringList lines = QString::fromUtf8(content).split(LineEnd, Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char(','));
        // Lines without exactly one comma are ignored. Names and values are not trimmed, and for a
        // repeated name the last line wins.
        if (fields.size() == 2)
            values.insert(fields.at(0), fields.at(1));
    }

    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (it.key() == QLatin1String(FontFamilyKey)) {
            setFontFamily(it.value(), true);
            continue;
        }
        const auto existing = m_Colors.constFind(it.key());
        // Unknown names count as Advanced, so a file can add new entries only when the import runs
        // at that level.
        const int entryLevel = existing != m_Colors.constEnd() ? existing->level : Advanced;
        if (entryLevel > level)
            continue;
        // exportCsv writes translucent colours as #aarrggbb; the entry owns its alpha, so only the
        // colour part is taken. Refusing them would drop those colours from every round trip.
        QString value = it.value();
        // For "#99BAC4CB", mid(3) drops '#' and the two alpha digits, giving "#bac4cb". Lower case
        // lets setColor recognise a colour that has not changed.
        if (ArgbHex.match(value).hasMatch())
            value = QLatin1Char('#') + value.mid(3).toLower();
        setColor(it.key(), value, entryLevel);
    }

    if (level < Advanced)
        applyDerivedColors();
}

// Writes entries up to the level as "name,colour" lines in the form importCsv reads, sorted by
// name because QVariantMap orders its keys. An existing file is overwritten.
void Style::exportCsv(const QUrl& filename, bool exportFont, int level) const
{
    QVariantMap values;
    const QStringList names = colorNames(level);
    for (const QString& name : names)
        values.insert(name, QVariant(getColor(name)));
    if (exportFont)
        values.insert(QLatin1String(FontFamilyKey), m_FontFamily);

    QByteArray content;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        content += (it.key() + QLatin1Char(',') + it.value().toString() + QLatin1String("\r\n")).toUtf8();

    const QString path = filename.toLocalFile();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        APP_LOG(3) << "Cannot write colours to " << path << ": " << file.errorString();
        return;
    }
    if (file.write(content) != content.size())
        APP_LOG(3) << "Writing colours to " << path << " failed: " << file.errorString();
}

// Returns an invalid QColor for an unknown name and logs it. The log is held back during
// construction, when setColor asks for names that are not in the table yet.
QColor Style::getColor(const QString& id) const
{
    const auto it = m_Colors.constFind(id);
    const bool found = it != m_Colors.constEnd();
    if (!m_Initializing && !(found && it->color.isValid()))
        APP_LOG(4) << "m_Initializing || ( m_Colors.contains( id ) && m_Colors[ id ].color.isValid() ) failed";
    return found ? it->color : QColor();
}

// Returns a separate list in ascending name order, so callers can change the table while walking
// through it.
QStringList Style::colorNames(int level) const
{
    QStringList names;
    for (auto it = m_Colors.constBegin(); it != m_Colors.constEnd(); ++it) {
        if (it->level <= level)
            names << it.key();
    }
    return names;
}

// Imports at Advanced, so no colour is filtered out by level and the derived rules do not run
// afterwards: the file's colours stand as given.
void Style::colorsCsvFilePathChanged(const QUrl& filename)
{
    importCsv(filename, Advanced);
}

// Stores one colour under a name, creating the entry if needed. Outside construction an invalid
// text leaves the table untouched, and each stored change emits colorsChanged, so a bulk caller
// triggers one signal per changed entry.
void Style::setColor(const QString& name, const QString& text, int level)
{
    const QColor current = getColor(name);
    // Case-sensitive on purpose: "#B4B4B4" is applied again even when the colour is the same.
    if (current.isValid() && current.name() == text)
        return;

    QColor color;
    if (m_Initializing) {
        color = QColor(text);
    } else {
        color.setNamedColor(text);
        // Alpha belongs to the table, never to the text.
        if (!color.isValid() || (text.startsWith(QLatin1Char('#')) && text.size() > 7)) {
            qDebug().noquote().nospace() << "invalid color: " << text;
            return;
        }
    }

    ColorEntry entry;
    entry.color = color;
    entry.level = level;
    const auto existing = m_Colors.constFind(name);
    // The default is fixed during construction. Later edits carry it over, because setDefaults and
    // the edited check in applyColor both depend on it.
    if (m_Initializing)
        entry.defaultColor = text;
    else if (existing != m_Colors.constEnd())
        entry.defaultColor = existing->defaultColor;
    // An edit changes the colour but not the opacity: an entry with alpha 153 that is given
    // "#ff0000" stays at alpha 153.
    if (existing != m_Colors.constEnd())
        entry.color.setAlpha(existing->color.alpha());
    // Comes after the last use of "existing", since inserting may invalidate that iterator, and
    // before the signal, so that listeners read the new colour.
    m_Colors.insert(name, entry);

    if (!m_Initializing)
        emit colorsChanged();
}

// Applies one derived rule without emitting a signal. Once a rule has put a colour other than the
// default in place, the entry counts as edited too, and later passes leave it alone until its
// default is restored.
void Style::applyColor(const QString& to, const QString& from, double opacity)
{
    // "from" may be a colour text or the name of an entry; if it parses as a colour, that reading
    // wins over a table entry of the same name.
    const QColor fromAsColor(from);
    const ColorEntry source = m_Colors.value(from);
    if (!(m_Colors.contains(to) && (from.isEmpty() || fromAsColor.isValid() || source.color.isValid())))
        APP_LOG(4) << "m_Colors.contains( to ) && ( from.isEmpty() || QColor( from ).isValid() || "
                      "m_Colors.value( from ).color.isValid() ) failed";

    ColorEntry entry = m_Colors.value(to);
    QColor color = entry.color;
    // A colour that no longer shows its default was edited and stays as it is.
    if (!m_Initializing && color.name() != entry.defaultColor)
        return;

    // During construction a valid listed colour is kept, so AccentText starts as #2dbd9b. In a
    // later pass it still shows its default and takes PrimaryBackground's colour.
    const bool takeSource = !m_Initializing || !color.isValid();
    if (!from.isEmpty() && takeSource) {
        // Going through name() drops the source's alpha, so opacities do not multiply:
        // SelectedChatHistoryFilter becomes opaque although ChatPrimaryText has alpha 153.
        if (fromAsColor.isValid())
            color = fromAsColor;
        else if (source.color.isValid())
            color = QColor(source.color.name());
    }
    // The cast truncates: 0.5 * 255 = 127.5 gives 127, and 0.3 gives 76.
    color.setAlpha(int(opacity * 255));

    entry.color = color;
    if (m_Initializing)
        entry.defaultColor = color.name();
    m_Colors.insert(to, entry);
}

// Runs the rules in table order, so a change passes along a chain in one go: a new
// PrimaryBackground reaches SelectedTab first and then, from there, UnselectedTabSeparators with
// alpha 76. Listeners get a single colorsChanged after the last rule.
void Style::applyDerivedColors()
{
    for (const DerivedColor& rule : DerivedColors)
        applyColor(QLatin1String(rule.to), QLatin1String(rule.from), rule.opacity);
    if (!m_Initializing)
        emit colorsChanged();
}

} // namespace QML
