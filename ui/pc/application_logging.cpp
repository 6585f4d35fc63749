/*
 * Leads Qt's messages into the program's log, starts and stops that log by the stored setting, and
 * sets up the crash reporter. While the log runs, messageHandler() shares the messages out between
 * the QML logger and the log; after a stop, silentMessageHandler() drops them. Both end the
 * process on a fatal message. The log's configuration, the deletion of its files and access to its
 * folder are handled here as well.
 */
#include "application.h"

#include "Dialogs/message_window.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Shell/link_opener.h"
#include "libqml/items/qml_logger.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Settings.h>
#include <Orq/Utils/CrashHandling/CrashReporter.h>
#include <Orq/Utils/Path.h>

#include <QDir>
#include <QFileInfo>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <cstdlib>

namespace {

const char* const KLoggingEnabledKey = "settings/loggingenabled";

// Qt's own numbers do not rise with severity: QtInfoMsg is 4, above QtFatalMsg at 3. So each type
// is mapped by name to a level from 1 to 5, and an unknown value gives 0.
int levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return 1;
    case QtInfoMsg:
        return 2;
    case QtWarningMsg:
        return 3;
    case QtCriticalMsg:
        return 4;
    case QtFatalMsg:
        return 5;
    }
    return 0;
}

// Qt calls this on the thread that sends the message, so it can run on several threads at once.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A web page's console is no voice of the program's: its lines are never decoded.
    if (QML::Logger::isWebPageMessage(context))
        QML::Logger::logWebPageMessage(levelOf(type), message, context);
    // QML lines that carry their own level are written by the QML logger, once.
    else if (!QML::Logger::logEncodedMessage(message, context))
        ZQ::Core::Logging::ApacheLogger(context.file, context.line, context.function, levelOf(type), "QtLogger")
            << QML::Logger::withoutUrlSecrets(message);
    // Comes last, so that the fatal message is handed to a logger before the process ends.
    if (type == QtFatalMsg)
        std::abort();
}

// Dropping messages must not turn a fatal one into a harmless one, so that type still aborts.
void silentMessageHandler(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtFatalMsg)
        std::abort();
}

// Once a run, and on a later turn: the log opens before any window, and the program's first window
// should be on screen before the message. Without a log, this message is the only trace.
void tellOfUnusableLogFolder(QObject* context)
{
    // Kept for the whole process: if the log is started again later and fails again, the user is
    // not told a second time.
    static bool told = false;
    if (told)
        return;
    told = true;
    // With context as its receiver the timer is dropped if that object is destroyed first, so the
    // box cannot come up after the application object is gone.
    QTimer::singleShot(0, context, [] {
        const QString text = Application::tr("%1 cannot write its log files to %2, so it runs without a log.")
                                 .arg(QCoreApplication::applicationName(),
                                     QDir::toNativeSeparators(ZQ::Core::Logging::ApacheLogger::logFolder()));
        Dialogs::MessageWindow::asynch_warning(QCoreApplication::applicationName(), text, false, QDialogButtonBox::Ok);
    });
}

// "/opt/app" becomes "/opt/app/", while a path that already ends in a slash is returned unchanged.
QString withTrailingSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

// This changes the current directory of the whole process, so relative paths used later start from
// this folder. The folder is created first, since a missing one cannot be made current. If that
// fails it is logged, and the configuration is still copied.
void Application::setupLogConfiguration(const QString& folder)
{
    const QString programFolder = withTrailingSlash(QCoreApplication::applicationDirPath());
    QDir().mkpath(folder);
    if (!QDir::setCurrent(folder))
        APP_LOG(4) << "Failed to make " << folder << " the current directory";
    ZQ::Core::Logging::ApacheLogger::CopyLogConfiguration(programFolder, withTrailingSlash(folder));
}

// A missing key counts as enabled, so the log runs on a first start.
void Application::initLogging()
{
    enableBasicLogging(Orq::Settings(Orq::Settings::ApplicationSettings)
                           .value(QString::fromLatin1(KLoggingEnabledKey), true)
                           .toBool());
}

