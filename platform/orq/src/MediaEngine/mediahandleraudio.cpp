#include <Orq/MediaEngine/CallController.h>

#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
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

// Plugging a card adds several nodes at once: one reading after the burst. The audio server takes
// up a new card a moment after its nodes appear, so a second reading follows.
const int KDeviceSettleMs = 300;
const int KServerCatchUpMs = 2500;
const int KReadingsPerChange = 2;
// While the Media page shows (its microphone meter runs) the user may be plugging in a device the
// folder does not show (a wireless headset joins the audio server alone): the lists are read this often.
const int KShownListMs = 1000;

QString& deviceFolderSetting()
{
    static QString folder = QStringLiteral("/dev/snd");
    return folder;
}

int deviceListingCount = 0;

// What the device folder holds: the kept lists stand while it holds the same.
QStringList folderEntries()
{
    const QString folder = deviceFolderSetting();
    return QStringList(folder) + QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
}

// Without a media back end no device is known.
QList<AudioDeviceInfo> readServerDevices(AudioMode mode)
{
    MediaBackend* backend = MediaBackend::instance();
    return backend ? backend->serverDevices(mode) : QList<AudioDeviceInfo>();
}

} // namespace

// Asking the plugins is slow (ALSA reads its configuration files and loads its plugins each time,
// a tenth of a second and more), so the lists are kept for the whole process and read again only
// for a cause: the kernel's notice that the device folder changed, or the Media page or a call that
// asks for devices (the server's own devices, wireless ones say, leave no trace in the folder). A
// signed-in program that does nothing reads nothing. The watch stops with the last handler (the
// session's, at sign-out); the lists stay, and the next watch takes them up unless the folder changed
// meanwhile, so that a sign-in reads nothing either. Every question, the first one too, goes to a
// worker thread, so that neither the sign-in nor the windows wait for it; what needs the answer
// itself (the devices in use, the meter) settles it at once.
struct WatchedDevices
{
    QList<AudioDeviceInfo> output;
    QList<AudioDeviceInfo> input;
    QPointer<QFileSystemWatcher> folder;
    QPointer<QTimer> settling;
    int readingsLeft = 0;
    QPointer<QTimer> shown;
    int meters = 0;
    QList<IMediaHandlerAudio*> handlers;
    bool answered = false;
    // The folder's entries when the lists were asked for.
    QStringList folderSeen;
    // A question is on its way: a slow answer does not pile up others behind it, but a cause seen
    // meanwhile asks once more after it, since the answer may predate the change.
    bool asking = false;
    bool askAgain = false;
    bool loadingAhead = false;
    // Tells the answers of an earlier watch, or of a question settled meanwhile, from the current ones.
    int round = 0;

    bool watching() const { return !folder.isNull(); }
    void ask();
    void refresh();
    void freshen();
    void changeSeen();
    void meterRunning(bool running);
    void settle();
    void take(const QList<AudioDeviceInfo>& newOutput, const QList<AudioDeviceInfo>& newInput, const QStringList& seen);
    void readAhead();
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
    if (asking) {
        askAgain = true;
        return;
    }
    asking = true;
    askAgain = false;
    const int asked = round;
    const QStringList seen = folderEntries();
    QThreadPool::globalInstance()->start([asked, seen] {
        QList<AudioDeviceInfo> output = readServerDevices(AudioMode::Output);
        QList<AudioDeviceInfo> input = readServerDevices(AudioMode::Input);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [asked, output, input, seen] {
                WatchedDevices& watched = watchedDevices();
                if (asked != watched.round)
                    return;
                watched.asking = false;
                ++deviceListingCount;
                watched.take(output, input, seen);
                // A change before the watch began goes unnoticed by the watch.
                if (watched.watching() && seen != folderEntries())
                    watched.askAgain = true;
                if (watched.askAgain)
                    watched.ask();
            },
            Qt::QueuedConnection);
    });
}

