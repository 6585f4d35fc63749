// Whom a call is with, as erin meets it from the demo events file: the call's toaster, its tab, the
// header of its view, its row among the running communications and the hub beside it all give the
// other party one name (an executive's caller with the executive named in the toaster, a caller who
// withheld the number as the configuration names such callers, the new party of a call handed on, a
// name the service found for an address at a foreign host with that host); and the toaster's
// auto-answer countdown stays clear of its buttons.
#include "../../common/demosession.h"
#include "../../common/eventplaying.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "shots.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"
#include "notificationmanager.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Orq::Controllers::CommunicationSession;
using TestSupport::Demo::address;
using TestSupport::Demo::comms;
using TestSupport::Events::play;
using TestSupport::Road::mainWindow;
using TestSupport::Road::sessionItem;

// A web view's first page starts the browser engine: far slower than a frame.
const int KNamesPageTimeout = 60000;

// The newest session that rings with a shown toaster, or null.
CommunicationSession* ringingSession()
{
    const QList<CommunicationSession*> sessions = comms()->sessions();
    return sessions.isEmpty() || sessions.constLast()->hasEnded() ? nullptr : sessions.constLast();
}

QML::CommunicationNotification* callToasterOf(CommunicationSession* session)
{
    auto* toaster = session
        ? qobject_cast<QML::CommunicationNotification*>(
            TestSupport::Demo::toasters()->findNotification(session, QML::CommunicationNotification::CallNotification))
        : nullptr;
    return toaster && toaster->isVisible() ? toaster : nullptr;
}

QString textOf(QQuickItem* item)
{
    return item && item->isVisible() ? item->property("text").toString() : QString();
}

QString toasterLine(QML::CommunicationNotification* toaster, const QString& line)
{
    return toaster ? textOf(TestSupport::findItem(toaster->contentItem(), line)) : QString();
}

// The name the session's row among the running communications reads.
QString rowName(const CommunicationSession* session)
{
    QList<QQuickItem*> rows;
    TestSupport::collect(mainWindow()->contentItem(), QStringLiteral("activeCommRow"), rows);
    for (QQuickItem* row : qAsConst(rows)) {
        if (row->property("session").value<QObject*>() == session)
            return textOf(TestSupport::findItem(row, QStringLiteral("activeCommName")));
    }
    return QString();
}

QString tabTitle(const Utils::CommunicationSessionUiData* uiData)
{
    QQuickItem* tab = TestSupport::Road::tabOf(uiData);
    return tab ? textOf(TestSupport::findItem(tab, QStringLiteral("tabTitle"))) : QString();
}

// The person the hub's page was told of.
QString hubName(Utils::CommunicationSessionUiData* uiData)
{
    QQuickItem* web = sessionItem(uiData, QStringLiteral("hubWebView"));
    const QString title = web ? web->property("title").toString() : QString();
    return QJsonDocument::fromJson(title.toUtf8())
        .object()
        .value(QStringLiteral("buddy_profile"))
        .toObject()
        .value(QStringLiteral("name"))
        .toString();
}

