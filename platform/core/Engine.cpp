/*
 * Runs a game one frame at a time and owns its scene objects. runFrame calls the subsystems,
 * component hooks, routines and delayed calls in a fixed order, and leaves freeing and scene
 * changes to its end. The destroy calls therefore just mark and queue; flushDestroyed later runs
 * the hooks and frees the memory, so raw pointers held during the frame stay usable. Ownership
 * lies in objects_, keyed by address, while scenes and parents keep plain pointers that have to be
 * unlinked before an object is erased.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Image.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace platform {

namespace {
// Lists parents before their children, so walking the result backwards frees children first, as
// flushDestroyed and replaceActiveScene do. Inactive and destroyed objects are included.
void preorder(SceneObject& o, std::vector<SceneObject*>& out) {
    out.push_back(&o);
    for (Transform* c : o.transform().children()) preorder(c->object(), out);
}

void visitTree(SceneObject& o, const std::function<void(SceneObject&)>& visit, bool includeInactive) {
    if (o.isDestroyed() || (!includeInactive && !o.activeInHierarchy())) return;
    visit(o);
    // Index loop: a visitor may add children.
    for (size_t i = 0; i < o.transform().children().size(); ++i)
        visitTree(o.transform().children()[i]->object(), visit, includeInactive);
}
}  // namespace

// Members are built in the order Engine.h declares them, so options_ is ready before random_ and
// assets_ read it. SceneManager gets an engine whose subsystems, object map and scenes do not
// exist yet, so its constructor must not use them.
Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      assets_(options_.assets),
      routines_(time_),
      delayedCalls_(time_),
      scenes_(std::make_unique<SceneManager>(*this)) {
    if (!AssetStore::hasLoader<Image>())
        AssetStore::registerLoader<Image>([](const std::filesystem::path& file, std::string& error) {
            return std::static_pointer_cast<void>(Image::open(file, error));
        });
}

// Each pass covers all collected objects before the next begins, so a destroy hook runs after
// their disable hooks and while the other objects are still allocated.
Engine::~Engine() {
    // Scene objects go first (their hooks may still reach subsystems), then subsystems.
    std::vector<SceneObject*> all;
    for (Scene* s : {active_.get(), &persistent_})
        if (s)
            for (SceneObject* r : s->roots()) preorder(*r, all);
    for (SceneObject* o : all)
        for (auto& c : o->components()) Lifecycle::runDisableHook(*c);
    for (SceneObject* o : all)
        for (auto& c : o->components()) Lifecycle::runDestroyHook(*c);
    for (SceneObject* o : all) o->markDestroyed();
    routines_.stopAllEverywhere();
    objects_.clear();
    while (!subsystems_.empty()) subsystems_.pop_back();
}

Scene& Engine::activeScene() {
    if (!active_) {
        active_ = std::make_unique<Scene>("Untitled", -1);
        active_->setLoaded();
    }
    return *active_;
}

// The reference is taken before the move empties the pointer. It stays valid because the map
// stores the pointer, not the object, so rehashing does not move it. The object must not be null.
SceneObject& Engine::own(std::unique_ptr<SceneObject> object) {
    SceneObject& ref = *object;
    objects_[&ref] = std::move(object);
    return ref;
}

std::unique_ptr<SceneObject> Engine::disown(SceneObject& object) {
    auto it = objects_.find(&object);
    if (it == objects_.end()) return nullptr;
    auto owned = std::move(it->second);
    objects_.erase(it);
    return owned;
}

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
    SceneObject& o = own(std::make_unique<SceneObject>(*this, std::move(name)));
    if (parent) {
        o.transform().setParent(&parent->transform(), false);
    } else {
        o.setSceneOfRoot(&activeScene());
        activeScene().addRoot(&o);
    }
    return o;
}

void Engine::destroy(SceneObject& object) {
    if (object.isDestroyed()) return;
    object.markDestroyed();
    destroyedObjects_.push_back(&object);
}

void Engine::destroy(Component& component) {
    if (component.destroyed_) return;
    component.stopAllRoutines();
    component.cancelAllCalls();
    component.destroyed_ = true;
    // Leaves the index at once, so type lookups stop finding it although it is detached only in
    // flushDestroyed.
    index_.removePresent(component);
    destroyedComponents_.push_back(&component);
}

void Engine::moveToPersistent(SceneObject& root) {
    // The old scene is read before setSceneOfRoot changes it; otherwise the root would stay in the
    // old list as well.
    if (Scene* s = root.scene()) s->removeRoot(&root);
    root.setSceneOfRoot(&persistent_);
    persistent_.addRoot(&root);
    root.reorder(true);
}

void Engine::forEachObject(const std::function<void(SceneObject&)>& visit, bool includeInactive) const {
    for (const Scene* s : {static_cast<const Scene*>(&persistent_), static_cast<const Scene*>(active_.get())}) {
        if (!s) continue;
        const auto roots = s->roots();
        for (SceneObject* r : roots) visitTree(*r, visit, includeInactive);
    }
}

SceneObject* Engine::findObject(std::string_view name) const {
    SceneObject* found = nullptr;
    // The walk cannot be stopped early, so the test on found keeps the first match. A persistent
    // object therefore wins over one of the same name in the active scene.
    forEachObject([&](SceneObject& o) {
        if (!found && o.name() == name) found = &o;
    });
    return found;
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    forEachObject([&](SceneObject& o) {
        if (!found && o.compareTag(tag)) found = &o;
    });
    return found;
}

std::vector<SceneObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    forEachObject([&](SceneObject& o) {
        if (o.compareTag(tag)) out.push_back(&o);
    });
    return out;
}

// The flag keeps a component from being queued twice. It is cleared when the batch is worked
// through, so a component skipped while inactive can be queued again.
void Engine::queueFirstRun(Component& component) {
    if (component.startQueued_) return;
    component.startQueued_ = true;
    firstRuns_.push_back(&component);
}

void Engine::runPendingFirstRuns() {
    // First runs may create objects whose first run also belongs to this frame.
    while (!firstRuns_.empty()) {
        auto batch = std::move(firstRuns_);
        firstRuns_.clear();
        for (auto& ref : batch) {
            Component* c = ref.get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || c->destroyed_ || !c->live_ || !c->isActiveAndEnabled()) continue;
            // Set before the hook, so that queueing the component again from inside it cannot lead
            // to a second first run.
            c->started_ = true;
            Lifecycle::call(*c, Lifecycle::Hook::FirstRun);
        }
    }
}

void Engine::callFrameHook(Lifecycle::Hook hook) {
    // The live components with this hook as the call begins: one switched on
    // during it waits for the next. Nothing is freed during a frame, so the
    // pointers stay valid; each is checked again because an earlier call may
    // have switched it off.
    std::vector<Component*> batch = std::move(hookBatch_);
    const std::vector<Component*>& live = index_.live(hook);
    batch.assign(live.begin(), live.end());
    // Components that have not had their first run get no hook. One created during a frame's
    // physics steps misses Physics there, but after runPendingFirstRuns it can receive Frame in
    // the same frame.
    for (Component* c : batch)
        if (c->live_ && c->started_ && !c->destroyed_ && c->object().activeInHierarchy()) Lifecycle::call(*c, hook);
    batch.clear();
    hookBatch_ = std::move(batch);
}

void Engine::runFrame(double seconds, bool measured) {
    // With the default limit of 0.1, a measured 0.25 becomes 0.1 and a fixed 0.25 stays; -1
    // becomes 0 in both cases.
    if (seconds < 0) seconds = 0;
    if (measured && seconds > options_.maxFrameTime) seconds = options_.maxFrameTime;
    inFrame_ = true;
    if (suspended_) {
        // Destroyed objects and pending scene loads wait on this path, which returns before
        // flushDestroyed and applyPending. inFrame_ has to be cleared here too.
        forEachSubsystem([](Subsystem& s) { s.readInput(); });
        input_.beginFrame();
        overlay_.clear();
        forEachSubsystem([](Subsystem& s) { s.render(); });
        forEachSubsystem([](Subsystem& s) { s.frameRendered(); });
        forEachSubsystem([](Subsystem& s) { s.frameEnded(); });
        inFrame_ = false;
        return;
    }
    time_.beginFrame(GameTime::toTicks(seconds));

    // 1. Input.
    forEachSubsystem([](Subsystem& s) { s.readInput(); });
    input_.beginFrame();
    // 2. Interface presses and value changes.
    forEachSubsystem([](Subsystem& s) { s.deliverInterface(); });
    // 3. Fixed physics steps.
    int steps = 0;
    while (time_.physicsStepDue()) {
        // With the default limit of 8, a ninth step due in one measured frame is not run; physics
        // skips to the present, so a slow frame does not leave a backlog for the next. Fixed
        // frames run every step due.
        if (measured && steps >= options_.maxPhysicsStepsPerFrame) {
            time_.skipPhysicsTo(time_.ticks());
            break;
        }
        time_.beginPhysicsStep();
        callFrameHook(Lifecycle::Hook::Physics);
        forEachSubsystem([](Subsystem& s) { s.simulate(); });
        forEachSubsystem([](Subsystem& s) { s.dispatchContacts(); });
        routines_.resumePhysicsStep();
        time_.endPhysicsStep();
        ++steps;
    }
    // 4. First runs.
    runPendingFirstRuns();
    // 5. Frame calls.
    callFrameHook(Lifecycle::Hook::Frame);
    // 6. Routines and delayed calls.
    routines_.resumeFrameWaits();
    delayedCalls_.runDue();
    // 7. Navigation and animation.
    forEachSubsystem([](Subsystem& s) { s.advance(); });
    // 8. Late frame calls.
    callFrameHook(Lifecycle::Hook::LateFrame);
    // 9. Render.
    overlay_.clear();
    forEachSubsystem([](Subsystem& s) { s.render(); });
    // 10. End of the frame.
    forEachSubsystem([](Subsystem& s) { s.frameRendered(); });
    routines_.resumeEndOfFrame();
    // 11. Destruction and scene loads.
    flushDestroyed();
    // Comes after the flush so that destroyed objects get their hooks while their scene is still
    // the active one.
    scenes_->applyPending();
    forEachSubsystem([](Subsystem& s) { s.frameEnded(); });
    inFrame_ = false;
}

void Engine::flushDestroyed() {
    // Destroy hooks may destroy more; go on until nothing is left.
    while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
        // Each pass works on batches moved out of the queues, because hooks may add to them during
        // the loops.
        auto components = std::move(destroyedComponents_);
        destroyedComponents_.clear();
        for (Component* c : components) {
            Lifecycle::runDisableHook(*c);
            Lifecycle::runDestroyHook(*c);
        }
        routines_.collectAll();
        for (Component* c : components) {
            SceneObject& o = c->object();
            if (o.isDestroyed()) continue;  // freed with its object below
            o.detach(*c);
        }

        auto objects = std::move(destroyedObjects_);
        destroyedObjects_.clear();
        std::vector<SceneObject*> all;
        for (SceneObject* o : objects) preorder(*o, all);
        for (SceneObject* o : all)
            for (auto& c : o->components()) Lifecycle::runDisableHook(*c);
        for (SceneObject* o : all)
            for (auto& c : o->components()) Lifecycle::runDestroyHook(*c);
        routines_.collectAll();
        for (SceneObject* o : objects) {
            // Skip one whose ancestor is in the list too: it goes with the ancestor.
            bool underAnother = false;
            // If A and its child B are both queued, B is skipped and is freed with A's tree;
            // handling both would use B after it was freed.
            for (SceneObject* p = o->parent(); p && !underAnother; p = p->parent())
                underAnother = std::find(objects.begin(), objects.end(), p) != objects.end();
            if (underAnother) continue;
            if (Scene* s = o->scene(); s && !o->parent()) s->removeRoot(o);
            if (o->parent()) {
                auto& siblings = o->parent()->transform().childrenForEngine();
                siblings.erase(std::find(siblings.begin(), siblings.end(), &o->transform()));
            }
            // Collected again, since the hooks may have added children after the list above was
            // made.
            std::vector<SceneObject*> tree;
            preorder(*o, tree);
            // Children first, so that no freed object is still someone's parent.
            for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
                (*it)->transform().detachForEngine();
                objects_.erase(*it);
            }
        }
    }
}

// next must not be null. With no active scene, only the second half runs. Unloading notices and
// the old hooks come while the old objects exist; subsystems adopt the new scene before its
// objects are activated and hear sceneLoaded after that.
void Engine::replaceActiveScene(std::unique_ptr<Scene> next) {
    if (active_) {
        Scene& old = *active_;
        forEachSubsystem([&](Subsystem& s) { s.sceneUnloading(old); });
        std::vector<SceneObject*> all;
        for (SceneObject* r : old.roots()) preorder(*r, all);
        for (SceneObject* o : all)
            for (auto& c : o->components()) {
                Lifecycle::runDisableHook(*c);
                c->stopAllRoutines();
            }
        for (SceneObject* o : all)
            for (auto& c : o->components()) Lifecycle::runDestroyHook(*c);
        // Hooks may have created objects in the old scene: take its roots again.
        all.clear();
        for (SceneObject* r : old.roots()) preorder(*r, all);
        for (SceneObject* o : all) o->markDestroyed();
        routines_.collectAll();
        // Must precede the erasing below: the test reads each object, and an entry left behind
        // would make flushDestroyed follow a freed pointer. Entries from the persistent scene stay
        // queued.
        std::erase_if(destroyedObjects_, [&](SceneObject* o) { return o->scene() == &old; });
        std::erase_if(destroyedComponents_, [&](Component* c) { return c->object().scene() == &old; });
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            (*it)->transform().detachForEngine();
            objects_.erase(*it);
        }
    }
    active_ = std::move(next);
    Scene& scene = *active_;
    scene.setLoaded();
    for (SceneObject* r : scene.roots()) r->refreshActive();
    forEachSubsystem([&](Subsystem& s) { s.sceneAdopted(scene); });
    // Activation hooks may create roots in this scene, as createObject now adds to it, so the loop
    // needs its own copy.
    const auto roots = scene.roots();
    for (SceneObject* r : roots) Lifecycle::activateTree(*r);
    forEachSubsystem([&](Subsystem& s) { s.sceneLoaded(scene); });
}

}  // namespace platform
