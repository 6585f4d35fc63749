/*
 * Tests how writes to the settings become the preferences watcher's signal, and how registered
 * objects hear a language change. In both cases a test makes a change, lets events run with
 * processEvents, then compares a signal spy or the listeners' counters with the expected numbers.
 * The settings are redirected to a temporary folder before the first test and keep their values
 * from one test to the next, while the language registry is a shared instance that is deleted
 * after each test row.
 */
#include "testmain.h"

#include "Utils/Base/preferences_watcher.h"
#include "Utils/Base/qobject_language_change.h"

#include <Orq/Settings.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTranslator>

#include <functional>
#include <memory>

using Orq::Settings;
using Utils::QObjectLanguageChange;

namespace WatcherTest {

// Counts the language changes that reach it and runs a reaction on the first.
class Listener : public QObject
{
public:
    Listener(const QString& name, QStringList* log)
        : m_Name(name)
        , m_Log(log)
    {
    }

    int changes = 0;
    // Runs once, on the next language change; empty means there is nothing to do.
    std::function<void()> reaction;

    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::LanguageChange) {
            ++changes;
            if (m_Log)
                *m_Log << m_Name;
            // The member is emptied before the call, so a reaction that leads to a further change
            // does not run again, and the callable lives on in a temporary until it returns.
            if (reaction)
                std::exchange(reaction, nullptr)();
        }
        return QObject::event(e);
    }

private:
    QString m_Name;
    // Null when a test needs only the counter; otherwise the list must outlive the listener.
    QStringList* m_Log;
};

// What a change of translators does: Qt tells the application, which posts the change on to the
// top-level widgets. (Removing a translator announces a change; installing an empty one does not.)
void changeLanguage()
{
    QTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // A QVERIFY that fails here leaves only this helper; the calling test goes on to its own
    // comparisons.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    // Delivers what the removal posted, so callers can compare counts right away.
    QCoreApplication::processEvents();
}

} // namespace WatcherTest

using namespace WatcherTest;

class TestWatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void burstGivesOneSignal_data();
    void burstGivesOneSignal();
    void nothingWithoutChange();
    void changeWhileConsumersHandleIsAnnouncedAgain();

    void registeredObjectsHearTheChange_data();
    void registeredObjectsHearTheChange();
    void changesDuringDelivery_data();
    void changesDuringDelivery();
    void destroyedObjectLeavesRegistry();
    void deletedRegistryStartsAfresh();

private:
    QTemporaryDir m_Folder;
};

void TestWatcher::initTestCase()
{
    QVERIFY(m_Folder.isValid());
    Settings::setPath(Settings::UserSettings, m_Folder.path() + "/user");
    Settings::setPath(Settings::ApplicationSettings, m_Folder.path());
}

void TestWatcher::cleanup()
{
    // Without this, the registry of one row would serve the next one as well.
    QObjectLanguageChange::deleteInstance();
}

void TestWatcher::burstGivesOneSignal_data()
{
    // Each entry: "<kind> <key> <value>" writes, "<kind> <key>" removes.
    QTest::addColumn<QStringList>("changes");

    // The value for burst/a grows from row to row, since the store outlives a row and writing the
    // value it already holds would be no change.
    QTest::newRow("one write") << QStringList{"0 burst/a 1"};
    QTest::newRow("three writes") << QStringList{"0 burst/a 2", "0 burst/b 2", "0 burst/c 2"};
    QTest::newRow("two stores") << QStringList{"0 burst/a 3", "1 burst/a 3"};
    // The key ends as it began, yet the two changes still call for one signal.
    QTest::newRow("write and removal") << QStringList{"1 burst/d 4", "1 burst/d"};
}

void TestWatcher::burstGivesOneSignal()
{
    QFETCH(QStringList, changes);

    QObject owner;
    Preferences::Watcher* watcher = Preferences::Watcher::create(&owner);
    QCOMPARE(watcher->parent(), &owner);
    QSignalSpy spy(watcher, &Preferences::Watcher::preferencesChanged);

    for (const QString& change : changes) {
        const QStringList parts = change.split(' ');
        // "1 burst/d 4" splits into three parts and writes 4 to burst/d in the store of kind 1; "1
        // burst/d" has two parts and removes the key.
        Settings store(Settings::SettingsType(parts[0].toInt()));
        if (parts.size() == 3)
            store.setValue(parts[1], parts[2]);
        else
            store.remove(parts[1]);
    }
    // Never from inside the store's notification.
    QCOMPARE(spy.count(), 0);

    QCoreApplication::processEvents();
    // The second pass would bring out a further signal that the first one had only queued, so the
    // count of 1 covers both.
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
}

void TestWatcher::nothingWithoutChange()
{
    Settings(Settings::UserSettings).setValue("same/value", 7);
    // Lets the notifications of the first write run out before the watcher exists.
    QCoreApplication::processEvents();

    QObject owner;
    Preferences::Watcher* watcher = Preferences::Watcher::create(&owner);
    QSignalSpy spy(watcher, &Preferences::Watcher::preferencesChanged);
    QCoreApplication::processEvents();
    // Writing the stored value again is no change.
    Settings(Settings::UserSettings).setValue("same/value", 7);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);
}

