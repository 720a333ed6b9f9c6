#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// Reads a JSON file; a problem is reported as "file:line:column: message".
// Text nested deeper than maxDepth arrays and objects is refused before it
// is parsed, so that no later recursive walk over a value can overflow.
class JsonFile {
public:
    static constexpr std::uintmax_t maxSize = 64u << 20;
    static constexpr int maxDepth = 100;

    static std::optional<nlohmann::json> read(const std::filesystem::path& file, std::vector<std::string>& errors);
    static std::optional<nlohmann::json> parse(const std::string& text, const std::string& name,
                                               std::vector<std::string>& errors);

    // Without recursion, so that any value can be measured.
    static bool withinDepth(const nlohmann::json& value, int depth);
    static size_t valueCount(const nlohmann::json& value);
};

}  // namespace platform
