/*
 * Decodes a whole Ogg Vorbis file from memory into 16-bit samples, interleaved by channel. Size,
 * headers, channel count and sample rate are checked before stb_vorbis sees the bytes; then chunks
 * of floats are decoded, checked and converted until the decoder gives no more. Each refusal sets
 * the error text and returns null, so a partly decoded clip is not handed out.
 */
#include "platform/audio/OggReader.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VorbisHeaders.h"
#include "platform/audio/VorbisMemory.h"

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace platform {

namespace {

// Lets unique_ptr close the decoder on each way out, the early returns included.
struct Closer {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

// Streams from common encoders need about 200 KiB of decoder memory.
constexpr std::size_t decoderBudget = std::size_t{16} << 20;

}  // namespace

std::shared_ptr<AudioClip> OggReader::decode(std::span<const std::uint8_t> bytes, std::string& error) {
    // The INT_MAX bound keeps the cast to int below exact, since stb_vorbis takes the length as an
    // int.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) || bytes.size() > AudioClip::maxFileBytes) {
        error = "the file is too large";
        return nullptr;
    }
    const auto info = VorbisHeaders::check(bytes, error);
    if (!info) return nullptr;
    if (info->channels != 1 && info->channels != 2) {
        error = "it has " + std::to_string(info->channels) + " channels (only mono and stereo are played)";
        return nullptr;
    }
    if (info->sampleRate < static_cast<unsigned>(AudioClip::minSampleRate) ||
        info->sampleRate > static_cast<unsigned>(AudioClip::maxSampleRate)) {
        error = "its sample rate " + std::to_string(info->sampleRate) + " Hz is out of range";
        return nullptr;
    }
    // The decoder's memory lives only inside this call (declared first, it goes last).
    VorbisMemory memory(decoderBudget);
    int code = VORBIS__no_error;
    std::unique_ptr<stb_vorbis, Closer> vorbis(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr));
    if (!vorbis) {
        // Running out of the budget and a bad stream both give a null decoder; the memory object
        // tells them apart. The shift turns the budget back into 16 MiB for the message.
        error = memory.refused() ? "its decoder needs more than " + std::to_string(decoderBudget >> 20) + " MiB"
                                 : "not a readable Ogg Vorbis stream (decoder error " + std::to_string(code) + ")";
        return nullptr;
    }
    const stb_vorbis_info got = stb_vorbis_get_info(vorbis.get());
    // The limits and buffer sizes below are worked out from the checked headers, so the decoder
    // has to agree with them.
    if (got.channels != info->channels || got.sample_rate != info->sampleRate) {
        error = "its decoder read other headers";
        return nullptr;
    }
    // Work is bounded by the frames decoded: no more than the longest clip,
    // nor more per byte than even silence packs into.
    const std::size_t channels = static_cast<std::size_t>(info->channels);
    // The smaller bound wins. A file of 1000 bytes may give at most 1000 * 2048 = 2,048,000
    // frames, about 46 seconds at 44100 Hz, even if the longest clip allows more.
    const std::size_t maxFrames =
        std::min(static_cast<std::size_t>(AudioClip::maxSeconds * info->sampleRate), bytes.size() * maxFramesPerByte);
    std::vector<std::int16_t> samples;
    std::vector<float> chunk(4096 * channels);
    for (;;) {
        // The size passed in counts floats, but the result counts frames: a stereo chunk holds
        // 8192 floats and gives at most 4096 frames.
        const int frames = stb_vorbis_get_samples_float_interleaved(vorbis.get(), info->channels, chunk.data(),
                                                                    static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        // Tested before the chunk is appended, so the samples stay within the limit. When both
        // bounds are broken, the message names the one per byte.
        if (samples.size() / channels + static_cast<std::size_t>(frames) > maxFrames) {
            error = samples.size() / channels + static_cast<std::size_t>(frames) > bytes.size() * maxFramesPerByte
                        ? "it decodes to more than " + std::to_string(maxFramesPerByte) + " frames a byte"
                        : "it is longer than " + std::to_string(static_cast<int>(AudioClip::maxSeconds)) + " seconds";
            return nullptr;
        }
        const std::size_t count = static_cast<std::size_t>(frames) * channels;
        for (std::size_t i = 0; i < count; ++i) {
            const float v = chunk[i];
            // A NaN would pass through the clamp unchanged, and lround has no defined result for
            // it.
            if (!std::isfinite(v)) {
                error = "it decodes to samples that are not numbers";
                return nullptr;
            }
            // Scaling by 32767 both ways keeps the range symmetric: 1 gives 32767, -1 gives -32767
            // and 0.5 gives 16384.
            samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
        }
    }
    // The loop ends with zero frames both at the end of the stream and on an error, so the decoder
    // is asked which it was.
    const int failure = stb_vorbis_get_error(vorbis.get());
    if (failure != VORBIS__no_error) {
        error = "the stream breaks off (decoder error " + std::to_string(failure) + ")";
        return nullptr;
    }
    return std::make_shared<AudioClip>(info->channels, static_cast<int>(info->sampleRate), std::move(samples));
}

}  // namespace platform
