// The program starting over a key of its credential store that is no key: the key is set aside, the
// password it kept is gone, and the user is told so once, with where the key now lies, instead of
// finding the password field empty without a word.
#include "../../common/messagebox_answerer.h"
#include "../../common/testmain.h"
#include "keptaside.h"

#include "application.h"
#include "libqml/components/loginwindow.h"

#include <Orq/Utils/Credentials/CredentialsManager.h>

#include <QDir>
#include <QFile>

using Orq::Utils::Credentials::CredentialsManager;

using TestSupport::dataFolder;
using TestSupport::keptAside;

namespace {

const QString KEncryptedStore = QStringLiteral("credentials_encrypted.db");
const QString KPlainStore = QStringLiteral("credentials.dat");
const QString KAlice = QStringLiteral("alice@demo.quorvandel.example");
const QByteArray KGarbage = "\x01garbage, not a key";

bool writeFile(const QString& name, const QByteArray& content)
{
    QFile file(dataFolder() + QLatin1Char('/') + name);
    return QDir().mkpath(dataFolder()) && file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A store that remembers alice's password under a key the program will not find.
QByteArray storeWithPassword()
{
    CredentialsManager::StoreContent store;
    store.current.uri = KAlice;
    Orq::Utils::Credentials::CredentialsData data;
    data.setUsername(KAlice);
    data.setPassword(QStringLiteral("alice"));
    data.setSavePassword(true);
    Orq::Utils::Credentials::UserCredentials credentials;
    credentials.setCredentials(Orq::Utils::Credentials::SIP, data);
    store.users.insert(KAlice, credentials);
    return CredentialsManager::writeStore(store, CredentialsManager::newKey());
}

} // namespace

class TestCredentialKeyNotice : public QObject
{
    Q_OBJECT

private slots:
    void userIsToldOnceThatThePasswordIsGone()
    {
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
        QVERIFY(Application::instance()->initialize());
        QTRY_COMPARE(answerer.seen().size(), 1);
        QML::LoginWindow* login = Application::instance()->loginWindow();
        QVERIFY(login);
        QCOMPARE(login->username(), KAlice);
        QCOMPARE(login->password(), QString());

        const QStringList keyAside = keptAside(KEncryptedStore);
        QCOMPARE(keyAside.size(), 1);
        QFile kept(keyAside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), KGarbage);
        const QString text = answerer.seen().first().text;
        QVERIFY2(text.contains(keyAside.first()), qPrintable(text));
        QCoreApplication::processEvents();
        QCOMPARE(answerer.seen().size(), 1);
    }
};

SOFTPHONE_TEST_ENTRY(argc, argv)
{
    TestSupport::TemporaryDataFolder data;
    // Damaged before the program starts.
    if (!writeFile(KPlainStore, storeWithPassword()) || !writeFile(KEncryptedStore, KGarbage))
        return 1;
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestCredentialKeyNotice test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_credentialkeynotice.moc"
