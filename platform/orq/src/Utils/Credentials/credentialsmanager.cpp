/*
 * Holds users' credentials, named secrets and the current and previous login user in memory, and
 * mirrors them to a JSON file in which passwords and secrets are scrambled with a key from a
 * second file. The constructor loads the key before the store, since the entries cannot be read
 * without it. Changes to the held data go through save(), which rewrites the whole file. Lookups
 * by user name first pass through toFullUri, so different spellings of one address meet in one
 * entry. If the key itself could not be stored, passwords and secrets last for this run only,
 * while the other fields are still written.
 */
#include <Orq/Settings.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>

#include "orqlog.h"

#include <ZQ/Core/PrivateFiles.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSaveFile>

namespace Orq {
namespace Utils {
namespace Credentials {

namespace {

const int KKeySize = 32;
const int KNonceSize = 16;
const int KTagSize = 16;
// Marks the format of an entry; unscramble refuses text that does not start with it.
const char* const KScrambledPrefix = "v1:";

// The size has to be a multiple of four: the generator fills whole 32-bit words, and bytes left
// over would stay uninitialized.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), size / int(sizeof(quint32)));
    return bytes;
}

// SHA-256 of key, nonce and block counter, block after block, as long as the data.
QByteArray keyStream(const QByteArray& key, const QByteArray& nonce, int length)
{
    QByteArray stream;
    // Each round adds 32 bytes, so a length of 40 takes two blocks and the surplus 24 bytes are
    // cut off at the end. A length of 0 gives an empty stream.
    for (quint32 block = 0; stream.size() < length; ++block) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(key);
        hash.addData(nonce);
        // The bytes are laid out by shifting, not copied from memory, so a stored file reads the
        // same on machines of either byte order.
        const char counter[4]
            = {char(block & 0xff), char((block >> 8) & 0xff), char((block >> 16) & 0xff), char((block >> 24) & 0xff)};
        hash.addData(counter, sizeof(counter));
        stream += hash.result();
    }
    return stream.left(length);
}

// Its own inverse: the same stream scrambles and unscrambles. The stream must be at least as long
// as the data.
QByteArray xorWith(QByteArray data, const QByteArray& stream)
{
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(data.at(i) ^ stream.at(i));
    return data;
}

// An HMAC-SHA-256 over nonce and scrambled text, cut to KTagSize bytes. Changing the length or the
// order of the input makes existing entries unreadable.
QByteArray tagOf(const QByteArray& key, const QByteArray& nonceAndText)
{
    return QMessageAuthenticationCode::hash(nonceAndText, key, QCryptographicHash::Sha256).left(KTagSize);
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Differences are gathered over the whole length instead of returning at the first one, so the
    // time taken does not tell where two tags part.
    char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference = char(difference | (a.at(i) ^ b.at(i)));
    return difference == 0;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    if (path.isEmpty())
        return false;
    // QSaveFile needs the folder to exist.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The replacement takes the mode of the file it replaces, so that file is private before a
    // byte is written.
    if (!ZQ::Core::PrivateFiles::makeFile(path)) {
        ORQ_LOG(4) << "Credential store " << path << " cannot be made private; not written";
        return false;
    }
    QSaveFile file(path);
    // The bytes reach the path only through commit(), so a failed or short write leaves the
    // earlier store in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        ORQ_LOG(4) << "Credential store " << path << " cannot be written: " << file.errorString();
        return false;
    }
    return true;
}

// Passwords on disk: nonce, the password XOR a SHA-256 key stream, and a tag that tells a wrong
// key or a damaged entry from a real password.

QString scramble(const QByteArray& key, const QString& password)
{
    const QByteArray plain = password.toUtf8();
    // A new nonce for each call keeps the key stream from repeating, so the same password
    // scrambles differently each time.
    const QByteArray nonce = randomBytes(KNonceSize);
    // A password of 10 bytes makes 16 + 10 = 26 bytes here and 42 with the tag, which is 56
    // characters of Base64 and 59 with the prefix.
    const QByteArray body = nonce + xorWith(plain, keyStream(key, nonce, plain.size()));
    return QLatin1String(KScrambledPrefix) + QString::fromLatin1((body + tagOf(key, body)).toBase64());
}

// Undoes scramble. An empty result is ambiguous, since an empty password is valid too, so callers
// must look at ok, which may not be null.
QString unscramble(const QByteArray& key, const QString& stored, bool* ok)
{
    *ok = false;
    if (!stored.startsWith(QLatin1String(KScrambledPrefix)))
        return QString();
    const QByteArray raw = QByteArray::fromBase64(stored.mid(int(qstrlen(KScrambledPrefix))).toLatin1());
    // Nonce and tag alone take 32 bytes; exactly that length is a scrambled empty text.
    if (raw.size() < KNonceSize + KTagSize)
        return QString();
    const QByteArray body = raw.left(raw.size() - KTagSize);
    // Checked before anything is unscrambled: with another key or a changed byte the XOR would
    // still yield bytes, only meaningless ones.
    if (!sameBytes(tagOf(key, body), raw.right(KTagSize)))
        return QString();
    const QByteArray nonce = body.left(KNonceSize);
    const QByteArray text = body.mid(KNonceSize);
    *ok = true;
    // By size: QString::fromUtf8(QByteArray) would end the password at its first NUL.
    const QByteArray plain = xorWith(text, keyStream(key, nonce, text.size()));
    return QString::fromUtf8(plain.constData(), plain.size());
}

// The enum's number is the key on disk, so renumbering Type would make existing files load under
// the wrong type.
QString typeKey(Type type)
{
    return QString::number(int(type));
}

// Works on a copy: the entry is filed under the normalized name while the credentials keep the
// spelling they came with.
QString storeKeyOf(const UserCredentials& credentials)
{
    QString key = credentials.getUsername();
    CredentialsManager::toFullUri(key);
    return key;
}

} // namespace

