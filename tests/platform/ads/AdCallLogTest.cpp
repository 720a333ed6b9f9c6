/*
 * Checks what the ad service records about the calls made to it and what its logs must leave out.
 * Calls go through the fixture's service or a fresh engine, then the tests read back the call log
 * and the captured program log. Secret values are looked for as substrings of those texts, so a
 * new message quoting one fails here. The log's capacity and repeated installation are tested on
 * plain objects without the fixture.
 */
#include <gmock/gmock.h>

#include "platform/ads/AdsModule.h"
#include "platform/core/Engine.h"
#include "tests/platform/ads/AdFixture.h"

using ads_testing::AdFixture;
using platform::AdCallLog;
using ::testing::ElementsAre;

using AdCalls = AdFixture;

TEST_F(AdCalls, TheLogKeepsEveryCallInOrderWithItsArguments) {
    ads().setConsent(false);
    ads().loadInterstitial();  // refused: not started yet
    ads().initialise("the-key", {"banner"});
    ads().loadBanner("BANNER", 1, "top-banner");
    ads().initialise("the-key", {"interstitial"});
    ads().loadInterstitial();
    step();
    ads().isInterstitialReady();
    ads().showInterstitial("between-levels");
    ads().closeAd();
    ads().destroyBanner();
    ads().initialise("the-key", {"rewardedvideo"});
    ads().isRewardedVideoAvailable();
    ads().showRewardedVideo("bonus");
    ads().notifyPause(true);
    ads().setSetting("do_not_sell", "true");

    // closeAd leaves no entry, so the list goes from showInterstitial straight to destroyBanner.
    // The key's argument is replaced by [redacted], while placements and setting values passed to
    // calls are kept as they are.
    EXPECT_THAT(ads().callLog().texts(),
                ElementsAre("setConsent(false)", "loadInterstitial()", "initialise([redacted], banner)",
                            "loadBanner(BANNER, 1, top-banner)", "initialise([redacted], interstitial)",
                            "loadInterstitial()", "isInterstitialReady()", "showInterstitial(between-levels)",
                            "destroyBanner()", "initialise([redacted], rewardedvideo)", "isRewardedVideoAvailable()",
                            "showRewardedVideo(bonus)", "notifyPause(true)", "setSetting(do_not_sell, true)"));
    const auto& calls = ads().callLog().calls();
    // Index 1 is the load made before the interstitial unit was started, index 5 the same call
    // after it. Only the flag tells them apart, as their texts are equal.
    EXPECT_TRUE(calls[1].refused);
    EXPECT_FALSE(calls[5].refused);
    // The step between the two calls moves the service's frame on, so the later entry must hold a
    // higher number.
    EXPECT_LT(calls[5].frame, calls[6].frame) << "a call's frame is not kept";
}

TEST_F(AdCalls, TheApplicationKeyNeverReachesTheCallLogOrTheProgramLog) {
    const std::string key = "k3y-8f2c1d9e";
    startAllUnits(key);
    ads().initialise(key, {"interstitial", "nonsense"});
    ads().loadInterstitial();
    step(3);
    // Without this, the searches below would also pass if the key had been lost on its way in.
    EXPECT_TRUE(ads().appKeyIs(key)) << "the key did not reach the service";
    EXPECT_FALSE(ads().appKeyIs(""));
    for (const auto& call : ads().callLog().calls())
        for (const auto& argument : call.arguments) EXPECT_EQ(argument.find(key), std::string::npos) << call.text();
    // The unknown unit forces a line into the program log during an initialise call that carries
    // the key, so the search below has something to look through.
    EXPECT_TRUE(log().contains("no ad unit 'nonsense'"));
    for (const auto& line : log().lines()) EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
}

TEST_F(AdCalls, TheConfigurationReadAtStartIsNeverLogged) {
    // The fixture's service read an empty folder; a program start with settings reads them.
    const std::string key = "AppKey-5551", placement = "Placement-9918";
    const std::string valid = R"({"appKey": ")" + key + R"(", "bannerPlacement": ")" + placement +
                              R"(", "interstitialPlacement": ")" + placement + R"(", "rewardedVideoPlacement": ")" +
                              placement + R"("})";
    // Both damaged texts contain the real key, so a warning that quoted the file's content or the
    // parser's excerpt of it would be caught.
    const std::string wrongType = R"({"appKey": ")" + key + R"(", "bannerPlacement": 5})";
    const std::string truncated = R"({"appKey": ")" + key;
    for (const std::string& content : {valid, wrongType, truncated}) {
        folder.write(platform::AdConfiguration::fileName, content);
        // The settings are read when the service is installed, so each content needs a new engine,
        // created after the file is written.
        platform::Engine other;
        platform::installAds(other);
        platform::AdService* service = other.subsystem<platform::AdService>();
        ASSERT_NE(service, nullptr);
        service->initialise(service->configuration().appKey, {"banner", "interstitial", "rewardedvideo"});
        service->loadBanner("BANNER", 1, service->configuration().bannerPlacement);
        other.runFrame(0.02);
    }
    for (const auto& line : log().lines()) {
        EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(placement), std::string::npos) << line.text;
    }
    // Two of the three contents are damaged, and each must give a warning even though it may not
    // show the values.
    EXPECT_GE(log().count("its values are ignored"), 2) << "the damaged files were not reported";
}

TEST_F(AdCalls, ARewardsTextLeavesItsPlacementOut) {
    const platform::RewardPlacement reward{"Placement-42", "coins", 3};
    // Code that prints a reward through text() therefore cannot leak the placement, while the
    // reward's name still shows.
    EXPECT_EQ(reward.text().find("Placement-42"), std::string::npos);
    EXPECT_NE(reward.text().find("coins"), std::string::npos);
}

TEST(AdCallLogs, KeepTheNewestCallsOnceFull) {
    AdCallLog calls;
    // The names run from call0 to call(capacity + 4). The five oldest, call0 to call4, are pushed
    // out and counted as dropped, which leaves call5 at the front.
    for (size_t i = 0; i < AdCallLog::capacity + 5; ++i) calls.record({"call" + std::to_string(i), {}, 0, false});
    EXPECT_EQ(calls.calls().size(), AdCallLog::capacity);
    EXPECT_EQ(calls.dropped(), 5u);
    EXPECT_EQ(calls.calls().front().name, "call5");
    EXPECT_EQ(calls.calls().back().name, "call" + std::to_string(AdCallLog::capacity + 4));
}

TEST(AdServices, AreInstalledOncePerEngine) {
    platform::Engine engine;
    platform::installAds(engine);
    platform::AdService* first = engine.subsystem<platform::AdService>();
    // The second installation must keep the existing service, since callers hold plain pointers to
    // it.
    platform::installAds(engine);
    EXPECT_EQ(engine.subsystem<platform::AdService>(), first);
    EXPECT_EQ(engine.subsystems().size(), 1u);
}
