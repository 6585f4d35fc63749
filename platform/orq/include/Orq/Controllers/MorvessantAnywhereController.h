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

// One phone of the user's own (a mobile, a home line) that the service rings for the user's
// calls while the location is active.
class QYRLocation : public QObject
{
    Q_OBJECT
public:
    QYRLocation(const QString& phoneNumber, const QString& description, bool active, QObject* parent);

    bool getActive() const { return m_Active; }
    QString getPhoneNumber() const { return m_PhoneNumber; }
    QString getDescription() const { return m_Description; }

public slots:
    // Sent to the server; locationChanged follows once it has stored the change.
    void setActive(bool active);

signals:
    void locationChanged(Orq::Controllers::QYRLocation* location);

private:
    const QString m_PhoneNumber;
    const QString m_Description;
    bool m_Active;
};

// The user's anywhere locations on the server. The list is known once the server has answered the
// session's request (serviceStatusReady).
class MorvessantAnywhereController : public QObject
{
    Q_OBJECT
public:
    // Each row of the locations hands out its QYRLocation as a QObject* under this role.
    static const int KLocationRole = 268;

    explicit MorvessantAnywhereController(QObject* parent);

    // The session's controller, made as the session's child on first use; null without a session.
    static MorvessantAnywhereController* ofSession(Sessions::SessionManagerBase* session);

    QAbstractItemModel* getLocations() const;

    // Asks the server for the service; the answer comes from the event loop.
    void requestServiceStatus();

    // Drivers of the simulated service: a location added or removed elsewhere (a web portal).
    QYRLocation* addLocation(const QString& phoneNumber, const QString& description, bool active);
    void removeLocation(int row);

signals:
    void serviceStatusReady();

private:
    LocationListModel* m_Locations;
};

} // namespace Controllers
} // namespace Orq
