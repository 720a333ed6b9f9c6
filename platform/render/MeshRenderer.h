#pragma once

#include <memory>
#include <vector>

#include "platform/core/ComponentClass.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace platform {

// Draws a mesh at its object with one material per submesh (slot i draws
// submesh i; slots beyond the submeshes draw nothing). Materials are shared
// objects: replacing a slot changes this renderer only, while changing a
// material's values changes every renderer that holds it. An empty list of
// materials draws nothing.
//
// Scene data: "mesh" (a primitive name, "box"..., or a mesh file
// "meshes/x.json"), "materials" (material files "materials/x.json").
// A mesh or material named there that cannot be loaded is a warning at load
// and is drawn as the magenta placeholder.
class MeshRenderer : public Component {
public:
    static void declare(ClassBuilder<MeshRenderer>& c);

    // What scene data named; read once when the component is created.
    Asset<Mesh> meshAsset;
    std::vector<Asset<Material>> materialAssets;

    // The mesh drawn: the named one, the placeholder when it was missing,
    // or none when nothing was named.
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<Mesh> mesh);
    bool meshIsPlaceholder() const { return meshPlaceholder_; }

    const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }
    void setMaterials(std::vector<std::shared_ptr<Material>> materials);
    int materialCount() const { return static_cast<int>(materials_.size()); }
    // Slot 0 when there is one, else none.
    std::shared_ptr<Material> material() const { return material(0); }
    std::shared_ptr<Material> material(int slot) const;
    // A slot past the end grows the list; none in a slot draws nothing there.
    void setMaterial(int slot, std::shared_ptr<Material> material);
    void setMaterial(std::shared_ptr<Material> material) { setMaterial(0, std::move(material)); }

protected:
    void onCreate() override;

private:
    std::shared_ptr<Mesh> mesh_;
    bool meshPlaceholder_ = false;
    std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace platform
