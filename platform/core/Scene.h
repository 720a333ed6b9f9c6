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
        : name_(std::move(name)), buildIndex_(buildIndex), persistent_(persistent), loaded_(persistent) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isPersistent() const { return persistent_; }
    // One of the engine's scenes, whose objects can be active: set when a
    // load adopts it, after the scene it replaces is gone.
    bool isLoaded() const { return loaded_; }
    void setLoaded() { loaded_ = true; }
    const std::vector<SceneObject*>& roots() const { return roots_; }

    void addRoot(SceneObject* object);
    void removeRoot(SceneObject* object);
    int indexOf(const SceneObject* object) const;

private:
    std::string name_;
    int buildIndex_;
    bool persistent_;
    bool loaded_;
    std::vector<SceneObject*> roots_;
};

}  // namespace platform
