/*
 * Keeps the session's configuration and creates the search controller with the first one that is
 * not null; a later configuration does not replace that controller.
 */
#include <Orq/Configuration/Config.h>
#include <Orq/Controllers/Search/SearchController.h>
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
    if (!m_SearchController && configuration)
        m_SearchController = new Controllers::Search::SearchController(configuration, this);
}

} // namespace Sessions
} // namespace Orq
