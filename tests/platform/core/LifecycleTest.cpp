// The order of hooks when scenes load, objects are shown and hidden,
// components are switched on and off, and things are destroyed.
#include <gmock/gmock.h>

#include "tests/support/EngineFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::EngineFixture;
using testing_support::entriesOf;
using testing_support::journal;
using testing_support::Probe;

namespace {

// Four probes on three objects. Journals list them depth first, A, A1, B, and b2 starts switched
// off, so it shows what a disabled component still receives.
const char* twoRoots = R"({"objects": [
  {"name": "A", "components": [{"type": "Probe", "label": "a"}],
   "children": [{"name": "A1", "components": [{"type": "Probe", "label": "a1"}]}]},
  {"name": "B", "components": [{"type": "Probe", "label": "b"}, {"type": "Probe", "label": "b2", "enabled": false}]}
]})";

}  // namespace

class Lifecycle : public EngineFixture {};

TEST_F(Lifecycle, EveryObjectIsCreatedBeforeAnyFirstRun) {
    loadScene(twoRoots);
    // Each component gets its create and enable back to back, parent before child. b2 is created
    // because its object is active, but a disabled component gets no enable.
    EXPECT_THAT(journal(), ElementsAre("a.create", "a.enable", "a1.create", "a1.enable", "b.create", "b.enable",
                                       "b2.create"));
    journal().clear();
    step();
    // The first runs of all enabled components come before the first frame call, within one step;
    // b2 appears in neither group.
    EXPECT_THAT(journal(), ElementsAre("a.firstRun", "a1.firstRun", "b.firstRun", "a.frame", "a1.frame", "b.frame"));
}

TEST_F(Lifecycle, ObjectInactiveAtLoadIsCreatedWhenFirstShown) {
    loadScene(R"({"objects": [{"name": "Oculto", "active": false,
                                "components": [{"type": "Probe", "label": "h"}]}]})");
    step(3);
    EXPECT_THAT(journal(), IsEmpty());
    // The three frames above left no entry: a hidden object's components are not even created
    // until now.
    find("Oculto")->setActive(true);
    EXPECT_THAT(journal(), ElementsAre("h.create", "h.enable"));  // inside the call
    // The first run is not part of showing; it waits for the next frame and comes just before that
    // frame's own call.
    step();
    EXPECT_THAT(journal(), ElementsAre("h.create", "h.enable", "h.firstRun", "h.frame"));
}

TEST_F(Lifecycle, ChildOfInactiveParentWaitsForTheParent) {
    loadScene(R"({"objects": [{"name": "P", "active": false,
                                "children": [{"name": "C", "components": [{"type": "Probe", "label": "c"}]}]}]})");
    find("C")->setActive(true);  // own flag only: the parent is still hidden
    EXPECT_THAT(journal(), IsEmpty());
    find("P")->setActive(true);
    EXPECT_THAT(journal(), ElementsAre("c.create", "c.enable"));
}

TEST_F(Lifecycle, ComponentThatDestroysItsObjectAtCreationGetsNothingMore) {
    loadScene(R"({"objects": [{"name": "X", "components": [
        {"type": "Probe", "label": "x", "destroyObjectOnCreate": true},
        {"type": "Probe", "label": "y"}]}]})");
    step(3);
    // x ends its object inside its own create hook. It gets no enable, hence no disable either,
    // and y, later in the list, is never created, so it gets no destroy.
    EXPECT_THAT(journal(), ElementsAre("x.create", "x.destroy"));
    EXPECT_EQ(find("X"), nullptr);
}

TEST_F(Lifecycle, HidingBeforeTheFirstRunPostponesIt) {
    loadScene(R"({"objects": [{"name": "X", "components": [{"type": "Probe", "label": "x"}]}]})");
    find("X")->setActive(false);
    step(2);
    // Two frames pass without x.firstRun: the hook stays owed until a frame finds the component
    // active.
    EXPECT_THAT(entriesOf("x"), ElementsAre("x.create", "x.enable", "x.disable"));
    find("X")->setActive(true);
    step();
    EXPECT_THAT(entriesOf("x"), ElementsAre("x.create", "x.enable", "x.disable", "x.enable", "x.firstRun", "x.frame"));
}

TEST_F(Lifecycle, EnableAndDisableRunInsideTheCall) {
    loadScene(twoRoots);
    step();
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    Probe* b2 = find("B")->getComponents<Probe>()[1];
    // The cases share one scene and build on each other, so their order matters. While A is
    // hidden, a1 is already disabled; switching off its own flag adds no entry, and showing A then
    // enables only a. a1 comes back when its own flag is set again.
    const std::vector<Case> cases = {
        {"disable a component", [&] { component<Probe>("A1")->setEnabled(false); }, {"a1.disable"}},
        {"enable it again", [&] { component<Probe>("A1")->setEnabled(true); }, {"a1.enable"}},
        {"enable one never enabled", [&] { b2->setEnabled(true); }, {"b2.enable"}},
        {"hide the parent", [&] { find("A")->setActive(false); }, {"a.disable", "a1.disable"}},
        {"disable under a hidden parent", [&] { component<Probe>("A1")->setEnabled(false); }, {}},
        {"show the parent", [&] { find("A")->setActive(true); }, {"a.enable"}},
        {"enable under a shown parent", [&] { component<Probe>("A1")->setEnabled(true); }, {"a1.enable"}},
        {"set a flag that is already set", [&] { find("A")->setActive(true); }, {}},
    };
    for (const Case& c : cases) {
        journal().clear();
        c.act();
        EXPECT_EQ(journal(), c.expected) << c.what;
    }
}

