/*
 * Keeps the last known state of each watched line in m_States and turns state changes into ringing
 * and a signal for listeners. A contact's change reaches onBlfStateChanged, which stores it, lets
 * checkPlayingAlert start or stop the player, and emits blfAlert. The two ringer slots hold the
 * alert back while the other ringer sounds and reconsider it afterwards. initialize must run
 * before any sound is possible, because it creates the player, and preferencesChanged sets the
 * flag that permits ringing.
 */
#include "Utils/Calls/blf_call_alert_handler.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Calls/team_telephony_settings.h"
#include "Utils/Sounds/blf_ring_player.h"

#include <Orq/Contacts/IContact.h>
#include <Orq/Models/Roles.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractItemModel>

namespace Utils {

namespace {

const char* yesNo(bool value)
{
    return value ? "yes" : "no";
}

} // namespace

BlfCallAlertHandler::BlfCallAlertHandler(
    Orq::Sessions::SessionManagerBase* session, QAbstractItemModel* blfContactsModel, QObject* parent)
    : QObject(parent)
    , m_Model(blfContactsModel)
    , m_Session(session)
{
}

void BlfCallAlertHandler::initialize()
{
    if (!m_Model)
        return;
    for (int row = 0; row < m_Model->rowCount(); ++row) {
        QObject* object = m_Model->index(row, 0).data(Orq::Models::ContactRole).value<QObject*>();
        auto* contact = qobject_cast<Orq::Contacts::IContact*>(object);
        if (!contact)
            continue;
        // Dropping the old link first lets initialize run again without onBlfStateChanged firing
        // twice for one change.
        QObject::disconnect(
            contact, &Orq::Contacts::IContact::blfStateChanged, this, &BlfCallAlertHandler::onBlfStateChanged);
        CHECKED_CONNECT(
            contact, &Orq::Contacts::IContact::blfStateChanged, this, &BlfCallAlertHandler::onBlfStateChanged);
        // Records the present state too, so a line that is already ringing counts before its first
        // change signal.
        m_States.insert(contact->getId(), contact->blfState());
    }
    initSoundPlayer();
}

void BlfCallAlertHandler::initSoundPlayer()
{
    if (m_BlfAlertPlayer)
        return;
    APP_LOG(1) << "Creating a new sound player object";
    m_BlfAlertPlayer = new Sounds::BlfRingPlayer(m_Session, this);
    CHECKED_CONNECT(
        this, &BlfCallAlertHandler::blfSettingsChanged, m_BlfAlertPlayer, &Sounds::BlfRingPlayer::onPreferencesChanged);
}

void BlfCallAlertHandler::preferencesChanged()
{
    // The player hears of the change through this signal; before initialize has created it, only
    // the flag below is updated.
    emit blfSettingsChanged();
    using namespace TeamTelephonySettings;
    // KPlayAlert needs at least one of the window settings beside it: alone it gives false, with
    // KShowWindow it gives true.
    m_PlayAlertEnabled
        = isOn(m_Session, KPlayAlert) && (isOn(m_Session, KShowWindow) || isOn(m_Session, KOpenWindowWhenLineRings));
    APP_LOG(1) << "Play alert enabled: " << yesNo(m_PlayAlertEnabled);
}

bool BlfCallAlertHandler::anyLineRinging() const
{
    for (int state : m_States) {
        if (state == Orq::Contacts::IContact::BlfIncomingCall)
            return true;
    }
    return false;
}

void BlfCallAlertHandler::onBlfStateChanged()
{
    // sender() is set only during a signal delivery, so a direct call gets null and returns.
    auto* contact = qobject_cast<Orq::Contacts::IContact*>(sender());
    if (!contact)
        return;
    const int id = contact->getId();
    APP_LOG(0) << "id: " << id << ", state: " << int(contact->blfState());
    // Stored before checkPlayingAlert and anyLineRinging run, since both read m_States.
    m_States.insert(id, contact->blfState());
    checkPlayingAlert(id);
    emit blfAlert(anyLineRinging());
}

void BlfCallAlertHandler::checkPlayingAlert(int contactId)
{
    APP_LOG(1) << "Contact id: " << contactId << ", play alert enabled: " << yesNo(m_PlayAlertEnabled)
               << ", call ringer playing: " << yesNo(m_CallRingerPlaying);
    for (auto it = m_States.cbegin(); it != m_States.cend(); ++it)
        APP_LOG(1) << "id: " << it.key() << ", state: " << it.value();

    const bool lineRings = contactId == -1
        ? anyLineRinging()
        : m_States.value(contactId, Orq::Contacts::IContact::BlfUnknown) == Orq::Contacts::IContact::BlfIncomingCall;
    const bool shouldRing = !m_States.isEmpty() && m_PlayAlertEnabled && !m_CallRingerPlaying && lineRings;
    if (shouldRing) {
        // A player that is already sounding is left alone, so the ring does not start over.
        if (m_BlfAlertPlayer && m_BlfAlertPlayer->isIdle()) {
            APP_LOG(0) << "Calling play()";
            m_BlfAlertPlayer->play();
        }
        return;
    }
    APP_LOG(0) << "Calling stopPlayingAlert()";
    stopPlayingAlert();
}

void BlfCallAlertHandler::stopPlayingAlert()
{
    if (!m_BlfAlertPlayer)
        return;
    APP_LOG(0) << "Stopping to play alert";
    m_BlfAlertPlayer->stop();
}

void BlfCallAlertHandler::incomingCallRingerPlaying()
{
    m_CallRingerPlaying = true;
    stopPlayingAlert();
}

void BlfCallAlertHandler::incomingCallRingerStopped()
{
    m_CallRingerPlaying = false;
    // -1 considers all lines, so one that began ringing while the other ringer sounded can be
    // heard now.
    checkPlayingAlert(-1);
}

} // namespace Utils
