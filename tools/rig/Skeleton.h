#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "tools/rig/LowPolyMesh.h"

namespace tools::rig {

// The enemy's jointed body: bones in parent-first order, each with its
// offset from its parent (its origin is the joint it turns about), its
// collider, mass, ragdoll joint and look. He stands with his feet on the
// origin, facing +z, his left towards -x.
class Skeleton {
public:
    enum class Shape { Capsule, Box, Sphere };
    enum class JointKind { None, ConeTwist, Hinge };

    struct Bone {
        std::string name;
        int parent = -1;
        glm::vec3 offset{0};
        Shape shape = Shape::Capsule;
        glm::vec3 colliderCentre{0};
        glm::vec3 size{0};  // box: full size; capsule: radius, height (caps counted); sphere: radius
        float mass = 1;
        JointKind joint = JointKind::None;
        glm::vec3 axis{0, 1, 0};  // the joint's main axis in the bone's own space
        float swing1 = 0, swing2 = 0, twist = 0;  // cone-twist, degrees
        float minAngle = 0, maxAngle = 0;          // hinge, degrees
        bool agarrable = false;  // the player may take hold of it when he lies knocked out
        std::string mesh;        // the stem of its mesh file; mirrored bones share one
    };

    static const Skeleton& enemy();

    const std::vector<Bone>& bones() const { return bones_; }
    int index(const std::string& name) const;
    // Path of names from the rig's root object, "Cadera/Columna/Pecho".
    std::string path(int bone) const;
    // Where the bone's origin stands in the rest pose, from the root.
    glm::vec3 restPosition(int bone) const;
    float totalMass() const;

    // The look of each mesh stem, in its bone's own space.
    static LowPolyMesh meshFor(const std::string& stem);
    // The weapon in his right hand and its place in the hand.
    static LowPolyMesh weapon();
    static glm::vec3 weaponOffset() { return {0, -0.085f, 0.0f}; }
    static glm::vec3 weaponTurn() { return {20, 0, 0}; }

private:
    std::vector<Bone> bones_;
};

}  // namespace tools::rig
