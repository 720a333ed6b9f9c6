/*
 * Paints the round buttons: base lays down a faint disc with a white rim, and the glyph is drawn
 * on top in white. base must come first, because it also returns the scale that at uses to turn
 * 128-unit design coordinates into pixels. Erasing and subtracting differ here: erase cuts through
 * the disc as well, while a shape subtracted before filling leaves the disc's tint showing in the
 * hole.
 */
#include "tools/paint/pictures/ButtonGlyphs.h"

#include <cmath>
#include <numbers>

namespace tools::paint::buttons {

namespace {

const platform::Color kWhite{1, 1, 1, 1};
constexpr float kPi = std::numbers::pi_v<float>;

// The button's body; returns the design-to-pixel scale.
float base(Canvas& c) {
    float u = c.unit();
    glm::vec2 centre(64 * u, 64 * u);
    c.fill(Shape::circle(centre, 58 * u), {1, 1, 1, 0.18f});
    c.fill(Shape::circle(centre, 58 * u).outline(3.0f * u), kWhite);
    return u;
}

glm::vec2 at(float u, float x, float y) { return glm::vec2(x, y) * u; }

}  // namespace

// Only the disc is painted, since the action icon is shown over it.
void hand(Canvas& c) { base(c); }

void drop(Canvas& c) {
    float u = base(c);
    c.fill(Shape::segment(at(u, 64, 32), at(u, 64, 70), 5.0f * u), kWhite);
    c.fill(Shape::polygon({at(u, 44, 64), at(u, 84, 64), at(u, 64, 88)}).grown(1.5f * u), kWhite);
    c.fill(Shape::segment(at(u, 40, 98), at(u, 88, 98), 4.0f * u), kWhite);
}

void throwing(Canvas& c) {
    float u = base(c);
    glm::vec2 centre = at(u, 64, 82);
    float r = 30 * u;
    // With y pointing down, angles from pi to 2 pi pass over the top, so the arc rises from the
    // left and comes down on the right.
    float from = kPi * 1.05f, to = kPi * 1.82f;
    c.fill(Shape::arc(centre, r, from, to, 4.0f * u), kWhite);
    glm::vec2 tip = centre + r * glm::vec2(std::cos(to), std::sin(to));
    // The direction of travel at the arc's end, so that the arrowhead points onward along the
    // curve.
    glm::vec2 tangent(-std::sin(to), std::cos(to));
    glm::vec2 side(-tangent.y, tangent.x);
    c.fill(Shape::polygon({tip + tangent * 14.0f * u, tip + side * 10.0f * u, tip - side * 10.0f * u}), kWhite);
    c.fill(Shape::circle(centre + r * glm::vec2(std::cos(from), std::sin(from)) + at(u, 0, 8), 9 * u), kWhite);
}

void crouch(Canvas& c) {
    float u = base(c);
    c.fill(Shape::polyline({at(u, 42, 42), at(u, 64, 60), at(u, 86, 42)}, 5.0f * u), kWhite);
    c.fill(Shape::polyline({at(u, 42, 66), at(u, 64, 84), at(u, 86, 66)}, 5.0f * u), kWhite);
}

void shoot(Canvas& c) {
    float u = base(c);
    // A cartridge: the case, its brass head and rim, a shine along the case.
    c.fill(Shape::box(at(u, 64, 54), at(u, 14, 26), 5 * u), kWhite);
    c.fill(Shape::box(at(u, 64, 87), at(u, 14, 6)), kWhite);
    c.fill(Shape::box(at(u, 64, 96), at(u, 18, 3.5f), 1.5f * u), kWhite);
    // Case and head nearly touch (at 80 and 81), so this line, from 79.2 to 81.8, parts them; it
    // must follow both fills.
    c.erase(Shape::segment(at(u, 46, 80.5f), at(u, 82, 80.5f), 1.3f * u));
    c.erase(Shape::segment(at(u, 57, 36), at(u, 57, 72), 1.3f * u));
}

void photo(Canvas& c) {
    float u = base(c);
    // A camera body with its viewfinder hump, the lens ring and a shutter button.
    c.fill(Shape::box(at(u, 64, 70), at(u, 30, 20), 5 * u), kWhite);
    c.fill(Shape::box(at(u, 64, 46), at(u, 11, 6), 2 * u), kWhite);
    c.fill(Shape::box(at(u, 84, 47), at(u, 5, 3), 1.5f * u), kWhite);
    c.erase(Shape::circle(at(u, 64, 70), 13 * u));
    c.fill(Shape::circle(at(u, 64, 70), 8 * u), kWhite);
}

void settings(Canvas& c) {
    float u = base(c);
    glm::vec2 centre = at(u, 64, 64);
    Shape gear = Shape::circle(centre, 25 * u);
    for (int i = 0; i < 8; ++i) {
        float a = kPi * 2.0f * i / 8.0f;
        glm::vec2 dir(std::cos(a), std::sin(a));
        // Teeth reach from 22 to 36 units out, so they overlap the body of radius 25; turning each
        // by its own angle keeps it radial.
        gear = gear.unite(Shape::box(centre + dir * 29.0f * u, at(u, 7, 6.5f), 2 * u, a));
    }
    c.fill(gear.subtract(Shape::circle(centre, 10 * u)), kWhite);
}

void resume(Canvas& c) {
    float u = base(c);
    // The mean x of the corners is about 64.7, so the triangle is centred by its weight and not by
    // its box.
    c.fill(Shape::polygon({at(u, 52, 40), at(u, 52, 88), at(u, 90, 64)}).grown(3.0f * u), kWhite);
}

void menu(Canvas& c) {
    float u = base(c);
    Shape house = Shape::polygon({at(u, 34, 64), at(u, 64, 36), at(u, 94, 64)}).grown(2.0f * u);
    house = house.unite(Shape::box(at(u, 64, 80), at(u, 22, 20), 2 * u));
    // The door reaches down to 101, one unit past the wall's 100, so it is open at the bottom.
    c.fill(house.subtract(Shape::box(at(u, 64, 90), at(u, 7, 11), 1.5f * u)), kWhite);
}

void language(Canvas& c) {
    float u = base(c);
    glm::vec2 centre = at(u, 64, 64);
    float r = 34 * u;
    Shape disc = Shape::circle(centre, r);
    c.fill(disc.outline(3.0f * u), kWhite);
    c.fill(Shape::ellipse(centre, glm::vec2(14 * u, r)).outline(2.5f * u), kWhite);
    c.fill(Shape::segment(centre - glm::vec2(r, 0), centre + glm::vec2(r, 0), 2.5f * u), kWhite);
    // At 17 units off centre the disc extends only about 29.4 units each way, so strokes of the
    // full radius are clipped to it.
    for (float y : {-17.0f, 17.0f})
        c.fill(Shape::segment(centre + glm::vec2(-r, y * u), centre + glm::vec2(r, y * u), 2.5f * u).intersect(disc),
               kWhite);
}

void options(Canvas& c) {
    float u = base(c);
    const float rows[3] = {44, 64, 84};
    const float knobs[3] = {80, 48, 70};
    for (int i = 0; i < 3; ++i) {
        c.fill(Shape::segment(at(u, 34, rows[i]), at(u, 94, rows[i]), 3.0f * u), kWhite);
        c.fill(Shape::circle(at(u, knobs[i], rows[i]), 8 * u), kWhite);
    }
}

void quit(Canvas& c) {
    float u = base(c);
    float gap = 0.65f;
    // Straight up is -pi / 2; leaving 0.65 on both sides opens a gap of 1.3 radians there for the
    // upright bar.
    c.fill(Shape::arc(at(u, 64, 68), 28 * u, -kPi * 0.5f + gap, kPi * 1.5f - gap, 5.0f * u), kWhite);
    c.fill(Shape::segment(at(u, 64, 30), at(u, 64, 64), 5.0f * u), kWhite);
}

}  // namespace tools::paint::buttons
