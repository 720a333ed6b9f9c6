#include "platform/core/Image.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <system_error>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace platform {

Image::Image(int width, int height, int channels)
    : width_(width), height_(height), channels_(channels),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(channels), 0) {}

std::shared_ptr<Image> Image::decode(const std::uint8_t* data, size_t size, std::string& error) {
    int w = 0, h = 0, n = 0;
    if (size > static_cast<size_t>(INT32_MAX)) {
        error = "picture too large";
        return nullptr;
    }
    stbi_uc* px = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &n, 4);
    if (!px) {
        error = std::string("picture could not be decoded: ") + stbi_failure_reason();
        return nullptr;
    }
    auto image = std::make_shared<Image>(w, h, 4);
    std::copy(px, px + static_cast<size_t>(w) * h * 4, image->pixels_.begin());
    stbi_image_free(px);
    return image;
}

std::shared_ptr<Image> Image::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "picture '" + file.string() + "' cannot be opened";
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = decode(bytes.data(), bytes.size(), error);
    if (!image) error = "picture '" + file.string() + "': " + error;
    return image;
}

bool Image::writePng(const std::filesystem::path& file, std::string& error) const {
    if (empty()) {
        error = "no pixels to write";
        return false;
    }
    // A name of this process's own, so that two writers never share a half file.
    std::filesystem::path tmp = file;
    tmp += ".tmp." + std::to_string(::getpid());
    if (!stbi_write_png(tmp.c_str(), width_, height_, channels_, pixels_.data(), width_ * channels_)) {
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        error = "could not write '" + tmp.string() + "'";
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        error = "could not replace '" + file.string() + "'";
        return false;
    }
    return true;
}

}  // namespace platform
