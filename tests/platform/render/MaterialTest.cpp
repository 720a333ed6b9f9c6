// Materials: shared by reference, slots replaceable, a bag of values that
// outlives shader switches, and files read with clear errors.
#include <gmock/gmock.h>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tests/platform/render/RenderFixture.h"

using testing::HasSubstr;
using namespace platform;

namespace {

class Materials : public render_tests::RenderFixture {};

TEST_F(Materials, RenderersNamingOneFileShareOneMaterialAndTheirSlotsStayTheirOwn) {
    writeAsset("materials/cuerpo.json", R"({ "shader": "Standard", "colors": { "_Color": [1, 1, 1, 1] } })");
    writeAsset("materials/transparente.json", R"({ "shader": "Standard", "blend": "transparent" })");
    loadScene(R"({ "objects": [
        { "name": "A", "components": [ { "type": "MeshRenderer", "mesh": "box",
            "materials": ["materials/cuerpo.json", "materials/cuerpo.json"] } ] },
        { "name": "B", "components": [ { "type": "MeshRenderer", "mesh": "box",
            "materials": ["materials/cuerpo.json"] } ] } ] })");
    auto* a = component<MeshRenderer>("A");
    auto* b = component<MeshRenderer>("B");
    ASSERT_EQ(a->materialCount(), 2);
    // These compare pointers: one file gives one object, both across renderers and between two
    // slots of the same renderer.
    EXPECT_EQ(a->material(0), b->material(0));
    EXPECT_EQ(a->material(0), a->material(1));

    // A value set through one renderer shows through the other.
    a->material()->setColor(Color{0.2f, 0.3f, 0.4f, 0.5f});
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(b->material()->color(), (Color{0.2f, 0.3f, 0.4f, 0.5f}));

    // Replacing a slot changes that renderer's slot only.
    std::string error;
    // Loaded straight from the assets, with no renderer involved; on failure the reason is left in
    // error.
    auto fade = engine().assets().load<Material>("materials/transparente.json", error);
    ASSERT_TRUE(fade) << error;
    EXPECT_EQ(fade->blend(), BlendMode::Transparent);
    a->setMaterial(1, fade);
    EXPECT_EQ(a->material(1), fade);
    // Slots 0 and 1 held the same material, so this shows that setMaterial swaps the slot's
    // pointer and does not alter the shared material.
    EXPECT_NE(a->material(0), fade);
    EXPECT_NE(b->material(0), fade);

    // Slots past the end grow the list; bad slots read as none.
    a->setMaterial(3, fade);
    // Writing slot 3 of a two-slot list makes it four long, and the skipped slot 2 is left null.
    EXPECT_EQ(a->materialCount(), 4);
    EXPECT_EQ(a->material(2), nullptr);
    EXPECT_EQ(a->material(-1), nullptr);
    EXPECT_EQ(a->material(9), nullptr);
    a->setMaterials({});
    EXPECT_EQ(a->materialCount(), 0);
}

