#include "tools/paint/pictures/Tape.h"

#include <algorithm>
#include <cmath>

#include "tools/paint/ValueNoise.h"

namespace tools::paint::tape {

void noise(Canvas& c) {
    const ValueNoise streaks(0x7a9e5c31u);
    const ValueNoise grain(0x2c1b3d4fu);
    const ValueNoise dropouts(0x51f0a7e3u);
    const float h = static_cast<float>(c.height());
    c.paint([&](glm::vec2 p) {
        // Streaks run along the rows: stretched forty to one.
        const float streak = streaks.fractal({p.x / 160.0f, p.y / 4.0f}, 3) - 0.5f;
        const float fine = grain.fractal(p / 1.5f, 2) - 0.5f;
        // Rare bright dropouts, a row or two high.
        const float d = dropouts.at({p.x / 48.0f, p.y / 1.5f});
        const float dropout = std::max(0.0f, d - 0.82f) * 2.5f;
        // Rows near the bottom are noisier, as at a tape's head switch.
        const float head = 1.0f + 0.6f * std::clamp((p.y / h - 0.9f) * 10.0f, 0.0f, 1.0f);
        const float v = std::clamp(0.5f + (0.55f * streak + 0.35f * fine) * head + dropout, 0.0f, 1.0f);
        return glm::vec4(v, v, v, 1);
    });
}

void skip(Canvas& c) {
    const platform::Color white{1, 1, 1, 1};
    const float u = c.unit();
    const glm::vec2 centre(64 * u, 64 * u);
    c.fill(Shape::circle(centre, 58 * u), {1, 1, 1, 0.18f});
    c.fill(Shape::circle(centre, 58 * u).outline(3.0f * u), white);
    auto at = [u](float x, float y) { return glm::vec2(x, y) * u; };
    c.fill(Shape::polygon({at(34, 42), at(60, 64), at(34, 86)}).grown(1.5f * u), white);
    c.fill(Shape::polygon({at(60, 42), at(86, 64), at(60, 86)}).grown(1.5f * u), white);
    c.fill(Shape::segment(at(93, 44), at(93, 84), 4.0f * u), white);
}

}  // namespace tools::paint::tape
