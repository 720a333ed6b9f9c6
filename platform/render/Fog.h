#pragma once

#include "platform/core/Color.h"
#include "platform/core/ComponentClass.h"

namespace platform {

class Camera;
class Engine;

enum class FogMode { Linear, Exponential };

// Distance fog: surfaces fade toward `color` with their distance from the
// camera, linearly from `start` to `end` metres, or as exp(-density x distance).
// The fog on the rendering camera's object is used; without one, the first
// enabled fog on an object active in the scene (a scene settings object).
//
// Scene data: "mode" ("Linear", "Exponential"), "color", "start", "end", "density".
class Fog : public Component {
public:
    static void declare(ClassBuilder<Fog>& c);

    FogMode mode = FogMode::Linear;
    Color color{0, 0, 0, 1};
    float start = 2;
    float end = 30;
    float density = 0.05f;

    static Fog* forCamera(const Engine& engine, const Camera* camera);
};

}  // namespace platform
