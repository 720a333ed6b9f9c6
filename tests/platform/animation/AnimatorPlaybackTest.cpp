// Playing states, transitions on parameters and at a clip's end, speed,
// rebind, the enabled flag and cross-fades.
#include <cmath>

#include <gmock/gmock.h>

#include "tests/platform/animation/AnimationFixture.h"

using namespace platform;
using animation_tests::AnimationFixture;
using testing_support::entriesOf;
using testing_support::journal;

namespace {

// x goes 0 -> 10 over a second; y goes 0 -> 10 over a second.
constexpr const char* clipX = R"({"length": 1, "tracks": [{"path": "Hueso", "property": "position",
    "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [10, 0, 0]}]}]})";
// Moves the same bone as clipX but along another axis, so one position tells both which state
// wrote it and how far that state has run: {5, 0, 0} is half of clipX, {0, 1, 0} a tenth of clipY.
constexpr const char* clipY = R"({"length": 1, "tracks": [{"path": "Hueso", "property": "position",
    "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [0, 10, 0]}]}]})";

// The path is spliced into the JSON as it stands, so it must not hold quotes or backslashes. Hueso
// starts at a position, turn and scale that the clips here do not produce, so a restored pose can
// be told from an animated one. The Probe on Luz lets a test see in the journal when that object
// is switched on or off.
std::string sceneWith(const std::string& controller) {
    return R"({"objects": [{"name": "Raiz", "components": [{"type": "Animator", "controller": ")" + controller +
           R"("}, {"type": "Probe", "label": "raiz"}],
        "children": [{"name": "Hueso", "position": [1, 2, 3], "rotation": [0, 30, 0], "scale": [2, 2, 2]},
                     {"name": "Luz", "components": [{"type": "Probe", "label": "luz"}]}]}]})";
}

void expectNear(const vec3& actual, const vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

class AnimatorPlayback : public AnimationFixture {
protected:
    // Runs before each test body, so a controller can name these two clips by path without putting
    // them in again.
    AnimatorPlayback() {
        putClip("t/x.clip.json", clipX);
        putClip("t/y.clip.json", clipY);
    }
};

TEST_F(AnimatorPlayback, PlayedStateRunsFromItsStart) {
    putController("t/ab.controller.json", R"({"states": [
        {"name": "A", "clip": "t/x.clip.json"}, {"name": "B", "clip": "t/y.clip.json"}]})");
    loadScene(sceneWith("t/ab.controller.json"));
    Animator* a = animator("Raiz");
    EXPECT_EQ(a->currentState(), "A");
    // Five steps of 0.1 s reach 0.5 s of a clip one second long, so x is 10 * 0.5 = 5.
    step(5, 0.1);
    expectNear(localPosition("Hueso"), {5, 0, 0});
    EXPECT_NEAR(a->normalizedTime(), 0.5, 1e-6);

    a->play("B");
    EXPECT_EQ(a->currentState(), "B");
    // The switch takes effect inside play, with the new playhead at exactly 0; the pose is checked
    // only after the next step.
    EXPECT_EQ(a->normalizedTime(), 0);
    step(1, 0.1);
    expectNear(localPosition("Hueso"), {0, 1, 0});

    // The playhead would be at 0.1 + 1.5 = 1.6 s, but the clip lasts 1 s and does not loop, so the
    // normalized time stops at exactly 1 instead of reading 1.6.
    step(15, 0.1);  // past its end: a state that does not loop holds its last pose
    expectNear(localPosition("Hueso"), {0, 10, 0});
    EXPECT_EQ(a->normalizedTime(), 1);
    a->play("B");  // playing the state it is in starts it again
    step(1, 0.1);
    expectNear(localPosition("Hueso"), {0, 1, 0});
}

