/*
 * Registers the two test components and their animatable properties, and turns clip and controller
 * text written inside a test into assets of the fixture's engine. The constructor does the
 * registration, so scenes loaded later can name the components as types and clips can name the
 * properties. Tests put their clips and controllers in before loading the scene that refers to
 * them by path. The remaining helpers read back an object's yaw and the logged warnings.
 */
#include "tests/platform/animation/AnimationFixture.h"

#include "platform/animation/AnimatableProperties.h"
#include "platform/animation/AnimationModule.h"
#include "platform/core/Log.h"

namespace animation_tests {

using namespace platform;

void EventReceiver::declare(ClassBuilder<EventReceiver>& c) {
    c.method("switchAnimatorOff", &EventReceiver::switchAnimatorOff)
        .method("desactivar_trigger", &EventReceiver::desactivar_trigger)
        .method("playOther", &EventReceiver::playOther);
}

void EventReceiver::switchAnimatorOff() {
    if (auto* a = getComponent<Animator>()) a->setEnabled(false);
}

void EventReceiver::playOther() {
    if (auto* a = getComponent<Animator>()) a->play("Otro");
}

AnimationFixture::AnimationFixture() {
    installAnimation(engine());
    ClassRegistry::global().add<TestPanel>("TestPanel");
    ClassRegistry::global().add<EventReceiver>("EventReceiver");
    auto& properties = AnimatableProperties::global();
    properties.add("tint", &TestPanel::tint);
    properties.add("offset", &TestPanel::offset);
    // The field behind alpha is private, so it is registered as a getter and setter pair; writes
    // through the setter also raise alphaWrites.
    properties.add<TestPanel, float>(
        "alpha", [](const TestPanel& p) { return p.alpha(); }, [](TestPanel& p, const float& a) { p.setAlpha(a); });
}

void AnimationFixture::putClip(const std::string& path, const std::string& json) {
    std::vector<std::string> errors;
    // Each parse error becomes a non-fatal failure, so the test runs on; a null clip is not
    // stored.
    auto clip = AnimationClip::parseText(json, path, errors);
    for (auto& e : errors) ADD_FAILURE() << e;
    if (clip) engine().assets().put<AnimationClip>(path, clip);
}

void AnimationFixture::putController(const std::string& path, const std::string& json) {
    std::vector<std::string> errors;
    auto controller = AnimatorController::parseText(json, path, errors);
    for (auto& e : errors) ADD_FAILURE() << e;
    if (controller) engine().assets().put<AnimatorController>(path, controller);
}

// The named object must exist in the scene.
float AnimationFixture::yaw(const std::string& objectName) {
    return math::toEuler(find(objectName)->transform().localRotation()).y;
}

int AnimationFixture::warnings(const std::string& fragment) const {
    int n = 0;
    for (auto& line : log().lines())
        if (line.level == Log::Level::Warning && line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace animation_tests
