/*
 * Keeps chat messages in a file, one JSON line each with the text scrambled, while memory holds
 * only where each line lies. open() comes first: it loads or makes the key and reads the file once
 * to build the index that the other calls use. record() appends a line, history() reads lines back
 * through the index, and forget() takes them out of it. Lines taken out stay in the file until
 * compact() rewrites it, after a pause, at once when much has piled up, or when the store is
 * destroyed. The session manager creates the store and replaces it on each initialisation.
 */
#include <Orq/Simulation/CommsStore.h>

#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>
#include <Orq/Utils/System.h>
#include <ZQ/Core/PrivateFiles.h>

#include "orqlog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>

namespace Orq {
namespace Simulation {

namespace {

using Credentials = Utils::Credentials::CredentialsManager;

// Keys of a kept message's line.
const QLatin1String KStoredAddress("address");
const QLatin1String KStoredSender("sender");
const QLatin1String KStoredText("text");
const QLatin1String KStoredDirection("direction");
const QLatin1String KStoredTime("utc");

// How long the writing pauses before the file is rewritten without what was let go.
const int KCompactionPause = 500;
// Bytes let go that may wait for that pause whatever the size of the rest.
const qint64 KCompactionSlack = 1024 * 1024;

// The file is made first because QSaveFile carries over the permissions of a file already at the
// path. The key takes its place only at commit(), so a failed write leaves no half key.
bool writeCommsKey(const QString& path, const QByteArray& key)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!ZQ::Core::PrivateFiles::makeFile(path))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(key) == key.size() && file.commit();
}

} // namespace

CommsStore::CommsStore(const QString& keyStorePath, const QString& storePath, const QString& password, QObject* parent)
    : QObject(parent)
    , m_KeyStorePath(keyStorePath)
    , m_StorePath(storePath)
    , m_Password(password)
    , m_Compaction(new QTimer(this))
{
    // Starting a running timer begins its pause anew, so messages that follow each other closely
    // put the rewrite off until they stop.
    m_Compaction->setSingleShot(true);
    m_Compaction->setInterval(KCompactionPause);
    connect(m_Compaction, &QTimer::timeout, this, &CommsStore::compact);
}

// What was let go does not outlast the session on disk.
CommsStore::~CommsStore()
{
    compact();
}

// Fails only when the store file cannot be made. A key that cannot be written still gives true,
// but m_KeyKept stays false, and then record() refuses messages and compact() leaves the file
// alone.
bool CommsStore::open()
{
    QDir().mkpath(QFileInfo(m_StorePath).absolutePath());
    if (!ZQ::Core::PrivateFiles::makeFile(m_StorePath)) {
        ORQ_LOG(4) << "Chat store " << m_StorePath << " cannot be made";
        return false;
    }
    const bool keptMessages = QFileInfo(m_StorePath).size() > 0;
    QFile file(m_KeyStorePath);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray key = file.readAll();
        if (Credentials::isKey(key)) {
            m_Key = key;
            m_KeyKept = true;
            readIndex();
            return true;
        }
        if (!key.isEmpty())
            ORQ_LOG(3) << "Chat store key " << m_KeyStorePath << " is damaged";
    }
    m_Key = Credentials::newKey();
    m_KeyKept = writeCommsKey(m_KeyStorePath, m_Key);
    if (!m_KeyKept)
        ORQ_LOG(4) << "Chat store key " << m_KeyStorePath << " cannot be written; chats are not kept";
    // Messages kept under a key that is gone, or a key the next start cannot read.
    m_HistoryLost = keptMessages || !m_KeyKept;
    // Lines that a new key cannot read stay out of the index but count in m_FileSize, so they are
    // due for the next rewrite.
    readIndex();
    return true;
}

QByteArray CommsStore::streamKey() const
{
    // Key and password are hashed together, so a text can be read back only with the same pair it
    // was scrambled with.
    return QCryptographicHash::hash(m_Key + m_Password.toUtf8(), QCryptographicHash::Sha256);
}