TEST_F(Materials, ValuesOutliveShaderSwitches) {
    writeAsset("materials/vhs.json", R"({ "shader": "Hidden/VHS", "floats": { "_Intensity": 0.7 } })");
    std::string error;
    auto m = engine().assets().load<Material>("materials/vhs.json", error);
    ASSERT_TRUE(m) << error;
    // Only the pointer is compared later, so the picture's contents don't matter.
    auto noise = std::make_shared<Image>(2, 2, 4);
    // None of these three names is in the file, so the bag now mixes a value that was read with
    // values set by code.
    m->setFloat("_OffsetNoiseY", 0.25f);
    m->setColor("_ScanLinesColor", Color{0, 1, 0, 0.5f});
    m->setTexture("_SecondaryTex", noise);

    // There, back and there again: a bag that dropped or reset values on a switch would lose some
    // along the way.
    m->setShader("Hidden/VHSwithLines");
    m->setShader("Hidden/VHS");
    m->setShader("Hidden/VHSwithLines");

    EXPECT_EQ(m->shader(), "Hidden/VHSwithLines");
    EXPECT_FLOAT_EQ(m->getFloat("_Intensity"), 0.7f);
    EXPECT_FLOAT_EQ(m->getFloat("_OffsetNoiseY"), 0.25f);
    EXPECT_EQ(m->getColor("_ScanLinesColor"), (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(m->getTexture("_SecondaryTex"), noise);
    // Unset values read as the fallback the caller gives.
    EXPECT_FLOAT_EQ(m->getFloat("_Nothing", 3), 3);
    EXPECT_FALSE(m->hasColor("_Nothing"));
    // Setting null removes the entry, so hasTexture turns false instead of reporting an empty
    // texture.
    m->setTexture("_SecondaryTex", nullptr);
    EXPECT_FALSE(m->hasTexture("_SecondaryTex"));
}

TEST_F(Materials, FilesFillTheBag) {
    // Written before the material that names it is loaded. Its sides differ, so the width of 4
    // checked below can't be mistaken for the height.
    writePicture("textures/madera.png", 4, 2);
    writeAsset("materials/madera.json", R"({ "shader": "Unlit", "blend": "opaque",
        "floats": { "_Glossiness": 0.3 }, "colors": { "_Color": [0.5, 0.25, 0, 1], "_Tint": [1, 0, 0] },
        "textures": { "_MainTex": "textures/madera.png", "_Unused": null } })");
    std::string error;
    auto m = engine().assets().load<Material>("materials/madera.json", error);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->shader(), "Unlit");
    EXPECT_EQ(m->blend(), BlendMode::Opaque);
    EXPECT_FLOAT_EQ(m->getFloat("_Glossiness"), 0.3f);
    EXPECT_EQ(m->getColor("_Color"), (Color{0.5f, 0.25f, 0, 1}));
    // The file gives "_Tint" three numbers; the missing alpha is read as 1.
    EXPECT_EQ(m->getColor("_Tint"), (Color{1, 0, 0, 1}));
    ASSERT_TRUE(m->getTexture("_MainTex"));
    EXPECT_EQ(m->getTexture("_MainTex")->width(), 4);
    // A null texture in a file leaves the name unset, as setTexture with null does, and counts as
    // no error.
    EXPECT_FALSE(m->hasTexture("_Unused"));
    EXPECT_EQ(log().errors(), 0);
}

// One refused file: its whole text, and a fragment that the error message must contain.
struct BadFile {
    const char* text;
    const char* problem;
};

// gtest finds this by argument-dependent lookup, so it must stay in BadFile's namespace. Without
// it a failing case would be printed as raw bytes, not as its problem.
void PrintTo(const BadFile& f, std::ostream* os) { *os << f.problem; }

// RenderFixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base and make the class
// ambiguous.
class BadMaterials : public render_tests::RenderFixture, public testing::WithParamInterface<BadFile> {};

TEST_P(BadMaterials, AreRefusedWithTheReason) {
    writeAsset("materials/mala.json", GetParam().text);
    std::string error;
    EXPECT_FALSE(engine().assets().load<Material>("materials/mala.json", error));
    // The message must name both the problem and the file, so that whoever wrote the material can
    // find it.
    EXPECT_THAT(error, HasSubstr(GetParam().problem));
    EXPECT_THAT(error, HasSubstr("mala.json"));
}

// The cases go from the top-level value through unknown keys and wrong types to each section of
// the bag. A colour of two numbers is refused, though three are enough in FilesFillTheBag. The
// last text is cut off in mid-object, and there only the file's name is expected, not any wording
// of the parse error.
INSTANTIATE_TEST_SUITE_P(Files, BadMaterials,
                         testing::Values(BadFile{R"([1, 2])", "a material is an object"},
                                         BadFile{R"({ "shadr": "Standard" })", "unknown key 'shadr'"},
                                         BadFile{R"({ "shader": 3 })", "shader"},
                                         BadFile{R"({ "blend": "additive" })", "\"blend\""},
                                         BadFile{R"({ "floats": { "_A": "x" } })", "float '_A'"},
                                         BadFile{R"({ "colors": { "_C": [1, 0] } })", "colour '_C'"},
                                         BadFile{R"({ "colors": { "_C": [1, 0, "a"] } })", "colour '_C'"},
                                         BadFile{R"({ "textures": { "_T": 4 } })", "texture '_T'"},
                                         BadFile{R"({ "shader": )", "mala.json"}));

}  // namespace
