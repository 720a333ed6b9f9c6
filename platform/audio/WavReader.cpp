/*
 * Turns a WAVE file held in memory into a clip of 16-bit samples, or returns null with a reason in
 * error. decode() walks the chunks in file order; readFormat() fills a Format from the format
 * chunk, and sampleAt() uses it to convert each sample of the data chunk. The format has to come
 * first, since its block size and bit depth tell how to divide the data. The walk ends at the data
 * chunk, so whatever follows it is not read.
 */
#include "platform/audio/WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

namespace {

constexpr std::uint16_t formatPcm = 1;
constexpr std::uint16_t formatFloat = 3;
constexpr std::uint16_t formatExtensible = 0xFFFE;
// The tail that every standard extensible sub-format shares after its 2-byte code.
constexpr std::uint8_t subFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                            0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t u32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Meant for use only after readFormat() has accepted it: blockAlign is then at least 1, so
// decode() can divide by it.
struct Format {
    bool isFloat = false;
    int channels = 0;
    std::uint32_t sampleRate = 0;
    int bits = 0;
    int blockAlign = 0;
};

// The caller must have checked that size bytes lie at p. When this returns false, f may be partly
// filled.
bool readFormat(const std::uint8_t* p, std::uint32_t size, Format& f, std::string& error) {
    if (size < 16) {
        error = "its format chunk is too short";
        return false;
    }
    std::uint16_t tag = u16(p);
    f.channels = u16(p + 2);
    f.sampleRate = u32(p + 4);
    const std::uint32_t byteRate = u32(p + 8);
    f.blockAlign = u16(p + 12);
    f.bits = u16(p + 14);
    if (tag == formatExtensible) {
        // The extension's 22 bytes follow the first 18, which makes 40, so the sub-format read
        // below ends exactly at the chunk's minimum size.
        if (size < 40 || u16(p + 16) < 22) {
            error = "its extensible format chunk is too short";
            return false;
        }
        const int validBits = u16(p + 18);
        if (validBits != 0 && validBits != f.bits) {
            error = "it stores " + std::to_string(validBits) + " bits in " + std::to_string(f.bits) + "-bit samples";
            return false;
        }
        if (std::memcmp(p + 26, subFormatTail, sizeof subFormatTail) != 0) {
            error = "its sub-format is not a standard one";
            return false;
        }
        // From here on an extensible file is judged by its sub-format code, just as a plain one is
        // by its tag.
        tag = u16(p + 24);
    }
    if (tag == formatPcm) {
        if (f.bits != 8 && f.bits != 16 && f.bits != 24 && f.bits != 32) {
            error = "its samples have " + std::to_string(f.bits) + " bits";
            return false;
        }
    } else if (tag == formatFloat) {
        if (f.bits != 32) {
            error = "its floating-point samples have " + std::to_string(f.bits) + " bits";
            return false;
        }
        f.isFloat = true;
    } else {
        error = "its encoding (" + std::to_string(tag) + ") is neither PCM nor floating point";
        return false;
    }
    if (f.channels != 1 && f.channels != 2) {
        error = "it has " + std::to_string(f.channels) + " channels (only mono and stereo are played)";
        return false;
    }
    if (f.sampleRate < static_cast<std::uint32_t>(AudioClip::minSampleRate) ||
        f.sampleRate > static_cast<std::uint32_t>(AudioClip::maxSampleRate)) {
        error = "its sample rate " + std::to_string(f.sampleRate) + " Hz is out of range";
        return false;
    }
    // Stereo at 24 bits must give 2 * 24 / 8 = 6 bytes a frame, and at 44100 Hz a byte rate of
    // 264600.
    if (f.blockAlign != f.channels * f.bits / 8 || byteRate != f.sampleRate * static_cast<std::uint32_t>(f.blockAlign)) {
        error = "its format chunk contradicts itself";
        return false;
    }
    return true;
}

// Wider integers keep their top 16 bits, which lie last in little-endian order, so a 24-bit sample
// is read from p + 1 and a 32-bit one from p + 2.
std::int16_t sampleAt(const std::uint8_t* p, const Format& f) {
    switch (f.bits) {
        // 8-bit samples are unsigned with silence at 128: 0 becomes -32768 and 255 becomes 32512.
        case 8: return static_cast<std::int16_t>((p[0] - 128) * 256);
        case 16: return static_cast<std::int16_t>(u16(p));
        case 24: return static_cast<std::int16_t>(u16(p + 1));
        default:
            if (!f.isFloat) return static_cast<std::int16_t>(u16(p + 2));
            float v;
            std::memcpy(&v, p, sizeof v);
            // NaN has no integer value and clamp would let it through, so it becomes silence, as
            // do the infinities. Otherwise 0.5 gives 16384, and both 1 and 2.5 give 32767.
            if (!std::isfinite(v)) return 0;
            return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    }
}

}  // namespace

std::shared_ptr<AudioClip> WavReader::decode(std::span<const std::uint8_t> bytes, std::string& error) {
    const std::size_t size = bytes.size();
    const std::uint8_t* b = bytes.data();
    if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return nullptr;
    }
    // Added in 64 bits, so that a stored size near 2^32 does not wrap. Bytes past riffEnd are
    // ignored.
    const std::uint64_t riffEnd = std::uint64_t{u32(b + 4)} + 8;
    if (riffEnd > size) {
        error = "the file is cut short";
        return nullptr;
    }
    Format format;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= riffEnd) {
        const std::uint8_t* id = b + at;
        const std::uint32_t chunkSize = u32(b + at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within riffEnd, so the subtraction cannot wrap.
        if (chunkSize > riffEnd - body) {
            error = "a chunk runs past the end of the file";
            return nullptr;
        }
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (haveFormat) {
                error = "it has two format chunks";
                return nullptr;
            }
            if (!readFormat(b + body, chunkSize, format, error)) return nullptr;
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!haveFormat) {
                error = "its data comes before its format";
                return nullptr;
            }
            if (chunkSize % static_cast<std::uint32_t>(format.blockAlign) != 0) {
                error = "its data ends inside a sample";
                return nullptr;
            }
            const std::size_t frames = chunkSize / static_cast<std::uint32_t>(format.blockAlign);
            // Tested before the samples are allocated, so an overlong file costs no memory.
            if (static_cast<double>(frames) > AudioClip::maxSeconds * format.sampleRate) {
                error = "it is longer than " + std::to_string(static_cast<int>(AudioClip::maxSeconds)) + " seconds";
                return nullptr;
            }
            const std::size_t count = frames * static_cast<std::size_t>(format.channels);
            const std::size_t step = static_cast<std::size_t>(format.bits / 8);
            std::vector<std::int16_t> samples(count);
            for (std::size_t i = 0; i < count; ++i) samples[i] = sampleAt(b + body + i * step, format);
            return std::make_shared<AudioClip>(format.channels, static_cast<int>(format.sampleRate), std::move(samples));
        }
        // Chunks are padded to an even length; the pad of the last one may be missing.
        at = body + chunkSize + (chunkSize & 1u);
    }
    error = haveFormat ? "it has no data chunk" : "it has no format chunk";
    return nullptr;
}

}  // namespace platform
