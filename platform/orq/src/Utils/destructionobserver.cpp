/*
 * Watches objects through their destroyed signal, holding one connection per object so that
 * attaching twice still notifies once.
 */
#include <Orq/Utils/DestructionObserver.h>

#include <QObject>

namespace Orq {
namespace Utils {

DestructionObserver::~DestructionObserver()
{
    // The lambdas hold a bare this, so none may outlive the observer.
    for (const auto& connection : qAsConst(m_Connections))
        QObject::disconnect(connection);
}

void DestructionObserver::attach(QObject* object)
{
    if (!object || m_Connections.contains(object))
        return;
    m_Connections.insert(object, QObject::connect(object, &QObject::destroyed, [this](QObject* gone) {
        // Removed first, so isAttached is already false inside objectDestroyed.
        m_Connections.remove(gone);
        objectDestroyed(gone);
    }));
}

void DestructionObserver::detach(QObject* object)
{
    const auto it = m_Connections.find(object);
    if (it == m_Connections.end())
        return;
    QObject::disconnect(it.value());
    m_Connections.erase(it);
}

bool DestructionObserver::isAttached(const QObject* object) const
{
    return m_Connections.contains(object);
}

} // namespace Utils
} // namespace Orq
