#include "Utils/Network/url_loader.h"

#include <Orq/Sessions/SessionManagerBase.h>

namespace Utils {

UrlLoader::UrlLoader(
    const QString& urlTemplate, bool resolvePassword, Orq::Sessions::SessionManagerBase* session, QObject* parent)
    : QObject(parent)
    , m_UrlTemplate(urlTemplate)
    , m_Session(session)
{
    // The session's credentials are not read: no password goes into a web view's address.
    Q_UNUSED(resolvePassword)
}

void UrlLoader::reload()
{
    m_Url = resolveUrl(QString(), false);
    emit urlChanged(m_Url);
}

QUrl UrlLoader::resolveUrl(const QString& token, bool error)
{
    Q_UNUSED(token)
    if (error)
        return QUrl();
    // No stored password is handed to web views: the placeholder never carries one.
    QString text = m_UrlTemplate;
    text.replace(QLatin1String("%(Password)"), QString(), Qt::CaseInsensitive);
    if (m_Session)
        text.replace(QLatin1String("%(UserName)"), QString::fromLatin1(QUrl::toPercentEncoding(m_Session->userName())));
    return QUrl(text, QUrl::TolerantMode);
}

} // namespace Utils
