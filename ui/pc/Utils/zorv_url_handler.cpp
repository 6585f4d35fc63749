/*
 * Reads what a zorv link asks for out of its encoded payload. The constructor keeps the payload
 * and prepares a single-shot timer; initialize, given a session, decodes the Base64 text and
 * stores the attributes it finds.
 */
#include "zorv_url_handler.h"

#include "Utils/app_logging.h"

#include <Orq/Sessions/SessionManagerBase.h>

#include <QByteArray>

namespace Utils {

namespace {
const int KWaitForSessionMs = 20000;
}

ZorvUrlHandler::ZorvUrlHandler(const QString& payload)
    : m_Payload(payload)
{
    m_Timer.setInterval(KWaitForSessionMs);
    m_Timer.setSingleShot(true);
    CHECKED_CONNECT(&m_Timer, &QTimer::timeout, this, &ZorvUrlHandler::onTimeout);
}

QString ZorvUrlHandler::decodePayload(const QString& payload)
{
    // Characters outside the alphabet (padding, a leftover "zorv:", white space) are skipped.
    QByteArray clean;
    // Characters that Latin-1 lacks become question marks, which the loop below drops.
    const QByteArray raw = payload.toLatin1();
    clean.reserve(raw.size());
    for (const char c : raw) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/')
            clean.append(c);
    }
    // Decoding works without the dropped padding: "YQ==" becomes "YQ" and still gives "a".
    return QString::fromUtf8(QByteArray::fromBase64(clean));
}

QString ZorvUrlHandler::getAttribute(const QString& text, const QString& name)
{
    // In jid="a@b" the marker takes 5 characters, so the value starts at 5, the closing quote is
    // at 8, and mid(5, 3) gives a@b. A missing attribute or closing quote gives an empty string.
    const QString marker = name + QStringLiteral("=\"");
    const int start = text.indexOf(marker);
    if (start < 0)
        return QString();
    const int valueStart = start + marker.size();
    const int end = text.indexOf(QLatin1Char('"'), valueStart);
    if (end < 0)
        return QString();
    return text.mid(valueStart, end - valueStart);
}

void ZorvUrlHandler::initialize(Orq::Sessions::SessionManagerBase* session)
{
    // Without a session the payload stays unread, so a later call can still do the work.
    if (!session)
        return;
    const QString text = decodePayload(m_Payload);
    APP_LOG(2) << "uri: " << text;
    m_Call = getAttribute(text, QStringLiteral("call"));
    m_Webcollab = getAttribute(text, QStringLiteral("webcollab"));
    m_ContactJid = getAttribute(text, QStringLiteral("jid"));
    APP_LOG(2) << "m_ContactJid: " << m_ContactJid;
    // A jid takes precedence: the chat attribute is read just when there is none.
    if (m_ContactJid.isEmpty())
        m_Chat = getAttribute(text, QStringLiteral("chat"));
}

void ZorvUrlHandler::onTimeout()
{
    APP_LOG(3) << "Timed out waiting for the session to join the room of " << m_Chat;
}

} // namespace Utils
