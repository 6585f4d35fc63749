#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <atomic>

namespace Orq {
namespace Models {

// The smiley table of a session: the text codes that chat messages may contain and the picture of
// each, read from an XML table whose pictures lie in the table's own folder. As a list model it
// serves the smiley picker, one row per picture.
//
// Codes are found leftmost first and, where several start at one place, the longest wins
// (":-))" is one laughing face, not a happy face and a parenthesis). A found code is replaced by a
// marker that starts and ends with a Unicode noncharacter; noncharacters that the caller's text
// already holds are replaced by U+FFFD first, so a marker can only come from this model.
//
// Held through ZQ::Core::Refcounting::SmartPtr. It keeps its own count instead of deriving from
// RefCounted: the QObject base has to come first, and deleting through a second base at an offset
// trips GCC's free-nonheap-object warning, which the warnings-as-errors build refuses.
class SmileysPtr : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { SmileyTextRole = Qt::UserRole + 1 };

    static constexpr ushort kMarkerBegin = 0xFDD0;
    static constexpr ushort kMarkerEnd = 0xFDD1;

    // Reads the table; an unreadable or malformed table leaves the model empty, an entry with an
    // unusable file name or without codes is skipped (both logged).
    explicit SmileysPtr(const QString& tableFile = QStringLiteral(":/smileys/smileys.xml"));

    QString replaceSmileysWithUid(const QString& text) const;
    // Markers become <img> elements of the given size; anything that only looks like a marker goes.
    QString replaceUidsWithImgs(const QString& text, int width, int height) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Qt::DecorationRole: a map whose "fileName" is the picture's URL; SmileyTextRole: the codes
    // separated by blanks.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList codes(int row) const;
    QUrl pictureUrl(int row) const;

    void addRef() const noexcept { m_RefCount.fetch_add(1, std::memory_order_relaxed); }
    void release() const noexcept
    {
        if (m_RefCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }

private:
    ~SmileysPtr() override;

    struct Smiley
    {
        QString fileName;
        QStringList codes;
    };
    // Code lookup: a trie over the code characters.
    struct TrieNode
    {
        QVector<QPair<QChar, int>> children; // sorted by character
        int smiley = -1;
    };

    void load(const QString& tableFile);
    void addCode(const QString& code, int smiley);
    int child(int node, QChar c) const;
    // The longest code at position; its length, with the smiley's row in smiley.
    int matchAt(const QString& text, int position, int& smiley) const;

    mutable std::atomic<int> m_RefCount{0};
    QString m_Folder;
    QVector<Smiley> m_Smileys;
    QVector<TrieNode> m_Trie;
};

} // namespace Models
} // namespace Orq
