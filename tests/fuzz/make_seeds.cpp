// Writes the seed corpora of the fuzz targets, one folder a target, from the files the ordinary
// tests build, the game's tune and a cut of the system's General MIDI soundfont.
// Usage: make_seeds CORPUS_FOLDER

#include "fluid_synth.h"
#include "midi_cases.h"
#include "save_file_cases.h"
#include "sound_test_support.h"
#include "soundfont_builder.h"
#include "soundfont_subset.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>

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

// The soundfont cut down to the tune's instruments, read as it reads, with its samples left out
// so that the seed stays small: the cut does not look at them.
std::string cutWithoutSamples(const std::string& soundFontPath, const std::set<Instrument>& presets)
{
    const auto subset = SoundFontSubset::open(soundFontPath, presets);
    if (!subset)
        return {};
    std::string cut(std::size_t(subset->size()), '\0');
    if (!subset->read(0, cut))
        return {};
    std::string body = "sfbk";
    for (std::size_t at = 12; at + 12 <= cut.size();) {
        const std::size_t size = std::uint8_t(cut[at + 4]) | std::uint8_t(cut[at + 5]) << 8 |
                                 std::uint8_t(cut[at + 6]) << 16 |
                                 std::size_t(std::uint8_t(cut[at + 7])) << 24;
        const std::size_t whole = 8 + size + (size & 1);
        body += cut.substr(at + 8, 4) == "sdta" ? chunk("LIST", "sdta" + chunk("smpl", std::string(64, '\0')))
                                                : cut.substr(at, whole);
        at += whole;
    }
    return "RIFF" + le32(unsigned(body.size())) + body;
}

void soundFontSeeds(const fs::path& folder, const fs::path& tune)
{
    writeSeed(folder, "three-presets.sf2", testSoundFont());
    writeSeed(folder, "strings-cut.sf2", soundFont({presets(0, 1)[1]}, {kStrB, kStrA}));
    for (const RefusedSoundFont& refused : refusedSoundFonts()) {
        std::string name = refused.what;
        std::replace(name.begin(), name.end(), ' ', '-');
        writeSeed(folder, "refused-" + name + ".sf2", refused.bytes);
    }
    const std::string tuneBytes = readFile(tune);
    const std::set<Instrument> played = instrumentsPlayed({tuneBytes.data(), tuneBytes.size()});
    for (const std::string& soundFont : fluid::gmSoundFonts()) {
        const std::string cut = cutWithoutSamples(soundFont, played);
        if (!cut.empty()) {
            writeSeed(folder, "general-midi-tune-cut.sf2", cut);
            return;
        }
    }
    std::fprintf(stderr, "make_seeds: no General MIDI soundfont to cut\n");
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
    zorrimo::test::soundFontSeeds(corpus / "soundfont_cut", tune);
    return 0;
}
