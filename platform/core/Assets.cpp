/*
 * Finds an asset by type and path, first in the cache, then through the loader registered for its
 * type. Only successes are cached here, so a failed load is tried again at the next request.
 */
#include "platform/core/Assets.h"

namespace platform {

std::map<std::type_index, AssetStore::Loader>& AssetStore::loaders() {
    // Built on first use, so loaders can be registered during static initialisation in any order.
    static std::map<std::type_index, Loader> map;
    return map;
}

std::shared_ptr<void> AssetStore::loadAny(std::type_index type, const std::string& path, std::string& error) {
    // Comes before the path rules, so an asset stored with put() is found whatever its path.
    if (auto it = cache_.find({type, path}); it != cache_.end()) return it->second;
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute()) {
        error = "asset path '" + path + "' must be relative to the assets folder";
        return nullptr;
    }
    // Every .. part is refused, even in a/../b, which would stay inside the folder.
    for (const auto& part : relative)
        if (part == "..") {
            error = "asset path '" + path + "' leaves the assets folder";
            return nullptr;
        }
    auto loader = loaders().find(type);
    if (loader == loaders().end()) {
        error = "no loader for the kind of asset '" + path + "'";
        return nullptr;
    }
    const std::filesystem::path file = root_ / relative;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "asset '" + path + "' not found";
        return nullptr;
    }
    auto value = loader->second(file, error);
    if (value) cache_[{type, path}] = value;
    else if (error.empty()) error = "asset '" + path + "' could not be read";
    return value;
}

}  // namespace platform
