#include "platform/core/SceneLoader.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

const std::set<std::string> objectKeys = {"name",  "tag",        "layer",    "active",   "position",
                                          "rotation", "scale",   "components", "children", "template",
                                          "overrides"};

std::string nameOf(const Json& object) {
    auto it = object.find("name");
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string("Object");
}

std::string join(const std::string& parent, const std::string& name) { return parent.empty() ? name : parent + "/" + name; }

// The descendant of a template object named by a path of names.
Json* descendant(Json& object, const std::string& path) {
    Json* current = &object;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? path.size() + 1 : slash + 1;
        if (name.empty()) continue;
        auto children = current->find("children");
        if (children == current->end() || !children->is_array()) return nullptr;
        Json* next = nullptr;
        for (auto& c : *children)
            if (c.is_object() && nameOf(c) == name) {
                next = &c;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return current;
}

class PreparedResolver : public ReferenceResolver {
public:
    PreparedResolver(const std::vector<SceneObject*>& roots, const Scene* fallback) : roots_(roots), fallback_(fallback) {}

    SceneObject* resolve(const std::string& path, SceneObject& from) override {
        if (path.empty() || path[0] != '/') {
            Transform* t = from.transform().find(path);
            return t ? &t->object() : nullptr;
        }
        const std::string rest = path.substr(1);
        const size_t slash = rest.find('/');
        const std::string rootName = rest.substr(0, slash);
        const std::string below = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
        auto search = [&](const std::vector<SceneObject*>& roots) -> SceneObject* {
            for (SceneObject* r : roots)
                if (r->name() == rootName)
                    if (Transform* t = r->transform().find(below)) return &t->object();
            return nullptr;
        };
        if (SceneObject* o = search(roots_)) return o;
        return fallback_ ? search(fallback_->roots()) : nullptr;
    }

private:
    const std::vector<SceneObject*>& roots_;
    const Scene* fallback_;
};

}  // namespace

PreparedScene SceneLoader::prepareFile(const std::filesystem::path& file, std::string name, int buildIndex) {
    std::vector<std::string> errors;
    const std::filesystem::path full = file.is_absolute() ? file : engine_.assets().root() / file;
    auto data = JsonFile::read(full, errors);
    if (!data) {
        PreparedScene out;
        out.name = std::move(name);
        out.buildIndex = buildIndex;
        out.errors = std::move(errors);
        return out;
    }
    return prepare(*data, file.string(), std::move(name), buildIndex);
}

PreparedScene SceneLoader::prepare(const Json& data, const std::string& file, std::string name, int buildIndex) {
    PreparedScene out;
    out.name = std::move(name);
    out.buildIndex = buildIndex;
    auto objects = data.is_object() ? data.find("objects") : data.end();
    if (!data.is_object() || objects == data.end() || !objects->is_array()) {
        out.errors.push_back(file + ": expected an object with an \"objects\" array");
        return out;
    }
    for (auto it = data.begin(); it != data.end(); ++it)
        if (it.key() != "objects") out.errors.push_back(file + ": unknown key '" + it.key() + "'");

    std::vector<Json> expanded;
    for (const Json& o : *objects) {
        Json copy = o;
        std::vector<std::string> stack{file};
        if (expand(copy, file, nameOf(o), stack, out.errors)) expanded.push_back(std::move(copy));
    }
    if (!out.errors.empty()) return out;

    FieldReader reader(out.errors, out.warnings, engine_.assets());
    reader.setFile(file);
    for (const Json& o : expanded) build(o, nullptr, "", out, reader);
    PreparedResolver resolver(out.roots, nullptr);
    reader.resolveDeferred(resolver);
    if (!out.errors.empty()) {
        out.roots.clear();
        out.objects.clear();
    }
    return out;
}

