#include "tools/paint/pictures/Overlays.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/geometric.hpp>

#include "tools/common/SeededRandom.h"
#include "tools/paint/ValueNoise.h"

namespace tools::paint::overlays {

namespace {

float smoothstep(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// How far a pixel lies from the picture's centre towards its edges: 0 in the
// middle, 1 at the middle of each edge, more in the corners.
float towardsEdge(const Canvas& c, glm::vec2 p) {
    glm::vec2 q = (p / glm::vec2(c.width(), c.height()) - 0.5f) * 2.0f;
    return glm::length(q * glm::vec2(0.85f, 1.0f));
}

struct BloodLook {
    float reach;      // how far in from the edge the blood comes (0 none, 1 to the centre)
    float ragged;     // how much the noise tears the edge
    float opacity;
    glm::vec3 dark, light;
    int splashes;
    int drips;
    std::uint64_t seed;
};

void paintBlood(Canvas& c, const BloodLook& look) {
    ValueNoise shape(static_cast<std::uint32_t>(look.seed));
    ValueNoise tone(static_cast<std::uint32_t>(look.seed >> 32) ^ 0x5bd1e995u);
    float scale = static_cast<float>(c.height()) / 720.0f;
    c.paint([&](glm::vec2 p) {
        float n = shape.fractal(p / (140.0f * scale), 5);
        float amount = (towardsEdge(c, p) - (1.0f - look.reach)) * 1.8f + (n - 0.5f) * look.ragged;
        float cover = smoothstep(0.0f, 0.08f, amount);
        float t = tone.fractal(p / (40.0f * scale), 4);
        glm::vec3 rgb = glm::mix(look.dark, look.light, t);
        // Thicker, darker where it pools against the edge.
        rgb *= 1.0f - 0.35f * smoothstep(0.1f, 0.6f, amount);
        return glm::vec4(rgb, cover * look.opacity * (0.85f + 0.15f * t));
    });
    SeededRandom random(look.seed);
    platform::Color drop{look.light.r * 0.9f, look.light.g, look.light.b, look.opacity};
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    for (int i = 0; i < look.splashes; ++i) {
        // Splashes cluster near the edges and corners.
        glm::vec2 p;
        do {
            p = glm::vec2(static_cast<float>(random.uniform()) * w, static_cast<float>(random.uniform()) * h);
        } while (towardsEdge(c, p) < 1.0f - look.reach - 0.1f);  // keep the view clear
        float r = static_cast<float>(random.range(3.0, 16.0)) * scale;
        Shape splash = Shape::circle(p, r);
        for (int k = 0; k < 3; ++k) {
            glm::vec2 off(static_cast<float>(random.bipolar()), static_cast<float>(random.bipolar()));
            splash = splash.unite(Shape::circle(p + off * r * 1.5f, r * static_cast<float>(random.range(0.2, 0.5))));
        }
        c.fill(splash, drop);
    }
    for (int i = 0; i < look.drips; ++i) {
        // Runs from the top, each ending in a bead.
        float x = static_cast<float>(random.uniform()) * w;
        float top = static_cast<float>(random.range(0.0, 0.12)) * h;
        float length = static_cast<float>(random.range(0.08, 0.3)) * h;
        float half = static_cast<float>(random.range(2.5, 6.0)) * scale;
        glm::vec2 a(x, top), b(x + static_cast<float>(random.bipolar()) * 4.0f * scale, top + length);
        c.fill(Shape::segment(a, b, half).unite(Shape::circle(b, half * 1.5f)), drop);
    }
}

void paintLid(Canvas& c, bool upper) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    ValueNoise skin(upper ? 0x1d2f3a4bu : 0x4b3a2f1du);
    const float softness = 14.0f * h / 400.0f;
    c.paint([&](glm::vec2 p) {
        float across = (p.x - w * 0.5f) / (w * 0.5f);
        float bulge = 1.0f - across * across;  // the lid's edge bows towards the eye's middle
        float edge = upper ? h - 0.28f * h + 0.23f * h * bulge : 0.28f * h - 0.23f * h * bulge;
        float inside = upper ? edge - p.y : p.y - edge;
        float cover = smoothstep(-softness, softness, inside);
        float shade = 0.75f + 0.25f * skin.fractal(p / 60.0f, 3);
        // Darker along the rim, where the lashes are.
        float rim = 1.0f - 0.6f * (1.0f - smoothstep(0.0f, 5.0f * softness, inside));
        glm::vec3 rgb = glm::vec3(0.10f, 0.05f, 0.045f) * shade * rim;
        return glm::vec4(rgb, cover);
    });
}

}  // namespace

void blood(Canvas& c) {
    paintBlood(c, {0.5f, 0.9f, 0.95f, {0.28f, 0.0f, 0.0f}, {0.62f, 0.03f, 0.02f}, 70, 16, 0xb100d5eedull});
}

void lastingBlood(Canvas& c) {
    paintBlood(c, {0.25f, 0.6f, 0.8f, {0.20f, 0.03f, 0.02f}, {0.38f, 0.06f, 0.03f}, 30, 6, 0xd41edb100dull});
}

void upperLid(Canvas& c) { paintLid(c, true); }

void lowerLid(Canvas& c) { paintLid(c, false); }

}  // namespace tools::paint::overlays
