// Second process for tst_singleapplication.
//
//   singleapp_peer [--uid <uid>] primary <appId>
//       Prints PRIMARY, PRIMARY:NOHANDOVER (primary that later starts cannot reach) or SECONDARY.
//       As primary, prints each message received as "MSG:<base64 of UTF-8>" and exits after the
//       message "quit!".
//   singleapp_peer [--uid <uid>] send <appId> <message-base64 | ->
//       Prints "RUNNING:<0|1>" and "SENT:<0|1>"; exit code 0 when the message was delivered.
//       "-" reads the base64 from stdin, for messages longer than one argument may be.
//   singleapp_peer [--uid <uid>] where <appId>
//       Prints the path of the socket that the primary of appId listens on.
//   singleapp_peer [--uid <uid>] squat <socket path>
//       Listens at the path like a primary would: prints SQUATTING or CANNOT, then "GOT:<base64>"
//       for every piece of data received, each answered with the primary's acknowledgement.
//
// --uid (root only) runs the peer as that user, group of the same number, so that tests can play
// two users on one machine.

#include "qtsingleapplication.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include <grp.h>
#include <unistd.h>

namespace {

void printLine(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int usage()
{
    std::fputs("usage: singleapp_peer [--uid <uid>] primary <appId> | send <appId> <message-base64|-> | where <appId>"
               " | squat <socket path>\n",
        stderr);
    return 64;
}

bool becomeUser(const char* uidText)
{
    const auto id = uid_t(std::strtoul(uidText, nullptr, 10));
    return ::setgroups(0, nullptr) == 0 && ::setgid(gid_t(id)) == 0 && ::setuid(id) == 0 && ::getuid() == id;
}

int squat(int& argc, char** argv, const QString& path)
{
    QCoreApplication app(argc, argv);
    QLocalServer server;
    // Open to everybody, as a squatter wants the other user to reach it.
    server.setSocketOptions(QLocalServer::WorldAccessOption);
    if (!server.listen(path)) {
        printLine("CANNOT");
        return 0;
    }
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&server] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                // Reported before the acknowledgement, so a sender that got one finds the line printed.
                printLine("GOT:" + socket->readAll().toBase64());
                socket->write("\x06", 1);
            });
        }
    });
    printLine("SQUATTING");
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && QByteArray(argv[1]) == "--uid") {
        if (!becomeUser(argv[2])) {
            std::perror("singleapp_peer: cannot change user");
            return 66;
        }
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    if (argc < 3)
        return usage();
    const QByteArray mode(argv[1]);
    const QString appId = QString::fromLocal8Bit(argv[2]);
    if (mode == "squat")
        return squat(argc, argv, appId);
    // Read before QApplication strips the arguments it recognises.
    QByteArray encoded = argc >= 4 ? QByteArray(argv[3]) : QByteArray();
    const bool hasMessage = argc >= 4;
    QtSingleApplication app(appId, argc, argv);

    if (mode == "where") {
        printLine(app.serverName().toUtf8());
        return 0;
    }

    if (mode == "primary") {
        if (app.isRunning()) {
            printLine("SECONDARY");
            return 0;
        }
        QObject::connect(&app, &QtSingleApplication::messageReceived, &app, [&app](const QString& message) {
            printLine("MSG:" + message.toUtf8().toBase64());
            // Deferred so the acknowledgement still goes out.
            if (message == QLatin1String("quit!"))
                QTimer::singleShot(0, &app, &QCoreApplication::quit);
        });
        printLine(app.handOverError().isEmpty() ? "PRIMARY" : "PRIMARY:NOHANDOVER");
        return app.exec();
    }

    if (mode == "send" && hasMessage) {
        if (encoded == "-") {
            QFile in;
            if (!in.open(stdin, QIODevice::ReadOnly))
                return 65;
            encoded = in.readAll().trimmed();
        }
        const QByteArray utf8 = QByteArray::fromBase64(encoded);
        const QString message = QString::fromUtf8(utf8.constData(), utf8.size());
        printLine(app.isRunning() ? "RUNNING:1" : "RUNNING:0");
        const bool sent = app.sendMessage(message);
        printLine(sent ? "SENT:1" : "SENT:0");
        return sent ? 0 : 1;
    }
    return usage();
}
