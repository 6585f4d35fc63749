#include <Orq/Utils/System.h>

#include "orqlog.h"

#include <QCoreApplication>
#include <QDir>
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

bool hasGraphicsDevice(const QString& devices)
{
    const QDir root(devices);
    // Direct rendering nodes, the proprietary driver's nodes and the device a Windows host lends its
    // Linux guests: without any of them OpenGL can only draw on the processor.
    if (!root.entryList({QStringLiteral("nvidia*"), QStringLiteral("dxg")}, QDir::System | QDir::Files).isEmpty())
        return true;
    const QDir dri(root.filePath(QStringLiteral("dri")));
    return !dri.entryList({QStringLiteral("card*"), QStringLiteral("renderD*")}, QDir::System | QDir::Files).isEmpty();
}

Backend chooseBackend(bool userChose, bool graphicsDevice, const std::function<QByteArray(bool*)>& renderer)
{
    if (userChose)
        return Backend::AsChosen;
    // Probing would load the OpenGL driver, and with it a processor rasteriser's code, into the
    // process for good.
    if (!graphicsDevice)
        return Backend::NoDevice;
    bool available = false;
    const QByteArray name = renderer(&available);
    if (!available)
        return Backend::NoOpenGL;
    // Qt Quick's OpenGL renderer on a processor rasteriser costs twice the memory of its own software
    // renderer and draws no faster.
    return isSoftwareRasteriser(name) ? Backend::ProcessorOpenGL : Backend::OpenGL;
}

void initialize()
{
    const bool userChose
        = !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
    QByteArray renderer;
    const auto probe = [&renderer](bool* available) {
        QOpenGLContext context;
        *available = context.create();
        if (*available)
            renderer = openGLRenderer(context);
        return renderer;
    };
    switch (chooseBackend(userChose, hasGraphicsDevice(QStringLiteral("/dev")), probe)) {
    case Backend::AsChosen:
    case Backend::OpenGL:
        return;
    case Backend::NoDevice:
        ORQ_LOG(2) << "No graphics device; scenes use the software renderer";
        break;
    case Backend::NoOpenGL:
        ORQ_LOG(2) << "No OpenGL available; scenes use the software renderer";
        break;
    case Backend::ProcessorOpenGL:
        ORQ_LOG(2) << "OpenGL draws on the processor (" << renderer.constData()
                   << "); scenes use the software renderer";
        break;
    }
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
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
