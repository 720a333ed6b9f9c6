/*
 * Turns a string into positioned letter quads in one pass from text to screen. The text is decoded
 * and each letter measured, then split into lines that are ranges of letter indices, then cut to
 * the box's height, aligned, and walked with a pen that asks the atlas for each letter. Measuring
 * and drawing apply the same advances and kerning, so a line's width agrees with where its letters
 * land.
 */
#include "platform/ui/TextLayout.h"

#include <cmath>

#include "platform/ui/Font.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/Utf8.h"

namespace platform::ui {

namespace {

struct Line {
    size_t begin, end;  // letters [begin, end)
    float width;        // trailing spaces not counted
};

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

std::vector<GlyphQuad> TextLayout::layout(const Font& font, GlyphAtlas& atlas, std::string_view text, const Rect& box,
                                          int pixelSize, TextAlignment alignment, bool wrap) {
    std::vector<GlyphQuad> quads;
    if (!font.loaded() || text.empty() || pixelSize <= 0) return quads;
    // Measuring and atlas requests both use this capped size, so they stay in step when a caller
    // asks for more.
    const int size = std::min(pixelSize, maxPixelSize);
    const float px = static_cast<float>(size);

    const std::u32string letters = Utf8::decode(text);
    // Both arrays run parallel to letters, so a line needs only its begin and end indices.
    std::vector<int> glyphs(letters.size());
    std::vector<float> advances(letters.size());
    for (size_t i = 0; i < letters.size(); ++i) {
        glyphs[i] = font.glyphIndex(letters[i]);
        advances[i] = font.advance(glyphs[i], px);
    }
    // The pen's step from letter i-1 to letter i (kerning applies within a line).
    auto step = [&](size_t i, size_t lineBegin) {
        return advances[i] + (i > lineBegin ? font.kerning(glyphs[i - 1], glyphs[i], px) : 0.0f);
    };
    // Trailing spaces are cut before summing, so they do not shift centred or right-aligned lines.
    auto measure = [&](size_t begin, size_t end) {
        while (end > begin && isSpace(letters[end - 1])) --end;
        float w = 0;
        for (size_t i = begin; i < end; ++i) w += step(i, begin);
        return w;
    };

    const float maxWidth = box.size().x;
    std::vector<Line> lines;
    size_t paragraph = 0;
    // The test is <= so that a text ending in a newline still gets its empty last line: "a\n"
    // gives the ranges [0, 1) and [2, 2).
    while (paragraph <= letters.size()) {
        size_t stop = paragraph;
        while (stop < letters.size() && letters[stop] != U'\n') ++stop;
        size_t begin = paragraph;
        while (true) {
            if (!wrap) {
                lines.push_back({begin, stop, measure(begin, stop)});
                break;
            }
            float x = 0;
            size_t lastSpace = std::string::npos;
            size_t i = begin;
            for (; i < stop; ++i) {
                // A space never triggers a break, even past the edge. The 0.01 keeps rounding
                // errors from pushing out a word that fits exactly.
                const float a = step(i, begin);
                // At least one letter goes on every line, so that breaking ends.
                if (!isSpace(letters[i]) && x + a > maxWidth + 0.01f && i > begin) break;
                if (isSpace(letters[i])) lastSpace = i;
                x += a;
            }
            if (i == stop) {
                lines.push_back({begin, stop, measure(begin, stop)});
                break;
            }
            size_t next = i;
            // With letters 10 wide and a box of 35, "ab cd" overflows at c (index 3), so the line
            // is [0, 2) and the next starts at 3, past the space. A space at the line's very start
            // is no break point, as it would leave an empty line.
            if (lastSpace != std::string::npos && lastSpace > begin) {
                lines.push_back({begin, lastSpace, measure(begin, lastSpace)});
                next = lastSpace;
                while (next < stop && isSpace(letters[next])) ++next;
            } else {
                lines.push_back({begin, i, measure(begin, i)});
            }
            begin = next;
            if (begin >= stop) break;
        }
        paragraph = stop + 1;
    }

    const Font::LineMetrics metrics = font.lineMetrics(px);
    const float lineHeight = metrics.lineHeight();
    const float boxHeight = box.size().y;
    // Only whole lines count: a height of 50 with lines of 20 holds 2. A line height of zero or
    // less holds none, which also avoids the division.
    const size_t fitting = lineHeight > 0 ? static_cast<size_t>(std::max(0.0f, std::floor((boxHeight + 0.01f) / lineHeight))) : 0;
    // Cut before aligning, so that the block being centred or set at the bottom consists of the
    // lines really drawn.
    if (lines.size() > fitting) lines.resize(fitting);
    if (lines.empty()) return quads;

    // Relies on the enumerators' order, three to a row: MiddleRight is 5, so column 2 and row 1.
    const int column = static_cast<int>(alignment) % 3;  // left, centre, right
    const int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float top = box.min.y;
    if (row == 1) top = box.min.y + (boxHeight - blockHeight) * 0.5f;
    else if (row == 2) top = box.max.y - blockHeight;

    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float x = box.min.x;
        if (column == 1) x = box.min.x + (maxWidth - line.width) * 0.5f;
        else if (column == 2) x = box.max.x - line.width;
        // Whole pixels for the pen's start and the baseline keep letters sharp.
        float pen = std::round(x);
        const float baseline = std::round(top + lineHeight * static_cast<float>(l) + metrics.ascent);
        for (size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) pen += font.kerning(glyphs[i - 1], glyphs[i], px);
            const GlyphAtlas::Glyph g = atlas.glyph(font, glyphs[i], size);
            // A glyph without a page yields no quad, but the pen still moves on by its advance.
            if (g.page) {
                const float gx = std::round(pen) + static_cast<float>(g.box.x0);
                const float gy = baseline + static_cast<float>(g.box.y0);
                quads.push_back({{{gx, gy}, {gx + g.box.width(), gy + g.box.height()}}, g.uvMin, g.uvMax, g.page});
            }
            pen += advances[i];
        }
    }
    return quads;
}

}  // namespace platform::ui
