#include "Utils/Shell/web_engine.h"

#include "Utils/Base/app_logging.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QtGui/private/qopenglcontext_p.h>

#include <memory>

namespace Utils {

namespace {

// Runs before the platform integration goes, which a context must outlive.
void deleteSharedContext()
{
    QOpenGLContext* context = qt_gl_global_share_context();
    qt_gl_set_global_share_context(nullptr);
    delete context;
}

} // namespace

bool WebEngine::prepare()
{
    if (isPrepared())
        return true;
    // The software scene graph composes web content without OpenGL.
    if (QQuickWindow::sceneGraphBackend() == QLatin1String("software"))
        return false;
    auto context = std::make_unique<QOpenGLContext>();
    if (!context->create()) {
        APP_LOG(2) << "No OpenGL context to share with the web engine; web content renders in software";
        return false;
    }
    qt_gl_set_global_share_context(context.release());
    qAddPostRoutine(deleteSharedContext);
    APP_LOG(2) << "OpenGL context for the web engine created";
    return true;
}

bool WebEngine::isPrepared()
{
    return qt_gl_global_share_context() != nullptr;
}

} // namespace Utils
