// What a peer chooses cannot pass for someone or something else: a number at the peer's own host is
// not the contact who owns that number, and a caller's name, a room's subject or a file's name shows
// every direction override and invisible character it holds, so "invoice<RLO>fdp.exe" never reads
// "invoiceexe.pdf".
#include "../../common/demosession.h"
#include "../../common/testmain.h"

#include "Models/Chat/message_model.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "notificationmanager.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/FtController.h>
#include <Orq/Models/FTModel.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;

namespace {

const int KCallToaster = 0;
const int KChatToaster = 1;
const QString KBob = QStringLiteral("Bob Tennant"); // +1 555 0102 in the demo directory
const QChar KShown = QChar::ReplacementCharacter;

// The title of the session's toaster once it has one; empty when none comes.
QString titleOfToaster(CommunicationSession* session, int type)
{
    QString title;
    const bool shown = QTest::qWaitFor([&] {
        auto* toaster = qobject_cast<QML::CommunicationNotification*>(
            TestSupport::Demo::toasters()->findNotification(session, type));
        title = toaster ? toaster->title() : QString();
        return !title.isEmpty();
    });
    return shown ? title : QString();
}

} // namespace

class TestPeerSpoofRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QTemporaryDir m_Home;

private slots:
    void initTestCase()
    {
        // Received files go to the download folder, which follows the home folder.
        QVERIFY(m_Home.isValid());
        qputenv("HOME", m_Home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_Home.filePath(QStringLiteral(".config")).toUtf8());
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
    }

    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(TestSupport::Demo::commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    void displayablePeerText_data();
    void displayablePeerText();
    void callerIsTheContactOnlyForItsOwnNumber_data();
    void callerIsTheContactOnlyForItsOwnNumber();
    void callerNameShowsHiddenCharacters();
    void roomSubjectShowsHiddenCharacters();
    void fileNameShowsHiddenCharacters();
};

void TestPeerSpoofRoad::displayablePeerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << "Bob Tennant"
                           << "Bob Tennant";
    QTest::newRow("right-to-left script kept")
        << QStringLiteral("\u05E9\u05DC\u05D5\u05DD") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD");
    QTest::newRow("emoji kept") << QStringLiteral("Team \U0001F389") << QStringLiteral("Team \U0001F389");
    QTest::newRow("right-to-left override")
        << QStringLiteral("invoice\u202Efdp.exe") << QStringLiteral("invoice\uFFFDfdp.exe");
    QTest::newRow("left-to-right embedding and pop")
        << QStringLiteral("a\u202Ab\u202Cc") << QStringLiteral("a\uFFFDb\uFFFDc");
    QTest::newRow("isolates") << QStringLiteral("\u2067x\u2069") << QStringLiteral("\uFFFDx\uFFFD");
    QTest::newRow("direction marks") << QStringLiteral("\u200Fx\u200E") << QStringLiteral("\uFFFDx\uFFFD");
    QTest::newRow("zero-width space") << QStringLiteral("pay\u200Bpal") << QStringLiteral("pay\uFFFDpal");
    QTest::newRow("zero-width joiner") << QStringLiteral("bo\u200Db") << QStringLiteral("bo\uFFFDb");
    QTest::newRow("byte order mark") << QStringLiteral("\uFEFFbob") << QStringLiteral("\uFFFDbob");
    QTest::newRow("word joiner") << QStringLiteral("bo\u2060b") << QStringLiteral("bo\uFFFDb");
    QTest::newRow("soft hyphen") << QStringLiteral("bo\u00ADb") << QStringLiteral("bo\uFFFDb");
    QTest::newRow("Hangul filler") << QStringLiteral("\u3164") << QStringLiteral("\uFFFD");
    QTest::newRow("tag character") << QStringLiteral("x\U000E0041") << QStringLiteral("x\uFFFD");
    QTest::newRow("line break") << QStringLiteral("Bob\nAdmin") << QStringLiteral("Bob\uFFFDAdmin");
    QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << QStringLiteral("a\uFFFDb");
    QTest::newRow("empty") << ""
                           << "";
}

void TestPeerSpoofRoad::displayablePeerText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(Utils::displayablePeerText(text), shown);
}

