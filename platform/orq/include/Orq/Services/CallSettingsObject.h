#pragma once

#include <QObject>
#include <QString>

namespace Orq {
namespace Services {

// One call-control service of the user on the server (do not disturb, a kind of forwarding, remote
// office, hiding the number, ...). The server owns the state; the client switches it and hears
// back through activeChanged and doneChanged: false while a change is on its way, true once the
// server has answered. A change the server refuses goes back and reports its error until a later
// change succeeds.
class CallSettingsObject : public QObject
{
    Q_OBJECT
public:
    enum Type : int {
        DoNotDisturb = 1,
        CallForwardingAlways = 2,
        CallForwardingBusy = 3,
        CallForwardingNotReachable = 4,
        CallForwardingNoAnswer = 5,
        RemoteOffice = 6,
        SequentialRing = 7,
        CallWaiting = 8,
        HideNumber = 9,
        AnonymousRejection = 10,
        SelectiveAcceptance = 11,
        AutomaticCallback = 12,
    };
    Q_ENUM(Type)

    CallSettingsObject(Type type, QObject* parent);

    Type getType() const { return m_Type; }
    bool getActive() const { return m_Active; }
    bool getDone() const { return m_Done; }
    // The kind of the last failed change, 0 after a successful one; code and message as the server
    // gave them.
    int getError(int& code, QString& message) const;
    QString getForwardToPhoneNumber() const { return m_ForwardTo; }
    QString getRemoteOfficeNumber() const { return m_RemoteOfficeNumber; }
    // Rings before a no-answer forwarding takes the call.
    int getNumberOfRings() const { return m_NumberOfRings; }

    // Drivers of the simulated service: the server's state changed elsewhere (a web portal, an
    // administrator). Each reports doneChanged as a stored change does.
    void setForwardToPhoneNumber(const QString& number);
    void setRemoteOfficeNumber(const QString& number);
    void setNumberOfRings(int rings);
    // Milliseconds the server takes to answer a change; -1 holds the answers until
    // answerPendingRequest().
    void setAnswerDelay(int ms) { m_AnswerDelay = ms; }
    // Answers the change on its way; false when none is.
    bool answerPendingRequest();
    // The next change is refused with this error.
    void failNextRequest(int kind, int code, const QString& message);
    // The server reports the service's state again, as after a fetch.
    void reportContents();

public slots:
    // Sent to the server; activeChanged follows at once, doneChanged when the server has stored it.
    void setActive(bool active);

signals:
    void activeChanged(bool active);
    void doneChanged(bool done);
    void errorChanged(int kind, int code, QString message);
    void numberOfRingsChanged(int rings);

private:
    void reportDone();
    void answer();

    const Type m_Type;
    bool m_Active = false;
    QString m_ForwardTo;
    QString m_RemoteOfficeNumber;
    int m_NumberOfRings = 3;
    bool m_ServerActive = false;
    bool m_Done = true;
    int m_AnswerDelay = 300;
    int m_ErrorKind = 0;
    int m_ErrorCode = 0;
    QString m_ErrorMessage;
    int m_FailKind = 0;
    int m_FailCode = 0;
    QString m_FailMessage;
};

} // namespace Services
} // namespace Orq
