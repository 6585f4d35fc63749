#include "logs_uploader_dialog.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Windows/conference_room_size_helper.h"
#include "Utils/Windows/windowmanager.h"

#include <Orq/Utils/Path.h>
#include <Os/Registry.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>

#ifdef Q_OS_WIN
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#endif

namespace QML {

const char* const LogsUploaderDialog::KUploadHost = "logs.quorvandel.example";
const char* const LogsUploaderDialog::KUploadUser = "roomuploader";
const char* const LogsUploaderDialog::KUploadPassword = "Kv7pQ2xL9w";

namespace {

const char* const KDebugKey = "HKEY_CURRENT_USER\\SOFTWARE\\Kelvandor\\ConferenceRoom";
const char* const KDebugValue = "PSDebugEnabled";
const char* const KScriptResource = ":/ZipAndSendLogs.ps1";

QString randomCharacters(int count)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QRandomGenerator generator(static_cast<quint32>(QTime::currentTime().msec()));
    QString text;
    for (int i = 0; i < count; ++i)
        text += letters.at(static_cast<int>(generator.generate() % static_cast<quint32>(letters.size())));
    return text;
}

} // namespace

LogsUploaderDialog::LogsUploaderDialog(QWindow* parent)
    : Window(true, true, parent)
    , m_TaskRunner(0)
{
#ifdef Q_OS_WIN
    ++qt_ntfs_permission_lookup;
#endif
}

LogsUploaderDialog::~LogsUploaderDialog()
{
    resetTempScript();
    for (const QString& name : qAsConst(m_TempFiles)) {
        if (QFile::remove(name))
            APP_LOG(0) << "Deleted file: " << name;
    }
#ifdef Q_OS_WIN
    --qt_ntfs_permission_lookup;
#endif
}

void LogsUploaderDialog::show(Utils::ConferenceRoomSizeHelper* sizeHelper)
{
    setTitle(tr("Upload logs"));
    setFlags(flags() | Qt::FramelessWindowHint);
    setResizeMode(QQuickView::SizeViewToRootObject);
    setContextProperty(QStringLiteral("sizeHelper"), sizeHelper);
    if (!rootObject())
        loadQML(QStringLiteral("qrc:/windows/ConferenceRoom/LogsUploaderDialog.qml"), true);
    Utils::WindowManager::centerWindow(this);
    showAndActivate();
}

bool LogsUploaderDialog::isTaskRunning() const
{
    return m_TaskRunner.isProcessRunning();
}

void LogsUploaderDialog::uploadLogs(QString description)
{
    const QString folder = Orq::Utils::Path::writableDataPath() + QStringLiteral("/logs");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/Description.txt"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file.write(description.toUtf8());
    else
        APP_LOG(3) << "Cannot write " << file.fileName() << ": " << file.errorString();
    file.close();
    startTask();
}