// The log starts only if both the argument and the stored setting are true. A caller that turns
// logging on must therefore store the setting first: enable true with a stored false takes the
// stopping branch. The signal carries the argument, not the state of the log.
void Application::enableBasicLogging(bool enable)
{
    const bool stored = Orq::Settings(Orq::Settings::ApplicationSettings)
                            .value(QString::fromLatin1(KLoggingEnabledKey), true)
                            .toBool();
    if (enable && stored) {
        // The log is started before Qt's messages are led to it. Whether it really runs is asked
        // afterwards, because that is how an unusable folder shows.
        ZQ::Core::Logging::ApacheLogger::ReStart();
        qInstallMessageHandler(messageHandler);
        if (!ZQ::Core::Logging::ApacheLogger::isRunning())
            tellOfUnusableLogFolder(this);
    } else if (ZQ::Core::Logging::ApacheLogger::Stop()) {
        // Exchanged only when Stop() returns true; otherwise the handler installed before stays in
        // place.
        qInstallMessageHandler(silentMessageHandler);
    }
    emit basicLoggingEnabled(enable);
}

// Only announces the wish; the setting is neither read nor stored here.
void Application::enableAdvancedLogging(bool enable)
{
    emit advancedLoggingEnabled(enable);
}

// An empty path or a missing folder skips the deletion, but clearLogs() is emitted in every case,
// so listeners cannot take it as proof that files were removed.
void Application::deleteLogFiles()
{
    const QString folder = Orq::Utils::Path::writableDataPath();
    if (!folder.isEmpty()) {
        if (QDir(folder).exists()) {
            QDir::setCurrent(folder);
            const Orq::Settings settings(Orq::Settings::ApplicationSettings);
            // Either switch is enough. With neither key stored, basic logging counts as on and
            // advanced as off, which gives true.
            const bool keepLogging = settings.value(QString::fromLatin1(KLoggingEnabledKey), true).toBool()
                || settings.value(QStringLiteral("settings/advloggingenabled"), false).toBool();
            ZQ::Core::Logging::ApacheLogger::clearLogs(keepLogging);
            if (m_ApiProviderController)
                m_ApiProviderController->clearLogs();
            APP_LOG(2) << "Log files removed. Starting over!!!";
        } else {
            APP_LOG(4) << "Failed to locate directory " << folder;
        }
    }
    emit clearLogs();
}

void Application::setupBreakpad()
{
    auto* reporter = new Orq::Utils::CrashHandling::CrashReporter(this);
    reporter->setBuildVersion(QStringLiteral(SOFTPHONE_VERSION));
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString exe = programFolder + QStringLiteral("/crashreporter.exe");
    const QFileInfo exeInfo(exe);
    // Becomes false in two cases, when the helper program is missing or not executable, and when
    // the exception handler cannot be installed. Both lead to the crash notes at the end.
    bool reported = exeInfo.exists() && exeInfo.isExecutable();
    if (!reported) {
        APP_LOG(4) << "Unable to find crash reporting application. Crash reporting will be unavailable.";
    } else {
        reporter->setCrashReporterExe(exe);
        // mid(1) drops the program's own path from the arguments, since it is already passed as
        // the first parameter.
        reporter->setRestartOptions(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
        reported
            = reporter->installExceptionHandler(programFolder + QStringLiteral("/ZorvCrashService.exe"), QString());
        if (!reported)
            APP_LOG(4) << "Unable to setup Breakpad exception handler. Crash reporting will be unavailable.";
    }
    // Whether or not crashes are reported, a crash writes the log records still waiting for the disk,
    // the ones that explain it, and notes itself beside the log.
    if (!reported)
        reporter->installCrashNotes();
}

void Application::openLogFolder()
{
    // From the local path, so that a path starting with "/" still makes a valid file URL.
    const QUrl url = QUrl::fromLocalFile(Orq::Utils::Path::writableDataPath() + QStringLiteral("/logs"));
    Utils::LinkOpener::open(url);
}

// Logs the full list that Qt's TLS backend supports, which can be longer than the set a connection
// uses by default. The names go out as a single record, one to a line.
void Application::log_SSL_TLS_SupportedCiphers()
{
    QSslSocket socket;
    QStringList names;
    for (const QSslCipher& cipher : QSslConfiguration::supportedCiphers())
        names << cipher.name();
    APP_LOG(2) << "Current system supports the following ciphers: \n" << names.join(QLatin1Char('\n'));
}
