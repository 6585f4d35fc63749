// Signs in as the demo user, selects the first contact and opens its popup menu as a widget menu,
// for looking at it:
//   popup_shots
#include "../../common/testmain.h"

#include "Utils/Menu/menu_handler.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Client.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Service.h>

#include <QCursor>
#include <QPoint>
#include <QQmlContext>
#include <QQuickItem>
#include <QTimer>

int main(int argc, char** argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    Application app(argc, argv);
    QML::Style style;
    if (!app.initialize())
        return 1;
    // Widget menus show where the pointer is, without a QML menu drawn by the window.
    Orq::Settings(Orq::Settings::ApplicationSettings).setValue(QStringLiteral("settings/use_qml_menus"), false);
    app.client()->service()->setStepDelay(0);
    app.signin(QStringLiteral("alice"), QStringLiteral("alice"), QString());

    auto* poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, &app, [&app, poll] {
        QML::MainWindow* window = app.getMainWindow();
        if (!window || !window->rootObject() || !app.currentSession())
            return;
        poll->stop();
        window->setPosition(40, 40);
        auto* handler = qobject_cast<Utils::MenuHandler*>(
            qmlContext(window->rootObject())->contextProperty(QStringLiteral("menuHandler")).value<QObject*>());
        Orq::Contacts::Contacts* store = app.currentSession()->contactsManager().data();
        if (!handler || !store || store->contacts().isEmpty())
            return;
        handler->getContactSource()->setContacts({store->contacts().first()});
        // Once the window has settled where it was put: a move closes an open menu.
        QTimer::singleShot(1500, handler, [window, handler] {
            QCursor::setPos(window->position() + QPoint(160, 220));
            handler->showPopupMenu();
        });
    });
    poll->start(200);
    return app.exec();
}
