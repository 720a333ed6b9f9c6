#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "tools/models/ItemMesh.h"

namespace tools::models {

// The looks of the house's items and of what the hands hold, built from
// bars, boxes and lofts. Each item rests on its origin (the lowest point at
// y = 0, centred across x and z) in the pose it lies in; long things that
// are aimed (the weapons, the dart) point along +z.
class ItemShapes {
public:
    struct Model {
        std::string name;  // the file stem
        std::string use;
        ItemMesh mesh;
        // Named points on the model, in its own space (the torch's nozzle,
        // the muzzle), for what the hands' clips hang there.
        std::map<std::string, glm::vec3> anchors;
    };

    // Every model, in a fixed order.
    static const std::vector<Model>& all();
    static const Model* find(const std::string& name);
};

}  // namespace tools::models
