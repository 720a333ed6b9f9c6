#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A WAV file read back independently of the writer, for the tests.
struct WavClip {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<float> samples;  // [-1, 1)
    std::vector<short> raw;

    double seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0.0; }

    static std::optional<WavClip> read(const std::filesystem::path& file, std::string& error);
};
