#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class SceneObject;

// A loaded scene: its name, build index and root objects in order. The
// persistent scene holds what was marked to survive loads.
class Scene {
public:
    Scene(std::string name, int buildIndex, bool persistent = false)
        : name_(std::move(name)), buildIndex_(buildIndex), persistent_(persistent) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isPersistent() const { return persistent_; }
    const std::vector<SceneObject*>& roots() const { return roots_; }

    void addRoot(SceneObject* object);
    void removeRoot(SceneObject* object);
    int indexOf(const SceneObject* object) const;

private:
    std::string name_;
    int buildIndex_;
    bool persistent_;
    std::vector<SceneObject*> roots_;
};

}  // namespace platform
