#pragma once

#include <QObject>
#include <QString>

class QAbstractItemModel;

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
namespace Controllers {

class LocationListModel;

// One number that rings together with the user's own phones.
class SimultaneousRingDetail : public QObject
{
    Q_OBJECT
public:
    SimultaneousRingDetail(const QString& phoneNumber, QObject* parent);

    QString getPhoneNumber() const { return m_PhoneNumber; }

private:
    const QString m_PhoneNumber;
};

// The user's simultaneous-ring service: one switch for the whole list of numbers, known once the
// server has answered the session's request (serviceStatusReady).
class SimultaneousRingController : public QObject
{
    Q_OBJECT
public:
    // Each row of the locations hands out its SimultaneousRingDetail as a QObject* under this role.
    static const int KDetailRole = 259;

    explicit SimultaneousRingController(QObject* parent);

    // The session's controller, made as the session's child on first use; null without a session.
    static SimultaneousRingController* ofSession(Sessions::SessionManagerBase* session);

    QAbstractItemModel* getLocations() const;
    bool getActive() const { return m_Active; }

    // Asks the server for the service; the answer comes from the event loop.
    void requestServiceStatus();

    // Drivers of the simulated service: numbers added or removed elsewhere (a web portal).
    SimultaneousRingDetail* addNumber(const QString& phoneNumber);
    void removeNumber(int row);

public slots:
    // Sent to the server, which answers with serviceStatusReady once it has stored the change.
    void setActive(bool active);

signals:
    void serviceStatusReady();

private:
    LocationListModel* m_Locations;
    bool m_Active = false;
};

} // namespace Controllers
} // namespace Orq
