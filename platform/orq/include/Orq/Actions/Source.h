#pragma once

#include <Orq/Actions/ActionData.h>

#include <QList>
#include <QObject>

namespace Orq {
namespace Contacts {
class IContact;
}
namespace Actions {

// What actions act on: a set of contacts.
class Source : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QList<Contacts::IContact*> contacts() const;
    // The actions the source asks for itself; none by default.
    virtual QList<ActionData> getActions() const;
    // The platform's number for the kind of source; 0 for a plain one.
    virtual int getSourceType() const;

signals:
    // What the source stands for changed, and with it the actions on offer and their states.
    void actionsChanged();
    // One of the objects the source is made of is going away.
    void sourceDestroyed();
};

} // namespace Actions
} // namespace Orq
