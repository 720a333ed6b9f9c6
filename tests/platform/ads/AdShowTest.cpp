/*
 * Checks what happens from showing an ad to closing it: the game is suspended, events are held
 * back, and pause listeners are told. A show takes the loaded ad and covers the game until closeAd
 * or a scripted number of frames ends it. The events caused meanwhile are delivered in order on
 * the first frame after the close. A probe component in the scene counts frame calls, which shows
 * whether the game really stood still.
 */
#include <gmock/gmock.h>

#include "platform/core/Engine.h"
#include "tests/platform/ads/AdFixture.h"

using ads_testing::AdFixture;
using platform::AdError;
using platform::AdLoadOutcome;
using platform::AdShowOutcome;
using platform::AdUnit;
using testing_support::Probe;
using ::testing::ElementsAre;

namespace {

const char* probeScene = R"({ "objects": [ { "name": "Juego", "components": [ { "type": "Probe", "label": "juego" } ] } ] })";

}  // namespace

// A game scene with a probe counting its frames, the units started and one
// interstitial loaded.
class AdShows : public AdFixture {
protected:
    // Leaves one interstitial and one rewarded video ready and the event record empty, so the
    // tests see only what they cause themselves.
    void SetUp() override {
        loadScene(probeScene);
        startAllUnits();
        ads().loadInterstitial();
        step();
        ASSERT_TRUE(ads().isInterstitialReady());
        ASSERT_TRUE(ads().isRewardedVideoAvailable());
        events.clear();
    }
    // Needs the scene from SetUp, as it follows the component pointer without a check.
    Probe& game() { return *component<Probe>("Juego"); }
};

TEST_F(AdShows, AShowWithNothingReadyFailsWithAnEventAndLeavesTheGameRunning) {
    ads().showInterstitial("i");
    ads().showInterstitial("i");  // the first one took the loaded interstitial
    ASSERT_TRUE(ads().adOnScreen());
    ads().closeAd();
    step();
    // The second show fails while the first ad is up, so its failure stands before the close:
    // events keep the order of their causes even when they are delivered together.
    EXPECT_THAT(events.names(), ElementsAre("interstitialAdOpened", "interstitialAdShowSucceeded",
                                            "interstitialAdShowFailed", "interstitialAdClosed"));
    // An ad on screen gives a different code from having nothing loaded, which is tested below.
    EXPECT_EQ(events.entries()[2].value.substr(0, 4), std::to_string(AdError::alreadyShowing));

    events.clear();
    ads().showInterstitial("i");
    EXPECT_FALSE(ads().adOnScreen());
    // A failed show must not suspend the engine, because there is no ad whose closing would resume
    // it.
    EXPECT_FALSE(engine().suspended());
    EXPECT_THAT(events.names(), ElementsAre()) << "answered inside the call";
    step();
    EXPECT_THAT(events.names(), ElementsAre("interstitialAdShowFailed"));
    EXPECT_EQ(events.entries()[0].value.substr(0, 4), std::to_string(AdError::notReady));
}

TEST_F(AdShows, AnAdOnScreenSuspendsTheGameUntilItIsClosed) {
    const int framesBefore = game().frames;
    const double timeBefore = engine().time().now();
    ads().showInterstitial("i");
    EXPECT_EQ(ads().adOnScreen(), AdUnit::Interstitial);
    // The video is still loaded, but nothing can be shown over another ad. It counts as available
    // again after the close.
    EXPECT_FALSE(ads().isInterstitialReady()) << "ready while an ad is up";
    EXPECT_FALSE(ads().isRewardedVideoAvailable()) << "available while an ad is up";

    // The engine is stepped, but the suspended game gets no frame calls and its clock stands
    // still.
    step(10);
    EXPECT_EQ(game().frames, framesBefore) << "frame calls ran under the ad";
    EXPECT_DOUBLE_EQ(engine().time().now(), timeBefore) << "game time passed under the ad";
    EXPECT_THAT(events.names(), ElementsAre()) << "events were delivered under the ad";

    ASSERT_TRUE(ads().closeAd());
    // The second close has no ad to act on and returns false, so it neither resumes the engine
    // again nor adds another closed event.
    EXPECT_FALSE(ads().closeAd()) << "closed twice";
    step();
    // A single frame both runs the game again and delivers the three events held back under the
    // ad.
    EXPECT_EQ(game().frames, framesBefore + 1);
    EXPECT_GT(engine().time().now(), timeBefore);
    EXPECT_THAT(events.names(),
                ElementsAre("interstitialAdOpened", "interstitialAdShowSucceeded", "interstitialAdClosed"));
    EXPECT_FALSE(ads().isInterstitialReady()) << "a shown interstitial is spent";
    EXPECT_TRUE(ads().isRewardedVideoAvailable());
}

