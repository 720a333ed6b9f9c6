/*
 * Keeps the lists of live components per frame hook and of present components per queried type.
 * Adding and removing only append or leave a null, and tidy() closes the holes and sorts when a
 * list is next read through live() or present(). Flags and indexes stored in each component
 * (listed_, present_, allIndex_) record where it is, so repeated adds and removes do nothing.
 */
#include "platform/core/ComponentIndex.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Lifecycle.h"

namespace platform {

namespace {
// A hook's place here is also the index of its list in hooks_.
constexpr Lifecycle::Hook listedHooks[] = {Lifecycle::Hook::Frame, Lifecycle::Hook::LateFrame,
                                           Lifecycle::Hook::Physics};
// The persistent scene's components come before every other scene's.
constexpr std::uint64_t sceneBand = std::uint64_t{1} << 62;
}  // namespace

ComponentIndex::ComponentIndex() = default;
ComponentIndex::~ComponentIndex() = default;

// hooks counts only on the first call for a type; later calls return the stored Kind unchanged.
ComponentIndex::Kind& ComponentIndex::kindOf(std::type_index type, unsigned hooks) {
    auto& kind = kinds_[type];
    if (!kind) kind = std::make_unique<Kind>(Kind{hooks, {}});
    return *kind;
}

// The size is read before the insertion, so the first type gets 0 and the next 1; a known type
// keeps its number.
std::size_t ComponentIndex::slotOf(std::type_index type) {
    static std::unordered_map<std::type_index, std::size_t> slots;
    return slots.emplace(type, slots.size()).first->second;
}

bool ComponentIndex::isA(const Component& c, std::size_t slot, TypeTest belongs) {
    Kind* kind = c.kind_;
    // Without a Kind there is nowhere to keep the answer, so the test runs each time.
    if (!kind) return belongs(&c);
    if (kind->isA.size() <= slot) kind->isA.resize(slot + 1, -1);
    signed char& known = kind->isA[slot];
    if (known < 0) known = belongs(&c) ? 1 : 0;
    return known == 1;
}

// With nextKey_ at 0, a persistent object gets 1048576 and the next one 2097152, leaving the keys
// between for the first one's components. Other objects get the same plus sceneBand, which puts
// them after.
std::uint64_t ComponentIndex::objectKey(bool persistent) {
    return (persistent ? 0 : sceneBand) + ++nextKey_ * componentsPerObject;
}

void ComponentIndex::add(List& list, Component* c) {
    // Keys that arrive in rising order need no sort: after 5 and 9, a 12 keeps the list sorted and
    // a 7 marks it.
    if (c->order_ < list.lastKey) list.unsorted = true;
    list.lastKey = std::max(list.lastKey, c->order_);
    list.items.push_back(c);
}

void ComponentIndex::remove(List& list, Component* c) {
    // Recent additions are the likeliest to go: search from the end.
    auto it = std::find(list.items.rbegin(), list.items.rend(), c);
    if (it == list.items.rend()) return;
    *it = nullptr;
    // Nulling the entry shifts no other, so a loop already running over the list keeps its place
    // but must skip nulls.
    ++list.holes;
}

void ComponentIndex::tidy(List& list) {
    // Holes go first, because the sort below reads order_ through every pointer.
    if (list.holes) {
        std::erase(list.items, nullptr);
        list.holes = 0;
    }
    // A changed epoch_ means that keys were given again, so even a list with no additions may be
    // out of order.
    if (list.unsorted || list.sortedAt != epoch_) {
        std::stable_sort(list.items.begin(), list.items.end(),
                         [](const Component* a, const Component* b) { return a->order_ < b->order_; });
        list.unsorted = false;
        list.sortedAt = epoch_;
        list.lastKey = list.items.empty() ? 0 : list.items.back()->order_;
    }
}

void ComponentIndex::addLive(Component& c) {
    // A component with no Kind is listed for all the frame hooks.
    const unsigned hooks = c.kind_ ? c.kind_->hooks : Lifecycle::frameHooks;
    for (int i = 0; i < hookLists; ++i) {
        const unsigned bit = Lifecycle::bit(listedHooks[i]);
        if (!(hooks & bit) || (c.listed_ & bit)) continue;
        c.listed_ |= bit;
        add(hooks_[i], &c);
    }
}

void ComponentIndex::removeLive(Component& c) {
    for (int i = 0; i < hookLists && c.listed_; ++i) {
        const unsigned bit = Lifecycle::bit(listedHooks[i]);
        if (!(c.listed_ & bit)) continue;
        c.listed_ &= ~bit;
        remove(hooks_[i], &c);
    }
}

// The result is the list itself, not a copy: later removals show in it as nulls and later
// additions at its end.
const std::vector<Component*>& ComponentIndex::live(Lifecycle::Hook hook) {
    int i = 0;
    while (i < hookLists - 1 && listedHooks[i] != hook) ++i;
    tidy(hooks_[i]);
    return hooks_[i].items;
}

void ComponentIndex::addPresent(Component& c) {
    if (c.present_) return;
    c.present_ = true;
    c.allIndex_ = all_.size();
    all_.push_back(&c);
    for (auto& b : buckets_)
        if (isA(c, b->slot, b->belongs)) add(b->list, &c);
}

void ComponentIndex::removePresent(Component& c) {
    if (!c.present_) return;
    c.present_ = false;
    // The last component takes the freed place, so nothing else moves: removing A from A, B, C
    // leaves C, B. When c is itself the last, the two assignments change nothing.
    Component* last = all_.back();
    all_[c.allIndex_] = last;
    last->allIndex_ = c.allIndex_;
    all_.pop_back();
    for (auto& b : buckets_)
        if (isA(c, b->slot, b->belongs)) remove(b->list, &c);
}

const std::vector<Component*>& ComponentIndex::present(std::size_t slot, TypeTest belongs) {
    if (bucketBySlot_.size() <= slot) bucketBySlot_.resize(slot + 1, nullptr);
    Bucket*& bucket = bucketBySlot_[slot];
    if (!bucket) {
        // First asked: filled once from every present component.
        buckets_.push_back(std::make_unique<Bucket>(Bucket{slot, belongs, {}}));
        bucket = buckets_.back().get();
        for (Component* c : all_)
            if (isA(*c, bucket->slot, belongs)) bucket->list.items.push_back(c);
        // all_ has no order and the items were pushed without add(), so the list must be sorted
        // before its first read.
        bucket->list.unsorted = true;
    }
    tidy(bucket->list);
    return bucket->list.items;
}

// Works for a component in some of the lists or in none, as both calls skip what isn't listed.
void ComponentIndex::forget(Component& c) {
    removeLive(c);
    removePresent(c);
}

}  // namespace platform
