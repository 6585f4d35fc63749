#include <Orq/MediaEngine/CallController.h>

#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QAudioInput>
#include <QCoreApplication>
#include <QHash>
#include <QIODevice>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QtEndian>

#include "orqlog.h"

namespace Orq {
namespace MediaEngine {

namespace {

// Only the audio server's devices are real choices: ALSA's list holds a placeholder and virtual
// devices that all lead to the same place. The server's plugin is Qt's default one, so its realm
// reads "default".
const QString KAlsaRealm = QStringLiteral("alsa");

const int KDevicePollMs = 1000;

QList<QAudioDeviceInfo> readServerDevices(QAudio::Mode mode)
{
    QList<QAudioDeviceInfo> devices;
    for (const QAudioDeviceInfo& device : QAudioDeviceInfo::availableDevices(mode)) {
        if (device.realm() != KAlsaRealm && !device.deviceName().isEmpty())
            devices.append(device);
    }
    return devices;
}

struct WatchedDevices;
WatchedDevices& watchedDevices();

// Asking the plugins is slow (ALSA reads its configuration files and loads its plugins each time,
// a tenth of a second and more). While handlers watch for plugging, one poll for the whole process
// keeps both lists current for all of them; it stops with the last handler (the session's, at
// sign-out), so a signed-out program asks nothing. The first answer is read at once, which also
// loads the audio plugins on this thread; the poll asks on a worker thread, so that the windows
// never wait for it.
struct WatchedDevices
{
    QList<QAudioDeviceInfo> output;
    QList<QAudioDeviceInfo> input;
    QPointer<QTimer> poll;
    int watchers = 0;
    // A question is on its way: a slow answer does not pile up others behind it.
    bool asking = false;
    // Tells the answers of an earlier poll from those of the current one.
    int round = 0;

    void read()
    {
        output = readServerDevices(QAudio::AudioOutput);
        input = readServerDevices(QAudio::AudioInput);
    }

