#pragma once

#include "midi_instruments.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <span>
#include <string>

namespace zorrimo {

// A SoundFont 2 file cut down to some of its presets, read as if it were a file of its own.
//
// A synth sets up every preset of a soundfont it loads, each instrument zone with its full table of
// generators: for a General MIDI soundfont of 136 presets that is several megabytes, for a tune that
// plays seven. Only the preset and instrument tables are rebuilt, in memory, with just the presets
// asked for and the instruments they use. Everything before them, the samples included, is read
// from the soundfont itself at the same place, so every sample header still points at its sample.
class SoundFontSubset {
public:
    // Null when the file cannot be read, is no SoundFont 2 with its preset tables last and whole,
    // or holds none of the presets.
    static std::unique_ptr<SoundFontSubset> open(const std::string& path,
                                                 const std::set<Instrument>& presets);

    std::int64_t size() const { return tablesAt_ + static_cast<std::int64_t>(tables_.size()); }

    // Fills `into` from `offset` on; false when that runs past the end or the soundfont cannot be
    // read.
    bool read(std::int64_t offset, std::span<char> into);

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    SoundFontSubset(std::unique_ptr<std::FILE, FileCloser> file, std::int64_t tablesAt, std::string tables);

    std::unique_ptr<std::FILE, FileCloser> file_;
    std::string header_;    // "RIFF", the new size, "sfbk"
    std::int64_t tablesAt_; // where the tables begin, in both files
    std::string tables_;    // the new preset tables, a "pdta" list
};

} // namespace zorrimo
