#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/AdCallLog.h"
#include "platform/ads/AdConfiguration.h"
#include "platform/ads/AdEvents.h"
#include "platform/ads/AdScript.h"
#include "platform/ads/AdUnit.h"
#include "platform/core/Math.h"
#include "platform/core/Subsystem.h"

namespace platform {

// The stand-in ad-mediation service: the calls and events the game's ad
// wrapper relies on, answered as the script says.
//
// Events are queued and delivered on the main thread once per frame, when
// interface presses are delivered (frame step 2), never inside the call that
// caused them: an answer always comes on a later frame, so a handler that
// asks again gets its answer a frame later still. Each accepted load gets
// exactly one answer (ready or load failed, loaded or load failed).
//
// Calls before their ad unit is initialised are refused, as a service that
// was never started would: they are recorded (marked refused) with one
// warning per kind of call, change nothing and get no event; queries answer
// false. Consent, settings and pause notifications are taken at any time, so
// a consent can reach the service before any ad unit starts.
//
// An interstitial or rewarded video on screen covers the game: the engine is
// suspended (no game time, hooks or routines; no events either) until it is
// closed, and pause listeners hear of it. With a window it is a full-window
// card closed by its close control or Escape; without one it is logical and
// a test closes it. A banner is a strip at the top or bottom of the window.
class AdService : public Subsystem {
public:
    explicit AdService(Engine& engine, AdConfiguration configuration = {});

    // The installation's application key and placement names (never logged).
    const AdConfiguration& configuration() const { return configuration_; }

    // The service's calls.
    // Starts the named ad units ("banner", "interstitial", "rewardedvideo").
    // A unit starts once per run; initialising it again changes nothing.
    void initialise(const std::string& appKey, const std::vector<std::string>& adUnits);
    // Size "BANNER" or "SMART"; position code 1 top, 2 bottom (anything else
    // fails). Replaces any banner on screen; exactly one of loaded and load
    // failed follows.
    void loadBanner(const std::string& size, int positionCode, const std::string& placement);
    // Removes the banner on screen, or the one being loaded (its answer still
    // comes, but it is not shown).
    void destroyBanner();
    void loadInterstitial();
    bool isInterstitialReady();
    void showInterstitial(const std::string& placement);
    // Rewarded videos load by themselves once their unit starts, and again
    // after each one is shown.
    bool isRewardedVideoAvailable();
    void showRewardedVideo(const std::string& placement);
    // True when the application pauses, false when it resumes.
    void notifyPause(bool paused);
    void setConsent(bool consent);
    void setSetting(const std::string& key, const std::string& value);

    AdEvents& events() { return events_; }

    // Engine side. Told true when an advertisement covers the game and false
    // when it is gone, at that moment: the audio pauses with it.
    [[nodiscard]] AdSubscription addPauseListener(std::function<void(bool paused)> listener);
    // The window's size in pixels, for the card and the banner.
    void setViewSize(vec2 pixels);
    vec2 viewSize() const { return viewSize_; }

    // Tests.
    AdScript& script() { return script_; }
    const AdCallLog& callLog() const { return callLog_; }
    AdCallLog& callLog() { return callLog_; }
    // Whether the first initialisation carried this key (the log never holds it).
    bool appKeyIs(const std::string& key) const { return keyGiven_ && appKey_ == key; }

    // What the viewer does: the window's close control, or a test. Each is
    // false, and does nothing, when there is nothing to act on.
    bool closeAd();
    bool clickAd();  // the interstitial on screen
    // The banner on screen: a click that opens a screen over the game, its
    // dismissal, and a click that leaves the application.
    bool clickBanner();
    bool dismissBannerScreen();
    bool leaveApplicationFromBanner();

    // State, as tests and the window read it.
    bool started(AdUnit unit) const { return started_.count(unit) > 0; }
    std::optional<AdUnit> adOnScreen() const;
    bool bannerOnScreen() const { return bannerOnScreen_; }
    const std::string& bannerSize() const { return bannerSize_; }
    int bannerPositionCode() const { return bannerPosition_; }
    std::optional<bool> consent() const { return consent_; }
    std::optional<std::string> setting(const std::string& key) const;
    bool applicationPaused() const { return applicationPaused_; }
    std::size_t pendingEvents() const { return pending_.size(); }
    // Frames seen, suspended ones included.
    std::uint64_t frame() const { return frame_; }

    void readInput() override;
    void deliverInterface() override;
    void render() override;
    void frameEnded() override;

private:
    struct Pending {
        std::uint64_t dueFrame;
        double dueTime;
        std::function<void()> deliver;
    };
    struct Card {
        AdUnit unit;
        std::string placement;
        std::uint64_t shownFrame;
        std::uint64_t closesAtFrame;  // 0: stays until closed
    };

    // Records the call; false (and a warning, once per call) when its unit is not started.
    bool accept(AdUnit unit, const char* call, std::vector<std::string> arguments);
    void record(const char* call, std::vector<std::string> arguments, bool refused = false);
    void queue(AdDelay delay, std::function<void()> deliver);
    void queueNextFrame(std::function<void()> deliver) { queue({}, std::move(deliver)); }
    void putCardUp(AdUnit unit, const std::string& placement, const AdShowOutcome& outcome);
    void loadRewardedVideo();

    AdConfiguration configuration_;
    AdEvents events_;
    AdEvent<bool> pauseListeners_;
    AdScript script_;
    AdCallLog callLog_;
    std::set<std::string> warnedRefusals_;

    std::set<AdUnit> started_;
    std::string appKey_;
    bool keyGiven_ = false;

    std::uint64_t frame_ = 0;
    std::vector<Pending> pending_;

    bool interstitialLoaded_ = false;
    bool rewardedAvailable_ = false;
    bool rewardedLoading_ = false;
    std::optional<Card> card_;

    std::uint64_t lastBannerRequest_ = 0;
    std::uint64_t shownBannerRequest_ = 0;  // the request whose banner may appear; 0 none
    bool bannerOnScreen_ = false;
    bool bannerScreenOpen_ = false;
    std::string bannerSize_;
    int bannerPosition_ = 0;

    std::optional<bool> consent_;
    std::map<std::string, std::string> settings_;
    bool applicationPaused_ = false;
    vec2 viewSize_{1280, 720};
};

}  // namespace platform
