/*
 * Imitates a log upload by a PowerShell script inside the process: no shell is started and nothing
 * goes over a network. startPowerShellProcess() splits the command, reads the script only for its
 * param block and binds the arguments to it. step() then collects, compresses, connects and
 * delivers, one timer shot apart, and finish() reports the exit code and the output. The
 * LogUploadServer functions hold the process-wide state of the simulated server, which says
 * whether the script can run, whether the host answers and which account it accepts, and keeps the
 * finished uploads.
 */
#include <Orq/Simulation/LogUploadServer.h>
#include <Orq/Simulation/Refusals.h>
#include <Orq/Utils/Path.h>
#include <Orq/Utils/PowerShellRunner.h>

#include "orqlog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

namespace Orq {
namespace Simulation {
namespace LogUploadServer {

namespace {

Account makeProvisionedAccount()
{
    // The password is 64 random bits written in base 36, so it has at most 13 characters and is
    // drawn by the process itself.
    const quint64 secret = QRandomGenerator::system()->generate64();
    return {QStringLiteral("logs.quorvandel.example"), QStringLiteral("roomuploader"), QString::number(secret, 36)};
}

struct State
{
    bool reachable = true;
    bool runnable = true;
    int stepDelay = 300;
    Account account = provisionedAccount();
    QString lastCommandLine;
    QList<Upload> uploads;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

Account provisionedAccount()
{
    // Drawn once per process. reset() builds a fresh State from this function and so comes back to
    // the same password, which callers may already hold.
    static const Account account = makeProvisionedAccount();
    return account;
}

void setAccount(const QString& host, const QString& user, const QString& password)
{
    state().account = {host, user, password};
}

void setReachable(bool reachable)
{
    state().reachable = reachable;
}

bool isReachable()
{
    return state().reachable;
}

void setStepDelay(int milliseconds)
{
    // A negative delay becomes 0. A timer shot already started keeps its old delay; the next one
    // takes the new value.
    state().stepDelay = qMax(0, milliseconds);
}

int stepDelay()
{
    return state().stepDelay;
}

bool accepts(const QString& host, const QString& user, const QString& password)
{
    const Account& account = state().account;
    // An argument the command did not bind arrives here as an empty string, and it is refused even
    // when setAccount() stored empty names.
    if (host.isEmpty() || user.isEmpty())
        return false;
    return host == account.host && user == account.user && password == account.password;
}

void receive(const Upload& upload)
{
    state().uploads.append(upload);
}

void setScriptRunnable(bool runnable)
{
    state().runnable = runnable;
}

bool isScriptRunnable()
{
    return state().runnable;
}

void setLastCommandLine(const QString& commandLine)
{
    state().lastCommandLine = commandLine;
}

QString lastCommandLine()
{
    return state().lastCommandLine;
}

QList<Upload> uploads()
{
    return state().uploads;
}

void reset()
{
    // Drops the uploads and the last command line as well, and goes back to a reachable server, a
    // runnable script and a delay of 300 ms.
    state() = State();
}

} // namespace LogUploadServer
} // namespace Simulation

namespace Utils {

namespace {

// The exit codes of the log-upload script; PowerShell itself ends with 1 when it cannot bind the
// command's arguments to the script's parameters.
enum ScriptExit { Succeeded = 0, ParametersRefused = 1, NoLogs = 102, FailedUpload = 301 };

const char* const KDescriptionFile = "Description.txt";

struct Parameter
{
    QString name;
    bool mandatory = false;
};

// The words of a command line; double quotes group a word and are dropped.
QStringList splitCommand(const QString& command)
{
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (const QChar c : command) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            // Quotes with nothing between them still make a word, so an empty value can be passed
            // as "".
            inWord = true;
        } else if (c.isSpace() && !quoted) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}

// The parameters the script's param block declares, in their order; its attributes say which the
// caller must give.
QList<Parameter> scriptParameters(const QString& script)
{
    QList<Parameter> parameters;
    const QRegularExpressionMatch start
        = QRegularExpression(QStringLiteral("(^|\\n)\\s*param\\s*\\("), QRegularExpression::CaseInsensitiveOption)
              .match(script);
    if (!start.hasMatch())
        return parameters;
    // The match ends just behind the opening parenthesis, so the depth starts at 1 and the loop
    // leaves end one past the closing one. For "param($A)" the block is "$A".
    int depth = 1;
    int end = start.capturedEnd();
    for (; end < script.size() && depth > 0; ++end) {
        if (script.at(end) == QLatin1Char('('))
            ++depth;
        else if (script.at(end) == QLatin1Char(')'))
            --depth;
    }
    const QString block = script.mid(start.capturedEnd(), end - start.capturedEnd() - 1);
    // One declaration per comma outside brackets: its attributes, then the variable.
    QStringList declarations{QString()};
    int nesting = 0;
    for (const QChar c : block) {
        if (c == QLatin1Char('(') || c == QLatin1Char('['))
            ++nesting;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']'))
            --nesting;
        // A comma inside an attribute, as in "[Parameter(Mandatory, Position=0)]", belongs to the
        // declaration and must not split it.
        if (c == QLatin1Char(',') && nesting == 0)
            declarations << QString();
        else
            declarations.last() += c;
    }
    // "Mandatory" and "Mandatory=$true" both match; "Mandatory=$false" does not.
    const QRegularExpression mandatory(
        QStringLiteral("\\bMandatory\\b(?!\\s*=\\s*\\$false)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression variable(QStringLiteral("\\$(\\w+)"));
    for (const QString& text : qAsConst(declarations)) {
        // The variable is the first one outside the attributes' brackets.
        QString outside = text;
        nesting = 0;
        for (QChar& c : outside) {
            const bool opens = c == QLatin1Char('(') || c == QLatin1Char('[');
            const bool closes = c == QLatin1Char(')') || c == QLatin1Char(']');
            nesting += opens ? 1 : closes ? -1 : 0;
            // Blanked, not removed, so that positions in outside are still positions in text and
            // text.left() below cuts off just what precedes the variable. A closing bracket may
            // already have brought nesting to 0, hence the extra test.
            if (nesting > 0 || closes)
                c = QLatin1Char(' ');
        }
        const QRegularExpressionMatch name = variable.match(outside);
        if (name.hasMatch())
            parameters << Parameter{name.captured(1), mandatory.match(text.left(name.capturedStart())).hasMatch()};
    }
    return parameters;
}

// Binds the arguments to the parameters as PowerShell does (names without regard to case, an
// unambiguous beginning of a name for the name, the rest by position); the reason, as PowerShell
// words it, when it cannot.
QString bindArguments(const QList<Parameter>& parameters, const QStringList& arguments, QMap<QString, QString>& bound)
{
    QStringList positional;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2) {
            positional << argument;
            continue;
        }
        QString name = argument.mid(1);
        QString value;
        bool hasValue = false;
        const int colon = name.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            value = name.mid(colon + 1);
            name.truncate(colon);
            hasValue = true;
        }
        QStringList matches;
        for (const Parameter& parameter : parameters) {
            // A full name wins over longer ones that begin with it: with Host and HostName
            // declared, "-Host" binds Host and is not ambiguous.
            if (parameter.name.compare(name, Qt::CaseInsensitive) == 0) {
                matches = QStringList{parameter.name};
                break;
            }
            if (parameter.name.startsWith(name, Qt::CaseInsensitive))
                matches << parameter.name;
        }
        if (matches.isEmpty())
            return QStringLiteral("A parameter cannot be found that matches parameter name '%1'.").arg(name);
        if (matches.size() > 1)
            return QStringLiteral("Parameter cannot be processed because the parameter name '%1' is ambiguous. "
                                  "Possible matches include: -%2.")
                .arg(name, matches.join(QStringLiteral(" -")));
        // A word that begins with "-" is taken for the next parameter, not for a value. Such a
        // value needs the colon form, as in "-Name:-5".
        if (!hasValue && i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(QLatin1Char('-'))) {
            value = arguments.at(++i);
            hasValue = true;
        }
        if (!hasValue)
            return QStringLiteral("Missing an argument for parameter '%1'. Specify a parameter of type "
                                  "'System.String' and try again.")
                .arg(matches.constFirst());
        if (bound.contains(matches.constFirst()))
            return QStringLiteral("Cannot bind parameter because parameter '%1' is specified more than once.")
                .arg(matches.constFirst());
        bound.insert(matches.constFirst(), value);
    }
    // Positional words wait until all named ones are bound, then fill the free parameters in
    // declaration order. With A and B declared, "x -A y" gives A = y and B = x.
    for (const QString& value : qAsConst(positional)) {
        auto free = std::find_if(parameters.cbegin(), parameters.cend(),
            [&bound](const Parameter& parameter) { return !bound.contains(parameter.name); });
        if (free == parameters.cend())
            return QStringLiteral("A positional parameter cannot be found that accepts argument '%1'.").arg(value);
        bound.insert(free->name, value);
    }
    QStringList missing;
    for (const Parameter& parameter : parameters) {
        if (parameter.mandatory && !bound.contains(parameter.name))
            missing << parameter.name;
    }
    if (!missing.isEmpty())
        return QStringLiteral("Cannot process command because of one or more missing mandatory parameters: %1.")
            .arg(missing.join(QLatin1Char(' ')));
    return QString();
}

} // namespace

