// The program drawing in a window on a virtual display (Mesa's software
// renderer), checked by the pixels of its screenshots. Skipped where no
// display can be started.
#include <fstream>
#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "platform/core/Image.h"
#include "tests/platform/render/WindowedRun.h"

using namespace platform;

namespace {

const char* const redBoxScene = R"({ "objects": [
  { "name": "Camara", "position": [0, 0, -3], "components": [ { "type": "Camera", "clearColor": [0.02, 0.02, 0.03, 1] } ] },
  { "name": "Caja", "rotation": [20, 30, 0], "components": [ { "type": "MeshRenderer", "mesh": "box", "materials": ["materials/rojo.json"] } ] },
  { "name": "Lampara", "position": [0.5, 1.5, -2], "components": [ { "type": "Light", "range": 8, "intensity": 2.5 } ] },
  { "name": "Ambiente", "components": [ { "type": "Light", "kind": "Ambient", "color": [0.08, 0.08, 0.1] } ] } ] })";

using render_tests::Rgb;

class Drawing : public render_tests::WindowedRun {
protected:
    void SetUp() override {
        WindowedRun::SetUp();
        if (IsSkipped()) return;
        writeMaterial("rojo", "[0.8, 0.05, 0.05, 1]");
    }

    // Runs the scene and returns its screenshot, taken at 0.1 s of game time.
    std::shared_ptr<Image> shoot(const std::string& scene, bool probe = false) {
        const auto shot = dir_ / "shot.png";
        const int status =
            run(probe ? RENDER_PROBE_BINARY : ENCERRADO_BINARY, scene, "0.1 screenshot " + shot.string() + "\n0.15 quit\n");
        EXPECT_EQ(status, 0) << log_;
        std::string error;
        auto image = Image::load(shot, error);
        EXPECT_TRUE(image) << error << "\n" << log_;
        if (image) {
            // The file itself is 24-bit RGB: PNG colour type 2, 8 bits a channel.
            std::ifstream png(shot, std::ios::binary);
            char header[26] = {};
            png.read(header, sizeof header);
            EXPECT_EQ(header[24], 8);
            EXPECT_EQ(header[25], 2);
        }
        std::filesystem::remove(shot);
        return image;
    }
};

TEST_F(Drawing, ALitRedBoxReadsRedInTheMiddleAtTheWindowsSize) {
    auto im = shoot(redBoxScene);
    ASSERT_TRUE(im);
    EXPECT_EQ(im->width(), 1280);
    EXPECT_EQ(im->height(), 720);
    const Rgb middle = at(*im, 640, 360);
    EXPECT_GT(middle.r, 90);
    EXPECT_LT(middle.g, 40);
    EXPECT_LT(middle.b, 40);
    const Rgb corner = at(*im, 5, 5);  // the clear colour
    EXPECT_LT(corner.r, 12);
    EXPECT_LT(corner.b, 15);
}

TEST_F(Drawing, LightsSwitchWithTheirObjects) {
    std::string dark = redBoxScene;
    dark.replace(dark.find("\"name\": \"Lampara\""), 17, "\"name\": \"Lampara\", \"active\": false");
    auto lit = shoot(redBoxScene);
    auto unlit = shoot(dark);
    ASSERT_TRUE(lit && unlit);
    // Only the ambient light is left: the box is far darker, but still there.
    EXPECT_LT(at(*unlit, 640, 360).r * 3, at(*lit, 640, 360).r);
    EXPECT_GT(at(*unlit, 640, 360).r, at(*unlit, 5, 5).r);
}

TEST_F(Drawing, AMissingMaterialIsDrawnMagenta) {
    std::string scene = redBoxScene;
    scene.replace(scene.find("materials/rojo.json"), 19, "materials/falta.json");
    auto im = shoot(scene);
    ASSERT_TRUE(im);
    const Rgb middle = at(*im, 640, 360);
    EXPECT_GT(middle.r, 150);
    EXPECT_LT(middle.g, 20);
    EXPECT_GT(middle.b, 150);
    EXPECT_NE(log_.find("falta.json"), std::string::npos);
}

TEST_F(Drawing, ATransparentMaterialsAlphaSetsHowMuchShowsThrough) {
    auto veil = [&](float alpha) {
        write("assets/materials/velo.json", R"({ "shader": "Unlit", "blend": "transparent", "colors": { "_Color": [1, 1, 1, )" +
                                                std::to_string(alpha) + "] } }");
        std::string scene = redBoxScene;
        scene.insert(scene.rfind("] }"), R"(, { "name": "Velo", "position": [0, 0, -1.5], "components": [
            { "type": "MeshRenderer", "mesh": "quad", "materials": ["materials/velo.json"] } ] })");
        return shoot(scene);
    };
    auto none = veil(0), half = veil(0.5f), full = veil(1);
    ASSERT_TRUE(none && half && full);
    const Rgb behind = at(*none, 640, 360), mixed = at(*half, 640, 360), white = at(*full, 640, 360);
    EXPECT_GT(behind.r, 90);
    EXPECT_LT(behind.g, 40);
    EXPECT_GT(white.g, 250);
    EXPECT_NEAR(mixed.g, (behind.g + 255) / 2, 6);
    EXPECT_NEAR(mixed.r, (behind.r + 255) / 2, 6);
}

