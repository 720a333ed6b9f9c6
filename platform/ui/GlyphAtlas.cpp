/*
 * Rasterises a glyph on first request and packs it into a shared page, remembering the result by
 * glyph index and pixel size. A request looks in the map first, then tries the newest page, then
 * opens another; the coverage is drawn and copied into alpha once a place is found. Clearing drops
 * pages and remembered glyphs together, since texture coordinates mean nothing without their page.
 */
#include "platform/ui/GlyphAtlas.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>
#pragma GCC diagnostic pop

namespace platform::ui {

namespace {
// Empty pixels around each glyph, so that filtering never reads a neighbour.
constexpr int padding = 1;
}  // namespace

// The header only forward-declares the stb types, so these are defined here, where the members can
// see the complete types they must destroy.
GlyphAtlas::Page::Page() = default;
GlyphAtlas::Page::~Page() = default;
GlyphAtlas::Page::Page(Page&&) noexcept = default;
GlyphAtlas::Page& GlyphAtlas::Page::operator=(Page&&) noexcept = default;

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::clear() {
    pages_.clear();
    glyphs_.clear();
    ++generation_;
}

bool GlyphAtlas::place(Page& page, int width, int height, int& x, int& y) {
    // A 10 by 12 glyph asks for 12 by 14 pixels; given the slot at (0, 0), the glyph itself starts
    // at (1, 1).
    stbrp_rect r{};
    r.w = width + 2 * padding;
    r.h = height + 2 * padding;
    stbrp_pack_rects(page.packer.get(), &r, 1);
    if (!r.was_packed) return false;
    x = r.x + padding;
    y = r.y + padding;
    return true;
}

// Map entries do not move when others are added, so the returned reference holds until the next
// clear(), which a later call may trigger.
const GlyphAtlas::Glyph& GlyphAtlas::glyph(const Font& font, int glyphIndex, int pixelSize) {
    const auto key = std::make_pair(glyphIndex, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    Glyph g;
    g.box = font.glyphBox(glyphIndex, static_cast<float>(pixelSize));
    const int w = g.box.width(), h = g.box.height();
    if (w <= 0 || h <= 0 || w + 2 * padding > pageSize || h + 2 * padding > pageSize)
        return glyphs_[key] = g;  // blank (a space) or too big to keep: nothing drawn

    int x = 0, y = 0;
    Page* target = nullptr;
    // Earlier pages are not tried again, even if a small glyph would still fit there.
    if (!pages_.empty() && place(pages_.back(), w, h, x, y)) target = &pages_.back();
    if (!target) {
        if (static_cast<int>(pages_.size()) >= maxPages) clear();
        Page page;
        page.image = std::make_shared<platform::Image>(pageSize, pageSize, 4);
        for (size_t i = 0; i < page.image->pixels().size(); i += 4) {
            page.image->pixels()[i] = page.image->pixels()[i + 1] = page.image->pixels()[i + 2] = 255;
        }
        // The context keeps pointers into itself and into the node array. Both live on the heap,
        // so moving the page into the vector leaves those addresses valid.
        page.packer = std::make_unique<stbrp_context>();
        page.nodes.resize(pageSize);
        stbrp_init_target(page.packer.get(), pageSize, pageSize, page.nodes.data(), static_cast<int>(page.nodes.size()));
        pages_.push_back(std::move(page));
        target = &pages_.back();
        if (!place(*target, w, h, x, y)) return glyphs_[key] = g;
    }

    // Coverage first into a scratch buffer, then into the alpha channel.
    std::vector<unsigned char> coverage(static_cast<size_t>(w) * h);
    font.rasterize(glyphIndex, static_cast<float>(pixelSize), coverage.data(), w, h, w);
    platform::Image& image = *target->image;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) image.at(x + col, y + row)[3] = coverage[static_cast<size_t>(row) * w + col];
    image.touch();

    g.page = target->image;
    g.uvMin = vec2(x, y) / static_cast<float>(pageSize);
    g.uvMax = vec2(x + w, y + h) / static_cast<float>(pageSize);
    return glyphs_[key] = g;
}

}  // namespace platform::ui
