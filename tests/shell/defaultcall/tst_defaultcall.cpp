/*
 * Checks the provider that picks the default kind of call, remembers it in the user's settings and
 * offers a menu to change it. Each test builds a signed-in session with calls or video calls
 * allowed or switched off and hands its action factory to initialize(), which picks a kind and
 * announces it. getMenu() then builds the menu and writes the selection to the settings;
 * triggering an entry writes it again and announces a real change. The tests follow this through
 * three things: the settings, the emitted signals and the checked entry. Kinds appear as plain
 * numbers, 4 for a call and 5 for a video call.
 */
#include "testmain.h"

#include "logwatch.h"

#include "Providers/default_call_action_provider.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionsProviderFactory.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

using Config = Orq::Configuration::ConfigId;

using Orq::Actions::Action;
using Providers::DefaultCallActionProvider;

namespace {

// The tests write and read this key directly, so it has to be the one the provider uses.
const QString KKey = QStringLiteral("settings/defaultCallAction");

// A signed-in session whose configuration may switch calls (106) or video calls (110) off.
struct Fixture
{
    Fixture(bool callOff, bool videoOff)
    {
        // A switch is written just to turn something off; otherwise the configuration's default
        // stays in force.
        if (callOff)
            config.setValue(Config::SoftphoneCalls, false);
        if (videoOff)
            config.setValue(Config::VideoCalls, false);
        session.setConfiguration(&config);
    }

    // Opens the settings of this session's user anew on each call, so the tests look at what was
    // stored and not at the provider's own state.
    Orq::Settings store() const { return Orq::Settings(Orq::Settings::UserSettings, session.userLocalData()); }

