#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

class AudioClip;

// A strict reader of RIFF WAVE files: one "fmt " chunk (integer PCM of 8, 16,
// 24 or 32 bits, or 32-bit floats, plain or in the extensible form) before one
// "data" chunk, mono or stereo. Every length is checked against the bytes
// that are there; anything else is refused with a reason.
class WavReader {
public:
    static std::shared_ptr<AudioClip> decode(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace platform
