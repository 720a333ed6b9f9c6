// Who gets the frame hooks, in what order, and what lookups by type find,
// now that the engine keeps lists of live components instead of walking the
// scene: changes made during a hook, classes that override some hooks only,
// scene order with run-time additions and persistent objects.
#include <gmock/gmock.h>

#include <functional>

#include "platform/core/Lifecycle.h"
#include "tests/support/EngineFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::EngineFixture;
using testing_support::journal;
using testing_support::Probe;

namespace {

// Runs `act` once, in its next frame call.
class Meddler : public platform::Component {
public:
    // Empty means there is nothing to do; a test fills it between steps.
    std::function<void()> act;

protected:
    void onFrame() override {
        // Moving the action out first makes it run once. A moved-from std::function is left in an
        // unspecified state, so it is also set to null afterwards.
        if (auto a = std::move(act)) a();
        act = nullptr;
    }
};

// Adds a Probe labelled "added" to its own object when it is created.
class Adder : public platform::Component {
protected:
    void onCreate() override { object().addComponent<Probe>()->label = "added"; }
};

// Counts the frame hooks it gets, whichever its subclass overrides.
class Counted : public platform::Component {
public:
    // Public and in the shared base, so a test can read and reset the counts through a Counted
    // pointer whatever the subclass.
    int frames = 0, lateFrames = 0, physicsSteps = 0;
};
class NoHook : public Counted {};
class ProtectedHook : public Counted {
protected:
    void onFrame() override { ++frames; }
};
class PublicHook : public Counted {
public:
    void onLateFrame() override { ++lateFrames; }
};
class PrivateHook : public Counted {
    // Private by the class's default access: finding the override must not depend on being able to
    // name it from outside.
    void onPhysicsStep() override { ++physicsSteps; }
};
// Overrides nothing itself; the hook it has from its base must still be found.
class InheritedHook : public ProtectedHook {};
template <class T>
class TemplateHook : public Counted {
protected:
    void onLateFrame() override { ++lateFrames; }
};

// A component found by an interface it has besides Component.
struct Door {
    virtual ~Door() = default;
};
class Hinged : public platform::Component, public Door {};

// Keeps the order of the lookup, so comparing the result checks scene order as well as membership.
std::vector<std::string> labels(const std::vector<Probe*>& probes) {
    std::vector<std::string> out;
    for (const Probe* p : probes) out.push_back(p->label);
    return out;
}

}  // namespace

class FrameDispatch : public EngineFixture {
protected:
    // Scene data can create the class by this name only once it is registered, so this goes before
    // loadScene.
    static void registerAdder() { platform::ClassRegistry::global().add<Adder>("Adder"); }
    // The label is set after addComponent returns, so the create and enable hooks have already
    // been journalled under the default label "probe".
    Probe& probe(platform::SceneObject& o, const std::string& label) {
        Probe* p = o.addComponent<Probe>();
        p->label = label;
        return *p;
    }
};

