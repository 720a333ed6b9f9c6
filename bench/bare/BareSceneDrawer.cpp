/*
 * Draws a snapshot of an engine's scene and interface with plain OpenGL. The constructor copies
 * meshes, transforms and overlay quads into GL buffers and flat lists, and later changes in the
 * engine are not seen. Each draw() culls the list against the view, sorts it near to far, renders
 * it into an off-screen framebuffer, copies the picture to the window and lays the overlay on top.
 * Construction, drawing and destruction all make GL calls, so each needs the context to be
 * current.
 */
#include "bench/bare/BareSceneDrawer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Image.h"
#include "platform/core/Overlay.h"
#include "platform/render/LightReach.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/window/Window.h"

namespace bench {

namespace {

// Normals have their own matrix, because u_model would tilt them under uneven scale. The attribute
// locations must match the pointers set up in the constructor.
const char* const vertexSource = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
out vec3 v_world;
out vec3 v_normal;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    gl_Position = u_viewProjection * world;
}
)";

// The one light sits at the eye and fades with distance: a surface facing it at distance 1 gets
// 0.05 + 0.8 / 2 = 0.45 in red. The small bound on d avoids a division by zero for a point at the
// eye itself.
const char* const fragmentSource = R"(#version 330 core
in vec3 v_world;
in vec3 v_normal;
uniform vec3 u_eye;
out vec4 o_color;
void main() {
    vec3 toLight = u_eye - v_world;
    float d = length(toLight);
    float ndl = max(dot(normalize(v_normal), toLight / max(d, 1e-4)), 0.0);
    o_color = vec4(vec3(0.05) + vec3(0.8, 0.6, 0.4) * ndl / (1.0 + d * d), 1.0);
}
)";

// The interface: window pixels, a picture tinted by the quad's colour.
const char* const overlayVertexSource = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_windowSize;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position.x / u_windowSize.x * 2.0 - 1.0, 1.0 - a_position.y / u_windowSize.y * 2.0, 0.0, 1.0);
}
)";

// Without a picture the quad's colour multiplies white, so plain and textured quads share one
// program.
const char* const overlayFragmentSource = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_image;
uniform float u_useImage;
out vec4 o_color;
void main() { o_color = (u_useImage > 0.5 ? texture(u_image, v_uv) : vec4(1.0)) * v_color; }
)";

GLuint compile(GLenum stage, const char* source) {
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) throw std::runtime_error("the bare shader does not compile");
    return s;
}

GLuint link(const char* vertex, const char* fragment) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are just marked here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return program;
}

GLuint upload(const platform::Image& image) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are tightly packed, while GL expects them padded to 4 bytes by default: a row of 5 RGB
    // pixels is 15 bytes and would be read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int ch = image.channels();
    const GLenum format = ch == 4 ? GL_RGBA : ch == 3 ? GL_RGB : GL_RED;
    glTexImage2D(GL_TEXTURE_2D, 0, ch == 4 ? GL_RGBA8 : ch == 3 ? GL_RGB8 : GL_R8, image.width(), image.height(), 0,
                 format, GL_UNSIGNED_BYTE, image.pixels().data());
    if (ch == 1) {
        // Coverage only (a font atlas): white with that alpha.
        const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    // No mipmaps are uploaded, and GL's default minifying filter needs them; without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

// The planes point inward and have unit normals, so the sum is a distance in world units. With
// radius 2, a centre 3 behind a plane is out, and one 1 behind may still show.
bool outside(const std::array<glm::vec4, 6>& planes, const platform::vec3& c, float r) {
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), c) + p.w < -r) return true;
    return false;
}

bool outside(const std::array<glm::vec4, 6>& planes, const platform::vec3& lo, const platform::vec3& hi) {
    for (const glm::vec4& p : planes) {
        const glm::vec3 n(p);
        // Takes the corner farthest along the plane's normal, the high bound where the normal is
        // positive and the low one elsewhere. If even that corner is behind the plane, the whole
        // box is.
        if (glm::dot(n, glm::mix(lo, hi, glm::greaterThanEqual(n, glm::vec3(0)))) + p.w < 0) return true;
    }
    return false;
}

}  // namespace

