#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Color.h"
#include "platform/core/Image.h"
#include "tools/paint/Shape.h"

namespace tools::paint {

// Pixels in floating point with premultiplied alpha, painted over with shapes
// and turned into an RGBA image at the end. Transparent pixels keep the
// `matte` colour in the image, so that filtering at edges blends towards the
// picture's own colour and never towards black.
class Canvas {
public:
    Canvas(int width, int height, platform::Color matte = {1, 1, 1, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    // One unit of a design drawn on a `designSize` square, in pixels.
    float unit(float designSize = 128.0f) const { return static_cast<float>(width_) / designSize; }

    // Paints `colour` where the shape is, the edge anti-aliased.
    void fill(const Shape& shape, const platform::Color& colour);
    // Wipes the shape back to transparent (a hole through what lies below).
    void erase(const Shape& shape);
    // Paints a colour chosen per pixel centre (straight alpha), for fields
    // such as noise-edged overlays.
    void paint(const std::function<glm::vec4(glm::vec2)>& colourAt);

    // Premultiplied.
    glm::vec4 pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    platform::Image toImage() const;

private:
    template <typename Blend>
    void cover(const Shape& shape, Blend blend);

    int width_, height_;
    platform::Color matte_;
    std::vector<glm::vec4> pixels_;
};

}  // namespace tools::paint
