// The simulated server's file of what an account set: one it cannot read is an account that set
// nothing yet, and the next change it accepts replaces it.
#include "tst_signin_fixture.h"

#include "../../common/testmain.h"

#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Services/VoicemailSettingsHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/ServerStore.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using Orq::Services::CallSettingsObject;

namespace {

// The planted file must belong to the account the fixture signs in; otherwise the session would
// start from some other state.
const QString KUser = QStringLiteral("alice@demo.quorvandel.example");

// A missing file, invalid JSON or a top-level list all give an empty object, so a failed save
// shows up as a wrong value in the comparison.
QJsonObject storedState()
{
    QFile file(Orq::Simulation::ServerStore::fileOf(KUser));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace

class TestServerStore : public QObject
{
    Q_OBJECT

private slots:
    void unreadableFileStartsAsNew_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("broken\n");
        QTest::newRow("a list") << QByteArray("[1, 2]");
        // Valid JSON with the expected outer shape but wrong types inside, so parsing succeeds and
        // each value has to be checked when it is read.
        QTest::newRow("values of the wrong kind")
            << QByteArray(R"({"callServices": {"2": {"active": "yes", "forwardTo": 7}, "x": []},
                              "voicemail": {"noAnswerNumberOfRings": "many"}, "presenceRules": "none"})");
    }

    void unreadableFileStartsAsNew()
    {
        QFETCH(QByteArray, content);
        const QString path = Orq::Simulation::ServerStore::fileOf(KUser);
        // Every row ends by saving a change, so the file left by the row before has to go first.
        // Empty content then means no file at all, not an empty one.
        QFile::remove(path);
        if (!content.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }

        // Created after the file is planted and closed, so signing in meets that content.
        TestSupport::SigninFixture f;
        Orq::Sessions::SessionManagerBase* session = f.signedIn();
        QVERIFY(session);
        CallSettingsObject* always
            = session->getCallSettingsHandler()->getCallSettingsObject(CallSettingsObject::CallForwardingAlways);
        QVERIFY(always);
        // Every row expects the same starting values: a damaged file must not leak a partial
        // setting such as forwardTo 7.
        QVERIFY(!always->serverState().active);
        QCOMPARE(always->getForwardToPhoneNumber(), QStringLiteral("+15550199"));
        QCOMPARE(session->getVoicemailSettingsHandler()->serverNoAnswerNumberOfRings(), 3);

        always->setActive(true);
        // The change is accepted asynchronously; this runs the event loop until it is done, and
        // only then is the file read.
        QTRY_VERIFY(always->getDone());
        const QJsonObject kept = storedState()
                                     .value(QLatin1String("callServices"))
                                     .toObject()
                                     .value(QString::number(CallSettingsObject::CallForwardingAlways))
                                     .toObject();
        QCOMPARE(kept.value(QLatin1String("active")).toBool(), true);
        // The test sets only the active flag, so finding the number shows that the default is
        // saved along with it.
        QCOMPARE(kept.value(QLatin1String("forwardTo")).toString(), QStringLiteral("+15550199"));
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestServerStore)
#include "tst_serverstore.moc"
