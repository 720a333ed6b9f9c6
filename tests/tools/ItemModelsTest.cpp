// The items' generated models and the hands' animators: every mesh read by
// the mesh reader, closed, finite, of an item's size and lying on its
// origin; every item template and every in-hand model drawing its own model
// with a collider sized to it; every in-hand clip keying the held item and
// ending where it is held.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Mesh.h"
#include "tests/tools/GeneratedFolder.h"

namespace {

using platform::AnimationClip;
using platform::vec3;
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

fs::path generatedModels() { return fs::path(ENCERRADO_GENERATED_DIR) / "models"; }
fs::path assetsFolder() { return fs::path(ENCERRADO_GENERATED_DIR).parent_path(); }
const char* folder = "generated/models/";

Json readJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return nullptr;
    return Json::parse(in, nullptr, false);
}

vec3 vector3(const Json& j) { return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()}; }

// Edges that are not walked exactly once each way, by where their ends are.
int openEdges(const platform::Mesh& mesh) {
    using Point = std::tuple<float, float, float>;
    std::map<std::pair<Point, Point>, int> edges;
    for (const auto& sub : mesh.submeshes)
        for (size_t i = 0; i + 2 < sub.size(); i += 3)
            for (int k = 0; k < 3; ++k) {
                const vec3 a = mesh.positions[sub[i + k]], b = mesh.positions[sub[i + (k + 1) % 3]];
                ++edges[{{a.x, a.y, a.z}, {b.x, b.y, b.z}}];
            }
    int open = 0;
    for (const auto& [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1) ++open;
    }
    return open;
}

double volumeOf(const platform::Mesh& mesh) {
    double volume = 0;
    for (const auto& sub : mesh.submeshes)
        for (size_t i = 0; i + 2 < sub.size(); i += 3) {
            const vec3 a = mesh.positions[sub[i]], b = mesh.positions[sub[i + 1]], c = mesh.positions[sub[i + 2]];
            volume += glm::dot(a, glm::cross(b, c)) / 6.0;
        }
    return volume;
}

class ItemModels : public ::testing::Test {
protected:
    Json manifest_ = readManifest(generatedModels());

    std::shared_ptr<platform::Mesh> mesh(const std::string& model) {
        std::string error;
        auto m = platform::Mesh::load(generatedModels() / manifest_["models"][model]["file"].get<std::string>(), error);
        EXPECT_NE(m, nullptr) << model << ": " << error;
        return m;
    }
};

TEST_F(ItemModels, EveryMeshIsClosedFiniteFacesOutAndIsTheSizeOfItsItem) {
    ASSERT_TRUE(manifest_.is_object());
    // The items of the house and of the way out, and what the hands show.
    for (const char* model : {"llave_oxidada", "llave_roja", "llave_azul", "martillo", "pinza", "tenaza", "soplete",
                              "codigo", "caja_de_madera", "escopeta", "cartucho", "bambu", "dardo", "botella_1",
                              "botella_2", "botella_3", "vestimenta", "camara_fotografica", "mano"})
        EXPECT_TRUE(manifest_["models"].contains(model)) << model;
    for (const auto& [name, entry] : manifest_["models"].items()) {
        SCOPED_TRACE(name);
        auto m = mesh(name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->validate(), "");
        ASSERT_GE(m->triangleCount(), 8u);
        for (const vec3& p : m->positions) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_EQ(openEdges(*m), 0) << "edges without their twin";
        EXPECT_GT(volumeOf(*m), 0) << "faces point inwards";
        // One submesh per material, every material a file of the set.
        ASSERT_EQ(m->submeshes.size(), entry["materials"].size());
        for (const auto& sub : m->submeshes) EXPECT_FALSE(sub.empty());
        for (const auto& mat : entry["materials"]) {
            const std::string path = mat.get<std::string>();
            ASSERT_EQ(path.rfind(folder, 0), 0u) << path;
            const Json material = readJson(assetsFolder() / path);
            ASSERT_TRUE(material.is_object()) << path;
            EXPECT_TRUE(material["colors"].contains("_Color")) << path;
        }
        // Between a dart's tuft and a shotgun, and the bounds the manifest gives.
        const vec3 size = m->boundsMax() - m->boundsMin();
        EXPECT_LT(std::max({size.x, size.y, size.z}), 1.2f);
        EXPECT_GT(std::max({size.x, size.y, size.z}), 0.015f);
        EXPECT_LT(glm::distance(size, vector3(entry["bounds"]["size"])), 2e-4f);
        EXPECT_LT(glm::distance((m->boundsMin() + m->boundsMax()) * 0.5f, vector3(entry["bounds"]["center"])), 2e-4f);
        if (name == "llama" || name == "fogonazo") continue;  // they hang from their base
        // Lying on its origin, centred across it.
        EXPECT_NEAR(m->boundsMin().y, 0, 1e-4f);
        EXPECT_NEAR(m->boundsMin().x + m->boundsMax().x, 0, 2e-4f);
        EXPECT_NEAR(m->boundsMin().z + m->boundsMax().z, 0, 2e-4f);
    }
}

