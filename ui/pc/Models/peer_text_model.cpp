#include "Models/peer_text_model.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/string_helper.h"

namespace Models {

PeerTextModel::PeerTextModel(QAbstractItemModel* source, QObject* parent)
    : QIdentityProxyModel(parent)
{
    CHECKED_CONNECT(this, &QAbstractProxyModel::sourceModelChanged, this, &PeerTextModel::findNameRole);
    setSourceModel(source);
    findNameRole();
}

QVariant PeerTextModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = QIdentityProxyModel::data(index, role);
    if (value.userType() != QMetaType::QString)
        return value;
    const QString text = Utils::displayablePeerText(value.toString());
    return role == m_NameRole ? Utils::StringHelper::phoneNumberText(text) : text;
}

void PeerTextModel::findNameRole()
{
    m_NameRole = roleNames().key(QByteArrayLiteral("displayName"), -1);
}

} // namespace Models
