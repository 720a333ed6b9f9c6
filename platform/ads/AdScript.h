#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "platform/ads/AdError.h"
#include "platform/ads/AdUnit.h"

namespace platform {

// How long a scripted answer takes: at least `frames` frames and `seconds`
// of game time after the call. An answer always comes on a later frame.
struct AdDelay {
    int frames = 1;
    double seconds = 0;

    static AdDelay afterFrames(int frames) { return {frames, 0}; }
    static AdDelay afterSeconds(double seconds) { return {1, seconds}; }
};

// How the service answers one load.
struct AdLoadOutcome {
    bool fills = true;
    AdDelay delay;
    AdError error;  // when it does not fill

    static AdLoadOutcome fill(AdDelay delay = {}) { return {true, delay, {}}; }
    static AdLoadOutcome fail(AdError error, AdDelay delay = {}) { return {false, delay, std::move(error)}; }
    // No advertisement ever comes: the load fails for lack of fill.
    static AdLoadOutcome never(AdDelay delay = {}) {
        return {false, delay, {AdError::noFill, "no advertisement to fill the request"}};
    }
};

// How the service answers one show of a ready interstitial or rewarded video.
struct AdShowOutcome {
    bool shows = true;
    AdError error;                          // when it fails
    std::optional<int> closesAfterFrames;  // closes by itself at the end of that many frames

    static AdShowOutcome shown() { return {}; }
    static AdShowOutcome shownFor(int frames) { return {true, {}, frames}; }
    static AdShowOutcome failed(AdError error) { return {false, std::move(error), std::nullopt}; }
};

// What the stand-in service does next, as a test (or a desktop run) sets it:
// the fill of each ad unit, the results of shows and the reward of a
// rewarded video. Unscripted, every load fills on the next frame, every show
// succeeds and stays up until it is closed, and closing a rewarded video
// grants one "reward".
class AdScript {
public:
    AdScript();

    // Every later load of the unit, once the queued ones are used up.
    void setLoads(AdUnit unit, AdLoadOutcome outcome);
    // The next loads of the unit, in order, before the default.
    void queueLoad(AdUnit unit, AdLoadOutcome outcome);
    // Shows of interstitials and rewarded videos, the same way.
    void setShows(AdUnit unit, AdShowOutcome outcome);
    void queueShow(AdUnit unit, AdShowOutcome outcome);

    void setReward(std::string name, int amount);
    // Closing a rewarded video grants its reward (watched to the end) or not (left early).
    void setRewardOnClose(bool granted) { rewardOnClose_ = granted; }
    const std::string& rewardName() const { return rewardName_; }
    int rewardAmount() const { return rewardAmount_; }
    bool rewardOnClose() const { return rewardOnClose_; }

    // The service's side: the answer to the next load or show.
    AdLoadOutcome takeLoad(AdUnit unit);
    AdShowOutcome takeShow(AdUnit unit);

private:
    struct Plan {
        std::deque<AdLoadOutcome> loads;
        AdLoadOutcome defaultLoad = AdLoadOutcome::fill();
        std::deque<AdShowOutcome> shows;
        AdShowOutcome defaultShow = AdShowOutcome::shown();
    };
    Plan& plan(AdUnit unit) { return plans_[static_cast<size_t>(unit)]; }

    std::array<Plan, 3> plans_;
    std::string rewardName_ = "reward";
    int rewardAmount_ = 1;
    bool rewardOnClose_ = true;
};

}  // namespace platform
