/*
 * Builds the ad settings in two layers: readFile gives the file's values, then read lays the
 * environment's over them. One table of entries drives both passes, so a new setting needs its
 * field and one row here. Bad input never stops the start: it costs a log line and leaves values
 * empty or as they were.
 */
#include "platform/ads/AdConfiguration.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// The member pointer lets both loops write to the right field without naming it.
struct Entry {
    const char* key;          // in the file
    const char* variable;     // in the environment
    std::string AdConfiguration::*value;
};

constexpr Entry entries[] = {
    {"appKey", "ENCERRADO_ADS_APP_KEY", &AdConfiguration::appKey},
    {"bannerPlacement", "ENCERRADO_ADS_BANNER_PLACEMENT", &AdConfiguration::bannerPlacement},
    {"interstitialPlacement", "ENCERRADO_ADS_INTERSTITIAL_PLACEMENT", &AdConfiguration::interstitialPlacement},
    {"rewardedVideoPlacement", "ENCERRADO_ADS_REWARDED_VIDEO_PLACEMENT", &AdConfiguration::rewardedVideoPlacement},
};

// Length is counted in bytes and an empty text passes. The unsigned char matters: bytes of 0x80
// and above, as in UTF-8 letters, would be negative in a signed char and fail the control
// character test.
bool acceptable(const std::string& value) {
    if (value.size() > AdConfiguration::maxValueLength) return false;
    for (unsigned char c : value)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

// The file's values, or nothing when it is missing or damaged. Nothing of the
// content reaches the log: the parser's own messages quote it.
std::optional<AdConfiguration> readFile(const std::filesystem::path& file) {
    // The error code overloads report failures here instead of throwing.
    std::error_code ec;
    // A missing file is a normal case: it gives empty values and no warning.
    if (file.empty() || !std::filesystem::exists(file, ec)) return AdConfiguration{};
    const auto damaged = [&](const char* why) {
        Log::warning("ad configuration '" + file.string() + "' " + why + "; its values are ignored");
        return std::nullopt;
    };
    if (!std::filesystem::is_regular_file(file, ec)) return damaged("is not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // The size is checked before reading, so an oversized file never gets into memory.
    if (ec || size > AdConfiguration::maxFileSize) return damaged("is too large");
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) return damaged("cannot be read");
    // With exceptions off, a syntax error gives a discarded value, which is not an object and so
    // fails the next test.
    const nlohmann::json data = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!data.is_object()) return damaged("is damaged");
    AdConfiguration out;
    for (const Entry& e : entries) {
        auto it = data.find(e.key);
        if (it == data.end()) continue;
        // One bad value rejects the whole file, including the values already copied to out.
        if (!it->is_string() || !acceptable(it->get_ref<const std::string&>())) return damaged("is damaged");
        out.*e.value = it->get<std::string>();
    }
    return out;
}

}  // namespace

std::optional<std::string> AdConfiguration::processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

AdConfiguration AdConfiguration::read(const std::filesystem::path& file, const Environment& environment) {
    AdConfiguration out = readFile(file).value_or(AdConfiguration{});
    if (!environment) return out;
    for (const Entry& e : entries) {
        const std::optional<std::string> value = environment(e.variable);
        // A variable set to nothing counts as unset, so it cannot blank a value from the file.
        if (!value || value->empty()) continue;
        if (!acceptable(*value)) {
            Log::warning(std::string("the environment's ") + e.variable + " is not a short text; it is ignored");
            // Unlike in the file, a bad value here loses only itself; the file's value stays.
            continue;
        }
        out.*e.value = *value;
    }
    return out;
}

AdConfiguration AdConfiguration::readAtStart() { return read(DataFolder::file(fileName), processEnvironment); }

}  // namespace platform
