/*
 * Keeps a list of animators and moves them on by the frame's time with each call of advance.
 * Animators join and leave through add and remove, which Animator calls on creation and
 * destruction. The list holds Refs, so an entry whose animator is gone is skipped and later swept
 * out.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {
// An object's own animators come before those of its children, which sets the order of the
// problems in check.
void collectAnimators(const SceneObject& o, std::vector<const Animator*>& out) {
    for (const Animator* a : o.getComponents<Animator>()) out.push_back(a);
    for (const Transform* c : o.transform().children()) collectAnimators(c->object(), out);
}
}  // namespace

void AnimationSystem::advance() {
    const double seconds = engine().time().frameTime();
    // Events may create or destroy animators: go through a copy.
    const std::vector<Ref<Animator>> list = animators_;
    // Each Ref is asked again at its turn, since earlier events may have destroyed or disabled
    // this animator. Animators added meanwhile start with the next call.
    for (const Ref<Animator>& ref : list)
        if (Animator* a = ref.get(); a && a->isActiveAndEnabled()) a->advance(seconds);
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r || r->isDestroyed(); });
}

std::vector<std::string> AnimationSystem::check(const Scene& scene) const {
    std::vector<const Animator*> animators;
    for (const SceneObject* root : scene.roots()) collectAnimators(*root, animators);
    std::vector<std::string> problems;
    for (const Animator* a : animators) {
        auto p = a->check();
        problems.insert(problems.end(), p.begin(), p.end());
    }
    return problems;
}

void AnimationSystem::add(Animator& animator) {
    // A second entry would advance the animator twice per frame.
    for (const Ref<Animator>& r : animators_)
        if (r.get() == &animator) return;
    animators_.emplace_back(&animator);
}

void AnimationSystem::remove(Animator& animator) {
    std::erase_if(animators_, [&](const Ref<Animator>& r) { return r.get() == &animator; });
}

}  // namespace platform
