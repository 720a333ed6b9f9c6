#pragma once

namespace platform {

class Engine;
class Scene;

// A part of the engine with work at fixed points of the frame (physics,
// navigation, animation, rendering, audio, input). Subsystems run in the
// order they were added.
class Subsystem {
public:
    explicit Subsystem(Engine& engine) : engine_(engine) {}
    virtual ~Subsystem() = default;
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    Engine& engine() const { return engine_; }

    virtual void readInput() {}          // 1: before the frame's input is read
    virtual void deliverInterface() {}   // 2: interface presses and value changes
    virtual void simulate() {}           // 3: once per physics step, after the physics-step calls
    virtual void dispatchContacts() {}   // 3: right after simulate
    virtual void advance() {}            // 7: navigation agents, animation
    virtual void render() {}             // 9
    virtual void frameRendered() {}      // 10: before end-of-frame routines
    virtual void frameEnded() {}         // after destruction and scene loads
    // Objects of a new scene exist with their fields set; no hook has run.
    virtual void sceneAdopted(Scene&) {}
    // Creation and enable hooks of a new scene are done.
    virtual void sceneLoaded(Scene&) {}
    // Before the hooks of a scene being replaced run.
    virtual void sceneUnloading(Scene&) {}

private:
    Engine& engine_;
};

}  // namespace platform