QRectF sceneRectOf(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

class TestCallPartyNamesRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QTemporaryDir m_Folder;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Events::useQuietEventsFile(m_Folder));
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("erin")));
        comms()->setPeerAnswerDelay(-1);
        mainWindow()->resize(1100, 700);
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void cleanup() { QVERIFY(TestSupport::Road::endCommunications()); }

    void callPartyIsNamedAlike_data()
    {
        QTest::addColumn<QString>("lines");
        // Played once the call is answered.
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("detail");
        // The name of the row and the hub, and the title of the tab and the call's view.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        // Whether the hub shows beside the call: only a caller the service has a contact of from the start has
        // a profile to show.
        QTest::addColumn<bool>("hub");

        const QString executive = address(QStringLiteral("rafael.moreno"));
        const QString mateo = address(QStringLiteral("mateo.ibarra"));
        QTest::newRow("executive call") << "0 execcall " + executive + ' ' + address(QStringLiteral("yuki.tanaka"))
                                        << QString() << "Executive Call (Rafael Moreno)"
                                        << "Yuki Tanaka - Incoming call"
                                        << "Yuki Tanaka"
                                        << "Yuki Tanaka (yuki.tanaka)" << true;
        QTest::newRow("executive call on the desk phone")
            << "0 execcall " + executive + " +15550131 deskphone" << QString() << "Executive Call (Rafael Moreno)"
            << "Rosa Tennant - Incoming call"
            << "Rosa Tennant"
            << "Rosa Tennant (+15550131)" << true;
        QTest::newRow("private caller") << "0 withheldcall private" << QString() << "Private"
                                        << "Incoming call"
                                        << "Private"
                                        << "Private" << false;
        QTest::newRow("unavailable caller") << "0 withheldcall unavailable" << QString() << "Unavailable"
                                            << "Incoming call"
                                            << "Unavailable"
                                            << "Unavailable" << false;
        QTest::newRow("call handed on by the peer")
            << "0 call " + mateo << "0 transferred " + mateo + ' ' + address(QStringLiteral("priya.raman"))
            << "Mateo Ibarra" << QString() << "Priya Raman"
            << "Priya Raman" << true;
        QTest::newRow("name the service found for a foreign address")
            << "0 call sip:eve@attacker.example"
            << "0 callername sip:eve@attacker.example Bob Tennant"
            << "eve (attacker.example)" << QString() << "Bob Tennant (attacker.example)"
            << "Bob Tennant (attacker.example)" << false;
    }

    void callPartyIsNamedAlike()
    {
        QFETCH(QString, lines);
        QFETCH(QString, then);
        QFETCH(QString, header);
        QFETCH(QString, detail);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(bool, hub);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(play(lines));
        QPointer<CommunicationSession> session;
        QML::CommunicationNotification* toaster = nullptr;
        QTRY_VERIFY((session = ringingSession()) && (toaster = callToasterOf(session)));
        QTRY_COMPARE(toasterLine(toaster, QStringLiteral("toasterHeader")), header);
        if (!detail.isEmpty())
            QCOMPARE(toasterLine(toaster, QStringLiteral("toasterDetail")), detail);
        QVERIFY(QTest::qWaitForWindowExposed(toaster));
        saveShot(toaster, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        // The ringing call's row reads as the toaster's header, or as its caller for an executive's.
        QTRY_COMPARE(rowName(session), header.startsWith(QLatin1String("Executive Call")) ? name : header);

        QVERIFY(
            TestSupport::click(toaster, TestSupport::findItem(toaster->contentItem(), QStringLiteral("acceptButton"))));
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
        QVERIFY(uiData);
        QTRY_VERIFY(uiData->isConnected() && uiData->isUiVisible() && TestSupport::Road::tabOf(uiData));
        if (!then.isEmpty())
            QVERIFY(play(then));

        QTRY_COMPARE(tabTitle(uiData), title);
        QTRY_COMPARE(textOf(sessionItem(uiData, QStringLiteral("callTitle"))), title);
        QTRY_COMPARE(rowName(session), name);
        if (hub)
            QTRY_COMPARE_WITH_TIMEOUT(hubName(uiData), name, KNamesPageTimeout);
        else
            QVERIFY2(!sessionItem(uiData, QStringLiteral("hubWebView")), qPrintable(hubName(uiData)));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A call the service answers by itself counts down in its toaster, in a line of its own above
    // the answer buttons.
    void autoAnswerCountdownClearsTheButtons()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(play("0 call " + address(QStringLiteral("mateo.ibarra")) + " autoanswer 600"));
        QPointer<CommunicationSession> session;
        QML::CommunicationNotification* toaster = nullptr;
        QTRY_VERIFY((session = ringingSession()) && (toaster = callToasterOf(session)));
        QVERIFY(QTest::qWaitForWindowExposed(toaster));
        QQuickItem* countdown = TestSupport::findItem(toaster->contentItem(), QStringLiteral("toasterMessage"));
        QVERIFY(countdown);
        QTRY_VERIFY(textOf(countdown).startsWith(QLatin1String("Auto-accepted in ")));
        QQuickItem* card = qobject_cast<QQuickItem*>(toaster->rootObject());
        QVERIFY(card);
        QTRY_COMPARE(toaster->height(), qRound(card->height()));
        saveShot(toaster, QStringLiteral("auto-answer-toaster"));

        const QRectF line = sceneRectOf(countdown);
        QVERIFY2(!countdown->property("truncated").toBool(), qPrintable(textOf(countdown)));
        QVERIFY2(line.bottom() <= toaster->height(), "the countdown lies inside the toaster");
        for (const char* name : {"acceptButton", "declineButton", "videoButton"}) {
            QQuickItem* button = TestSupport::findItem(toaster->contentItem(), QLatin1String(name));
            QVERIFY(button);
            if (!button->isVisible())
                continue;
            QVERIFY2(!line.intersects(sceneRectOf(button)),
                qPrintable(QStringLiteral("the countdown lies under %1").arg(QLatin1String(name))));
        }
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCallPartyNamesRoad)
#include "tst_callpartynamesroad.moc"
