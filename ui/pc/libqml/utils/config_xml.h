#pragma once

#include <QObject>
#include <QUrl>

namespace QML {

// The session's configuration as read-only properties for QML: which features exist, which
// transfer buttons a call offers and the banner above the main window's lists. Registered as the
// uncreatable type ConfigXML, so that QML can compare with ConfigXML.FullCT.
class ConfigXML : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool playingFileIntoCall READ playingFileIntoCall CONSTANT)
    Q_PROPERTY(int callTransferType READ callTransferType CONSTANT)
    Q_PROPERTY(bool offlineMsgIndicatorEnabled READ offlineMsgIndicatorEnabled CONSTANT)
    Q_PROPERTY(bool conferenceBridgeAutoDetect READ conferenceBridgeAutoDetect CONSTANT)
    Q_PROPERTY(bool roomsUseOJT READ roomsUseOJT CONSTANT)
    Q_PROPERTY(bool conferenceModeratorControls READ conferenceModeratorControls CONSTANT)
    Q_PROPERTY(bool presenceEnabled READ presenceEnabled CONSTANT)
    Q_PROPERTY(bool locationEnabled READ locationEnabled CONSTANT)
    Q_PROPERTY(bool projectRoomsEnabled READ projectRoomsEnabled CONSTANT)
    Q_PROPERTY(bool myRoomEnabled READ myRoomEnabled CONSTANT)
    Q_PROPERTY(bool voiceMailEnabled READ voiceMailEnabled CONSTANT)
    Q_PROPERTY(bool visualVoiceMailEnabled READ visualVoiceMailEnabled CONSTANT)
    Q_PROPERTY(QObject* bannerUrlLoader READ bannerUrlLoader CONSTANT)
    Q_PROPERTY(int bannerHeight READ bannerHeight CONSTANT)
    Q_PROPERTY(bool chatEnabled READ chatEnabled CONSTANT)
    Q_PROPERTY(bool isVekOnly READ isVekOnly CONSTANT)
    Q_PROPERTY(bool chatImSyncEnabled READ chatImSyncEnabled CONSTANT)
    Q_PROPERTY(bool audioCallsEnabled READ audioCallsEnabled CONSTANT)
    // Read anew at every read: the service may switch these during the session.
    Q_PROPERTY(bool transferButtonEnabled READ transferButtonEnabled CONSTANT)
    Q_PROPERTY(bool conferenceButtonEnabled READ conferenceButtonEnabled CONSTANT)
    Q_PROPERTY(bool callParkButtonEnabled READ callParkButtonEnabled CONSTANT)

public:
    // The call window offers "Transfer Now" for BlindCT and FullCT, the talk-first transfer for
    // TalkFirstCT and FullCT.
    enum CallTransferType { NoCT = 0, TalkFirstCT = 1, BlindCT = 2, FullCT = 3 };
    Q_ENUM(CallTransferType)

    explicit ConfigXML(QObject* parent);

    virtual bool playingFileIntoCall() const = 0;
    virtual bool offlineMsgIndicatorEnabled() const = 0;
    virtual bool conferenceBridgeAutoDetect() const = 0;
    virtual bool roomsUseOJT() const = 0;
    virtual bool conferenceModeratorControls() const = 0;
    virtual int callTransferType() const = 0;
    virtual bool presenceEnabled() const = 0;
    virtual bool locationEnabled() const = 0;
    virtual bool projectRoomsEnabled() const = 0;
    virtual bool myRoomEnabled() const = 0;
    virtual bool voiceMailEnabled() const = 0;
    virtual bool visualVoiceMailEnabled() const = 0;
    // Null without a banner.
    virtual QObject* bannerUrlLoader() const = 0;
    virtual int bannerHeight() const = 0;
    virtual bool chatEnabled() const = 0;
    // Neither chat, nor calls with this computer's audio, nor presence, nor screen sharing.
    virtual bool isVekOnly() const = 0;
    virtual bool chatImSyncEnabled() const = 0;
    virtual bool audioCallsEnabled() const = 0;
    virtual bool transferButtonEnabled() const = 0;
    virtual bool conferenceButtonEnabled() const = 0;
    virtual bool callParkButtonEnabled() const = 0;

    // Whether the main window shows the banner: a loader whose address (url, passed so that a
    // binding follows it) is set, a height, and for the hub's banner the hub switched on in the
    // window.
    Q_INVOKABLE bool showsBanner(const QUrl& url, bool hubEnabled) const;
};

} // namespace QML