TEST_F(AnimatorPlayback, ParameterChangeFollowsTheFirstTransitionWhoseConditionsHold) {
    putController("t/cond.controller.json", R"({
        "parameters": {"Estado": 0},
        "states": [{"name": "Quieto"}, {"name": "Igual"}, {"name": "Mayor"}, {"name": "Menor"}, {"name": "Distinto"}],
        "transitions": [
          {"from": "Quieto", "to": "Igual", "conditions": [{"parameter": "Estado", "is": "equals", "value": 5}]},
          {"from": "Quieto", "to": "Mayor", "conditions": [{"parameter": "Estado", "is": "greater", "value": 10}]},
          {"from": "Quieto", "to": "Menor", "conditions": [{"parameter": "Estado", "is": "less", "value": -1}]},
          {"from": "Quieto", "to": "Distinto", "conditions": [{"parameter": "Estado", "is": "notEquals", "value": 0}]}
        ]})");
    loadScene(sceneWith("t/cond.controller.json"));
    Animator* a = animator("Raiz");
    struct Case {
        int estado;
        const char* state;
    };
    // The values sit on both sides of each threshold. 5, 11 and -2 also satisfy notEquals 0, yet
    // the transition listed earlier wins. 10 is not greater than 10 and -1 is not less than -1, so
    // both fall through to Distinto, as 3 does. 0 satisfies nothing and stays in Quieto.
    for (const Case c : {Case{0, "Quieto"}, Case{5, "Igual"}, Case{11, "Mayor"}, Case{10, "Distinto"},
                         Case{-2, "Menor"}, Case{-1, "Distinto"}, Case{3, "Distinto"}}) {
        // Returns to Quieto and puts Estado back to its default. Without it a later case would
        // start in the state the previous one reached, which has no transitions out.
        a->rebind();
        a->setInteger("Estado", c.estado);
        EXPECT_EQ(a->getInteger("Estado"), c.estado);
        EXPECT_EQ(a->currentState(), "Quieto") << "a transition waits for the animator's advance";
        step();
        EXPECT_EQ(a->currentState(), c.state) << "Estado = " << c.estado;
    }
}

TEST_F(AnimatorPlayback, ClipEndTransitionCarriesTheRestOfTheStep) {
    putClip("t/half.clip.json", R"({"length": 0.5, "tracks": [{"path": "Hueso", "property": "position",
        "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 0.5, "value": [1, 0, 0]}]}]})");
    putClip("t/halfloop.clip.json", R"({"length": 0.5, "loop": true, "tracks": [{"path": "Hueso",
        "property": "position", "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 0.5, "value": [1, 0, 0]}]}]})");
    putController("t/end.controller.json", R"({
        "parameters": {"Estado": 0},
        "states": [{"name": "A", "clip": "t/half.clip.json"}, {"name": "B", "clip": "t/y.clip.json"},
                   {"name": "Vuelta", "clip": "t/halfloop.clip.json"}],
        "transitions": [
          {"from": "A", "to": "B", "atEnd": true},
          {"from": "Vuelta", "to": "B", "atEnd": true,
           "conditions": [{"parameter": "Estado", "is": "equals", "value": 1}]}
        ]})");
    loadScene(sceneWith("t/end.controller.json"));
    Animator* a = animator("Raiz");

    step(1, 0.7);  // 0.5 s of A, then 0.2 s of B
    EXPECT_EQ(a->currentState(), "B");
    EXPECT_NEAR(a->normalizedTime(), 0.2, 1e-5);
    // B received the 0.2 s that A did not use, so y is 10 * 0.2 = 2. Had the rest of the step been
    // dropped, y would be 0.
    expectNear(localPosition("Hueso"), {0, 2, 0});

    // A looping state goes round until its transition's condition holds at a round's end.
    a->play("Vuelta");
    step(3, 0.3);  // 0.9 s: one round done
    EXPECT_EQ(a->currentState(), "Vuelta");
    // For a looping state the normalized time also counts finished rounds: 0.9 s of a 0.5 s clip
    // gives 1.8. The round that ended at 0.5 s did not leave the state, because Estado was still 0
    // then.
    EXPECT_NEAR(a->normalizedTime(), 1.8, 1e-5);
    // Set in the middle of the second round. The condition holds from here on, but an atEnd
    // transition still waits for the round to finish, which is why B gets 0.2 s of the next step
    // and not the whole 0.3 s.
    a->setInteger("Estado", 1);
    step(1, 0.3);  // the round ends at 1.0 s, then 0.2 s of B
    EXPECT_EQ(a->currentState(), "B");
    EXPECT_NEAR(a->normalizedTime(), 0.2, 1e-5);
}

