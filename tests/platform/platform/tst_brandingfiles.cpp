// Which files the configuration's branding values may bring into the device's data folder: only
// those inside the branding folder it names, however the name or a link on the way tries to lead
// out of it.
#include "../../common/testmain.h"

#include <Orq/Utils/BrandingHandler.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using Orq::Utils::BrandingHandler;

namespace {

// The newline belongs to the expected content, since the copy is compared with these bytes as a
// whole.
const QByteArray KBrandColours = "conferenceRoomBackground,#1d3b2a\n";
const QByteArray KPrivateText = "root:x:0:0:root:/root:/bin/bash\n";

// Overwrites an existing file but creates no folders, so the parent folder must exist first. A
// failed open and a short write both give false.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

// QtTest runs initTestCase once, then the test for each data row with cleanup after it. The tree
// under m_Root is therefore shared by the rows, while the handler's copy is not.
class TestBrandingFiles : public QObject
{
    Q_OBJECT

    // <root>/branding: the configuration's branding folder, with colours.csv and sub/colours.csv;
    // <root>/private: a folder of the user's beside it, with secret.txt.
    QTemporaryDir m_Root;

    // Only joins the names and resolves nothing, so a link in the relative part is still a link
    // when the handler gets the path.
    QString path(const QString& relative) const { return m_Root.filePath(relative); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Root.isValid());
        QVERIFY(QDir(m_Root.path()).mkpath(QStringLiteral("branding/sub")));
        QVERIFY(QDir(m_Root.path()).mkpath(QStringLiteral("private")));
        QVERIFY(writeFile(path(QStringLiteral("branding/colours.csv")), KBrandColours));
        QVERIFY(writeFile(path(QStringLiteral("branding/sub/colours.csv")), KBrandColours));
        QVERIFY(writeFile(path(QStringLiteral("private/secret.txt")), KPrivateText));
        // QFile::link takes the target first and the link's name second. By name linked.csv lies
        // in the branding folder, but its content lies in private.
        QVERIFY(QFile::link(path(QStringLiteral("private/secret.txt")), path(QStringLiteral("branding/linked.csv"))));
        QVERIFY(QFile::link(path(QStringLiteral("private")), path(QStringLiteral("branding/outside"))));
        QVERIFY(QFile::link(path(QStringLiteral("branding")), path(QStringLiteral("branding-link"))));
        // A sibling whose name starts like the branding folder's.
        QVERIFY(QDir(m_Root.path()).mkpath(QStringLiteral("branding2")));
        QVERIFY(writeFile(path(QStringLiteral("branding2/colours.csv")), KPrivateText));
    }

    // Without this, a copy left by an accepted row would still exist in the next refused row and
    // fail its check. It relies on a fresh handler naming the same folder as the one under test.
    void cleanup() { QDir(BrandingHandler(false).resourcesFolder()).removeRecursively(); }

    void onlyFilesInsideTheBrandingFolder_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("colours");
        QTest::addColumn<bool>("taken");

        // "abs:" and "url:" name a path under the test's root as an absolute path or a file URL.
        const QString branding = QStringLiteral("abs:branding");
        QTest::newRow("name in the folder") << branding << "colours.csv" << true;
        QTest::newRow("name in a subfolder") << branding << "sub/colours.csv" << true;
        QTest::newRow("way out and back in") << branding << "sub/../colours.csv" << true;
        QTest::newRow("folder as a file URL") << "url:branding"
                                              << "colours.csv" << true;
        // Here the folder itself is the link, so the file's real path starts with branding, not
        // branding-link. The row passes only if folder and file are judged by the same form of
        // their paths.
        QTest::newRow("folder reached through a link") << "abs:branding-link"
                                                       << "colours.csv" << true;
        QTest::newRow("absolute path inside") << branding << "abs:branding/colours.csv" << true;
        QTest::newRow("parent folders up to the root") << branding << "../../../../../../../../etc/passwd" << false;
        QTest::newRow("parent folder to a sibling") << branding << "../private/secret.txt" << false;
        // Resolves to <root>/branding2/colours.csv, which begins with the text <root>/branding. A
        // prefix comparison that ignores the separator after the folder's name would take it.
        QTest::newRow("sibling of a similar name") << branding << "../branding2/colours.csv" << false;
        QTest::newRow("absolute path outside") << branding << "/etc/passwd" << false;
        QTest::newRow("file URL outside") << branding << "file:///etc/passwd" << false;
        QTest::newRow("link to a file outside") << branding << "linked.csv" << false;
        QTest::newRow("link to a folder outside") << branding << "outside/secret.txt" << false;
        // The file exists and would be taken with the folder set, so only the empty location can
        // cause the refusal.
        QTest::newRow("no branding folder") << QString() << "abs:branding/colours.csv" << false;
        QTest::newRow("the folder itself") << branding << "." << false;
    }

    void onlyFilesInsideTheBrandingFolder()
    {
        QFETCH(QString, location);
        QFETCH(QString, colours);
        QFETCH(bool, taken);
        // Both markers are four characters long, hence mid(4): "url:branding" becomes the file URL
        // of <root>/branding. Values without a marker, such as "../private/secret.txt", reach the
        // handler as written.
        const auto resolve = [this](const QString& value) {
            if (value.startsWith(QLatin1String("url:")))
                return QUrl::fromLocalFile(path(value.mid(4))).toString();
            if (value.startsWith(QLatin1String("abs:")))
                return path(value.mid(4));
            return value;
        };

        BrandingHandler handler(false);
        QSignalSpy announced(&handler, &BrandingHandler::colorsCsvFilePathChanged);
        QSignalSpy failed(&handler, &BrandingHandler::downloadFailed);
        handler.setClientResources(resolve(location), resolve(colours), QString(), QStringLiteral("1"));
        handler.downloadResources();

        const QString copy = QDir(handler.resourcesFolder()).filePath(QStringLiteral("colors.csv"));
        // Each row must end in exactly one of the two signals. They are counted without running
        // the event loop, so they have to be emitted before downloadResources returns.
        QCOMPARE(announced.count(), taken ? 1 : 0);
        QCOMPARE(failed.count(), taken ? 0 : 1);
        QCOMPARE(QFileInfo::exists(copy), taken);
        if (taken) {
            QFile file(copy);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), KBrandColours);
        }
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included after it for the
// Q_OBJECT parts to be built.
SOFTPHONE_TEST_MAIN_CORE(TestBrandingFiles)
#include "tst_brandingfiles.moc"
