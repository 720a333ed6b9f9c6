/*
 * Turns a JSON description of shaders into a table of entries keyed by name. load reads the file
 * and hands its contents to parse, which takes the shader sources as lying beside that file. parse
 * checks one entry at a time, appends each problem with its file and shader name, and stores an
 * entry only after the checks that can reject it. One bad entry therefore doesn't cost the others,
 * and a caller learns of trouble from the error list, not from the returned library.
 */
#include "platform/render/ShaderLibrary.h"

#include "platform/core/JsonFile.h"

namespace platform {

namespace {
// Accepts three or four numbers; with three, alpha stays 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1).
// On failure out is left untouched.
bool readColor(const nlohmann::json& j, Color& out) {
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        c[i] = j[i].get<float>();
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}
}  // namespace

// A file that gives no data yields an empty library, in which every find returns null.
ShaderLibrary ShaderLibrary::load(const std::filesystem::path& file, std::vector<std::string>& errors) {
    auto data = JsonFile::read(file, errors);
    if (!data) return {};
    return parse(*data, file.parent_path(), file.string(), errors);
}

ShaderLibrary ShaderLibrary::parse(const nlohmann::json& data, const std::filesystem::path& folder,
                                   const std::string& file, std::vector<std::string>& errors) {
    ShaderLibrary lib;
    if (!data.is_object() || !data.contains("shaders") || !data["shaders"].is_object()) {
        errors.push_back(file + ": expected an object with a \"shaders\" object");
        return lib;
    }
    for (auto& [name, j] : data["shaders"].items()) {
        const std::string where = file + ": shader '" + name + "': ";
        if (!j.is_object()) {
            errors.push_back(where + "expected an object");
            continue;
        }
        ShaderEntry e;
        e.name = name;
        const std::string kind = j.value("kind", "surface");
        if (kind == "surface") e.kind = ShaderKind::Surface;
        else if (kind == "pass") e.kind = ShaderKind::Pass;
        else if (kind == "particles") e.kind = ShaderKind::Particles;
        else {
            errors.push_back(where + "unknown kind '" + kind + "' (surface, pass or particles)");
            continue;
        }
        if (!j.contains("vertex") || !j["vertex"].is_string() || !j.contains("fragment") || !j["fragment"].is_string()) {
            errors.push_back(where + "needs the texts \"vertex\" and \"fragment\"");
            continue;
        }
        bool ok = true;
        // Both paths are checked before the entry is dropped, so one load reports both. The test
        // goes by whole path parts: "../x.vert" is refused, while "a..b.vert" passes. Absolute
        // paths are refused because joining one to folder would discard folder.
        for (const char* key : {"vertex", "fragment"}) {
            const std::filesystem::path p(j[key].get<std::string>());
            bool leaves = p.is_absolute();
            for (auto& part : p) leaves = leaves || part == "..";
            if (leaves) {
                errors.push_back(where + "the file '" + p.string() + "' must lie inside the shaders folder");
                ok = false;
            }
        }
        if (!ok) continue;
        e.vertex = folder / j["vertex"].get<std::string>();
        e.fragment = folder / j["fragment"].get<std::string>();
        // Each define later becomes its own "#define" line in the source, so a space or line break
        // inside one would change what that line means. One bad word rejects the whole shader.
        if (j.contains("defines")) {
            if (!j["defines"].is_array()) ok = false;
            else
                for (auto& d : j["defines"]) {
                    if (!d.is_string() || d.get<std::string>().find_first_of(" \n\r\t") != std::string::npos) ok = false;
                    else e.defines.push_back(d.get<std::string>());
                }
            if (!ok) {
                errors.push_back(where + "\"defines\" is a list of single words");
                continue;
            }
        }
        if (j.contains("defaults")) {
            if (!j["defaults"].is_object()) {
                errors.push_back(where + "\"defaults\" must be an object");
                continue;
            }
            // The JSON type picks the table: a number is a float, a text a texture, an array a
            // colour. A bad default is reported and left out, but the shader itself is kept with
            // its other defaults.
            for (auto& [prop, v] : j["defaults"].items()) {
                Color c;
                if (v.is_number()) e.floats[prop] = v.get<float>();
                else if (v.is_string()) {
                    const std::string t = v.get<std::string>();
                    if (t != "white" && t != "black" && t != "grey") {
                        errors.push_back(where + "default texture of '" + prop + "' is one of white, black, grey");
                        continue;
                    }
                    e.textures[prop] = t;
                } else if (readColor(v, c)) e.colors[prop] = c;
                else errors.push_back(where + "default of '" + prop + "' is a number, a colour or a texture name");
            }
        }
        lib.entries_[name] = std::move(e);
    }
    return lib;
}

// The pointer refers into the library's own map, so it must not outlive the library.
const ShaderEntry* ShaderLibrary::find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

// The names come out sorted, since the map keeps its keys in order.
std::vector<std::string> ShaderLibrary::names() const {
    std::vector<std::string> out;
    for (auto& [n, e] : entries_) out.push_back(n);
    return out;
}

}  // namespace platform
