// Interface pictures are decoded when first drawn, not when their scene
// loads: a headless run decodes none, and a window decodes each shown one
// once, a hidden one only when it is shown.
#include <cstdlib>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "platform/core/Image.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/core/Project.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceModule.h"
#include "platform/window/WindowModule.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/platform/render/VirtualDisplay.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace platform;

namespace {

// A canvas with a shown picture and a hidden one (the HUD's overlays start so).
const char* const hudScene = R"({ "objects": [
  { "name": "Camara", "components": [ { "type": "Camera" } ] },
  { "name": "Lienzo", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Visible", "components": [ { "type": "UiRect", "size": [200, 100] },
        { "type": "Image", "picture": "pictures/visible.png" } ] },
    { "name": "Oculta", "active": false, "components": [ { "type": "UiRect", "size": [200, 100] },
        { "type": "Image", "picture": "pictures/oculta.png" } ] } ] } ] })";

// Null stands for a missing object, an object without an image component, or a component whose
// picture did not load, so callers can test the result alone.
std::shared_ptr<Image> pictureOf(SceneObject* object) {
    auto* image = object ? object->getComponent<ui::Image>() : nullptr;
    return image ? image->picture.value : nullptr;
}

class HeadlessPictures : public render_tests::RenderFixture {
protected:
    // The base fixture adds the renderer; the interface has to be there too before a test loads a
    // scene with a canvas.
    HeadlessPictures() { installInterface(engine()); }
};

TEST_F(HeadlessPictures, ASceneLoadsAndRunsWithoutDecodingItsPictures) {
    writePicture("pictures/visible.png", 64, 32);
    writePicture("pictures/oculta.png", 1280, 720);
    // The count belongs to the class, not to one picture, so earlier tests may have raised it. The
    // tests compare differences from a starting value.
    const std::size_t before = Image::decodeCount();
    loadScene(hudScene);
    const auto shown = pictureOf(find("Visible")), hidden = pictureOf(find("Oculta"));
    ASSERT_TRUE(shown && hidden);
    // The header is read at load: the size is known without a pixel decoded.
    EXPECT_EQ(hidden->width(), 1280);
    EXPECT_EQ(hidden->height(), 720);
    // Being active is not enough to cause decoding: without a window nothing is drawn, even after
    // five frames.
    find("Oculta")->setActive(true);
    step(5);
    EXPECT_FALSE(shown->decoded());
    EXPECT_FALSE(hidden->decoded());
    EXPECT_EQ(Image::decodeCount(), before);
}

TEST_F(HeadlessPictures, APictureThatIsNotAPngIsAWarningAtLoad) {
    // This is a tiny PGM image under a .png name, so it is the contents that get it refused, not
    // the extension.
    writeAsset("pictures/visible.png", "P5\n1 1\n255\n\x7f");
    writePicture("pictures/oculta.png", 4, 4);
    loadScene(hudScene);
    EXPECT_TRUE(log().contains("pictures/visible.png"));
    EXPECT_TRUE(log().contains("not a PNG file"));
    // The refused picture is left null, and the other one in the same scene still loads.
    EXPECT_FALSE(pictureOf(find("Visible")));
    EXPECT_TRUE(pictureOf(find("Oculta")));
}

// The same scene in a window on a virtual display.
class DrawnPictures : public testing::Test {
protected:
    void SetUp() override {
        // TearDown runs even after a skip, so it must cope with an engine and a folder that were
        // never made.
        if (!display_.running()) GTEST_SKIP() << "no display: " << display_.problem();
        // Must be set before the window is installed, so that it opens on the virtual display.
        setenv("DISPLAY", display_.name().c_str(), 1);
#if defined(__SANITIZE_ADDRESS__)
        // The system's libraries (the GL driver, the bus) keep memory to the end.
        __lsan_disable();
#endif
        Log::setQuiet(true);
        std::random_device seed;
        scratch_ = std::filesystem::temp_directory_path() / ("encerrado-pictures-" + std::to_string(seed()));
        std::filesystem::create_directories(scratch_ / "pictures");
        for (auto [name, w, h] : {std::tuple{"visible", 64, 32}, std::tuple{"oculta", 256, 128}}) {
            std::string error;
            ASSERT_TRUE(Image(w, h, 4).writePng(scratch_ / "pictures" / (std::string(name) + ".png"), error)) << error;
        }
        EngineOptions options;
        options.headless = false;
        options.assets = ENCERRADO_ASSETS_DIR;  // the game's shaders
        engine_ = std::make_unique<Engine>(options);
        std::vector<std::string> errors;
        auto project = Project::load(std::filesystem::path(ENCERRADO_ASSETS_DIR) / "project.json", errors);
        ASSERT_TRUE(project);
        engine_->setProject(std::move(*project));
        installWindow(*engine_);
        installRender(*engine_);
        installInterface(*engine_);
        // From here on, asset paths lead to the scratch folder, so the scene's
        // "pictures/visible.png" is the one written above and not a file of the game.
        engine_->assets().setRoot(scratch_);
    }
    void TearDown() override {
        // The engine goes first, while its display still runs and before its files are removed.
        engine_.reset();
        std::error_code ec;
        if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ec);
#if defined(__SANITIZE_ADDRESS__)
        // Same condition as in SetUp: enabling must pair with an earlier disabling, and a skipped
        // test never disabled the leak checker.
        if (display_.running()) __lsan_enable();
#endif
        Log::setQuiet(false);
    }

    SceneObject* find(const std::string& name) {
        SceneObject* found = nullptr;
        // The final true takes in inactive objects, without which "Oculta" would not be found.
        // Once a match is held the condition is false, so the first one is kept.
        engine_->forEachObject([&](SceneObject& o) { found = !found && o.name() == name ? &o : found; }, true);
        return found;
    }

    // Declared before the engine, so it is destroyed after it.
    render_tests::VirtualDisplay display_;
    std::filesystem::path scratch_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(DrawnPictures, EachShownPictureIsDecodedOnceWhenFirstDrawn) {
    std::vector<std::string> errors;
    auto data = JsonFile::parse(hudScene, "(test scene)", errors);
    ASSERT_TRUE(data);
    const std::size_t before = Image::decodeCount();
    ASSERT_TRUE(engine_->scenes().loadDataNow(*data, "Prueba"));
    SceneObject* hiddenObject = find("Oculta");
    ASSERT_TRUE(hiddenObject);
    const auto shown = pictureOf(find("Visible")), hidden = pictureOf(hiddenObject);
    ASSERT_TRUE(shown && hidden);
    // Loading by itself decodes nothing, even with a window.
    EXPECT_EQ(Image::decodeCount(), before);

    engine_->runFrame(0.02);
    EXPECT_TRUE(shown->decoded());
    EXPECT_FALSE(hidden->decoded());
    EXPECT_EQ(Image::decodeCount(), before + 1);

    hiddenObject->setActive(true);
    // Several frames show that the decoded pixels are kept: the count rises by one for this
    // picture, not by one a frame.
    for (int i = 0; i < 3; ++i) engine_->runFrame(0.02);
    EXPECT_TRUE(hidden->decoded());
    EXPECT_EQ(Image::decodeCount(), before + 2);
    // Four bytes a pixel: 256 x 128 x 4 = 131072.
    EXPECT_EQ(hidden->pixels().size(), 256u * 128u * 4u);
}

}  // namespace
