#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Subsystem.h"

namespace platform {

class Animator;

// Advances every animator in step 7 of the frame, in the order they were
// created, and checks a scene's animation data.
class AnimationSystem : public Subsystem {
public:
    explicit AnimationSystem(Engine& engine) : Subsystem(engine) {}

    void advance() override;

    // Every problem of the animators in a scene, those on inactive objects
    // included (see Animator::check). Empty when all is well.
    std::vector<std::string> check(const Scene& scene) const;

    // Animator side.
    void add(Animator& animator);
    void remove(Animator& animator);

private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace platform
