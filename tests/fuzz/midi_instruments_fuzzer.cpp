#include "fuzz_check.h"
#include "midi_instruments.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fluidsynth.h>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Bytes as the tune: instrumentsPlayed, which decides which presets of the soundfont the game cuts
// and pins. It plays the tune once with FluidSynth's player into a synth of its own.
//
// The bytes are also read as the events of a tune, written out as a well-formed MIDI file, and
// that file is played once more, apart from the game's code, by FluidSynth's own player into a
// synth that holds a soundfont of every bank and program, which only writes down the preset each
// note-on sounds with. Every one of those must be in instrumentsPlayed's set of the same file: a
// preset it misses is left out of the cut soundfont, and its part falls silent. This synth is set
// up as the game's (bank select and reset as the game's player has them), and the player is
// stopped after two seconds of the tune. Only a well-formed file is held to this: the game's tune
// is well-formed.

namespace zorrimo::test {
namespace {

// Whether the bytes hold a bank select for `bank`: controller 0 followed by the bank, which stand
// side by side in a file with or without running status.
bool selectsBank(std::string_view bytes, int bank)
{
    const char select[] = {0, static_cast<char>(bank)};
    return bytes.find(std::string_view(select, 2)) != std::string_view::npos;
}

// A soundfont that has every preset and sounds none: a note-on writes down its preset.
class RecordingSoundfont {
public:
    RecordingSoundfont()
        : sfont_(new_fluid_sfont(name, preset, nullptr, nullptr, [](fluid_sfont_t*) { return 0; }))
    {
        fluid_sfont_set_data(sfont_, this);
    }

    fluid_sfont_t* sfont() const { return sfont_; }
    std::vector<Instrument> sounded;

private:
    static const char* name(fluid_sfont_t*) { return "every preset"; }
    static const char* presetName(fluid_preset_t*) { return "preset"; }
    static int bankOf(fluid_preset_t* p) { return static_cast<Instrument*>(fluid_preset_get_data(p))->bank; }
    static int programOf(fluid_preset_t* p)
    {
        return static_cast<Instrument*>(fluid_preset_get_data(p))->program;
    }
    static int noteOn(fluid_preset_t* p, fluid_synth_t*, int, int, int)
    {
        auto* font = static_cast<RecordingSoundfont*>(fluid_sfont_get_data(fluid_preset_get_sfont(p)));
        font->sounded.push_back(*static_cast<Instrument*>(fluid_preset_get_data(p)));
        return FLUID_OK;
    }
    static fluid_preset_t* preset(fluid_sfont_t* sfont, int bank, int program)
    {
        auto* font = static_cast<RecordingSoundfont*>(fluid_sfont_get_data(sfont));
        auto [at, made] = font->instruments_.try_emplace({bank, program}, Instrument{bank, program});
        fluid_preset_t*& p = font->presets_[at->first];
        if (made)
            p = new_fluid_preset(sfont, presetName, bankOf, programOf, noteOn, [](fluid_preset_t*) {});
        fluid_preset_set_data(p, &at->second);
        return p;
    }

    fluid_sfont_t* sfont_;
    // Kept for the life of the process, as the synth that holds them is.
    std::map<Instrument, Instrument> instruments_;
    std::map<Instrument, fluid_preset_t*> presets_;
};

void appendBigEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// A well-formed standard MIDI file of one to three tracks, from the bytes taken four at a time:
// the track and the time since its last event (0 to 3 ticks), a status byte, and up to two data
// bytes. A tick lasts 10.4 ms, longer than one of the synth's blocks of 64 frames: the player
// sends each block's events track by track, so ticks shorter than a block would reorder events
// of different ticks, by the player's timing rather than the file. A status
// of 0xF0 and up becomes a meta event (a tempo or an empty text); a channel event with the status
// of the channel event just before it in its track may leave the status out (running status), as
// the high bit of its first data byte says. A meta event in between ends the running status, as the
// standard has it: FluidSynth 2.3 would read the next data byte as another meta event, 2.4 as a note. Every track ends with its
// end-of-track event and its length is right.
std::string wellFormedFile(std::string_view bytes)
{
    const int trackCount = bytes.empty() ? 1 : 1 + static_cast<std::uint8_t>(bytes[0]) % 3;
    std::vector<std::string> tracks(static_cast<std::size_t>(trackCount));
    std::vector<int> lastStatus(tracks.size(), 0);
    for (std::size_t at = 1; at + 4 <= bytes.size(); at += 4) {
        const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[at + i]); };
        const std::size_t t = (byte(0) >> 6) % tracks.size();
        std::string& track = tracks[t];
        track += static_cast<char>(byte(0) & 0x03); // the time since the track's last event
        const int status = byte(1) | 0x80;
        if (status >= 0xF0) {
            track +=
                status == 0xFF ? std::string("\xFF\x51\x03\x07\xA1\x20", 6) : std::string("\xFF\x01\x00", 3);
            lastStatus[t] = 0; // a meta event ends the running status
            continue;
        }
        const bool running = status == lastStatus[t] && (byte(2) & 0x80);
        if (!running)
            track += static_cast<char>(status);
        lastStatus[t] = status;
        track += static_cast<char>(byte(2) & 0x7F);
        const int kind = status & 0xF0;
        if (kind != 0xC0 && kind != 0xD0)
            track += static_cast<char>(byte(3) & 0x7F);
    }
    std::string file("MThd\0\0\0\x06\0\x01", 10);
    appendBigEndian(file, static_cast<std::uint32_t>(trackCount), 2);
    appendBigEndian(file, 48, 2); // ticks a quarter note
    for (std::string& track : tracks) {
        track += std::string("\0\xFF\x2F\0", 4);
        file += "MTrk";
        appendBigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
        file += track;
    }
    return file;
}

