/*
 * Turns the service's typed events into one flat list of entries that tests can compare by name,
 * value and frame. attach subscribes a handler to each event through listen, and valueText picks
 * the text form by the event's argument type. Entries are appended in delivery order across all
 * events, so the order of different events can be checked as well.
 */
#include "tests/platform/ads/AdEventRecorder.h"

#include <algorithm>

namespace ads_testing {

namespace {
// Chosen when an event has no arguments: the pack expands to an empty call and the entry's value
// stays empty.
std::string valueText() { return {}; }
std::string valueText(bool b) { return b ? "true" : "false"; }
std::string valueText(const platform::AdError& e) { return e.text(); }
std::string valueText(const platform::RewardPlacement& r) {
    // A reward of 25 coins for rv-placement reads as "rv-placement/coins/25", the form the show
    // tests compare against.
    return r.placementName + "/" + r.rewardName + "/" + std::to_string(r.rewardAmount);
}
}  // namespace

template <class... Args>
void AdEventRecorder::listen(platform::AdEvent<Args...>& event, const char* name) {
    // The handler keeps this and the bare name pointer, so the recorder must stay at its address
    // while subscribed and the name must outlive the subscription, as the literals in attach do.
    // The frame is read at delivery, not when the event was caused.
    subscriptions_.push_back(event.subscribe([this, name](Args... args) {
        entries_.push_back({name, valueText(args...), service_->frame()});
    }));
}

void AdEventRecorder::attach(platform::AdService& service) {
    // Set before subscribing, because the handlers read the frame through it. Attaching again
    // without detach would add a second set of handlers and record each delivery twice.
    service_ = &service;
    platform::AdEvents& e = service.events();
    listen(e.bannerAdLoaded, "bannerAdLoaded");
    listen(e.bannerAdLoadFailed, "bannerAdLoadFailed");
    listen(e.bannerAdClicked, "bannerAdClicked");
    listen(e.bannerAdScreenPresented, "bannerAdScreenPresented");
    listen(e.bannerAdScreenDismissed, "bannerAdScreenDismissed");
    listen(e.bannerAdLeftApplication, "bannerAdLeftApplication");
    listen(e.interstitialAdReady, "interstitialAdReady");
    listen(e.interstitialAdLoadFailed, "interstitialAdLoadFailed");
    listen(e.interstitialAdShowSucceeded, "interstitialAdShowSucceeded");
    listen(e.interstitialAdShowFailed, "interstitialAdShowFailed");
    listen(e.interstitialAdClicked, "interstitialAdClicked");
    listen(e.interstitialAdOpened, "interstitialAdOpened");
    listen(e.interstitialAdClosed, "interstitialAdClosed");
    listen(e.rewardedVideoAdOpened, "rewardedVideoAdOpened");
    listen(e.rewardedVideoAdClosed, "rewardedVideoAdClosed");
    listen(e.rewardedVideoAvailabilityChanged, "rewardedVideoAvailabilityChanged");
    listen(e.rewardedVideoAdStarted, "rewardedVideoAdStarted");
    listen(e.rewardedVideoAdEnded, "rewardedVideoAdEnded");
    listen(e.rewardedVideoAdRewarded, "rewardedVideoAdRewarded");
    listen(e.rewardedVideoAdShowFailed, "rewardedVideoAdShowFailed");
}

std::vector<std::string> AdEventRecorder::names() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_) out.push_back(e.name);
    return out;
}

int AdEventRecorder::count(const std::string& name) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; }));
}

std::vector<std::uint64_t> AdEventRecorder::frames(const std::string& name) const {
    std::vector<std::uint64_t> out;
    for (const Entry& e : entries_)
        if (e.name == name) out.push_back(e.frame);
    return out;
}

}  // namespace ads_testing
