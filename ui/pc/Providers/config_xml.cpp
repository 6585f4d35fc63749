#include "Providers/config_xml.h"

#include "Utils/Network/hub_url_loader.h"
#include "Utils/Network/url_loader.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/SessionManagerBase.h>

namespace Providers {

using Orq::Configuration::ConfigId;

ConfigXML::ConfigXML(Orq::Sessions::SessionManagerBase* sessionManager, QObject* parent)
    : QML::ConfigXML(parent)
    , m_SessionManager(sessionManager)
{
    const Orq::Configuration::Config* config = sessionManager ? sessionManager->configuration() : nullptr;
    if (!config)
        return;
    const auto flag = [config](ConfigId::Id id) { return config->value(id).toBool(); };

    m_ChatEnabled = flag(ConfigId::Chat);
    m_ChatImSyncEnabled = flag(ConfigId::ChatImSync);
    // Each item is read only while the ones before it are false.
    m_IsVekOnly = !m_ChatEnabled && !flag(ConfigId::SoftphoneCalls) && !flag(ConfigId::Presence)
        && !flag(ConfigId::ScreenSharing);

    m_PlayingFileIntoCall = flag(ConfigId::PlayingFileIntoCall);
    m_OfflineMsgIndicatorEnabled = flag(ConfigId::OfflineMessageIndicator);
    m_ConferenceBridgeAutoDetect = flag(ConfigId::MyRoomDataReadOnly);
    m_RoomsUseOJT = flag(ConfigId::MyRoomPinsPrivate);
    m_ConferenceModeratorControls = flag(ConfigId::ConferenceModeration);

    const QString transfer = config->value(ConfigId::CallTransferKind).toString();
    if (transfer == QLatin1String("talk-first"))
        m_CallTransferType = TalkFirstCT;
    else if (transfer == QLatin1String("blind"))
        m_CallTransferType = BlindCT;
    else if (transfer == QLatin1String("full"))
        m_CallTransferType = FullCT;

    m_PresenceEnabled = flag(ConfigId::Presence);
    m_LocationEnabled = flag(ConfigId::Location);
    m_ProjectRoomsEnabled = flag(ConfigId::ChatRooms);
    m_MyRoomEnabled = flag(ConfigId::MyRoom);
    m_VisualVoiceMailEnabled = flag(ConfigId::Voicemail);
    m_VoiceMailEnabled = !config->value(ConfigId::VoicemailNumber).toString().isEmpty();

    // The hub's banner wins over the configured one; loading starts while the session opens.
    if (flag(ConfigId::HubBanner)) {
        m_BannerHeight = config->value(ConfigId::HubBannerHeight).toInt();
        m_BannerUrlLoader
            = new Utils::HubUrlLoader(config->value(ConfigId::HubBannerUrl).toString(), true, sessionManager, this);
    } else if (flag(ConfigId::ConfiguredBanner)) {
        m_BannerHeight = config->value(ConfigId::ConfiguredBannerHeight).toInt();
        m_BannerUrlLoader = new Utils::UrlLoader(
            config->value(ConfigId::ConfiguredBannerUrl).toString(), false, sessionManager, this);
    }
    if (m_BannerUrlLoader)
        m_BannerUrlLoader->reload();

    m_AudioCallsEnabled = flag(ConfigId::SoftphoneCalls);
}

QObject* ConfigXML::bannerUrlLoader() const
{
    return m_BannerUrlLoader;
}

bool ConfigXML::currentFlag(ConfigId::Id id) const
{
    const Orq::Configuration::Config* config = m_SessionManager ? m_SessionManager->configuration() : nullptr;
    return config && config->value(id).toBool();
}

bool ConfigXML::transferButtonEnabled() const
{
    return currentFlag(ConfigId::TransferButton);
}

bool ConfigXML::conferenceButtonEnabled() const
{
    return currentFlag(ConfigId::ConferenceButton);
}

bool ConfigXML::callParkButtonEnabled() const
{
    return currentFlag(ConfigId::CallParkButton);
}

} // namespace Providers
