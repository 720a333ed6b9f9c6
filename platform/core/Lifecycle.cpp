/*
 * Decides which hooks a component gets as its object or its own enabled flag changes, and runs
 * them through call(). bringUp() does create, enable and the queueing of the first run, and is
 * shared by activateTree() and setEnabled(). The flags on the component record what has already
 * happened. They are set before the hook runs, so a hook that leads back here does not run twice.
 */
#include "platform/core/Lifecycle.h"

#include <exception>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
const char* hookName(Lifecycle::Hook h) {
    switch (h) {
        case Lifecycle::Hook::Create: return "onCreate";
        case Lifecycle::Hook::Enable: return "onEnable";
        case Lifecycle::Hook::Disable: return "onDisable";
        case Lifecycle::Hook::FirstRun: return "onFirstRun";
        case Lifecycle::Hook::Frame: return "onFrame";
        case Lifecycle::Hook::LateFrame: return "onLateFrame";
        case Lifecycle::Hook::Physics: return "onPhysicsStep";
        case Lifecycle::Hook::Destroy: return "onDestroy";
    }
    return "?";
}

// Parents come before their children, so a parent's hooks run first.
void preorder(SceneObject& o, std::vector<SceneObject*>& out) {
    out.push_back(&o);
    for (Transform* c : o.transform().children()) preorder(c->object(), out);
}
}  // namespace

void Lifecycle::call(Component& c, Hook hook) {
    try {
        switch (hook) {
            case Hook::Create: c.onCreate(); break;
            case Hook::Enable: c.onEnable(); break;
            case Hook::Disable: c.onDisable(); break;
            case Hook::FirstRun: c.onFirstRun(); break;
            case Hook::Frame: c.onFrame(); break;
            case Hook::LateFrame: c.onLateFrame(); break;
            case Hook::Physics: c.onPhysicsStep(); break;
            case Hook::Destroy: c.onDestroy(); break;
        }
    } catch (const std::exception& e) {
        Log::error(c.describe() + "." + hookName(hook) + ": " + e.what());
    }
}

bool Lifecycle::isLive(const Component& c) { return c.live_; }
bool Lifecycle::hasStarted(const Component& c) { return c.started_; }

void Lifecycle::bringUp(Component& c) {
    SceneObject& o = c.object();
    if (c.destroyed_ || !o.activeInHierarchy()) return;
    if (!c.created_) {
        c.created_ = true;
        call(c, Hook::Create);
        // It may have destroyed or hidden its object, or disabled itself.
        if (c.destroyed_ || !o.activeInHierarchy()) return;
    }
    if (c.enabled_ && !c.live_) {
        c.live_ = true;
        o.engine().componentIndex().addLive(c);
        call(c, Hook::Enable);
        // Queued on each enable until the component has started; a later enable runs only
        // onEnable.
        if (!c.started_ && !c.destroyed_) o.engine().queueFirstRun(c);
    }
}

void Lifecycle::activateTree(SceneObject& root) {
    std::vector<SceneObject*> objects;
    // Listed before any hook runs, so hooks that change the tree don't disturb the loop. The
    // objects must stay allocated until it ends.
    preorder(root, objects);
    for (SceneObject* o : objects) {
        // Index loop: a hook may add components to this object.
        for (size_t i = 0; i < o->components().size(); ++i) {
            // Asked again for each component, since the previous one's hook may have hidden the
            // object.
            if (!o->activeInHierarchy()) break;
            bringUp(*o->components()[i]);
        }
    }
}

void Lifecycle::deactivateTree(SceneObject& root) {
    std::vector<SceneObject*> objects;
    preorder(root, objects);
    for (SceneObject* o : objects) {
        // A disable hook earlier in the loop may have made this object active again.
        if (o->activeInHierarchy()) continue;
        for (size_t i = 0; i < o->components().size(); ++i) {
            Component& c = *o->components()[i];
            runDisableHook(c);
            // Runs even when the component was not live and got no disable hook.
            c.stopAllRoutines();
        }
    }
}

void Lifecycle::setEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    // Until the object is active and the component created, only the flag changes; bringUp() reads
    // it later.
    if (c.destroyed_ || !c.created_ || !c.object().activeInHierarchy()) return;
    if (enabled) {
        bringUp(c);
    } else {
        runDisableHook(c);
    }
}

void Lifecycle::runDisableHook(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    c.object().engine().componentIndex().removeLive(c);
    call(c, Hook::Disable);
}

void Lifecycle::runDestroyHook(Component& c) {
    if (c.destroyHookDone_) return;
    c.destroyHookDone_ = true;
    // A component that was never brought up gets no onDestroy, but is still marked as done.
    if (c.created_) call(c, Hook::Destroy);
}

}  // namespace platform
