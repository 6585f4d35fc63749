#include "Utils/Base/app_logging.h"
#include "Utils/Shell/single_instance_notice.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <Orq/Utils/System.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], Application::KHelpOption) == 0) {
            std::fputs(Application::commandLineHelp().toLocal8Bit().constData(), stdout);
            return 0;
        }
    }

    // No DPI-awareness call here: Qt's own scaling applies on these systems.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.scenegraph.info.debug=true");

    // No shared OpenGL context and no web engine here: the login window needs neither, and a window
    // that shows web content prepares them when it opens (Utils::WebEngine).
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

    QML::Style style;

    if (!app.initialize())
        return 1;
    // The program goes on without the hand-over; the user learns why later starts do not arrive.
    Utils::reportUnavailableHandOver(app);
    return app.exec();
}
