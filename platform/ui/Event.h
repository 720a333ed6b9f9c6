#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentClass.h"
#include "platform/core/FieldCodec.h"
#include "platform/ui/Binding.h"

namespace platform::ui {

// An interface event (a press, a value change, the end of an edit) with no
// value or one. Scene data binds calls to it (see Binding); code adds
// listeners owned by a component, which are skipped once that component is
// gone. Bound calls run first, in list order, then listeners.
template <class... A>
class Event {
    static_assert(sizeof...(A) <= 1, "an interface event carries at most one value");

public:
    static constexpr ArgKind kind() {
        if constexpr (sizeof...(A) == 0) return ArgKind::None;
        else return argKindFor<A...>();
    }

    void invoke(const A&... value) {
        Value v;
        if constexpr (sizeof...(A) == 1) v = Value(std::in_place_type<std::decay_t<A>...>, value...);
        // Copies: a call may add listeners, or destroy the owner of this event.
        const auto calls = calls_;
        const auto listeners = listeners_;
        for (const Binding& b : calls) b.invoke(v);
        for (const Listener& l : listeners)
            if (Component* owner = l.owner.get(); owner && !owner->isDestroyed()) l.call(value...);
    }

    void addListener(Component& owner, std::function<void(A...)> call) {
        listeners_.push_back({Ref<Component>(&owner), std::move(call)});
    }
    void removeListeners(const Component& owner) {
        std::erase_if(listeners_, [&](const Listener& l) { return !l.owner || l.owner.get() == &owner; });
    }

    std::vector<Binding>& calls() { return calls_; }
    const std::vector<Binding>& calls() const { return calls_; }

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void(A...)> call;
    };
    std::vector<Binding> calls_;
    std::vector<Listener> listeners_;
};

}  // namespace platform::ui

namespace platform {

// An event's field in scene data is its list of bound calls.
template <class... A>
struct FieldCodec<ui::Event<A...>> {
    static const char* name() { return "list of calls"; }
    static bool read(const Json& j, ui::Event<A...>& out, FieldReader& r) {
        if (!j.is_array()) {
            r.error(std::string("expected a list of calls, found ") + jsonTypeName(j));
            return false;
        }
        // Filled in place: the target references resolve into these entries later.
        auto& calls = out.calls();
        calls.clear();
        calls.resize(j.size());
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i)
            ok = ui::Binding::read(j[i], ui::Event<A...>::kind(), static_cast<int>(i), calls[i], r) && ok;
        return ok;
    }
};

}  // namespace platform
