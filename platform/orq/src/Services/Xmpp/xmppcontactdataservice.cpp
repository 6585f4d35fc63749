/*
 * Answers vCard requests from memory, with a signal on a later turn of the event loop. A card set
 * for the contact wins, then one built by the maker function, then an empty card. The free
 * functions read and write one extension element of a card.
 */
#include <Orq/Services/Xmpp/XmppContactDataService.h>

#include "orqlog.h"

#include <QPointer>
#include <QTimer>
#include <QXmppElement.h>

namespace Orq {
namespace Services {
namespace Xmpp {

namespace {
const char KConfChatTag[] = "CONFCHAT";

// Lookups ignore case and outer spaces: " Ann@Host " and "ann@host" share one entry.
QString key(const QString& jid)
{
    return jid.trimmed().toLower();
}
} // namespace

QString confChat(const QXmppVCardIq& vcard)
{
    for (const QXmppElement& element : vcard.extensions()) {
        if (element.tagName() == QLatin1String(KConfChatTag))
            return element.value();
    }
    return QString();
}

// Rebuilds the extension list without the old field, so a card holds at most one; empty base64
// just removes it.
void setConfChat(QXmppVCardIq& vcard, const QString& base64)
{
    QXmppElementList extensions;
    for (const QXmppElement& element : vcard.extensions()) {
        if (element.tagName() != QLatin1String(KConfChatTag))
            extensions << element;
    }
    if (!base64.isEmpty()) {
        QXmppElement field;
        field.setTagName(QLatin1String(KConfChatTag));
        field.setValue(base64);
        extensions << field;
    }
    vcard.setExtensions(extensions);
}

XmppContactDataService::XmppContactDataService(QObject* parent)
    : QObject(parent)
{
}

void XmppContactDataService::requestVCard(const QString& jid, bool force)
{
    ++m_Requests;
    ORQ_LOG(2) << "vCard of " << jid << " requested" << (force ? " (forced)" : "");
    const QString at = key(jid);
    const auto stored = m_VCards.constFind(at);
    QXmppVCardIq vcard = stored != m_VCards.cend() ? *stored
        : m_Maker && !m_Removed.contains(at)       ? m_Maker(jid)
                                                   : QXmppVCardIq();
    // Set on the local copy; the stored card stays as it was.
    vcard.setFrom(jid);
    // The server answers on a later turn, as over a real connection.
    const QPointer<XmppContactDataService> self(this);
    QTimer::singleShot(0, this, [self, jid, vcard] {
        if (self)
            emit self->vCardReceived(jid, vcard);
    });
}

void XmppContactDataService::setVCard(const QString& jid, const QXmppVCardIq& vcard)
{
    m_VCards.insert(key(jid), vcard);
}

void XmppContactDataService::removeVCard(const QString& jid)
{
    m_VCards.remove(key(jid));
    // Remembered so that the maker does not bring the card back. A card set later is still found,
    // because stored cards are looked up first.
    m_Removed.insert(key(jid));
}

} // namespace Xmpp
} // namespace Services
} // namespace Orq
