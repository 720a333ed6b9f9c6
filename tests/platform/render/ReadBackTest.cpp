// The frame read back and written as PNG; in a headless run nothing is drawn,
// so the frame is black, at the nominal size.
#include "platform/app/Script.h"
#include "tests/platform/render/RenderFixture.h"

using namespace platform;

namespace {

// Frames are read back from a headless renderer, either directly or through a screenshot request
// that is served when a frame is stepped. The size comes from the nominal size, as there is no
// window to ask. A failed write is logged once and does not stop later frames.
class ReadBack : public render_tests::RenderFixture {};

TEST_F(ReadBack, TheScriptsScreenshotIsWrittenAtTheEndOfItsFrame) {
    loadScene(R"({ "objects": [ { "name": "C", "components": [ { "type": "Camera" } ] } ] })");
    renderer().setNominalSize({64, 36});
    auto* script = engine().subsystem<Script>();
    if (!script) script = &engine().addSubsystem<Script>();
    const auto file = scratch() / "capturas" / "uno.png";
    std::filesystem::create_directories(file.parent_path());
    std::vector<std::string> errors, warnings;
    ASSERT_TRUE(script->parse("0.05 screenshot " + file.string() + "\n", "test", errors, warnings));
    EXPECT_TRUE(warnings.empty());
    // Two frames reach 0.04 seconds, short of the script's 0.05; the third reaches 0.06 and writes
    // the file.
    step(2, 0.02);
    EXPECT_FALSE(std::filesystem::exists(file));
    step(1, 0.02);
    ASSERT_TRUE(std::filesystem::exists(file));
    std::string error;
    auto image = Image::load(file, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width(), 64);
    EXPECT_EQ(image->height(), 36);
    EXPECT_TRUE(log().contains("screenshot written"));
}

TEST_F(ReadBack, AFailedWriteIsOneLineAndTheGameGoesOn) {
    loadScene(R"({ "objects": [ { "name": "C", "components": [ { "type": "Camera" } ] } ] })");
    // The folder is deliberately not created, so the write fails.
    renderer().requestScreenshot(scratch() / "no-existe" / "dos.png");
    step();
    EXPECT_EQ(log().count("was not written"), 1);
    step();
    // Still one after another frame: a failed request is dropped, not tried again.
    EXPECT_EQ(log().count("was not written"), 1);
}

TEST_F(ReadBack, FramesAreTwentyFourBitRgbRowsFromTheTop) {
    renderer().setNominalSize({10, 4});
    auto image = renderer().readFrame(true);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->channels(), 3);
    EXPECT_EQ(image->width(), 10);
    EXPECT_EQ(image->height(), 4);
    // Rows are packed: 10 pixels take 30 bytes with no padding, 120 in total.
    EXPECT_EQ(image->pixels().size(), 10u * 4u * 3u);
}

}  // namespace
