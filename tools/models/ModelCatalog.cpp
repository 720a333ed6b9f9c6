/*
 * Turns the item shapes, the material table and the hands' controllers and clips into JSON files,
 * plus a manifest that names them. Small helpers build the names and values; manifest() gathers
 * the entries in memory and touches no file. writeAll() passes each file through one Writer, which
 * stops writing at the first failure, then writes the manifest and only after that clears stale
 * files.
 */
#include "tools/models/ModelCatalog.h"

#include "tools/common/AtomicFile.h"
#include "tools/common/OutputFolder.h"
#include "tools/models/HandMotion.h"
#include "tools/models/ItemShapes.h"
#include "tools/rig/Rounding.h"

namespace tools::models {

namespace {

using Json = nlohmann::ordered_json;
using rig::Rounding;

std::string asset(const std::string& file) { return std::string(ModelCatalog::assetFolder) + "/" + file; }
// manifest() and writeAll() both take mesh and material names from these two helpers, so a changed
// suffix reaches the file and its entry together. The patterns under "format" are separate text
// and must be changed by hand.
std::string meshFile(const std::string& model) { return model + ".mesh.json"; }
std::string materialFile(const std::string& material) { return material + ".material.json"; }

// The items' looks. Keys of colour glow a little so they can be told apart
// in a dark drawer; the flame and the flash are lit by themselves.
struct MaterialInfo {
    const char* name;
    float colour[4];
    float gloss;
    float emission[3];
    bool unlit;
};
// A material name used by a shape needs a row here, because the manifest builds a path from that
// name without looking it up, and writeAll() makes material files from these rows alone.
const MaterialInfo materials[] = {
    {"metal", {0.48f, 0.48f, 0.5f, 1}, 0.7f, {0, 0, 0}, false},
    {"metal_oscuro", {0.17f, 0.17f, 0.19f, 1}, 0.5f, {0, 0, 0}, false},
    {"oxido", {0.36f, 0.2f, 0.1f, 1}, 0.2f, {0, 0, 0}, false},
    {"llave_roja", {0.8f, 0.05f, 0.05f, 1}, 0.6f, {0.12f, 0, 0}, false},
    {"llave_azul", {0.08f, 0.2f, 0.8f, 1}, 0.6f, {0, 0.02f, 0.12f}, false},
    {"madera_clara", {0.52f, 0.38f, 0.23f, 1}, 0.2f, {0, 0, 0}, false},
    {"madera_oscura", {0.26f, 0.16f, 0.08f, 1}, 0.25f, {0, 0, 0}, false},
    {"mango_pinza", {0.7f, 0.1f, 0.08f, 1}, 0.4f, {0, 0, 0}, false},
    {"mango_tenaza", {0.85f, 0.45f, 0.08f, 1}, 0.4f, {0, 0, 0}, false},
    {"soplete", {0.85f, 0.62f, 0.1f, 1}, 0.6f, {0, 0, 0}, false},
    {"plastico_negro", {0.05f, 0.05f, 0.05f, 1}, 0.35f, {0, 0, 0}, false},
    {"papel", {0.86f, 0.84f, 0.72f, 1}, 0.05f, {0, 0, 0}, false},
    {"tinta", {0.08f, 0.08f, 0.16f, 1}, 0.1f, {0, 0, 0}, false},
    {"plastico_rojo", {0.62f, 0.06f, 0.05f, 1}, 0.45f, {0, 0, 0}, false},
    {"laton", {0.72f, 0.55f, 0.2f, 1}, 0.75f, {0, 0, 0}, false},
    {"bambu", {0.66f, 0.6f, 0.3f, 1}, 0.35f, {0, 0, 0}, false},
    {"pluma", {0.6f, 0.08f, 0.06f, 1}, 0.05f, {0, 0, 0}, false},
    {"vidrio_verde", {0.1f, 0.3f, 0.12f, 1}, 0.9f, {0, 0, 0}, false},
    {"vidrio_ambar", {0.45f, 0.24f, 0.05f, 1}, 0.9f, {0, 0, 0}, false},
    {"vidrio_azul", {0.1f, 0.18f, 0.5f, 1}, 0.9f, {0, 0, 0}, false},
    {"corcho", {0.6f, 0.45f, 0.28f, 1}, 0.05f, {0, 0, 0}, false},
    {"tapa_blanca", {0.85f, 0.85f, 0.82f, 1}, 0.5f, {0, 0, 0}, false},
    {"tela_camisa", {0.35f, 0.4f, 0.48f, 1}, 0.05f, {0, 0, 0}, false},
    {"boton", {0.9f, 0.88f, 0.8f, 1}, 0.5f, {0, 0, 0}, false},
    {"piel", {0.72f, 0.52f, 0.42f, 1}, 0.15f, {0, 0, 0}, false},
    {"manga", {0.22f, 0.22f, 0.25f, 1}, 0.05f, {0, 0, 0}, false},
    {"llama", {0.55f, 0.75f, 1.0f, 1}, 0, {0, 0, 0}, true},
    {"fogonazo", {1.0f, 0.85f, 0.45f, 1}, 0, {0, 0, 0}, true},
    // The electric lock's case and its two lights, off (red) and on (green).
    {"caja_de_fusibles", {0.3f, 0.32f, 0.3f, 1}, 0.45f, {0, 0, 0}, false},
    {"rojo", {0.7f, 0.04f, 0.03f, 1}, 0.8f, {0.45f, 0.01f, 0.01f}, false},
    {"verde", {0.08f, 0.75f, 0.15f, 1}, 0.8f, {0.03f, 0.45f, 0.08f}, false},
};

// `c` must hold at least `n` floats. Three values get an opaque fourth, so the emission {0.12, 0,
// 0} becomes [0.12, 0, 0, 1]; with four the table's own alpha is kept.
Json colour(const float* c, int n) {
    Json a = Json::array();
    for (int i = 0; i < n; ++i) a.push_back(Rounding::hundredths(c[i]));
    if (n == 3) a.push_back(1);
    return a;
}

Json materialJson(const MaterialInfo& m) {
    Json j;
    j["shader"] = m.unlit ? "Unlit" : "Standard";
    j["colors"] = {{"_Color", colour(m.colour, 4)}};
    // One channel above zero is enough, as in llave_roja; with all three at zero the key is left
    // out.
    if (m.emission[0] > 0 || m.emission[1] > 0 || m.emission[2] > 0) j["colors"]["_EmissionColor"] = colour(m.emission, 3);
    if (!m.unlit) j["floats"] = {{"_Glossiness", Rounding::hundredths(m.gloss)}};
    return j;
}

Json vector3(const glm::vec3& v) {
    return Json::array({Rounding::metres(v.x), Rounding::metres(v.y), Rounding::metres(v.z)});
}

// Remembers the first failure: once ok_ is false, later calls return at once, writing nothing and
// leaving the first error text in place. This lets writeAll() ignore the results inside its loops.
// It holds references, so the folder and the error string must outlive it.
class Writer {
public:
    Writer(OutputFolder& out, std::string& error) : out_(out), error_(error) {}
    bool operator()(const std::string& file, const Json& j, bool indented) {
        if (!ok_) return false;
        const std::string text = (indented ? j.dump(2) : j.dump()) + "\n";
        ok_ = AtomicFile::write(out_.path() / file, text, error_);
        if (ok_) out_.wrote(file);
        return ok_;
    }

private:
    OutputFolder& out_;
    std::string& error_;
    bool ok_ = true;
};

}  // namespace

Json ModelCatalog::manifest() {
    Json manifest;
    manifest["format"] = {{"folder", assetFolder},
                          {"mesh", "*.mesh.json (one submesh per material, in the order listed)"},
                          {"material", "*.material.json"},
                          {"clip", "*.clip.json"},
                          {"controller", "*.controller.json"}};
    // An ordered_json keeps insertion order, so the models are listed in the order of
    // ItemShapes::all().
    Json models;
    for (const ItemShapes::Model& m : ItemShapes::all()) {
        Json j;
        j["file"] = meshFile(m.name);
        Json looks = Json::array();
        // Repeats must stay, since the position in this list is the submesh index: traba_electrica
        // lists caja_de_fusibles, rojo, rojo for its slots 0, 1 and 2.
        for (const std::string& mat : m.mesh.materials()) looks.push_back(asset(materialFile(mat)));
        j["materials"] = std::move(looks);
        // For caja_de_madera the corners span 0.37 by 0.255 by 0.315, so the centre is (0, 0.1275,
        // 0). A model that is not rested is off centre in other axes too: llama runs from z = 0 to
        // 0.115, which puts its centre at z = 0.0575.
        const glm::vec3 lo = m.mesh.min(), hi = m.mesh.max();
        // The box a collider takes: its size and its centre over the origin.
        j["bounds"] = {{"size", vector3(hi - lo)}, {"center", vector3((lo + hi) * 0.5f)}};
        if (!m.anchors.empty()) {
            Json anchors;
            for (const auto& [name, p] : m.anchors) anchors[name] = vector3(p);
            j["anchors"] = std::move(anchors);
        }
        j["use"] = m.use;
        models[m.name] = std::move(j);
    }
    manifest["models"] = std::move(models);
    Json looks;
    // These names are relative to the output folder, while the materials listed under a model
    // carry the assetFolder prefix.
    for (const MaterialInfo& m : materials) looks[m.name] = {{"file", materialFile(m.name)}};
    manifest["materials"] = std::move(looks);

    Json controllers;
    for (const HandMotion::Controller& c : HandMotion::controllers()) {
        // Starts as an array so that a controller no clip refers to gets [] and not null. Clips
        // are matched by controller name and keep the order of clips().
        Json states = Json::array();
        for (const HandMotion::ClipInfo& clip : HandMotion::clips())
            if (clip.controller == c.name)
                states.push_back({{"state", clip.state}, {"file", clip.file}, {"seconds", clip.length}, {"use", clip.use}});
        controllers[c.name] = {{"file", c.name + ".controller.json"}, {"model", c.model}, {"states", std::move(states)}};
    }
    Json hands = Json::array();
    for (const HandMotion::Holder& h : HandMotion::holders()) {
        Json j = {{"field", h.field}};
        // An empty model or controller name leaves its key out, so readers must accept an entry
        // with only a field.
        if (!h.model.empty()) j["model"] = h.model;
        if (!h.controller.empty()) j["controller"] = h.controller;
        hands.push_back(std::move(j));
    }
    manifest["hands"] = {{"animates", HandMotion::animated},
                         {"models", std::move(hands)},
                         {"controllers", std::move(controllers)}};
    return manifest;
}

bool ModelCatalog::writeAll(const std::filesystem::path& folder, std::string& error) {
    OutputFolder out(folder);
    if (!out.open(error)) return false;
    Writer write(out, error);
    for (const ItemShapes::Model& m : ItemShapes::all()) write(meshFile(m.name), m.mesh.toJson(), false);
    // Goes through the table, not the shapes, so verde gets its file although no shape is built
    // with it.
    for (const MaterialInfo& m : materials) write(materialFile(m.name), materialJson(m), true);
    for (const HandMotion::Controller& c : HandMotion::controllers())
        write(c.name + ".controller.json", HandMotion::controllerJson(c, assetFolder), true);
    for (const HandMotion::ClipInfo& clip : HandMotion::clips()) write(clip.file, HandMotion::clipJson(clip), false);
    // The one result that needs checking: it is false if this write or any earlier one failed. A
    // failed run therefore returns before removeStale() and clears nothing.
    if (!write("manifest.json", manifest(), true)) return false;
    out.removeStale();
    return true;
}

}  // namespace tools::models
