#pragma once

#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

// The advertising policy: when the game shows an advertisement. The game
// calls it at a few fixed points (an hour lost, game over, resume, back to
// the menu, ghost mode); the ad wrapper (Advertisements) does the showing.
// It also starts the wrapper when it is created, assuming consent when the
// player never set it.
class AdsManager : public platform::Component {
public:
    // The least time between two advertisements that CheckAd asks for.
    static constexpr double minimumAdInterval = 40;
    // How long before a ghost-mode advertisement its notice comes.
    static constexpr double noticeLead = 5;
    static constexpr const char* ghostModeRoutine = "GhostModeAds";
    static constexpr const char* adAmountKey = "adAmount";
    static constexpr const char* rewardedAdAmountKey = "rewardedAdAmount";

    static void declare(platform::ClassBuilder<AdsManager>& c);

    static inline platform::Ref<AdsManager> instance;

    bool startUpAdShown = false;
    double nextAdTime = 0;  // game time
    int ghostModeAdInterval = 150;

    // An interstitial when the interval is over and one is ready.
    void CheckAd();
    // An interstitial if one is ready; counted and restarting the interval either way.
    void ShowAd();
    void OnBackToMenu();
    void OnStartGhostMode();
    void OnStopGhostModeAds();
    bool isAdReady();
    bool isRewardedAdReady();
    void ShowRewardedAd();
    void CalculateNextAdTime();
    void ShowStartUpAd();

    // The ghost-mode loops running now.
    int ghostModeLoops() const;

protected:
    void onCreate() override;

private:
    void InitializeAds();
    platform::Routine GhostModeAds();
    void OnRewardedAdResult(bool rewarded) {}
    void addOne(const char* key);

    std::vector<platform::RoutineHandle> ghostLoops_;
};

}  // namespace encerrado
