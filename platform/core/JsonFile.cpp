#include "platform/core/JsonFile.h"

#include <fstream>
#include <sstream>

namespace platform {

std::optional<nlohmann::json> JsonFile::read(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        errors.push_back(file.string() + ": file not found");
        return std::nullopt;
    }
    if (std::filesystem::file_size(file, ec) > maxSize) {
        errors.push_back(file.string() + ": file too large");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (!in && !in.eof()) {
        errors.push_back(file.string() + ": could not be read");
        return std::nullopt;
    }
    return parse(buffer.str(), file.string(), errors);
}

std::optional<nlohmann::json> JsonFile::parse(const std::string& text, const std::string& name,
                                              std::vector<std::string>& errors) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // e.byte counts from 1 and points at the character that did not fit.
        const size_t end = e.byte == 0 ? 0 : std::min<size_t>(e.byte - 1, text.size());
        size_t line = 1, column = 1;
        for (size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string message = e.what();
        // Drop the library's "[json.exception.parse_error.101] parse error at line 1, column 2: " prefix.
        if (auto colon = message.find(": "); colon != std::string::npos) message = message.substr(colon + 2);
        errors.push_back(name + ":" + std::to_string(line) + ":" + std::to_string(column) + ": malformed JSON: " + message);
        return std::nullopt;
    }
}

}  // namespace platform
