// The credential store's file: what it reads from any content, what it writes back, the mode of
// the files it makes, and a key that cannot read the stored passwords, which is set aside and told.
#include "testmain.h"

#include <Orq/Client.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using Orq::Utils::Credentials::CredentialsData;
using Orq::Utils::Credentials::CredentialsManager;
using Orq::Utils::Credentials::Type;
using Orq::Utils::Credentials::UserCredentials;
using Store = CredentialsManager::StoreContent;

// Data-driven tests that send stores through CredentialsManager's static writeStore and readStore,
// and through clients and managers opened on files in a temporary folder. Small helpers build a
// Store and flatten it to text, so two stores are compared as strings. Each _data function fills
// the table its namesake slot fetches by column name, so names and types must agree on both sides;
// the declaration here lets a whole Store be a column. Two things outlive a single row: the
// process umask, changed for the whole run, and the lists in Orq::Settings of files set aside,
// which the last test therefore reads from a remembered position.
Q_DECLARE_METATYPE(CredentialsManager::StoreContent)

namespace {

// Thirty-two bytes is the length that counts as a key: the rows at the end expect 31 and 64 of the
// same byte to be set aside.
const QByteArray KKey(32, '\x5a');

// Every field a reader can see, one line per entry, so that a comparison shows what differs.
QString dump(const Store& store)
{
    QStringList lines{QStringLiteral("current %1 | %2").arg(store.current.uri, store.current.typed),
        QStringLiteral("previous %1 | %2").arg(store.previous.uri, store.previous.typed)};
    for (auto user = store.users.constBegin(); user != store.users.constEnd(); ++user) {
        // A user without account types adds no line, so a dump cannot tell such a user from an
        // absent one.
        for (Type type : user.value().types()) {
            const CredentialsData data = user.value().getCredentials(type);
            // Each arg call fills the lowest markers still open: the key takes %1, the type %2,
            // the three strings %3 to %5, then the two flags, printed as 0 or 1, and the password.
            lines << QStringLiteral("[%1] %2: user %3, shown %4, dm %5, default %6, save %7, password %8")
                         .arg(user.key())
                         .arg(int(type))
                         .arg(data.getUsername(), data.getDisplayname(), data.getDmUrl())
                         .arg(data.isDefaultDomain())
                         .arg(data.getSavePassword())
                         .arg(data.getPassword());
        }
    }
    // Secrets are walked apart from the users, so those of a user without credentials show up too.
    for (auto user = store.secrets.constBegin(); user != store.secrets.constEnd(); ++user) {
        for (auto secret = user.value().constBegin(); secret != user.value().constEnd(); ++secret)
            lines << QStringLiteral("[%1] secret %2: %3").arg(user.key(), secret.key(), secret.value());
    }
    return lines.join(QLatin1Char('\n'));
}

// Works on its own copy, so the caller's store can serve as a row without secrets as well; secrets
// the user already had are replaced, not merged.
Store withSecrets(Store store, const QString& user, const QMap<QString, QString>& secrets)
{
    store.secrets.insert(user, secrets);
    return store;
}

// The store as it reads back once written: passwords only where the entry asks to keep them.
Store kept(Store store)
{
    for (UserCredentials& credentials : store.users) {
        for (Type type : credentials.types()) {
            // This is a local copy: the cleared password reaches the store only through
            // setCredentials below.
            CredentialsData data = credentials.getCredentials(type);
            if (!data.getSavePassword())
                data.setPassword(QString());
            credentials.setCredentials(type, data);
        }
    }
    return store;
}

CredentialsData entry(const QString& user, const QString& password, bool save, const QString& shown = QString())
{
    CredentialsData data;
    data.setUsername(user);
    data.setDisplayname(shown);
    data.setPassword(password);
    data.setSavePassword(save);
    // The same address in every entry, so the round trips cover this field without each row naming
    // it.
    data.setDmUrl(QStringLiteral("https://dm.example"));
    return data;
}

// The key serves both as the user's entry and as the current login; the previous login stays
// empty.
Store storeOf(const QString& key, Type type, const CredentialsData& data)
{
    Store store;
    store.users[key].setCredentials(type, data);
    store.current = {key, QStringLiteral("typed")};
    return store;
}

// The whole literal, NUL bytes included.
template <int N> QByteArray withNul(const char (&text)[N])
{
    // N counts the terminating zero the compiler adds, hence N - 1: "\0" has N = 2 and gives one
    // NUL byte. Without a length, QByteArray would stop at the first NUL.
    return QByteArray(text, N - 1);
}

// The mask drops the file type and keeps the permission bits, so a regular file's 0100644 gives
// 0644. A failed stat gives -1, which no mode can equal.
int modeOf(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

} // namespace

class TestCredentialStore : public QObject
{
    Q_OBJECT

private slots:
    // umask returns the mask it replaces, kept here for cleanupTestCase to put back. Under 022 a
    // file created with 0666 ends up as 0644, so a mode of 600 later on cannot come from the mask.
    void initTestCase()
    {
        // The usual mask, under which a file made without care is readable by everyone.
        m_Umask = ::umask(022);
    }
    void cleanupTestCase() { ::umask(m_Umask); }

