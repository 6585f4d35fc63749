/*
 * Default answers of a source, for subclasses to replace: no contacts, no actions, type 0.
 */
#include <Orq/Actions/Source.h>

namespace Orq {
namespace Actions {

QList<Contacts::IContact*> Source::contacts() const
{
    return {};
}

QList<ActionData> Source::getActions() const
{
    return {};
}

int Source::getSourceType() const
{
    return 0;
}

} // namespace Actions
} // namespace Orq
