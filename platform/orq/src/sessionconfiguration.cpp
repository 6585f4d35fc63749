#include <Orq/Configuration/Config.h>
#include <Orq/Sessions/SessionManagerBase.h>

namespace Orq {
namespace Sessions {

const Configuration::Config* SessionManagerBase::configuration() const
{
    return m_Configuration;
}

void SessionManagerBase::setConfiguration(Configuration::Config* configuration)
{
    m_Configuration = configuration;
}

} // namespace Sessions
} // namespace Orq
