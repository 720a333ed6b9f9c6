#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldReader.h"
#include "platform/core/SceneLoader.h"

namespace platform {

class Engine;
class Scene;

// Progress of an asynchronous load, readable by the code that asked for it.
struct AsyncLoad {
    bool isDone = false;
    bool failed = false;
    float progress = 0;
};

// The build's scene list and the loads between its scenes. A load replaces
// the active scene; persistent objects stay. Only one load can be pending.
class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine), loader_(engine) {}

    int sceneCount() const;
    int activeBuildIndex() const;
    SceneLoader& loader() { return loader_; }

    // Takes effect at the end of the current frame.
    bool load(int buildIndex);
    bool load(std::string_view name);
    // The old scene runs on until the new one is ready, at the end of a later frame.
    std::shared_ptr<AsyncLoad> loadAsync(int buildIndex);
    std::shared_ptr<AsyncLoad> loadAsync(std::string_view name);
    bool loadPending() const { return pending_.has_value(); }

    // At once, outside a frame: start-up and tests. False when the scene has errors.
    bool loadNow(int buildIndex);
    bool loadNow(std::string_view name);
    bool loadFileNow(const std::filesystem::path& file, std::string name);
    bool loadDataNow(const Json& data, std::string name);
    const std::vector<std::string>& lastErrors() const { return lastErrors_; }

    // Called after a scene's creation and enable hooks, with the new scene.
    // The listener is dropped when its owner is gone.
    void onSceneLoaded(const std::shared_ptr<bool>& ownerAlive, std::function<void(Scene&)> listener);

    // Engine side, at the end of every frame.
    void applyPending();

private:
    struct Request {
        int buildIndex;
        bool async;
        std::shared_ptr<AsyncLoad> progress;
        std::optional<PreparedScene> prepared;
        std::uint64_t frame;
    };

    bool request(int buildIndex, bool async, std::shared_ptr<AsyncLoad> progress);
    int indexOf(std::string_view name) const;
    bool apply(PreparedScene prepared);

    Engine& engine_;
    SceneLoader loader_;
    std::optional<Request> pending_;
    std::vector<std::string> lastErrors_;
    struct Listener {
        std::weak_ptr<bool> alive;
        bool owned;
        std::function<void(Scene&)> call;
    };
    std::vector<Listener> listeners_;
};

}  // namespace platform
