#pragma once

#include <QObject>
#include <QString>

namespace Orq {
namespace Services {

// One call-control service of the user on the server (do not disturb, a kind of forwarding, remote
// office, hiding the number, ...). The server owns the state; the client switches it and hears
// back through activeChanged and, once the server has stored a change, doneChanged.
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
    QString getForwardToPhoneNumber() const { return m_ForwardTo; }
    QString getRemoteOfficeNumber() const { return m_RemoteOfficeNumber; }
    // Rings before a no-answer forwarding takes the call.
    int getNumberOfRings() const { return m_NumberOfRings; }

    // Drivers of the simulated service: the server's state changed elsewhere (a web portal, an
    // administrator). Each reports doneChanged as a stored change does.
    void setForwardToPhoneNumber(const QString& number);
    void setRemoteOfficeNumber(const QString& number);
    void setNumberOfRings(int rings);

public slots:
    // Sent to the server; activeChanged follows at once, doneChanged when the server has stored it.
    void setActive(bool active);

signals:
    void activeChanged(bool active);
    void doneChanged(bool done);
    void numberOfRingsChanged(int rings);

private:
    void reportDone();

    const Type m_Type;
    bool m_Active = false;
    QString m_ForwardTo;
    QString m_RemoteOfficeNumber;
    int m_NumberOfRings = 3;
};

} // namespace Services
} // namespace Orq
