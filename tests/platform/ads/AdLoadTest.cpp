/*
 * Checks how load requests are answered, for all three ad units. A test scripts the outcomes,
 * makes the request, steps the engine and compares the recorded events with the frames they came
 * in. The central rule is that an answer never arrives inside the call but on a later frame, which
 * also keeps handlers that request again from looping. Further tests cover refused calls, banners
 * that are replaced or destroyed while loading, and how long subscriptions last.
 */
#include <gmock/gmock.h>

#include "platform/core/Engine.h"
#include "platform/core/Subsystem.h"
#include "tests/platform/ads/AdFixture.h"

using ads_testing::AdFixture;
using platform::AdDelay;
using platform::AdError;
using platform::AdLoadOutcome;
using platform::AdUnit;
using ::testing::ElementsAre;

namespace {

// Rewarded videos have no load call, as they load by themselves, so only the other two units may
// be passed here.
void requestLoad(platform::AdService& ads, AdUnit unit) {
    if (unit == AdUnit::Banner)
        ads.loadBanner("BANNER", 1, "banner-placement");
    else
        ads.loadInterstitial();
}

struct LoadCase {
    const char* label;
    AdUnit unit;
    AdLoadOutcome outcome;
    const char* answer;
    // The event that must not come for this outcome, so that a request answered both ways is
    // noticed.
    const char* otherAnswer;
};

// An outcome of never still gets an answer: for the caller, no fill is a load failure.
const LoadCase loadCases[] = {
    {"interstitial fills", AdUnit::Interstitial, AdLoadOutcome::fill(), "interstitialAdReady",
     "interstitialAdLoadFailed"},
    {"interstitial never fills", AdUnit::Interstitial, AdLoadOutcome::never(), "interstitialAdLoadFailed",
     "interstitialAdReady"},
    {"banner fills", AdUnit::Banner, AdLoadOutcome::fill(), "bannerAdLoaded", "bannerAdLoadFailed"},
    {"banner fails", AdUnit::Banner, AdLoadOutcome::fail({42, "scripted"}), "bannerAdLoadFailed", "bannerAdLoaded"},
};

}  // namespace

using AdLoads = AdFixture;

TEST_F(AdLoads, EveryLoadGetsExactlyOneAnswerOnALaterFrame) {
    for (const LoadCase& c : loadCases) {
        SCOPED_TRACE(c.label);
        events.clear();
        startAllUnits();
        // Replaces the default left by the previous case, since all cases run on the same service.
        ads().script().setLoads(c.unit, c.outcome);
        step();
        // Frame of the request. With no delay scripted, the answer is due on asked + 1.
        const auto asked = ads().frame();
        requestLoad(ads(), c.unit);
        EXPECT_EQ(events.count(c.answer), 0) << "answered inside the call";
        step();
        EXPECT_THAT(events.frames(c.answer), ElementsAre(asked + 1));
        // The extra frames give a repeated or contradictory answer time to show up.
        step(20);
        EXPECT_EQ(events.count(c.answer), 1);
        EXPECT_EQ(events.count(c.otherAnswer), 0);
    }
}

TEST_F(AdLoads, ScriptedFailuresCarryTheirCodeAndDescription) {
    startAllUnits();
    ads().script().setLoads(AdUnit::Interstitial, AdLoadOutcome::fail({77, "network down"}));
    ads().loadInterstitial();
    step();
    ASSERT_EQ(events.entries().size(), 1u);
    // The text form of an error is its code, a colon between spaces, and its description.
    EXPECT_EQ(events.entries()[0].value, "77 : network down");
    EXPECT_FALSE(ads().isInterstitialReady());
}

