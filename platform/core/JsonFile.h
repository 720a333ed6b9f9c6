#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// Reads a JSON file; a problem is reported as "file:line:column: message".
class JsonFile {
public:
    static constexpr std::uintmax_t maxSize = 64u << 20;

    static std::optional<nlohmann::json> read(const std::filesystem::path& file, std::vector<std::string>& errors);
    static std::optional<nlohmann::json> parse(const std::string& text, const std::string& name,
                                               std::vector<std::string>& errors);
};

}  // namespace platform