struct Synth {
    static constexpr int kSampleRate = 11025;

    Synth()
    {
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
        fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings, "synth.reverb.active", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setint(settings, "player.reset-synth", 0);
        fluid_settings_setstr(settings, "player.timing-source", "sample");
        // The soundfont makes no voices: the synth needs no room for them, and looks through none
        // at every event.
        fluid_settings_setint(settings, "synth.polyphony", 1);
        renew();
    }

    // FluidSynth's player times itself by the synth's count of samples, which wraps at 2^32: a
    // tune played across the wrap jumps to its end, its remaining events sent track by track and
    // out of time order. A new synth before then keeps every tune's timing that of a fresh one.
    void renew()
    {
        if (synth)
            delete_fluid_synth(synth);
        synth = new_fluid_synth(settings);
        fluid_synth_add_sfont(synth, font.sfont());
        frames = 0;
    }

    // The presets the note-ons of the file sound with, as FluidSynth's player plays it from a
    // synth just reset.
    std::vector<Instrument> play(std::string_view bytes)
    {
        if (frames > kRenewAfterFrames)
            renew();
        fluid_synth_system_reset(synth);
        font.sounded.clear();
        fluid_player_t* player = new_fluid_player(synth);
        fluid_player_add_mem(player, bytes.data(), bytes.size());
        fluid_player_set_playback_callback(player, fluid_synth_handle_midi_event, synth);
        fluid_player_play(player);
        constexpr int kFrames = 4096;
        constexpr int kMostFrames = kSampleRate * 2;
        static float left[kFrames], right[kFrames];
        for (int played = 0; played < kMostFrames && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
             played += kFrames) {
            fluid_synth_write_float(synth, kFrames, left, 0, 1, right, 0, 1);
            frames += kFrames;
        }
        fluid_player_stop(player);
        delete_fluid_player(player);
        return font.sounded;
    }

    fluid_settings_t* settings = new_fluid_settings();
    RecordingSoundfont font;
    fluid_synth_t* synth = nullptr;
    std::uint64_t frames = 0; // rendered by this synth
    static constexpr std::uint64_t kRenewAfterFrames = std::uint64_t{1} << 31;
};

} // namespace
} // namespace zorrimo::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorrimo;
    using zorrimo::test::check;
    // Kept to the end of the process: the synth holds the soundfont's presets.
    static test::Synth& synth = *new test::Synth;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::set<Instrument> played = instrumentsPlayed(std::span<const char>(bytes.data(), bytes.size()));
    if (!bytes.starts_with("MThd"))
        check(played.empty(), "only a MIDI file plays instruments");
    for (const Instrument& instrument : played) {
        check(instrument.program >= 0 && instrument.program <= 127, "programs run from 0 to 127");
        if (instrument.bank == kDrumBank)
            check(bytes.find('\x99') != std::string_view::npos,
                  "the drum bank only for notes on the drum channel");
        else
            check(instrument.bank == 0 ||
                      (instrument.bank <= 127 && test::selectsBank(bytes, instrument.bank)),
                  "no bank the file did not select");
    }
    const std::string file = test::wellFormedFile(bytes);
    const std::set<Instrument> scanned = instrumentsPlayed(std::span<const char>(file.data(), file.size()));
    for (const Instrument& sounded : synth.play(file)) {
        if (!scanned.contains(sounded))
            std::fprintf(stderr,
                         "FluidSynth sounds bank %d program %d; instrumentsPlayed found %zu presets\n",
                         sounded.bank, sounded.program, scanned.size());
        check(scanned.contains(sounded),
              "every preset FluidSynth's player sounds a note with is in instrumentsPlayed's set");
    }
    return 0;
}
