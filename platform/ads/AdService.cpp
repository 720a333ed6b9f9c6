/*
 * Answers the ad calls from the script and turns the answers into queued events. A call is logged,
 * checked against the started units where it belongs to one, changes state at once and leaves its
 * events in one pending list with a due frame and time. readInput advances the frame counter,
 * deliverInterface raises what is due, render draws and reads the close control, and frameEnded
 * closes timed cards. The card, the engine's suspension and the pause listeners change together in
 * putCardUp and closeAd.
 */
#include "platform/ads/AdService.h"

#include <algorithm>

#include "platform/ads/AdLayout.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
std::string flag(bool value) { return value ? "true" : "false"; }
}  // namespace

AdService::AdService(Engine& engine, AdConfiguration configuration)
    : Subsystem(engine), configuration_(std::move(configuration)) {}

// Calls --------------------------------------------------------------------

void AdService::record(const char* call, std::vector<std::string> arguments, bool refused) {
    callLog_.record({call, std::move(arguments), frame_, refused});
}

bool AdService::accept(AdUnit unit, const char* call, std::vector<std::string> arguments) {
    const bool refused = !started(unit);
    record(call, std::move(arguments), refused);
    // insert tells whether the name is new, so a query polled every frame warns once. The set is
    // keyed by call name alone.
    if (refused && warnedRefusals_.insert(call).second)
        Log::warning(std::string("ad service: ") + call + " before the " + std::string(adUnitName(unit)) +
                     " ad unit was initialised is refused");
    return !refused;
}

void AdService::initialise(const std::string& appKey, const std::vector<std::string>& adUnits) {
    std::vector<std::string> arguments{std::string(AdCallLog::redacted)};
    arguments.insert(arguments.end(), adUnits.begin(), adUnits.end());
    record("initialise", std::move(arguments));
    // The first key stays for good, even an empty one, because keyGiven_ decides and not the text.
    // Later calls can still start more units.
    if (!keyGiven_) {
        appKey_ = appKey;
        keyGiven_ = true;
    }
    for (const std::string& name : adUnits) {
        const std::optional<AdUnit> unit = adUnitFromName(name);
        if (!unit) {
            // An unknown name is cut to 40 characters for the log and skipped; the names after it
            // still start.
            Log::warning("ad service: there is no ad unit '" + name.substr(0, 40) + "'");
            continue;
        }
        if (!started_.insert(*unit).second) continue;  // started once per run
        // Rewarded videos have no load call of their own, so starting the unit asks for the first
        // one.
        if (*unit == AdUnit::RewardedVideo) loadRewardedVideo();
    }
}

void AdService::loadBanner(const std::string& size, int positionCode, const std::string& placement) {
    if (!accept(AdUnit::Banner, "loadBanner", {size, std::to_string(positionCode), placement})) return;
    // Bad arguments are answered before the script is asked, so they use up no queued outcome and
    // leave the present banner alone.
    if (size != "BANNER" && size != "SMART") {
        queueNextFrame([this] {
            events_.bannerAdLoadFailed.raise({AdError::unknownBannerSize, "unknown banner size"});
        });
        return;
    }
    if (positionCode != AdLayout::topPosition && positionCode != AdLayout::bottomPosition) {
        queueNextFrame([this] {
            events_.bannerAdLoadFailed.raise({AdError::unknownBannerPosition, "unknown banner position"});
        });
        return;
    }
    // One banner at a time: the new request takes the place of the old one.
    bannerOnScreen_ = false;
    bannerScreenOpen_ = false;
    // Each request gets its own number, from 1 up, so a slow answer can tell whether it is still
    // wanted. If request 2 arrives while 1 is pending, shownBannerRequest_ is 2, and the answer to
    // 1 raises its event without putting a banner up.
    const std::uint64_t request = ++lastBannerRequest_;
    shownBannerRequest_ = request;
    // The old banner is already down here, so a scripted failure leaves none on screen.
    const AdLoadOutcome outcome = script_.takeLoad(AdUnit::Banner);
    if (outcome.fills) {
        queue(outcome.delay, [this, request, size, positionCode] {
            if (request == shownBannerRequest_) {
                bannerOnScreen_ = true;
                bannerSize_ = size;
                bannerPosition_ = positionCode;
            }
            events_.bannerAdLoaded.raise();
        });
    } else {
        queue(outcome.delay, [this, error = outcome.error] { events_.bannerAdLoadFailed.raise(error); });
    }
}