BareSceneDrawer::BareSceneDrawer(platform::Engine& engine) {
    program_ = link(vertexSource, fragmentSource);
    modelAt_ = glGetUniformLocation(program_, "u_model");
    normalAt_ = glGetUniformLocation(program_, "u_normalMatrix");
    viewProjectionAt_ = glGetUniformLocation(program_, "u_viewProjection");
    eyeAt_ = glGetUniformLocation(program_, "u_eye");

    for (platform::MeshRenderer* r : engine.findObjectsOfType<platform::MeshRenderer>()) {
        const std::shared_ptr<platform::Mesh>& mesh = r->mesh();
        if (!r->enabled() || !mesh || r->materials().empty() || !mesh->validate().empty()) continue;
        // Renderers that share a mesh share its buffers: the upload happens at the first one met.
        auto [it, fresh] = meshes_.try_emplace(mesh.get());
        GpuMesh& gpu = it->second;
        if (fresh) {
            std::vector<float> vertices;
            for (size_t i = 0; i < mesh->positions.size(); ++i) {
                const platform::vec3 p = mesh->positions[i];
                // Vertices without a normal are lit as if facing up.
                const platform::vec3 n = i < mesh->normals.size() ? mesh->normals[i] : platform::vec3(0, 1, 0);
                vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
            }
            std::vector<std::uint32_t> indices;
            for (const auto& s : mesh->submeshes) {
                // Submeshes share one index buffer, so each keeps its first index and its count,
                // noted before its indices are added: sizes 36 and 12 give (0, 36) and (36, 12).
                gpu.submeshes.emplace_back(static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(s.size()));
                indices.insert(indices.end(), s.begin(), s.end());
            }
            glGenVertexArrays(1, &gpu.vao);
            glBindVertexArray(gpu.vao);
            glGenBuffers(1, &gpu.vbo);
            glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                         GL_STATIC_DRAW);
            glGenBuffers(1, &gpu.ebo);
            // The vertex array remembers this binding, so it must be made while gpu.vao is bound;
            // draw() then binds the array alone.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                         indices.data(), GL_STATIC_DRAW);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                                  reinterpret_cast<void*>(3 * sizeof(float)));
            glBindVertexArray(0);
        }
        const glm::mat4 model = r->transform().localToWorld();
        const platform::vec3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
        const platform::WorldBox box = platform::WorldBox::placed(model, lo, hi);
        // The sphere grows by the largest axis scale: scales of 1, 2 and 0.5 double the radius, so
        // a stretched mesh is not culled too early.
        const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                      glm::length(glm::vec3(model[2]))});
        // Material slot n draws submesh n. Slots with no material, or beyond the last submesh, add
        // no item. Items point into meshes_, so its entries must stay where they are.
        for (int slot = 0; slot < r->materialCount(); ++slot)
            if (r->material(slot) && slot < static_cast<int>(gpu.submeshes.size()))
                items_.push_back({&gpu, slot, model, glm::transpose(glm::inverse(glm::mat3(model))),
                                  platform::vec3(model * glm::vec4((lo + hi) * 0.5f, 1)),
                                  glm::length((hi - lo) * 0.5f) * scale, box.min, box.max});
    }
    takeOverlay(engine);
}

void BareSceneDrawer::takeOverlay(platform::Engine& engine) {
    overlayProgram_ = link(overlayVertexSource, overlayFragmentSource);
    windowSizeAt_ = glGetUniformLocation(overlayProgram_, "u_windowSize");
    useImageAt_ = glGetUniformLocation(overlayProgram_, "u_useImage");
    // A sampler uniform is set on the program in use; unit 0 is the one drawOverlay() binds its
    // pictures to.
    glUseProgram(overlayProgram_);
    glUniform1i(glGetUniformLocation(overlayProgram_, "u_image"), 0);
    glUseProgram(0);
    glGenVertexArrays(1, &overlayVao_);
    glGenBuffers(1, &overlayVbo_);
    glBindVertexArray(overlayVao_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
    // Each vertex is position, picture coordinates and colour, 2 + 2 + 4 floats, starting at bytes
    // 0, 8 and 16 of 32.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    if (platform::Window* window = engine.subsystem<platform::Window>()) {
        const glm::ivec2 size = window->size();
        windowSize_ = platform::vec2(size);
    }
    std::unordered_map<const platform::Image*, GLuint> uploaded;
    const platform::Overlay& overlay = engine.overlay();
    // The order here is the painting order: the top list comes second and so covers the interface.
    for (const auto* list : {&overlay.interface(), &overlay.top()})
        for (const platform::OverlayQuad& q : *list) {
            // What is wholly transparent shows nothing.
            if (!(q.color.a > 0)) continue;
            GLuint texture = 0;
            if (q.image && !q.image->empty()) {
                auto [it, fresh] = uploaded.try_emplace(q.image.get(), 0);
                // A picture used by many quads is uploaded once. The map lives just for this call;
                // textures_ keeps the names for the destructor.
                if (fresh) textures_.push_back(it->second = upload(*q.image));
                texture = it->second;
            }
            quads_.push_back({q.min.x, q.min.y, q.max.x, q.max.y, q.uvMin.x, q.uvMin.y, q.uvMax.x, q.uvMax.y,
                              {q.color.r, q.color.g, q.color.b, q.color.a}, texture});
        }
}

