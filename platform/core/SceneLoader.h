#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/FieldReader.h"

namespace platform {

class Engine;
class SceneObject;

// Objects built from scene data with their fields set and references
// resolved, not yet part of any scene and with no hook run.
struct PreparedScene {
    std::string name;
    int buildIndex = -1;
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    bool ok() const { return errors.empty(); }
};

// Reads scenes and templates (JSON under assets/). Every problem is reported
// with the file, the object's path and the field; a scene with errors is
// not built at all.
//
// Scene file:   { "objects": [ object, ... ] }
// Object:       { "name", "tag", "layer", "active", "position", "rotation" (Euler
//                 degrees), "scale", "components": [ { "type", "enabled", field... } ],
//                 "children": [ object, ... ] }
// Instance:     { "template": "templates/door.json", any object key,
//                 "overrides": { "Leaf/Handle": { object keys } } }
//               An instance's keys replace the template's; its components
//               change the template's first component of the same type (or
//               are added); its children are added after the template's.
//
// Limits, each a load error: objects nested at most maxObjectDepth levels
// (templates included), templates inside templates at most maxTemplateDepth
// deep, at most maxObjects objects and maxValues JSON values (numbers, texts,
// ...) once every template is expanded.
class SceneLoader {
public:
    static constexpr int maxObjectDepth = 32;
    static constexpr int maxTemplateDepth = 8;
    static constexpr size_t maxObjects = 50000;
    static constexpr size_t maxValues = 2000000;

    explicit SceneLoader(Engine& engine) : engine_(engine) {}

    PreparedScene prepareFile(const std::filesystem::path& file, std::string name, int buildIndex);
    PreparedScene prepare(const Json& data, const std::string& file, std::string name, int buildIndex);

    // Builds a template's object at run time under `parent` (or as a root of
    // the active scene) and runs its hooks. Nothing is built on error.
    SceneObject* instantiate(const std::string& templatePath, SceneObject* parent, std::vector<std::string>& errors);

private:
    struct Expansion;

    bool expand(Json& object, const std::string& file, const std::string& path, int depth, Expansion& x);
    bool applyPatch(Json& target, const Json& patch, const std::string& file, const std::string& path, int depth,
                    Expansion& x);
    SceneObject* build(const Json& object, SceneObject* parent, const std::string& parentPath, PreparedScene& out,
                       FieldReader& reader);
    void readComponent(const Json& entry, SceneObject& object, FieldReader& reader);

    Engine& engine_;
};

}  // namespace platform
