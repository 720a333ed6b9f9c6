// Rectangles inside their parents, canvases scaled to the screen, and the
// order things are drawn in.
#include <gmock/gmock.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "tests/platform/ui/InterfaceFixture.h"

using interface_tests::InterfaceFixture;
using platform::vec2;
using platform::ui::Canvas;
using platform::ui::CanvasScale;
using platform::ui::Rect;
using platform::ui::UiRect;
using testing::ElementsAre;

TEST(UiRectPlacement, AnchorsPivotPositionAndSizeGiveTheRectangle) {
    // The parent does not start at the origin, so a placement that forgot to add its corner would
    // fail.
    const Rect parent{{100, 50}, {500, 250}};  // 400 x 200
    // The anchors mark out an area of the parent, `size` is added to that area's size, and the
    // pivot is the point of the rectangle that the position moves. For "moved from the centre" the
    // anchor point is (300, 150), the position takes it to (310, 130), and a 100 x 40 box centred
    // there spans (260, 110) to (360, 150). With stretched anchors a negative size is an inset:
    // 400 - 20 = 380 wide and 200 - 10 = 190 high.
    const struct {
        const char* what;
        vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    } cases[] = {
        {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {{250, 130}, {350, 170}}},
        {"moved from the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 40}, {{260, 110}, {360, 150}}},
        {"top-left corner, pivot top-left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 50}, {{105, 55}, {155, 105}}},
        {"bottom-right corner, pivot bottom-right", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}, {{450, 200}, {500, 250}}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{100, 50}, {500, 250}}},
        {"stretched with an inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {{110, 55}, {490, 245}}},
        {"a horizontal band at the bottom", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {{100, 210}, {500, 240}}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {{100, 50}, {300, 250}}},
    };
    for (const auto& c : cases) {
        // The rectangle belongs to no object or canvas. placeIn needs just these fields and the
        // parent it is given.
        UiRect r;
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.position;
        r.size = c.size;
        const Rect got = r.placeIn(parent);
        EXPECT_EQ(got.min, c.expected.min) << c.what;
        EXPECT_EQ(got.max, c.expected.max) << c.what;
    }
}

TEST(CanvasScaling, TheDesignResolutionIsScaledToTheScreen) {
    // A match of 0 follows the width and 1 the height. On a 2400 x 1080 screen that is 2400 / 1280
    // = 1.875 or 1080 / 720 = 1.5. In the blend row the plain average of 2 and 0.5 would be 1.25;
    // the geometric one is the square root of 2 * 0.5, which is 1, so stretching one side and
    // shrinking the other by the same ratio cancel out.
    const struct {
        const char* what;
        CanvasScale mode;
        float match, factor;
        vec2 screen;
        float scale;
    } cases[] = {
        {"same size", CanvasScale::ScaleWithScreen, 1, 1, {1280, 720}, 1},
        {"following the height", CanvasScale::ScaleWithScreen, 1, 1, {2400, 1080}, 1.5f},
        {"following the width", CanvasScale::ScaleWithScreen, 0, 1, {2400, 1080}, 1.875f},
        // Halfway between 2x and 0.5x geometrically is 1x.
        {"a blend", CanvasScale::ScaleWithScreen, 0.5f, 1, {2560, 360}, 1},
        {"a match past 1 counts as 1", CanvasScale::ScaleWithScreen, 3, 1, {2400, 1080}, 1.5f},
        {"constant pixels", CanvasScale::ConstantPixelSize, 1, 2, {2400, 1080}, 2},
        {"a zero factor is one pixel a unit", CanvasScale::ConstantPixelSize, 1, 0, {2400, 1080}, 1},
    };
    for (const auto& c : cases) {
        Canvas canvas;
        canvas.scaleMode = c.mode;
        canvas.matchWidthOrHeight = c.match;
        canvas.scaleFactor = c.factor;
        // The blended scale is worked out in floating point, so it is compared with a small
        // tolerance.
        EXPECT_NEAR(canvas.scaleFor(c.screen), c.scale, 1e-5) << c.what;
    }
    Canvas degenerate;
    // A design width of zero would mean dividing by zero. The canvas falls back to one pixel a
    // unit.
    degenerate.designResolution = {0, 720};
    EXPECT_EQ(degenerate.scaleFor({1280, 720}), 1);
}

TEST_F(InterfaceFixture, ElementsAreLaidOutInDesignUnitsAndDrawnInScreenPixels) {
    loadScene(R"({"objects": [
      {"name": "Lienzo", "components": [{"type": "Canvas", "designResolution": [1280, 720]}], "children": [
        {"name": "Esquina", "components": [
          {"type": "UiRect", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
           "anchoredPosition": [-20, 20], "size": [200, 100]}, {"type": "Image"}]}]}
    ]})");
    // The anchor and the pivot are both the top-right corner, so the right edge is 1280 - 20 =
    // 1260 and the left one 200 before it. Here one unit is one pixel.
    EXPECT_EQ(rectOf("Esquina"), (Rect{{1060, 20}, {1260, 120}}));

    // A screen 1.5 times as tall: the corner keeps its place relative to the
    // screen's top-right corner, 1.5 times as large.
    ui().setScreenSize({2400, 1080});
    // The new size reaches the stored rectangles and the drawn quads in this frame.
    step();
    // The canvas follows the height here, 1080 / 720 = 1.5, so the margin of 20 becomes 30 and the
    // size 300 x 150. Following the width would have given 1.875.
    const Rect expected{{2400 - 30 - 300, 30}, {2400 - 30, 30 + 150}};
    EXPECT_EQ(rectOf("Esquina"), expected);
    // The rectangle kept by the component has to agree with the one computed on request, and both
    // are in screen pixels, not in design units.
    EXPECT_EQ(find("Esquina")->getComponent<UiRect>()->worldRect(), expected);
    ASSERT_EQ(engine().overlay().interface().size(), 1u);
    EXPECT_EQ(engine().overlay().interface()[0].min, expected.min);
    EXPECT_EQ(engine().overlay().interface()[0].max, expected.max);
    // Presses are tested against the same pixels.
    EXPECT_EQ(ui().hitTest({2400 - 31, 31}), find("Esquina"));
    // The right edge is at x 2370. The check before this one was a pixel inside it, at 2369, and
    // this one is a pixel outside, at 2371.
    EXPECT_EQ(ui().hitTest({2400 - 29, 31}), nullptr);
}

