#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Pixels in memory, rows from the top, 8 bits a channel (RGBA or RGB).
// Pictures named by scene data load as Image assets; the renderer uploads them.
class Image {
public:
    Image() = default;
    Image(int width, int height, int channels);

    int width() const { return width_; }
    int height() const { return height_; }
    int channels() const { return channels_; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    const std::uint8_t* at(int x, int y) const { return &pixels_[(static_cast<size_t>(y) * width_ + x) * channels_]; }
    std::uint8_t* at(int x, int y) { return &pixels_[(static_cast<size_t>(y) * width_ + x) * channels_]; }
    bool empty() const { return pixels_.empty(); }
    // Bumped by whoever changes the pixels, so that uploads can be redone.
    unsigned version() const { return version_; }
    void touch() { ++version_; }

    // PNG, JPEG and the rest stb_image reads; always RGBA. Null with `error` set on failure.
    static std::shared_ptr<Image> load(const std::filesystem::path& file, std::string& error);
    static std::shared_ptr<Image> decode(const std::uint8_t* data, size_t size, std::string& error);
    // Writes a PNG through a temporary file in the same folder and a rename,
    // so that a failed write leaves any earlier file as it was.
    bool writePng(const std::filesystem::path& file, std::string& error) const;

private:
    int width_ = 0, height_ = 0, channels_ = 4;
    std::vector<std::uint8_t> pixels_;
    unsigned version_ = 0;
};

}  // namespace platform
