// A jointed figure drawn in a window on a virtual display: each part where
// its bone is in the frame being drawn, in the renderer's one material list.
// Skipped where no display can be started.
#include <fstream>
#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "platform/core/Image.h"
#include "tests/platform/render/WindowedRun.h"

using namespace platform;

namespace {

// Two boxes, red on the bone to the left and green on the bone to the
// right; the renderer's own object stands between them, where nothing is
// drawn. `probe` goes into the probe object's components.
std::string figureScene(const std::string& probe) {
    return R"({ "objects": [
  { "name": "Camara", "position": [0, 0, -5], "components": [ { "type": "Camera", "clearColor": [0.02, 0.02, 0.03, 1] } ] },
  { "name": "Lampara", "position": [0, 0.5, -3], "components": [ { "type": "Light", "range": 10, "intensity": 2.5 } ] },
  { "name": "Ambiente", "components": [ { "type": "Light", "kind": "Ambient", "color": [0.08, 0.08, 0.1] } ] },
  { "name": "Figura", "components": [ { "type": "SkinnedMeshRenderer",
      "parts": [ { "bone": "Izquierdo", "mesh": "box" }, { "bone": "Derecho", "mesh": "box" } ],
      "materials": ["materials/rojo.json", "materials/verde.json"] } ],
    "children": [ { "name": "Izquierdo", "position": [-1.5, 0, 0] }, { "name": "Derecho", "position": [1.5, 0, 0] } ] },
  { "name": "Sonda", "components": [ )" +
           probe + R"( ] } ] })";
}

// Where the figure's places fall in a 1280 x 720 frame, 5 m away at 60 degrees.
constexpr int leftX = 453, rightX = 827, middleX = 640, middleY = 360, aboveY = 173;

using render_tests::Rgb;

class SkinnedDrawing : public render_tests::WindowedRun {
protected:
    void SetUp() override {
        WindowedRun::SetUp();
        if (IsSkipped()) return;
        writeMaterial("rojo", "[0.8, 0.05, 0.05, 1]");
        writeMaterial("verde", "[0.05, 0.8, 0.05, 1]");
        writeMaterial("azul", "[0.05, 0.05, 0.8, 1]");
    }

    // Runs the scene in the probe program and returns a screenshot for each
    // game time (frames of 0.02 s).
    std::vector<std::shared_ptr<Image>> shoot(const std::string& scene, const std::vector<double>& times) {
        std::string script;
        for (size_t i = 0; i < times.size(); ++i)
            script += std::to_string(times[i]) + " screenshot " + (dir_ / ("shot" + std::to_string(i) + ".png")).string() + "\n";
        script += std::to_string(times.back() + 0.06) + " quit\n";
        const int status = run(RENDER_PROBE_BINARY, scene, script);
        EXPECT_EQ(status, 0) << log_;
        std::vector<std::shared_ptr<Image>> shots;
        for (size_t i = 0; i < times.size(); ++i) {
            std::string error;
            shots.push_back(Image::load(dir_ / ("shot" + std::to_string(i) + ".png"), error));
            EXPECT_TRUE(shots.back()) << error << "\n" << log_;
        }
        return shots;
    }

    // The lit colour's channel stands out; the other two stay low.
    static bool is(const Image& im, int x, int y, int channel) {
        const std::uint8_t* p = im.at(x, y);
        for (int c = 0; c < 3; ++c)
            if (c == channel ? p[c] < 90 : p[c] > 40) return false;
        return true;
    }
    static bool clear(const Image& im, int x, int y) {
        const Rgb c = at(im, x, y);
        return c.r < 15 && c.g < 15 && c.b < 15;
    }
    static constexpr int red = 0, green = 1, blue = 2;

};

TEST_F(SkinnedDrawing, EachPartIsDrawnAtItsBoneAndFollowsItTheFrameItMoves) {
    // The right bone is lifted above the figure's middle in the frame of the second picture.
    auto shots = shoot(figureScene(R"({ "type": "FigureProbe", "at": 0.09, "bone": "/Figura/Derecho", "position": [1.5, 1.5, 0] })"),
                       {0.05, 0.09});
    ASSERT_EQ(shots.size(), 2u);
    ASSERT_TRUE(shots[0] && shots[1]);
    const Image& before = *shots[0];
    EXPECT_TRUE(is(before, leftX, middleY, red));
    EXPECT_TRUE(is(before, rightX, middleY, green));
    EXPECT_TRUE(clear(before, middleX, middleY)) << "nothing is drawn at the renderer's own object";
    EXPECT_TRUE(clear(before, rightX, aboveY));
    const Image& after = *shots[1];
    EXPECT_TRUE(is(after, leftX, middleY, red)) << "the other part stays with its bone";
    EXPECT_TRUE(clear(after, rightX, middleY));
    EXPECT_TRUE(is(after, rightX, aboveY, green));
}

TEST_F(SkinnedDrawing, ReplacingTheMaterialListRecoloursEveryPart) {
    // One material for two parts: both draw with it.
    auto shots = shoot(figureScene(R"({ "type": "FigureProbe", "at": 0.09, "figure": "/Figura", "materials": ["materials/azul.json"] })"),
                       {0.05, 0.09});
    ASSERT_EQ(shots.size(), 2u);
    ASSERT_TRUE(shots[0] && shots[1]);
    EXPECT_TRUE(is(*shots[0], leftX, middleY, red));
    EXPECT_TRUE(is(*shots[0], rightX, middleY, green));
    EXPECT_TRUE(is(*shots[1], leftX, middleY, blue));
    EXPECT_TRUE(is(*shots[1], rightX, middleY, blue));
}

TEST_F(SkinnedDrawing, APartWhoseBoneIsGoneIsSkippedAndTheOthersStillDraw) {
    auto shots = shoot(figureScene(R"({ "type": "FigureProbe", "at": 0.09, "bone": "/Figura/Izquierdo", "destroyBone": true })"),
                       {0.05, 0.09, 0.13});
    ASSERT_EQ(shots.size(), 3u);
    ASSERT_TRUE(shots[0] && shots[1] && shots[2]);
    EXPECT_TRUE(is(*shots[0], leftX, middleY, red));
    for (size_t i : {1u, 2u}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(clear(*shots[i], leftX, middleY)) << "destroyed in this frame, or freed since";
        EXPECT_TRUE(is(*shots[i], rightX, middleY, green));
    }
}

}  // namespace