void AdService::destroyBanner() {
    if (!accept(AdUnit::Banner, "destroyBanner", {})) return;
    // No request is numbered 0, so a load still pending matches nothing when its answer comes.
    shownBannerRequest_ = 0;
    bannerOnScreen_ = false;
    bannerScreenOpen_ = false;
}

// Several loads may be pending at once, each with its own outcome and event. Readiness is a single
// flag, though, so two fills in a row still allow only one show.
void AdService::loadInterstitial() {
    if (!accept(AdUnit::Interstitial, "loadInterstitial", {})) return;
    const AdLoadOutcome outcome = script_.takeLoad(AdUnit::Interstitial);
    if (outcome.fills) {
        queue(outcome.delay, [this] {
            interstitialLoaded_ = true;
            events_.interstitialAdReady.raise();
        });
    } else {
        queue(outcome.delay, [this, error = outcome.error] { events_.interstitialAdLoadFailed.raise(error); });
    }
}

bool AdService::isInterstitialReady() {
    if (!accept(AdUnit::Interstitial, "isInterstitialReady", {})) return false;
    // A loaded interstitial reads as not ready while a card is up, and as ready again once that
    // card closes.
    return interstitialLoaded_ && !card_;
}

void AdService::showInterstitial(const std::string& placement) {
    if (!accept(AdUnit::Interstitial, "showInterstitial", {placement})) return;
    const auto fail = [this](AdError error) {
        queueNextFrame([this, error] { events_.interstitialAdShowFailed.raise(error); });
    };
    // Neither of these two failures spends the loaded interstitial or takes a show from the
    // script.
    if (card_) return fail({AdError::alreadyShowing, "an advertisement is already on screen"});
    if (!interstitialLoaded_) return fail({AdError::notReady, "no interstitial is ready to show"});
    interstitialLoaded_ = false;  // shown or failed, this one is spent
    const AdShowOutcome outcome = script_.takeShow(AdUnit::Interstitial);
    if (!outcome.shows) return fail(outcome.error);
    // Queued before the card goes up: a pause listener may close it at once.
    queueNextFrame([this] { events_.interstitialAdOpened.raise(); });
    // Delivery keeps queue order, so opened comes first. Both wait while the card suspends the
    // engine: shown in frame 10 and closed at the end of frame 50, the card has its opened,
    // succeeded and closed events all delivered in frame 51.
    queueNextFrame([this] { events_.interstitialAdShowSucceeded.raise(); });
    putCardUp(AdUnit::Interstitial, placement, outcome);
}

bool AdService::isRewardedVideoAvailable() {
    if (!accept(AdUnit::RewardedVideo, "isRewardedVideoAvailable", {})) return false;
    return rewardedAvailable_ && !card_;
}

void AdService::showRewardedVideo(const std::string& placement) {
    if (!accept(AdUnit::RewardedVideo, "showRewardedVideo", {placement})) return;
    const auto fail = [this](AdError error) {
        queueNextFrame([this, error] { events_.rewardedVideoAdShowFailed.raise(error); });
    };
    if (card_) return fail({AdError::alreadyShowing, "an advertisement is already on screen"});
    if (!rewardedAvailable_) return fail({AdError::notReady, "no rewarded video is available"});
    rewardedAvailable_ = false;
    queueNextFrame([this] { events_.rewardedVideoAvailabilityChanged.raise(false); });
    const AdShowOutcome outcome = script_.takeShow(AdUnit::RewardedVideo);
    if (!outcome.shows) {
        fail(outcome.error);
        // The failed video is spent, so the next is requested here; after a successful show
        // closeAd does it.
        loadRewardedVideo();
        return;
    }
    queueNextFrame([this] { events_.rewardedVideoAdOpened.raise(); });
    queueNextFrame([this] { events_.rewardedVideoAdStarted.raise(); });
    putCardUp(AdUnit::RewardedVideo, placement, outcome);
}

