// Events at clip times: once per pass, in time order, with their integer,
// to every component of the animated object that has the method.
#include <gmock/gmock.h>

#include "tests/platform/animation/AnimationFixture.h"

using namespace platform;
using animation_tests::AnimationFixture;
using testing::ElementsAre;
using testing_support::entriesOf;
using testing_support::journal;

namespace {

// "p" and "q" sit on the animated object and "hijo" on its child, which shows who receives an
// event: every component beside the Animator, but none further down.
const std::string scene = R"({"objects": [{"name": "Raiz",
    "components": [{"type": "Animator", "controller": "t/ev.controller.json"},
                   {"type": "Probe", "label": "p"}, {"type": "Probe", "label": "q"}, {"type": "EventReceiver"}],
    "children": [{"name": "Hueso", "components": [{"type": "Probe", "label": "hijo"}]}]}]})";

}  // namespace

class AnimationEvents : public AnimationFixture {
protected:
    // Without a "defaultState" the animator starts in the first state listed, "A", which plays the
    // clip under test. The event of "Otro" at time 0 leaves a markWith(1) once that state has
    // played. The journal is cleared last, which drops the entries made while loading and those of
    // an earlier round.
    void useClip(const std::string& clip) {
        putClip("t/ev.clip.json", clip);
        putClip("t/otro.clip.json", R"({"length": 1, "events": [{"t": 0, "method": "markWith", "int": 1}]})");
        putController("t/ev.controller.json", R"({"states": [
            {"name": "A", "clip": "t/ev.clip.json"}, {"name": "Otro", "clip": "t/otro.clip.json"}]})");
        loadScene(scene);
        journal().clear();
    }
    // The event calls the probe "p" got, without its lifecycle hooks.
    static std::vector<std::string> marks(const std::string& label) {
        std::vector<std::string> out;
        // ".mark" matches both "p.mark" and "p.markWith(7)".
        for (auto& e : entriesOf(label))
            if (e.find(".mark") != std::string::npos) out.push_back(e);
        return out;
    }
    std::vector<std::string> calls() { return marks("p"); }
};

TEST_F(AnimationEvents, FireOnceAtTheirTimesWithTheirIntegerWhateverTheFrameStep) {
    for (const double dt : {0.05, 0.1, 0.25, 0.3, 0.7}) {
        SCOPED_TRACE("frame step " + std::to_string(dt));
        // Listed out of time order on purpose.
        useClip(R"({"length": 1, "events": [{"t": 0.5, "method": "mark"},
                                             {"t": 0.25, "method": "markWith", "int": 7}]})");
        // Enough frames to get past 1.2 s and so beyond the end of the clip: a step of 0.3 gives 5
        // frames, or 1.5 s. An event that fired again after the end would lengthen the list.
        const int frames = static_cast<int>(1.2 / dt) + 1;
        for (int i = 1; i <= frames; ++i) {
            step(1, dt);
            const double now = i * dt;
            std::vector<std::string> expected;
            // The expected list is rebuilt after each frame from the time reached. With a step of
            // 0.3 the first frame gives markWith alone and the second adds mark; with 0.7 a single
            // frame must give both, in time order.
            if (now >= 0.25) expected.push_back("p.markWith(7)");
            if (now >= 0.5) expected.push_back("p.mark");
            ASSERT_EQ(calls(), expected) << "after " << now << " s";
        }
        EXPECT_THAT(marks("q"), ElementsAre("q.markWith(7)", "q.mark")) << "every component with the method";
        EXPECT_TRUE(marks("hijo").empty()) << "only the animated object's components";
    }
}

TEST_F(AnimationEvents, FireAtEachPassOfALoopAcrossItsWrap) {
    useClip(R"({"length": 1, "loop": true, "events": [{"t": 0, "method": "markWith", "int": 0},
                                                       {"t": 0.9, "method": "markWith", "int": 9}]})");
    step(8, 0.25);  // 2 s: the start, two wraps
    EXPECT_THAT(calls(), ElementsAre("p.markWith(0)", "p.markWith(9)", "p.markWith(0)", "p.markWith(9)",
                                     "p.markWith(0)"));

    // Restarts the clip and moves to 0.8 s; the event at 0 fires on the way and is cleared from
    // the journal.
    animator("Raiz")->play("A");
    step(1, 0.8);
    journal().clear();
    // The frame runs from 0.8 to 2.3 s of play and so passes 0.9, 1.0, 1.9 and 2.0, which makes
    // four calls in one step.
    step(1, 1.5);  // from 0.8 s over the wrap, a whole round and into the next one
    EXPECT_THAT(calls(), ElementsAre("p.markWith(9)", "p.markWith(0)", "p.markWith(9)", "p.markWith(0)"));
}

