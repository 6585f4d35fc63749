// Puts a connected call's debug window and a guest's toaster on screen over the signed-in demo
// session, for looking at them (see ../shared/tools/screenshot).
#include "demosession.h"
#include "testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/CallStatistics.h>

#include <QTest>
#include <QTimer>

using Config = Orq::Configuration::ConfigId;

// Signs in, connects one outgoing call, then schedules its debug window and a guest's request in
// an incoming chat, and runs the event loop so that they stay on screen. The exit code is 1 when
// sign-in or the call fails.
int main(int argc, char** argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    Application app(argc, argv);
    QML::Style style;
    if (!TestSupport::Demo::signIn())
        return 1;
    using TestSupport::Demo::address;
    using TestSupport::Demo::comms;
    TestSupport::Demo::setConfig(Config::CommsWindowPolicy, QStringLiteral("always"));

    // Set before the call is made; the answer comes from simulatePeerAnswer() below.
    comms()->setPeerAnswerDelay(-1);
    comms()->createCall(address(QStringLiteral("priya.raman")), true);
    // value(0) gives null for an empty list, which the next check turns into exit code 1.
    Orq::Controllers::CommunicationSession* call = comms()->sessions().value(0);
    if (!call || !comms()->simulatePeerAnswer(call))
        return 1;
    // The samples are taken here by hand, before the window opens.
    for (int i = 0; i < 12; ++i)
        call->getCall()->getStatistics()->sample();
    Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(call);
    // uiData is the timer's context: if it is deleted within the 300 ms, nothing is called.
    QTimer::singleShot(300, uiData, &Utils::CommunicationSessionUiData::showCallDebugInfoWindow);

    Orq::Controllers::CommunicationSession* chat
        = comms()->simulateIncomingChat(address(QStringLiteral("tomasz.wielgosz")), QStringLiteral("Can Robin join?"));
    chat->setChatActive(true);
    QTimer::singleShot(600, chat,
        [chat] { chat->simulateGuestRequest(QStringLiteral("Robin Fell"), QStringLiteral("robin@x.example")); });
    return app.exec();
}
