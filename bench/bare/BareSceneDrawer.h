#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"

namespace platform {
class Engine;
class Mesh;
}  // namespace platform

namespace bench {

// The floor a renderer is measured against: the same meshes and submeshes of
// a scene drawn with plain GL and one simple lit shader (an ambient term and
// one point light at the eye), into a 1280x720 image with depth that is then
// copied to the window, and over it the interface's visible quads of the
// engine's last frame, tinted pictures blended as the engine blends them.
// Nothing else: no materials, no textures on surfaces, no fog.
class BareSceneDrawer {
public:
    // Uploads every mesh of the scene's mesh renderers; needs a current context.
    explicit BareSceneDrawer(platform::Engine& engine);
    ~BareSceneDrawer();
    BareSceneDrawer(const BareSceneDrawer&) = delete;
    BareSceneDrawer& operator=(const BareSceneDrawer&) = delete;

    // Draws the submeshes of what lies inside the view, near first, and
    // copies the image to the window's framebuffer (width x height).
    void draw(const glm::mat4& view, const glm::mat4& projection, platform::vec3 eye, int width, int height);

    int drawCalls() const { return drawCalls_; }
    int overlayQuads() const { return static_cast<int>(quads_.size()); }
    long triangles() const { return triangles_; }

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        std::vector<std::pair<GLsizei, GLsizei>> submeshes;  // first index, count
    };
    struct Quad {
        float x0, y0, x1, y1, u0, v0, u1, v1;
        float color[4];
        GLuint texture;  // 0: plain colour
    };
    struct Item {
        const GpuMesh* mesh;
        int submesh;
        glm::mat4 model;
        glm::mat3 normalMatrix;
        platform::vec3 centre;
        float radius;
        platform::vec3 boxMin, boxMax;  // its box in the world
    };

    // The visible quads of the engine's overlay as it stands, and their pictures.
    void takeOverlay(platform::Engine& engine);
    void drawOverlay();

    std::unordered_map<const platform::Mesh*, GpuMesh> meshes_;
    std::vector<Item> items_;
    std::vector<Quad> quads_;
    std::vector<GLuint> textures_;
    std::vector<float> quadVertices_;
    GLuint overlayProgram_ = 0, overlayVao_ = 0, overlayVbo_ = 0;
    GLint windowSizeAt_ = -1, useImageAt_ = -1;
    platform::vec2 windowSize_{0};
    GLuint program_ = 0, framebuffer_ = 0, color_ = 0, depth_ = 0;
    GLint modelAt_ = -1, normalAt_ = -1, viewProjectionAt_ = -1, eyeAt_ = -1;
    int width_ = 0, height_ = 0;
    int drawCalls_ = 0;
    long triangles_ = 0;
};

}  // namespace bench