TEST_F(FrameDispatch, ChangesMadeDuringAHookActAsTheyHappen) {
    struct Case {
        const char* what;
        std::function<void(Probe&)> before;  // in an earlier frame
        std::function<void(Probe&)> act;     // during the call of a component before it
        int framesInThatFrame;
        int framesInTheNext;  // -1: freed
    };
    // For the cases that need no change in an earlier frame.
    const auto nothing = [](Probe&) {};
    const std::vector<Case> cases = {
        {"disabled before its call", nothing, [](Probe& b) { b.setEnabled(false); }, 0, 0},
        {"its object hidden", nothing, [](Probe& b) { b.object().setActive(false); }, 0, 0},
        {"destroyed", nothing, [](Probe& b) { b.engine().destroy(b); }, 0, -1},
        {"its object destroyed", nothing, [](Probe& b) { b.engine().destroy(b.object()); }, 0, -1},
        {"disabled and enabled again", nothing,
         [](Probe& b) {
             // Off and on within one call cancels out, and the probe still gets this frame's call.
             // One that was already disabled in an earlier frame has to wait for the next.
             b.setEnabled(false);
             b.setEnabled(true);
         },
         1, 1},
        {"enabled after a frame disabled: from the next frame", [](Probe& b) { b.setEnabled(false); },
         [](Probe& b) { b.setEnabled(true); }, 0, 1},
        {"its object shown after a frame hidden: from the next frame",
         [](Probe& b) { b.object().setActive(false); }, [](Probe& b) { b.object().setActive(true); }, 0, 1},
    };
    for (const Case& c : cases) {
        // A new scene for each case, so nothing an earlier case made is still running.
        loadScene(R"({"objects": []})");
        // A is created before B, so the Meddler's frame call comes before the probe's and can
        // still affect it in the same frame.
        auto& first = engine().createObject("A");
        Meddler* meddler = first.addComponent<Meddler>();
        Probe& b = probe(engine().createObject("B"), "b");
        // Passes the first runs while the Meddler still has nothing to do.
        step();
        c.before(b);
        step();
        // The reference turns null when the component is freed, where a plain pointer would dangle
        // in the destroyed cases.
        platform::Ref<Probe> alive = &b;
        // Taken after the earlier frames, so only calls from the two frames under test are
        // counted.
        const int before = b.frames;
        // Captures by reference, which holds because the action runs in the step right below,
        // within this pass of the loop.
        meddler->act = [&] { c.act(b); };
        step();
        // A probe that is already gone counts as no calls, so this check does not depend on when
        // in the frame it is freed.
        ASSERT_EQ(alive ? alive->frames - before : 0, c.framesInThatFrame) << c.what;
        step();
        if (c.framesInTheNext < 0) {
            EXPECT_FALSE(alive) << c.what;
        } else {
            ASSERT_TRUE(alive) << c.what;
            // The total over both frames: off and on again gives 1 + 1 = 2, shown after a hidden
            // frame gives 0 + 1 = 1.
            EXPECT_EQ(alive->frames - before, c.framesInThatFrame + c.framesInTheNext) << c.what;
        }
    }
}

TEST_F(FrameDispatch, AComponentAddedDuringAHookStartsInTheNextFrame) {
    loadScene(R"({"objects": []})");
    auto& a = engine().createObject("A");
    Meddler* meddler = a.addComponent<Meddler>();
    step();
    platform::Ref<Probe> added;
    // Writes the new probe to a variable outside the action, and adds it to the very object whose
    // component is being called.
    meddler->act = [&] { added = &probe(a, "late"); };
    journal().clear();
    step();
    // Created and enabled inside the call (before it got its label), no frame call yet.
    EXPECT_THAT(journal(), ElementsAre("probe.create", "probe.enable"));
    // The first run and the first frame call come together in this step, by now under the new
    // label.
    step();
    EXPECT_THAT(journal(), ElementsAre("probe.create", "probe.enable", "late.firstRun", "late.frame"));
}

