#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace Orq {
namespace Services {

// The user's voicemail service as the server holds it.
struct VoicemailSettings
{
    bool active = true;
    bool alwaysRedirectToVoiceMail = false;
    bool busyRedirectToVoiceMail = true;
    bool noAnswerRedirectToVoiceMail = true;
    // Off: each message is forwarded to deliveryEmailAddress.
    bool useUnifiedVoiceAndEmailMessaging = true;
    bool usePhoneMessageWaitingIndicator = true;
    QString deliveryEmailAddress;
    bool sendNotifyEmail = false;
    QString notifyEmailAddress;
    bool sendCarbonCopy = false;
    QString carbonCopyEmailAddress;
    bool useTransferOnZero = false;
    QString transferPhoneNumber;
    // The demo server's voice messaging takes calls after three rings.
    int noAnswerNumberOfRings = 3;
    bool disableMessageDeposit = false;
    // Off: after the greeting the call goes to greetingOnlyForwardNumber.
    bool disconnectAfterGreeting = true;
    QString greetingOnlyForwardNumber;
};

// The user's voicemail settings on the server. Unknown (off) until the server has answered
// fetchSettings; from then on the server reports every change. A setter takes the value at once
// and sends it; while requests run getDone() is false, and a request the server refuses puts the
// server's value back and reports the error until a later request succeeds.
class VoicemailSettingsHandler : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The server refuses an e-mail address that is malformed, or empty while it is in use.
    static constexpr int KErrorInvalidEmailAddress = 6;

    // Asks the server for the settings; the answer comes from the event loop, and each value that
    // differs from what the client knew is announced with its change signal.
    void fetchSettings();

    bool isFetched() const { return m_Fetched; }
    bool getDone() const { return m_Done; }
    // The kind of the last failed request, 0 after a successful one; code and text as the server
    // gave them.
    int getError(int& code, QString& text) const;

    bool getActive() const { return m_Client.active; }
    bool getAlwaysRedirectToVoiceMail() const { return m_Client.alwaysRedirectToVoiceMail; }
    bool getBusyRedirectToVoiceMail() const { return m_Client.busyRedirectToVoiceMail; }
    bool getNoAnswerRedirectToVoiceMail() const { return m_Client.noAnswerRedirectToVoiceMail; }
    bool getUseUnifiedVoiceAndEmailMessaging() const { return m_Client.useUnifiedVoiceAndEmailMessaging; }
    bool getUsePhoneMessageWaitingIndicator() const { return m_Client.usePhoneMessageWaitingIndicator; }
    QString getDeliveryEmailAddress() const { return m_Client.deliveryEmailAddress; }
    bool getSendNotifyEmail() const { return m_Client.sendNotifyEmail; }
    QString getNotifyEmailAddress() const { return m_Client.notifyEmailAddress; }
    bool getSendCarbonCopy() const { return m_Client.sendCarbonCopy; }
    QString getCarbonCopyEmailAddress() const { return m_Client.carbonCopyEmailAddress; }
    bool getUseTransferOnZero() const { return m_Client.useTransferOnZero; }
    QString getTransferPhoneNumber() const { return m_Client.transferPhoneNumber; }
    int getNoAnswerNumberOfRings() const { return m_Client.noAnswerNumberOfRings; }
    bool getDisableMessageDeposit() const { return m_Client.disableMessageDeposit; }
    bool getDisconnectAfterGreeting() const { return m_Client.disconnectAfterGreeting; }
    QString getGreetingOnlyForwardNumber() const { return m_Client.greetingOnlyForwardNumber; }

    // Drivers of the simulated service: the settings as the server holds them, changed elsewhere (a
    // web portal, the phone's voicemail menu). Reported to a client that has fetched them.
    void setServerSettings(const VoicemailSettings& settings);
    const VoicemailSettings& serverSettings() const { return m_Server; }
    void setServerActive(bool active);
    void setServerNoAnswerNumberOfRings(int rings);
    bool serverActive() const { return m_Server.active; }
    int serverNoAnswerNumberOfRings() const { return m_Server.noAnswerNumberOfRings; }
    // Milliseconds the server takes to answer a change; -1 holds the answers until
    // answerPendingRequests().
    void setAnswerDelay(int ms) { m_AnswerDelay = ms; }
    // Answers every change sent so far; false when none was waiting.
    bool answerPendingRequests();
    // The next change the server answers is refused with this error.
    void failNextRequest(int kind, int code, const QString& text);

public slots:
    void setActive(bool active);
    void setAlwaysRedirectToVoiceMail(bool on);
    void setBusyRedirectToVoiceMail(bool on);
    void setNoAnswerRedirectToVoiceMail(bool on);
    void setUseUnifiedVoiceAndEmailMessaging(bool on);
    void setUsePhoneMessageWaitingIndicator(bool on);
    void setDeliveryEmailAddress(const QString& address);
    void setSendNotifyEmail(bool on);
    void setNotifyEmailAddress(const QString& address);
    void setSendCarbonCopy(bool on);
    void setCarbonCopyEmailAddress(const QString& address);
    void setUseTransferOnZero(bool on);
    void setTransferPhoneNumber(const QString& number);
    void setNoAnswerNumberOfRings(int rings);
    void setDisableMessageDeposit(bool on);
    void setDisconnectAfterGreeting(bool on);
    void setGreetingOnlyForwardNumber(const QString& number);

signals:
    void doneChanged(bool done);
    void errorChanged(int kind, int code, QString text);
    void activeChanged(bool active);
    void alwaysRedirectToVoiceMailChanged(bool on);
    void busyRedirectToVoiceMailChanged(bool on);
    void noAnswerRedirectToVoiceMailChanged(bool on);
    void useUnifiedVoiceAndEmailMessagingChanged(bool on);
    void usePhoneMessageWaitingIndicatorChanged(bool on);
    void deliveryEmailAddressChanged(QString address);
    void sendNotifyEmailChanged(bool on);
    void notifyEmailAddressChanged(QString address);
    void sendCarbonCopyChanged(bool on);
    void carbonCopyEmailAddressChanged(QString address);
    void useTransferOnZeroChanged(bool on);
    void transferPhoneNumberChanged(QString number);
    void noAnswerNumberOfRingsChanged(int rings);
    void disableMessageDepositChanged(bool on);
    void disconnectAfterGreetingChanged(bool on);
    void greetingOnlyForwardNumberChanged(QString number);

private:
    template <typename T> void change(T VoicemailSettings::*field, const T& value);
    void answer();
    int refusal(const VoicemailSettings& candidate) const;
    void setDone(bool done);
    void setError(int kind, int code, const QString& text);
    void reportLater();
    void report();
    // Emits the change signal of every value that differs from what was last announced or from
    // what the client held before.
    void announce(const VoicemailSettings& clientBefore);

    bool m_Fetched = false;
    bool m_Done = true;
    int m_AnswerDelay = 300;
    bool m_AnswerScheduled = false;
    VoicemailSettings m_Server;
    // Unknown until fetched: voice messaging counts as off.
    VoicemailSettings m_Client = [] {
        VoicemailSettings unknown;
        unknown.active = false;
        return unknown;
    }();
    VoicemailSettings m_Announced = m_Client;
    QList<std::function<void(VoicemailSettings&)>> m_Pending;
    int m_ErrorKind = 0;
    int m_ErrorCode = 0;
    QString m_ErrorText;
    int m_FailKind = 0;
    int m_FailCode = 0;
    QString m_FailText;
};

} // namespace Services
} // namespace Orq
