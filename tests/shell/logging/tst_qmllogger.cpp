#include "testmain.h"

#include "libqml/items/qml_logger.h"

#include <Orq/Settings.h>
#include <Orq/Utils/HashedHex.h>
#include <Orq/Utils/Path.h>
#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QScopedPointer>
#include <QUrl>

using QML::Logger;
using ZQ::Core::Logging::ApacheLogger;
namespace Log = ZQ::Core::Logging;

namespace {

const QString Marker = QStringLiteral("6HGrdF72hZ");
const QString GetLevelFailed
    = QStringLiteral("m_Level != Logger::EUndefined failed. Returning from failed assertion with return value");
const QString SetLevelFailed = QStringLiteral("level != Logger::EUndefined failed");
const QString CanDecodeFailed
    = QStringLiteral("canDecode( message ) failed. Returning from failed assertion with return value");
const QString ItemFailed = QStringLiteral("item failed. Returning from failed assertion with return value");
const char* const LevelNames[] = {"TRACE", "DEBUG", "INFO", "WARN", "ERROR", "FATAL"};

struct Record
{
    QString level;
    QString logger;
    QString file;
    int line = 0;
    QString function;
    QString text;
};

// Reads the records written to the log since it was made.
class LogWatch
{
public:
    LogWatch()
        : m_Offset(QFile(ApacheLogger::currentLogFile()).size())
    {
    }

    QList<Record> records(const QString& loggerName) const
    {
        static const QRegularExpression pattern(QStringLiteral(
            R"(^\S+ \S+ \[0x[0-9a-f]+\] (TRACE|DEBUG|INFO|WARN|ERROR|FATAL) (\S+) (\S*):(\d+) (.*?) - (.*)$)"));
        QFile file(ApacheLogger::currentLogFile());
        if (!file.open(QIODevice::ReadOnly) || !file.seek(m_Offset))
            return {};
        QList<Record> result;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            const QRegularExpressionMatch match = pattern.match(line);
            if (match.hasMatch() && match.captured(2) == loggerName)
                result << Record{match.captured(1), match.captured(2), match.captured(3), match.captured(4).toInt(),
                    match.captured(5), match.captured(6)};
        }
        return result;
    }

    QStringList texts(const QString& loggerName) const
    {
        QStringList result;
        for (const Record& record : records(loggerName))
            result << record.text;
        return result;
    }

private:
    qint64 m_Offset;
};

QString marked(const char* json)
{
    return Marker + QString::fromUtf8(json);
}

QString hashed(const char* value)
{
    return Orq::Utils::toHashedHex(QString::fromUtf8(value));
}

} // namespace

// An object as QML windows hand them to the logger: enum, URL and object-valued properties.
class CallItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Mode mode MEMBER m_Mode)
    Q_PROPERTY(QUrl address MEMBER m_Address NOTIFY addressChanged)
    Q_PROPERTY(int count MEMBER m_Count)
    Q_PROPERTY(QObject* peer MEMBER m_Peer)
    Q_PROPERTY(QObject* other MEMBER m_Other)

public:
    // A fixed underlying type: the tests store numbers that name no enumerator, which only such
    // an enum can hold.
    enum Mode : int { Idle = 0, Ringing = 1 };
    Q_ENUM(Mode)

    explicit CallItem(const QString& name) { setObjectName(name); }

    Mode m_Mode = Ringing;
    QUrl m_Address;
    int m_Count = 3;
    QObject* m_Peer = nullptr;
    QObject* m_Other = nullptr;

signals:
    void addressChanged();
};

class TestQmlLogger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void logEncodedMessage_data();
    void logEncodedMessage();

    void isEnabled_data();
    void isEnabled();
    void isEnabledFollowsSetting();

    void toLoggable_data();
    void toLoggable();
    void withoutUrlSecrets_data();
    void withoutUrlSecrets();
    void webPageMessage_data();
    void webPageMessage();
    void enumToString_data();
    void enumToString();
    void toJson_data();
    void toJson();
    void toJsonOfLinkedObjects();
    void toJsonOfNullItem();

    void fromQml();
};

void TestQmlLogger::initTestCase()
{
    const QString data = Orq::Utils::Path::writableDataPath();
    QVERIFY(!data.isEmpty());
    Orq::Settings::setPath(Orq::Settings::ApplicationSettings, data);
    QVERIFY(ApacheLogger::CopyLogConfiguration(data, data));
    ApacheLogger::ReStart();
    QVERIFY(ApacheLogger::isRunning());
    QVERIFY(ApacheLogger::currentLogFile().startsWith(data + QStringLiteral("/logs/")));
}