bool SceneLoader::expand(Json& object, const std::string& file, const std::string& path,
                         std::vector<std::string>& stack, std::vector<std::string>& errors) {
    if (!object.is_object()) {
        errors.push_back(file + ": " + path + ": expected an object");
        return false;
    }
    auto tpl = object.find("template");
    if (tpl == object.end()) {
        bool ok = true;
        if (auto children = object.find("children"); children != object.end()) {
            if (!children->is_array()) {
                errors.push_back(file + ": " + path + ": \"children\" must be an array");
                return false;
            }
            for (auto& c : *children) ok = expand(c, file, join(path, nameOf(c)), stack, errors) && ok;
        }
        if (object.contains("overrides")) {
            errors.push_back(file + ": " + path + ": \"overrides\" is only allowed on a template instance");
            ok = false;
        }
        return ok;
    }
    if (!tpl->is_string()) {
        errors.push_back(file + ": " + path + ": \"template\" must be a path");
        return false;
    }
    const std::string templatePath = tpl->get<std::string>();
    if (std::find(stack.begin(), stack.end(), templatePath) != stack.end()) {
        errors.push_back(file + ": " + path + ": template '" + templatePath + "' includes itself");
        return false;
    }
    const std::filesystem::path relative(templatePath);
    if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end()) {
        errors.push_back(file + ": " + path + ": template path '" + templatePath + "' must stay inside the assets folder");
        return false;
    }
    std::vector<std::string> readErrors;
    auto base = JsonFile::read(engine_.assets().root() / relative, readErrors);
    if (!base) {
        for (auto& e : readErrors) errors.push_back(file + ": " + path + ": template '" + templatePath + "': " + e);
        return false;
    }
    stack.push_back(templatePath);
    bool ok = expand(*base, templatePath, nameOf(*base), stack, errors);
    Json patch = object;
    patch.erase("template");
    ok = ok && applyPatch(*base, patch, file, path, stack, errors);
    stack.pop_back();
    if (ok) object = std::move(*base);
    return ok;
}

bool SceneLoader::applyPatch(Json& target, const Json& patch, const std::string& file, const std::string& path,
                             std::vector<std::string>& stack, std::vector<std::string>& errors) {
    if (!patch.is_object()) {
        errors.push_back(file + ": " + path + ": an override must be an object");
        return false;
    }
    bool ok = true;
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        const std::string& key = it.key();
        const Json& value = it.value();
        if (key == "overrides") continue;
        if (key == "template") {
            errors.push_back(file + ": " + path + ": an override cannot name a template");
            ok = false;
        } else if (key == "components") {
            if (!value.is_array()) {
                errors.push_back(file + ": " + path + ": \"components\" must be an array");
                ok = false;
                continue;
            }
            Json& list = target["components"];
            if (!list.is_array()) list = Json::array();
            std::vector<bool> matched(list.size(), false);
            for (const Json& entry : value) {
                if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                    errors.push_back(file + ": " + path + ": every component needs a \"type\"");
                    ok = false;
                    continue;
                }
                bool merged = false;
                for (size_t i = 0; i < matched.size() && !merged; ++i) {
                    if (matched[i] || !list[i].is_object() || list[i].value("type", "") != entry["type"]) continue;
                    matched[i] = true;
                    merged = true;
                    for (auto f = entry.begin(); f != entry.end(); ++f) list[i][f.key()] = f.value();
                }
                if (!merged) list.push_back(entry);
            }
        } else if (key == "children") {
            if (!value.is_array()) {
                errors.push_back(file + ": " + path + ": \"children\" must be an array");
                ok = false;
                continue;
            }
            Json& list = target["children"];
            if (!list.is_array()) list = Json::array();
            for (Json child : value) {
                if (expand(child, file, join(path, nameOf(child)), stack, errors)) list.push_back(std::move(child));
                else ok = false;
            }
        } else {
            target[key] = value;
        }
    }
    if (auto overrides = patch.find("overrides"); overrides != patch.end()) {
        if (!overrides->is_object()) {
            errors.push_back(file + ": " + path + ": \"overrides\" must map object paths to changes");
            return false;
        }
        for (auto it = overrides->begin(); it != overrides->end(); ++it) {
            Json* inner = descendant(target, it.key());
            if (!inner || it.key().empty()) {
                errors.push_back(file + ": " + path + ": override '" + it.key() + "' names no object of the template");
                ok = false;
                continue;
            }
            ok = applyPatch(*inner, it.value(), file, join(path, it.key()), stack, errors) && ok;
        }
    }
    return ok;
}

