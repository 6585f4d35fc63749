#include "hub_url_loader.h"

#include <Orq/Sessions/SessionManagerBase.h>

namespace Utils {

HubUrlLoader::HubUrlLoader(
    const QString& urlTemplate, bool resolvePassword, Orq::Sessions::SessionManagerBase* session, QObject* parent)
    : QObject(parent)
    , m_UrlTemplate(urlTemplate)
    , m_Session(session)
{
    // The hub page signs in with its own token: no password goes into its address.
    Q_UNUSED(resolvePassword)
}

void HubUrlLoader::reload()
{
    QString text = m_UrlTemplate;
    if (m_Session)
        text.replace(
            QStringLiteral("%(UserName)"), QString::fromLatin1(QUrl::toPercentEncoding(m_Session->userName())));
    const QUrl url(text);
    if (url == m_Url)
        return;
    m_Url = url;
    emit urlChanged();
}

} // namespace Utils
