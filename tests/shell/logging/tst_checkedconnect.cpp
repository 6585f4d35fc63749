// The checked connect logs a connection that could not be made, and only that: a unique
// connection that already exists is what its caller asked for.
#include "../../common/logwatch.h"
#include "testmain.h"

#include "Utils/Base/app_logging.h"

#include <QObject>
#include <QStringList>
#include <QTest>

namespace {

class Sender : public QObject
{
public:
    int nameReceivers() const { return receivers(SIGNAL(objectNameChanged(QString))); }
};

enum Case {
    FirstUnique,
    RepeatedUnique,
    RepeatedUniqueBySignature,
    RepeatedQueuedUnique,
    NullSender,
    NullReceiver,
    UnknownSignalBySignature,
    RepeatedPlain,
};

// Connects as the case says, the first connection of a repeated case included; the records at
// ERROR level written by the last connect.
QStringList connectFor(Case which, QObject* sender, QObject* receiver)
{
    QObject* noObject = nullptr;
    switch (which) {
    case RepeatedUnique:
        QObject::connect(sender, &QObject::objectNameChanged, receiver, &QObject::deleteLater, Qt::UniqueConnection);
        break;
    case RepeatedUniqueBySignature:
        QObject::connect(sender, SIGNAL(objectNameChanged(QString)), receiver, SLOT(deleteLater()));
        break;
    case RepeatedQueuedUnique:
        QObject::connect(sender, &QObject::objectNameChanged, receiver, &QObject::deleteLater,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        break;
    default:
        break;
    }
    const TestSupport::LogWatch log;
    switch (which) {
    case FirstUnique:
    case RepeatedUnique:
        CHECKED_CONNECT(sender, &QObject::objectNameChanged, receiver, &QObject::deleteLater, Qt::UniqueConnection);
        break;
    case RepeatedUniqueBySignature:
        CHECKED_CONNECT(
            sender, SIGNAL(objectNameChanged(QString)), receiver, SLOT(deleteLater()), Qt::UniqueConnection);
        break;
    case RepeatedQueuedUnique:
        CHECKED_CONNECT(sender, &QObject::objectNameChanged, receiver, &QObject::deleteLater,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        break;
    case NullSender:
        CHECKED_CONNECT(noObject, &QObject::objectNameChanged, receiver, &QObject::deleteLater, Qt::UniqueConnection);
        break;
    case NullReceiver:
        CHECKED_CONNECT(sender, &QObject::objectNameChanged, noObject, &QObject::deleteLater, Qt::UniqueConnection);
        break;
    case UnknownSignalBySignature:
        CHECKED_CONNECT(sender, SIGNAL(noSuchSignal()), receiver, SLOT(deleteLater()), Qt::UniqueConnection);
        break;
    case RepeatedPlain:
        CHECKED_CONNECT(sender, &QObject::objectNameChanged, receiver, &QObject::deleteLater);
        CHECKED_CONNECT(sender, &QObject::objectNameChanged, receiver, &QObject::deleteLater);
        break;
    }
    return log.texts(4);
}

} // namespace

Q_DECLARE_METATYPE(Case)

class TestCheckedConnect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TestSupport::startLog()); }

    void logsOnlyRealFailures_data()
    {
        QTest::addColumn<Case>("which");
        QTest::addColumn<bool>("logged");
        QTest::addColumn<int>("connections");

        QTest::newRow("first unique connection") << FirstUnique << false << 1;
        QTest::newRow("unique connection made again") << RepeatedUnique << false << 1;
        QTest::newRow("unique connection by signature made again") << RepeatedUniqueBySignature << false << 1;
        QTest::newRow("queued unique connection made again") << RepeatedQueuedUnique << false << 1;
        QTest::newRow("no sender") << NullSender << true << 0;
        QTest::newRow("no receiver") << NullReceiver << true << 0;
        QTest::newRow("unknown signal") << UnknownSignalBySignature << true << 0;
        QTest::newRow("plain connection made twice") << RepeatedPlain << false << 2;
    }

    void logsOnlyRealFailures()
    {
        QFETCH(Case, which);
        QFETCH(bool, logged);
        QFETCH(int, connections);

        Sender sender;
        QObject receiver;
        const QStringList errors = connectFor(which, &sender, &receiver);
        QCOMPARE(!errors.isEmpty(), logged);
        for (const QString& error : errors)
            QVERIFY2(error.endsWith(QLatin1String(" failed")), qPrintable(error));
        QCOMPARE(sender.nameReceivers(), connections);
    }
};

SOFTPHONE_TEST_MAIN_CORE(TestCheckedConnect)
#include "tst_checkedconnect.moc"
