// A call handed on from the context menu of its tab in the main window: the menu key opens it, and
// the mouse picks Transfer to and then the user's other call, which joins the two far ends; or New,
// which opens the contact picker, and the call goes to the contact picked there.
#include "../../common/demosession.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/testmain.h"
#include "tabmenu.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QPointer>
#include <QQuickItem>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::clickNow;
using TestSupport::collect;
using TestSupport::drawnEntries;
using TestSupport::findItem;
using TestSupport::typeText;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;
using TestSupport::Demo::setConfig;
using Utils::Menu::MenuItem;
using namespace TestSupport::TabMenu;

namespace {

} // namespace

// Hands a connected call on through clicks and typing in a shown main window and judges the
// outcome by what the call's session reports at the end. Each test takes a call and its tab data
// from connectedCall, opens the transfer menu on that tab and clicks one entry. A listener on
// callStateChanged notes the transfer target the moment the call ends, because the session may be
// gone by the time the test looks. Both tests share one sign-in and one window, so cleanup has to
// leave no menu and no session behind.
class TestTargetMenuRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

    // A call out to the person, answered, shown as a tab of the main window.
    Utils::CommunicationSessionUiData* connectedCall(const QString& person, QPointer<CommunicationSession>& session)
    {
        session = TestSupport::Road::answeredCall(person);
        Utils::CommunicationSessionUiData* uiData = session ? commsManager()->getCommsSessionUiData(session) : nullptr;
        // The tab may appear later than the session's UI data, and the menu is opened from the
        // tab. A failed call and a missing tab both come back as null, so callers test one
        // pointer.
        if (!uiData || !QTest::qWaitFor([uiData] { return tabOf(uiData); }))
            return nullptr;
        return uiData;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
        setConfig(Config::CommsWindowPolicy, QString());
        // The transfer entry depends on this setting; with it off the menus offer only the
        // conference.
        setConfig(Config::CallTransfer, true);
        mainWindow()->resize(1000, 700);
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void cleanup()
    {
        QVERIFY(TestSupport::closeMenus());
        comms()->endAllSessions();
        // The UI data can outlast the request to end the sessions, so the next test waits until
        // the list is empty.
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    void transferToTheOtherCall()
    {
        // Collects from here on, so it has to exist before the call and its menu are shown.
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> own;
        QPointer<CommunicationSession> other;
        Utils::CommunicationSessionUiData* uiData = connectedCall(QStringLiteral("ines.carvalho"), own);
        QVERIFY(uiData);
        QVERIFY(connectedCall(QStringLiteral("kwame.asante"), other));
        // A QPointer does not keep the call alive and turns null when the call is destroyed, which
        // the waits below count as ended.
        QPointer<CallBase> ownCall = own->getCall().data();
        QPointer<CallBase> otherCall = other->getCall().data();
        QString transferredTo;
        // Context object of the connection: declared after transferredTo, it is destroyed first
        // and takes the connection with it, so the lambda cannot write to a string that is gone.
        QObject listening;
        connect(ownCall.data(), &CallBase::callStateChanged, &listening,
            [&transferredTo, own](Orq::MediaEngine::CallBase*, int state) {
                if (state == CallBase::Ended && own)
                    transferredTo = own->lastTransferTarget();
            });

        Utils::Menu::MenuModel* model = nullptr;
        QObject* transferMenu = openTransferMenu(uiData, model);
        QVERIFY2(transferMenu, "the tab's menu offers Transfer to");
        MenuItem* target = shownEntry(model, QStringLiteral("Kwame Asante"));
        QVERIFY2(target, "the other call is a target");
        QVERIFY(shownEntry(model, QStringLiteral("New")));
        // The model holds MenuItem objects, while a click needs the item drawn for the entry; the
        // index in the model links the two.
        QQuickItem* visual = drawnItem(transferMenu, model->indexOf(target));
        QVERIFY(visual);
        clickNow(visual->window(), visual);

        QTRY_VERIFY(!ownCall || ownCall->getCallState() == CallBase::Ended);
        QCOMPARE(transferredTo, address(QStringLiteral("kwame.asante")));
        // Joining the far ends takes the user out of both calls, so the second call has to end as
        // well.
        QTRY_VERIFY(!otherCall || otherCall->getCallState() == CallBase::Ended);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void transferToAContact()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData = connectedCall(QStringLiteral("yuki.tanaka"), session);
        QVERIFY(uiData);
        QPointer<CallBase> call = session->getCall().data();
        QString transferredTo;
        QObject listening;
        connect(call.data(), &CallBase::callStateChanged, &listening,
            [&transferredTo, session](Orq::MediaEngine::CallBase*, int state) {
                if (state == CallBase::Ended && session)
                    transferredTo = session->lastTransferTarget();
            });

        Utils::Menu::MenuModel* model = nullptr;
        QObject* transferMenu = openTransferMenu(uiData, model);
        QVERIFY2(transferMenu, "the tab's menu offers Transfer to");
        MenuItem* newEntry = shownEntry(model, QStringLiteral("New"));
        QVERIFY(newEntry);
        QQuickItem* visual = drawnItem(transferMenu, model->indexOf(newEntry));
        QVERIFY(visual);
        clickNow(visual->window(), visual);

        // New transfers nothing by itself; it only brings up the picker in the call's own view.
        QTRY_VERIFY(uiData->isCallTransferVisible());
        QQuickItem* search = nullptr;
        // Looked up again on each try, since the field may not exist yet. Focus matters because
        // the typed keys are sent to the window, not to the field.
        QTRY_VERIFY((search = sceneItem(uiData, QStringLiteral("pickerSearch"))) && search->hasActiveFocus());
        typeText(mainWindow(), QStringLiteral("Hannah"));
        QQuickItem* row = nullptr;
        // The rows are collected afresh on each try because the list changes as the search narrows
        // it; hidden rows are passed over.
        QTRY_VERIFY([&] {
            QList<QQuickItem*> rows;
            collect(sceneItem(uiData, QStringLiteral("pickerList")), QStringLiteral("pickerRow"), rows);
            for (QQuickItem* candidate : qAsConst(rows)) {
                if (candidate->isVisible() && candidate->property("name").toString() == "Hannah Lindqvist")
                    row = candidate;
            }
            return row != nullptr;
        }());
        QVERIFY(TestSupport::click(mainWindow(), row));

        // Only the listener fills this string, so a value here means that the call has ended with
        // a target.
        QTRY_VERIFY(!transferredTo.isEmpty());
        const Orq::Contacts::IContact* hannah
            = app()->currentSession()->contactsManager()->getContactByJid(address(QStringLiteral("hannah.lindqvist")));
        QVERIFY(hannah);
        // A contact picked in the picker is called at its callable address, so that is compared
        // and not the address used to look it up.
        QCOMPARE(transferredTo, hannah->callableAddress());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestTargetMenuRoad)
#include "tst_targetmenuroad.moc"
