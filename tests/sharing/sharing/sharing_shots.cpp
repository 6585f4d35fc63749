// Signs in as the demo user, calls someone who answers, and shows a step of desktop sharing, for a
// look at its windows (see ../shared/tools/screenshot):
//   sharing_shots [selector|panel|received]
// "selector" opens the share target selector; "panel" starts sharing the first display, which
// puts the control panel in the corner; "received" has the far end share a picture to the user.
#include "testmain.h"

#include "Providers/factory.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/YrmHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {

// A picture of a slide, as another participant might share one.
QImage slide()
{
    QImage image(1280, 720, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1280, 720);
    gradient.setColorAt(0, QColor(30, 60, 110));
    gradient.setColorAt(1, QColor(20, 120, 140));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(64);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Quarterly review"));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    Application app(argc, argv);
    QML::Style style;
    if (!app.initialize())
        return 1;
    const QString step = app.arguments().value(1, QStringLiteral("selector"));
    app.client()->service()->setStepDelay(0);
    app.signin(QStringLiteral("alice"), QStringLiteral("alice"), QString());

    auto* poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, &app, [&app, poll, step] {
        QML::MainWindow* window = app.getMainWindow();
        Providers::Factory* factory = app.providersFactory();
        if (!window || !window->rootObject() || !factory || !factory->getCommunicationsWindowManager())
            return;
        poll->stop();
        window->setPosition(40, 40);
        window->resize(1000, 700);
        Orq::Controllers::CommsSessionController* comms = app.currentSession()->commsSessionController();
        comms->createCall(QStringLiteral("ines.carvalho@demo.quorvandel.example"), false);
        QPointer<Orq::Controllers::CommunicationSession> session = comms->sessions().constLast();
        QTimer::singleShot(2500, &app, [session, factory, step] {
            Utils::CommunicationSessionUiData* uiData
                = session ? factory->getCommunicationsWindowManager()->getCommsSessionUiData(session) : nullptr;
            if (!uiData)
                return;
            if (step == QLatin1String("received")) {
                session->ensureWebCollab()->presentFrame(slide());
                return;
            }
            uiData->openYrmTargetSelector();
            if (step != QLatin1String("panel"))
                return;

            auto* share = qobject_cast<Orq::Webcollab::WebcollabNew*>(session->getWebCollab());
            auto* handler = qobject_cast<Orq::Controllers::YrmHandler*>(session->getYrmHandler());
            if (!share || !handler)
                return;
            share->setDefaultScraper();
            handler->requestSharePass();
            uiData->closeYrmTargetSelector();
        });
    });
    poll->start(50);
    return app.exec();
}
