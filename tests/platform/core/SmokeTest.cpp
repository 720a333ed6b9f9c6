/*
 * Loads a scene file, checks that one expected object exists and runs ten frames.
 */
#include "tests/support/EngineFixture.h"

using testing_support::EngineFixture;

TEST_F(EngineFixture, LoadsTheDemoScene) {
    loadSceneFile("scenes/Prueba.json");
    ASSERT_NE(find("Caja 2"), nullptr);
    step(10);
}
