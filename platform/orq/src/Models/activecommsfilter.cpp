#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/ActiveCommsFilter.h>
#include <Orq/Models/Roles.h>

namespace Orq {
namespace Models {

ActiveCommsFilter::ActiveCommsFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

bool ActiveCommsFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // A session that has neither a call, a chat nor a share is on its way out.
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return index.data(StateRole).toUInt() != 0;
}

} // namespace Models
} // namespace Orq
