#pragma once

#include "sound_test_support.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace zorrimo::test {

inline std::size_t seconds(double s) { return static_cast<std::size_t>(s * kSampleRate); }

// Raw 16-bit stereo at 44.1 kHz that something writes to a file in real time: FluidSynth's file
// driver, or parec recording a sound server.
class RecordedAudio {
public:
    explicit RecordedAudio(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    bool exists() const { return std::filesystem::exists(path_); }

    std::size_t frames() const
    {
        std::error_code error;
        const auto size = std::filesystem::file_size(path_, error);
        return error ? 0 : static_cast<std::size_t>(size / 4);
    }

    // Waits until `count` frames are there; false when they are not after ten seconds.
    bool waitForFrames(std::size_t count) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (frames() < count) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // Both channels of frames [from, to), interleaved, in -1..1.
    std::vector<float> samples(std::size_t from, std::size_t to) const
    {
        std::ifstream in(path_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from * 4));
        std::vector<std::int16_t> raw((to - from) * 2);
        in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size() * 2));
        std::vector<float> result;
        for (std::int16_t s : raw)
            result.push_back(s / 32768.0f);
        return result;
    }

    double loudness(std::size_t from, std::size_t to) const { return rms(samples(from, to)); }

private:
    std::string path_;
};

} // namespace zorrimo::test
