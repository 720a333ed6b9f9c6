#pragma once

#include <memory>
#include <vector>

#include "platform/core/ComponentClass.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace platform {

// Draws a jointed figure: several meshes, each bound rigidly to a bone (an
// ordinary scene object that animation or physics moves), with one list of
// materials for the whole figure. Each frame every part is drawn at its
// bone's world transform, in the bone's own space; where the renderer's own
// object stands does not matter, only whether it is active. A part whose bone
// is gone is skipped. Inactive bones still draw: the bones are the figure's
// joints, not its visibility.
//
// Materials: with at least as many materials as parts, part i draws with
// slot i; with fewer, every part draws with slot 0, so one material dresses
// the whole figure and replacing the list re-dresses all of it at once. A
// part draws every submesh of its mesh with its one material. A part whose
// material is none, or an empty list, draws nothing.
//
// Scene data:
//   "parts": [ { "bone": "Cadera/Columna", "mesh": "meshes/x.json" }, ... ]
//       bone: a path to an object, as other references (required);
//       mesh: a primitive name or a mesh file (required).
//   "materials": [ "materials/x.json", ... ]
// A bone that points nowhere is a load error; a mesh or material that cannot
// be loaded is a warning and is drawn as the magenta placeholder.
class SkinnedMeshRenderer : public Component {
public:
    // More parts than this in scene data is a load error.
    static constexpr size_t maxParts = 1024;

    struct Part {
        Ref<SceneObject> bone;
        Asset<Mesh> mesh;
    };

    static void declare(ClassBuilder<SkinnedMeshRenderer>& c);

    // What scene data named; read once when the component is created.
    std::vector<Part> partData;
    std::vector<Asset<Material>> materialAssets;

    size_t partCount() const { return partData.size(); }
    // None once the bone is gone.
    SceneObject* bone(size_t part) const;
    // The named mesh, the placeholder when it was missing, or none.
    const std::shared_ptr<Mesh>& mesh(size_t part) const;

    const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }
    void setMaterials(std::vector<std::shared_ptr<Material>> materials);
    int materialCount() const { return static_cast<int>(materials_.size()); }
    std::shared_ptr<Material> material(int slot) const;
    // A slot past the end grows the list.
    void setMaterial(int slot, std::shared_ptr<Material> material);

    // The slot that part draws with, by the rule above.
    int slotOf(size_t part) const;
    // What the part's submeshes are drawn with, one entry per submesh; empty
    // when the part draws nothing. Kept until the materials or the mesh change.
    const std::vector<std::shared_ptr<Material>>& drawnMaterials(size_t part) const;

protected:
    void onCreate() override;

private:
    std::vector<std::shared_ptr<Mesh>> meshes_;
    std::vector<std::shared_ptr<Material>> materials_;
    struct Drawn {
        std::vector<std::shared_ptr<Material>> list;
        unsigned materialsVersion = 0;
        const Mesh* mesh = nullptr;
        size_t submeshes = 0;
    };
    mutable std::vector<Drawn> drawn_;
    unsigned materialsVersion_ = 1;
};

// The parts in scene data: a list of objects with a bone and a mesh each.
template <>
struct FieldCodec<std::vector<SkinnedMeshRenderer::Part>> {
    static const char* name() { return "list of parts"; }
    static bool read(const Json& j, std::vector<SkinnedMeshRenderer::Part>& out, FieldReader& r);
};

}  // namespace platform
