#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ads/AdService.h"

namespace ads_testing {

// Subscribes to every event of a service and writes down each delivery:
// its name, its value as text, and the service frame it came in.
class AdEventRecorder {
public:
    struct Entry {
        std::string name;
        std::string value;
        std::uint64_t frame;
    };

    void attach(platform::AdService& service);
    void detach() { subscriptions_.clear(); }

    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<std::string> names() const;
    int count(const std::string& name) const;
    // Frames of the deliveries of this name.
    std::vector<std::uint64_t> frames(const std::string& name) const;
    void clear() { entries_.clear(); }

private:
    template <class... Args>
    void listen(platform::AdEvent<Args...>& event, const char* name);

    platform::AdService* service_ = nullptr;
    std::vector<platform::AdSubscription> subscriptions_;
    std::vector<Entry> entries_;
};

}  // namespace ads_testing
