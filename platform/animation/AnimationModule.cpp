/*
 * Makes animation available to an engine. The component class and file loaders go into registries
 * reached without the engine, while the subsystem belongs to the engine passed in; the tests keep
 * a second call from adding loaders or subsystem twice.
 */
#include "platform/animation/AnimationModule.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Engine.h"

namespace platform {

void installAnimation(Engine& engine) {
    ClassRegistry::global().add<Animator>("Animator");
    if (!AssetStore::hasLoader<AnimationClip>())
        AssetStore::registerLoader<AnimationClip>([](const std::filesystem::path& file, std::string& error) {
            // The cast shares ownership and keeps the clip's own deleter; a failed load stays
            // null.
            return std::static_pointer_cast<void>(AnimationClip::load(file, error));
        });
    if (!AssetStore::hasLoader<AnimatorController>())
        AssetStore::registerLoader<AnimatorController>([](const std::filesystem::path& file, std::string& error) {
            return std::static_pointer_cast<void>(AnimatorController::load(file, error));
        });
    if (!engine.subsystem<AnimationSystem>()) engine.addSubsystem<AnimationSystem>();
}

}  // namespace platform
