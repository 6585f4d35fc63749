#include "Utils/Base/functor.h"

#include "Utils/Base/app_logging.h"

#include <utility>

namespace Utils {

Functor::Functor(std::function<void()> callable, QObject* parent)
    : QObject(parent)
    , m_Callable(std::move(callable))
{
}

void Functor::connectAndExec(
    const std::function<void()>& callable, QObject* parent, QObject* target, const char* signal)
{
    APP_CHECK(parent);
    auto* functor = new Functor(callable, parent);
    if (!QObject::connect(target, signal, functor, SLOT(exec())))
        APP_LOG(4) << "QObject::connect( target, signal, functor, \"1\"\"exec()\" ) failed";
    functor->exec();
}

void Functor::exec()
{
    if (m_Callable)
        m_Callable();
}

} // namespace Utils
