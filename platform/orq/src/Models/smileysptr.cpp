/*
 * Loads a table of smileys from XML and replaces their text codes in messages with pictures, in
 * two steps. replaceSmileysWithUid() swaps codes for three-character markers that carry the
 * smiley's row, and replaceUidsWithImgs() later turns the markers into img tags, so the text can
 * be processed in between without touching markup. Codes are found through a trie filled once by
 * load(). The same rows are offered as a list model, with picture and codes, and the row number
 * ties model, markers and pictures together.
 */
#include <Orq/Models/SmileysPtr.h>

#include "orqlog.h"

#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace Orq {
namespace Models {

namespace {

// The row travels inside the marker as one private-use character.
constexpr ushort kIndexBase = 0xE000;
// One character per row gives 0xF8FF - 0xE000 + 1 = 6400 rows at most.
constexpr int kMaxSmileys = 0xF8FF - kIndexBase + 1;

bool isNonCharacter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0xFDD0 && u <= 0xFDEF) || u == 0xFFFE || u == 0xFFFF;
}

// Pictures lie beside the table; a name that could leave that folder or break the markup is refused.
bool isPlainFileName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9_.-]*$"));
    return plain.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

} // namespace

SmileysPtr::SmileysPtr(const QString& tableFile)
    : QAbstractListModel(nullptr)
{
    // Owned through SmartPtr; QML must never collect it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    // Node 0 is the root where addCode() and matchAt() start. It has to exist before load(), and
    // also when load() gives up early, so that lookups then simply find nothing.
    m_Trie.append(TrieNode());
    load(tableFile);
}

SmileysPtr::~SmileysPtr() = default;

// Entries are gathered in a local vector and taken over after the whole table has parsed. A
// malformed table therefore leaves the model empty rather than half filled.
void SmileysPtr::load(const QString& tableFile)
{
    QFile file(tableFile);
    if (!file.open(QIODevice::ReadOnly)) {
        ORQ_LOG(4) << "Cannot read smiley table " << tableFile;
        return;
    }
    const QString folder = QFileInfo(tableFile).path();
    // pictureUrl() joins folder and file name by plain concatenation and relies on the closing
    // slash.
    m_Folder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');

    QVector<Smiley> smileys;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("smileys")) {
        ORQ_LOG(4) << "Smiley table " << tableFile << " has no smileys element";
        return;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("smiley")) {
            xml.skipCurrentElement();
            continue;
        }
        Smiley smiley;
        smiley.fileName = xml.attributes().value(QLatin1String("filename")).toString();
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("smile")) {
                // Child elements inside the code count as an XML error for readElementText(), and
                // the check after the loop then rejects the whole table.
                const QString code = xml.readElementText();
                if (!code.isEmpty() && !smiley.codes.contains(code))
                    smiley.codes.append(code);
            } else {
                xml.skipCurrentElement();
            }
        }
        if (!isPlainFileName(smiley.fileName) || smiley.codes.isEmpty()) {
            ORQ_LOG(3) << "Skipping smiley entry with file name \"" << smiley.fileName << "\" and "
                       << smiley.codes.size() << " codes";
            continue;
        }
        if (smileys.size() == kMaxSmileys) {
            ORQ_LOG(3) << "Smiley table " << tableFile << " has more entries than can be shown";
            // Stopping early is no XML error, so the first 6400 usable entries are kept.
            break;
        }
        smileys.append(smiley);
    }
    if (xml.hasError()) {
        ORQ_LOG(4) << "Smiley table " << tableFile << " is malformed: " << xml.errorString();
        return;
    }

    m_Smileys = smileys;
    // Codes are added in row order, which decides the winner when two smileys list the same code:
    // the lower row.
    for (int row = 0; row < m_Smileys.size(); ++row) {
        for (const QString& code : qAsConst(m_Smileys[row].codes))
            addCode(code, row);
    }
}

// Halves the node's children, which addCode() keeps sorted by character. Returns -1 if none
// continues with c.
int SmileysPtr::child(int node, QChar c) const
{
    const auto& children = m_Trie[node].children;
    auto it = std::lower_bound(children.cbegin(), children.cend(), c,
        [](const QPair<QChar, int>& entry, QChar key) { return entry.first < key; });
    return (it != children.cend() && it->first == c) ? it->second : -1;
}

