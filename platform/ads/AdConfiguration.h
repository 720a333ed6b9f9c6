#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The application key and placement names the game's ad wrapper passes to
// the service. They are settings of the installation, read once at start
// from a file in the data folder and from the environment (which wins, value
// by value); they are never built into the program and never logged. The
// stand-in service needs none of them: every value may be empty.
//
// File (data folder, "ads.json"), every key optional:
//   { "appKey": "...", "bannerPlacement": "...",
//     "interstitialPlacement": "...", "rewardedVideoPlacement": "..." }
// Environment: ENCERRADO_ADS_APP_KEY, ENCERRADO_ADS_BANNER_PLACEMENT,
//   ENCERRADO_ADS_INTERSTITIAL_PLACEMENT, ENCERRADO_ADS_REWARDED_VIDEO_PLACEMENT.
//
// A damaged file (not a JSON object, a value that is not a short text, too
// large, not a regular file) is read as empty, with one log line that shows
// nothing of its content.
struct AdConfiguration {
    std::string appKey;
    std::string bannerPlacement;
    std::string interstitialPlacement;
    std::string rewardedVideoPlacement;

    static constexpr const char* fileName = "ads.json";
    static constexpr std::uintmax_t maxFileSize = 16 * 1024;
    static constexpr std::size_t maxValueLength = 512;

    // A variable's value, or none when it is not set.
    using Environment = std::function<std::optional<std::string>(const char* name)>;
    static std::optional<std::string> processEnvironment(const char* name);

    static AdConfiguration read(const std::filesystem::path& file, const Environment& environment);
    // The data folder's file and the process's environment.
    static AdConfiguration readAtStart();
};

}  // namespace platform
