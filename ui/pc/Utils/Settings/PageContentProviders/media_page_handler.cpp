/*
 * Supplies the audio, video and test-call sections of the settings page: it builds their items,
 * answers their texts and values, and stores the user's choices. Device lists come from the media
 * handler, are kept as pairs of name and identifier, and go to the drop-downs through signals; a
 * choice comes back as a name in setText(), which looks up the identifier to store.
 * populateSection() brings in the session and the media handler that the other methods work with.
 * While the page is active a timer polls the microphone level. A missing audio server disables the
 * device items and the play button and shows a notice.
 */
#include "media_page_handler.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/Sounds/temporary_file_player.h"
#include "application.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/MediaEngine/IMediaHandlerVideo.h>
#include <Orq/MediaEngine/MediaHandlerBase.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/SettingsValue.h>

#include <QAction>
#include <QEvent>
#include <QTimer>

namespace Utils {
namespace Settings {

namespace {

using Helpers::RingSignalHelper;
using Orq::MediaEngine::IMediaHandlerAudio;
using Orq::MediaEngine::IMediaHandlerVideo;

// The device keys hold identifiers, not shown names. For the audio devices an empty identifier
// means the default entry.
const QString KOutputDeviceKey = QStringLiteral("settings/audio/duringacalldevice");
const QString KInputDeviceKey = QStringLiteral("settings/audio/recordingdevice");
const QString KRingingDeviceKey = QStringLiteral("settings/audio/withoutacalldevice");
const QString KRingerKey = QStringLiteral("settings/sounds/defaultRinger");
const QString KIncomingCallEnabledKey = QStringLiteral("settings/sounds/incomingCallEnabled");
const QString KIncomingMessageEnabledKey = QStringLiteral("settings/sounds/incomingMessageEnabled");
const QString KCaptureDeviceKey = QStringLiteral("settings/video/capturedevice");
// Holds a profile level, not a name. A missing value or 0 makes captureDeviceChanged() use the
// video handler's default level.
const QString KCaptureResolutionKey = QStringLiteral("settings/video/captureresolution");
// The ringer falls back to the row flagged for calls; the page must show the same one.
const QString KCallDefaultFlag = QStringLiteral("default");

QStringList names(const QList<MediaPageHandler::DeviceEntry>& devices)
{
    QStringList result;
    for (const auto& device : devices)
        result << device.first;
    return result;
}

// An unknown name gives an empty identifier, the same as the default entry of the audio lists has,
// so storing it means using the default.
QByteArray identifierOf(const QList<MediaPageHandler::DeviceEntry>& devices, const QString& name)
{
    for (const auto& device : devices) {
        if (device.first == name)
            return device.second;
    }
    return QByteArray();
}

// Levels can share a name. A QMap runs by rising key, so the first match is the lowest: with 2 and
// 5 both named "A", "A" gives 2. An unknown name gives 0, which captureDeviceChanged() replaces
// with the default level.
int lowestLevelNamed(const QMap<int, QString>& sizes, const QString& name)
{
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return 0;
}

} // namespace

MediaPageHandler::MediaPageHandler(QObject* parent)
    : PageContentProvider(parent)
{
    // Signs this object up for the language change that event() handles.
    QObjectLanguageChange::registerObject(this);
}

// Ends the level measurement if the handler goes away while its page is still active.
MediaPageHandler::~MediaPageHandler()
{
    stopMicrophoneSignalLevelMonitor();
}

// The settings object is made anew for each call, so a change of m_Session takes effect with the
// next read.
QVariant MediaPageHandler::userSetting(const QString& key, const QVariant& defaultValue) const
{
    return Orq::Settings(Orq::Settings::UserSettings, m_Session ? m_Session->userLocalData() : nullptr)
        .value(key, defaultValue);
}

void MediaPageHandler::setUserSetting(const QString& key, const QVariant& value)
{
    Orq::Settings(Orq::Settings::UserSettings, m_Session ? m_Session->userLocalData() : nullptr).setValue(key, value);
}

// Both directions may be repeated: starting returns if the timer runs already, stopping returns if
// it does not.
void MediaPageHandler::activate(bool active)
{
    if (active)
        startMicrophoneSignalLevelMonitor();
    else
        stopMicrophoneSignalLevelMonitor();
}

void MediaPageHandler::bindMediaEngine(Orq::Sessions::SessionManagerBase* session)
{
    // Taken over even if the media handler stays the same, because settings and configuration
    // values are read through the session.
    m_Session = session;
    Orq::MediaEngine::CallController* calls = session->callController();
    Orq::MediaEngine::MediaHandlerBase* media = calls ? calls->getMediaHandler() : nullptr;
    // This runs for each section of the page. Without the comparison a second section would
    // connect the same signals again and the slots would run twice.
    if (!calls || media == m_MediaHandler)
        return;
    m_MediaHandler = media;
    CHECKED_CONNECT(calls, &Orq::MediaEngine::CallController::activeCalls, this, &MediaPageHandler::activeCalls);
    CHECKED_CONNECT(calls, &Orq::MediaEngine::CallController::activeCalls, this, &MediaPageHandler::onActiveCalls);
    if (!media)
        return;
    if (IMediaHandlerAudio* audio = media->GetMediaHandlerAudio())
        CHECKED_CONNECT(
            audio, &IMediaHandlerAudio::audioDeviceAvailabilityChanged, this, &MediaPageHandler::onAudioDevicesChanged);
    if (IMediaHandlerVideo* video = media->GetMediaHandlerVideo())
        CHECKED_CONNECT(
            video, &IMediaHandlerVideo::videoDeviceAvailabilityChanged, this, &MediaPageHandler::onVideoDevicesChanged);
}

// The media engine is bound first, since the populate methods read the session and the devices
// from it. A section type other than the three below is a programming error.
void MediaPageHandler::populateSection(
    SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent)
{
    APP_ASSERT(section);
    APP_ASSERT(session);
    bindMediaEngine(session);
    switch (section->getType()) {
    case SettingsSectionType::Audio:
        populateAudio(section, itemParent);
        break;
    case SettingsSectionType::Video:
        populateVideo(section, itemParent);
        break;
    case SettingsSectionType::TestCall:
        populateTestCall(section, itemParent);
        break;
    default:
        APP_ASSERT(false);
    }
}

// Shared by the output, input and ringing lists, which differ in their text id and in the two
// signals they follow. currentSignal is passed on as the item's own valueChanged, so refreshing
// the shown device also runs audioDeviceChanged(), just as a choice by the user does.
SettingsItem* MediaPageHandler::addDeviceDropDown(SettingsSection* section, QObject* itemParent,
    SettingsItemTextId::Value textId, void (MediaPageHandler::*listSignal)(QStringList),
    void (MediaPageHandler::*currentSignal)(QString))
{
    auto* item = new SettingsItem(SettingsItemType::DropDown, this, textId, itemParent);
    CHECKED_CONNECT(item, &SettingsItem::valueChanged, this, &MediaPageHandler::audioDeviceChanged);
    CHECKED_CONNECT(this, listSignal, item, &SettingsItem::valuesChanged);
    CHECKED_CONNECT(this, currentSignal, item, &SettingsItem::valueChanged);
    // The present state is set by hand, because the signal connected below reports just later
    // changes.
    item->setDisabled(m_AudioServerMissing);
    CHECKED_CONNECT(this, &MediaPageHandler::audioServerMissingChanged, item, &SettingsItem::setDisabled);
    section->addItem(item);
    return item;
}

// The device, level and ringer items need softphone calls to be configured; the message tone
// switch at the end is added in either case.
void MediaPageHandler::populateAudio(SettingsSection* section, QObject* itemParent)
{
    if (SettingsPage::configurationValue(m_Session, Orq::Configuration::ConfigId::SoftphoneCalls)) {
        // Fills the lists and finds out about the audio server before the items are made, as these
        // take their disabled state from it.
        onAudioDevicesChanged();
        // A line without a text id of its own; empty, and so not drawn, while an audio server answers.
        auto* notice = new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::None, itemParent);
        // The notice changes as a description, since the label's text comes from
        // getDescriptionText() under the id None.
        CHECKED_CONNECT(this, &MediaPageHandler::audioServerNoticeChanged, notice, &SettingsItem::descriptionChanged);
        section->addItem(notice);
        addDeviceDropDown(section, itemParent, SettingsItemTextId::OutputDevices,
            &MediaPageHandler::audioOutputDevicesChanged, &MediaPageHandler::audioOutputDeviceChanged);
        addDeviceDropDown(section, itemParent, SettingsItemTextId::InputDevices,
            &MediaPageHandler::audioInputDevicesChanged, &MediaPageHandler::audioInputDeviceChanged);

        auto* level = new SettingsItem(
            SettingsItemType::LevelIndicator, this, SettingsItemTextId::InputLevelIndicator, itemParent);
        CHECKED_CONNECT(this, &MediaPageHandler::microphoneLevelChanged, level, &SettingsItem::setLevel);
        level->setDisabled(m_AudioServerMissing);
        CHECKED_CONNECT(this, &MediaPageHandler::audioServerMissingChanged, level, &SettingsItem::setDisabled);
        section->addItem(level);
        // The section can be filled again, and the old timer must not go on beside the new one.
        // The new timer does not run until startMicrophoneSignalLevelMonitor() starts it.
        delete m_LevelTimer;
        m_LevelTimer = new QTimer(this);
        CHECKED_CONNECT(m_LevelTimer, &QTimer::timeout, this, &MediaPageHandler::microphoneSignalLevelData);

        addDeviceDropDown(section, itemParent, SettingsItemTextId::RingingDevices,
            &MediaPageHandler::audioRingingDevicesChanged, &MediaPageHandler::audioRingingDeviceChanged);

        // Emptied first, so filling the section again does not build on the rows of the last time.
        m_Ringers.clear();
        RingSignalHelper::readRingSignals(m_Ringers, KCallDefaultFlag);
        refreshRingSignals();

        auto* row = new SettingsItem(
            SettingsItemType::SideBySideItems, this, SettingsItemTextId::RingSignalLabel, itemParent);
        section->addItem(row);
        auto* ringSignals = new SettingsItem(SettingsItemType::DropDown, this, SettingsItemTextId::RingSignals, row);
        // Three quarters of the row for the list; the button below takes the remaining quarter.
        ringSignals->setWidthRatio(0.75);
        CHECKED_CONNECT(this, &MediaPageHandler::ringSignalsChanged, ringSignals, &SettingsItem::valuesChanged);
        CHECKED_CONNECT(this, &MediaPageHandler::ringSignalChanged, ringSignals, &SettingsItem::valueChanged);
        // The way to a sound file of the user's own: setText() emits openFileDialog, the item
        // passes it on, and the chosen file comes back through fileSelected.
        CHECKED_CONNECT(this, &MediaPageHandler::openFileDialog, ringSignals, &SettingsItem::openFileDialog);
        CHECKED_CONNECT(ringSignals, &SettingsItem::fileSelected, this, &MediaPageHandler::ringSignalFileSelected);
        row->addChildItem(ringSignals);
        m_PlayItem = new SettingsItem(SettingsItemType::Button, this, SettingsItemTextId::RingSignalsPlayButton, row);
        m_PlayItem->setWidthRatio(0.25);
        CHECKED_CONNECT(m_PlayItem.data(), &SettingsItem::clicked, this, &MediaPageHandler::playRingSignal);
        // Gives the new button its starting state, as calls may be active or the audio server
        // missing already.
        updatePlayButton();
        row->addChildItem(m_PlayItem);
    }