CredentialsManager::CredentialsManager(const QString& keyStorePath, const QString& credentialStorePath, QObject* parent)
    : QObject(parent)
    , m_KeyStorePath(keyStorePath)
    , m_StorePath(credentialStorePath)
{
    // The key comes first, because load() unscrambles with m_Key.
    loadKey();
    load();
}

CredentialsManager::~CredentialsManager() = default;

void CredentialsManager::toFullUri(QString& userName)
{
    userName = userName.trimmed();
    if (userName.startsWith(QLatin1String("sip:"), Qt::CaseInsensitive))
        userName = userName.mid(4).trimmed();
    // The last @ separates the domain, so an earlier one stays part of the user name. A name
    // without any is left in its own case.
    const int at = userName.lastIndexOf(QLatin1Char('@'));
    if (at >= 0)
        userName = userName.left(at + 1) + userName.mid(at + 1).toLower();
}

// Stored credentials

bool CredentialsManager::getCredentials(const QString& userName, UserCredentials& credentials) const
{
    // On a miss the caller's credentials object is left untouched.
    QString key = userName;
    toFullUri(key);
    const auto it = m_Store.users.constFind(key);
    if (key.isEmpty() || it == m_Store.users.constEnd())
        return false;
    credentials = it.value();
    return true;
}

bool CredentialsManager::getCredentials(QList<UserCredentials>& credentials) const
{
    credentials = m_Store.users.values();
    // The list is filled in either case; false tells an empty list caused by a store file that
    // could not be opened from one that is really empty.
    return m_Readable;
}

bool CredentialsManager::addCredentials(const UserCredentials& credentials)
{
    UserCredentials stored = credentials;
    // The manager's current choice replaces the save flag of each type. This has to happen before
    // updateCredentials, which discards passwords whose flag is off.
    for (Type type : credentials.types()) {
        CredentialsData data = stored.getCredentials(type);
        data.setSavePassword(m_SavePassword);
        stored.setCredentials(type, data);
    }
    return updateCredentials(stored);
}

// Replaces the user's whole entry, so a type missing from the argument is gone afterwards. To
// change one type, read the entry, alter it and pass it back complete.
bool CredentialsManager::updateCredentials(const UserCredentials& credentials)
{
    const QString key = storeKeyOf(credentials);
    if (key.isEmpty()) {
        ORQ_LOG(4) << "Credentials without a user name are not stored";
        return false;
    }
    // A copy, so the caller's object still has the password for the login at hand after the stored
    // one is cleared.
    UserCredentials stored = credentials;
    // A password the user did not ask to keep is not kept at all, not even until the next start.
    for (Type type : stored.types()) {
        CredentialsData data = stored.getCredentials(type);
        if (!data.getSavePassword() && !data.getPassword().isEmpty()) {
            data.setPassword(QString());
            stored.setCredentials(type, data);
        }
    }
    m_Store.users.insert(key, stored);
    return save();
}

