/*
 * Gives the SHA-256 of the text's UTF-8 bytes as 64 lower-case hex digits.
 */
#include <Orq/Utils/HashedHex.h>

#include <QCryptographicHash>

namespace Orq {
namespace Utils {

QString toHashedHex(const QString& value)
{
    return QString::fromLatin1(QCryptographicHash::hash(value.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace Utils
} // namespace Orq
