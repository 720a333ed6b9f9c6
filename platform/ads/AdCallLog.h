#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One call the ad service received, as tests read it back.
struct AdCall {
    std::string name;
    std::vector<std::string> arguments;
    std::uint64_t frame = 0;  // the service's frame count when it came
    bool refused = false;     // made before its ad unit was initialised

    // "name(a, b)"
    std::string text() const;
};

// Every call in the order it came, kept in memory only. The application key
// is never stored: initialisation is recorded with `redacted` in its place.
// The oldest calls make room once `capacity` is reached.
class AdCallLog {
public:
    static constexpr std::string_view redacted = "[redacted]";
    static constexpr std::size_t capacity = 10'000;

    void record(AdCall call);
    const std::deque<AdCall>& calls() const { return calls_; }
    // Calls of this name, in order.
    std::vector<AdCall> named(std::string_view name) const;
    int count(std::string_view name) const;
    // The text of every call, in order.
    std::vector<std::string> texts() const;
    std::size_t dropped() const { return dropped_; }
    void clear();

private:
    std::deque<AdCall> calls_;
    std::size_t dropped_ = 0;
};

}  // namespace platform