TEST_F(ItemModels, ItemsAreToldApartByTheirShape) {
    // A key is long and flat, a bottle tall, a shotgun a metre long.
    auto size = [&](const char* model) {
        auto m = mesh(model);
        return m ? m->boundsMax() - m->boundsMin() : vec3(0);
    };
    const vec3 llave = size("llave_azul"), botella = size("botella_1"), escopeta = size("escopeta"),
               codigo = size("codigo");
    EXPECT_GT(llave.x, 5 * llave.y);
    EXPECT_GT(botella.y, 3 * botella.x);
    EXPECT_GT(escopeta.z, 0.9f);
    EXPECT_LT(codigo.y, 0.005f);
    // The three bottles differ in shape, not only in colour.
    const vec3 b2 = size("botella_2"), b3 = size("botella_3");
    EXPECT_GT(glm::distance(botella, b2), 0.05f);
    EXPECT_GT(glm::distance(b2, b3), 0.03f);
    // Keys of colour share the corroded key's shape and differ in material.
    auto m1 = mesh("llave_roja"), m2 = mesh("llave_azul");
    ASSERT_TRUE(m1 && m2);
    EXPECT_EQ(m1->positions, m2->positions);
    EXPECT_NE(manifest_["models"]["llave_roja"]["materials"], manifest_["models"]["llave_azul"]["materials"]);
}

// Each item template draws its own model and its box collider is the
// model's box: the view ray finds the item where it is drawn.
TEST_F(ItemModels, EveryItemTemplateDrawsItsModelInsideItsCollider) {
    int templates = 0;
    for (const auto& file : fs::directory_iterator(assetsFolder() / "templates" / "objetos")) {
        SCOPED_TRACE(file.path().filename().string());
        const Json t = readJson(file.path());
        ASSERT_TRUE(t.is_object());
        ++templates;
        const Json *renderer = nullptr, *collider = nullptr;
        for (const auto& c : t["components"]) {
            if (c["type"] == "MeshRenderer") renderer = &c;
            if (c["type"] == "BoxCollider") collider = &c;
        }
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(collider, nullptr);
        EXPECT_FALSE(t.contains("children")) << "the model is the whole look";
        const std::string path = (*renderer)["mesh"].get<std::string>();
        ASSERT_EQ(path.rfind(folder, 0), 0u) << path;
        std::string model = path.substr(std::string(folder).size());
        model = model.substr(0, model.find(".mesh.json"));
        ASSERT_TRUE(manifest_["models"].contains(model)) << model;
        const Json& entry = manifest_["models"][model];
        EXPECT_EQ((*renderer)["materials"], entry["materials"]);
        const vec3 size = vector3((*collider)["size"]), centre = vector3((*collider)["center"]);
        const vec3 modelSize = vector3(entry["bounds"]["size"]), modelCentre = vector3(entry["bounds"]["center"]);
        for (int a = 0; a < 3; ++a) {
            // It holds the model, and no more than a centimetre beyond it.
            EXPECT_LE(centre[a] - size[a] / 2, modelCentre[a] - modelSize[a] / 2 + 1e-4f) << "axis " << a;
            EXPECT_GE(centre[a] + size[a] / 2, modelCentre[a] + modelSize[a] / 2 - 1e-4f) << "axis " << a;
            EXPECT_LE(size[a], modelSize[a] + 0.0101f) << "axis " << a;
        }
    }
    EXPECT_GE(templates, 9);
}

// The hands' template has the sixteen models in the order the hands take
// them, each drawing its item under "Modelo" with the animator made for it.
TEST_F(ItemModels, TheHandsDrawEachModelWithItsAnimator) {
    const Json manos = readJson(assetsFolder() / "templates" / "jugador" / "manos.json");
    ASSERT_TRUE(manos.is_object());
    const Json& rows = manifest_["hands"]["models"];
    ASSERT_EQ(rows.size(), 16u);
    ASSERT_EQ(manos["children"].size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        const Json& child = manos["children"][i];
        SCOPED_TRACE(row["field"].get<std::string>());
        EXPECT_EQ(child["name"], row["field"]);
        if (!row.contains("controller")) {
            EXPECT_FALSE(child.contains("components")) << "shown without a state";
            continue;
        }
        ASSERT_TRUE(child["components"].is_array());
        EXPECT_EQ(child["components"][0]["type"], "Animator");
        const std::string controller = row["controller"].get<std::string>();
        EXPECT_EQ(child["components"][0]["controller"], folder + controller + ".controller.json");
        ASSERT_TRUE(child["children"].is_array());
        const Json& modelo = child["children"][0];
        EXPECT_EQ(modelo["name"], manifest_["hands"]["animates"]);
        const std::string model = row["model"].get<std::string>();
        EXPECT_EQ(modelo["components"][0]["mesh"], folder + model + ".mesh.json");
        EXPECT_EQ(modelo["components"][0]["materials"], manifest_["models"][model]["materials"]);
    }
}

