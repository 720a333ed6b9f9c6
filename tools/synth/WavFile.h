#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/synth/Signal.h"

namespace tools::synth {

// 16-bit mono PCM WAV at the signal's rate.
class WavFile {
public:
    // Samples beyond [-1, 1] are clamped; the catalog keeps them well inside.
    static std::vector<std::uint8_t> encode(const Signal& signal);
    static bool write(const std::filesystem::path& file, const Signal& signal, std::string& error);
};

}  // namespace tools::synth
