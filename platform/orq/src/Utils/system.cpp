#include <Orq/Utils/System.h>

#include "orqlog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSysInfo>

namespace Orq {
namespace Utils {

namespace GPUSettings {

void initialize()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        return;
    QOpenGLContext probe;
    if (!probe.create()) {
        ORQ_LOG(2) << "No OpenGL available; scenes use the software renderer";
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
