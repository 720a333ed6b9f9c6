// The painter's edges: coverage is exact, whichever way shapes are given.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/paint/Canvas.h"

namespace {

using tools::paint::Canvas;
using tools::paint::Shape;

// Painted in opaque white, a fully covered pixel adds 1 and an edge pixel adds its covered
// fraction, so the sum can be compared with the shape's area in square pixels.
double totalAlpha(const Canvas& c) {
    double sum = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) sum += c.pixel(x, y).a;
    return sum;
}

TEST(Painter, ACoveredAreaMatchesTheShapesArea) {
    const float r = 20.3f;
    struct Case {
        const char* what;
        Shape shape;
        double area;
    };
    // Boxes are given by half sizes, so {20.5, 10.25} covers 41 by 20.5. The outline reaches 3 to
    // either side of the radius, from 17 to 23.
    const Case cases[] = {
        {"circle", Shape::circle({32.2f, 31.7f}, r), std::numbers::pi * r * r},
        {"box", Shape::box({32, 32}, {20.5f, 10.25f}), 41.0 * 20.5},
        {"turned box", Shape::box({32, 32}, {20, 10}, 0.0f, 0.5f), 40.0 * 20.0},
        // The same triangle wound both ways.
        {"triangle", Shape::polygon({{10, 10}, {54, 10}, {10, 50}}), 0.5 * 44 * 40},
        {"triangle reversed", Shape::polygon({{10, 50}, {54, 10}, {10, 10}}), 0.5 * 44 * 40},
        {"ring", Shape::circle({32, 32}, 20).outline(3), std::numbers::pi * (23.0 * 23.0 - 17.0 * 17.0)},
    };
    for (const Case& c : cases) {
        Canvas canvas(64, 64);
        canvas.fill(c.shape, {1, 1, 1, 1});
        EXPECT_NEAR(totalAlpha(canvas), c.area, c.area * 0.01) << c.what;
    }
}

TEST(Painter, AnArcCoversOnlyItsSpan) {
    // A quarter from the right (angle 0) down to the bottom (y grows downwards).
    Canvas canvas(64, 64);
    // The last argument is half the band's width: a quarter turn at radius 20, 4 wide, gives about
    // 125.7, and two round half caps of radius 2 add about 12.6.
    canvas.fill(Shape::arc({32, 32}, 20, 0.0f, std::numbers::pi_v<float> * 0.5f, 2.0f), {1, 1, 1, 1});
    // (14, 14) from the centre is about 19.8 away, well inside the band from 18 to 22.
    EXPECT_GT(canvas.pixel(32 + 14, 32 + 14).a, 0.9f);  // 45 degrees along
    EXPECT_EQ(canvas.pixel(32 - 14, 32 - 14).a, 0.0f);  // the opposite side
    EXPECT_EQ(canvas.pixel(32 + 14, 32 - 14).a, 0.0f);
    EXPECT_NEAR(totalAlpha(canvas), 0.5 * std::numbers::pi * 20 * 4 + std::numbers::pi * 4, 6.0);
}

TEST(Painter, ErasingCutsAHoleAndTransparentPixelsKeepTheMatte) {
    Canvas canvas(32, 32, {0.5f, 0.0f, 0.0f, 0.0f});
    canvas.fill(Shape::box({16, 16}, {12, 12}), {0.5f, 0.0f, 0.0f, 0.5f});
    canvas.erase(Shape::circle({16, 16}, 5));
    platform::Image image = canvas.toImage();
    EXPECT_EQ(image.at(16, 16)[3], 0);
    EXPECT_EQ(image.at(16, 16)[0], 128) << "a hole keeps the matte colour, not black";
    // Ten left of the centre is inside the box but outside the hole. Premultiplied, its red would
    // be about 64 instead of 128.
    EXPECT_EQ(image.at(6, 16)[3], 128);
    EXPECT_EQ(image.at(6, 16)[0], 128) << "colours come out unpremultiplied";
}

}  // namespace
