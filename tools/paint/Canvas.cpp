/*
 * Turns signed-distance shapes into pixels. fill and erase hand cover a small blend function, and
 * cover calls it for the pixels a shape touches, with the share of each that is covered; paint
 * skips shapes and asks a callback for the colour at each pixel centre. Later calls composite over
 * earlier ones, so their order decides the picture. Pixels stay premultiplied until toImage
 * divides the alpha out again.
 */
#include "tools/paint/Canvas.h"

#include <algorithm>
#include <cmath>

namespace tools::paint {

Canvas::Canvas(int width, int height, platform::Color matte)
    : width_(width), height_(height), matte_(matte),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), glm::vec4(0.0f)) {}

template <typename Blend>
void Canvas::cover(const Shape& shape, Blend blend) {
    const Shape::Box& b = shape.bounds();
    // Coverage reaches half a pixel past the edge, so the box is widened by one pixel before it is
    // clipped to the canvas.
    int x0 = std::max(0, static_cast<int>(std::floor(b.min.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(b.min.y)) - 1);
    int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(b.max.x)) + 1);
    int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(b.max.y)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float d = shape.distance({x + 0.5f, y + 0.5f});
            // A centre 0.25 pixels outside the edge (d = 0.25) gets coverage 0.25; one right on
            // the edge gets 0.5.
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage > 0.0f) blend(pixels_[static_cast<size_t>(y) * width_ + x], coverage);
        }
    }
}

void Canvas::fill(const Shape& shape, const platform::Color& colour) {
    glm::vec4 src(colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a);
    cover(shape, [&](glm::vec4& dst, float coverage) { dst = src * coverage + dst * (1.0f - colour.a * coverage); });
}

void Canvas::erase(const Shape& shape) {
    cover(shape, [](glm::vec4& dst, float coverage) { dst *= 1.0f - coverage; });
}

void Canvas::paint(const std::function<glm::vec4(glm::vec2)>& colourAt) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            glm::vec4 c = colourAt({x + 0.5f, y + 0.5f});
            float a = std::clamp(c.a, 0.0f, 1.0f);
            if (a <= 0.0f) continue;
            glm::vec4& dst = pixels_[static_cast<size_t>(y) * width_ + x];
            dst = glm::vec4(c.r * a, c.g * a, c.b * a, a) + dst * (1.0f - a);
        }
    }
}

platform::Image Canvas::toImage() const {
    platform::Image image(width_, height_, 4);
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            glm::vec4 p = pixel(x, y);
            std::uint8_t* out = image.at(x, y);
            std::uint8_t alpha = byte(p.a);
            // Tested after rounding, so an alpha under half a step of 1/255 counts as transparent
            // too, and the division below never sees a zero alpha.
            if (alpha == 0) {
                out[0] = byte(matte_.r), out[1] = byte(matte_.g), out[2] = byte(matte_.b), out[3] = 0;
                continue;
            }
            out[0] = byte(p.r / p.a), out[1] = byte(p.g / p.a), out[2] = byte(p.b / p.a), out[3] = alpha;
        }
    }
    return image;
}

}  // namespace tools::paint
