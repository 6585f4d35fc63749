// Presence fetched on demand for the people a directory search answered with: unknown until the
// service answers, then what the service publishes (or what the user's own list knows); only
// watched people follow later changes; results replaced before the answer are skipped.
#include "../../common/eventturns.h"
#include "../../common/testmain.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/ContactsImpl.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/Properties.h>
#include <Orq/Models/Roles.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Presence/PresenceOnDemandHandler.h>

#include <QAbstractItemModel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using Orq::Presence::PresenceOnDemandHandler;

namespace {

const QString KListed = QStringLiteral("priya.raman@demo.quorvandel.example");
const QString KPublished = QStringLiteral("zoe.adler@demo.quorvandel.example");
const QString KUnknown = QStringLiteral("nobody@elsewhere.example");

// The user's list, the store of one directory search, and the handler over them.
struct Fixture
{
    Orq::Contacts::Contacts list;
    Orq::Contacts::ContactsImpl results{nullptr, nullptr};
    PresenceOnDemandHandler handler{&list, nullptr};

    Fixture()
    {
        Orq::Contacts::ContactInfo priya;
        priya.displayName = QStringLiteral("Priya Raman");
        priya.imAddress = KListed;
        priya.presenceState = Orq::Models::PresenceBusy;
        priya.statusText = QStringLiteral("Meeting");
        list.addContact(priya, nullptr);
        handler.setDelay(0);
        handler.setServicePresence(KPublished, Orq::Models::PresenceAway, QStringLiteral("Back at two"));
    }

    QAbstractItemModel* model() const { return results.getModel(Orq::Contacts::Contacts::PresenceOnDemand); }

    // A person as a directory search adds one.
    Orq::Contacts::IContact* addResult(const QString& address)
    {
        Orq::Contacts::IContact* contact = results.createContact(-1);
        contact->updateContactProperties({{Orq::Contacts::Properties::DisplayName, address.section('@', 0, 0)},
                                             {Orq::Contacts::Properties::Jid, address}},
            {}, false);
        if (!results.addContact(contact, false, true)) {
            delete contact;
            return nullptr;
        }
        contact->setDirectoryContact(true);
        return contact;
    }

    int shownState(int row) const { return model()->index(row, 0).data(Orq::Models::PresenceStateRole).toInt(); }
};

} // namespace