// Clears the passwords and the wish to save them but keeps user names and the other fields; the
// user's secrets are not touched. An unknown user counts as success, since there is nothing to
// remove.
bool CredentialsManager::removePasswords(const QString& userName)
{
    QString key = userName;
    toFullUri(key);
    const auto it = m_Store.users.find(key);
    if (key.isEmpty() || it == m_Store.users.end())
        return true;
    for (Type type : it->types()) {
        CredentialsData data = it->getCredentials(type);
        data.setPassword(QString());
        data.setSavePassword(false);
        it->setCredentials(type, data);
    }
    return save();
}

QString CredentialsManager::getSecret(const QString& userName, const QString& name) const
{
    QString key = userName;
    toFullUri(key);
    // An unknown user or name gives an empty string, and value() adds no entry to the store. Since
    // setSecret treats an empty value as a removal, empty reads as not set.
    return m_Store.secrets.value(key).value(name);
}

// Stores a secret, or removes it when the value is empty. True means that the change is on disk,
// or that there was nothing to remove. With a key that could not be stored, a new secret can be
// used in this run, yet the result is false.
bool CredentialsManager::setSecret(const QString& userName, const QString& name, const QString& value)
{
    QString key = userName;
    toFullUri(key);
    if (key.isEmpty() || name.isEmpty())
        return false;
    auto user = m_Store.secrets.find(key);
    if (value.isEmpty()) {
        if (user == m_Store.secrets.end() || !user->contains(name))
            return true;
        // The user's entry goes with its last secret, so no empty entries collect. The erase ends
        // the iterator's validity, and nothing uses it afterwards.
        user->remove(name);
        if (user->isEmpty())
            m_Store.secrets.erase(user);
    } else {
        m_Store.secrets[key].insert(name, value);
    }
    // Without a key the next start reads, the secret would not be written at all.
    return save() && (m_KeyPersisted || value.isEmpty());
}

// Takes effect at the next addCredentials; entries already stored keep their own flag.
void CredentialsManager::setSavePassword(bool savePassword)
{
    m_SavePassword = savePassword;
}

// Login user

void CredentialsManager::setLoginUsername(const QString& fullUri)
{
    // Setting the same user again must not push it into previous, which would lose the user
    // before, nor clear what was typed.
    if (fullUri == m_Store.current.uri)
        return;
    if (!m_Store.current.uri.isEmpty())
        m_Store.previous = m_Store.current;
    // The typed form belongs to the old user, so it starts empty and setTypedLoginUsername has to
    // come after this call. Going from user A to user B leaves A in previous with its typed form,
    // and B in current.
    m_Store.current = LoginUser{fullUri, QString()};
    save();
}

void CredentialsManager::setTypedLoginUsername(const QString& typed)
{
    if (typed == m_Store.current.typed)
        return;
    m_Store.current.typed = typed;
    save();
}

QString CredentialsManager::getLoginUsername(bool fullUri, bool previous) const
{
    const LoginUser& user = previous ? m_Store.previous : m_Store.current;
    // The typed form is returned only if it was asked for and exists; otherwise the full address
    // stands in for it.
    return fullUri || user.typed.isEmpty() ? user.uri : user.typed;
}

// Files

void CredentialsManager::loadKey()
{
    QFile file(m_KeyStorePath);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray key = file.readAll();
        // A file of any other length is not used as a key. One with content is set aside before a
        // new key takes its path, while an empty one is simply replaced.
        if (key.size() == KKeySize) {
            m_Key = key;
            m_KeyPersisted = true;
            return;
        }
        // Kept for inspection, and the user is told once, as of the other files the program cannot use.
        if (!key.isEmpty())
            Settings::setAside(m_KeyStorePath, QStringLiteral("holds no key of the credential store"));
    }
    // With a new key, entries scrambled under an earlier one fail their tag check, and load() then
    // sets that store aside.
    m_Key = randomBytes(KKeySize);
    m_KeyPersisted = writeFile(m_KeyStorePath, m_Key);
    // Without a key that the next start reads, no saved password or secret outlives this run.
    if (!m_KeyPersisted)
        reportKeyStorageLoss(KeyStorage::SavedOptions);
}

QString CredentialsManager::scrambleText(const QByteArray& key, const QString& text)
{
    return scramble(key, text);
}

QString CredentialsManager::unscrambleText(const QByteArray& key, const QString& stored, bool* ok)
{
    return unscramble(key, stored, ok);
}

QByteArray CredentialsManager::newKey()
{
    return randomBytes(KKeySize);
}