// Relies on draw() having bound the window's framebuffer and switched off depth test and culling.
void BareSceneDrawer::drawOverlay() {
    if (quads_.empty()) return;
    glUseProgram(overlayProgram_);
    glUniform2f(windowSizeAt_, windowSize_.x, windowSize_.y);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5
    // = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(overlayVao_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
    glActiveTexture(GL_TEXTURE0);
    // Runs of quads on one picture in one draw, order kept.
    for (size_t start = 0; start < quads_.size();) {
        // Only neighbours are joined, because reordering would change what covers what: pictures
        // 3, 3, 5, 3 take three draws. A run holds at least its first quad, so the loop moves on
        // each time.
        const GLuint texture = quads_[start].texture;
        quadVertices_.clear();
        size_t end = start;
        for (; end < quads_.size() && quads_[end].texture == texture; ++end) {
            const Quad& q = quads_[end];
            const float corners[4][4] = {{q.x0, q.y0, q.u0, q.v0}, {q.x1, q.y0, q.u1, q.v0},
                                         {q.x1, q.y1, q.u1, q.v1}, {q.x0, q.y1, q.u0, q.v1}};
            // Two triangles share the diagonal from corner 0 to corner 2, which makes 6 vertices
            // of 8 floats for each quad.
            for (int k : {0, 1, 2, 0, 2, 3})
                quadVertices_.insert(quadVertices_.end(), {corners[k][0], corners[k][1], corners[k][2], corners[k][3],
                                                           q.color[0], q.color[1], q.color[2], q.color[3]});
        }
        glUniform1f(useImageAt_, texture ? 1.0f : 0.0f);
        if (texture) glBindTexture(GL_TEXTURE_2D, texture);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadVertices_.size() * sizeof(float)),
                     quadVertices_.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quadVertices_.size() / 8));
        start = end;
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glUseProgram(0);
}

BareSceneDrawer::~BareSceneDrawer() {
    for (GLuint t : textures_) glDeleteTextures(1, &t);
    if (overlayVbo_) glDeleteBuffers(1, &overlayVbo_);
    if (overlayVao_) glDeleteVertexArrays(1, &overlayVao_);
    if (overlayProgram_) glDeleteProgram(overlayProgram_);
    // Meshes are uploaded once per entry, so each entry's buffers are deleted once, however many
    // items drew from them.
    for (auto& [mesh, gpu] : meshes_) {
        glDeleteBuffers(1, &gpu.vbo);
        glDeleteBuffers(1, &gpu.ebo);
        glDeleteVertexArrays(1, &gpu.vao);
    }
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    glDeleteProgram(program_);
}

void BareSceneDrawer::draw(const glm::mat4& view, const glm::mat4& projection, platform::vec3 eye, int width,
                           int height) {
    // The framebuffer is made at the first draw. On a change of size its names are kept, and just
    // the colour and depth storage is allocated again.
    if (!framebuffer_ || width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        if (!framebuffer_) {
            glGenFramebuffers(1, &framebuffer_);
            glGenTextures(1, &color_);
            glGenRenderbuffers(1, &depth_);
        }
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);

    // The same test against the view's planes as the renderer's.
    const glm::mat4 vp = projection * view;
    // glm stores columns, so vp[c][r] is gathered across the columns to get the rows. A point is
    // in view when -w <= x <= w and likewise for y and z, and each half of that is one plane: r3 +
    // r0 for the left, r3 - r0 for the right.
    const glm::vec4 r0{vp[0][0], vp[1][0], vp[2][0], vp[3][0]}, r1{vp[0][1], vp[1][1], vp[2][1], vp[3][1]},
        r2{vp[0][2], vp[1][2], vp[2][2], vp[3][2]}, r3{vp[0][3], vp[1][3], vp[2][3], vp[3][3]};
    std::array<glm::vec4, 6> planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    // The sphere test compares with a radius, so the planes must measure in world units.
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    std::vector<std::pair<float, const Item*>> visible;
    // An item has to pass both tests: the sphere is cheap, and the box catches long thin shapes
    // whose sphere reaches into view. Depth is the negated z, since the view looks down -z.
    for (const Item& item : items_)
        if (!outside(planes, item.centre, item.radius) && !outside(planes, item.boxMin, item.boxMax)) visible.emplace_back(-(view * glm::vec4(item.centre, 1)).z, &item);
    // Nearest first, so that the depth test can reject hidden pixels before they are shaded.
    std::sort(visible.begin(), visible.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    glUseProgram(program_);
    glUniformMatrix4fv(viewProjectionAt_, 1, GL_FALSE, glm::value_ptr(vp));
    glUniform3f(eyeAt_, eye.x, eye.y, eye.z);
    drawCalls_ = 0;
    triangles_ = 0;
    for (const auto& [depth, item] : visible) {
        glUniformMatrix4fv(modelAt_, 1, GL_FALSE, glm::value_ptr(item->model));
        glUniformMatrix3fv(normalAt_, 1, GL_FALSE, glm::value_ptr(item->normalMatrix));
        // Front faces are clockwise here. A mirroring transform, with a negative determinant,
        // turns the winding round, and without the switch its visible side would be culled.
        glFrontFace(glm::determinant(glm::mat3(item->model)) < 0 ? GL_CCW : GL_CW);
        glBindVertexArray(item->mesh->vao);
        const auto [first, count] = item->mesh->submeshes[static_cast<size_t>(item->submesh)];
        // With an index buffer bound, the last argument is a byte offset: first index 36 starts at
        // byte 144.
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
        ++drawCalls_;
        triangles_ += count / 3;
    }
    glBindVertexArray(0);
    // Puts the state back before the overlay, whose quads lie at one depth and must cover each
    // other by order alone.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    // Copies colour at equal size from the off-screen picture to the window. The overlay follows
    // the copy, so it lands in the window and not in color_.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glUseProgram(0);
    drawOverlay();
}

}  // namespace bench