TEST_F(AnimatorPlayback, SpeedScalesTheFrameTime) {
    putController("t/speed.controller.json", R"({"states": [
        {"name": "Normal", "clip": "t/x.clip.json"}, {"name": "Lento", "clip": "t/x.clip.json", "speed": 0.5}]})");
    loadScene(sceneWith("t/speed.controller.json"));
    Animator* a = animator("Raiz");
    struct Case {
        float speed;
        const char* state;
        float x;  // after 0.2 s
    };
    // The expected x is 10 * 0.2 s * animator speed * state speed. Lento has a speed of 0.5, so a
    // factor of 2 gives 10 * 0.2 * 2 * 0.5 = 2, and a factor of 0.5 gives 0.5. A factor of -1 does
    // not run the clip backwards: the playhead stays at its start and x stays 0, although speed()
    // still returns -1.
    for (const Case c : {Case{1, "Normal", 2}, Case{2, "Normal", 4}, Case{0.5f, "Normal", 1}, Case{2, "Lento", 2},
                         Case{0.5f, "Lento", 0.5f}, Case{0, "Normal", 0}, Case{-1, "Normal", 0}}) {
        a->setSpeed(c.speed);
        EXPECT_EQ(a->speed(), c.speed) << "the factor reads back as set";
        // Starts the state afresh for each case; otherwise time from the case before would add to
        // x when the same state comes twice in a row.
        a->play(c.state);
        step(2, 0.1);
        EXPECT_NEAR(localPosition("Hueso").x, c.x, 1e-4) << "speed " << c.speed << " in " << c.state;
    }
}

TEST_F(AnimatorPlayback, RebindRestoresTheCapturedPoseStateAndParameters) {
    putClip("t/all.clip.json", R"({"length": 1, "tracks": [
        {"path": "Hueso", "property": "position", "keys": [{"t": 0, "value": [5, 5, 5]}]},
        {"path": "Hueso", "property": "rotation", "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [0, 90, 0]}]},
        {"path": "Hueso", "property": "scale", "keys": [{"t": 0, "value": [1, 1, 1]}]},
        {"path": "Luz", "property": "active", "keys": [{"t": 0, "value": false}]}]})");
    putController("t/rebind.controller.json", R"({
        "parameters": {"Estado": 3},
        "states": [{"name": "Quieto"}, {"name": "Todo", "clip": "t/all.clip.json"}]})");
    loadScene(sceneWith("t/rebind.controller.json"));
    Animator* a = animator("Raiz");
    a->play("Todo");
    a->setInteger("Estado", 7);
    // Halfway through the clip the yaw is half of 90. The position and scale tracks have a single
    // key, so they hold one value throughout.
    step(5, 0.1);
    expectNear(localPosition("Hueso"), {5, 5, 5});
    EXPECT_NEAR(yaw("Hueso"), 45, 1e-2);
    EXPECT_FALSE(find("Luz")->activeSelf());
    EXPECT_THAT(entriesOf("luz"), testing::Contains("luz.disable"));

    // Three things go back together: the pose the scene gave the objects, the default state and
    // the parameter's default of 3. Luz is switched on again by the same call, so its probe logs
    // an enable before any frame has run.
    a->rebind();  // at once, before any advance
    expectNear(localPosition("Hueso"), {1, 2, 3});
    EXPECT_NEAR(yaw("Hueso"), 30, 1e-2);
    expectNear(find("Hueso")->transform().localScale(), {2, 2, 2});
    EXPECT_TRUE(find("Luz")->activeSelf());
    EXPECT_EQ(entriesOf("luz").back(), "luz.enable");
    EXPECT_EQ(a->currentState(), "Quieto");
    EXPECT_EQ(a->getInteger("Estado"), 3);
    EXPECT_EQ(a->normalizedTime(), 1) << "the default state has no clip";
    // Further frames in the clipless default state must leave the restored pose as it is.
    step(3);
    expectNear(localPosition("Hueso"), {1, 2, 3});
}

