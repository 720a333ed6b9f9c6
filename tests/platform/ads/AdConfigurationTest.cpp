/*
 * Checks how the ad settings are put together from a JSON file and environment variables. Most
 * tests write a file into a temporary data folder and call AdConfiguration::read with a
 * stand-alone lookup function, so the real environment plays no part. One test goes through the
 * installed service instead, with the real process environment. The rule throughout is that a
 * damaged file gives up all its values with one warning, while the environment is applied value by
 * value on top of whatever the file gave.
 */
#include <cstdlib>
#include <map>

#include <gtest/gtest.h>

#include "platform/ads/AdConfiguration.h"
#include "platform/ads/AdService.h"
#include "platform/ads/AdsModule.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "tests/platform/ads/AdFixture.h"

using ads_testing::TemporaryDataFolder;
using platform::AdConfiguration;

namespace {

// Builds a lookup that owns its map, so it stays valid after the argument is gone. An absent name
// gives nullopt, while a name set to an empty text gives that empty text, and the tests need both
// cases.
AdConfiguration::Environment environmentOf(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const char* name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

const AdConfiguration::Environment noEnvironment = environmentOf({});

struct FileCase {
    const char* label;
    std::string content;
    AdConfiguration expected;
    // True when the content must be reported as damaged. An empty expected configuration alone
    // does not say so: the empty object reads the same but is valid.
    bool warns;
};

}  // namespace

class AdConfigurations : public ::testing::Test {
protected:
    // Quiet mode is global to the process, so the destructor must switch it back for the tests
    // that follow.
    AdConfigurations() { platform::Log::setQuiet(true); }
    ~AdConfigurations() override { platform::Log::setQuiet(false); }
    std::filesystem::path file() const { return folder.path() / AdConfiguration::fileName; }

