#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

// The three header packets at the start of an Ogg Vorbis stream, read the
// way stb_vorbis reads them but before it does: stb_vorbis trusts the
// lengths and counts in them (a vendor length of 2^32-1 wraps to an
// allocation of none, a codebook of 2^16 dimensions overflows its arithmetic),
// so each is checked against the bytes there and against limits of ours.
// The pages must follow one another from the first byte, as the decoder reads them.
class VorbisHeaders {
public:
    // A comment block larger than this is refused: the decoder allocates it
    // first and cannot fail halfway through it safely.
    static constexpr std::size_t maxCommentBytes = std::size_t{1} << 20;
    static constexpr std::uint32_t maxCodebookEntries = 1u << 16;
    static constexpr std::uint64_t maxCodebookValues = std::uint64_t{1} << 20;  // entries x dimensions

    struct Info {
        int channels = 0;
        std::uint32_t sampleRate = 0;
    };

    static std::optional<Info> check(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace platform
