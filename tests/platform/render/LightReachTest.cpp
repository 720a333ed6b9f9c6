// Where a lamp's walls and floors stop its light, and which lights a draw is given.
#include <gtest/gtest.h>

#include "platform/render/LightReach.h"
#include "platform/render/gl/SceneDrawer.h"

using namespace platform;

namespace {

WorldBox box(vec3 min, vec3 max) { return {min, max}; }

// A room 4 m by 4 m and 2.8 m high, walls 0.15 m thick, the floor's top at
// y = 0, lit from (0, 2.3, 0); another storey's floor lies 0.2 m above its ceiling.
std::vector<WorldBox> room() {
    return {box({-2.2f, -0.1f, -2.2f}, {2.2f, 0, 2.2f}),            // floor
            box({-2.2f, 2.8f, -2.2f}, {2.2f, 2.9f, 2.2f}),          // ceiling
            box({-2.2f, 2.9f, -2.2f}, {2.2f, 3.0f, 2.2f}),          // the floor above
            box({2.0f, 0, -2.2f}, {2.15f, 2.8f, 2.2f}),             // east wall
            box({-2.15f, 0, -2.2f}, {-2.0f, 2.8f, 2.2f}),           // west wall
            box({-2.2f, 0, 2.0f}, {2.2f, 2.8f, 2.15f}),             // north wall
            box({-2.2f, 0, -2.15f}, {2.2f, 2.8f, -2.0f})};          // south wall
}

struct ReachCase {
    const char* what;
    std::vector<WorldBox> occluders;
    WorldBox expected;
};

class Reach : public testing::TestWithParam<ReachCase> {};

TEST_P(Reach, StopsAtTheWallsFloorAndCeilingAroundTheLamp) {
    const ReachCase& c = GetParam();
    const WorldBox r = LightReach::compute({0, 2.3f, 0}, 6.5f, c.occluders);
    for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(r.min[a], c.expected.min[a], 1e-4f) << c.what << ", axis " << a;
        EXPECT_NEAR(r.max[a], c.expected.max[a], 1e-4f) << c.what << ", axis " << a;
    }
}

std::vector<ReachCase> reachCases() {
    const float m = LightReach::margin;
    const WorldBox inside = box({-2 - m, -m, -2 - m}, {2 + m, 2.8f + m, 2 + m});
    std::vector<ReachCase> cases;
    cases.push_back({"nothing around it: its range", {}, box({-6.5f, 2.3f - 6.5f, -6.5f}, {6.5f, 8.8f, 6.5f})});
    cases.push_back({"a closed room", room(), inside});
    // A doorway 0.9 m wide and 2.1 m high in the east wall, in front of the lamp.
    std::vector<WorldBox> door = room();
    door[3] = box({2.0f, 0, -2.2f}, {2.15f, 2.8f, -0.45f});
    door.push_back(box({2.0f, 0, 0.45f}, {2.15f, 2.8f, 2.2f}));
    door.push_back(box({2.0f, 2.1f, -0.45f}, {2.15f, 2.8f, 0.45f}));
    cases.push_back({"a doorway", door, inside});
    // A table top right under the lamp.
    std::vector<WorldBox> table = room();
    table.push_back(box({-0.6f, 0.72f, -0.4f}, {0.6f, 0.76f, 0.4f}));
    cases.push_back({"a table under the lamp", table, inside});
    // A stairwell beside the lamp: a hole in the ceiling 1.2 m wide.
    std::vector<WorldBox> well = room();
    well[1] = box({-2.2f, 2.8f, -2.2f}, {0.8f, 2.9f, 2.2f});
    well[2] = box({-2.2f, 2.9f, -2.2f}, {0.8f, 3.0f, 2.2f});
    cases.push_back({"a stairwell beside it", well, inside});
    // Out of range, a wall is no wall.
    cases.push_back({"walls beyond its range", {box({7, -10, -10}, {8, 10, 10})},
                     box({-6.5f, 2.3f - 6.5f, -6.5f}, {6.5f, 8.8f, 6.5f})});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, Reach, testing::ValuesIn(reachCases()));

