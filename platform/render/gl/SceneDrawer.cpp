#include "platform/render/gl/SceneDrawer.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/gl/GlDevice.h"

namespace platform {

namespace {
std::array<vec4, 6> frustumPlanes(const glm::mat4& m) {
    // Rows of the clip matrix, combined (Gribb and Hartmann).
    const vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]}, r1{m[0][1], m[1][1], m[2][1], m[3][1]},
        r2{m[0][2], m[1][2], m[2][2], m[3][2]}, r3{m[0][3], m[1][3], m[2][3], m[3][3]};
    std::array<vec4, 6> planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (vec4& p : planes) p /= glm::length(vec3(p));
    return planes;
}

bool outside(const std::array<vec4, 6>& planes, const vec3& centre, float radius) {
    for (const vec4& p : planes)
        if (glm::dot(vec3(p), centre) + p.w < -radius) return true;
    return false;
}
}  // namespace

SceneDrawer::SceneDrawer(GlDevice& device) : device_(device) {
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    const GLsizei stride = 9 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
}

SceneDrawer::~SceneDrawer() {
    glDeleteBuffers(1, &particleVbo_);
    glDeleteVertexArrays(1, &particleVao_);
}

void SceneDrawer::setFrameUniforms(const GlProgram& p, const SceneView& view) {
    const glm::mat4 vp = view.projection * view.view;
    if (GLint at = p.location("u_viewProjection"); at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(vp));
    if (GLint at = p.location("u_cameraPosition"); at >= 0)
        glUniform3f(at, view.cameraPosition.x, view.cameraPosition.y, view.cameraPosition.z);
    if (GLint at = p.location("u_ambient"); at >= 0) glUniform3f(at, view.ambient.x, view.ambient.y, view.ambient.z);
    if (GLint at = p.location("u_fogColor"); at >= 0)
        glUniform4f(at, view.fogColor.r, view.fogColor.g, view.fogColor.b, view.fogColor.a);
    if (GLint at = p.location("u_fogParams"); at >= 0)
        glUniform4f(at, static_cast<float>(view.fogMode), view.fogStart, view.fogEnd, view.fogDensity);
    if (GLint at = p.location("_Time"); at >= 0) glUniform1f(at, view.time);
}

void SceneDrawer::setLights(const GlProgram& p, const SceneView& view, const SceneView::Item& item) {
    const GLint countAt = p.location("u_lightCount");
    if (countAt < 0) return;
    // The lights that reach the item, nearest first.
    nearest_.clear();
    for (int i = 0; i < static_cast<int>(view.lights.size()); ++i) {
        const auto& l = view.lights[static_cast<size_t>(i)];
        if (glm::distance(l.position, item.centre) < l.range + item.radius) nearest_.push_back(i);
    }
    auto distance = [&](int i) { return glm::distance(view.lights[static_cast<size_t>(i)].position, item.centre); };
    std::sort(nearest_.begin(), nearest_.end(), [&](int a, int b) { return distance(a) < distance(b); });
    if (nearest_.size() > maxLightsPerDraw) nearest_.resize(maxLightsPerDraw);
    vec4 position[maxLightsPerDraw], color[maxLightsPerDraw], direction[maxLightsPerDraw];
    for (size_t k = 0; k < nearest_.size(); ++k) {
        const auto& l = view.lights[static_cast<size_t>(nearest_[k])];
        position[k] = vec4(l.position, std::max(l.range, 1e-3f));
        // w of the direction: the cosine of the cone's edge, -2 for no cone;
        // w of the colour: the cosine where a spot reaches full strength.
        direction[k] = vec4(l.direction, l.spot ? l.cosOuter : -2.0f);
        color[k] = vec4(l.color, l.spot ? std::max(l.cosInner, l.cosOuter + 1e-3f) : 1.0f);
    }
    const auto n = static_cast<GLsizei>(nearest_.size());
    glUniform1i(countAt, n);
    if (n == 0) return;
    if (GLint at = p.location("u_lightPosition"); at >= 0) glUniform4fv(at, n, glm::value_ptr(position[0]));
    if (GLint at = p.location("u_lightColor"); at >= 0) glUniform4fv(at, n, glm::value_ptr(color[0]));
    if (GLint at = p.location("u_lightDirection"); at >= 0) glUniform4fv(at, n, glm::value_ptr(direction[0]));
}

