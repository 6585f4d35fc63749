// Puts the proxy credentials popup on screen, as a secured proxy asks for it, for looking at it.
#include "../../common/testmain.h"

#include "Dialogs/simple_credentials_dialog.h"
#include "application.h"

int main(int argc, char** argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    Application app(argc, argv);
    auto* dialog = new Dialogs::SimpleCredentialsDialog(QStringLiteral("HTTPS Connectivity"),
        QStringLiteral("Secured HTTPS proxy was detected during HTTPS connectivity test. Ask system administrator "
                       "for valid credentials in order to access the network. If credentials are not provided, "
                       "some of the application's features may be unavailable."),
        QStringLiteral("proxyuser"), QStringLiteral("secret"), false);
    dialog->move(60, 60);
    dialog->show();
    return app.exec();
}
