#pragma once

#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Color.h"
#include "tests/support/EngineFixture.h"

namespace animation_tests {

// A component with animatable properties, as an interface module would register them.
class TestPanel : public platform::Component {
public:
    platform::Color tint{1, 1, 1, 1};
    platform::vec2 offset{0, 0};
    float alpha() const { return alpha_; }
    void setAlpha(float a) {
        alpha_ = a;
        ++alphaWrites;
    }
    int alphaWrites = 0;

private:
    float alpha_ = 1;
};

// Receives animation events by the names scene data gives them.
class EventReceiver : public platform::Component {
public:
    static void declare(platform::ClassBuilder<EventReceiver>& c);
    int doorEvents = 0;
    // Switches off the animator of its object, as an event receiver may.
    void switchAnimatorOff();
    void desactivar_trigger() { ++doorEvents; }
    // Plays another state from inside an event.
    void playOther();
};

// A headless engine with animation installed; clips and controllers written
// in the test are put into the engine's assets under the given paths.
class AnimationFixture : public testing_support::EngineFixture {
protected:
    AnimationFixture();

    void putClip(const std::string& path, const std::string& json);
    void putController(const std::string& path, const std::string& json);

    platform::Animator* animator(const std::string& objectName) { return component<platform::Animator>(objectName); }
    platform::AnimationSystem& system() { return *engine().subsystem<platform::AnimationSystem>(); }
    std::vector<std::string> check() { return system().check(engine().activeScene()); }
    platform::vec3 localPosition(const std::string& objectName) { return find(objectName)->transform().localPosition(); }
    // The object's local turn about Y in degrees, in [0, 360).
    float yaw(const std::string& objectName);
    int warnings(const std::string& fragment) const;
};

}  // namespace animation_tests
