/*
 * Keeps a bounded history of ad calls in arrival order and answers queries by scanning it. The
 * queries return copies, so their results outlive later records and clear.
 */
#include "platform/ads/AdCallLog.h"

#include <algorithm>

namespace platform {

std::string AdCall::text() const {
    std::string out = name + "(";
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i) out += ", ";
        out += arguments[i];
    }
    return out + ")";
}

void AdCallLog::record(AdCall call) {
    // With 10,000 calls held, the next one pushes out the oldest and dropped_ goes from 0 to 1;
    // the held calls plus dropped_ equal all recorded since the last clear.
    if (calls_.size() >= capacity) {
        calls_.pop_front();
        ++dropped_;
    }
    calls_.push_back(std::move(call));
}

std::vector<AdCall> AdCallLog::named(std::string_view name) const {
    std::vector<AdCall> out;
    for (const AdCall& c : calls_)
        if (c.name == name) out.push_back(c);
    return out;
}

int AdCallLog::count(std::string_view name) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AdCall& c) { return c.name == name; }));
}

std::vector<std::string> AdCallLog::texts() const {
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const AdCall& c : calls_) out.push_back(c.text());
    return out;
}

void AdCallLog::clear() {
    calls_.clear();
    dropped_ = 0;
}

}  // namespace platform
