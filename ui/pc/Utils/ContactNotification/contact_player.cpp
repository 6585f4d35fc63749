#include "contact_player.h"

#include "Utils/Sounds/settings_bool_player.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractItemModel>

namespace Utils {
namespace ContactNotification {

ContactPlayer::ContactPlayer(const QString& settingsKey, const QString& soundFile, int role,
    Orq::Sessions::SessionManagerBase* session, QObject* parent)
    : NotificationBase(
        session ? session->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>(), role, parent)
    , m_Player(new Sounds::SettingsBoolPlayer(session, settingsKey, soundFile, nullptr))
{
    // The contacts already there are taken as they are: a session that opens with a dozen people
    // online greets the user with no sound.
    if (QAbstractItemModel* contacts = model())
        rowPass(0, contacts->rowCount() - 1, true);
}

ContactPlayer::~ContactPlayer()
{
    delete m_Player;
}

void ContactPlayer::notify(const Orq::Contacts::ContactPtr&)
{
    m_Player->play();
}

} // namespace ContactNotification
} // namespace Utils
