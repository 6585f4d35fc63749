#pragma once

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

signals:
    void changed();
};

} // namespace Actions
} // namespace Orq
