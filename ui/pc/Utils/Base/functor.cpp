/*
 * Supplies what the header's connectAndExec template calls: creating the functor, recording a
 * failed connect and running the callable.
 */
#include "Utils/Base/functor.h"

#include "Utils/Base/app_logging.h"

#include <utility>

namespace Utils {

Functor::Functor(std::function<void()> callable, QObject* parent)
    : QObject(parent)
    , m_Callable(std::move(callable))
{
}

Functor* Functor::create(const std::function<void()>& callable, QObject* parent)
{
    APP_CHECK(parent);
    return new Functor(callable, parent);
}

void Functor::logFailedConnect()
{
    APP_LOG(4) << "QObject::connect(target, signal, functor, &Functor::exec) failed";
}

void Functor::exec()
{
    // Invoking an empty std::function throws std::bad_function_call, so an empty one is skipped.
    if (m_Callable)
        m_Callable();
}

} // namespace Utils
