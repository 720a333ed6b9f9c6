// Missing meshes, materials, textures and shaders: a warning at load and the
// magenta placeholder, never a crash.
#include <gmock/gmock.h>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tests/platform/render/RenderFixture.h"

using namespace platform;

namespace {

class MissingAssets : public render_tests::RenderFixture {};

TEST_F(MissingAssets, AMissingMeshOrMaterialIsReportedAndDrawnAsThePlaceholder) {
    writeAsset("materials/bien.json", R"({ "shader": "Standard" })");
    loadScene(R"({ "objects": [
        { "name": "SinMalla", "components": [ { "type": "MeshRenderer", "mesh": "meshes/no-existe.json",
            "materials": ["materials/bien.json"] } ] },
        { "name": "SinMaterial", "components": [ { "type": "MeshRenderer", "mesh": "sphere",
            "materials": ["materials/bien.json", "materials/no-existe.json"] } ] },
        { "name": "Vacio", "components": [ { "type": "MeshRenderer" } ] } ] })");
    EXPECT_TRUE(log().contains("meshes/no-existe.json"));
    EXPECT_TRUE(log().contains("materials/no-existe.json"));

    auto* noMesh = component<MeshRenderer>("SinMalla");
    ASSERT_TRUE(noMesh->mesh());
    EXPECT_TRUE(noMesh->meshIsPlaceholder());
    // An empty placeholder would hide the fault, so it must have triangles to show.
    EXPECT_GT(noMesh->mesh()->triangleCount(), 0u);

    auto* noMaterial = component<MeshRenderer>("SinMaterial");
    EXPECT_FALSE(noMaterial->meshIsPlaceholder());
    // The missing material keeps its slot. Dropping it would shift later materials onto the wrong
    // submeshes.
    ASSERT_EQ(noMaterial->materialCount(), 2);
    EXPECT_FALSE(noMaterial->material(0)->isPlaceholder());
    ASSERT_TRUE(noMaterial->material(1));
    EXPECT_TRUE(noMaterial->material(1)->isPlaceholder());
    EXPECT_EQ(noMaterial->material(1)->color(), (Color{1, 0, 1, 1}));

    // Naming nothing is not a fault: nothing is drawn and nothing is said.
    auto* empty = component<MeshRenderer>("Vacio");
    EXPECT_FALSE(empty->mesh());
    EXPECT_EQ(empty->materialCount(), 0);
    // Three frames are run with the placeholders and the empty renderer in the scene; getting
    // through them is the check.
    step(3);
}

TEST_F(MissingAssets, AMissingTextureOrShaderInAMaterialIsReportedAndTheRestKept) {
    writeAsset("materials/raro.json", R"({ "shader": "No/Existe", "floats": { "_A": 2 },
        "textures": { "_MainTex": "textures/no-existe.png" } })");
    std::string error;
    // Unknown references inside a readable material do not make the load fail: a material comes
    // back and the problems go to the log.
    auto m = engine().assets().load<Material>("materials/raro.json", error);
    ASSERT_TRUE(m) << error;
    EXPECT_TRUE(log().contains("unknown shader 'No/Existe'"));
    EXPECT_TRUE(log().contains("textures/no-existe.png"));
    // The slot holds the shared placeholder image itself, and its first pixel is checked below as
    // magenta: 255, 0, 255.
    EXPECT_EQ(m->getTexture("_MainTex"), Material::placeholderImage());
    EXPECT_FLOAT_EQ(m->getFloat("_A"), 2);
    const std::uint8_t* px = m->getTexture("_MainTex")->at(0, 0);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    EXPECT_EQ(px[2], 255);
}

TEST_F(MissingAssets, ABrokenMaterialFileIsAWarningAndThePlaceholder) {
    // The JSON stops after the colon, so the file exists but cannot be parsed, unlike the absent
    // files above.
    writeAsset("materials/roto.json", R"({ "shader": )");
    loadScene(R"({ "objects": [ { "name": "A", "components": [ { "type": "MeshRenderer", "mesh": "box",
        "materials": ["materials/roto.json"] } ] } ] })");
    EXPECT_TRUE(log().contains("roto.json"));
    EXPECT_TRUE(component<MeshRenderer>("A")->material()->isPlaceholder());
}

}  // namespace
