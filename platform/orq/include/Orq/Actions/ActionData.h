#pragma once

#include <QMetaType>
#include <QVariantMap>

#include <vector>

namespace Orq {
namespace Actions {

// What one triggering of an action carries: the action's id and its values ("addresses",
// "contactIds", ...).
struct ActionData
{
    int id = -1;
    QVariantMap values;
    // 0 not asked, 1 a confirmation is pending, 2 confirmed.
    int confirmState = 0;
    // A sub-action is one of the ways to run the action, e.g. one number of the contact; it names
    // the contact property it uses.
    int contactPropertyType = 0;
    std::vector<ActionData> subActions;

    int getId() const { return id; }
    int getConfirmState() const { return confirmState; }
    int getContactPropertyType() const { return contactPropertyType; }
    const std::vector<ActionData>& getSubActions() const { return subActions; }
};

} // namespace Actions
} // namespace Orq

Q_DECLARE_METATYPE(Orq::Actions::ActionData)
