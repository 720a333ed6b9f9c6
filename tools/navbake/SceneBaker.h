#pragma once

#include <filesystem>
#include <string>

namespace tools::navbake {

// Bakes the navigation mesh of every scene of a project's build list that has
// something walkable: each scene is loaded as the game loads it (every module
// and game class set up, headless), its mesh built by Recast and written to
// `<out>/<scene>.navmesh`, then `manifest.json` last. The same input gives the
// same bytes.
class SceneBaker {
public:
    static bool bakeAll(const std::filesystem::path& assets, const std::filesystem::path& out, std::string& error);
};

}  // namespace tools::navbake
