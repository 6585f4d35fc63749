/*
 * Gives a test a client with a simulated service and keeps a log of the client's signals, so that
 * it can check what happened and in which order. The constructor takes away the service's step
 * delay and connects the recording slots before a test can sign in, so nothing of a sign-in is
 * missed. signin starts an attempt and passes on the client's answer; signedIn also waits for the
 * "opened" entry, then empties the log so that a test sees just what follows. The slots write
 * through the fixture's address, so it has to stay where it was built.
 */
#pragma once

// A platform client of its own for each test, signing in against its simulated service at once.

#include <Orq/Client.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Utils/Credentials/UserCredentials.h>

#include <QAction>
#include <QRegularExpression>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTest>

namespace TestSupport {

inline Orq::Utils::Credentials::UserCredentials serverCredentials(const QString& user, const QString& password)
{
    Orq::Utils::Credentials::CredentialsData data;
    data.setUsername(user);
    data.setPassword(password);
    Orq::Utils::Credentials::UserCredentials credentials;
    credentials.setCredentials(Orq::Utils::Credentials::VEK, data);
    return credentials;
}

// The client's signals in the order they came, as short texts: "state 3", "opened",
// "error 4 2" (state, error), "closed", "quit".
struct SigninFixture
{
    QAction signOut{QStringLiteral("Sign Out"), nullptr};
    QAction exit{QStringLiteral("Exit"), nullptr};
    // Declared after the two actions, so it is destroyed before them and the pointers it was given
    // outlive it.
    QScopedPointer<Orq::Client> client{new Orq::Client(&signOut, &exit, QString(), false)};
    QStringList record;
    // The session of the last signal that named one.
    Orq::Sessions::SessionManagerBase* lastSession = nullptr;

    SigninFixture()
    {
        using Orq::Client;
        using Orq::Sessions::SessionManagerBase;
        client->service()->setStepDelay(0);
        QObject::connect(client.data(), &Client::sessionStateChange, client.data(),
            [this](SessionManagerBase* session, SessionManagerBase::State state) {
                lastSession = session;
                record << QStringLiteral("state %1").arg(int(state));
            });
        QObject::connect(client.data(), &Client::sessionOpened, client.data(), [this](SessionManagerBase& session) {
            lastSession = &session;
            record << QStringLiteral("opened");
        });
        QObject::connect(client.data(), &Client::sessionError, client.data(),
            [this](SessionManagerBase* session, SessionManagerBase::State state, SessionManagerBase::Error error) {
                lastSession = session;
                record << QStringLiteral("error %1 %2").arg(int(state)).arg(int(error));
            });
        QObject::connect(client.data(), &Client::sessionClosed, client.data(), [this](SessionManagerBase& session) {
            lastSession = &session;
            record << QStringLiteral("closed");
        });
        QObject::connect(client.data(), &Client::quit, client.data(), [this] { record << QStringLiteral("quit"); });
    }

    // The recorded texts that start with prefix.
    QStringList recorded(const QString& prefix) const
    {
        // The prefix is taken literally and anchored at the start, but not at the end: "state 1"
        // finds "state 1" and would find "state 10" too.
        return record.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(prefix)));
    }

    bool signin(const QString& user, const QString& password, const QString& vekAddress = QString())
    {
        return client->signin(serverCredentials(user, password), vekAddress, nullptr);
    }

    // Signs in and waits for the open session.
    Orq::Sessions::SessionManagerBase* signedIn(
        const QString& user = QStringLiteral("alice"), const QString& password = QStringLiteral("alice"))
    {
        if (!signin(user, password))
            return nullptr;
        // Runs the event loop while it waits, for 5 seconds at most; a sign-in that ends in an
        // error therefore gives null only after that time.
        if (!QTest::qWaitFor([this] { return record.contains(QStringLiteral("opened")); }, 5000))
            return nullptr;
        record.clear();
        return client->currentSession();
    }
};

} // namespace TestSupport
