#include "fuzz_check.h"
#include "scratch_folder.h"
#include "subset_loader.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>

// Bytes as the soundfont, cut down to some presets and read back through the file callbacks that
// FluidSynth is given. A cut that opens is a soundfont that holds together: the tables in their
// order and of whole records, every index inside the table it points into, and everything before
// the tables the soundfont's own bytes. It keeps every preset asked for that the soundfont has,
// and only those; and the cut, cut again, gives the same bytes.

namespace zorrimo::test {
namespace {

// The game tune's instruments and those of the small soundfonts the tests build.
const std::set<Instrument> kAsked = {{0, 0}, {0, 13}, {0, 21}, {0, 32}, {0, 48}, {0, 71}, {0, 73}, {128, 0}};

std::uint32_t le16(std::string_view bytes, std::size_t at)
{
    return std::uint8_t(bytes[at]) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8;
}
std::uint32_t le32(std::string_view bytes, std::size_t at)
{
    return le16(bytes, at) | le16(bytes, at + 2) << 16;
}

// Reads the whole cut through the callbacks as FluidSynth does: the size from a seek to the end,
// then the file front to back in pieces of several sizes.
std::string readBack(void* handle)
{
    check(fluid::seekSubset(handle, 0, SEEK_END) == FLUID_OK, "a seek to the end");
    const fluid_long_long_t size = fluid::tellSubset(handle);
    check(size >= 0 && fluid::seekSubset(handle, 0, SEEK_SET) == FLUID_OK, "a seek back to the start");
    std::string bytes(static_cast<std::size_t>(size), '\0');
    constexpr std::size_t kPieces[] = {12, 8, 4096, 46, 1};
    for (std::size_t at = 0, piece = 0; at < bytes.size(); ++piece) {
        const std::size_t count = std::min(kPieces[piece % std::size(kPieces)], bytes.size() - at);
        check(fluid::readSubset(bytes.data() + at, fluid_long_long_t(count), handle) == FLUID_OK,
              "every byte of the cut can be read");
        at += count;
        check(fluid::tellSubset(handle) == fluid_long_long_t(at), "a read moves the place by what it read");
    }
    char past = 0;
    check(fluid::readSubset(&past, 1, handle) == FLUID_FAILED, "nothing is read past the end");
    check(fluid::seekSubset(handle, 1, SEEK_CUR) == FLUID_FAILED, "no seek goes past the end");
    return bytes;
}

// The tables of a SoundFont 2 "pdta" list in their order, with their record sizes: restated here,
// so that the check does not lean on the cut's own reading of the format.
enum Table { phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr, kTableCount };
constexpr const char* kTableNames[kTableCount] = {"phdr", "pbag", "pmod", "pgen", "inst",
                                                  "ibag", "imod", "igen", "shdr"};
constexpr std::size_t kRecordSizes[kTableCount] = {38, 4, 10, 4, 22, 4, 10, 4, 46};

struct Tables {
    std::array<std::string_view, kTableCount> bytes;

