// Strangers flood a signed-in user with chats of long texts through the service's own events. The
// chats kept on this computer cost each new chat only the look-up of its own conversation, whatever
// the store holds, and what the store keeps on disk stays within its bounds: nothing of what the
// service let go, at most so many messages of one person and in all. The kept messages come back in
// the next session.
#include "../../common/eventplaying.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include "Providers/menu_action_provider.h"
#include "application.h"

#include <Orq/Actions/Enabler.h>
#include <Orq/Client.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/CommsStore.h>

#include <QAction>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopedPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Orq::Controllers::CommsSessionController;
using Orq::Simulation::CommsStore;
using TestSupport::Demo::app;

namespace {

const int KFloodStrangers = 1000;
// Long enough to make a look-up that reads the whole store slow to a person.
const int KLongText = 3000;
const int KChattyMessages = 150;

Orq::Sessions::SessionManagerBase* storeSession()
{
    return app()->currentSession();
}

CommsStore* store()
{
    return storeSession() ? storeSession()->commsStore() : nullptr;
}

// The kept lines of the store's file by the address they belong to, as the file holds them.
QHash<QString, int> storedLinesByAddress()
{
    QHash<QString, int> lines;
    QFile file(Orq::Settings::path(Orq::Settings::UserSettings) + QStringLiteral("/comms.db"));
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    while (!file.atEnd()) {
        const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
        ++lines[line.value(QStringLiteral("address")).toString().toLower()];
    }
    return lines;
}

int storedLineCount(const QHash<QString, int>& lines)
{
    int sum = 0;
    for (int count : lines)
        sum += count;
    return sum;
}

// What the store reads to answer a new stranger's chat, brought by the service's chat event.
qint64 lookUpOfNewChat(const QString& stranger)
{
    const qint64 before = store()->lookUpLinesRead();
    if (!TestSupport::Events::play(QStringLiteral("0 chat %1 Hello there").arg(stranger)))
        return -1;
    // Seen in the file itself, so that the waiting reads nothing through the store.
    if (!QTest::qWaitFor([&stranger] { return storedLinesByAddress().contains(stranger); }))
        return -1;
    return store()->lookUpLinesRead() - before;
}

} // namespace

class TestChatStoreFlood : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QTemporaryDir m_Events;
    // The people whose held messages the service let go.
    QScopedPointer<QSignalSpy> m_LetGo;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Events::useQuietEventsFile(m_Events));
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
        QVERIFY(store());
        m_LetGo.reset(new QSignalSpy(TestSupport::Demo::comms(), &CommsSessionController::heldMessagesDropped));
    }

    void newChatDoesNotReadTheWholeStore();
    void oneChatKeepsItsNewestMessages();
    void diskHoldsNothingTheServiceLetGo();
    void keptMessagesComeBackAfterSignIn();
};

void TestChatStoreFlood::newChatDoesNotReadTheWholeStore()
{
    const qint64 beforeFlood = lookUpOfNewChat(QStringLiteral("early@elsewhere.example"));
    QVERIFY(beforeFlood >= 0);

    const QString longText(KLongText, QLatin1Char('x'));
    QVERIFY(TestSupport::Events::play(QStringLiteral("0 chats %1 %2%n@elsewhere.example %3")
                                          .arg(KFloodStrangers)
                                          .arg(QString(KLongText, QLatin1Char('a')), longText)));
    QVERIFY2(storedLineCount(storedLinesByAddress()) > KFloodStrangers / 2, "the flood reached the store");

    const qint64 afterFlood = lookUpOfNewChat(QStringLiteral("late@elsewhere.example"));
    // A new chat reads what the store keeps of it, nothing, and at most what it lets go of the one
    // person the service stops holding for.
    QCOMPARE(beforeFlood, 0);
    QVERIFY2(afterFlood <= CommsStore::KKeptPerPeer, qPrintable(QString::number(afterFlood)));
}

void TestChatStoreFlood::oneChatKeepsItsNewestMessages()
{
    const QString hannah = TestSupport::Demo::address(QStringLiteral("hannah.lindqvist"));
    QStringList lines;
    for (int i = 1; i <= KChattyMessages; ++i)
        lines << QStringLiteral("0 chat %1 Message %2").arg(hannah).arg(i);
    QVERIFY(TestSupport::Events::play(lines.join(QLatin1Char('\n'))));
    QTRY_COMPARE(store()->history(hannah).size(), CommsStore::KKeptPerPeer);
    QCOMPARE(store()->history(hannah).last().text, QStringLiteral("Message %1").arg(KChattyMessages));
    QTRY_VERIFY_WITH_TIMEOUT(storedLinesByAddress().value(hannah.toLower()) == CommsStore::KKeptPerPeer, 10000);
}

// The strangers past the session limit have their chats closed; the service holds the messages of
// the last ones and lets the first go, and so does the store.
void TestChatStoreFlood::diskHoldsNothingTheServiceLetGo()
{
    QHash<QString, int> lines;
    QTRY_VERIFY_WITH_TIMEOUT(storedLineCount(lines = storedLinesByAddress()) <= CommsStore::KKeptMessages, 10000);
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        QVERIFY2(it.value() <= CommsStore::KKeptPerPeer, qPrintable(it.key().right(40)));

    // Each stranger past the limit and past the peers the service holds for is let go.
    const int limit = app()->providersFactory()->getCommsSessionWatcherEnabler()->limit();
    QVERIFY(m_LetGo->size() >= KFloodStrangers - limit - CommsSessionController::KHeldPeers);
    QSet<QString> letGo;
    for (const QList<QVariant>& dropped : qAsConst(*m_LetGo))
        letGo.insert(dropped.at(0).toString().toLower());
    // The file is rewritten once the messages pause.
    QTRY_VERIFY_WITH_TIMEOUT(!storedLinesByAddress().contains(*letGo.cbegin()), 10000);
    lines = storedLinesByAddress();
    for (const QString& peer : qAsConst(letGo))
        QVERIFY2(!lines.contains(peer), qPrintable(peer.right(40)));
    QVERIFY2(lines.size() > KFloodStrangers - letGo.size() - limit, "the messages the service holds are kept");
}

void TestChatStoreFlood::keptMessagesComeBackAfterSignIn()
{
    const QString hannah = TestSupport::Demo::address(QStringLiteral("hannah.lindqvist"));
    const QString lastStranger
        = QString(KLongText, QLatin1Char('a')) + QStringLiteral("%1@elsewhere.example").arg(KFloodStrangers);
    app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
    QTRY_VERIFY(!storeSession() && app()->client()->service()->session() == nullptr);
    QVERIFY(TestSupport::Demo::signInAgain());
    QVERIFY(store());

    const QVector<Orq::Data::Message::Data> kept = store()->history(hannah);
    QCOMPARE(kept.size(), CommsStore::KKeptPerPeer);
    QCOMPARE(kept.first().text, QStringLiteral("Message %1").arg(KChattyMessages - CommsStore::KKeptPerPeer + 1));
    QCOMPARE(kept.last().text, QStringLiteral("Message %1").arg(KChattyMessages));
    QCOMPARE(store()->history(lastStranger).size(), 1);
    QCOMPARE(store()->history(lastStranger).first().text, QString(KLongText, QLatin1Char('x')));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestChatStoreFlood)
#include "tst_chatstoreflood.moc"
