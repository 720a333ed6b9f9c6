#include "platform/core/JsonFile.h"

#include <fstream>
#include <utility>
#include <vector>
#include <sstream>

namespace platform {

namespace {

std::string place(const std::string& name, const std::string& text, size_t end) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < end && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return name + ":" + std::to_string(line) + ":" + std::to_string(column);
}

// Where the text first opens its (maxDepth + 1)th nested array or object, if
// it does; strings are skipped. Malformed text is left to the parser.
std::optional<size_t> tooDeep(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > JsonFile::maxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace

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
    if (const auto at = tooDeep(text)) {
        errors.push_back(place(name, text, *at) + ": nested deeper than " + std::to_string(maxDepth) +
                         " arrays and objects");
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // e.byte counts from 1 and points at the character that did not fit.
        const size_t end = e.byte == 0 ? 0 : std::min<size_t>(e.byte - 1, text.size());
        std::string message = e.what();
        // Drop the library's "[json.exception.parse_error.101] parse error at line 1, column 2: " prefix.
        if (auto colon = message.find(": "); colon != std::string::npos) message = message.substr(colon + 2);
        errors.push_back(place(name, text, end) + ": malformed JSON: " + message);
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double ("1e999") comes without a place.
        std::string message = e.what();
        if (auto close = message.find("] "); close != std::string::npos) message = message.substr(close + 2);
        errors.push_back(name + ": malformed JSON: " + message);
        return std::nullopt;
    }
}

namespace {

// Visits every value under `root` (root first) with its depth, arrays and objects counting one level.
template <class Visit>
void walk(const nlohmann::json& root, Visit visit) {
    std::vector<std::pair<const nlohmann::json*, int>> stack{{&root, 1}};
    while (!stack.empty()) {
        auto [value, depth] = stack.back();
        stack.pop_back();
        if (!visit(*value, depth)) return;
        if (value->is_structured())
            for (const auto& inner : *value) stack.emplace_back(&inner, depth + 1);
    }
}

}  // namespace

bool JsonFile::withinDepth(const nlohmann::json& value, int depth) {
    bool within = true;
    walk(value, [&](const nlohmann::json& v, int d) {
        within = !(v.is_structured() && d > depth);
        return within;
    });
    return within;
}

size_t JsonFile::valueCount(const nlohmann::json& value) {
    size_t count = 0;
    walk(value, [&](const nlohmann::json&, int) {
        ++count;
        return true;
    });
    return count;
}

}  // namespace platform
