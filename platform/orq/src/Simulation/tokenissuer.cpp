#include <Orq/Simulation/TokenIssuer.h>

#include "orqlog.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>

namespace Orq {
namespace Simulation {

namespace {

struct Issued
{
    TokenIssuer::Kind kind;
    QString userName;
};

QHash<QString, Issued>& issued()
{
    static QHash<QString, Issued> tokens;
    return tokens;
}

// The tokens of each kind, oldest first: a page asks for a token at every load and nobody hands it
// back, so the oldest expire, as a real server's do.
QList<QString>& issuedInOrder(TokenIssuer::Kind kind)
{
    static QHash<int, QList<QString>> orders;
    return orders[kind];
}

QSet<int>& refusals()
{
    static QSet<int> kinds;
    return kinds;
}

} // namespace

QString TokenIssuer::issue(Kind kind, const QString& userName)
{
    if (refusals().remove(kind)) {
        ORQ_LOG(3) << "Token request refused for " << userName;
        return QString();
    }
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    // Characters a URL carries as they are, and some it must encode, as real tokens have.
    const QString token = QString::fromLatin1(bytes.toBase64());
    issued().insert(token, {kind, userName});
    QList<QString>& order = issuedInOrder(kind);
    order.append(token);
    while (order.size() > KMaxLiveTokens)
        issued().remove(order.takeFirst());
    return token;
}

bool TokenIssuer::isValid(Kind kind, const QString& token, QString* userName)
{
    const auto found = issued().constFind(token);
    if (found == issued().constEnd() || found->kind != kind)
        return false;
    if (userName)
        *userName = found->userName;
    return true;
}

void TokenIssuer::revoke(const QString& token)
{
    const auto found = issued().constFind(token);
    if (found == issued().constEnd())
        return;
    issuedInOrder(found->kind).removeOne(token);
    issued().erase(found);
}

int TokenIssuer::liveTokens(Kind kind)
{
    return issuedInOrder(kind).size();
}

void TokenIssuer::failNextRequest(Kind kind)
{
    refusals().insert(kind);
}

} // namespace Simulation
} // namespace Orq
