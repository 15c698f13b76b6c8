#pragma once

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <thread>
#include <utility>
#include <vector>

namespace zorrimo::test {

constexpr int kSampleRate = 44100;
// 16-bit silence is exactly 0.
constexpr double kSilent = 1e-4;

// Polls `condition` every 5 ms until it holds or `timeout` has passed; says whether it held.
inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds timeout = std::chrono::milliseconds(5000))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Root mean square of samples in -1..1.
inline double rms(std::span<const float> samples)
{
    if (samples.empty())
        return 0.0;
    double sum = 0.0;
    for (float s : samples)
        sum += double(s) * s;
    return std::sqrt(sum / double(samples.size()));
}

// A format-0 MIDI file at the default 120 bpm with 480 ticks a beat, so 960 ticks a second.
// Each event is its delta time in ticks and its bytes; the end of the track follows `endDelta`
// ticks after the last event.
inline std::vector<char> midiFile(const std::vector<std::pair<int, std::vector<unsigned char>>>& events,
                                  int endDelta)
{
    auto varlen = [](std::vector<char>& out, int value) {
        std::vector<char> bytes{char(value & 0x7F)};
        while (value >>= 7)
            bytes.insert(bytes.begin(), char(0x80 | (value & 0x7F)));
        out.insert(out.end(), bytes.begin(), bytes.end());
    };
    std::vector<char> track;
    for (const auto& [delta, bytes] : events) {
        varlen(track, delta);
        track.insert(track.end(), bytes.begin(), bytes.end());
    }
    varlen(track, endDelta);
    track.insert(track.end(), {char(0xFF), 0x2F, 0x00});

    auto be32 = [](std::vector<char>& out, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(char((v >> shift) & 0xFF));
    };
    std::vector<char> file{'M', 'T', 'h', 'd'};
    be32(file, 6);
    file.insert(file.end(), {0, 0, 0, 1, char(480 >> 8), char(480 & 0xFF)});
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    be32(file, std::uint32_t(track.size()));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

} // namespace zorrimo::test
