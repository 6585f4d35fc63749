/*
 * Delivers a token through a signal after a short delay; the signal's second argument is true when
 * the token is empty.
 */
#include <Orq/Vek/TokenFetcher.h>

#include <Orq/Vek/TokenRetriever.h>

#include <QTimer>

namespace Orq {
namespace Vek {

namespace {

// The server's round trip.
const int KAnswerDelayMs = 30;

} // namespace

TokenFetcher::TokenFetcher(TokenRetriever* retriever, const Configuration::Config* config, QObject* parent)
    : QObject(parent)
    , m_Retriever(retriever)
{
    Q_UNUSED(config)
}

void TokenFetcher::fetchToken()
{
    // Calls made while an answer is pending share that one answer.
    if (m_Fetching)
        return;
    m_Fetching = true;
    QTimer::singleShot(KAnswerDelayMs, this, &TokenFetcher::answer);
}

void TokenFetcher::answer()
{
    // Cleared before the signal, so a slot may ask again at once.
    m_Fetching = false;
    const QString token = m_Retriever ? m_Retriever->retrieveToken() : QString();
    emit tokenFetched(token, token.isEmpty());
}

} // namespace Vek
} // namespace Orq
