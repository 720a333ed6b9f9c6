// The tape effect drawn by the program in a window on a virtual display:
// the same view with and without it. Skipped where no display can be started.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Image.h"
#include "tests/platform/render/WindowedRun.h"

using namespace platform;
using render_tests::Rgb;

namespace {

// The fixture adds to a windowed run the files the tape effect needs. Each picture comes from a
// whole run of the program, so two pictures to compare differ by what was put on the camera, not
// by state left in one process.
class TapeDrawing : public render_tests::WindowedRun {
protected:
    void SetUp() override {
        WindowedRun::SetUp();
        // A skip declared in the base SetUp returns from that function alone, so without this
        // check the files would still be written for a test that will not run.
        if (IsSkipped()) return;
        writeMaterial("rojo", "[0.8, 0.05, 0.05, 1]");
        write("assets/materials/vhs.json", R"({ "shader": "Hidden/VHS" })");
        // The noise picture comes from the project's assets and goes under this run's own assets
        // folder, where the scene names it as pictures/ruido_vhs.png.
        const std::filesystem::path noise =
            std::filesystem::path(ENCERRADO_ASSETS_DIR) / "generated" / "pictures" / "ruido_vhs.png";
        std::filesystem::create_directories(dir_ / "assets" / "pictures");
        std::filesystem::copy_file(noise, dir_ / "assets" / "pictures" / "ruido_vhs.png");
    }

    // The extra text is spliced right after the Camera record, so it must be empty or begin with a
    // comma. Failures here do not stop the test and the result may be null, so the caller checks
    // it before use.
    std::shared_ptr<Image> shoot(const std::string& cameraExtra) {
        const std::string scene = R"({ "objects": [
          { "name": "Camara", "position": [0, 0, -3], "components": [
              { "type": "Camera", "clearColor": [0.02, 0.02, 0.03, 1] } )" + cameraExtra + R"( ] },
          { "name": "Caja", "rotation": [20, 30, 0], "components": [ { "type": "MeshRenderer", "mesh": "box", "materials": ["materials/rojo.json"] } ] },
          { "name": "Lampara", "position": [0.5, 1.5, -2], "components": [ { "type": "Light", "range": 8, "intensity": 2.5 } ] },
          { "name": "Ambiente", "components": [ { "type": "Light", "kind": "Ambient", "color": [0.08, 0.08, 0.1] } ] } ] })";
        const auto shot = dir_ / "shot.png";
        const int status = run(ENCERRADO_BINARY, scene, "0.1 screenshot " + shot.string() + "\n0.15 quit\n");
        EXPECT_EQ(status, 0) << log_;
        std::string error;
        auto image = Image::load(shot, error);
        EXPECT_TRUE(image) << error << "\n" << log_;
        // With the file gone, a later run that writes no screenshot cannot pass by loading this
        // one.
        std::filesystem::remove(shot);
        return image;
    }
};

TEST_F(TapeDrawing, TheCamerasTapeLookChangesThePicture) {
    auto plain = shoot("");
    auto tape = shoot(R"(, { "type": "VHS_Effect", "_VHS_Material": "materials/vhs.json",
                            "_VHSNoise": "pictures/ruido_vhs.png", "_scan": true, "_adjustLines": 3 })");
    ASSERT_TRUE(plain && tape);
    EXPECT_EQ(log_.find("warning"), std::string::npos) << log_;
    long changed = 0, samples = 0;
    for (int y = 0; y < plain->height(); y += 4)
        for (int x = 0; x < plain->width(); x += 4, ++samples) {
            const Rgb a = at(*plain, x, y), b = at(*tape, x, y);
            // The comparison yields 0 or 1, so this counts pixels. Channels differing by 4, 4 and
            // 4 add up to 12 and do not count; 5, 4 and 4 do.
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12;
        }
    EXPECT_GT(changed, samples / 3);
    // The box is still there, red in the middle, under the tape's noise and lines.
    long red = 0;
    // A square of 60 by 60 pixels centred on (640, 360). Of its 3600 pixels more than 1200 must
    // have red over 30 above both green and blue, which leaves room for noise and lines.
    for (int y = 330; y < 390; ++y)
        for (int x = 610; x < 670; ++x) {
            const Rgb p = at(*tape, x, y);
            red += p.r > p.g + 30 && p.r > p.b + 30;
        }
    EXPECT_GT(red, 60 * 60 / 3);
}

}  // namespace