    Orq::Sessions::SessionManagerBase session{QStringLiteral("alice")};
    Orq::Configuration::Config config;
    // Declared last because it is built from the session's address and so needs the session to
    // exist; members are made in this order.
    Orq::Actions::ActionsProviderFactory factory{&session, nullptr};
};

QStringList texts(const QMenu* menu)
{
    QStringList result;
    for (const QAction* action : menu->actions())
        result << action->text();
    return result;
}

// The texts of the checked entries; exactly one is expected.
QStringList checked(const QMenu* menu)
{
    QStringList result;
    for (const QAction* action : menu->actions()) {
        if (action->isChecked())
            result << action->text();
    }
    return result;
}

// Finds an entry by its exact shown text, or gives null. It works on untranslated texts, as in
// choosing().
QAction* entry(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Reduces each recorded signal to the number of the kind it carried, in order of emission:
// choosing video and then a call gives 5, 4.
QList<int> announcedBy(const QSignalSpy& spy)
{
    QList<int> result;
    for (const QList<QVariant>& arguments : spy)
        result << int(arguments.at(0).value<Action::Id>());
    return result;
}

// Marks every text of the provider's context, so that a test sees which texts were set anew.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // Texts of other contexts get a null string, which lets Qt go on to its usual text for
        // them.
        if (qstrcmp(context, "Providers::DefaultCallActionProvider") != 0)
            return {};
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    // The base class reports an empty translator as long as no file is loaded, and
    // installTranslator() treats such a one as failed. This one makes its texts in code.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestDefaultCall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void offeredKinds_data();
    void offeredKinds();
    void choosing_data();
    void choosing();
    void menuLifetime();
    void retranslate();
    void triggeredWithoutSender();

private:
    // Holds the settings written during the run, so the user's own are left alone.
    QTemporaryDir m_UserFolder;
};

void TestDefaultCall::initTestCase()
{
    // QSignalSpy can record an argument only when its type is known to Qt's meta-type system.
    qRegisterMetaType<Action::Id>();
    QVERIFY(m_UserFolder.isValid());
    // Has to come before the first settings object is made, since the path applies to those opened
    // afterwards.
    Orq::Settings::setPath(Orq::Settings::UserSettings, m_UserFolder.path());
    QVERIFY(TestSupport::startLog());
}

void TestDefaultCall::init()
{
    // Qt Test calls init() before each data row too, not just once per test function.
    Orq::Settings(Orq::Settings::UserSettings).remove(KKey);
}

void TestDefaultCall::offeredKinds_data()
{
    QTest::addColumn<bool>("callOff");
    QTest::addColumn<bool>("videoOff");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("selected");
    // Empty: no menu.
    QTest::addColumn<QStringList>("entries");

    const QStringList both{QStringLiteral("Call"), QStringLiteral("Video Call")};
    // An invalid variant stands for "nothing stored"; offeredKinds() then leaves the settings
    // untouched.
    const QVariant none;
    // The desk phone is never offered: the simulated service has none.
    QTest::newRow("nothing stored") << false << false << none << 4 << both;
    QTest::newRow("stored video call restored") << false << false << QVariant(5) << 5 << both;
    QTest::newRow("stored call restored") << false << false << QVariant(4) << 4 << both;
    // A stored kind that is not on offer is passed over, and the first offered one, the call, is
    // selected instead.
    QTest::newRow("stored desk phone, not offered") << false << false << QVariant(6) << 4 << both;
    QTest::newRow("stored id of no call kind") << false << false << QVariant(3) << 4 << both;
    QTest::newRow("stored text") << false << false << QVariant(QStringLiteral("video")) << 4 << both;
    // With one kind left there is nothing to choose, hence no menu, but the selection still moves
    // from the stored 5 to 4.
    QTest::newRow("stored video call, video off") << false << true << QVariant(5) << 4 << QStringList();
    QTest::newRow("stored call, calls off") << true << false << QVariant(4) << 5 << QStringList();
    QTest::newRow("only video, nothing stored") << true << false << none << 5 << QStringList();
    // With both switched off the selection is 0, and even that is announced once.
    QTest::newRow("no kind offered") << true << true << QVariant(5) << 0 << QStringList();
}

void TestDefaultCall::offeredKinds()
{
    QFETCH(bool, callOff);
    QFETCH(bool, videoOff);
    QFETCH(QVariant, stored);
    QFETCH(int, selected);
    QFETCH(QStringList, entries);

    Fixture f(callOff, videoOff);
    // Stored before initialize(), which is where the earlier choice is read.
    if (stored.isValid())
        f.store().setValue(KKey, stored);
    DefaultCallActionProvider provider(nullptr);
    // Attached before initialize(), because the first announcement is made inside that call.
    QSignalSpy spy(&provider, &DefaultCallActionProvider::defaultCallActionChanged);

    provider.initialize(&f.factory);
    QCOMPARE(int(provider.getSelectedAction()), selected);
    // Announced even when it is the stored one.
    QCOMPARE(announcedBy(spy), QList<int>{selected});
    // Choosing alone writes nothing: only a built menu does.
    QCOMPARE(f.store().value(KKey).toString(), stored.toString());

    QMenu* menu = provider.getMenu();
    if (entries.isEmpty()) {
        QVERIFY(!menu);
        // Asking in vain for a menu writes nothing either: with video off, the stored 5 remains
        // although 4 is selected, so the user's choice can return once video is allowed again.
        QCOMPARE(f.store().value(KKey).toString(), stored.toString());
        return;
    }
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("Dialing Service"));
    QCOMPARE(texts(menu), entries);
    QCOMPARE(checked(menu), QStringList{selected == 4 ? QStringLiteral("Call") : QStringLiteral("Video Call")});
    // Building the menu has written the selection. In the row with the stored desk phone, the 6
    // has now become 4.
    QCOMPARE(f.store().value(KKey).toInt(), selected);
    // A second request gives the same menu as long as it exists, and the spy still holds the one
    // signal from initialize(): building a menu announces nothing.
    QCOMPARE(provider.getMenu(), menu);
    QCOMPARE(spy.count(), 1);
}

void TestDefaultCall::choosing_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QList<int>>("changes");
    QTest::addColumn<int>("selected");

    QTest::newRow("video call") << QStringList{QStringLiteral("Video Call")} << QList<int>{5} << 5;
    // The call is already selected when nothing is stored, so choosing it gives no signal.
    QTest::newRow("the selected one again") << QStringList{QStringLiteral("Call")} << QList<int>{} << 4;
    QTest::newRow("the same twice") << QStringList{QStringLiteral("Video Call"), QStringLiteral("Video Call")}
                                    << QList<int>{5} << 5;
    QTest::newRow("there and back") << QStringList{QStringLiteral("Video Call"), QStringLiteral("Call")}
                                    << QList<int>{5, 4} << 4;
}

