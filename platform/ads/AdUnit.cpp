/*
 * Maps ad units to names and back; both directions use the switch in adUnitName, so they cannot
 * disagree.
 */
#include "platform/ads/AdUnit.h"

namespace platform {

std::string_view adUnitName(AdUnit unit) {
    switch (unit) {
        case AdUnit::Banner: return "banner";
        case AdUnit::Interstitial: return "interstitial";
        case AdUnit::RewardedVideo: return "rewardedvideo";
    }
    return "";
}

std::optional<AdUnit> adUnitFromName(std::string_view name) {
    for (AdUnit unit : {AdUnit::Banner, AdUnit::Interstitial, AdUnit::RewardedVideo})
        if (adUnitName(unit) == name) return unit;
    // The match is exact, case included: "Banner" finds nothing.
    return std::nullopt;
}

}  // namespace platform