TEST_F(Drawing, OverlayQuadsAppearWhereTheirRectanglesAreTopAboveInterface) {
    // A picture, left half red and right half blue, drawn with only its right half.
    Image picture(2, 1, 4);
    picture.pixels() = {255, 0, 0, 255, 0, 0, 255, 255};
    std::string error;
    std::filesystem::create_directories(dir_ / "assets" / "textures");
    ASSERT_TRUE(picture.writePng(dir_ / "assets" / "textures" / "dos.png", error)) << error;
    auto im = shoot(R"({ "objects": [
        { "name": "Camara", "components": [ { "type": "Camera" } ] },
        { "name": "Interfaz", "components": [ { "type": "OverlayProbe",
            "rects": [[900, 500, 1000, 600], [100, 100, 300, 200], [250, 150, 400, 300]],
            "colors": [[1, 1, 1, 1], [0, 1, 0, 1], [1, 1, 0, 0.5]],
            "picture": "textures/dos.png", "uv": [0.5, 0, 1, 1] } ] },
        { "name": "Anuncio", "components": [ { "type": "OverlayProbe", "top": true,
            "rects": [[280, 180, 320, 220]], "colors": [[1, 0, 0, 1]] } ] } ] })",
                     true);
    ASSERT_TRUE(im);
    const Rgb green = at(*im, 150, 120);
    EXPECT_LT(green.r, 10);
    EXPECT_GT(green.g, 245);
    EXPECT_EQ(at(*im, 90, 120).g, 0);    // just outside
    EXPECT_EQ(at(*im, 150, 205).g, 0);   // below it
    const Rgb blended = at(*im, 350, 250);  // half-transparent yellow over black
    EXPECT_NEAR(blended.r, 128, 4);
    EXPECT_NEAR(blended.g, 128, 4);
    const Rgb over = at(*im, 260, 160);  // yellow over green, drawn later
    EXPECT_NEAR(over.r, 128, 4);
    EXPECT_GT(over.g, 250);
    const Rgb top = at(*im, 300, 200);   // the top list covers the interface
    EXPECT_GT(top.r, 250);
    EXPECT_LT(top.g, 5);
    const Rgb texel = at(*im, 950, 550);  // only the picture's blue half
    EXPECT_LT(texel.r, 10);
    EXPECT_GT(texel.b, 245);
}

TEST_F(Drawing, TheVhsPassChangesTheImageAndItsValuesReachTheShader) {
    write("assets/materials/cinta.json", R"({ "shader": "Hidden/VHS" })");
    write("assets/materials/lineas.json", R"({ "shader": "Hidden/VHSwithLines",
        "floats": { "_ScanLines": 3, "_Intensity": 0, "_OffsetColor": 0 } })");
    // Half a picture's jump and nothing else: the box moves from the middle to the edge.
    write("assets/materials/salto.json", R"({ "shader": "Hidden/VHS",
        "floats": { "_OffsetPosY": 0.5, "_Intensity": 0, "_OffsetColor": 0, "_OffsetDistortion": 100000 } })");
    auto withPass = [&](const char* material) {
        std::string scene = redBoxScene;
        const std::string pass = std::string(R"(, { "type": "FullScreenPass", "material": ")") + material + "\" }";
        scene.insert(scene.find("] },", scene.find("\"Camera\"")), pass);
        return shoot(scene);
    };
    auto plain = shoot(redBoxScene);
    auto tape = withPass("materials/cinta.json");
    auto lines = withPass("materials/lineas.json");
    auto jump = withPass("materials/salto.json");
    ASSERT_TRUE(plain && tape && lines && jump);

    long changed = 0;
    for (int y = 0; y < plain->height(); y += 4)
        for (int x = 0; x < plain->width(); x += 4) {
            const Rgb a = at(*plain, x, y), b = at(*tape, x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12;
        }
    EXPECT_GT(changed, plain->width() / 4 * plain->height() / 4 / 3);

    // Scan lines: bands three pixels thick, every other one darker.
    double bands[2] = {0, 0};
    for (int y = 0; y < 720; ++y)
        for (int x = 560; x < 720; ++x) bands[(y / 3) % 2] += at(*lines, x, y).r;
    const double darker = std::min(bands[0], bands[1]), lighter = std::max(bands[0], bands[1]);
    EXPECT_LT(darker, lighter * 0.75);

    // "_OffsetPosY" set by name moved the picture by half its height.
    EXPECT_LT(at(*jump, 640, 360).r, 40);
    EXPECT_GT(at(*jump, 640, 5).r + at(*jump, 640, 714).r, 90);
}


