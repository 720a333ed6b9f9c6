#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace platform {

// A reference from scene data to a file under assets/ (a clip, a material,
// a picture). The path stays even when the file could not be loaded.
template <class T>
struct Asset {
    std::string path;
    std::shared_ptr<T> value;

    T* get() const { return value.get(); }
    T* operator->() const { return value.get(); }
    explicit operator bool() const { return value != nullptr; }
};

// Loads and caches assets by type and path. Each subsystem registers a loader
// for the types it owns; the loader fills `error` when it returns nothing.
class AssetStore {
public:
    using Loader = std::function<std::shared_ptr<void>(const std::filesystem::path& file, std::string& error)>;

    explicit AssetStore(std::filesystem::path root = {}) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    void setRoot(std::filesystem::path root) { root_ = std::move(root); }

    template <class T>
    static void registerLoader(Loader loader) {
        loaders()[std::type_index(typeid(T))] = std::move(loader);
    }
    template <class T>
    static bool hasLoader() {
        return loaders().count(std::type_index(typeid(T))) != 0;
    }

    // Paths are relative to the assets folder and may not leave it.
    template <class T>
    std::shared_ptr<T> load(const std::string& path, std::string& error) {
        return std::static_pointer_cast<T>(loadAny(std::type_index(typeid(T)), path, error));
    }

    // Puts an asset made in code under a path, so that data can name it.
    template <class T>
    void put(const std::string& path, std::shared_ptr<T> value) {
        cache_[{std::type_index(typeid(T)), path}] = std::move(value);
    }

    void clear() { cache_.clear(); }

private:
    static std::map<std::type_index, Loader>& loaders();
    std::shared_ptr<void> loadAny(std::type_index type, const std::string& path, std::string& error);

    std::filesystem::path root_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
};

}  // namespace platform
