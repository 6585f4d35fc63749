// More chats than the session limit allows, through the signed-in application: the session watcher
// has the chat that takes the count over the limit ended while the new session is still being
// announced. The program lives on, keeps the sessions at the limit and shows each of them when the
// user opens its toaster.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/testmain.h"

#include "Models/tabbed_communications_model.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "notificationmanager.h"

#include <Orq/Actions/Enabler.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommunicationSession.h>

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;
using TestSupport::Demo::setConfig;
using TestSupport::Demo::toasters;
using Utils::CommunicationSessionUiData;

namespace {

using TestSupport::Demo::sessionWatcher;

// A press on the toaster's chat icon, as the user opens the chat.
bool openFromToaster(CommunicationSession* session)
{
    auto* toaster = qobject_cast<QML::CommunicationNotification*>(
        toasters()->findNotification(session, QML::CommunicationNotification::ChatNotification));
    QQuickItem* icon
        = TestSupport::findItem(toaster ? qobject_cast<QQuickItem*>(toaster->rootObject()) : nullptr, "chatIcon");
    const auto centre = [icon] { return QPointF(icon->width() / 2, icon->height() / 2); };
    if (!icon || !TestSupport::waitUntilReachable(toaster, icon, centre))
        return false;
    QTest::mouseClick(toaster, Qt::LeftButton, Qt::NoModifier, icon->mapToScene(centre()).toPoint());
    return true;
}

QString peer(int index)
{
    return address(QStringLiteral("sender%1").arg(index));
}

} // namespace

class TestSessionLimit : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        commsManager()->onDesktopVisibleChanged(true);
    }

    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
        QTRY_VERIFY(commsManager()->getCommsWindows().isEmpty());
        QCOMPARE(commsManager()->getTabbedCommunicationsModel()->rowCount(), 0);
    }

    void chatsBeyondTheLimit_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<bool>("inWindows");
        QTest::newRow("tabs") << QString() << false;
        QTest::newRow("windows") << QStringLiteral("always") << true;
    }

    void chatsBeyondTheLimit()
    {
        QFETCH(QString, policy);
        QFETCH(bool, inWindows);
        setConfig(Config::CommsWindowPolicy, policy);
        TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
        // The limit's number of sessions may be open: the stranger's chat that goes over it is the
        // one ended.
        const int limit = sessionWatcher()->limit();
        const int kept = limit;
        QVERIFY(kept > 0);

        QList<QPointer<CommunicationSession>> sessions;
        for (int i = 0; i < limit + 1; ++i)
            sessions << comms()->simulateIncomingChat(peer(i), QStringLiteral("Hello from %1").arg(i));

        QCOMPARE(comms()->sessions().size(), kept);
        QVERIFY(!sessionWatcher()->isEnabled());
        for (int i = 0; i < sessions.size(); ++i) {
            const bool staying = i < kept;
            QVERIFY2(sessions.at(i), qPrintable(peer(i)));
            QCOMPARE(sessions.at(i)->hasEnded(), !staying);
            QCOMPARE(comms()->sessions().contains(sessions.at(i)), staying);
            QCOMPARE(commsManager()->getCommsSessionUiData(sessions.at(i)) != nullptr, staying);
        }
        QCOMPARE(commsManager()->getAllCommsSessionUiData().size(), kept);
        QCOMPARE(commsManager()->getCommunicationsModel()->rowCount(), kept);
        QCOMPARE(app()->getMainWindow()->activeCommsModel()->rowCount(), kept);
        // The ended one goes on a later turn, and nothing of it is left behind.
        QTRY_VERIFY(sessions.at(limit).isNull());

        for (int i = 0; i < kept; ++i)
            QVERIFY2(openFromToaster(sessions.at(i)), qPrintable(peer(i)));

        Models::TabbedCommunicationsModel* tabs = commsManager()->getTabbedCommunicationsModel();
        QTRY_COMPARE(commsManager()->getCommsWindows().size(), inWindows ? kept : 0);
        QCOMPARE(tabs->rowCount(), inWindows ? 0 : kept);
        for (int i = 0; i < kept; ++i) {
            CommunicationSessionUiData* uiData = commsManager()->getCommsSessionUiData(sessions.at(i));
            QVERIFY(uiData);
            QVERIFY2(uiData->isUiVisible(), qPrintable(peer(i)));
            QCOMPARE(uiData->getTitle(), peer(i));
            if (inWindows) {
                QML::CommunicationsWindow* window = commsManager()->getCommsWindow(sessions.at(i));
                QVERIFY2(window && window->isVisible(), qPrintable(peer(i)));
                QCOMPARE(window->getUiData(), uiData);
            } else {
                bool listed = false;
                for (int row = 0; row < tabs->rowCount() && !listed; ++row)
                    listed = tabs->getUiData(row) == uiData;
                QVERIFY2(listed, qPrintable(peer(i)));
            }
        }
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestSessionLimit)
#include "tst_sessionlimit.moc"
