/*
 * Checks which AudioListener the audio system treats as the ear, and that the recording backend
 * gets its position and direction. SetUp loads three listeners, one of them on an inactive object;
 * the tests then move, disable or destroy objects and step a frame before reading the backend.
 */
#include "platform/audio/AudioListener.h"
#include "tests/platform/audio/AudioFixture.h"

using platform::AudioListener;
using platform::vec3;

namespace {
class AudioListenerTest : public testing_support::AudioFixture {
protected:
    void SetUp() override {
        loadScene(R"({"objects": [
            {"name": "Camara", "position": [0, 1.6, 0], "rotation": [0, 90, 0],
             "components": [{"type": "AudioListener"}]},
            {"name": "CamaraFinal", "position": [5, 2, 5], "components": [{"type": "AudioListener"}]},
            {"name": "Apagada", "active": false, "components": [{"type": "AudioListener"}]}
        ]})");
    }
};
}  // namespace

TEST_F(AudioListenerTest, TheFirstEnabledListenerIsTheEarAndFollowsItsObject) {
    step();
    EXPECT_EQ(audio().listener(), component<AudioListener>("Camara"));
    EXPECT_NEAR(glm::distance(record().listenerPosition(), vec3(0, 1.6f, 0)), 0, 1e-5);
    // Turned 90 degrees about Y: it faces +X.
    EXPECT_NEAR(glm::distance(record().listenerForward(), vec3(1, 0, 0)), 0, 1e-5);

    // Moving the object is enough; the next step carries the new position to the backend.
    find("Camara")->transform().setPosition({2, 1.6f, -3});
    step();
    EXPECT_NEAR(glm::distance(record().listenerPosition(), vec3(2, 1.6f, -3)), 0, 1e-5);
}

TEST_F(AudioListenerTest, WhenTheFirstGoesTheNextEnabledOneTakesOver) {
    // Camara comes first in the scene, so CamaraFinal is next in line.
    component<AudioListener>("Camara")->setEnabled(false);
    step();
    EXPECT_EQ(audio().listener(), component<AudioListener>("CamaraFinal"));
    EXPECT_NEAR(glm::distance(record().listenerPosition(), vec3(5, 2, 5)), 0, 1e-5);
    // Enabled again, it comes after the one in use.
    component<AudioListener>("Camara")->setEnabled(true);
    EXPECT_EQ(audio().listener(), component<AudioListener>("CamaraFinal"));
    // Camara is enabled but waiting, so it becomes the ear again once CamaraFinal is gone.
    engine().destroy(*find("CamaraFinal"));
    step();
    EXPECT_EQ(audio().listener(), component<AudioListener>("Camara"));
}
