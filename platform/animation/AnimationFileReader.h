#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// Reads the JSON of a clip or controller file and keeps every problem as
// "file: where: what", where is a path into the document such as
// "tracks[2].keys[0].t". Unknown keys are problems too, so that a misspelt
// key never silently falls back to a default.
class AnimationFileReader {
public:
    using Json = nlohmann::json;

    explicit AnimationFileReader(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    void error(const std::string& where, const std::string& what);
    bool ok() const { return errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }
    // Problems in one line, the first few of them.
    static std::string summary(const std::vector<std::string>& problems);

    // A number as people write it: 1, 0.25.
    static std::string number(double value);
    static std::string at(const std::string& where, std::string_view key);
    static std::string at(const std::string& where, size_t index);

    // The member `key` of an object, or null when it has none.
    static const Json* member(const Json& object, const char* key);

    bool isObject(const Json& j, const std::string& where, std::initializer_list<const char*> known);
    bool isArray(const Json& j, const std::string& where);
    bool readNumber(const Json& j, const std::string& where, double& out);
    bool readNonNegative(const Json& j, const std::string& where, double& out);
    bool readInteger(const Json& j, const std::string& where, int& out);
    bool readBool(const Json& j, const std::string& where, bool& out);
    bool readName(const Json& j, const std::string& where, std::string& out);

private:
    std::string file_;
    std::vector<std::string> errors_;
};

}  // namespace platform
