#pragma once

#include <QHash>
#include <QMetaObject>

class QObject;

namespace Orq {
namespace Utils {

// Base of objects that watch library objects which the library may delete at any time.
class DestructionObserver
{
public:
    DestructionObserver() = default;
    virtual ~DestructionObserver();
    DestructionObserver(const DestructionObserver&) = delete;
    DestructionObserver& operator=(const DestructionObserver&) = delete;

    void attach(QObject* object);
    void detach(QObject* object);
    bool isAttached(const QObject* object) const;

protected:
    // Called once for an attached object when it is destroyed; it is detached by then.
    virtual void objectDestroyed(QObject* object) = 0;

private:
    QHash<const QObject*, QMetaObject::Connection> m_Connections;
};

} // namespace Utils
} // namespace Orq
