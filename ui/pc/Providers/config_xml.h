#pragma once

#include "libqml/utils/config_xml.h"

#include <Orq/Configuration/ConfigId.h>

#include <QPointer>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {
class UrlLoader;
}

namespace Providers {

// The configuration of one session for QML, read once when the session's factory is made (a new
// session makes a new one), except the three call-control button flags.
class ConfigXML : public QML::ConfigXML
{
    Q_OBJECT
public:
    ConfigXML(Orq::Sessions::SessionManagerBase* sessionManager, QObject* parent);

    bool playingFileIntoCall() const override { return m_PlayingFileIntoCall; }
    bool offlineMsgIndicatorEnabled() const override { return m_OfflineMsgIndicatorEnabled; }
    bool conferenceBridgeAutoDetect() const override { return m_ConferenceBridgeAutoDetect; }
    bool roomsUseOJT() const override { return m_RoomsUseOJT; }
    bool conferenceModeratorControls() const override { return m_ConferenceModeratorControls; }
    int callTransferType() const override { return m_CallTransferType; }
    bool presenceEnabled() const override { return m_PresenceEnabled; }
    bool locationEnabled() const override { return m_LocationEnabled; }
    bool projectRoomsEnabled() const override { return m_ProjectRoomsEnabled; }
    bool myRoomEnabled() const override { return m_MyRoomEnabled; }
    bool voiceMailEnabled() const override { return m_VoiceMailEnabled; }
    bool visualVoiceMailEnabled() const override { return m_VisualVoiceMailEnabled; }
    QObject* bannerUrlLoader() const override;
    int bannerHeight() const override { return m_BannerHeight; }
    bool chatEnabled() const override { return m_ChatEnabled; }
    bool isVekOnly() const override { return m_IsVekOnly; }
    bool chatImSyncEnabled() const override { return m_ChatImSyncEnabled; }
    bool audioCallsEnabled() const override { return m_AudioCallsEnabled; }
    bool transferButtonEnabled() const override;
    bool conferenceButtonEnabled() const override;
    bool callParkButtonEnabled() const override;

private:
    bool currentFlag(Orq::Configuration::ConfigId::Id id) const;

    QPointer<Orq::Sessions::SessionManagerBase> m_SessionManager;
    bool m_PlayingFileIntoCall = false;
    bool m_OfflineMsgIndicatorEnabled = false;
    bool m_ConferenceBridgeAutoDetect = false;
    bool m_RoomsUseOJT = false;
    bool m_ConferenceModeratorControls = false;
    qint32 m_CallTransferType = NoCT;
    bool m_PresenceEnabled = false;
    bool m_LocationEnabled = false;
    bool m_ProjectRoomsEnabled = false;
    bool m_MyRoomEnabled = false;
    bool m_VoiceMailEnabled = false;
    bool m_VisualVoiceMailEnabled = false;
    Utils::UrlLoader* m_BannerUrlLoader = nullptr;
    qint32 m_BannerHeight = 0;
    bool m_ChatEnabled = false;
    bool m_IsVekOnly = false;
    bool m_ChatImSyncEnabled = false;
    bool m_AudioCallsEnabled = false;
};

} // namespace Providers
