#pragma once

#include <filesystem>
#include <string>

#include "platform/ads/AdService.h"
#include "tests/platform/ads/AdEventRecorder.h"
#include "tests/support/EngineFixture.h"

namespace ads_testing {

// A data folder of its own for one test, removed afterwards.
class TemporaryDataFolder {
public:
    TemporaryDataFolder();
    ~TemporaryDataFolder();
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path path_;
};

// A headless engine with the ad service installed over an empty data folder,
// and every event it delivers written down.
class AdFixture : public testing_support::EngineFixture {
protected:
    AdFixture();

    platform::AdService& ads() { return *ads_; }
    // The three ad units, started one by one as the game's wrapper does, and
    // one frame for the first rewarded video to arrive; the record is cleared.
    void startAllUnits(const std::string& appKey = "");

    TemporaryDataFolder folder;
    AdEventRecorder events;

private:
    platform::AdService* ads_ = nullptr;
};

}  // namespace ads_testing
