#include "platform/audio/OggReader.h"

#include <climits>
#include <vector>

#include "platform/audio/AudioClip.h"

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace platform {

namespace {

struct Closer {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

// The decoder works in an arena of ours rather than the heap: a stream that
// asks for more is refused, and a failed open cannot leak. Streams from
// common encoders need about 200 KiB.
constexpr std::size_t firstArena = std::size_t{1} << 20;
constexpr std::size_t largestArena = std::size_t{8} << 20;

}  // namespace

std::shared_ptr<AudioClip> OggReader::decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) || bytes.size() > AudioClip::maxFileBytes) {
        error = "the file is too large";
        return nullptr;
    }
    std::vector<char> arena;
    std::unique_ptr<stb_vorbis, Closer> vorbis;
    int code = VORBIS_outofmem;
    for (std::size_t size = firstArena; !vorbis && code == VORBIS_outofmem && size <= largestArena; size *= 8) {
        arena.assign(size, 0);
        stb_vorbis_alloc alloc{arena.data(), static_cast<int>(arena.size())};
        vorbis.reset(stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, &alloc));
    }
    if (!vorbis) {
        error = "not a readable Ogg Vorbis stream (decoder error " + std::to_string(code) + ")";
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (info.channels != 1 && info.channels != 2) {
        error = "it has " + std::to_string(info.channels) + " channels (only mono and stereo are played)";
        return nullptr;
    }
    if (info.sample_rate < static_cast<unsigned>(AudioClip::minSampleRate) ||
        info.sample_rate > static_cast<unsigned>(AudioClip::maxSampleRate)) {
        error = "its sample rate " + std::to_string(info.sample_rate) + " Hz is out of range";
        return nullptr;
    }
    const std::size_t maxFrames = static_cast<std::size_t>(AudioClip::maxSeconds * info.sample_rate);
    const std::size_t channels = static_cast<std::size_t>(info.channels);
    std::vector<std::int16_t> samples;
    std::vector<short> chunk(4096 * channels);
    for (;;) {
        const int frames = stb_vorbis_get_samples_short_interleaved(vorbis.get(), info.channels, chunk.data(),
                                                                    static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        if (samples.size() / channels + static_cast<std::size_t>(frames) > maxFrames) {
            error = "it is longer than " + std::to_string(static_cast<int>(AudioClip::maxSeconds)) + " seconds";
            return nullptr;
        }
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(frames * channels));
    }
    const int failure = stb_vorbis_get_error(vorbis.get());
    if (failure != VORBIS__no_error) {
        error = "the stream breaks off (decoder error " + std::to_string(failure) + ")";
        return nullptr;
    }
    return std::make_shared<AudioClip>(info.channels, static_cast<int>(info.sample_rate), std::move(samples));
}

}  // namespace platform
