#pragma once

// A room device set up by hand: the wizard of a first start signs the room's account in, accepts
// the agreement, takes no calendar and ends; the room's window is then up.

#include "../../common/demosession.h"
#include "confroomitems.h"

#include "libqml/components/ConferenceRoom/conference_room_admin_ui.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"

#include <Orq/Client.h>
#include <Orq/Controllers/ConferenceRoomCommsSessionController.h>
#include <Orq/Simulation/Service.h>

#include <QTest>

namespace TestSupport {
namespace ConfRoom {

inline Orq::Controllers::ConferenceRoomCommsSessionController* roomComms()
{
    Orq::Sessions::SessionManagerBase* session = Demo::app()->currentSession();
    return session
        ? qobject_cast<Orq::Controllers::ConferenceRoomCommsSessionController*>(session->commsSessionController())
        : nullptr;
}

// False when a step of the wizard did not come.
inline bool setUpRoom(const QString& user = QStringLiteral("alice"))
{
    using Admin = QML::ConferenceRoom::ConferenceRoomAdminUi;
    Application* app = Demo::app();
    if (!app->isConferenceRoomMode() || !app->initialize())
        return false;
    app->client()->service()->setStepDelay(0);
    Admin* wizard = app->conferenceRoomSetup();
    if (!wizard)
        return false;
    wizard->requestActivate();
    if (!QTest::qWaitForWindowActive(wizard) || !clickItem(wizard, QStringLiteral("setupUserNameInput")))
        return false;
    typeText(wizard, user);
    if (!clickItem(wizard, QStringLiteral("setupPasswordInput")))
        return false;
    typeText(wizard, user);
    if (!clickItem(wizard, QStringLiteral("setupSignInButton"))
        || !QTest::qWaitFor([wizard] { return shown(wizard, "setupAcceptEulaButton"); })
        || !clickItem(wizard, QStringLiteral("setupAcceptEulaButton"))
        || !QTest::qWaitFor([wizard] { return shown(wizard, "setupNoCalendar"); })
        || !clickItem(wizard, QStringLiteral("setupNoCalendar")))
        return false;
    while (wizard->currentPage() != Admin::ExitPage) {
        const Admin::Page page = wizard->currentPage();
        if (!QTest::qWaitFor([wizard] { return shown(wizard, "setupNextButton"); })
            || !clickItem(wizard, QStringLiteral("setupNextButton"))
            || !QTest::qWaitFor([wizard, page] { return wizard->currentPage() != page; }))
            return false;
    }
    if (!clickItem(wizard, QStringLiteral("setupNextButton"))
        || !QTest::qWaitFor([app] { return app->conferenceRoomWindow() && roomComms(); }))
        return false;
    return QTest::qWaitForWindowExposed(app->conferenceRoomWindow());
}

} // namespace ConfRoom
} // namespace TestSupport
