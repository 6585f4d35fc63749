#pragma once

#include <Orq/Utils/Credentials/UserCredentials.h>
#include <Orq/Utils/System.h>

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

namespace Orq {
namespace Utils {
namespace Credentials {

// The stored credentials of every user who signed in on this installation, and who signed in
// last. Passwords are kept only where their entry asks for it, and never in plain text: they are
// scrambled with a random key made once per installation and kept in a store of its own.
class CredentialsManager : public QObject
{
    Q_OBJECT
public:
    struct LoginUser
    {
        QString uri;
        QString typed;
    };

    // What a credential store file holds, passwords in plain text.
    struct StoreContent
    {
        QMap<QString, UserCredentials> users;
        // Other secrets of each user (PINs, service tokens) by name.
        QMap<QString, QMap<QString, QString>> secrets;
        LoginUser current;
        LoginUser previous;
    };

    // keyStorePath: the file of the per-installation key; credentialStorePath: the credentials.
    CredentialsManager(const QString& keyStorePath, const QString& credentialStorePath, QObject* parent = nullptr);
    ~CredentialsManager() override;

    // The form under which a user's credentials are kept: trimmed, without a "sip:" scheme, the
    // domain in lower case.
    static void toFullUri(QString& userName);

    bool getCredentials(const QString& userName, UserCredentials& credentials) const;
    // Every stored user's credentials; false when the store could not be read.
    bool getCredentials(QList<UserCredentials>& credentials) const;
    // Stores the credentials under their user (the user name of the sign-in account); every entry
    // takes the save-password choice of the manager.
    bool addCredentials(const UserCredentials& credentials);
    // Stores the credentials as they are, each entry with its own save-password flag.
    bool updateCredentials(const UserCredentials& credentials);

    // Drops every stored password of the user and keeps the rest of the user's entries; false when
    // the store could not be written.
    bool removePasswords(const QString& userName);

    // A secret of the user other than a password, kept scrambled like the passwords; empty when none.
    QString getSecret(const QString& userName, const QString& name) const;
    // Keeps the secret (an empty value removes it); false when it is not kept where the next start
    // reads it again, so that the caller can keep its own copy.
    bool setSecret(const QString& userName, const QString& name, const QString& value);

    // The save-password choice for the credentials added next.
    void setSavePassword(bool savePassword);
    bool getSavePassword() const { return m_SavePassword; }

    // The user of the last sign-in as a full URI; the user signed in before moves one back.
    void setLoginUsername(const QString& fullUri);
    // The last sign-in's user name as the user typed it.
    void setTypedLoginUsername(const QString& typed);
    // The last (or, with previous, the one before) sign-in's user: the full URI, or the name as
    // typed (the full URI when none was recorded).
    QString getLoginUsername(bool fullUri, bool previous) const;

    // A store file's content read with the installation's key. Empty content is an empty store;
    // false when the content is no store at all. A password or secret the key cannot read is left
    // out, and counted in unreadable where given.
    static bool readStore(
        const QByteArray& content, const QByteArray& key, StoreContent& store, int* unreadable = nullptr);
    // The file content of a store: passwords and secrets scrambled with the key, passwords whose
    // entry does not ask to keep them left out, and all of them left out without a key.
    static QByteArray writeStore(const StoreContent& store, const QByteArray& key);

    // A text scrambled with the key as the store keeps passwords, and read back; unscrambleText
    // sets ok false for a text that another key scrambled or that was damaged.
    static QString scrambleText(const QByteArray& key, const QString& text);
    static QString unscrambleText(const QByteArray& key, const QString& stored, bool* ok);
    // A new random key of the size the stores use.
    static QByteArray newKey();
    static bool isKey(const QByteArray& key);

    // Tells the application, on a later turn of the event loop, that data kept under the key
    // storage is lost; false when the application has no one to tell.
    static bool reportKeyStorageLoss(KeyStorage::KeyType kind);

private:
    void loadKey();
    void load();
    bool save() const;

    QString m_KeyStorePath;
    QString m_StorePath;
    QByteArray m_Key;
    // Passwords are stored only under a key that the next start can read again.
    bool m_KeyPersisted = false;
    bool m_Readable = true;
    bool m_SavePassword = false;
    StoreContent m_Store;
};

} // namespace Credentials
} // namespace Utils
} // namespace Orq
