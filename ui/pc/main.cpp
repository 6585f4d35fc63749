#include "Utils/Base/app_logging.h"
#include "Utils/Shell/single_instance_notice.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <Orq/Utils/System.h>

#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

const int KHandOverTimeoutMs = 5000;

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], Application::KHelpOption) == 0) {
            std::fputs(Application::commandLineHelp().toLocal8Bit().constData(), stdout);
            return 0;
        }
    }

    // No DPI-awareness call here: Qt's own scaling applies on these systems.
    // Set before the first log line below, which reads the rules once for the whole process.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.scenegraph.info.debug=true");

    // The application object would set it too, but the command line and the runtime folder's path are
    // decoded before it exists, and the locale's codec is chosen once, at its first use.
    std::setlocale(LC_ALL, "");
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString message = Application::instanceMessage(arguments);
    // A second start ends here, before it connects to the display or builds anything.
    const QtSingleApplication::EarlyHandOver early = QtSingleApplication::handOverEarly(
        QString::fromLatin1(Application::KApplicationId), message, KHandOverTimeoutMs);
    if (early == QtSingleApplication::EarlyHandOver::Delivered)
        return 0;

    // No shared OpenGL context and no web engine here: the login window needs neither, and a window
    // that shows web content prepares them when it opens (Utils::WebEngine).
    Application app(argc, argv);

    if (app.isRunning()) {
        // Not sent again after a failed early try: the running instance may have it already.
        // The arguments may carry links of the user's; only the failure is logged.
        if (early == QtSingleApplication::EarlyHandOver::Failed || !app.sendMessage(message, KHandOverTimeoutMs))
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
