#pragma once

#include <QAbstractListModel>
#include <QList>

namespace Orq {
namespace Services {
class PresenceRulesData;
}
namespace Models {

// The user's presence rules as last received, one row per availability state. The rules are the
// model's children; a new list replaces them.
class PresenceRules : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { StateRole = Qt::UserRole + 1, ActionRole, ParamRole };

    using QAbstractListModel::QAbstractListModel;

    const QList<Services::PresenceRulesData*>& list() const { return m_Rules; }
    // Takes the rules over; the previous ones are deleted later (a caller may still hold one).
    void setList(const QList<Services::PresenceRulesData*>& rules);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Services::PresenceRulesData*> m_Rules;
};

} // namespace Models
} // namespace Orq