TEST_F(AdShows, AScriptedShowFailureSpendsTheAdWithoutCoveringTheGame) {
    ads().script().queueShow(AdUnit::Interstitial, AdShowOutcome::failed({520, "player went offline"}));
    ads().showInterstitial("i");
    EXPECT_FALSE(engine().suspended());
    // The loaded interstitial is used up even though it never appeared, so the game has to load
    // another one before the next show.
    EXPECT_FALSE(ads().isInterstitialReady());
    step();
    ASSERT_THAT(events.names(), ElementsAre("interstitialAdShowFailed"));
    EXPECT_EQ(events.entries()[0].value, "520 : player went offline");
}

TEST_F(AdShows, ARewardedVideoDeliversItsRewardBeforeItsClose) {
    ads().script().setReward("coins", 25);
    // Applies to the next video, as the first one is already loaded.
    ads().script().setLoads(AdUnit::RewardedVideo, AdLoadOutcome::fill(platform::AdDelay::afterFrames(3)));
    ads().showRewardedVideo("rv-placement");
    // Frames spent under the ad do not count towards the next video's delay, because its load
    // begins at the close.
    step(3);
    ads().closeAd();
    step();
    EXPECT_THAT(events.names(),
                ElementsAre("rewardedVideoAvailabilityChanged", "rewardedVideoAdOpened", "rewardedVideoAdStarted",
                            "rewardedVideoAdEnded", "rewardedVideoAdRewarded", "rewardedVideoAdClosed"));
    // Showing the video uses it up, so availability turns false before the opened event.
    EXPECT_EQ(events.entries()[0].value, "false");
    EXPECT_EQ(events.entries()[4].value, "rv-placement/coins/25");
    // Both come in the same frame, the reward first, so a handler for the close can already rely
    // on the reward having been given.
    EXPECT_EQ(events.frames("rewardedVideoAdRewarded"), events.frames("rewardedVideoAdClosed"));

    // The next video loads by itself after the close.
    events.clear();
    EXPECT_FALSE(ads().isRewardedVideoAvailable());
    // The step after the close was the first of the three scripted frames, and these two complete
    // the delay.
    step(2);
    EXPECT_THAT(events.names(), ElementsAre("rewardedVideoAvailabilityChanged"));
    EXPECT_EQ(events.entries()[0].value, "true");
    EXPECT_TRUE(ads().isRewardedVideoAvailable());
}

TEST_F(AdShows, ARewardedVideoLeftEarlyClosesWithoutAReward) {
    ads().script().setRewardOnClose(false);
    ads().showRewardedVideo("rv");
    ads().closeAd();
    step();
    // Without the reward the ended event is missing too. The last change of availability is the
    // next video, which the default script fills one frame after the close.
    EXPECT_THAT(events.names(),
                ElementsAre("rewardedVideoAvailabilityChanged", "rewardedVideoAdOpened", "rewardedVideoAdStarted",
                            "rewardedVideoAdClosed", "rewardedVideoAvailabilityChanged"));
}

TEST_F(AdShows, AScriptedRewardedShowFailureLoadsTheNextVideo) {
    ads().script().queueShow(AdUnit::RewardedVideo, AdShowOutcome::failed({9, "video broken"}));
    ads().showRewardedVideo("rv");
    EXPECT_FALSE(ads().adOnScreen());
    step();
    // The failed video is spent, which gives the first change. The next one starts loading at once
    // and is ready within the same step, which gives the last.
    EXPECT_THAT(events.names(), ElementsAre("rewardedVideoAvailabilityChanged", "rewardedVideoAdShowFailed",
                                            "rewardedVideoAvailabilityChanged"));
    EXPECT_EQ(events.entries()[2].value, "true");
    EXPECT_TRUE(ads().isRewardedVideoAvailable());
}

