#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Pixels in memory, rows from the top, 8 bits a channel (RGBA or RGB).
// Pictures named by scene data load as Image assets through open(): the
// file is checked at load and decoded when its pixels are first needed
// (the renderer's first upload), so a picture never shown is never decoded.
// Like the rest of the engine's objects, used from the main thread only.
class Image {
public:
    // Only PNG files are read, and only up to these sizes; anything else is
    // refused before a pixel is decoded.
    static constexpr int maxSide = 8192;
    static constexpr std::size_t maxPixels = std::size_t{4096} * 4096;
    static constexpr std::size_t maxFileBytes = std::size_t{64} << 20;

    Image() = default;
    Image(int width, int height, int channels);

    int width() const { return width_; }
    int height() const { return height_; }
    int channels() const { return channels_; }
    std::vector<std::uint8_t>& pixels() {
        decodeNow();
        return pixels_;
    }
    const std::vector<std::uint8_t>& pixels() const {
        decodeNow();
        return pixels_;
    }
    const std::uint8_t* at(int x, int y) const { return &pixels()[(static_cast<size_t>(y) * width_ + x) * channels_]; }
    std::uint8_t* at(int x, int y) { return &pixels()[(static_cast<size_t>(y) * width_ + x) * channels_]; }
    bool empty() const { return pixels_.empty() && encoded_.empty(); }
    // False while an opened picture waits for its first use.
    bool decoded() const { return encoded_.empty(); }
    // Bumped by whoever changes the pixels, so that uploads can be redone.
    unsigned version() const { return version_; }
    void touch() { ++version_; }

    // PNG only, always RGBA, decoded now. Null with `error` set on failure.
    static std::shared_ptr<Image> load(const std::filesystem::path& file, std::string& error);
    static std::shared_ptr<Image> decode(const std::uint8_t* data, size_t size, std::string& error);
    // Reads the file and checks its structure (signature, chunks and their
    // checksums, size) now; decodes it when its pixels are first asked for.
    // A picture whose pixels then fail to decode is transparent, said once in the log.
    static std::shared_ptr<Image> open(const std::filesystem::path& file, std::string& error);
    // How many pictures this process has decoded.
    static std::size_t decodeCount();

    // Writes a PNG through a temporary file in the same folder and a rename,
    // so that a failed write leaves any earlier file as it was.
    bool writePng(const std::filesystem::path& file, std::string& error) const;

private:
    void decodeNow() const {
        if (!encoded_.empty()) decodeDeferred();
    }
    void decodeDeferred() const;

    int width_ = 0, height_ = 0, channels_ = 4;
    mutable std::vector<std::uint8_t> pixels_;
    // The file's bytes until they are decoded, and its name for the log.
    mutable std::vector<std::uint8_t> encoded_;
    std::string source_;
    unsigned version_ = 0;
};

}  // namespace platform