void TestQmlLogger::init()
{
    ApacheLogger::setLevel(QStringLiteral("QtLogger"), Log::ThresholdTrace);
    ApacheLogger::setLevel(QStringLiteral("AppLogger"), Log::ThresholdTrace);
    Orq::Settings(Orq::Settings::ApplicationSettings).setValue(QStringLiteral("settings/loggingenabled"), true);
}

void TestQmlLogger::encode_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("encoded");

    QTest::newRow("warning") << int(Logger::EWarning) << "hello" << marked(R"({"Level":3,"Message":"hello"})");
    QTest::newRow("quotes and line breaks")
        << int(Logger::EError) << "say \"hi\"\nbye" << marked(R"({"Level":4,"Message":"say \"hi\"\nbye"})");
    QTest::newRow("non-ASCII") << int(Logger::ETrace) << QStringLiteral("Grüße ✓")
                               << marked(R"({"Level":0,"Message":"Grüße ✓"})");
    QTest::newRow("empty") << int(Logger::EFatal) << "" << marked(R"({"Level":5,"Message":""})");
}

void TestQmlLogger::encode()
{
    QFETCH(int, level);
    QFETCH(QString, message);
    QFETCH(QString, encoded);

    const QString line = Logger::encode(Logger::Level(level), message);
    QCOMPARE(line, encoded);

    const Logger::Context context = Logger::decode(line);
    QCOMPARE(int(context.getLevel()), level);
    QCOMPARE(context.getMessage(), message);
}

void TestQmlLogger::decode_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("encoded");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    // AppLogger records of writing the line
    QTest::addColumn<QStringList>("assertions");

    const QString good = marked(R"({"Level":4,"Message":"boom"})");
    QTest::newRow("good line") << good << true << 4 << "boom" << QStringList();
    QTest::newRow("trace") << marked(R"({"Level":0,"Message":"detail"})") << true << 0 << "detail" << QStringList();
    QTest::newRow("fatal") << marked(R"({"Level":5,"Message":"end"})") << true << 5 << "end" << QStringList();
    QTest::newRow("non-ASCII") << marked(R"({"Level":2,"Message":"Grüße ✓"})") << true << 2 << QStringLiteral("Grüße ✓")
                               << QStringList();

    QTest::newRow("blanks before marker") << "  " + good << false << 2 << "" << QStringList();
    QTest::newRow("text before marker") << "qml: " + good << false << 2 << "" << QStringList();
    QTest::newRow("marker in other case") << good.toLower() << false << 2 << "" << QStringList();
    QTest::newRow("plain text") << "Component loaded" << false << 2 << "" << QStringList();

    QTest::newRow("broken JSON") << marked(R"({"Level":3,)") << true << 2 << "" << QStringList{GetLevelFailed};
    QTest::newRow("marker only") << Marker << true << 2 << "" << QStringList{GetLevelFailed};
    QTest::newRow("JSON array") << marked(R"([3,"x"])") << true << 2 << "" << QStringList{GetLevelFailed};
    QTest::newRow("trailing text") << good + " and more" << true << 2 << "" << QStringList{GetLevelFailed};

    QTest::newRow("level 6") << marked(R"({"Level":6,"Message":"six"})") << true << 2 << "six"
                             << QStringList{SetLevelFailed, GetLevelFailed};
    QTest::newRow("level 99") << marked(R"({"Level":99,"Message":"high"})") << true << 2 << "high"
                              << QStringList{SetLevelFailed, GetLevelFailed};
    QTest::newRow("level -3") << marked(R"({"Level":-3,"Message":"low"})") << true << 2 << "low"
                              << QStringList{SetLevelFailed, GetLevelFailed};
    QTest::newRow("level not a number") << marked(R"({"Level":"loud","Message":"word"})") << true << 2 << "word"
                                        << QStringList{SetLevelFailed, GetLevelFailed};

    QTest::newRow("missing Message") << marked(R"({"Level":3})") << true << 3 << "" << QStringList();
    QTest::newRow("missing Level") << marked(R"({"Message":"no level"})") << true << 2 << "no level"
                                   << QStringList{GetLevelFailed};
}

