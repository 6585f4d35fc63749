#include <Orq/Contacts/IGroup.h>
#include <Orq/Models/ContactList.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/SearchGroups.h>

#include <algorithm>

namespace Orq {
namespace Models {

SearchGroups::SearchGroups(const Configuration::Config* /*config*/, QObject* parent)
    : QAbstractListModel(parent)
{
}

Utils::SharedPointer<Contacts::IGroup> SearchGroups::addSearchModel(QAbstractItemModel* model)
{
    auto* group = new Contacts::IGroup(-1, QString(), this);
    const int first = rowCount();
    const int shown = model ? model->rowCount() : 0;
    beginInsertRows(QModelIndex(), first, first + shown);
    m_Sections.append({group, model, first, shown});
    recomputeOffsets();
    endInsertRows();

    connect(group, &Contacts::IGroup::isOpenChanged, this, [this, group] { onOpenChanged(group); });
    connect(group, &Contacts::IGroup::nameChanged, this, [this, group] {
        for (int s = 0; s < m_Sections.size(); ++s) {
            if (m_Sections.at(s).group != group)
                continue;
            headerChanged(s, {DisplayNameRole, GroupNameRole});
            const Section& section = m_Sections.at(s);
            if (section.shown > 0)
                emit dataChanged(index(section.offset + 1), index(section.offset + section.shown), {GroupNameRole});
        }
    });
    if (model)
        connectModel(model);
    return group;
}

int SearchGroups::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || m_Sections.isEmpty())
        return 0;
    const Section& last = m_Sections.last();
    return last.offset + 1 + last.shown;
}

QVariant SearchGroups::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int s = sectionOfRow(index.row());
    if (s < 0)
        return {};
    const Section& section = m_Sections.at(s);
    const int member = index.row() - section.offset - 1;
    switch (role) {
    case GroupRole:
        return QVariant::fromValue(static_cast<QObject*>(section.group));
    case GroupNameRole:
        return section.group->name();
    case IsOpenRole:
        return section.group->isOpen();
    case GroupOrderRole:
        return section.offset;
    case MemberCountRole:
        return section.model ? section.model->rowCount() : 0;
    case OnlineCountRole: {
        int online = 0;
        for (int row = 0, rows = section.model ? section.model->rowCount() : 0; row < rows; ++row) {
            if (isOnlineState(section.model->index(row, 0).data(PresenceStateRole).toInt()))
                ++online;
        }
        return online;
    }
    default:
        break;
    }
    if (member >= 0) {
        if (!section.model)
            return {};
        return section.model->index(member, 0).data(role);
    }
    return ContactList::groupHeaderData(section.group, role);
}

QHash<int, QByteArray> SearchGroups::roleNames() const
{
    return ContactList::contactRoleNames();
}

int SearchGroups::sectionOfRow(int row) const
{
    auto it = std::upper_bound(
        m_Sections.cbegin(), m_Sections.cend(), row, [](int r, const Section& section) { return r < section.offset; });
    return it == m_Sections.cbegin() ? -1 : int(it - m_Sections.cbegin()) - 1;
}

int SearchGroups::sectionOfModel(const QObject* model) const
{
    for (int s = 0; s < m_Sections.size(); ++s) {
        if (m_Sections.at(s).model == model)
            return s;
    }
    return -1;
}

void SearchGroups::recomputeOffsets()
{
    int row = 0;
    for (Section& section : m_Sections) {
        section.offset = row;
        row += 1 + section.shown;
    }
}

int SearchGroups::visibleRows(const Section& section) const
{
    return section.model && section.group->isOpen() ? section.model->rowCount() : 0;
}

void SearchGroups::headerChanged(int s, const QVector<int>& roles)
{
    const QModelIndex header = index(m_Sections.at(s).offset);
    emit dataChanged(header, header, roles);
}

void SearchGroups::onOpenChanged(Contacts::IGroup* group)
{
    for (int s = 0; s < m_Sections.size(); ++s) {
        Section& section = m_Sections[s];
        if (section.group != group)
            continue;
        const int shown = visibleRows(section);
        if (shown > section.shown) {
            beginInsertRows(QModelIndex(), section.offset + 1 + section.shown, section.offset + shown);
            section.shown = shown;
            recomputeOffsets();
            endInsertRows();
        } else if (shown < section.shown) {
            beginRemoveRows(QModelIndex(), section.offset + 1 + shown, section.offset + section.shown);
            m_Sections[s].shown = shown;
            recomputeOffsets();
            endRemoveRows();
        }
        headerChanged(s, {IsOpenRole});
    }
}

