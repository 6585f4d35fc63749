/*
 * Answers from the user's configuration whether a chat or a kind of call is offered for a group;
 * without a configuration the answer is no.
 */
#include <Orq/Actions/ActionId.h>
#include <Orq/Actions/Helper.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>

namespace Orq {
namespace Actions {

Helper::Helper(const Configuration::Config* config)
    : m_Config(config)
{
}

bool Helper::isEnabledForGroup(int actionId, bool, bool, bool) const
{
    using Configuration::ConfigId;
    switch (actionId) {
    case ActionIds::Chat:
        return isSet(ConfigId::Chat);
    case ActionIds::Call:
        return isSet(ConfigId::SoftphoneCalls);
    // Video needs both switches: with SoftphoneCalls off, VideoCalls on is not enough.
    case ActionIds::VideoCall:
        return isSet(ConfigId::SoftphoneCalls) && isSet(ConfigId::VideoCalls);
    case ActionIds::VekCall:
        return isSet(ConfigId::DeskPhoneCalls);
    // Ids without a case above are refused.
    default:
        return false;
    }
}

bool Helper::isSet(int configId) const
{
    return m_Config && m_Config->value(configId).toBool();
}

} // namespace Actions
} // namespace Orq
