/*
 * Warns the user, at most once per process, that later starts cannot reach this one. It speaks up
 * only in the instance that runs as the first and has a hand-over error, and returns the box, or
 * null when there is nothing to tell.
 */
#include "Utils/Shell/single_instance_notice.h"

#include "Dialogs/message_window.h"
#include "Utils/Base/app_logging.h"
#include "application.h"

#include <qtsingleapplication.h>

namespace Utils {

Dialogs::MessageWindow* reportUnavailableHandOver(const QtSingleApplication& application)
{
    static bool reported = false;
    if (reported || application.isRunning() || application.handOverError().isEmpty())
        return nullptr;
    // Set only once a warning is due, so earlier calls that found no error do not use it up.
    reported = true;
    APP_LOG(3) << "Later starts cannot hand their command line over: " << application.handOverError();

    const QString text = QCoreApplication::translate("SingleInstanceNotice",
        "%1 could not open its private channel for later starts. Links and a second start of the program "
        "will not reach this window while it runs. Restart %1 to try again.",
        "ERROR DESCRIPTION the running program cannot receive links from later starts")
                             .arg(QCoreApplication::applicationName());
    auto* box = Dialogs::MessageWindow::asynch_warning(QCoreApplication::applicationName(), text, false);
    if (Application* app = Application::instance())
        app->addMessageWindow(box);
    return box;
}

} // namespace Utils
