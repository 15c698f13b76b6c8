#pragma once

#include "midi_instruments.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

// Small SoundFont 2 files built byte by byte, for the tests of the soundfont cut and the seeds of
// its fuzz target.
namespace zorrimo::test {

inline std::string le16(unsigned value) { return {char(value & 0xFF), char((value >> 8) & 0xFF)}; }

inline std::string le32(unsigned value) { return le16(value & 0xFFFF) + le16(value >> 16); }

inline std::string chunk(const std::string& id, const std::string& data)
{
    return id + le32(unsigned(data.size())) + data + (data.size() % 2 ? std::string(1, '\0') : "");
}

inline std::string name20(const std::string& name) { return name + std::string(20 - name.size(), '\0'); }

struct Zone {
    std::vector<std::pair<unsigned, unsigned>> generators; // operator, amount
    std::vector<std::string> modulators;                   // 10 bytes each
};
struct Preset {
    std::string name;
    unsigned bank = 0;
    unsigned program = 0;
    std::vector<Zone> zones;
};
struct Instr {
    std::string name;
    std::vector<Zone> zones;
};

constexpr unsigned kInstrumentOp = 41;
constexpr unsigned kSampleOp = 53;

// A small but complete SoundFont 2 file: INFO, the samples, then the preset tables.
inline std::string soundFont(const std::vector<Preset>& presets, const std::vector<Instr>& instruments)
{
    std::string phdr, pbag, pmod, pgen, inst, ibag, imod, igen;
    auto addZone = [](const Zone& z, std::string& bags, std::string& gens, std::string& mods) {
        bags += le16(unsigned(gens.size() / 4)) + le16(unsigned(mods.size() / 10));
        for (const auto& [op, amount] : z.generators)
            gens += le16(op) + le16(amount);
        for (const std::string& m : z.modulators)
            mods += m;
    };
    for (const Preset& p : presets) {
        phdr += name20(p.name) + le16(p.program) + le16(p.bank) + le16(unsigned(pbag.size() / 4)) + le32(0) +
                le32(0) + le32(0);
        for (const Zone& z : p.zones)
            addZone(z, pbag, pgen, pmod);
    }
    phdr += name20("EOP") + le16(0) + le16(0) + le16(unsigned(pbag.size() / 4)) + le32(0) + le32(0) + le32(0);
    addZone({{{0, 0}}, {std::string(10, '\0')}}, pbag, pgen, pmod);
    for (const Instr& i : instruments) {
        inst += name20(i.name) + le16(unsigned(ibag.size() / 4));
        for (const Zone& z : i.zones)
            addZone(z, ibag, igen, imod);
    }
    inst += name20("EOI") + le16(unsigned(ibag.size() / 4));
    addZone({{{0, 0}}, {std::string(10, '\0')}}, ibag, igen, imod);
    std::string shdr;
    for (const char* sample : {"Low", "High", "EOS"})
        shdr += name20(sample) + std::string(26, sample[0]);

    std::string samples;
    for (int i = 0; i < 64; ++i)
        samples += char(i * 7);
    const std::string body =
        "sfbk" + chunk("LIST", "INFO" + chunk("ifil", le16(2) + le16(1))) +
        chunk("LIST", "sdta" + chunk("smpl", samples)) +
        chunk("LIST", "pdta" + chunk("phdr", phdr) + chunk("pbag", pbag) + chunk("pmod", pmod) +
                          chunk("pgen", pgen) + chunk("inst", inst) + chunk("ibag", ibag) +
                          chunk("imod", imod) + chunk("igen", igen) + chunk("shdr", shdr));
    return "RIFF" + le32(unsigned(body.size())) + body;
}

inline const std::string kModA = "modA-12345";
inline const std::string kModB = "modB-67890";

// Three presets over three instruments. Strings has a global zone and plays two instruments; the
// drum kit shares one of them.
inline std::vector<Preset> presets(unsigned stringsFirst = 2, unsigned stringsSecond = 1)
{
    return {
        {"Piano", 0, 0, {{{{kInstrumentOp, 0}}, {}}}},
        {"Strings",
         0,
         48,
         {{{{48, 100}}, {kModA}},
          {{{43, 0x7F00}, {kInstrumentOp, stringsFirst}}, {}},
          {{{kInstrumentOp, stringsSecond}}, {}}}},
        {"Kit", 128, 0, {{{{kInstrumentOp, 2}}, {}}}},
    };
}
inline const Instr kPianoI{"PianoI", {{{{kSampleOp, 0}}, {}}}};
inline const Instr kStrA{"StrA", {{{{kSampleOp, 1}}, {kModB}}}};
inline const Instr kStrB{"StrB", {{{{44, 5}, {kSampleOp, 0}}, {}}, {{{kSampleOp, 1}}, {}}}};

// The three presets over their three instruments, whole.
inline std::string testSoundFont() { return soundFont(presets(), {kPianoI, kStrA, kStrB}); }

// Soundfonts the cut refuses, each with the presets asked of it.
struct RefusedSoundFont {
    const char* what;
    std::string bytes;
    std::set<Instrument> asked = {{0, 48}};
};
inline std::vector<RefusedSoundFont> refusedSoundFonts()
{
    const std::string good = testSoundFont();
    std::vector<Preset> badInstrument = presets();
    badInstrument[1].zones[2].generators[0].second = 3;
    Instr badSample = kStrB;
    badSample.zones[1].generators[0].second = 2; // the terminal sample header
    // The drum kit's zones run up to the terminal preset's zone index, here far past the zone table.
    std::string badBag = good;
    badBag.replace(good.find("EOP") + 24, 2, le16(40));
    const std::string trailing =
        good.substr(0, 4) + le32(unsigned(good.size())) + good.substr(8) + chunk("junk", "");
    const std::string beforeTables = good.substr(8, good.find("pdta") - 16); // "sfbk", INFO and samples
    const std::string noTables =
        "RIFF" + le32(unsigned(beforeTables.size() + 12)) + beforeTables + chunk("LIST", "pdta");
    return {
        {"none of the presets", good, {{1, 48}, {0, 49}}},
        {"an instrument that is not there", soundFont(badInstrument, {kPianoI, kStrA, kStrB})},
        {"a sample that is not there", soundFont(presets(), {kPianoI, kStrA, badSample})},
        {"a zone list that runs off its table", badBag, {{128, 0}}},
        {"cut short", good.substr(0, good.size() - 30)},
        {"not a soundfont", "RIFF" + le32(4) + "WAVE"},
        {"empty", ""},
        {"something after the tables", trailing},
        {"a preset list without tables", noTables},
    };
}

} // namespace zorrimo::test
