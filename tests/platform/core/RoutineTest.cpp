// Timed routines: where in the frame each wait resumes, and how they stop.
#include <gmock/gmock.h>

#include "tests/support/EngineFixture.h"

using testing::ElementsAre;
using testing_support::EngineFixture;
using testing_support::journal;

namespace {

// Logs its own per-frame calls, so routines' steps can be placed among them.
class Clock : public platform::Component {
public:
    using Component::startRoutine;

    platform::Routine waitsFor(std::string label, std::function<void()> wait);
    // Never ends by itself. It counts once inside the starting call and once per frame after that;
    // the integer pointed to must outlive the routine.
    platform::Routine counter(int* steps) {
        for (;;) {
            ++*steps;
            co_await platform::NextFrame{};
        }
    }
    // The stop works only when the routine was started under the name "self". The body runs on
    // after it, up to the wait, and the second count is never reached.
    platform::Routine stopsItself(int* steps) {
        ++*steps;
        stopRoutines("self");
        co_await platform::NextFrame{};
        ++*steps;
    }
    platform::Routine secondsThenLog(double seconds, std::string label) {
        co_await platform::Seconds{seconds};
        journal().push_back(label + "@" + std::to_string(engine().time().ticks()));
    }
    // Waits first, so that the exception is thrown in a later frame and not inside the starting
    // call.
    platform::Routine throws() {
        co_await platform::NextFrame{};
        throw std::runtime_error("broken step");
    }

protected:
    void onPhysicsStep() override { journal().push_back("physics"); }
    void onFrame() override { journal().push_back("frame"); }
    void onLateFrame() override { journal().push_back("late"); }
};

// Both parameters are taken by value: the routine outlives this call, and references to a caller's
// temporaries would dangle when it resumes.
template <class Awaitable>
platform::Routine logAfter(std::string label, Awaitable wait) {
    journal().push_back(label + ".first");
    co_await wait;
    journal().push_back(label + ".resumed");
}

class Routines : public EngineFixture {
protected:
    Routines() {
        // The class must be registered before the scene loads, since the scene names it in "type".
        platform::ClassRegistry::global().add<Clock>("Clock");
        loadScene(R"({"objects": [{"name": "Reloj", "components": [{"type": "Clock"}]}]})");
        clock = component<Clock>("Reloj");
        step();  // past the first run
        journal().clear();
    }
    Clock* clock = nullptr;
};

}  // namespace

TEST_F(Routines, FirstStepRunsInsideTheStartingCall) {
    clock->startRoutine(logAfter("r", platform::NextFrame{}));
    EXPECT_THAT(journal(), ElementsAre("r.first"));
}

TEST_F(Routines, EachWaitResumesAtItsPointOfTheFrame) {
    struct Case {
        const char* name;
        std::function<platform::Routine()> make;
        std::vector<std::string> frame;  // the next frame, 0.02 s long: one physics step
    };
    // Zero seconds still waits for the next frame. Both it and NextFrame resume after the frame
    // calls and before the late ones.
    const std::vector<Case> cases = {
        {"next frame", [] { return logAfter("w", platform::NextFrame{}); }, {"physics", "frame", "w.resumed", "late"}},
        {"zero seconds", [] { return logAfter("w", platform::Seconds{0}); }, {"physics", "frame", "w.resumed", "late"}},
        {"end of frame", [] { return logAfter("w", platform::EndOfFrame{}); }, {"physics", "frame", "late", "w.resumed"}},
        {"physics step", [] { return logAfter("w", platform::PhysicsStep{}); }, {"physics", "w.resumed", "frame", "late"}},
    };
    for (const Case& c : cases) {
        clock->startRoutine(c.make());
        // Drops w.first, which the starting call logged, so that only the next frame's entries
        // remain.
        journal().clear();
        step(1, 0.02);
        EXPECT_EQ(journal(), c.frame) << c.name;
        clock->stopAllRoutines();
    }
}

