/*
 * Draws five small pictures by the same route: card paints the background and returns the scale u,
 * then the sign is built from shapes in design units times u and filled on top. Holes are
 * subtracted from a shape before its single fill, so the card shows through them. Card therefore
 * has to run first in each picture.
 */
#include "tools/paint/pictures/DifficultyPictures.h"

#include <numbers>

namespace tools::paint::difficulty {

namespace {

const platform::Color kBone{0.93f, 0.9f, 0.84f, 1};
constexpr float kPi = std::numbers::pi_v<float>;

glm::vec2 at(float u, float x, float y) { return glm::vec2(x, y) * u; }

// The card: a rounded face in `tone` with a lighter rim; returns the scale.
float card(Canvas& c, platform::Color tone) {
    float u = c.unit();
    Shape face = Shape::box(at(u, 64, 64), at(u, 60, 60), 10 * u);
    c.fill(face, tone);
    // Nothing clamps here: the brightest channel passed below is 0.32, giving 0.576, but a tone
    // above about 0.55 would push the rim past 1.
    platform::Color rim{tone.r * 1.8f, tone.g * 1.8f, tone.b * 1.8f, 1};
    c.fill(face.outline(2.0f * u), rim);
    return u;
}

}  // namespace

void extreme(Canvas& c) {
    float u = card(c, {0.32f, 0.03f, 0.03f, 1});
    Shape skull = Shape::circle(at(u, 64, 56), 30 * u).unite(Shape::box(at(u, 64, 86), at(u, 17, 12), 5 * u));
    skull = skull.subtract(Shape::circle(at(u, 52, 58), 8.5f * u)).subtract(Shape::circle(at(u, 76, 58), 8.5f * u));
    skull = skull.subtract(Shape::polygon({at(u, 64, 68), at(u, 59, 78), at(u, 69, 78)}));
    // Three slits between the teeth, ending at y 98, the jaw's bottom edge (86 + 12).
    for (float x : {56.0f, 64.0f, 72.0f}) skull = skull.subtract(Shape::segment(at(u, x, 88), at(u, x, 98), 1.6f * u));
    c.fill(skull, kBone);
}

void hard(Canvas& c) {
    float u = card(c, {0.3f, 0.13f, 0.05f, 1});
    // The blade points up and to the right, the handle below it.
    Shape blade = Shape::polygon({at(u, 40, 76), at(u, 98, 22), at(u, 90, 50), at(u, 56, 92)}).grown(1.5f * u);
    c.fill(blade, kBone);
    c.fill(Shape::segment(at(u, 36, 72), at(u, 60, 96), 5 * u), kBone);
    // Filled last so the brown handle lies over the middle of the guard.
    c.fill(Shape::segment(at(u, 48, 86), at(u, 28, 106), 8 * u), {0.55f, 0.35f, 0.2f, 1});
}

void normal(Canvas& c) {
    float u = card(c, {0.3f, 0.24f, 0.06f, 1});
    c.fill(Shape::arc(at(u, 64, 56), 19 * u, kPi, kPi * 2.0f, 6 * u), kBone);
    // The legs start at the arc's ends, 64 - 19 = 45 and 64 + 19 = 83, and run to y 64, past the
    // body's top at 58, so no gap shows.
    c.fill(Shape::segment(at(u, 45, 56), at(u, 45, 64), 6 * u), kBone);
    c.fill(Shape::segment(at(u, 83, 56), at(u, 83, 64), 6 * u), kBone);
    Shape body = Shape::box(at(u, 64, 80), at(u, 28, 22), 5 * u);
    body = body.subtract(Shape::circle(at(u, 64, 76), 6 * u))
               .subtract(Shape::box(at(u, 64, 86), at(u, 2.5f, 8)));
    c.fill(body, kBone);
}

void easy(Canvas& c) {
    float u = card(c, {0.08f, 0.22f, 0.08f, 1});
    Shape key = Shape::circle(at(u, 42, 64), 17 * u).subtract(Shape::circle(at(u, 42, 64), 8 * u));
    // Joined after the hole is cut. It starts at 58, inside the ring's outer edge at 59 but clear
    // of the hole's edge at 50.
    key = key.unite(Shape::segment(at(u, 58, 64), at(u, 98, 64), 5 * u));
    key = key.unite(Shape::box(at(u, 90, 74), at(u, 4, 8))).unite(Shape::box(at(u, 78, 72), at(u, 3.5f, 6)));
    c.fill(key, kBone);
}

void ghost(Canvas& c) {
    float u = card(c, {0.06f, 0.08f, 0.26f, 1});
    // The box is as wide as the head, 28 to each side, and its bottom is at 77 + 23 = 100, where
    // the scallops are centred.
    Shape body = Shape::circle(at(u, 64, 54), 28 * u).unite(Shape::box(at(u, 64, 77), at(u, 28, 23)));
    // A wavy hem: four scallops cut from the bottom edge.
    for (float x : {43.0f, 57.0f, 71.0f, 85.0f}) body = body.subtract(Shape::circle(at(u, x, 100), 5.5f * u));
    body = body.subtract(Shape::ellipse(at(u, 54, 54), glm::vec2(5, 8) * u))
               .subtract(Shape::ellipse(at(u, 74, 54), glm::vec2(5, 8) * u))
               .subtract(Shape::ellipse(at(u, 64, 74), glm::vec2(6, 4) * u));
    // One fill for the whole body: with alpha 0.92, separate overlapping fills would show as
    // denser patches.
    c.fill(body, {kBone.r, kBone.g, kBone.b, 0.92f});
}

}  // namespace tools::paint::difficulty