// Before the first answer a question is on its way already.
void WatchedDevices::refresh()
{
    if (watching() && answered)
        ask();
}

// A choice of device needs the server's answer now; the handlers take it up as it is settled. A
// later change the folder does not show reaches them with the fresh answer.
void WatchedDevices::freshen()
{
    if (answered)
        refresh();
    else
        settle();
}

void WatchedDevices::changeSeen()
{
    if (!settling)
        return;
    readingsLeft = KReadingsPerChange;
    settling->start(KDeviceSettleMs);
}

void WatchedDevices::meterRunning(bool running)
{
    meters = qMax(0, meters + (running ? 1 : -1));
    if (!folder)
        return;
    if (!shown) {
        shown = new QTimer(folder.data());
        shown->setInterval(KShownListMs);
        QObject::connect(shown.data(), &QTimer::timeout, [] { watchedDevices().refresh(); });
    }
    if (meters > 0)
        shown->start();
    else
        shown->stop();
}

// Reads on this thread what a question on its way would bring later; that answer is then dropped.
void WatchedDevices::settle()
{
    if (answered || !watching())
        return;
    ++round;
    asking = false;
    askAgain = false;
    ++deviceListingCount;
    const QStringList seen = folderEntries();
    take(readServerDevices(AudioMode::Output), readServerDevices(AudioMode::Input), seen);
}

// Before any watch: the back end loads on a worker, its connection is made on this thread, then a
// worker reads the lists.
void WatchedDevices::readAhead()
{
    if (loadingAhead || watching() || answered || asking || !QCoreApplication::instance())
        return;
    loadingAhead = true;
    QThreadPool::globalInstance()->start([] {
        MediaBackend::instance();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                WatchedDevices& watched = watchedDevices();
                watched.loadingAhead = false;
                // A watch begun meanwhile asked by itself.
                if (watched.watching() || watched.answered || watched.asking)
                    return;
                if (MediaBackend* backend = MediaBackend::instance())
                    backend->connectOnThisThread();
                watched.ask();
            },
            Qt::QueuedConnection);
    });
}

// Every handler checks every answer and announces what changed.
void WatchedDevices::take(
    const QList<AudioDeviceInfo>& newOutput, const QList<AudioDeviceInfo>& newInput, const QStringList& seen)
{
    answered = true;
    output = newOutput;
    input = newInput;
    folderSeen = seen;
    const QList<IMediaHandlerAudio*> waiting = handlers;
    for (IMediaHandlerAudio* handler : waiting) {
        if (handlers.contains(handler))
            handler->checkDevices();
    }
}

