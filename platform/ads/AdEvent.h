#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ads/AdSubscription.h"

namespace platform {

class AdService;

// One event of the ad service with its handlers. Only the service raises it,
// on the main thread at its fixed point of the frame.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    AdEvent() = default;
    AdEvent(const AdEvent&) = delete;
    AdEvent& operator=(const AdEvent&) = delete;

    // The handler gets every later delivery until the subscription is dropped.
    [[nodiscard]] AdSubscription subscribe(Handler handler) {
        const std::uint64_t id = ++state_->lastId;
        state_->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<State> weak = state_;
        return AdSubscription([weak, id] {
            if (auto state = weak.lock()) std::erase_if(state->handlers, [id](const Entry& e) { return e.id == id; });
        });
    }
    std::size_t handlerCount() const { return state_->handlers.size(); }

private:
    friend class AdService;

    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::vector<Entry> handlers;
        std::uint64_t lastId = 0;
    };

    // Handlers subscribed when the delivery starts, each only if it is still
    // subscribed when its turn comes; one subscribed meanwhile waits for the next.
    void raise(const Args&... args) {
        const std::shared_ptr<State> state = state_;
        const std::vector<Entry> snapshot = state->handlers;
        for (const Entry& e : snapshot) {
            const bool stillThere = std::any_of(state->handlers.begin(), state->handlers.end(),
                                                [&](const Entry& h) { return h.id == e.id; });
            if (stillThere) (*e.handler)(args...);
        }
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform
