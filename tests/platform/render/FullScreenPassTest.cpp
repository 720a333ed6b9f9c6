// Full-screen passes run in headless runs too, in component order on the
// rendering camera, and what they set is recorded.
#include <gmock/gmock.h>

#include "platform/render/Camera.h"
#include "platform/render/FullScreenPass.h"
#include "tests/platform/render/RenderFixture.h"

using namespace platform;

namespace {

// Sets "_Step" to the number of frames it has drawn, then draws.
class CountingPass : public FullScreenPass {
public:
    // The inherited fields come first, so scenes can give this pass a "material" as they can a
    // FullScreenPass, and "draws" joins them as a key. "frames" is not declared: the tests read
    // and write it directly.
    static void declare(ClassBuilder<CountingPass>& c) { c.inherit<FullScreenPass>().field("draws", &CountingPass::draws); }
    bool draws = true;
    int frames = 0;
    void renderImage(const RenderImage& source, const RenderImage& destination) override {
        // Counted before the value is written, so the first frame sets 1, and counted even when
        // "draws" is false.
        ++frames;
        // This writes into the material itself, so every pass sharing it sees the last value
        // written.
        if (material) material->setFloat("_Step", static_cast<float>(frames));
        if (draws) blit(source, destination, material.get());
    }
};

class Passes : public render_tests::RenderFixture {
protected:
    // gtest builds a new fixture for each test, so the type is registered and the material file
    // written before a test body calls loadScene, which needs both.
    Passes() {
        ClassRegistry::global().add<CountingPass>("CountingPass");
        writeAsset("materials/cinta.json", R"({ "shader": "Hidden/VHS", "floats": { "_Intensity": 0.5 } })");
    }
};

TEST_F(Passes, RunInOrderOnTheRenderingCameraAndRecordWhatTheySet) {
    loadScene(R"({ "objects": [
        { "name": "Principal", "components": [ { "type": "Camera", "depth": 1 },
            { "type": "CountingPass", "material": "materials/cinta.json" },
            { "type": "FullScreenPass" },
            { "type": "CountingPass", "material": "materials/cinta.json", "enabled": false } ] },
        { "name": "Otra", "components": [ { "type": "Camera" },
            { "type": "CountingPass", "material": "materials/cinta.json" } ] } ] })");
    // Three frames, so a pass run once a frame ends with "_Step" at 3; one run twice a frame would
    // end at 6.
    step(3);
    const FrameRecord& f = renderer().lastFrame();
    ASSERT_EQ(f.camera.get(), component<Camera>("Principal"));
    // The enabled CountingPass and the plain FullScreenPass. The assertion also guards the
    // indexing below.
    ASSERT_EQ(f.blits.size(), 2u);

    const BlitRecord& first = f.blits[0];
    EXPECT_EQ(first.passName, "Principal (CountingPass)");
    EXPECT_EQ(first.shader, "Hidden/VHS");
    ASSERT_TRUE(first.values);
    EXPECT_FLOAT_EQ(first.values->getFloat("_Step"), 3);
    // The file's own value is recorded beside the one set by code.
    EXPECT_FLOAT_EQ(first.values->getFloat("_Intensity"), 0.5f);

    // A pass without a material passes the image on: it draws from the first
    // pass's destination into the other image.
    const BlitRecord& second = f.blits[1];
    EXPECT_EQ(second.passName, "Principal (FullScreenPass)");
    EXPECT_EQ(second.material, nullptr);
    EXPECT_FALSE(second.values);
    EXPECT_EQ(second.source, first.destination);
    // Reading from the image being drawn to is undefined in OpenGL, so a pass needs two different
    // images.
    EXPECT_NE(second.destination, second.source);
    // Source id 0 is the 3D view, which the first pass to draw reads at the frame's size.
    EXPECT_EQ(first.source.id, 0);
    EXPECT_EQ(first.source.width, renderer().frameSize().x);

    // The disabled pass and the pass of the camera that does not render never ran.
    auto passes = find("Principal")->getComponents<CountingPass>();
    // The list includes disabled components in component order, so index 1 is the disabled pass.
    EXPECT_EQ(passes[1]->frames, 0);
    EXPECT_EQ(component<CountingPass>("Otra")->frames, 0);
}

TEST_F(Passes, ARecordIsACopyOfTheValuesAtThatMoment) {
    loadScene(R"({ "objects": [ { "name": "C", "components": [ { "type": "Camera" },
        { "type": "CountingPass", "material": "materials/cinta.json" },
        { "type": "CountingPass", "material": "materials/cinta.json" } ] } ] })");
    step();
    const FrameRecord& f = renderer().lastFrame();
    ASSERT_EQ(f.blits.size(), 2u);
    // Both passes share the material; each record kept the value it drew with.
    EXPECT_EQ(f.blits[0].material, f.blits[1].material);
    // After one step both counters are 1, so equal values prove nothing yet about copying.
    EXPECT_FLOAT_EQ(f.blits[0].values->getFloat("_Step"), 1);
    EXPECT_FLOAT_EQ(f.blits[1].values->getFloat("_Step"), 1);
    // Now the counters differ: in the next step the first pass writes 2 and the second 11 into the
    // same material. Records that only pointed at the material would both read 11.
    find("C")->getComponents<CountingPass>()[1]->frames = 10;
    step();
    EXPECT_FLOAT_EQ(renderer().lastFrame().blits[0].values->getFloat("_Step"), 2);
    EXPECT_FLOAT_EQ(renderer().lastFrame().blits[1].values->getFloat("_Step"), 11);
}

TEST_F(Passes, APassThatDrawsNothingLeavesTheImageAsItWas) {
    loadScene(R"({ "objects": [ { "name": "C", "components": [ { "type": "Camera" },
        { "type": "CountingPass", "material": "materials/cinta.json", "draws": false },
        { "type": "FullScreenPass", "material": "materials/cinta.json" } ] } ] })");
    step();
    const FrameRecord& f = renderer().lastFrame();
    // The first pass runs but never calls blit, so it leaves no record and the next pass must not
    // read an image nobody drew.
    ASSERT_EQ(f.blits.size(), 1u);
    EXPECT_EQ(f.blits[0].source.id, 0);  // still the 3D view
}

TEST_F(Passes, AMissingMaterialOrShaderPassesTheImageThrough) {
    writeAsset("materials/sin-shader.json", R"({ "shader": "Hidden/NoExiste" })");
    loadScene(R"({ "objects": [ { "name": "C", "components": [ { "type": "Camera" },
        { "type": "FullScreenPass", "material": "materials/no-existe.json" },
        { "type": "FullScreenPass", "material": "materials/sin-shader.json" } ] } ] })");
    // Both problems are logged by loading alone, before any frame is stepped.
    EXPECT_TRUE(log().contains("materials/no-existe.json"));
    EXPECT_TRUE(log().contains("Hidden/NoExiste"));
    step(2);
    const FrameRecord& f = renderer().lastFrame();
    ASSERT_EQ(f.blits.size(), 2u);
    // A missing file leaves the pass with no material, while a file naming an unknown shader still
    // gives a material that keeps that name. Both passes blit all the same, hence two records.
    EXPECT_EQ(f.blits[0].material, nullptr);
    EXPECT_EQ(f.blits[1].shader, "Hidden/NoExiste");
}

}  // namespace
