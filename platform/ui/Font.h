#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace platform::ui {

// A TrueType face read from a file, measured and rasterised by stb_truetype.
// Sizes are pixel heights: ascent minus descent of the face at that size.
class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // False with `error` set when the file can't be read or isn't a font.
    bool load(const std::filesystem::path& file, std::string& error);
    bool loaded() const { return loaded_; }

    struct LineMetrics {
        float ascent, descent, lineGap;  // descent is negative
        float lineHeight() const { return ascent - descent + lineGap; }
    };
    LineMetrics lineMetrics(float pixelSize) const;

    // 0 (the face's missing-glyph box) when the face has no such letter.
    int glyphIndex(char32_t codepoint) const;
    float advance(int glyph, float pixelSize) const;
    float kerning(int left, int right, float pixelSize) const;

    // The glyph's ink box in pixels relative to the pen on the baseline
    // (y down); empty for a blank glyph.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int width() const { return x1 - x0; }
        int height() const { return y1 - y0; }
    };
    Box glyphBox(int glyph, float pixelSize) const;
    // Coverage, one byte a pixel, into a buffer of the box's size.
    void rasterize(int glyph, float pixelSize, unsigned char* out, int width, int height, int stride) const;

private:
    float scale(float pixelSize) const;

    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> info_;
    bool loaded_ = false;
};

}  // namespace platform::ui
