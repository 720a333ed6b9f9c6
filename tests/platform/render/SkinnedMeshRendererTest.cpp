// The jointed figure's renderer as scene data gives it: parts bound to bone
// objects, one material list for the whole figure, bad parts refused at load.
#include <gmock/gmock.h>

#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/platform/render/RenderFixture.h"

using namespace platform;

namespace {

// Gives each test a small figure as scene text, with the materials and parts left open, and
// shortcuts to the renderer and to the material files written here.
class SkinnedRenderer : public render_tests::RenderFixture {
protected:
    // The files are written before any scene is loaded, since the scenes name them by path. The
    // four materials have the same content, so the tests tell them apart by pointer and not by
    // look.
    SkinnedRenderer() {
        for (const char* name : {"rojo", "verde", "azul", "gris"})
            writeAsset(std::string("materials/") + name + ".json", R"({ "shader": "Standard" })");
        // A single triangle, so a count of 1 shows that the file was read, where a box would give
        // 12.
        writeAsset("meshes/pieza.json", R"({ "positions": [0, 0, 0, 0, 1, 0, 1, 0, 0], "triangles": [0, 1, 2] })");
    }

    // A figure of three bones, the renderer on its root, with these materials.
    std::string figure(const std::string& materials, const std::string& parts = "") const {
        // The default parts name their bones in three ways: a child of the renderer's object, a
        // path through that child, and a path from the scene's roots, which starts with a slash
        // and leaves the figure.
        const std::string list = parts.empty() ? R"([
                { "bone": "Cadera", "mesh": "box" },
                { "bone": "Cadera/Pierna", "mesh": "meshes/pieza.json" },
                { "bone": "/Arma", "mesh": "sphere" } ])"
                                               : parts;
        // Both arguments are pasted in as raw JSON. That lets a test pass null entries, an empty
        // list or something that is no list at all, but the caller must keep the text well formed
        // where a load is meant to succeed.
        return R"({ "objects": [
            { "name": "Cuerpo", "components": [ { "type": "SkinnedMeshRenderer", "parts": )" + list +
               R"(, "materials": )" + materials + R"( } ],
              "children": [ { "name": "Cadera", "position": [0, 1, 0],
                              "children": [ { "name": "Pierna", "position": [0, -0.5, 0] } ] } ] },
            { "name": "Arma", "position": [2, 0, 0] } ] })";
    }

    SkinnedMeshRenderer* renderer() { return component<SkinnedMeshRenderer>("Cuerpo"); }
    // The tests compare this result by pointer with what the renderer holds, so they rely on the
    // assets giving the same object each time a path is loaded.
    std::shared_ptr<Material> loaded(const std::string& name) {
        std::string error;
        auto m = engine().assets().load<Material>("materials/" + name + ".json", error);
        EXPECT_TRUE(m) << error;
        return m;
    }
};

TEST_F(SkinnedRenderer, LoadsItsPartsBoundToTheirBonesAndItsMaterials) {
    loadScene(figure(R"(["materials/rojo.json", "materials/verde.json"])"));
    SkinnedMeshRenderer* r = renderer();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->partCount(), 3u);
    EXPECT_EQ(r->bone(0), find("Cadera"));
    EXPECT_EQ(r->bone(1), find("Pierna")) << "a path through the root's children";
    EXPECT_EQ(r->bone(2), find("Arma")) << "a path from the scene's roots";
    ASSERT_TRUE(r->mesh(0) && r->mesh(1) && r->mesh(2));
    EXPECT_EQ(r->mesh(1)->triangleCount(), 1u);
    // A box has six faces of two triangles each: 12.
    EXPECT_EQ(r->mesh(0)->triangleCount(), 12u);
    ASSERT_EQ(r->materialCount(), 2);
    EXPECT_EQ(r->material(0), loaded("rojo")) << "materials are shared, as a mesh renderer's";
    EXPECT_EQ(r->material(1), loaded("verde"));
    // Index 3 is one past the last part. The getters answer it with null or an empty list, so a
    // caller may ask without checking the count first.
    EXPECT_EQ(r->bone(3), nullptr);
    EXPECT_EQ(r->mesh(3), nullptr);
    EXPECT_TRUE(r->drawnMaterials(3).empty());
}

