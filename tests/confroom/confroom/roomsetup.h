#pragma once

// A room device set up by hand: the wizard of a first start signs the room's account in, accepts
// the agreement, connects the account's own Exchange calendar or none, and ends; the room's window
// is then up.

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

inline bool waitAndClick(QQuickView* window, const char* name)
{
    return QTest::qWaitFor([window, name] { return shown(window, name); })
        && clickItem(window, QString::fromLatin1(name));
}

// The account's Exchange calendar, signed in on its page, its first calendar chosen.
inline bool connectCalendar(QQuickView* wizard, const QString& user)
{
    if (!waitAndClick(wizard, "setupExchangeCalendar") || !clickItem(wizard, QStringLiteral("setupNextButton"))
        || !waitAndClick(wizard, "setupCalendarEmailInput"))
        return false;
    typeText(wizard, Demo::address(user));
    if (!clickItem(wizard, QStringLiteral("setupCalendarPasswordInput")))
        return false;
    typeText(wizard, user);
    return clickItem(wizard, QStringLiteral("setupCalendarConnectButton")) && waitAndClick(wizard, "setupCalendar0");
}

// The wizard's first pages: the room's account signed in and the agreement accepted; false when a
// step did not come.
inline bool signInThroughSetup(const QString& user = QStringLiteral("alice"))
{
    Application* app = Demo::app();
    if (!app->isConferenceRoomMode() || !app->initialize())
        return false;
    app->client()->service()->setStepDelay(0);
    QML::ConferenceRoom::ConferenceRoomAdminUi* wizard = app->conferenceRoomSetup();
    if (!wizard)
        return false;
    wizard->requestActivate();
    if (!QTest::qWaitForWindowActive(wizard) || !clickItem(wizard, QStringLiteral("setupUserNameInput")))
        return false;
    typeText(wizard, user);
    if (!clickItem(wizard, QStringLiteral("setupPasswordInput")))
        return false;
    typeText(wizard, user);
    return clickItem(wizard, QStringLiteral("setupSignInButton")) && waitAndClick(wizard, "setupAcceptEulaButton");
}

// The wizard's remaining pages to its end, where the room's window is up; false when a step did not come.
inline bool finishSetup(const QString& user = QStringLiteral("alice"), bool withCalendar = false)
{
    using Admin = QML::ConferenceRoom::ConferenceRoomAdminUi;
    Application* app = Demo::app();
    Admin* wizard = app->conferenceRoomSetup();
    if (!wizard)
        return false;
    if (withCalendar ? !connectCalendar(wizard, user) : !waitAndClick(wizard, "setupNoCalendar"))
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

// False when a step of the wizard did not come.
inline bool setUpRoom(const QString& user = QStringLiteral("alice"), bool withCalendar = false)
{
    return signInThroughSetup(user) && finishSetup(user, withCalendar);
}

} // namespace ConfRoom
} // namespace TestSupport
