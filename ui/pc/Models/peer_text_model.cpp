#include "Models/peer_text_model.h"

#include "Utils/Base/string_helper.h"

namespace Models {

PeerTextModel::PeerTextModel(QAbstractItemModel* source, QObject* parent)
    : QIdentityProxyModel(parent)
{
    setSourceModel(source);
}

QVariant PeerTextModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = QIdentityProxyModel::data(index, role);
    if (value.userType() != QMetaType::QString)
        return value;
    return Utils::displayablePeerText(value.toString());
}

} // namespace Models
