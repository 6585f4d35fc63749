#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QXmppVCardIq.h>

#include <functional>

namespace Orq {
namespace Services {
namespace Xmpp {

// The conference-chat field that this service's vCards carry beside the published ones: the
// address of the owner's My Room chat as Base64 text; empty when the vCard has none.
QString confChat(const QXmppVCardIq& vcard);
void setConfChat(QXmppVCardIq& vcard, const QString& base64);

// What the chat server keeps about each address: the vCards. It answers only over a connection
// that is up.
class XmppContactDataService : public QObject
{
    Q_OBJECT
public:
    explicit XmppContactDataService(QObject* parent);

    // Asks for the vCard of jid; vCardReceived answers on a later turn, with an empty vCard for an
    // address the server does not know. force asks the server even when an answer is at hand.
    void requestVCard(const QString& jid, bool force);
    int requestCount() const { return m_Requests; }

    // Drivers of the simulated service.
    void setVCard(const QString& jid, const QXmppVCardIq& vcard);
    void removeVCard(const QString& jid);
    // The vCards of the server's people, made when asked for instead of kept for each of them: the
    // maker answers an address with no vCard set, with an empty vCard when it knows nobody there.
    using VCardMaker = std::function<QXmppVCardIq(const QString& jid)>;
    void setVCardMaker(VCardMaker maker) { m_Maker = std::move(maker); }

signals:
    void vCardReceived(const QString& jid, const QXmppVCardIq& vcard);

private:
    QHash<QString, QXmppVCardIq> m_VCards;
    // Addresses whose vCard was removed: the maker does not answer for them.
    QSet<QString> m_Removed;
    VCardMaker m_Maker;
    int m_Requests = 0;
};

} // namespace Xmpp
} // namespace Services
} // namespace Orq
