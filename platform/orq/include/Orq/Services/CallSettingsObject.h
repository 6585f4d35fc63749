#pragma once

#include <Orq/Simulation/PendingRequests.h>

#include <QObject>
#include <QString>

namespace Orq {
namespace Services {

// One call-control service of the user on the server (do not disturb, a kind of forwarding, remote
// office, hiding the number, ...). The server owns the state; the client sends a change and the
// object is not done (doneChanged(false)) until the server has answered. A refused change leaves the
// server's state as it was and reports the server's error (errorChanged) until the next success.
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
        // Presence only: the anywhere controller and the simultaneous-ring controller hold these.
        MorvessantAnywhere = 7,
        SimultaneousRing = 8,
        HideNumber = 9,
        CallWaiting = 10,
        AnonymousCallRejection = 11,
        AutomaticCallback = 12,
    };
    Q_ENUM(Type)

    // Kinds of getError; NetworkError carries the server's code and text.
    enum ErrorKind : int { NoError = 0, NetworkError = 5 };

    // How long the demo server takes to answer a change or a fetch, in milliseconds.
    static const int KDefaultResponseDelay = 150;

    CallSettingsObject(Type type, QObject* parent);

    Type getType() const { return m_Type; }
    bool getActive() const { return m_Active; }
    QString getForwardToPhoneNumber() const { return m_ForwardTo; }
    QString getRemoteOfficeNumber() const { return m_RemoteOfficeNumber; }
    // Rings before a no-answer forwarding takes the call; negative for a kind without a count.
    int getNumberOfRings() const { return m_NumberOfRings; }
    // False while a change or a fetch of this service waits for the server.
    bool getDone() const { return m_Requests.isDone(); }
    // The last refusal of the server: its kind (0: none), and for NetworkError its code and text.
    int getError(int& code, QString& text) const;

    // What the server has stored of the service, a change it has not answered yet left out.
    struct ServerState
    {
        bool active = false;
        QString forwardTo;
        QString remoteOfficeNumber;
        int numberOfRings = -1;
    };
    ServerState serverState() const;
    // Driver: the state the server kept from an earlier session, taken before the client fetches
    // it; nothing is announced.
    void restoreServerState(const ServerState& state);

    // Drivers of the simulated service: the server's state changed elsewhere (a web portal, an
    // administrator). Each reports doneChanged as a stored change does.
    void setServerForwardToPhoneNumber(const QString& number);
    void setServerRemoteOfficeNumber(const QString& number);
    void setServerNumberOfRings(int rings);
    // Driver: how long the server takes to answer a change or a fetch, in milliseconds; -1 holds
    // the answers until answerPendingRequest().
    void setResponseDelay(int milliseconds) { m_Requests.setDelay(milliseconds); }
    // Driver: answers the requests held now, in the order sent; false when none is held.
    bool answerPendingRequest() { return m_Requests.answerHeld(); }
    // Driver: the server refuses the next change it answers with this error (kind, code and text as
    // getError gives them); the service's state stays as the server had it.
    void failNextRequest(int kind, int code, const QString& text);

public slots:
    // Stored at once (activeChanged); doneChanged(true) follows when the server has answered.
    bool setActive(bool active);
    // Requests: the server checks the number and answers after its delay.
    bool setForwardToPhoneNumber(const QString& number);
    bool setRemoteOfficeNumber(const QString& number);
    bool setNumberOfRings(int rings);
    // Requests the server's current content; answered like a change.
    void fetch();

signals:
    void activeChanged(bool active);
    void doneChanged(bool done);
    void numberOfRingsChanged(int rings);
    void forwardToPhoneNumberChanged(QString forwardToPhoneNumber);
    void remoteOfficeNumberChanged(QString remoteOfficeNumber);
    void errorChanged(int error, int code, QString text);

private:
    friend class CallSettingsHandler;

    // Runs answer once the server's delay has passed; the object is not done meanwhile.
    template <typename Answer> void request(Answer answer);
    void applyForwardToPhoneNumber(const QString& number);
    void applyRemoteOfficeNumber(const QString& number);
    void setError(int kind, int code, const QString& text);
    // The refusal set by failNextRequest, reported and used up; false when none is set.
    bool refuseAsTold();

    const Type m_Type;
    bool m_Active = false;
    // The state the server has stored, which a refused switch goes back to.
    bool m_ServerActive = false;
    QString m_ForwardTo;
    QString m_RemoteOfficeNumber;
    int m_NumberOfRings;
    Simulation::PendingRequests m_Requests;
    int m_ErrorKind = NoError;
    int m_ErrorCode = 0;
    QString m_ErrorText;
    int m_FailKind = NoError;
    int m_FailCode = 0;
    QString m_FailText;
};

} // namespace Services
} // namespace Orq