TEST_F(Routines, EndOfFrameStartedInAFrameResumesInThatFrame) {
    // Started from a frame call: the end of that same frame.
    class Starter : public platform::Component {
    protected:
        void onFrame() override {
            if (!started) startRoutine(logAfter("e", platform::EndOfFrame{}));
            started = true;
        }
        bool started = false;
    };
    find("Reloj")->addComponent<Starter>();
    step();  // first run of the new component
    // Clock comes first on the object, so its frame entry precedes e.first. The physics and late
    // entries are Clock's too, as Starter logs neither.
    EXPECT_THAT(journal(), ElementsAre("physics", "frame", "e.first", "late", "e.resumed"));
}

TEST_F(Routines, SecondsResumeOnTheFirstFrameAtOrAfterTheDeadline) {
    auto resumed = [] {
        std::vector<std::string> out;
        for (auto& e : journal())
            if (e.rfind("s@", 0) == 0) out.push_back(e);
        return out;
    };
    // The next frames are at 0.04, 0.06 and 0.08 s, and the third is the first at or past 0.07.
    // The 80000 logged there stands for 0.08 s, so a tick is a microsecond.
    clock->startRoutine(clock->secondsThenLog(0.05, "s"));  // at 0.02 s: due at 0.07 s
    step(2, 0.02);
    EXPECT_TRUE(resumed().empty()) << "0.06 s is too early";
    step(1, 0.02);
    EXPECT_THAT(resumed(), ElementsAre("s@80000"));
}

TEST_F(Routines, StopByHandleAndByName) {
    int a = 0, b = 0, c = 0;
    auto ha = clock->startRoutine(clock->counter(&a), "contar");
    clock->startRoutine(clock->counter(&b), "contar");
    clock->startRoutine(clock->counter(&c), "otro");
    step();
    // After the start and one step each counter stands at 2. a stays there, while b goes on to 3
    // and c to 4.
    clock->stopRoutine(ha);
    step();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    // Two routines were started under this name; a was already stopped by its handle, so this ends
    // b.
    clock->stopRoutines("contar");
    clock->stopRoutine(ha);                      // stale: harmless
    clock->stopRoutine(platform::RoutineHandle{});  // none: harmless
    step();
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 4);
    EXPECT_TRUE(ha) << "a handle stays set after its routine ended";
}

TEST_F(Routines, RoutineThatStopsItselfDoesNotResume) {
    int steps = 0;
    clock->startRoutine(clock->stopsItself(&steps), "self");
    step(3);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(engine().routines().count(*clock), 0);
}

TEST_F(Routines, SurviveDisablingAndEndWithTheObject) {
    int steps = 0;
    clock->startRoutine(clock->counter(&steps));
    clock->setEnabled(false);
    step(2);
    EXPECT_EQ(steps, 3) << "a disabled component's routine goes on";
    find("Reloj")->setActive(false);
    // Showing the object again does not revive the routine: hiding ended it, whereas switching off
    // the component left it running.
    find("Reloj")->setActive(true);
    step(2);
    EXPECT_EQ(steps, 3) << "deactivation ends it";

    // The first step, inside this call, makes 4; no later frame adds to it.
    clock->startRoutine(clock->counter(&steps));
    engine().destroy(find("Reloj") ? *find("Reloj") : *engine().findObject("Reloj"));
    step(2);
    EXPECT_EQ(steps, 4) << "destruction ends it";
}

TEST_F(Routines, RefusedOnAnInactiveObject) {
    find("Reloj")->setActive(false);
    int steps = 0;
    // Making the routine runs none of its body; the first count would come from a successful
    // start. A refusal gives back an empty handle.
    EXPECT_FALSE(clock->startRoutine(clock->counter(&steps)));
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(log().contains("not started"));
}

TEST_F(Routines, AFailingStepIsLoggedAndEndsOnlyThatRoutine) {
    int steps = 0;
    clock->startRoutine(clock->throws(), "roto");
    clock->startRoutine(clock->counter(&steps));
    step(3);
    EXPECT_TRUE(log().contains("broken step"));
    // One count at the start and three frames: the failure beside it cost the counter no step.
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(engine().routines().count(*clock), 1);
}
