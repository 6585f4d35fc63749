// Puts a call's window on screen with its Communication menu open, for looking at the menu bar
// (see ../shared/tools/screenshot): signs the demo user in, takes a call from Hannah, opens
// the call in a window of its own and opens the menu.
#include "../../common/demosession.h"
#include "../../common/menuwalk.h"
#include "../../common/testmain.h"

#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"

#include <Orq/Controllers/CommunicationSession.h>

#include <QPointer>

using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;

int main(int argc, char** argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    Application app(argc, argv);
    QML::Style style;
    if (!TestSupport::Demo::signIn())
        return 1;
    comms()->setPeerAnswerDelay(-1);
    QPointer<Orq::Controllers::CommunicationSession> session
        = comms()->simulateIncomingCall(TestSupport::Demo::address(QStringLiteral("hannah.lindqvist")));
    Utils::CommunicationSessionUiData* uiData = nullptr;
    if (!session || !QTest::qWaitFor([&] {
            uiData = session ? commsManager()->getCommsSessionUiData(session) : nullptr;
            return uiData && uiData->isRinging();
        }))
        return 1;
    uiData->answerCall();
    commsManager()->showCommsUi(session, true);
    if (!QTest::qWaitFor([uiData] { return uiData->getUiShowMode() != Utils::CommsUIDefs::NoUiShown; }))
        return 1;
    if (uiData->getUiShowMode() == Utils::CommsUIDefs::ShownInTab)
        emit uiData->detachTab();
    QML::CommunicationsWindow* window = nullptr;
    if (!QTest::qWaitFor([&] {
            const QList<QML::CommunicationsWindow*> windows = commsManager()->getCommsWindows();
            window = windows.isEmpty() ? nullptr : windows.first();
            return window != nullptr;
        }))
        return 1;
    window->setPosition(120, 80);
    window->show();
    window->requestActivate();
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    auto* store = qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler());
    if (!store || !TestSupport::openBarMenu(window, store->getMenuItem(Utils::MenuBar::MenuId::ECommunication)))
        return 1;
    return app.exec();
}
