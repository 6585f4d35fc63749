/*
 * Sorts rows by the rank of their field type. updateFieldOrder() fills m_Order with the types from
 * first to last and sorts again; lessThan() then compares two rows by which of their types the
 * list meets first. updateFieldOrder() has to run once before the order means anything, since an
 * empty m_Order makes no row less than another.
 */
#include "Utils/Comms/field_proxy_model.h"

#include "Models/contact_card_fields_model.h"
#include "Models/field_data.h"
#include "Utils/Base/app_logging.h"

#include <Orq/Models/Helper.h>

#include <algorithm>

namespace Utils {

FieldProxyModel::FieldProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void FieldProxyModel::updateFieldOrder()
{
    m_Order.clear();
    const bool phonetic = Orq::Models::Helper::furiganaSelected(QVariant(QStringLiteral("en")));
    for (int type = 0; type < Models::FieldData::KFieldTypeCount; ++type)
        m_Order.append(type);
    std::sort(m_Order.begin(), m_Order.end(), [phonetic](int a, int b) {
        return Models::FieldData::position(a, phonetic) < Models::FieldData::position(b, phonetic);
    });
    invalidate();
    sort(0, Qt::AscendingOrder);
}

bool FieldProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int leftType = left.data(Models::ContactCardFieldsModel::FieldTypeRole).toInt();
    const int rightType = right.data(Models::ContactCardFieldsModel::FieldTypeRole).toInt();
    // The right type is looked for first, so that equal types are not less.
    for (int type : m_Order) {
        // With m_Order 4, 0, 2, a left type 0 and a right type 2 meet 0 first and give true;
        // swapped, they give false.
        if (type == rightType)
            return false;
        if (type == leftType)
            return true;
    }
    APP_LOG(4) << "Order not specified for field types! left: " << leftType << ", right: " << rightType;
    return false;
}

} // namespace Utils