    void readsAnyContent_data();
    void readsAnyContent();
    void writtenStoreReadsBack_data();
    void writtenStoreReadsBack();
    void storeFilesArePrivate_data();
    void storeFilesArePrivate();
    void unusableKeyIsSetAsideOnce_data();
    void unusableKeyIsSetAsideOnce();

private:
    mode_t m_Umask = 022;
};

// The column readable is what readStore should return, expected the dump of the store afterwards.
// Content that is refused still expects an empty store.
void TestCredentialStore::readsAnyContent_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("expected");

    const QString noLogin = QStringLiteral("current  | \nprevious  | ");
    // Nothing, or only white space, counts as a store without entries; the cut-off JSON two rows
    // below does not.
    QTest::newRow("empty") << QByteArray() << true << noLogin;
    QTest::newRow("blanks only") << QByteArray(" \n\t ") << true << noLogin;
    QTest::newRow("not JSON") << QByteArray("{\"users\":") << false << noLogin;
    // Valid JSON is not enough: the top level has to be an object.
    QTest::newRow("an array") << QByteArray("[{}]") << false << noLogin;
    QTest::newRow("a string") << QByteArray("\"users\"") << false << noLogin;
    QTest::newRow("empty object") << QByteArray("{}") << true << noLogin;
    // An array, a number or an empty object in place of a user gives no entry, while text under
    // the known type 2 gives one with every field empty.
    QTest::newRow("users of other kinds")
        << QByteArray(R"({"login": [], "users": {"a": [], "b": {"2": "text"}, "c": 7, "d": {}}})") << true
        << noLogin + "\n[b] 2: user , shown , dm , default 0, save 0, password ";
    // Here the account type decides: an unknown one is dropped even where its value is a proper
    // object.
    QTest::newRow("unknown account types")
        << QByteArray(R"({"users": {"a": {"7": {"username": "a"}, "-1": {}, "x": {}, "": {}}}})") << true << noLogin;
    // Values are not converted: the number 5 does not become the name "5", and neither the text
    // "true" nor the number 1 switches a flag on.
    QTest::newRow("fields of other kinds")
        << QByteArray(R"({"users": {"a": {"2": {"username": 5, "savepassword": "true", "defaultdomain": 1,
                        "password": "v1:AAAA", "dmurl": null}}}})")
        << true << noLogin + "\n[a] 2: user , shown , dm , default 0, save 0, password ";
    // A password without scrambling is not taken over, but the wish to save it stays. With no
    // display name given, the user name is shown instead.
    QTest::newRow("password in plain text")
        << QByteArray(R"({"users": {"a": {"2": {"username": "a", "savepassword": true, "password": "secret"}}}})")
        << true << noLogin + "\n[a] 2: user a, shown a, dm , default 0, save 1, password ";
    // A scrambled password taken from another installation: its tag does not match this key.
    QTest::newRow("password of another key")
        << QByteArray(R"({"users": {"y": {"2": {"username": "y", "savepassword": true,
                        "password": "v1:AAECAwQFBgcICQoLDA0OD0r0dAbVif+aChr/VbUHLql7J4n79KDJvX8="}}}})")
        << true << noLogin + "\n[y] 2: user y, shown y, dm , default 0, save 1, password ";
    // A number as uri leaves the previous login empty and does not disturb the current one.
    QTest::newRow("login users") << QByteArray(
        R"({"login": {"current": {"uri": "a@b.example", "typed": "a"}, "previous": {"uri": 3}}})")
                                 << true << QStringLiteral("current a@b.example | a\nprevious  | ");

    // The content is made with the key the test reads with, and the entry asks to save its
    // password; otherwise the dump of the original would not match.
    const Store stored = storeOf(QStringLiteral("a@b.example"), Orq::Utils::Credentials::VEK,
        entry(QStringLiteral("a@b.example"), QStringLiteral("p\u00e4ss"), true, QStringLiteral("A")));
    QTest::newRow("written by this installation")
        << CredentialsManager::writeStore(stored, KKey) << true << dump(stored);

    // Found by fuzz_credentialstore.
    QTest::newRow("display name without user name")
        << QByteArray(R"({"users": {"a": {"2": {"savepassusername": "a", "displayname": "Alice"}}}})") << true
        << noLogin + "\n[a] 2: user , shown Alice, dm , default 0, save 0, password ";
    // Qt's parser keeps the last of a repeated key (and leaks the earlier value).
    QTest::newRow("repeated keys") << QByteArray(
        R"({"users": {"a": {"2": {"username": "first"}}, "a": {"2": {"username": "second",
                        "username": "third"}}}, "login": {"current": {"uri": "x"}}, "login": {}})")
                                   << true
                                   << noLogin + "\n[a] 2: user third, shown third, dm , default 0, save 0, password ";
    // More of its inputs: raw control characters and NUL bytes, account types in other spellings.
    QTest::newRow("a NUL byte") << withNul("\0") << false << noLogin;
    // They are kept as they are: the uri has five characters, a, NUL, 0x02, tab and b.
    QTest::newRow("control characters in a string")
        << withNul("{\"login\": {\"current\": {\"uri\": \"a\0\x02\tb\"}}}") << true
        << QStringLiteral("current a") + QChar(0) + QStringLiteral("\x02\tb | \nprevious  | ");
    // The name is not cut at the NUL, so it does not pass for type 2.
    QTest::newRow("account type with a NUL")
        << withNul("{\"users\": {\"x\": {\"2\0\": {\"username\": \"x\"}}}}") << true << noLogin;
    // A leading blank, plus sign or zero does not matter: these are read as types 1, 2 and 3.
    QTest::newRow("account types written otherwise") << QByteArray(
        R"({"users": {"x": {" 1": {"username": "a"}, "+2": {"username": "b"}, "03": {"username": "c"}}}})")
                                                     << true
                                                     << noLogin
            + "\n[x] 1: user a, shown a, dm , default 0, save 0, password "
              "\n[x] 2: user b, shown b, dm , default 0, save 0, password "
              "\n[x] 3: user c, shown c, dm , default 0, save 0, password ";
}