QString PowerShellRunner::parameterError(const QString& script, const QStringList& arguments)
{
    // The bindings are thrown away; only the reason counts, and it is empty when the arguments
    // fit.
    QMap<QString, QString> bound;
    return bindArguments(scriptParameters(script), arguments, bound);
}

PowerShellRunner::PowerShellRunner(int shellMode, QObject* parent)
    : QObject(parent)
    , m_ShellMode(shellMode)
    , m_Timer(new QTimer(this))
{
    m_Timer->setSingleShot(true);
    connect(m_Timer, &QTimer::timeout, this, &PowerShellRunner::step);
}

PowerShellRunner::~PowerShellRunner() = default;

bool PowerShellRunner::isProcessRunning() const
{
    // m_Step is 1 to 4 during a run and 0 otherwise.
    return m_Step > 0;
}

// Whatever keeps the script from starting is reported at once by powerShellProcessError(), without
// a finish signal. Failures after the start come later, through powerShellProcessFinished().
void PowerShellRunner::startPowerShellProcess(const QString& command)
{
    if (isProcessRunning()) {
        ORQ_LOG(3) << "A PowerShell process runs already";
        emit powerShellProcessError();
        return;
    }
    if (!Simulation::LogUploadServer::isScriptRunnable()) {
        ORQ_LOG(4) << "PowerShell cannot be started";
        emit powerShellProcessError();
        return;
    }
    Simulation::LogUploadServer::setLastCommandLine(command);
    const QStringList words = splitCommand(command);
    // The pattern must match the whole word: "-file" is found, "-FilePath" is not. The word after
    // it is the script, and those behind that are the script's own arguments.
    const int fileOption
        = words.indexOf(QRegularExpression(QStringLiteral("-File"), QRegularExpression::CaseInsensitiveOption));
    const QFileInfo script(fileOption >= 0 ? words.value(fileOption + 1) : QString());
    if (script.filePath().isEmpty() || !script.isFile()) {
        ORQ_LOG(4) << "PowerShell script not found: " << script.filePath();
        emit powerShellProcessError();
        return;
    }
    if (!script.isExecutable()) {
        ORQ_LOG(4) << "PowerShell script may not be executed: " << script.filePath();
        emit powerShellProcessError();
        return;
    }
    ORQ_LOG(1) << "PowerShell mode " << m_ShellMode << " runs " << script.fileName();
    QFile scriptFile(script.filePath());
    const QString scriptText
        = scriptFile.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(scriptFile.readAll()) : QString();
    QMap<QString, QString> bound;
    // A refusal is only stored here. The process still counts as started, and step() reports the
    // refusal one delay later with exit code 1.
    m_Refusal = bindArguments(scriptParameters(scriptText), words.mid(fileOption + 2), bound);
    m_Host = bound.value(QStringLiteral("SFtpHost"));
    m_User = bound.value(QStringLiteral("SFtpUser"));
    // The script reads the password from its file, which the caller keeps to its owner.
    QFile passwordFile(bound.value(QStringLiteral("SFtpPasswordFile")));
    // The whole content is the password, a trailing newline included, because accepts() compares
    // exactly. An unreadable file gives an empty password and shows up only at the connect step.
    m_Password = passwordFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(passwordFile.readAll()) : QString();
    m_Output.clear();
    m_Collected.clear();
    // Set before the signal, so that a directly connected slot already sees isProcessRunning() as
    // true.
    m_Step = 1;
    emit powerShellProcessStateChanged();
    m_Timer->start(Simulation::LogUploadServer::stepDelay());
}

