// libFuzzer target for the picture reader. Each input is decoded as it is
// (the structure and checksum checks), and again with its chunks' checksums
// made right, so that mutations reach the PNG decoder itself. Whatever is
// accepted must be within the size limits and hold all its pixels.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Image.h"
#include "tools/fuzz/PngChecksums.h"

namespace {

void decode(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto image = platform::Image::decode(data, size, error);
    if (!image) {
        if (error.empty()) std::abort();
        return;
    }
    const auto w = static_cast<std::size_t>(image->width()), h = static_cast<std::size_t>(image->height());
    const auto side = static_cast<std::size_t>(platform::Image::maxSide);
    if (w == 0 || h == 0 || w > side || h > side ||
        w * h > platform::Image::maxPixels || image->channels() != 4 || image->pixels().size() != w * h * 4)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    decode(data, size);
    std::vector<std::uint8_t> fixed(data, data + size);
    if (fuzz::fixPngChecksums(fixed)) decode(fixed.data(), fixed.size());
    return 0;
}
