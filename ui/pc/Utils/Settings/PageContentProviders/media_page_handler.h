/*
 * Declares the provider behind the Media page, which sits between the page's items and the media
 * engine. populateSection is the entry point, with separate private helpers for the audio, video
 * and test-call parts of a section. Devices are kept as name and identifier pairs, while the
 * signals and the text interface deal in plain strings, so a choice has to be mapped between the
 * two. The session, the media handler and two of the items are held through QPointer, because
 * their lifetime is not tied to this object.
 */
#pragma once

#include "Utils/Settings/Helpers/ring_signal_helper.h"
#include "Utils/Settings/page_content_provider.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

class QTimer;

namespace Orq {
namespace MediaEngine {
class MediaHandlerBase;
}
} // namespace Orq

namespace Utils {
namespace Settings {

class SettingsItem;

// The Media page: audio devices, ring signal and message tone, the microphone level meter, the
// camera and its capture size, and the test call.
class MediaPageHandler : public PageContentProvider
{
    Q_OBJECT
public:
    // Display name and identifier; the empty identifier is the default device.
    using DeviceEntry = QPair<QString, QByteArray>;

    explicit MediaPageHandler(QObject* parent);
    ~MediaPageHandler() override;

    void activate(bool active) override;
    void populateSection(
        SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent) override;
    QString getDescriptionText(const SettingsItem& item, bool quiet) const override;
    QString getErrorText(const SettingsItem& item, bool quiet) const override;
    QString getText(const SettingsItem& item, bool quiet) const override;
    bool setText(const SettingsItem& item, const QString& text) override;
    QStringList getValues(const SettingsItem& item, bool quiet) const override;

    // Sees events before QObject does, so whatever is not handled here has to reach the base
    // class: QObject::event also delivers queued slot calls and deleteLater.
    bool event(QEvent* event) override;

signals:
    void activeCalls(bool activeCalls);
    // The device signals carry strings, not DeviceEntry pairs; the identifiers stay in the lists
    // below.
    void audioOutputDevicesChanged(QStringList outputDevices);
    void audioOutputDeviceChanged(QString outputDevice);
    void audioInputDevicesChanged(QStringList inputDevices);
    void audioInputDeviceChanged(QString inputDevice);
    void audioRingingDevicesChanged(QStringList ringingDevices);
    void audioRingingDeviceChanged(QString ringingDevice);
    void microphoneLevelChanged(int level);
    void videoCaptureDevicesChanged(QStringList videoDevices);
    void videoCaptureDeviceChanged(QString videoDevice);
    void videoSizesChanged(QStringList videoSizes);
    void videoSizeChanged(QString videoSize);
    void ringSignalsChanged(QStringList ringSignals);
    void ringSignalChanged(QString ringSignal);
    void openFileDialog(QString title, QString path, QStringList namefilters);
    // No audio server answers (or one answers again): the device choices and the meter rest, and the
    // page's notice line reads the new text.
    void audioServerMissingChanged(bool missing);
    void audioServerNoticeChanged(QString notice);

public slots:
    void audioDeviceChanged();
    void captureDeviceChanged();
    void videoSizeValueChanged(QString value);
    void ringSignalFileSelected(QUrl fileUrl);
    void playRingSignal();
    void onAudioDevicesChanged();
    void onVideoDevicesChanged();
    void startMicrophoneSignalLevelMonitor();
    void stopMicrophoneSignalLevelMonitor();
    void microphoneSignalLevelData();
    void testCallActionChanged();
    void onActiveCalls(bool activeCalls);

private:
    void bindMediaEngine(Orq::Sessions::SessionManagerBase* session);
    void populateAudio(SettingsSection* section, QObject* itemParent);
    void populateVideo(SettingsSection* section, QObject* itemParent);
    void populateTestCall(SettingsSection* section, QObject* itemParent);
    // The caller passes two signals of this class that belong together, such as
    // audioOutputDevicesChanged with audioOutputDeviceChanged. The signal pairs share the same
    // signatures, so the compiler accepts a list signal combined with the current signal of
    // another device.
    SettingsItem* addDeviceDropDown(SettingsSection* section, QObject* itemParent, SettingsItemTextId::Value textId,
        void (MediaPageHandler::*listSignal)(QStringList), void (MediaPageHandler::*currentSignal)(QString));
    void setAudioServerMissing(bool missing);
    QString audioServerNotice() const;
    void updatePlayButton();
    void refreshRingSignals();
    void renameVideoSizes();
    QString shownDevice(const QList<DeviceEntry>& devices, const QString& key) const;
    QString shownCamera() const;
    QString shownVideoSize() const;
    QVariant userSetting(const QString& key, const QVariant& defaultValue = QVariant()) const;
    void setUserSetting(const QString& key, const QVariant& value);

    // Becomes null by itself when the engine's object is destroyed, so test it before each use,
    // also in slots that run long after the page was filled.
    QPointer<Orq::MediaEngine::MediaHandlerBase> m_MediaHandler;
    QList<DeviceEntry> m_OutputDevices;
    QList<DeviceEntry> m_InputDevices;
    QList<DeviceEntry> m_RingingDevices;
    QList<DeviceEntry> m_VideoDevices;
    // QMap iterates in ascending key order, so walking the sizes follows the integer key and not
    // the order of insertion.
    QMap<int, QString> m_VideoSizes;
    Helpers::RingSignalChoices m_RingSignals;
    QList<Helpers::RingSignal> m_Ringers;
    QString m_RingSignal;
    // A plain pointer, unlike the QPointer members: it is null until a timer is assigned and does
    // not reset itself if the timer is destroyed.
    QTimer* m_LevelTimer = nullptr;
    QPointer<SettingsItem> m_TestCallItem;
    QPointer<SettingsItem> m_PlayItem;
    // This flag and the next start as false, so a new page begins as if an audio server answers
    // and no call is active.
    bool m_AudioServerMissing = false;
    bool m_ActiveCalls = false;
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
};

} // namespace Settings
} // namespace Utils
