// The game scene's pictures are read and checked when it loads but decoded
// only when drawn: a headless run, which draws nothing, decodes none of them,
// not even the large overlays (blood, eyelids) that start hidden.
#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "platform/app/CommandLine.h"
#include "platform/core/Image.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace {

class EscenaJuegoPictures : public testing_support::EngineFixture {};

TEST_F(EscenaJuegoPictures, AHeadlessRunDecodesNoPicture) {
    encerrado::setupGame(engine(), platform::CommandLine{});
    const std::size_t before = platform::Image::decodeCount();
    loadSceneFile("scenes/EscenaJuego.json", "EscenaJuego");
    step(100);
    EXPECT_EQ(platform::Image::decodeCount(), before);
    int pictures = 0, overlays = 0;
    engine().forEachObject(
        [&](platform::SceneObject& o) {
            for (auto* image : o.getComponents<platform::ui::Image>()) {
                if (!image->picture) continue;
                ++pictures;
                EXPECT_FALSE(image->picture->decoded()) << image->picture.path;
                if (image->picture->width() >= 1280) ++overlays;
            }
        },
        true);
    EXPECT_GE(pictures, 15);
    EXPECT_EQ(overlays, 4);
}

}  // namespace