TEST_F(AdShows, AnAdScriptedToCloseByItselfStaysUpForItsFrames) {
    ads().script().queueShow(AdUnit::Interstitial, AdShowOutcome::shownFor(3));
    const int framesBefore = game().frames;
    ads().showInterstitial("i");
    step(2);
    EXPECT_TRUE(ads().adOnScreen());
    // The third frame closes the ad but still counts as suspended, so the game's first frame call
    // comes with the next step.
    step(1);
    EXPECT_FALSE(ads().adOnScreen());
    EXPECT_EQ(game().frames, framesBefore) << "the closing frame was still suspended";
    step();
    EXPECT_EQ(game().frames, framesBefore + 1);
    EXPECT_EQ(events.count("interstitialAdClosed"), 1);
}

TEST_F(AdShows, PauseListenersHearTheAdCoverAndUncoverTheGame) {
    std::vector<bool> heard;
    auto listener = ads().addPauseListener([&](bool paused) {
        heard.push_back(paused);
        // The engine's state is changed before the listeners are called, so a listener may rely on
        // it.
        EXPECT_EQ(engine().suspended(), paused);
    });
    ads().showInterstitial("i");
    step(2);
    ads().closeAd();
    // Listeners are told during the show and close calls themselves, unlike events, which wait for
    // a frame.
    EXPECT_THAT(heard, ElementsAre(true, false));

    listener.cancel();
    ads().showRewardedVideo("rv");
    ads().closeAd();
    EXPECT_THAT(heard, ElementsAre(true, false)) << "a dropped listener was told";
}

TEST_F(AdShows, ACardClosedByAPauseListenerStillReportsInOrder) {
    auto closer = ads().addPauseListener([&](bool paused) {
        // Closes the ad while showInterstitial is still running. The opened and succeeded events
        // must be queued before the listeners are called, or the closed event would come ahead of
        // them.
        if (paused) ads().closeAd();
    });
    ads().showInterstitial("i");
    // The engine is already running again when the show call returns, since the close happened
    // inside it.
    EXPECT_FALSE(engine().suspended());
    step();
    EXPECT_THAT(events.names(),
                ElementsAre("interstitialAdOpened", "interstitialAdShowSucceeded", "interstitialAdClosed"));
}

TEST_F(AdShows, ClicksOnTheAdAndTheBannerAreReported) {
    EXPECT_FALSE(ads().clickAd()) << "a click with no ad up";
    EXPECT_FALSE(ads().clickBanner()) << "a click with no banner";
    ads().showInterstitial("i");
    EXPECT_TRUE(ads().clickAd());
    ads().closeAd();
    step();
    EXPECT_THAT(events.names(), ElementsAre("interstitialAdOpened", "interstitialAdShowSucceeded",
                                            "interstitialAdClicked", "interstitialAdClosed"));

    events.clear();
    ads().loadBanner("BANNER", 1, "b");
    step();
    // The banner is on screen, but it has not been clicked, so there is no presented screen to
    // dismiss.
    EXPECT_FALSE(ads().dismissBannerScreen()) << "dismissed a screen never presented";
    EXPECT_TRUE(ads().clickBanner());
    EXPECT_TRUE(ads().dismissBannerScreen());
    // Leaving the application counts as a click of its own, which is why bannerAdClicked appears
    // twice below.
    EXPECT_TRUE(ads().leaveApplicationFromBanner());
    step();
    EXPECT_THAT(events.names(), ElementsAre("bannerAdLoaded", "bannerAdClicked", "bannerAdScreenPresented",
                                            "bannerAdScreenDismissed", "bannerAdClicked", "bannerAdLeftApplication"));
}

TEST(AdServiceCalls, ConsentSettingsAndPauseAreTakenAtAnyTimeAndKept) {
    platform::Engine engine;
    // No unit is initialised here and no frame is run: these calls do not depend on either.
    platform::AdService fresh(engine);
    fresh.setConsent(false);
    fresh.setSetting("do_not_sell", "true");
    fresh.notifyPause(true);
    EXPECT_EQ(fresh.consent(), false);
    EXPECT_EQ(fresh.setting("do_not_sell"), "true");
    // A setting that was never given is told apart from one that holds a value.
    EXPECT_EQ(fresh.setting("other"), std::nullopt);
    EXPECT_TRUE(fresh.applicationPaused());
    // Unlike loads and shows, these calls are accepted before any unit has been started.
    for (const auto& call : fresh.callLog().calls()) EXPECT_FALSE(call.refused) << call.text();
    fresh.setSetting("do_not_sell", "false");
    fresh.notifyPause(false);
    // Setting the same name again replaces its value.
    EXPECT_EQ(fresh.setting("do_not_sell"), "false");
    EXPECT_FALSE(fresh.applicationPaused());
}
