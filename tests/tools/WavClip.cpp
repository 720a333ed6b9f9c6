/*
 * Loads a whole WAV file into memory and walks its chunks until it reaches the sample data. The
 * format chunk has to come before the data chunk, because the data is accepted only once 16-bit
 * mono PCM is known. A failure returns nullopt and puts the reason in `error`, which a successful
 * read leaves untouched.
 */
#include "tests/tools/WavClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Little-endian, so the bytes 44 AC 00 00 give 44100. The caller makes sure that four bytes exist
// at `at`.
std::uint32_t u32(const std::vector<unsigned char>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t u16(const std::vector<unsigned char>& b, size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

}  // namespace

std::optional<WavClip> WavClip::read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    // The RIFF size leaves out the first 8 bytes, the tag and the size itself.
    if (u32(b, 4) + 8 != b.size()) {
        error = "RIFF size does not match the file";
        return std::nullopt;
    }
    WavClip clip;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::uint32_t size = u32(b, at + 4);
        if (at + 8 + size > b.size()) {
            error = "chunk runs past the end";
            return std::nullopt;
        }
        // At least 16 bytes of content keep the field reads below, up to at + 23, inside the
        // chunk.
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (u16(b, at + 8) != 1) {
                error = "not PCM";
                return std::nullopt;
            }
            clip.channels = u16(b, at + 10);
            clip.rate = static_cast<int>(u32(b, at + 12));
            clip.bits = u16(b, at + 22);
            haveFormat = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (!haveFormat || clip.bits != 16 || clip.channels != 1) {
                error = "expected 16-bit mono data after the format";
                return std::nullopt;
            }
            // Stops before a lone last byte if the size is odd.
            for (size_t i = 0; i + 1 < size; i += 2) {
                short v = static_cast<short>(u16(b, at + 8 + i));
                clip.raw.push_back(v);
                clip.samples.push_back(static_cast<float>(v) / 32768.0f);
            }
            return clip;
        }
        // Chunks start on even offsets, so a 5-byte one advances 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    error = "no data chunk";
    return std::nullopt;
}
