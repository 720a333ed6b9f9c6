/*
 * Does the part of reading scene data that is not templated: words for JSON types in error
 * messages, a bounded read of number arrays, and colours from text or arrays. Failed reads report
 * through the reader and return false.
 */
#include "platform/core/FieldCodec.h"

#include <cctype>
#include <cmath>

namespace platform {

const char* jsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a text";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "something else";
    }
}

// out needs room for maxCount floats. It may be partly overwritten on failure, so callers pass a
// scratch buffer; entries past the array's length are left alone and keep the caller's defaults.
bool readFloats(const Json& j, float* out, int minCount, int maxCount, FieldReader& r, const char* what) {
    const bool sized = j.is_array() && static_cast<int>(j.size()) >= minCount && static_cast<int>(j.size()) <= maxCount;
    if (!sized) {
        const std::string count = minCount == maxCount ? std::to_string(minCount)
                                                       : std::to_string(minCount) + " to " + std::to_string(maxCount);
        r.error(std::string("expected a ") + what + " of " + count + " numbers, found " + jsonTypeName(j) +
                (j.is_array() ? " of " + std::to_string(j.size()) : ""));
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            r.error(std::string("expected numbers in the ") + what + ", found " + jsonTypeName(j[i]));
            return false;
        }
        out[i] = j[i].get<float>();
        // A number such as 1e39 fits a double but not a float, and is refused here.
        if (!std::isfinite(out[i])) {
            r.error(std::string("number out of range in the ") + what);
            return false;
        }
    }
    return true;
}

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // tolower needs a value in unsigned char range; a plain char could be negative.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

bool FieldCodec<Color>::read(const Json& j, Color& out, FieldReader& r) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // "#ff8000" gives 255/255, 128/255 and 0/255, that is 1, about 0.5 and 0, with alpha left
        // at 1. A bad digit or length falls through to the one error below.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float c[4] = {1, 1, 1, 1};
            bool ok = true;
            for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
                const int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
                if (hi < 0 || lo < 0) ok = false;
                else c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                out = {c[0], c[1], c[2], c[3]};
                return true;
            }
        }
        r.error("expected a colour like \"#rrggbb\", found '" + s + "'");
        return false;
    }
    float c[4] = {1, 1, 1, 1};
    if (!readFloats(j, c, 3, 4, r, "colour")) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

}  // namespace platform
