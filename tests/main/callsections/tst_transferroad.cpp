// A call handed on through the Transfer To submenu of its window's Communication menu, worked with
// the mouse: the user's other call is listed there by its peer's name, and picking it joins the two
// far ends and ends both calls for the user.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>

#include <QPointer>
#include <QQuickItem>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::clickNow;
using TestSupport::drawnEntries;
using TestSupport::Demo::address;
using TestSupport::Demo::comms;
using TestSupport::Road::openSubmenu;
using Utils::Menu::MenuItem;
namespace MenuBar = Utils::MenuBar;
using TestSupport::Demo::commsManager;
using Config = Orq::Configuration::ConfigId;

namespace {

// Gives an answered call that also has its window, or null if either does not come about in time.
// The caller gets a plain pointer without ownership and puts it in a QPointer of its own.
CommunicationSession* connectedCall(const QString& person)
{
    const QPointer<CommunicationSession> session = TestSupport::Road::answeredCall(person);
    // The lambda holds a copy of the QPointer and tests it on each poll, so a session destroyed
    // during the wait makes the condition false instead of leaving a dangling pointer.
    return session && QTest::qWaitFor([session] { return session && commsManager()->getCommsWindow(session); })
        ? session.data()
        : nullptr;
}

} // namespace

// The test needs two connected calls at once: the one whose menu is used, and the one that appears
// in that menu as the target.
class TestTransferRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        // Each call in a window of its own, with its own menu bar.
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Log | TestSupport::Road::PeersAnswerOnRequest,
            {{Orq::Configuration::ConfigId::CommsWindowPolicy, QStringLiteral("always")},
                {Config::CallTransfer, true}}));
    }

    void cleanup()
    {
        // A test that fails halfway can leave a menu open, so menus are closed while the calls and
        // their windows still exist.
        QVERIFY(TestSupport::closeMenus());
        QVERIFY(TestSupport::Road::endCommunications());
    }

    void transferToTheOtherCall()
    {
        QPointer<CommunicationSession> own = connectedCall(QStringLiteral("ines.carvalho"));
        QVERIFY(own);
        QPointer<CommunicationSession> other = connectedCall(QStringLiteral("kwame.asante"));
        QVERIFY(other);
        // The calls are watched apart from their sessions. A QPointer does not keep a call alive,
        // so the waits at the end accept either a call that has ended or one already destroyed.
        QPointer<CallBase> ownCall = own->getCall().data();
        QPointer<CallBase> otherCall = other->getCall().data();

        QML::CommunicationsWindow* window = commsManager()->getCommsWindow(own);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        TestSupport::QmlMessages qml(window->engine());
        auto* handler
            = qobject_cast<Utils::MenuBarHandler*>(commsManager()->getCommsSessionUiData(own)->getMenuBarHandler());
        QVERIFY(handler);
        MenuItem* communication = handler->getMenuItem(MenuBar::MenuId::ECommunication);
        MenuItem* transferTo = handler->getMenuItem(MenuBar::MenuId::ETransferTo);
        QVERIFY(communication && transferTo);
        // Looks the entry up in the model first, by display name; the same entry is found again on
        // screen through its row further down.
        MenuItem* target = TestSupport::findShown(
            transferTo->getMenuModel(), handler->getWindowContext(), QStringLiteral("Kwame Asante"));
        QVERIFY2(target, "the other call is offered");

        // Where the call went is read as it ends: the session goes soon after.
        QString transferredTo;
        // Serves as the context of the connection. Declared after transferredTo, it is destroyed
        // before it, and the connection goes with it, so the lambda cannot write to a string that
        // no longer exists.
        QObject listening;
        connect(ownCall.data(), &CallBase::callStateChanged, &listening,
            [&transferredTo, own](Orq::MediaEngine::CallBase*, int state) {
                if (state == CallBase::Ended && own)
                    transferredTo = own->lastTransferTarget();
            });
        QObject* menu = TestSupport::openBarMenu(window, communication);
        QVERIFY(menu);
        // Rows on screen are addressed by their index in the model, so the submenu is opened at
        // the index its item has in the parent menu.
        QObject* transferMenu = openSubmenu(menu, communication->getMenuModel()->indexOf(transferTo));
        QVERIFY(transferMenu);
        // value() gives null for a row that is not drawn, and the check below then fails cleanly
        // instead of dereferencing it.
        QObject* drawn = drawnEntries(transferMenu).value(transferTo->getMenuModel()->indexOf(target));
        QQuickItem* visual = drawn ? drawn->property("__visualItem").value<QQuickItem*>() : nullptr;
        QVERIFY(visual && visual->window());
        // An entry can exist before the menu is laid out; with no height there would be nothing to
        // click.
        QTRY_VERIFY(visual->isVisible() && visual->height() > 0);
        // The click goes to the window the entry is drawn in, which need not be the call's own
        // window when the menu is a popup.
        clickNow(visual->window(), visual);

        QTRY_VERIFY(!ownCall || ownCall->getCallState() == CallBase::Ended);
        // Needs no wait of its own, because the handler filled the string while the call was
        // changing to Ended.
        QCOMPARE(transferredTo, address(QStringLiteral("kwame.asante")));
        QTRY_VERIFY(!otherCall || otherCall->getCallState() == CallBase::Ended);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestTransferRoad)
#include "tst_transferroad.moc"
