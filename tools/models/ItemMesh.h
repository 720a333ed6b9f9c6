#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "tools/rig/LowPolyMesh.h"

namespace tools::models {

// An item's look: closed low-poly pieces grouped by material, one submesh per
// material in the order they were first used. Pieces may overlap but never
// share an edge, so every piece stays closed on its own.
class ItemMesh {
public:
    using Ring = rig::LowPolyMesh::Ring;

    // The pieces drawn with `material` from now on; a flat part has a normal
    // of its own on every face (boxes, planks), a smooth one shares them
    // around its rings (bottles, shafts).
    ItemMesh& use(const std::string& material, bool flat = false);
    // Like `use`, but the pieces from now on form a submesh of their own even
    // when the material is already used: a slot the game recolours alone.
    ItemMesh& slot(const std::string& material, bool flat = false);

    // A box from its centre and half extents, turned by `turn` (Euler
    // degrees about its centre, as the engine turns objects).
    ItemMesh& box(const glm::vec3& centre, const glm::vec3& half, const glm::vec3& turn = glm::vec3(0));
    // A round bar from one end to the other; the radius may narrow towards `to`.
    ItemMesh& bar(const glm::vec3& from, const glm::vec3& to, float radius, int sides, float radiusAtEnd = -1);
    // Rings along a line (see LowPolyMesh::addLoft).
    ItemMesh& loft(const std::vector<Ring>& rings, int sides, const glm::vec3& u, const glm::vec3& v, float turn = 0);
    // A ring of bars around `centre` in the plane of u and v: a key's bow.
    ItemMesh& hoop(const glm::vec3& centre, const glm::vec3& u, const glm::vec3& v, float radius, float thickness,
                   int segments);

    // A line of bars through `points`, each reaching a little past its
    // corners so that the joints overlap.
    ItemMesh& polyline(const std::vector<glm::vec3>& points, float radius, int sides);
    // Moves every piece made so far.
    void translate(const glm::vec3& offset);

    // Every corner, for bounds.
    std::vector<glm::vec3> corners() const;
    glm::vec3 min() const;
    glm::vec3 max() const;
    // The material of each submesh, in order (a material may repeat for slots).
    const std::vector<std::string>& materials() const { return materials_; }

    // The mesh file: positions and one submesh per material, or per slot.
    nlohmann::ordered_json toJson() const;

private:
    struct Part {
        std::string material;
        bool flat = false;
        int submesh = 0;
        std::vector<glm::vec3> positions;
        std::vector<std::uint32_t> triangles;
    };
    Part& current();

    std::vector<Part> parts_;
    std::vector<std::string> materials_;
    int current_ = -1;
};

}  // namespace tools::models
