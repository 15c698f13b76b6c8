// Writes the seed corpora of the fuzz targets, one folder a target, from the files the ordinary
// tests build, the game's tune and soundfonts built here.
// Usage: make_seeds CORPUS_FOLDER

#include "midi_cases.h"
#include "save_file_cases.h"
#include "sound_test_support.h"
#include "soundfont_builder.h"
#include "soundfont_subset.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace zorrimo::test {
namespace {

namespace fs = std::filesystem;

void writeSeed(const fs::path& folder, const std::string& name, std::string_view bytes)
{
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void saveFileSeeds(const fs::path& folder)
{
    for (int n = 3; n <= 10; ++n) {
        std::vector<int> order(std::size_t(n * n));
        std::iota(order.begin(), order.end(), 1);
        std::swap(order[0], order[1]);
        const std::string size = std::to_string(n) + "x" + std::to_string(n);
        writeSeed(folder, "beginner-" + size, listFile(savedGame(n, order, "0")).toStdString());
        writeSeed(folder, "expert-" + size, listFile(savedGame(n, order, "1")).toStdString());
    }
    for (std::size_t i = 0; i < kBrokenSaveFiles.size(); ++i)
        writeSeed(folder, "refused-" + std::to_string(i), kBrokenSaveFiles[i].toStdString());
    for (std::size_t i = 0; i < kQuotedSaveFiles.size(); ++i)
        writeSeed(folder, "quoted-" + std::to_string(i), kQuotedSaveFiles[i].toStdString());
    for (std::size_t i = 0; i < kOddSaveFiles.size(); ++i)
        writeSeed(folder, "odd-" + std::to_string(i), kOddSaveFiles[i].bytes.toStdString());
}

void midiSeeds(const fs::path& folder, const fs::path& tune)
{
    for (std::size_t i = 0; i < kMidiCases.size(); ++i) {
        const std::vector<char> file = midiFile(kMidiCases[i].events, 10);
        writeSeed(folder, "case-" + std::to_string(i) + ".mid", {file.data(), file.size()});
    }
    writeSeed(folder, tune.filename(), readFile(tune));
}

// A soundfont laid out like a General MIDI one, of our own making: every program of bank 0, a
// variation and the drum kit, over instruments that several presets share, with global zones and
// modulators on both levels. Its two samples are a few bytes; the cut never reads them.
std::string generalMidiLikeSoundFont()
{
    constexpr unsigned kInstruments = 40;
    constexpr unsigned kKeyRange = 43;
    constexpr unsigned kPan = 17;
    std::vector<Instr> instruments;
    for (unsigned i = 0; i < kInstruments; ++i) {
        Instr instrument{"Instrument " + std::to_string(i), {}};
        if (i % 3 == 0)
            instrument.zones.push_back({{{kPan, 100}}, {kModB}});
        instrument.zones.push_back({{{kKeyRange, 0x3B00}, {kSampleOp, 0}}, {}});
        instrument.zones.push_back({{{kKeyRange, 0x7F3C}, {kSampleOp, 1}}, {}});
        instruments.push_back(instrument);
    }
    std::vector<Preset> presets;
    for (unsigned program = 0; program < 128; ++program) {
        Preset preset{"Program " + std::to_string(program), 0, program, {}};
        if (program % 4 == 0)
            preset.zones.push_back({{{48, 100}}, {kModA}});
        preset.zones.push_back({{{kKeyRange, 0x3F00}, {kInstrumentOp, program % kInstruments}}, {}});
        if (program % 8 == 0)
            preset.zones.push_back(
                {{{kKeyRange, 0x7F40}, {kInstrumentOp, (program + 1) % kInstruments}}, {}});
        presets.push_back(preset);
    }
    presets.push_back({"Variation 48", 8, 48, {{{{kInstrumentOp, 9}}, {}}}});
    presets.push_back(
        {"Drum kit", 128, 0, {{{{kPan, 20}}, {kModA}}, {{{kInstrumentOp, kInstruments - 1}}, {}}}});
    return soundFont(presets, instruments);
}

// The soundfont at `path` cut down to `presets`, as the game reads it.
std::string cut(const fs::path& path, const std::set<Instrument>& presets)
{
    const auto subset = SoundFontSubset::open(path.string(), presets);
    if (!subset)
        return {};
    std::string bytes(std::size_t(subset->size()), '\0');
    return subset->read(0, bytes) ? bytes : std::string();
}

// Soundfonts built here byte by byte, and nothing else: a seed holds no other soundfont's presets,
// instruments or samples.
bool soundFontSeeds(const fs::path& folder, const fs::path& tune)
{
    writeSeed(folder, "three-presets.sf2", testSoundFont());
    writeSeed(folder, "strings-cut.sf2", soundFont({presets(0, 1)[1]}, {kStrB, kStrA}));
    for (const RefusedSoundFont& refused : refusedSoundFonts()) {
        std::string name = refused.what;
        std::replace(name.begin(), name.end(), ' ', '-');
        writeSeed(folder, "refused-" + name + ".sf2", refused.bytes);
    }
    const fs::path generalMidi = folder / "general-midi-like.sf2";
    writeSeed(folder, generalMidi.filename(), generalMidiLikeSoundFont());
    const std::string tuneBytes = readFile(tune);
    const std::string tuneCut = cut(generalMidi, instrumentsPlayed({tuneBytes.data(), tuneBytes.size()}));
    if (tuneCut.empty()) {
        std::fprintf(stderr, "make_seeds: the tune's instruments could not be cut from %s\n",
                     generalMidi.c_str());
        return false;
    }
    writeSeed(folder, "general-midi-like-tune-cut.sf2", tuneCut);
    return true;
}

} // namespace
} // namespace zorrimo::test

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    // The inputs the long runs learnt lie beside the seeds, and stay.
    const std::filesystem::path corpus = argv[1];
    const std::filesystem::path tune = ZORRIMO_ASSETS_DIR "/Geluid/daysof49.mid";
    zorrimo::test::saveFileSeeds(corpus / "save_reader");
    zorrimo::test::saveFileSeeds(corpus / "save_file");
    zorrimo::test::midiSeeds(corpus / "midi_instruments", tune);
    return zorrimo::test::soundFontSeeds(corpus / "soundfont_cut", tune) ? 0 : 1;
}
