/*
 * Gives each ad test its own data folder and an engine with the ad service installed and recorded.
 * The folder is made the process-wide data folder while it lives, so only one should exist at a
 * time.
 */
#include "tests/platform/ads/AdFixture.h"

#include <atomic>
#include <fstream>

#include <unistd.h>

#include "platform/ads/AdsModule.h"
#include "platform/core/DataFolder.h"

namespace ads_testing {

TemporaryDataFolder::TemporaryDataFolder() {
    // The process id keeps parallel test runs apart, the counter the folders within one run.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("encerrado-ads-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    platform::DataFolder::set(path_);
}

TemporaryDataFolder::~TemporaryDataFolder() {
    platform::DataFolder::set({});
    // With an error code the removal does not throw, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TemporaryDataFolder::write(const std::string& name, const std::string& content) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out << content;
}

AdFixture::AdFixture() {
    // The folder member is already constructed here, so the installation reads the empty temporary
    // folder and not a real one.
    platform::installAds(engine());
    ads_ = engine().subsystem<platform::AdService>();
    events.attach(*ads_);
}

void AdFixture::startAllUnits(const std::string& appKey) {
    for (const char* unit : {"banner", "interstitial", "rewardedvideo"}) ads().initialise(appKey, {unit});
    // The first rewarded video's availability arrives; tests start from quiet.
    step();
    events.clear();
}

}  // namespace ads_testing
