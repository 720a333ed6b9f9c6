/*
 * Turns a signal into a complete mono 16-bit WAV image in memory, then hands the buffer to
 * AtomicFile. The helpers append little-endian fields to one vector, so the order of the calls is
 * the layout of the file. Sizes come from the sample count beforehand and are not patched later.
 */
#include "tools/synth/WavFile.h"

#include <algorithm>
#include <cmath>

#include "tools/common/AtomicFile.h"

namespace tools::synth {

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> WavFile::encode(const Signal& signal) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(signal.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk, 8 for the data
    // header, then the samples.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, Signal::kRate);
    put32(out, Signal::kRate * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : signal.samples()) {
        // Scaling by 32767 keeps both ends symmetric: -1.0 becomes -32767, and 0.5 rounds to
        // 16384.
        double v = std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0;
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v))));
    }
    return out;
}

bool WavFile::write(const std::filesystem::path& file, const Signal& signal, std::string& error) {
    return AtomicFile::write(file, encode(signal), error);
}

}  // namespace tools::synth
