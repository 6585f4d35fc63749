#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

namespace Orq {
namespace Controllers {

// The rows of a call service's list of phones: one object per row, handed out as a QObject* under
// the service's own role. The model owns its objects.
class LocationListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    LocationListModel(int objectRole, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QObject* at(int row) const;
    int indexOf(const QObject* object) const { return m_Objects.indexOf(const_cast<QObject*>(object)); }
    void append(QObject* object);
    void remove(int row);

protected:
    // The objects in row order, as their own type.
    template <typename T> QList<T*> objectsAs() const
    {
        QList<T*> list;
        for (QObject* object : m_Objects) {
            if (auto* typed = qobject_cast<T*>(object))
                list.append(typed);
        }
        return list;
    }

private:
    const int m_ObjectRole;
    QList<QObject*> m_Objects;
};

} // namespace Controllers
} // namespace Orq
