/*
 * Creates the QML engine as a child of the helper, adds the import path for the modules in the
 * resources and offers it through a static getter, null until a helper is made.
 */
#include "shared_qml_engine.h"

#include "Utils/app_logging.h"

#include <QQmlEngine>

namespace Utils {

QQmlEngine* SharedQmlEngineHelper::m_QmlEngine = nullptr;

SharedQmlEngineHelper::SharedQmlEngineHelper(QObject* parent)
    : QObject(parent)
{
    // The pointer is static, so a second helper would replace the first one's engine.
    APP_CHECK(!m_QmlEngine);
    m_QmlEngine = new QQmlEngine(this);
    m_QmlEngine->addImportPath(QStringLiteral("qrc:/modules"));
    CHECKED_CONNECT(m_QmlEngine, &QObject::destroyed, this, &SharedQmlEngineHelper::engineDestroyed);
}

QQmlEngine* SharedQmlEngineHelper::engine()
{
    return m_QmlEngine;
}

void SharedQmlEngineHelper::engineDestroyed()
{
    m_QmlEngine = nullptr;
}

} // namespace Utils
