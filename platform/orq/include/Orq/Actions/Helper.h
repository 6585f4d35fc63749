#pragma once

namespace Orq {
namespace Configuration {
class Config;
}
namespace Actions {

// Answers, from the user's configuration, which actions may act on a whole group of contacts.
class Helper
{
public:
    // Without a configuration nothing is enabled for groups.
    explicit Helper(const Configuration::Config* config);

    // Chat with a group needs chat, a call with a group (a conference) calls from this computer,
    // a video conference also video, a call with a group from the desk phone desk-phone calls.
    // The three qualifiers are those of the platform's interface; this service answers alike for all.
    bool isEnabledForGroup(int actionId, bool wholeGroup = true, bool onlineOnly = false, bool external = false) const;

private:
    bool isSet(int configId) const;

    const Configuration::Config* m_Config;
};

} // namespace Actions
} // namespace Orq
