#pragma once

#include <Orq/Simulation/Service.h>

#include <QString>

namespace Orq {
namespace Simulation {

// The service keeps one of each of its servers as a direct child, made by `make(service)` on first
// use; no service, no server.
template <class T, class Make> T* serviceChild(Service* service, Make make)
{
    if (!service)
        return nullptr;
    if (auto* child = service->findChild<T*>(QString(), Qt::FindDirectChildrenOnly))
        return child;
    return make(service);
}

} // namespace Simulation
} // namespace Orq
