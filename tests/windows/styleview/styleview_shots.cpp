// Puts the style view on screen for looking at it:   styleview_shots [font] [standard|advanced]
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/style_view.h"

#include <QQuickItem>
#include <QTimer>

int main(int argc, char** argv)
{
    // Made before the application, so the folder is there when it starts and, by reverse
    // destruction, outlives it.
    TestSupport::TemporaryDataFolder dataFolder;
    Application app(argc, argv);
    QML::Style style;
    // Must come before loadQml(), as QML that names an unregistered type does not load.
    Application::registerQmlTypes();
    const QStringList arguments = app.arguments();
    auto* view = new QML::StyleView();
    view->loadQml();
    view->setPosition(40, 40);
    view->show();
    if (arguments.contains(QStringLiteral("font")))
        view->toggleFontSelectorVisibility();
    // "advanced" wins when both words are given; with neither, the level is 0.
    const int level = arguments.contains(QStringLiteral("advanced")) ? 2
        : arguments.contains(QStringLiteral("standard"))             ? 1
                                                                     : 0;
    // A view without this item is shown as it is.
    if (auto* selector = view->rootObject()->findChild<QQuickItem*>(QStringLiteral("levelSelector")))
        selector->setProperty("currentIndex", level);
    return app.exec();
}
