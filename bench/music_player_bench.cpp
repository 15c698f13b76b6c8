// Prints what the background music costs, for bench/music_player.sh and bench/music_outputs.py.
//
//   music_player_bench memory TUNE cut|whole pinned|dynamic|all-samples
//       the memory the soundfont takes once the tune has played a whole pass: cut to the tune's
//       instruments or whole; samples loaded as presets are chosen and kept (pinned), loaded and
//       dropped as presets are chosen (dynamic), or all loaded at once
//   music_player_bench serve TUNE game|DRIVER [NAME=VALUE...]
//       plays the tune on the game's player, or on FluidSynth's audio driver DRIVER (pulseaudio,
//       alsa) with the given FluidSynth settings, made on "play" and deleted on "stop"; reads
//       "play", "stop" and "quit" from its input, one a line, and answers each with the
//       microseconds the call held this thread
//   music_player_bench render TUNE
//       one pass of the tune rendered as fast as possible

#include "fluid_synth.h"
#include "fluidsynth_player.h"
#include "subset_loader.h"
#include "tune_renderer.h"

#include <sys/resource.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace zorrimo;
using Clock = std::chrono::steady_clock;

std::vector<char> readTune(const std::string& tune)
{
    std::ifstream in(tune, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Rss, Pss and Private_Dirty of the whole process, in KiB.
std::map<std::string, long> memoryNow()
{
    std::map<std::string, long> figures;
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string line; std::getline(rollup, line);) {
        for (const char* key : {"Rss:", "Pss:", "Private_Dirty:"}) {
            if (line.rfind(key, 0) == 0)
                figures[key] = std::stol(line.substr(std::string(key).size()));
        }
    }
    return figures;
}

// Renders until the player is done; gives the frames rendered.
long renderPass(fluid_synth_t* synth, fluid_player_t* player)
{
    std::array<float, 2048> left{};
    std::array<float, 2048> right{};
    long frames = 0;
    for (; fluid_player_get_status(player) == FLUID_PLAYER_PLAYING; frames += long(left.size()))
        fluid_synth_write_float(synth, int(left.size()), left.data(), 0, 1, right.data(), 0, 1);
    return frames;
}

int memory(const std::string& tune, const std::string& font, const std::string& samples)
{
    const std::vector<char> bytes = readTune(tune);
    const std::set<Instrument> presets = instrumentsPlayed(bytes);
    fluid::Settings settings = fluid::newTuneSettings();
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", samples == "all-samples" ? 0 : 1);
    fluid::Synth synth(new_fluid_synth(settings.get()));
    fluid::addSubsetLoader(synth.get(), settings.get());
    const auto before = memoryNow();
    if (!fluid::loadSoundFont(synth.get(), fluid::gmSoundFonts(),
                              font == "cut" ? presets : std::set<Instrument>{}))
        return 1;
    const int id = fluid_sfont_get_id(fluid_synth_get_sfont(synth.get(), 0));
    for (const Instrument& preset : presets) {
        if (samples == "dynamic")
            fluid_synth_unpin_preset(synth.get(), id, preset.bank, preset.program);
        else
            fluid_synth_pin_preset(synth.get(), id, preset.bank, preset.program);
    }
    fluid::Player player(new_fluid_player(synth.get()));
    fluid_player_add_mem(player.get(), bytes.data(), bytes.size());
    fluid_player_play(player.get());
    renderPass(synth.get(), player.get());
    const auto after = memoryNow();
    std::printf("soundfont %s, samples %s, after a pass of the tune:", font.c_str(), samples.c_str());
    for (const auto& [key, value] : after)
        std::printf(" %s +%ld KiB", key.c_str(), value - before.at(key));
    std::printf("\n");
    return 0;
}

// The tune on one of FluidSynth's own audio drivers, through the tune's renderer as in the game.
class DriverPlayer {
public:
    DriverPlayer(const std::string& tune, const std::string& driver,
                 const std::vector<std::string>& assignments)
        : tune_(fluid::loadTune(tune, fluid::gmSoundFonts()))
    {
        fluid_settings_t* settings = tune_->settings.get();
        fluid_settings_setstr(settings, "audio.driver", driver.c_str());
        for (const std::string& assignment : assignments) {
            const std::string name = assignment.substr(0, assignment.find('='));
            const std::string value = assignment.substr(assignment.find('=') + 1);
            const bool done = fluid_settings_get_type(settings, name.c_str()) == FLUID_INT_TYPE
                                  ? fluid_settings_setint(settings, name.c_str(), std::stoi(value))
                                  : fluid_settings_setstr(settings, name.c_str(), value.c_str());
            if (done != FLUID_OK)
                std::fprintf(stderr, "setting %s refused\n", assignment.c_str());
        }
    }

    void play()
    {
        driver_.reset(new_fluid_audio_driver2(tune_->settings.get(), &render, tune_->renderer.get()));
        if (!driver_)
            std::fprintf(stderr, "no audio driver\n");
    }
    void stop() { driver_.reset(); }

private:
    static int render(void* renderer, int frames, int, float*[], int, float* out[])
    {
        static_cast<fluid::TuneRenderer*>(renderer)->render(std::size_t(frames), out[0], out[1], 1);
        return FLUID_OK;
    }

    std::unique_ptr<fluid::Tune> tune_;
    fluid::AudioDriver driver_;
};

// Answers "ready" with the microseconds the tune took to load on this thread, then follows the commands.
template <typename Player> int followCommands(Player& player, std::chrono::microseconds loaded)
{
    std::printf("ready %lld\n", static_cast<long long>(loaded.count()));
    std::fflush(stdout);
    for (std::string command; std::getline(std::cin, command) && command != "quit";) {
        const auto start = Clock::now();
        if (command == "play")
            player.play();
        else if (command == "stop")
            player.stop();
        const auto held = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
        std::printf("%s %lld\n", command.c_str(), static_cast<long long>(held.count()));
        std::fflush(stdout);
    }
    return 0;
}

int serve(const std::string& tune, const std::string& output, const std::vector<std::string>& assignments)
{
    const auto start = Clock::now();
    const auto loaded = [&] {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    };
    if (output == "game") {
        FluidSynthPlayer player;
        player.setFileName(tune);
        return followCommands(player, loaded());
    }
    DriverPlayer player(tune, output, assignments);
    return followCommands(player, loaded());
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
    const double cpu0 = cpuSeconds();
    const double audio = double(renderPass(synth.get(), player.get())) / fluid::kSampleRate;
    const double cpu = cpuSeconds() - cpu0;
    std::printf("rendered %.1f s of audio in %.2f s of CPU: %.2f %% of one core while it plays\n", audio, cpu,
                cpu / audio * 100.0);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "memory")
        return memory(args[1], args[2], args[3]);
    if (args.size() >= 3 && args[0] == "serve")
        return serve(args[1], args[2], {args.begin() + 3, args.end()});
    if (args.size() == 2 && args[0] == "render")
        return render(args[1]);
    std::fprintf(stderr,
                 "usage: %s memory TUNE cut|whole pinned|dynamic|all-samples | serve TUNE game|DRIVER "
                 "[NAME=VALUE...] | render TUNE\n",
                 argv[0]);
    return 2;
}
