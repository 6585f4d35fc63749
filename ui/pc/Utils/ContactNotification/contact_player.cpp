#include "contact_player.h"

#include "Utils/Sounds/settings_bool_player.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractItemModel>
#include <QTimer>

namespace Utils {
namespace ContactNotification {

ContactPlayer::ContactPlayer(const QString& settingsKey, const QString& soundFile, int role,
    Orq::Sessions::SessionManagerBase* session, QObject* parent)
    : NotificationBase(
        session ? session->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>(), role, parent)
    , m_Player(new Sounds::SettingsBoolPlayer(session, settingsKey, soundFile, nullptr))
    , m_Burst(new QTimer(this))
{
    m_Burst->setSingleShot(true);
    m_Burst->setInterval(KBurstMs);
    // The contacts already there are taken as they are: a session that opens with a dozen people
    // online greets the user with no sound.
    if (QAbstractItemModel* contacts = model())
        rowPass(0, contacts->rowCount() - 1, true);
}

ContactPlayer::~ContactPlayer()
{
    delete m_Player;
}

bool ContactPlayer::inBurst() const
{
    return m_Burst->isActive();
}

// Restarting the sound for each contact of a burst would cost a decoder start and a log record
// each, and sound no different.
void ContactPlayer::notify(const Orq::Contacts::ContactPtr&)
{
    if (m_Burst->isActive())
        return;
    m_Burst->start();
    m_Player->play();
}

} // namespace ContactNotification
} // namespace Utils
