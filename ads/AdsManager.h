#pragma once

#include "platform/core/Component.h"

namespace encerrado {

// The advertising policy: when the game shows an advertisement. For now only
// its instance and the calls the options and the HUD make, counted; the
// policy itself (intervals, the ghost-mode timer and its notice) comes with
// the ad wrapper.
class AdsManager : public platform::Component {
public:
    static inline platform::Ref<AdsManager> instance;

    void OnStartGhostMode() { ++ghostModeStarts_; }
    int ghostModeStarts() const { return ghostModeStarts_; }
    // An interstitial is asked for (the resume button, and going back to the menu).
    void ShowAd() { ++adRequests_; }
    int adRequests() const { return adRequests_; }
    void OnBackToMenu() {
        ++backToMenus_;
        ShowAd();
    }
    int backToMenus() const { return backToMenus_; }
    // An hour lost and the game over ask whether an advertisement is due.
    void CheckAd() { ++adChecks_; }
    int adChecks() const { return adChecks_; }
    // The game over ends the ghost-mode timer.
    void OnStopGhostModeAds() { ++ghostModeStops_; }
    int ghostModeStops() const { return ghostModeStops_; }

protected:
    void onCreate() override;

private:
    int ghostModeStarts_ = 0;
    int adRequests_ = 0;
    int backToMenus_ = 0;
    int adChecks_ = 0;
    int ghostModeStops_ = 0;
};

}  // namespace encerrado