TEST_F(AdLoads, DelaysInFramesAndSecondsHoldTheAnswerBack) {
    startAllUnits();
    ads().script().queueLoad(AdUnit::Interstitial, AdLoadOutcome::fill(AdDelay::afterFrames(5)));
    const auto asked = ads().frame();
    ads().loadInterstitial();
    // Covers asked + 1 to asked + 4, one frame short of the scripted delay of five.
    step(4);
    EXPECT_FALSE(ads().isInterstitialReady()) << "ready before the answer";
    step(1);
    EXPECT_THAT(events.frames("interstitialAdReady"), ElementsAre(asked + 5));
    EXPECT_TRUE(ads().isInterstitialReady());

    events.clear();
    // Queued for one request only, so the unit's default outcome is not changed.
    ads().script().queueLoad(AdUnit::Banner, AdLoadOutcome::never(AdDelay::afterSeconds(0.5)));
    ads().loadBanner("SMART", 2, "b");
    const double askedAt = engine().time().now();
    // Stops at 0.4 seconds, before the half second is over. The loop below then goes on in frames
    // of 0.1 seconds and gives up two seconds after the request, so a missing answer fails the
    // test and does not hang it.
    stepSeconds(0.4, 0.1);
    EXPECT_EQ(events.count("bannerAdLoadFailed"), 0);
    while (events.count("bannerAdLoadFailed") == 0 && engine().time().now() < askedAt + 2) step(1, 0.1);
    EXPECT_NEAR(engine().time().now() - askedAt, 0.5, 1e-9);
}

TEST_F(AdLoads, QueuedOutcomesComeFirstThenTheDefault) {
    startAllUnits();
    ads().script().setLoads(AdUnit::Interstitial, AdLoadOutcome::fill());
    ads().script().queueLoad(AdUnit::Interstitial, AdLoadOutcome::fail({1, "first"}));
    ads().script().queueLoad(AdUnit::Interstitial, AdLoadOutcome::fail({2, "second"}));
    // Loads one and two use up the queue, three and four get the default. The fourth finds an
    // interstitial already loaded and is still answered.
    for (int i = 0; i < 4; ++i) {
        ads().loadInterstitial();
        step();
    }
    EXPECT_THAT(events.names(), ElementsAre("interstitialAdLoadFailed", "interstitialAdLoadFailed",
                                            "interstitialAdReady", "interstitialAdReady"));
    EXPECT_EQ(events.entries()[1].value, "2 : second");
}

TEST_F(AdLoads, CallsBeforeTheirUnitIsInitialisedAreRefused) {
    ads().loadInterstitial();
    ads().loadInterstitial();
    ads().loadBanner("BANNER", 1, "b");
    ads().showInterstitial("i");
    ads().initialise("", {"banner"});  // another unit's start changes nothing for interstitials
    EXPECT_FALSE(ads().isInterstitialReady());
    step(10);
    EXPECT_THAT(events.names(), ElementsAre()) << "a refused call got an event";
    // Two refused loads were made, but the warning appears once, so a game that calls in a loop
    // does not flood the log.
    EXPECT_EQ(log().count("loadInterstitial before the interstitial ad unit was initialised"), 1)
        << "one warning per kind of call";
    // The log keeps refused calls too. Only initialise was accepted, the banner's included, as the
    // query for readiness also needs its unit started.
    for (const auto& call : ads().callLog().calls()) EXPECT_EQ(call.refused, call.name != "initialise") << call.text();

    ads().initialise("", {"interstitial"});
    ads().loadInterstitial();
    step();
    // The earlier refusals leave nothing pending: only the load made after the start is answered.
    EXPECT_THAT(events.names(), ElementsAre("interstitialAdReady"));
}

TEST_F(AdLoads, AHandlerThatLoadsAgainGetsItsAnswerOnALaterFrame) {
    startAllUnits();
    ads().script().setLoads(AdUnit::Interstitial, AdLoadOutcome::never());
    // The returned subscription has to be kept in a variable, because dropping it ends the
    // subscription.
    auto again = ads().events().interstitialAdLoadFailed.subscribe([&](const AdError&) { ads().loadInterstitial(); });
    const auto first = ads().frame() + 1;
    ads().loadInterstitial();
    step(5);
    // Each answer triggers a load whose answer waits for the next frame, so five steps give five
    // consecutive frames. An answer within the same delivery would repeat a frame or never return.
    EXPECT_THAT(events.frames("interstitialAdLoadFailed"), ElementsAre(first, first + 1, first + 2, first + 3, first + 4));
}