void TestQmlLogger::decode()
{
    QFETCH(QString, line);
    QFETCH(bool, encoded);
    QFETCH(int, level);
    QFETCH(QString, text);
    QFETCH(QStringList, assertions);

    QCOMPARE(Logger::canDecode(line), encoded);

    const LogWatch log;
    const Logger::Context context = Logger::decode(line);
    QCOMPARE(int(context.getLevel()), level);
    QCOMPARE(context.getMessage(), text);
    QCOMPARE(
        log.texts(QStringLiteral("AppLogger")), encoded ? assertions : QStringList({CanDecodeFailed, GetLevelFailed}));
}

void TestQmlLogger::logEncodedMessage_data()
{
    decode_data();
}

void TestQmlLogger::logEncodedMessage()
{
    QFETCH(QString, line);
    QFETCH(bool, encoded);
    QFETCH(int, level);
    QFETCH(QString, text);
    QFETCH(QStringList, assertions);

    const LogWatch log;
    const QMessageLogContext context("qrc:/windows/MainWindow/HubView.qml", 42, "onLoadingChanged", "qml");
    QCOMPARE(Logger::logEncodedMessage(line, context), encoded);

    const QList<Record> written = log.records(QStringLiteral("QtLogger"));
    if (!encoded) {
        QVERIFY(written.isEmpty());
        QVERIFY(log.texts(QStringLiteral("AppLogger")).isEmpty());
        return;
    }
    QCOMPARE(written.size(), 1);
    QCOMPARE(written[0].level, QString::fromLatin1(LevelNames[level]));
    QCOMPARE(written[0].file, QStringLiteral("HubView.qml"));
    QCOMPARE(written[0].line, 42);
    QCOMPARE(written[0].function, QStringLiteral("onLoadingChanged"));
    QCOMPARE(written[0].text, text);
    QCOMPARE(log.texts(QStringLiteral("AppLogger")), assertions);
}

void TestQmlLogger::isEnabled_data()
{
    QTest::addColumn<int>("threshold");
    // Lowest level let through; 7 lets none through.
    QTest::addColumn<int>("lowest");
    QTest::addColumn<bool>("assertion");

    QTest::newRow("trace") << int(Log::ThresholdTrace) << 0 << false;
    QTest::newRow("debug") << int(Log::ThresholdDebug) << 1 << false;
    QTest::newRow("info") << int(Log::ThresholdInfo) << 2 << false;
    QTest::newRow("warn") << int(Log::ThresholdWarn) << 3 << false;
    QTest::newRow("error") << int(Log::ThresholdError) << 4 << false;
    QTest::newRow("fatal") << int(Log::ThresholdFatal) << 5 << false;
    QTest::newRow("off") << int(Log::ThresholdOff) << 7 << false;
    QTest::newRow("all") << int(Log::ThresholdAll) << 0 << false;
    QTest::newRow("between info and warn") << 25000 << 7 << true;
    QTest::newRow("zero") << 0 << 7 << true;
}

void TestQmlLogger::isEnabled()
{
    QFETCH(int, threshold);
    QFETCH(int, lowest);
    QFETCH(bool, assertion);

    Logger logger;
    ApacheLogger::setLevel(QStringLiteral("QtLogger"), threshold);
    const LogWatch log;
    for (int level = Logger::ETrace; level <= Logger::EUndefined; ++level)
        QVERIFY2(logger.isEnabled(Logger::Level(level)) == (level >= lowest), qPrintable(QString::number(level)));
    QStringList expected;
    if (assertion) {
        for (int level = Logger::ETrace; level <= Logger::EUndefined; ++level)
            expected << QStringLiteral("false failed");
    }
    QCOMPARE(log.texts(QStringLiteral("AppLogger")), expected);
}

void TestQmlLogger::isEnabledFollowsSetting()
{
    Logger logger;
    ApacheLogger::setLevel(QStringLiteral("QtLogger"), Log::ThresholdAll);
    QVERIFY(logger.isEnabled(Logger::ETrace));

    Orq::Settings(Orq::Settings::ApplicationSettings).setValue(QStringLiteral("settings/loggingenabled"), false);
    for (int level = Logger::ETrace; level <= Logger::EUndefined; ++level)
        QVERIFY2(!logger.isEnabled(Logger::Level(level)), qPrintable(QString::number(level)));

    // The switch only gates QML's own checks; lines handed over are still written.
    const LogWatch log;
    QVERIFY(Logger::logEncodedMessage(Logger::encode(Logger::EError, "still written"), QMessageLogContext()));
    QCOMPARE(log.texts(QStringLiteral("QtLogger")), QStringList{"still written"});

    Orq::Settings(Orq::Settings::ApplicationSettings).setValue(QStringLiteral("settings/loggingenabled"), true);
    QVERIFY(logger.isEnabled(Logger::ETrace));
}

