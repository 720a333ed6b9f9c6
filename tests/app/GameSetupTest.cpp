// The game with every module set up, as the program runs it.
#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "platform/ads/AdService.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/services/Application.h"
#include "tests/support/EngineFixture.h"

class WholeGame : public testing_support::EngineFixture {
protected:
    WholeGame() { encerrado::setupGame(engine(), platform::CommandLine{}); }
};

// Follows one advertisement from loading to closing, and checks the engine, the audio and the
// application's listeners on both sides of it.
TEST_F(WholeGame, AnAdvertisementPausesAudioAndTheGameUntilItCloses) {
    loadScene(R"({"objects": []})");
    auto& ads = *engine().subsystem<platform::AdService>();
    auto& app = *engine().subsystem<platform::Application>();
    auto& audio = *engine().subsystem<platform::AudioSystem>();
    std::vector<bool> heard;
    auto owner = std::make_shared<bool>(true);
    app.onPause(owner, [&](bool paused) { heard.push_back(paused); });
    ads.initialise("", {"interstitial"});
    ads.loadInterstitial();
    step(2);
    // The advertisement is not ready at once: it gets two frames to load, and showing it makes
    // sense only after that.
    ASSERT_TRUE(ads.isInterstitialReady());
    ads.showInterstitial("Inicio");
    // No frame is stepped after showing, so the pause must take hold within the call itself.
    EXPECT_TRUE(engine().suspended());
    EXPECT_TRUE(audio.allPaused());
    EXPECT_TRUE(app.paused());
    ads.closeAd();
    step();
    EXPECT_FALSE(engine().suspended());
    EXPECT_FALSE(audio.allPaused());
    // Exactly one pause and one resume, in that order; a repeated notice would add an entry and
    // fail.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}
