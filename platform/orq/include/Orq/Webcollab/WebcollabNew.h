#pragma once

#include <YRMClient/Errors.h>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAbstractItemModel;
class QTimer;

namespace YRMClient {
class ScrapingObject;
}

namespace Orq {
namespace Webcollab {

class ApplicationIcons;
class ScraperListModel;
class WindowModel;

// The share (web collaboration) of a communication session. The session owns it.
class WebcollabNew : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ getState NOTIFY stateChanged)
    Q_PROPERTY(bool canStart READ canStart NOTIFY canStartChanged)
    Q_PROPERTY(QObject* currentScraper READ getCurrentScraper WRITE setCurrentScraper NOTIFY currentScraperChanged)
    Q_PROPERTY(QAbstractItemModel* displayScraperModel READ displayScraperModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* applicationScraperModel READ applicationScraperModel CONSTANT)
    Q_PROPERTY(QObject* windowModel READ windowModelObject CONSTANT)
    Q_PROPERTY(QObject* applicationIcons READ applicationIconsObject CONSTANT)
    Q_PROPERTY(bool preparingShare READ preparingShare NOTIFY preparingShareChanged)
    Q_PROPERTY(bool previewEnabled READ previewEnabled WRITE setPreviewEnabled NOTIFY previewEnabledChanged)
    Q_PROPERTY(QString shareId READ getShareId CONSTANT)
    Q_PROPERTY(int sharePreviewId READ sharePreviewId NOTIFY sharePreviewIdChanged)
public:
    // Idle: nothing shared yet. Presenting: a share runs in the session's room. Starting: the user's
    // share waits for the service. Sharing and SharePaused: the user's own share. Viewing: another
    // participant shares to the user. Ended: the share is over.
    enum State : int {
        Idle = 0,
        Presenting = 6,
        Starting = 7,
        Sharing = 8,
        SharePaused = 9,
        Viewing = 10,
        Reconnecting = 11,
        Ended = 13
    };
    Q_ENUM(State)
    // The states of the screen-capture connection of the share.
    enum YrmSessionState : int { YrmIdle = 0, YrmConnecting = 1, YrmConnected = 3 };

    explicit WebcollabNew(QObject* parent = nullptr);
    ~WebcollabNew() override;

    int getState() const { return m_State; }
    // The user holds the floor: what is shown is the user's.
    bool isFloorHolder() const { return m_FloorHolder; }
    // Another participant shows the user a share, or presents one that the user does not hold.
    bool isOtherShareOngoing() const { return m_State == Viewing || (m_State == Presenting && !m_FloorHolder); }
    bool isOwner() const { return m_Owner; }
    // The share runs in a room of its own that people can be taken out of.
    bool hasRoom() const { return m_State != Idle && m_State != Ended; }
    // Takes the person (chat address) out of the share's room.
    void kickParticipant(const QString& jid);
    // Driver: whom the user took out of the share, oldest first.
    QStringList kickedParticipants() const { return m_Kicked; }

    // Choosing what to share.
    bool canStart() const;
    QObject* getCurrentScraper() const;
    void setCurrentScraper(QObject* scraper);
    QAbstractItemModel* displayScraperModel() const;
    QAbstractItemModel* applicationScraperModel() const;
    WindowModel* windowModel() const { return m_WindowModel; }
    ApplicationIcons* getApplicationIcons() const { return m_ApplicationIcons; }
    bool preparingShare() const { return m_PreparingShare; }
    bool previewEnabled() const { return m_PreviewEnabled; }
    void setPreviewEnabled(bool enabled);
    QString getShareId() const { return m_ShareId; }
    // Grows while the user's share runs with its preview on, so that each preview is asked anew.
    int sharePreviewId() const { return m_SharePreviewId; }
    // A capture of what the user shares now; null while nothing is shared.
    QImage getSharePreview() const;
    // The latest frame of another participant's share; null before the first.
    QImage getLastFrame() const { return m_LastFrame; }
    bool isAeroSupported() const { return false; }
    bool isAeroEnabled() const { return m_AeroEnabled; }
    YrmSessionState yrmSessionState() const;

    // The service's answer to a share the user starts; the screen-share handler asks for it.
    void beginShare();
    // Asks the session's owner for the right to share.
    void askSharePass(bool participantShareEnabled);

    // Drivers of the simulated service.
    void setState(int state);
    void setFloorHolder(bool holder);
    void setOwner(bool owner) { m_Owner = owner; }
    // The presenter dismisses the user from the share.
    void kick();
    // The next share the user starts is refused with this error (NoError: accepted).
    void setRefusal(YRMClient::YRMLIBERROR code, YRMClient::ErrorType type);
    // Another participant shares: the user views the frame. A sharer's chat address names who shares.
    void presentFrame(const QImage& frame, const QString& sharerJid = QString());
    // The participant who shared stops: the share is over and its last frame gone.
    void endPeerShare();
    // The service closes the share's room, with the user's own share in it.
    void closeRoom();
    // The chat address of the participant whose share the user views; empty while nobody shares.
    QString currentSharer() const { return m_CurrentSharer; }
    // The service ends the user's running share on an error of its own.
    void failRunningShare();
    // What the user shares (a window, an application) is gone: the user's share stops.
    void loseSharedContent();
    // The service warns that the idle share closes in secs seconds.
    void warnRoomClosing(uint secs);

public slots:
    // Lists the displays, applications and windows that can be shared now.
    void updateScrapers();
    void setDefaultScraper();
    void setAero(bool enabled);
    void setPreparingShare();
    void unsetPreparingShare();
    // Pauses the user's running share.
    void stopShare();
    // A share that runs ends: state Ended and shareStopped.
    void stop();

signals:
    void stateChanged();
    void isFloorHolderChanged();
    void kicked();
    void shareStopped();
    void canStartChanged();
    void currentScraperChanged();
    void preparingShareChanged();
    void previewEnabledChanged();
    void sharePreviewIdChanged();
    // Another participant started a share while the user was choosing what to share.
    void joinedShareWhilePreparing();
    void frameChanged(QImage frame);
    void yrmError(YRMClient::YRMLIBERROR code, YRMClient::ErrorType type);
    void roomIsClosing(uint secs);
    void stoppedForContentDestroyed();
    // The user's share failed in the service and is over.
    void stoppedOnError();
    // The share's room is closed.
    void roomClosed();
    // The participant who shares changed; an empty address is nobody.
    void currentSharerChanged(QString oldSharerJid, QString newSharerJid);

private:
    QObject* windowModelObject() const;
    QObject* applicationIconsObject() const;
    void settleStart();
    void onPreviewTick();
    void setCurrentSharer(const QString& jid);

    int m_State = Idle;
    bool m_FloorHolder = false;
    bool m_Owner = false;
    QStringList m_Kicked;
    ScraperListModel* m_Displays;
    ScraperListModel* m_Applications;
    WindowModel* m_WindowModel;
    ApplicationIcons* m_ApplicationIcons;
    QPointer<YRMClient::ScrapingObject> m_CurrentScraper;
    bool m_PreparingShare = false;
    bool m_PreviewEnabled = true;
    bool m_AeroEnabled = true;
    QString m_ShareId;
    int m_SharePreviewId = 0;
    QTimer* m_PreviewTimer;
    QImage m_LastFrame;
    QString m_CurrentSharer;
    YRMClient::YRMLIBERROR m_RefusalCode = YRMClient::NoError;
    YRMClient::ErrorType m_RefusalType = YRMClient::StartError;
};

} // namespace Webcollab
} // namespace Orq
