#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The three kinds of advertisement the service handles, each started on its own.
enum class AdUnit { Banner, Interstitial, RewardedVideo };

// "banner", "interstitial", "rewardedvideo": the names initialisation takes.
std::string_view adUnitName(AdUnit unit);
std::optional<AdUnit> adUnitFromName(std::string_view name);

}  // namespace platform