namespace {

void keepDevicesCurrent(IMediaHandlerAudio* handler)
{
    WatchedDevices& watched = watchedDevices();
    watched.handlers.append(handler);
    if (watched.watching() || !QCoreApplication::instance())
        return;
    watched.folder = new QFileSystemWatcher(QCoreApplication::instance());
    // Without the folder (no sound card, a container) plugging goes unseen; the lists are still read
    // whenever devices are asked for.
    if (QFileInfo(deviceFolderSetting()).isDir())
        watched.folder->addPath(deviceFolderSetting());
    QObject::connect(watched.folder.data(), &QFileSystemWatcher::directoryChanged,
        [](const QString&) { watchedDevices().changeSeen(); });
    watched.settling = new QTimer(watched.folder.data());
    watched.settling->setSingleShot(true);
    QObject::connect(watched.settling.data(), &QTimer::timeout, [] {
        WatchedDevices& devices = watchedDevices();
        devices.ask();
        if (--devices.readingsLeft > 0)
            devices.settling->start(KServerCatchUpMs);
    });
    // The server's plugin keeps one connection object for the process, made with the plugin: it must
    // live on this thread, whose event loop serves it, and not on a worker that ends.
    if (MediaBackend* backend = MediaBackend::instance())
        backend->connectOnThisThread();
    if (watched.asking)
        return;
    if (watched.answered && watched.folderSeen == folderEntries())
        return;
    watched.answered = false;
    watched.output.clear();
    watched.input.clear();
    watched.ask();
}

void stopKeepingDevicesCurrent(IMediaHandlerAudio* handler)
{
    WatchedDevices& watched = watchedDevices();
    watched.handlers.removeAll(handler);
    if (!watched.handlers.isEmpty() || !watched.watching())
        return;
    delete watched.folder.data();
    watched.readingsLeft = 0;
    watched.meters = 0;
    watched.asking = false;
    watched.askAgain = false;
    ++watched.round;
}

// Before anyone watches, a window that lists devices asks several times in a row: one answer per
// mode serves the rest of the event loop's turn. Lists kept from before serve while the folder
// holds what it held then.
QList<AudioDeviceInfo> serverDevices(AudioMode mode)
{
    const WatchedDevices& watched = watchedDevices();
    if (watched.watching() || (watched.answered && watched.folderSeen == folderEntries()))
        return mode == AudioMode::Output ? watched.output : watched.input;
    static QHash<int, QList<AudioDeviceInfo>> thisTurn;
    const auto known = thisTurn.constFind(int(mode));
    if (known != thisTurn.cend())
        return *known;
    const QList<AudioDeviceInfo> devices = readServerDevices(mode);
    ++deviceListingCount;
    if (QCoreApplication::instance()) {
        if (thisTurn.isEmpty())
            QTimer::singleShot(0, QCoreApplication::instance(), [] { thisTurn.clear(); });
        thisTurn.insert(int(mode), devices);
    }
    return devices;
}

// A null device stands for the server's default: nothing chosen, or the chosen one is not plugged in.
AudioDeviceInfo findDevice(AudioMode mode, const QByteArray& id)
{
    if (!id.isEmpty()) {
        for (const AudioDeviceInfo& device : serverDevices(mode)) {
            if (device.deviceName().toUtf8() == id)
                return device;
        }
    }
    return AudioDeviceInfo();
}

bool listDevices(AudioMode mode, IMediaHandlerAudio::AudioDeviceList& devices)
{
    const QList<AudioDeviceInfo> found = serverDevices(mode);
    if (found.isEmpty())
        return false;
    devices.clear();
    for (const AudioDeviceInfo& device : found)
        devices.append({device.deviceName(), device.deviceName().toUtf8()});
    return true;
}

QStringList deviceNames()
{
    QStringList names;
    for (AudioMode mode : {AudioMode::Output, AudioMode::Input}) {
        for (const AudioDeviceInfo& device : serverDevices(mode))
            names << device.deviceName();
    }
    return names;
}

} // namespace

// The server's input plugin runs the event loop while it is deleted, so it is never deleted from
// inside a slot or a destructor: it is stopped and let go on a later turn.
static void releaseLater(AudioSource* input)
{
    if (!input)
        return;
    input->stop();
    input->setParent(nullptr);
    input->deleteLater();
}

IMediaHandlerAudio::~IMediaHandlerAudio()
{
    if (m_LevelRunning)
        watchedDevices().meterRunning(false);
    if (m_Watching)
        stopKeepingDevicesCurrent(this);
    releaseLater(m_LevelInput);
    m_LevelInput = nullptr;
}

bool IMediaHandlerAudio::devicesWatched()
{
    return watchedDevices().watching();
}

bool IMediaHandlerAudio::devicesAnswered()
{
    const WatchedDevices& watched = watchedDevices();
    return !watched.watching() || watched.answered;
}

int IMediaHandlerAudio::deviceListings()
{
    return deviceListingCount;
}

void IMediaHandlerAudio::readDevicesAhead()
{
    watchedDevices().readAhead();
}

void IMediaHandlerAudio::setDeviceFolder(const QString& folder)
{
    deviceFolderSetting() = folder;
}

