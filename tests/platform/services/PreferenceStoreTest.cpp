/*
 * Tests the integer preference store through what a player would notice: values that last between
 * runs, damaged files, failed writes, two processes at once, and limits on keys and size. Each
 * ProgramRun builds a new engine over the same folder, so a value seen in a later run must have
 * come from disk. The fixture points the static DataFolder at a fresh TempFolder and captures the
 * log, which tests clear between steps so that a message belongs to the step just made.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/ServicesModule.h"
#include "tests/platform/services/TempFolder.h"

using platform::PreferenceStore;
using testing_support::TempFolder;

namespace {

// A program run: a new engine with the services, over the test's data folder.
class ProgramRun {
public:
    ProgramRun() {
        engine_ = std::make_unique<platform::Engine>();
        platform::installServices(*engine_);
    }
    // The reference belongs to the engine and is valid only as long as this ProgramRun lives.
    PreferenceStore& store() { return *engine_->subsystem<PreferenceStore>(); }

private:
    std::unique_ptr<platform::Engine> engine_;
};

// Gives each test its own data folder and log capture. The folder member is built before the
// constructor body runs, so it can be handed to DataFolder there, and the destructor withdraws it
// before the members are destroyed.
class PreferenceStoreTest : public ::testing::Test {
protected:
    PreferenceStoreTest() {
        platform::Log::setQuiet(true);
        platform::DataFolder::set(folder.path());
    }
    ~PreferenceStoreTest() override {
        platform::DataFolder::set({});
        platform::Log::setQuiet(false);
    }
    std::filesystem::path file() const { return folder / PreferenceStore::fileName; }
    // Directory order is unspecified, so the names are sorted to make comparisons stable.
    // Temporary files and damaged copies show up here as extra names.
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder.path())) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder;
    platform::Log::Capture log;
};

}  // namespace

TEST_F(PreferenceStoreTest, ValuesSurviveARestartOfTheProgram) {
    {
        // The inner block ends the first run before the second begins, so nothing can be carried
        // over in memory.
        ProgramRun first;
        EXPECT_FALSE(first.store().hasKey("UserConsent"));
        EXPECT_EQ(first.store().getInt("adAmount"), 0);
        EXPECT_EQ(first.store().getInt("adAmount", 7), 7);
        EXPECT_TRUE(first.store().setInt("UserConsent", 1));
        EXPECT_TRUE(first.store().setInt("adAmount", 1));
        // Writing a key again replaces its value: the second run must read 2, not 1.
        EXPECT_TRUE(first.store().setInt("adAmount", 2));
        // The two ends of the int range must come back unchanged, without clipping or wrapping.
        EXPECT_TRUE(first.store().setInt("lowest", INT_MIN));
        EXPECT_TRUE(first.store().setInt("highest", INT_MAX));
    }
    ProgramRun second;
    EXPECT_TRUE(second.store().hasKey("UserConsent"));
    EXPECT_EQ(second.store().getInt("UserConsent"), 1);
    EXPECT_EQ(second.store().getInt("adAmount"), 2);
    EXPECT_EQ(second.store().getInt("lowest"), INT_MIN);
    EXPECT_EQ(second.store().getInt("highest"), INT_MAX);
    EXPECT_FALSE(second.store().hasKey("CcpaConsent"));
    EXPECT_EQ(second.store().file(), file());
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{PreferenceStore::fileName});
    EXPECT_FALSE(log.contains("warning"));
}

// A file that is not a store at all reads as empty; the next write is kept,
// and the damaged file is kept aside, byte for byte.
TEST_F(PreferenceStoreTest, AnUnreadableFileReadsAsEmptyAndIsKeptAside) {
    // The oversized case is valid JSON followed by maxFileBytes spaces, so only its size rules it
    // out. The binary case states its length of 4 because its first byte is zero and would
    // otherwise end the string.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"not JSON", "adAmount=3"},
        {"cut short", R"({"adAmount": 3, "UserCon)"},
        {"an array", "[1, 2]"},
        {"a number", "3"},
        {"oversized", R"({"adAmount": 3})" + std::string(PreferenceStore::maxFileBytes, ' ')},
        {"binary", std::string("\0\xff\xfe{", 4)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Frees the plain name for this case's copy; with the previous copy still there, the new
        // one would get a numbered name.
        std::filesystem::remove(folder / "preferences.json.damaged");
        TempFolder::write(file(), bytes);
        log.clear();
        {
            ProgramRun run;
            EXPECT_FALSE(run.store().hasKey("adAmount"));
            EXPECT_EQ(run.store().getInt("adAmount"), 0);
            EXPECT_TRUE(log.contains("read as empty"));
            // This write has to move the damaged bytes aside before a new file takes their place.
            EXPECT_TRUE(run.store().setInt("rewardedAdAmount", 4));
        }
        ProgramRun next;
        EXPECT_EQ(next.store().getInt("rewardedAdAmount"), 4);
        EXPECT_FALSE(next.store().hasKey("adAmount"));
        EXPECT_EQ(TempFolder::read(folder / "preferences.json.damaged"), bytes);
    }
}

// One bad entry costs that entry only: the others are read and written
// back, and the file as it was is kept aside.
TEST_F(PreferenceStoreTest, ABadEntryIsLeftOutAndTheOthersAreKept) {
    // Each text is placed unquoted as the value of adAmount, so it keeps its own JSON type. The
    // two large numbers are whole but lie outside a 32-bit int, which ends at 2147483647 and
    // -2147483648.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a text value", R"("3")"},
        {"a fraction", "3.5"},
        {"a boolean", "true"},
        {"none", "null"},
        {"too large a value", "3000000000"},
        {"too small a value", "-3000000000"},
        {"nested", R"({"x": 3})"},
        {"a list", "[3]"},
    };
    for (const auto& [name, bad] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove(folder / "preferences.json.damaged");
        // The bad entry sits between two good ones, so reading must go on after it. For "a
        // fraction" the file is {"UserConsent": 1, "adAmount": 3.5, "rewardedAdAmount": -7}.
        const std::string bytes = R"({"UserConsent": 1, "adAmount": )" + bad + R"(, "rewardedAdAmount": -7})";
        TempFolder::write(file(), bytes);
        log.clear();
        {
            ProgramRun run;
            EXPECT_EQ(run.store().getInt("UserConsent"), 1);
            EXPECT_EQ(run.store().getInt("rewardedAdAmount"), -7);
            EXPECT_FALSE(run.store().hasKey("adAmount"));
            EXPECT_TRUE(log.contains("entries that cannot be read (1 of them; key 'adAmount': a value"));
            // Writing an unrelated key rewrites the file, which is when the good entries could be
            // lost if they had not been read.
            EXPECT_TRUE(run.store().setInt("CcpaConsent", 0));
        }
        ProgramRun next;
        EXPECT_EQ(next.store().getInt("UserConsent"), 1);
        EXPECT_EQ(next.store().getInt("rewardedAdAmount"), -7);
        // hasKey is used because the stored 0 equals getInt's default, which could not tell it
        // from a missing key.
        EXPECT_TRUE(next.store().hasKey("CcpaConsent"));
        EXPECT_EQ(TempFolder::read(folder / "preferences.json.damaged"), bytes);
    }
    // Keys that are not plain are left out the same way.
    std::filesystem::remove(folder / "preferences.json.damaged");
    // Three of the four keys are refused, while the plain adAmount beside them still reads as 6.
    TempFolder::write(file(), R"({"../adAmount": 3, "": 4, "with space": 5, "adAmount": 6})");
    log.clear();
    ProgramRun run;
    EXPECT_EQ(run.store().getInt("adAmount"), 6);
    EXPECT_TRUE(log.contains("entries that cannot be read (3 of them; key '': a key that is not plain)"));
}

// A damaged file goes aside under a name of its own: an earlier damaged
// file is never replaced, and when every such name is taken the store
// writes nothing rather than lose the file.
TEST_F(PreferenceStoreTest, ADamagedFileNeverReplacesAnEarlierOne) {
    // The first copy has no number and the second ends in -2, so with both taken the next free
    // name ends in -3.
    TempFolder::write(folder / "preferences.json.damaged", "first");
    TempFolder::write(folder / "preferences.json.damaged-2", "second");
    TempFolder::write(file(), "third");
    {
        ProgramRun run;
        EXPECT_TRUE(run.store().setInt("adAmount", 1));
        EXPECT_TRUE(log.contains("kept as '" + (folder / "preferences.json.damaged-3").string() + "'"));
    }
    EXPECT_EQ(TempFolder::read(folder / "preferences.json.damaged"), "first");
    EXPECT_EQ(TempFolder::read(folder / "preferences.json.damaged-2"), "second");
    EXPECT_EQ(TempFolder::read(folder / "preferences.json.damaged-3"), "third");
    // The temporary ProgramRun lives until the end of the full expression, so the store is still
    // there when getInt reads it.
    EXPECT_EQ(ProgramRun().store().getInt("adAmount"), 1);

    // The three copies above plus numbers 4 to maxDamagedCopies take every name the store may use.
    for (int i = 4; i <= PreferenceStore::maxDamagedCopies; ++i)
        TempFolder::write(folder / ("preferences.json.damaged-" + std::to_string(i)), "more");
    TempFolder::write(file(), "fourth");
    log.clear();
    {
        ProgramRun run;
        // The save fails because the damaged file has nowhere to go, yet the new value stays
        // readable in memory, as checked below.
        EXPECT_FALSE(run.store().setInt("adAmount", 2));
        EXPECT_TRUE(log.contains("could not be saved (keeping the damaged file aside"));
        EXPECT_EQ(run.store().getInt("adAmount"), 2) << "for the rest of this run";
    }
    EXPECT_EQ(TempFolder::read(file()), "fourth");
    // All the damaged copies, plus the preference file itself.
    EXPECT_EQ(filesInFolder().size(), static_cast<size_t>(PreferenceStore::maxDamagedCopies) + 1);
}

TEST_F(PreferenceStoreTest, AFileThatIsNotAPlainFileReadsAsEmpty) {
    {
        ProgramRun run;
        run.store().setInt("adAmount", 9);
    }
    // The link leads to a perfectly good store holding 9, so only the link itself can be the
    // reason for reading nothing.
    std::filesystem::rename(file(), folder / "elsewhere.json");
    std::filesystem::create_symlink(folder / "elsewhere.json", file());
    {
        ProgramRun run;
        EXPECT_FALSE(run.store().hasKey("adAmount"));
        EXPECT_TRUE(log.contains("not a plain file"));
        // The write replaces the link, not the file it pointed at.
        EXPECT_TRUE(run.store().setInt("adAmount", 10));
    }
    EXPECT_FALSE(std::filesystem::is_symlink(file()));
    // The new value 10 contains no 9, so finding that digit shows the old file was not overwritten
    // through the link.
    EXPECT_NE(TempFolder::read(folder / "elsewhere.json").find("9"), std::string::npos);
    EXPECT_EQ(ProgramRun().store().getInt("adAmount"), 10);
}

// A crash between writing a temporary file and the rename leaves it behind;
// it is never read, and never taken for another writer's.
TEST_F(PreferenceStoreTest, AnInterruptedWriteLeavesTheOldValues) {
    {
        ProgramRun run;
        run.store().setInt("UserConsent", 1);
        run.store().setInt("adAmount", 5);
    }
    const auto leftover = folder / (std::string(PreferenceStore::fileName) + ".tmp-Ab12Cd");
    // The text lacks its closing brace, as if cut off, and its values 2 and 6 differ from the
    // saved 1 and 5, so reading it by mistake would show.
    TempFolder::write(leftover, R"({"UserConsent": 2, "adAmount": 6)");
    {
        ProgramRun run;
        EXPECT_EQ(run.store().getInt("UserConsent"), 1);
        EXPECT_EQ(run.store().getInt("adAmount"), 5);
        EXPECT_TRUE(run.store().setInt("adAmount", 7));
    }
    // Checked after a successful write: the leftover was neither reused nor tidied away.
    EXPECT_EQ(TempFolder::read(leftover), R"({"UserConsent": 2, "adAmount": 6)");
    ProgramRun after;
    EXPECT_EQ(after.store().getInt("UserConsent"), 1);
    EXPECT_EQ(after.store().getInt("adAmount"), 7);
}

TEST_F(PreferenceStoreTest, AWriteThatFailsKeepsTheOldFile) {
    {
        ProgramRun run;
        run.store().setInt("adAmount", 5);
    }
    const std::string before = TempFolder::read(file());
    {
        ProgramRun run;
        // Uses the store once before the limit is lowered, so that the write is the step that
        // meets it.
        run.store().hasKey("adAmount");
        // Files may not grow past 8 bytes while the new values are written.
        struct rlimit earlier {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &earlier), 0);
        // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise
        // the soft one back without special rights.
        struct rlimit small = earlier;
        small.rlim_cur = 8;
        // Passing the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored, write returns an error that the store can report.
        auto signal = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        // The result is kept and checked only after the limit is lifted, since test output going
        // to a file would run into the same limit.
        const bool saved = run.store().setInt("adAmount", 6);
        ::setrlimit(RLIMIT_FSIZE, &earlier);
        std::signal(SIGXFSZ, signal);
        EXPECT_FALSE(saved);
        EXPECT_TRUE(log.contains("could not be saved (writing the temporary file"));
        EXPECT_EQ(run.store().getInt("adAmount"), 6);  // for the rest of this run
    }
    EXPECT_EQ(TempFolder::read(file()), before);
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{PreferenceStore::fileName}) << "the partial file is gone";
    // The value 6 lived only in the failed run's memory, so a new run finds 5 again.
    EXPECT_EQ(ProgramRun().store().getInt("adAmount"), 5);
}

// Two copies of the game writing at once each write through a temporary
// file of their own: no write fails and the file is always whole.
TEST_F(PreferenceStoreTest, TwoProcessesWritingAtOnceNeverSpoilTheFile) {
    constexpr int writes = 150;
    // The fork comes before any ProgramRun, so each process builds its own engine and store over
    // the shared folder.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    const bool inChild = child == 0;
    int failed = 0;
    {
        ProgramRun run;
        const std::string key = inChild ? "child" : "parent";
        // Failures are counted instead of asserted, because the child can report only through its
        // exit code.
        for (int i = 1; i <= writes; ++i) failed += run.store().setInt(key, i) ? 0 : 1;
    }
    // _exit skips destructors and exit handlers, so the child neither deletes the folder the
    // parent is still using nor goes on to run the remaining tests.
    if (inChild) ::_exit(failed == 0 ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process's writes failed";
    log.clear();
    ProgramRun after;
    // One key is enough: a process may replace the file without knowing the other's latest values,
    // so the test promises a whole file but not both keys.
    EXPECT_TRUE(after.store().hasKey("parent") || after.store().hasKey("child"));
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const auto& line) { return line.level == platform::Log::Level::Warning; }),
              0)
        << "the file reads whole";
    // After 300 writes in all, neither a temporary file nor a damaged copy remains.
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{PreferenceStore::fileName});
}

// No key changes where anything is written: keys that are not plain store nothing.
TEST_F(PreferenceStoreTest, OnlyPlainKeysAreStored) {
    ProgramRun run;
    for (const char* key : {"UserConsent", "CcpaConsent", "adAmount", "rewardedAdAmount", "a.b-c_9", "X"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(run.store().setInt(key, 3));
        EXPECT_EQ(run.store().getInt(key), 3);
    }
    // The bytes are noted before the refused keys are tried and compared afterwards, so even a
    // rewrite that changed the content slightly would be caught.
    const std::string written = TempFolder::read(file());
    // The run of 65 letters is one over the accepted length of 64 checked below. The last key
    // states its length of 5 so that the zero byte is part of it and does not cut it to "nul".
    const std::vector<std::string> notPlain = {"", "a/b", "../escape", "/etc/passwd", "with space", "tab\t", "line\nbreak",
                                  "ni\xc3\xb1o", "quote\"", std::string(65, 'k'), std::string("nul\0x", 5)};
    for (const std::string& key : notPlain) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(run.store().setInt(key, 1));
        EXPECT_FALSE(run.store().hasKey(key));
        // The caller's default comes back, not the 1 that was just refused.
        EXPECT_EQ(run.store().getInt(key, -5), -5);
    }
    EXPECT_TRUE(PreferenceStore::isPlainKey(std::string(64, 'k')));
    EXPECT_EQ(TempFolder::read(file()), written);
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{PreferenceStore::fileName});
}

// The store never writes a file it would refuse to read.
TEST_F(PreferenceStoreTest, AFullStoreRefusesNewKeysAndStillReadsBack) {
    {
        ProgramRun run;
        // Builds the largest content the store accepts: every key is padded to maxKeyLength and
        // INT_MIN is the longest int in text, at 11 characters. Keys stay distinct because their
        // digits end at the first k, so 1 and 11 become "1kk..." and "11k...".
        for (size_t i = 0; i < PreferenceStore::maxKeys; ++i) {
            std::string key = std::to_string(i);
            key += std::string(PreferenceStore::maxKeyLength - key.size(), 'k');
            ASSERT_TRUE(run.store().setInt(key, INT_MIN)) << i;
        }
        EXPECT_FALSE(run.store().setInt("one_more", 1));
        EXPECT_TRUE(log.contains("full"));
        // Changing a key that is there still works.
        EXPECT_TRUE(run.store().setInt("0" + std::string(PreferenceStore::maxKeyLength - 1, 'k'), 1));
    }
    // The fullest store must still fit the size limit for reading, or the next run would treat it
    // as damaged.
    EXPECT_LE(std::filesystem::file_size(file()), PreferenceStore::maxFileBytes);
    log.clear();
    ProgramRun after;
    EXPECT_EQ(after.store().getInt("0" + std::string(PreferenceStore::maxKeyLength - 1, 'k')), 1);
    // Three digits leave maxKeyLength - 3 letters of padding, matching the loop's rule. The key
    // exists only if maxKeys is at least 512.
    EXPECT_EQ(after.store().getInt("511" + std::string(PreferenceStore::maxKeyLength - 3, 'k')), INT_MIN);
    EXPECT_FALSE(log.contains("read as empty"));
}
