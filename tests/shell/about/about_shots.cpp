// Puts the About window (shortcut links revealed) and the add-ins window on screen, for looking
// at them:   about_shots [about|addins|both] [decided]
// "decided" shows the list of every add-in without acceptance buttons, with one add-in enabled.
#include "../../common/testmain.h"

#include "Utils/Menu/shortcut_handler.h"
#include "application.h"
#include "libqml/components/about.h"
#include "libqml/components/connector_notification.h"
#include "libqml/utils/style.h"

#include <Orq/ApiProvider/ConnectorData.h>
#include <Orq/ApiProvider/Controller.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>

#include <QPointF>
#include <QQuickItem>
#include <QTimer>

using Config = Orq::Configuration::ConfigId;

int main(int argc, char** argv)
{
    // Constructed before the application and, since locals are destroyed in reverse order, removed
    // only after it.
    TestSupport::TemporaryDataFolder dataFolder;
    Application app(argc, argv);
    QML::Style style;
    Application::registerQmlTypes();
    // qmlTypeId returns a negative value for an unknown type, so this registers ConnectorData only
    // when the call above has not. It has to happen before a window loads QML that uses the type's
    // enumerators.
    if (qmlTypeId("Kelvandor", 2, 0, "ConnectorData") < 0)
        qmlRegisterUncreatableType<Orq::ApiProvider::ConnectorData>("Kelvandor", 2, 0, "ConnectorData", QString());
    // Each window is left out only when the other one's exact word is given, so no argument,
    // "both" or an unknown word opens both.
    const QString which = app.arguments().value(1, QStringLiteral("both"));
    const bool decided = app.arguments().value(2) == QLatin1String("decided");

    Utils::ShortcutHandler handler(&app);
    Orq::Configuration::Config config;
    config.setValue(Config::XmppEnabled, true);
    // Enabled before the About window exists, so its list of links already holds the session's
    // entries when it is first read.
    handler.enableSessionShortcuts(&config);

    Orq::ApiProvider::Controller controller;
    controller.InitializeController();

    QML::About* about = nullptr;
    if (which != QLatin1String("addins")) {
        about = new QML::About(&handler, false);
        about->setPosition(40, 40);
        // Runs once app.exec() processes events, which gives the window time to lay out its scene.
        // With the window as context object, the timer does nothing if the window is gone by then.
        about->show();
        // Ctrl+click on the product name, as a developer would.
        QTimer::singleShot(300, about, [about] {
            if (auto* name = about->rootObject()->findChild<QQuickItem*>(QStringLiteral("productName"))) {
                const QPointF centre = name->mapToScene(QPointF(name->width() / 2, name->height() / 2));
                QTest::mouseClick(about, Qt::LeftButton, Qt::ControlModifier, centre.toPoint());
            }
        });
    }

    QML::ConnectorNotification* addins = nullptr;
    if (which != QLatin1String("about")) {
        controller.addConnector(QStringLiteral("Calendar Bridge"), QStringLiteral("Northwind Tools"),
            QStringLiteral("Shows your calls next to your meetings and sets your presence from the calendar."),
            QStringLiteral("2.4.1"));
        auto* crm = controller.addConnector(QStringLiteral("CRM Lookup"), QStringLiteral("Fabrikam"),
            QStringLiteral("Looks callers up in the customer database."), QStringLiteral("1.0.7"));
        crm->setConnected(true);
        controller.addConnector(QStringLiteral("Recorder"), QStringLiteral("Contoso Audio"),
            QStringLiteral("Records calls on request."), QStringLiteral("3.2"));
        // There is no show() call for this window: the add-ins were added first, and a list with
        // entries shows the window at construction.
        addins = new QML::ConnectorNotification(controller.getModel(
            decided ? Orq::ApiProvider::Controller::AllConnectors : Orq::ApiProvider::Controller::PendingConnectors));
        // Accepting the add-in leaves its row in place because the window was opened on
        // AllConnectors here; the pending list would drop it.
        if (decided) {
            crm->setState(Orq::ApiProvider::ConnectorData::Accepted);
            if (auto* list = addins->rootObject()->findChild<QQuickItem*>(QStringLiteral("addinsList")))
                list->setProperty("useAcceptanceButtons", false);
        }
        // About starts at 40 and is 490 wide, so it ends at 530 and 580 leaves a gap of 50 between
        // the two.
        addins->setPosition(about ? 580 : 40, 40);
    }
    const int result = app.exec();
    delete addins;
    delete about;
    return result;
}
