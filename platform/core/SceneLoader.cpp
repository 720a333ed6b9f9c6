/*
 * Turns scene JSON into scene objects in two passes. expand first replaces each template instance
 * by a copy of its template with the instance's changes merged in through applyPatch; build then
 * creates objects and components from the result. References are resolved last, since one may
 * point at an object built later. prepare returns the finished objects or the list of errors
 * without touching the running scene, while instantiate takes one template the same way and hands
 * its objects to the engine. Limits on depth, objects and values are checked during expansion,
 * before anything is built.
 */
#include "platform/core/SceneLoader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// build reports keys outside this set as unknown, so a new object key must be added here as well
// as read there.
const std::set<std::string> objectKeys = {"name",  "tag",        "layer",    "active",   "position",
                                          "rotation", "scale",   "components", "children", "template",
                                          "overrides"};

// A missing or non-text name reads as "Object", so messages and paths have something to show
// before build reports the bad name.
std::string nameOf(const Json& object) {
    auto it = object.find("name");
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string("Object");
}

// The root's path has no leading slash: "" and "World" give "World", then "World" and "Lamp" give
// "World/Lamp".
std::string join(const std::string& parent, const std::string& name) { return parent.empty() ? name : parent + "/" + name; }

// The descendant of a template object named by a path of names.
Json* descendant(Json& object, const std::string& path) {
    Json* current = &object;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? path.size() + 1 : slash + 1;
        // Doubled and trailing slashes are skipped, so "Body//Arm/" walks to Body and then Arm. An
        // empty path ends at the object itself, which applyPatch refuses by testing the key.
        if (name.empty()) continue;
        auto children = current->find("children");
        if (children == current->end() || !children->is_array()) return nullptr;
        Json* next = nullptr;
        // Names need not be unique among siblings; the first match is taken.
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

// Finds the object a reference names. A path starting with '/' begins at a root, while other paths
// start from the referring object. New roots are searched before those of the fallback scene, so a
// freshly built tree prefers its own objects.
class PreparedResolver : public ReferenceResolver {
public:
    PreparedResolver(const std::vector<SceneObject*>& roots, const Scene* fallback) : fallback_(fallback) {
        index(roots, roots_);
    }

    SceneObject* resolve(const std::string& path, SceneObject& from) override {
        if (path.empty() || path[0] != '/') {
            Transform* t = from.transform().find(path);
            return t ? &t->object() : nullptr;
        }
        const std::string rest = path.substr(1);
        const size_t slash = rest.find('/');
        // "/World/Lamp/Bulb" splits into the root "World" and the rest "Lamp/Bulb". Without a
        // second slash the whole text is the root name.
        const std::string rootName = rest.substr(0, slash);
        const std::string below = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
        auto search = [&](const RootsByName& roots) -> SceneObject* {
            auto it = roots.find(rootName);
            if (it == roots.end()) return nullptr;
            // Several roots may share a name, so each is tried in scene order until one holds the
            // rest of the path.
            for (SceneObject* r : it->second)
                if (Transform* t = r->transform().find(below)) return &t->object();
            return nullptr;
        };
        if (SceneObject* o = search(roots_)) return o;
        if (!fallback_) return nullptr;
        // The fallback scene is indexed at the first miss and only once. Roots added or renamed
        // after that are not seen by this resolver.
        if (!fallbackIndexed_) {
            index(fallback_->roots(), fallbackRoots_);
            fallbackIndexed_ = true;
        }
        return search(fallbackRoots_);
    }

private:
    // Roots by name, in scene order: a scene may have many roots and many references to them.
    using RootsByName = std::unordered_map<std::string, std::vector<SceneObject*>>;
    static void index(const std::vector<SceneObject*>& roots, RootsByName& out) {
        for (SceneObject* r : roots) out[r->name()].push_back(r);
    }

    RootsByName roots_, fallbackRoots_;
    const Scene* fallback_;
    bool fallbackIndexed_ = false;
};

}  // namespace

