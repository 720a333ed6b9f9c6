/*
 * Recomputes the CRC-32 of each whole chunk of a PNG held in memory. fixPngChecksums walks the
 * chunks from byte 8, passes each type and data to crc, and stores the result in place, high byte
 * first. The buffer keeps its size, so the chunk offsets stay valid throughout.
 */
#include "tools/fuzz/PngChecksums.h"

#include <cstddef>

namespace fuzz {

namespace {

std::uint32_t crc(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

}  // namespace

bool fixPngChecksums(std::vector<std::uint8_t>& png) {
    bool changed = false;
    for (std::size_t at = 8; png.size() >= at + 12;) {
        const std::uint32_t length = (std::uint32_t{png[at]} << 24) | (std::uint32_t{png[at + 1]} << 16) |
                                     (std::uint32_t{png[at + 2]} << 8) | std::uint32_t{png[at + 3]};
        // Subtracting from the size avoids overflow in the sum, and the loop condition keeps the
        // subtraction from going below zero.
        if (length > png.size() - at - 12) break;
        const std::uint32_t c = crc(png.data() + at + 4, 4 + std::size_t{length});
        std::uint8_t* out = png.data() + at + 8 + length;
        const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(c >> 24), static_cast<std::uint8_t>(c >> 16),
                                       static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c)};
        for (int i = 0; i < 4; ++i) {
            changed = changed || out[i] != bytes[i];
            out[i] = bytes[i];
        }
        at += 12 + std::size_t{length};
    }
    return changed;
}

}  // namespace fuzz
