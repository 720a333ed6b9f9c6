#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace tools::models {

// Everything the model tool writes: each item's mesh and its materials, the
// animators of the models in the player's hands with their clips, and the
// manifest that lists them (with each model's bounds, which the items'
// colliders are sized to).
class ModelCatalog {
public:
    // Where the build puts the files, as the game's data names them.
    static constexpr const char* assetFolder = "generated/models";

    static nlohmann::ordered_json manifest();
    // Writes every file and `manifest.json` into `folder` (created if missing).
    static bool writeAll(const std::filesystem::path& folder, std::string& error);
};

}  // namespace tools::models
