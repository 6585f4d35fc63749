// The sound of a contact coming online: which presence changes play it, and how often.
#include "testmain.h"

#include "Utils/ContactNotification/contact_online_player.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/MediaEngine/MediaHandlerBase.h>
#include <Orq/Models/Roles.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QAbstractItemModel>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Orq::MediaEngine::SoundHandler;

namespace {

const int KOffline = Orq::Models::PresenceOffline;
const int KAvailable = Orq::Models::PresenceAvailable;
const int KAway = Orq::Models::PresenceAway;
const QString KSound = QStringLiteral(":/sounds/contact_online.wav");
const QString KEnabledKey = QStringLiteral("settings/sounds/contactOnlineEnabled");
const int KBurstCeilingMs = Utils::ContactNotification::ContactPlayer::KBurstMs + 5000;

} // namespace

class TestContactOnline : public QObject
{
    Q_OBJECT

    QTemporaryDir m_UserFolder;
    std::unique_ptr<Orq::MediaEngine::MediaHandlerBase> m_Media;
    std::unique_ptr<Orq::Sessions::SessionManagerBase> m_Session;
    QList<int> m_Ids;

    Orq::Contacts::Contacts* store() const { return m_Session->contactsManager().data(); }

    // Ten people, the first three online.
    void addPeople()
    {
        for (int i = 0; i < 10; ++i) {
            Orq::Contacts::ContactInfo info;
            info.displayName = QStringLiteral("Person %1").arg(i);
            info.imAddress = QStringLiteral("person%1@example.org").arg(i);
            info.presenceState = i < 3 ? KAvailable : KOffline;
            m_Ids << store()->addContact(info, nullptr)->getId();
        }
    }

    int plays(const QSignalSpy& spy) const
    {
        int count = 0;
        for (const QList<QVariant>& args : spy)
            count += args.at(0).toString() == KSound ? 1 : 0;
        return count;
    }

private slots:
    void initTestCase() { Orq::Settings::setPath(Orq::Settings::UserSettings, m_UserFolder.path()); }

    void init()
    {
        Orq::Settings(Orq::Settings::UserSettings).remove(KEnabledKey);
        m_Media.reset(new Orq::MediaEngine::MediaHandlerBase);
        m_Session.reset(new Orq::Sessions::SessionManagerBase(QStringLiteral("user")));
        m_Ids.clear();
        addPeople();
    }

    void cleanup()
    {
        m_Session.reset();
        m_Media.reset();
    }

    // Presence changes one at a time, each its own model signal.
    void changes_data()
    {
        QTest::addColumn<QList<int>>("people");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<int>("sounds");
        QTest::newRow("comes online") << QList<int>{5} << QList<int>{KAvailable} << 1;
        QTest::newRow("goes offline") << QList<int>{0} << QList<int>{KOffline} << 0;
        QTest::newRow("online to away stays online") << QList<int>{0} << QList<int>{KAway} << 0;
        QTest::newRow("offline and back") << QList<int>{0, 0} << QList<int>{KOffline, KAvailable} << 1;
        // A burst plays once.
        QTest::newRow("three come online") << QList<int>{4, 5, 6} << QList<int>{KAvailable, KAway, KAvailable} << 1;
    }

    void changes()
    {
        QFETCH(QList<int>, people);
        QFETCH(QList<int>, states);
        QFETCH(int, sounds);

        QSignalSpy played(m_Media->sound(), &SoundHandler::played);
        Utils::ContactNotification::ContactOnlinePlayer player(m_Session.get());
        // Those already online when the session opens make no sound.
        QCOMPARE(plays(played), 0);
        for (int i = 0; i < people.size(); ++i)
            store()->setPresence(m_Ids.at(people.at(i)), states.at(i), QString());
        QCOMPARE(plays(played), sounds);
    }

    // One model signal over many rows plays once, however many came online.
    void oneSignalOneSound()
    {
        QSignalSpy played(m_Media->sound(), &SoundHandler::played);
        Utils::ContactNotification::ContactOnlinePlayer player(m_Session.get());
        QAbstractItemModel* model = store()->getModel(Orq::Contacts::Contacts::ContactModel);
        QVERIFY(model);
        {
            const QSignalBlocker quiet(model);
            for (int i = 3; i < 10; ++i)
                store()->setPresence(m_Ids.at(i), KAvailable, QString());
        }
        emit model->dataChanged(model->index(0, 0), model->index(model->rowCount() - 1, 0));
        QCOMPARE(plays(played), 1);
        // The changes were all recorded: the same signal again reports nothing new.
        emit model->dataChanged(model->index(0, 0), model->index(model->rowCount() - 1, 0));
        QCOMPARE(plays(played), 1);
    }

    // A contact added online counts as coming online; the switch silences the sound but the
    // states are still followed.
    void newContactsAndTheSwitch()
    {
        QSignalSpy played(m_Media->sound(), &SoundHandler::played);
        Utils::ContactNotification::ContactOnlinePlayer player(m_Session.get());
        Orq::Contacts::ContactInfo info;
        info.displayName = QStringLiteral("Newcomer");
        info.imAddress = QStringLiteral("newcomer@example.org");
        info.presenceState = KAvailable;
        store()->addContact(info, nullptr);
        QCOMPARE(plays(played), 1);

        Orq::Settings(Orq::Settings::UserSettings).setValue(KEnabledKey, false);
        store()->setPresence(m_Ids.at(4), KAvailable, QString());
        QCOMPARE(plays(played), 1);
        Orq::Settings(Orq::Settings::UserSettings).setValue(KEnabledKey, true);
        // Person 4 is known to be online already: nothing new.
        store()->setPresence(m_Ids.at(4), KAway, QString());
        QCOMPARE(plays(played), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!player.inBurst(), KBurstCeilingMs);
        store()->setPresence(m_Ids.at(5), KAvailable, QString());
        QCOMPARE(plays(played), 2);
    }

    // Contacts coming online one by one in quick succession, each its own model signal, play once;
    // one who comes after the burst plays again.
    void burstPlaysOnce_data()
    {
        QTest::addColumn<int>("burst");
        QTest::newRow("one") << 1;
        QTest::newRow("seven") << 7;
    }

    void burstPlaysOnce()
    {
        QFETCH(int, burst);
        QSignalSpy played(m_Media->sound(), &SoundHandler::played);
        Utils::ContactNotification::ContactOnlinePlayer player(m_Session.get());
        for (int i = 0; i < burst; ++i) {
            store()->setPresence(m_Ids.at(3 + i), KAvailable, QString());
            QCoreApplication::processEvents();
        }
        QCOMPARE(plays(played), 1);
        QVERIFY(player.inBurst());

        QTRY_VERIFY_WITH_TIMEOUT(!player.inBurst(), KBurstCeilingMs);
        QCOMPARE(plays(played), 1);
        store()->setPresence(m_Ids.at(0), KOffline, QString());
        store()->setPresence(m_Ids.at(0), KAvailable, QString());
        QCOMPARE(plays(played), 2);
    }

    // Without a session there is nothing to watch and nothing breaks.
    void withoutSession()
    {
        QSignalSpy played(m_Media->sound(), &SoundHandler::played);
        Utils::ContactNotification::ContactOnlinePlayer player(nullptr);
        store()->setPresence(m_Ids.at(5), KAvailable, QString());
        QCOMPARE(plays(played), 0);
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestContactOnline)
#include "tst_contactonline.moc"