TEST_F(FrameDispatch, EachHookReachesTheClassesThatOverrideIt) {
    loadScene(R"({"objects": []})");
    auto& o = engine().createObject("O");
    struct Case {
        const char* what;
        Counted* component;
        unsigned hooks;  // as found at compile time
        int frames, lateFrames, physicsSteps;
    };
    using platform::Lifecycle;
    // One bit for each hook, so the hooks a class overrides fit in a mask; being constexpr, these
    // are worked out at compile time.
    constexpr unsigned frame = Lifecycle::bit(Lifecycle::Hook::Frame);
    constexpr unsigned late = Lifecycle::bit(Lifecycle::Hook::LateFrame);
    constexpr unsigned physics = Lifecycle::bit(Lifecycle::Hook::Physics);
    const std::vector<Case> cases = {
        {"none", o.addComponent<NoHook>(), platform::overriddenFrameHooks<NoHook>(), 0, 0, 0},
        {"protected", o.addComponent<ProtectedHook>(), platform::overriddenFrameHooks<ProtectedHook>(), 3, 0, 0},
        {"public", o.addComponent<PublicHook>(), platform::overriddenFrameHooks<PublicHook>(), 0, 3, 0},
        {"private", o.addComponent<PrivateHook>(), platform::overriddenFrameHooks<PrivateHook>(), 0, 0, 3},
        {"inherited", o.addComponent<InheritedHook>(), platform::overriddenFrameHooks<InheritedHook>(), 3, 0, 0},
        {"template", o.addComponent<TemplateHook<int>>(), platform::overriddenFrameHooks<TemplateHook<int>>(), 0, 3, 0},
    };
    // In the same order as the cases, since the loop below pairs them by index.
    const std::vector<unsigned> expectedHooks = {0, frame, late, physics, frame, late};
    step();  // first runs; the frame's physics step came before them
    // The step above already gave frame and late-frame calls but no physics step. Without the
    // reset those counts would be 4 after three more steps, against 3 for physics.
    for (const Case& c : cases) c.component->frames = c.component->lateFrames = c.component->physicsSteps = 0;
    step(3);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Checks the mask apart from the counts, which tells a hook that was not found from one
        // that was found but not called.
        EXPECT_EQ(c.hooks, expectedHooks[i]) << c.what;
        EXPECT_EQ(c.component->frames, c.frames) << c.what;
        EXPECT_EQ(c.component->lateFrames, c.lateFrames) << c.what;
        EXPECT_EQ(c.component->physicsSteps, c.physicsSteps) << c.what;
    }
}

TEST_F(FrameDispatch, FrameCallsFollowSceneOrder) {
    registerAdder();
    loadScene(R"({"objects": [
      {"name": "A", "components": [{"type": "Adder"}],
       "children": [{"name": "A1", "components": [{"type": "Probe", "label": "a1"}]}]},
      {"name": "B", "components": [{"type": "Probe", "label": "b"}]}
    ]})");
    // First runs happen here; clearing the journal after it leaves only the frame calls of the
    // next step.
    step();
    journal().clear();
    step();
    // Added at creation, it comes with its object, before the object's children.
    EXPECT_THAT(journal(), ElementsAre("added.frame", "a1.frame", "b.frame"));

    // B was last in the scene and moves to the front once persistent, while C, created after
    // loading, goes to the end.
    find("B")->markPersistent();
    probe(engine().createObject("C"), "c");
    // Takes the first run of C, so that the compared frame has none.
    step();
    journal().clear();
    step();
    // Persistent objects first; a new root last.
    EXPECT_THAT(journal(), ElementsAre("b.frame", "added.frame", "a1.frame", "c.frame"));
}

TEST_F(FrameDispatch, LookupsByTypeFollowActivationAndDestruction) {
    loadScene(R"({"objects": [
      {"name": "P", "components": [{"type": "Probe", "label": "p"}],
       "children": [{"name": "Q", "components": [{"type": "Probe", "label": "q", "enabled": false}]}]},
      {"name": "R", "components": [{"type": "Probe", "label": "r"}]}
    ]})");
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> found;
    };
    // Looked up once and used by several cases, up to the one that destroys it.
    platform::SceneObject* p = find("P");
    // The cases run in turn on one scene, each starting from what the one before left. After "Q"
    // loses its probe, "q" stays out of the later lists.
    const std::vector<Case> cases = {
        {"as loaded, disabled ones too", [] {}, {"p", "q", "r"}},
        {"parent hidden", [&] { p->setActive(false); }, {"r"}},
        {"parent shown", [&] { p->setActive(true); }, {"p", "q", "r"}},
        {"a component destroyed: gone at once", [&] { engine().destroy(*component<Probe>("Q")); }, {"p", "r"}},
        {"moved under a hidden object", [&] {
             // R's own active flag is never touched: its probe disappears because its new parent
             // is hidden, and comes back when the parent is shown.
             p->setActive(false);
             find("R")->transform().setParent(&p->transform());
         }, {}},
        {"shown with it", [&] { p->setActive(true); }, {"p", "r"}},
        {"added at run time: with its object", [&] { probe(*p, "s"); }, {"p", "s", "r"}},
        {"an object destroyed: gone at once with its children", [&] { engine().destroy(*p); }, {}},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(labels(engine().findObjectsOfType<Probe>()), c.found) << c.what;
        // The single lookup must agree with the front of the list, and return null where the list
        // is empty; null is read as an empty label.
        Probe* first = engine().findObjectOfType<Probe>();
        EXPECT_EQ(first ? first->label : "", c.found.empty() ? "" : c.found.front()) << c.what;
    }
}

