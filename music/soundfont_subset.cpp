#include "soundfont_subset.h"

#include <array>
#include <map>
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

// The new tables, filled record by record.
struct Tables {
    std::string phdr, pbag, pmod, pgen, inst, ibag, imod, igen;
};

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

void appendBag(std::string& bags, const std::string& generators, const std::string& modulators)
{
    putLe16(bags, recordsIn(generators, 4));
    putLe16(bags, recordsIn(modulators, 10));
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
    const Table& phdr = in.at("phdr");
    const Table& pbag = in.at("pbag");
    const Table& pmod = in.at("pmod");
    const Table& pgen = in.at("pgen");
    const Table& inst = in.at("inst");
    const Table& ibag = in.at("ibag");
    const Table& imod = in.at("imod");
    const Table& igen = in.at("igen");

    Tables out;
    std::vector<std::size_t> instruments; // old indexes, in their new order
    auto newInstrumentIndex = [&instruments](std::size_t old) {
        for (std::size_t i = 0; i < instruments.size(); ++i)
            if (instruments[i] == old)
                return i;
        instruments.push_back(old);
        return instruments.size() - 1;
    };

    for (std::size_t p = 0; p + 1 < phdr.count(); ++p) {
        if (!presets.contains(
                {static_cast<int>(phdr.word(p, kPresetBank)), static_cast<int>(phdr.word(p, kPresetNumber))}))
            continue;
        const auto bags = rangeOf(phdr, p, kPresetBag, pbag);
        if (!bags)
            return std::nullopt;
        out.phdr += withWord(phdr.record(p), kPresetBag, recordsIn(out.pbag, 4));
        for (std::size_t b = bags->first; b < bags->last; ++b) {
            const auto generators = rangeOf(pbag, b, kBagGenerator, pgen);
            const auto modulators = rangeOf(pbag, b, kBagModulator, pmod);
            if (!generators || !modulators)
                return std::nullopt;
            appendBag(out.pbag, out.pgen, out.pmod);
            for (std::size_t m = modulators->first; m < modulators->last; ++m)
                out.pmod += pmod.record(m);
            for (std::size_t g = generators->first; g < generators->last; ++g) {
                if (pgen.word(g, kGeneratorOperator) != kInstrumentGenerator) {
                    out.pgen += pgen.record(g);
                    continue;
                }
                const std::size_t old = pgen.word(g, kGeneratorAmount);
                if (old + 1 >= inst.count())
                    return std::nullopt;
                out.pgen += withWord(pgen.record(g), kGeneratorAmount, newInstrumentIndex(old));
            }
        }
    }
    if (out.phdr.empty())
        return std::nullopt;

    for (const std::size_t i : instruments) {
        const auto bags = rangeOf(inst, i, kInstrumentBag, ibag);
        if (!bags)
            return std::nullopt;
        out.inst += withWord(inst.record(i), kInstrumentBag, recordsIn(out.ibag, 4));
        for (std::size_t b = bags->first; b < bags->last; ++b) {
            const auto generators = rangeOf(ibag, b, kBagGenerator, igen);
            const auto modulators = rangeOf(ibag, b, kBagModulator, imod);
            if (!generators || !modulators)
                return std::nullopt;
            appendBag(out.ibag, out.igen, out.imod);
            out.imod +=
                imod.all().substr(modulators->first * 10, (modulators->last - modulators->first) * 10);
            out.igen += igen.all().substr(generators->first * 4, (generators->last - generators->first) * 4);
        }
    }

    // The terminal records, pointing just past the last real one.
    out.phdr += withWord(phdr.record(phdr.count() - 1), kPresetBag, recordsIn(out.pbag, 4));
    appendBag(out.pbag, out.pgen, out.pmod);
    out.pmod += pmod.record(pmod.count() - 1);
    out.pgen += pgen.record(pgen.count() - 1);
    out.inst += withWord(inst.record(inst.count() - 1), kInstrumentBag, recordsIn(out.ibag, 4));
    appendBag(out.ibag, out.igen, out.imod);
    out.imod += imod.record(imod.count() - 1);
    out.igen += igen.record(igen.count() - 1);

    std::string list = "pdta";
    auto appendChunk = [&list](const char* name, std::string_view data) {
        list += name;
        putLe32(list, static_cast<std::uint32_t>(data.size()));
        list += data;
    };
    appendChunk("phdr", out.phdr);
    appendChunk("pbag", out.pbag);
    appendChunk("pmod", out.pmod);
    appendChunk("pgen", out.pgen);
    appendChunk("inst", out.inst);
    appendChunk("ibag", out.ibag);
    appendChunk("imod", out.imod);
    appendChunk("igen", out.igen);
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
