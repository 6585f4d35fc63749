/*
 * Plays both ends of the voicemail settings: the values a client sees and the server that stores
 * them. A client's setter changes the client's copy at once and queues the same change for the
 * server. The answer, given by a timer or on demand, applies the queue to the server's copy,
 * resets the client to the result and then announces values, error and completion. Changes made on
 * the server's side skip the queue and reach the client through a report, once it has fetched the
 * settings. A fourth state, the values last announced, decides which change signals are due.
 */
#include <Orq/Services/VoicemailSettingsHandler.h>

#include <QRegularExpression>
#include <QTimer>

#include "orqlog.h"

namespace Orq {
namespace Services {

namespace {

bool isEmailAddress(const QString& text)
{
    static const QRegularExpression address(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    return address.match(text).hasMatch();
}

// A changed address the server refuses: malformed, or empty while the option that uses it is on.
bool refusedAddress(const QString& address, const QString& before, bool used)
{
    // An address that stays as it was is not judged, so a bad one already stored cannot block a
    // change to some other setting.
    if (address == before)
        return false;
    return address.isEmpty() ? used : !isEmailAddress(address);
}

} // namespace

void VoicemailSettingsHandler::fetchSettings()
{
    // Deferred to the event loop, so the signals come after this call has returned and never from
    // within it.
    QTimer::singleShot(0, this, [this] {
        ORQ_LOG(1) << "Voicemail settings received";
        m_Fetched = true;
        report();
    });
}

// A kind of 0 means that the last answer refused nothing.
int VoicemailSettingsHandler::getError(int& code, QString& text) const
{
    code = m_ErrorCode;
    text = m_ErrorText;
    return m_ErrorKind;
}

// Replaces the server's copy without the address checks a client's change goes through.
void VoicemailSettingsHandler::setServerSettings(const VoicemailSettings& settings)
{
    m_Server = settings;
    reportLater();
}

void VoicemailSettingsHandler::setServerActive(bool active)
{
    m_Server.active = active;
    reportLater();
}

void VoicemailSettingsHandler::setServerNoAnswerNumberOfRings(int rings)
{
    m_Server.noAnswerNumberOfRings = rings;
    reportLater();
}

// Answers without waiting for the delay and returns false when nothing is queued. A timer already
// started still fires and answers whatever has been queued by then.
bool VoicemailSettingsHandler::answerPendingRequests()
{
    if (m_Pending.isEmpty())
        return false;
    answer();
    return true;
}

// Arms a single failure. It strikes the next queued change that would otherwise have been
// accepted; a kind of 0 disarms it.
void VoicemailSettingsHandler::failNextRequest(int kind, int code, const QString& text)
{
    m_FailKind = kind;
    m_FailCode = code;
    m_FailText = text;
}

// This and the setters below differ only in the field they hand to change(), which does the
// comparing, queueing and scheduling.
void VoicemailSettingsHandler::setActive(bool active)
{
    change(&VoicemailSettings::active, active);
}

void VoicemailSettingsHandler::setAlwaysRedirectToVoiceMail(bool on)
{
    change(&VoicemailSettings::alwaysRedirectToVoiceMail, on);
}

void VoicemailSettingsHandler::setBusyRedirectToVoiceMail(bool on)
{
    change(&VoicemailSettings::busyRedirectToVoiceMail, on);
}

void VoicemailSettingsHandler::setNoAnswerRedirectToVoiceMail(bool on)
{
    change(&VoicemailSettings::noAnswerRedirectToVoiceMail, on);
}

void VoicemailSettingsHandler::setUseUnifiedVoiceAndEmailMessaging(bool on)
{
    change(&VoicemailSettings::useUnifiedVoiceAndEmailMessaging, on);
}

void VoicemailSettingsHandler::setUsePhoneMessageWaitingIndicator(bool on)
{
    change(&VoicemailSettings::usePhoneMessageWaitingIndicator, on);
}

void VoicemailSettingsHandler::setDeliveryEmailAddress(const QString& address)
{
    change(&VoicemailSettings::deliveryEmailAddress, address);
}

void VoicemailSettingsHandler::setSendNotifyEmail(bool on)
{
    change(&VoicemailSettings::sendNotifyEmail, on);
}

void VoicemailSettingsHandler::setNotifyEmailAddress(const QString& address)
{
    change(&VoicemailSettings::notifyEmailAddress, address);
}

void VoicemailSettingsHandler::setSendCarbonCopy(bool on)
{
    change(&VoicemailSettings::sendCarbonCopy, on);
}

void VoicemailSettingsHandler::setCarbonCopyEmailAddress(const QString& address)
{
    change(&VoicemailSettings::carbonCopyEmailAddress, address);
}

void VoicemailSettingsHandler::setUseTransferOnZero(bool on)
{
    change(&VoicemailSettings::useTransferOnZero, on);
}

void VoicemailSettingsHandler::setTransferPhoneNumber(const QString& number)
{
    change(&VoicemailSettings::transferPhoneNumber, number);
}

void VoicemailSettingsHandler::setNoAnswerNumberOfRings(int rings)
{
    change(&VoicemailSettings::noAnswerNumberOfRings, rings);
}

void VoicemailSettingsHandler::setDisableMessageDeposit(bool on)
{
    change(&VoicemailSettings::disableMessageDeposit, on);
}

void VoicemailSettingsHandler::setDisconnectAfterGreeting(bool on)
{
    change(&VoicemailSettings::disconnectAfterGreeting, on);
}

void VoicemailSettingsHandler::setGreetingOnlyForwardNumber(const QString& number)
{
    change(&VoicemailSettings::greetingOnlyForwardNumber, number);
}

// Must be given a member of VoicemailSettings; the member pointer lets one body serve the flags,
// numbers and texts alike.
template <typename T> void VoicemailSettingsHandler::change(T VoicemailSettings::*field, const T& value)
{
    // A value the client already holds is not sent again.
    if (m_Client.*field == value)
        return;
    // Taken at once, so that a caller reading it back sees its own value; announced with the answer.
    m_Client.*field = value;
    // Field and value are captured by copy and only that field is written later, so changes the
    // server made to other fields meanwhile survive.
    m_Pending.append([field, value](VoicemailSettings& settings) { settings.*field = value; });
    setDone(false);
    // One timer serves all changes made before it fires, so three setters in a row get one answer.
    // With a negative delay nothing is answered until answerPendingRequests() is called.
    if (m_AnswerDelay >= 0 && !m_AnswerScheduled) {
        m_AnswerScheduled = true;
        QTimer::singleShot(m_AnswerDelay, this, [this] {
            m_AnswerScheduled = false;
            answer();
        });
    }
}

// Each change is accepted or refused on its own. If a malformed address and a new number of rings
// are queued together, the address is dropped and the rings are stored.
void VoicemailSettingsHandler::answer()
{
    if (m_Pending.isEmpty())
        return;
    int kind = 0;
    int code = 0;
    QString text;
    for (const auto& apply : qAsConst(m_Pending)) {
        // Tried on a copy, so a refused change leaves the server's values untouched and the next
        // change builds on the accepted ones only.
        VoicemailSettings candidate = m_Server;
        apply(candidate);
        int refused = refusal(candidate);
        // The armed failure is used up here, and a change already refused for its address does not
        // consume it.
        if (!refused && m_FailKind) {
            refused = m_FailKind;
            code = m_FailCode;
            text = m_FailText;
            m_FailKind = 0;
        }
        if (refused) {
            kind = refused;
            continue;
        }
        m_Server = candidate;
    }
    // Emptied before the signals go out, so a change a listener makes in response is queued for
    // the next answer instead of being cleared with these.
    m_Pending.clear();
    ORQ_LOG(2) << "Voicemail settings stored, error " << kind;
    // What the server refused goes back to what it holds.
    const VoicemailSettings before = m_Client;
    m_Client = m_Server;
    // Values come first, then the error, then completion, so a listener to doneChanged(true) can
    // already read the outcome of this batch with getError().
    announce(before);
    setError(kind, code, text);
    setDone(true);
}

// Returns 0 to accept. The delivery address counts as used while unified messaging is off, the
// other two while their own send option is on.
int VoicemailSettingsHandler::refusal(const VoicemailSettings& candidate) const
{
    const bool refused = refusedAddress(candidate.deliveryEmailAddress, m_Server.deliveryEmailAddress,
                             !candidate.useUnifiedVoiceAndEmailMessaging)
        || refusedAddress(candidate.notifyEmailAddress, m_Server.notifyEmailAddress, candidate.sendNotifyEmail)
        || refusedAddress(candidate.carbonCopyEmailAddress, m_Server.carbonCopyEmailAddress, candidate.sendCarbonCopy);
    return refused ? KErrorInvalidEmailAddress : 0;
}

// Signals transitions only: several changes waiting for the same answer emit doneChanged(false)
// once.
void VoicemailSettingsHandler::setDone(bool done)
{
    if (m_Done == done)
        return;
    m_Done = done;
    emit doneChanged(done);
}

// The same error twice in a row is signalled once; a clean answer after a failure is signalled
// with kind 0.
void VoicemailSettingsHandler::setError(int kind, int code, const QString& text)
{
    if (m_ErrorKind == kind && m_ErrorCode == code && m_ErrorText == text)
        return;
    m_ErrorKind = kind;
    m_ErrorCode = code;
    m_ErrorText = text;
    emit errorChanged(kind, code, text);
}

// Every server change schedules its own report. When two come in a row, the first report already
// carries both and the second finds nothing left to announce.
void VoicemailSettingsHandler::reportLater()
{
    // A client that never asked hears nothing of the server's changes.
    if (m_Fetched)
        QTimer::singleShot(0, this, &VoicemailSettingsHandler::report);
}

void VoicemailSettingsHandler::report()
{
    // Changes still on their way keep the client's values until the server has answered them.
    if (!m_Pending.isEmpty())
        return;
    const VoicemailSettings before = m_Client;
    m_Client = m_Server;
    announce(before);
}

// Say 3 rings were announced and the client set 5. If the server accepts, 3 differs from 5 and 5
// is emitted; if it refuses, the announced 3 still matches, but the client's 5 does not, and 3 is
// emitted to correct it.
void VoicemailSettingsHandler::announce(const VoicemailSettings& clientBefore)
{
    // A value differs from what a listener holds when it changed since the last announcement, or
    // when the client took another one meanwhile (a listener of the client's change holds that).
    const VoicemailSettings told = m_Announced;
    // Local copies keep the signals below consistent even if a listener changes a setting while
    // they are being emitted.
    const VoicemailSettings now = m_Client;
    m_Announced = now;
    const auto differs = [&](auto VoicemailSettings::*field) {
        return told.*field != now.*field || clientBefore.*field != now.*field;
    };
    if (differs(&VoicemailSettings::active))
        emit activeChanged(now.active);
    if (differs(&VoicemailSettings::alwaysRedirectToVoiceMail))
        emit alwaysRedirectToVoiceMailChanged(now.alwaysRedirectToVoiceMail);
    if (differs(&VoicemailSettings::busyRedirectToVoiceMail))
        emit busyRedirectToVoiceMailChanged(now.busyRedirectToVoiceMail);
    if (differs(&VoicemailSettings::noAnswerRedirectToVoiceMail))
        emit noAnswerRedirectToVoiceMailChanged(now.noAnswerRedirectToVoiceMail);
    if (differs(&VoicemailSettings::useUnifiedVoiceAndEmailMessaging))
        emit useUnifiedVoiceAndEmailMessagingChanged(now.useUnifiedVoiceAndEmailMessaging);
    if (differs(&VoicemailSettings::usePhoneMessageWaitingIndicator))
        emit usePhoneMessageWaitingIndicatorChanged(now.usePhoneMessageWaitingIndicator);
    if (differs(&VoicemailSettings::deliveryEmailAddress))
        emit deliveryEmailAddressChanged(now.deliveryEmailAddress);
    if (differs(&VoicemailSettings::sendNotifyEmail))
        emit sendNotifyEmailChanged(now.sendNotifyEmail);
    if (differs(&VoicemailSettings::notifyEmailAddress))
        emit notifyEmailAddressChanged(now.notifyEmailAddress);
    if (differs(&VoicemailSettings::sendCarbonCopy))
        emit sendCarbonCopyChanged(now.sendCarbonCopy);
    if (differs(&VoicemailSettings::carbonCopyEmailAddress))
        emit carbonCopyEmailAddressChanged(now.carbonCopyEmailAddress);
    if (differs(&VoicemailSettings::useTransferOnZero))
        emit useTransferOnZeroChanged(now.useTransferOnZero);
    if (differs(&VoicemailSettings::transferPhoneNumber))
        emit transferPhoneNumberChanged(now.transferPhoneNumber);
    if (differs(&VoicemailSettings::noAnswerNumberOfRings))
        emit noAnswerNumberOfRingsChanged(now.noAnswerNumberOfRings);
    if (differs(&VoicemailSettings::disableMessageDeposit))
        emit disableMessageDepositChanged(now.disableMessageDeposit);
    if (differs(&VoicemailSettings::disconnectAfterGreeting))
        emit disconnectAfterGreetingChanged(now.disconnectAfterGreeting);
    if (differs(&VoicemailSettings::greetingOnlyForwardNumber))
        emit greetingOnlyForwardNumberChanged(now.greetingOnlyForwardNumber);
}

} // namespace Services
} // namespace Orq
