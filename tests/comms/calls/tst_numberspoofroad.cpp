// A call or a chat comes in from an address that carries a contact's number without being a telephone
// address: its toaster, its window and the history never show it as that contact. Bob Tennant
// (+1 555 0102) is a contact of the signed-in user; the number from the user's own service is his.
#include "../../common/demosession.h"
#include "../../common/quickitems.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "notificationmanager.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QPointer>
#include <QQuickItem>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using QML::CommunicationNotification;

namespace {

using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;

const QString KBob = QStringLiteral("Bob Tennant");

// The newest history entry with the address; null while there is none.
Orq::Models::TimelineEntry* historyEntry(const QString& peer)
{
    Orq::Models::TimelineData* history = app()->currentSession()->timelineData();
    for (int i = 0; history && i < history->count(); ++i) {
        Orq::Models::TimelineEntry* entry = history->entryAt(i);
        if (entry && entry->address() == peer)
            return entry;
    }
    return nullptr;
}

} // namespace

class TestNumberSpoofRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
    }

    void init() { commsManager()->onDesktopVisibleChanged(true); }

    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    void peerShowsAsBobOnlyForHisAddress_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("peer");
        QTest::addColumn<bool>("isBob");

        const int call = CommunicationNotification::CallNotification;
        const int chat = CommunicationNotification::ChatNotification;
        QTest::newRow("call, his number for a host") << call << "sip:+15550102.attacker.example" << false;
        QTest::newRow("chat, his number for a resource") << chat << "attacker.example/+15550102" << false;
        QTest::newRow("call, his number at the own domain, unmarked")
            << call << "sip:+15550102@demo.quorvandel.example" << false;
        QTest::newRow("call, his number from the service") << call << "+15550102" << true;
        QTest::newRow("call, his number as a phone at the own domain")
            << call << "sip:+15550102@demo.quorvandel.example;user=phone" << true;
        QTest::newRow("chat, his address") << chat << address(QStringLiteral("bob")) << true;
    }

    void peerShowsAsBobOnlyForHisAddress()
    {
        QFETCH(int, type);
        QFETCH(QString, peer);
        QFETCH(bool, isBob);
        const Orq::Contacts::IContact* bob
            = app()->currentSession()->contactsManager()->getContactByJid(address(QStringLiteral("bob")));
        QVERIFY(bob);
        QCOMPARE(bob->displayName(), KBob);

        const QPointer<CommunicationSession> session = type == CommunicationNotification::CallNotification
            ? comms()->simulateIncomingCall(peer)
            : comms()->simulateIncomingChat(peer, QStringLiteral("Got a minute?"));
        QVERIFY(session);
        CommunicationNotification* toaster = nullptr;
        QTRY_VERIFY(toaster
            = qobject_cast<CommunicationNotification*>(TestSupport::Demo::toasters()->findNotification(session, type)));
        auto* card = qobject_cast<QQuickItem*>(toaster->rootObject());
        QVERIFY(card);
        QQuickItem* header = TestSupport::findItem(card, QStringLiteral("toasterHeader"));
        QVERIFY(header);
        if (isBob) {
            QTRY_COMPARE(header->property("text").toString(), KBob);
        } else {
            QTRY_VERIFY(!header->property("text").toString().isEmpty());
            QVERIFY2(header->property("text").toString() != KBob, "the toaster names Bob");
            // Nor is the picture beside it his (his initials, as he has no photo), nor the window's title.
            QVERIFY2(card->property("initials").toString() != bob->initials(), "the toaster shows Bob's initials");
            Utils::CommunicationSessionUiData* uiData = commsManager()->getCommsSessionUiData(session);
            QVERIFY(uiData);
            QVERIFY2(uiData->getTitle() != KBob, "the window names Bob");
            QVERIFY(session->getContact() != bob);
        }

        // A chat is in the history from its start, a call once it ended.
        if (type == CommunicationNotification::CallNotification)
            comms()->endAllSessions();
        Orq::Models::TimelineEntry* entry = nullptr;
        QTRY_VERIFY((entry = historyEntry(peer)));
        QVERIFY2((entry->displayName() == KBob) == isBob, qPrintable(entry->displayName()));
        if (!isBob)
            QVERIFY(entry->contact() != bob);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestNumberSpoofRoad)
#include "tst_numberspoofroad.moc"