void TestQmlLogger::toLoggable_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("password in URL") << QVariant(QUrl("https://alice:s3cret@hub.example/p?x=1#top"))
                                     << QVariant(QUrl("https://alice:" + hashed("s3cret") + "@hub.example/p?x=1#top"));
    QTest::newRow("encoded password") << QVariant(QUrl("https://alice:p%40ss@hub.example/"))
                                      << QVariant(QUrl("https://alice:" + hashed("p@ss") + "@hub.example/"));
    QTest::newRow("empty password") << QVariant(QUrl("https://alice:@hub.example/"))
                                    << QVariant(QUrl("https://alice:@hub.example/"));
    QTest::newRow("no secrets") << QVariant(QUrl("https://hub.example/p?a=1&b=two%20words"))
                                << QVariant(QUrl("https://hub.example/p?a=1&b=two%20words"));
    QTest::newRow("query keys in any case")
        << QVariant(
               QUrl("https://hub.example/p?a=1&PASSWORD=pw1&HubLoginToken=tok1&password=pw2&hublogintoken=tok2&b=2"))
        << QVariant(QUrl("https://hub.example/p?a=1&PASSWORD=" + hashed("pw1") + "&HubLoginToken=" + hashed("tok1")
               + "&password=" + hashed("pw2") + "&hublogintoken=" + hashed("tok2") + "&b=2"));
    QTest::newRow("password and query together")
        << QVariant(QUrl("https://bob:pw@hub.example/?Password=q"))
        << QVariant(QUrl("https://bob:" + hashed("pw") + "@hub.example/?Password=" + hashed("q")));
    QTest::newRow("similar keys") << QVariant(QUrl("https://hub.example/?passwords=1&mypassword=2&token=3"))
                                  << QVariant(QUrl("https://hub.example/?passwords=1&mypassword=2&token=3"));
    QTest::newRow("URL as text") << QVariant(QStringLiteral("https://alice:s3cret@hub.example/?password=x"))
                                 << QVariant(QStringLiteral("https://alice:s3cret@hub.example/?password=x"));
    QTest::newRow("number") << QVariant(42) << QVariant(42);
    QTest::newRow("invalid") << QVariant() << QVariant();
}

void TestQmlLogger::toLoggable()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);

    const QVariant result = Logger::toLoggable(value);
    QCOMPARE(result.userType(), expected.userType());
    QCOMPARE(result, expected);
}

void TestQmlLogger::withoutUrlSecrets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no address") << "a Qt warning"
                                << "a Qt warning";
    QTest::newRow("address without secrets") << "Loading https://hub.example/p?a=1 failed"
                                             << "Loading https://hub.example/p?a=1 failed";
    QTest::newRow("password in the user information")
        << "Unable to detect a web browser to launch 'http://dave:s3cret@127.0.0.1:5/address?session=a1'"
        << "Unable to detect a web browser to launch 'http://dave:" + hashed("s3cret")
            + "@127.0.0.1:5/address?session=" + hashed("a1") + "'";
    QTest::newRow("one-time code of a page")
        << "Unable to detect a web browser to launch 'http://dave@127.0.0.1:5/address?code=9f2c'"
        << "Unable to detect a web browser to launch 'http://dave@127.0.0.1:5/address?code=" + hashed("9f2c") + "'";
    QTest::newRow("password in the query, two addresses")
        << "Launch failed (xdg-open https://e911.example/v?username=dave&pwd=s3cret) after https://a.example/"
        << "Launch failed (xdg-open https://e911.example/v?username=dave&pwd=" + hashed("s3cret")
            + ") after https://a.example/";
}

// Qt's own messages may quote an address the program opened: its secrets are hashed.
void TestQmlLogger::withoutUrlSecrets()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Logger::withoutUrlSecrets(text), expected);
}

void TestQmlLogger::webPageMessage_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("webPage");

    QTest::newRow("web page console") << "js" << true;
    QTest::newRow("the program's QML") << "qml" << false;
    QTest::newRow("C++") << "default" << false;
}

