#include <Orq/MediaEngine/CallController.h>

#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QAudioInput>
#include <QCoreApplication>
#include <QHash>
#include <QIODevice>
#include <QMutex>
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

// One question at a time: the plugins are not made to be asked from two threads at once.
QList<QAudioDeviceInfo> readServerDevices(QAudio::Mode mode)
{
    static QMutex asking;
    QMutexLocker locker(&asking);
    QList<QAudioDeviceInfo> devices;
    for (const QAudioDeviceInfo& device : QAudioDeviceInfo::availableDevices(mode)) {
        if (device.realm() != KAlsaRealm && !device.deviceName().isEmpty())
            devices.append(device);
    }
    return devices;
}

} // namespace

// Asking the plugins is slow (ALSA reads its configuration files and loads its plugins each time,
// a tenth of a second and more). While handlers watch for plugging, one poll for the whole process
// keeps both lists current for all of them; it stops with the last handler (the session's, at
// sign-out), so a signed-out program asks nothing. Every question, the first one too, goes to a
// worker thread, so that neither the sign-in nor the windows wait for it; what needs the answer
// itself (the devices in use, the meter) settles it at once.
struct WatchedDevices
{
    QList<QAudioDeviceInfo> output;
    QList<QAudioDeviceInfo> input;
    QPointer<QTimer> poll;
    QList<IMediaHandlerAudio*> handlers;
    bool answered = false;
    // A question is on its way: a slow answer does not pile up others behind it.
    bool asking = false;
    // Tells the answers of an earlier poll, or of a question settled meanwhile, from the current ones.
    int round = 0;

    void ask();
    void settle();
    void take(const QList<QAudioDeviceInfo>& newOutput, const QList<QAudioDeviceInfo>& newInput);
};

namespace {

WatchedDevices& watchedDevices()
{
    static WatchedDevices watched;
    return watched;
}

} // namespace

void WatchedDevices::ask()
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
                watched.take(output, input);
            },
            Qt::QueuedConnection);
    });
}

// Reads on this thread what a question on its way would bring later; that answer is then dropped.
void WatchedDevices::settle()
{
    if (answered || !poll)
        return;
    ++round;
    asking = false;
    take(readServerDevices(QAudio::AudioOutput), readServerDevices(QAudio::AudioInput));
}

void WatchedDevices::take(const QList<QAudioDeviceInfo>& newOutput, const QList<QAudioDeviceInfo>& newInput)
{
    const bool first = !answered;
    answered = true;
    output = newOutput;
    input = newInput;
    // The handlers learn the first answer at once, later ones on their own watch.
    if (first) {
        const QList<IMediaHandlerAudio*> waiting = handlers;
        for (IMediaHandlerAudio* handler : waiting) {
            if (handlers.contains(handler))
                handler->checkDevices();
        }
    }
}

namespace {

void keepDevicesCurrent(IMediaHandlerAudio* handler)
{
    WatchedDevices& watched = watchedDevices();
    watched.handlers.append(handler);
    if (watched.poll || !QCoreApplication::instance())
        return;
    watched.poll = new QTimer(QCoreApplication::instance());
    watched.poll->setInterval(KDevicePollMs);
    QObject::connect(watched.poll.data(), &QTimer::timeout, [] { watchedDevices().ask(); });
    watched.poll->start();
    // The server's plugin keeps one connection object for the process, made with the plugin: it must
    // live on this thread, whose event loop serves it, and not on a worker that ends.
    QAudioDeviceInfo::defaultOutputDevice();
    watched.ask();
}

void stopKeepingDevicesCurrent(IMediaHandlerAudio* handler)
{
    WatchedDevices& watched = watchedDevices();
    watched.handlers.removeAll(handler);
    if (!watched.handlers.isEmpty() || !watched.poll)
        return;
    delete watched.poll.data();
    watched.output.clear();
    watched.input.clear();
    watched.answered = false;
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
        stopKeepingDevicesCurrent(this);
    releaseLater(m_LevelInput);
    m_LevelInput = nullptr;
}

bool IMediaHandlerAudio::devicesPolled()
{
    return !watchedDevices().poll.isNull();
}

bool IMediaHandlerAudio::devicesAnswered()
{
    const WatchedDevices& watched = watchedDevices();
    return !watched.poll || watched.answered;
}

bool IMediaHandlerAudio::hasAudioServer()
{
    watchedDevices().settle();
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
    // The choice needs the server's answer; the handlers take it up as it is settled.
    watchedDevices().settle();
    return m_Playout;
}

QAudioDeviceInfo IMediaHandlerAudio::recordingDevice()
{
    if (!m_Applied)
        ApplyDeviceSettings();
    // The choice needs the server's answer; the handlers take it up as it is settled.
    watchedDevices().settle();
    return m_Recording;
}

QAudioDeviceInfo IMediaHandlerAudio::ringingDevice()
{
    if (!m_Applied)
        ApplyDeviceSettings();
    // The choice needs the server's answer; the handlers take it up as it is settled.
    watchedDevices().settle();
    return m_Ringing;
}

void IMediaHandlerAudio::ApplyDeviceSettings()
{
    m_Applied = true;
    watchDevices();
    // Taken up again with the server's first answer.
    if (!devicesAnswered())
        return;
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
    m_DeviceWatch = new QTimer(this);
    keepDevicesCurrent(this);
    m_DevicesKnown = devicesAnswered();
    m_KnownDevices = deviceNames();
    m_DeviceWatch->setInterval(KDevicePollMs);
    connect(m_DeviceWatch, &QTimer::timeout, this, &IMediaHandlerAudio::checkDevices);
    m_DeviceWatch->start();
}

// The first answer counts as a change even when it lists nothing: only then is a missing server known.
void IMediaHandlerAudio::checkDevices()
{
    if (!devicesAnswered())
        return;
    const QStringList names = deviceNames();
    if (m_DevicesKnown && names == m_KnownDevices)
        return;
    m_DevicesKnown = true;
    m_KnownDevices = names;
    ORQ_LOG(2) << "Audio devices: " << names.join(QStringLiteral(", "));
    ApplyDeviceSettings();
    emit audioDeviceAvailabilityChanged(!names.isEmpty());
}

bool IMediaHandlerAudio::StartMicrophoneLevelMonitor(bool enable)
{
    if (!enable || m_LevelRunning)
        return m_LevelRunning;
    const QAudioDeviceInfo recording = recordingDevice();
    const QAudioDeviceInfo microphone = recording.isNull() ? QAudioDeviceInfo::defaultInputDevice() : recording;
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
