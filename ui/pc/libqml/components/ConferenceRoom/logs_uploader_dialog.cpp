/*
 * Runs a bundled PowerShell script that sends the device's logs over SFTP, and reports the outcome
 * as a single state value. An upload first stores the user's description beside the logs, then
 * takes the script from the resources and the account from the session's configuration, and writes
 * script and password into a private temporary folder. The process runs asynchronously, so that
 * folder is kept in a member until the finished or error handler removes it and sets the state.
 * The session manager has to be set before an upload, or the upload stops for lack of an account.
 */
#include "logs_uploader_dialog.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Windows/conference_room_size_helper.h"
#include "Utils/Windows/windowmanager.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Utils/Path.h>
#include <Os/Registry.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#ifdef Q_OS_WIN
// Qt on Windows leaves the NTFS permission lookup off while this process-wide counter is zero.
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#endif

namespace QML {

namespace {

const char* const KDebugKey = "HKEY_CURRENT_USER\\SOFTWARE\\Kelvandor\\ConferenceRoom";
const char* const KDebugValue = "PSDebugEnabled";
const char* const KScriptResource = ":/ZipAndSendLogs.ps1";
const QFileDevice::Permissions KOwnerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

LogsUploaderDialog::LogsUploaderDialog(QWindow* parent)
    : Window(true, true, parent)
    , m_TaskRunner(0)
{
#ifdef Q_OS_WIN
    // Raised for the dialog's lifetime and lowered in the destructor. As it is a counter and not a
    // flag, the two must stay paired, or the lookup would stay on or be switched off for other
    // users of it.
    ++qt_ntfs_permission_lookup;
#endif
}

LogsUploaderDialog::~LogsUploaderDialog()
{
    // Covers a dialog destroyed while a task's files are still on disk.
    resetTempScript();
#ifdef Q_OS_WIN
    --qt_ntfs_permission_lookup;
#endif
}

void LogsUploaderDialog::setSessionManager(Orq::Sessions::SessionManagerBase* sessionManager)
{
    m_SessionManager = sessionManager;
}

void LogsUploaderDialog::show(Utils::ConferenceRoomSizeHelper* sizeHelper)
{
    setTitle(tr("Upload logs"));
    setFlags(flags() | Qt::FramelessWindowHint);
    setResizeMode(QQuickView::SizeViewToRootObject);
    // Set before the QML is loaded, so that its bindings find the helper on their first
    // evaluation.
    setContextProperty(QStringLiteral("sizeHelper"), sizeHelper);
    // The QML is loaded on the first show only; later calls reuse the root object and whatever it
    // holds.
    if (!rootObject())
        loadQML(QStringLiteral("qrc:/windows/ConferenceRoom/LogsUploaderDialog.qml"), true);
    // Centering comes after loading because the window takes its size from the root object.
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
    // The file is replaced on each upload. If it cannot be written, that is only logged and the
    // logs are sent without the new description.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file.write(description.toUtf8());
    else
        APP_LOG(3) << "Cannot write " << file.fileName() << ": " << file.errorString();
    // Closing flushes the buffered text, so the script started next can read all of it.
    file.close();
    startTask();
}

void LogsUploaderDialog::startTask()
{
    // Only one task may run: the folder member holds the files of a single task, and the reset
    // further down would delete them under a running script.
    if (m_TaskRunner.isProcessRunning()) {
        APP_LOG(2) << "Task is already started/running";
        return;
    }
    m_DebugEnabled
        = Os::Registry::value(QString::fromLatin1(KDebugKey), QString::fromLatin1(KDebugValue), false).toBool();
    APP_LOG(0) << (m_DebugEnabled ? "PS Debugging Enabled." : "PS Debugging Disabled.");

    // The connections are made anew on each start. Without this line a third upload would call
    // each handler three times.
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
    // PowerShell cannot open a Qt resource, so the text is copied into a real file below.
    const QByteArray script = resource.readAll();
    if (m_DebugEnabled)
        APP_LOG(0) << "File content:" << QString::fromUtf8(script);

    // The log server's account is the organisation's, provisioned with the room's configuration.
    using Id = Orq::Configuration::ConfigId;
    const Orq::Configuration::Config* config = m_SessionManager ? m_SessionManager->configuration() : nullptr;
    const QString host = config ? config->value(Id::LogUploadHost).toString() : QString();
    const QString user = config ? config->value(Id::LogUploadUser).toString() : QString();
    const QString password = config ? config->value(Id::LogUploadPassword).toString() : QString();
    // A quote would end the value on the command line and start an option of its own.
    const auto usable = [](const QString& value) { return !value.isEmpty() && !value.contains(QLatin1Char('"')); };
    // A missing session or configuration leaves both values empty and ends here too. The password
    // is not tested, since it travels in a file, where a quote is plain text.
    if (!usable(host) || !usable(user)) {
        APP_LOG(4) << "The configuration names no usable log server or account on it";
        setState(NoUploadAccountFailure);
        return;
    }

    resetTempScript();
    // A folder of its own, made with a name nobody can foresee and entered by its owner only, so
    // that no other user can plant a link at the script's name or read the password.
    m_TaskFolder.reset(new QTemporaryDir(QDir::temp().filePath(QStringLiteral("conf_XXXXXX"))));
    if (!m_TaskFolder->isValid()) {
        APP_LOG(3) << "Failed to create a folder for the script: " << m_TaskFolder->errorString();
        m_TaskFolder.reset();
        setState(NoScriptFailure);
        return;
    }
    // The suffix after the placeholder is kept because PowerShell's -File option accepts only a
    // .ps1 script.
    const QString scriptName
        = writeTaskFile(QStringLiteral("conf_XXXXXX.ps1"), script, KOwnerReadWrite | QFileDevice::ExeOwner);
    // The state is already set and the folder given up by fail(), so returning is enough here and
    // after the password file.
    if (scriptName.isEmpty())
        return;
    const QString passwordName = writeTaskFile(QStringLiteral("upload_XXXXXX"), password.toUtf8(), KOwnerReadWrite);
    if (passwordName.isEmpty())
        return;
    // The password stays off the command line, which every user of the machine may read.
    const QString command = QStringLiteral("cmd.exe /C powershell -ExecutionPolicy Bypass -File \"%1\" -SFtpHost "
                                           "\"%2\" -SFtpUser \"%3\" -SFtpPasswordFile \"%4\"")
                                .arg(scriptName, host, user, passwordName);
    APP_LOG(2) << "Executing command script to upload logs.";
    m_TaskRunner.startPowerShellProcess(command);
}

QString LogsUploaderDialog::writeTaskFile(
    const QString& nameTemplate, const QByteArray& text, QFileDevice::Permissions permissions)
{
    // Created exclusively with owner-only rights; the folder removes it.
    QTemporaryFile file(QDir(m_TaskFolder->path()).filePath(nameTemplate));
    // The file object is local; with auto-removal on, the file would vanish on return, before
    // PowerShell reads it.
    file.setAutoRemove(false);
    if (!file.open()) {
        fail(NoScriptFailure, QStringLiteral("to generate script to run"), file);
        return QString();
    }
    APP_LOG(1) << "File created: " << file.fileName();
    // write() may only fill a buffer, so the flush brings errors such as a full disk to light here
    // instead of launching a truncated script.
    if (file.write(text) != text.size() || !file.flush()) {
        fail(NoScriptFailure, QStringLiteral("to write script to run"), file);
        return QString();
    }
    if (!file.setPermissions(permissions)) {
        fail(NoScriptPermissionsFailure, QStringLiteral("to set the permissions of the script"), file);
        return QString();
    }
    file.close();
    return file.fileName();
}

// Gives up the whole task folder, not just the one file: when the password file fails, the script
// written before it is of no use either.
void LogsUploaderDialog::fail(State state, const QString& what, const QFile& file)
{
    APP_LOG(3) << "Failed[" << file.error() << "] " << what << ": " << file.errorString();
    setState(state);
    resetTempScript();
}

// The script's exit codes are the numeric values of State from 101 on, so enum and script must
// change together. Code 105, for instance, becomes NoModuleFailure, while 2 is not taken for
// NoResourceFailure but ends in the default branch.
void LogsUploaderDialog::onPowerShellProcessFinished(int exitCode, QString processOutput)
{
    // Comes before the result is looked at, so the password file is dropped whatever the exit
    // code.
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
    // Also takes 1, with which PowerShell ends when a script stops on an uncaught error.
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
    setState(NoRunnerFailure);
}

// May be called repeatedly: after the first call the pointer is null and nothing happens.
void LogsUploaderDialog::resetTempScript()
{
    if (!m_TaskFolder)
        return;
    APP_LOG(1) << "Deleting temp script folder: " << m_TaskFolder->path();
    if (!m_TaskFolder->remove())
        APP_LOG(3) << "Cannot delete " << m_TaskFolder->path();
    // If the removal above failed, the destructor of QTemporaryDir tries once more here.
    m_TaskFolder.reset();
}

void LogsUploaderDialog::setState(State state)
{
    if (m_State == state)
        return;
    m_State = state;
    emit stateChanged();
}

// Closing only hides the window, so a running upload goes on and still reports its state. Without
// a task the state returns to None, so that the next result counts as a change in setState() even
// if it equals the last one.
bool LogsUploaderDialog::handleClose()
{
    if (!m_TaskRunner.isProcessRunning())
        setState(None);
    hide();
    return false;
}

bool LogsUploaderDialog::event(QEvent* event)
{
    // The title is a string translated once, so it has to be set again when the language changes.
    if (event->type() == QEvent::LanguageChange)
        setTitle(tr("Upload logs"));
    return Window::event(event);
}

} // namespace QML
