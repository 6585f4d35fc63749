#include "testmain.h"

#include "logwatch.h"

#include "Utils/Base/functor.h"
#include "Utils/Base/property_notifier_11.h"

#include <QAction>
#include <QPointer>
#include <QRegularExpression>

#include <memory>

using Orq::Utils::PropertyNotifier;
using Orq::Utils::PropertySetter;
using Utils::Functor;
using Utils::PropertyNotifier11;

// An object with notifying properties of the kinds the menus watch.
class Source : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mode MEMBER m_Mode NOTIFY modeChanged)
    Q_PROPERTY(QString text MEMBER m_Text NOTIFY textChanged)
    Q_PROPERTY(QObject* child MEMBER m_Child NOTIFY childChanged)
    Q_PROPERTY(bool flag MEMBER m_Flag NOTIFY flagChanged)

public:
    void setMode(int mode)
    {
        m_Mode = mode;
        emit modeChanged();
    }
    void setText(const QString& text)
    {
        m_Text = text;
        emit textChanged(text);
    }
    void setChild(QObject* child)
    {
        m_Child = child;
        emit childChanged();
    }

    int m_Mode = 0;
    QString m_Text;
    QObject* m_Child = nullptr;
    bool m_Flag = false;

signals:
    void modeChanged();
    void textChanged(const QString& text);
    void childChanged();
    void flagChanged();
};

class TestPropertyNotifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void connectAndExecRunsOnceThenOnSignal();
    void connectAndExecWithBadSignalOrParent_data();
    void connectAndExecWithBadSignalOrParent();
    void functorGoesWithParent();

    void notifierFollowsProperty_data();
    void notifierFollowsProperty();
    void notifierOnDynamicProperty();
    void notifierOutlivesProvider();
    void chainedNotifierFollowsParentObject();
    void setterWritesAtOnceAndOnChange();

    void notifier11WithoutCallbacksAnswersLikeBase();
    void notifier11ComputesOnlyItsCallbacks();
    void notifier11FeedsSetterWithComputedValue();
    void notifier11CallbackReplacedWhileRunning();
    void notifier11NeverAsksADestroyedProvider();
};

void TestPropertyNotifier::initTestCase()
{
    QVERIFY(TestSupport::startLog());
}

void TestPropertyNotifier::connectAndExecRunsOnceThenOnSignal()
{
    Source source;
    QObject parent;
    int runs = 0;
    Functor::connectAndExec([&runs] { ++runs; }, &parent, &source, &Source::textChanged);
    QCOMPARE(runs, 1);
    source.setText(QStringLiteral("a"));
    source.setText(QStringLiteral("b"));
    QCOMPARE(runs, 3);
    QCOMPARE(parent.findChildren<Functor*>().size(), 1);
}

void TestPropertyNotifier::connectAndExecWithBadSignalOrParent_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<bool>("withTarget");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<int>("runsAfterSignal");

    QTest::newRow("no target") << true << false
                               << QStringLiteral("QObject::connect(target, signal, functor, &Functor::exec) failed")
                               << 1;
    QTest::newRow("no parent") << false << true << QStringLiteral("parent failed") << 2;
}

void TestPropertyNotifier::connectAndExecWithBadSignalOrParent()
{
    QFETCH(bool, withParent);
    QFETCH(bool, withTarget);
    QFETCH(QString, logged);
    QFETCH(int, runsAfterSignal);

    Source source;
    QObject parent;
    int runs = 0;
    const TestSupport::LogWatch log;
    if (!withTarget)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QObject::connect.*invalid nullptr parameter"));
    Functor::connectAndExec(
        [&runs] { ++runs; }, withParent ? &parent : nullptr, withTarget ? &source : nullptr, &Source::modeChanged);
    // The single run happens whatever went wrong.
    QCOMPARE(runs, 1);
    QVERIFY2(log.texts(4).contains(logged), qPrintable(log.texts().join('\n')));
    source.setMode(1);
    QCOMPARE(runs, runsAfterSignal);
}