// Two storeys: a room below with its lamp, a floor between, and the room
// above seen from inside it. The lamp stops at the floor; above the floor
// it lights the room.
TEST_F(Drawing, ALampBelowAFloorLeavesTheRoomAboveUnlit) {
    write("assets/materials/gris.json", R"({ "shader": "Standard", "colors": { "_Color": [0.6, 0.6, 0.6, 1] } })");
    auto house = [&](const std::string& lamp) {
        return std::string(R"({ "objects": [
  { "name": "Camara", "position": [0, 4.6, -1.5], "rotation": [15, 0, 0], "components": [ { "type": "Camera" } ] },
  { "name": "Suelo de abajo", "position": [0, -0.05, 0], "scale": [6, 0.1, 6],
    "components": [ { "type": "MeshRenderer", "mesh": "box", "materials": ["materials/gris.json"] } ] },
  { "name": "Forjado", "position": [0, 3, 0], "scale": [6, 0.2, 6],
    "components": [ { "type": "MeshRenderer", "mesh": "box", "materials": ["materials/gris.json"] } ] },
  { "name": "Pared de arriba", "position": [0, 4.5, 2.5], "scale": [6, 3, 0.2],
    "components": [ { "type": "MeshRenderer", "mesh": "box", "materials": ["materials/gris.json"] } ] },
  { "name": "Ambiente", "components": [ { "type": "Light", "kind": "Ambient", "color": [0.05, 0.05, 0.05] } ] })") +
               lamp + "] }";
    };
    auto lamp = [](float y, const char* occluders) {
        return std::string(R"(, { "name": "Lampara", "position": [0, )") + std::to_string(y) +
               R"(, 0], "components": [ { "type": "Light", "range": 8, "intensity": 2.5, "occluders": )" + occluders +
               " } ] }";
    };
    auto mean = [](const Image& im) {
        double sum = 0;
        for (std::uint8_t v : im.pixels()) sum += v;
        return sum / static_cast<double>(im.pixels().size());
    };
    auto dark = shoot(house(""));
    auto below = shoot(house(lamp(2.3f, R"(["Default"])")));
    auto through = shoot(house(lamp(2.3f, "[]")));  // a lamp that nothing stops
    auto above = shoot(house(lamp(5.3f, R"(["Default"])")));
    ASSERT_TRUE(dark && below && through && above);
    EXPECT_NEAR(mean(*below), mean(*dark), 0.5) << "the lamp below lights the room above";
    // The room above is where that lamp would shine, and its own lamp lights it.
    EXPECT_GT(mean(*through), mean(*dark) + 5);
    EXPECT_GT(mean(*above), mean(*dark) + 10);
}

// A lamp over a floor seen from above: a spot lights the floor under it and
// leaves the floor beyond its cone dark; a point lamp there lights both. A
// shader built for point lamps alone must never stand in for a spot's.
TEST_F(Drawing, ASpotLightsOnlyInsideItsCone) {
    write("assets/materials/gris.json", R"({ "shader": "Standard", "colors": { "_Color": [0.6, 0.6, 0.6, 1] } })");
    auto scene = [](const std::string& kind) {
        return std::string(R"({ "objects": [
  { "name": "Camara", "position": [0, 6, 0], "rotation": [90, 0, 0], "components": [ { "type": "Camera" } ] },
  { "name": "Suelo", "position": [0, -0.05, 0], "scale": [10, 0.1, 10],
    "components": [ { "type": "MeshRenderer", "mesh": "box", "materials": ["materials/gris.json"] } ] },
  { "name": "Ambiente", "components": [ { "type": "Light", "kind": "Ambient", "color": [0.05, 0.05, 0.05] } ] },
  { "name": "Lampara", "position": [0, 3, 0], "rotation": [90, 0, 0],
    "components": [ { "type": "Light", "kind": ")") +
               kind + R"(", "spotAngle": 30, "range": 8, "intensity": 3 } ] } ] })";
    };
    auto spot = shoot(scene("Spot"));
    auto point = shoot(scene("Point"));
    ASSERT_TRUE(spot && point);
    // Under the lamp, and 2.5 m aside on the floor (far outside a 30 degree cone).
    const Rgb spotUnder = at(*spot, 640, 360), spotAside = at(*spot, 900, 360);
    const Rgb pointUnder = at(*point, 640, 360), pointAside = at(*point, 900, 360);
    EXPECT_GT(spotUnder.r, 60);
    EXPECT_NEAR(spotUnder.r, pointUnder.r, 3) << "inside the cone a spot is as bright as a point lamp";
    EXPECT_GT(pointAside.r, 25);
    EXPECT_LT(spotAside.r, 15) << "the spot lights the floor outside its cone";
}

}  // namespace
