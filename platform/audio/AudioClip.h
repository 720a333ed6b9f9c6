#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Decoded sound: 16-bit samples, interleaved when stereo. Scene data names
// clips by path (WAV or Ogg Vorbis); a clip without samples plays nothing.
class AudioClip {
public:
    // Files larger than this, or longer than maxSeconds, are refused.
    static constexpr std::size_t maxFileBytes = std::size_t{64} << 20;
    static constexpr double maxSeconds = 600;
    static constexpr int minSampleRate = 1000;
    static constexpr int maxSampleRate = 192000;

    AudioClip() = default;
    AudioClip(int channels, int sampleRate, std::vector<std::int16_t> samples);

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::size_t frames() const { return channels_ > 0 ? samples_.size() / static_cast<std::size_t>(channels_) : 0; }
    // Seconds.
    double length() const { return sampleRate_ > 0 ? static_cast<double>(frames()) / sampleRate_ : 0.0; }
    bool empty() const { return samples_.empty(); }
    const std::vector<std::int16_t>& samples() const { return samples_; }

    // WAV or Ogg Vorbis, told apart by their first bytes. Null with `error`
    // set when the file is missing, too large or damaged.
    static std::shared_ptr<AudioClip> load(const std::filesystem::path& file, std::string& error);
    static std::shared_ptr<AudioClip> decode(std::span<const std::uint8_t> bytes, std::string& error);

private:
    int channels_ = 1;
    int sampleRate_ = 44100;
    std::vector<std::int16_t> samples_;
};

}  // namespace platform
