/*
 * Holds the parts and materials of a jointed figure and works out which materials each part is
 * drawn with. Scene data fills partData and materialAssets, and onCreate turns them into the
 * meshes and materials used from then on. Each change to the material list raises
 * materialsVersion_, which tells drawnMaterials that its per-part lists are out of date. New code
 * that changes materials_ must raise it too, or parts keep their old look.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "platform/render/MeshPrimitives.h"

namespace platform {

// Reads every part even after an error, so one load reports all the faults. A rejected part keeps
// its default entry, so later parts keep their index.
bool FieldCodec<std::vector<SkinnedMeshRenderer::Part>>::read(const Json& j, std::vector<SkinnedMeshRenderer::Part>& out,
                                                              FieldReader& r) {
    if (!j.is_array()) {
        r.error(std::string("expected a list of parts, found ") + jsonTypeName(j));
        return false;
    }
    if (j.size() > SkinnedMeshRenderer::maxParts) {
        r.error("more than " + std::to_string(SkinnedMeshRenderer::maxParts) + " parts");
        return false;
    }
    // Filled in place: the bone references resolve into these entries later.
    out.clear();
    out.resize(j.size());
    bool ok = true;
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& p = j[i];
        const std::string at = "part " + std::to_string(i + 1) + ": ";
        if (!p.is_object()) {
            r.error(at + "expected an object with \"bone\" and \"mesh\", found " + jsonTypeName(p));
            ok = false;
            continue;
        }
        // Unknown and missing keys are all reported before the part is given up.
        bool sound = true;
        for (auto it = p.begin(); it != p.end(); ++it)
            if (it.key() != "bone" && it.key() != "mesh") {
                r.error(at + "unknown key '" + it.key() + "' (keys: bone, mesh)");
                sound = false;
            }
        for (const char* required : {"bone", "mesh"})
            if (!p.contains(required) || !p[required].is_string()) {
                r.error(at + "\"" + required + "\" must be given as a text");
                sound = false;
            }
        if (!sound) {
            ok = false;
            continue;
        }
        // The read stands left of && so that it runs even when ok is already false.
        ok = FieldCodec<Ref<SceneObject>>::read(p["bone"], out[i].bone, r) && ok;
        ok = FieldCodec<Asset<Mesh>>::read(p["mesh"], out[i].mesh, r) && ok;
    }
    return ok;
}

void SkinnedMeshRenderer::declare(ClassBuilder<SkinnedMeshRenderer>& c) {
    c.field("parts", &SkinnedMeshRenderer::partData).field("materials", &SkinnedMeshRenderer::materialAssets);
}

// A part that names no mesh keeps a null one and has no submeshes to draw.
void SkinnedMeshRenderer::onCreate() {
    meshes_.assign(partData.size(), nullptr);
    for (size_t i = 0; i < partData.size(); ++i) {
        const Asset<Mesh>& a = partData[i].mesh;
        if (a.value) {
            meshes_[i] = a.value;
        } else if (!a.path.empty()) {
            // Already reported when the scene was read.
            static const std::shared_ptr<Mesh> placeholder = MeshPrimitives::make("box");
            meshes_[i] = placeholder;
        }
    }
    // Materials already set by code win over those from scene data. An asset that was named but
    // has no value becomes the placeholder, while an unnamed one stays null and draws nothing;
    // either way it keeps its slot.
    if (materials_.empty() && !materialAssets.empty()) {
        for (auto& a : materialAssets)
            materials_.push_back(a.value ? a.value : (a.path.empty() ? nullptr : Material::placeholder()));
        ++materialsVersion_;
    }
}

SceneObject* SkinnedMeshRenderer::bone(size_t part) const {
    return part < partData.size() ? partData[part].bone.get() : nullptr;
}

// Returns a reference, so an index out of range needs a lasting null pointer to refer to.
const std::shared_ptr<Mesh>& SkinnedMeshRenderer::mesh(size_t part) const {
    static const std::shared_ptr<Mesh> none;
    return part < meshes_.size() ? meshes_[part] : none;
}

void SkinnedMeshRenderer::setMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ++materialsVersion_;
}

std::shared_ptr<Material> SkinnedMeshRenderer::material(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(materials_.size())) return nullptr;
    return materials_[static_cast<size_t>(slot)];
}

// Growing fills the gap with null and can change the slots of all parts. With 4 parts and 1
// material every part uses slot 0; setting slot 3 makes 4 materials, so each part takes its own
// slot and parts 1 and 2 draw nothing.
void SkinnedMeshRenderer::setMaterial(int slot, std::shared_ptr<Material> material) {
    if (slot < 0) return;
    if (slot >= static_cast<int>(materials_.size())) materials_.resize(static_cast<size_t>(slot) + 1);
    materials_[static_cast<size_t>(slot)] = std::move(material);
    ++materialsVersion_;
}

int SkinnedMeshRenderer::slotOf(size_t part) const {
    return materials_.size() >= partData.size() ? static_cast<int>(part) : 0;
}

// The returned list belongs to the cache, and a later call may rewrite it.
const std::vector<std::shared_ptr<Material>>& SkinnedMeshRenderer::drawnMaterials(size_t part) const {
    static const std::vector<std::shared_ptr<Material>> nothing;
    if (part >= partData.size()) return nothing;
    if (drawn_.size() != partData.size()) drawn_.assign(partData.size(), {});
    Drawn& d = drawn_[part];
    const Mesh* m = mesh(part).get();
    const size_t submeshes = m ? m->submeshes.size() : 0;
    // Versions start at 1 here and at 0 in a fresh entry, so the first call always fills the list.
    // The submesh count is compared as well because a mesh can be edited in place under the same
    // pointer.
    if (d.materialsVersion != materialsVersion_ || d.mesh != m || d.submeshes != submeshes) {
        d.list.clear();
        if (std::shared_ptr<Material> chosen = material(slotOf(part)))
            d.list.assign(submeshes, chosen);
        d.materialsVersion = materialsVersion_;
        d.mesh = m;
        d.submeshes = submeshes;
    }
    return d.list;
}

}  // namespace platform