void TestWatcher::changeWhileConsumersHandleIsAnnouncedAgain()
{
    QObject owner;
    Preferences::Watcher* watcher = Preferences::Watcher::create(&owner);
    QSignalSpy spy(watcher, &Preferences::Watcher::preferencesChanged);
    int handled = 0;
    connect(watcher, &Preferences::Watcher::preferencesChanged, &owner, [&handled] {
        // The trigger gives the first signal, whose handler writes consumer/wrote = 1. That write
        // gives the second signal, where handled is 2 and nothing more is written, so the total is
        // 2.
        if (++handled == 1)
            Settings(Settings::UserSettings).setValue("consumer/wrote", handled);
    });

    // The time in milliseconds serves as a value that the store does not hold yet.
    Settings(Settings::UserSettings).setValue("consumer/trigger", QDateTime::currentMSecsSinceEpoch());
    // More passes than the two expected signals should need, so that a third one would show up in
    // the count.
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 2);
}

void TestWatcher::registeredObjectsHearTheChange_data()
{
    QTest::addColumn<int>("registrations");
    QTest::newRow("registered once") << 1;
    // A second registration must not double the delivery: both rows expect the same log.
    QTest::newRow("registered twice") << 2;
}

void TestWatcher::registeredObjectsHearTheChange()
{
    QFETCH(int, registrations);

    QStringList log;
    Listener first("first", &log);
    Listener second("second", &log);
    Listener unregistered("unregistered", &log);
    for (int i = 0; i < registrations; ++i) {
        QObjectLanguageChange::registerObject(&first);
        QObjectLanguageChange::registerObject(&second);
    }

    changeLanguage();
    // The exact list also checks that delivery follows the order of registration and that the
    // third listener is left out.
    QCOMPARE(log, (QStringList{"first", "second"}));
    changeLanguage();
    QCOMPARE(first.changes, 2);
    QCOMPARE(second.changes, 2);
    QCOMPARE(unregistered.changes, 0);
}

void TestWatcher::changesDuringDelivery_data()
{
    QTest::addColumn<QString>("reaction");
    QTest::addColumn<int>("laterChanges");
    QTest::addColumn<int>("newcomerChanges");

    // The first listener's reaction to the first change, and what the later listener and a
    // newcomer have heard after two changes.
    QTest::newRow("deletes a later listener") << "delete" << -1 << 0;
    // The newcomer joins while the first change is being delivered, so it misses that one and
    // hears only the second, while the later listener hears both.
    QTest::newRow("registers a newcomer") << "register" << 2 << 1;
}

void TestWatcher::changesDuringDelivery()
{
    QFETCH(QString, reaction);
    QFETCH(int, laterChanges);
    QFETCH(int, newcomerChanges);

    Listener first("first", nullptr);
    auto later = std::make_unique<Listener>("later", nullptr);
    Listener newcomer("newcomer", nullptr);
    QObjectLanguageChange::registerObject(&first);
    QObjectLanguageChange::registerObject(later.get());
    // In the "delete" row this destroys an object that is still waiting for the very change being
    // delivered, so the delivery must not touch it afterwards.
    first.reaction = [&] {
        if (reaction == "delete")
            later.reset();
        else
            QObjectLanguageChange::registerObject(&newcomer);
    };

    changeLanguage();
    changeLanguage();
    QCOMPARE(first.changes, 2);
    // -1 stands for a listener that no longer exists and so cannot be asked.
    QCOMPARE(later ? later->changes : -1, laterChanges);
    QCOMPARE(newcomer.changes, newcomerChanges);
}

void TestWatcher::destroyedObjectLeavesRegistry()
{
    QStringList log;
    Listener kept("kept", &log);
    {
        Listener gone("gone", &log);
        QObjectLanguageChange::registerObject(&gone);
        // Registered after the object that goes away, so its delivery also shows that a vanished
        // entry ahead of it does not stop the rest.
        QObjectLanguageChange::registerObject(&kept);
    }
    // A newcomer, possibly at the same address, is not registered by the earlier object's entry.
    Listener newcomer("newcomer", &log);
    changeLanguage();
    QCOMPARE(log, QStringList{"kept"});
}

void TestWatcher::deletedRegistryStartsAfresh()
{
    Listener listener("listener", nullptr);
    QObjectLanguageChange::registerObject(&listener);
    // Drops the registration made above; the next registerObject call has to work with a new
    // instance.
    QObjectLanguageChange::deleteInstance();
    changeLanguage();
    QCOMPARE(listener.changes, 0);

    QObjectLanguageChange::registerObject(&listener);
    changeLanguage();
    QCOMPARE(listener.changes, 1);
}

SOFTPHONE_TEST_MAIN_GUI(TestWatcher)

#include "tst_watcher.moc"