// Lines the key cannot read, and lines past the bounds, are left out and go at the next rewrite.
void CommsStore::readIndex()
{
    QFile file(m_StorePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray key = streamKey();
    while (!file.atEnd()) {
        const qint64 offset = file.pos();
        const QByteArray bytes = file.readLine();
        // A line that is not JSON gives an empty object and so an empty address, which leaves it
        // out below.
        const QJsonObject line = QJsonDocument::fromJson(bytes).object();
        bool ok = false;
        Credentials::unscrambleText(key, line.value(KStoredText).toString(), &ok);
        const QString address = line.value(KStoredAddress).toString();
        // A line cut short by a failed write would run into the next one.
        if (ok && !address.isEmpty() && bytes.endsWith('\n'))
            keep(address.toCaseFolded(), offset, bytes.size());
    }
    // The position at the end counts the skipped lines too, so any excess over m_KeptBytes is what
    // a rewrite would remove.
    m_FileSize = file.pos();
    if (m_KeptBytes < m_FileSize)
        compactSoon();
}

// Adds a line to the chat's list, to m_Order and to m_KeptBytes, which must change together.
// Serials only rise, so each chat's list and m_Order both run from oldest to newest. The bounds
// are then enforced, first for the chat and then for the whole store.
void CommsStore::keep(const QString& key, qint64 offset, int length)
{
    auto chat = m_Lines.find(key);
    if (chat == m_Lines.end())
        chat = m_Lines.insert(key, QVector<Line>());
    const Line line{offset, length, m_NextSerial++};
    chat->append(line);
    // The hash's own key, shared by every line of the chat.
    m_Order.emplace(line.serial, chat.key());
    m_KeptBytes += length;
    // A copy, as dropLine may erase the chat that the iterator points to.
    const QString shared = chat.key();
    while (m_Lines.value(shared).size() > KKeptPerPeer)
        dropLine(shared, 0);
    while (int(m_Order.size()) > KKeptMessages) {
        // Copied because dropLine erases the entry it comes from. The oldest line of all is also
        // the first of its own chat, hence index 0.
        const QString oldest = m_Order.begin()->second;
        dropLine(oldest, 0);
    }
}

// Undoes keep() for one line, in memory only; its bytes stay in the file. An unknown chat or an
// index out of range changes nothing.
void CommsStore::dropLine(const QString& key, int index)
{
    auto chat = m_Lines.find(key);
    if (chat == m_Lines.end() || index < 0 || index >= chat->size())
        return;
    const Line line = chat->at(index);
    chat->remove(index);
    if (chat->isEmpty())
        m_Lines.erase(chat);
    m_Order.erase(line.serial);
    m_KeptBytes -= line.length;
}

// On false the message may be partly filled, so callers must discard it.
bool CommsStore::readMessage(QFile& file, const Line& line, const QByteArray& key, Data::Message::Data& message) const
{
    ++m_LookUpLinesRead;
    if (!file.seek(line.offset))
        return false;
    const QJsonObject stored = QJsonDocument::fromJson(file.read(line.length)).object();
    bool ok = false;
    message.text = Credentials::unscrambleText(key, stored.value(KStoredText).toString(), &ok);
    if (!ok)
        return false;
    message.sender = stored.value(KStoredSender).toString();
    message.direction = stored.value(KStoredDirection).toInt();
    // JSON numbers are doubles, which hold whole milliseconds exactly up to 2^53, far beyond
    // present dates.
    message.utcTime = QDateTime::fromMSecsSinceEpoch(qint64(stored.value(KStoredTime).toDouble()), Qt::UTC);
    message.localTime = message.utcTime.toLocalTime();
    return true;
}

// Gives the messages oldest first. A line that cannot be read is left out, so there may be fewer
// than the index holds.
QVector<Data::Message::Data> CommsStore::history(const QString& address) const
{
    QVector<Data::Message::Data> messages;
    const QVector<Line> lines = m_Lines.value(address.toCaseFolded());
    if (lines.isEmpty())
        return messages;
    QFile file(m_StorePath);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    messages.reserve(lines.size());
    const QByteArray key = streamKey();
    for (const Line& line : lines) {
        Data::Message::Data message;
        if (readMessage(file, line, key, message))
            messages << message;
    }
    return messages;
}

bool CommsStore::record(const QString& address, const Data::Message::Data& message)
{
    if (!m_KeyKept)
        return false;
    // sameMessage falls back to the local time in the same way, so a message without a UTC time
    // still matches its kept line.
    const QDateTime utc = message.utcTime.isValid() ? message.utcTime : message.localTime.toUTC();
    const QJsonObject line{{KStoredAddress, address}, {KStoredSender, message.sender},
        {KStoredText, Credentials::scrambleText(streamKey(), message.text)}, {KStoredDirection, message.direction},
        {KStoredTime, double(utc.toMSecsSinceEpoch())}};
    const QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    QFile file(m_StorePath);
    if (!file.open(QIODevice::Append)) {
        ORQ_LOG(4) << "Chat store " << m_StorePath << " cannot be written: " << file.errorString();
        return false;
    }
    const qint64 offset = file.size();
    const qint64 written = file.write(bytes);
    file.close();
    // A write cut short still lengthens the file: with 40 of 120 bytes written at offset 1000, the
    // size becomes 1040 while m_KeptBytes stays, so the fragment counts as waste.
    m_FileSize = qMax(m_FileSize, offset + qMax<qint64>(written, 0));
    if (written != bytes.size()) {
        ORQ_LOG(4) << "Chat store " << m_StorePath << " cannot be written: " << file.errorString();
        compactSoon();
        return false;
    }
    keep(address.toCaseFolded(), offset, bytes.size());
    if (m_KeptBytes < m_FileSize)
        compactSoon();
    return true;
}

void CommsStore::forget(const QString& address, const QVector<Data::Message::Data>& messages)
{
    const QString key = address.toCaseFolded();
    const QVector<Line> lines = m_Lines.value(key);
    if (lines.isEmpty() || messages.isEmpty())
        return;
    QFile file(m_StorePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray streamed = streamKey();
    // Runs backwards because dropping a line shifts only those after it, so the indexes of the
    // copied list still fit the chat.
    for (int i = lines.size() - 1; i >= 0; --i) {
        Data::Message::Data kept;
        if (!readMessage(file, lines.at(i), streamed, kept))
            continue;
        if (std::any_of(messages.cbegin(), messages.cend(),
                [&kept](const Data::Message::Data& message) { return sameMessage(kept, message); }))
            dropLine(key, i);
    }
    if (m_KeptBytes < m_FileSize)
        compactSoon();
}

// The sender is not compared, only direction, text and time to the millisecond.
bool CommsStore::sameMessage(const Data::Message::Data& a, const Data::Message::Data& b)
{
    const auto utc = [](const Data::Message::Data& message) {
        return (message.utcTime.isValid() ? message.utcTime : message.localTime.toUTC()).toMSecsSinceEpoch();
    };
    return a.direction == b.direction && a.text == b.text && utc(a) == utc(b);
}

// Each rewrite follows at least as many bytes let go as it writes, so a flood costs no more than
// writing it once more.
void CommsStore::compactSoon()
{
    // With 5 MB in the file and 2 MB kept, the 3 MB let go exceed the rest and are cleared at
    // once; with 2.5 MB in the file the timer is started instead.
    if (m_FileSize - m_KeptBytes > qMax(m_KeptBytes, KCompactionSlack))
        compact();
    else
        m_Compaction->start();
}

// Copies the kept lines into a new file that replaces the old one at commit(). Any failure before
// that leaves both the file and the index as they were, so the offsets stay valid.
void CommsStore::compact()
{
    m_Compaction->stop();
    if (!m_KeyKept || m_FileSize == m_KeptBytes)
        return;
    QFile in(m_StorePath);
    QSaveFile out(m_StorePath);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        ORQ_LOG(4) << "Chat store " << m_StorePath << " cannot be rewritten: " << out.errorString();
        return;
    }
    // The lines stay in the order they were written; the k-th line of a chat in that order is
    // the chat's k-th line.
    QHash<QString, QVector<Line>> moved;
    qint64 offset = 0;
    for (const auto& entry : m_Order) {
        QVector<Line>& lines = moved[entry.second];
        // The lines moved so far give the index of the next: for a chat with serials 1 and 4,
        // serial 4 finds one moved and takes index 1.
        Line line = m_Lines.value(entry.second).value(lines.size());
        QByteArray bytes;
        if (in.seek(line.offset))
            bytes = in.read(line.length);
        if (bytes.size() != line.length || out.write(bytes) != bytes.size()) {
            ORQ_LOG(4) << "Chat store " << m_StorePath << " cannot be rewritten: " << out.errorString();
            out.cancelWriting();
            return;
        }
        line.offset = offset;
        offset += line.length;
        lines.append(line);
    }
    // Closed before commit(), as some systems refuse to replace a file that is still open.
    in.close();
    if (!out.commit()) {
        ORQ_LOG(4) << "Chat store " << m_StorePath << " cannot be rewritten: " << out.errorString();
        return;
    }
    m_Lines = moved;
    m_FileSize = offset;
    m_KeptBytes = offset;
}

} // namespace Simulation

namespace Sessions {

bool SessionManagerBase::initCommsDb(const QString& keyStorePath, const QString& storePath, const QString& password)
{
    // The former store goes first, since its destructor may rewrite the same file that the new one
    // is about to index.
    delete m_CommsStore.data();
    auto* store = new Simulation::CommsStore(keyStorePath, storePath, password, this);
    if (!store->open()) {
        delete store;
        return false;
    }
    m_CommsStore = store;
    if (store->historyLost())
        Utils::Credentials::CredentialsManager::reportKeyStorageLoss(Utils::KeyStorage::ChatHistory);
    return true;
}

Simulation::CommsStore* SessionManagerBase::commsStore() const
{
    return m_CommsStore;
}

} // namespace Sessions
} // namespace Orq