// What one load's template expansion has used so far, and the templates it
// has read (each file is read once a load, however often it is used).
struct SceneLoader::Expansion {
    struct Template {
        std::optional<Json> data;
        // Kept with the template, so that every instance that names an unreadable file can report
        // why.
        std::vector<std::string> errors;
        size_t values = 0;
    };

    explicit Expansion(std::vector<std::string>& e, std::string file) : errors(e), stack{std::move(file)} {}

    std::vector<std::string>& errors;
    std::vector<std::string> stack;  // the files being expanded, outermost first
    std::map<std::string, Template> templates;
    size_t objects = 0;
    // Grows with each use, not each file: a scene of 100 values with three instances of a 50-value
    // template counts 250.
    size_t values = 0;
    bool overLimit = false;      // a limit was passed: nothing more is expanded
    bool missingParts = false;   // an instance was left without its template

    const Template& read(const std::filesystem::path& root, const std::string& path) {
        // A path already present is not read again, even if its first read failed.
        auto [it, added] = templates.try_emplace(path);
        if (added) {
            it->second.data = JsonFile::read(root / path, it->second.errors);
            if (it->second.data) it->second.values = JsonFile::valueCount(*it->second.data);
        }
        return it->second;
    }
};

PreparedScene SceneLoader::prepareFile(const std::filesystem::path& file, std::string name, int buildIndex) {
    std::vector<std::string> errors;
    // A relative path is taken from the assets folder. Messages use the path as given, not this
    // full one.
    const std::filesystem::path full = file.is_absolute() ? file : engine_.assets().root() / file;
    auto data = JsonFile::read(full, errors);
    // The scene still carries its name and index, so the caller can tell which load failed.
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
    // Data made in code has not been through JsonFile's check; copying it must not recurse without end.
    if (!JsonFile::withinDepth(data, JsonFile::maxDepth)) {
        out.errors.push_back(file + ": nested deeper than " + std::to_string(JsonFile::maxDepth) +
                             " arrays and objects");
        return out;
    }
    auto objects = data.is_object() ? data.find("objects") : data.end();
    if (!data.is_object() || objects == data.end() || !objects->is_array()) {
        out.errors.push_back(file + ": expected an object with an \"objects\" array");
        return out;
    }
    // An unknown key is noted but does not end the work; the error drops the built objects further
    // down.
    for (auto it = data.begin(); it != data.end(); ++it)
        if (it.key() != "objects") out.errors.push_back(file + ": unknown key '" + it.key() + "'");

    // Expansion and the field reader below write to the same error list, so problems from both
    // passes come back together.
    Expansion x(out.errors, file);
    x.values = JsonFile::valueCount(data);
    std::vector<Json> expanded;
    expanded.reserve(objects->size());
    for (const Json& o : *objects) {
        // expand rewrites the object in place, so it works on a copy and leaves the caller's data
        // alone.
        expanded.push_back(o);
        expand(expanded.back(), file, nameOf(o), 1, x);
        // Nothing has been built yet, so the caller gets the limit error and no objects.
        if (x.overLimit) return out;
    }

    // Everything is built even after an error, so that every problem of the
    // file is reported at once. References are checked only when every
    // template was found: one into a missing template proves nothing.
    FieldReader reader(out.errors, out.warnings, engine_.assets());
    reader.setFile(file);
    for (const Json& o : expanded) build(o, nullptr, "", out, reader);
    if (!x.missingParts) {
        // No fallback here: a scene's absolute references can reach only its own objects.
        PreparedResolver resolver(out.roots, nullptr);
        reader.resolveDeferred(resolver);
    }
    if (!out.errors.empty()) {
        // Roots are bare pointers into objects, so both lists are emptied together and a failed
        // scene never comes back half built.
        out.roots.clear();
        out.objects.clear();
    }
    return out;
}

