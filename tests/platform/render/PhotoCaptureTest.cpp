// The game's photo camera in a window on a virtual display: taken with the
// action key, its control pressed, the saved picture shows the scene but not
// the HUD that a screenshot of the same screen shows. Skipped where no
// display can be started.
#include <cstdlib>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "platform/core/Image.h"
#include "tests/platform/render/WindowedRun.h"

using namespace platform;

namespace {

const char* const photoScene = R"({ "objects": [
  { "name": "Cartera", "components": [ { "type": "Cartera" } ] },
  { "name": "Controles", "components": [ { "type": "Controlador" } ] },
  { "name": "Ojos", "position": [0, 0, -3],
    "components": [ { "type": "Camera", "clearColor": [0.02, 0.02, 0.03, 1] }, { "type": "Camara" }, { "type": "Vista", "distancia_minima": 3 } ] },
  { "name": "Caja", "rotation": [20, 30, 0], "components": [ { "type": "MeshRenderer", "mesh": "box", "materials": ["materials/rojo.json"] } ] },
  { "name": "Lampara", "position": [0.5, 1.5, -2], "components": [ { "type": "Light", "range": 8, "intensity": 2.5 } ] },
  { "name": "Fotos", "layer": "Elemento", "position": [0, 0, -2],
    "components": [ { "type": "CamaraFotografica" }, { "type": "RigidBody", "isKinematic": true },
                    { "type": "BoxCollider", "size": [0.2, 0.2, 0.2] } ] },
  { "name": "HUD", "components": [ { "type": "Canvas", "designResolution": [1280, 720] } ], "children": [
    { "name": "Marca", "components": [ { "type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [150, 150],
        "size": [240, 240] }, { "type": "Image", "picture": "pictures/verde.png" } ] },
    { "name": "Fotografia", "components": [ { "type": "UiRect", "anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-100, -100],
        "size": [100, 100] }, { "type": "Image", "color": [1, 1, 1, 1] }, { "type": "UI_Fotografia" } ] } ] } ] })";

// Sets an environment variable for one test and gives back what was there.
class Variable {
public:
    Variable(const char* name, const std::string& value) : name_(name) {
        if (const char* before = std::getenv(name)) before_ = before;
        ::setenv(name, value.c_str(), 1);
    }
    ~Variable() {
        if (before_) ::setenv(name_, before_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> before_;
};

class PhotoCapture : public render_tests::WindowedRun {
protected:
    void SetUp() override {
        WindowedRun::SetUp();
        if (IsSkipped()) return;
        writeMaterial("rojo", "[0.8, 0.05, 0.05, 1]");
        // The game's layers, so that the view ray finds the camera.
        std::ifstream in(std::filesystem::path(ENCERRADO_ASSETS_DIR) / "project.json");
        std::string project{std::istreambuf_iterator<char>(in), {}};
        const auto scenes = project.find("\"scenes\"");
        const auto end = project.find(']', scenes);
        ASSERT_NE(scenes, std::string::npos);
        project.replace(scenes, end - scenes + 1, R"("scenes": ["Escena"])");
        write("assets/project.json", project);
        // The HUD's mark: plain green.
        Image green(4, 4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                std::uint8_t* p = green.at(x, y);
                p[0] = 0, p[1] = 255, p[2] = 0, p[3] = 255;
            }
        std::filesystem::create_directories(dir_ / "assets" / "pictures");
        std::string error;
        ASSERT_TRUE(green.writePng(dir_ / "assets" / "pictures" / "verde.png", error)) << error;
    }
};

TEST_F(PhotoCapture, ThePictureHasTheSceneButNotTheHud) {
    const auto data = dir_ / "datos";
    std::filesystem::create_directories(data);
    Variable folder("ENCERRADO_DATA_DIR", data.string());
    const auto shot = dir_ / "shot.png";
    const int status = run(ENCERRADO_BINARY, photoScene,
                           "0.06 key e\n0.1 press Fotografia\n0.2 screenshot " + shot.string() + "\n0.3 quit\n");
    ASSERT_EQ(status, 0) << log_;
    std::string error;
    auto photo = Image::load(data / "shared img.png", error);
    ASSERT_TRUE(photo) << error << "\n" << log_;
    auto screen = Image::load(shot, error);
    ASSERT_TRUE(screen) << error << "\n" << log_;
    EXPECT_EQ(photo->width(), 1280);
    EXPECT_EQ(photo->height(), 720);
    // The file itself is 24-bit RGB: PNG colour type 2, 8 bits a channel.
    std::ifstream png(data / "shared img.png", std::ios::binary);
    char header[26] = {};
    png.read(header, sizeof header);
    EXPECT_EQ(header[24], 8);
    EXPECT_EQ(header[25], 2);
    // The red box in the middle of both.
    for (const Image* im : {photo.get(), screen.get()}) {
        const render_tests::Rgb middle = at(*im, 640, 360);
        EXPECT_GT(middle.r, 90);
        EXPECT_LT(middle.g, 40);
    }
    // The green mark of the HUD: on the screen, not in the picture.
    const render_tests::Rgb onScreen = at(*screen, 150, 150);
    const render_tests::Rgb inPhoto = at(*photo, 150, 150);
    EXPECT_GT(onScreen.g, 200) << "the HUD is drawn";
    EXPECT_LT(onScreen.r, 60);
    EXPECT_LT(inPhoto.g, 30) << "but left out of the picture";
    // No temporary file is left beside the picture.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(data))
        files += e.path().filename().string().rfind("shared img.png", 0) == 0 ? 1 : 0;
    EXPECT_EQ(files, 1);
}

}  // namespace
