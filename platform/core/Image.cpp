/*
 * Turns PNG data into RGBA pixels and writes pixels out as PNG. inspect() walks the chunks and
 * takes the size from the header; decodePixels() then hands the same bytes to stb_image under a
 * per-thread cap on block size. load() and decode() do both at once, while open() keeps the
 * encoded bytes and decodeDeferred() decodes them at the first call of pixels(). The decoder
 * relies on inspect() having passed the data, so that order must be kept.
 */
#include "platform/core/Image.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

// The most stb_image may take in one block for the picture being decoded
// (none outside a decode): a deflate stream that expands far past what the
// header's size needs is refused instead of growing without end.
thread_local std::size_t blockLimit = 0;

// Null makes stb_image give up the decode as out of memory.
void* limitedMalloc(std::size_t bytes) { return bytes <= blockLimit ? std::malloc(bytes) : nullptr; }
// A refusal leaves the old block allocated, as std::realloc does when it fails, so the caller
// still has to free it.
void* limitedRealloc(void* block, std::size_t bytes) { return bytes <= blockLimit ? std::realloc(block, bytes) : nullptr; }

}  // namespace
}  // namespace platform

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#define STBI_MAX_DIMENSIONS 8192
// These must be defined before the include that brings in the implementation. The writer has
// allocation macros of its own and is not held to this limit.
#define STBI_MALLOC(bytes) ::platform::limitedMalloc(bytes)
#define STBI_REALLOC(block, bytes) ::platform::limitedRealloc(block, bytes)
#define STBI_FREE(block) std::free(block)
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace platform {

namespace {

// Keeps the two limits equal, so that a side inspect() accepts is not refused by the decoder.
static_assert(STBI_MAX_DIMENSIONS == Image::maxSide);

std::atomic<std::size_t> decodes{0};

constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// PNG numbers have the high byte first: 00 00 01 00 is 256. The casts come before the shifts
// because a byte promotes to a signed int, where a shift by 24 could reach the sign bit.
std::uint32_t be32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

// Entry n is byte n after eight shifts, lowest bit first, worked out at compile time. Entry 128
// shifts down to 1 in seven rounds, and the eighth turns it into 0xEDB88320.
constexpr std::array<std::uint32_t, 256> crcTable = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}();

std::uint32_t crc(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) c = crcTable[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

struct Header {
    int width = 0, height = 0;
};

// The file's structure without decoding it: the signature, a first IHDR
// chunk with a size within our limits, every chunk whole with its checksum,
// some image data, and an end chunk.
bool inspect(const std::uint8_t* data, std::size_t size, Header& header, std::string& error) {
    if (size > Image::maxFileBytes) {
        error = "larger than " + std::to_string(Image::maxFileBytes >> 20) + " MiB";
        return false;
    }
    // The length test comes first, so memcmp never reads past a file shorter than the signature.
    if (size < sizeof signature || std::memcmp(data, signature, sizeof signature) != 0) {
        error = "not a PNG file";
        return false;
    }
    bool imageData = false;
    for (std::size_t at = sizeof signature;;) {
        // A chunk has 12 bytes around its data: length, type and checksum, four each. `at` never
        // passes `size`, so the subtraction can't wrap.
        if (size - at < 12) {
            error = "it is cut short";
            return false;
        }
        const std::uint32_t length = be32(data + at);
        // Compared by subtraction, which the test above keeps from wrapping, instead of adding a
        // length taken from the file.
        if (length > 0x7FFFFFFFu || length > size - at - 12) {
            error = "a chunk runs past the end of the file";
            return false;
        }
        const std::uint8_t* type = data + at + 4;
        // The checksum covers the type and the data but not the length, hence 4 + length bytes
        // from `type`.
        if (be32(type + 4 + length) != crc(type, 4 + std::size_t{length})) {
            error = "the checksum of its '" + std::string(reinterpret_cast<const char*>(type), 4) + "' chunk is wrong";
            return false;
        }
        const bool first = at == sizeof signature;
        // The inequality catches both a first chunk that is not IHDR and an IHDR that comes later.
        // The length of 13 also guarantees that the width and height read below lie inside the
        // chunk.
        if (first != (std::memcmp(type, "IHDR", 4) == 0) || (first && length != 13)) {
            error = "it does not start with one header chunk";
            return false;
        }
        if (first) {
            const std::uint32_t w = be32(type + 4), h = be32(type + 8);
            // Both limits apply: 8192x2048 is exactly maxPixels and passes, 8192x2049 does not.
            // The product is taken in size_t, after the sides are known to be small.
            if (w == 0 || h == 0 || w > static_cast<std::uint32_t>(Image::maxSide) ||
                h > static_cast<std::uint32_t>(Image::maxSide) || std::size_t{w} * h > Image::maxPixels) {
                error = "its size " + std::to_string(w) + "x" + std::to_string(h) + " is beyond " +
                        std::to_string(Image::maxSide) + " a side or " + std::to_string(Image::maxPixels) +
                        " pixels";
                return false;
            }
            header.width = static_cast<int>(w);
            header.height = static_cast<int>(h);
        }
        if (std::memcmp(type, "IDAT", 4) == 0) {
            // stb_image copies into a buffer it has not made yet when the first one is empty.
            if (!imageData && length == 0) {
                error = "its first image data chunk is empty";
                return false;
            }
            imageData = true;
        }
        if (std::memcmp(type, "IEND", 4) == 0) {
            if (!imageData) {
                error = "it has no image data";
                return false;
            }
            // Whatever follows the end chunk is not looked at.
            return true;
        }
        // The 13-byte header chunk starts at 8, so the second chunk starts at 33. A file without
        // an end chunk runs out of bytes and fails the 12-byte test above.
        at += 12 + std::size_t{length};
    }
}

// Decodes a file that inspect() passed into `out`, RGBA.
bool decodePixels(const std::uint8_t* data, std::size_t size, const Header& header, std::vector<std::uint8_t>& out,
                  std::string& error) {
    const std::size_t pixels = static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height);
    // The largest block a picture needs: its inflated rows at 16 bits and
    // four channels, with room for stb_image's doubling, or the compressed data.
    struct Limit {
        // Set for this scope only; the destructor puts back 0 on every return. A 100x50 picture
        // gets 2 * (40'000 + 50) bytes, plus twice the file's size, plus 1 MiB.
        explicit Limit(std::size_t bytes) { blockLimit = bytes; }
        ~Limit() { blockLimit = 0; }
    } limit(2 * (pixels * 8 + static_cast<std::size_t>(header.height)) + 2 * size + (std::size_t{1} << 20));
    int w = 0, h = 0, n = 0;
    // The cast to int holds because inspect() refuses files above 64 MiB. The final 4 asks for
    // RGBA whatever channels the file has.
    stbi_uc* px = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &n, 4);
    if (!px) {
        const char* reason = stbi_failure_reason();
        error = std::string("it could not be decoded: ") + (reason ? reason : "its data is damaged or too large");
        return false;
    }
    // The copy below is sized from the header, so a smaller decoded picture would be read past its
    // end.
    if (w != header.width || h != header.height) {
        stbi_image_free(px);
        error = "its decoder read another size";
        return false;
    }
    out.assign(px, px + pixels * 4);
    stbi_image_free(px);
    ++decodes;
    return true;
}

