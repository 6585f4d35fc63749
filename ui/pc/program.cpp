#include "program_entry.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Shell/command_line.h"
#include "Utils/Shell/single_instance_notice.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <Orq/Utils/System.h>

int softphoneProgramMain(int argc, char** argv, SingleInstance::EarlyHandOver early)
{
    const QString message = Utils::CommandLine::instanceMessage(Utils::CommandLine::argumentsOf(argc, argv));

    // No shared OpenGL context and no web engine here: the login window needs neither, and a window
    // that shows web content prepares them when it opens (Utils::WebEngine).
    Application app(argc, argv);

    if (app.isRunning()) {
        // Not sent again after a failed early try: the running instance may have it already.
        // The arguments may carry links of the user's; only the failure is logged.
        if (early == SingleInstance::EarlyHandOver::Failed || !app.sendMessage(message, KHandOverTimeoutMs))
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
