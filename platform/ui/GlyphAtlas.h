#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Image.h"
#include "platform/core/Math.h"
#include "platform/ui/Font.h"

struct stbrp_context;
struct stbrp_node;

namespace platform::ui {

// Rasterised glyphs packed into pictures (pages) that the renderer draws
// from: white, with the glyph's coverage as alpha, so that a quad's colour
// tints it. Pages fill as new letters and sizes appear; when the last page
// allowed is full, every page is dropped and filling starts again (quads
// already made keep their pages alive) and the generation changes, so that
// texts lay themselves out again.
class GlyphAtlas {
public:
    static constexpr int pageSize = 1024;
    static constexpr int maxPages = 4;

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    struct Glyph {
        std::shared_ptr<const platform::Image> page;  // null for a blank glyph
        vec2 uvMin{0}, uvMax{0};
        Font::Box box;
    };
    // The glyph at a whole pixel size, rasterised on first use.
    const Glyph& glyph(const Font& font, int glyphIndex, int pixelSize);
    unsigned generation() const { return generation_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    void clear();

private:
    struct Page {
        std::shared_ptr<platform::Image> image;
        std::unique_ptr<stbrp_context> packer;
        std::vector<stbrp_node> nodes;
        Page();
        ~Page();
        Page(Page&&) noexcept;
        Page& operator=(Page&&) noexcept;
    };
    bool place(Page& page, int width, int height, int& x, int& y);

    std::vector<Page> pages_;
    std::map<std::pair<int, int>, Glyph> glyphs_;
    unsigned generation_ = 0;
};

}  // namespace platform::ui
