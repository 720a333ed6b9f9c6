/*
 * Runs a stored cancel callback at most once, by emptying the holder before the callback is called
 * or handed to another subscription.
 */
#include "platform/ads/AdSubscription.h"

#include <utility>

namespace platform {

// A moved-from std::function may keep its target, so exchange empties it explicitly.
AdSubscription::AdSubscription(AdSubscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}

AdSubscription& AdSubscription::operator=(AdSubscription&& other) noexcept {
    if (this != &other) {
        cancel();
        cancel_ = std::exchange(other.cancel_, {});
    }
    return *this;
}

void AdSubscription::cancel() {
    if (auto c = std::exchange(cancel_, {})) c();
}

}  // namespace platform