TEST_F(AnimatorPlayback, DisabledAnimatorLeavesItsBonesAloneAndWritesThePoseBackWhenEnabled) {
    putClip("t/xloop.clip.json", R"({"length": 1, "loop": true, "tracks": [{"path": "Hueso", "property": "position",
        "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [10, 0, 0]}]}]})");
    putController("t/loop.controller.json", R"({"states": [{"name": "A", "clip": "t/xloop.clip.json"}]})");
    loadScene(sceneWith("t/loop.controller.json"));
    Animator* a = animator("Raiz");
    step(3, 0.1);
    expectNear(localPosition("Hueso"), {3, 0, 0});

    a->setEnabled(false);
    // The reference is kept so that the test can move the bone directly, in the way physics would,
    // while the animator is off.
    Transform& bone = find("Hueso")->transform();
    // x = 50 lies outside the clip's range of 0 to 10, so any write by the animator would show.
    bone.setLocalPosition({50, 0, 0});  // physics owns the bone now
    bone.setLocalRotation(math::fromEuler({10, 0, 0}));
    step(5, 0.1);
    expectNear(localPosition("Hueso"), {50, 0, 0});
    EXPECT_NEAR(a->normalizedTime(), 0.3, 1e-5) << "the playhead stands while disabled";

    a->setEnabled(true);  // the pose comes back inside this call
    expectNear(localPosition("Hueso"), {3, 0, 0});
    EXPECT_NEAR(math::toEuler(bone.localRotation()).x, 10, 1e-3)
        << "a channel no clip animates keeps what physics left";
    // Goes on from 0.3 s to 0.4 s, so x is 4. Had the 0.5 s spent disabled counted, the looping
    // clip would have reached 0.9 s and x would be 9.
    step(1, 0.1);
    expectNear(localPosition("Hueso"), {4, 0, 0});

    // Hiding the object stops it the same way.
    find("Raiz")->setActive(false);
    // Half a second passes while the object is hidden, yet the pose written on return is still
    // that of 0.4 s.
    step(5, 0.1);
    find("Raiz")->setActive(true);
    expectNear(localPosition("Hueso"), {4, 0, 0});

    // A rebind while disabled resets the state but writes nothing until enabled.
    a->setEnabled(false);
    bone.setLocalPosition({50, 0, 0});
    // Puts the playhead of A back to 0. Enabling then writes the clip's first key, {0, 0, 0}, and
    // not the scene's {1, 2, 3}, because the default state here does animate the position.
    a->rebind();
    expectNear(localPosition("Hueso"), {50, 0, 0});
    a->setEnabled(true);
    expectNear(localPosition("Hueso"), {0, 0, 0});
}

TEST_F(AnimatorPlayback, UnknownStateIsAWarningAndChangesNothing) {
    putController("t/ab.controller.json", R"({"states": [
        {"name": "A", "clip": "t/x.clip.json"}, {"name": "B", "clip": "t/y.clip.json"}]})");
    loadScene(sceneWith("t/ab.controller.json"));
    Animator* a = animator("Raiz");
    step(3, 0.1);
    a->play("NoExiste");
    EXPECT_EQ(warnings("no state 'NoExiste'"), 1);
    EXPECT_EQ(a->currentState(), "A");
    EXPECT_FALSE(a->hasState("NoExiste"));
    // x reaches 4 from 0.3 s + 0.1 s, which shows that the refused play neither restarted A nor
    // stopped it.
    step(1, 0.1);
    expectNear(localPosition("Hueso"), {4, 0, 0});

    a->setInteger("NoHay", 2);
    EXPECT_EQ(warnings("no parameter 'NoHay'"), 1);
    // The refused set did not create the parameter, and reading an unknown one yields 0.
    EXPECT_EQ(a->getInteger("NoHay"), 0);
}

