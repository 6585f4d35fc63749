/*
 * Turns the configuration of the web button into either one direct link or groups of links, and
 * hands out the login tokens such links may need. The configuration is read once, from the event
 * loop after construction, and readyChanged tells that the result or an error can be read. Tokens
 * are asked for by number and arrive later in a signal carrying that number. The token then goes
 * into resolveUrl(), which fills in the address.
 */
#include "orqlog.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Models/WebButtonGroups.h>
#include <Orq/Services/WebButtonHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Utils/WebButtonHelper.h>

#include <QCryptographicHash>
#include <QTimer>

namespace Orq {
namespace Services {

namespace {

// A missing target gives an empty text and so counts as not main; the comparison is case
// sensitive.
bool isMainTarget(const QVariant& target)
{
    return target.toString() == QLatin1String("main");
}

} // namespace

WebButtonHandler::WebButtonHandler(Sessions::SessionManagerBase* session, const Configuration::Config* config,
    const Utils::SharedPointer<Contacts::Contacts>& contacts, const QString& language, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_Config(config)
    , m_Contacts(contacts)
    , m_Language(language)
    , m_Groups(new Models::WebButtonGroups(this))
{
    // Deferred so that the creator can connect to readyChanged first.
    QTimer::singleShot(0, this, &WebButtonHandler::readConfiguration);
}

void WebButtonHandler::readConfiguration()
{
    const QVariantMap configuration
        = m_Config ? m_Config->value(Configuration::ConfigId::WebLinksConfiguration).toMap() : QVariantMap();
    m_Tooltip = configuration.value(QStringLiteral("tooltip")).toString();
    QVariantList groups;
    // The mere presence of the url entry selects the direct link. If it is there but empty, the
    // groups are not consulted and the result is an error.
    if (configuration.contains(QStringLiteral("url"))) {
        m_Direct = true;
        m_ConfigUrl = configuration.value(QStringLiteral("url")).toString();
        m_TargetMain = isMainTarget(configuration.value(QStringLiteral("target")));
    } else {
        for (const QVariant& group : configuration.value(QStringLiteral("groups")).toList()) {
            const QVariantMap source = group.toMap();
            QVariantList links;
            for (const QVariant& link : source.value(QStringLiteral("links")).toList()) {
                const QVariantMap entry = link.toMap();
                const QString url = entry.value(QStringLiteral("url")).toString();
                // A link without an address is dropped, and a group left without links is dropped
                // too. A group of two links, one lacking its address, is shown with one.
                if (url.isEmpty())
                    continue;
                links << QVariantMap{{QStringLiteral("name"), entry.value(QStringLiteral("name")).toString()},
                    {QStringLiteral("url"), url},
                    {QStringLiteral("targetMain"), isMainTarget(entry.value(QStringLiteral("target")))}};
            }
            if (!links.isEmpty())
                groups << QVariantMap{{QStringLiteral("name"), source.value(QStringLiteral("name")).toString()},
                    {QStringLiteral("links"), links}};
        }
    }
    m_Groups->setGroups(groups);
    if ((m_Direct && m_ConfigUrl.isEmpty()) || (!m_Direct && groups.isEmpty())) {
        ORQ_LOG(3) << "The web button has no usable configuration";
        m_Error = ConfigurationError;
    }
    // Ready is reported after a configuration error as well, so listeners have to look at the
    // error.
    m_Ready = true;
    emit readyChanged();
}

bool WebButtonHandler::isLoginTokenRequired(const QString& url) const
{
    return Utils::WebButtonHelper::containsVQToken(url);
}

// The token is never sent from within this call, so the caller knows the number before the signal
// arrives. While tokens are held, the number waits for answerTokenRequest().
int WebButtonHandler::requestToken()
{
    const int id = m_NextTokenId++;
    if (m_TokensHeld)
        m_PendingTokens << id;
    else
        QTimer::singleShot(0, this, [this, id] { sendToken(id); });
    return id;
}

// Returns false for a number that is not waiting. It is taken off the list before sending, so a
// held request is answered once.
bool WebButtonHandler::answerTokenRequest(int id)
{
    if (!m_PendingTokens.removeOne(id))
        return false;
    sendToken(id);
    return true;
}

// The first 20 hex digits of the SHA-1 of user name and number, for example of "ann:7". The same
// user and number give the same token again.
QString WebButtonHandler::tokenFor(int id) const
{
    const QByteArray seed = (m_Session ? m_Session->userName() : QString()).toUtf8() + ':' + QByteArray::number(id);
    return QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex().left(20));
}

// The connection is checked when the token is sent, not when it was asked for. An empty token
// tells the receiver that there is none.
void WebButtonHandler::sendToken(int id)
{
    if (!m_Session || !m_Session->isOnline()) {
        ORQ_LOG(3) << "No connection for login token " << id;
        emit loginTokenReceived(id, QString());
        return;
    }
    emit loginTokenReceived(id, tokenFor(id));
}

void WebButtonHandler::resolveUrl(QString& url, const QString& token) const
{
    Utils::WebButtonHelper::resolveUrl(m_Contacts, m_Config, url, m_Language, token);
}

} // namespace Services
} // namespace Orq
