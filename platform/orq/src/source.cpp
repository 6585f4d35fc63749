#include <Orq/Actions/Source.h>

namespace Orq {
namespace Actions {

QList<Contacts::IContact*> Source::contacts() const
{
    return {};
}

} // namespace Actions
} // namespace Orq