// Every clip of the hands moves "Modelo" by position and rotation; it ends
// in the pose the item is held in ("Reposo"), and taking an item brings it
// up from below.
TEST_F(ItemModels, HandClipsStartFromBelowAndEndWhereTheItemIsHeld) {
    std::set<std::string> states;
    const std::string modelo = manifest_["hands"]["animates"].get<std::string>();
    for (const auto& [name, c] : manifest_["hands"]["controllers"].items()) {
        SCOPED_TRACE(name);
        std::string error;
        auto controller = platform::AnimatorController::load(generatedModels() / c["file"].get<std::string>(), error);
        ASSERT_NE(controller, nullptr) << error;
        ASSERT_EQ(controller->states.size(), c["states"].size());
        EXPECT_EQ(controller->states[static_cast<size_t>(controller->defaultState)].name, "Reposo");
        std::map<std::string, std::shared_ptr<AnimationClip>> clips;
        for (const auto& s : c["states"]) {
            const std::string state = s["state"].get<std::string>();
            states.insert(state);
            EXPECT_GE(controller->stateIndex(state), 0) << state;
            auto clip = AnimationClip::load(generatedModels() / s["file"].get<std::string>(), error);
            ASSERT_NE(clip, nullptr) << state << ": " << error;
            EXPECT_NEAR(clip->length, s["seconds"].get<double>(), 1e-9);
            EXPECT_FALSE(clip->loop) << state;
            clips[state] = clip;
        }
        auto track = [](const AnimationClip& clip, const std::string& path, AnimationClip::Channel channel) {
            for (const auto& t : clip.tracks)
                if (t.path == path && t.channel == channel) return &t;
            return static_cast<const AnimationClip::Track*>(nullptr);
        };
        const AnimationClip& reposo = *clips["Reposo"];
        const auto* restPosition = track(reposo, modelo, AnimationClip::Channel::Position);
        const auto* restRotation = track(reposo, modelo, AnimationClip::Channel::Rotation);
        ASSERT_TRUE(restPosition && restRotation);
        const vec3 held = vec3(AnimationClip::sample(*restPosition, 0));
        const platform::quat heldTurn = AnimationClip::toQuat(AnimationClip::sample(*restRotation, 0));
        for (const auto& [state, clip] : clips) {
            SCOPED_TRACE(state);
            // The same tracks in every state, so none leaves a part where another put it.
            ASSERT_EQ(clip->tracks.size(), reposo.tracks.size());
            const auto* p = track(*clip, modelo, AnimationClip::Channel::Position);
            const auto* r = track(*clip, modelo, AnimationClip::Channel::Rotation);
            ASSERT_TRUE(p && r);
            EXPECT_LT(glm::distance(vec3(AnimationClip::sample(*p, clip->length)), held), 1e-3f);
            const float turn = std::abs(glm::dot(AnimationClip::toQuat(AnimationClip::sample(*r, clip->length)), heldTurn));
            EXPECT_GT(turn, 0.9999f) << "ends turned as held";
            if (state.rfind("E_", 0) == 0) {
                EXPECT_LT(AnimationClip::sample(*p, 0).y, held.y - 0.1f) << "comes up from below";
            }
        }
    }
    for (const char* s : {"E_Bambu", "E_Martillo", "E_Pinza", "E_Codigo", "E_Llave", "E_Tenaza", "E_Caja", "E_Escopeta",
                          "D_Escopeta", "E_Agarrar", "E_Soplete", "C_Soplete", "S_Soplete", "E_Botella_1", "E_Botella_2",
                          "E_Botella_3"})
        EXPECT_TRUE(states.count(s)) << s;
}

// The torch burns only while it cuts, and the shotgun flashes only as it fires.
TEST_F(ItemModels, TheFlameBurnsWhileCuttingAndTheFlashLastsAMoment) {
    auto active = [&](const std::string& file, const std::string& path, double t) {
        std::string error;
        auto clip = AnimationClip::load(generatedModels() / file, error);
        EXPECT_NE(clip, nullptr) << error;
        if (!clip) return false;
        for (const auto& track : clip->tracks)
            if (track.path == path && track.channel == AnimationClip::Channel::Active)
                return AnimationClip::sample(track, t).x > 0.5f;
        ADD_FAILURE() << file << " has no track switching " << path;
        return false;
    };
    EXPECT_TRUE(active("mano_soplete_C_Soplete.clip.json", "Modelo/Llama", 1.0));
    EXPECT_FALSE(active("mano_soplete_C_Soplete.clip.json", "Modelo/Llama", 0.0));
    EXPECT_FALSE(active("mano_soplete_C_Soplete.clip.json", "Modelo/Llama", 2.6));
    for (const char* s : {"Reposo", "E_Soplete", "S_Soplete"})
        EXPECT_FALSE(active(std::string("mano_soplete_") + s + ".clip.json", "Modelo/Llama", 0.1)) << s;
    EXPECT_TRUE(active("mano_escopeta_D_Escopeta.clip.json", "Modelo/Fogonazo", 0.0));
    EXPECT_FALSE(active("mano_escopeta_D_Escopeta.clip.json", "Modelo/Fogonazo", 0.2));
    EXPECT_FALSE(active("mano_escopeta_E_Escopeta.clip.json", "Modelo/Fogonazo", 0.0));
}

}  // namespace
