#pragma once

#include <QAbstractListModel>
#include <QVector>

namespace Utils {
class CommunicationSessionUiData;
}

namespace Models {

// Every open communication session's UI object, in the order the sessions were created.
class CommunicationsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { CommsSessionUiDataRole = Qt::UserRole + 105 };

    explicit CommunicationsModel(QObject* parent = nullptr);

    void addCommunication(Utils::CommunicationSessionUiData* uiData);
    void removeCommunication(Utils::CommunicationSessionUiData* uiData);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    // Not owned: the communications window manager owns the UI objects.
    QVector<Utils::CommunicationSessionUiData*> m_Sessions;
};

} // namespace Models
