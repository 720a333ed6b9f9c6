#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentClass.h"
#include "platform/ui/TextLayout.h"

namespace platform::ui {

class InterfaceSystem;

// A UTF-8 text drawn in its element's rectangle (see TextLayout). The size
// is in design units, like the rectangle, and scales with the canvas.
// Texts are drawn but never take presses.
class Text : public Component {
public:
    static void declare(ClassBuilder<Text>& c);

    std::string text;
    Color color{0, 0, 0, 1};
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;

    void setText(std::string t) { text = std::move(t); }
    void setColor(const Color& c) { color = c; }
    void setFontSize(int size) { fontSize = size; }

    // The letters as drawn in `box` (screen pixels) at `scale` pixels a unit.
    const std::vector<GlyphQuad>& glyphs(InterfaceSystem& system, const Rect& box, float scale);

private:
    struct Laid {
        std::string text;
        Rect box;
        int pixelSize = 0;
        TextAlignment alignment = TextAlignment::UpperLeft;
        bool wrap = true;
        unsigned generation = ~0u;
        bool operator==(const Laid&) const = default;
    };
    Laid laid_;
    std::vector<GlyphQuad> quads_;
};

}  // namespace platform::ui
