#pragma once

namespace platform {

class Component;
class SceneObject;

// The order of hooks when objects are activated, deactivated, enabled,
// disabled and destroyed (see Component).
class Lifecycle {
public:
    enum class Hook { Create, Enable, Disable, FirstRun, Frame, LateFrame, Physics, Destroy };
    static constexpr unsigned bit(Hook h) { return 1u << static_cast<unsigned>(h); }
    // The hooks called every frame or physics step, which a class may leave out.
    static constexpr unsigned frameHooks = (1u << static_cast<unsigned>(Hook::Frame)) |
                                           (1u << static_cast<unsigned>(Hook::LateFrame)) |
                                           (1u << static_cast<unsigned>(Hook::Physics));

    // Runs one hook; an exception it throws is logged, not passed on.
    static void call(Component& c, Hook hook);

    // The component now sits on an object active in the scene.
    static void bringUp(Component& c);
    // Every object of the subtree that is now active in the scene.
    static void activateTree(SceneObject& root);
    // Every object of the subtree that is no longer active in the scene:
    // disable hooks, and their routines end.
    static void deactivateTree(SceneObject& root);
    static void setEnabled(Component& c, bool enabled);
    // Disable (when live), then destroy (when created); each at most once.
    static void runDisableHook(Component& c);
    static void runDestroyHook(Component& c);
    static bool isLive(const Component& c);
    static bool hasStarted(const Component& c);
};

}  // namespace platform
