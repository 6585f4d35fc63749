#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class QLocalServer;
class QLocalSocket;

// An application of which only one instance per user and application id is the primary.
// Later instances find it running and can hand it a message (usually their command line), even
// before they build an application (SingleInstance::handOverEarly).
//
// Lock and socket live in the user's private runtime folder: $XDG_RUNTIME_DIR when it is the
// user's own and closed to everybody else, otherwise the first of qtsingleapp in the user's cache
// folder, qtsingleapp in the user's data folder and qtsingleapp-<uid> in the temporary folder that
// is the user's own and closed to others (made so when missing). A folder that is not private is
// never used; only when none of them is does the instance run as a primary without lock and
// hand-over, and handOverError() says why.
// Setting QTSINGLEAPP_LOCK_DIR replaces the runtime folder (same conditions), so tests cannot meet
// an instance the user is running.
class QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    // What one client of the primary may cost it. A connection that breaks a limit is cut off.
    struct ConnectionLimits
    {
        quint32 maxFrameSize = 2u * 1024 * 1024; // payload bytes of one message; a command line fits
        qint64 maxBufferedBytes = 8 * 1024 * 1024; // unfinished frames of all connections together
        int maxConnections = 16; // a new connection beyond it cuts the oldest one off
        int frameTimeoutMs = 10000; // for each frame, counted from the connection's start or the last frame
        int refusalLogIntervalMs = 60000; // cut-off connections are summed up in one log line per interval
    };

    QtSingleApplication(const QString& appId, int& argc, char** argv);
    ~QtSingleApplication() override;

    // True when another live instance holds the lock; this one is then a client.
    bool isRunning() const;
    // Delivers the message to the running instance and waits for its acknowledgement.
    // Sends nothing to a socket that another user owns. A negative timeout waits forever.
    bool sendMessage(const QString& message, int timeoutMs = 5000);
    QString id() const;
    // Path of the local socket the primary listens on.
    QString serverName() const;
    // Why this primary cannot take messages from later starts; empty when it can or when it is
    // not the primary.
    QString handOverError() const;

    void setConnectionLimits(const ConnectionLimits& limits);
    ConnectionLimits connectionLimits() const;

signals:
    void messageReceived(const QString& message);

private:
    struct Connection;
    class RefusalLog;
    class InstanceLock;
    enum class Refusal;

    void startServer();
    void acceptConnections();
    void readFrames(QLocalSocket* socket);
    Connection* connectionOf(const QLocalSocket* socket) const;
    // False when the connection itself was cut off to make room.
    bool keepBufferedBytesInBounds(const Connection* current);
    void cutOff(Connection* connection, Refusal why);
    void forget(const QLocalSocket* socket);
    void removeConnection(const Connection* connection);

    QString m_AppId;
    QString m_ServerName;
    QString m_HandOverError;
    std::unique_ptr<InstanceLock> m_Lock;
    QLocalServer* m_Server = nullptr;
    bool m_Running = false;
    ConnectionLimits m_Limits;
    std::vector<std::unique_ptr<Connection>> m_Connections; // oldest first
    std::unique_ptr<RefusalLog> m_RefusalLog;
};
