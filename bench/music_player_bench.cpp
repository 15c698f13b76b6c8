// Prints what the background music costs: memory with and without the soundfont, CPU while the
// tune plays and while it is stopped, and the synth's own render cost.
//
//   music_player_bench memory TUNE [whole|all-samples]
//                                             RSS before and after the soundfont is loaded: cut
//                                             to the tune's instruments as the game loads it, whole
//                                             with samples on demand, or whole with all samples
//   music_player_bench play TUNE              the game's player for 10 s playing, 5 s stopped, on the
//                                             sound server PULSE_SERVER names
//   music_player_bench render TUNE            one pass of the tune rendered as fast as possible

#include "fluid_synth.h"
#include "fluidsynth_player.h"
#include "subset_loader.h"

#include <sys/resource.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace zorrimo;
using Clock = std::chrono::steady_clock;

long rssKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// CPU of the whole process, all threads, over `seconds` of wall time, as a share of one core.
double cpuShareOver(double seconds)
{
    const double cpu0 = cpuSeconds();
    const auto wall0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    return (cpuSeconds() - cpu0) / wall * 100.0;
}

std::vector<char> readTune(const std::string& tune)
{
    std::ifstream in(tune, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int memory(const std::string& tune, const std::string& how)
{
    std::printf("RSS at start:                  %6ld KiB\n", rssKiB());
    fluid::Settings settings = fluid::newTuneSettings();
    const bool allSamples = how == "all-samples";
    if (allSamples)
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 0);
    fluid::Synth synth(new_fluid_synth(settings.get()));
    fluid::addSubsetLoader(synth.get(), settings.get());
    const long beforeSoundFont = rssKiB();
    std::printf("RSS with the synth:            %6ld KiB\n", beforeSoundFont);
    const std::set<Instrument> presets =
        how.empty() ? instrumentsPlayed(readTune(tune)) : std::set<Instrument>{};
    if (!fluid::loadSoundFont(synth.get(), fluid::gmSoundFonts(), presets)) {
        std::printf("no soundfont\n");
        return 1;
    }
    const long afterSoundFont = rssKiB();
    const char* what = allSamples        ? "whole, all samples"
                       : presets.empty() ? "whole, on demand"
                                         : "the tune's presets";
    std::printf("RSS with the soundfont (%s): %6ld KiB, +%ld KiB\n", what, afterSoundFont,
                afterSoundFont - beforeSoundFont);
    return 0;
}

int play(const std::string& tune)
{
    std::printf("RSS at start:                       %6ld KiB\n", rssKiB());
    FluidSynthPlayer::Options options;
    options.audioDrivers = {};
    FluidSynthPlayer player(options);
    player.setFileName(tune);
    std::printf("RSS with the tune set (synth, soundfont): %6ld KiB\n", rssKiB());
    player.play();
    // The stream opens in the background; without a server the player has nothing to play.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    if (player.playState() != MediaPlayer::kPlaying) {
        std::printf("the tune does not play: no sound server\n");
        return 1;
    }
    const double playing = cpuShareOver(10.0);
    std::printf("RSS after 10 s of the tune:         %6ld KiB\n", rssKiB());
    std::printf("CPU while playing (10 s):           %6.2f %% of one core\n", playing);
    player.stop();
    // The stream is paused once the fade has been played.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::printf("CPU while stopped (5 s):            %6.2f %% of one core\n", cpuShareOver(5.0));
    return 0;
}

int render(const std::string& tune)
{
    const std::vector<char> bytes = readTune(tune);
    fluid::Settings settings = fluid::newTuneSettings();
    fluid::Synth synth = fluid::newTuneSynth(settings.get(), fluid::gmSoundFonts(), bytes);
    if (!synth)
        return 1;
    fluid::Player player(new_fluid_player(synth.get()));
    fluid_player_add_mem(player.get(), bytes.data(), bytes.size());
    fluid_player_play(player.get());

    constexpr int kPeriod = 2048;
    std::array<float, kPeriod> left{};
    std::array<float, kPeriod> right{};
    long frames = 0;
    const double cpu0 = cpuSeconds();
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
        fluid_synth_write_float(synth.get(), kPeriod, left.data(), 0, 1, right.data(), 0, 1);
        frames += kPeriod;
    }
    const double cpu = cpuSeconds() - cpu0;
    const double audio = double(frames) / 44100.0;
    std::printf("rendered %.1f s of audio in %.2f s of CPU: %.2f %% of one core while it plays\n", audio, cpu,
                cpu / audio * 100.0);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "memory" && argc > 2)
        return memory(argv[2], argc > 3 ? argv[3] : "");
    if (mode == "play" && argc > 2)
        return play(argv[2]);
    if (mode == "render" && argc > 2)
        return render(argv[2]);
    std::fprintf(stderr, "usage: %s memory TUNE [whole|all-samples] | play TUNE | render TUNE\n", argv[0]);
    return 2;
}
