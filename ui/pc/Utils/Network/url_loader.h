#pragma once

#include <Orq/Utils/SharedPointer.h>

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace Orq {
namespace Configuration {
class Config;
}
namespace Contacts {
class Contacts;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Vek {
class TokenRetriever;
}
namespace Utils {
namespace Credentials {
class SessionCredentialsManager;
}
} // namespace Utils
} // namespace Orq

namespace Utils {

// The address of an embedded web view, made from a configured template and kept current: loading
// is held back while the session reconnects or the computer sleeps and starts again by itself
// afterwards. A template with "%(LoginToken)" waits for a server token first, one with the user's
// own data waits until the server has sent the user's profile. The web view binds to
// url and asks for reload(). Only web addresses (http, https) are ever published; anything else
// fails the load.
class UrlLoader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url NOTIFY urlChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool hub READ isHub CONSTANT)
    Q_PROPERTY(bool networkAvailable READ networkAvailable NOTIFY networkAvailableChanged)
    // Scheme, host and port of the published address ("https://hub.example:8443"); empty without one.
    // What the view tells its page goes to this origin only.
    Q_PROPERTY(QString origin READ origin NOTIFY urlChanged)
public:
    enum State { ENone = 0, ELoading = 1, ESuccess = 2, EFailed = 3 };
    Q_ENUM(State)

    // resolvePassword: "%(Password)" in the template stands for the user's password (Base64 of its
    // UTF-8 bytes, percent-encoded); it is filled only into https addresses, so that it never
    // travels in clear text.
    UrlLoader(
        const QString& urlTemplate, bool resolvePassword, Orq::Sessions::SessionManagerBase* session, QObject* parent);
    ~UrlLoader() override;

    QUrl url() const;
    State state() const;
    bool networkAvailable() const;
    virtual bool isHub() const { return false; }

    // Whether an embedded view may show the address: http and https only.
    static bool isWebAddress(const QUrl& url);

    QString origin() const;
    // Whether the view may follow a link to the address itself: a web address on the published
    // address's host. Links elsewhere belong in the user's browser.
    Q_INVOKABLE bool staysInView(const QUrl& url) const;

public slots:
    // Builds the address again; every load announces it, so the web view reloads even when the
    // address is unchanged.
    void reload();
    void onReconnectionStateChanged(Orq::Sessions::SessionManagerBase* session, bool reconnecting);
    void onSleepingChanged(bool sleeping);

signals:
    void urlChanged(QUrl url);
    void stateChanged(Utils::UrlLoader::State state);
    void networkAvailableChanged();

protected:
    UrlLoader(const QString& urlTemplate, bool resolvePassword, const Orq::Configuration::Config* config,
        const Orq::Utils::SharedPointer<Orq::Contacts::Contacts>& contacts, Orq::Vek::TokenRetriever* retriever,
        const Orq::Utils::Credentials::SessionCredentialsManager* credentials, bool networkAvailable, QObject* parent);

    // Follows the session's reconnection and sleep.
    void followSession(Orq::Sessions::SessionManagerBase* session);

    virtual QUrl resolveUrl(const QString& token, bool error);
    virtual void doLoad();

    // Publishes the address of a finished load (always, while loading) and its outcome.
    void finishLoad(const QUrl& url, bool error);
    void setState(State state);
    bool canLoad() const;
    void logState() const;
    const Orq::Configuration::Config* config() const;

private slots:
    void onOwnProfileLoaded();
    void onTokenFetched(QString token, bool error);

private:
    void setUrl(const QUrl& url, bool forced);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Utils
