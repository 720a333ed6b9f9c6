// Writes the seed corpora of the sound and picture fuzzers: small valid WAV
// files in every encoding the reader takes, and PNG files of every channel
// count, written by the picture writer the game itself uses.
// Usage: media_seeds <wav folder> <png folder>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Image.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as RIFF stores its numbers: 0x1234 in two bytes is 34 12. Bits above the
// requested bytes are dropped, which the negative samples rely on.
void put(Bytes& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// With extensible set, the tag moves from the start of the format chunk into its extension.
struct Encoding {
    const char* name;
    unsigned tag;  // 1 integer PCM, 3 floating point
    unsigned channels;
    std::uint32_t rate;
    unsigned bits;
    bool extensible;
};

// A quarter-scale tone of `frames` frames in the given encoding.
Bytes wav(const Encoding& e, int frames) {
    Bytes data;
    for (int i = 0; i < frames; ++i)
        for (unsigned c = 0; c < e.channels; ++c) {
            // The channel number shifts the phase, so the two channels of a stereo file differ.
            const double v = 0.25 * std::sin(0.3 * i + c);
            if (e.tag == 3) {
                const float f = static_cast<float>(v);
                std::uint32_t u;
                // Copies the float's bit pattern, so that put writes the number itself and not a
                // converted integer.
                std::memcpy(&u, &f, 4);
                put(data, u, 4);
            } else if (e.bits == 8) {
                // Eight-bit WAV samples are unsigned with silence at 128: 0.25 gives 159.75,
                // stored as 160.
                put(data, static_cast<std::uint32_t>(std::lround(128 + v * 127)), 1);
            } else {
                // Full scale is 2 to the power bits - 1, so 0.25 at 16 bits is 8192. A negative
                // value wraps to two's complement in the cast below, and its low bytes are the
                // sample: -1 at 24 bits is FF FF FF.
                const auto full = static_cast<std::int64_t>(std::llround(v * std::ldexp(1.0, static_cast<int>(e.bits) - 1)));
                put(data, static_cast<std::uint32_t>(full), static_cast<int>(e.bits / 8));
            }
        }
    // Bytes per frame: 3 for 24-bit mono, 4 for 16-bit stereo. The byte rate and the block size
    // both come from it.
    const unsigned align = e.channels * e.bits / 8;
    Bytes fmt;
    put(fmt, e.extensible ? 0xFFFE : e.tag, 2);
    put(fmt, e.channels, 2);
    put(fmt, e.rate, 4);
    put(fmt, e.rate * align, 4);
    put(fmt, align, 2);
    put(fmt, e.bits, 2);
    if (e.extensible) {
        // The 22 bytes that follow: 2 for the valid bits, 4 for the speaker mask and 16 for the
        // subformat, which begins with the tag.
        put(fmt, 22, 2);
        put(fmt, e.bits, 2);
        // The speaker mask: 3 is front left and right, 4 is front centre.
        put(fmt, e.channels == 2 ? 3 : 4, 4);
        put(fmt, e.tag, 2);
        for (std::uint8_t t : {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
            fmt.push_back(t);
    }
    Bytes chunks;
    // An odd body gets a padding byte that its stored size does not count, since RIFF chunks start
    // at even offsets.
    auto chunk = [&chunks](const char* id, const Bytes& body) {
        chunks.insert(chunks.end(), id, id + 4);
        put(chunks, static_cast<std::uint32_t>(body.size()), 4);
        chunks.insert(chunks.end(), body.begin(), body.end());
        if (body.size() % 2) chunks.push_back(0);
    };
    chunk("fmt ", fmt);
    // Stands between format and samples, so a reader has to step over it to reach the data.
    chunk("LIST", Bytes{'I', 'N', 'F', 'O'});
    chunk("data", data);
    Bytes file = {'R', 'I', 'F', 'F'};
    // The size covers "WAVE" and the chunks, but not "RIFF" or itself: chunks of 140 bytes give
    // 144 in a file of 152.
    put(file, static_cast<std::uint32_t>(chunks.size() + 4), 4);
    file.insert(file.end(), {'W', 'A', 'V', 'E'});
    file.insert(file.end(), chunks.begin(), chunks.end());
    return file;
}

bool save(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened also ends here as false, because the stream is then already
    // in a failed state.
    return out.good();
}

// A small picture with an edge, a gradient and some transparency.
platform::Image picture(int width, int height, int channels) {
    platform::Image image(width, height, channels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.at(x, y);
            // Only a fourth channel is treated as alpha; the second one of grey-alpha gets the
            // gradient. The gradient wraps at 256: x = 7 in the first row and channel gives 259,
            // stored as 3.
            for (int c = 0; c < channels; ++c)
                p[c] = static_cast<std::uint8_t>(c == 3 ? (x < width / 2 ? 255 : 40) : (x * 37 + y * 11 + c * 80) & 255);
        }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <wav folder> <png folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path wavs = argv[1], pngs = argv[2];
    std::filesystem::create_directories(wavs);
    std::filesystem::create_directories(pngs);
    bool good = true;
    const Encoding encodings[] = {
        {"u8-mono", 1, 1, 8000, 8, false},          {"s16-mono", 1, 1, 44100, 16, false},
        {"s16-stereo", 1, 2, 22050, 16, false},     {"s24-mono", 1, 1, 48000, 24, false},
        {"s32-stereo", 1, 2, 96000, 32, false},     {"f32-mono", 3, 1, 44100, 32, false},
        {"s16-stereo-ext", 1, 2, 48000, 16, true}, {"f32-stereo-ext", 3, 2, 44100, 32, true},
    };
    // save stands before && so that one failure does not keep the remaining files from being
    // written.
    for (const Encoding& e : encodings) good = save(wavs / (std::string(e.name) + ".wav"), wav(e, 48)) && good;
    // Uses the second entry, 16-bit mono, with no frames, so the data chunk has length 0.
    // Reordering the table changes this file's encoding.
    good = save(wavs / "empty.wav", wav(encodings[1], 0)) && good;

    struct Shape {
        const char* name;
        int width, height, channels;
    };
    for (const Shape& s : {Shape{"grey", 7, 5, 1}, Shape{"grey-alpha", 9, 4, 2}, Shape{"rgb", 16, 3, 3},
                           Shape{"rgba", 12, 12, 4}, Shape{"rgba-wide", 64, 2, 4}, Shape{"one-pixel", 1, 1, 4}}) {
        std::string error;
        if (!picture(s.width, s.height, s.channels).writePng(pngs / (std::string(s.name) + ".png"), error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            good = false;
        }
    }
    return good ? 0 : 1;
}