TEST(LightReachEntry, IsWhereARayFirstMeetsABox) {
    const WorldBox b = box({1, -1, -1}, {2, 1, 1});
    EXPECT_FLOAT_EQ(LightReach::entry(b, {0, 0, 0}, {1, 0, 0}, 10), 1);
    EXPECT_FLOAT_EQ(LightReach::entry(b, {0, 0, 0}, {-1, 0, 0}, 10), 10);  // behind the ray
    EXPECT_FLOAT_EQ(LightReach::entry(b, {0, 2, 0}, {1, 0, 0}, 10), 10);   // passes above
    EXPECT_FLOAT_EQ(LightReach::entry(b, {1.5f, 0, 0}, {1, 0, 0}, 10), 0);  // starts inside
    EXPECT_FLOAT_EQ(LightReach::entry(b, {0, 0, 0}, {1, 0, 0}, 0.5f), 0.5f);  // beyond the limit
}

// A draw is given only the lights whose reach meets its box, within range,
// at most four, the strongest first.
TEST(LightPick, GivesADrawTheStrongestLightsThatReachIt) {
    SceneView view;
    auto light = [&](vec3 at, float energy, WorldBox reach) {
        SceneView::LightItem l;
        l.position = at;
        l.color = vec3(energy);
        l.range = 5;
        l.reach = reach;
        view.lights.push_back(l);
    };
    const WorldBox everywhere = box(vec3(-100), vec3(100));
    const WorldBox draw = box({-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f});
    light({0, 2, 0}, 1, everywhere);                                 // 0: close
    light({0, 7, 0}, 1, everywhere);                                 // 1: out of range
    light({0, 2, 0}, 1, box({-3, 1.5f, -3}, {3, 3, 3}));             // 2: its box stops above the draw
    light({3, 1, 0}, 1, everywhere);                                 // 3: farther
    light({0, 3, 0}, 1, everywhere);                                 // 4: between
    light({0, 2.5f, 0}, 0.2f, everywhere);                           // 5: near but faint
    light({4.4f, 1, 0}, 1, everywhere);                              // 6: at the edge of its range
    light({0, -1, 0}, 1, box({-3, -3, -3}, {3, 0, 3}));              // 7: its box only touches the draw's
    light({0.2f, 2, 0}, 1, box({-3, -3, -3}, {-0.48f, 3, 3}));       // 8: and here grazes its side
    SceneDrawer::LightPick pick{};
    ASSERT_EQ(SceneDrawer::pickLights(view, draw, pick), 4);
    EXPECT_EQ(pick, (SceneDrawer::LightPick{0, 4, 3, 5}));
    // A small thing inside a reach box is lit, however thin.
    ASSERT_EQ(SceneDrawer::pickLights(view, box({0.1f, 0.5f, 0.1f}, {0.12f, 0.51f, 0.12f}), pick), 4);
    EXPECT_EQ(pick[0], 0);

    view.lights.resize(3);
    ASSERT_EQ(SceneDrawer::pickLights(view, draw, pick), 1);
    EXPECT_EQ(pick[0], 0);
    view.lights.clear();
    EXPECT_EQ(SceneDrawer::pickLights(view, draw, pick), 0);
}

// The shader clips a light to its box per pixel only when the draw's box
// leaves that of one of its lights; a wall lying on its room's box does not.
TEST(LightPick, ClipsPerPixelOnlyWhereADrawLeavesALightsBox) {
    SceneView view;
    for (const WorldBox& reach : {box({-2, 0, -2}, {2, 2.8f, 2}), box({-1, 0, -2}, {5, 2.8f, 2})}) {
        SceneView::LightItem l;
        l.reach = reach;
        view.lights.push_back(l);
    }
    struct Case {
        const char* what;
        WorldBox draw;
        int lights;
        bool clip;
    } cases[] = {
        {"inside the first", box({-1.5f, 0.5f, -1}, {-1.2f, 1, 1}), 1, false},
        {"on the first's wall", box({2, 0, -2}, {2, 2.8f, 2}), 1, false},
        {"through the first's wall", box({1.9f, 0, -2}, {2.1f, 2.8f, 2}), 1, true},
        {"a floor wider than the room", box({-2.2f, -0.1f, -2.2f}, {2.2f, 0, 2.2f}), 1, true},
        {"inside both", box({0, 0.5f, 0}, {1, 1, 1}), 2, false},
        {"inside the first, out of the second", box({-1.5f, 0.5f, 0}, {1, 1, 1}), 2, true},
        {"given no light", box({-9, -9, -9}, {9, 9, 9}), 0, false},
    };
    const SceneDrawer::LightPick pick{0, 1, 0, 0};
    for (const Case& c : cases) EXPECT_EQ(SceneDrawer::needsClip(view, c.draw, pick, c.lights), c.clip) << c.what;
}

}  // namespace
