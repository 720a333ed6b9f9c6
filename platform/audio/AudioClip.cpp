/*
 * Makes decoded clips from a file or from bytes in memory. Loading checks the file's kind and
 * size, reads it whole and passes the bytes to decode, which picks the WAV or Ogg reader by the
 * first four bytes. Failure is a null clip with a message, and load puts the file's name in front
 * of what decode reports.
 */
#include "platform/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/audio/OggReader.h"
#include "platform/audio/WavReader.h"

namespace platform {

AudioClip::AudioClip(int channels, int sampleRate, std::vector<std::int16_t> samples)
    : channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::load(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "sound '" + file.string() + "' is not a file";
        return nullptr;
    }
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "sound '" + file.string() + "' cannot be read";
        return nullptr;
    }
    // Tested before the buffer is made, so an oversized file costs no memory. The shift turns
    // bytes into MiB: 67108864 >> 20 is 64.
    if (size > maxFileBytes) {
        error = "sound '" + file.string() + "' is larger than " + std::to_string(maxFileBytes >> 20) + " MiB";
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // The read also fails when fewer bytes arrive than the size promised, as when the file shrank
    // meanwhile.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = "sound '" + file.string() + "' cannot be read";
        return nullptr;
    }
    std::string problem;
    auto clip = decode(bytes, problem);
    if (!clip) error = "sound '" + file.string() + "': " + problem;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::decode(std::span<const std::uint8_t> bytes, std::string& error) {
    // Repeated here because decode can be called directly, without load.
    if (bytes.size() > maxFileBytes) {
        error = "larger than " + std::to_string(maxFileBytes >> 20) + " MiB";
        return nullptr;
    }
    auto startsWith = [&](const char* magic) {
        const std::size_t n = std::strlen(magic);
        // The length comes first, so that input shorter than the magic is not read past its end.
        return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
    };
    if (startsWith("RIFF")) return WavReader::decode(bytes, error);
    if (startsWith("OggS")) return OggReader::decode(bytes, error);
    error = "neither a WAV nor an Ogg Vorbis file";
    return nullptr;
}

}  // namespace platform