// Rewrites the object in place until neither it nor its children name a template. The result is
// true only if no problem was found; after a false, the object is still usable for building unless
// a limit was passed. The depth is 1 for a root and grows by one per level of children.
bool SceneLoader::expand(Json& object, const std::string& file, const std::string& path, int depth, Expansion& x) {
    if (x.overLimit) return false;
    auto fail = [&](const std::string& message) {
        x.errors.push_back(file + ": " + path + ": " + message);
        return false;
    };
    if (!object.is_object()) return fail("expected an object");
    if (depth > maxObjectDepth) {
        // Cutting the children off here also bounds build, which recurses over children with no
        // depth test of its own.
        object.erase("children");
        object.erase("template");
        return fail("objects nested deeper than " + std::to_string(maxObjectDepth) + " levels");
    }
    auto tpl = object.find("template");
    if (tpl == object.end()) {
        // Only plain objects are counted. An instance is counted when its template's root comes
        // through here, so it is not counted twice.
        if (++x.objects > maxObjects) {
            x.overLimit = true;
            return fail("the scene would have more than " + std::to_string(maxObjects) + " objects");
        }
        bool ok = true;
        if (auto children = object.find("children"); children != object.end()) {
            if (!children->is_array()) {
                fail("\"children\" must be an array");
                // Removed once reported, so that nothing later meets a malformed list.
                object.erase(children);
                return false;
            }
            for (auto& c : *children) {
                // The call stands before ok, so that later children are still checked after one
                // has failed.
                ok = expand(c, file, join(path, nameOf(c)), depth + 1, x) && ok;
                if (x.overLimit) return false;
            }
        }
        if (object.contains("overrides")) {
            fail("\"overrides\" is only allowed on a template instance");
            object.erase("overrides");
            ok = false;
        }
        return ok;
    }

    // An instance whose template can't be used is checked as a plain object.
    auto withoutTemplate = [&](const std::string& message) {
        fail(message);
        x.missingParts = true;
        object.erase("template");
        object.erase("overrides");
        expand(object, file, path, depth, x);
        return false;
    };
    if (!tpl->is_string()) return withoutTemplate("\"template\" must be a path");
    // A copy, because the erase and the move below would leave a reference into the object
    // dangling.
    const std::string templatePath = tpl->get<std::string>();
    // The stack holds only files still open. A template that leads back to itself through another
    // is caught, while two siblings may use the same one.
    if (std::find(x.stack.begin(), x.stack.end(), templatePath) != x.stack.end())
        return withoutTemplate("template '" + templatePath + "' includes itself");
    // The stack also holds the scene file at the bottom. With a limit of 2, the scene and two open
    // templates make 3, so a third template is refused.
    if (static_cast<int>(x.stack.size()) > maxTemplateDepth)
        return withoutTemplate("template '" + templatePath + "' is nested more than " +
                               std::to_string(maxTemplateDepth) + " templates deep");
    const std::filesystem::path relative(templatePath);
    // Only a whole ".." part counts: "a/../b.json" is refused, while "a..b.json" is accepted.
    if (templatePath.empty() || relative.is_absolute() ||
        std::find(relative.begin(), relative.end(), "..") != relative.end())
        return withoutTemplate("template path '" + templatePath + "' must stay inside the assets folder");
    const Expansion::Template& source = x.read(engine_.assets().root(), templatePath);
    if (!source.data) {
        std::string message = "template '" + templatePath + "': ";
        for (size_t i = 0; i < source.errors.size(); ++i) message += (i ? "; " : "") + source.errors[i];
        return withoutTemplate(message);
    }
    // Added and tested before the copy below, so templates that multiply each other stop at the
    // limit instead of filling memory.
    x.values += source.values;
    if (x.values > maxValues) {
        x.overLimit = true;
        return fail("the scene would hold more than " + std::to_string(maxValues) + " values once its templates are expanded");
    }
    // The template read is shared by all its instances in this load, so each one changes its own
    // copy.
    Json base = *source.data;
    x.stack.push_back(templatePath);
    // The depth stays the same because the template's root takes the instance's place. Messages
    // from inside name the template file and its root.
    bool ok = expand(base, templatePath, nameOf(base), depth, x);
    if (!x.overLimit) {
        Json patch = std::move(object);
        // applyPatch refuses a "template" key, and this one has already been used.
        patch.erase("template");
        ok = applyPatch(base, patch, file, path, depth, x) && ok;
    }
    // Reached on failure as well; a return between push and pop would leave the file looking open
    // to later instances.
    x.stack.pop_back();
    object = std::move(base);
    return ok && !x.overLimit;
}

