// Delayed calls of a method by name.
#include <gmock/gmock.h>

#include "tests/support/EngineFixture.h"

using testing::ElementsAre;
using testing_support::EngineFixture;
using testing_support::journal;
using testing_support::Probe;

class DelayedCalls : public EngineFixture {
protected:
    DelayedCalls() {
        loadScene(R"({"objects": [{"name": "P", "components": [{"type": "Probe", "label": "p"}]}]})");
        probe = component<Probe>("P");
        // Gets the first run out of the way, so that the journal, once cleared, holds only what a
        // test causes.
        step();
        journal().clear();
    }
    Probe* probe = nullptr;
};

TEST_F(DelayedCalls, RunAfterTheirTimeAndIndependently) {
    probe->callLater("mark", 0.1);
    probe->callLater("mark", 0.3);
    // Four frames make 0.08 s, short of the 0.1 s delay; the fifth reaches it.
    step(4, 0.02);  // 0.08 s
    EXPECT_EQ(probe->calls, 0);
    step(1, 0.02);  // 0.10 s
    EXPECT_EQ(probe->calls, 1);
    EXPECT_TRUE(probe->hasPendingCall("mark"));
    // Brings the total to 0.3 s, when the second call is due.
    stepSeconds(0.2);
    EXPECT_EQ(probe->calls, 2);
    EXPECT_FALSE(probe->hasPendingCall("mark"));
}

TEST_F(DelayedCalls, CancelledByNameOnly) {
    probe->callLater("mark", 0.1);
    probe->callLater("mark", 0.2);
    probe->callLater("markWith", 0.1);
    probe->cancelCalls("mark");
    // Longer than each of the delays, so a call that escaped the cancel would have run by now.
    stepSeconds(0.5);
    EXPECT_THAT(journal(), testing::Contains("p.markWith(0)"));
    // The one count comes from markWith, whose name merely starts with the cancelled one.
    EXPECT_EQ(probe->calls, 1);
}

TEST_F(DelayedCalls, GoOnWhileHiddenOrDisabledAndDieWithTheComponent) {
    probe->callLater("mark", 0.1);
    find("P")->setActive(false);
    stepSeconds(0.2);
    EXPECT_EQ(probe->calls, 1);

    find("P")->setActive(true);
    probe->callLater("mark", 0.1);
    engine().destroy(*probe);
    stepSeconds(0.2);  // would crash or count if the call outlived its component
    EXPECT_EQ(engine().findObjectOfType<Probe>(), nullptr);
}

TEST_F(DelayedCalls, UnknownMethodIsAnError) {
    probe->callLater("noExiste", 0.1);
    EXPECT_TRUE(log().contains("unknown method 'noExiste'"));
    EXPECT_FALSE(probe->hasPendingCall("noExiste"));
}

TEST_F(DelayedCalls, ZeroDelayRunsOnTheNextFrame) {
    probe->callLater("mark", 0);
    // Even without a delay the method does not run inside callLater itself, so the caller can
    // finish first.
    EXPECT_EQ(probe->calls, 0);
    step();
    EXPECT_EQ(probe->calls, 1);
}
