#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

class AudioClip;

// Ogg Vorbis files through stb_vorbis: mono or stereo, decoded whole.
// A stream that stb_vorbis refuses or that breaks off with an error is refused.
class OggReader {
public:
    static std::shared_ptr<AudioClip> decode(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace platform
