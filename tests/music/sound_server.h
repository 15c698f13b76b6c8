#pragma once

#include "recorded_audio.h"

#include <QProcess>
#include <QTemporaryDir>

#include <sys/types.h>

#include <memory>
#include <string>

namespace zorrimo::test {

// A private PulseAudio server with one null sink, "out", started by tests/tools/sound-session for one
// test and ended with it, by its pid; with SOUND_SERVER=pipewire, PipeWire and its pulse server
// through tests/tools/pipewire-session.
class SoundServer {
public:
    SoundServer();
    ~SoundServer();

    // False when the server did not come up; the reason went to the test's output.
    bool started() const { return pid_ > 0; }
    // As libpulse takes it: "unix:/path".
    const std::string& address() const { return address_; }

    // The server ends at once, as when it crashes.
    void kill();
    // The server stops answering, as a server under heavy load does, and answers again.
    void freeze();
    void thaw();
    // Takes away the only sink: the server then refuses every new stream.
    bool removeSink();
    // False on PipeWire: it puts a dummy sink (auto_null) in the place of the last one and
    // takes every stream.
    static bool refusesStreamsWithoutSink();
    // The streams playing on the server.
    int streams();

    // Records what the sink plays, from its monitor, as raw 16-bit stereo; until the server or
    // the recording ends.
    class Recording : public RecordedAudio {
    public:
        Recording(const SoundServer& server, const std::string& path);
        ~Recording();

    private:
        QProcess parec_;
    };
    std::unique_ptr<Recording> record();

private:
    QProcessEnvironment environment() const;
    QString run(const QStringList& pactlArguments, bool* ok = nullptr);

    QProcess session_;
    QTemporaryDir folder_;
    std::string address_;
    QString clientConfig_;
    pid_t pid_ = -1;
    int recordings_ = 0;
};

} // namespace zorrimo::test
