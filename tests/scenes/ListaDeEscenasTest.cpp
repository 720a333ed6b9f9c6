// The build's scene list as the program starts it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameSetup.h"
#include "platform/app/CommandLine.h"
#include "tests/support/EngineFixture.h"

namespace {

// Sets up the game without loading a scene, then checks the order of the scene list and that its
// files exist, and lastly loads the first scene to see it hand over to the second.
class ListaDeEscenas : public testing_support::EngineFixture {
protected:
    ListaDeEscenas() { encerrado::setupGame(engine(), platform::CommandLine{}); }
};

}  // namespace

TEST_F(ListaDeEscenas, TheLoaderComesFirstAndLeadsToTheNextScene) {
    const auto& escenas = engine().project().scenes();
    // Guards the reads of front, back and escenas[1] below.
    ASSERT_GE(escenas.size(), 3u);
    EXPECT_EQ(escenas.front(), "Cargador");
    EXPECT_EQ(escenas.back(), "Prueba") << "the tests' scene stays last";
    // The menu comes second once it exists; the game scene follows it.
    const bool menu = engine().project().sceneIndex("EscenaMenu") >= 0;
    // An unlisted scene has index -1: with the menu the game scene is at 2, without it at 1.
    EXPECT_EQ(engine().project().sceneIndex("EscenaMenu"), menu ? 1 : -1);
    EXPECT_EQ(engine().project().sceneIndex("EscenaJuego"), menu ? 2 : 1);
    for (int i = 0; i < static_cast<int>(escenas.size()); ++i)
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(assetsDir()) / engine().project().sceneFile(i)))
            << escenas[static_cast<size_t>(i)];

    ASSERT_TRUE(engine().scenes().loadNow(0));
    EXPECT_EQ(engine().activeScene().name(), "Cargador");
    // Two frames are enough for the loader to move on by itself.
    step(2);
    EXPECT_EQ(engine().activeScene().buildIndex(), 1);
    EXPECT_EQ(engine().activeScene().name(), escenas[1]);
}