// Only remembers the state: it neither suspends the engine nor tells the pause listeners.
void AdService::notifyPause(bool paused) {
    record("notifyPause", {flag(paused)});
    applicationPaused_ = paused;
}

void AdService::setConsent(bool consent) {
    record("setConsent", {flag(consent)});
    consent_ = consent;
}

void AdService::setSetting(const std::string& key, const std::string& value) {
    record("setSetting", {key, value});
    settings_[key] = value;
}

std::optional<std::string> AdService::setting(const std::string& key) const {
    auto it = settings_.find(key);
    if (it == settings_.end()) return std::nullopt;
    return it->second;
}

// Rewarded videos ------------------------------------------------------------

void AdService::loadRewardedVideo() {
    // With a video on its way or waiting, a further request takes nothing from the script.
    if (rewardedLoading_ || rewardedAvailable_) return;
    const AdLoadOutcome outcome = script_.takeLoad(AdUnit::RewardedVideo);
    if (!outcome.fills) return;  // nothing becomes available; the service reports only changes
    rewardedLoading_ = true;
    queue(outcome.delay, [this] {
        rewardedLoading_ = false;
        if (rewardedAvailable_) return;
        rewardedAvailable_ = true;
        events_.rewardedVideoAvailabilityChanged.raise(true);
    });
}

// The card -------------------------------------------------------------------

AdSubscription AdService::addPauseListener(std::function<void(bool paused)> listener) {
    return pauseListeners_.subscribe(std::move(listener));
}

void AdService::setViewSize(vec2 pixels) {
    // A size below 1 pixel either way is ignored and the last one kept, so the layout never gets
    // an empty view.
    if (pixels.x >= 1 && pixels.y >= 1) viewSize_ = pixels;
}

std::optional<AdUnit> AdService::adOnScreen() const {
    if (!card_) return std::nullopt;
    return card_->unit;
}

void AdService::putCardUp(AdUnit unit, const std::string& placement, const AdShowOutcome& outcome) {
    // The script keeps the count at 1 or more, so a timed close is never 0, the mark for none. A
    // card put up in frame 10 for 3 frames gets 13, and frameEnded closes it at the end of frame
    // 13.
    const std::uint64_t closesAt =
        outcome.closesAfterFrames ? frame_ + static_cast<std::uint64_t>(*outcome.closesAfterFrames) : 0;
    card_ = Card{unit, placement, frame_, closesAt};
    engine().setSuspended(true);
    // Raised last, because a listener that calls closeAd needs the card and the suspension already
    // in place.
    pauseListeners_.raise(true);
}

bool AdService::closeAd() {
    if (!card_) return false;
    // The card is moved out and cleared first, so a listener that calls closeAd again finds
    // nothing to close, while the placement remains at hand for the reward.
    const Card card = std::move(*card_);
    card_.reset();
    engine().setSuspended(false);
    if (card.unit == AdUnit::Interstitial) {
        queueNextFrame([this] { events_.interstitialAdClosed.raise(); });
    } else {
        // The reward comes before the close, which the wrapper's close handler relies on.
        if (script_.rewardOnClose()) {
            // Copied now, so a script change before delivery does not alter this reward.
            RewardPlacement reward{card.placement, script_.rewardName(), script_.rewardAmount()};
            queueNextFrame([this] { events_.rewardedVideoAdEnded.raise(); });
            queueNextFrame([this, reward] { events_.rewardedVideoAdRewarded.raise(reward); });
        }
        queueNextFrame([this] { events_.rewardedVideoAdClosed.raise(); });
        // Requested after the close is queued, so a video that fills on the next frame is reported
        // after the close event.
        loadRewardedVideo();
    }
    pauseListeners_.raise(false);
    return true;
}

