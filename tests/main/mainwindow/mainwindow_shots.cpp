// Signs in as the demo user and leaves the main window on screen, for looking at it:
//   mainwindow_shots [view] [search text] [demo user]
// view is one of the window's view names ("contactsView", "callHistoryView", "dialpadView"), or the name
// without "View" ("dialpad").
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Simulation/Service.h>

#include <QQuickItem>
#include <QTimer>

int main(int argc, char** argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    Application app(argc, argv);
    QML::Style style;
    if (!app.initialize())
        return 1;
    const QStringList arguments = app.arguments();
    QString view = arguments.value(1);
    if (!view.isEmpty() && !view.endsWith(QLatin1String("View")))
        view += QLatin1String("View");
    const QString search = arguments.value(2);
    const QString user = arguments.value(3, QStringLiteral("alice"));

    app.client()->service()->setStepDelay(0);
    app.signin(user, user, QString());

    auto* poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, &app, [&app, poll, view, search] {
        QML::MainWindow* window = app.getMainWindow();
        if (!window || !window->rootObject())
            return;
        poll->stop();
        window->setPosition(40, 40);
        if (!view.isEmpty()) {
            if (auto* active = window->rootObject()->findChild<QQuickItem*>(QStringLiteral("activeView")))
                active->setState(view);
        }
        if (!search.isEmpty()) {
            if (auto* field = window->rootObject()->findChild<QQuickItem*>(QStringLiteral("searchField")))
                field->setProperty("text", search);
        }
    });
    poll->start(50);
    return app.exec();
}