void TestPeerSpoofRoad::callerIsTheContactOnlyForItsOwnNumber_data()
{
    QTest::addColumn<QString>("caller");
    QTest::addColumn<bool>("isBob");

    QTest::newRow("number at an outside host") << "sip:+15550102@attacker.example" << false;
    QTest::newRow("number as a phone at an outside host") << "sip:+15550102@attacker.example;user=phone" << false;
    QTest::newRow("longer international number") << "+9915550102" << false;
    QTest::newRow("tel") << "tel:+15550102" << true;
    QTest::newRow("bare number") << "+15550102" << true;
    QTest::newRow("number as a phone at the service's domain")
        << "sip:+15550102@demo.quorvandel.example;user=phone" << true;
}

void TestPeerSpoofRoad::callerIsTheContactOnlyForItsOwnNumber()
{
    QFETCH(QString, caller);
    QFETCH(bool, isBob);

    QPointer<CommunicationSession> session = comms()->simulateIncomingCall(caller);
    QVERIFY(session);
    const QString title = titleOfToaster(session, KCallToaster);
    QVERIFY(!title.isEmpty());
    QVERIFY2((title == KBob) == isBob, qPrintable(title));
    // Nor does the call's tab take the contact's name.
    Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
    QVERIFY(uiData);
    if (!isBob)
        QVERIFY2(uiData->getTitle() != KBob, qPrintable(uiData->getTitle()));
}

void TestPeerSpoofRoad::callerNameShowsHiddenCharacters()
{
    QPointer<CommunicationSession> session = comms()->simulateIncomingCall(
        QStringLiteral("sip:m@attacker.example"), QStringLiteral("Bob\u202E tnannet"), false, false);
    QVERIFY(session);
    QCOMPARE(titleOfToaster(session, KCallToaster), QStringLiteral("Bob\uFFFD tnannet"));
}

void TestPeerSpoofRoad::roomSubjectShowsHiddenCharacters()
{
    const QString subject = QStringLiteral("Payroll\u202Etxt.exe");
    QPointer<CommunicationSession> session
        = comms()->simulateIncomingRoomChat(QStringLiteral("spoof@rooms.demo.quorvandel.example"), subject,
            address(QStringLiteral("tomasz.wielgosz")), QStringLiteral("hello"));
    QVERIFY(session);
    Utils::CommunicationSessionUiData* uiData = nullptr;
    QTRY_VERIFY((uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session)));
    QTRY_VERIFY(uiData->getTitle().startsWith(QStringLiteral("Payroll")));
    QVERIFY2(!uiData->getTitle().contains(QChar(0x202E)) && uiData->getTitle().contains(KShown),
        qPrintable(uiData->getTitle()));
    const QString toasterTitle = titleOfToaster(session, KChatToaster);
    QVERIFY2(!toasterTitle.contains(QChar(0x202E)) && toasterTitle.contains(KShown), qPrintable(toasterTitle));
}

void TestPeerSpoofRoad::fileNameShowsHiddenCharacters()
{
    QPointer<CommunicationSession> session
        = comms()->simulateIncomingChat(address(QStringLiteral("tomasz.wielgosz")), QStringLiteral("see attached"));
    QVERIFY(session);
    Utils::CommunicationSessionUiData* uiData = nullptr;
    QTRY_VERIFY((uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session)));
    QAbstractItemModel* messages = nullptr;
    QTRY_VERIFY((messages = qobject_cast<QAbstractItemModel*>(uiData->property("messageModel").value<QObject*>())));
    auto* transfers = Orq::Controllers::FtController::forSession(app()->currentSession());
    QVERIFY(transfers->simulateIncomingFile(session->getContact(), QStringLiteral("invoice\u202Efdp.pdf"), 10));

    QStringList names;
    QTRY_VERIFY(!(names =
                      [messages] {
                          QStringList found;
                          for (int row = 0; row < messages->rowCount(); ++row) {
                              const QModelIndex index = messages->index(row, 0);
                              if (index.data(Models::Chat::MessageModel::ItemTypeRole).toInt()
                                  == Models::Chat::MessageModel::TypeFileTransfer)
                                  found << index.data(Orq::Models::FTModel::FileNameRole).toString();
                          }
                          return found;
                      }())
                     .isEmpty());
    QCOMPARE(names, QStringList{QStringLiteral("invoice\uFFFDfdp.pdf")});
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestPeerSpoofRoad)
#include "tst_peerspoofroad.moc"
