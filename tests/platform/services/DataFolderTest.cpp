#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/app/Program.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/ServicesModule.h"
#include "tests/platform/services/TempFolder.h"

using platform::DataFolder;
using testing_support::TempFolder;

namespace {

std::string assetsDir() {
    if (const char* env = std::getenv("ENCERRADO_ASSETS"); env && *env) return env;
    return ENCERRADO_ASSETS_DIR;
}

class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest() { platform::Log::setQuiet(true); }
    ~DataFolderTest() override {
        DataFolder::set({});
        DataFolder::setFallback({});
        ::unsetenv("ENCERRADO_DATA_DIR");
        platform::Log::setQuiet(false);
    }

    // Runs the program for one frame; returns the data folder its modules saw
    // and lets them store a preference there.
    std::filesystem::path runProgram(std::vector<std::string> args) {
        std::filesystem::path seen;
        args.insert(args.end(), {"--headless", "--assets", assetsDir(), "--scene",
                                 "Prueba", "--frames", "1"});
        const int code = platform::Program::run(args, [&](platform::Engine& engine, const platform::CommandLine&) {
            platform::installServices(engine);
            seen = DataFolder::path();
            engine.subsystem<platform::PreferenceStore>()->setInt("adAmount", 1);
        });
        EXPECT_EQ(code, 0);
        return seen;
    }

    TempFolder folder;
};

}  // namespace

TEST_F(DataFolderTest, TheCommandLineAndTheEnvironmentChooseTheFolder) {
    const auto fromCommandLine = folder / "cli";
    const auto fromEnvironment = folder / "env";
    ::setenv("ENCERRADO_DATA_DIR", fromEnvironment.c_str(), 1);
    EXPECT_EQ(runProgram({"--data-dir", fromCommandLine.string()}), fromCommandLine);
    EXPECT_TRUE(std::filesystem::exists(fromCommandLine / platform::PreferenceStore::fileName));
    DataFolder::set({});
    EXPECT_EQ(runProgram({}), fromEnvironment);
    EXPECT_TRUE(std::filesystem::exists(fromEnvironment / platform::PreferenceStore::fileName));
}

// With a window and no folder chosen, the system's preference path (SDL's,
// under XDG_DATA_HOME here), created when first asked for.
TEST_F(DataFolderTest, WithAWindowTheSystemsPreferencePathIsTheFallback) {
    ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    DataFolder::set({});
    platform::EngineOptions windowed;
    windowed.headless = false;
    platform::Engine engine(windowed);
    platform::installServices(engine);
    EXPECT_FALSE(std::filesystem::exists(folder / "Encerrado"));
    EXPECT_EQ(std::filesystem::weakly_canonical(DataFolder::path()),
              std::filesystem::weakly_canonical(folder / "Encerrado"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Encerrado"));
    ::unsetenv("XDG_DATA_HOME");
}

TEST_F(DataFolderTest, HeadlessRunsNeverFallBackToThePlayersOwnFolder) {
    ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    DataFolder::set({});
    platform::Engine engine;
    platform::installServices(engine);
    EXPECT_EQ(DataFolder::path(), std::filesystem::temp_directory_path() / "encerrado-data");
    EXPECT_FALSE(std::filesystem::exists(folder / "Encerrado"));
    ::unsetenv("XDG_DATA_HOME");
}
