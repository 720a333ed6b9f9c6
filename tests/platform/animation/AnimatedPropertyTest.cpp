// Property tracks reach the component properties that modules register.
#include <gmock/gmock.h>

#include "tests/platform/animation/AnimationFixture.h"

using namespace platform;
using animation_tests::AnimationFixture;
using animation_tests::TestPanel;
using testing::HasSubstr;

class AnimatedProperties : public AnimationFixture {
protected:
    // The clip and controller are put in place before the scene is loaded, because the Animator
    // binds its tracks when it is created. "Quieto" has no clip and serves as a state that
    // animates nothing; "Vacio" has no components and serves as a target that cannot be bound.
    // Calling this again replaces the clip under the same path.
    void loadPanelScene(const std::string& clip) {
        putClip("t/panel.clip.json", clip);
        putController("t/panel.controller.json", R"({"states": [{"name": "Quieto"},
            {"name": "A", "clip": "t/panel.clip.json"}], "defaultState": "A"})");
        loadScene(R"({"objects": [{"name": "Canvas",
            "components": [{"type": "Animator", "controller": "t/panel.controller.json"}],
            "children": [{"name": "Parpado", "components": [{"type": "TestPanel"}]},
                         {"name": "Vacio"}]}]})");
    }
    TestPanel* panel() { return component<TestPanel>("Parpado"); }
};

TEST_F(AnimatedProperties, TracksReachRegisteredPropertiesOfAnyKind) {
    loadPanelScene(R"({"length": 1, "tracks": [
        {"path": "Parpado", "component": "TestPanel", "property": "tint",
         "keys": [{"t": 0, "value": [0, 0, 0, 1]}, {"t": 1, "value": [1, 0.5, 0.25, 0]}]},
        {"path": "Parpado", "component": "TestPanel", "property": "offset",
         "keys": [{"t": 0, "value": [0, 0]}, {"t": 1, "value": [100, -50]}]},
        {"path": "Parpado", "component": "TestPanel", "property": "alpha",
         "keys": [{"t": 0, "value": 1}, {"t": 1, "value": 0}]}]})");
    EXPECT_TRUE(check().empty());
    // One frame of 0.5 s lands halfway between the keys, so each expected number is the mean of
    // its two: offset x goes from 0 to 100 and reads 50, green goes from 0 to 0.5 and reads 0.25.
    step(1, 0.5);
    const TestPanel* p = panel();
    EXPECT_NEAR(p->tint.r, 0.5f, 1e-5);
    EXPECT_NEAR(p->tint.g, 0.25f, 1e-5);
    EXPECT_NEAR(p->tint.b, 0.125f, 1e-5);
    EXPECT_NEAR(p->tint.a, 0.5f, 1e-5);
    EXPECT_NEAR(p->offset.x, 50, 1e-4);
    EXPECT_NEAR(p->offset.y, -25, 1e-4);
    EXPECT_NEAR(p->alpha(), 0.5f, 1e-5);

    // Rebind puts back what the panel had before it was animated.
    animator("Canvas")->rebind();
    EXPECT_EQ(p->tint, (Color{1, 1, 1, 1}));
    EXPECT_EQ(p->offset, vec2(0, 0));
    EXPECT_EQ(p->alpha(), 1);

    // An unchanged value is not written again.
    animator("Canvas")->play("Quieto");
    // This step lets the change of state take effect, so that the count below starts from a
    // settled panel.
    step();
    const int writes = p->alphaWrites;
    step(5);
    EXPECT_EQ(p->alphaWrites, writes);
}

TEST_F(AnimatedProperties, ThreeNumbersOrAHexTextMakeAColour) {
    loadPanelScene(R"({"length": 1, "tracks": [{"path": "Parpado", "component": "TestPanel", "property": "tint",
        "interpolation": "step", "keys": [{"t": 0, "value": [0.2, 0.4, 0.6]}, {"t": 0.5, "value": "#00ff0080"}]}]})");
    // At 0.25 s the stepped track still holds its first key, and the missing fourth number reads
    // as alpha 1.
    step(1, 0.25);
    EXPECT_EQ(panel()->tint, (Color{0.2f, 0.4f, 0.6f, 1}));
    // 0.25 + 0.25 is exactly 0.5 in binary, so this frame lands on the second key, which already
    // counts at its own time. The last hex pair is alpha: 0x80 is 128 of 255.
    step(1, 0.25);
    EXPECT_NEAR(panel()->tint.g, 1, 1e-6);
    EXPECT_NEAR(panel()->tint.a, 128 / 255.0f, 1e-6);
}

// Every case is a well-formed track that fails only when it meets the scene: an unknown class or
// property, a wrong count of numbers, a missing object or component, or a target that is not
// allowed.
TEST_F(AnimatedProperties, TracksThatCannotBeBoundAreReportedAndTheOthersPlay) {
    struct Case {
        const char* track;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"path": "Parpado", "component": "NoSuchClass", "property": "tint", "keys": [{"t": 0, "value": 1}]})",
         "no component class named 'NoSuchClass'"},
        {R"({"path": "Parpado", "component": "TestPanel", "property": "size", "keys": [{"t": 0, "value": 1}]})",
         "class 'TestPanel' has no animatable property 'size' (it has: alpha, offset, tint)"},
        {R"({"path": "Parpado", "component": "Probe", "property": "label", "keys": [{"t": 0, "value": 1}]})",
         "class 'Probe' has no animatable property 'label' (it registered none)"},
        {R"({"path": "Parpado", "component": "TestPanel", "property": "offset", "keys": [{"t": 0, "value": [1, 2, 3]}]})",
         "the property takes 2 numbers, the keys give 3"},
        {R"({"path": "Vacio", "component": "TestPanel", "property": "alpha", "keys": [{"t": 0, "value": 1}]})",
         "object 'Vacio' has no TestPanel"},
        {R"({"path": "Falta/Mano", "property": "position", "keys": [{"t": 0, "value": [1, 1, 1]}]})",
         "no object 'Falta/Mano' under 'Canvas'"},
        {R"({"path": "../Otro", "property": "position", "keys": [{"t": 0, "value": [1, 1, 1]}]})",
         "a track's path must stay under the animated object"},
        {R"({"path": "", "property": "active", "keys": [{"t": 0, "value": false}]})",
         "a clip cannot switch the animated object itself on or off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.track);
        // The bad track comes first and a good one follows, so giving up at the first failure
        // would leave alpha at 1, its value before animation, instead of 0.25.
        loadPanelScene(std::string(R"({"length": 1, "tracks": [)") + c.track + R"(,
            {"path": "Parpado", "component": "TestPanel", "property": "alpha", "keys": [{"t": 0, "value": 0.25}]}]})");
        EXPECT_TRUE(log().contains(c.problem)) << "a warning when the animator is created";
        // Exactly one entry: the good track must not be reported, nor the bad one twice.
        EXPECT_THAT(check(), testing::ElementsAre(HasSubstr(c.problem)));
        step();
        EXPECT_EQ(panel()->alpha(), 0.25f);
        // Matters for the last case, whose key would switch off the object that carries the
        // animator.
        EXPECT_TRUE(find("Canvas")->activeSelf());
    }
}
