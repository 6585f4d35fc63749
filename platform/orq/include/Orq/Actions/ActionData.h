#pragma once

#include <QMetaType>
#include <QVariantMap>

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

    int getId() const { return id; }
    int getConfirmState() const { return confirmState; }
};

} // namespace Actions
} // namespace Orq

Q_DECLARE_METATYPE(Orq::Actions::ActionData)
