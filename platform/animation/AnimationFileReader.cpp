/*
 * Checks JSON values for type and range and collects the problems with their file and place. The
 * read functions share one contract: on success they write `out` and return true; on failure they
 * add a message, leave `out` alone and return false, so a default set beforehand survives. Callers
 * build the place with at as they go deeper, carry on after a failure where they can, and ask ok
 * at the end. summary then shortens a list of problems to one line.
 */
#include "platform/animation/AnimationFileReader.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "platform/core/FieldCodec.h"

namespace platform {

namespace {
constexpr size_t shownInSummary = 8;
}

void AnimationFileReader::error(const std::string& where, const std::string& what) {
    errors_.push_back(file_ + ": " + (where.empty() ? std::string("(top)") : where) + ": " + what);
}

// Ten problems give the first eight and "; and 2 more problems"; an empty list gives an empty
// text.
std::string AnimationFileReader::summary(const std::vector<std::string>& problems) {
    std::string out;
    for (size_t i = 0; i < problems.size() && i < shownInSummary; ++i) {
        if (i) out += "; ";
        out += problems[i];
    }
    if (problems.size() > shownInSummary)
        out += "; and " + std::to_string(problems.size() - shownInSummary) + " more problems";
    return out;
}

// The stream's default format drops trailing zeros and keeps six significant digits: 0.25 stays
// 0.25, where std::to_string gives 0.250000, and 1.23456789 becomes 1.23457.
std::string AnimationFileReader::number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// No dot goes before the first key: "" and "length" give "length", "tracks[2]" and "path" give
// "tracks[2].path".
std::string AnimationFileReader::at(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

std::string AnimationFileReader::at(const std::string& where, size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

// The result points into `object`, so it holds only while that document lives unchanged. A member
// whose value is JSON null is still found.
const AnimationFileReader::Json* AnimationFileReader::member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// True means just that j is an object. Unknown keys are reported without giving false, so the
// caller reads on and finds further mistakes, while ok() now refuses the file.
bool AnimationFileReader::isObject(const Json& j, const std::string& where, std::initializer_list<const char*> known) {
    if (!j.is_object()) {
        error(where, std::string("expected an object, found ") + jsonTypeName(j));
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool listed = false;
        for (const char* k : known) listed = listed || it.key() == k;
        if (!listed) {
            std::string names;
            for (const char* k : known) names += std::string(names.empty() ? "" : ", ") + k;
            error(at(where, it.key()), "unknown key (known keys: " + names + ")");
        }
    }
    return true;
}

bool AnimationFileReader::isArray(const Json& j, const std::string& where) {
    if (j.is_array()) return true;
    error(where, std::string("expected an array, found ") + jsonTypeName(j));
    return false;
}

bool AnimationFileReader::readNumber(const Json& j, const std::string& where, double& out) {
    if (!j.is_number()) {
        error(where, std::string("expected a number, found ") + jsonTypeName(j));
        return false;
    }
    const double v = j.get<double>();
    if (!std::isfinite(v)) {
        error(where, "the number is not finite");
        return false;
    }
    out = v;
    return true;
}

// Reads into a local first, so a negative number does not reach `out`. Zero passes.
bool AnimationFileReader::readNonNegative(const Json& j, const std::string& where, double& out) {
    double v = 0;
    if (!readNumber(j, where, v)) return false;
    if (v < 0) {
        error(where, "must not be negative (found " + j.dump() + ")");
        return false;
    }
    out = v;
    return true;
}

bool AnimationFileReader::readInteger(const Json& j, const std::string& where, int& out) {
    // The JSON type counts, not the value: 2 is accepted, 2.0 is a floating-point number and
    // refused.
    if (!j.is_number_integer()) {
        error(where, std::string("expected an integer, found ") + jsonTypeName(j));
        return false;
    }
    // Unsigned values above the signed range arrive as number_unsigned.
    if (j.is_number_unsigned() ? j.get<unsigned long long>() > static_cast<unsigned long long>(
                                                                    std::numeric_limits<int>::max())
                               : (j.get<long long>() < std::numeric_limits<int>::min() ||
                                  j.get<long long>() > std::numeric_limits<int>::max())) {
        error(where, "the integer " + j.dump() + " is out of range");
        return false;
    }
    // The range test above must come first: 3000000000 is a valid JSON integer but exceeds the
    // usual int maximum of 2147483647.
    out = j.get<int>();
    return true;
}

bool AnimationFileReader::readBool(const Json& j, const std::string& where, bool& out) {
    if (!j.is_boolean()) {
        error(where, std::string("expected true or false, found ") + jsonTypeName(j));
        return false;
    }
    out = j.get<bool>();
    return true;
}

bool AnimationFileReader::readName(const Json& j, const std::string& where, std::string& out) {
    // The type is tested first because get throws when the value is not a string.
    if (!j.is_string() || j.get<std::string>().empty()) {
        error(where, std::string("expected a non-empty text, found ") +
                         (j.is_string() ? "an empty text" : jsonTypeName(j)));
        return false;
    }
    out = j.get<std::string>();
    return true;
}

}  // namespace platform
