// A file a contact sends, as the service's events bring it into the open chat: a name longer than
// the file system takes is saved shortened and opens from its row; a file that cannot be saved at
// all says so in its row.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Simulation/EventPlayer.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::collect;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;

namespace {

const QString KPeer = QStringLiteral("tomasz.wielgosz");

// The row the chat draws for the received file of that name, once it is drawn.
QQuickItem* transferRow(Utils::CommunicationSessionUiData* uiData, const QString& name)
{
    QList<QQuickItem*> rows;
    collect(TestSupport::Road::shownScene(mainWindow(), uiData), QStringLiteral("fileTransferDelegate"), rows);
    for (QQuickItem* row : qAsConst(rows)) {
        QQuickItem* shownName = findItem(row, QStringLiteral("fileName"));
        if (row->isVisible() && shownName && shownName->property("text").toString() == name)
            return row;
    }
    return nullptr;
}

bool shown(QQuickItem* row, const char* name)
{
    QQuickItem* item = findItem(row, QLatin1String(name));
    return item && item->isVisible() && item->height() > 0;
}

} // namespace

class TestReceivedFileRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QTemporaryDir m_Home;
    QPointer<Orq::Controllers::CommunicationSession> m_Session;

private slots:
    void initTestCase()
    {
        // Received files go to the download folder, which follows the home folder.
        QVERIFY(m_Home.isValid());
        qputenv("HOME", m_Home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_Home.filePath(QStringLiteral(".config")).toUtf8());
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
    }

    void cleanup()
    {
        QVERIFY(TestSupport::Road::endCommunications());
        const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        QFile::remove(downloads);
        QDir(downloads).removeRecursively();
    }

    void rowTellsWhatBecameOfTheFile_data();
    void rowTellsWhatBecameOfTheFile();
};

void TestReceivedFileRoad::rowTellsWhatBecameOfTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folderBlocked"); // a file stands where the download folder would be
    QTest::addColumn<QString>("savedName");

    const QString longName = QStringLiteral("minutes ") + QStringLiteral("\u00E9").repeated(150) + ".pdf";
    QTest::newRow("name too long, saved shortened")
        << longName << false << QStringLiteral("minutes ") + QStringLiteral("\u00E9").repeated(121) + ".pdf";
    QTest::newRow("download folder cannot be made") << QStringLiteral("minutes.pdf") << true << QString();
}

void TestReceivedFileRoad::rowTellsWhatBecameOfTheFile()
{
    QFETCH(QString, name);
    QFETCH(bool, folderBlocked);
    QFETCH(QString, savedName);

    TestSupport::QmlMessages qml(mainWindow()->engine());
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QVERIFY(downloads.startsWith(m_Home.path()));
    if (folderBlocked) {
        QFile blocker(downloads);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    Utils::CommunicationSessionUiData* uiData
        = TestSupport::Road::openChatFromToaster(KPeer, QStringLiteral("Minutes coming"), m_Session);
    QVERIFY(uiData);

    Orq::Simulation::EventPlayer player(app()->client()->service(), app()->currentSession());
    QCOMPARE(player.parse(QStringLiteral("0 file %1 %2").arg(address(KPeer), name)), 0);
    player.start();

    QQuickItem* row = nullptr;
    QTRY_VERIFY((row = transferRow(uiData, name)));
    if (folderBlocked) {
        QTRY_VERIFY(shown(row, "saveFailure"));
        QCOMPARE(findItem(row, QStringLiteral("saveFailure"))->property("text").toString(),
            QStringLiteral("The file could not be saved."));
        QVERIFY(!shown(row, "fileLinks"));
    } else {
        QTRY_VERIFY(shown(row, "fileLinks"));
        QVERIFY(!shown(row, "saveFailure"));
        QVERIFY2(QFileInfo(QDir(downloads).filePath(savedName)).isFile(),
            qPrintable(QDir(downloads).entryList(QDir::Files).join(QLatin1Char('\n'))));
    }
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestReceivedFileRoad)
#include "tst_receivedfileroad.moc"