class TestPresenceOnDemand : public QObject
{
    Q_OBJECT

private slots:
    void fetchedPresence_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("published by the service") << KPublished << int(Orq::Models::PresenceAway) << "Back at two";
        QTest::newRow("a person of the user's list") << KListed << int(Orq::Models::PresenceBusy) << "Meeting";
        // Offline is the state a result had no way to show before: it must still be announced.
        QTest::newRow("unknown to the service") << KUnknown << int(Orq::Models::PresenceOffline) << "";
    }

    // Unknown until the service answered, then shown through the model.
    void fetchedPresence()
    {
        QFETCH(QString, address);
        QFETCH(int, state);
        QFETCH(QString, text);
        Fixture f;
        Orq::Contacts::IContact* contact = f.addResult(address);
        QVERIFY(contact);
        QSignalSpy changed(f.model(), &QAbstractItemModel::dataChanged);
        f.handler.addModel(f.model());
        QCOMPARE(contact->presenceState(), int(Orq::Models::PresenceUnknown));
        QCOMPARE(f.shownState(0), int(Orq::Models::PresenceUnknown));

        QTRY_COMPARE(contact->presenceState(), state);
        QCOMPARE(contact->statusText(), text);
        QCOMPARE(f.shownState(0), state);
        const bool announced = std::any_of(changed.cbegin(), changed.cend(), [](const QList<QVariant>& args) {
            return args.at(2).value<QVector<int>>().contains(Orq::Models::PresenceStateRole);
        });
        QVERIFY2(announced, "the model announced the new presence");
        QCOMPARE(f.handler.requestsMade(), QStringList{address});
        // The same model again asks nothing more.
        f.handler.addModel(f.model());
        // Requests go out when the handler's timer fires; nothing started it again.
        QVERIFY(TestSupport::queuedCallsRan());
        const auto* fetchTimer = f.handler.findChild<QTimer*>();
        QVERIFY(fetchTimer);
        QVERIFY(!fetchTimer->isActive());
        QCOMPARE(f.handler.requestsMade().size(), 1);
    }

    void laterChanges_data()
    {
        QTest::addColumn<bool>("subscribed");
        QTest::addColumn<int>("state");
        QTest::newRow("watched person follows") << true << int(Orq::Models::PresenceAvailable);
        QTest::newRow("unwatched person keeps the answer") << false << int(Orq::Models::PresenceAway);
    }

    // Results of a search running while the model is watched are fetched as they arrive.
    void laterChanges()
    {
        QFETCH(bool, subscribed);
        QFETCH(int, state);
        Fixture f;
        f.handler.addModel(f.model());
        Orq::Contacts::IContact* contact = f.addResult(KPublished);
        contact->setSubscribed(subscribed);
        QTRY_COMPARE(contact->presenceState(), int(Orq::Models::PresenceAway));
        f.handler.setServicePresence(KPublished, Orq::Models::PresenceAvailable, QStringLiteral("Free"));
        QCOMPARE(contact->presenceState(), state);
        QCOMPARE(f.shownState(0), state);
    }

    void listedPersonChanges_data()
    {
        QTest::addColumn<bool>("subscribed");
        QTest::addColumn<bool>("newPhoto");
        QTest::newRow("watched result") << true << false;
        // The list watches the person already: no result of the person keeps a state the list left.
        QTest::newRow("unwatched result") << false << false;
        QTest::newRow("new photo") << true << true;
    }

    // A person of the user's list has one presence: the list's changes reach the person's results.
    void listedPersonChanges()
    {
        QFETCH(bool, subscribed);
        QFETCH(bool, newPhoto);
        Fixture f;
        f.handler.addModel(f.model());
        Orq::Contacts::IContact* result = f.addResult(KListed);
        result->setSubscribed(subscribed);
        // Another person's result, fetched too, that the change must leave alone.
        Orq::Contacts::IContact* other = f.addResult(KPublished);
        QTRY_COMPARE(result->presenceState(), int(Orq::Models::PresenceBusy));
        QTRY_COMPARE(other->presenceState(), int(Orq::Models::PresenceAway));
        const int row = f.model()->index(0, 0).data(Orq::Models::ContactRole).value<QObject*>() == result ? 0 : 1;
        QSignalSpy changed(f.model(), &QAbstractItemModel::dataChanged);

        Orq::Contacts::IContact* listed = f.list.getContactByJid(KListed);
        QVERIFY(listed);
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        if (newPhoto) {
            Orq::Contacts::ContactInfo info = listed->info();
            info.photo = picture;
            f.list.updateContact(listed->getId(), info);
        } else {
            f.list.setPresence(listed->getId(), Orq::Models::PresenceAvailable, QStringLiteral("Free now"));
        }

        const int state = newPhoto ? int(Orq::Models::PresenceBusy) : int(Orq::Models::PresenceAvailable);
        QCOMPARE(result->presenceState(), state);
        QCOMPARE(result->statusText(), newPhoto ? QStringLiteral("Meeting") : QStringLiteral("Free now"));
        QCOMPARE(f.shownState(row), state);
        QCOMPARE(result->info().photo.isNull(), !newPhoto);
        QCOMPARE(result->avatar(), newPhoto ? KListed : QString());
        QVERIFY2(!changed.isEmpty(), "the model announced the change");
        QCOMPARE(other->presenceState(), int(Orq::Models::PresenceAway));
        QCOMPARE(f.shownState(1 - row), int(Orq::Models::PresenceAway));
        // Nothing was asked of the service again: the list is the source.
        QCOMPARE(f.handler.requestsMade().count(KListed), 1);
    }

    // A search that replaced its results before the service answered leaves nothing to fetch.
    void resultsReplacedBeforeTheAnswer()
    {
        Fixture f;
        f.handler.setDelay(50);
        f.handler.addModel(f.model());
        f.addResult(KPublished);
        const auto* fetchTimer = f.handler.findChild<QTimer*>();
        QVERIFY(fetchTimer && fetchTimer->isActive());
        QSignalSpy fetchDue(fetchTimer, &QTimer::timeout);
        f.results.reset();
        QSignalSpy fetched(&f.handler, &PresenceOnDemandHandler::presenceFetched);
        QVERIFY(fetchDue.wait(fetchTimer->interval() + TestSupport::KEventCeilingMs));
        QCOMPARE(fetched.count(), 0);
        QVERIFY(f.handler.requestsMade().isEmpty());
        QVERIFY(!f.handler.getPresence(KPublished));

        Orq::Contacts::IContact* again = f.addResult(KPublished);
        QTRY_COMPARE(again->presenceState(), int(Orq::Models::PresenceAway));
        QVERIFY(f.handler.getPresence(KPublished));
        f.results.reset();
        QTRY_VERIFY2(!f.handler.getPresence(KPublished), "a deleted result's presence is not handed out");
    }

    void photo_data()
    {
        QTest::addColumn<bool>("withPhoto");
        QTest::newRow("with photo") << true;
        QTest::newRow("without photo") << false;
    }

    // The photo the service publishes reaches the result's presence, found by its address.
    void photo()
    {
        QFETCH(bool, withPhoto);
        Fixture f;
        QImage picture;
        if (withPhoto) {
            picture = QImage(8, 8, QImage::Format_ARGB32);
            picture.fill(Qt::red);
        }
        f.handler.setServicePresence(KPublished, Orq::Models::PresenceAvailable, QString(), picture);
        Orq::Contacts::IContact* contact = f.addResult(KPublished);
        f.handler.addModel(f.model());
        QTRY_VERIFY(f.handler.getPresence(KPublished.toUpper()));
        const Orq::Presence::PresenceData* presence = f.handler.getPresence(KPublished.toUpper());
        QCOMPARE(presence->state(), int(Orq::Models::PresenceAvailable));
        QCOMPARE(presence->getAvatar().isNull(), !withPhoto);
        QCOMPARE(contact->avatar(), withPhoto ? KPublished : QString());
        QCOMPARE(f.model()->index(0, 0).data(Orq::Models::AvatarRole).toString(), contact->avatar());
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestPresenceOnDemand)
#include "tst_presenceondemand.moc"
