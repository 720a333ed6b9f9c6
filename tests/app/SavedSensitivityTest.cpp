// The look sensitivity saved by the settings slider, read back into the game.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "flow/ArchivoDatos.h"
#include "platform/app/CommandLine.h"
#include "platform/physics/FirstPersonLook.h"
#include "platform/ui/Slider.h"
#include "tests/support/EngineFixture.h"

namespace {

using encerrado::ArchivoDatos;

class SavedSensitivity : public testing_support::EngineFixture {
protected:
    SavedSensitivity() { encerrado::setupGame(engine(), platform::CommandLine{}); }
    ~SavedSensitivity() override {
        std::error_code ec;
        std::filesystem::remove(ArchivoDatos::archivo("s"), ec);
    }
    // The game's own HUD, whose slider runs from 0.2 to 4, over a view of 1.5.
    void load() {
        loadScene(R"({"objects": [
          {"name": "Jugador", "components": [{"type": "FirstPersonLook", "sensitivity": 1.5}],
           "children": [{"name": "Camara", "position": [0, 1.6, 0], "components": [{"type": "Camera"}]}]},
          {"template": "templates/jugador/hud.json"}]})");
        step();
    }
    platform::FirstPersonLook& look() { return *component<platform::FirstPersonLook>("Jugador"); }
    platform::ui::Slider& slider() { return *component<platform::ui::Slider>("Deslizador"); }
    void openSettings() { find("Cartel de configuracion")->setActive(true); }
    // Degrees the player turns for a look of 10 pixels.
    float turnFor10Pixels() {
        const float before = look().yaw();
        engine().input().addLookDelta({10, 0});
        step();
        return look().yaw() - before;
    }
};

// A value that is not a number would freeze the player for good (and stay
// saved); one out of range would make the view unusable. Neither is applied:
// a non-number counts as nothing saved, the rest is brought into range, and
// what is saved is mended.
TEST_F(SavedSensitivity, ABadSavedValueNeverReachesTheView) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float saved;
        float used;
    };
    const Case cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 1.5f},
        {inf, 1.5f},
        {-inf, 1.5f},
        {-1.0f, 0.2f},
        {0.01f, 0.2f},
        {1e30f, 4.0f},
        {2.5f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        ArchivoDatos::GuardarFloat("s", c.saved);
        load();
        EXPECT_FLOAT_EQ(look().sensitivity, c.used) << "when the game scene starts";
        EXPECT_NEAR(turnFor10Pixels(), 10 * 0.1f * c.used, 1e-3f) << "the player still turns";
        openSettings();
        EXPECT_FLOAT_EQ(slider().value(), c.used);
        EXPECT_FLOAT_EQ(look().sensitivity, c.used) << "when the settings open";
        EXPECT_FLOAT_EQ(ArchivoDatos::CargarFloat("s"), c.used) << "the saved value is mended";
    }
}

}  // namespace
