/*
 * Writes the whole set of rig assets to one folder: the enemy's template, meshes and materials,
 * the clips and controllers of the motion classes, and a manifest that lists them. writeAll drives
 * it. The enemy's objects are built by walking the Skeleton's bones, while most other animations
 * go through addAnimation. Every file passes through one Writer, which remembers a failure, so the
 * steps run in a straight line and the result is checked once, at the manifest. Only after that
 * are stale files removed.
 */
#include "tools/rig/RigCatalog.h"

#include <set>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ComponentClass.h"
#include "tools/common/AtomicFile.h"
#include "tools/common/OutputFolder.h"
#include "tools/rig/CrawlMotion.h"
#include "tools/rig/EnemyMotion.h"
#include "tools/rig/EyelidMotion.h"
#include "tools/rig/EndingMotion.h"
#include "tools/rig/FinalDoorMotion.h"
#include "tools/rig/FloorCollapseMotion.h"
#include "tools/rig/HingedLidMotion.h"
#include "tools/rig/LeverMotion.h"
#include "tools/rig/IntroLoaderMotion.h"
#include "tools/rig/LoaderMotion.h"
#include "tools/rig/PlayerMotion.h"
#include "tools/rig/RedPadlockMotion.h"
#include "tools/rig/ViseMotion.h"
#include "tools/rig/Rounding.h"
#include "tools/rig/Skeleton.h"

