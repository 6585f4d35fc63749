#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QAbstractItemModel;

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {
namespace Sounds {
class BlfRingPlayer;
}

// Rings when a monitored team line is called, but only while the user's own incoming-call ringer
// is silent, and tells the team telephony window whether any line rings.
class BlfCallAlertHandler : public QObject
{
    Q_OBJECT
public:
    BlfCallAlertHandler(
        Orq::Sessions::SessionManagerBase* session, QAbstractItemModel* blfContactsModel, QObject* parent);

    // Watches the lines the model lists now and prepares the player.
    void initialize();
    // Re-reads the user's settings; nothing rings before the first call.
    void preferencesChanged();
    // Starts or stops the ring for a line; -1 stands for every line.
    void checkPlayingAlert(int contactId);
    void stopPlayingAlert();

    bool playAlertEnabled() const { return m_PlayAlertEnabled; }
    // Whether any watched line rings.
    bool anyLineRinging() const;
    Sounds::BlfRingPlayer* player() const { return m_BlfAlertPlayer; }

signals:
    void blfAlert(bool ringing);
    void blfSettingsChanged();

public slots:
    void onBlfStateChanged();
    void incomingCallRingerPlaying();
    void incomingCallRingerStopped();

private:
    void initSoundPlayer();

    Sounds::BlfRingPlayer* m_BlfAlertPlayer = nullptr;
    QHash<int, int> m_States;
    QPointer<QAbstractItemModel> m_Model;
    bool m_CallRingerPlaying = false;
    bool m_PlayAlertEnabled = false;
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
};

} // namespace Utils
