#include <Orq/Databases/UserLocalData.h>
#include <Orq/Sessions/SessionManagerBase.h>

namespace Orq {
namespace Sessions {

SessionManagerBase::SessionManagerBase(const QString& userName, QObject* parent)
    : QObject(parent)
    , m_UserName(userName)
    , m_UserData(new Databases::UserLocalData(userName, this))
{
}

} // namespace Sessions
} // namespace Orq
