#pragma once

#include <QSortFilterProxyModel>

namespace Models {

// The call buttons under the dial pad: the call, video call and desk-phone call actions of the main
// window's action provider, in their fixed order, with the one to draw large marked as default.
class DialpadButtonsModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    enum Roles : int { IsDefaultActionRole = 334 };

    explicit DialpadButtonsModel(QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isDefaultAction(const QModelIndex& index) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // The action id of a source row, -1 when the row carries no action.
    int sourceActionId(const QModelIndex& sourceIndex) const;
    // The rows the proxy shows once its mapping is complete; the proxy's own rowCount() cannot be
    // asked while that mapping is being sorted.
    int acceptedRowCount() const;
};

} // namespace Models