// Checks the length alone; whether a key fits a given store shows only when an entry is
// unscrambled.
bool CredentialsManager::isKey(const QByteArray& key)
{
    return key.size() == KKeySize;
}

// True means the report was queued for the application object, not that it has been handled.
bool CredentialsManager::reportKeyStorageLoss(KeyStorage::KeyType kind)
{
    QCoreApplication* app = QCoreApplication::instance();
    // The slot is looked up by its text signature, which has to match the application's
    // declaration, namespaces included. An application without the slot, such as a plain
    // QCoreApplication, gets only the log line.
    if (!app || app->metaObject()->indexOfSlot("onKeyGenerationError(Orq::Utils::KeyStorage::KeyType)") < 0) {
        ORQ_LOG(3) << "Key storage loss " << int(kind) << " not reported: no application to tell";
        return false;
    }
    ORQ_LOG(4) << "Key storage loss " << int(kind);
    // Queued: the store may be opened before the application has connected anything.
    QMetaObject::invokeMethod(
        app,
        [app, kind] {
            // Runs from the application object's event loop, so a direct call is already in the
            // right thread. Calling by name avoids a dependency on the application's class.
            QMetaObject::invokeMethod(
                app, "onKeyGenerationError", Qt::DirectConnection, Q_ARG(Orq::Utils::KeyStorage::KeyType, kind));
        },
        Qt::QueuedConnection);
    return true;
}

void CredentialsManager::load()
{
    QFile file(m_StorePath);
    // No file yet is the normal first start: the store stays empty and still counts as readable.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        ORQ_LOG(4) << "Credential store " << m_StorePath << " cannot be read: " << file.errorString();
        m_Readable = false;
        return;
    }
    const QByteArray content = file.readAll();
    file.close();

    int unreadable = 0;
    // Two cases are told apart: content that is no store at all, after which everything starts
    // empty, and a sound store with some entries the key cannot read, of which the rest is kept.
    if (!readStore(content, m_Key, m_Store, &unreadable)) {
        // Kept aside for inspection rather than overwritten by the next save, under a name of its
        // own (an earlier one stays), and the user is told where.
        m_Store = StoreContent();
        Settings::setAside(m_StorePath, QStringLiteral("holds no credential store"));
    } else if (unreadable > 0) {
        // The passwords stay in the file set aside, for the key that reads them; the rest goes on.
        Settings::setAside(m_StorePath, QStringLiteral("holds passwords that the key cannot read"));
        // Writes what could be read back to the usual path at once, so the next start does not
        // meet the same unreadable entries again.
        save();
    }
}

// With an empty key writeStore leaves out passwords and secrets, but users and login names are
// still saved.
bool CredentialsManager::save() const
{
    // Without a key the next start can read, a scrambled password would only be noise.
    return writeFile(m_StorePath, writeStore(m_Store, m_KeyPersisted ? m_Key : QByteArray()));
}

