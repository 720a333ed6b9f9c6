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

// Whether a box lies wholly behind one of the planes: its corner farthest
// along the plane's normal is behind it. Tighter than the sphere for long
// thin things (walls, floors, rails) seen side on.
bool outside(const std::array<vec4, 6>& planes, const WorldBox& box) {
    for (const vec4& p : planes) {
        const vec3 n(p);
        const vec3 far = glm::mix(box.min, box.max, glm::greaterThanEqual(n, vec3(0)));
        if (glm::dot(n, far) + p.w < 0) return true;
    }
    return false;
}

// How far a box must reach into a light's reach box to be lit by it.
constexpr float grazing = 0.05f;

// The shader's fall-off with distance over range: bright near the lamp,
// nothing at its range.
float falloff(float r) {
    const float window = std::clamp(1.0f - r * r * r * r, 0.0f, 1.0f);
    return window * window / (1.0f + 25.0f * r * r);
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

SceneDrawer::ProgramState& SceneDrawer::state(const GlProgram& p) {
    auto [it, fresh] = programs_.try_emplace(&p);
    ProgramState& s = it->second;
    if (fresh) {
        s.model = p.location("u_model");
        s.normalMatrix = p.location("u_normalMatrix");
        s.viewProjection = p.location("u_viewProjection");
        s.cameraPosition = p.location("u_cameraPosition");
        s.ambient = p.location("u_ambient");
        s.fogColor = p.location("u_fogColor");
        s.fogParams = p.location("u_fogParams");
        s.time = p.location("_Time");
        s.lightPosition = p.location("u_lightPosition");
        s.lightColor = p.location("u_lightColor");
        s.lightDirection = p.location("u_lightDirection");
        s.reachMin = p.location("u_lightReachMin");
        s.reachMax = p.location("u_lightReachMax");
    }
    return s;
}

void SceneDrawer::setFrameUniforms(const ProgramState& s, const SceneView& view) {
    const glm::mat4 vp = view.projection * view.view;
    if (s.viewProjection >= 0) glUniformMatrix4fv(s.viewProjection, 1, GL_FALSE, glm::value_ptr(vp));
    if (s.cameraPosition >= 0)
        glUniform3f(s.cameraPosition, view.cameraPosition.x, view.cameraPosition.y, view.cameraPosition.z);
    if (s.ambient >= 0) glUniform3f(s.ambient, view.ambient.x, view.ambient.y, view.ambient.z);
    if (s.fogColor >= 0) glUniform4f(s.fogColor, view.fogColor.r, view.fogColor.g, view.fogColor.b, view.fogColor.a);
    if (s.fogParams >= 0)
        glUniform4f(s.fogParams, static_cast<float>(view.fogMode), view.fogStart, view.fogEnd, view.fogDensity);
    if (s.time >= 0) glUniform1f(s.time, view.time);
}

int SceneDrawer::pickLights(const SceneView& view, const WorldBox& bounds, LightPick& out) {
    std::array<float, maxLightsPerDraw> strength{};
    int n = 0;
    for (int i = 0; i < static_cast<int>(view.lights.size()); ++i) {
        const auto& l = view.lights[static_cast<size_t>(i)];
        // The part of the surface's box the light may reach, and its point nearest the light.
        const WorldBox meet{glm::max(bounds.min, l.reach.min), glm::min(bounds.max, l.reach.max)};
        // A box that only grazes the reach (a floor on the ceiling below, a
        // floor's edge under a neighbour's wall) gets nothing from it; a
        // small one inside it does.
        const vec3 enough = glm::min(bounds.max - bounds.min, vec3(grazing)) - vec3(1e-4f);
        if (glm::any(glm::lessThan(meet.max - meet.min, enough))) continue;
        const float r = glm::distance(glm::clamp(l.position, meet.min, meet.max), l.position) / std::max(l.range, 1e-3f);
        if (r >= 1) continue;
        const float s = falloff(r) * (l.color.r + l.color.g + l.color.b);
        // Kept in order, strongest first; when full, the weakest gives way.
        if (n == maxLightsPerDraw && s <= strength[maxLightsPerDraw - 1]) continue;
        size_t at = n < maxLightsPerDraw ? static_cast<size_t>(n++) : maxLightsPerDraw - 1;
        for (; at > 0 && strength[at - 1] < s; --at) {
            strength[at] = strength[at - 1];
            out[at] = out[at - 1];
        }
        strength[at] = s;
        out[at] = i;
    }
    return n;
}

bool SceneDrawer::needsClip(const SceneView& view, const WorldBox& bounds, const LightPick& pick, int n) {
    // Walls lie on their room's box: a rounding error's worth is let through.
    constexpr float slack = 1e-4f;
    for (int k = 0; k < n; ++k) {
        const WorldBox& reach = view.lights[static_cast<size_t>(pick[static_cast<size_t>(k)])].reach;
        if (glm::any(glm::lessThan(bounds.min, reach.min - slack)) ||
            glm::any(glm::greaterThan(bounds.max, reach.max + slack)))
            return true;
    }
    return false;
}

void SceneDrawer::setLights(ProgramState& s, const SceneView& view, const LightPick& pick, int n) {
    // Neighbours often share their lights: then the program holds them already.
    if (n == 0 || (n == s.lights && std::equal(pick.begin(), pick.begin() + n, s.lightIndex.begin()))) return;
    s.lights = n;
    s.lightIndex = pick;
    vec4 position[maxLightsPerDraw], color[maxLightsPerDraw], direction[maxLightsPerDraw];
    vec3 reachMin[maxLightsPerDraw], reachMax[maxLightsPerDraw];
    for (int k = 0; k < n; ++k) {
        const auto& l = view.lights[static_cast<size_t>(pick[static_cast<size_t>(k)])];
        const float range = std::max(l.range, 1e-3f);
        position[k] = vec4(l.position, 1.0f / (range * range));
        // w of the direction: the cosine of the cone's edge; w of the colour:
        // one over the span of cosines to full strength. A point light's
        // edge lies below any cosine and its span is 1, so all of it passes.
        direction[k] = vec4(glm::normalize(l.direction), l.spot ? l.cosOuter : -2.0f);
        color[k] = vec4(l.color, l.spot ? 1.0f / (std::max(l.cosInner, l.cosOuter + 1e-3f) - l.cosOuter) : 1.0f);
        reachMin[k] = l.reach.min;
        reachMax[k] = l.reach.max;
    }
    if (s.lightPosition >= 0) glUniform4fv(s.lightPosition, n, glm::value_ptr(position[0]));
    if (s.lightColor >= 0) glUniform4fv(s.lightColor, n, glm::value_ptr(color[0]));
    if (s.lightDirection >= 0) glUniform4fv(s.lightDirection, n, glm::value_ptr(direction[0]));
    if (s.reachMin >= 0) glUniform3fv(s.reachMin, n, glm::value_ptr(reachMin[0]));
    if (s.reachMax >= 0) glUniform3fv(s.reachMax, n, glm::value_ptr(reachMax[0]));
}

void SceneDrawer::drawSurface(const SceneView& view, const Draw& d) {
    const SceneView::Item& item = *d.item;
    const GlDevice::GlMesh* mesh = device_.mesh(item.mesh);
    if (!mesh || d.slot >= static_cast<int>(mesh->submeshes.size())) return;
    const Material* material = (*item.materials)[static_cast<size_t>(d.slot)].get();
    GlProgram* program = nullptr;
    const ShaderEntry* entry = nullptr;
    const int lights = d.lights;
    if (!material->isPlaceholder()) {
        entry = device_.shaders().find(material->shader());
        if (entry && entry->kind == ShaderKind::Surface) {
            auto [it, fresh] = variants_.try_emplace(entry);
            if (fresh) it->second.fill(nullptr);
            const int fog = std::clamp(view.fogMode, 0, 2), clip = d.clip && lights > 0 ? 1 : 0;
            // Most surfaces are plain colour: then sampling the white picture is wasted.
            const auto mainTex = entry->textures.find("_MainTex");
            const int white = !material->hasTexture("_MainTex") &&
                                      (mainTex == entry->textures.end() || mainTex->second == "white")
                                  ? 1
                                  : 0;
            const int spots = d.spots && lights > 0 ? 1 : 0;
            GlProgram*& variant = it->second[static_cast<size_t>(
                lights + (maxLightsPerDraw + 1) * (clip + 2 * (fog + 3 * (white + 2 * spots))))];
            // Known per draw and per frame, so the shader need not test them per pixel.
            if (!variant) {
                std::vector<std::string> extra{"FOG_MODE " + std::to_string(fog)};
                if (!clip) extra.emplace_back("REACH_HOLDS_ALL");
                if (white) extra.emplace_back("WHITE_MAIN_TEX");
                if (!spots) extra.emplace_back("NO_SPOTS");
                variant = device_.program(material->shader(), lights, extra);
            }
            program = variant;
        }
    }
    if (!program) {
        program = &device_.builtin(GlDevice::Builtin::Placeholder);
        material = nullptr;
    }
    ProgramState& s = state(*program);
    if (program != boundProgram_) {
        glUseProgram(program->id());
        boundProgram_ = program;
        boundMaterial_ = nullptr;
    }
    if (s.frame != frame_) {
        setFrameUniforms(s, view);
        s.frame = frame_;
        s.lights = -1;
    }
    if (s.model >= 0) glUniformMatrix4fv(s.model, 1, GL_FALSE, glm::value_ptr(item.model));
    if (s.normalMatrix >= 0) glUniformMatrix3fv(s.normalMatrix, 1, GL_FALSE, glm::value_ptr(item.normalMatrix));
    setLights(s, view, d.pick, lights);
    // The previous draw's material, unchanged, is still in the program and its textures still bound.
    if (material && (material != boundMaterial_ || material->version() != boundMaterialVersion_)) {
        device_.applyMaterial(*program, material, entry);
        boundMaterial_ = material;
        boundMaterialVersion_ = material->version();
    }
    // A mirrored object turns its triangles around.
    const GLenum front = glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW;
    if (front != frontFace_) glFrontFace(frontFace_ = front);
    if (mesh->vao != boundVao_) glBindVertexArray(boundVao_ = mesh->vao);
    const auto [first, count] = mesh->submeshes[static_cast<size_t>(d.slot)];
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
    ++drawCalls_;
    triangles_ += count / 3;
    lightsGiven_ += lights;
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
    ++frame_;
    // Other drawing went on since the last frame: nothing is known bound.
    boundProgram_ = nullptr;
    boundMaterial_ = nullptr;
    boundVao_ = 0;
    frontFace_ = 0;
    drawCalls_ = 0;
    triangles_ = 0;
    lightsGiven_ = 0;

    const auto planes = frustumPlanes(view.projection * view.view);
    opaque_.clear();
    blended_.clear();
    int drawn = 0;
    for (const auto& item : view.items) {
        if (outside(planes, item.centre, item.radius) || outside(planes, item.bounds)) continue;
        ++drawn;
        const float depth = -(view.view * vec4(item.centre, 1)).z;
        // How near its box comes to the eye: a wall or floor the eye stands
        // by comes first, before what it hides, however far its middle is.
        const float nearest = glm::distance(glm::clamp(view.cameraPosition, item.bounds.min, item.bounds.max),
                                            view.cameraPosition);
        LightPick pick{};
        const int lights = pickLights(view, item.bounds, pick);
        const bool clip = needsClip(view, item.bounds, pick, lights);
        bool spots = false;
        for (int k = 0; k < lights; ++k) spots = spots || view.lights[static_cast<size_t>(pick[static_cast<size_t>(k)])].spot;
        for (int slot = 0; slot < static_cast<int>(item.materials->size()); ++slot) {
            const Material* m = (*item.materials)[static_cast<size_t>(slot)].get();
            if (!m) continue;
            (m->blend() == BlendMode::Transparent && !m->isPlaceholder() ? blended_ : opaque_)
                .push_back({&item, slot, depth, nearest, lights, clip, spots, pick});
        }
    }
    // Fewer program switches; near first spares shading hidden pixels.
    auto shaderOf = [](const Draw& d) -> const std::string& {
        return (*d.item->materials)[static_cast<size_t>(d.slot)]->shader();
    };
    std::sort(opaque_.begin(), opaque_.end(), [&](const Draw& a, const Draw& b) {
        const int order = shaderOf(a).compare(shaderOf(b));
        if (order != 0) return order < 0;
        return a.nearest != b.nearest ? a.nearest < b.nearest : a.depth < b.depth;
    });
    for (const Draw& d : opaque_) drawSurface(view, d);

    std::sort(blended_.begin(), blended_.end(), [](const Draw& a, const Draw& b) { return a.depth > b.depth; });
    if (!blended_.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (const Draw& d : blended_) drawSurface(view, d);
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
    ProgramState& s = state(*program);
    if (s.frame != frame_) {
        setFrameUniforms(s, view);
        s.frame = frame_;
    }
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
