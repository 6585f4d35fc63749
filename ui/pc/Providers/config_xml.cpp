#include "Providers/config_xml.h"

#include "Utils/Network/hub_url_loader.h"
#include "Utils/Network/url_loader.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/SessionManagerBase.h>

namespace Providers {

namespace {

using Orq::Configuration::ConfigId;

// Configuration items only this object reads.
enum Item : int {
    RoomsUseOjt = 80,
    ProjectRooms = 82,
    ConferenceBridgeAutoDetect = 88,
    // Text: "talk-first", "blind" or "full".
    CallTransferKind = 95,
    PlayingFileIntoCall = 107,
    OfflineMessageIndicator = 137,
    ChatImSync = 149,
    TransferButton = 166,
    ConferenceButton = 167,
    CallParkButton = 168,
    ConfiguredBanner = 368,
    // Text: the configured banner's address template.
    ConfiguredBannerUrl = 369,
    ConfiguredBannerHeight = 370,
    Location = 371,
    HubBanner = 397,
    // Text: the hub banner's address template.
    HubBannerUrl = 399,
    HubBannerHeight = 400,
};

} // namespace

ConfigXML::ConfigXML(Orq::Sessions::SessionManagerBase* sessionManager, QObject* parent)
    : QML::ConfigXML(parent)
    , m_SessionManager(sessionManager)
{
    const Orq::Configuration::Config* config = sessionManager ? sessionManager->configuration() : nullptr;
    if (!config)
        return;
    const auto flag = [config](int id) { return config->value(id).toBool(); };

    m_ChatEnabled = flag(ConfigId::Chat);
    m_ChatImSyncEnabled = flag(ChatImSync);
    // Each item is read only while the ones before it are false.
    m_IsVekOnly = !m_ChatEnabled && !flag(ConfigId::SoftphoneCalls) && !flag(ConfigId::Presence)
        && !flag(ConfigId::ScreenSharing);

    m_PlayingFileIntoCall = flag(PlayingFileIntoCall);
    m_OfflineMsgIndicatorEnabled = flag(OfflineMessageIndicator);
    m_ConferenceBridgeAutoDetect = flag(ConferenceBridgeAutoDetect);
    m_RoomsUseOJT = flag(RoomsUseOjt);
    m_ConferenceModeratorControls = flag(ConfigId::ConferenceModeration);

    const QString transfer = config->value(CallTransferKind).toString();
    if (transfer == QLatin1String("talk-first"))
        m_CallTransferType = TalkFirstCT;
    else if (transfer == QLatin1String("blind"))
        m_CallTransferType = BlindCT;
    else if (transfer == QLatin1String("full"))
        m_CallTransferType = FullCT;

    m_PresenceEnabled = flag(ConfigId::Presence);
    m_LocationEnabled = flag(Location);
    m_ProjectRoomsEnabled = flag(ProjectRooms);
    m_MyRoomEnabled = flag(ConfigId::MyRoom);
    m_VisualVoiceMailEnabled = flag(ConfigId::Voicemail);
    m_VoiceMailEnabled = !config->value(ConfigId::VoicemailNumber).toString().isEmpty();

    // The hub's banner wins over the configured one; loading starts while the session opens.
    if (flag(HubBanner)) {
        m_BannerHeight = config->value(HubBannerHeight).toInt();
        m_BannerUrlLoader = new Utils::HubUrlLoader(config->value(HubBannerUrl).toString(), true, sessionManager, this);
    } else if (flag(ConfiguredBanner)) {
        m_BannerHeight = config->value(ConfiguredBannerHeight).toInt();
        m_BannerUrlLoader
            = new Utils::UrlLoader(config->value(ConfiguredBannerUrl).toString(), false, sessionManager, this);
    }
    if (m_BannerUrlLoader)
        m_BannerUrlLoader->reload();

    m_AudioCallsEnabled = flag(ConfigId::SoftphoneCalls);
}

QObject* ConfigXML::bannerUrlLoader() const
{
    return m_BannerUrlLoader;
}

bool ConfigXML::currentFlag(int id) const
{
    const Orq::Configuration::Config* config = m_SessionManager ? m_SessionManager->configuration() : nullptr;
    return config && config->value(id).toBool();
}

bool ConfigXML::transferButtonEnabled() const
{
    return currentFlag(TransferButton);
}

bool ConfigXML::conferenceButtonEnabled() const
{
    return currentFlag(ConferenceButton);
}

bool ConfigXML::callParkButtonEnabled() const
{
    return currentFlag(CallParkButton);
}

} // namespace Providers
