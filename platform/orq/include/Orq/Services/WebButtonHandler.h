#pragma once

#include <Orq/Models/WebButtonGroups.h>
#include <Orq/Utils/SharedPointer.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>

namespace Orq {
namespace Configuration {
class Config;
}
namespace Contacts {
class Contacts;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Services {

// The web button the server configures for the main window: one direct link, or groups of links,
// each opening inside the window ("main") or outside it. The configuration is read from the
// session's configuration value WebLinksConfiguration on the turn after construction, as the
// server's answer would come:
//   direct: {"url": template, "target": "main" | other, "tooltip": text}
//   list:   {"tooltip": text, "groups": [{"name": text, "links": [{"name", "url", "target"}]}]}
// Links are templates with the placeholders of Orq::Utils::WebButtonHelper.
class WebButtonHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ getReady NOTIFY readyChanged)
    Q_PROPERTY(bool direct READ isDirect NOTIFY readyChanged)
    Q_PROPERTY(QString configUrl READ configUrl NOTIFY readyChanged)
    Q_PROPERTY(bool targetMain READ targetMain NOTIFY readyChanged)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY readyChanged)
    Q_PROPERTY(int error READ error NOTIFY readyChanged)
    Q_PROPERTY(Orq::Models::WebButtonGroups* linkGroups READ linkGroups CONSTANT)
public:
    enum Error : int { NoError = 0, ConfigurationError = 1, ContentError = 2 };
    Q_ENUM(Error)

    WebButtonHandler(Sessions::SessionManagerBase* session, const Configuration::Config* config,
        const Utils::SharedPointer<Contacts::Contacts>& contacts, const QString& language, QObject* parent);

    bool getReady() const { return m_Ready; }
    bool isDirect() const { return m_Direct; }
    QString configUrl() const { return m_ConfigUrl; }
    bool targetMain() const { return m_TargetMain; }
    // The server's own tool tip of the button; empty when it gives none.
    QString tooltip() const { return m_Tooltip; }
    int error() const { return m_Error; }
    Models::WebButtonGroups* linkGroups() const { return m_Groups; }

    QString activeLanguage() const { return m_Language; }
    void setActiveLanguage(const QString& language) { m_Language = language; }

    bool isLoginTokenRequired(const QString& url) const;
    // Asks the server for a login token; loginTokenReceived carries the returned id. Without a
    // connection the answer carries an empty token.
    int requestToken();
    // Fills the placeholders of url in place; token stands for "%(LoginToken)".
    void resolveUrl(QString& url, const QString& token) const;

    // Drivers of the simulated service. While tokens are held, requests wait for answerTokenRequest.
    void setTokensHeld(bool held) { m_TokensHeld = held; }
    QList<int> pendingTokenRequests() const { return m_PendingTokens; }
    // Answers a held request; false when none is held under id.
    bool answerTokenRequest(int id);
    // The token the server issues for request id.
    QString tokenFor(int id) const;

signals:
    void readyChanged();
    void loginTokenReceived(int id, const QString& token);

private:
    void readConfiguration();
    void sendToken(int id);

    QPointer<Sessions::SessionManagerBase> m_Session;
    QPointer<const Configuration::Config> m_Config;
    Utils::SharedPointer<Contacts::Contacts> m_Contacts;
    QString m_Language;
    bool m_Ready = false;
    bool m_Direct = false;
    QString m_ConfigUrl;
    bool m_TargetMain = false;
    QString m_Tooltip;
    int m_Error = NoError;
    Models::WebButtonGroups* m_Groups = nullptr;
    int m_NextTokenId = 1;
    bool m_TokensHeld = false;
    QList<int> m_PendingTokens;
};

} // namespace Services
} // namespace Orq
