/*
 * Takes a clicked link through resolving to its target. handleLink resolves and opens at once when
 * no login token is needed; otherwise it parks the link under the id of its token request, and
 * onLoginTokenReceived takes it up again with the token. Both paths end in openLink, which chooses
 * between the main window's signals and the desktop.
 */
#include "Utils/MainWindow/web_button_ui_helper.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Shell/link_opener.h"

#include <Orq/Services/WebButtonHandler.h>

#include <QStringList>
#include <QUrl>

namespace Utils {

namespace {

const QLatin1String KZorvPrefix("zorv:");

const QStringList& localSchemes()
{
    static const QStringList schemes{
        QStringLiteral("zorv"), QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")};
    return schemes;
}

} // namespace

WebButtonUiHelper::WebButtonUiHelper(Orq::Services::WebButtonHandler* handler, QObject* parent)
    : QObject(parent)
    , m_Handler(handler)
{
    if (handler)
        CHECKED_CONNECT(handler, &Orq::Services::WebButtonHandler::loginTokenReceived, this,
            &WebButtonUiHelper::onLoginTokenReceived);
}

bool WebButtonUiHelper::isZorv(const QString& url) const
{
    return url.startsWith(KZorvPrefix);
}

bool WebButtonUiHelper::delegatesLocallyAllowed(const QString& url) const
{
    const int colon = url.indexOf(QLatin1Char(':'));
    const QString scheme = colon > 0 ? url.left(colon) : QString();
    return localSchemes().contains(scheme);
}

bool WebButtonUiHelper::isLoginTokenRequired(const QString& url) const
{
    APP_ASSERT_RETURN(m_Handler, false);
    return m_Handler->isLoginTokenRequired(url);
}

QString WebButtonUiHelper::getTooltip(int error) const
{
    switch (error) {
    case Orq::Services::WebButtonHandler::ConfigurationError:
        return tr("Configuration error", "ERROR");
    case Orq::Services::WebButtonHandler::ContentError:
        return tr("Unable to load content", "ERROR");
    default:
        return tr("Web Link");
    }
}

void WebButtonUiHelper::handleLink(const QString& url, bool targetMain)
{
    if (!m_Handler || !m_Handler->getReady()) {
        APP_LOG(2) << "Web button not ready; link ignored";
        return;
    }
    if (m_UnresolvedUrl != url) {
        // Published before a possible wait for a token, so this changes at the click while m_Url
        // follows only once the link is resolved.
        m_UnresolvedUrl = url;
        emit unresolvedUrlChanged();
    }
    if (m_Handler->isLoginTokenRequired(url)) {
        const int id = m_Handler->requestToken();
        // The id is known only after requestToken returns, so the token signal must arrive after
        // this insert to find its link.
        m_PendingLinks.insert(id, PendingLink{url, targetMain});
        return;
    }
    QString link = url;
    m_Handler->resolveUrl(link, QString());
    openLink(link, targetMain);
}

void WebButtonUiHelper::onLoginTokenReceived(int actionId, QString token)
{
    if (!m_PendingLinks.contains(actionId) || !m_Handler)
        return;
    // Taking the entry out makes a repeated signal for the same id do nothing, and ids that were
    // never stored here have already been turned away.
    const PendingLink pending = m_PendingLinks.take(actionId);
    QString link = pending.url;
    m_Handler->resolveUrl(link, token);
    openLink(link, pending.targetMain);
}

void WebButtonUiHelper::openLink(const QString& link, bool targetMain)
{
    if (targetMain) {
        if (isZorv(link)) {
            emit zorvLinkClicked(link);
        } else if (m_Url != link) {
            m_Url = link;
            emit urlChanged();
        }
        return;
    }
    LinkOpener::open(QUrl(link, QUrl::TolerantMode));
}

} // namespace Utils
