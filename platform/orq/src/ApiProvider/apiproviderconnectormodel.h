#pragma once

#include <QAbstractListModel>
#include <QList>

namespace Orq {
namespace ApiProvider {

class ConnectorData;

// The connectors of the API provider as a list: all of them, or only those that wait for the
// user's decision. The controller owns the connectors and tells the model about every change.
class ConnectorModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        VendorRole,
        DescriptionRole,
        VersionRole,
        ConnectedRole,
        StateRole,
        // Fixed: other parts of the client read the connector object under this role.
        ConnectorRole = 350
    };

    ConnectorModel(bool pendingOnly, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Adds, refreshes or drops the connector's row as its state now asks.
    void sync(ConnectorData* connector);
    void remove(ConnectorData* connector);

private:
    bool belongs(const ConnectorData* connector) const;

    bool m_PendingOnly;
    QList<ConnectorData*> m_Connectors;
};

} // namespace ApiProvider
} // namespace Orq