namespace tools::rig {

namespace {

using Json = nlohmann::ordered_json;

// References inside the written files carry the asset folder; the manifest's "file" entries and
// the Writer use the bare file name instead.
std::string asset(const std::string& file) { return std::string(RigCatalog::assetFolder) + "/" + file; }
// Both the code that writes a mesh and the code that refers to it build the name here, so the two
// agree.
std::string meshFile(const std::string& stem) { return "psicopata_" + stem + ".mesh.json"; }

// Lengths use the default rounding; a rotation must pass Rounding::degrees, as the weapon's turn
// does.
Json vector3(const glm::vec3& v, double (*round)(double) = Rounding::metres) {
    return Json::array({round(v.x), round(v.y), round(v.z)});
}

// These two names must also stand in the materials table below, because a renderer turns them into
// file names and only the table's entries are written as material files.
const char* bodyMaterial = "psicopata_albido";
const char* weaponMaterial = "machete_albido";

// Opaque and see-through copies of the two looks; the knock-out fade swaps them.
struct MaterialInfo {
    const char* name;
    float colour[4];
    float gloss;
    bool transparent;
};
// Each see-through entry repeats the colour and gloss of its opaque partner, so swapping them
// changes nothing but the blending. Change both rows of a pair together.
const MaterialInfo materials[] = {
    {"psicopata_albido", {0.23f, 0.2f, 0.17f, 1}, 0.08f, false},
    {"psicopata_transparente", {0.23f, 0.2f, 0.17f, 1}, 0.08f, true},
    {"machete_albido", {0.52f, 0.5f, 0.47f, 1}, 0.55f, false},
    {"machete_transparente", {0.52f, 0.5f, 0.47f, 1}, 0.55f, true},
};

Json materialJson(const MaterialInfo& m) {
    Json j;
    j["shader"] = "Standard";
    // An opaque material simply has no "blend" field.
    if (m.transparent) j["blend"] = "transparent";
    j["colors"] = {{"_Color", Json::array({Rounding::hundredths(m.colour[0]), Rounding::hundredths(m.colour[1]),
                                           Rounding::hundredths(m.colour[2]), Rounding::hundredths(m.colour[3])})}};
    j["floats"] = {{"_Glossiness", Rounding::hundredths(m.gloss)}};
    return j;
}

Json renderer(const std::string& stem, const char* material) {
    return {{"type", "MeshRenderer"},
            {"mesh", asset(meshFile(stem))},
            {"materials", Json::array({asset(std::string(material) + ".material.json")})}};
}

// The body's one renderer, on the root: each bone's look bound to its bone,
// all in the body's one material, so the knock-out fade swaps a single list.
Json bodyRenderer(const Skeleton& s) {
    // There is one part for each bone, in skeleton order. Bones may name the same mesh; each part
    // still binds it to its own bone through the path.
    Json parts = Json::array();
    for (size_t i = 0; i < s.bones().size(); ++i)
        parts.push_back({{"bone", s.path(static_cast<int>(i))}, {"mesh", asset(meshFile(s.bones()[i].mesh))}});
    return {{"type", "SkinnedMeshRenderer"},
            {"parts", std::move(parts)},
            {"materials", Json::array({asset(std::string(bodyMaterial) + ".material.json")})}};
}

// The meaning of b.size depends on the shape: a capsule reads x as radius and y as height, a
// sphere reads only x as radius, and a box uses all three as its size.
Json collider(const Skeleton::Bone& b) {
    Json c;
    switch (b.shape) {
        case Skeleton::Shape::Capsule:
            c = {{"type", "CapsuleCollider"}, {"radius", Rounding::metres(b.size.x)}, {"height", Rounding::metres(b.size.y)}};
            break;
        case Skeleton::Shape::Box: c = {{"type", "BoxCollider"}, {"size", vector3(b.size)}}; break;
        case Skeleton::Shape::Sphere: c = {{"type", "SphereCollider"}, {"radius", Rounding::metres(b.size.x)}}; break;
    }
    // The centre is added after the switch because each case assigns a whole new object to c,
    // which would drop a field set earlier.
    c["center"] = vector3(b.colliderCentre);
    return c;
}

Json joint(const Skeleton::Bone& b) {
    // On the child bone, holding it to its parent at its own origin.
    Json j;
    // Whatever is not a cone twist becomes a hinge, so a bone with JointKind::None must not get
    // here; boneObject checks that before it calls. The ".." names the parent object, which is the
    // parent bone because the objects nest as the bones do.
    if (b.joint == Skeleton::JointKind::ConeTwist)
        j = {{"type", "ConeTwistJoint"}, {"connectedBody", ".."}, {"axis", vector3(b.axis)},
             {"swingSpan1", b.swing1}, {"swingSpan2", b.swing2}, {"twistSpan", b.twist}};
    else
        j = {{"type", "HingeJoint"}, {"connectedBody", ".."}, {"axis", vector3(b.axis)},
             {"useLimits", true}, {"minAngle", b.minAngle}, {"maxAngle", b.maxAngle}};
    return j;
}

// Builds one bone's object and, by calling itself, everything below it. The index must be a valid
// bone, and the parent links must not form a loop, or the recursion would not end.
Json boneObject(const Skeleton& s, int index, const RigCatalog::Options& options) {
    const Skeleton::Bone& b = s.bones()[static_cast<size_t>(index)];
    Json o;
    o["name"] = b.name;
    o["tag"] = "Hueso";
    o["layer"] = "Hueso";
    o["position"] = vector3(b.offset);
    Json components = Json::array();
    // Animated until the knock-out makes it physical. Limp limbs lose their
    // swing as a body's do, and settle instead of trembling on the floor.
    components.push_back({{"type", "RigidBody"}, {"mass", Rounding::hundredths(b.mass)}, {"isKinematic", true},
                          {"useGravity", false}, {"linearDamping", 0.05}, {"angularDamping", 0.85},
                          {"collisionDetection", "ContinuousSpeculative"}});
    components.push_back(collider(b));
    // A bone without a joint, such as one with nothing to hang from, gets no joint component at
    // all.
    if (b.joint != Skeleton::JointKind::None) components.push_back(joint(b));
    Json hueso = {{"type", "Hueso"}};
    // The field is written only when the registered "Hueso" class has it, so the template does not
    // set a field the class lacks.
    if (options.boneKind) hueso["tipo"] = b.agarrable ? "Agarrable" : "No_Agarrable";
    components.push_back(hueso);
    if (options.pushComponent) components.push_back({{"type", "DispararRigidbody"}});
    o["components"] = std::move(components);

    Json children = Json::array();
    // Bones store their parent, not their children, so the children are found by scanning the full
    // list for this index. They keep the order they have in the skeleton.
    for (size_t c = 0; c < s.bones().size(); ++c)
        if (s.bones()[c].parent == index) children.push_back(boneObject(s, static_cast<int>(c), options));
    // The face pieces and the weapon are not bones: they hang from the head and the right hand,
    // picked by bone name. Renaming either bone in the skeleton would silently leave them out. The
    // face pieces get no position, while the weapon takes its offset and turn from Skeleton.
    if (b.name == "Cabeza")
        for (const auto& [name, stem] : {std::pair{"Ojos", "ojos"}, std::pair{"Boca superior", "boca_superior"},
                                         std::pair{"Boca inferior", "boca_inferior"}})
            children.push_back({{"name", name}, {"components", Json::array({renderer(stem, bodyMaterial)})}});
    if (b.name == "Mano derecha")
        children.push_back({{"name", "Machete"},
                            {"position", vector3(Skeleton::weaponOffset())},
                            {"rotation", vector3(Skeleton::weaponTurn(), Rounding::degrees)},
                            {"components", Json::array({renderer("machete", weaponMaterial)})}});
    // A bone with nothing below it has no "children" field rather than an empty list.
    if (!children.empty()) o["children"] = std::move(children);
    return o;
}

// The set keeps a mesh shared by several bones from being written more than once. The face meshes
// are added by hand because no bone object uses them as its own look; the weapon is written
// separately.
std::set<std::string> meshStems() {
    std::set<std::string> stems{"ojos", "boca_superior", "boca_inferior"};
    for (const auto& b : Skeleton::enemy().bones()) stems.insert(b.mesh);
    return stems;
}

// Writes files until one fails, then refuses the rest. It holds references to the folder and the
// error text, so both must outlive it.
class Writer {
public:
    Writer(OutputFolder& out, std::string& error) : out_(out), error_(error) {}
    bool operator()(const std::string& file, const Json& j, bool indented) {
        // Once a write has failed nothing more is attempted, so the error text still describes the
        // first failure and callers may ignore the results in between.
        if (!ok_) return false;
        const std::string text = (indented ? j.dump(2) : j.dump()) + "\n";
        ok_ = AtomicFile::write(out_.path() / file, text, error_);
        // A file is reported to the folder only after it was written, so a failed one is not
        // counted among this run's files.
        if (ok_) out_.wrote(file);
        return ok_;
    }

private:
    OutputFolder& out_;
    std::string& error_;
    bool ok_ = true;
};

// A controller and its clips written out, and their entry in the manifest
// under `name`: the controller's file, what it animates (unless null) and
// each clip with the fields its kind of clip has; `more` holds fields of the
// entry that come before its clips.
template <class Clips, class ClipJson>
void addAnimation(Writer& write, Json& manifest, const std::string& name, const Json& controller, Json animates,
                  const Clips& clips, ClipJson clipJson, bool indentedClips = false, const Json& more = nullptr) {
    // The entry is filled in the order a reader should see it, as ordered_json keeps insertion
    // order: controller, what it animates, the extra fields, then the clips.
    Json entry;
    const std::string controllerFile = name + ".controller.json";
    write(controllerFile, controller, true);
    entry["controller"] = {{"file", controllerFile}};
    if (!animates.is_null()) entry["animates"] = std::move(animates);
    // The default null for `more` is not an object, so nothing is added. The player's entry uses
    // this to place "eyeHeight" before its clips.
    if (more.is_object())
        for (const auto& [key, value] : more.items()) entry[key] = value;
    Json list = Json::array();
    for (const auto& c : clips) {
        const std::string file = c.file + ".clip.json";
        // The clip is built before the Writer is called, so after a failure the clips are still
        // computed, though not written.
        write(file, clipJson(c), indentedClips);
        Json j = {{"state", c.state}, {"file", file}, {"seconds", c.length}};
        // The check is made at compile time for each clip type. IntroLoaderMotion's clips have a
        // loop member and list it; LeverMotion's have none, and their entries leave it out instead
        // of claiming false.
        if constexpr (requires { c.loop; }) j["loop"] = c.loop;
        if constexpr (requires { c.use; }) j["use"] = c.use;
        list.push_back(std::move(j));
    }
    entry["clips"] = std::move(list);
    // Names must be unique across the manifest, since a second entry with the same name would
    // replace the first.
    manifest[name] = std::move(entry);
}

// The names must match the "type" strings that joint writes, so that the manifest and the template
// agree. None gives an empty string, but writeAll skips such bones before asking.
const char* jointName(Skeleton::JointKind k) {
    switch (k) {
        case Skeleton::JointKind::ConeTwist: return "ConeTwistJoint";
        case Skeleton::JointKind::Hinge: return "HingeJoint";
        case Skeleton::JointKind::None: break;
    }
    return "";
}

}  // namespace

// Looks up which optional components the registry knows, so that the template names only those.
// Each option stays off when its class is not found.
RigCatalog::Options RigCatalog::optionsFrom(const platform::ClassRegistry& classes) {
    Options options;
    const platform::ComponentClass* hueso = classes.find("Hueso");
    // The class alone is not enough: it must also have the field "tipo". The pointer is tested
    // first, as find can return null.
    options.boneKind = hueso && hueso->field("tipo");
    options.pushComponent = classes.find("DispararRigidbody") != nullptr;
    options.dragComponent = classes.find("DragRigidbody") != nullptr;
    return options;
}

Json RigCatalog::enemyTemplate(const Options& options) {
    const Skeleton& s = Skeleton::enemy();
    Json root;
    root["name"] = "Cuerpo";
    root["components"] = Json::array(
        {{{"type", "Animator"}, {"controller", asset("psicopata.controller.json")}}, bodyRenderer(s)});
    // Added switched off, next to the animator and the body's renderer on the root.
    if (options.dragComponent) root["components"].push_back({{"type", "DragRigidbody"}, {"enabled", false}});
    Json children = Json::array();
    // Only bones with a negative parent start here; boneObject brings in their descendants, so
    // each bone appears once in the tree.
    for (size_t i = 0; i < s.bones().size(); ++i)
        if (s.bones()[i].parent < 0) children.push_back(boneObject(s, static_cast<int>(i), options));
    root["children"] = std::move(children);
    return root;
}

// Returns true only when every file, the manifest included, was written; otherwise error tells
// why. The options affect only the enemy's template, not the meshes, clips or manifest.
bool RigCatalog::writeAll(const std::filesystem::path& folder, const Options& options, std::string& error) {
    OutputFolder out(folder);
    // If the folder cannot be opened, nothing is written or removed.
    if (!out.open(error)) return false;
    Writer write(out, error);
    const Skeleton& s = Skeleton::enemy();
    Json manifest;
    manifest["format"] = {{"folder", assetFolder},
                          {"template", "scene template (*.json)"},
                          {"mesh", "*.mesh.json"},
                          {"material", "*.material.json"},
                          {"clip", "*.clip.json"},
                          {"controller", "*.controller.json"}};

    // The enemy.
    Json enemy;
    // The result is dropped on purpose here and in the writes below: the Writer keeps the failure
    // until the manifest's turn.
    write("psicopata.json", enemyTemplate(options), true);
    enemy["template"] = {{"file", "psicopata.json"}, {"root", "Cuerpo"}, {"use", "the enemy's body, feet on its origin, facing +z"}};
    Json bones = Json::array();
    for (size_t i = 0; i < s.bones().size(); ++i) {
        const Skeleton::Bone& b = s.bones()[i];
        // The manifest lists "tipo" for each bone even when the options keep it out of the
        // template. The path comes from the same call that bodyRenderer uses to bind the parts.
        Json j = {{"name", b.name}, {"path", s.path(static_cast<int>(i))}, {"mass", Rounding::hundredths(b.mass)},
                  {"tipo", b.agarrable ? "Agarrable" : "No_Agarrable"}};
        if (b.joint != Skeleton::JointKind::None) j["joint"] = jointName(b.joint);
        j["mesh"] = {{"file", meshFile(b.mesh)}};
        bones.push_back(std::move(j));
    }
    enemy["bones"] = std::move(bones);
    enemy["mass"] = Rounding::hundredths(s.totalMass());
    for (const std::string& stem : meshStems()) write(meshFile(stem), Skeleton::meshFor(stem).toJson(), false);
    write(meshFile("machete"), Skeleton::weapon().toJson(), false);
    enemy["weapon"] = {{"object", "Machete"}, {"parent", "Mano derecha"}, {"file", meshFile("machete")}};
    Json faces = Json::array();
    for (const char* stem : {"ojos", "boca_superior", "boca_inferior"}) faces.push_back({{"file", meshFile(stem)}});
    enemy["face"] = std::move(faces);
    Json looks;
    // The loop covers the opaque and the see-through materials alike, though the template refers
    // only to the opaque ones.
    for (const MaterialInfo& m : materials) {
        const std::string file = std::string(m.name) + ".material.json";
        write(file, materialJson(m), true);
        looks[m.name] = {{"file", file}};
    }
    enemy["materials"] = std::move(looks);
    write("psicopata.controller.json", EnemyMotion::controllerJson(assetFolder), true);
    enemy["controller"] = {{"file", "psicopata.controller.json"}, {"parameter", "Estado"}, {"initial", -1}};
    Json enemyClips = Json::array();
    // This follows the same pattern as addAnimation, with "estado" added, so a change to the
    // common clip fields has to be made in both places.
    for (const auto& c : EnemyMotion::clips()) {
        const std::string file = c.file + ".clip.json";
        write(file, EnemyMotion::clipJson(c), false);
        Json j = {{"state", c.state}, {"file", file}, {"seconds", c.length}, {"loop", c.loop}};
        // A negative estado means the clip has no number to list, so the field is left out.
        if (c.estado >= 0) j["estado"] = c.estado;
        j["use"] = c.use;
        enemyClips.push_back(std::move(j));
    }
    enemy["clips"] = std::move(enemyClips);
    manifest["psicopata"] = std::move(enemy);

    // The player's body.
    addAnimation(write, manifest, "jugador", PlayerMotion::controllerJson(assetFolder), PlayerMotion::animated,
                 PlayerMotion::clips(), PlayerMotion::clipJson, false,
                 {{"eyeHeight", {{"standing", PlayerMotion::standingEye}, {"crouching", PlayerMotion::crouchingEye}}}});
    // The eyelids.
    addAnimation(write, manifest, "parpado", EyelidMotion::controllerJson(assetFolder),
                 Json::array({EyelidMotion::upper, EyelidMotion::lower}), EyelidMotion::clips(), EyelidMotion::clipJson);

    // The menu's loader.
    write("cargador.controller.json", LoaderMotion::controllerJson(assetFolder), true);
    // LoaderMotion has no list of clips, so its files and manifest entry are spelled out here. The
    // file names must match those in its controllerJson, and a new state would need changes in
    // both.
    write("cargador_quieto.clip.json", LoaderMotion::restingClipJson(), false);
    write("cargador_cargar.clip.json", LoaderMotion::loadingClipJson(), false);
    manifest["cargador"] = {
        {"controller", {{"file", "cargador.controller.json"}}},
        {"animates", Json::array({LoaderMotion::dots[0], LoaderMotion::dots[1], LoaderMotion::dots[2]})},
        {"clips", Json::array({{{"state", "Quieto"}, {"file", "cargador_quieto.clip.json"}, {"seconds", 0.0},
                                {"use", "resting: no dot shown"}},
                               {{"state", "Cargar"}, {"file", "cargador_cargar.clip.json"},
                                {"seconds", LoaderMotion::length}, {"use", "the game scene is loading"}}})}};

    // The intro's loader.
    addAnimation(write, manifest, "cargador_exterior", IntroLoaderMotion::controllerJson(assetFolder),
                 Json::array({IntroLoaderMotion::screen, IntroLoaderMotion::dots[0], IntroLoaderMotion::dots[1],
                              IntroLoaderMotion::dots[2]}),
                 IntroLoaderMotion::clips(), IntroLoaderMotion::clipJson, true);
    // The final door's leaf.
    addAnimation(write, manifest, "puerta_final", FinalDoorMotion::controllerJson(assetFolder), nullptr,
                 FinalDoorMotion::clips(), FinalDoorMotion::clipJson);
    // The safe's door and the chest's lid.
    for (const auto& piece : HingedLidMotion::pieces())
        addAnimation(write, manifest, piece.name, HingedLidMotion::controllerJson(piece, assetFolder),
                     Json::array({piece.child}), HingedLidMotion::clips(piece),
                     [&](const auto& c) { return HingedLidMotion::clipJson(piece, c); });
    // The fuse box's switch and the power cutter's handle.
    for (const auto& piece : LeverMotion::pieces())
        addAnimation(write, manifest, piece.name, LeverMotion::controllerJson(piece, assetFolder),
                     Json::array({LeverMotion::lever}), LeverMotion::clips(piece),
                     [&](const auto& c) { return LeverMotion::clipJson(piece, c); });
    // The player's camera in the ending and the exit.
    addAnimation(write, manifest, "camara_final", EndingMotion::controllerJson(assetFolder),
                 Json::array({"", EndingMotion::exitObject}), EndingMotion::clips(), EndingMotion::clipJson);
    // The red padlock's shackle.
    addAnimation(write, manifest, "candado_rojo", RedPadlockMotion::controllerJson(assetFolder),
                 Json::array({RedPadlockMotion::shackle}), RedPadlockMotion::clips(), RedPadlockMotion::clipJson);
    // The vise's moving jaw.
    addAnimation(write, manifest, "morza", ViseMotion::controllerJson(assetFolder),
                 Json::array({ViseMotion::jaw, ViseMotion::handle}), ViseMotion::clips(), ViseMotion::clipJson);
    // The boards of the floor that gives way.
    Json boards = Json::array();
    // One name for each board, taken from FloorCollapseMotion, so the list follows pieceCount.
    for (int i = 0; i < FloorCollapseMotion::pieceCount; ++i) boards.push_back(FloorCollapseMotion::pieceName(i));
    addAnimation(write, manifest, "suelo_derrumbe", FloorCollapseMotion::controllerJson(assetFolder), std::move(boards),
                 FloorCollapseMotion::clips(), FloorCollapseMotion::clipJson);
    // The view crawling through a hole.
    addAnimation(write, manifest, "pasar", CrawlMotion::controllerJson(assetFolder), Json::array({""}),
                 CrawlMotion::clips(), CrawlMotion::clipJson);

    // This is the one check of the run. The Writer returns false here if any earlier write failed,
    // in which case the manifest is not written and the stale files stay in place.
    if (!write("manifest.json", manifest, true)) return false;
    // This has to come last, once the manifest too has been reported as written; run earlier,
    // files still to be written would not yet count as part of this run.
    out.removeStale();
    return true;
}

}  // namespace tools::rig