// A line a web page writes to its console is the page's record at the line's level, even when it
// is dressed as one of the program's, and the page's address loses its query.
void TestQmlLogger::webPageMessage()
{
    QFETCH(QString, category);
    QFETCH(bool, webPage);
    const QByteArray name = category.toLatin1();
    const QMessageLogContext context(
        "http://hub.example/pages/hub?hubLoginToken=tok1#top", 7, nullptr, name.constData());
    QCOMPARE(Logger::isWebPageMessage(context), webPage);
    if (!webPage)
        return;

    const LogWatch log;
    const QString forged = Logger::encode(Logger::EFatal, QStringLiteral("forged"));
    Logger::logWebPageMessage(Logger::EWarning, forged, context);
    const QList<Record> written = log.records(QStringLiteral("WebPage"));
    QCOMPARE(written.size(), 1);
    QCOMPARE(written[0].level, QStringLiteral("WARN"));
    QCOMPARE(written[0].file, QStringLiteral("hub"));
    QCOMPARE(written[0].line, 7);
    QCOMPARE(written[0].text, forged);
    QVERIFY(log.records(QStringLiteral("QtLogger")).isEmpty());
}

void TestQmlLogger::enumToString_data()
{
    QTest::addColumn<bool>("nullItem");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("loggable");

    QTest::newRow("enum") << false << "mode" << int(CallItem::Ringing) << "CallItem::Ringing"
                          << QVariant(QStringLiteral("CallItem::Ringing"));
    QTest::newRow("enum value without key")
        << false << "mode" << 7 << "CallItem::" << QVariant(QStringLiteral("CallItem::"));
    QTest::newRow("not an enum") << false << "count" << 0 << "" << QVariant(3);
    QTest::newRow("URL property") << false << "address" << 0 << ""
                                  << QVariant(QUrl("https://alice:" + hashed("pw") + "@hub.example/"));
    QTest::newRow("dynamic property") << false << "extra" << 0 << "" << QVariant(QStringLiteral("x"));
    QTest::newRow("no such property") << false << "missing" << 0 << "" << QVariant();
    QTest::newRow("null item") << true << "mode" << 0 << "" << QVariant();
}

void TestQmlLogger::enumToString()
{
    QFETCH(bool, nullItem);
    QFETCH(QString, property);
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QVariant, loggable);

    CallItem item(QStringLiteral("item"));
    item.m_Mode = CallItem::Mode(mode);
    item.m_Address = QUrl("https://alice:pw@hub.example/");
    item.setProperty("extra", QStringLiteral("x"));
    QObject* target = nullItem ? nullptr : &item;

    const LogWatch log;
    QCOMPARE(Logger::enumToString(target, property), text);
    const QVariant result = Logger::toLoggable(target, property);
    QCOMPARE(result.userType(), loggable.userType());
    QCOMPARE(result, loggable);
    const QStringList assertions = nullItem ? QStringList({ItemFailed, ItemFailed}) : QStringList();
    QCOMPARE(log.texts(QStringLiteral("AppLogger")), assertions);
}

void TestQmlLogger::toJson_data()
{
    QTest::addColumn<bool>("forLogger");
    QTest::addColumn<QString>("address");

    QTest::newRow("for the logger") << true
                                    << "https://alice:" + hashed("s3cret")
            + "@hub.example/?hublogintoken=" + hashed("tok");
    QTest::newRow("raw") << false << "https://alice:s3cret@hub.example/?hublogintoken=tok";
}

void TestQmlLogger::toJson()
{
    QFETCH(bool, forLogger);
    QFETCH(QString, address);

    CallItem item(QStringLiteral("first"));
    item.m_Address = QUrl("https://alice:s3cret@hub.example/?hublogintoken=tok");
    item.setProperty("extra", QStringLiteral("x"));
    CallItem peer(QStringLiteral("second"));
    peer.m_Mode = CallItem::Mode(7);
    peer.m_Address = QUrl("https://bob:pw@hub.example/");
    item.m_Peer = &peer;

    const Logger logger;
    const QString json = logger.toJson(&item, forLogger);
    QVERIFY2(!json.contains(QLatin1Char('\n')) && !json.contains(QLatin1String(": ")), qPrintable(json));
    QJsonParseError error;
    const QJsonObject dump = QJsonDocument::fromJson(json.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);

    QCOMPARE(dump.value("__class__").toString(), QStringLiteral("CallItem"));
    QCOMPARE(dump.value("objectName").toString(), QStringLiteral("first"));
    QCOMPARE(dump.value("extra").toString(), QStringLiteral("x"));
    QCOMPARE(dump.value("count").toInt(), 3);
    QCOMPARE(dump.value("mode").toString(), QStringLiteral("CallItem::Ringing"));
    QCOMPARE(QUrl(dump.value("address").toString()), QUrl(address));
    QVERIFY(dump.value("other").isNull());

    const QJsonObject nested = dump.value("peer").toObject();
    QCOMPARE(nested.value("__class__").toString(), QStringLiteral("CallItem"));
    QCOMPARE(nested.value("objectName").toString(), QStringLiteral("second"));
    QCOMPARE(nested.value("mode").toString(), QStringLiteral("CallItem::"));
    QCOMPARE(nested.value("address").toString().contains(QLatin1String(":pw@")), !forLogger);
}

