#pragma once

#include "platform/ads/AdError.h"
#include "platform/ads/AdEvent.h"
#include "platform/ads/RewardPlacement.h"

namespace platform {

// Every event the ad service reports, by ad unit. A handler subscribed
// before an ad unit is initialised gets that unit's events from then on.
struct AdEvents {
    // Banner.
    AdEvent<> bannerAdLoaded;
    AdEvent<const AdError&> bannerAdLoadFailed;
    AdEvent<> bannerAdClicked;
    AdEvent<> bannerAdScreenPresented;
    AdEvent<> bannerAdScreenDismissed;
    AdEvent<> bannerAdLeftApplication;

    // Interstitial.
    AdEvent<> interstitialAdReady;
    AdEvent<const AdError&> interstitialAdLoadFailed;
    AdEvent<> interstitialAdShowSucceeded;
    AdEvent<const AdError&> interstitialAdShowFailed;
    AdEvent<> interstitialAdClicked;
    AdEvent<> interstitialAdOpened;
    AdEvent<> interstitialAdClosed;

    // Rewarded video.
    AdEvent<> rewardedVideoAdOpened;
    AdEvent<> rewardedVideoAdClosed;
    AdEvent<bool> rewardedVideoAvailabilityChanged;
    AdEvent<> rewardedVideoAdStarted;
    AdEvent<> rewardedVideoAdEnded;
    AdEvent<const RewardPlacement&> rewardedVideoAdRewarded;
    AdEvent<const AdError&> rewardedVideoAdShowFailed;
};

}  // namespace platform
