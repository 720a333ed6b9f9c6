/*
 * Lays out UTF-8 text glyph by glyph with kerning and blends each glyph's coverage into an image's
 * pixels. A face has to be loaded first, or writing does nothing. Measuring and writing step the
 * pen in the same way, which is what makes centred text come out centred.
 */
#include "tools/floorplan/Lettering.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/Utf8.h"

namespace tools::floorplan {

bool Lettering::load(const std::filesystem::path& fontFile, std::string& error) { return font_.load(fontFile, error); }

float Lettering::measure(std::string_view text, float size) const {
    float width = 0;
    // -1 marks the first glyph, which has no left neighbour to kern against.
    int previous = -1;
    for (char32_t c : platform::ui::Utf8::decode(text)) {
        const int glyph = font_.glyphIndex(c);
        if (previous >= 0) width += font_.kerning(previous, glyph, size);
        width += font_.advance(glyph, size);
        previous = glyph;
    }
    return width;
}

void Lettering::write(platform::Image& image, glm::vec2 pen, std::string_view text, float size,
                      const platform::Color& colour, Align align) const {
    if (!font_.loaded()) return;
    float x = align == Align::Centre ? pen.x - measure(text, size) / 2 : pen.x;
    const int baseline = static_cast<int>(std::lround(pen.y));
    std::vector<unsigned char> coverage;
    int previous = -1;
    for (char32_t c : platform::ui::Utf8::decode(text)) {
        const int glyph = font_.glyphIndex(c);
        if (previous >= 0) x += font_.kerning(previous, glyph, size);
        const platform::ui::Font::Box box = font_.glyphBox(glyph, size);
        if (box.width() > 0 && box.height() > 0) {
            coverage.assign(static_cast<size_t>(box.width() * box.height()), 0);
            font_.rasterize(glyph, size, coverage.data(), box.width(), box.height(), box.width());
            // Only the drawn position is rounded; `x` keeps its fraction, so rounding errors do
            // not add up along the line.
            const int left = static_cast<int>(std::lround(x)) + box.x0;
            for (int gy = 0; gy < box.height(); ++gy)
                for (int gx = 0; gx < box.width(); ++gx) {
                    const int px = left + gx, py = baseline + box.y0 + gy;
                    // Pixels outside the image are skipped, so text may overhang an edge.
                    if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) continue;
                    const float a = colour.a * coverage[static_cast<size_t>(gy * box.width() + gx)] / 255.0f;
                    if (a <= 0) continue;
                    std::uint8_t* out = image.at(px, py);
                    const float rgb[3] = {colour.r, colour.g, colour.b};
                    for (int k = 0; k < 3; ++k)
                        out[k] = static_cast<std::uint8_t>(std::lround(std::clamp(rgb[k] * a + out[k] / 255.0f * (1 - a), 0.0f, 1.0f) * 255));
                    // Alpha is only ever raised, so lettering cannot make an opaque picture
                    // see-through.
                    if (image.channels() == 4) out[3] = static_cast<std::uint8_t>(std::max<int>(out[3], std::lround(a * 255)));
                }
        }
        x += font_.advance(glyph, size);
        previous = glyph;
    }
}

}  // namespace tools::floorplan
