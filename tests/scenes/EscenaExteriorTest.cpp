// The outdoor intro as the game loads it: the set in front of the house, the
// tape look on its camera, the loader and the skip button into the house.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "flow/Exterior.h"
#include "interface/effects/VHS_Effect.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/app/CommandLine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/InterfaceSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

// Each test gets a fresh fixture: the game is set up on the engine first, with an empty command
// line, and the scene is then loaded by its name in the project.
class EscenaExterior : public testing_support::EngineFixture {
protected:
    EscenaExterior() {
        encerrado::setupGame(engine(), platform::CommandLine{});
        // ASSERT_TRUE does not compile in a constructor, so a failed load is only recorded here
        // and the test body still runs.
        EXPECT_TRUE(engine().scenes().loadNow("EscenaExterior"));
    }
    // Keeps the texts and not a count, so a comparison with an empty list prints the offending
    // lines when it fails.
    std::vector<std::string> problemsInLog() const {
        std::vector<std::string> out;
        for (const auto& line : log().lines())
            if (line.level != platform::Log::Level::Info) out.push_back(line.text);
        return out;
    }
    // An object whose own flag is on still counts as hidden when a parent is off. The name must
    // exist in the scene.
    bool shown(const char* name) { return find(name)->activeInHierarchy(); }
};

}  // namespace

TEST_F(EscenaExterior, LoadsAndRunsWithoutAWarningThroughTheTapeLook) {
    EXPECT_EQ(engine().activeScene().name(), "EscenaExterior");
    EXPECT_EQ(engine().subsystem<platform::AnimationSystem>()->check(engine().activeScene()), std::vector<std::string>{});
    // Warnings that come up only while the scene runs need these steps to reach the log.
    step(100);
    EXPECT_EQ(problemsInLog(), std::vector<std::string>{});
    EXPECT_EQ(platform::Camera::current(engine())->object().name(), "Camara");
    const auto& frame = engine().subsystem<platform::Renderer>()->lastFrame();
    // ASSERT, because the lines below index the first blit.
    ASSERT_EQ(frame.blits.size(), 1u);
    EXPECT_EQ(frame.blits[0].passName, "Camara (VHS_Effect)");
    EXPECT_EQ(frame.blits[0].shader, "Hidden/VHS");
    ASSERT_TRUE(frame.blits[0].values);
    EXPECT_TRUE(frame.blits[0].values->getTexture("_SecondaryTex")) << "the painted tape noise";
    // The house stands in front of the camera.
    EXPECT_GT(engine().findObjectsOfType<platform::MeshRenderer>().size(), 20u);
}

TEST_F(EscenaExterior, TheSkipButtonShowsTheLoaderAndEntersTheHouse) {
    step();
    EXPECT_TRUE(shown("Cargador"));
    EXPECT_FALSE(shown("Fondo")) << "the loader waits unseen";
    std::string problem;
    ASSERT_TRUE(engine().subsystem<platform::ui::InterfaceSystem>()->press(*find("Saltar"), problem)) << problem;
    // The press takes effect over two steps: the button is gone after the first, and the loader's
    // state is read after the second.
    step();
    EXPECT_FALSE(shown("Saltar"));
    step();
    EXPECT_EQ(component<platform::Animator>("Cargador")->currentState(), "Cargar");
    EXPECT_TRUE(shown("Fondo"));
    EXPECT_TRUE(shown("Punto 1"));
    EXPECT_FALSE(shown("Punto 3")) << "the dots light in turn";
    // The extra 0.2 s carries the run past the loader's wait, so the next scene is already active
    // when it is checked.
    stepSeconds(encerrado::Exterior::espera_cargador + 0.2);
    EXPECT_EQ(engine().activeScene().name(), "EscenaJuego");
    EXPECT_EQ(platform::Camera::current(engine())->object().getComponent<encerrado::VHS_Effect>() != nullptr, true)
        << "the game's camera has the tape look too";
}

TEST_F(EscenaExterior, StandsInTheBuildsListRightAfterTheGameScene) {
    const platform::Project& project = engine().project();
    ASSERT_GE(project.sceneIndex("EscenaExterior"), 0);
    EXPECT_EQ(project.sceneIndex("EscenaExterior"), project.sceneIndex("EscenaJuego") + 1);
    EXPECT_EQ(project.scenes().back(), "Prueba");
}
