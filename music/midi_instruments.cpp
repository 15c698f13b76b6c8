#include "midi_instruments.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

namespace zorrimo {

namespace {

constexpr int kChannels = 16;
constexpr int kPercussionChannel = 9;
// The controllers that decide which preset a note sounds with: the bank, the legato pedal, and
// the mode messages (omni off and on, mono and poly) that set the channels' modes and which
// channels listen at all.
constexpr std::uint8_t kBankSelect = 0;
constexpr std::uint8_t kLegatoPedal = 68;
constexpr std::uint8_t kFirstModeMessage = 124;
constexpr std::uint8_t kMonoMode = 126;

// Reads a file's bytes front to back; every read past the end fails.
class Reader {
public:
    explicit Reader(std::span<const char> bytes) : bytes_(bytes) {}

    std::optional<std::uint8_t> byte()
    {
        if (pos_ >= bytes_.size())
            return std::nullopt;
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }

    std::optional<std::uint32_t> bigEndian32()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto b = byte();
            if (!b)
                return std::nullopt;
            value = (value << 8) | *b;
        }
        return value;
    }

    // A variable-length quantity: seven bits a byte, at most four bytes.
    std::optional<std::uint32_t> variableLength()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto b = byte();
            if (!b)
                return std::nullopt;
            value = (value << 7) | (*b & 0x7F);
            if (!(*b & 0x80))
                return value;
        }
        return std::nullopt;
    }

    bool skip(std::size_t count)
    {
        if (count > bytes_.size() - pos_)
            return false;
        pos_ += count;
        return true;
    }

    // Reads a chunk's four-letter name; whether it is `name`.
    bool tag(const char (&name)[5])
    {
        bool same = true;
        for (int i = 0; i < 4; ++i) {
            const auto b = byte();
            same = same && b && *b == static_cast<std::uint8_t>(name[i]);
        }
        return same;
    }

    std::span<const char> take(std::size_t count)
    {
        const std::size_t n = std::min(count, bytes_.size() - pos_);
        const std::span<const char> part = bytes_.subspan(pos_, n);
        pos_ += n;
        return part;
    }

    bool atEnd() const { return pos_ >= bytes_.size(); }

private:
    std::span<const char> bytes_;
    std::size_t pos_ = 0;
};

// A channel event that decides which instrument sounds: bank select, program change or note-on.
struct ChannelEvent {
    std::uint32_t tick = 0;
    std::uint8_t status = 0;
    std::uint8_t first = 0;
    std::uint8_t second = 0;
};

// Adds one track's bank selects, program changes and note-ons, at their time from the start, to
// `events`. A track that breaks off gives its events before the break.
void readTrack(std::span<const char> track, std::vector<ChannelEvent>& events)
{
    Reader in(track);
    std::uint32_t tick = 0;
    std::uint8_t status = 0;
    while (!in.atEnd()) {
        const auto delta = in.variableLength();
        auto first = in.byte();
        if (!delta || !first)
            return;
        tick += *delta;
        if (*first >= 0xF0) {
            // Meta events carry a type byte; system exclusive events only their length. Neither
            // becomes the running status: a file that leans on it afterwards runs on the last
            // channel status, as lenient players read it.
            if (*first == 0xFF && !in.byte())
                return;
            const auto length = in.variableLength();
            if (!length || !in.skip(*length))
                return;
            continue;
        }
        if (*first >= 0x80) {
            status = *first;
            first = in.byte();
            if (!first)
                return;
        } else if (status == 0) {
            return; // data with no status to run on
        }
        const int kind = status & 0xF0;
        std::uint8_t second = 0;
        if (kind != 0xC0 && kind != 0xD0) {
            const auto b = in.byte();
            if (!b)
                return;
            second = *b;
        }
        // The synth refuses an event whose data run past 127, so such an event changes nothing.
        if (*first > 0x7F || second > 0x7F)
            continue;
        const bool controlsPreset = *first == kBankSelect || *first == kLegatoPedal || *first >= kFirstModeMessage;
        if (kind == 0xC0 || kind == 0x90 || kind == 0x80 || (kind == 0xB0 && controlsPreset))
            events.push_back({tick, status, *first, second});
    }
}

} // namespace

std::set<Instrument> instrumentsPlayed(std::span<const char> midi)
{
    std::vector<ChannelEvent> events;
    Reader in(midi);
    if (!in.tag("MThd"))
        return {};
    const auto headerLength = in.bigEndian32();
    if (!headerLength || !in.skip(*headerLength))
        return {};
    while (!in.atEnd()) {
        const bool isTrack = in.tag("MTrk");
        const auto length = in.bigEndian32();
        if (!length)
            break;
        const std::span<const char> chunk = in.take(*length);
        if (isTrack)
            readTrack(chunk, events);
    }

    // The tracks play side by side: their events are taken in time order, tracks in file order
    // within the same tick, as a player takes them.
    std::stable_sort(events.begin(), events.end(),
                     [](const ChannelEvent& a, const ChannelEvent& b) { return a.tick < b.tick; });
    // A bank select only sets the bank the next program change takes its preset from: the synth
    // chooses a channel's preset at the program change, and its notes sound with that one. A
    // channel playing mono (mono mode, or the legato pedal down) sounds a note still held again
    // when the last one is let go, with the preset of that moment. Mode messages sent to a basic
    // channel may also leave channels out of every group, deaf to bank selects and program changes
    // until a later one takes them in again. Rather than follow the synth's modes, the scan counts
    // a channel as mono once it has asked for mono mode or the legato pedal, and after the first
    // mode message it keeps every bank and preset a channel has been given as one it may still use.
    struct Channel {
        std::set<int> banks{0};
        std::set<Instrument> sounding{Instrument{}};
        std::bitset<128> held;
        bool mayPlayMono = false;
    };
    std::array<Channel, kChannels> channels{};
    channels[kPercussionChannel].banks = {kDrumBank};
    channels[kPercussionChannel].sounding = {Instrument{kDrumBank, 0}};
    bool modesChanged = false;
    std::set<Instrument> played;
    for (const ChannelEvent& e : events) {
        const int number = e.status & 0x0F;
        Channel& channel = channels[number];
        switch (e.status & 0xF0) {
        case 0xB0:
            if (e.first == kBankSelect) {
                if (number == kPercussionChannel)
                    break;
                if (!modesChanged)
                    channel.banks.clear();
                channel.banks.insert(e.second);
            } else if (e.first == kLegatoPedal) {
                channel.mayPlayMono = channel.mayPlayMono || e.second >= 64;
            } else {
                modesChanged = true;
                // Sent to a basic channel, mono mode takes as many channels from there as its
                // value says, 0 for all the rest.
                const int last = e.second == 0 ? kChannels - 1 : std::min(kChannels - 1, number + e.second - 1);
                for (int c = number; e.first == kMonoMode && c <= last; ++c)
                    channels[c].mayPlayMono = true;
            }
            break;
        case 0xC0:
            if (!modesChanged)
                channel.sounding.clear();
            for (int bank : channel.banks)
                channel.sounding.insert({bank, e.first});
            break;
        case 0x90:
            if (e.second > 0) {
                played.insert(channel.sounding.begin(), channel.sounding.end());
                channel.held.set(e.first);
                break;
            }
            [[fallthrough]]; // velocity 0: a note-off
        default:
            channel.held.reset(e.first);
            if (channel.mayPlayMono && channel.held.any())
                played.insert(channel.sounding.begin(), channel.sounding.end());
        }
    }
    return played;
}

} // namespace zorrimo
