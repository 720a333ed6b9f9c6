#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Image.h"
#include "platform/ui/Rect.h"

namespace platform::ui {

class Font;
class GlyphAtlas;

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// One drawn letter: where on the screen, and which part of which atlas page.
struct GlyphQuad {
    Rect rect;
    vec2 uvMin{0}, uvMax{0};
    std::shared_ptr<const platform::Image> page;
};

// Lays UTF-8 text out in a box, in screen pixels. Lines break at "\n" and,
// when wrapping, at spaces before a word would pass the box's right edge (a
// word longer than the box breaks between letters). Lines that do not fit
// the box's height are left out. Without wrapping a line may run past the
// box's sides.
class TextLayout {
public:
    static std::vector<GlyphQuad> layout(const Font& font, GlyphAtlas& atlas, std::string_view text, const Rect& box,
                                         int pixelSize, TextAlignment alignment, bool wrap);
    // The largest size drawn; bigger requests draw at this size.
    static constexpr int maxPixelSize = 256;
};

}  // namespace platform::ui
