/*
 * Caches the laid-out letters of a text so that drawing an unchanged one costs a comparison
 * instead of a new layout. glyphs() gathers what the layout depends on into a key, compares it
 * with the key kept from the last run, and calls TextLayout only when they differ. The quads and
 * their key are replaced together.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/EnumNames.h"
#include "platform/ui/InterfaceSystem.h"

namespace platform::ui {

void Text::declare(ClassBuilder<Text>& c) {
    EnumNames::declare<TextAlignment>({{"UpperLeft", TextAlignment::UpperLeft},
                                       {"UpperCenter", TextAlignment::UpperCenter},
                                       {"UpperRight", TextAlignment::UpperRight},
                                       {"MiddleLeft", TextAlignment::MiddleLeft},
                                       {"MiddleCenter", TextAlignment::MiddleCenter},
                                       {"MiddleRight", TextAlignment::MiddleRight},
                                       {"LowerLeft", TextAlignment::LowerLeft},
                                       {"LowerCenter", TextAlignment::LowerCenter},
                                       {"LowerRight", TextAlignment::LowerRight}});
    c.field("text", &Text::text)
        .field("color", &Text::color)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("wrap", &Text::wrap);
}

const std::vector<GlyphQuad>& Text::glyphs(InterfaceSystem& system, const Rect& box, float scale) {
    const Font* font = system.font();
    if (!font) {
        quads_.clear();
        // Resetting the key along with the quads makes a real text be laid out afresh once a font
        // is there.
        laid_ = {};
        return quads_;
    }
    GlyphAtlas& atlas = system.glyphAtlas();
    // Design units become whole pixels: size 14 at scale 1.5 gives 21.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(fontSize * scale)), 0, TextLayout::maxPixelSize);
    Laid wanted{text, box, pixelSize, alignment, wrap, atlas.generation()};
    if (wanted == laid_) return quads_;
    quads_ = TextLayout::layout(*font, atlas, text, box, pixelSize, alignment, wrap);
    // Laying out may have refilled the atlas; the quads are right for its pages now.
    wanted.generation = atlas.generation();
    // Stored with the generation read after layout; the earlier one could force another layout on
    // the next call.
    laid_ = std::move(wanted);
    return quads_;
}

}  // namespace platform::ui
