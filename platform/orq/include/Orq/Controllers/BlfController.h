#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>

namespace Orq {
namespace Contacts {
class IContact;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Controllers {

// The busy-lamp field: the states of the team lines the user monitors (kept on their contacts,
// IContact::blfState, and listed by the store's model Contacts::MonitoredLines) and who calls a
// ringing line.
class BlfController : public QObject
{
    Q_OBJECT
public:
    explicit BlfController(Sessions::SessionManagerBase* session);

    bool isControllerReady() const { return m_Ready; }
    // The callers of the ringing lines: the line's contact id to the caller's name.
    QMap<int, QString> getRemoteCallerMap() const;
    // Empty when the line does not ring.
    QString getBlfRemoteCallerName(int contactId) const;
    // The address that called the line, empty when it does not ring.
    QString remoteCallerAddress(int contactId) const;

    // Drivers of the simulated service.
    void setControllerReady(bool ready);
    // Monitors the line of a stored contact, reached at lineAddress (its IContact::LineAddress).
    void monitorLine(Contacts::IContact* contact, const QString& lineAddress, int state);
    // Monitors the line at lineAddress of a person the user keeps no contact of: the store keeps a
    // contact for the address, which knows nothing but the number until the directory names it
    // (requestSync). The line's contact; null without a session or for an empty address.
    Contacts::IContact* monitorUnlistedLine(const QString& lineAddress, int state);
    // The service wants the directory's name of a monitored line's person (syncRequestedForContact);
    // false for a contact whose line is not monitored.
    bool requestSync(Contacts::IContact* line);
    // The monitored line of the contact with that IM address or line address; null when none.
    Contacts::IContact* findLine(const QString& address) const;
    // Moves a monitored line to a state; a ringing line is called from callerAddress. False for a
    // contact whose line is not monitored.
    bool setLineState(Contacts::IContact* line, int state, const QString& callerAddress = QString());
    // The service's pick-up: dialled is the pick-up code followed by a ringing line's address. The
    // caller's address, whose call now goes to the user, and the line is free again; empty when
    // nothing rings there.
    QString pickUp(const QString& dialled);

signals:
    void remoteCallerMapChanged();
    // The directory's name of the contact is wanted.
    void syncRequestedForContact(Orq::Contacts::IContact* contact);
    void controllerReadyChanged(bool ready);

private:
    struct Caller
    {
        QString address;
        QString name;
    };
    QPointer<Sessions::SessionManagerBase> m_Session;
    bool m_Ready = false;
    QList<QPointer<Contacts::IContact>> m_Lines;
    QMap<int, Caller> m_Callers;
};

} // namespace Controllers
} // namespace Orq
