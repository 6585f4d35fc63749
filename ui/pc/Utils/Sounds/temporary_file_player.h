#pragma once

#include <Orq/MediaEngine/MediaBackend.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace Orq {
namespace MediaEngine {
class SoundPlayer;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {
namespace Sounds {

// Plays one sound file through the media engine, once or repeated until stopped.
class TemporaryFilePlayer : public QObject
{
    Q_OBJECT
public:
    TemporaryFilePlayer(Orq::Sessions::SessionManagerBase* session, const QString& file, QObject* parent = nullptr);
    ~TemporaryFilePlayer() override;

    // An empty name is ignored, so the previous sound stays.
    void setFile(const QString& file);
    // 1 plays once; any other value repeats until stop().
    void setLoopCount(int count);
    int loopCount() const;
    // True when nothing is sounding (also without an engine player).
    bool isIdle() const;

    // A sound of the settings pages; with stopOthers every other preview is ended first.
    static void playPreview(const QString& file, QObject* parent, bool stopOthers);

public slots:
    virtual void play();
    virtual void stop();

protected:
    const QString& fileName() const { return m_File; }
    // Only the stored name; the engine keeps its current sound.
    void setFileName(const QString& file) { m_File = file; }
    // The per-user store, read afresh at every call.
    QVariant userSetting(const QString& key, const QVariant& defaultValue = QVariant()) const;
    void setUserSetting(const QString& key, const QVariant& value);
    // The stored sound under key; when empty, the ring-signal list's ringer flagged with
    // listAttribute, written back under key. Empty when neither gives one.
    QString soundFromSettingsOrList(const QString& key, const QString& listAttribute);
    // Where the sound goes; a null device is the system's default output.
    void setOutputDevice(const Orq::MediaEngine::AudioDeviceInfo& device);
    Orq::Sessions::SessionManagerBase* session() const;

private:
    QPointer<Orq::MediaEngine::SoundPlayer> m_Player;
    int m_LoopCount = 1;
    QString m_File;
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
    Orq::MediaEngine::AudioDeviceInfo m_Device;
};

} // namespace Sounds
} // namespace Utils
