// The debug consoles' own rules: what a traffic row shows under which filters, which injected
// text counts as stanzas, the script file's checks, and the session window's model handling.
#include "../../common/qmlwarnings.h"
#include "../../common/testmain.h"

#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/components/Xmpp/xmpp_debug_console.h"
#include "libqml/components/session_debug_window.h"
#include "libqml/utils/style.h"

#include <Orq/Services/Xmpp/XmppClient.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Path.h>

#include <QAbstractItemModel>
#include <QFile>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using Orq::Services::Xmpp::XmppClient;
using Orq::Services::Xmpp::XmppDebugStream;
using QML::XmppDebugConsole;

namespace {

// The text matches both the vCard and the pubsub filter, so rows built from it show which filter
// is consulted first and what the other does once that one is off.
const QString KVcardAndPubsub = QStringLiteral(
    "<iq type='result'><vCard xmlns='vcard-temp'/><pubsub xmlns='http://jabber.org/protocol/pubsub'/></iq>");

} // namespace

// The tests share only the QML engine helper and the style that initTestCase() sets up. Each data
// row or test builds its own client and console, so filters switched off on one console object are
// not carried over by that object.
class TestDebugConsoles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Comes first, so that whatever the engine, the style or a console looks up in the
        // application settings afterwards is looked up under this path.
        Orq::Settings::setPath(Orq::Settings::ApplicationSettings, Orq::Utils::Path::writableDataPath());
        // No pointer is kept: the test object owns the helper as its child, and later tests reach
        // the engine through the static engine().
        new Utils::SharedQmlEngineHelper(this);
        m_Style.reset(new QML::Style);
        Application::registerQmlTypes();
    }

    void row_data()
    {
        // Held as int rather than as the logger's enum, so that a row can also pass a number the
        // enum does not have.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        // Indexes handed to setFilterEnabled() with false; an empty list leaves the console's
        // filters as they are at construction.
        QTest::addColumn<QList<int>>("filtersOff");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("kind");

        // Matches none of the drop filters, so the sent and received rows expect it back
        // unchanged.
        const QString message = QStringLiteral("<message to='bob'><body>hi</body></message>");
        QTest::newRow("debug") << int(QXmppLogger::DebugMessage) << "x" << QList<int>() << "DEBUG: "
                               << "x"
                               << "other";
        QTest::newRow("any") << int(QXmppLogger::AnyMessage) << "x" << QList<int>() << "INFO: "
                             << "x"
                             << "other";
        QTest::newRow("information") << int(QXmppLogger::InformationMessage) << "x" << QList<int>() << "INFO: "
                                     << "x"
                                     << "other";
        QTest::newRow("warning") << int(QXmppLogger::WarningMessage) << "x" << QList<int>() << "WARNING: "
                                 << "x"
                                 << "other";
        // 99 is no QXmppLogger message type. Such a row must still come out with its text, under
        // the fallback prefix and as kind "other".
        QTest::newRow("unknown type") << 99 << "x" << QList<int>() << "ERROR NOT FOUND: "
                                      << "x"
                                      << "other";
        QTest::newRow("received") << int(QXmppLogger::ReceivedMessage) << message << QList<int>()
                                  << "RECEIVED: " << message << "received";
        QTest::newRow("sent") << int(QXmppLogger::SentMessage) << message << QList<int>() << "SENT: " << message
                              << "sent";
        // An unclosed tag cannot be parsed as a stanza, yet the traffic must stay visible: prefix,
        // text and kind are those of a normal received row.
        QTest::newRow("received, not XML, as it came")
            << int(QXmppLogger::ReceivedMessage) << "<open" << QList<int>() << "RECEIVED: "
            << "<open"
            << "received";
        // A dropped stanza leaves a notice in its place, and prefix and kind change with it:
        // "RECEIVED: " becomes "INFO: " and "received" becomes "other".
        QTest::newRow("private storage dropped")
            << int(QXmppLogger::ReceivedMessage) << "<iq><query xmlns='jabber:iq:private-storage'/></iq>"
            << QList<int>() << "INFO: "
            << "Dropped private-storage stanza."
            << "other";
        // The namespace is written DISCO#ITEMS here, so a case-sensitive match would let it
        // through. One notice serves both disco#info and disco#items.
        QTest::newRow("disco items dropped, any case")
            << int(QXmppLogger::SentMessage) << "<iq><query xmlns='http://jabber.org/protocol/DISCO#ITEMS'/></iq>"
            << QList<int>() << "INFO: "
            << "Dropped disco#info & disco#items stanzas."
            << "other";
        QTest::newRow("vcard wins over pubsub")
            << int(QXmppLogger::ReceivedMessage) << KVcardAndPubsub << QList<int>() << "INFO: "
            << "Dropped vcard stanza."
            << "other";
        // Index 1 is the vCard filter: with it off, the same text falls to the pubsub filter and
        // is still dropped, only under another notice.
        QTest::newRow("pubsub when vcard is off")
            << int(QXmppLogger::ReceivedMessage) << KVcardAndPubsub << QList<int>{1} << "INFO: "
            << "Dropped pubsub stanza."
            << "other";
        QTest::newRow("all off shows the stanza")
            << int(QXmppLogger::ReceivedMessage) << "<iq><vCard xmlns='vcard-temp'/></iq>" << QList<int>{0, 1, 2, 3}
            << "RECEIVED: "
            << "<iq><vCard xmlns='vcard-temp'/></iq>"
            << "received";
        // The same words in a received stanza would trigger the vCard filter; here the message
        // type keeps the filters from being applied.
        QTest::newRow("information rows are never dropped")
            << int(QXmppLogger::InformationMessage) << "vcard-temp" << QList<int>() << "INFO: "
            << "vcard-temp"
            << "other";
    }

    void row()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QList<int>, filtersOff);
        QFETCH(QString, prefix);
        QFETCH(QString, shown);
        QFETCH(QString, kind);

        // The client is declared before the console that points to it, so it is destroyed after
        // it.
        XmppClient client;
        XmppDebugConsole console(&client);
        for (int index : filtersOff)
            console.setFilterEnabled(index, false);
        const QVariantMap row = console.row(type, text);
        QCOMPARE(row.value(QStringLiteral("prefix")).toString(), prefix);
        QCOMPARE(row.value(QStringLiteral("text")).toString(), shown);
        QCOMPARE(row.value(QStringLiteral("kind")).toString(), kind);
        // The raw text survives even when a notice is shown: for the private storage row, "text"
        // holds the notice and "raw" the whole iq.
        QCOMPARE(row.value(QStringLiteral("raw")).toString(), text);
    }

    // Only well-formed stanzas are injected; the text is data, never a document with declarations.
    void stanzas_data()
    {
        QTest::addColumn<QString>("text");
        // An empty list means the text is refused as a whole.
        QTest::addColumn<QStringList>("stanzas");

        QTest::newRow("one") << "<presence/>" << QStringList{"<presence/>"};
        // Blanks around and between the stanzas are not part of the result, while each stanza
        // comes back exactly as typed, quotes included.
        QTest::newRow("two with blanks") << " <presence/>\n<iq id=\"1\"><ping xmlns=\"urn:xmpp:ping\"/></iq> "
                                         << QStringList{
                                                "<presence/>", "<iq id=\"1\"><ping xmlns=\"urn:xmpp:ping\"/></iq>"};
        QTest::newRow("not closed") << "<message><body>hi</message>" << QStringList();
        // The presence is well formed by itself, but loose text beside it refuses everything; no
        // valid part is picked out.
        QTest::newRow("text outside") << "hello <presence/>" << QStringList();
        QTest::newRow("empty") << "" << QStringList();
        // Placed between <stanzas> and </stanzas>, these tags would pair up and leave the presence
        // outside any wrapper, so balanced tags alone must not be enough.
        QTest::newRow("closes the wrapper") << "</stanzas><presence/><stanzas>" << QStringList();
        // The entity refers to a local file; with nothing returned, neither the reference nor any
        // file content can end up in an injected stanza.
        QTest::newRow("entity declaration")
            << "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><message>&e;</message>" << QStringList();
    }

    void stanzas()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, stanzas);
        QString error;
        QCOMPARE(XmppDebugStream::stanzas(text, &error), stanzas);
        // The error text is filled exactly when no stanza comes back, so empty input counts as an
        // error too.
        QCOMPARE(error.isEmpty(), !stanzas.isEmpty());
    }

    // A script runs each time it is asked, under its file name; a missing or empty file runs nothing.
    void runScript()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("login.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<presence/>");
        // Closing flushes the text to disk; before that, the console could open the file and find
        // it empty.
        file.close();
        QFile empty(dir.filePath(QStringLiteral("empty.xml")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();

        XmppClient client;
        XmppDebugConsole console(&client);
        QVERIFY(console.isReady());
        // A spy records only what is emitted after its creation, so both are connected before the
        // first run.
        QSignalSpy runs(&console, &XmppDebugConsole::runScritpData);
        QSignalSpy traffic(&console, &XmppDebugConsole::trafficUpdate);
        console.runScript(QUrl::fromLocalFile(path));
        console.runScript(QUrl::fromLocalFile(path));
        console.runScript(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.xml"))));
        console.runScript(QUrl::fromLocalFile(empty.fileName()));
        // A directory is a valid local URL that exists but cannot be read as a script; it must run
        // nothing, like the missing and the empty file.
        console.runScript(QUrl::fromLocalFile(dir.path()));

        // The two runs are the first two calls; running the same path again is not suppressed.
        QCOMPARE(runs.count(), 2);
        QCOMPARE(runs.at(0).at(0).toString(), QStringLiteral("login.xml"));
        QCOMPARE(runs.at(0).at(1).toString(), QStringLiteral("<presence/>"));
        // Each run announces itself and injects its stanza as received.
        QCOMPARE(traffic.count(), 4);
        // Entry 0 is the first run's announcement and entry 1 its stanza. Two runs give 2 x 2 = 4
        // entries, so the three calls that ran nothing added no traffic.
        QCOMPARE(traffic.at(1).at(0).toInt(), int(QXmppLogger::ReceivedMessage));
        QCOMPARE(traffic.at(1).at(1).toString(), QStringLiteral("<presence/>"));
    }

    // Without the platform's debug stream the console still opens, says so, and injects nothing.
    void consoleWithoutStream()
    {
        QXmppClient plain;
        // Created before the console, so that messages from loading its QML are caught as well.
        TestSupport::QmlMessages qml(Utils::SharedQmlEngineHelper::engine());
        XmppDebugConsole console(&plain);
        QVERIFY(!console.isReady());
        QVERIFY(!console.errorText().isEmpty());
        QVERIFY(console.rootObject());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void sessionWindowModel()
    {
        QML::SessionDebugWindow window;
        QSignalSpy changed(&window, &QML::SessionDebugWindow::modelChanged);
        auto* model = new QStandardItemModel(3, 1);
        window.setModel(model);
        QCOMPARE(changed.count(), 1);
        // Setting the model already in place is no change and emits nothing.
        window.setModel(model);
        QCOMPARE(changed.count(), 1);
        window.setModel(nullptr);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(0).value<QAbstractItemModel*>(), nullptr);

        window.setModel(model);
        QCOMPARE(window.sessionModel(), model);
        // The window must notice the deletion by itself, or it would keep a dangling pointer.
        // Setting the model again made the third signal; the deletion makes the fourth, carrying
        // null.
        delete model;
        QCOMPARE(window.sessionModel(), nullptr);
        QCOMPARE(changed.count(), 4);
        QCOMPARE(changed.last().at(0).value<QAbstractItemModel*>(), nullptr);
    }

    void windowsLoadWithoutWarnings()
    {
        TestSupport::QmlMessages qml(Utils::SharedQmlEngineHelper::engine());
        QML::SessionDebugWindow window;
        QVERIFY(window.loadQML(QString::fromLatin1(QML::SessionDebugWindow::KQmlUrl), true));
        // Declared after the window and so destroyed before it, which relies on the window letting
        // go of a deleted model.
        QStandardItemModel model(2, 1);
        window.setModel(&model);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        XmppClient client;
        XmppDebugConsole console(&client);
        console.show();
        QVERIFY(QTest::qWaitForWindowExposed(&console));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

private:
    // Made in initTestCase(), after the settings path and the engine helper. As a member it is
    // destroyed before the QObject base deletes its children, so the style goes before the helper.
    std::unique_ptr<QML::Style> m_Style;
};

SOFTPHONE_TEST_MAIN_GUI(TestDebugConsoles)
#include "tst_debugconsoles.moc"