TEST_F(AnimationEvents, StartAndEndOfAClipThatDoesNotLoopFireOnce) {
    useClip(R"({"length": 0.5, "events": [{"t": 0.5, "method": "markWith", "int": 5}, {"t": 0, "method": "mark"}]})");
    // The event at time 0 belongs to the first frame, although play starts on it and never crosses
    // it.
    step(1, 0.25);
    EXPECT_THAT(calls(), ElementsAre("p.mark"));
    // The first of these steps lands exactly on the end at 0.5 s; the other five stay past it and
    // must add nothing.
    step(6, 0.25);
    EXPECT_THAT(calls(), ElementsAre("p.mark", "p.markWith(5)"));
    // Playing the state again starts a new pass, and one long frame covers both its start and its
    // end.
    animator("Raiz")->play("A");
    step(1, 1.0);
    EXPECT_THAT(calls(), ElementsAre("p.mark", "p.markWith(5)", "p.mark", "p.markWith(5)"));
}

TEST_F(AnimationEvents, AnEventThatSwitchesTheAnimatorOffFreezesItAndDropsTheRest) {
    useClip(R"({"length": 1, "tracks": [{"path": "Hueso", "property": "position",
                  "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [10, 0, 0]}]}],
                "events": [{"t": 0.2, "method": "switchAnimatorOff"}, {"t": 0.3, "method": "mark"}]})");
    Animator* a = animator("Raiz");
    // Both events lie within this one frame. The first switches the animator off, so the second
    // must be dropped, yet the frame still writes its pose: x is halfway from 0 to 10.
    step(1, 0.5);
    EXPECT_FALSE(a->enabled());
    EXPECT_TRUE(calls().empty());
    EXPECT_NEAR(localPosition("Hueso").x, 5, 1e-4) << "the pose of that frame stays";
    step(5, 0.1);
    EXPECT_NEAR(localPosition("Hueso").x, 5, 1e-4);
    // The clip's time stands still too: five more steps of 0.1 s would otherwise have brought it
    // to 1.
    EXPECT_NEAR(a->normalizedTime(), 0.5, 1e-5);
}

TEST_F(AnimationEvents, PlayingAStateFromAnEventDropsTheRestOfTheOldClip) {
    useClip(R"({"length": 1, "events": [{"t": 0.2, "method": "playOther"}, {"t": 0.3, "method": "mark"}]})");
    Animator* a = animator("Raiz");
    // The state changes during the frame, but the new clip's event at time 0 waits for the next
    // step, so no call is recorded yet.
    step(1, 0.5);
    EXPECT_EQ(a->currentState(), "Otro");
    EXPECT_TRUE(calls().empty());
    step();
    EXPECT_THAT(calls(), ElementsAre("p.markWith(1)"));
}

TEST_F(AnimationEvents, AMethodNoComponentHasIsAWarningOnceWhenItFiresAndAProblemOfTheCheck) {
    useClip(R"({"length": 0.5, "loop": true, "events": [{"t": 0.1, "method": "noHay", "int": 2},
                                                         {"t": 0.2, "method": "mark"}]})");
    EXPECT_EQ(warnings("noHay"), 0) << "not before it fires";
    EXPECT_THAT(check(), ElementsAre(testing::AllOf(testing::HasSubstr("t/ev.clip.json"),
                                                    testing::HasSubstr("event 'noHay'"),
                                                    testing::HasSubstr("no component on 'Raiz'"))));
    step(1, 0.15);
    EXPECT_EQ(warnings("event 'noHay'"), 1);
    // From 0.15 to 1.25 s the missing method comes up again at 0.6 and 1.1 without a new warning,
    // while mark fires at 0.2, 0.7 and 1.2, hence the three calls.
    step(11, 0.1);  // two more rounds, to 1.25 s
    EXPECT_EQ(warnings("event 'noHay'"), 1);
    EXPECT_EQ(calls().size(), 3u) << "the other events still fire";
}
