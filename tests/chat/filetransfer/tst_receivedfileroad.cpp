// A file a contact sends, as the service's events bring it into the open chat: a name longer than
// the file system takes is saved shortened and opens from its row; a file that cannot be saved at
// all says so in its row; a file no program opens says so and offers its folder.
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Simulation/EventPlayer.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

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

// Clicks the link of the row's links text; false when the text has no such link.
bool clickLink(QQuickItem* row, const QString& link)
{
    QQuickItem* links = findItem(row, QStringLiteral("fileLinks"));
    if (!links || !links->window())
        return false;
    const qreal y = links->height() / 2;
    for (qreal x = 0; x < links->width(); x += 2) {
        QString found;
        QMetaObject::invokeMethod(links, "linkAt", Q_RETURN_ARG(QString, found), Q_ARG(qreal, x), Q_ARG(qreal, y));
        if (found == link) {
            QTest::mouseClick(
                links->window(), Qt::LeftButton, Qt::NoModifier, links->mapToScene(QPointF(x + 1, y)).toPoint());
            return true;
        }
    }
    return false;
}

Dialogs::MessageWindow* noProgramBox()
{
    for (Dialogs::MessageWindow* box : TestSupport::openMessageBoxes()) {
        if (box->isVisible() && box->windowTitle() == QLatin1String("Unable to Open File"))
            return box;
    }
    return nullptr;
}

} // namespace

// What the desktop was asked to open, instead of opening it.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void openUrl(const QUrl& url) { urls << url; }
};

class TestReceivedFileRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QTemporaryDir m_Home;
    QPointer<Orq::Controllers::CommunicationSession> m_Session;
    OpenedUrls m_Opened;

    // The file of that name as it arrives in the open chat, its row once drawn; null when it was not.
    QQuickItem* receive(const QString& name, Utils::CommunicationSessionUiData*& uiData);

private slots:
    void initTestCase()
    {
        // Received files go to the download folder, which follows the home folder.
        QVERIFY(m_Home.isValid());
        qputenv("HOME", m_Home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_Home.filePath(QStringLiteral(".config")).toUtf8());
        // No desktop entries and no default applications: no program opens any type of file.
        qputenv("XDG_DATA_HOME", m_Home.filePath(QStringLiteral(".local/share")).toUtf8());
        qputenv("XDG_DATA_DIRS", m_Home.filePath(QStringLiteral("share")).toUtf8());
        qputenv("XDG_CONFIG_DIRS", m_Home.filePath(QStringLiteral("etc")).toUtf8());
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_Opened, "openUrl");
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
    void noProgramForTheTypeOffersTheFolder();
};

QQuickItem* TestReceivedFileRoad::receive(const QString& name, Utils::CommunicationSessionUiData*& uiData)
{
    uiData = TestSupport::Road::openChatFromToaster(KPeer, QStringLiteral("Minutes coming"), m_Session);
    if (!uiData)
        return nullptr;
    Orq::Simulation::EventPlayer player(app()->client()->service(), app()->currentSession());
    if (player.parse(QStringLiteral("0 file %1 %2").arg(address(KPeer), name)) != 0)
        return nullptr;
    player.start();
    QQuickItem* row = nullptr;
    return QTest::qWaitFor([&] { return (row = transferRow(uiData, name)) != nullptr; }) ? row : nullptr;
}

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
    Utils::CommunicationSessionUiData* uiData = nullptr;
    QQuickItem* row = receive(name, uiData);
    QVERIFY(row);
    // The service sends 48 KiB; sizes read the same in every window.
    QQuickItem* size = findItem(row, QStringLiteral("fileSize"));
    QVERIFY(size);
    QCOMPARE(size->property("text").toString(), QStringLiteral("48.0 KB"));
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

void TestReceivedFileRoad::noProgramForTheTypeOffersTheFolder()
{
    TestSupport::QmlMessages qml(mainWindow()->engine());
    const QString name = QStringLiteral("minutes <i>draft.pdf");
    Utils::CommunicationSessionUiData* uiData = nullptr;
    QQuickItem* row = receive(name, uiData);
    QVERIFY(row);
    QTRY_VERIFY(shown(row, "fileLinks"));
    m_Opened.urls.clear();

    QVERIFY(clickLink(row, QStringLiteral("open")));
    Dialogs::MessageWindow* box = nullptr;
    QTRY_VERIFY((box = noProgramBox()));
    QVERIFY2(m_Opened.urls.isEmpty(), qPrintable(m_Opened.urls.constFirst().toString()));
    // The sender's name for the file, as it stands.
    QVERIFY2(box->text().contains(name), qPrintable(box->text()));

    auto* folder = box->findChild<QPushButton*>(QStringLiteral("showInFolderButton"));
    QVERIFY(folder && folder->isVisible());
    QCOMPARE(folder->text(), QStringLiteral("Show in Folder"));
    QTest::mouseClick(folder, Qt::LeftButton);
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QTRY_COMPARE(m_Opened.urls, QList<QUrl>{QUrl::fromLocalFile(downloads)});
    QTRY_VERIFY(!noProgramBox());
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestReceivedFileRoad)
#include "tst_receivedfileroad.moc"