void TestDefaultCall::choosing()
{
    QFETCH(QStringList, choices);
    QFETCH(QList<int>, changes);
    QFETCH(int, selected);

    Fixture f(false, false);
    {
        // The inner scope ends the first provider while the fixture lives on, so the next one can
        // learn the choice from the settings alone.
        DefaultCallActionProvider provider(nullptr);
        provider.initialize(&f.factory);
        QMenu* menu = provider.getMenu();
        QVERIFY(menu);
        // The store is written anew on every choice, also one that changes nothing.
        f.store().remove(KKey);
        // Created after initialize(), so the first announcement does not appear among the expected
        // changes.
        QSignalSpy spy(&provider, &DefaultCallActionProvider::defaultCallActionChanged);
        for (const QString& choice : choices) {
            QAction* action = entry(menu, choice);
            QVERIFY(action);
            action->trigger();
        }
        QCOMPARE(announcedBy(spy), changes);
        QCOMPARE(int(provider.getSelectedAction()), selected);
        // One checked text also proves that the entries exclude each other: the former choice must
        // have lost its mark.
        QCOMPARE(checked(menu), QStringList{choices.last()});
        QCOMPARE(f.store().value(KKey).toInt(), selected);
    }

    // The next session starts with the choice.
    DefaultCallActionProvider next(nullptr);
    next.initialize(&f.factory);
    QCOMPARE(int(next.getSelectedAction()), selected);
}

void TestDefaultCall::menuLifetime()
{
    Fixture f(false, false);
    // Held by pointer so that the test can end the provider while still watching the menu.
    auto provider = std::make_unique<DefaultCallActionProvider>(nullptr);
    provider->initialize(&f.factory);

    // Whoever shows the menu may delete it; the next request builds a new one with the same choice.
    delete provider->getMenu();
    QMenu* menu = provider->getMenu();
    QVERIFY(menu);
    QCOMPARE(texts(menu), (QStringList{QStringLiteral("Call"), QStringLiteral("Video Call")}));
    QCOMPARE(checked(menu), QStringList{QStringLiteral("Call")});

    QPointer<QMenu> guarded(menu);
    // The provider owns a menu nobody else deleted, and takes it along when it goes.
    provider.reset();
    QVERIFY(guarded.isNull());
}

void TestDefaultCall::retranslate()
{
    Fixture f(false, false);
    DefaultCallActionProvider provider(nullptr);
    provider.initialize(&f.factory);
    QPointer<QMenu> shown = provider.getMenu();
    QVERIFY(shown);
    // A menu that was deleted before the language changed is built later in the new language.
    DefaultCallActionProvider other(nullptr);
    other.initialize(&f.factory);
    // The provider must notice this deletion; otherwise retranslate() below would work on a menu
    // that is gone.
    delete other.getMenu();

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    provider.retranslate();
    other.retranslate();
    // Removed before the checks. The marked texts must therefore have been taken during
    // retranslate(), also for the second provider, whose new menu is built when the translator is
    // no longer there.
    QCoreApplication::removeTranslator(&translator);

    const QStringList marked{QStringLiteral("<Call>"), QStringLiteral("<Video Call>")};
    QCOMPARE(shown->title(), QStringLiteral("<Dialing Service>"));
    QCOMPARE(texts(shown), marked);
    QCOMPARE(texts(other.getMenu()), marked);
}

void TestDefaultCall::triggeredWithoutSender()
{
    Fixture f(false, false);
    DefaultCallActionProvider provider(nullptr);
    provider.initialize(&f.factory);
    QMenu* menu = provider.getMenu();
    QSignalSpy spy(&provider, &DefaultCallActionProvider::defaultCallActionChanged);
    TestSupport::LogWatch log;

    // Called directly and not through an entry's signal, so there is no sending action to read a
    // kind from.
    provider.actionTriggered();
    QCOMPARE(log.texts(4), QStringList{QStringLiteral("action failed. Returning from failed assertion")});
    // The call must leave everything as it was: no signal, the same selection and the same checked
    // entry.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(int(provider.getSelectedAction()), 4);
    QCOMPARE(checked(menu), QStringList{QStringLiteral("Call")});
}

SOFTPHONE_TEST_MAIN_GUI(TestDefaultCall)
#include "tst_defaultcall.moc"
