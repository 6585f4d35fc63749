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
    // The kind of contact detail a copy action copies (Contacts::IContact::Property), 0 for none.
    int contactPropertyType = 0;
    // The text an action works with, such as the link an open-link action opens.
    QString property;
    std::vector<ActionData> subActions;

    int getId() const { return id; }
    int getConfirmState() const { return confirmState; }
    int getContactPropertyType() const { return contactPropertyType; }
    QString getProperty() const { return property; }
    const std::vector<ActionData>& getSubActions() const { return subActions; }
};

} // namespace Actions
} // namespace Orq

Q_DECLARE_METATYPE(Orq::Actions::ActionData)
