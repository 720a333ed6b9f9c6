/*
 * Wraps the ad service for the game, with one live wrapper held in cachedInstance. Initialize
 * copies the placements, sends stored consent choices, then subscribes to and starts banners,
 * interstitials and rewarded videos in turn. From there control runs both ways: Show calls store a
 * callback and ask the service, and the service's events come back to the On handlers, which
 * deliver that callback, load the next interstitial or retry. Consent choices live in the
 * preference store and are sent on to the service only once adsInitialized is set.
 */
#include "ads/Advertisements.h"

#include <utility>

#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Application.h"
#include "platform/services/PreferenceStore.h"

namespace encerrado {

using platform::AdError;
using platform::AdService;
using platform::Log;
using platform::RewardPlacement;

void Advertisements::declare(platform::ClassBuilder<Advertisements>& c) { c.field("debug", &Advertisements::debug); }

// The cached wrapper is used while it is alive; otherwise the scenes are searched and the result
// cached. A null result is cached as well, which only means that the next call searches again.
Advertisements* Advertisements::Instance(const platform::Engine& engine) {
    if (Advertisements* live = cachedInstance.get(); live && !live->isDestroyed()) return live;
    Advertisements* found = engine.findObjectOfType<Advertisements>();
    cachedInstance = found;
    return found;
}

// One wrapper per run: a later copy (a scene loaded again) leaves at once,
// before it can subscribe anything.
void Advertisements::onCreate() {
    // The test against this matters: Instance may have found and cached this very wrapper before
    // its onCreate ran, and it must not destroy itself as its own duplicate.
    if (Advertisements* other = cachedInstance.get(); other && other != this && !other->isDestroyed()) {
        destroyOwnObject();
        return;
    }
    cachedInstance = this;
    // A child lasts as part of its persistent parent.
    if (!object().parent()) object().markPersistent();
    // The service is looked up at each pause or resume and not captured, so a missing one is
    // simply skipped.
    if (auto* application = engine().subsystem<platform::Application>())
        application->onPause(aliveToken(), [this](bool paused) {
            if (AdService* ads = service()) ads->notifyPause(paused);
        });
}

void Advertisements::onDestroy() {
    // The wrapper lives as long as the engine: with it goes the service it started.
    if (cachedInstance.get() == this) adsInitialized = false;
}

// Null when the engine has no such subsystem, so callers test it or first pass a check that does,
// as ShowInterstitial does with IsInterstitialAvailable.
AdService* Advertisements::service() const { return engine().subsystem<AdService>(); }
platform::PreferenceStore* Advertisements::preferences() const {
    return engine().subsystem<platform::PreferenceStore>();
}

void Advertisements::log(const std::string& text) const {
    if (debug) Log::info(describe() + text);
}

// Initialisation ---------------------------------------------------------------

void Advertisements::Initialize() {
    // Set even when no service is found below. From here on SetUserConsent and SetCCPAConsent also
    // try to send the choice instead of only storing it.
    adsInitialized = true;
    if (initialised_) return;  // handlers are subscribed once per wrapper
    // Set before the service is looked up, so a later call on this wrapper does not look for one
    // again.
    initialised_ = true;
    AdService* ads = service();
    if (!ads) {
        Log::warning(describe() + ": there is no ad service; no advertisement will be shown");
        return;
    }
    // Settings of the installation, never part of the program.
    const platform::AdConfiguration& settings = ads->configuration();
    appKey = settings.appKey;
    bannerPlacement = settings.bannerPlacement;
    interstitialPlacement = settings.interstitialPlacement;
    rewardedVideoPlacement = settings.rewardedVideoPlacement;

    // What the player chose in an earlier run reaches the service before any unit starts.
    ApplyStoredChoices();
    // For each unit the handlers come before the start, so that an event raised while the unit
    // starts is already heard. A unit that the service has already started is not started again.
    SubscribeBannerHandlers(*ads);
    if (!ads->started(platform::AdUnit::Banner)) ads->initialise(appKey, {"banner"});
    SubscribeInterstitialHandlers(*ads);
    if (!ads->started(platform::AdUnit::Interstitial)) ads->initialise(appKey, {"interstitial"});
    // The first interstitial is asked for here; later ones come from the close handler and the
    // delayed reloads. It follows the subscription so that its ready or failed event reaches this
    // wrapper.
    LoadInterstitial();
    SubscribeRewardedVideoHandlers(*ads);
    if (!ads->started(platform::AdUnit::RewardedVideo)) ads->initialise(appKey, {"rewardedvideo"});
}

namespace {
// A handler that a destroyed wrapper no longer hears.
template <class... Args>
std::function<void(Args...)> guarded(Advertisements* wrapper, void (Advertisements::*handler)(Args...)) {
    // Args are deduced from the handler's signature, so one template serves them all:
    // OnBannerAdLoadFailed gives const AdError&, OnRewardedVideoAvailabilityChanged gives bool.
    return [wrapper, handler](Args... args) {
        if (!wrapper->isDestroyed()) (wrapper->*handler)(args...);
    };
}
}  // namespace

void Advertisements::SubscribeBannerHandlers(AdService& ads) {
    platform::AdEvents& e = ads.events();
    // The returned subscriptions are kept in a member so that they last beyond this function.
    subscriptions_.push_back(e.bannerAdLoaded.subscribe(guarded(this, &Advertisements::OnBannerAdLoaded)));
    subscriptions_.push_back(e.bannerAdLoadFailed.subscribe(guarded(this, &Advertisements::OnBannerAdLoadFailed)));
    subscriptions_.push_back(e.bannerAdClicked.subscribe(guarded(this, &Advertisements::OnBannerAdClicked)));
    subscriptions_.push_back(
        e.bannerAdScreenPresented.subscribe(guarded(this, &Advertisements::OnBannerAdScreenPresented)));
    subscriptions_.push_back(
        e.bannerAdScreenDismissed.subscribe(guarded(this, &Advertisements::OnBannerAdScreenDismissed)));
    subscriptions_.push_back(
        e.bannerAdLeftApplication.subscribe(guarded(this, &Advertisements::OnBannerAdLeftApplication)));
}

void Advertisements::SubscribeInterstitialHandlers(AdService& ads) {
    platform::AdEvents& e = ads.events();
    subscriptions_.push_back(e.interstitialAdReady.subscribe(guarded(this, &Advertisements::OnInterstitialAdReady)));
    subscriptions_.push_back(
        e.interstitialAdLoadFailed.subscribe(guarded(this, &Advertisements::OnInterstitialAdLoadFailed)));
    subscriptions_.push_back(
        e.interstitialAdShowSucceeded.subscribe(guarded(this, &Advertisements::OnInterstitialAdShowSucceeded)));
    subscriptions_.push_back(
        e.interstitialAdShowFailed.subscribe(guarded(this, &Advertisements::OnInterstitialAdShowFailed)));
    subscriptions_.push_back(
        e.interstitialAdClicked.subscribe(guarded(this, &Advertisements::OnInterstitialAdClicked)));
    subscriptions_.push_back(e.interstitialAdOpened.subscribe(guarded(this, &Advertisements::OnInterstitialAdOpened)));
    subscriptions_.push_back(e.interstitialAdClosed.subscribe(guarded(this, &Advertisements::OnInterstitialAdClosed)));
}

void Advertisements::SubscribeRewardedVideoHandlers(AdService& ads) {
    platform::AdEvents& e = ads.events();
    subscriptions_.push_back(
        e.rewardedVideoAdOpened.subscribe(guarded(this, &Advertisements::OnRewardedVideoAdOpened)));
    subscriptions_.push_back(
        e.rewardedVideoAdClosed.subscribe(guarded(this, &Advertisements::OnRewardedVideoAdClosed)));
    subscriptions_.push_back(e.rewardedVideoAvailabilityChanged.subscribe(
        guarded(this, &Advertisements::OnRewardedVideoAvailabilityChanged)));
    subscriptions_.push_back(
        e.rewardedVideoAdStarted.subscribe(guarded(this, &Advertisements::OnRewardedVideoAdStarted)));
    subscriptions_.push_back(e.rewardedVideoAdEnded.subscribe(guarded(this, &Advertisements::OnRewardedVideoAdEnded)));
    subscriptions_.push_back(
        e.rewardedVideoAdRewarded.subscribe(guarded(this, &Advertisements::OnRewardedVideoAdRewarded)));
    subscriptions_.push_back(
        e.rewardedVideoAdShowFailed.subscribe(guarded(this, &Advertisements::OnRewardedVideoAdShowFailed)));
}

// Interstitials ----------------------------------------------------------------

void Advertisements::LoadInterstitial() {
    if (AdService* ads = service()) ads->loadInterstitial();
}

platform::Routine Advertisements::ReloadInterstitialAfter(double reloadTimer) {
    // The service is looked up after the wait, inside LoadInterstitial, and not before it.
    co_await platform::Seconds{reloadTimer};
    LoadInterstitial();
}

void Advertisements::ShowInterstitial(std::function<void()> callback) {
    // With none ready the callback is dropped without being called, and one stored by an earlier
    // show stays in place.
    if (!IsInterstitialAvailable()) return;
    // Stored before the show, so that a close event finds it however soon it comes. An empty
    // callback is allowed: the close handler tests it.
    interstitialClosedCallback = std::move(callback);
    service()->showInterstitial(interstitialPlacement);
}

bool Advertisements::IsInterstitialAvailable() {
    AdService* ads = service();
    return ads && ads->isInterstitialReady();
}

void Advertisements::OnInterstitialAdReady() { log(" InterstitialAdReadyEvent"); }

void Advertisements::OnInterstitialAdLoadFailed(const AdError&) {
    // With the default of 10, ten failures each start a reload 30 s later and the eleventh starts
    // none. The count returns to zero only when an interstitial is shown, not when one loads.
    if (interstitialLoadRetries >= maxInterstitialLoadRetries) return;
    ++interstitialLoadRetries;
    startRoutine(ReloadInterstitialAfter(interstitialReloadDelay), "ReloadInterstitialAfter");
}

void Advertisements::OnInterstitialAdShowSucceeded() {
    log(" Interstitial Showed");
    interstitialLoadRetries = 0;
}

// Not counted against the retries; the closed callback stays for the next close.
void Advertisements::OnInterstitialAdShowFailed(const AdError& error) {
    log(" Interstitial Failed To Show " + error.text());
    startRoutine(ReloadInterstitialAfter(interstitialReloadDelay), "ReloadInterstitialAfter");
}

void Advertisements::OnInterstitialAdClicked() { log(" InterstitialAdClickedEvent"); }
void Advertisements::OnInterstitialAdOpened() { log(" InterstitialAdOpenedEvent"); }

void Advertisements::OnInterstitialAdClosed() {
    // The next interstitial is asked for before the callback runs, so loading is under way
    // whatever the callback does.
    LoadInterstitial();
    // Taken out first: the callback may ask for the next one.
    if (std::function<void()> closed = std::exchange(interstitialClosedCallback, nullptr)) closed();
}

// Rewarded videos ----------------------------------------------------------------

void Advertisements::ShowRewardedVideo(RewardedClosedCallback callback) {
    // As with interstitials, a callback given when no video is available is dropped uncalled, so
    // the caller hears nothing and must not wait for an answer.
    if (!IsRewardVideoAvailable()) return;
    rewardedClosedCallback = std::move(callback);
    service()->showRewardedVideo(rewardedVideoPlacement);
}

bool Advertisements::IsRewardVideoAvailable() {
    AdService* ads = service();
    return ads && ads->isRewardedVideoAvailable();
}

void Advertisements::OnRewardedVideoAdOpened() { log(" RewardedVideoAdOpenedEvent"); }

void Advertisements::OnRewardedVideoAdClosed() {
    // The reward is read and cleared before the callback runs, because the callback may show
    // another video, which must start with no reward pending. A video closed without a reward
    // event gives false.
    const bool rewarded = rewardEarned;
    rewardEarned = false;
    if (RewardedClosedCallback closed = std::exchange(rewardedClosedCallback, nullptr)) closed(rewarded);
}

void Advertisements::OnRewardedVideoAvailabilityChanged(bool available) {
    log(std::string(" RewardedVideoAvailabilityChangedEvent ") + (available ? "True" : "False"));
}

void Advertisements::OnRewardedVideoAdStarted() { log(" RewardedVideoAdStartedEvent"); }
void Advertisements::OnRewardedVideoAdEnded() { log(" RewardedVideoAdEndedEvent"); }

void Advertisements::OnRewardedVideoAdRewarded(const RewardPlacement& placement) {
    log(" RewardedVideoAdRewardedEvent " + placement.text());
    // Only remembered here; the close handler passes it on. A reward therefore has to arrive
    // before the close to be reported with it.
    rewardEarned = true;
}

void Advertisements::OnRewardedVideoAdShowFailed(const AdError& error) {
    log(" RewardedVideoAdShowFailedEvent " + error.text());
}

// Banners ------------------------------------------------------------------------

void Advertisements::ShowBanner(BannerPosition position, BannerType type) {
    // Clears what an earlier HideBanner left behind; otherwise the new banner would be removed as
    // soon as it loaded.
    stopLoadingBanners = false;
    LoadBanner(position, type, [this](bool loaded, BannerPosition p, BannerType t) { OnBannerLoadResult(loaded, p, t); });
}

void Advertisements::LoadBanner(BannerPosition position, BannerType type, BannerLoadCallback callback) {
    // The request is stored before the service is asked, since the result events carry no position
    // or type and DeliverBannerResult takes them from these fields. A newer request replaces the
    // callback of one still waiting.
    bannerLoadCallback = std::move(callback);
    bannerPosition = position;
    bannerType = type;
    // The old banner goes first, which also resets bannerOnScreen: it stays false until the new
    // one has loaded.
    RemoveBanner();
    AdService* ads = service();
    if (!ads) return;
    // SmartBanner and Adaptive both ask for "SMART".
    const char* size = type == BannerType::Banner ? "BANNER" : "SMART";
    // The service gets 1 for TOP and 2 for BOTTOM, not the enum's own 0 and 1.
    const int positionCode = position == BannerPosition::BOTTOM ? 2 : 1;
    ads->loadBanner(size, positionCode, bannerPlacement);
}

void Advertisements::RemoveBanner() {
    bannerOnScreen = false;
    if (AdService* ads = service()) ads->destroyBanner();
}

// Taken out of its field before the call, which may store a new request's.
void Advertisements::DeliverBannerResult(bool loaded) {
    if (BannerLoadCallback result = std::exchange(bannerLoadCallback, nullptr))
        result(loaded, bannerPosition, bannerType);
}

void Advertisements::OnBannerLoadResult(bool loaded, BannerPosition position, BannerType type) {
    if (loaded) {
        // One that finishes loading after the hide is not let onto the screen.
        if (stopLoadingBanners) {
            RemoveBanner();
            return;
        }
        bannerOnScreen = true;
        if (debug) Log::info("Banner is on screen");
        return;
    }
    // This is where the retries end: HideBanner raises the flag and the next failure stops here.
    if (stopLoadingBanners) {
        Log::info("Stop Loading Banners");
        return;
    }
    // A failed load is asked for again with the same position and type. DeliverBannerResult has
    // already emptied the callback field, so the one stored here survives.
    LoadBanner(position, type, [this](bool l, BannerPosition p, BannerType t) { OnBannerLoadResult(l, p, t); });
}

void Advertisements::HideBanner() {
    // Removing the banner does not take back a load under way; the flag makes OnBannerLoadResult
    // discard its result.
    stopLoadingBanners = true;
    RemoveBanner();
}

void Advertisements::OnBannerAdLoaded() { DeliverBannerResult(true); }
// The cause of the failure is not passed on: the retry is the same for each error.
void Advertisements::OnBannerAdLoadFailed(const AdError&) { DeliverBannerResult(false); }
void Advertisements::OnBannerAdClicked() { log(" BannerAdClickedEvent"); }
void Advertisements::OnBannerAdScreenPresented() { log(" BannerAdScreenPresentedEvent"); }
void Advertisements::OnBannerAdScreenDismissed() { log(" BannerAdScreenDismissedEvent"); }
void Advertisements::OnBannerAdLeftApplication() { log(" BannerAdLeftApplicationEvent"); }

// Consent and do-not-sell ----------------------------------------------------------

void Advertisements::SetUserConsent(bool accept) {
    // 1 and 2 are the values of Accept and Deny, and GetConsentStatus reads them back. Changing
    // them would misread choices already stored.
    if (auto* store = preferences()) store->setInt(userConsentKey, accept ? 1 : 2);
    // Before Initialize the choice is only stored, and ApplyStoredChoices picks it up at the
    // start.
    if (adsInitialized) ApplyUserConsent(GetConsentStatus(userConsentKey));
}

void Advertisements::SetCCPAConsent(bool accept) {
    if (auto* store = preferences()) store->setInt(ccpaConsentKey, accept ? 1 : 2);
    if (adsInitialized) ApplyCcpaConsent(GetConsentStatus(ccpaConsentKey));
}

// A stored number other than 1 or 2 (a damaged store) counts as never set.
Advertisements::UserConsent Advertisements::GetConsentStatus(const char* key) {
    platform::PreferenceStore* store = preferences();
    if (!store || !store->hasKey(key)) return UserConsent::Unset;
    switch (store->getInt(key)) {
    case 1: return UserConsent::Accept;
    case 2: return UserConsent::Deny;
    default: return UserConsent::Unset;
    }
}

void Advertisements::ApplyUserConsent(UserConsent status) {
    // Only Deny withholds consent: Unset is sent as true, just like Accept.
    if (AdService* ads = service()) ads->setConsent(status != UserConsent::Deny);
}

void Advertisements::ApplyCcpaConsent(UserConsent status) {
    // Accept here means accepting do-not-sell: a stored 1 sends "true" and a stored 2 sends
    // "false". Unset would also send "true", which is why ApplyStoredChoices leaves it out.
    if (AdService* ads = service()) ads->setSetting("do_not_sell", status != UserConsent::Deny ? "true" : "false");
}

// A refusal of consent, and any do-not-sell choice, stored in an earlier run;
// an unset or accepted consent sends nothing.
void Advertisements::ApplyStoredChoices() {
    if (GetConsentStatus(userConsentKey) == UserConsent::Deny) ApplyUserConsent(UserConsent::Deny);
    if (const UserConsent ccpa = GetConsentStatus(ccpaConsentKey); ccpa != UserConsent::Unset) ApplyCcpaConsent(ccpa);
}

bool Advertisements::UserConsentWasSet() {
    platform::PreferenceStore* store = preferences();
    // Tests only that the key exists, so a refusal counts as set and AdsManager does not overwrite
    // it with an acceptance.
    return store && store->hasKey(userConsentKey);
}

bool Advertisements::UserCCPAWasSet() {
    platform::PreferenceStore* store = preferences();
    return store && store->hasKey(ccpaConsentKey);
}

}  // namespace encerrado