void LogsUploaderDialog::startTask()
{
    if (m_TaskRunner.isProcessRunning()) {
        APP_LOG(2) << "Task is already started/running";
        return;
    }
    m_DebugEnabled
        = Os::Registry::value(QString::fromLatin1(KDebugKey), QString::fromLatin1(KDebugValue), false).toBool();
    APP_LOG(0) << (m_DebugEnabled ? "PS Debugging Enabled." : "PS Debugging Disabled.");

    disconnect(&m_TaskRunner, nullptr, this, nullptr);
    CHECKED_CONNECT(&m_TaskRunner, &Orq::Utils::PowerShellRunner::powerShellProcessStateChanged, this,
        &LogsUploaderDialog::taskStateChanged);
    CHECKED_CONNECT(&m_TaskRunner, &Orq::Utils::PowerShellRunner::powerShellProcessError, this,
        &LogsUploaderDialog::onPowerShellProcessError);
    CHECKED_CONNECT(&m_TaskRunner, &Orq::Utils::PowerShellRunner::powerShellProcessFinished, this,
        &LogsUploaderDialog::onPowerShellProcessFinished);

    QFile resource(QString::fromLatin1(KScriptResource));
    if (!resource.open(QIODevice::ReadOnly | QIODevice::Text)) {
        APP_LOG(3) << "Failed[" << resource.error()
                   << "] to execute script to upload files: " << resource.errorString();
        setState(NoResourceFailure);
        return;
    }
    const QString script = QString::fromUtf8(resource.readAll());
    if (m_DebugEnabled)
        APP_LOG(0) << "File content:" << script;

    resetTempScript();
    const QString path = QDir::temp().filePath(QStringLiteral("conf_%1.ps1").arg(randomCharacters(6)));
    APP_LOG(2) << "Creating file " << path;
    m_TempScript = new QFile(path);
    if (!m_TempScript->open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Text)) {
        fail(NoScriptFailure, QStringLiteral("to generate script to run"), *m_TempScript);
        return;
    }
    APP_LOG(1) << "File created: " << m_TempScript->fileName();
    m_TempFiles << m_TempScript->fileName();
    {
        QTextStream out(m_TempScript);
        out.setCodec("UTF-8");
        out << script << Qt::endl;
    }
    APP_LOG(0) << "Permissions: " << static_cast<int>(m_TempScript->permissions());
    const QFile::Permissions executable
        = QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther | m_TempScript->permissions();
    if (!m_TempScript->setPermissions(executable)) {
        m_TempScript->close();
        fail(NoScriptPermissionsFailure, QStringLiteral("to make script as executable"), *m_TempScript);
        return;
    }
    m_TempScript->close();
    const QString command = QStringLiteral("cmd.exe /C powershell -ExecutionPolicy Bypass -File \"%1\" -SFtpHost "
                                           "\"%2\" -SFtpUser \"%3\" -SFtpPassword \"%4\"")
                                .arg(m_TempScript->fileName(), QString::fromLatin1(KUploadHost),
                                    QString::fromLatin1(KUploadUser), QString::fromLatin1(KUploadPassword));
    APP_LOG(2) << "Executing command script to upload logs.";
    m_TaskRunner.startPowerShellProcess(command);
}

void LogsUploaderDialog::fail(State state, const QString& what, const QFile& file)
{
    APP_LOG(3) << "Failed[" << file.error() << "] " << what << ": " << file.errorString();
    setState(state);
    resetTempScript();
}

void LogsUploaderDialog::onPowerShellProcessFinished(int exitCode, QString processOutput)
{
    resetTempScript();
    APP_LOG(1) << "Output: " << processOutput;
    switch (exitCode) {
    case 0:
        APP_LOG(2) << "Upload succeeded.";
        setState(Success);
        break;
    case CollectingLogsFailure:
        APP_LOG(4) << "Could not collect files. Uploading failed.";
        setState(CollectingLogsFailure);
        break;
    case NoLogsFailure:
        APP_LOG(3) << "No files found. Uploading not done.";
        setState(NoLogsFailure);
        break;
    case NoModuleFailure:
        APP_LOG(4) << "No ps module found. Uploading failed.";
        setState(NoModuleFailure);
        break;
    case NoZipToolFailure:
        APP_LOG(4) << "No zip component found or zip cmd error. Uploading failed.";
        setState(NoZipToolFailure);
        break;
    case FailedUploadFailure:
        APP_LOG(4) << "SFTP connection/action error. Uploading failed.";
        setState(FailedUploadFailure);
        break;
    default:
        APP_LOG(4) << "Unknown error[" << exitCode << "]. Uploading failed.";
        setState(UknownFailure);
        break;
    }
}

void LogsUploaderDialog::onPowerShellProcessError()
{
    APP_LOG(4) << "Error occured in task.";
    resetTempScript();
}

void LogsUploaderDialog::resetTempScript()
{
    if (!m_TempScript)
        return;
    const QString name = m_TempScript->fileName();
    APP_LOG(1) << "Deleting temp script: " << name;
    if (m_TempScript->remove()) {
        APP_LOG(0) << "Deleted file";
        m_TempFiles.removeAll(name);
    }
    m_TempScript->deleteLater();
    m_TempScript = nullptr;
}

void LogsUploaderDialog::setState(State state)
{
    if (m_State == state)
        return;
    m_State = state;
    emit stateChanged();
}

bool LogsUploaderDialog::handleClose()
{
    if (!m_TaskRunner.isProcessRunning())
        setState(None);
    hide();
    return false;
}

bool LogsUploaderDialog::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTitle(tr("Upload logs"));
    return Window::event(event);
}

} // namespace QML