TEST_F(AdLoads, AFailingBannerRequestedAgainAtOnceIsBoundedToOneRequestAFrame) {
    startAllUnits();
    ads().script().setLoads(AdUnit::Banner, AdLoadOutcome::fail({3, "no banner"}));
    auto again = ads().events().bannerAdLoadFailed.subscribe([&](const AdError&) {
        ads().destroyBanner();
        ads().loadBanner("BANNER", 1, "b");
    });
    ads().loadBanner("BANNER", 1, "b");
    step(30);
    // One request from the test and one from the handler in each of the 30 frames. The last of
    // these is still unanswered, hence 30 failures.
    EXPECT_EQ(ads().callLog().count("loadBanner"), 31);
    const auto frames = events.frames("bannerAdLoadFailed");
    ASSERT_EQ(frames.size(), 30u);
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i - 1] + 1);
}

TEST_F(AdLoads, ABannerAppearsOnlyForTheLatestRequestNotDestroyedSince) {
    startAllUnits();
    ads().script().setLoads(AdUnit::Banner, AdLoadOutcome::fill(AdDelay::afterFrames(3)));

    // Destroyed while loading: the answer still comes, the banner does not appear.
    ads().loadBanner("BANNER", 1, "b");
    step();
    ads().destroyBanner();
    // Frame six after the request, well past its delay of three. Destroying the banner withdraws
    // its display but not the answer owed to the caller.
    step(5);
    EXPECT_EQ(events.count("bannerAdLoaded"), 1);
    EXPECT_FALSE(ads().bannerOnScreen());

    // Replaced while loading: only the second request's banner appears.
    ads().loadBanner("BANNER", 1, "b");
    // With the first request on frame f, its answer is due on f + 3. The second is made on f + 1
    // and due on f + 4.
    step();
    ads().loadBanner("SMART", 2, "b");
    // Now on f + 3: the first request is answered, bringing the count to two with the one from the
    // destroyed banner, but it has been replaced and shows nothing.
    step(2);
    EXPECT_EQ(events.count("bannerAdLoaded"), 2);
    EXPECT_FALSE(ads().bannerOnScreen()) << "the replaced request showed its banner";
    // On f + 4 the second request is answered and its size and position are the ones on screen.
    step(1);
    EXPECT_EQ(events.count("bannerAdLoaded"), 3);
    ASSERT_TRUE(ads().bannerOnScreen());
    EXPECT_EQ(ads().bannerSize(), "SMART");
    EXPECT_EQ(ads().bannerPositionCode(), 2);

    ads().destroyBanner();
    EXPECT_FALSE(ads().bannerOnScreen());
}

TEST_F(AdLoads, ABannerOfUnknownSizeOrPositionFailsWithItsCode) {
    startAllUnits();
    // The requests are accepted and fail through the usual event, so a handler for failed loads
    // covers bad arguments as well.
    ads().loadBanner("HUGE", 1, "b");
    ads().loadBanner("BANNER", 3, "b");
    step();
    ASSERT_THAT(events.names(), ElementsAre("bannerAdLoadFailed", "bannerAdLoadFailed"));
    // The value starts with the error code, and its first four characters must equal the whole
    // code.
    EXPECT_EQ(events.entries()[0].value.substr(0, 4), std::to_string(AdError::unknownBannerSize));
    EXPECT_EQ(events.entries()[1].value.substr(0, 4), std::to_string(AdError::unknownBannerPosition));
}

TEST_F(AdLoads, RewardedVideosBecomeAvailableByThemselvesAsScripted) {
    // Scripted before the start, because starting the unit already begins the first load.
    ads().script().setLoads(AdUnit::RewardedVideo, AdLoadOutcome::fill(AdDelay::afterFrames(4)));
    const auto started = ads().frame();
    ads().initialise("", {"rewardedvideo"});
    ads().initialise("", {"rewardedvideo"});  // started once: no second load
    step(3);
    EXPECT_FALSE(ads().isRewardedVideoAvailable());
    step(10);
    EXPECT_TRUE(ads().isRewardedVideoAvailable());
    // A single entry on started + 4 shows that the second initialise neither restarted the delay
    // nor added another load.
    EXPECT_THAT(events.frames("rewardedVideoAvailabilityChanged"), ElementsAre(started + 4));
    EXPECT_EQ(events.entries()[0].value, "true");
}

