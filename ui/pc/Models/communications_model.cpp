#include "communications_model.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Comms/communication_session_ui_data.h"

namespace Models {

CommunicationsModel::CommunicationsModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void CommunicationsModel::addCommunication(Utils::CommunicationSessionUiData* uiData)
{
    beginInsertRows(QModelIndex(), m_Sessions.size(), m_Sessions.size());
    m_Sessions.append(uiData);
    endInsertRows();
}

void CommunicationsModel::removeCommunication(Utils::CommunicationSessionUiData* uiData)
{
    const int row = m_Sessions.indexOf(uiData);
    APP_ASSERT(row >= 0);
    beginRemoveRows(QModelIndex(), row, row);
    m_Sessions.remove(row);
    endRemoveRows();
}

int CommunicationsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Sessions.size();
}

QVariant CommunicationsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != CommsSessionUiDataRole)
        return {};
    return QVariant::fromValue(m_Sessions.at(index.row()));
}

QHash<int, QByteArray> CommunicationsModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(CommsSessionUiDataRole, "commsSessionUiData");
    return names;
}

} // namespace Models
