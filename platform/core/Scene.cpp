/*
 * Keeps a scene's ordered list of root pointers. Adding a root twice leaves it in its first place,
 * removing one moves later roots down an index, and neither call frees an object.
 */
#include "platform/core/Scene.h"

#include <algorithm>

namespace platform {

void Scene::addRoot(SceneObject* object) {
    if (std::find(roots_.begin(), roots_.end(), object) == roots_.end()) roots_.push_back(object);
}

void Scene::removeRoot(SceneObject* object) { roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end()); }

int Scene::indexOf(const SceneObject* object) const {
    auto it = std::find(roots_.begin(), roots_.end(), object);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

}  // namespace platform
