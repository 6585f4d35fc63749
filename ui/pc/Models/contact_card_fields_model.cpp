#include "Models/contact_card_fields_model.h"

#include "Models/field_data.h"

#include <Orq/Configuration/Config.h>

#include <QEvent>

namespace Models {

namespace {

bool configured(const Orq::Configuration::Config* config, int item)
{
    return item >= 0 && config->value(item).toBool();
}

} // namespace

ContactCardFieldsModel::ContactCardFieldsModel(const Orq::Configuration::Config* config, QObject* parent)
    : QAbstractListModel(parent)
{
    if (!config)
        return;
    for (int type = 0; type < FieldData::KFieldTypeCount; ++type) {
        if (type != FieldData::VqUserIdField && configured(config, FieldData::existenceItem(type)))
            m_Fields.append(new FieldData(type, configured(config, FieldData::editabilityItem(type))));
    }
    // The company's user id comes last and is never edited.
    if (configured(config, FieldData::existenceItem(FieldData::VqUserIdField)))
        m_Fields.append(new FieldData(FieldData::VqUserIdField, false));
}

ContactCardFieldsModel::~ContactCardFieldsModel()
{
    qDeleteAll(m_Fields);
}

bool ContactCardFieldsModel::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && !m_Fields.isEmpty()) {
        for (FieldData* field : qAsConst(m_Fields))
            field->retranslate();
        emit dataChanged(index(0), index(m_Fields.size() - 1), {FieldNameRole});
    }
    return QAbstractListModel::event(event);
}

int ContactCardFieldsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Fields.size();
}

QVariant ContactCardFieldsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FieldData* field = m_Fields.at(index.row());
    switch (role) {
    case FieldTypeRole:
        return field->getType();
    case FieldGroupRole:
        return field->getGroup();
    case FieldNameRole:
        return field->getName();
    case FieldEditableRole:
        return field->isEditable();
    default:
        return {};
    }
}

QHash<int, QByteArray> ContactCardFieldsModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert({{FieldTypeRole, "fieldType"}, {FieldGroupRole, "fieldGroup"}, {FieldNameRole, "fieldName"},
        {FieldEditableRole, "fieldEditable"}});
    return names;
}

} // namespace Models