void SceneDrawer::drawSurface(const SceneView& view, const Draw& d) {
    const SceneView::Item& item = *d.item;
    const GlDevice::GlMesh* mesh = device_.mesh(item.mesh);
    if (!mesh || d.slot >= static_cast<int>(mesh->submeshes.size())) return;
    const Material* material = item.materials[static_cast<size_t>(d.slot)].get();
    GlProgram* program = nullptr;
    const ShaderEntry* entry = nullptr;
    if (!material->isPlaceholder()) {
        entry = device_.shaders().find(material->shader());
        if (entry && entry->kind == ShaderKind::Surface) program = device_.program(material->shader());
    }
    if (!program) {
        program = &device_.builtin(GlDevice::Builtin::Placeholder);
        material = nullptr;
    }
    glUseProgram(program->id());
    setFrameUniforms(*program, view);
    if (GLint at = program->location("u_model"); at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(item.model));
    if (GLint at = program->location("u_normalMatrix"); at >= 0)
        glUniformMatrix3fv(at, 1, GL_FALSE, glm::value_ptr(item.normalMatrix));
    setLights(*program, view, item);
    if (material) device_.applyMaterial(*program, material, entry);
    // A mirrored object turns its triangles around.
    glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);
    glBindVertexArray(mesh->vao);
    const auto [first, count] = mesh->submeshes[static_cast<size_t>(d.slot)];
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
}

int SceneDrawer::draw(const SceneView& view) {
    GlTarget& target = device_.target(GlDevice::viewTarget);
    target.bind();
    glClearColor(view.clear.r, view.clear.g, view.clear.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    const auto planes = frustumPlanes(view.projection * view.view);
    std::vector<Draw> opaque, blended;
    int drawn = 0;
    for (const auto& item : view.items) {
        if (outside(planes, item.centre, item.radius)) continue;
        ++drawn;
        const float depth = -(view.view * vec4(item.centre, 1)).z;
        for (int slot = 0; slot < static_cast<int>(item.materials.size()); ++slot) {
            const Material* m = item.materials[static_cast<size_t>(slot)].get();
            if (!m) continue;
            (m->blend() == BlendMode::Transparent && !m->isPlaceholder() ? blended : opaque).push_back({&item, slot, depth});
        }
    }
    // Fewer program switches; near first spares shading hidden pixels.
    std::sort(opaque.begin(), opaque.end(), [](const Draw& a, const Draw& b) {
        const auto& sa = a.item->materials[static_cast<size_t>(a.slot)]->shader();
        const auto& sb = b.item->materials[static_cast<size_t>(b.slot)]->shader();
        return sa != sb ? sa < sb : a.depth < b.depth;
    });
    for (const Draw& d : opaque) drawSurface(view, d);

    std::sort(blended.begin(), blended.end(), [](const Draw& a, const Draw& b) { return a.depth > b.depth; });
    if (!blended.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (const Draw& d : blended) drawSurface(view, d);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    drawParticles(view);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
    return drawn;
}

void SceneDrawer::drawParticles(const SceneView& view) {
    bool any = false;
    for (const ParticleEmitter* e : view.emitters) any = any || e->particleCount() > 0;
    if (!any) return;
    GlProgram* program = device_.program("Particles");
    if (!program) return;
    glUseProgram(program->id());
    setFrameUniforms(*program, view);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (const ParticleEmitter* e : view.emitters) {
        if (e->particleCount() == 0) continue;
        particleVertices_.clear();
        for (const auto& p : e->particles()) {
            const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
            const float half = 0.5f * (e->size + (e->endSize - e->size) * t);
            const Color c = Color::lerp(e->startColor, e->endColor, t);
            const vec3 r = view.cameraRight * half, u = view.cameraUp * half;
            const vec3 corners[4] = {p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u};
            const vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            for (int k : {0, 1, 2, 0, 2, 3})
                particleVertices_.insert(particleVertices_.end(), {corners[k].x, corners[k].y, corners[k].z, uvs[k].x,
                                                                   uvs[k].y, c.r, c.g, c.b, c.a});
        }
        glBlendFunc(GL_SRC_ALPHA, e->additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(float)),
                     particleVertices_.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices_.size() / 9));
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace platform
