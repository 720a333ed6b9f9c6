/*
 * Reads a TrueType face into memory and answers measuring and drawing calls through stb_truetype,
 * whose implementation is compiled into this unit as static functions. load() must succeed before
 * the measuring and drawing methods are used, as they hand info_ on without a check. Sizes go
 * through scale(), so equal pixel sizes give metrics, boxes and bitmaps that agree.
 */
#include "platform/ui/Font.h"

#include <fstream>
#include <iterator>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace platform::ui {

// Defined here, where stbtt_fontinfo is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
Font::Font() = default;
Font::~Font() = default;

bool Font::load(const std::filesystem::path& file, std::string& error) {
    // Cleared first, so a failed reload leaves no face loaded, and the old info_ is gone before
    // the buffer it points into is replaced.
    loaded_ = false;
    info_.reset();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no font file at '" + file.string() + "'";
        return false;
    }
    // A face file is a few megabytes at most; refuse anything far larger.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size < 12 || size > (64u << 20)) {
        error = "'" + file.string() + "' is not a usable font file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has failbit set without eofbit, and is caught here after
    // yielding no bytes.
    if (!in.good() && !in.eof()) {
        error = "'" + file.string() + "' could not be read";
        return false;
    }
    // The face points into the buffer, so the buffer is kept first.
    data_ = std::move(data);
    auto info = std::make_unique<stbtt_fontinfo>();
    // Index 0 picks the first face when the file is a collection; a negative offset means there is
    // none.
    const int offset = stbtt_GetFontOffsetForIndex(data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(info.get(), data_.data(), offset)) {
        data_.clear();
        error = "'" + file.string() + "' is not a TrueType font";
        return false;
    }
    info_ = std::move(info);
    loaded_ = true;
    return true;
}

float Font::scale(float pixelSize) const { return stbtt_ScaleForPixelHeight(info_.get(), pixelSize); }

Font::LineMetrics Font::lineMetrics(float pixelSize) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &gap);
    const float s = scale(pixelSize);
    // The face's own units times the scale give pixels.
    return {ascent * s, descent * s, gap * s};
}

int Font::glyphIndex(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
}

float Font::advance(int glyph, float pixelSize) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &bearing);
    return advance * scale(pixelSize);
}

float Font::kerning(int left, int right, float pixelSize) const {
    return stbtt_GetGlyphKernAdvance(info_.get(), left, right) * scale(pixelSize);
}

Font::Box Font::glyphBox(int glyph, float pixelSize) const {
    Box b;
    // A blank glyph such as a space keeps the zeroed box, so its width and height are 0.
    if (stbtt_IsGlyphEmpty(info_.get(), glyph)) return b;
    const float s = scale(pixelSize);
    stbtt_GetGlyphBitmapBox(info_.get(), glyph, s, s, &b.x0, &b.y0, &b.x1, &b.y1);
    return b;
}

void Font::rasterize(int glyph, float pixelSize, unsigned char* out, int width, int height, int stride) const {
    // Must be the pixel size given to glyphBox(), or the drawing will not match the box. `stride`
    // is the distance in bytes between rows, so a glyph can be drawn into part of a wider image.
    const float s = scale(pixelSize);
    stbtt_MakeGlyphBitmap(info_.get(), out, width, height, stride, s, s, glyph);
}

}  // namespace platform::ui
