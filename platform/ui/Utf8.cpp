/*
 * Converts between UTF-8 bytes and code points and removes letters from the end of a string.
 * Decoding, counting and popBack() all rest on one strict check of a single sequence, so they
 * agree on what counts as a letter. Bad input never fails: it becomes replacement characters.
 */
#include "platform/ui/Utf8.h"

namespace platform::ui {

namespace {

// The length of the well-formed sequence at `i`, with its code point; 0 when malformed.
size_t sequenceAt(std::string_view s, size_t i, char32_t& cp) {
    // Through unsigned char, since a plain char may be negative and would upset the comparisons
    // and masks below.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    size_t n = 0;
    char32_t min = 0;
    // The lead byte gives the length and the top bits; min is the smallest value that needs that
    // length. C3 A9 gives 3 << 6 | 0x29 = 0xE9, while C0 AF gives 0x2F, below 0x80, and is
    // refused.
    if ((b0 & 0xE0) == 0xC0) n = 2, cp = b0 & 0x1F, min = 0x80;
    else if ((b0 & 0xF0) == 0xE0) n = 3, cp = b0 & 0x0F, min = 0x800;
    else if ((b0 & 0xF8) == 0xF0) n = 4, cp = b0 & 0x07, min = 0x10000;
    else return 0;
    // Checked before any following byte is read, so a sequence cut off by the end of the text
    // counts as malformed.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are malformed too.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

std::u32string Utf8::decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const size_t n = sequenceAt(text, i, cp);
        out.push_back(n ? cp : replacement);
        // After a bad byte decoding resumes at the very next one, so a valid letter right behind
        // it is kept.
        i += n ? n : 1;
    }
    return out;
}

void Utf8::append(std::string& out, char32_t cp) {
    // Surrogates and values past the last code point are swapped first, so what is appended is
    // well formed.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = replacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

size_t Utf8::length(std::string_view text) { return decode(text).size(); }

bool Utf8::popBack(std::string& text) {
    if (text.empty()) return false;
    // Step back over continuation bytes to the start of the last sequence;
    // a stray byte goes alone.
    size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    char32_t cp = 0;
    // The sequence must reach exactly to the end. For "a" followed by a stray A9, start lands on
    // the a, whose length 1 is not 2, so only the stray byte goes.
    if (sequenceAt(text, start, cp) != text.size() - start) start = text.size() - 1;
    text.erase(start);
    return true;
}

}  // namespace platform::ui
