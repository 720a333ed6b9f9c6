#pragma once

#include <epoxy/gl.h>

#include <array>
#include <unordered_map>
#include <vector>

#include "platform/render/gl/SceneView.h"

namespace platform {

class GlDevice;
class GlProgram;
class Material;
struct ShaderEntry;

// Draws the 3D view into the device's view image: opaque surfaces, then
// alpha-blended ones from far to near, then particles. Each surface is lit by
// the ambient light and by the few point and spot lights that reach it: those
// whose range and reach box (the walls and floors around them) meet the
// surface's box, the strongest first. Per-frame values are set once a frame
// in each program, and state already in place is not set again.
class SceneDrawer {
public:
    static constexpr int maxLightsPerDraw = 4;
    using LightPick = std::array<int, maxLightsPerDraw>;

    explicit SceneDrawer(GlDevice& device);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Returns how many renderers were drawn (inside the view).
    int draw(const SceneView& view);
    // Of the last draw: material slots drawn, their triangles and the lights
    // they were given, all told.
    int drawCalls() const { return drawCalls_; }
    long triangles() const { return triangles_; }
    int lightsGiven() const { return lightsGiven_; }

    // The lights of `view` (indices) that reach `bounds`, the strongest
    // there first; returns how many.
    static int pickLights(const SceneView& view, const WorldBox& bounds, LightPick& out);
    // Whether a surface in `bounds` reaches outside the box of one of the n
    // lights picked, so that the shader must clip those lights per pixel.
    static bool needsClip(const SceneView& view, const WorldBox& bounds, const LightPick& pick, int n);

private:
    struct Draw {
        const SceneView::Item* item;
        int slot;
        float depth;
        float nearest;  // from the eye to the nearest point of its box
        int lights;  // how many it is given, the first of `pick`
        bool clip;   // whether some of them reach only part of it
        bool spots;  // whether some of them are spots (else no cone to work out)
        LightPick pick;
    };
    // Where a program keeps the values this drawer sets, found once.
    struct ProgramState {
        unsigned frame = 0;  // the frame its per-frame values were set in
        GLint model = -1, normalMatrix = -1, viewProjection = -1, cameraPosition = -1, ambient = -1, fogColor = -1,
              fogParams = -1, time = -1;
        GLint lightPosition = -1, lightColor = -1, lightDirection = -1, reachMin = -1, reachMax = -1;
        int lights = -1;  // how many lights it holds now; -1 before any
        LightPick lightIndex{};
    };
    ProgramState& state(const GlProgram& program);
    void drawSurface(const SceneView& view, const Draw& d);
    void setFrameUniforms(const ProgramState& s, const SceneView& view);
    void setLights(ProgramState& s, const SceneView& view, const LightPick& pick, int n);
    void drawParticles(const SceneView& view);

    GlDevice& device_;
    GLuint particleVao_ = 0, particleVbo_ = 0;
    std::vector<float> particleVertices_;
    std::unordered_map<const GlProgram*, ProgramState> programs_;
    // A surface shader's programs by number of lights, found once.
    // Per light count, clipping to the reach or not, fog mode (none, linear,
    // exponential), whether "_MainTex" is plain white and whether any of the
    // lights is a spot.
    static constexpr int variantCount = (maxLightsPerDraw + 1) * 2 * 3 * 2 * 2;
    std::unordered_map<const ShaderEntry*, std::array<GlProgram*, variantCount>> variants_;
    std::vector<Draw> opaque_, blended_;
    unsigned frame_ = 0;
    // What the last draw left bound, to skip setting it again.
    const GlProgram* boundProgram_ = nullptr;
    const Material* boundMaterial_ = nullptr;
    unsigned boundMaterialVersion_ = 0;
    GLuint boundVao_ = 0;
    GLenum frontFace_ = 0;
    int drawCalls_ = 0;
    long triangles_ = 0;
    int lightsGiven_ = 0;
};

}  // namespace platform
