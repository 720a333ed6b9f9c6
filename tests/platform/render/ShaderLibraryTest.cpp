// The shader list: names to files, with defaults; mistakes are reported and
// the sound entries kept.
#include <gmock/gmock.h>

#include "platform/render/ShaderLibrary.h"
#include "tests/support/EngineFixture.h"

using testing::HasSubstr;
using namespace platform;

namespace {

// Runs on the game's own shaders.json, so a listed file that is renamed or deleted fails here and
// not first in a running game.
TEST(ShaderLibrary, TheGamesListNamesEveryShaderItsFilesExist) {
    std::vector<std::string> errors;
    const auto dir = std::filesystem::path(ENCERRADO_ASSETS_DIR) / "shaders";
    ShaderLibrary lib = ShaderLibrary::load(dir / "shaders.json", errors);
    // The message is built only when the check fails, so front() is not reached on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const char* name : {"Standard", "Unlit", "Particles", "Hidden/VHS", "Hidden/VHSwithLines"}) {
        const ShaderEntry* e = lib.find(name);
        // ASSERT, not EXPECT: the lines below go through e and must not run on null. It also
        // covers the unchecked find() calls after the loop, whose names are both in this list.
        ASSERT_TRUE(e) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(e->vertex)) << e->vertex;
        EXPECT_TRUE(std::filesystem::is_regular_file(e->fragment)) << e->fragment;
    }
    EXPECT_EQ(lib.find("Hidden/VHS")->kind, ShaderKind::Pass);
    EXPECT_EQ(lib.find("Hidden/VHSwithLines")->defines, std::vector<std::string>{"SCAN_LINES"});
    EXPECT_FALSE(lib.has("hidden/vhs"));  // names are exact
}

TEST(ShaderLibrary, BadEntriesAreReportedAndGoodOnesKept) {
    // One sound entry, then four with one mistake each: no fragment file, an unknown kind, a path
    // that climbs out of the folder, a texture default outside the known names.
    const auto data = nlohmann::json::parse(R"({ "shaders": {
        "Bueno": { "vertex": "a.vert", "fragment": "a.frag", "defaults": { "_F": 1, "_C": [1, 0, 0], "_T": "black" } },
        "SinArchivo": { "vertex": "a.vert" },
        "Tipo": { "kind": "volume", "vertex": "a.vert", "fragment": "a.frag" },
        "Fuera": { "vertex": "../../secreto", "fragment": "a.frag" },
        "Textura": { "vertex": "a.vert", "fragment": "a.frag", "defaults": { "_T": "purple" } } } })");
    std::vector<std::string> errors;
    // Nothing here creates the folder, so parse() is expected to judge the text alone and not look
    // for the files.
    ShaderLibrary lib = ShaderLibrary::parse(data, "/x/shaders", "shaders.json", errors);
    EXPECT_TRUE(lib.has("Bueno"));
    EXPECT_FALSE(lib.has("SinArchivo"));
    EXPECT_FALSE(lib.has("Tipo"));
    EXPECT_FALSE(lib.has("Fuera"));
    EXPECT_EQ(lib.find("Bueno")->vertex, std::filesystem::path("/x/shaders/a.vert"));
    EXPECT_FLOAT_EQ(lib.find("Bueno")->floats.at("_F"), 1);
    // Three numbers are enough for a colour: [1, 0, 0] gets alpha 1.
    EXPECT_EQ(lib.find("Bueno")->colors.at("_C"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(lib.find("Bueno")->textures.at("_T"), "black");
    // Joined into one text so that the checks depend neither on the order of the messages nor on
    // how many there are.
    std::string all;
    for (auto& e : errors) all += e + "\n";
    EXPECT_THAT(all, HasSubstr("'SinArchivo'"));
    EXPECT_THAT(all, HasSubstr("unknown kind 'volume'"));
    EXPECT_THAT(all, HasSubstr("inside the shaders folder"));
    EXPECT_THAT(all, HasSubstr("'_T' is one of white, black, grey"));
}

}  // namespace