    void ask()
    {
        if (asking)
            return;
        asking = true;
        const int asked = round;
        QThreadPool::globalInstance()->start([asked] {
            QList<QAudioDeviceInfo> output = readServerDevices(QAudio::AudioOutput);
            QList<QAudioDeviceInfo> input = readServerDevices(QAudio::AudioInput);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [asked, output, input] {
                    WatchedDevices& watched = watchedDevices();
                    if (asked != watched.round)
                        return;
                    watched.asking = false;
                    watched.output = output;
                    watched.input = input;
                },
                Qt::QueuedConnection);
        });
    }
};

WatchedDevices& watchedDevices()
{
    static WatchedDevices watched;
    return watched;
}

void keepDevicesCurrent()
{
    WatchedDevices& watched = watchedDevices();
    ++watched.watchers;
    if (watched.poll || !QCoreApplication::instance())
        return;
    watched.read();
    watched.poll = new QTimer(QCoreApplication::instance());
    watched.poll->setInterval(KDevicePollMs);
    QObject::connect(watched.poll.data(), &QTimer::timeout, [] { watchedDevices().ask(); });
    watched.poll->start();
}

void stopKeepingDevicesCurrent()
{
    WatchedDevices& watched = watchedDevices();
    if (watched.watchers > 0)
        --watched.watchers;
    if (watched.watchers > 0 || !watched.poll)
        return;
    delete watched.poll.data();
    watched.output.clear();
    watched.input.clear();
    watched.asking = false;
    ++watched.round;
}

// Before anyone watches, a window that lists devices asks several times in a row: one answer per
// mode serves the rest of the event loop's turn.
QList<QAudioDeviceInfo> serverDevices(QAudio::Mode mode)
{
    const WatchedDevices& watched = watchedDevices();
    if (watched.poll)
        return mode == QAudio::AudioOutput ? watched.output : watched.input;
    static QHash<int, QList<QAudioDeviceInfo>> thisTurn;
    const auto known = thisTurn.constFind(mode);
    if (known != thisTurn.cend())
        return *known;
    const QList<QAudioDeviceInfo> devices = readServerDevices(mode);
    if (QCoreApplication::instance()) {
        if (thisTurn.isEmpty())
            QTimer::singleShot(0, QCoreApplication::instance(), [] { thisTurn.clear(); });
        thisTurn.insert(mode, devices);
    }
    return devices;
}

// A null device stands for the server's default: nothing chosen, or the chosen one is not plugged in.
QAudioDeviceInfo findDevice(QAudio::Mode mode, const QByteArray& id)
{
    if (!id.isEmpty()) {
        for (const QAudioDeviceInfo& device : serverDevices(mode)) {
            if (device.deviceName().toUtf8() == id)
                return device;
        }
    }
    return QAudioDeviceInfo();
}

bool listDevices(QAudio::Mode mode, IMediaHandlerAudio::AudioDeviceList& devices)
{
    const QList<QAudioDeviceInfo> found = serverDevices(mode);
    if (found.isEmpty())
        return false;
    devices.clear();
    for (const QAudioDeviceInfo& device : found)
        devices.append({device.deviceName(), device.deviceName().toUtf8()});
    return true;
}

QStringList deviceNames()
{
    QStringList names;
    for (QAudio::Mode mode : {QAudio::AudioOutput, QAudio::AudioInput}) {
        for (const QAudioDeviceInfo& device : serverDevices(mode))
            names << device.deviceName();
    }
    return names;
}

} // namespace

// The server's input plugin runs the event loop while it is deleted, so it is never deleted from
// inside a slot or a destructor: it is stopped and let go on a later turn.
static void releaseLater(QAudioInput* input)
{
    if (!input)
        return;
    input->stop();
    input->setParent(nullptr);
    input->deleteLater();
}

IMediaHandlerAudio::~IMediaHandlerAudio()
{
    if (m_DeviceWatch)
        stopKeepingDevicesCurrent();
    releaseLater(m_LevelInput);
    m_LevelInput = nullptr;
}

bool IMediaHandlerAudio::devicesPolled()
{
    return !watchedDevices().poll.isNull();
}

bool IMediaHandlerAudio::hasAudioServer()
{
    return !serverDevices(QAudio::AudioOutput).isEmpty() || !serverDevices(QAudio::AudioInput).isEmpty();
}

bool IMediaHandlerAudio::GetPlayoutDevices(AudioDeviceList& devices)
{
    watchDevices();
    return listDevices(QAudio::AudioOutput, devices);
}

bool IMediaHandlerAudio::GetRecordingDevices(AudioDeviceList& devices)
{
    watchDevices();
    return listDevices(QAudio::AudioInput, devices);
}

QVariant IMediaHandlerAudio::storedDevice(const QString& key) const
{
    auto* session = qobject_cast<Sessions::SessionManagerBase*>(parent() ? parent()->parent() : nullptr);
    return Settings(Settings::UserSettings, session ? session->userLocalData() : nullptr).value(key);
}

QAudioDeviceInfo IMediaHandlerAudio::playoutDevice()
{
    if (!m_Applied)
        ApplyDeviceSettings();
    return m_Playout;
}

QAudioDeviceInfo IMediaHandlerAudio::recordingDevice()
{
    if (!m_Applied)
        ApplyDeviceSettings();
    return m_Recording;
}

QAudioDeviceInfo IMediaHandlerAudio::ringingDevice()
{
    if (!m_Applied)
        ApplyDeviceSettings();
    return m_Ringing;
}

void IMediaHandlerAudio::ApplyDeviceSettings()
{
    m_Applied = true;
    watchDevices();
    m_Playout = findDevice(QAudio::AudioOutput, storedDevice("settings/audio/duringacalldevice").toByteArray());
    const QByteArray ringing = storedDevice("settings/audio/withoutacalldevice").toByteArray();
    m_Ringing = ringing.isEmpty() ? m_Playout : findDevice(QAudio::AudioOutput, ringing);
    const QAudioDeviceInfo recording
        = findDevice(QAudio::AudioInput, storedDevice("settings/audio/recordingdevice").toByteArray());
    const bool newMicrophone = recording.deviceName() != m_Recording.deviceName();
    m_Recording = recording;
    ORQ_LOG(2) << "Audio devices (empty: the default): output " << m_Playout.deviceName() << ", input "
               << m_Recording.deviceName() << ", ringing " << m_Ringing.deviceName();
    // The meter follows the microphone in use.
    if (newMicrophone && m_LevelRunning) {
        StopMicrophoneLevelMonitor();
        StartMicrophoneLevelMonitor(true);
    }
}

// Plugging is noticed only once somebody asked for devices, so a process that never lists them
// never polls the server.
void IMediaHandlerAudio::watchDevices()
{
    if (m_DeviceWatch)
        return;
    keepDevicesCurrent();
    m_KnownDevices = deviceNames();
    m_DeviceWatch = new QTimer(this);
    m_DeviceWatch->setInterval(KDevicePollMs);
    connect(m_DeviceWatch, &QTimer::timeout, this, &IMediaHandlerAudio::checkDevices);
    m_DeviceWatch->start();
}

void IMediaHandlerAudio::checkDevices()
{
    const QStringList names = deviceNames();
    if (names == m_KnownDevices)
        return;
    m_KnownDevices = names;
    ORQ_LOG(2) << "Audio devices changed: " << names.join(QStringLiteral(", "));
    ApplyDeviceSettings();
    emit audioDeviceAvailabilityChanged(!names.isEmpty());
}

bool IMediaHandlerAudio::StartMicrophoneLevelMonitor(bool enable)
{
    if (!enable || m_LevelRunning)
        return m_LevelRunning;
    if (!m_Applied)
        ApplyDeviceSettings();
    const QAudioDeviceInfo microphone = m_Recording.isNull() ? QAudioDeviceInfo::defaultInputDevice() : m_Recording;
    if (microphone.isNull() || !hasAudioServer()) {
        ORQ_LOG(3) << "No audio server; no microphone to measure";
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    if (m_LevelInput && m_LevelDevice != microphone.deviceName()) {
        releaseLater(m_LevelInput);
        m_LevelInput = nullptr;
    }
    if (!m_LevelInput) {
        m_LevelInput = new QAudioInput(microphone, format, this);
        m_LevelInput->setBufferSize(1600);
        m_LevelDevice = microphone.deviceName();
    }
    m_Level = 0;
    m_LevelFresh = false;
    m_LevelSource = m_LevelInput->start();
    if (!m_LevelSource) {
        ORQ_LOG(3) << "Microphone " << microphone.deviceName() << " cannot be opened";
        return false;
    }
    m_LevelRunning = true;
    connect(m_LevelSource.data(), &QIODevice::readyRead, this, &IMediaHandlerAudio::readLevelData);
    return true;
}

void IMediaHandlerAudio::readLevelData()
{
    if (!m_LevelSource)
        return;
    const QByteArray data = m_LevelSource->readAll();
    int peak = m_LevelFresh ? m_Level : 0;
    for (int i = 0; i + 1 < data.size(); i += 2) {
        const int sample = qFromLittleEndian<qint16>(data.constData() + i);
        peak = qMax(peak, qAbs(sample));
    }
    if (data.size() >= 2) {
        m_Level = peak;
        m_LevelFresh = true;
    }
}

bool IMediaHandlerAudio::GetMicrophoneLevel(int& level, bool enable)
{
    if (!enable || !m_LevelRunning)
        return false;
    readLevelData();
    level = m_Level;
    m_LevelFresh = false;
    return true;
}

void IMediaHandlerAudio::StopMicrophoneLevelMonitor()
{
    if (!m_LevelRunning)
        return;
    m_LevelRunning = false;
    m_LevelInput->stop();
    m_Level = 0;
}

} // namespace MediaEngine
} // namespace Orq