void TestCredentialStore::readsAnyContent()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    QFETCH(QString, expected);
    Store store;
    // Shows that readStore replaces what the store held, also when it returns false: no row
    // expects this text.
    store.current.uri = QStringLiteral("left from before");
    QCOMPARE(CredentialsManager::readStore(content, KKey, store), readable);
    QCOMPARE(dump(store), expected);

    // What was read survives the next save.
    Store again;
    // Runs for refused content too: the emptied store must itself be written as something
    // readable.
    QVERIFY(CredentialsManager::readStore(CredentialsManager::writeStore(store, KKey), KKey, again));
    QCOMPARE(dump(again), dump(kept(store)));
}

// The key column is the one a store is written with; reading takes KKey in every row. Rows with
// another key, or none, therefore show what is lost and what stays.
void TestCredentialStore::writtenStoreReadsBack_data()
{
    using Orq::Utils::Credentials::VEK;
    QTest::addColumn<Store>("written");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<Store>("expected");

    // This variable hides the function kept for the rest of the body.
    const Store kept = storeOf("alice@demo.example", VEK, entry("alice@demo.example", "p\u00e4ss \U0001F600", true));
    QTest::newRow("password kept") << kept << KKey << kept;
    QTest::newRow("password not to keep")
        << storeOf("a", VEK, entry("a", "pw", false)) << KKey << storeOf("a", VEK, entry("a", QString(), false));
    // Only the password is lost: the entry and its wish to save remain.
    QTest::newRow("no key to scramble with")
        << kept << QByteArray() << storeOf("alice@demo.example", VEK, entry("alice@demo.example", QString(), true));
    QTest::newRow("display name") << storeOf("a", VEK, entry("a", QString(), false, "Alice")) << KKey
                                  << storeOf("a", VEK, entry("a", QString(), false, "Alice"));
    QTest::newRow("display name without user name")
        << storeOf("a", VEK, entry(QString(), QString(), false, "Alice")) << KKey
        << storeOf("a", VEK, entry(QString(), QString(), false, "Alice"));
    // Names are JSON strings and keep even an unpaired surrogate; a password goes through UTF-8,
    // which keeps a NUL (an unpaired surrogate it could not).
    const QString odd = QStringLiteral("n") + QChar(0) + QChar(0xd800) + QStringLiteral("\"\\");
    const QString password = QStringLiteral("p") + QChar(0) + QStringLiteral("\"\\ \U0001F600");
    QTest::newRow("NUL and unpaired surrogate") << storeOf(odd, VEK, entry(odd, password, true, odd)) << KKey
                                                << storeOf(odd, VEK, entry(odd, password, true, odd));
    Store every;
    // Counts on the types from SIP to LDAP being consecutive numbers. Each entry carries its own
    // number as name and password, so types mixed up on the way would show.
    for (int type = Orq::Utils::Credentials::SIP; type <= Orq::Utils::Credentials::LDAP; ++type)
        every.users["u"].setCredentials(Type(type), entry(QString::number(type), QString::number(type), true));
    // storeOf fills only the current login, so this row covers the previous one.
    every.previous = {"p", "q"};
    QTest::newRow("every account type") << every << KKey << every;

    const QMap<QString, QString> secrets{{QStringLiteral("security/myRoomHostPin"), QStringLiteral("73915284")},
        {QStringLiteral("calendar/token"), QStringLiteral("tok-") + QChar(0) + QStringLiteral("\"\u00e4")}};
    const Store withPins = withSecrets(kept, "alice@demo.example", secrets);
    QTest::newRow("secrets kept") << withPins << KKey << withPins;
    // Secrets have to survive on their own, without an entry for the user among the credentials.
    QTest::newRow("secrets of a user without credentials") << withSecrets(Store(), "room@demo.example", secrets) << KKey
                                                           << withSecrets(Store(), "room@demo.example", secrets);
    QTest::newRow("secrets without a key to scramble with")
        << withSecrets(Store(), "a", secrets) << QByteArray() << Store();
    // The key has the right length but differs from KKey, so reading succeeds and leaves the
    // secrets out.
    QTest::newRow("secrets under another key dropped")
        << withSecrets(Store(), "a", secrets) << QByteArray(32, '\x11') << Store();
}