QString IMediaHandlerAudio::deviceFolder()
{
    return deviceFolderSetting();
}

bool IMediaHandlerAudio::hasAudioServer()
{
    watchedDevices().settle();
    return !serverDevices(AudioMode::Output).isEmpty() || !serverDevices(AudioMode::Input).isEmpty();
}

bool IMediaHandlerAudio::GetPlayoutDevices(AudioDeviceList& devices)
{
    watchDevices();
    watchedDevices().refresh();
    return listDevices(AudioMode::Output, devices);
}

bool IMediaHandlerAudio::GetRecordingDevices(AudioDeviceList& devices)
{
    watchDevices();
    watchedDevices().refresh();
    return listDevices(AudioMode::Input, devices);
}

bool IMediaHandlerAudio::KeptPlayoutDevices(AudioDeviceList& devices)
{
    watchDevices();
    return listDevices(AudioMode::Output, devices);
}

bool IMediaHandlerAudio::KeptRecordingDevices(AudioDeviceList& devices)
{
    watchDevices();
    return listDevices(AudioMode::Input, devices);
}

QVariant IMediaHandlerAudio::storedDevice(const QString& key) const
{
    auto* session = qobject_cast<Sessions::SessionManagerBase*>(parent() ? parent()->parent() : nullptr);
    return Settings(Settings::UserSettings, session ? session->userLocalData() : nullptr).value(key);
}

AudioDeviceInfo IMediaHandlerAudio::recordingDevice()
{
    if (!m_Applied)
        ApplyDeviceSettings();
    watchedDevices().freshen();
    return m_Recording;
}

AudioDeviceInfo IMediaHandlerAudio::ringingDevice()
{
    if (!m_Applied)
        ApplyDeviceSettings();
    watchedDevices().freshen();
    return m_Ringing;
}

void IMediaHandlerAudio::ApplyDeviceSettings()
{
    m_Applied = true;
    watchDevices();
    // Taken up again with the server's first answer.
    if (!devicesAnswered())
        return;
    m_Playout = findDevice(AudioMode::Output, storedDevice("settings/audio/duringacalldevice").toByteArray());
    const QByteArray ringing = storedDevice("settings/audio/withoutacalldevice").toByteArray();
    m_Ringing = ringing.isEmpty() ? m_Playout : findDevice(AudioMode::Output, ringing);
    const AudioDeviceInfo recording
        = findDevice(AudioMode::Input, storedDevice("settings/audio/recordingdevice").toByteArray());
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
// never watches the folder nor asks the server.
void IMediaHandlerAudio::watchDevices()
{
    if (m_Watching)
        return;
    m_Watching = true;
    keepDevicesCurrent(this);
    m_DevicesKnown = devicesAnswered();
    m_KnownDevices = deviceNames();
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
    const AudioDeviceInfo recording = recordingDevice();
    MediaBackend* backend = MediaBackend::instance();
    const AudioDeviceInfo microphone = recording.isNull() && backend ? backend->defaultInputDevice() : recording;
    if (microphone.isNull() || !hasAudioServer()) {
        ORQ_LOG(3) << "No audio server; no microphone to measure";
        return false;
    }
    if (m_LevelInput && m_LevelDevice != microphone.deviceName()) {
        releaseLater(m_LevelInput);
        m_LevelInput = nullptr;
    }
    if (!m_LevelInput) {
        m_LevelInput = backend->createAudioSource(microphone, this);
        m_LevelDevice = microphone.deviceName();
    }
    m_Level = 0;
    m_LevelFresh = false;
    m_LevelSource = m_LevelInput->start();
    if (!m_LevelSource)
        return false;
    m_LevelRunning = true;
    watchedDevices().meterRunning(true);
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
    watchedDevices().meterRunning(false);
    m_LevelInput->stop();
    m_Level = 0;
}

} // namespace MediaEngine
} // namespace Orq