TEST_F(SkinnedRenderer, EachPartDrawsWithItsOwnSlotOnlyWhenThereAreEnoughMaterials) {
    // Three parts: fewer materials than parts dress every part with slot 0.
    struct Case {
        const char* materials;
        std::vector<const char*> drawnWith;  // per part; null for nothing
    };
    // With three parts the change comes at the third material. Two materials still put rojo on
    // every part and leave verde unused; three give each part its own; a fourth is left over. In
    // the last case the list has two entries, so all parts look to slot 0, which is null, and
    // nothing is drawn though verde is there.
    const Case cases[] = {
        {R"([])", {nullptr, nullptr, nullptr}},
        {R"(["materials/gris.json"])", {"gris", "gris", "gris"}},
        {R"(["materials/rojo.json", "materials/verde.json"])", {"rojo", "rojo", "rojo"}},
        {R"(["materials/rojo.json", "materials/verde.json", "materials/azul.json"])", {"rojo", "verde", "azul"}},
        {R"(["materials/rojo.json", "materials/verde.json", "materials/azul.json", "materials/gris.json"])",
         {"rojo", "verde", "azul"}},
        {R"([null, "materials/verde.json"])", {nullptr, nullptr, nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.materials);
        // Each case loads the scene anew, so the renderer must be fetched again and no pointer
        // kept from the case before.
        loadScene(figure(c.materials));
        SkinnedMeshRenderer* r = renderer();
        ASSERT_NE(r, nullptr);
        for (size_t part = 0; part < 3; ++part) {
            SCOPED_TRACE(part);
            const auto& drawn = r->drawnMaterials(part);
            // Null stands for a part that draws nothing, and then the list must be empty, not
            // filled with null materials.
            if (!c.drawnWith[part]) {
                EXPECT_TRUE(drawn.empty());
                continue;
            }
            // One entry for each of the mesh's submeshes.
            ASSERT_EQ(drawn.size(), r->mesh(part)->submeshes.size());
            for (const auto& m : drawn) EXPECT_EQ(m, loaded(c.drawnWith[part]));
        }
    }
}

TEST_F(SkinnedRenderer, ReplacingTheMaterialListRedressesEveryPart) {
    loadScene(figure(R"(["materials/rojo.json"])"));
    SkinnedMeshRenderer* r = renderer();
    ASSERT_NE(r, nullptr);
    for (size_t part = 0; part < 3; ++part) ASSERT_EQ(r->drawnMaterials(part).front(), loaded("rojo"));
    // As the knock-out fade does: the whole list at once, to see-through copies.
    auto veil = std::make_shared<Material>(*loaded("azul"));
    // The change is made on a copy. Done on the loaded material it would reach every user of that
    // file, which the check on rojo's blend below guards against.
    veil->setBlend(BlendMode::Transparent);
    r->setMaterials({veil});
    for (size_t part = 0; part < 3; ++part) {
        SCOPED_TRACE(part);
        ASSERT_FALSE(r->drawnMaterials(part).empty());
        EXPECT_EQ(r->drawnMaterials(part).front(), veil);
    }
    EXPECT_EQ(loaded("rojo")->blend(), BlendMode::Opaque) << "the shared original is untouched";
    // One slot at a time, too; and a third material gives each part its own.
    r->setMaterial(0, loaded("gris"));
    // The list still has one entry after slot 0 is replaced, so the new material must reach all
    // three parts and not just the first.
    for (size_t part = 0; part < 3; ++part) EXPECT_EQ(r->drawnMaterials(part).front(), loaded("gris"));
    // Setting slot 2 of a one-entry list stretches it to three: gris, none, azul. That is as many
    // as there are parts, so each now uses its own slot, and part 1 no longer falls back to slot
    // 0.
    r->setMaterial(2, loaded("azul"));
    EXPECT_EQ(r->drawnMaterials(0).front(), loaded("gris"));
    EXPECT_TRUE(r->drawnMaterials(1).empty()) << "slot 1 holds none";
    EXPECT_EQ(r->drawnMaterials(2).front(), loaded("azul"));
    // An emptied list must clear what the parts drew with before, not leave the last materials in
    // place.
    r->setMaterials({});
    for (size_t part = 0; part < 3; ++part) EXPECT_TRUE(r->drawnMaterials(part).empty());
}

TEST_F(SkinnedRenderer, BadPartsAreLoadErrorsNamingThePart) {
    struct Case {
        const char* parts;
        const char* says;
    };
    // Messages count parts from 1, while bone() and mesh() count from 0. Where the second part is
    // the bad one, the first is sound, which shows that the number follows the faulty entry. A
    // bone that is left out and one that is null are reported alike.
    const Case cases[] = {
        {R"([{ "bone": "Cadera/Brazo", "mesh": "box" }])", "reference 'Cadera/Brazo' points nowhere"},
        {R"([{ "bone": "Cadera", "mesh": "box" }, { "bone": "/Nadie", "mesh": "box" }])", "'/Nadie' points nowhere"},
        {R"([{ "mesh": "box" }])", "part 1: \"bone\" must be given"},
        {R"([{ "bone": null, "mesh": "box" }])", "part 1: \"bone\" must be given"},
        {R"([{ "bone": "Cadera" }])", "part 1: \"mesh\" must be given"},
        {R"([{ "bone": "Cadera", "mesh": "box" }, { "bone": "Cadera", "mesh": 3 }])", "part 2: \"mesh\" must be given"},
        {R"([{ "bone": "Cadera", "mesh": "box", "material": 1 }])", "part 1: unknown key 'material'"},
        {R"(["Cadera"])", "part 1: expected an object"},
        {R"({ "bone": "Cadera", "mesh": "box" })", "expected a list of parts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts);
        const std::vector<std::string> errors = sceneErrors(figure(R"(["materials/rojo.json"])", c.parts));
        ASSERT_FALSE(errors.empty());
        // AllOf asks for both texts in the same message, so an error about something else in the
        // scene cannot supply half of the match.
        EXPECT_THAT(errors, testing::Contains(testing::AllOf(testing::HasSubstr(c.says),
                                                             testing::HasSubstr("SkinnedMeshRenderer.parts"))));
    }
    // Too many parts are refused before any is read.
    std::string many = "[";
    // The loop runs up to and including maxParts, which makes one part more than is allowed.
    for (size_t i = 0; i <= SkinnedMeshRenderer::maxParts; ++i) many += R"({ "bone": "Cadera", "mesh": "box" },)";
    // Each entry ends in a comma, so the last one is overwritten with the closing bracket to keep
    // the JSON valid.
    many.back() = ']';
    EXPECT_THAT(sceneErrors(figure("[]", many)), testing::Contains(testing::HasSubstr("parts")));
}

TEST_F(SkinnedRenderer, AMissingMeshIsAWarningAndThePlaceholder) {
    // A mesh path that leads nowhere does not stop the load, unlike a bone path that leads
    // nowhere, which the test above expects as an error.
    loadScene(figure(R"(["materials/rojo.json"])", R"([{ "bone": "Cadera", "mesh": "meshes/no-existe.json" }])"));
    EXPECT_TRUE(log().contains("meshes/no-existe.json"));
    SkinnedMeshRenderer* r = renderer();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->mesh(0));
    EXPECT_GT(r->mesh(0)->triangleCount(), 0u);
    // The placeholder is dressed like any other mesh, so the part stays visible.
    EXPECT_FALSE(r->drawnMaterials(0).empty());
}

TEST_F(SkinnedRenderer, APartWhoseBoneIsGoneHasNoBoneAndTheOthersKeepTheirs) {
    loadScene(figure(R"(["materials/rojo.json"])"));
    engine().destroy(*find("Pierna"));
    // The bones are looked at two steps later, once the destroyed object has had time to go.
    step(2);
    SkinnedMeshRenderer* r = renderer();
    ASSERT_NE(r, nullptr);
    // The part keeps its place with a null bone. If it were taken out, the parts after it would
    // move down and bone(1) would be Arma, and material slots would shift with them.
    EXPECT_EQ(r->bone(1), nullptr);
    EXPECT_EQ(r->bone(0), find("Cadera"));
    EXPECT_EQ(r->bone(2), find("Arma"));
}

}  // namespace
