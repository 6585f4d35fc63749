#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// An application of which only one instance per user and application id is the primary.
// Later instances find it running and can hand it a message (usually their command line).
//
// Setting QTSINGLEAPP_LOCK_DIR moves the lock to that folder and gives the instance its own
// server name, so tests cannot meet an instance the user is running.
class QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    QtSingleApplication(const QString& appId, int& argc, char** argv);
    ~QtSingleApplication() override;

    // True when another live instance holds the lock; this one is then a client.
    bool isRunning() const;
    // Delivers the message to the running instance and waits for its acknowledgement.
    // A negative timeout waits forever.
    bool sendMessage(const QString& message, int timeoutMs = 5000);
    QString id() const;
    // Name of the local socket the primary listens on.
    QString serverName() const;

signals:
    void messageReceived(const QString& message);

private:
    void startServer();
    void acceptConnections();
    void readFrames(QLocalSocket* socket, std::shared_ptr<QByteArray> buffer);

    QString m_AppId;
    QString m_ServerName;
    std::unique_ptr<QLockFile> m_Lock;
    QLocalServer* m_Server = nullptr;
    bool m_Running = false;
};
