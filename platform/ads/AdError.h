#pragma once

#include <string>

namespace platform {

// An error the ad service reports with a failed load or show.
struct AdError {
    int code = 0;
    std::string description;

    // "code : description"
    std::string text() const { return std::to_string(code) + " : " + description; }
    friend bool operator==(const AdError&, const AdError&) = default;

    // The service's own codes; scripted failures may use any other.
    static constexpr int noFill = 1001;
    static constexpr int notReady = 1002;
    static constexpr int alreadyShowing = 1003;
    static constexpr int unknownBannerSize = 1004;
    static constexpr int unknownBannerPosition = 1005;
};

}  // namespace platform
