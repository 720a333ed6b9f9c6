#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// The text of the preference store's file: one JSON object of plain keys and
// 32-bit integers. Reading keeps every good entry of a damaged file and says
// what it left out; it needs no engine, so a fuzzer can drive it.
class PreferenceFile {
public:
    using Values = std::map<std::string, int, std::less<>>;

    static constexpr std::size_t maxFileBytes = 64 * 1024;
    static constexpr std::size_t maxKeyLength = 64;
    // Enough keys of the longest kind still fit in maxFileBytes, so that the
    // store never writes what it would refuse to read.
    static constexpr std::size_t maxKeys = 512;

    struct Contents {
        Values values;
        // False: not a JSON object at all (or too large), so nothing was kept.
        bool readable = true;
        // Entries that were left out, and what was wrong with the first one.
        std::size_t leftOut = 0;
        std::string problem;

        bool damaged() const { return !readable || leftOut > 0; }
    };

    static Contents read(std::string_view text);
    static std::string write(const Values& values);

    // 1 to maxKeyLength letters, digits, '_', '-' or '.'.
    static bool isPlainKey(std::string_view key);
};

}  // namespace platform
