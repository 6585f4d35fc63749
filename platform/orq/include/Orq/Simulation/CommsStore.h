#pragma once

#include <Orq/Data/Message.h>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

namespace Orq {
namespace Simulation {

// The user's kept chats on this computer: one file with a per-installation key and one with the
// messages, each text scrambled with the key, so that a copy of the messages alone reads nothing.
// Messages written under another key (a lost or damaged key file) are left out when read.
class CommsStore : public QObject
{
    Q_OBJECT
public:
    CommsStore(const QString& keyStorePath, const QString& storePath, const QString& password, QObject* parent);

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

private:
    QByteArray streamKey() const;

    QString m_KeyStorePath;
    QString m_StorePath;
    QString m_Password;
    QByteArray m_Key;
    bool m_KeyKept = false;
    bool m_HistoryLost = false;
};

} // namespace Simulation
} // namespace Orq
