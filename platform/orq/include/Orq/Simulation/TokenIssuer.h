#pragma once

#include <QString>

namespace Orq {
namespace Simulation {

// The service's issuer of tokens: the server token that fills "%(LoginToken)" of a web address and
// the hub's login token. A page of the service accepts only a token issued here and not revoked.
class TokenIssuer
{
public:
    enum Kind { ServerToken, HubToken };
    // Of each kind at most this many are good at once; a new one expires the oldest.
    static constexpr int KMaxLiveTokens = 64;

    // A new token of the kind for the user; empty when the service refuses (see failNextRequest).
    static QString issue(Kind kind, const QString& userName);
    // Whether the token was issued for that kind and is still good; its user, when asked for.
    static bool isValid(Kind kind, const QString& token, QString* userName = nullptr);
    static void revoke(const QString& token);
    // Tokens of the kind good now.
    static int liveTokens(Kind kind);
    // Driver: the next request of the kind is refused.
    static void failNextRequest(Kind kind);
};

} // namespace Simulation
} // namespace Orq
