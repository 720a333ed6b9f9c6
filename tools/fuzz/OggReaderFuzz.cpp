// libFuzzer target for the Ogg Vorbis reader (our header check, then
// stb_vorbis). Besides not crashing or stalling, whatever it accepts must
// be a clip the mixer can play.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/OggReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto clip = platform::OggReader::decode(std::span<const std::uint8_t>(data, size), error);
    if (!clip) {
        if (error.empty()) std::abort();
        return 0;
    }
    if ((clip->channels() != 1 && clip->channels() != 2) || clip->sampleRate() < platform::AudioClip::minSampleRate ||
        clip->sampleRate() > platform::AudioClip::maxSampleRate ||
        clip->frames() > size * platform::OggReader::maxFramesPerByte)
        std::abort();
    return 0;
}