bool CredentialsManager::readStore(
    const QByteArray& content, const QByteArray& key, StoreContent& store, int* unreadable)
{
    // The target is emptied first, so nothing from an earlier load mixes with the new content.
    // After a false result it is empty as well.
    store = StoreContent();
    int notRead = 0;
    if (unreadable)
        *unreadable = 0;
    // An empty file counts as an empty store, not as a damaged one.
    if (content.trimmed().isEmpty())
        return true;

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;

    const QJsonObject root = document.object();
    const QJsonObject login = root.value(QLatin1String("login")).toObject();
    // Missing or mistyped JSON values turn into empty objects and strings, so a file without a
    // login section gives empty login users instead of an error.
    const auto loginUser = [&login](const char* which) {
        const QJsonObject user = login.value(QLatin1String(which)).toObject();
        return LoginUser{user.value(QLatin1String("uri")).toString(), user.value(QLatin1String("typed")).toString()};
    };
    store.current = loginUser("current");
    store.previous = loginUser("previous");

    const QJsonObject users = root.value(QLatin1String("users")).toObject();
    for (auto user = users.constBegin(); user != users.constEnd(); ++user) {
        UserCredentials credentials;
        const QJsonObject entries = user.value().toObject();
        for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry) {
            bool isNumber = false;
            const int type = entry.key().toInt(&isNumber);
            // Keys that are no number or lie outside SIP to LDAP are passed over without being
            // counted as unreadable.
            if (!isNumber || type < SIP || type > LDAP)
                continue;
            const QJsonObject fields = entry.value().toObject();
            CredentialsData data;
            data.setUsername(fields.value(QLatin1String("username")).toString());
            data.setDisplayname(fields.value(QLatin1String("displayname")).toString());
            data.setDmUrl(fields.value(QLatin1String("dmurl")).toString());
            data.setDefaultDomain(fields.value(QLatin1String("defaultdomain")).toBool());
            data.setSavePassword(fields.value(QLatin1String("savepassword")).toBool());
            const QString scrambled = fields.value(QLatin1String("password")).toString();
            if (!scrambled.isEmpty()) {
                bool ok = false;
                // On failure the password becomes empty while the other fields of the entry are
                // kept, so the user has to type only the password again.
                data.setPassword(unscramble(key, scrambled, &ok));
                if (!ok) {
                    ORQ_LOG(3) << "A stored password cannot be read any more and is dropped";
                    ++notRead;
                }
            }
            credentials.setCredentials(Type(type), data);
        }
        if (!credentials.isEmpty())
            store.users.insert(user.key(), credentials);
    }

    const QJsonObject secrets = root.value(QLatin1String("secrets")).toObject();
    for (auto user = secrets.constBegin(); user != secrets.constEnd(); ++user) {
        const QJsonObject named = user.value().toObject();
        for (auto secret = named.constBegin(); secret != named.constEnd(); ++secret) {
            bool ok = false;
            const QString value = unscramble(key, secret.value().toString(), &ok);
            if (ok && !value.isEmpty())
                store.secrets[user.key()].insert(secret.key(), value);
            else {
                ORQ_LOG(3) << "A stored secret cannot be read any more and is dropped";
                // Only a failed unscrambling counts. A secret that unscrambles to an empty text is
                // dropped too, but it is no reason to set the file aside.
                notRead += ok ? 0 : 1;
            }
        }
    }
    if (unreadable)
        *unreadable = notRead;
    return true;
}

// The counterpart of readStore; a field added here has to be read there as well, or the next load
// and save lose it. An empty key asks for a store without passwords and secrets.
QByteArray CredentialsManager::writeStore(const StoreContent& store, const QByteArray& key)
{
    QJsonObject users;
    for (auto user = store.users.constBegin(); user != store.users.constEnd(); ++user) {
        QJsonObject entries;
        for (Type type : user.value().types()) {
            const CredentialsData data = user.value().getCredentials(type);
            QJsonObject fields{{QStringLiteral("username"), data.getUsername()},
                {QStringLiteral("dmurl"), data.getDmUrl()}, {QStringLiteral("defaultdomain"), data.isDefaultDomain()},
                {QStringLiteral("savepassword"), data.getSavePassword()}};
            // The display name falls back to the user name; only one of its own is written.
            if (data.getDisplayname() != data.getUsername())
                fields.insert(QStringLiteral("displayname"), data.getDisplayname());
            // A password needs the user's wish to save it, some content and a key. The
            // savepassword flag above is written regardless, so the choice survives even when the
            // password does not.
            if (data.getSavePassword() && !data.getPassword().isEmpty() && !key.isEmpty())
                fields.insert(QStringLiteral("password"), scramble(key, data.getPassword()));
            entries.insert(typeKey(type), fields);
        }
        users.insert(user.key(), entries);
    }
    QJsonObject secrets;
    if (!key.isEmpty()) {
        for (auto user = store.secrets.constBegin(); user != store.secrets.constEnd(); ++user) {
            QJsonObject named;
            for (auto secret = user.value().constBegin(); secret != user.value().constEnd(); ++secret) {
                if (!secret.value().isEmpty())
                    named.insert(secret.key(), scramble(key, secret.value()));
            }
            if (!named.isEmpty())
                secrets.insert(user.key(), named);
        }
    }
    const auto loginUser = [](const LoginUser& user) {
        return QJsonObject{{QStringLiteral("uri"), user.uri}, {QStringLiteral("typed"), user.typed}};
    };
    QJsonObject root{{QStringLiteral("login"),
                         QJsonObject{{QStringLiteral("current"), loginUser(store.current)},
                             {QStringLiteral("previous"), loginUser(store.previous)}}},
        {QStringLiteral("users"), users}};
    // Left out when empty; readStore takes a missing section as no secrets.
    if (!secrets.isEmpty())
        root.insert(QStringLiteral("secrets"), secrets);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace Credentials
} // namespace Utils
} // namespace Orq
