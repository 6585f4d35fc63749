#include "Models/call_party_name_model.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"

#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/Roles.h>

namespace Models {

CallPartyNameModel::CallPartyNameModel(
    QAbstractItemModel* source, Utils::CommunicationsWindowManager* manager, QObject* parent)
    : QIdentityProxyModel(parent)
    , m_Manager(manager)
{
    setSourceModel(source);
    if (!manager)
        return;
    for (Utils::CommunicationSessionUiData* uiData : manager->getAllCommsSessionUiData())
        follow(uiData);
    CHECKED_CONNECT(manager, &Utils::CommunicationsWindowManager::commsSessionUiDataCreated, this,
        [this](Utils::CommunicationSessionUiData* uiData) {
            follow(uiData);
            renamed(uiData);
        });
}

QVariant CallPartyNameModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole || role == Orq::Models::DisplayNameRole) {
        const Utils::CommunicationSessionUiData* uiData = uiDataAt(index);
        if (uiData && !uiData->getPeerName().isEmpty())
            return uiData->getPeerName();
    }
    return QIdentityProxyModel::data(index, role);
}

void CallPartyNameModel::follow(Utils::CommunicationSessionUiData* uiData)
{
    if (uiData)
        CHECKED_CONNECT(
            uiData, &Utils::CommunicationSessionUiData::peerNameChanged, this, [this, uiData] { renamed(uiData); });
}

void CallPartyNameModel::renamed(Utils::CommunicationSessionUiData* uiData)
{
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex at = index(row, 0);
        if (uiDataAt(at) == uiData)
            emit dataChanged(at, at, {Qt::DisplayRole, Orq::Models::DisplayNameRole});
    }
}

Utils::CommunicationSessionUiData* CallPartyNameModel::uiDataAt(const QModelIndex& index) const
{
    auto* session = qobject_cast<Orq::Controllers::CommunicationSession*>(
        QIdentityProxyModel::data(index, Orq::Models::SessionRole).value<QObject*>());
    return session && m_Manager ? m_Manager->getCommsSessionUiData(session) : nullptr;
}

} // namespace Models
