// A call handed on to what the user pastes into the Transfer picker: a number or an address copied
// from a document comes without the blanks and brackets it was written with, a name stays a name,
// and Enter hands the call on to it.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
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

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::Road::mainWindow;
using TestSupport::Road::sessionItem;

// Pastes text from the clipboard into a live call's transfer picker and checks two results: what
// the search field then holds, and where the call went once Enter is pressed. Sign-in and the
// window are set up once and shared by the rows, while each row places its own call and cleanup()
// ends it again. The transfer's result is caught from the call's state signal, as the session may
// be gone soon after the call ends.
class TestPastedTargetRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        TestSupport::Demo::comms()->setPeerAnswerDelay(-1);
        // With an empty policy a session opens as a tab of the main window, which is where the
        // test sends its clicks and keys.
        TestSupport::Demo::setConfig(Orq::Configuration::ConfigId::CommsWindowPolicy, QString());
        mainWindow()->resize(1000, 700);
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void cleanup()
    {
        // The clipboard belongs to the whole application, so a row's text would otherwise outlast
        // it. This runs after a failed row too.
        QGuiApplication::clipboard()->clear();
        QVERIFY(TestSupport::Road::endCommunications());
    }

    void transferToPastedTarget_data()
    {
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("pasted");
        // Empty: the call goes to the contact the picker found for the pasted text.
        QTest::addColumn<QString>("target");
        // The parameter after the semicolon has to survive the paste: only the blanks and the line
        // break around the address are dropped.
        const QString sip = QStringLiteral("sip:lena.brandt@partners.example;transport=tls");
        QTest::newRow("number with blanks and brackets") << "+44 (20) 7946 0958"
                                                         << "+442079460958"
                                                         << "+442079460958";
        QTest::newRow("tel: link") << " tel:+44 20 7946 0958\n"
                                   << "tel:+442079460958"
                                   << "tel:+442079460958";
        QTest::newRow("sip: address with parameters") << "  " + sip + "\n" << sip << sip;
        QTest::newRow("a name") << "Hannah Lindqvist"
                                << "Hannah Lindqvist" << QString();
    }

    void transferToPastedTarget()
    {
        QFETCH(QString, copied);
        QFETCH(QString, pasted);
        QFETCH(QString, target);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> call;
        Utils::CommunicationSessionUiData* uiData = TestSupport::Road::shownCall(QStringLiteral("kwame.asante"), call);
        QVERIFY(uiData);
        QQuickItem* transfer = nullptr;
        // The macro evaluates the whole expression again on each try, so the button is looked up
        // afresh until it exists and is visible.
        QTRY_VERIFY((transfer = sessionItem(uiData, QStringLiteral("transferButton"))) && transfer->isVisible());
        QVERIFY(TestSupport::click(mainWindow(), transfer));
        QQuickItem* field = nullptr;
        // The key events below go to the window, which passes them to the item with active focus;
        // without this wait the paste could land elsewhere.
        QTRY_VERIFY((field = sessionItem(uiData, QStringLiteral("pickerSearch"))) && field->hasActiveFocus());

        QGuiApplication::clipboard()->setText(copied);
        QTest::keyClick(mainWindow(), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(field->property("text").toString(), pasted);
        // Only the name row comes here. QFETCH made a local copy, so filling in the target leaves
        // the data table as it was.
        if (target.isEmpty()) {
            const Orq::Contacts::IContact* person
                = TestSupport::Demo::app()->currentSession()->contactsManager()->getContactByJid(
                    TestSupport::Demo::address(QStringLiteral("hannah.lindqvist")));
            QVERIFY(person);
            target = person->callableAddress();
            // Enter must not come before the search has listed the contact, or there would be no
            // row for it to take.
            QTRY_VERIFY(TestSupport::Road::pickerRow(uiData, pasted));
        }
        // The service hands the call on and ends it.
        QString transferredTo;
        // Connected before Enter is pressed, so that the end of the call cannot be missed. The
        // session is captured as a QPointer, which turns null if the session is deleted first.
        connect(
            call->getCall().data(), &CallBase::callStateChanged, this, [&transferredTo, call](CallBase*, int state) {
                if (state == CallBase::Ended && call)
                    transferredTo = call->lastTransferTarget();
            });
        QTest::keyClick(mainWindow(), Qt::Key_Return);
        // The text starts out empty and is set only at the call's end, so this waits for the
        // transfer itself.
        QTRY_COMPARE(transferredTo, target);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestPastedTargetRoad)
#include "tst_pastedtargetroad.moc"
