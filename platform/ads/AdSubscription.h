#pragma once

#include <functional>

namespace platform {

// A handler's place on an event. Dropping it (or calling cancel) removes the
// handler, also while the event is being delivered; it is safe to drop after
// the service is gone.
class AdSubscription {
public:
    AdSubscription() = default;
    explicit AdSubscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    AdSubscription(AdSubscription&& other) noexcept;
    AdSubscription& operator=(AdSubscription&& other) noexcept;
    AdSubscription(const AdSubscription&) = delete;
    AdSubscription& operator=(const AdSubscription&) = delete;
    ~AdSubscription() { cancel(); }

    void cancel();
    bool active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

}  // namespace platform