void TestCredentialStore::writtenStoreReadsBack()
{
    QFETCH(Store, written);
    QFETCH(QByteArray, key);
    QFETCH(Store, expected);
    const QByteArray content = CredentialsManager::writeStore(written, key);
    // No secret in plain text, whatever the key.
    for (const QMap<QString, QString>& secrets : written.secrets) {
        // An empty value would be found in any content, so the rows must not use one.
        for (const QString& value : secrets)
            QVERIFY2(!content.contains(value.toUtf8()), content.constData());
    }
    Store read;
    QVERIFY(CredentialsManager::readStore(content, KKey, read));
    QCOMPARE(dump(read), dump(expected));
}

void TestCredentialStore::storeFilesArePrivate_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("opened by the client") << "client";
    QTest::newRow("written by the store") << "store";
    QTest::newRow("found readable by others") << "existing";
}

void TestCredentialStore::storeFilesArePrivate()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    // The folder data does not exist yet, except in the row that makes it below, so the client and
    // the manager have to create it themselves.
    const QString keyStore = dir.filePath("data/credentials_encrypted.db");
    const QString store = dir.filePath("data/credentials.dat");
    // In either branch the client or manager is destroyed before the modes are read, so files it
    // writes while closing are covered as well.
    if (how == "client") {
        Orq::Client client(nullptr, nullptr, QString(), false);
        QVERIFY(client.Initialize(keyStore, store));
    } else {
        if (how == "existing") {
            // QFile::open does not create missing folders.
            QVERIFY(QDir().mkpath(dir.filePath("data")));
            for (const QString& path : {keyStore, store}) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                    | QFileDevice::ReadOther));
            }
            // Makes sure the files really start out open to others, as the check for 600 would
            // otherwise prove nothing.
            QCOMPARE(modeOf(store), 0644);
        }
        CredentialsManager manager(keyStore, store);
        manager.setLoginUsername(QStringLiteral("alice@demo.example"));
    }
    // Compared as octal text, so a failure shows 644 rather than 420.
    QCOMPARE(QString::number(modeOf(keyStore), 8), QString("600"));
    QCOMPARE(QString::number(modeOf(store), 8), QString("600"));
}

