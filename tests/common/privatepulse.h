#pragma once

// A private audio server for the tests: PulseAudio with two null sinks and a null source on a socket
// in a temporary folder. Device lists, played sounds and the microphone meter then run for real, and
// no audio server of the machine is touched. Start it before anything asks Qt for audio: Qt's audio
// backend connects once per process.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

namespace TestSupport {

class PrivatePulse
{
public:
    // The server's devices. The speakers sink is the server's default, so a sound that reaches the
    // ring sink went there because it was sent there.
    static QString speakers() { return QStringLiteral("softphone_test_speakers"); }
    static QString ringSink() { return QStringLiteral("softphone_test_ring"); }
    static QString microphone() { return QStringLiteral("softphone_test_microphone"); }

    static bool installed() { return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty(); }

    PrivatePulse() = default;
    PrivatePulse(const PrivatePulse&) = delete;
    PrivatePulse& operator=(const PrivatePulse&) = delete;

    ~PrivatePulse()
    {
        stopFeeding();
        if (m_Server.state() != QProcess::NotRunning) {
            m_Server.kill();
            m_Server.waitForFinished(5000);
        }
        qunsetenv("PULSE_SERVER");
    }

    // Starts the server and points this process at it. False, with the reason, when it did not come up.
    bool start(QString& whyNot)
    {
        if (!m_Dir.isValid()) {
            whyNot = QStringLiteral("no temporary folder");
            return false;
        }
        const QString socket = m_Dir.filePath(QStringLiteral("native"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Its cookie, state and runtime files stay in the test's folder; running as root needs no
        // system mode since the modules are named here (-n skips the default script).
        environment.insert(QStringLiteral("HOME"), m_Dir.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_Dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_Dir.path());
        environment.remove(QStringLiteral("PULSE_SERVER"));
        m_Server.setProcessEnvironment(environment);
        m_Server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_Server.start(QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                QStringLiteral("--use-pid-file=false"), QStringLiteral("--disable-shm=true"),
                QStringLiteral("--log-level=error"), QStringLiteral("-F"), QStringLiteral("/dev/null"),
                QStringLiteral("--load=module-null-sink sink_name=%1").arg(speakers()),
                QStringLiteral("--load=module-null-sink sink_name=%1").arg(ringSink()),
                QStringLiteral("--load=module-null-source source_name=%1").arg(microphone()),
                QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=%1").arg(socket)});
        if (!m_Server.waitForStarted(5000)) {
            whyNot = QStringLiteral("pulseaudio did not start: ") + m_Server.errorString();
            return false;
        }
        m_Address = QStringLiteral("unix:") + socket;
        // Runs before the application exists, so without an event loop.
        bool answers = false;
        for (int attempt = 0; attempt < 100 && !answers && m_Server.state() == QProcess::Running; ++attempt) {
            answers = run({QStringLiteral("info")}, nullptr);
            if (!answers)
                QThread::msleep(100);
        }
        if (!answers) {
            whyNot = QStringLiteral("pulseaudio did not answer on ") + m_Address;
            return false;
        }
        run({QStringLiteral("set-default-sink"), speakers()}, nullptr);
        qputenv("PULSE_SERVER", m_Address.toUtf8());
        return true;
    }

    // pactl against this server; false when it failed.
    bool run(const QStringList& arguments, QString* output) const
    {
        QProcess pactl;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_SERVER"), m_Address);
        pactl.setProcessEnvironment(environment);
        pactl.start(QStringLiteral("pactl"), arguments);
        if (!pactl.waitForFinished(10000) || pactl.exitCode() != 0)
            return false;
        if (output)
            *output = QString::fromUtf8(pactl.readAllStandardOutput());
        return true;
    }

    // The number of streams now playing into the sink of that name.
    int streamsOn(const QString& sink) const
    {
        QString sinks;
        QString inputs;
        if (!run({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")}, &sinks)
            || !run({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")}, &inputs))
            return -1;
        QString index;
        for (const QString& line : sinks.split('\n')) {
            const QStringList fields = line.split('\t');
            if (fields.size() > 1 && fields.at(1) == sink)
                index = fields.at(0);
        }
        int count = 0;
        for (const QString& line : inputs.split('\n')) {
            const QStringList fields = line.split('\t');
            if (fields.size() > 1 && fields.at(1) == index)
                ++count;
        }
        return count;
    }

    // Plays noise into the sink until stopFeeding; its monitor source then carries it.
    void feed(const QString& sink)
    {
        stopFeeding();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_SERVER"), m_Address);
        m_Feeder.setProcessEnvironment(environment);
        m_Feeder.start(QStringLiteral("pacat"),
            {QStringLiteral("--playback"), QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                QStringLiteral("--rate=8000"), QStringLiteral("--channels=1"), QStringLiteral("-d"), sink,
                QStringLiteral("/dev/urandom")});
        m_Feeder.waitForStarted(5000);
    }

    void stopFeeding()
    {
        if (m_Feeder.state() == QProcess::NotRunning)
            return;
        m_Feeder.kill();
        m_Feeder.waitForFinished(5000);
    }

private:
    QTemporaryDir m_Dir;
    QProcess m_Server;
    QProcess m_Feeder;
    QString m_Address;
};

} // namespace TestSupport
