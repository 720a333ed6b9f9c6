#pragma once

#include <string>
#include <string_view>

namespace platform::ui {

// UTF-8 text as the interface reads and edits it. A malformed sequence reads
// as U+FFFD, one per bad byte, so nothing ever reads past the text.
class Utf8 {
public:
    static std::u32string decode(std::string_view text);
    static void append(std::string& out, char32_t codepoint);
    // Letters in the text (code points, not bytes).
    static size_t length(std::string_view text);
    // Drops the last letter; false when the text is empty.
    static bool popBack(std::string& text);
    static constexpr char32_t replacement = 0xFFFD;
};

}  // namespace platform::ui
