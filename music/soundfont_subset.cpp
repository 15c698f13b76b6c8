#include "soundfont_subset.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zorrimo {

namespace {

constexpr std::int64_t kHeaderSize = 12; // "RIFF", size, "sfbk"

std::uint32_t le16(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint8_t>(bytes[at]) | (static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

std::uint32_t le32(std::string_view bytes, std::size_t at)
{
    return le16(bytes, at) | (le16(bytes, at + 2) << 16);
}

void putLe16(std::string& out, std::uint32_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void putLe32(std::string& out, std::uint32_t value)
{
    putLe16(out, value & 0xFFFF);
    putLe16(out, value >> 16);
}

// One of the nine tables of the "pdta" list: fixed-size records, the last of them a terminal one
// that marks where the one before it ends.
class Table {
public:
    Table(std::string_view bytes, std::size_t recordSize) : bytes_(bytes), recordSize_(recordSize) {}

    bool wellFormed() const { return bytes_.size() % recordSize_ == 0 && count() >= 1; }
    // Records, the terminal one included.
    std::size_t count() const { return bytes_.size() / recordSize_; }
    std::string_view record(std::size_t index) const
    {
        return bytes_.substr(index * recordSize_, recordSize_);
    }
    std::uint32_t word(std::size_t index, std::size_t at) const
    {
        return le16(bytes_, index * recordSize_ + at);
    }
    std::string_view all() const { return bytes_; }

private:
    std::string_view bytes_;
    std::size_t recordSize_;
};

// A run of records [first, last) of a table that follows from the index fields of two records in a
// row; empty when they do not fit the table.
struct Range {
    std::size_t first = 0;
    std::size_t last = 0;
};

std::optional<Range> rangeOf(const Table& owners, std::size_t owner, std::size_t field, const Table& owned)
{
    const Range range{owners.word(owner, field), owners.word(owner + 1, field)};
    // The terminal record of the owned table is never part of a run.
    if (range.first > range.last || range.last > owned.count() - 1)
        return std::nullopt;
    return range;
}

// Field offsets inside the records.
constexpr std::size_t kPresetNumber = 20;  // phdr
constexpr std::size_t kPresetBank = 22;    // phdr
constexpr std::size_t kPresetBag = 24;     // phdr
constexpr std::size_t kInstrumentBag = 20; // inst
constexpr std::size_t kBagGenerator = 0;   // pbag, ibag
constexpr std::size_t kBagModulator = 2;   // pbag, ibag
constexpr std::size_t kGeneratorOperator = 0;
constexpr std::size_t kGeneratorAmount = 2;
constexpr std::uint32_t kInstrumentGenerator = 41;
constexpr std::uint32_t kSampleGenerator = 53;

std::uint32_t recordsIn(const std::string& table, std::size_t recordSize)
{
    return static_cast<std::uint32_t>(table.size() / recordSize);
}

// A record with one of its words replaced.
std::string withWord(std::string_view record, std::size_t at, std::uint32_t value)
{
    std::string copy(record);
    copy[at] = static_cast<char>(value & 0xFF);
    copy[at + 1] = static_cast<char>((value >> 8) & 0xFF);
    return copy;
}

// One level of a soundfont, the presets or the instruments: the headers, their zones, and the
// zones' generators and modulators.
struct Level {
    const Table& headers;
    std::size_t bagField; // where a header holds the index of its first zone
    const Table& bags;
    const Table& generators;
    const Table& modulators;
};

// A level as it is cut: its four tables, filled record by record.
struct CutLevel {
    std::string headers, bags, generators, modulators;

    void appendBag()
    {
        putLe16(bags, recordsIn(generators, 4));
        putLe16(bags, recordsIn(modulators, 10));
    }
};

// What a generator becomes in the cut; nullopt when it cannot be kept.
using GeneratorCopy = std::function<std::optional<std::string>(std::string_view)>;

// Copies header `h` with its zones into `out`, each generator through `copy`. False when an index
// runs off its table or a generator cannot be kept.
bool copyWithZones(const Level& in, std::size_t h, CutLevel& out, const GeneratorCopy& copy)
{
    const auto zones = rangeOf(in.headers, h, in.bagField, in.bags);
    if (!zones)
        return false;
    out.headers += withWord(in.headers.record(h), in.bagField, recordsIn(out.bags, 4));
    for (std::size_t z = zones->first; z < zones->last; ++z) {
        const auto generators = rangeOf(in.bags, z, kBagGenerator, in.generators);
        const auto modulators = rangeOf(in.bags, z, kBagModulator, in.modulators);
        if (!generators || !modulators)
            return false;
        out.appendBag();
        for (std::size_t m = modulators->first; m < modulators->last; ++m)
            out.modulators += in.modulators.record(m);
        for (std::size_t g = generators->first; g < generators->last; ++g) {
            const std::optional<std::string> kept = copy(in.generators.record(g));
            if (!kept)
                return false;
            out.generators += *kept;
        }
    }
    return true;
}

// The terminal records, pointing just past the last real one.
void close(const Level& in, CutLevel& out)
{
    out.headers += withWord(in.headers.record(in.headers.count() - 1), in.bagField, recordsIn(out.bags, 4));
    out.appendBag();
    out.modulators += in.modulators.record(in.modulators.count() - 1);
    out.generators += in.generators.record(in.generators.count() - 1);
}

// The "pdta" list holding only `presets` and the instruments they use; nullopt when no preset is
// found or an index points outside its table.
std::optional<std::string> cutTables(const std::map<std::string, std::string_view, std::less<>>& chunks,
                                     const std::set<Instrument>& presets)
{
    static constexpr std::array<std::pair<const char*, std::size_t>, 9> kTables = {{{"phdr", 38},
                                                                                    {"pbag", 4},
                                                                                    {"pmod", 10},
                                                                                    {"pgen", 4},
                                                                                    {"inst", 22},
                                                                                    {"ibag", 4},
                                                                                    {"imod", 10},
                                                                                    {"igen", 4},
                                                                                    {"shdr", 46}}};
    std::map<std::string, Table, std::less<>> in;
    for (const auto& [name, recordSize] : kTables) {
        const auto found = chunks.find(name);
        if (found == chunks.end())
            return std::nullopt;
        Table table(found->second, recordSize);
        if (!table.wellFormed())
            return std::nullopt;
        in.emplace(name, table);
    }
    const Level presetLevel{in.at("phdr"), kPresetBag, in.at("pbag"), in.at("pgen"), in.at("pmod")};
    const Level instrumentLevel{in.at("inst"), kInstrumentBag, in.at("ibag"), in.at("igen"), in.at("imod")};

    // Instruments get new numbers in the order the presets use them.
    std::vector<std::size_t> instruments; // old numbers, in their new order
    const GeneratorCopy renumberInstrument = [&](std::string_view generator) -> std::optional<std::string> {
        if (le16(generator, kGeneratorOperator) != kInstrumentGenerator)
            return std::string(generator);
        const std::size_t old = le16(generator, kGeneratorAmount);
        if (old + 1 >= instrumentLevel.headers.count())
            return std::nullopt;
        auto found = std::find(instruments.begin(), instruments.end(), old);
        if (found == instruments.end())
            found = instruments.insert(instruments.end(), old);
        return withWord(generator, kGeneratorAmount, static_cast<std::uint32_t>(found - instruments.begin()));
    };
    // Samples keep their numbers; a zone may only name one that is there.
    const std::size_t samples = in.at("shdr").count() - 1;
    const GeneratorCopy checkSample = [samples](std::string_view generator) -> std::optional<std::string> {
        if (le16(generator, kGeneratorOperator) == kSampleGenerator &&
            le16(generator, kGeneratorAmount) >= samples)
            return std::nullopt;
        return std::string(generator);
    };

    CutLevel cutPresets;
    const Table& phdr = presetLevel.headers;
    for (std::size_t p = 0; p + 1 < phdr.count(); ++p) {
        const Instrument preset{static_cast<int>(phdr.word(p, kPresetBank)),
                                static_cast<int>(phdr.word(p, kPresetNumber))};
        if (presets.contains(preset) && !copyWithZones(presetLevel, p, cutPresets, renumberInstrument))
            return std::nullopt;
    }
    if (cutPresets.headers.empty())
        return std::nullopt;
    CutLevel cutInstruments;
    for (const std::size_t i : instruments) {
        if (!copyWithZones(instrumentLevel, i, cutInstruments, checkSample))
            return std::nullopt;
    }
    close(presetLevel, cutPresets);
    close(instrumentLevel, cutInstruments);

    std::string list = "pdta";
    auto appendChunk = [&list](const char* name, std::string_view data) {
        list += name;
        putLe32(list, static_cast<std::uint32_t>(data.size()));
        list += data;
    };
    appendChunk("phdr", cutPresets.headers);
    appendChunk("pbag", cutPresets.bags);
    appendChunk("pmod", cutPresets.modulators);
    appendChunk("pgen", cutPresets.generators);
    appendChunk("inst", cutInstruments.headers);
    appendChunk("ibag", cutInstruments.bags);
    appendChunk("imod", cutInstruments.modulators);
    appendChunk("igen", cutInstruments.generators);
    // The sample headers stay as they are: the samples keep their places and their numbers.
    appendChunk("shdr", in.at("shdr").all());
    std::string chunk = "LIST";
    putLe32(chunk, static_cast<std::uint32_t>(list.size()));
    return chunk + list;
}

bool readAt(std::FILE* file, std::int64_t offset, std::span<char> into)
{
    return fseeko(file, offset, SEEK_SET) == 0 &&
           std::fread(into.data(), 1, into.size(), file) == into.size();
}

} // namespace

std::unique_ptr<SoundFontSubset> SoundFontSubset::open(const std::string& path,
                                                       const std::set<Instrument>& presets)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file || fseeko(file.get(), 0, SEEK_END) != 0)
        return nullptr;
    const std::int64_t fileSize = ftello(file.get());
    std::array<char, kHeaderSize> header{};
    if (!readAt(file.get(), 0, header))
        return nullptr;
    const std::string_view head(header.data(), header.size());
    if (head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "sfbk")
        return nullptr;

    // Walks the chunks up to the "pdta" list, which must be the last.
    std::int64_t at = kHeaderSize;
    while (at + 12 <= fileSize) {
        std::array<char, 12> chunkHeader{};
        if (!readAt(file.get(), at, chunkHeader))
            return nullptr;
        const std::string_view chunk(chunkHeader.data(), chunkHeader.size());
        const std::int64_t size = le32(chunk, 4);
        const std::int64_t end = at + 8 + size + (size & 1);
        if (end > fileSize + (size & 1))
            return nullptr;
        if (chunk.substr(0, 4) != "LIST" || chunk.substr(8, 4) != "pdta") {
            at = end;
            continue;
        }
        if (end < fileSize || size < 4)
            return nullptr;
        std::string list(static_cast<std::size_t>(size - 4), '\0');
        if (!readAt(file.get(), at + 12, list))
            return nullptr;
        std::map<std::string, std::string_view, std::less<>> tables;
        const std::string_view all(list);
        for (std::size_t t = 0; t + 8 <= all.size();) {
            const std::size_t length = le32(all, t + 4);
            if (length > all.size() - t - 8)
                return nullptr;
            tables.emplace(std::string(all.substr(t, 4)), all.substr(t + 8, length));
            t += 8 + length + (length & 1);
        }
        std::optional<std::string> cut = cutTables(tables, presets);
        if (!cut)
            return nullptr;
        return std::unique_ptr<SoundFontSubset>(new SoundFontSubset(std::move(file), at, std::move(*cut)));
    }
    return nullptr;
}

SoundFontSubset::SoundFontSubset(std::unique_ptr<std::FILE, FileCloser> file, std::int64_t tablesAt,
                                 std::string tables)
    : file_(std::move(file)), tablesAt_(tablesAt), tables_(std::move(tables))
{
    header_ = "RIFF";
    putLe32(header_, static_cast<std::uint32_t>(size() - 8));
    header_ += "sfbk";
}

bool SoundFontSubset::read(std::int64_t offset, std::span<char> into)
{
    if (offset < 0 || offset > size() || static_cast<std::int64_t>(into.size()) > size() - offset)
        return false;
    while (!into.empty()) {
        std::size_t count = 0;
        if (offset < kHeaderSize) {
            count = std::min<std::size_t>(into.size(), static_cast<std::size_t>(kHeaderSize - offset));
            header_.copy(into.data(), count, static_cast<std::size_t>(offset));
        } else if (offset < tablesAt_) {
            count = std::min<std::size_t>(into.size(), static_cast<std::size_t>(tablesAt_ - offset));
            if (!readAt(file_.get(), offset, into.first(count)))
                return false;
        } else {
            count = into.size();
            tables_.copy(into.data(), count, static_cast<std::size_t>(offset - tablesAt_));
        }
        offset += static_cast<std::int64_t>(count);
        into = into.subspan(count);
    }
    return true;
}

} // namespace zorrimo
