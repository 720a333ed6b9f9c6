#include <climits>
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
    PreferenceStore& store() { return *engine_->subsystem<PreferenceStore>(); }

private:
    std::unique_ptr<platform::Engine> engine_;
};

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
        ProgramRun first;
        EXPECT_FALSE(first.store().hasKey("UserConsent"));
        EXPECT_EQ(first.store().getInt("adAmount"), 0);
        EXPECT_EQ(first.store().getInt("adAmount", 7), 7);
        EXPECT_TRUE(first.store().setInt("UserConsent", 1));
        EXPECT_TRUE(first.store().setInt("adAmount", 1));
        EXPECT_TRUE(first.store().setInt("adAmount", 2));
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

// Whatever is in the file, the store reads it as empty and the next write is kept.
TEST_F(PreferenceStoreTest, ADamagedFileReadsAsEmptyAndTheNextWriteIsKept) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"not JSON", "adAmount=3"},
        {"cut short", R"({"adAmount": 3, "UserCon)"},
        {"an array", "[1, 2]"},
        {"a text value", R"({"adAmount": "3"})"},
        {"a fraction", R"({"adAmount": 3.5})"},
        {"a boolean", R"({"adAmount": true})"},
        {"too large a value", R"({"adAmount": 3000000000})"},
        {"too small a value", R"({"adAmount": -3000000000})"},
        {"a key that is not plain", R"({"../adAmount": 3})"},
        {"an empty key", R"({"": 3})"},
        {"nested", R"({"adAmount": {"x": 3}})"},
        {"oversized", R"({"adAmount": 3})" + std::string(PreferenceStore::maxFileBytes, ' ')},
        {"binary", std::string("\0\xff\xfe{", 4)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        TempFolder::write(file(), bytes);
        log.clear();
        {
            ProgramRun run;
            EXPECT_FALSE(run.store().hasKey("adAmount"));
            EXPECT_EQ(run.store().getInt("adAmount"), 0);
            EXPECT_TRUE(log.contains("read as empty"));
            EXPECT_TRUE(run.store().setInt("rewardedAdAmount", 4));
        }
        ProgramRun next;
        EXPECT_EQ(next.store().getInt("rewardedAdAmount"), 4);
        EXPECT_FALSE(next.store().hasKey("adAmount"));
    }
}

TEST_F(PreferenceStoreTest, AFileThatIsNotAPlainFileReadsAsEmpty) {
    {
        ProgramRun run;
        run.store().setInt("adAmount", 9);
    }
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
    EXPECT_NE(TempFolder::read(folder / "elsewhere.json").find("9"), std::string::npos);
    EXPECT_EQ(ProgramRun().store().getInt("adAmount"), 10);
}

// A crash between writing the temporary file and the rename leaves it behind.
TEST_F(PreferenceStoreTest, AnInterruptedWriteLeavesTheOldValues) {
    {
        ProgramRun run;
        run.store().setInt("UserConsent", 1);
        run.store().setInt("adAmount", 5);
    }
    const auto leftover = folder / (std::string(PreferenceStore::fileName) + ".tmp");
    TempFolder::write(leftover, R"({"UserConsent": 2, "adAmount": 6)");
    {
        ProgramRun run;
        EXPECT_EQ(run.store().getInt("UserConsent"), 1);
        EXPECT_EQ(run.store().getInt("adAmount"), 5);
        EXPECT_TRUE(run.store().setInt("adAmount", 7));
    }
    EXPECT_FALSE(std::filesystem::exists(leftover));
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
    // A folder where the temporary file must go: it can be neither removed nor created.
    const auto blocked = folder / (std::string(PreferenceStore::fileName) + ".tmp");
    std::filesystem::create_directories(blocked / "inside");
    {
        ProgramRun run;
        EXPECT_FALSE(run.store().setInt("adAmount", 6));
        EXPECT_TRUE(log.contains("could not be saved"));
        EXPECT_EQ(run.store().getInt("adAmount"), 6);  // for the rest of this run
    }
    EXPECT_EQ(TempFolder::read(file()), before);
    std::filesystem::remove_all(blocked);
    EXPECT_EQ(ProgramRun().store().getInt("adAmount"), 5);
}

// No key changes where anything is written: keys that are not plain store nothing.
TEST_F(PreferenceStoreTest, OnlyPlainKeysAreStored) {
    ProgramRun run;
    for (const char* key : {"UserConsent", "CcpaConsent", "adAmount", "rewardedAdAmount", "a.b-c_9", "X"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(run.store().setInt(key, 3));
        EXPECT_EQ(run.store().getInt(key), 3);
    }
    const std::string written = TempFolder::read(file());
    const std::vector<std::string> notPlain = {"", "a/b", "../escape", "/etc/passwd", "with space", "tab\t", "line\nbreak",
                                  "ni\xc3\xb1o", "quote\"", std::string(65, 'k'), std::string("nul\0x", 5)};
    for (const std::string& key : notPlain) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(run.store().setInt(key, 1));
        EXPECT_FALSE(run.store().hasKey(key));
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
    EXPECT_LE(std::filesystem::file_size(file()), PreferenceStore::maxFileBytes);
    log.clear();
    ProgramRun after;
    EXPECT_EQ(after.store().getInt("0" + std::string(PreferenceStore::maxKeyLength - 1, 'k')), 1);
    EXPECT_EQ(after.store().getInt("511" + std::string(PreferenceStore::maxKeyLength - 3, 'k')), INT_MIN);
    EXPECT_FALSE(log.contains("read as empty"));
}
