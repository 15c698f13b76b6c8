#include "sound_server.h"

#include <signal.h>

#include <cstdio>

namespace zorrimo::test {

namespace {

// PulseAudio unless SOUND_SERVER=pipewire asks for PipeWire with its pulse server.
bool onPipeWire() { return qgetenv("SOUND_SERVER") == "pipewire"; }

QString sessionScript()
{
    return onPipeWire() ? ZORRIMO_SOURCE_DIR "/tests/tools/pipewire-session"
                        : ZORRIMO_SOURCE_DIR "/tests/tools/sound-session";
}

} // namespace

SoundServer::SoundServer()
{
    session_.setProgram(sessionScript());
    session_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    session_.start();
    // Without a command the session prints where its server is, one NAME=value a line.
    for (int line = 0; line < 4; ++line) {
        while (!session_.canReadLine()) {
            if (!session_.waitForReadyRead(20000)) {
                std::fprintf(stderr, "%s gave no server\n", qPrintable(session_.program()));
                return;
            }
        }
        const QString text = QString::fromUtf8(session_.readLine()).trimmed();
        const QString value = text.section('=', 1);
        if (text.startsWith("PULSE_SERVER="))
            address_ = value.toStdString();
        else if (text.startsWith("PULSE_CLIENTCONFIG="))
            clientConfig_ = value;
        else if (text.startsWith("SOUND_SESSION_PID="))
            pid_ = value.toInt();
    }
}

SoundServer::~SoundServer()
{
    // The session ends its server when its input ends.
    session_.closeWriteChannel();
    if (!session_.waitForFinished(10000))
        session_.kill();
}

void SoundServer::kill() { ::kill(pid_, SIGKILL); }
void SoundServer::freeze() { ::kill(pid_, SIGSTOP); }
void SoundServer::thaw() { ::kill(pid_, SIGCONT); }

QProcessEnvironment SoundServer::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PULSE_SERVER", QString::fromStdString(address_));
    environment.insert("PULSE_CLIENTCONFIG", clientConfig_);
    return environment;
}

QString SoundServer::run(const QStringList& pactlArguments, bool* ok)
{
    QProcess pactl;
    pactl.setProcessEnvironment(environment());
    pactl.start("pactl", pactlArguments);
    const bool finished = pactl.waitForFinished(10000);
    if (ok)
        *ok = finished && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
    return QString::fromUtf8(pactl.readAllStandardOutput());
}

bool SoundServer::refusesStreamsWithoutSink() { return !onPipeWire(); }

bool SoundServer::removeSink()
{
    bool ok = false;
    run({"unload-module", "module-null-sink"}, &ok);
    return ok;
}

int SoundServer::streams()
{
    return int(run({"list", "short", "sink-inputs"}).split('\n', Qt::SkipEmptyParts).size());
}

std::unique_ptr<SoundServer::Recording> SoundServer::record()
{
    return std::make_unique<Recording>(
        *this, folder_.filePath(QString("recording%1.raw").arg(++recordings_)).toStdString());
}

SoundServer::Recording::Recording(const SoundServer& server, const std::string& path) : RecordedAudio(path)
{
    parec_.setProcessEnvironment(server.environment());
    parec_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    parec_.start("parec", {"--device=out.monitor", "--raw", "--format=s16le", "--rate=44100", "--channels=2",
                           "--latency-msec=10", QString::fromStdString(path)});
    parec_.waitForStarted();
    // Recording from the moment the first frames arrive.
    waitForFrames(1);
}

SoundServer::Recording::~Recording()
{
    parec_.kill();
    parec_.waitForFinished();
}

} // namespace zorrimo::test
