/*
 * Keeps the list of connectors and shows it through two models, one of all connectors and one of
 * those still pending. A change to a connector travels from its setter through announce to the
 * controller, which has both models sync the row. The models hold plain pointers to connectors
 * that the controller owns, so a connector must leave both models before it is deleted.
 */
#include <Orq/ApiProvider/ConnectorData.h>
#include <Orq/ApiProvider/Controller.h>

#include "ApiProvider/apiproviderconnectormodel.h"
#include "orqlog.h"

namespace Orq {
namespace ApiProvider {

// ConnectorData

ConnectorData::ConnectorData(
    const QString& name, const QString& vendor, const QString& description, const QString& version, QObject* parent)
    : QObject(parent)
    , m_Name(name)
    , m_Vendor(vendor)
    , m_Description(description)
    , m_Version(version)
{
}

void ConnectorData::setState(int state)
{
    // An unknown state is logged and refused, so m_State takes no value from here that the models
    // could not place.
    if (state != Pending && state != Accepted && state != Rejected) {
        ORQ_LOG(4) << "Connector " << m_Name << ": no such state " << state;
        return;
    }
    // Setting the present state again is silent, which spares the views a needless refresh.
    if (state == m_State)
        return;
    ORQ_LOG(2) << "Connector " << m_Name << " state " << m_State << " -> " << state;
    m_State = state;
    announce();
}

void ConnectorData::setConnected(bool connected)
{
    if (connected == m_Connected)
        return;
    m_Connected = connected;
    announce();
}

// Called after the new value is stored, so receivers read the new state. The controller listens to
// propertiesChanged to update its models.
void ConnectorData::announce()
{
    emit changed(*this);
    emit propertiesChanged();
}

// ConnectorModel

ConnectorModel::ConnectorModel(bool pendingOnly, QObject* parent)
    : QAbstractListModel(parent)
    , m_PendingOnly(pendingOnly)
{
}

int ConnectorModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : m_Connectors.size();
}

QVariant ConnectorModel::data(const QModelIndex& index, int role) const
{
    // Rejects an invalid index, one of another model and a row beyond the end, so that at() below
    // stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const ConnectorData* connector = m_Connectors.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return connector->name();
    case VendorRole:
        return connector->vendor();
    case DescriptionRole:
        return connector->description();
    case VersionRole:
        return connector->version();
    case ConnectedRole:
        return connector->connected();
    case StateRole:
        return connector->state();
    case ConnectorRole:
        // Handed out as QObject*, so a reader has to ask for that type and cast to the connector.
        return QVariant::fromValue(static_cast<QObject*>(const_cast<ConnectorData*>(connector)));
    }
    return QVariant();
}

QHash<int, QByteArray> ConnectorModel::roleNames() const
{
    return {{NameRole, "name"}, {VendorRole, "vendor"}, {DescriptionRole, "description"}, {VersionRole, "version"},
        {ConnectedRole, "connected"}, {StateRole, "state"}, {ConnectorRole, "connector"}};
}

bool ConnectorModel::belongs(const ConnectorData* connector) const
{
    return !m_PendingOnly || connector->state() == ConnectorData::Pending;
}

// Compares whether the connector should be listed with whether it is, and makes the one change
// needed. In the pending model, a connector going from Pending to Accepted has a row but no longer
// belongs, so the row goes; back to Pending, it is appended at the end.
void ConnectorModel::sync(ConnectorData* connector)
{
    const int row = m_Connectors.indexOf(connector);
    if (belongs(connector)) {
        if (row < 0) {
            // Qt wants the new row's number before the list changes: with three connectors the new
            // one is announced as row 3.
            beginInsertRows(QModelIndex(), m_Connectors.size(), m_Connectors.size());
            m_Connectors.append(connector);
            endInsertRows();
        } else {
            const QModelIndex changed = index(row);
            // ConnectorRole is not named, since the row still holds the same object.
            emit dataChanged(changed, changed,
                {Qt::DisplayRole, NameRole, VendorRole, DescriptionRole, VersionRole, ConnectedRole, StateRole});
        }
    } else if (row >= 0) {
        remove(connector);
    }
}

void ConnectorModel::remove(ConnectorData* connector)
{
    const int row = m_Connectors.indexOf(connector);
    // Not being listed is normal: the pending model lacks connectors already decided on.
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_Connectors.removeAt(row);
    endRemoveRows();
}

// Controller: the connectors

ConnectorData* Controller::addConnector(
    const QString& name, const QString& vendor, const QString& description, const QString& version)
{
    auto* connector = new ConnectorData(name, vendor, description, version, this);
    ORQ_LOG(2) << "Add-in " << name << " of " << vendor << " asks to connect";
    m_Connectors.append(connector);
    connect(connector, &ConnectorData::propertiesChanged, this, &Controller::onConnectorChanged);
    // A new connector has not signalled anything yet, so it is entered in the models by hand.
    m_AllConnectors->sync(connector);
    m_PendingConnectors->sync(connector);
    return connector;
}

void Controller::removeConnector(ConnectorData* connector)
{
    // Stops unknown connectors and a second removal of the same one, before the pointer is used.
    if (!m_Connectors.removeOne(connector))
        return;
    ORQ_LOG(2) << "Add-in " << connector->name() << " removed";
    // A late change of the connector must not reach the controller while the object waits for
    // deletion.
    disconnect(connector, nullptr, this, nullptr);
    m_PendingConnectors->remove(connector);
    m_AllConnectors->remove(connector);
    // A view may still be handling a signal of it.
    connector->deleteLater();
}

void Controller::onConnectorChanged()
{
    // sender() is set only while a signal is being delivered; called directly, this slot does
    // nothing.
    auto* connector = qobject_cast<ConnectorData*>(sender());
    if (!connector || !m_Connectors.contains(connector))
        return;
    m_AllConnectors->sync(connector);
    m_PendingConnectors->sync(connector);
}

} // namespace ApiProvider
} // namespace Orq
