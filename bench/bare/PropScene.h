#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace bench {

// The data of the physics benchmarks, shared by the engine's run and the
// bare Bullet program: a 24 by 24 metre storey of 4 by 4 rooms on a detailed
// triangle-mesh floor (a low ripple of 7,200 triangles), box walls and
// furniture, and boxes of two sizes spread over the rooms in layers.
struct PropScene {
    struct Block {
        glm::vec3 at, size;
    };
    struct Prop {
        glm::vec3 size;
        glm::vec3 rest;  // on the floor or on the prop below
        glm::vec3 drop;  // the same place, some way up
    };
    static constexpr float propMass = 1;
    static constexpr float angularDamping = 0.05f;  // a coefficient per second, as the engine takes it
    static constexpr float stepSeconds = 0.02f;
    static constexpr int substeps = 2;
    static constexpr float gravityY = -9.81f;
    static constexpr float sleepLinear = 0.5f, sleepAngular = 0.5f;

    std::vector<glm::vec3> floorVertices;
    std::vector<int> floorTriangles;
    std::vector<Block> blocks;
    std::vector<Prop> props;

    static PropScene house(int propCount);
};

}  // namespace bench