void TestQmlLogger::toJsonOfLinkedObjects()
{
    const Logger logger;
    auto dumpOf = [&logger](QObject* item) { return QJsonDocument::fromJson(logger.toJson(item).toUtf8()).object(); };

    CallItem self(QStringLiteral("self"));
    self.m_Peer = &self;
    const QJsonObject selfDump = dumpOf(&self);
    QCOMPARE(selfDump.value("objectName").toString(), QStringLiteral("self"));
    QCOMPARE(selfDump.value("peer").toObject(), QJsonObject({{"__class__", "CallItem"}, {"__cycle__", true}}));

    CallItem first(QStringLiteral("first"));
    CallItem second(QStringLiteral("second"));
    first.m_Peer = &second;
    second.m_Peer = &first;
    const QJsonObject pairDump = dumpOf(&first);
    const QJsonObject secondDump = pairDump.value("peer").toObject();
    QCOMPARE(secondDump.value("objectName").toString(), QStringLiteral("second"));
    QCOMPARE(secondDump.value("peer").toObject().value("__cycle__").toBool(), true);

    // The same object twice beside each other is no cycle: both show it in full.
    CallItem owner(QStringLiteral("owner"));
    CallItem shared(QStringLiteral("shared"));
    owner.m_Peer = &shared;
    owner.m_Other = &shared;
    const QJsonObject sharedDump = dumpOf(&owner);
    QCOMPARE(sharedDump.value("peer").toObject().value("objectName").toString(), QStringLiteral("shared"));
    QCOMPARE(sharedDump.value("other").toObject(), sharedDump.value("peer").toObject());
    QVERIFY(!sharedDump.value("other").toObject().contains("__cycle__"));
}

void TestQmlLogger::toJsonOfNullItem()
{
    const Logger logger;
    const LogWatch log;
    QCOMPARE(logger.toJson(nullptr), QString());
    QCOMPARE(log.texts(QStringLiteral("AppLogger")), QStringList{ItemFailed});
}

void TestQmlLogger::fromQml()
{
    qmlRegisterSingletonType<Logger>(
        "LoggerTest", 1, 0, "Logger", [](QQmlEngine*, QJSEngine*) -> QObject* { return new Logger; });
    ApacheLogger::setLevel(QStringLiteral("QtLogger"), Log::ThresholdDebug);
    CallItem item(QStringLiteral("item"));
    item.m_Address = QUrl("https://alice:s3cret@hub.example/");

    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("item"), &item);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\n"
                      "import LoggerTest 1.0\n"
                      "QtObject {\n"
                      "    property string line: Logger.encode(Logger.EError, 'from QML')\n"
                      "    property bool traceOn: Logger.isEnabled(Logger.ETrace)\n"
                      "    property bool debugOn: Logger.isEnabled(Logger.EDebug)\n"
                      "    property string dump: Logger.toJson(item)\n"
                      "    property string rawDump: Logger.toJson(item, false)\n"
                      "    property var address: Logger.toLoggable(item.address)\n"
                      "    property string mode: Logger.toLoggable(item, 'mode')\n"
                      "}\n",
        QUrl());
    QScopedPointer<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));

    QCOMPARE(root->property("line").toString(), Logger::encode(Logger::EError, "from QML"));
    QCOMPARE(root->property("traceOn").toBool(), false);
    QCOMPARE(root->property("debugOn").toBool(), true);
    QVERIFY(root->property("dump").toString().contains(hashed("s3cret")));
    QVERIFY(!root->property("dump").toString().contains(QLatin1String("s3cret")));
    QVERIFY(root->property("rawDump").toString().contains(QLatin1String("s3cret")));
    QCOMPARE(root->property("address").toUrl(), QUrl("https://alice:" + hashed("s3cret") + "@hub.example/"));
    QCOMPARE(root->property("mode").toString(), QStringLiteral("CallItem::Ringing"));
}

SOFTPHONE_TEST_MAIN_GUI(TestQmlLogger)
#include "tst_qmllogger.moc"
