/*
 * Collects key, pointer, text and look events in queues and turns them into one frame's state in
 * beginFrame(). Events queued between two calls appear together at the second; held keys carry
 * over until released.
 */
#include "platform/core/Input.h"

#include <algorithm>

namespace platform {

namespace {
bool has(const std::vector<std::string>& list, std::string_view key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}
}  // namespace

bool Input::keyPressed(std::string_view key) const { return has(pressed_, key); }
bool Input::keyHeld(std::string_view key) const { return has(held_, key); }

void Input::queueKeyDown(std::string key) { queuedDown_.push_back(std::move(key)); }
void Input::queueKeyUp(std::string key) { queuedUp_.push_back(std::move(key)); }

void Input::beginFrame() {
    pressed_.clear();
    for (auto& k : queuedDown_) {
        if (!has(pressed_, k)) pressed_.push_back(k);
        if (!has(held_, k)) held_.push_back(k);
    }
    // Releases come after presses, so a key tapped between two frames is in pressed_ but not in
    // held_.
    for (auto& k : queuedUp_) held_.erase(std::remove(held_.begin(), held_.end(), k), held_.end());
    queuedDown_.clear();
    queuedUp_.clear();
    pointerEvents_ = std::move(queuedPointers_);
    // A moved-from vector has no promised content, hence the clear.
    queuedPointers_.clear();
    text_ = std::move(queuedText_);
    queuedText_.clear();
    lookDelta_ = queuedLook_;
    queuedLook_ = vec2(0);
}

}  // namespace platform
