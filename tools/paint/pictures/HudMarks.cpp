/*
 * Paints white marks by laying simple shapes over each other, with coordinates written for a
 * design square and scaled by the canvas unit. The square differs between marks: 256 for the
 * joystick base, 64 for the carried item, 32 for the dot and the default for the others, so
 * numbers can't be moved from one to another unchanged. Opaque white parts merge where they
 * overlap, which lets the figures be built limb by limb.
 */
#include "tools/paint/pictures/HudMarks.h"

#include <cmath>
#include <numbers>

namespace tools::paint::marks {

namespace {

const platform::Color kWhite{1, 1, 1, 1};
constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

void joystickBase(Canvas& c) {
    float u = c.unit(256.0f);
    glm::vec2 centre(128 * u, 128 * u);
    c.fill(Shape::circle(centre, 120 * u), {1, 1, 1, 0.15f});
    // Drawn after the faint disc, so the ring keeps its full white.
    c.fill(Shape::circle(centre, 120 * u).outline(4.0f * u), kWhite);
    c.fill(Shape::circle(centre, 62 * u).outline(2.0f * u), {1, 1, 1, 0.5f});
    for (int i = 0; i < 4; ++i) {
        // Quarter turns. For i = 0 the tip is at (236, 128) and the base corners at (222, 140) and
        // (222, 116), a triangle pointing outwards inside the ring.
        float a = kPi * 0.5f * i;
        glm::vec2 dir(std::cos(a), std::sin(a)), side(-dir.y, dir.x);
        glm::vec2 tip = centre + dir * 108.0f * u;
        c.fill(Shape::polygon({tip, tip - dir * 14.0f * u + side * 12.0f * u, tip - dir * 14.0f * u - side * 12.0f * u})
                   .grown(1.5f * u),
               kWhite);
    }
}

void joystickKnob(Canvas& c) {
    float u = c.unit();
    glm::vec2 centre(64 * u, 64 * u);
    c.fill(Shape::circle(centre, 56 * u), {1, 1, 1, 0.75f});
    c.fill(Shape::circle(centre, 56 * u).outline(3.0f * u), kWhite);
}

void viewDot(Canvas& c) {
    float u = c.unit(32.0f);
    c.fill(Shape::circle(glm::vec2(16 * u, 16 * u), 6 * u), kWhite);
}

void carriedItem(Canvas& c) {
    float u = c.unit(64.0f);
    auto p = [u](float x, float y) { return glm::vec2(x, y) * u; };
    c.fill(Shape::arc(p(32, 26), 10 * u, kPi, 2.0f * kPi, 3.0f * u), kWhite);
    c.fill(Shape::box(p(32, 42), p(20, 15), 5 * u), kWhite);
    // Cuts a transparent line through the bag instead of painting one, so it has to follow the
    // fill of the body.
    c.erase(Shape::segment(p(20, 36), p(44, 36), 1.2f * u));
}

void crouching(Canvas& c) {
    float u = c.unit();
    auto p = [u](float x, float y) { return glm::vec2(x, y) * u; };
    // Squatting low: knees forward and up, feet back under the hips, arms on the knees.
    c.fill(Shape::circle(p(68, 38), 10 * u), kWhite);
    c.fill(Shape::segment(p(62, 54), p(50, 84), 7.5f * u), kWhite);
    // Hip, knee, heel and toe in one line; it starts at the torso's lower end so the two join.
    c.fill(Shape::polyline({p(50, 84), p(80, 76), p(66, 110), p(80, 112)}, 6.0f * u), kWhite);
    c.fill(Shape::polyline({p(60, 60), p(74, 72), p(90, 72)}, 5.0f * u), kWhite);
}

void standing(Canvas& c) {
    float u = c.unit();
    auto p = [u](float x, float y) { return glm::vec2(x, y) * u; };
    c.fill(Shape::circle(p(64, 20), 10 * u), kWhite);
    c.fill(Shape::segment(p(64, 36), p(64, 70), 7.0f * u), kWhite);
    c.fill(Shape::polyline({p(64, 40), p(50, 56), p(46, 72)}, 5.0f * u), kWhite);
    c.fill(Shape::polyline({p(64, 40), p(78, 56), p(82, 72)}, 5.0f * u), kWhite);
    // The feet end at y 112, as the toes do in crouching, so both figures stand on the same ground
    // line.
    c.fill(Shape::segment(p(62, 72), p(54, 112), 6.0f * u), kWhite);
    c.fill(Shape::segment(p(66, 72), p(74, 112), 6.0f * u), kWhite);
}

}  // namespace tools::paint::marks
