// Second process for tst_singleapplication.
//
//   singleapp_peer primary <appId>
//       Prints PRIMARY or SECONDARY. As primary, prints each message received as
//       "MSG:<base64 of UTF-8>" and exits after the message "quit!".
//   singleapp_peer send <appId> <message-base64 | ->
//       Prints "RUNNING:<0|1>" and "SENT:<0|1>"; exit code 0 when the message was delivered.
//       "-" reads the base64 from stdin, for messages longer than one argument may be.

#include "qtsingleapplication.h"

#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

void printLine(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int usage()
{
    std::fputs("usage: singleapp_peer primary <appId> | send <appId> <message-base64|->\n", stderr);
    return 64;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    const QByteArray mode(argv[1]);
    const QString appId = QString::fromLocal8Bit(argv[2]);
    // Read before QApplication strips the arguments it recognises.
    QByteArray encoded = argc >= 4 ? QByteArray(argv[3]) : QByteArray();
    const bool hasMessage = argc >= 4;
    QtSingleApplication app(appId, argc, argv);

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
        printLine("PRIMARY");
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