    std::size_t count(Table t) const { return bytes[t].size() / kRecordSizes[t]; }
    std::uint32_t word(Table t, std::size_t record, std::size_t at) const
    {
        return le16(bytes[t], record * kRecordSizes[t] + at);
    }
    // The index `at` in the records of `owners` runs up through `owned`, the terminal records
    // pointing at the terminal record.
    void checkRuns(Table owners, std::size_t at, Table owned, const char* rule) const
    {
        for (std::size_t r = 0; r + 1 < count(owners); ++r)
            check(word(owners, r, at) <= word(owners, r + 1, at), rule);
        check(word(owners, 0, at) == 0 && word(owners, count(owners) - 1, at) == count(owned) - 1, rule);
    }
    // Every generator `op` of the table names a record of `target` before its terminal one.
    void checkIndexes(Table generators, std::uint32_t op, Table target, const char* rule) const
    {
        for (std::size_t g = 0; g + 1 < count(generators); ++g)
            if (word(generators, g, 0) == op)
                check(word(generators, g, 2) + 1 < count(target), rule);
    }
};

// The "pdta" list at the end of the cut, table by table.
Tables tablesOf(std::string_view cut, std::size_t list)
{
    Tables tables;
    std::size_t at = list + 12;
    for (int t = 0; t < kTableCount; ++t) {
        check(at + 8 <= cut.size() && cut.substr(at, 4) == kTableNames[t], "the nine tables in their order");
        const std::size_t size = le32(cut, at + 4);
        check(size <= cut.size() - at - 8, "a table inside the file");
        check(size % kRecordSizes[t] == 0 && size >= kRecordSizes[t], "a table of whole records");
        tables.bytes[t] = cut.substr(at + 8, size);
        at += 8 + size;
    }
    check(at == cut.size(), "nothing after the tables");
    return tables;
}

void checkCut(std::string_view cut, std::string_view original)
{
    check(cut.size() >= 12 && cut.starts_with("RIFF") && cut.substr(8, 4) == "sfbk" &&
              le32(cut, 4) == cut.size() - 8,
          "a RIFF soundfont of its own size");
    std::size_t list = 12;
    for (;;) {
        check(list + 12 <= cut.size(), "a preset tables list");
        if (cut.substr(list, 4) == "LIST" && cut.substr(list + 8, 4) == "pdta")
            break;
        const std::size_t size = le32(cut, list + 4);
        list += 8 + size + (size & 1);
    }
    check(cut.substr(12, list - 12) == original.substr(12, list - 12), "the samples are the soundfont's own");
    check(list + 8 + le32(cut, list + 4) == cut.size(), "the tables end the file");

    const Tables tables = tablesOf(cut, list);
    tables.checkRuns(phdr, 24, pbag, "every preset's zones inside the zone table");
    tables.checkRuns(pbag, 0, pgen, "every preset zone's generators inside the generator table");
    tables.checkRuns(pbag, 2, pmod, "every preset zone's modulators inside the modulator table");
    tables.checkRuns(inst, 20, ibag, "every instrument's zones inside the zone table");
    tables.checkRuns(ibag, 0, igen, "every instrument zone's generators inside the generator table");
    tables.checkRuns(ibag, 2, imod, "every instrument zone's modulators inside the modulator table");
    tables.checkIndexes(pgen, 41, inst, "every preset's instrument index in range");
    tables.checkIndexes(igen, 53, shdr, "every zone's sample index in range");
    for (std::size_t p = 0; p + 1 < tables.count(phdr); ++p)
        check(kAsked.contains({int(tables.word(phdr, p, 22)), int(tables.word(phdr, p, 20))}),
              "only the presets asked for");
}

// The presets a soundfont's preset headers name, found by walking its chunks as a reader would:
// nothing when the bytes hold no "pdta" list that starts with a table of whole preset headers.
std::optional<std::set<Instrument>> presetsOf(std::string_view font)
{
    if (font.size() < 12 || !font.starts_with("RIFF") || font.substr(8, 4) != "sfbk")
        return std::nullopt;
    for (std::size_t list = 12; list + 20 <= font.size();) {
        const std::size_t size = le32(font, list + 4);
        if (font.substr(list, 4) == "LIST" && font.substr(list + 8, 4) == "pdta") {
            const std::size_t headers = le32(font, list + 16);
            if (font.substr(list + 12, 4) != "phdr" || headers > font.size() - list - 20 ||
                headers % kRecordSizes[phdr] != 0 || headers == 0)
                return std::nullopt;
            std::set<Instrument> presets;
            for (std::size_t at = list + 20; at + kRecordSizes[phdr] < list + 20 + headers;
                 at += kRecordSizes[phdr])
                presets.insert({int(le16(font, at + 22)), int(le16(font, at + 20))});
            return presets;
        }
        if (size > font.size() - list - 8)
            return std::nullopt;
        list += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// The cut's preset headers, which checkCut() found in order.
std::set<Instrument> presetsOfCut(std::string_view cut)
{
    const std::optional<std::set<Instrument>> presets = presetsOf(cut);
    check(presets.has_value(), "the cut's preset headers can be read");
    return *presets;
}

struct Fuzzing {
    ScratchFolder folder{"zorrimo-fuzz-sf2"};
    std::string path = folder.filePath("font.sf2").toStdString();
    std::string name = fluid::subsetName(path, kAsked);
};

} // namespace
} // namespace zorrimo::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorrimo::test;
    static const Fuzzing fuzzing;
    const std::string_view original(reinterpret_cast<const char*>(data), size);
    std::ofstream(fuzzing.path, std::ios::binary | std::ios::trunc)
        .write(original.data(), std::streamsize(size));
    void* handle = zorrimo::fluid::openSubset(fuzzing.name.c_str());
    if (!handle)
        return 0;
    const std::string cut = readBack(handle);
    zorrimo::fluid::closeSubset(handle);
    checkCut(cut, original);

    const std::set<zorrimo::Instrument> kept = presetsOfCut(cut);
    if (const std::optional<std::set<zorrimo::Instrument>> offered = presetsOf(original))
        for (const zorrimo::Instrument& preset : *offered)
            check(!kAsked.contains(preset) || kept.contains(preset),
                  "every preset asked for that the soundfont has is kept");

    std::ofstream(fuzzing.path, std::ios::binary | std::ios::trunc)
        .write(cut.data(), std::streamsize(cut.size()));
    void* again = zorrimo::fluid::openSubset(fuzzing.name.c_str());
    check(again != nullptr, "a cut can be cut again");
    const std::string cutAgain = readBack(again);
    zorrimo::fluid::closeSubset(again);
    check(cutAgain == cut, "the cut, cut again, gives the same bytes");
    return 0;
}
