#pragma once

#include <Orq/Models/ConcatenatedList.h>
#include <Orq/Utils/SharedPointer.h>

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
// followed, while the group is open, by the rows of the result model. Each section is two parts
// of the list: the header, then the result model.
class SearchGroups : public ConcatenatedList
{
    Q_OBJECT
public:
    SearchGroups(const Configuration::Config* config, QObject* parent);

    Utils::SharedPointer<Contacts::IGroup> addSearchModel(QAbstractItemModel* model);
    // A group of addSearchModel leaves the list (header and rows) and comes back in its place.
    bool hasGroup(const Contacts::IGroup* group) const;
    void addGroup(Contacts::IGroup* group);
    void removeGroup(Contacts::IGroup* group);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    void sourceRowsInserted(int part, int first, int last) override;
    void sourceRowsRemoved(int part, int first, int last) override;
    void sourceRowsRearranged(int part) override;
    void sourceDataChanged(int part, int first, int last, const QVector<int>& roles) override;

private:
    static int headerPart(int section) { return 2 * section; }
    static int resultPart(int section) { return 2 * section + 1; }
    bool isOnline(int part, int row) const;
    void recount(int section);
    void headerChanged(int section, const QVector<int>& roles);
    int sectionOf(const Contacts::IGroup* group) const;
    void showSection(int section, bool shown);

    struct Section
    {
        Contacts::IGroup* group;
        // Whether each result row is online, so that a presence change adjusts the count by one.
        QVector<bool> online;
        int onlineCount;
        bool shown;
    };
    QVector<Section> m_Sections;
};

} // namespace Models
} // namespace Orq
