#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Color.h"

namespace platform {

// What a shader draws: a surface of a mesh, a full-screen pass, or particles.
enum class ShaderKind { Surface, Pass, Particles };

// One named shader: its two source files under assets/shaders/, the defines
// put before them, and the values its uniforms take when a material leaves
// them unset (floats, colours, and textures "white", "black" or "grey").
struct ShaderEntry {
    std::string name;
    ShaderKind kind = ShaderKind::Surface;
    std::filesystem::path vertex, fragment;
    std::vector<std::string> defines;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, std::string, std::less<>> textures;
};

// Shaders by name, read from assets/shaders/shaders.json:
//   { "shaders": { "Standard": { "kind": "surface", "vertex": "lit.vert", "fragment": "lit.frag",
//                                "defines": ["NAME"], "defaults": { "_Color": [1, 1, 1, 1],
//                                "_Glossiness": 0.2, "_MainTex": "white" } }, ... } }
// Names are looked up exactly ("Hidden/VHS"). The library only knows files;
// the renderer compiles a shader the first time it draws with it.
class ShaderLibrary {
public:
    ShaderLibrary() = default;

    // Problems are appended to `errors`; entries that are fine are kept.
    static ShaderLibrary load(const std::filesystem::path& file, std::vector<std::string>& errors);
    static ShaderLibrary parse(const nlohmann::json& data, const std::filesystem::path& folder, const std::string& file,
                               std::vector<std::string>& errors);

    const ShaderEntry* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;

private:
    std::map<std::string, ShaderEntry, std::less<>> entries_;
};

}  // namespace platform
