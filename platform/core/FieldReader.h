#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class AssetStore;
class SceneObject;

using Json = nlohmann::json;

// Finds the object a reference in scene data names. Paths starting with "/"
// go from the scene's roots; others from the object that holds the field
// ("Hinge/Leaf", "../Frame").
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual SceneObject* resolve(const std::string& path, SceneObject& from) = 0;
};

// The context of reading one field of one component: where problems are
// reported, and where references wait until every object exists.
class FieldReader {
public:
    using Deferred = std::function<void(ReferenceResolver&, FieldReader&)>;

    FieldReader(std::vector<std::string>& errors, std::vector<std::string>& warnings, AssetStore& assets)
        : errors_(errors), warnings_(warnings), assets_(assets) {}

    // "file: object path: Component.field: message"
    void error(const std::string& message);
    void warning(const std::string& message);
    std::string where() const;

    void setFile(std::string file) { file_ = std::move(file); }
    void setObject(SceneObject* object, std::string path) {
        object_ = object;
        objectPath_ = std::move(path);
    }
    void setField(std::string component, std::string field) {
        component_ = std::move(component);
        field_ = std::move(field);
    }
    SceneObject* object() const { return object_; }
    AssetStore& assets() { return assets_; }

    // Runs `resolve` after every object of the scene exists, in this field's context.
    void defer(std::function<void(ReferenceResolver&, FieldReader&)> resolve);
    void resolveDeferred(ReferenceResolver& resolver);

private:
    struct Pending {
        std::string file, objectPath, component, field;
        SceneObject* object;
        Deferred resolve;
    };

    std::vector<std::string>& errors_;
    std::vector<std::string>& warnings_;
    AssetStore& assets_;
    std::string file_, objectPath_, component_, field_;
    SceneObject* object_ = nullptr;
    std::vector<Pending> pending_;
};

}  // namespace platform
