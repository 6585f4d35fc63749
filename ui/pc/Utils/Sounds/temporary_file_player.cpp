/*
 * Plays one sound file at a time through a player that the media engine's sound handler creates.
 * setFile() builds that player, and play(), stop() and setOutputDevice() act on it; without a
 * handler there is none and they make no sound. Ringers get their file from the user's settings,
 * with the ring signal list as the source of the default. Previews are separate instances kept in
 * one static list, whose slots are reused.
 */
#include "Utils/Sounds/temporary_file_player.h"

#include "Utils/Base/app_logging.h"

#include <Orq/MediaEngine/MediaHandlerBase.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <ZQ/Xml/Parser.h>

#include <QFile>
#include <QList>

namespace Utils {
namespace Sounds {

namespace {

const QString KRingSignalList = QStringLiteral(":/sounds/ring_signals.xml");

// Entries of deleted previews stay as null so that indexes keep their meaning.
QList<TemporaryFilePlayer*>& previews()
{
    static QList<TemporaryFilePlayer*> list;
    return list;
}

// Looked up at each use and never kept, since the media handler may not exist yet or may be gone.
Orq::MediaEngine::SoundHandler* soundHandler()
{
    Orq::MediaEngine::MediaHandlerBase* media = Orq::MediaEngine::MediaHandlerBase::m_This;
    return media ? media->sound() : nullptr;
}

// Returns the file of the first ringer whose given attribute is exactly "true"; "1" or "TRUE" does
// not match. Empty when there is no match.
QString flaggedRinger(const QString& attribute)
{
    QFile file(KRingSignalList);
    ZQ::Xml::Element root;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        root = ZQ::Xml::Parser::parse(file.readAll());
    else
        APP_LOG(3) << "Cannot open " << KRingSignalList;
    for (const ZQ::Xml::Element& child : root.children()) {
        if (child.name() == QLatin1String("ringer") && child.attribute(attribute) == QLatin1String("true"))
            return child.attribute(QStringLiteral("file"));
    }
    return QString();
}

} // namespace

TemporaryFilePlayer::TemporaryFilePlayer(
    Orq::Sessions::SessionManagerBase* session, const QString& file, QObject* parent)
    : QObject(parent)
    , m_Session(session)
{
    // An empty name creates no player: subclasses pass one and call setFile() when they have
    // looked up their sound.
    setFile(file);
}

TemporaryFilePlayer::~TemporaryFilePlayer()
{
    if (m_Player) {
        m_Player->stop();
        delete m_Player.data();
    }
    // A preview can be deleted by its parent. Clearing its slot keeps playPreview() from using or
    // deleting it again.
    QList<TemporaryFilePlayer*>& list = previews();
    for (TemporaryFilePlayer*& entry : list) {
        if (entry == this)
            entry = nullptr;
    }
}

void TemporaryFilePlayer::setFile(const QString& file)
{
    if (file.isEmpty())
        return;
    stop();
    delete m_Player.data();
    m_Player.clear();
    m_File = file;
    Orq::MediaEngine::SoundHandler* sound = soundHandler();
    m_Player = sound ? sound->createPlayer(m_File) : nullptr;
    if (m_Player) {
        m_Player->setParent(this);
        // The new player knows nothing of a device chosen earlier, so it is set again from
        // m_Device.
        m_Player->setDevice(m_Device);
    }
}

void TemporaryFilePlayer::setLoopCount(int count)
{
    m_LoopCount = count;
}

int TemporaryFilePlayer::loopCount() const
{
    return m_LoopCount;
}

bool TemporaryFilePlayer::isIdle() const
{
    return !m_Player || !m_Player->isPlaying();
}

void TemporaryFilePlayer::play()
{
    if (!m_Player)
        return;
    m_Player->stop();
    // Only whether to loop is passed on: a count of 1 gives false, 0 or 3 gives true.
    if (!m_Player->play(m_LoopCount != 1))
        APP_LOG(3) << "Error playing audio; probably no audio output device available";
    // The media handler may have gone while this player lived on.
    if (Orq::MediaEngine::SoundHandler* sound = soundHandler())
        sound->postPlay();
}

void TemporaryFilePlayer::stop()
{
    if (m_Player)
        m_Player->stop();
}

void TemporaryFilePlayer::playPreview(const QString& file, QObject* parent, bool stopOthers)
{
    QList<TemporaryFilePlayer*>& list = previews();
    int index = -1;
    if (stopOthers) {
        for (int i = 0; i < list.size(); ++i) {
            TemporaryFilePlayer* other = list.at(i);
            list[i] = nullptr;
            delete other;
        }
        // All slots are null now, so the first is reused; an empty list has none and gets an
        // append.
        index = list.isEmpty() ? -1 : 0;
    } else {
        for (int i = 0; i < list.size() && index < 0; ++i) {
            TemporaryFilePlayer* entry = list.at(i);
            // Takes the first slot that is null or has finished: with playing, null, idle it is
            // index 1, and the idle one stays for a later preview.
            if (!entry || entry->isIdle()) {
                list[i] = nullptr;
                delete entry;
                index = i;
            }
        }
    }
    auto* player = new TemporaryFilePlayer(nullptr, file, parent);
    if (index < 0)
        list.append(player);
    else
        list[index] = player;
    player->play();
}

Orq::Sessions::SessionManagerBase* TemporaryFilePlayer::session() const
{
    return m_Session;
}

void TemporaryFilePlayer::setOutputDevice(const Orq::MediaEngine::AudioDeviceInfo& device)
{
    m_Device = device;
    if (m_Player)
        m_Player->setDevice(device);
}

QVariant TemporaryFilePlayer::userSetting(const QString& key, const QVariant& defaultValue) const
{
    return Orq::Settings(Orq::Settings::UserSettings, m_Session ? m_Session->userLocalData() : nullptr)
        .value(key, defaultValue);
}

void TemporaryFilePlayer::setUserSetting(const QString& key, const QVariant& value)
{
    Orq::Settings(Orq::Settings::UserSettings, m_Session ? m_Session->userLocalData() : nullptr).setValue(key, value);
}

QString TemporaryFilePlayer::soundFromSettingsOrList(const QString& key, const QString& listAttribute)
{
    const QString stored = userSetting(key).toString();
    if (!stored.isEmpty())
        return stored;
    const QString file = flaggedRinger(listAttribute);
    // The default is written back, so the next lookup finds it under the key, as does
    // BlfRingPlayer::onPreferencesChanged(), which reads only the setting.
    if (!file.isEmpty())
        setUserSetting(key, file);
    return file;
}

} // namespace Sounds
} // namespace Utils