void SearchGroups::connectModel(QAbstractItemModel* model)
{
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
        [this, model](const QModelIndex& parent, int first, int last) {
            const int s = sectionOfModel(model);
            if (s < 0 || parent.isValid() || !m_Sections.at(s).group->isOpen())
                return;
            const int offset = m_Sections.at(s).offset + 1;
            beginInsertRows(QModelIndex(), offset + first, offset + last);
        });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this, model](const QModelIndex& parent) {
        const int s = sectionOfModel(model);
        if (s < 0 || parent.isValid())
            return;
        if (m_Sections.at(s).group->isOpen()) {
            m_Sections[s].shown = visibleRows(m_Sections.at(s));
            recomputeOffsets();
            endInsertRows();
        }
        headerChanged(s, {MemberCountRole, OnlineCountRole});
    });
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
        [this, model](const QModelIndex& parent, int first, int last) {
            const int s = sectionOfModel(model);
            if (s < 0 || parent.isValid() || !m_Sections.at(s).group->isOpen())
                return;
            const int offset = m_Sections.at(s).offset + 1;
            beginRemoveRows(QModelIndex(), offset + first, offset + last);
        });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this, model](const QModelIndex& parent) {
        const int s = sectionOfModel(model);
        if (s < 0 || parent.isValid())
            return;
        if (m_Sections.at(s).group->isOpen()) {
            m_Sections[s].shown = visibleRows(m_Sections.at(s));
            recomputeOffsets();
            endRemoveRows();
        }
        headerChanged(s, {MemberCountRole, OnlineCountRole});
    });
    connect(model, &QAbstractItemModel::dataChanged, this,
        [this, model](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) {
            const int s = sectionOfModel(model);
            if (s < 0 || topLeft.parent().isValid() || m_Sections.at(s).shown == 0)
                return;
            const int offset = m_Sections.at(s).offset + 1;
            emit dataChanged(index(offset + topLeft.row()), index(offset + bottomRight.row()), roles);
            if (roles.isEmpty() || roles.contains(PresenceStateRole))
                headerChanged(s, {OnlineCountRole});
        });
    // Resets, moves and the destruction of the model rebuild everything.
    auto aboutToReset = [this] { beginResetModel(); };
    auto reset = [this] {
        for (Section& section : m_Sections)
            section.shown = visibleRows(section);
        recomputeOffsets();
        endResetModel();
    };
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, aboutToReset);
    connect(model, &QAbstractItemModel::modelReset, this, reset);
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, aboutToReset);
    connect(model, &QAbstractItemModel::rowsMoved, this, reset);
    connect(model, &QObject::destroyed, this, [this] {
        // The guarded pointer of the section already reads null.
        if (sectionOfModel(nullptr) < 0)
            return;
        beginResetModel();
        for (Section& section : m_Sections)
            section.shown = visibleRows(section);
        recomputeOffsets();
        endResetModel();
    });

    // A sorting source moves its rows with layout changes; persistent indexes follow the source's.
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, [this, model] {
        const int s = sectionOfModel(model);
        if (s < 0)
            return;
        emit layoutAboutToBeChanged();
        m_LayoutProxy.clear();
        m_LayoutSource.clear();
        const Section& section = m_Sections.at(s);
        for (const QModelIndex& proxy : persistentIndexList()) {
            const int member = proxy.row() - section.offset - 1;
            if (member < 0 || member >= section.shown)
                continue;
            m_LayoutProxy.append(proxy);
            m_LayoutSource.append(QPersistentModelIndex(model->index(member, proxy.column())));
        }
    });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this, model] {
        const int s = sectionOfModel(model);
        if (s < 0)
            return;
        m_Sections[s].shown = visibleRows(m_Sections.at(s));
        recomputeOffsets();
        const int offset = m_Sections.at(s).offset + 1;
        QModelIndexList to;
        for (const QPersistentModelIndex& source : qAsConst(m_LayoutSource))
            to.append(source.isValid() ? index(offset + source.row(), source.column()) : QModelIndex());
        changePersistentIndexList(m_LayoutProxy, to);
        m_LayoutProxy.clear();
        m_LayoutSource.clear();
        emit layoutChanged();
    });
}

} // namespace Models
} // namespace Orq