TEST_F(InterfaceFixture, ParentsDrawBeforeChildrenInSiblingOrder) {
    // Each image's red channel is its number, to read the order back.
    loadScene(R"({"objects": [
      {"name": "Lienzo", "components": [{"type": "Canvas"}], "children": [
        {"name": "A", "components": [{"type": "UiRect"}, {"type": "Image", "color": [1, 0, 0]}], "children": [
          {"name": "A1", "components": [{"type": "UiRect"}, {"type": "Image", "color": [2, 0, 0]}], "children": [
            {"name": "A1a", "components": [{"type": "UiRect"}, {"type": "Image", "color": [3, 0, 0]}]}]},
          {"name": "Grupo", "children": [
            {"name": "A2", "components": [{"type": "UiRect"}, {"type": "Image", "color": [4, 0, 0]}]}]}]},
        {"name": "B", "components": [{"type": "UiRect"}, {"type": "Image", "color": [5, 0, 0]}]},
        {"name": "C", "active": false, "components": [{"type": "UiRect"}, {"type": "Image", "color": [6, 0, 0]}]}
      ]}
    ]})");
    // A frame is run first, so each call reads the order as it stands after the latest changes to
    // the tree.
    auto order = [&] {
        step();
        std::vector<int> out;
        for (auto& q : engine().overlay().interface()) out.push_back(static_cast<int>(q.color.r));
        return out;
    };
    // The walk goes down each branch before moving to the next sibling. Grupo has nothing to draw,
    // but its child A2 still takes its turn there, after A1a and before B. C is inactive and is
    // left out.
    EXPECT_THAT(order(), ElementsAre(1, 2, 3, 4, 5));
    // All overlap: the last drawn takes the press.
    EXPECT_EQ(ui().hitTest({640, 360}), find("B"));

    // Moving B to the front puts 5 first. A2 then leaves Grupo to become the first child of A1, so
    // 4 comes right after 2 and before 3.
    find("B")->transform().setSiblingIndex(0);
    find("A2")->transform().setParent(&find("A1")->transform());
    find("A2")->transform().setSiblingIndex(0);
    find("C")->setActive(true);
    EXPECT_THAT(order(), ElementsAre(5, 1, 2, 4, 3, 6));
    // Hit testing follows the new order too. C is active now and is drawn last, so it takes the
    // press that went to B before.
    EXPECT_EQ(ui().hitTest({640, 360}), find("C"));
}

TEST_F(InterfaceFixture, AnObjectWithoutARectangleTakesItsParents) {
    loadScene(R"({"objects": [
      {"name": "Lienzo", "components": [{"type": "Canvas"}], "children": [
        {"name": "Marco", "components": [{"type": "UiRect", "size": [300, 200]}], "children": [
          {"name": "Grupo", "children": [
            {"name": "Hoja", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0],
                                            "pivot": [0, 0], "size": [10, 10]}]}]}]}]}
    ]})");
    // Marco is 300 x 200 around the canvas centre (640, 360), so it spans 490 to 790 and 260 to
    // 460. Grupo has no UiRect and reports the same area.
    EXPECT_EQ(rectOf("Grupo"), (Rect{{490, 260}, {790, 460}}));
    // Hoja is anchored to the top-left corner of what Grupo passes on. Had Grupo broken the chain,
    // Hoja would have landed at the canvas corner, (0, 0), and not at (490, 260).
    EXPECT_EQ(rectOf("Hoja"), (Rect{{490, 260}, {500, 270}}));
}
