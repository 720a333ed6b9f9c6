/*
 * Checks where program data goes and how the folder is guarded. The command line wins over the
 * environment variable; with neither, a windowed engine uses the system's preference path and a
 * headless one a private temporary folder. The choice is static state in DataFolder, so tests
 * clear it with set({}) before asking for path(), and the fixture clears it again afterwards. Most
 * checks go through path() and then through a PreferenceStore write, which shows whether files
 * really land in that folder.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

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

// A set, non-empty variable wins over the path built into the test; an empty one counts as unset.
std::string assetsDir() {
    if (const char* env = std::getenv("ENCERRADO_ASSETS"); env && *env) return env;
    return ENCERRADO_ASSETS_DIR;
}

class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest() { platform::Log::setQuiet(true); }
    ~DataFolderTest() override {
        // The chosen folder and the fallback outlive the fixture, so they are cleared here
        // together with the variable. Otherwise the next test in the same process would start from
        // this test's folder, which is deleted right after this body.
        DataFolder::set({});
        DataFolder::setFallback({});
        ::unsetenv("ENCERRADO_DATA_DIR");
        platform::Log::setQuiet(false);
    }

    // Runs the program for one frame; returns the data folder its modules saw
    // and lets them store a preference there.
    std::filesystem::path runProgram(std::vector<std::string> args) {
        // Stays empty if the callback below is never called, so the caller's comparison with the
        // expected folder then fails.
        std::filesystem::path seen;
        args.insert(args.end(), {"--headless", "--assets", assetsDir(), "--scene",
                                 "Prueba", "--frames", "1"});
        const int code = platform::Program::run(args, [&](platform::Engine& engine, const platform::CommandLine&) {
            platform::installServices(engine);
            seen = DataFolder::path();
            // Makes the preference file exist, which callers look for in the folder after the run.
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
    // Both sources are set at this point, and the command line's folder must win.
    EXPECT_EQ(runProgram({"--data-dir", fromCommandLine.string()}), fromCommandLine);
    EXPECT_TRUE(std::filesystem::exists(fromCommandLine / platform::PreferenceStore::fileName));
    // Clears any choice left by the first run, so that only the environment variable can decide
    // the second.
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
    // Has to come before the first path() call, since that call is what creates the folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "Encerrado"));
    // Both sides are normalized, so a link in the temporary path or another spelling of the same
    // folder makes no difference. The weak form also accepts a last part that does not exist yet,
    // which matters because the two arguments may be evaluated in either order.
    EXPECT_EQ(std::filesystem::weakly_canonical(DataFolder::path()),
              std::filesystem::weakly_canonical(folder / "Encerrado"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Encerrado"));
    ::unsetenv("XDG_DATA_HOME");
}

// Without a folder a headless run keeps its data in a folder of its own:
// new, owner-only, never the shared name an earlier version used (where
// another user's link could be waiting), and never the player's own.
TEST_F(DataFolderTest, HeadlessRunsUseAPrivateFolderOfTheirOwn) {
    ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    DataFolder::set({});
    platform::Engine engine;
    platform::installServices(engine);
    const std::filesystem::path seen = DataFolder::path();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.parent_path(), std::filesystem::temp_directory_path());
    EXPECT_NE(seen, std::filesystem::temp_directory_path() / "encerrado-data");
    struct stat status {};
    // lstat does not follow links, so a link to a directory would fail the S_ISDIR check instead
    // of passing as its target.
    ASSERT_EQ(::lstat(seen.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_uid, ::geteuid());
    // The mask keeps the nine permission bits: 0700 is read, write and search for the owner and
    // nothing for group or others.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(DataFolder::path(), seen) << "one folder for the whole run";
    EXPECT_TRUE(engine.subsystem<platform::PreferenceStore>()->setInt("adAmount", 1));
    EXPECT_TRUE(std::filesystem::exists(seen / platform::PreferenceStore::fileName));
    // XDG_DATA_HOME points into the test's folder, so any use of the player's path would show up
    // here.
    EXPECT_FALSE(std::filesystem::exists(folder / "Encerrado"));
    ::unsetenv("XDG_DATA_HOME");
}

// The private folder swapped for a link (or opened to others) mid-run: nothing goes there.
TEST_F(DataFolderTest, APrivateFolderThatIsNoLongerPrivateIsRefused) {
    DataFolder::set({});
    const std::filesystem::path seen = DataFolder::path();
    ASSERT_FALSE(seen.empty());
    std::filesystem::remove_all(seen);
    // The link takes the very name the run already knows, so path() has to look at the folder
    // again on each call and not just repeat its earlier answer.
    std::filesystem::create_directory_symlink(folder.path(), seen);
    platform::Log::Capture log;
    EXPECT_EQ(DataFolder::path(), std::filesystem::path());
    EXPECT_TRUE(log.contains("is no longer private; nothing is saved"));
    platform::Engine engine;
    platform::installServices(engine);
    // With no folder to write to, setInt reports failure; the empty link target below shows that
    // nothing was written through the link either.
    EXPECT_FALSE(engine.subsystem<platform::PreferenceStore>()->setInt("adAmount", 1));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    // remove acts on the link itself and leaves the folder it points at alone.
    std::filesystem::remove(seen);
    std::filesystem::create_directory(seen);
    // The mode becomes 0704: a single read bit for others is enough for refusal, even though the
    // owner is right and it is a real directory.
    std::filesystem::permissions(seen, std::filesystem::perms::owner_all | std::filesystem::perms::others_read);
    EXPECT_EQ(DataFolder::path(), std::filesystem::path());
    // Once gone, a new one is made.
    std::filesystem::remove(seen);
    const std::filesystem::path next = DataFolder::path();
    EXPECT_FALSE(next.empty());
    EXPECT_NE(next, seen);
}

// The private folder is the run's alone: it goes when the process ends.
TEST_F(DataFolderTest, APrivateFolderIsRemovedAtExit) {
    // The removal happens as a process ends, so a child process makes the folder and sends its
    // path back through this pipe for the parent to check.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolder::set({});
        const std::string seen = DataFolder::path().string();
        // A file inside means that removing the folder has to be recursive.
        std::ofstream(std::filesystem::path(seen) / "inside") << "x";
        (void)!::write(pipeEnds[1], seen.data(), seen.size());
        // std::exit runs exit handlers and static destructors, which _exit would skip. It does not
        // destroy the child's copy of the fixture, so the parent's TempFolder stays.
        std::exit(0);
    }
    ::close(pipeEnds[1]);
    std::string seen;
    char buffer[256];
    // read returns 0 only once every write end is closed. That is why the parent closes its own
    // end first; otherwise this loop would never finish.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) seen.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    // The child must have ended before the folder is looked for, because it still exists while the
    // child runs.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(std::filesystem::path(seen).parent_path(), std::filesystem::temp_directory_path());
    // symlink_status does not follow links, so even a dangling link left under that name would
    // count as still there.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(seen)));
}
