/*
 * Decides when interstitials and rewarded videos are asked for and counts the requests;
 * Advertisements does the showing. Creation starts the wrapper. After that, timed requests enter
 * through CheckAd, which respects nextAdTime, while OnBackToMenu calls ShowAd whatever the time.
 * The ghost-mode loop keeps its own timing but also ends in ShowAd, so its advertisements push
 * nextAdTime forward for CheckAd too.
 */
#include "ads/AdsManager.h"

#include <algorithm>
#include <limits>

#include "ads/Advertisements.h"
#include "ads/AvisoGhostModeAd.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/PreferenceStore.h"

namespace encerrado {

void AdsManager::declare(platform::ClassBuilder<AdsManager>& c) {
    c.method("CheckAd", &AdsManager::CheckAd)
        .method("ShowAd", &AdsManager::ShowAd)
        .method("OnBackToMenu", &AdsManager::OnBackToMenu)
        .method("OnStartGhostMode", &AdsManager::OnStartGhostMode)
        .method("OnStopGhostModeAds", &AdsManager::OnStopGhostModeAds)
        .method("ShowRewardedAd", &AdsManager::ShowRewardedAd)
        .method("CalculateNextAdTime", &AdsManager::CalculateNextAdTime)
        .method("ShowStartUpAd", &AdsManager::ShowStartUpAd);
}

// A second copy would start the wrapper again: it goes before it does.
void AdsManager::onCreate() {
    if (!publishPersistent(instance)) return;
    InitializeAds();
}

void AdsManager::InitializeAds() {
    // Looked up in the scenes when not cached, so the wrapper's own onCreate need not have run
    // yet.
    Advertisements* ads = Advertisements::Instance(engine());
    if (!ads) {
        platform::Log::warning(describe() + ": there is no Advertisements in the loaded scenes");
        return;
    }
    // The service is not started yet: the acceptance is only stored.
    if (!ads->UserConsentWasSet()) ads->SetUserConsent(true);
    ads->Initialize();
}

void AdsManager::ShowAd() {
    if (Advertisements* ads = Advertisements::Instance(engine())) ads->ShowInterstitial(nullptr);
    addOne(adAmountKey);
    CalculateNextAdTime();
}

void AdsManager::CheckAd() {
    // With an advertisement at 100 s, nextAdTime is 140 and calls before then return. When none is
    // ready nextAdTime stays put, so the next call tries again.
    if (engine().time().now() < nextAdTime) return;
    if (isAdReady()) ShowAd();
}

void AdsManager::OnBackToMenu() {
    // The loops end first, so no ghost-mode advertisement follows the player into the menu.
    OnStopGhostModeAds();
    ShowAd();
}

void AdsManager::CalculateNextAdTime() {
    nextAdTime = engine().time().now() + minimumAdInterval;
}

void AdsManager::ShowStartUpAd() {
    if (!startUpAdShown) startUpAdShown = true;
}

bool AdsManager::isAdReady() {
    Advertisements* ads = Advertisements::Instance(engine());
    return ads && ads->IsInterstitialAvailable();
}

bool AdsManager::isRewardedAdReady() {
    Advertisements* ads = Advertisements::Instance(engine());
    return ads && ads->IsRewardVideoAvailable();
}

void AdsManager::ShowRewardedAd() {
    if (Advertisements* ads = Advertisements::Instance(engine()))
        ads->ShowRewardedVideo([self = platform::Ref<AdsManager>(this)](bool rewarded) {
            // The video closes well after this call returns, so the manager is reached through a
            // Ref and tested then.
            if (AdsManager* policy = self.get()) policy->OnRewardedAdResult(rewarded);
        });
    addOne(rewardedAdAmountKey);
}

// Stops at the largest number rather than wrapping round.
void AdsManager::addOne(const char* key) {
    platform::PreferenceStore* store = engine().subsystem<platform::PreferenceStore>();
    if (!store) return;
    // A missing key counts from 0.
    const int amount = store->getInt(key, 0);
    store->setInt(key, amount < std::numeric_limits<int>::max() ? amount + 1 : amount);
}

// Ghost mode ---------------------------------------------------------------------

void AdsManager::OnStartGhostMode() {
    // Ended loops are dropped here, or the list would grow with each start.
    std::erase_if(ghostLoops_, [this](platform::RoutineHandle h) { return !engine().routines().isRunning(h); });
    const platform::RoutineHandle loop = startRoutine(GhostModeAds(), ghostModeRoutine);
    if (loop) ghostLoops_.push_back(loop);
}

void AdsManager::OnStopGhostModeAds() {
    stopRoutines(ghostModeRoutine);
    ghostLoops_.clear();
}

int AdsManager::ghostModeLoops() const {
    return static_cast<int>(std::count_if(ghostLoops_.begin(), ghostLoops_.end(), [this](platform::RoutineHandle h) {
        return engine().routines().isRunning(h);
    }));
}

platform::Routine AdsManager::GhostModeAds() {
    for (;;) {
        // With the defaults this waits 150 - 5 = 145 s, then 5 s more after the notice. The
        // interval is read again each round, so a change takes effect in the next one.
        co_await platform::Seconds{ghostModeAdInterval - noticeLead};
        if (AvisoGhostModeAd* aviso = engine().findObjectOfType<AvisoGhostModeAd>()) aviso->Activar();
        co_await platform::Seconds{noticeLead};
        // When none is ready this round passes without one, although the notice was given.
        if (isAdReady()) ShowAd();
        co_await platform::NextFrame{};
    }
}

}  // namespace encerrado
