#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {
class ClassRegistry;
}

namespace tools::rig {

// Everything the rig tool writes: the enemy's body as a scene template (its
// bones, colliders, joints, meshes, materials and weapon), his clips and
// controller, the player's body clips and controller, the eyelids' clips and
// controller, and the manifest that lists them.
class RigCatalog {
public:
    // Where the build puts the files, as the game's data names them.
    static constexpr const char* assetFolder = "generated/rigs";

    // What the game's classes can take, looked up by the caller in the class
    // registry: a bone's kind ("tipo" of "Hueso"), the bone's push
    // component ("DispararRigidbody") and the body's drag component
    // ("DragRigidbody", disabled until a knock-out) are written only once
    // they exist, so the template always loads.
    struct Options {
        bool boneKind = false;
        bool pushComponent = false;
        bool dragComponent = false;
    };
    // From the registry, once the game's classes are registered in it.
    static Options optionsFrom(const platform::ClassRegistry& classes);

    static nlohmann::ordered_json enemyTemplate(const Options& options);
    // Writes every file and `manifest.json` into `folder` (created if missing).
    static bool writeAll(const std::filesystem::path& folder, const Options& options, std::string& error);
};

}  // namespace tools::rig
