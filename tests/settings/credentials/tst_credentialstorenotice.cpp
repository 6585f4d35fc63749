// The program starting over credential stores it cannot use: the key store with a folder in its
// place, the store itself holding something that is no store. Both are set aside, the program starts
// with new ones, and the user's one notice names where each of them now lies, its content intact.
#include "../../common/messagebox_answerer.h"
#include "../../common/testmain.h"
#include "keptaside.h"

#include "application.h"
#include "libqml/components/loginwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using TestSupport::dataFolder;
using TestSupport::keptAside;

namespace {

const QString KKeyStore = QStringLiteral("credentials_encrypted.db");
const QString KStore = QStringLiteral("credentials.dat");
// Something the user may want back: another program's file, put there by mistake.
const QByteArray KForeignContent = "name;phone\nRavi Iyer;+15550100\n";

} // namespace

class TestCredentialStoreNotice : public QObject
{
    Q_OBJECT

private slots:
    void noticeNamesWhereTheStoresNowLie()
    {
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
        QVERIFY(Application::instance()->initialize());
        QTRY_COMPARE(answerer.seen().size(), 1);
        QVERIFY(Application::instance()->loginWindow());

        const QStringList keyAside = keptAside(KKeyStore);
        const QStringList storeAside = keptAside(KStore);
        QCOMPARE(keyAside.size(), 1);
        QCOMPARE(storeAside.size(), 1);
        QVERIFY(QFileInfo(keyAside.first()).isDir());
        QFile kept(storeAside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), KForeignContent);
        // New, usable ones in their places.
        QVERIFY(QFileInfo(QDir(dataFolder()).filePath(KKeyStore)).isFile());

        const QString text = answerer.seen().first().text;
        QVERIFY2(text.contains(QStringLiteral("could not be read")), qPrintable(text));
        for (const QString& path : keyAside + storeAside)
            QVERIFY2(text.contains(path), qPrintable(text));
        QCoreApplication::processEvents();
        QCOMPARE(answerer.seen().size(), 1);
    }
};

SOFTPHONE_TEST_ENTRY(argc, argv)
{
    TestSupport::TemporaryDataFolder data;
    // Damaged before the program starts.
    QFile store(dataFolder() + QLatin1Char('/') + KStore);
    if (!QDir().mkpath(dataFolder() + QLatin1Char('/') + KKeyStore) || !store.open(QIODevice::WriteOnly)
        || store.write(KForeignContent) != KForeignContent.size())
        return 1;
    store.close();
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestCredentialStoreNotice test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_credentialstorenotice.moc"
