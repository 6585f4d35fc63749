#include "Utils/app_logging.h"
#include "Utils/single_instance_notice.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <Orq/Utils/System.h>

#include <QOpenGLContext>
#include <QtGui/private/qopenglcontext_p.h>
#include <QtWebEngine/qtwebengineglobal.h>

int main(int argc, char** argv)
{
    // No DPI-awareness call here: Qt's own scaling applies on these systems.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.scenegraph.info.debug=true");

    // Set before the application object so that Qt itself creates the shared context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Application app(argc, argv);

    if (app.isRunning()) {
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        // The arguments may carry links of the user's; only the failure is logged.
        if (!app.sendMessage(Application::instanceMessage(arguments), 5000))
            APP_LOG(3) << "The running instance did not take this start's command line";
        return 0;
    }

    Orq::Utils::GPUSettings::initialize();

    if (!qt_gl_global_share_context()) {
        auto* context = new QOpenGLContext;
        context->create();
        qt_gl_set_global_share_context(context);
    }

    QML::Style style;

    QtWebEngine::initialize();

    if (!app.initialize())
        return 1;
    // The program goes on without the hand-over; the user learns why later starts do not arrive.
    Utils::reportUnavailableHandOver(app);
    return app.exec();
}