TEST_F(Lifecycle, DisabledComponentGetsNoFrameCalls) {
    loadScene(twoRoots);
    step();
    Probe* a = component<Probe>("A");
    const int before = a->frames;
    a->setEnabled(false);
    step(5);
    EXPECT_EQ(a->frames, before);
    EXPECT_EQ(a->lateFrames, 1);
    a->setEnabled(true);
    step();
    EXPECT_EQ(a->frames, before + 1);
}

TEST_F(Lifecycle, PhysicsStepCallsFollowTheFixedStep) {
    loadScene(twoRoots);
    step(1, 0.1);  // five steps of 0.02 s in one frame
    // The first frame's steps come before the first run: nothing is called yet.
    EXPECT_EQ(component<Probe>("A")->physicsSteps, 0);
    // a has had its first run by now, so the five steps of this second 0.1 s frame all count.
    step(1, 0.1);
    EXPECT_EQ(component<Probe>("A")->physicsSteps, 5);
    // No frame here is as long as a step. The shorter times add up across frames: 4 x 0.005 =
    // 0.02.
    step(4, 0.005);  // 0.02 s in all: one more step
    EXPECT_EQ(component<Probe>("A")->physicsSteps, 6);
}

TEST_F(Lifecycle, DestroyedObjectIsGoneAtOnceAndFreedAtTheEndOfTheFrame) {
    loadScene(twoRoots);
    step();
    platform::SceneObject* a = find("A");
    // These references turn empty when their target is freed; the raw pointer a must not be used
    // after the step below.
    platform::Ref<Probe> childProbe = component<Probe>("A1");
    platform::Ref<platform::SceneObject> ref = a;
    journal().clear();
    engine().destroy(*a);
    EXPECT_EQ(find("A1"), nullptr) << "lookups no longer find it";
    EXPECT_EQ(engine().findObject("A"), nullptr);
    EXPECT_TRUE(ref) << "still readable until the end of the frame";
    step();
    // The frame runs without a and a1, and its end frees them: disable for the whole subtree
    // first, then destroy, parent before child in both rounds.
    EXPECT_THAT(journal(), ElementsAre("b.frame", "a.disable", "a1.disable", "a.destroy", "a1.destroy"));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childProbe);
    EXPECT_EQ(engine().activeScene().roots().size(), 1u);
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesItsSiblings) {
    loadScene(twoRoots);
    step();
    auto probes = find("B")->getComponents<Probe>();
    platform::Ref<Probe> first = probes[0];
    engine().destroy(*probes[0]);
    // The lookup passes over the destroyed probe before it is freed and returns b2, though b2 is
    // disabled.
    EXPECT_EQ(find("B")->getComponent<Probe>(), probes[1]);
    step();
    EXPECT_FALSE(first);
    EXPECT_EQ(find("B")->components().size(), 1u);
}

TEST_F(Lifecycle, ComponentsAddedAtRunTimeStartAtOnce) {
    loadScene(twoRoots);
    step();
    journal().clear();
    auto* p = find("B")->addComponent<Probe>();
    EXPECT_THAT(journal(), ElementsAre("probe.create", "probe.enable"));
    step();
    EXPECT_EQ(p->frames, 1);
    auto& fresh = engine().createObject("Nuevo", find("A"));
    EXPECT_EQ(fresh.parent(), find("A"));
    EXPECT_TRUE(fresh.activeInHierarchy());
}

TEST_F(Lifecycle, ReparentingUnderAHiddenObjectDisables) {
    loadScene(R"({"objects": [{"name": "Oculto", "active": false},
                               {"name": "X", "components": [{"type": "Probe", "label": "x"}]}]})");
    journal().clear();
    // X's own flag stays on; it is disabled because its new parent is hidden. The move also takes
    // it out of the scene's roots, leaving Oculto alone there.
    find("X")->transform().setParent(&find("Oculto")->transform());
    EXPECT_THAT(journal(), ElementsAre("x.disable"));
    EXPECT_EQ(engine().activeScene().roots().size(), 1u);
    // A null parent makes X a root again, and it is enabled without a second create.
    find("X")->transform().setParent(nullptr);
    EXPECT_THAT(journal(), ElementsAre("x.disable", "x.enable"));
    EXPECT_EQ(engine().activeScene().roots().size(), 2u);
}

TEST_F(Lifecycle, LookupsByTypeAndTagSkipHiddenObjects) {
    loadScene(R"({"objects": [
      {"name": "Uno", "tag": "Puerta", "components": [{"type": "Probe", "label": "uno", "enabled": false}]},
      {"name": "Dos", "tag": "Puerta", "active": false, "components": [{"type": "Probe", "label": "dos"}]},
      {"name": "Tres", "children": [{"name": "Cuatro", "tag": "Puerta", "components": [{"type": "Probe", "label": "cuatro"}]}]}
    ]})");
    EXPECT_EQ(engine().findObjectOfType<Probe>()->label, "uno") << "disabled components count";
    // These are uno and cuatro; dos is left out because its object is hidden. The lookup by tag
    // follows the same rule.
    EXPECT_EQ(engine().findObjectsOfType<Probe>().size(), 2u);
    EXPECT_EQ(engine().findAllWithTag("Puerta").size(), 2u);
    EXPECT_EQ(find("Tres")->getComponentInChildren<Probe>()->label, "cuatro");
    // The upward search starts at the object itself.
    EXPECT_EQ(find("Cuatro")->getComponentInParent<Probe>()->label, "cuatro");
    EXPECT_EQ(find("Dos")->getComponentInChildren<Probe>(), nullptr);
    // The argument true lets the search include hidden objects, here Dos itself.
    EXPECT_NE(find("Dos")->getComponentInChildren<Probe>(true), nullptr);
}
