#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace Orq {
namespace Configuration {
class Config;
}
namespace Vek {

class TokenRetriever;

// Fetches one server token at a time; the answer comes later, as the server's does.
class TokenFetcher : public QObject
{
    Q_OBJECT
public:
    TokenFetcher(TokenRetriever* retriever, const Configuration::Config* config, QObject* parent);

    // Answers with tokenFetched; a request while one is under way is answered with it.
    void fetchToken();

signals:
    // error: no token (the service is gone, offline or refused); token is then empty.
    void tokenFetched(const QString& token, bool error);

private:
    void answer();

    QPointer<TokenRetriever> m_Retriever;
    bool m_Fetching = false;
};

} // namespace Vek
} // namespace Orq