TEST_F(FrameDispatch, LookupsFindComponentsByAnInterfaceToo) {
    loadScene(R"({"objects": []})");
    auto& o = engine().createObject("Puerta");
    probe(o, "p");
    Hinged* hinged = o.addComponent<Hinged>();
    // The Door part of a Hinged can lie at another address than its Component part, so the
    // expected pointer is converted by static_cast before comparing.
    EXPECT_EQ(o.getComponent<Door>(), static_cast<Door*>(hinged));
    EXPECT_THAT(engine().findObjectsOfType<Door>(), ElementsAre(static_cast<Door*>(hinged)));
    EXPECT_EQ(o.getComponent<Hinged>(), hinged);
    // Asking for the base class finds the Probe and the Hinged alike.
    EXPECT_EQ(o.getComponents<platform::Component>().size(), 2u);
    // Hiding the object must take it out of lookups by interface too, not only of those by
    // component class.
    o.setActive(false);
    EXPECT_THAT(engine().findObjectsOfType<Door>(), IsEmpty());
}

TEST_F(FrameDispatch, ActiveInHierarchyFollowsEveryAncestor) {
    loadScene(R"({"objects": [{"name": "G", "children": [{"name": "P", "children": [{"name": "C"}]}]},
                               {"name": "Otro"}]})");
    // All four are looked up while active, before the cases start to hide them.
    platform::SceneObject *g = find("G"), *p = find("P"), *c = find("C"), *otro = find("Otro");
    struct Case {
        const char* what;
        std::function<void()> act;
        bool active;
    };
    // Each case builds on the one before. G is shown again while P stays hidden, so C is still
    // inactive; moving it under Otro frees it from P, and hiding Otro switches it off again.
    const std::vector<Case> cases = {
        {"as loaded", [] {}, true},
        {"grandparent hidden", [&] { g->setActive(false); }, false},
        {"parent hidden too", [&] { p->setActive(false); }, false},
        {"grandparent shown, parent still hidden", [&] { g->setActive(true); }, false},
        {"moved to another parent", [&] { c->transform().setParent(&otro->transform()); }, true},
        {"new parent hidden", [&] { otro->setActive(false); }, false},
        {"made a root", [&] { c->transform().setParent(nullptr); }, true},
        {"destroyed", [&] { engine().destroy(*c); }, false},
    };
    for (const Case& k : cases) {
        k.act();
        // In the final case c has just been destroyed, so the test relies on the object staying
        // readable until later, reporting itself inactive.
        EXPECT_EQ(c->activeInHierarchy(), k.active) << k.what;
    }
}

TEST_F(FrameDispatch, TheOldScenesHooksDoNotSeeTheNewScene) {
    loadScene(R"({"objects": [{"name": "Viejo", "components": [{"type": "Probe", "label": "viejo"}]}]})");
    class Witness : public platform::Component {
    public:
        // A local class cannot use the function's variables, so the result goes out through this
        // pointer, which must be set before the scene is replaced.
        std::vector<std::string>* seen;

    protected:
        // Runs while the old scene is being taken down, and records what a lookup finds at that
        // moment.
        void onDisable() override { *seen = labels(engine().findObjectsOfType<Probe>()); }
    };
    std::vector<std::string> seen;
    find("Viejo")->addComponent<Witness>()->seen = &seen;
    // Replacing the scene disables the Witness, which fills seen. Finding "nuevo" there would mean
    // the new objects were visible before the old ones had finished.
    loadScene(R"({"objects": [{"name": "Nuevo", "components": [{"type": "Probe", "label": "nuevo"}]}]})");
    EXPECT_THAT(seen, ElementsAre("viejo"));
    EXPECT_THAT(labels(engine().findObjectsOfType<Probe>()), ElementsAre("nuevo"));
}