bool readFile(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) {
        error = "picture '" + file.string() + "' cannot be opened";
        return false;
    }
    // Checked before the buffer is made, so an oversized file costs no memory.
    if (size > Image::maxFileBytes) {
        error = "picture '" + file.string() + "' is larger than " + std::to_string(Image::maxFileBytes >> 20) + " MiB";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    bytes.resize(static_cast<std::size_t>(size));
    // A file that became shorter after its size was taken fails here.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = "picture '" + file.string() + "' cannot be read";
        return false;
    }
    return true;
}

}  // namespace

// Zero bytes mean transparent black with four channels and plain black with three.
Image::Image(int width, int height, int channels)
    : width_(width), height_(height), channels_(channels),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(channels), 0) {}

std::size_t Image::decodeCount() { return decodes.load(); }

std::shared_ptr<Image> Image::decode(const std::uint8_t* data, size_t size, std::string& error) {
    Header header;
    if (!inspect(data, size, header, error)) return nullptr;
    auto image = std::make_shared<Image>();
    if (!decodePixels(data, size, header, image->pixels_, error)) return nullptr;
    // channels_ keeps its default of 4, which matches what decodePixels() writes.
    image->width_ = header.width;
    image->height_ = header.height;
    return image;
}

std::shared_ptr<Image> Image::load(const std::filesystem::path& file, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!readFile(file, bytes, error)) return nullptr;
    auto image = decode(bytes.data(), bytes.size(), error);
    // Errors from decode() don't name the file; those from readFile() already do.
    if (!image) error = "picture '" + file.string() + "': " + error;
    return image;
}

std::shared_ptr<Image> Image::open(const std::filesystem::path& file, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!readFile(file, bytes, error)) return nullptr;
    Header header;
    if (!inspect(bytes.data(), bytes.size(), header, error)) {
        error = "picture '" + file.string() + "': " + error;
        return nullptr;
    }
    auto image = std::make_shared<Image>();
    image->width_ = header.width;
    image->height_ = header.height;
    // Non-empty bytes are what mark the picture as waiting for its decode. They can't be empty
    // here, since inspect() refuses an empty file.
    image->encoded_ = std::move(bytes);
    image->source_ = file.string();
    return image;
}

void Image::decodeDeferred() const {
    // Taken out before decoding, so decoded() turns true even on failure and the warning is not
    // repeated. The compressed bytes are freed on return.
    std::vector<std::uint8_t> bytes = std::move(encoded_);
    encoded_.clear();
    std::string error;
    if (!decodePixels(bytes.data(), bytes.size(), {width_, height_}, pixels_, error)) {
        Log::warning("picture '" + source_ + "': " + error + "; drawn transparent");
        // The buffer still gets the full size from the header, so at() stays valid for every pixel
        // of the picture.
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    }
}

bool Image::writePng(const std::filesystem::path& file, std::string& error) const {
    if (empty()) {
        error = "no pixels to write";
        return false;
    }
    // An opened picture that still waits is decoded here.
    const std::vector<std::uint8_t>& px = pixels();
    // A name of this process's own, so that two writers never share a half file.
    std::filesystem::path tmp = file;
    tmp += ".tmp." + std::to_string(::getpid());
    if (!stbi_write_png(tmp.c_str(), width_, height_, channels_, px.data(), width_ * channels_)) {
        std::error_code ec;
        // Clears away a partly written file; its own error code is ignored, as the failed write is
        // what gets reported.
        std::filesystem::remove(tmp, ec);
        error = "could not write '" + tmp.string() + "'";
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        error = "could not replace '" + file.string() + "'";
        return false;
    }
    return true;
}

}  // namespace platform
