#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ads/AdSubscription.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class AdService;
class PreferenceStore;
struct AdError;
struct RewardPlacement;
}  // namespace platform

namespace encerrado {

// The game's only contact with the ad-mediation service: it starts the
// service, keeps one interstitial loaded, shows interstitials and rewarded
// videos when asked, loads and removes the banner, keeps the player's
// consent and do-not-sell choices, and forwards pause and resume. It never
// shows anything on its own: the policy (AdsManager) decides.
class Advertisements : public platform::Component {
public:
    enum class UserConsent { Unset = 0, Accept = 1, Deny = 2 };
    enum class BannerPosition { TOP = 0, BOTTOM = 1 };
    enum class BannerType { Banner = 0, SmartBanner = 1, Adaptive = 2 };

    using BannerLoadCallback = std::function<void(bool loaded, BannerPosition, BannerType)>;
    using RewardedClosedCallback = std::function<void(bool rewarded)>;

    static constexpr double interstitialReloadDelay = 30;
    static constexpr const char* userConsentKey = "UserConsent";
    static constexpr const char* ccpaConsentKey = "CcpaConsent";

    static void declare(platform::ClassBuilder<Advertisements>& c);

    // True from the first Initialize of the run on.
    static inline bool adsInitialized = false;
    static inline platform::Ref<Advertisements> cachedInstance;
    // The live wrapper: the one that was created, else the first in the loaded scenes.
    static Advertisements* Instance(const platform::Engine& engine);

    bool debug = false;
    int maxInterstitialLoadRetries = 10;

    void Initialize();
    void ShowInterstitial(std::function<void()> callback);
    bool IsInterstitialAvailable();
    void ShowRewardedVideo(RewardedClosedCallback callback);
    bool IsRewardVideoAvailable();
    void ShowBanner(BannerPosition position, BannerType type);
    void HideBanner();
    bool IsBannerOnScreen() const { return bannerOnScreen; }
    void SetUserConsent(bool accept);
    void SetCCPAConsent(bool accept);
    bool UserConsentWasSet();
    bool UserCCPAWasSet();

    // State, as the tests read it.
    int interstitialRetries() const { return interstitialLoadRetries; }
    bool rewardPending() const { return rewardEarned; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    platform::AdService* service() const;
    platform::PreferenceStore* preferences() const;
    void log(const std::string& text) const;

    void LoadInterstitial();
    platform::Routine ReloadInterstitialAfter(double reloadTimer);
    void LoadBanner(BannerPosition position, BannerType type, BannerLoadCallback callback);
    void OnBannerLoadResult(bool loaded, BannerPosition position, BannerType type);
    void DeliverBannerResult(bool loaded);
    void RemoveBanner();

    UserConsent GetConsentStatus(const char* key);
    void ApplyUserConsent(UserConsent status);
    void ApplyCcpaConsent(UserConsent status);
    void ApplyStoredChoices();

    // The service's events.
    void OnBannerAdLoaded();
    void OnBannerAdLoadFailed(const platform::AdError& error);
    void OnBannerAdClicked();
    void OnBannerAdScreenPresented();
    void OnBannerAdScreenDismissed();
    void OnBannerAdLeftApplication();
    void OnInterstitialAdReady();
    void OnInterstitialAdLoadFailed(const platform::AdError& error);
    void OnInterstitialAdShowSucceeded();
    void OnInterstitialAdShowFailed(const platform::AdError& error);
    void OnInterstitialAdClicked();
    void OnInterstitialAdOpened();
    void OnInterstitialAdClosed();
    void OnRewardedVideoAdOpened();
    void OnRewardedVideoAdClosed();
    void OnRewardedVideoAvailabilityChanged(bool available);
    void OnRewardedVideoAdStarted();
    void OnRewardedVideoAdEnded();
    void OnRewardedVideoAdRewarded(const platform::RewardPlacement& placement);
    void OnRewardedVideoAdShowFailed(const platform::AdError& error);

    void SubscribeBannerHandlers(platform::AdService& ads);
    void SubscribeInterstitialHandlers(platform::AdService& ads);
    void SubscribeRewardedVideoHandlers(platform::AdService& ads);

    std::string appKey;
    std::string bannerPlacement;
    std::string interstitialPlacement;
    std::string rewardedVideoPlacement;
    BannerLoadCallback bannerLoadCallback;
    BannerPosition bannerPosition = BannerPosition::TOP;
    BannerType bannerType = BannerType::Banner;
    std::function<void()> interstitialClosedCallback;
    int interstitialLoadRetries = 0;
    RewardedClosedCallback rewardedClosedCallback;
    bool rewardEarned = false;
    bool stopLoadingBanners = false;
    bool bannerOnScreen = false;

    // Once per wrapper: a second Initialize subscribes nothing again.
    bool initialised_ = false;
    std::vector<platform::AdSubscription> subscriptions_;
};

}  // namespace encerrado
