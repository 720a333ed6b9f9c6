#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// The project's data: the 32 named layers, the tags, the build's scene list
// (index = position) and further sections that subsystems read (the layer
// collision matrix, for one).
class Project {
public:
    static constexpr int layerCount = 32;

    Project();  // "Default" layer and tag "Untagged" only, no scenes

    // Reads assets/project.json; problems are appended to `errors`.
    static std::optional<Project> load(const std::filesystem::path& file, std::vector<std::string>& errors);
    static std::optional<Project> parse(const nlohmann::json& data, const std::string& file,
                                        std::vector<std::string>& errors);

    int layer(std::string_view name) const;  // -1 if unknown
    const std::string& layerName(int layer) const;
    // Mask of the named layers; unknown names add nothing and are logged.
    std::uint32_t layerMask(std::initializer_list<std::string_view> names) const;

    bool hasTag(std::string_view tag) const;
    const std::vector<std::string>& tags() const { return tags_; }

    const std::vector<std::string>& scenes() const { return scenes_; }
    int sceneIndex(std::string_view name) const;  // -1 if not in the build
    std::filesystem::path sceneFile(int index) const;

    const nlohmann::json& section(std::string_view name) const;

    void setLayer(int index, std::string name) { layers_.at(static_cast<size_t>(index)) = std::move(name); }
    void addTag(std::string tag) { tags_.push_back(std::move(tag)); }
    void setScenes(std::vector<std::string> scenes) { scenes_ = std::move(scenes); }

private:
    std::array<std::string, layerCount> layers_;
    std::vector<std::string> tags_;
    std::vector<std::string> scenes_;
    nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace platform
