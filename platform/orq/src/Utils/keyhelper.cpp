#include <Orq/Utils/KeyHelper.h>

#include <QCryptographicHash>
#include <QSysInfo>

namespace Orq {
namespace Utils {

QString KeyHelper::getDeviceLockKey()
{
    // The machine's own identity is not shown as it is: only a digest of it leaves the program.
    QByteArray identity = QSysInfo::machineUniqueId();
    if (identity.isEmpty())
        identity = QSysInfo::machineHostName().toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(32))
        .toUpper();
}

} // namespace Utils
} // namespace Orq
