#pragma once

#include <QObject>
#include <QString>

namespace Orq {
namespace ApiProvider {

// One add-in that reached the client through the local API. The user decides whether it may use
// the client: until then it is Pending.
class ConnectorData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY propertiesChanged)
    Q_PROPERTY(QString vendor READ vendor NOTIFY propertiesChanged)
    Q_PROPERTY(QString description READ description NOTIFY propertiesChanged)
    Q_PROPERTY(QString version READ version NOTIFY propertiesChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY propertiesChanged)
    Q_PROPERTY(int state READ state WRITE setState NOTIFY propertiesChanged)

public:
    enum State { Pending = 0, Accepted = 1, Rejected = 2 };
    Q_ENUM(State)

    ConnectorData(const QString& name, const QString& vendor, const QString& description, const QString& version,
        QObject* parent = nullptr);

    QString name() const { return m_Name; }
    QString vendor() const { return m_Vendor; }
    QString description() const { return m_Description; }
    QString version() const { return m_Version; }
    bool connected() const { return m_Connected; }
    int state() const { return m_State; }

    // The user's decision; values other than the three states are refused.
    void setState(int state);
    // Driver of the simulated add-in: it opens or drops its connection.
    void setConnected(bool connected);

signals:
    void changed(const Orq::ApiProvider::ConnectorData& connector);
    // The same moment as changed, for property bindings.
    void propertiesChanged();

private:
    void announce();

    QString m_Name;
    QString m_Vendor;
    QString m_Description;
    QString m_Version;
    bool m_Connected = false;
    int m_State = Pending;
};

} // namespace ApiProvider
} // namespace Orq