TEST_F(AnimatorPlayback, CrossFadeBlendsFromThePoseAtTheTransition) {
    // Both clips have length 0 and one key per track, so each state is a fixed pose, and any value
    // between the two can come only from the fade.
    putClip("t/hold0.clip.json", R"({"length": 0, "tracks": [
        {"path": "Hueso", "property": "position", "keys": [{"t": 0, "value": [0, 0, 0]}]},
        {"path": "Hueso", "property": "rotation", "keys": [{"t": 0, "value": [0, 0, 0]}]}]})");
    putClip("t/hold10.clip.json", R"({"length": 0, "tracks": [
        {"path": "Hueso", "property": "position", "keys": [{"t": 0, "value": [10, 0, 0]}]},
        {"path": "Hueso", "property": "rotation", "keys": [{"t": 0, "value": [0, 90, 0]}]}]})");
    putController("t/fade.controller.json", R"({
        "parameters": {"Estado": 0},
        "states": [{"name": "A", "clip": "t/hold0.clip.json"}, {"name": "B", "clip": "t/hold10.clip.json"}],
        "transitions": [{"from": "A", "to": "B", "fade": 0.4,
                         "conditions": [{"parameter": "Estado", "is": "equals", "value": 1}]}]})");
    loadScene(sceneWith("t/fade.controller.json"));
    Animator* a = animator("Raiz");
    step();
    a->setInteger("Estado", 1);
    // The step that takes the transition also counts towards the fade: 0.2 s of 0.4 s is half, so
    // x is 5 between 0 and 10 and the yaw 45 between 0 and 90. The current state is already B
    // while the blend runs.
    step(1, 0.2);
    EXPECT_EQ(a->currentState(), "B");
    EXPECT_TRUE(a->inTransition());
    expectNear(localPosition("Hueso"), {5, 0, 0});
    EXPECT_NEAR(yaw("Hueso"), 45, 1e-2);
    // The second 0.2 s completes the 0.4 s, so the fade ends within this step and B's pose stands
    // alone.
    step(1, 0.2);
    EXPECT_FALSE(a->inTransition());
    expectNear(localPosition("Hueso"), {10, 0, 0});
    EXPECT_NEAR(yaw("Hueso"), 90, 1e-2);
}

TEST_F(AnimatorPlayback, RotationsTurnSphericallyAndFlagsStep) {
    // 120 degrees about the diagonal: halfway is 60 degrees about the same axis.
    const vec3 axis = glm::normalize(vec3(1, 1, 1));
    // Works out as 0.5 in all four components (cos 60 for w, sin 60 / sqrt 3 for the others), so
    // writing them into the JSON as decimals costs next to nothing in precision.
    const quat end = glm::angleAxis(glm::radians(120.0f), axis);
    putClip("t/turn.clip.json", R"({"length": 1, "tracks": [
        {"path": "Hueso", "property": "rotation", "keys": [{"t": 0, "value": {"x": 0, "y": 0, "z": 0, "w": 1}},
            {"t": 1, "value": {"x": )" + std::to_string(end.x) + R"(, "y": )" + std::to_string(end.y) +
                                        R"(, "z": )" + std::to_string(end.z) + R"(, "w": )" + std::to_string(end.w) +
                                        R"(}}]},
        {"path": "Luz", "property": "active", "keys": [{"t": 0, "value": true}, {"t": 0.5, "value": false}]}]})");
    putController("t/turn.controller.json", R"({"states": [{"name": "A", "clip": "t/turn.clip.json"}]})");
    loadScene(sceneWith("t/turn.controller.json"));
    // 0.25 is exact in binary, so the second step lands on the key at 0.5 s without rounding. At
    // 0.25 s the flag still has the value of the key before it, as a flag is not blended.
    step(1, 0.25);
    EXPECT_TRUE(find("Luz")->activeSelf());
    step(1, 0.25);
    const quat half = find("Hueso")->transform().localRotation();
    const quat expected = glm::angleAxis(glm::radians(60.0f), axis);
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(half, expected)), 1, 1e-5);
    EXPECT_FALSE(find("Luz")->activeSelf());
    EXPECT_EQ(entriesOf("luz").back(), "luz.disable");
}

TEST_F(AnimatorPlayback, TracksOutsideTheCurrentStateHoldTheirInitialValues) {
    putClip("t/luzoff.clip.json", R"({"length": 1, "tracks": [
        {"path": "Luz", "property": "active", "keys": [{"t": 0, "value": false}]}]})");
    putController("t/two.controller.json", R"({"states": [
        {"name": "A", "clip": "t/x.clip.json"}, {"name": "Apagar", "clip": "t/luzoff.clip.json"}]})");
    loadScene(sceneWith("t/two.controller.json"));
    Animator* a = animator("Raiz");
    step(5, 0.1);
    expectNear(localPosition("Hueso"), {5, 0, 0});
    // Apagar has no track for Hueso, and x.clip.json has none for Luz. After each switch the
    // object left without a track goes back to its value from the scene: Hueso to {1, 2, 3} and
    // not its last {5, 0, 0}, Luz to active.
    a->play("Apagar");
    step();
    expectNear(localPosition("Hueso"), {1, 2, 3});
    EXPECT_FALSE(find("Luz")->activeSelf());
    a->play("A");
    step(1, 0.1);
    EXPECT_TRUE(find("Luz")->activeSelf());
}
