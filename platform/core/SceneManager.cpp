/*
 * Swaps the active scene, either at the end of a frame through one pending request or at once.
 * Queued loads are checked in request() and carried out by applyPending(), while the loadNow
 * family goes around the queue. Both ways meet in apply(), which hands the prepared objects to the
 * engine, replaces the active scene and then calls the listeners. A prepared scene with errors
 * stops there, before the running scene is touched.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

int SceneManager::sceneCount() const { return static_cast<int>(engine_.project().scenes().size()); }

int SceneManager::activeBuildIndex() const { return engine_.activeScene().buildIndex(); }

int SceneManager::indexOf(std::string_view name) const {
    const int index = engine_.project().sceneIndex(name);
    if (index < 0) Log::error("scene '" + std::string(name) + "' is not in the build's scene list");
    return index;
}

// The range check lets applyPending() index the scene list unchecked: with 3 scenes, 0 to 2 pass,
// -1 and 3 are refused. The first request wins; a later one is refused, not queued.
bool SceneManager::request(int buildIndex, bool async, std::shared_ptr<AsyncLoad> progress) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Log::error("no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    if (pending_) {
        Log::info("a scene load is already pending; the load of '" + engine_.project().scenes()[static_cast<size_t>(buildIndex)] +
                  "' is refused");
        return false;
    }
    pending_ = Request{buildIndex, async, std::move(progress), std::nullopt, engine_.time().frameCount()};
    return true;
}

bool SceneManager::load(int buildIndex) { return request(buildIndex, false, nullptr); }

bool SceneManager::load(std::string_view name) {
    const int index = indexOf(name);
    return index >= 0 && load(index);
}

// A refused load still returns an object, already done and failed, so a caller polling isDone does
// not wait forever.
std::shared_ptr<AsyncLoad> SceneManager::loadAsync(int buildIndex) {
    auto progress = std::make_shared<AsyncLoad>();
    if (!request(buildIndex, true, progress)) {
        progress->failed = true;
        progress->isDone = true;
    }
    return progress;
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(std::string_view name) {
    const int index = indexOf(name);
    if (index < 0) {
        auto progress = std::make_shared<AsyncLoad>();
        progress->failed = progress->isDone = true;
        return progress;
    }
    return loadAsync(index);
}

void SceneManager::applyPending() {
    if (!pending_) return;
    const int index = pending_->buildIndex;
    const std::string name = engine_.project().scenes()[static_cast<size_t>(index)];
    // An asynchronous load needs two calls: the first prepares and leaves progress at 0.9, the
    // next applies. The request stays pending in between, so other loads are refused.
    if (pending_->async && !pending_->prepared) {
        // Build the objects now; they join the game at the end of a later frame.
        pending_->prepared = loader_.prepareFile(engine_.project().sceneFile(index), name, index);
        pending_->progress->progress = 0.9f;
        return;
    }
    // Cleared before apply(), so that a listener called from there can request the next load.
    Request r = std::move(*pending_);
    pending_.reset();
    PreparedScene prepared = r.prepared ? std::move(*r.prepared)
                                        : loader_.prepareFile(engine_.project().sceneFile(index), name, index);
    const bool ok = apply(std::move(prepared));
    if (r.progress) {
        r.progress->failed = !ok;
        r.progress->progress = 1;
        r.progress->isDone = true;
    }
}

bool SceneManager::apply(PreparedScene prepared) {
    // Replaced on each attempt, so a successful load leaves the list empty.
    lastErrors_ = prepared.errors;
    for (auto& w : prepared.warnings) Log::warning(w);
    if (!prepared.ok()) {
        for (auto& e : prepared.errors) Log::error(e);
        Log::error("scene '" + prepared.name + "' was not loaded");
        return false;
    }
    auto scene = std::make_unique<Scene>(prepared.name, prepared.buildIndex);
    for (auto& o : prepared.objects) engine_.own(std::move(o));
    for (SceneObject* root : prepared.roots) {
        root->setSceneOfRoot(scene.get());
        scene->addRoot(root);
    }
    engine_.replaceActiveScene(std::move(scene));
    Scene& loaded = engine_.activeScene();
    // Iterates over a copy because a listener may register another one and so reallocate the
    // vector. The newcomer is first called on the next load.
    auto listeners = listeners_;
    for (auto& l : listeners) {
        // An owner is gone when its flag is freed or set to false. An empty weak_ptr also counts
        // as expired, so `owned` keeps listeners registered without an owner.
        if (l.owned && l.alive.expired()) continue;
        if (auto alive = l.alive.lock(); l.owned && !*alive) continue;
        l.call(loaded);
    }
    std::erase_if(listeners_, [](const Listener& l) {
        if (!l.owned) return false;
        auto alive = l.alive.lock();
        return !alive || !*alive;
    });
    return true;
}

// Leaves a pending request in place; it still runs at the next applyPending().
bool SceneManager::loadNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Log::error("no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    const std::string name = engine_.project().scenes()[static_cast<size_t>(buildIndex)];
    return apply(loader_.prepareFile(engine_.project().sceneFile(buildIndex), name, buildIndex));
}

bool SceneManager::loadNow(std::string_view name) {
    const int index = indexOf(name);
    return index >= 0 && loadNow(index);
}

// A name outside the scene list is accepted here and gives a negative build index.
bool SceneManager::loadFileNow(const std::filesystem::path& file, std::string name) {
    const int index = engine_.project().sceneIndex(name);
    return apply(loader_.prepareFile(file, std::move(name), index));
}

bool SceneManager::loadDataNow(const Json& data, std::string name) {
    const int index = engine_.project().sceneIndex(name);
    // Built before the name is moved away; it takes the place of the file name, "(Test)" for
    // "Test".
    const std::string label = "(" + name + ")";
    return apply(loader_.prepare(data, label, std::move(name), index));
}

void SceneManager::onSceneLoaded(const std::shared_ptr<bool>& ownerAlive, std::function<void(Scene&)> listener) {
    listeners_.push_back({ownerAlive, ownerAlive != nullptr, std::move(listener)});
}

}  // namespace platform
