// Clips slide interface elements through their rectangles' anchored position.
#include <gmock/gmock.h>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationModule.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/ui/UiRect.h"
#include "tests/platform/ui/InterfaceFixture.h"

using interface_tests::InterfaceFixture;
using platform::vec2;

namespace {

// Builds a small scene for the clip tests: a canvas with an Animator whose controller starts in a
// state without a clip, and a child rectangle that the second state's clip moves from 0 to -400 in
// one second. Clip and controller are stored as assets under the paths that refer to them before
// the scene is loaded, so no files are needed.
class AnimatedRect : public InterfaceFixture {
protected:
    AnimatedRect() {
        platform::installAnimation(engine());
        std::vector<std::string> errors;
        auto clip = platform::AnimationClip::parseText(R"({"length": 1, "tracks": [
            {"path": "Tapa", "component": "UiRect", "property": "anchoredPosition",
             "keys": [{"t": 0, "value": [0, 0]}, {"t": 1, "value": [0, -400]}]}]})",
                                                       "t/tapa.clip.json", errors);
        auto controller = platform::AnimatorController::parseText(
            R"({"states": [{"name": "Quieto"}, {"name": "Abrir", "clip": "t/tapa.clip.json"}]})",
            "t/tapa.controller.json", errors);
        // Parse errors are reported as failures but do not stop the constructor, hence the null
        // checks before each put.
        for (auto& e : errors) ADD_FAILURE() << e;
        if (clip) engine().assets().put<platform::AnimationClip>("t/tapa.clip.json", clip);
        if (controller) engine().assets().put<platform::AnimatorController>("t/tapa.controller.json", controller);
        loadScene(R"({"objects": [{"name": "Lienzo", "components": [{"type": "Canvas", "designResolution": [1280, 720]},
            {"type": "Animator", "controller": "t/tapa.controller.json"}],
            "children": [{"name": "Tapa", "components": [
              {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
               "anchoredPosition": [0, 20], "size": [0, 400]}]}]}]})");
    }
    // The component is looked up by object name and dereferenced directly, so the scene must have
    // loaded with that object in it.
    platform::ui::UiRect& tapa() { return *component<platform::ui::UiRect>("Tapa"); }
    platform::Animator& animador() { return *component<platform::Animator>("Lienzo"); }
};

TEST_F(AnimatedRect, AClipMovesTheRectangleAndItsPlaceOnTheScreen) {
    EXPECT_EQ(engine().subsystem<platform::AnimationSystem>()->check(engine().activeScene()), std::vector<std::string>{});
    step();
    EXPECT_EQ(tapa().anchoredPosition, vec2(0, 20)) << "the default state has no track: the authored value stays";
    // Taken before the clip plays, as the starting point for the distance measured below.
    const float top = rectOf("Tapa").min.y;
    animador().play("Abrir");
    // Half a second into the one-second clip lies midway between 0 and -400, at -200. From the
    // authored 20 that is a move of 220, the amount the screen rectangle must shift too.
    step(1, 0.5);
    EXPECT_NEAR(tapa().anchoredPosition.y, -200, 1e-3);
    EXPECT_NEAR(rectOf("Tapa").min.y, top - 220, 1e-2) << "the screen rectangle follows";
    // The total of 1.1 seconds runs past the clip's end, where the last key's value holds exactly,
    // so no tolerance is needed.
    step(1, 0.6);
    EXPECT_EQ(tapa().anchoredPosition, vec2(0, -400));
    // The authored position returns at once, without another step.
    animador().rebind();
    EXPECT_EQ(tapa().anchoredPosition, vec2(0, 20)) << "rebind puts back the authored position";
}

}  // namespace
