// libFuzzer target for the WAV reader. Whatever it accepts must be a clip
// the mixer can play, with no more samples than the file has bytes for.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto clip = platform::WavReader::decode(std::span<const std::uint8_t>(data, size), error);
    if (!clip) {
        if (error.empty()) std::abort();
        return 0;
    }
    if ((clip->channels() != 1 && clip->channels() != 2) || clip->sampleRate() < platform::AudioClip::minSampleRate ||
        clip->sampleRate() > platform::AudioClip::maxSampleRate || clip->samples().size() > size)
        std::abort();
    return 0;
}
