#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

class Component;
class GameTime;

// Calls of a component's registered method by name after some game time.
// Pending calls of one name are independent of each other.
class DelayedCalls {
public:
    explicit DelayedCalls(const GameTime& time) : time_(time) {}

    bool schedule(Component& target, std::string_view method, double seconds);
    void cancel(const Component& target, std::string_view method);
    void cancelAll(const Component& target);
    bool pending(const Component& target, std::string_view method) const;

    void runDue();

private:
    struct Call {
        Ref<Component> target;
        const Component* owner;
        std::string method;
        std::int64_t due;
        std::uint64_t frame;
        std::uint64_t order;
        bool cancelled = false;
    };

    const GameTime& time_;
    std::vector<Call> calls_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace platform
