// Second process for tst_zqlogging: logs one record below a warning into the data folder given and
// leaves at once, before its event loop could flush the log.
//
//   zqlog_exit_peer <data folder> <text> return|exit

#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    QCoreApplication app(argc, argv);
    using ZQ::Core::Logging::ApacheLogger;
    const QString data = QString::fromLocal8Bit(argv[1]);
    if (!ApacheLogger::CopyLogConfiguration(QString(), data))
        return 3;
    ApacheLogger::ReStart();
    ApacheLogger(__FILE__, __LINE__, "main", 2, "AppLogger") << QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(argv[3], "exit") == 0)
        std::exit(0);
    return 0;
}