// Walks down from the root and creates the nodes that are missing, so codes with a common
// beginning share them: after ":)", the code ":))" adds a single node.
void SmileysPtr::addCode(const QString& code, int smiley)
{
    int node = 0;
    for (QChar c : code) {
        int next = child(node, c);
        if (next < 0) {
            next = m_Trie.size();
            m_Trie.append(TrieNode());
            // The reference is taken after the append, which may move the nodes and would leave an
            // earlier reference dangling.
            auto& children = m_Trie[node].children;
            auto it = std::lower_bound(children.begin(), children.end(), c,
                [](const QPair<QChar, int>& entry, QChar key) { return entry.first < key; });
            children.insert(it, qMakePair(c, next));
        }
        node = next;
    }
    // A code listed twice keeps its first picture.
    if (m_Trie[node].smiley < 0)
        m_Trie[node].smiley = smiley;
}

// Finds the longest code starting at position and returns its length, or 0 with smiley left
// untouched. With ":)" and ":))" in the table, the text ":)))" sets best to 2, then to 3, and the
// third bracket ends the walk.
int SmileysPtr::matchAt(const QString& text, int position, int& smiley) const
{
    int node = 0;
    int best = 0;
    for (int i = position; i < text.size(); ++i) {
        node = child(node, text.at(i));
        if (node < 0)
            break;
        if (m_Trie[node].smiley >= 0) {
            best = i - position + 1;
            smiley = m_Trie[node].smiley;
        }
    }
    return best;
}

QString SmileysPtr::replaceSmileysWithUid(const QString& text) const
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size();) {
        int smiley = -1;
        const int length = matchAt(text, i, smiley);
        if (length > 0) {
            result += QChar(kMarkerBegin);
            // Row 5 travels as U+E005; replaceUidsWithImgs() subtracts the base to get 5 back.
            result += QChar(ushort(kIndexBase + smiley));
            result += QChar(kMarkerEnd);
            i += length;
            continue;
        }
        const QChar c = text.at(i);
        result += isNonCharacter(c) ? QChar(QChar::ReplacementCharacter) : c;
        ++i;
    }
    return result;
}

QString SmileysPtr::replaceUidsWithImgs(const QString& text, int width, int height) const
{
    const QString size = QStringLiteral("width=\"%1\" height=\"%2\"").arg(width).arg(height);
    // Holds the finished tag of each row for this call, so a smiley used many times is built once.
    QVector<QString> images(m_Smileys.size());
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() == kMarkerBegin && i + 2 < text.size() && text.at(i + 2).unicode() == kMarkerEnd) {
            const int row = int(text.at(i + 1).unicode()) - kIndexBase;
            // A marker with an unknown row is dropped from the text instead of being shown as raw
            // characters.
            if (row >= 0 && row < m_Smileys.size()) {
                QString& image = images[row];
                if (image.isEmpty()) {
                    // The full encoding turns spaces and double quotes in the folder path into
                    // percent codes, so they cannot end the src attribute.
                    image = QStringLiteral("<img class='smiley' ") + size + QStringLiteral(" src=\"")
                        + pictureUrl(row).toString(QUrl::FullyEncoded) + QStringLiteral("\" />");
                }
                result += image;
            }
            // Skips row and end marker; the loop's own step passes the begin marker.
            i += 2;
            continue;
        }
        if (isNonCharacter(c))
            continue;
        result += c;
    }
    return result;
}

int SmileysPtr::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Smileys.size();
}

QVariant SmileysPtr::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    switch (role) {
    case Qt::DecorationRole:
        return QVariantMap{{QStringLiteral("fileName"), pictureUrl(index.row())}};
    case SmileyTextRole:
        return m_Smileys.at(index.row()).codes.join(QLatin1Char(' '));
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SmileysPtr::roleNames() const
{
    return {{Qt::DecorationRole, "decoration"}, {SmileyTextRole, "smileyText"}};
}

QStringList SmileysPtr::codes(int row) const
{
    return (row >= 0 && row < m_Smileys.size()) ? m_Smileys.at(row).codes : QStringList();
}

// The folder ":/smileys/" with the file "a.png" gives "qrc:/smileys/a.png". A row out of range
// gives an empty URL.
QUrl SmileysPtr::pictureUrl(int row) const
{
    if (row < 0 || row >= m_Smileys.size())
        return QUrl();
    // Resource paths (":/smileys/") become qrc: URLs, files on disk file: URLs.
    const QString path = m_Folder + m_Smileys.at(row).fileName;
    if (path.startsWith(QLatin1Char(':')))
        return QUrl(QStringLiteral("qrc") + path);
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

} // namespace Models
} // namespace Orq
