#pragma once

#include <Orq/Data/Message.h>

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

#include <map>

class QFile;
class QTimer;

namespace Orq {
namespace Simulation {

// The user's kept chats on this computer: one file with a per-installation key and one with the
// messages, each text scrambled with the key, so that a copy of the messages alone reads nothing.
// Messages written under another key (a lost or damaged key file) are left out when read.
// The message file is read once, when the store opens, into an index of each chat's lines; a chat's
// history then reads only its own lines. What a peer sends cannot fill the disk: the store keeps the
// newest messages within the bounds below and rewrites the file without the others soon after.
class CommsStore : public QObject
{
    Q_OBJECT
public:
    // At most this many messages of one chat and this many in all, the newest: the bounds of the
    // messages the service holds for chats the session limit closed.
    static constexpr int KKeptPerPeer = 100;
    static constexpr int KKeptMessages = 5000;

    CommsStore(const QString& keyStorePath, const QString& storePath, const QString& password, QObject* parent);
    ~CommsStore() override;

    // Reads or makes the key and makes the message file; false when the messages cannot be kept.
    bool open();
    // Whether the key is where the next start reads it; without it nothing is written.
    bool isKeyKept() const { return m_KeyKept; }
    // Whether open found kept messages that no key can read any more, or could not keep its key.
    bool historyLost() const { return m_HistoryLost; }

    // The kept messages of the chat with the address, oldest first.
    QVector<Data::Message::Data> history(const QString& address) const;
    // Keeps the message of the chat with the address; false when it is not kept.
    bool record(const QString& address, const Data::Message::Data& message);
    // Lets go of the kept messages of the chat with the address that are among the messages.
    void forget(const QString& address, const QVector<Data::Message::Data>& messages);
    // Whether two messages are the same kept message: same direction, text and time.
    static bool sameMessage(const Data::Message::Data& a, const Data::Message::Data& b);

    // Lines of the message file that history() and forget() have read since the store opened.
    qint64 lookUpLinesRead() const { return m_LookUpLinesRead; }

private:
    struct Line
    {
        qint64 offset = 0;
        int length = 0;
        quint64 serial = 0; // the order of writing, which is the order in the file
    };

    QByteArray streamKey() const;
    void readIndex();
    // Adds a line of the file to the chat's index, then drops the oldest lines past the bounds.
    void keep(const QString& key, qint64 offset, int length);
    void dropLine(const QString& key, int index);
    bool readMessage(QFile& file, const Line& line, const QByteArray& key, Data::Message::Data& message) const;
    // Rewrites the file without the dropped lines: at once when they are most of it, else once
    // the writing pauses.
    void compactSoon();
    void compact();

    QString m_KeyStorePath;
    QString m_StorePath;
    QString m_Password;
    QByteArray m_Key;
    bool m_KeyKept = false;
    bool m_HistoryLost = false;

    // By the case-folded address: the chat's lines, oldest first.
    QHash<QString, QVector<Line>> m_Lines;
    // Every kept line by serial, oldest first, with its chat's key.
    std::map<quint64, QString> m_Order;
    quint64 m_NextSerial = 0;
    qint64 m_FileSize = 0;
    qint64 m_KeptBytes = 0;
    mutable qint64 m_LookUpLinesRead = 0;
    QTimer* m_Compaction = nullptr;
};

} // namespace Simulation
} // namespace Orq
