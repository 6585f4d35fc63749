// Signs in as the demo user and draws a context menu over the main window, its submenu open, for
// looking at the drawn menu (see ../shared/tools/screenshot):
//   contextmenu_shots [widget]
// With "widget" the widget menu pops up instead of the drawn one.
#include "testmain.h"

#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Service.h>

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QTest>
#include <QTimer>

int main(int argc, char** argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    Application app(argc, argv);
    QML::Style style;
    const bool widgets = app.arguments().contains(QStringLiteral("widget"));
    Orq::Settings(Orq::Settings::ApplicationSettings).setValue(QStringLiteral("settings/use_qml_menus"), !widgets);
    if (!app.initialize())
        return 1;
    app.client()->service()->setStepDelay(0);
    app.signin(QStringLiteral("alice"), QStringLiteral("alice"), QString());

    auto* poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, &app, [&app, poll] {
        QML::MainWindow* window = app.getMainWindow();
        if (!window || !window->isExposed())
            return;
        poll->stop();
        auto* menu = new QMenu;
        menu->addAction(QStringLiteral("&Call <b>Hannah</b> Lindqvist"))->setShortcut(QKeySequence("Ctrl+K"));
        menu->addAction(QStringLiteral("Send &Chat"));
        QAction* video = menu->addAction(QStringLiteral("&Video Call"));
        video->setEnabled(false);
        menu->addSeparator();
        QAction* favourite = menu->addAction(QStringLiteral("&Favourite"));
        favourite->setCheckable(true);
        favourite->setChecked(true);
        QMenu* groups = menu->addMenu(QStringLiteral("Add to &Group"));
        groups->addAction(QStringLiteral("&Colleagues"));
        groups->addAction(QStringLiteral("&Family"));
        menu->addSeparator();
        menu->addAction(QStringLiteral("&Delete Contact"));
        window->requestActivate();
        window->openMenu(menu, QPoint(60, 170));
        // Down to the submenu and into it, as the keyboard does.
        QTimer::singleShot(800, &app, [] {
            for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}) {
                if (QWindow* front = QGuiApplication::focusWindow())
                    QTest::keyClick(front, key);
            }
        });
    });
    poll->start(200);
    return app.exec();
}