TEST_F(AdLoads, ARewardedVideoThatNeverFillsNeverBecomesAvailable) {
    ads().script().setLoads(AdUnit::RewardedVideo, AdLoadOutcome::never());
    ads().initialise("", {"rewardedvideo"});
    step(30);
    EXPECT_FALSE(ads().isRewardedVideoAvailable());
    // Unlike a failed interstitial, an unfilled video gives no event here: availability was false
    // and stays false.
    EXPECT_EQ(events.count("rewardedVideoAvailabilityChanged"), 0);
}

TEST_F(AdLoads, HandlersAreCalledWhileSubscribedOnly) {
    startAllUnits();
    int early = 0, late = 0, dropped = 0;
    platform::AdSubscription lateOne;
    platform::AdSubscription droppedOne;
    // Subscribed before droppedOne, so it runs first in the delivery and can cancel a handler that
    // is still waiting its turn.
    auto first = ads().events().interstitialAdReady.subscribe([&] {
        ++early;
        droppedOne.cancel();  // dropped by an earlier handler of the same delivery
        if (!lateOne.active()) lateOne = ads().events().interstitialAdReady.subscribe([&] { ++late; });
    });
    droppedOne = ads().events().interstitialAdReady.subscribe([&] { ++dropped; });
    ads().loadInterstitial();
    step();
    EXPECT_EQ(early, 1);
    EXPECT_EQ(dropped, 0);
    // A handler added during a delivery starts with the next one, otherwise handlers that
    // subscribe others could extend the same delivery without end.
    EXPECT_EQ(late, 0) << "a handler subscribed during a delivery got it";
    // The check on lateOne keeps the first handler from subscribing again, so this delivery
    // reaches late exactly once.
    ads().loadInterstitial();
    step();
    EXPECT_EQ(late, 1);
    EXPECT_EQ(early, 2);

    first.cancel();
    // Assigning an empty subscription ends the old one just as cancel does.
    lateOne = {};
    ads().loadInterstitial();
    step();
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 1);
}

namespace {
// Stands for an interface press delivered before the ad service's turn in the same step of the frame.
class EarlyPress : public platform::Subsystem {
public:
    using Subsystem::Subsystem;
    // Work to run once, at the next deliverInterface.
    std::function<void()> press;
    void deliverInterface() override {
        // The function is moved out before it is called, so it runs in one frame only and may set
        // a new press itself.
        if (press) std::exchange(press, {})();
    }
};
}  // namespace

TEST(AdDeliveries, ACallEarlierInTheDeliveringStepIsAnsweredNextFrame) {
    platform::Engine engine;
    // Added before the ad service so that its deliverInterface comes first in the frame.
    auto& early = engine.addSubsystem<EarlyPress>();
    auto& ads = engine.addSubsystem<platform::AdService>();
    ads_testing::AdEventRecorder recorder;
    recorder.attach(ads);
    ads.initialise("", {"interstitial"});
    early.press = [&] { ads.loadInterstitial(); };
    // The load is made inside this frame, ahead of the service's own delivery. The service must
    // notice that the request belongs to the current frame and leave its answer for the next.
    engine.runFrame(0.02);
    EXPECT_EQ(recorder.count("interstitialAdReady"), 0) << "answered in the frame of the call";
    engine.runFrame(0.02);
    EXPECT_EQ(recorder.count("interstitialAdReady"), 1);
}

TEST(AdSubscriptions, OutliveTheirService) {
    // Declared outside the block so that it is still active when the service and its events are
    // destroyed.
    platform::AdSubscription kept;
    {
        platform::Engine engine;
        platform::AdService ads(engine);
        kept = ads.events().bannerAdLoaded.subscribe([] {});
        EXPECT_EQ(ads.events().bannerAdLoaded.handlerCount(), 1u);
    }
    kept.cancel();  // the service is gone: nothing to touch
    EXPECT_FALSE(kept.active());
}