// Runs once per timer shot; with the default 300 ms a successful upload ends about 1200 ms after
// the start. Every finish() here must be followed by a return: falling through would raise m_Step
// from 0 to 1 and start the timer again.
void PowerShellRunner::step()
{
    if (!m_Refusal.isEmpty()) {
        m_Output << m_Refusal;
        finish(ParametersRefused);
        return;
    }
    int refusal = 0;
    // Asked at the first step only, so a run takes at most one refusal, whose number becomes the
    // exit code.
    if (m_Step == 1 && Simulation::Refusals::take(QStringLiteral("logupload"), &refusal)) {
        m_Output << QStringLiteral("The service refused the upload");
        finish(refusal);
        return;
    }
    const QDir logs(Path::writableDataPath() + QStringLiteral("/logs"));
    switch (m_Step) {
    case 1: {
        QDirIterator files(logs.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            m_Collected << logs.relativeFilePath(files.next());
        // QDirIterator promises no order; sorting makes the uploaded list repeatable.
        m_Collected.sort();
        m_Output << QStringLiteral("Collected %1 files from %2").arg(m_Collected.size()).arg(logs.path());
        // A description alone is no log, so it ends with 102 just like an empty directory. The
        // comparison uses the relative path: a file of that name in a subdirectory counts as a
        // log.
        const bool onlyDescription
            = m_Collected.size() == 1 && m_Collected.constFirst() == QLatin1String(KDescriptionFile);
        if (m_Collected.isEmpty() || onlyDescription) {
            m_Output << QStringLiteral("No log files found");
            finish(NoLogs);
            return;
        }
        break;
    }
    case 2:
        m_Output << QStringLiteral("Compressed into logs.zip");
        break;
    case 3:
        // An unreachable host and a refused account share exit code 301; only the output line
        // tells them apart.
        if (!Simulation::LogUploadServer::isReachable()) {
            m_Output << QStringLiteral("Cannot connect to %1").arg(m_Host);
            finish(FailedUpload);
            return;
        }
        if (!Simulation::LogUploadServer::accepts(m_Host, m_User, m_Password)) {
            m_Output << QStringLiteral("Access denied for %1@%2").arg(m_User, m_Host);
            finish(FailedUpload);
            return;
        }
        m_Output << QStringLiteral("Connected to %1").arg(m_Host);
        break;
    // Step 4 delivers. The description is read only now, and without a readable file it stays
    // empty.
    default: {
        Simulation::LogUploadServer::Upload upload;
        upload.host = m_Host;
        upload.user = m_User;
        upload.files = m_Collected;
        QFile description(logs.filePath(QString::fromLatin1(KDescriptionFile)));
        if (description.open(QIODevice::ReadOnly | QIODevice::Text))
            upload.description = QString::fromUtf8(description.readAll());
        Simulation::LogUploadServer::receive(upload);
        m_Output << QStringLiteral("Uploaded logs.zip");
        finish(Succeeded);
        return;
    }
    }
    ++m_Step;
    m_Timer->start(Simulation::LogUploadServer::stepDelay());
}

void PowerShellRunner::finish(int exitCode)
{
    // Cleared before the signals, so that a slot on powerShellProcessFinished() can start the next
    // run.
    m_Step = 0;
    emit powerShellProcessStateChanged();
    emit powerShellProcessFinished(exitCode, m_Output.join(QLatin1Char('\n')));
}

} // namespace Utils
} // namespace Orq
