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
{
}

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
    return true;
}

QByteArray CommsStore::streamKey() const
{
    return QCryptographicHash::hash(m_Key + m_Password.toUtf8(), QCryptographicHash::Sha256);
}

QVector<Data::Message::Data> CommsStore::history(const QString& address) const
{
    QVector<Data::Message::Data> messages;
    QFile file(m_StorePath);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    const QByteArray key = streamKey();
    while (!file.atEnd()) {
        const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
        if (line.value(KStoredAddress).toString().compare(address, Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        Data::Message::Data message;
        message.text = Credentials::unscrambleText(key, line.value(KStoredText).toString(), &ok);
        if (!ok)
            continue;
        message.sender = line.value(KStoredSender).toString();
        message.direction = line.value(KStoredDirection).toInt();
        message.utcTime = QDateTime::fromMSecsSinceEpoch(qint64(line.value(KStoredTime).toDouble()), Qt::UTC);
        message.localTime = message.utcTime.toLocalTime();
        messages << message;
    }
    return messages;
}

bool CommsStore::record(const QString& address, const Data::Message::Data& message)
{
    if (!m_KeyKept)
        return false;
    const QDateTime utc = message.utcTime.isValid() ? message.utcTime : message.localTime.toUTC();
    const QJsonObject line{{KStoredAddress, address}, {KStoredSender, message.sender},
        {KStoredText, Credentials::scrambleText(streamKey(), message.text)}, {KStoredDirection, message.direction},
        {KStoredTime, double(utc.toMSecsSinceEpoch())}};
    QFile file(m_StorePath);
    if (!file.open(QIODevice::Append) || file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n') < 0) {
        ORQ_LOG(4) << "Chat store " << m_StorePath << " cannot be written: " << file.errorString();
        return false;
    }
    return true;
}

} // namespace Simulation

namespace Sessions {

bool SessionManagerBase::initCommsDb(const QString& keyStorePath, const QString& storePath, const QString& password)
{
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
