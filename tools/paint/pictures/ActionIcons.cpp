/*
 * Draws each icon from white shapes placed in 128-unit design coordinates, which the factor u
 * scales to pixels. Parts to be cut away are erased after the fills, because erasing clears only
 * what is already there and a later fill would cover it again. The painters share nothing but the
 * white colour, so they can run in any order on separate canvases.
 */
#include "tools/paint/pictures/ActionIcons.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace tools::paint::icons {

namespace {

const platform::Color kWhite{1, 1, 1, 1};

}  // namespace

void take(Canvas& c) {
    float u = c.unit();
    auto p = [u](float x, float y) { return glm::vec2(x, y) * u; };
    Shape hand = Shape::box(p(63, 80), p(23, 22), 12 * u);
    const float tips[4] = {32, 22, 24, 34};
    for (int i = 0; i < 4; ++i) {
        // Fingers stand at x = 45, 57.5, 70 and 82.5; y points down, so the smallest tip value is
        // the longest finger. The gaps erased below lie midway between them, from 51.25 on.
        float x = 45 + 12.5f * i;
        hand = hand.unite(Shape::segment(p(x, 74), p(x, tips[i]), 4.8f * u));
    }
    hand = hand.unite(Shape::segment(p(44, 88), p(24, 62), 5.5f * u));
    hand = hand.unite(Shape::box(p(63, 106), p(17, 10), 4 * u));
    c.fill(hand, kWhite);
    // The gaps between the fingers run down into the palm a little.
    for (int i = 0; i < 3; ++i) {
        float x = 51.25f + 12.5f * i;
        c.erase(Shape::segment(p(x, 20), p(x, 64), 0.9f * u));
    }
}

void smash(Canvas& c) {
    float u = c.unit();
    auto p = [u](float x, float y) { return glm::vec2(x, y) * u; };
    glm::vec2 grip = p(36, 108), neck = p(76, 54);
    glm::vec2 along = glm::normalize(neck - grip);
    // Here along is about (0.60, -0.80), so the angle is about 0.64 and the head's long side
    // points along (0.80, 0.60), at right angles to the handle.
    float headAngle = std::atan2(along.x, -along.y);  // the head lies across the handle
    glm::vec2 headCentre = neck + along * 6.0f * u;
    c.fill(Shape::segment(grip, neck, 6.0f * u), kWhite);
    c.fill(Shape::box(headCentre, p(26, 11), 3 * u, headAngle), kWhite);
    // Where the face strikes: a burst of short strokes and a crack running down.
    glm::vec2 face = headCentre + glm::vec2(std::cos(headAngle), std::sin(headAngle)) * 30.0f * u;
    for (int i = 0; i < 3; ++i) {
        float a = headAngle - 0.9f + 0.9f * i;
        glm::vec2 dir(std::cos(a), std::sin(a));
        c.fill(Shape::segment(face + dir * 8.0f * u, face + dir * 18.0f * u, 3.0f * u), kWhite);
    }
    c.fill(Shape::polyline({p(92, 86), p(101, 95), p(95, 103), p(106, 116)}, 3.0f * u), kWhite);
}

void cut(Canvas& c) {
    float u = c.unit();
    auto p = [u](float x, float y) { return glm::vec2(x, y) * u; };
    glm::vec2 pivot = p(64, 60);
    auto blade = [&](glm::vec2 tip, glm::vec2 handle) {
        glm::vec2 dir = glm::normalize(tip - pivot);
        glm::vec2 side(-dir.y, dir.x);
        Shape b = Shape::polygon({pivot - side * 6.5f * u - dir * 6.0f * u, tip, pivot + side * 6.5f * u - dir * 6.0f * u})
                      .grown(1.0f * u);
        // The arm stops 13 units short of the handle's centre, in the middle of the ring's band
        // (8.5 to 17.5 units), so the finger hole stays open.
        Shape arm = Shape::segment(pivot, handle + glm::normalize(pivot - handle) * 13.0f * u, 4.5f * u);
        Shape ring = Shape::circle(handle, 13.0f * u).outline(4.5f * u);
        return b.unite(arm).unite(ring);
    };
    c.fill(blade(p(102, 16), p(44, 98)), kWhite);
    c.fill(blade(p(26, 16), p(84, 98)), kWhite);
    // The screw at the pivot shows as a hole.
    c.erase(Shape::circle(pivot, 2.5f * u));
}

void shoot(Canvas& c) {
    float u = c.unit();
    glm::vec2 centre(64 * u, 64 * u);
    c.fill(Shape::circle(centre, 36 * u).outline(3.5f * u), kWhite);
    for (int i = 0; i < 4; ++i) {
        float a = std::numbers::pi_v<float> * 0.5f * i;
        glm::vec2 dir(std::cos(a), std::sin(a));
        // Strokes run from 24 to 54 units out, crossing the ring at 36 and leaving room around the
        // centre dot.
        c.fill(Shape::segment(centre + dir * 24.0f * u, centre + dir * 54.0f * u, 3.5f * u), kWhite);
    }
    c.fill(Shape::circle(centre, 4.5f * u), kWhite);
}

}  // namespace tools::paint::icons
