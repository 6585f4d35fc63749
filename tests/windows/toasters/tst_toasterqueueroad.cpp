// Strangers flood the user with chats, more toasters than the screen holds, and then a colleague
// writes: the colleague's toaster is the next to show, ahead of the strangers still waiting.
#include "../../common/demosession.h"
#include "../../common/eventplaying.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"
#include "notificationmanager.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>

#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using QML::CommunicationNotification;
using TestSupport::Demo::comms;
using TestSupport::Demo::toasters;

namespace {

// The chat toasters of the open sessions whose address holds the text.
QList<QPointer<CommunicationNotification>> chatToastersOf(const QString& part)
{
    // Guarded pointers, because a toaster may be destroyed while a test waits; its entry then
    // reads as null instead of dangling.
    QList<QPointer<CommunicationNotification>> found;
    for (CommunicationSession* session : comms()->sessions()) {
        if (session->hasEnded() || !session->address().contains(part))
            continue;
        // A failed lookup casts to null and is left out, so the result holds only toasters that
        // existed at this moment.
        if (auto* toaster = qobject_cast<CommunicationNotification*>(
                toasters()->findNotification(session, CommunicationNotification::ChatNotification)))
            found << toaster;
    }
    return found;
}

int waiting(const QList<QPointer<CommunicationNotification>>& toasters)
{
    // A toaster counts as waiting when it exists but is not visible; one already destroyed counts
    // neither as waiting nor as shown.
    return int(std::count_if(toasters.cbegin(), toasters.cend(),
        [](const QPointer<CommunicationNotification>& toaster) { return toaster && !toaster->isVisible(); }));
}

// The lowest toaster on the screen, or null.
CommunicationNotification* lowestShown(const QList<QPointer<CommunicationNotification>>& toasters)
{
    CommunicationNotification* lowest = nullptr;
    for (const QPointer<CommunicationNotification>& toaster : toasters) {
        // Y grows downwards, so the greatest y is the lowest toaster; between equal ones the first
        // stays.
        if (toaster && toaster->isVisible() && (!lowest || toaster->y() > lowest->y()))
            lowest = toaster;
    }
    return lowest;
}

} // namespace

class TestToasterQueueRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QTemporaryDir m_Events;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Events::useQuietEventsFile(m_Events));
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
    }

    void colleagueGoesBeforeWaitingStrangers()
    {
        QVERIFY(
            TestSupport::Events::play(QStringLiteral("0 chats 30 visitor%n@elsewhere.example Have you got a minute?")));
        QList<QPointer<CommunicationNotification>> strangers;
        // The assignment inside the condition looks the toasters up again on each try, so the
        // failure message counts those of the last try. Two must wait, so that one may still come
        // up before the colleague writes and another is left for him to pass.
        QTRY_VERIFY2(waiting(strangers = chatToastersOf(QStringLiteral("visitor"))) >= 2,
            qPrintable(
                QStringLiteral("%1 strangers' toasters, %2 waiting").arg(strangers.size()).arg(waiting(strangers))));

        QVERIFY(
            TestSupport::Events::play(QStringLiteral("0 chat mateo.ibarra@demo.quorvandel.example Lunch at noon?")));
        QPointer<CommunicationNotification> mateo;
        // The emptiness check has to come first, as constFirst() needs an element; the assignment
        // then also tests that the pointer is not null.
        QTRY_VERIFY(!chatToastersOf(QStringLiteral("mateo.ibarra")).isEmpty()
            && (mateo = chatToastersOf(QStringLiteral("mateo.ibarra")).constFirst()));
        // Places may have changed meanwhile, so the strangers are read again. With none of them
        // waiting, the colleague's turn would prove nothing about the order.
        strangers = chatToastersOf(QStringLiteral("visitor"));
        QVERIFY(waiting(strangers) >= 1);

        // The user ignores the lowest stranger's toaster, if Mateo's does not show yet: his comes next.
        if (!mateo->isVisible()) {
            CommunicationNotification* lowest = lowestShown(strangers);
            QVERIFY(lowest);
            QQuickItem* ignore = TestSupport::findItem(
                qobject_cast<QQuickItem*>(lowest->rootObject()), QStringLiteral("toasterIgnoreButton"));
            QVERIFY(ignore);
            // Taken before the click, because the click is expected to destroy the toaster; the
            // guard turning null shows that its place is free.
            QPointer<CommunicationNotification> ignored = lowest;
            QVERIFY(TestSupport::click(lowest, ignore));
            QTRY_VERIFY(ignored.isNull());
        }
        QTRY_VERIFY2(mateo && mateo->isVisible(), "a stranger's toaster showed in place of the colleague's");
        // Strangers still waiting show that the colleague went past them, and not that the queue
        // had simply run empty.
        QVERIFY(waiting(chatToastersOf(QStringLiteral("visitor"))) >= 1);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestToasterQueueRoad)
#include "tst_toasterqueueroad.moc"