bool AdService::clickAd() {
    // Only an interstitial takes clicks. The card stays up, so the click's event is held until it
    // closes.
    if (!card_ || card_->unit != AdUnit::Interstitial) return false;
    queueNextFrame([this] { events_.interstitialAdClicked.raise(); });
    return true;
}

bool AdService::clickBanner() {
    if (!bannerOnScreen_) return false;
    bannerScreenOpen_ = true;
    queueNextFrame([this] { events_.bannerAdClicked.raise(); });
    queueNextFrame([this] { events_.bannerAdScreenPresented.raise(); });
    return true;
}

bool AdService::dismissBannerScreen() {
    if (!bannerScreenOpen_) return false;
    bannerScreenOpen_ = false;
    queueNextFrame([this] { events_.bannerAdScreenDismissed.raise(); });
    return true;
}

bool AdService::leaveApplicationFromBanner() {
    // Unlike clickBanner, this opens no screen, so there is nothing to dismiss afterwards.
    if (!bannerOnScreen_) return false;
    queueNextFrame([this] { events_.bannerAdClicked.raise(); });
    queueNextFrame([this] { events_.bannerAdLeftApplication.raise(); });
    return true;
}

// The frame ------------------------------------------------------------------

void AdService::queue(AdDelay delay, std::function<void()> deliver) {
    // The frame and the time must both be reached. One frame and 2 seconds, queued in frame 10 at
    // time 5.0, is due from frame 11 on, once the time is 7.0.
    const double dueTime = engine().time().now() + delay.seconds;
    pending_.push_back({frame_ + static_cast<std::uint64_t>(std::max(1, delay.frames)), dueTime, std::move(deliver)});
}

// Counts suspended frames too; otherwise a timed card, which suspends the engine itself, would
// never reach its closing frame.
void AdService::readInput() { ++frame_; }

void AdService::deliverInterface() {
    // Nothing is dropped here: what falls due during a suspension is delivered on the first frame
    // after it.
    if (engine().suspended()) return;
    // Take out what is due first: whatever the handlers ask now waits for a later frame.
    const double now = engine().time().now();
    std::vector<Pending> due;
    std::vector<Pending> later;
    // Both lists keep queue order, which event pairs such as reward before close depend on.
    for (Pending& p : pending_) (p.dueFrame <= frame_ && p.dueTime <= now ? due : later).push_back(std::move(p));
    pending_ = std::move(later);
    // The loop does not check for suspension again, so if a handler puts a card up, the rest of
    // this batch is still delivered.
    for (Pending& p : due) p.deliver();
}

void AdService::render() {
    if (engine().options().headless) return;
    // The close control reads this frame's input, which is only in place by
    // now; a press from the frame the card came up in was meant for the game.
    if (card_ && frame_ > card_->shownFrame) {
        bool close = engine().input().keyPressed("escape");
        const AdLayout::Rect control = AdLayout::closeControl(viewSize_);
        for (const PointerEvent& e : engine().input().pointerEvents())
            if (e.phase == PointerEvent::Phase::Down && control.contains(e.position)) close = true;
        // Closing before the drawing below keeps the card out of this frame's picture.
        if (close) closeAd();
    }
    std::vector<OverlayQuad>& top = engine().overlay().top();
    if (bannerOnScreen_) AdLayout::drawBanner(top, viewSize_, bannerSize_, bannerPosition_);
    if (card_) AdLayout::drawCard(top, viewSize_, card_->unit);
}

void AdService::frameEnded() {
    // The test against 0 is needed because every frame number would pass the comparison with it.
    if (card_ && card_->closesAtFrame != 0 && frame_ >= card_->closesAtFrame) closeAd();
}

}  // namespace platform
