/*
 * Turns the text of the preferences into checked values and back, without touching a file. Reading
 * goes entry by entry, so a bad one costs only itself, while text that is not an object or is too
 * long gives nothing at all.
 */
#include "platform/services/PreferenceFile.h"

#include <climits>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// With 512 keys of 64 characters this is 512 * 88 = 45056, below 65536. The 24 covers an entry's
// quotes, colon, spacing, comma, line end and a number of up to 11 characters.
static_assert(PreferenceFile::maxKeys * (PreferenceFile::maxKeyLength + 24) < PreferenceFile::maxFileBytes);

// A key quoted back in a message: only plain characters are shown.
std::string shown(std::string_view key) {
    std::string s(key.substr(0, PreferenceFile::maxKeyLength));
    for (char& c : s)
        if (!PreferenceFile::isPlainKey(std::string_view(&c, 1))) c = '?';
    return "'" + s + "'";
}

// Why a value cannot be stored; empty when it can.
std::string fault(const nlohmann::json& value) {
    // The parser holds non-negative integers as unsigned, so they are compared as such:
    // 18446744073709551615 read as signed would become -1 and pass. A number like 1.0 is a float
    // and is refused here.
    if (!value.is_number_integer()) return "a value that is not an integer";
    const bool inRange = value.is_number_unsigned()
                             ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                             : value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX;
    return inRange ? "" : "a value out of range";
}

}  // namespace

bool PreferenceFile::isPlainKey(std::string_view key) {
    if (key.empty() || key.size() > maxKeyLength) return false;
    for (char c : key) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c == '.';
        if (!plain) return false;
    }
    return true;
}

PreferenceFile::Contents PreferenceFile::read(std::string_view text) {
    Contents c;
    if (text.size() > maxFileBytes) {
        c.readable = false;
        c.problem = "is larger than " + std::to_string(maxFileBytes) + " bytes";
        return c;
    }
    // With exceptions off, bad syntax gives a discarded value; empty text ends there too.
    const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        c.readable = false;
        c.problem = "is not a JSON object";
        return c;
    }
    for (const auto& [key, value] : data.items()) {
        std::string why;
        // The count is tested last, so bad entries do not use up room. The parser's object is
        // sorted by key, so the keys beyond the limit are the last in that order, not in the
        // file's.
        if (!isPlainKey(key)) why = "a key that is not plain";
        else if (why = fault(value); why.empty() && c.values.size() >= maxKeys)
            why = "more than " + std::to_string(maxKeys) + " keys";
        if (why.empty()) {
            c.values.emplace(key, static_cast<int>(value.get<std::int64_t>()));
            continue;
        }
        if (c.leftOut++ == 0) c.problem = "key " + shown(key) + ": " + why;
    }
    return c;
}

std::string PreferenceFile::write(const Values& values) {
    // Starting from an object makes an empty store "{}"; a default value would be written as
    // "null", which read() refuses.
    nlohmann::json data = nlohmann::json::object();
    for (const auto& [key, value] : values) data[key] = value;
    return data.dump(1) + "\n";
}

}  // namespace platform
