#include "fuzz_check.h"
#include "midi_instruments.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

// Bytes as the tune: the instrument scan that decides which presets of the soundfont to load.

namespace zorrimo::test {
namespace {

// Whether the bytes hold a bank select for `bank`: controller 0 followed by the bank, which stand
// side by side in a file with or without running status.
bool selectsBank(std::string_view bytes, int bank)
{
    const char select[] = {0, static_cast<char>(bank)};
    return bytes.find(std::string_view(select, 2)) != std::string_view::npos;
}

} // namespace
} // namespace zorrimo::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorrimo;
    using zorrimo::test::check;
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
    return 0;
}