// Merges a patch into an object that is already expanded. Plain keys replace, components merge by
// type, children are added at the end, and "overrides" applies this same function to objects
// further down. A bad entry is reported and skipped, so the rest still applies.
bool SceneLoader::applyPatch(Json& target, const Json& patch, const std::string& file, const std::string& path,
                             int depth, Expansion& x) {
    auto fail = [&](const std::string& message) {
        x.errors.push_back(file + ": " + path + ": " + message);
        return false;
    };
    if (!patch.is_object()) return fail("an override must be an object");
    if (!target.is_object()) return false;  // reported when it was expanded
    bool ok = true;
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        const std::string& key = it.key();
        const Json& value = it.value();
        if (key == "overrides") continue;
        if (key == "template") {
            ok = fail("an override cannot name a template");
        } else if (key == "components") {
            if (!value.is_array()) {
                ok = fail("\"components\" must be an array");
                continue;
            }
            Json& list = target["components"];
            if (!list.is_array()) list = Json::array();
            // Each component of the target takes one entry at most. With two lights in the
            // template and three in the patch, the first two entries change them in order and the
            // third is added.
            std::vector<bool> matched(list.size(), false);
            for (const Json& entry : value) {
                if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                    ok = fail("every component needs a \"type\"");
                    continue;
                }
                bool merged = false;
                for (size_t i = 0; i < matched.size() && !merged; ++i) {
                    if (matched[i] || !list[i].is_object() || list[i].value("type", "") != entry["type"]) continue;
                    matched[i] = true;
                    merged = true;
                    // Fields merge one level deep: a field given here replaces the old value
                    // whole, and fields left out keep theirs.
                    for (auto f = entry.begin(); f != entry.end(); ++f) list[i][f.key()] = f.value();
                }
                if (!merged) list.push_back(entry);
            }
        } else if (key == "children") {
            if (!value.is_array()) {
                ok = fail("\"children\" must be an array");
                continue;
            }
            Json& list = target["children"];
            if (!list.is_array()) list = Json::array();
            for (const Json& child : value) {
                list.push_back(child);
                // Children from the patch have not been expanded yet and may be instances
                // themselves, so they go through expand at their final place.
                ok = expand(list.back(), file, join(path, nameOf(child)), depth + 1, x) && ok;
                if (x.overLimit) return false;
            }
        } else {
            target[key] = value;
        }
    }
    // Comes after the loop, so a path here can also name children this patch has just added.
    if (auto overrides = patch.find("overrides"); overrides != patch.end()) {
        if (!overrides->is_object()) return fail("\"overrides\" must map object paths to changes");
        for (auto it = overrides->begin(); it != overrides->end(); ++it) {
            Json* inner = descendant(target, it.key());
            if (!inner || it.key().empty()) {
                ok = fail("override '" + it.key() + "' names no object of the template");
                continue;
            }
            // Counts the names in the path by their first letters: "Body/Arm" gives 2, and doubled
            // slashes add nothing, as in descendant. Children added that far down then meet the
            // same depth limit as others.
            int levels = 0;
            for (size_t i = 0; i < it.key().size(); ++i)
                if (it.key()[i] != '/' && (i == 0 || it.key()[i - 1] == '/')) ++levels;
            ok = applyPatch(*inner, it.value(), file, join(path, it.key()), depth + levels, x) && ok;
            if (x.overLimit) return false;
        }
    }
    return ok;
}

