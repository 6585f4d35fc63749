#include <Orq/Utils/System.h>

#include "orqlog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSysInfo>

namespace Orq {
namespace Utils {

namespace GPUSettings {

bool isSoftwareRasteriser(const QByteArray& renderer)
{
    const QByteArray name = renderer.toLower();
    for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (name.contains(rasteriser))
            return true;
    }
    return false;
}

namespace {

QByteArray openGLRenderer(QOpenGLContext& context)
{
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return QByteArray();
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray renderer(name ? name : "");
    context.doneCurrent();
    return renderer;
}

} // namespace

void initialize()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        return;
    QOpenGLContext probe;
    if (!probe.create()) {
        ORQ_LOG(2) << "No OpenGL available; scenes use the software renderer";
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        return;
    }
    // Qt Quick's OpenGL renderer on a processor rasteriser costs twice the memory of its own software
    // renderer and draws no faster.
    const QByteArray renderer = openGLRenderer(probe);
    if (isSoftwareRasteriser(renderer)) {
        ORQ_LOG(2) << "OpenGL draws on the processor (" << renderer.constData()
                   << "); scenes use the software renderer";
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    }
}

} // namespace GPUSettings

namespace SystemInfo {

void logSystemData()
{
    ORQ_LOG(2) << "System: " << QSysInfo::prettyProductName() << ", kernel " << QSysInfo::kernelType() << ' '
               << QSysInfo::kernelVersion() << ", CPU " << QSysInfo::currentCpuArchitecture() << ", Qt " << qVersion();
}

} // namespace SystemInfo

QString userAgent()
{
    return QCoreApplication::applicationName() + QLatin1Char('/') + QCoreApplication::applicationVersion()
        + QStringLiteral(" (") + QSysInfo::prettyProductName() + QLatin1Char(')');
}

namespace KeyStorage {

void ReleasePlatformResources()
{
    ORQ_LOG(1) << "Key storage released";
}

} // namespace KeyStorage

} // namespace Utils
} // namespace Orq
