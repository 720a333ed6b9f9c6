// Loads between the build's scenes, and what survives them.
#include <gmock/gmock.h>

#include "tests/support/EngineFixture.h"

using testing::ElementsAre;
using testing_support::EngineFixture;
using testing_support::journal;
using testing_support::Probe;

namespace {

// Keeps itself across loads; a second copy destroys itself.
class Keeper : public platform::Component {
public:
    // Static, so it carries over from one test to the next; the SceneLoads constructor clears it
    // before loading a scene, or a Ref left by an earlier test could decide which Keeper counts as
    // the copy.
    static inline platform::Ref<Keeper> instance;
    int steps = 0;
    platform::Routine count() {
        // Never ends by itself. NextFrame gives one increment per frame, so the difference between
        // two readings of steps is the number of frames the routine was resumed in.
        for (;;) {
            ++steps;
            co_await platform::NextFrame{};
        }
    }

protected:
    void onCreate() override {
        if (instance && instance.get() != this) {
            // The early return matters as much as destroy(): the copy must not take over instance,
            // mark itself persistent or start a second routine.
            engine().destroy(object());
            return;
        }
        instance = this;
        object().markPersistent();
        startRoutine(count());
    }
};

class SceneLoads : public EngineFixture {
protected:
    SceneLoads() {
        platform::ClassRegistry::global().add<Keeper>("Keeper");
        Keeper::instance = nullptr;
        useTestAssets();
        // loadNow() switches without waiting for a frame. The step() then gives Uno its first
        // frame, and clearing the journal drops its start-up entries, so every test begins with
        // Uno active and one frame already counted.
        EXPECT_TRUE(engine().scenes().loadNow("Uno"));
        step();
        journal().clear();
    }
};

}  // namespace

TEST_F(SceneLoads, SynchronousLoadTakesEffectAtTheEndOfTheFrame) {
    class Loader : public platform::Component {
    protected:
        void onFrame() override {
            // Asks once only, since a second request while one is pending is refused and logged.
            // The lookup below comes after load() in the same frame, so it proves that load()
            // itself removes nothing.
            if (!asked) engine().scenes().load("Dos");
            asked = true;
            EXPECT_NE(engine().findObject("EnUno"), nullptr) << "the old scene is there for the rest of the frame";
        }
        bool asked = false;
    };
    find("EnUno")->addComponent<Loader>();
    step();
    EXPECT_EQ(engine().activeScene().name(), "Dos");
    EXPECT_EQ(engine().scenes().activeBuildIndex(), 1);
    EXPECT_EQ(find("EnUno"), nullptr);
    // Every hook of the old scene came before the new scene's.
    EXPECT_THAT(journal(), ElementsAre("uno.frame", "uno.disable", "uno.destroy", "dos.create", "dos.enable"));
}

TEST_F(SceneLoads, AsynchronousLoadLetsTheOldSceneRunUntilReady) {
    auto progress = engine().scenes().loadAsync("Dos");
    step();
    EXPECT_FALSE(progress->isDone);
    EXPECT_EQ(engine().activeScene().name(), "Uno");
    // One frame from the fixture's constructor and one from the step above: the old scene goes on
    // receiving frames while the load is under way. The next step completes the switch.
    EXPECT_EQ(component<Probe>("EnUno")->frames, 2);
    step();
    EXPECT_TRUE(progress->isDone);
    EXPECT_FALSE(progress->failed);
    EXPECT_EQ(engine().activeScene().name(), "Dos");
}

TEST_F(SceneLoads, ASecondRequestWhileOneIsPendingIsRefused) {
    // Scenes are asked for by build index or by name; index 1 is Dos.
    engine().scenes().loadAsync(1);
    EXPECT_FALSE(engine().scenes().load(0));
    EXPECT_TRUE(engine().scenes().loadAsync("Uno")->failed);
    // Both refusals are logged, though they answer differently: load() returns false, while
    // loadAsync() still returns a progress object, already marked as failed.
    EXPECT_EQ(log().count("already pending"), 2);
    step(2);
    EXPECT_EQ(engine().activeScene().name(), "Dos");
    EXPECT_TRUE(engine().scenes().load(0)) << "once done, a new load is taken";
}

TEST_F(SceneLoads, ABrokenSceneIsNotLoadedAndTheOldOneStays) {
    // True only means that the request was accepted. The broken contents show after the frame, in
    // the log and in the active scene, which is still Uno.
    EXPECT_TRUE(engine().scenes().load("Roto"));
    step();
    EXPECT_EQ(engine().activeScene().name(), "Uno");
    EXPECT_TRUE(log().contains("unknown component 'NoExiste'"));
    EXPECT_TRUE(log().contains("was not loaded"));
    // A name or an index outside the build's list is refused at once by the return value, with no
    // frame needed.
    EXPECT_FALSE(engine().scenes().load("NoEstaEnLaLista"));
    EXPECT_FALSE(engine().scenes().load(7));
}

TEST_F(SceneLoads, PersistentObjectAndItsRoutinesSurviveALoad) {
    auto& keeper = engine().createObject("Guardian");
    keeper.addComponent<Keeper>();
    auto& second = engine().createObject("Guardian 2");
    second.addComponent<Keeper>();
    step();
    EXPECT_EQ(engine().findObject("Guardian 2"), nullptr) << "the second copy destroyed itself";
    // Read after the frame that settled which Keeper stays, so only the frames that follow are
    // measured.
    const int before = Keeper::instance->steps;
    engine().scenes().load("Dos");
    step();
    step(3);
    ASSERT_TRUE(Keeper::instance);
    EXPECT_EQ(&Keeper::instance->object(), engine().findObject("Guardian"));
    EXPECT_TRUE(Keeper::instance->object().isPersistent());
    // Four frames have run since the reading: one that carried out the load and three in Dos. A
    // total of exactly 4 means that the routine neither missed the frame of the switch nor was
    // started again.
    EXPECT_EQ(Keeper::instance->steps, before + 4);
    EXPECT_EQ(engine().findObjectsOfType<Keeper>().size(), 1u);
}

TEST_F(SceneLoads, ListenersHearEveryLoadUntilTheirOwnerIsGone) {
    std::vector<std::string> heard;
    // The flag decides whether the listener is still called. Setting it to false is enough to
    // silence it, even though the shared_ptr itself is still held here.
    auto owner = std::make_shared<bool>(true);
    engine().scenes().onSceneLoaded(owner, [&](platform::Scene& s) { heard.push_back(s.name()); });
    engine().scenes().load("Dos");
    step();
    *owner = false;
    engine().scenes().load("Uno");
    step();
    EXPECT_THAT(heard, ElementsAre("Dos"));
}

TEST_F(SceneLoads, ChildCannotBePersistent) {
    auto& parent = engine().createObject("Padre");
    auto& child = engine().createObject("Hijo", &parent);
    // Only root objects can persist. The call on a child changes nothing and leaves a message in
    // the log.
    child.markPersistent();
    EXPECT_FALSE(child.isPersistent());
    EXPECT_TRUE(log().contains("not a root object"));
}
