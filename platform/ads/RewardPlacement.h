#pragma once

#include <string>

namespace platform {

// What a rewarded video grants: the placement it was shown for, and the
// reward's name and amount.
struct RewardPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;

    // The reward alone: placement names are configuration and stay out of logs.
    std::string text() const { return rewardName + " x " + std::to_string(rewardAmount); }
    friend bool operator==(const RewardPlacement&, const RewardPlacement&) = default;
};

}  // namespace platform