void TestCredentialStore::unusableKeyIsSetAsideOnce_data()
{
    QTest::addColumn<QByteArray>("keyContent");
    QTest::addColumn<bool>("keyAside"); // else the store, whose passwords the key cannot read

    QTest::newRow("text") << QByteArray("not a key\n") << true;
    QTest::newRow("one byte") << QByteArray(1, '\0') << true;
    // The same byte as in KKey, so only the length can make it unusable.
    QTest::newRow("one byte short") << QByteArray(31, '\x5a') << true;
    QTest::newRow("twice as long") << QByteArray(64, '\x5a') << true;
    // The right length, so it is accepted as a key and fails only at the stored password.
    QTest::newRow("another installation's key") << QByteArray(32, '\x33') << false;
}

void TestCredentialStore::unusableKeyIsSetAsideOnce()
{
    QFETCH(QByteArray, keyContent);
    QFETCH(bool, keyAside);
    const QString user = QStringLiteral("alice@demo.example");
    QTemporaryDir dir;
    const QString keyStore = dir.filePath("credentials_encrypted.db");
    const QString store = dir.filePath("credentials.dat");
    Store saved;
    saved.current.uri = user;
    UserCredentials credentials;
    // The entry must ask to save its password: writeStore would leave it out otherwise, and there
    // would be nothing the key fails to read.
    credentials.setCredentials(Orq::Utils::Credentials::SIP, entry(user, QStringLiteral("secret"), true));
    saved.users.insert(user, credentials);
    // The store is scrambled with KKey while the key file gets the row's content; this mismatch is
    // what the manager meets. Each file is closed at the end of its turn, before a manager opens
    // it.
    for (const auto& file :
        {qMakePair(store, CredentialsManager::writeStore(saved, KKey)), qMakePair(keyStore, keyContent)}) {
        QFile out(file.first);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(file.second), qint64(file.second.size()));
    }
    // The list grows over the whole process, earlier rows included, so only entries past this
    // count belong to this row.
    const int asideBefore = Orq::Settings::setAsideFiles().size();

    {
        // The block ends the first manager before the second start below. The user and the login
        // name must survive; only the password comes back empty.
        CredentialsManager manager(keyStore, store);
        UserCredentials read;
        QVERIFY(manager.getCredentials(user, read));
        QCOMPARE(read.getCredentials(Orq::Utils::Credentials::SIP).getPassword(), QString());
        QCOMPARE(manager.getLoginUsername(true, false), user);
    }
    // Every file set aside is told; the key that could not be used is kept as it was.
    const QStringList aside = Orq::Settings::setAsideFiles().mid(asideBefore);
    // Both lists run in parallel: the same position holds a file's old path and the path it was
    // kept under, so both are cut at the same count.
    const QStringList keptAs = Orq::Settings::keptAsideAs().mid(asideBefore);
    QVERIFY2(aside.contains(keyAside ? keyStore : store), qPrintable(aside.join(QLatin1Char(','))));
    if (keyAside) {
        // indexOf cannot give -1 here, since the check above ends the test when the key store is
        // not listed.
        QFile kept(keptAs.at(aside.indexOf(keyStore)));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), keyContent);
    }

    // The next start finds usable files and sets nothing more aside.
    CredentialsManager again(keyStore, store);
    QCOMPARE(again.getLoginUsername(true, false), user);
    // The count must still be the one after the first start; a file set aside again would raise
    // it.
    QCOMPARE(Orq::Settings::setAsideFiles().size(), asideBefore + aside.size());
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated meta-object code has to be
// included after it.
SOFTPHONE_TEST_MAIN_GUI(TestCredentialStore)
#include "tst_credentialstore.moc"