    TemporaryDataFolder folder;
    platform::Log::Capture log;
};

TEST_F(AdConfigurations, AreReadFromTheFileAndADamagedFileReadsAsEmpty) {
    // A damaged file loses its good values too: the case with the number 12 as a placement also
    // drops the valid appKey. The control character is a JSON escape that becomes a line break
    // only after parsing, so the check must look at the parsed value. The two size cases sit just
    // past their limits: one value of maxValueLength + 1 characters, and a padding of maxFileSize
    // that the surrounding JSON pushes over the limit.
    const FileCase cases[] = {
        {"every value",
         R"({"appKey": "k", "bannerPlacement": "b", "interstitialPlacement": "i", "rewardedVideoPlacement": "r"})",
         {"k", "b", "i", "r"}, false},
        {"some values, and keys of a later build", R"({"interstitialPlacement": "i", "futureKey": [1, 2]})",
         {"", "", "i", ""}, false},
        {"empty object", "{}", {}, false},
        {"not JSON", "appKey=k", {}, true},
        {"cut short", R"({"appKey": "k", "bannerPlace)", {}, true},
        {"not an object", R"(["k", "b"])", {}, true},
        {"a value that is not a text", R"({"appKey": "k", "bannerPlacement": 12})", {}, true},
        {"a control character", "{\"appKey\": \"k\\n\"}", {}, true},
        {"a value too long", R"({"appKey": ")" + std::string(AdConfiguration::maxValueLength + 1, 'k') + R"("})", {},
         true},
        {"too large", R"({"appKey": "k", "pad": ")" + std::string(AdConfiguration::maxFileSize, ' ') + R"("})", {},
         true},
        {"empty file", "", {}, true},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one capture, and the count below must cover this case alone.
        log.clear();
        folder.write(AdConfiguration::fileName, c.content);
        const AdConfiguration read = AdConfiguration::read(file(), noEnvironment);
        EXPECT_EQ(read.appKey, c.expected.appKey);
        EXPECT_EQ(read.bannerPlacement, c.expected.bannerPlacement);
        EXPECT_EQ(read.interstitialPlacement, c.expected.interstitialPlacement);
        EXPECT_EQ(read.rewardedVideoPlacement, c.expected.rewardedVideoPlacement);
        // Exactly one warning for a damaged file, and none for a valid one, even with unknown keys
        // or missing values.
        EXPECT_EQ(log.count("its values are ignored"), c.warns ? 1 : 0);
    }
}

TEST_F(AdConfigurations, AMissingFileOrADirectoryInItsPlaceReadAsEmpty) {
    AdConfiguration read = AdConfiguration::read(file(), noEnvironment);
    EXPECT_TRUE(read.appKey.empty() && read.bannerPlacement.empty());
    EXPECT_TRUE(log.lines().empty()) << "a missing file is normal";

    // The path now exists but cannot be read as a file, which, unlike a missing file, deserves a
    // warning.
    std::filesystem::create_directory(file());
    read = AdConfiguration::read(file(), noEnvironment);
    EXPECT_TRUE(read.appKey.empty());
    EXPECT_EQ(log.count("is not a regular file"), 1);
}

TEST_F(AdConfigurations, TheEnvironmentWinsValueByValue) {
    folder.write(AdConfiguration::fileName, R"({"appKey": "file-key", "bannerPlacement": "file-banner"})");
    // Four outcomes in one read: a set variable replaces the file's value, an empty one leaves it,
    // one without a counterpart in the file is taken, and one of 600 characters is rejected.
    const AdConfiguration read = AdConfiguration::read(
        file(), environmentOf({{"ENCERRADO_ADS_APP_KEY", "env-key"},
                               {"ENCERRADO_ADS_BANNER_PLACEMENT", ""},  // set but empty: the file's stands
                               {"ENCERRADO_ADS_REWARDED_VIDEO_PLACEMENT", "env-rewarded"},
                               {"ENCERRADO_ADS_INTERSTITIAL_PLACEMENT", std::string(600, 'x')}}));
    EXPECT_EQ(read.appKey, "env-key");
    EXPECT_EQ(read.bannerPlacement, "file-banner");
    EXPECT_EQ(read.rewardedVideoPlacement, "env-rewarded");
    // The file has no interstitial placement to fall back on, so rejecting the variable leaves the
    // value empty.
    EXPECT_EQ(read.interstitialPlacement, "") << "an overlong value was taken";
    EXPECT_EQ(log.count("ENCERRADO_ADS_INTERSTITIAL_PLACEMENT is not a short text"), 1);
}

TEST_F(AdConfigurations, TheEnvironmentStillCountsWhenTheFileIsDamaged) {
    folder.write(AdConfiguration::fileName, "{ not json");
    const AdConfiguration read =
        AdConfiguration::read(file(), environmentOf({{"ENCERRADO_ADS_INTERSTITIAL_PLACEMENT", "env-i"}}));
    // Giving up the file must not end the read early, or the environment would never be looked at.
    EXPECT_EQ(read.interstitialPlacement, "env-i");
    EXPECT_EQ(read.appKey, "");
}

TEST_F(AdConfigurations, InstallingTheServiceReadsTheDataFolderAndTheProcessEnvironment) {
    folder.write(AdConfiguration::fileName, R"({"appKey": "file-key", "interstitialPlacement": "file-i"})");
    ::setenv("ENCERRADO_ADS_INTERSTITIAL_PLACEMENT", "env-i", 1);
    // The variable is set before the installation, which reads it, and removed right after so that
    // later tests do not see it. The checks below still find its value because the service keeps
    // its own configuration.
    platform::Engine engine;
    platform::installAds(engine);
    ::unsetenv("ENCERRADO_ADS_INTERSTITIAL_PLACEMENT");
    const AdConfiguration& read = engine.subsystem<platform::AdService>()->configuration();
    EXPECT_EQ(read.appKey, "file-key");
    EXPECT_EQ(read.interstitialPlacement, "env-i");
}

TEST_F(AdConfigurations, TheServiceWorksWithEmptySettings) {
    platform::Engine engine;
    // Adding the service directly with an explicit configuration goes round the data folder and
    // the environment.
    auto& ads = engine.addSubsystem<platform::AdService>(AdConfiguration{});
    const AdConfiguration& c = ads.configuration();
    ads.initialise(c.appKey, {"banner", "interstitial", "rewardedvideo"});
    ads.loadInterstitial();
    ads.loadBanner("BANNER", 2, c.bannerPlacement);
    // One frame is enough for the default script to fill all three units, including the rewarded
    // video, which nobody asked for.
    engine.runFrame(0.02);
    EXPECT_TRUE(ads.isInterstitialReady());
    EXPECT_TRUE(ads.isRewardedVideoAvailable());
    EXPECT_TRUE(ads.bannerOnScreen());
    ads.showInterstitial(c.interstitialPlacement);
    EXPECT_EQ(ads.adOnScreen(), platform::AdUnit::Interstitial);
}