// Builds an object, then its components, then its children, so parents come before children in
// out.objects. Errors go to the reader and do not stop the work; prepare and instantiate drop the
// result if there were any.
SceneObject* SceneLoader::build(const Json& object, SceneObject* parent, const std::string& parentPath,
                                PreparedScene& out, FieldReader& reader) {
    if (!object.is_object()) return nullptr;  // reported when it was expanded
    const std::string name = nameOf(object);
    const std::string path = join(parentPath, name);
    auto owned = std::make_unique<SceneObject>(engine_, name);
    SceneObject* o = owned.get();
    // out owns the object from here on. The bare pointer stays good because growing the list moves
    // the owners, not the objects.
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
    // A missing key leaves the object's own starting value. The field name is set around the read
    // so that errors point at it.
    auto readVec = [&](const char* key, auto apply) {
        auto it = object.find(key);
        if (it == object.end()) return;
        reader.setField("", key);
        float v[3] = {0, 0, 0};
        // Only scale accepts a single number: 2 becomes (2, 2, 2). One too large for a float, such
        // as 1e39, turns infinite and is refused.
        if (it->is_number() && std::string(key) == "scale") {
            const float s = it->get<float>();
            if (std::isfinite(s)) apply(vec3(s));
            else reader.error("number out of range");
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
    // Each child points the reader at itself, so problems of this object must be reported before
    // this loop.
    if (auto it = object.find("children"); it != object.end() && it->is_array())
        for (const Json& child : *it) build(child, o, path, out, reader);
    return o;
}

// Makes one component by its type name and fills it from the entry's other keys. The component
// stays attached after a bad field, so the remaining fields are checked too.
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
        // Handled before the lookup of fields, so a class field called "enabled" would not be
        // reached from JSON.
        if (key == "enabled") {
            if (!it->is_boolean()) reader.error("expected a boolean");
            else c->setEnabled(it->get<bool>());
            continue;
        }
        const FieldInfo* field = cls->field(key);
        if (!field) {
            // The message lists the fields the class does have, which makes a misspelt key easy to
            // spot.
            std::string known;
            for (auto& f : cls->fields()) known += (known.empty() ? "" : ", ") + f.name;
            reader.error("unknown field (" + (known.empty() ? std::string("it has none") : "fields: " + known) + ")");
            continue;
        }
        field->read(*c, *it, reader);
    }
    reader.setField("", "");
}

// Builds one template at run time and returns its root, or null with the reasons added to errors.
// The engine receives the objects only after every step has succeeded.
SceneObject* SceneLoader::instantiate(const std::string& templatePath, SceneObject* parent,
                                      std::vector<std::string>& errors) {
    // A bare instance with no changes, so the template passes through the same checks and limits
    // as one inside a scene.
    Json object = {{"template", templatePath}};
    Expansion x(errors, "(run time)");
    // Unlike prepare, this gives up before building when expansion finds a problem.
    if (!expand(object, "(run time)", templatePath, 1, x)) return nullptr;
    PreparedScene out;
    FieldReader reader(out.errors, out.warnings, engine_.assets());
    reader.setFile(templatePath);
    build(object, nullptr, "", out, reader);
    // References the new tree can't satisfy itself are looked up in the active scene.
    PreparedResolver resolver(out.roots, &engine_.activeScene());
    reader.resolveDeferred(resolver);
    // A missing asset is a warning, as at scene load: the object is still built.
    for (auto& w : out.warnings) Log::warning(w);
    if (!out.ok()) {
        // Build errors were gathered apart, so that errors the caller already had don't make this
        // call fail.
        for (auto& e : out.errors) errors.push_back(e);
        return nullptr;
    }
    // There is exactly one root, as build was called once without a parent.
    SceneObject* root = out.roots.front();
    // Only ownership moves; root keeps pointing at the same object.
    for (auto& o : out.objects) engine_.own(std::move(o));
    if (parent) {
        root->transform().setParent(&parent->transform(), false);
    } else {
        root->setSceneOfRoot(&engine_.activeScene());
        engine_.activeScene().addRoot(root);
        // Runs last, when the engine owns the objects and the root is already in the scene's list.
        Lifecycle::activateTree(*root);
    }
    return root;
}

}  // namespace platform
