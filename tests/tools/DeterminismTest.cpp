// The tools make the same bytes every run: a fresh run matches what the build
// wrote. A run also clears out what its previous run made and this one no
// longer makes, and nothing else.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <set>

#include "app/GameSetup.h"
#include "platform/app/CommandLine.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "tests/tools/GeneratedFolder.h"
#include "tools/models/ModelCatalog.h"
#include "tools/navbake/SceneBaker.h"
#include "tools/paint/PictureCatalog.h"
#include "tools/rig/RigCatalog.h"
#include "tools/synth/SoundCatalog.h"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

class FreshRun : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("encerrado_tools_" + std::to_string(std::random_device{}()));
        folder_ = root_ / "out";
        fs::create_directories(folder_);
        // What an older run left: a manifest naming files that are no more,
        // one of them outside the folder, and a file of someone else's.
        std::ofstream(folder_ / "manifest.json")
            << R"({"bank": {"x": {"files": [{"file": "gone-0.wav"}]}}, "pictures": {"y": {"file": "gone.png"}},)"
            << R"( "z": {"file": "../outside.wav"}, "w": {"file": "gone.clip.json"}})";
        for (const char* name : {"gone-0.wav", "gone.png", "gone.clip.json", "notes.txt"}) std::ofstream(folder_ / name) << "old";
        std::ofstream(root_ / "outside.wav") << "not ours";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    void expectOnlyOwnOldFilesGone() {
        EXPECT_FALSE(fs::exists(folder_ / "gone-0.wav"));
        EXPECT_FALSE(fs::exists(folder_ / "gone.png"));
        EXPECT_FALSE(fs::exists(folder_ / "gone.clip.json"));
        EXPECT_TRUE(fs::exists(folder_ / "notes.txt"));
        EXPECT_TRUE(fs::exists(root_ / "outside.wav"));
    }

    void expectSameAs(const fs::path& built) {
        std::set<std::string> fresh = namesIn(folder_);
        fresh.erase("notes.txt");
        ASSERT_GT(fresh.size(), 1u);
        // No temporary is left behind.
        for (const auto& name : fresh) EXPECT_EQ(name.find(".part"), std::string::npos) << name;
        for (const auto& name : fresh) {
            ASSERT_TRUE(fs::exists(built / name)) << name;
            EXPECT_TRUE(bytesOf(folder_ / name) == bytesOf(built / name)) << name << " differs between runs";
        }
    }

    fs::path root_, folder_;
};

TEST_F(FreshRun, SoundsMatchTheBuildsByteForByte) {
    std::string error;
    ASSERT_TRUE(tools::synth::SoundCatalog::writeAll(folder_, error)) << error;
    expectSameAs(generatedSounds());
    expectOnlyOwnOldFilesGone();
}

TEST_F(FreshRun, PicturesMatchTheBuildsByteForByte) {
    std::string error;
    ASSERT_TRUE(tools::paint::PictureCatalog::writeAll(folder_, error)) << error;
    expectSameAs(generatedPictures());
    expectOnlyOwnOldFilesGone();
}

TEST_F(FreshRun, RigsAndClipsMatchTheBuildsByteForByte) {
    // The tool asks the game's classes what a bone takes, as the build's run did.
    platform::EngineOptions options;
    options.assets = generatedRigs().parent_path().parent_path();
    options.headless = true;
    platform::Engine engine(options);
    encerrado::setupGame(engine, platform::CommandLine{});
    const auto rigOptions = tools::rig::RigCatalog::optionsFrom(platform::ClassRegistry::global());
    std::string error;
    ASSERT_TRUE(tools::rig::RigCatalog::writeAll(folder_, rigOptions, error)) << error;
    expectSameAs(generatedRigs());
    expectOnlyOwnOldFilesGone();
    // And a second run in the same folder changes nothing.
    const std::string before = bytesOf(folder_ / "psicopata_caminar.clip.json");
    ASSERT_TRUE(tools::rig::RigCatalog::writeAll(folder_, rigOptions, error)) << error;
    EXPECT_EQ(bytesOf(folder_ / "psicopata_caminar.clip.json"), before);
    expectSameAs(generatedRigs());
}

TEST_F(FreshRun, ItemModelsAndHandClipsMatchTheBuildsByteForByte) {
    std::string error;
    ASSERT_TRUE(tools::models::ModelCatalog::writeAll(folder_, error)) << error;
    const fs::path built = generatedRigs().parent_path() / "models";
    expectSameAs(built);
    expectOnlyOwnOldFilesGone();
    // Every file the build made is one a fresh run makes.
    for (const auto& name : namesIn(built)) EXPECT_TRUE(fs::exists(folder_ / name)) << name;
    // And a second run in the same folder changes nothing.
    const std::string before = bytesOf(folder_ / "llave_azul.mesh.json");
    ASSERT_TRUE(tools::models::ModelCatalog::writeAll(folder_, error)) << error;
    EXPECT_EQ(bytesOf(folder_ / "llave_azul.mesh.json"), before);
    expectSameAs(built);
}

TEST_F(FreshRun, NavigationMeshesMatchTheBuildsByteForByte) {
    std::string error;
    ASSERT_TRUE(tools::navbake::SceneBaker::bakeAll(generatedNavigation().parent_path().parent_path(), folder_, error))
        << error;
    expectSameAs(generatedNavigation());
    EXPECT_TRUE(fs::exists(folder_ / "EscenaJuego.navmesh"));
    expectOnlyOwnOldFilesGone();
}

TEST_F(FreshRun, AnUnwritableFolderIsAClearError) {
    // A file where the folder should be.
    fs::path blocked = folder_ / "notes.txt";
    std::string error;
    EXPECT_FALSE(tools::synth::SoundCatalog::writeAll(blocked / "sounds", error));
    EXPECT_NE(error.find("sounds"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(tools::paint::PictureCatalog::writeAll(blocked / "pictures", error));
    EXPECT_NE(error.find("pictures"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(tools::rig::RigCatalog::writeAll(blocked / "rigs", {}, error));
    EXPECT_NE(error.find("rigs"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(tools::models::ModelCatalog::writeAll(blocked / "models", error));
    EXPECT_NE(error.find("models"), std::string::npos) << error;
}

}  // namespace