    auto* tone = new SettingsItem(
        SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::PlayIncomingMessageTone, itemParent);
    const bool on = userSetting(KIncomingMessageEnabledKey, true).toBool();
    // Ties the switch to the stored setting in both directions. It belongs to itemParent, so it
    // lives as long as the items made with that parent. With nothing stored the tone is on.
    auto* value = new Orq::Utils::SettingsValueBool(
        Orq::Settings::UserSettings, KIncomingMessageEnabledKey, on, m_Session, itemParent);
    // Set before the connections, so showing the stored value does not write it again.
    tone->setOn(on);
    CHECKED_CONNECT(value, &Orq::Utils::SettingsValueBool::valueChanged, tone, &SettingsItem::setOn);
    CHECKED_CONNECT(tone, &SettingsItem::onChanged, value, &Orq::Utils::SettingsValueBool::setValue);
    section->addItem(tone);
}

void MediaPageHandler::populateVideo(SettingsSection* section, QObject* itemParent)
{
    // Loads the cameras and the sizes of the one in use before the items that show them are made.
    onVideoDevicesChanged();
    auto* cameras
        = new SettingsItem(SettingsItemType::DropDown, this, SettingsItemTextId::VideoCaptureDevices, itemParent);
    CHECKED_CONNECT(cameras, &SettingsItem::valueChanged, this, &MediaPageHandler::captureDeviceChanged);
    CHECKED_CONNECT(this, &MediaPageHandler::videoCaptureDevicesChanged, cameras, &SettingsItem::valuesChanged);
    // Passed on as the item's own valueChanged, so announcing the shown camera runs
    // captureDeviceChanged() as well.
    CHECKED_CONNECT(this, &MediaPageHandler::videoCaptureDeviceChanged, cameras, &SettingsItem::valueChanged);
    section->addItem(cameras);

    auto* sizes = new SettingsItem(SettingsItemType::DropDown, this, SettingsItemTextId::VideoSizes, itemParent);
    CHECKED_CONNECT(sizes, &SettingsItem::valueChanged, this, &MediaPageHandler::videoSizeValueChanged);
    CHECKED_CONNECT(this, &MediaPageHandler::videoSizesChanged, sizes, &SettingsItem::valuesChanged);
    // Here too the item's valueChanged is emitted, so announcing a size runs
    // videoSizeValueChanged() and stores the level found for that name.
    CHECKED_CONNECT(this, &MediaPageHandler::videoSizeChanged, sizes, &SettingsItem::valueChanged);
    section->addItem(sizes);
}

// The button stands for the application's own test-call action: a click triggers the action, and
// its changes come to testCallActionChanged(). No button is added without the configuration value,
// the application or its action provider.
void MediaPageHandler::populateTestCall(SettingsSection* section, QObject* itemParent)
{
    if (!SettingsPage::configurationValue(m_Session, Orq::Configuration::ConfigId::TestCall))
        return;
    Application* app = Application::instance();
    Providers::MenuActionProvider* provider = app ? app->getMenuActionProvider() : nullptr;
    if (!provider)
        return;
    QAction* action = provider->getAction(Providers::ActionTestCall);
    m_TestCallItem = new SettingsItem(SettingsItemType::Button, this, SettingsItemTextId::TestCall, itemParent);
    if (action) {
        CHECKED_CONNECT(m_TestCallItem.data(), &SettingsItem::clicked, action, &QAction::trigger);
        CHECKED_CONNECT(action, &QAction::changed, this, &MediaPageHandler::testCallActionChanged);
    }
    section->addItem(m_TestCallItem);
}

QString MediaPageHandler::getDescriptionText(const SettingsItem& item, bool quiet) const
{
    switch (item.getTextId()) {
    case SettingsItemTextId::OutputDevices:
        return tr("Speakers (voice output)");
    case SettingsItemTextId::InputDevices:
        return tr("Microphone (voice input)");
    case SettingsItemTextId::InputLevelIndicator:
        return tr("Level");
    case SettingsItemTextId::RingingDevices:
        return tr("Ring device (alert signal)");
    case SettingsItemTextId::RingSignalLabel:
        return tr("Ring signal");
    // The list has no text of its own; the row around it carries the text under RingSignalLabel.
    case SettingsItemTextId::RingSignals:
        return QString();
    case SettingsItemTextId::RingSignalsPlayButton:
        return tr("Play");
    case SettingsItemTextId::PlayIncomingMessageTone:
        return tr("Play tone for incoming message");
    case SettingsItemTextId::VideoCaptureDevices:
        return tr("Capture device (video)");
    case SettingsItemTextId::VideoSizes:
        return tr("Video size");
    case SettingsItemTextId::TestCall:
        return tr("Test Call");
    // This id belongs to the notice label from populateAudio(). Another item made with None would
    // show the same notice.
    case SettingsItemTextId::None:
        return audioServerNotice();
    default:
        textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
        return QString();
    }
}

// No item here has an error text, so whatever id arrives is handed to textIdAssertion() and the
// text stays empty.
QString MediaPageHandler::getErrorText(const SettingsItem& item, bool quiet) const
{
    textIdAssertion(quiet, Q_FUNC_INFO, item.getErrorTextId());
    return QString();
}

// Devices, camera and size are worked out from the lists, settings and camera at each call. The
// ring signal is the exception: its name is kept in m_RingSignal.
QString MediaPageHandler::getText(const SettingsItem& item, bool quiet) const
{
    switch (item.getTextId()) {
    case SettingsItemTextId::OutputDevices:
        return shownDevice(m_OutputDevices, KOutputDeviceKey);
    case SettingsItemTextId::InputDevices:
        return shownDevice(m_InputDevices, KInputDeviceKey);
    case SettingsItemTextId::RingingDevices:
        return shownDevice(m_RingingDevices, KRingingDeviceKey);
    case SettingsItemTextId::RingSignals:
        return m_RingSignal;
    case SettingsItemTextId::VideoCaptureDevices:
        return shownCamera();
    case SettingsItemTextId::VideoSizes:
        return shownVideoSize();
    default:
        textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
        return QString();
    }
}

// Turns the shown name back into what is stored. For the devices this does no more than store; the
// slots on the items' valueChanged bring the choice to the media handler. False is returned just
// for an id that has no value to set.
bool MediaPageHandler::setText(const SettingsItem& item, const QString& text)
{
    switch (item.getTextId()) {
    case SettingsItemTextId::OutputDevices:
        setUserSetting(KOutputDeviceKey, identifierOf(m_OutputDevices, text));
        return true;
    case SettingsItemTextId::InputDevices:
        setUserSetting(KInputDeviceKey, identifierOf(m_InputDevices, text));
        return true;
    case SettingsItemTextId::RingingDevices:
        setUserSetting(KRingingDeviceKey, identifierOf(m_RingingDevices, text));
        return true;
    case SettingsItemTextId::RingSignals: {
        // The first entry is no ring signal but the command to pick a file. Nothing is stored
        // until ringSignalFileSelected() gets that file.
        if (!m_RingSignals.isEmpty() && text == m_RingSignals.first().first) {
            emit openFileDialog(tr("Open Sound File"), QString(), {tr("Sound files (*.wav)")});
            return true;
        }
        m_RingSignal = text;
        // Choosing the silent entry just clears the enabled flag. The ringer setting keeps the
        // last real file.
        const QString file = RingSignalHelper::getRingSignalFile(text, m_RingSignals);
        const bool on = file != RingSignalHelper::KNoneFile;
        setUserSetting(KIncomingCallEnabledKey, on);
        if (on)
            setUserSetting(KRingerKey, file);
        return true;
    }
    case SettingsItemTextId::VideoCaptureDevices:
        setUserSetting(KCaptureDeviceKey, identifierOf(m_VideoDevices, text));
        return true;
    case SettingsItemTextId::VideoSizes: {
        // The size goes straight to the current camera; storing the level is left to
        // videoSizeValueChanged(). Without a video handler the camera stays null and the choice is
        // passed over.
        IMediaHandlerVideo* video = m_MediaHandler ? m_MediaHandler->GetMediaHandlerVideo() : nullptr;
        IMediaHandlerVideo::Camera camera = video ? video->GetCurrentCamera() : IMediaHandlerVideo::Camera();
        if (!camera.isNull())
            camera.setSelectedProfileLevel(lowestLevelNamed(m_VideoSizes, text));
        return true;
    }
    default:
        textIdAssertion(false, Q_FUNC_INFO, item.getTextId());
        return false;
    }
}

QStringList MediaPageHandler::getValues(const SettingsItem& item, bool quiet) const
{
    switch (item.getTextId()) {
    case SettingsItemTextId::OutputDevices:
        return names(m_OutputDevices);
    case SettingsItemTextId::InputDevices:
        return names(m_InputDevices);
    case SettingsItemTextId::RingingDevices:
        return names(m_RingingDevices);
    case SettingsItemTextId::RingSignals:
        return RingSignalHelper::getRingSignalNames(m_RingSignals);
    case SettingsItemTextId::VideoCaptureDevices:
        return names(m_VideoDevices);
    case SettingsItemTextId::VideoSizes:
        // Comes in the order of the levels, because the map is sorted by level and not by name.
        return m_VideoSizes.values();
    default:
        textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
        return QStringList();
    }
}

// Finds the name to show for a stored identifier. If the device is not listed, unplugged for
// example, the entry with the empty identifier is shown, and the setting is left alone so that the
// device shows again once it is back. Example: with "b" stored and the entries ("Use Default", "")
// and ("A", "a"), the result is "Use Default".
QString MediaPageHandler::shownDevice(const QList<DeviceEntry>& devices, const QString& key) const
{
    if (devices.isEmpty())
        return QString();
    const QByteArray stored = userSetting(key).toByteArray();
    for (const auto& device : devices) {
        if (device.second == stored)
            return device.first;
    }
    for (const auto& device : devices) {
        if (device.second.isEmpty())
            return device.first;
    }
    return QString();
}

// Runs when devices come or go, when the audio section is filled and on a language change. One
// loop treats the three lists alike.
void MediaPageHandler::onAudioDevicesChanged()
{
    IMediaHandlerAudio* audio = m_MediaHandler ? m_MediaHandler->GetMediaHandlerAudio() : nullptr;
    // What sets one list apart: where its entries are kept, whether it holds playback or recording
    // devices, the name of its default entry, the two signals that announce it and the key of its
    // setting.
    struct List
    {
        QList<DeviceEntry>* entries;
        bool playout;
        QString defaultName;
        void (MediaPageHandler::*listSignal)(QStringList);
        void (MediaPageHandler::*currentSignal)(QString);
        QString key;
    };
    // Built at each call, so tr() gives the default names in the current language; event() relies
    // on this. Ringing uses playback devices as well, but its default entry refers to the output
    // device.
    const List lists[] = {
        {&m_OutputDevices, true, tr("Use Default"), &MediaPageHandler::audioOutputDevicesChanged,
            &MediaPageHandler::audioOutputDeviceChanged, KOutputDeviceKey},
        {&m_InputDevices, false, tr("Use Default"), &MediaPageHandler::audioInputDevicesChanged,
            &MediaPageHandler::audioInputDeviceChanged, KInputDeviceKey},
        {&m_RingingDevices, true, tr("Use Output Device"), &MediaPageHandler::audioRingingDevicesChanged,
            &MediaPageHandler::audioRingingDeviceChanged, KRingingDeviceKey},
    };
    bool anyListed = false;
    for (const List& list : lists) {
        // Without an audio handler the old entries stay and nothing is announced.
        if (!audio) {
            APP_LOG(4) << "m_MediaHandler && m_MediaHandler->GetMediaHandlerAudio()"
                          " failed. Returning from failed assertion with return value";
            continue;
        }
        IMediaHandlerAudio::AudioDeviceList devices;
        // The page asks the server when it shows (its meter); what it lists here is the answer kept.
        const bool listed = list.playout ? audio->KeptPlayoutDevices(devices) : audio->KeptRecordingDevices(devices);
        // One list that gets an answer is enough for the audio server to count as present.
        anyListed = anyListed || listed;
        // Without a server a list holds only its default entry, which names what would be used.
        list.entries->clear();
        // The default entry comes first, and its empty identifier is what shownDevice() falls back
        // to.
        list.entries->append({list.defaultName, QByteArray()});
        if (listed) {
            for (const auto& device : devices)
                list.entries->append({device.first, device.second});
        }
        // The names go out before the current one, so a drop-down knows its entries when told
        // which to show.
        emit(this->*list.listSignal)(names(*list.entries));
        emit(this->*list.currentSignal)(shownDevice(*list.entries, list.key));
    }
    // Empty lists say nothing before the server's first answer, which fills them through
    // audioDeviceAvailabilityChanged.
    if (audio && IMediaHandlerAudio::devicesAnswered())
        setAudioServerMissing(!anyListed);
}

// Acts on a change and not on a repeated state, since each refresh of the devices calls it.
void MediaPageHandler::setAudioServerMissing(bool missing)
{
    if (missing == m_AudioServerMissing)
        return;
    // Set before the signals and calls below, because the play button and the notice read this
    // member.
    m_AudioServerMissing = missing;
    if (missing)
        APP_LOG(3) << "No audio server answers; the device lists hold only their default entries";
    emit audioServerMissingChanged(missing);
    updatePlayButton();
    emit audioServerNoticeChanged(audioServerNotice());
}

QString MediaPageHandler::audioServerNotice() const
{
    return m_AudioServerMissing
        ? tr("No audio server is running: calls and sounds stay silent, and the devices can be chosen once one runs.")
        : QString();
}

// Keeps the state, so updatePlayButton() can also use it when it is the audio server that changes.
void MediaPageHandler::onActiveCalls(bool activeCalls)
{
    m_ActiveCalls = activeCalls;
    updatePlayButton();
}

// A preview would be silent without a server, and the ringer has the device while calls are there.
void MediaPageHandler::updatePlayButton()
{
    if (m_PlayItem)
        m_PlayItem->setEnabled(!m_ActiveCalls && !m_AudioServerMissing);
}

void MediaPageHandler::audioDeviceChanged()
{
    IMediaHandlerAudio* audio = m_MediaHandler ? m_MediaHandler->GetMediaHandlerAudio() : nullptr;
    APP_ASSERT(m_MediaHandler && m_MediaHandler->GetMediaHandlerAudio());
    audio->ApplyDeviceSettings();
}

// Works from the stored settings, so a caller with a new ringer has to store it first. The names
// are announced before the selected one.
void MediaPageHandler::refreshRingSignals()
{
    RingSignalHelper::loadRingSignals(
        m_RingSignals, m_RingSignal, m_Ringers, KRingerKey, KIncomingCallEnabledKey, m_Session);
    emit ringSignalsChanged(RingSignalHelper::getRingSignalNames(m_RingSignals));
    emit ringSignalChanged(m_RingSignal);
}

void MediaPageHandler::ringSignalFileSelected(QUrl fileUrl)
{
    // An empty or remote URL is no local file and leaves the ringer as it is.
    if (!fileUrl.isLocalFile())
        return;
    m_RingSignal = fileUrl.toLocalFile();
    setUserSetting(KRingerKey, m_RingSignal);
    refreshRingSignals();
}

void MediaPageHandler::playRingSignal()
{
    // Plays the signal shown on the page. A name without a file, or the silent entry, plays
    // nothing.
    const QString file = RingSignalHelper::getRingSignalFile(m_RingSignal, m_RingSignals);
    if (file.isEmpty() || file == RingSignalHelper::KNoneFile)
        return;
    Sounds::TemporaryFilePlayer::playPreview(file, this, true);
}

void MediaPageHandler::onVideoDevicesChanged()
{
    IMediaHandlerVideo* video = m_MediaHandler ? m_MediaHandler->GetMediaHandlerVideo() : nullptr;
    APP_ASSERT(m_MediaHandler && m_MediaHandler->GetMediaHandlerVideo());
    QList<IMediaHandlerVideo::Camera> cameras;
    // If the cameras cannot be read, the last list is kept and announced again.
    if (video->GetCameras(cameras)) {
        m_VideoDevices.clear();
        for (const IMediaHandlerVideo::Camera& camera : cameras)
            m_VideoDevices.append({camera.dispname(), camera.name()});
    }
    // Has to come before the signals below: it may select a camera and store its identifier, which
    // shownCamera() then reads.
    captureDeviceChanged();
    emit videoCaptureDevicesChanged(names(m_VideoDevices));
    emit videoCaptureDeviceChanged(shownCamera());
}

// Puts the stored camera and size into effect: it finds the camera, settles its level, selects it
// and lists the sizes it offers. With no camera to be had it returns early, and the sizes stay as
// they were.
void MediaPageHandler::captureDeviceChanged()
{
    IMediaHandlerVideo* video = m_MediaHandler ? m_MediaHandler->GetMediaHandlerVideo() : nullptr;
    APP_ASSERT(m_MediaHandler && m_MediaHandler->GetMediaHandlerVideo());
    int resolution = userSetting(KCaptureResolutionKey, video->GetDefaultProfileLevel()).toInt();
    // A stored 0 is what lowestLevelNamed() gives for an unknown name, so it counts as no choice.
    if (resolution == 0)
        resolution = video->GetDefaultProfileLevel();
    const QByteArray device = userSetting(KCaptureDeviceKey).toByteArray();
    APP_LOG(2) << "device: " << device;

    IMediaHandlerVideo::Camera camera;
    // With nothing stored the current camera is used. If there is none, the video handler is asked
    // to select one, which is then the current camera.
    if (device.isEmpty()) {
        camera = video->GetCurrentCamera();
        if (camera.isNull() && video->SelectCamera())
            camera = video->GetCurrentCamera();
    } else {
        camera = video->GetCamera(device);
    }
    bool fallback = false;
    if (camera.isNull()) {
        camera = video->GetCurrentCamera();
        fallback = true;
        if (camera.isNull())
            return;
    }
    // A level already selected on the camera wins over the stored one, and -1 means that none is
    // selected. Example: with 3 stored, a camera at 5 stays at 5 and a camera at -1 gets 3.
    int level = camera.selectedProfileLevel(nullptr, nullptr);
    if (level == -1)
        level = resolution;
    camera.setSelectedProfileLevel(level);
    // Stored just after the camera could be selected, so a camera that fails does not become the
    // setting.
    if (!fallback && video->SelectCamera(camera)) {
        setUserSetting(KCaptureDeviceKey, camera.name());
        setUserSetting(KCaptureResolutionKey, level);
    }
    m_VideoSizes.clear();
    const QMap<int, QSize> levels = camera.getProfileLevels();
    for (auto it = levels.cbegin(); it != levels.cend(); ++it)
        m_VideoSizes.insert(it.key(), StringHelper::videoSizeName(it.key()));
    emit videoSizesChanged(m_VideoSizes.values());
    // If the camera does not offer this level, the map has no entry for it and the announced name
    // is empty.
    emit videoSizeChanged(m_VideoSizes.value(level));
}

// Stores the level, since the name changes with the language. setText() gives the camera the level
// found in the same way.
void MediaPageHandler::videoSizeValueChanged(QString value)
{
    setUserSetting(KCaptureResolutionKey, lowestLevelNamed(m_VideoSizes, value));
}

// The camera list has no default entry as the audio lists do, so a stored camera that is not
// listed shows the first one instead.
QString MediaPageHandler::shownCamera() const
{
    if (m_VideoDevices.isEmpty())
        return QString();
    const QByteArray stored = userSetting(KCaptureDeviceKey).toByteArray();
    for (const auto& device : m_VideoDevices) {
        if (device.second == stored)
            return device.first;
    }
    return m_VideoDevices.first().first;
}

// Asks the current camera and not the setting. Without a video handler the level is -1, which
// normally has no name, and the text is empty.
QString MediaPageHandler::shownVideoSize() const
{
    IMediaHandlerVideo* video = m_MediaHandler ? m_MediaHandler->GetMediaHandlerVideo() : nullptr;
    const int level = video ? video->GetCurrentCamera().selectedProfileLevel(nullptr, nullptr) : -1;
    return m_VideoSizes.value(level);
}

// The levels are the keys and stay; just their names are made again in the new language.
void MediaPageHandler::renameVideoSizes()
{
    for (auto it = m_VideoSizes.begin(); it != m_VideoSizes.end(); ++it)
        it.value() = StringHelper::videoSizeName(it.key());
    emit videoSizesChanged(m_VideoSizes.values());
}

void MediaPageHandler::startMicrophoneSignalLevelMonitor()
{
    // The timer exists just after the audio section was filled with softphone calls configured, so
    // for other sections this does nothing.
    if (!m_LevelTimer || m_LevelTimer->isActive())
        return;
    IMediaHandlerAudio* audio = m_MediaHandler ? m_MediaHandler->GetMediaHandlerAudio() : nullptr;
    APP_ASSERT(m_MediaHandler && m_MediaHandler->GetMediaHandlerAudio());
    // Measuring starts before the timer, so the first tick has something to read.
    audio->StartMicrophoneLevelMonitor(true);
    // One reading every 100 ms, so the meter moves ten times a second.
    m_LevelTimer->start(100);
}

void MediaPageHandler::microphoneSignalLevelData()
{
    IMediaHandlerAudio* audio = m_MediaHandler ? m_MediaHandler->GetMediaHandlerAudio() : nullptr;
    APP_ASSERT(m_MediaHandler && m_MediaHandler->GetMediaHandlerAudio());
    // Starts at 0, so the meter shows silence if the call leaves the value alone.
    int level = 0;
    audio->GetMicrophoneLevel(level, true);
    emit microphoneLevelChanged(level);
}

void MediaPageHandler::stopMicrophoneSignalLevelMonitor()
{
    // A running timer is the sign that measuring was started; without it there is nothing to stop.
    if (!m_LevelTimer || !m_LevelTimer->isActive())
        return;
    m_LevelTimer->stop();
    // The media handler may be gone when the page closes, so here it is tested and not asserted as
    // in the start.
    if (IMediaHandlerAudio* audio = m_MediaHandler ? m_MediaHandler->GetMediaHandlerAudio() : nullptr)
        audio->StopMicrophoneLevelMonitor();
}

// QAction::changed does not say what changed, so the enabled state is copied each time. The action
// is known through sender(), so this has to be run by its signal.
void MediaPageHandler::testCallActionChanged()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (action && m_TestCallItem)
        m_TestCallItem->setEnabled(action->isEnabled());
}

bool MediaPageHandler::event(QEvent* event)
{
    // Default device names, ring signal names and video sizes are kept as finished texts, so they
    // have to be made again in the new language.
    if (event->type() == QEvent::LanguageChange) {
        onAudioDevicesChanged();
        refreshRingSignals();
        renameVideoSizes();
    }
    // The event goes on to the base class in each case, the language change included.
    return PageContentProvider::event(event);
}

} // namespace Settings
} // namespace Utils
