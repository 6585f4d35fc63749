#pragma once

#include <Orq/Utils/SharedPointer.h>

#include <QAbstractListModel>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QVector>

namespace Orq {
namespace Configuration {
class Config;
}
namespace Contacts {
class IGroup;
}
namespace Models {

// Search results in groups: for each added result model a header row (a group this model owns)
// followed, while the group is open, by the rows of the result model.
class SearchGroups : public QAbstractListModel
{
    Q_OBJECT
public:
    SearchGroups(const Configuration::Config* config, QObject* parent);

    Utils::SharedPointer<Contacts::IGroup> addSearchModel(QAbstractItemModel* model);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Section
    {
        Contacts::IGroup* group;
        QPointer<QAbstractItemModel> model;
        int offset;
        int shown; // rows of the model that are shown (0 while closed)
    };

    int sectionOfRow(int row) const;
    int sectionOfModel(const QObject* model) const;
    void recomputeOffsets();
    int visibleRows(const Section& section) const;
    void headerChanged(int section, const QVector<int>& roles);
    void connectModel(QAbstractItemModel* model);
    void onOpenChanged(Contacts::IGroup* group);

    QVector<Section> m_Sections;
    QList<QPersistentModelIndex> m_LayoutSource;
    QModelIndexList m_LayoutProxy;
};

} // namespace Models
} // namespace Orq
