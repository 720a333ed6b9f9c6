#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/ComponentClass.h"

namespace platform {

enum class LightKind { Point, Spot, Ambient };

// A light that shines while it is enabled and its object is active in the
// scene. Point and spot lights reach `range` metres and fade to nothing
// there; a spot shines along its object's forward axis in a cone of
// `spotAngle` degrees (the full opening); an ambient light lights every
// surface evenly wherever it sits.
//
// A point or spot light with `occluders` (layer names) is stopped by the
// opaque surfaces drawn on those layers, the walls and floors of a house:
// it lights only what lies within the box they enclose around it (see
// LightReach), worked out where the light stands and again when it moves.
//
// Scene data: "kind" ("Point", "Spot", "Ambient"), "color", "intensity",
// "range", "spotAngle", "occluders".
class Light : public Component {
public:
    static void declare(ClassBuilder<Light>& c);

    LightKind kind = LightKind::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    std::vector<std::string> occluders;
};

}  // namespace platform
