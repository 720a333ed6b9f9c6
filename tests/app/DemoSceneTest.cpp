// The demo room: the renderer's lights, the interface's widgets, a looping
// positional sound and an animated door, all from scene data.
#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingBackend.h"
#include "tests/support/EngineFixture.h"

class DemoScene : public testing_support::EngineFixture {
protected:
    DemoScene() { encerrado::setupGame(engine(), platform::CommandLine{}); }
};

TEST_F(DemoScene, LoadsCleanlyAndComesAlive) {
    // Stops the test if the scene does not load, as everything below looks up objects in it.
    ASSERT_TRUE(engine().scenes().loadNow("Demostracion"));
    EXPECT_EQ(log().errors(), 0);
    EXPECT_FALSE(log().contains("not found")) << "every asset it names exists";
    auto* hum = component<platform::AudioSource>("Zumbido");
    ASSERT_NE(hum, nullptr);
    EXPECT_TRUE(hum->isPlaying());
    EXPECT_TRUE(hum->loop());
    // Read before any frame is stepped, while the door still has its starting angle.
    const float closed = find("Hoja")->transform().localEulerAngles().y;
    stepSeconds(1.6, 1.0 / 60);
    const float open = find("Hoja")->transform().localEulerAngles().y;
    // Euler angles wrap at 360, so a swing of 80 degrees may read as 280. From 0 to 280 the
    // difference is 280, and the smaller of 280 and 360 - 280 is 80, whichever way the door turns.
    const float turned = std::fmod(std::abs(closed - open), 360.0f);
    EXPECT_NEAR(std::min(turned, 360.0f - turned), 80.0f, 2.0f) << "the door swings open";
    stepSeconds(10, 1.0 / 60);
    EXPECT_TRUE(hum->isPlaying()) << "the loop goes on past the clip's length";
    EXPECT_FALSE(engine().overlay().interface().empty()) << "the widgets are drawn";
}
