/*
 * Constructs the view on the shared engine, so SharedQmlEngineHelper must exist first.
 */
#include "Utils/Shell/qml_help_interface.h"

#include "Utils/Shell/shared_qml_engine.h"

namespace Utils {

QmlHelpInterface::QmlHelpInterface(QWindow* parent)
    : QQuickView(SharedQmlEngineHelper::engine(), parent)
{
}

} // namespace Utils
