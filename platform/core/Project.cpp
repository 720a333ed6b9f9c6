/*
 * Turns the project's JSON into layer, tag and scene tables and answers lookups on them. load
 * reads the file and hands it to parse, which notes the problems it meets and returns a project
 * only if it added none. For layers and scenes the position of a name is its number, so reordering
 * a list renumbers what follows. The JSON itself is kept as well, for section to serve from.
 */
#include "platform/core/Project.h"

#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr size_t maxSceneName = 128;

// A scene name becomes "scenes/<name>.json": it must not name a folder or
// climb out of the assets.
bool isPlainName(const std::string& name) {
    if (name.size() > maxSceneName || name == "." || name == "..") return false;
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 names, are not taken for control
    // characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return false;
    // Two dots in a row are refused anywhere: 'a..b' fails, while 'level.1' passes.
    return name.find("..") == std::string::npos;
}

}  // namespace

Project::Project() {
    layers_[0] = "Default";
    tags_ = {"Untagged"};
}

std::optional<Project> Project::load(const std::filesystem::path& file, std::vector<std::string>& errors) {
    auto data = JsonFile::read(file, errors);
    if (!data) return std::nullopt;
    return parse(*data, file.string(), errors);
}

std::optional<Project> Project::parse(const nlohmann::json& data, const std::string& file,
                                      std::vector<std::string>& errors) {
    // The caller's list may already hold problems from elsewhere; only those added after this
    // point make parse fail.
    const size_t before = errors.size();
    auto problem = [&](const std::string& m) { errors.push_back(file + ": " + m); };
    Project p;
    if (!data.is_object()) {
        problem("expected an object with \"layers\", \"tags\" and \"scenes\"");
        return std::nullopt;
    }
    p.data_ = data;
    if (auto it = data.find("layers"); it != data.end()) {
        if (!it->is_array() || it->size() > layerCount) {
            problem("\"layers\" must be an array of at most 32 names");
        } else {
            // Drops the constructor's "Default": once the file has a layer list, that list alone
            // names layer 0. Layers past its end stay unnamed.
            p.layers_.fill("");
            for (size_t i = 0; i < it->size(); ++i) {
                if (!(*it)[i].is_string()) problem("layer " + std::to_string(i) + " must be a text");
                else p.layers_[i] = (*it)[i].get<std::string>();
            }
            // Compares with earlier entries only, so a clashing pair is reported once. Empty names
            // may repeat, since they mark unnamed layers.
            for (size_t i = 0; i < it->size(); ++i)
                for (size_t k = 0; k < i; ++k)
                    if (!p.layers_[i].empty() && p.layers_[i] == p.layers_[k])
                        problem("layer name '" + p.layers_[i] + "' is used twice");
        }
    }
    if (auto it = data.find("tags"); it != data.end()) {
        if (!it->is_array()) problem("\"tags\" must be an array of names");
        else
            for (auto& t : *it) {
                // A repeated tag is skipped without an error, and "Untagged" keeps the first place
                // it got in the constructor.
                if (!t.is_string()) problem("every tag must be a text");
                else if (!p.hasTag(t.get<std::string>())) p.tags_.push_back(t.get<std::string>());
            }
    }
    if (auto it = data.find("scenes"); it != data.end()) {
        if (!it->is_array()) problem("\"scenes\" must be an array of scene names");
        else
            for (auto& s : *it) {
                if (!s.is_string() || s.get<std::string>().empty()) problem("every scene must be a name");
                else if (!isPlainName(s.get<std::string>()))
                    problem("scene name '" + s.get<std::string>() +
                            "' must be a plain name (no path, no '..', at most " + std::to_string(maxSceneName) +
                            " characters)");
                else p.scenes_.push_back(s.get<std::string>());
            }
    }
    if (errors.size() != before) return std::nullopt;
    return p;
}

int Project::layer(std::string_view name) const {
    // Unnamed layers hold an empty text, so without this test an empty name would find the first
    // of them.
    if (name.empty()) return -1;
    for (int i = 0; i < layerCount; ++i)
        if (layers_[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& Project::layerName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < layerCount ? layers_[static_cast<size_t>(layer)] : none;
}

std::uint32_t Project::layerMask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (auto n : names) {
        const int l = layer(n);
        if (l < 0) Log::warning("unknown layer '" + std::string(n) + "' in a layer mask");
        else mask |= 1u << l;
    }
    return mask;
}

bool Project::hasTag(std::string_view tag) const {
    for (auto& t : tags_)
        if (t == tag) return true;
    return false;
}

int Project::sceneIndex(std::string_view name) const {
    // A scene may be listed twice; the first position wins.
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i] == name) return static_cast<int>(i);
    return -1;
}

std::filesystem::path Project::sceneFile(int index) const {
    if (index < 0 || index >= static_cast<int>(scenes_.size())) return {};
    // setScenes stores names unchecked, so parse's test is repeated here. A refused name gives an
    // empty path, just as a bad index does.
    if (!isPlainName(scenes_[static_cast<size_t>(index)])) return {};  // set in code, never read from outside
    return std::filesystem::path("scenes") / (scenes_[static_cast<size_t>(index)] + ".json");
}

const nlohmann::json& Project::section(std::string_view name) const {
    // A static object, so that the returned reference stays valid for a missing section. A section
    // that is found lives inside this project and ends with it.
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = data_.find(std::string(name));
    return it == data_.end() ? empty : *it;
}

}  // namespace platform
