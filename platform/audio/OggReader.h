#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

class AudioClip;

// Ogg Vorbis files through stb_vorbis: mono or stereo, decoded whole.
// The headers are checked first (VorbisHeaders); a stream that stb_vorbis
// refuses, that breaks off with an error, needs more decoder memory than
// our budget or decodes to non-finite samples is refused.
class OggReader {
public:
    // Silence from common encoders packs about 500 frames into a byte.
    static constexpr std::size_t maxFramesPerByte = 2048;

    static std::shared_ptr<AudioClip> decode(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace platform