SceneObject* SceneLoader::build(const Json& object, SceneObject* parent, const std::string& parentPath,
                                PreparedScene& out, FieldReader& reader) {
    const std::string name = nameOf(object);
    const std::string path = join(parentPath, name);
    auto owned = std::make_unique<SceneObject>(engine_, name);
    SceneObject* o = owned.get();
    out.objects.push_back(std::move(owned));
    if (parent) o->transform().setParent(&parent->transform(), false);
    else out.roots.push_back(o);

    reader.setObject(o, path);
    reader.setField("", "");
    auto fail = [&](const std::string& m) { reader.error(m); };
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!objectKeys.count(it.key())) fail("unknown key '" + it.key() + "'");

    if (auto it = object.find("name"); it != object.end() && !it->is_string()) fail("\"name\" must be a text");
    if (auto it = object.find("tag"); it != object.end()) {
        if (!it->is_string()) fail("\"tag\" must be a text");
        else if (!engine_.project().hasTag(it->get<std::string>())) fail("unknown tag '" + it->get<std::string>() + "'");
        else o->setTag(it->get<std::string>());
    }
    if (auto it = object.find("layer"); it != object.end()) {
        if (it->is_string()) {
            const int layer = engine_.project().layer(it->get<std::string>());
            if (layer < 0) fail("unknown layer '" + it->get<std::string>() + "'");
            else o->setLayer(layer);
        } else if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < Project::layerCount) {
            o->setLayer(it->get<int>());
        } else {
            fail("\"layer\" must be a layer name or a number from 0 to 31");
        }
    }
    if (auto it = object.find("active"); it != object.end()) {
        if (!it->is_boolean()) fail("\"active\" must be a boolean");
        else o->setActiveSelfSilently(it->get<bool>());
    }
    auto readVec = [&](const char* key, auto apply) {
        auto it = object.find(key);
        if (it == object.end()) return;
        reader.setField("", key);
        float v[3] = {0, 0, 0};
        if (it->is_number() && std::string(key) == "scale") {
            const float s = it->get<float>();
            apply(vec3(s));
        } else if (readFloats(*it, v, 3, 3, reader, "vector")) {
            apply(vec3(v[0], v[1], v[2]));
        }
        reader.setField("", "");
    };
    readVec("position", [&](vec3 p) { o->transform().setLocalPosition(p); });
    readVec("rotation", [&](vec3 r) { o->transform().setLocalEulerAngles(r); });
    readVec("scale", [&](vec3 s) { o->transform().setLocalScale(s); });

    if (auto it = object.find("components"); it != object.end()) {
        if (!it->is_array()) fail("\"components\" must be an array");
        else
            for (const Json& entry : *it) readComponent(entry, *o, reader);
    }
    reader.setObject(o, path);
    reader.setField("", "");
    if (auto it = object.find("children"); it != object.end() && it->is_array())
        for (const Json& child : *it) build(child, o, path, out, reader);
    return o;
}

void SceneLoader::readComponent(const Json& entry, SceneObject& object, FieldReader& reader) {
    reader.setField("", "");
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        reader.error("every component needs a \"type\"");
        return;
    }
    const std::string type = entry["type"].get<std::string>();
    const ComponentClass* cls = engine_.classes().find(type);
    if (!cls) {
        reader.error("unknown component '" + type + "'");
        return;
    }
    auto owned = cls->make();
    Component* c = owned.get();
    object.attach(std::move(owned), cls, false);
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type") continue;
        reader.setField(type, key);
        if (key == "enabled") {
            if (!it->is_boolean()) reader.error("expected a boolean");
            else c->setEnabled(it->get<bool>());
            continue;
        }
        const FieldInfo* field = cls->field(key);
        if (!field) {
            std::string known;
            for (auto& f : cls->fields()) known += (known.empty() ? "" : ", ") + f.name;
            reader.error("unknown field (" + (known.empty() ? std::string("it has none") : "fields: " + known) + ")");
            continue;
        }
        field->read(*c, *it, reader);
    }
    reader.setField("", "");
}

SceneObject* SceneLoader::instantiate(const std::string& templatePath, SceneObject* parent,
                                      std::vector<std::string>& errors) {
    Json object = {{"template", templatePath}};
    std::vector<std::string> stack{"(run time)"};
    if (!expand(object, "(run time)", templatePath, stack, errors)) return nullptr;
    PreparedScene out;
    FieldReader reader(out.errors, out.warnings, engine_.assets());
    reader.setFile(templatePath);
    build(object, nullptr, "", out, reader);
    PreparedResolver resolver(out.roots, &engine_.activeScene());
    reader.resolveDeferred(resolver);
    // A missing asset is a warning, as at scene load: the object is still built.
    for (auto& w : out.warnings) Log::warning(w);
    if (!out.ok()) {
        for (auto& e : out.errors) errors.push_back(e);
        return nullptr;
    }
    SceneObject* root = out.roots.front();
    for (auto& o : out.objects) engine_.own(std::move(o));
    if (parent) {
        root->transform().setParent(&parent->transform(), false);
    } else {
        root->setSceneOfRoot(&engine_.activeScene());
        engine_.activeScene().addRoot(root);
        Lifecycle::activateTree(*root);
    }
    return root;
}

}  // namespace platform
