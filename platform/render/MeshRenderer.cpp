/*
 * Holds the mesh and the materials that are drawn at an object. On creation the assets named in
 * scene data become the drawn mesh and material list; after that the setters replace them.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/MeshPrimitives.h"

namespace platform {

void MeshRenderer::declare(ClassBuilder<MeshRenderer>& c) {
    c.field("mesh", &MeshRenderer::meshAsset).field("materials", &MeshRenderer::materialAssets);
}

void MeshRenderer::onCreate() {
    // A mesh set before creation wins over the one named in scene data; the materials below follow
    // the same rule.
    if (!mesh_) {
        if (meshAsset.value) {
            mesh_ = meshAsset.value;
        } else if (!meshAsset.path.empty()) {
            // Already reported when the scene was read.
            static const std::shared_ptr<Mesh> placeholder = MeshPrimitives::make("box");
            mesh_ = placeholder;
            meshPlaceholder_ = true;
        }
    }
    if (materials_.empty() && !materialAssets.empty()) {
        // An unnamed entry stays as null, so later materials keep their slot and submesh.
        for (auto& a : materialAssets)
            materials_.push_back(a.value ? a.value : (a.path.empty() ? nullptr : Material::placeholder()));
    }
}

void MeshRenderer::setMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    meshPlaceholder_ = false;
}

void MeshRenderer::setMaterials(std::vector<std::shared_ptr<Material>> materials) { materials_ = std::move(materials); }

std::shared_ptr<Material> MeshRenderer::material(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(materials_.size())) return nullptr;
    return materials_[static_cast<size_t>(slot)];
}

void MeshRenderer::setMaterial(int slot, std::shared_ptr<Material> material) {
    if (slot < 0) return;
    // Slots added in between are null.
    if (slot >= static_cast<int>(materials_.size())) materials_.resize(static_cast<size_t>(slot) + 1);
    materials_[static_cast<size_t>(slot)] = std::move(material);
}

}  // namespace platform
