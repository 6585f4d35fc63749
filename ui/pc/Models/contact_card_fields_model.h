#pragma once

#include <QAbstractListModel>
#include <QList>

namespace Orq {
namespace Configuration {
class Config;
}
} // namespace Orq

namespace Models {

class FieldData;

// The fields of the contact card that the service configures, with whether each may be edited.
class ContactCardFieldsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { FieldTypeRole = 348, FieldGroupRole = 310, FieldNameRole = 349, FieldEditableRole = Qt::EditRole };

    // config may be null: then there are no fields.
    ContactCardFieldsModel(const Orq::Configuration::Config* config, QObject* parent);
    ~ContactCardFieldsModel() override;

    bool event(QEvent* event) override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<FieldData*> m_Fields;
};

} // namespace Models