void TestPropertyNotifier::functorGoesWithParent()
{
    Source source;
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    auto* parent = new QObject;
    Functor::connectAndExec([captured] { ++*captured; }, parent, &source, &Source::modeChanged);
    const int* counter = captured.get();
    captured.reset();
    QCOMPARE(*counter, 1);
    source.setMode(1);
    QCOMPARE(*counter, 2);
    delete parent;
    // The callable and what it captured went with the functor; the sender outlives it harmlessly.
    QVERIFY(watch.expired());
    source.setMode(2);
}

void TestPropertyNotifier::notifierFollowsProperty_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("int") << QByteArray("mode") << int(QMetaType::Int) << QVariant(7);
    QTest::newRow("int as string") << QByteArray("mode") << int(QMetaType::QString) << QVariant(QStringLiteral("7"));
    QTest::newRow("int as bool") << QByteArray("mode") << int(QMetaType::Bool) << QVariant(true);
    QTest::newRow("string") << QByteArray("text") << int(QMetaType::QString) << QVariant(QStringLiteral("seven"));
}

void TestPropertyNotifier::notifierFollowsProperty()
{
    QFETCH(QByteArray, property);
    QFETCH(int, type);
    QFETCH(QVariant, expected);

    Source source;
    PropertyNotifier notifier(&source, property.constData(), QMetaType::Type(type));
    QSignalSpy changed(&notifier, &PropertyNotifier::changed);
    source.setMode(7);
    source.setText(QStringLiteral("seven"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first(), expected);
    QCOMPARE(notifier.value(), expected);
    QCOMPARE(notifier.getAsString(), expected.toString());
    QCOMPARE(notifier.getAsBool(), expected.toBool());
}

void TestPropertyNotifier::notifierOnDynamicProperty()
{
    QObject provider;
    PropertyNotifier notifier(&provider, "roomName", QMetaType::QString);
    QSignalSpy changed(&notifier, &PropertyNotifier::changed);
    QVERIFY(!notifier.getAsVariant().isValid());
    provider.setProperty("roomName", QStringLiteral("Lobby"));
    provider.setProperty("other", 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(notifier.getAsString(), QStringLiteral("Lobby"));
}

void TestPropertyNotifier::notifierOutlivesProvider()
{
    auto* source = new Source;
    source->setMode(3);
    PropertyNotifier notifier(source, "mode", QMetaType::Int);
    QSignalSpy changed(&notifier, &PropertyNotifier::changed);
    QCOMPARE(notifier.getAsInt(), 3);
    delete source;
    QCOMPARE(changed.count(), 1);
    QVERIFY(!notifier.provider());
    QCOMPARE(notifier.getAsInt(), 0);
}

void TestPropertyNotifier::chainedNotifierFollowsParentObject()
{
    Source owner;
    Source first;
    Source second;
    first.setText(QStringLiteral("first"));
    second.setText(QStringLiteral("second"));
    owner.setChild(&first);

    PropertyNotifier parent(&owner, "child", QMetaType::QObjectStar);
    auto* chained = new PropertyNotifier(&parent, "text", QMetaType::QString);
    QCOMPARE(chained->parent(), &parent);
    QSignalSpy changed(chained, &PropertyNotifier::changed);
    QCOMPARE(chained->getAsString(), QStringLiteral("first"));

    owner.setChild(&second);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(chained->getAsString(), QStringLiteral("second"));
    // The object left behind is no longer heard.
    first.setText(QStringLiteral("first again"));
    QCOMPARE(changed.count(), 1);
    second.setText(QStringLiteral("second again"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().first().toString(), QStringLiteral("second again"));

    owner.setChild(nullptr);
    QCOMPARE(chained->getAsString(), QString());
}

void TestPropertyNotifier::setterWritesAtOnceAndOnChange()
{
    Source source;
    source.setText(QStringLiteral("Call"));
    PropertyNotifier notifier(&source, "text", QMetaType::QString);
    auto* action = new QAction;
    QPointer<PropertySetter> setter = new PropertySetter(action, "text", &notifier);
    QCOMPARE(action->text(), QStringLiteral("Call"));
    source.setText(QStringLiteral("Video Call"));
    QCOMPARE(action->text(), QStringLiteral("Video Call"));
    delete action;
    QVERIFY(setter.isNull());
    source.setText(QStringLiteral("after"));
}

void TestPropertyNotifier::notifier11WithoutCallbacksAnswersLikeBase()
{
    Source source;
    Source child;
    source.setMode(5);
    source.setText(QStringLiteral("5"));
    source.setChild(&child);
    for (const char* property : {"mode", "text", "child"}) {
        PropertyNotifier base(&source, property, QMetaType::UnknownType);
        PropertyNotifier11 computed(&source, property, QMetaType::UnknownType, nullptr);
        QCOMPARE(computed.getAsVariant(), base.getAsVariant());
        QCOMPARE(computed.getAsObject(), base.getAsObject());
        QCOMPARE(computed.getAsString(), base.getAsString());
        QCOMPARE(computed.getAsInt(), base.getAsInt());
        QCOMPARE(computed.getAsBool(), base.getAsBool());
    }
}

void TestPropertyNotifier::notifier11ComputesOnlyItsCallbacks()
{
    Source source;
    Source child;
    Source other;
    source.setMode(2);
    source.setChild(&child);
    PropertyNotifier11 notifier(&source, "mode", QMetaType::Int, nullptr);
    PropertyNotifier11 objects(&source, "child", QMetaType::QObjectStar, nullptr);

    notifier.setGetAsBool([&source] { return source.m_Mode == 3; });
    QCOMPARE(notifier.getAsBool(), false);
    QCOMPARE(notifier.getAsInt(), 2);
    QCOMPARE(notifier.getAsVariant(), QVariant(2));
    QCOMPARE(objects.getAsObject(), &child);
    // Evaluated afresh on every read.
    source.setMode(3);
    QCOMPARE(notifier.getAsBool(), true);

    objects.setGetAsObject([&other] { return &other; });
    QCOMPARE(objects.getAsObject(), &other);
    QCOMPARE(objects.getAsVariant().value<QObject*>(), &child);
}

void TestPropertyNotifier::notifier11FeedsSetterWithComputedValue()
{
    // A boolean drawn from an integer mode, as the menus wire an entry to a card's mode.
    Source card;
    card.setMode(0);
    auto* notifier = new PropertyNotifier11(&card, "mode", QMetaType::Bool, &card);
    notifier->setGetAsBool([&card] { return card.m_Mode == 2; });
    QAction action;
    new PropertySetter(&action, "visible", notifier);
    QVERIFY(!action.isVisible());
    card.setMode(1);
    QVERIFY(!action.isVisible());
    card.setMode(2);
    QVERIFY(action.isVisible());
}

void TestPropertyNotifier::notifier11CallbackReplacedWhileRunning()
{
    Source source;
    PropertyNotifier11 notifier(&source, "flag", QMetaType::Bool, nullptr);
    auto state = std::make_shared<QString>(QStringLiteral("first"));
    notifier.setGetAsBool([&notifier, state] {
        notifier.setGetAsBool([] { return false; });
        // Still usable after the replacement: the running callable is a copy.
        return *state == QLatin1String("first");
    });
    state.reset();
    QCOMPARE(notifier.getAsBool(), true);
    QCOMPARE(notifier.getAsBool(), false);
}

// A callback computes from the provider; once the provider is going, it is only a QObject and
// nothing may read what it was, not while its destruction is announced and not later.
void TestPropertyNotifier::notifier11NeverAsksADestroyedProvider()
{
    auto* card = new Source;
    card->setMode(2);
    PropertyNotifier11 notifier(card, "mode", QMetaType::Bool, nullptr);
    int calls = 0;
    notifier.setGetAsBool([card, &calls] {
        ++calls;
        return card->m_Mode == 2;
    });
    QAction action;
    new PropertySetter(&action, "visible", &notifier);
    QVERIFY(action.isVisible());
    QSignalSpy changed(&notifier, &PropertyNotifier::changed);
    calls = 0;

    delete card;

    QCOMPARE(calls, 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first(), QVariant(false));
    QVERIFY(!action.isVisible());
    QCOMPARE(notifier.getAsBool(), false);
    QCOMPARE(calls, 0);
}

SOFTPHONE_TEST_MAIN_GUI(TestPropertyNotifier)
#include "tst_propertynotifier.moc"
